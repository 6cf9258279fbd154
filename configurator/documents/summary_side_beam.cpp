#include "configurator/documents/summary_side_beam.h"

#include <QStringList>

namespace kova::docs {

namespace {

struct Familie {
    const char16_t *name;
    float schwellen[3]; // T1, T2, T3; 0 where the family has none
    const char16_t *artikel[4];
    const char16_t *angebote[2]; // reinforcement offered in bands 0 and 1; nullptr: no question
    const char16_t *traeger[19];
};

constexpr Familie familien[] = {
    {u"749852", {131.1f, 430.2f, 0}, {u"749852", u"749852 + 100x40x3", u"749852 + 100x40x5", nullptr},
     {u"Seitentr\u00E4ger mit Stahl 100x40x3?", u"Seitentr\u00E4ger mit Stahl 100x40x5?"},
     {u"749815", u"749816", u"749817", u"749818", u"749819", u"749815 m.V. 100 x 20", u"749815 m.V. 100 x 20 x 3",
      u"749816 m.V. 100 x 20", u"749816 m.V. 100 x 20 x 3", u"749817 m.V. 100 x 50 x 3", u"749817 m.V. 100 x 50 x 5",
      u"749817 m.V. 100 x 50 x 6", u"749817 m.V. 100 x 50 x 8", u"749817 m.V. 100 x 50 x 10",
      u"749818 m.V. 100 x 50 x 3", u"749818 m.V. 100 x 50 x 5", u"749818 m.V. 100 x 50 x 6",
      u"749818 m.V. 100 x 50 x 8", u"749818 m.V. 100 x 50 x 10"}},
    {u"749861", {94.3f, 254.4f, 311.2f}, {u"749861", u"749861 + 80x40x3", u"749861 + 80x40x5", u"749861 mit St\u00FCtze!"},
     {u"Seitentr\u00E4ger mit Stahl 80x40x3?", u"Seitentr\u00E4ger mit Stahl 80x40x5?"},
     {u"749861", u"749861 m.V. 80 x 40 x 3", u"749861 m.V. 80 x 40 x 5"}},
    {u"777852", {80.1f, 153.6f, 0}, {u"777852", u"777852 + 40x40x3", u"777852 mit St\u00FCtze!", nullptr},
     {u"Seitentr\u00E4ger mit Stahl 40x40x3?", nullptr},
     {u"777823", u"777823 m.V. 40 x 12", u"777861", u"777861 m.V. 80 x 40 x 3", u"777861 m.V. 80 x 40 x 5",
      u"777861 m.V. RR3 + FL", u"777861 m.V. RR5 + FL"}},
    {u"777853", {241.9f, 475.5f, 573.4f}, {u"777853", u"777853 + 80x40x3", u"777853 + 80x40x5", u"777853 mit St\u00FCtze!"},
     {u"Seitentr\u00E4ger mit Stahl 80x40x3?", u"Seitentr\u00E4ger mit Stahl 80x40x5?"},
     {u"777816", u"777816 m.V. 80 x 12", u"777817", u"777817 m.V. 80 x 50 x 3", u"777817 m.V. 80 x 50 x 5", u"777830",
      u"777830 m.V. 100 x 50 x 3", u"777830 m.V. 100 x 50 x 5", u"777830 m.V. 100 x 50 x 6",
      u"777830 m.V. 100 x 50 x 8", u"777830 m.V. 100 x 50 x 10"}},
    {u"780851", {403.0f, 709.3f, 864.3f}, {u"780851", u"780851 + 80x50x3", u"780851 + 80x50x5", u"780851 mit St\u00FCtze!"},
     {u"Seitentr\u00E4ger mit Stahl 80x50x3?", u"Seitentr\u00E4ger mit Stahl 80x50x5?"},
     {u"780817", u"780817 m.V. 80 x 50 x 3", u"780817 m.V. 80 x 50 x 5"}},
};

const Familie *familieVon(const QString &traeger)
{
    for (const Familie &f : familien) {
        for (const char16_t *t : f.traeger) {
            if (t && traeger == QStringView(t))
                return &f;
        }
    }
    return nullptr;
}

// The band of v = IerfTräger / 2, compared in single precision. A load above
// the strongest beam of a family asks for a column in both rules.
int bandVon(const Familie &f, float IerfTraeger)
{
    const float v = IerfTraeger / 2.0f;
    int band = 0;
    for (float t : f.schwellen) {
        if (t > 0 && v >= t)
            ++band;
    }
    return band;
}

QString artikel(const Familie &f, int band) { return QString::fromUtf16(f.artikel[band]); }

} // namespace

std::optional<QString> festerSeitentraeger(const QString &traeger, float IerfTraeger)
{
    const Familie *f = familieVon(traeger);
    if (!f)
        return std::nullopt;
    return artikel(*f, bandVon(*f, IerfTraeger));
}

std::optional<Seitentraegerfrage> fragenderSeitentraeger(const QString &traeger, float IerfTraeger)
{
    const Familie *f = familieVon(traeger);
    if (!f)
        return std::nullopt;
    const int band = bandVon(*f, IerfTraeger);
    Seitentraegerfrage frage;
    if (band <= 1 && f->angebote[band]) {
        frage.frage = QStringLiteral("Seitentr\u00E4ger = ") + artikel(*f, band) + u'\n'
            + QString::fromUtf16(f->angebote[band]);
        frage.ja = artikel(*f, band + 1);
        frage.nein = artikel(*f, band);
    } else {
        frage.artikel = artikel(*f, band);
    }
    return frage;
}

} // namespace kova::docs
