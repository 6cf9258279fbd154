#include "configurator/documents/label_sheets.h"

#include "common/numbers.h"

namespace kova::docs {

namespace {
constexpr int etikettenreihen = 8;
constexpr int rechteSpalte = 100; // mm right of the left column
constexpr int nummerLinks = 70;   // mm right of the left margin
constexpr int nummerRechts = 170;
constexpr int etikettenJeBlatt = 2 * etikettenreihen;
} // namespace

QString etikettenblattName(int ersteNummer)
{
    return QStringLiteral("Etiketten %1. Blatt").arg((ersteNummer - 1) / etikettenJeBlatt + 1);
}

PageItems Etikettenblatt(const Etikettentexte &t, int ersteNummer, int &Druckzeile, int &Etikettenzeile)
{
    const QString courier = QStringLiteral("Courier New");
    PageItems items;
    auto beide = [&](const QString &text) {
        items.push_back(PageItem::textAt(Druckzeile, Etikettenzeile, text, courier, 12, true));
        items.push_back(PageItem::textAt(Druckzeile + rechteSpalte, Etikettenzeile, text, courier, 12, true));
    };
    Druckzeile = 10;
    Etikettenzeile = -2;
    for (int k = 0; k < etikettenreihen; ++k) {
        const int n = ersteNummer + 2 * k;
        Etikettenzeile += 6;
        beide(QStringLiteral("Firma ") + t.Bauherr);
        Etikettenzeile += 6;
        beide(QStringLiteral("Kom. ") + t.Strasse);
        Etikettenzeile += 6;
        beide(QStringLiteral("AB-Nr. ") + t.Ort);
        Etikettenzeile += 6;
        // A number printed as text: a blank in place of the sign, then the digits.
        items.push_back(PageItem::textAt(Druckzeile + nummerLinks, Etikettenzeile - 18,
                                         QStringLiteral(" ") + formatWhole(n), courier, 12, true));
        items.push_back(PageItem::textAt(Druckzeile + nummerRechts, Etikettenzeile - 18,
                                         QStringLiteral(" ") + formatWhole(n + 1), courier, 12, true));
        Etikettenzeile += 13;
    }
    return items;
}

} // namespace kova::docs
