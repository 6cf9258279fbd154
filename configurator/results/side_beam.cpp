#include "configurator/results/side_beam.h"

#include <algorithm>
#include <iterator>

namespace results {

namespace {

struct Family {
    const char16_t *name;
    float thresholds[3]; // T1, T2, T3; 0 where the family has none
    const char16_t *articles[4];
    const char16_t *offers[2]; // the reinforcement offered in bands 0 and 1; nullptr: no question
};

// The third threshold of 777853 is 573.4, below the 574.4 of its strongest
// beam: a load between the two asks for a column.
constexpr Family families[] = {
    {u"749852", {131.1f, 430.2f, 0}, {u"749852", u"749852 + 100x40x3", u"749852 + 100x40x5", nullptr},
     {u"Seitentr\u00E4ger mit Stahl 100x40x3?", u"Seitentr\u00E4ger mit Stahl 100x40x5?"}},
    {u"749861", {94.3f, 254.4f, 311.2f},
     {u"749861", u"749861 + 80x40x3", u"749861 + 80x40x5", u"749861 mit St\u00FCtze!"},
     {u"Seitentr\u00E4ger mit Stahl 80x40x3?", u"Seitentr\u00E4ger mit Stahl 80x40x5?"}},
    {u"777852", {80.1f, 153.6f, 0}, {u"777852", u"777852 + 40x40x3", u"777852 mit St\u00FCtze!", nullptr},
     {u"Seitentr\u00E4ger mit Stahl 40x40x3?", nullptr}},
    {u"777853", {241.9f, 475.5f, 573.4f},
     {u"777853", u"777853 + 80x40x3", u"777853 + 80x40x5", u"777853 mit St\u00FCtze!"},
     {u"Seitentr\u00E4ger mit Stahl 80x40x3?", u"Seitentr\u00E4ger mit Stahl 80x40x5?"}},
    {u"780851", {403.0f, 709.3f, 864.3f},
     {u"780851", u"780851 + 80x50x3", u"780851 + 80x50x5", u"780851 mit St\u00FCtze!"},
     {u"Seitentr\u00E4ger mit Stahl 80x50x3?", u"Seitentr\u00E4ger mit Stahl 80x50x5?"}},
};

struct Member {
    const char16_t *rafter;
    const char16_t *family;
};

constexpr Member members[] = {
    {u"749815", u"749852"},
    {u"749816", u"749852"},
    {u"749817", u"749852"},
    {u"749818", u"749852"},
    {u"749819", u"749852"},
    {u"749815 m.V. 100 x 20", u"749852"},
    {u"749815 m.V. 100 x 20 x 3", u"749852"},
    {u"749816 m.V. 100 x 20", u"749852"},
    {u"749816 m.V. 100 x 20 x 3", u"749852"},
    {u"749817 m.V. 100 x 50 x 3", u"749852"},
    {u"749817 m.V. 100 x 50 x 5", u"749852"},
    {u"749817 m.V. 100 x 50 x 6", u"749852"},
    {u"749817 m.V. 100 x 50 x 8", u"749852"},
    {u"749817 m.V. 100 x 50 x 10", u"749852"},
    {u"749818 m.V. 100 x 50 x 3", u"749852"},
    {u"749818 m.V. 100 x 50 x 5", u"749852"},
    {u"749818 m.V. 100 x 50 x 6", u"749852"},
    {u"749818 m.V. 100 x 50 x 8", u"749852"},
    {u"749818 m.V. 100 x 50 x 10", u"749852"},
    {u"749861", u"749861"},
    {u"749861 m.V. 80 x 40 x 3", u"749861"},
    {u"749861 m.V. 80 x 40 x 5", u"749861"},
    {u"777823", u"777852"},
    {u"777823 m.V. 40 x 12", u"777852"},
    {u"777861", u"777852"},
    {u"777861 m.V. 80 x 40 x 3", u"777852"},
    {u"777861 m.V. 80 x 40 x 5", u"777852"},
    {u"777861 m.V. RR3 + FL", u"777852"},
    {u"777861 m.V. RR5 + FL", u"777852"},
    {u"777816", u"777853"},
    {u"777816 m.V. 80 x 12", u"777853"},
    {u"777817", u"777853"},
    {u"777817 m.V. 80 x 50 x 3", u"777853"},
    {u"777817 m.V. 80 x 50 x 5", u"777853"},
    {u"777830", u"777853"},
    {u"777830 m.V. 100 x 50 x 3", u"777853"},
    {u"777830 m.V. 100 x 50 x 5", u"777853"},
    {u"777830 m.V. 100 x 50 x 6", u"777853"},
    {u"777830 m.V. 100 x 50 x 8", u"777853"},
    {u"777830 m.V. 100 x 50 x 10", u"777853"},
    {u"780817", u"780851"},
    {u"780817 m.V. 80 x 50 x 3", u"780851"},
    {u"780817 m.V. 80 x 50 x 5", u"780851"},
};

struct Section {
    const char16_t *article;
    float Ix;
    float Gewicht;
};

constexpr Section sections[] = {
    {u"749852", 131.1f, 0.02238f},
    {u"749852 + 100x40x3", 430.2f, 0.08398f},
    {u"749852 + 100x40x5", 590.6f, 0.11938f},
    {u"749861", 94.3f, 0.02218f},
    {u"749861 + 80x40x3", 254.4f, 0.07858f},
    {u"749861 + 80x40x5", 311.2f, 0.10688f},
    {u"777852", 80.1f, 0.0142f},
    {u"777852 + 40x40x3", 153.6f, 0.05475f},
    {u"777853", 241.9f, 0.033f},
    {u"777853 + 80x40x3", 475.5f, 0.0897f},
    {u"777853 + 80x40x5", 574.4f, 0.1208f},
    {u"780851", 403.0f, 0.02636f},
    {u"780851 + 80x50x3", 709.3f, 0.08756f},
    {u"780851 + 80x50x5", 864.3f, 0.11846f},
    {u"XXX", 880.0f, 0.14188f},
};

const Family *familyOf(const QString &rafter)
{
    const auto m = std::find_if(std::begin(members), std::end(members),
                                [&](const Member &x) { return rafter == QStringView(x.rafter); });
    if (m == std::end(members))
        return nullptr;
    return std::find_if(std::begin(families), std::end(families),
                        [&](const Family &f) { return QStringView(f.name) == QStringView(m->family); });
}

int bandOf(const Family &family, float IerfTraeger)
{
    const float v = IerfTraeger / 2.0f;
    int band = 0;
    for (float t : family.thresholds) {
        if (t > 0 && v >= t)
            ++band;
    }
    return band;
}

} // namespace

bool needsColumn(const QString &article) { return article.endsWith(QStringView(columnNeededSuffix)); }

QString sideBeamFamily(const QString &rafter)
{
    const Family *f = familyOf(rafter);
    return f ? QString::fromUtf16(f->name) : QString();
}

int sideBeamBand(const QString &rafter, float IerfTraeger)
{
    const Family *f = familyOf(rafter);
    return f ? bandOf(*f, IerfTraeger) : -1;
}

// Both rules know the same bands: a load above the strongest beam of a family
// asks for a column, never for a beam too weak for it.
std::optional<QString> fixedSideBeam(const QString &rafter, float IerfTraeger)
{
    const Family *f = familyOf(rafter);
    if (!f)
        return std::nullopt;
    return QString::fromUtf16(f->articles[bandOf(*f, IerfTraeger)]);
}

std::optional<SideBeamOffer> askingSideBeam(const QString &rafter, float IerfTraeger)
{
    const Family *f = familyOf(rafter);
    if (!f)
        return std::nullopt;
    const int band = bandOf(*f, IerfTraeger);
    SideBeamOffer offer;
    if (band <= 1 && f->offers[band]) {
        const QString suffices = QString::fromUtf16(f->articles[band]);
        offer.question = QStringLiteral("Seitentr\u00E4ger = ") + suffices + u'\n' + QString::fromUtf16(f->offers[band]);
        offer.yes = QString::fromUtf16(f->articles[band + 1]);
        offer.no = suffices;
    } else {
        offer.article = QString::fromUtf16(f->articles[band]);
    }
    return offer;
}

std::optional<SideBeamSection> sideBeamSection(const QString &article)
{
    for (const Section &s : sections) {
        if (article == QStringView(s.article))
            return SideBeamSection{s.Ix, s.Gewicht};
    }
    return std::nullopt;
}

} // namespace results
