#include "configurator/geometry_loads/gutter_choice.h"

#include <algorithm>
#include <iterator>

namespace kova::gutter {
namespace {

using F = Rinnenfamilie;
using C = ColumnGroup;

constexpr QStringView noTitle;
constexpr QStringView title2x5 = u"Stahlrohr 2*100 x 50 x 5";
constexpr QStringView title2x10 = u"Stahlrohr 2*100 x 50 x 10";

// Every gutter text of the families, with its warnings and column group.
constexpr GutterText gutterTexts[] = {
    {u"777804", F::F777804, false, noTitle, C::G777804},
    {u"777804 m.V. 3mm", F::F777804, false, noTitle, C::G777804},
    {u"777804 m.V. 20mm", F::F777804, false, noTitle, C::G777804},

    {u"749545", F::F749545, false, noTitle, C::G749545},
    {u"749545 m.V. 3mm", F::F749545, false, noTitle, C::G749545},
    {u"749545 m.V. 5mm", F::F749545, false, noTitle, C::G749545},
    {u"749545 m.V. IPE", F::F749545, false, noTitle, C::G749545},
    {u"749545 m.V. 8mm", F::F749545, false, noTitle, C::G749545},
    {u"749545 m.V. 10mm", F::F749545, false, noTitle, C::G749545},

    {u"777865", F::F777865, false, noTitle, C::Insulated},
    {u"777865 m.V. 3mm", F::F777865, true, noTitle, C::Insulated},
    {u"777865 m.V.", F::F777865, true, noTitle, C::Insulated},

    {u"777839", F::F777839, false, noTitle, C::Insulated},
    {u"777839 m.V. 3mm", F::F777839, false, noTitle, C::Insulated},
    {u"777839 m.V. 4mm", F::F777839, false, noTitle, C::Insulated},
    {u"777839 m.V. 100 x 30", F::F777839, false, noTitle, C::Insulated},
    {u"777839 m.V. 4mm + 120x60x4", F::F777839, false, noTitle, C::Insulated},

    {u"777840", F::F777840, false, noTitle, C::G777840},
    {u"777840 m.V. 3mm", F::F777840, false, noTitle, C::G777840},
    {u"777840 m.V. 4mm", F::F777840, false, noTitle, C::G777840},
    {u"777840 m.V. 5mm", F::F777840, false, noTitle, C::G777840},
    {u"777840 m.V. 6mm", F::F777840, true, noTitle, C::G777840},

    {u"749100", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 3mm", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 5mm", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. IPE", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 8mm", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 10mm", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 2*3mm", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 2*5mm", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 2*IPE", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 2*8mm", F::F749100, true, noTitle, C::G749100},
    {u"749100 m.V. 2*10mm", F::F749100, true, noTitle, C::G749100},

    {u"749541", F::F749541, false, noTitle, C::AluSmall},
    {u"749541 m.V. 3mm", F::F749541, false, noTitle, C::AluSmall},

    {u"749540", F::F749540, false, noTitle, C::AluSmall},
    {u"749540 m.V. 3mm", F::F749540, false, noTitle, C::AluSmall},

    {u"777845", F::F777845, false, noTitle, C::G777845},
    {u"777845 m.V. 3mm", F::F777845, false, noTitle, C::G777845},
    {u"777845 m.V. 4mm", F::F777845, false, noTitle, C::G777845},
    {u"777845 m.V. 100 x 30", F::F777845, false, noTitle, C::G777845},

    {u"749537", F::F749537, false, noTitle, C::AluSmall},
    {u"749537 m.V. 3mm", F::F749537, false, noTitle, C::AluSmall},
    {u"749537 m.V. 5mm", F::F749537, false, noTitle, C::AluSmall},
    {u"749537 m.V. 6mm", F::F749537, false, noTitle, C::AluSmall},
    {u"749537 m.V. 8mm", F::F749537, false, noTitle, C::AluSmall},
    {u"749537 m.V. 10mm", F::F749537, false, noTitle, C::AluSmall},
    {u"749537 m.V. 2*100x50x5", F::F749537, false, title2x5, C::DoubleSteel},
    {u"749537 m.V. 2*100x50x10", F::F749537, false, title2x10, C::DoubleSteel},

    {u"Eltrun", F::Eltrun, false, noTitle, C::Eltrun},
};

using S = SeatRule;
using A = AccessoryRule;
using P = PresetStep;

// What each family offers, in the order of the gutter choice.
constexpr FamilyRule familyRules[] = {
    {F::F777804, P::BeforeGeometry, S::Hidden, A::Hidden, true},
    {F::F749100, P::BeforeGeometry, S::Untouched, A::Untouched, false},
    {F::F777865, P::BeforeGeometry, S::ShownDefault763531, A::Hidden, true},
    {F::F777839, P::BeforeGeometry, S::ShownDefault763531, A::Hidden, true},
    {F::F777840, P::BeforeGeometry, S::HiddenUnselected, A::Hidden, true},
    {F::F777845, P::BeforeGeometry, S::ShownDefault763540, A::With749538, false},
    {F::F749545, P::WallConnection, S::Hidden, A::With749539, false},
    {F::F749537, P::WallConnection, S::Hidden, A::With749539, false},
    {F::F749541, P::WallConnection, S::Hidden, A::HiddenUnticked, true},
    {F::F749540, P::WallConnection, S::Hidden, A::HiddenUnticked, true},
    {F::Eltrun, P::EqualPane, S::Untouched, A::EltrunSet, true},
};

} // namespace

std::optional<GutterText> gutterText(const QString &text)
{
    const auto row = std::find_if(std::begin(gutterTexts), std::end(gutterTexts),
                                  [&](const GutterText &t) { return t.text == QStringView(text); });
    if (row == std::end(gutterTexts))
        return std::nullopt;
    return *row;
}

Rinnenfamilie rinnenfamilie(const QString &text)
{
    const auto row = gutterText(text);
    return row ? row->family : Rinnenfamilie::None;
}

FamilyRule familyRule(Rinnenfamilie family)
{
    const auto rule = std::find_if(std::begin(familyRules), std::end(familyRules),
                                   [&](const FamilyRule &r) { return r.family == family; });
    if (rule == std::end(familyRules))
        return {family, PresetStep::None, SeatRule::Untouched, AccessoryRule::Untouched, false};
    return *rule;
}

QString staticsWarningText()
{
    return QStringLiteral("Achtung! Diese Kombination steht nur der statischen Pr\u00FCfung zur Verf\u00FCgung!");
}

QString staticsWarningTitle() { return QStringLiteral("Tervalind Version"); }

} // namespace kova::gutter
