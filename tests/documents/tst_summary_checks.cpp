// The cells the summary computes: bending stresses at their limit, column
// stresses by column group, the glazing-bar length, the shortening of 749806
// below and above 10°, the side beam by band; and the row conditions of the
// page as data.
#include <QLocale>
#include <QtTest>

#include "configurator/documents/summary.h"
#include "configurator/documents/summary_checks.h"
#include "configurator/results/side_beam.h"

using namespace kova::docs;

namespace {

using Cell = std::optional<Spannungszelle>;

Cell warns(const char *text) { return Spannungszelle{QString::fromUtf8(text) + QStringLiteral(" Spannung überschritten!"), true}; }
Cell plain(const char *text) { return Spannungszelle{QString::fromUtf8(text), false}; }

// The texts of the page printed at x, with their y.
QList<std::pair<double, QString>> textsAt(const PageItems &items, double x)
{
    QList<std::pair<double, QString>> out;
    for (const PageItem &i : items) {
        if (i.kind == PageItem::Kind::Text && i.x == x)
            out.append({i.y, i.text});
    }
    return out;
}

// The value printed at x 120 beside a heading printed at x 40, or "-" when
// the heading is missing.
QString valueBeside(const PageItems &items, const QString &heading)
{
    for (const auto &[y, text] : textsAt(items, 40)) {
        if (text == heading) {
            QStringList values;
            for (const PageItem &i : items) {
                if (i.kind == PageItem::Kind::Text && i.y == y && i.x == 120)
                    values << i.text;
            }
            return values.join(u'|');
        }
    }
    return QStringLiteral("-");
}

ZusammenfassungEingabe baseInput()
{
    ZusammenfassungEingabe e;
    e.deu = true;
    e.heute = QDate(2026, 12, 12);
    e.Label37 = QStringLiteral("Kunde");
    e.Label14 = QStringLiteral("Bauherr");
    e.Label1 = QStringLiteral("Breite");
    e.Label12 = QStringLiteral("Geländehöhe über NN");
    e.Label40 = QStringLiteral("Wandschiene");
    e.Combo1 = QStringLiteral("749545");
    e.Rinne = QStringLiteral("749545");
    e.Combo7 = QStringLiteral("749817");
    e.Wandschiene = QStringLiteral("749037");
    e.Verglasm = QStringLiteral("16 mm");
    e.Neigungswinkel = QStringLiteral("15,07");
    e.Gebaeudehoehe = QStringLiteral("  bis 285 m");
    e.Stuetzweite = QStringLiteral("2500");
    e.freieTraegerlaenge = 3000;
    e.qTraeger = 1.5f;
    e.WxTraeger = 20;
    e.LastRinne = 2;
    e.WxRinne = 30;
    return e;
}

using Change = std::function<void(ZusammenfassungEingabe &)>;

} // namespace

Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(Change)

class TestSummaryChecks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void gutterStress_data()
    {
        QTest::addColumn<float>("load");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<float>("modulus");
        QTest::addColumn<Cell>("cell");
        // 2 kN/m over 2 m: 1000 / Wx.
        QTest::newRow("88.9 cut to 88: no warning") << 2.0f << "2000" << 11.25f << plain("88 N/mm2");
        QTest::newRow("89.3 cut to 89: warning") << 2.0f << "2000" << 11.2f << warns("89 N/mm2");
        QTest::newRow("spacing read leniently") << 2.0f << "2000,9" << 11.25f << plain("88 N/mm2");
        QTest::newRow("empty spacing") << 2.0f << "" << 11.25f << plain("0 N/mm2");
        QTest::newRow("no rafter chosen yet") << 2.0f << "2000" << 0.0f << Cell();
    }
    void gutterStress()
    {
        QFETCH(float, load);
        QFETCH(QString, spacing);
        QFETCH(float, modulus);
        QFETCH(Cell, cell);
        QCOMPARE(Rinnenspannung(load, spacing, modulus), cell);
    }

    void rafterStress_data()
    {
        QTest::addColumn<float>("modulus");
        QTest::addColumn<bool>("steel");
        QTest::addColumn<Cell>("cell");
        // 3 m free length, 1.5 kN/m: 1687.5 / Wx.
        QTest::newRow("88.8 cut to 88: no warning") << 19.0f << false << plain("88 N/mm2");
        QTest::newRow("89.3 cut to 89: warning") << 18.9f << false << warns("89 N/mm2");
        QTest::newRow("steel substructure: a quarter") << 19.0f << true << plain("22 N/mm2");
        QTest::newRow("steel substructure above the limit") << 4.0f << true << warns("105 N/mm2");
        QTest::newRow("no rafter chosen yet") << 0.0f << false << Cell();
    }
    void rafterStress()
    {
        QFETCH(float, modulus);
        QFETCH(bool, steel);
        QFETCH(Cell, cell);
        QCOMPARE(Traegerspannung(3000, 1.5f, modulus, steel), cell);
    }

    // Row 35 judges a column by its material group in the column-type table:
    // bold from its limit on; a checked column prints its stress, 0 included;
    // no stress for a column that was not checked, whatever stresses stand.
    void columnStress_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<float>("s1");
        QTest::addColumn<float>("s2");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("aluminium at its limit") << "Alurohr 100/100/4" << true << 10.0f << 3.0f << "Spannung 10,00 kN/cm2" << true;
        QTest::newRow("aluminium below it") << "Alustütze 749870" << true << 9.99f << 3.0f << "Spannung 9,99 kN/cm2" << false;
        QTest::newRow("second stress larger") << "Alurohr 60/60/4" << true << 3.0f << 10.5f << "Spannung 10,50 kN/cm2" << true;
        QTest::newRow("insulated column is aluminium") << "isolierte Stütze" << true << 12.61f << 3.0f << "Spannung 12,61 kN/cm2" << true;
        QTest::newRow("749120 column is aluminium") << "Alustütze 749120" << true << 3.0f << 10.0f << "Spannung 10,00 kN/cm2" << true;
        QTest::newRow("steel 16 below") << "Stahlrohr 60/60/4" << true << 15.99f << 0.0f << "Spannung 15,99 kN/cm2" << false;
        QTest::newRow("steel 16 at it") << "Stahlrohr 60/60/4" << true << 16.0f << 0.0f << "Spannung 16,00 kN/cm2" << true;
        QTest::newRow("S355 24 below") << "Stahlrohr 60/60/4 S355" << true << 23.99f << 0.0f << "Spannung 23,99 kN/cm2" << false;
        QTest::newRow("S355 24 at it") << "isolierte Stütze mV4 S355" << true << 24.0f << 0.0f << "Spannung 24,00 kN/cm2" << true;
        QTest::newRow("equal stresses print") << "Alurohr 80/80/4" << true << 5.0f << 5.0f << "Spannung 5,00 kN/cm2" << false;
        QTest::newRow("checked at 0") << "isolierte Stütze mV3" << true << 0.0f << 0.0f << "Spannung 0,00 kN/cm2" << false;
        QTest::newRow("not checked") << "Alurohr 80/80/4" << false << 5.0f << 4.0f << "" << false;
        QTest::newRow("no column chosen") << "" << true << 16.0f << 1.0f << "" << false;
        QTest::newRow("column without a check") << "Alustütze 749120 mV5" << true << 16.0f << 1.0f << "" << false;
    }
    void columnStress()
    {
        QFETCH(QString, column);
        QFETCH(bool, checked);
        QFETCH(float, s1);
        QFETCH(float, s2);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        const auto outcome = checked ? kova::columns::ColumnOutcome::Checked : kova::columns::ColumnOutcome::EltrunGuard;
        QCOMPARE(Stuetzenspannung(column, outcome, s1, s2), (Spannungszelle{text, bold}));
    }

    void glazingBar_data()
    {
        QTest::addColumn<QString>("glazing");
        QTest::addColumn<std::optional<float>>("length");
        QTest::newRow("7 mm") << "7 mm" << std::optional<float>(29.5f);
        QTest::newRow("8 mm") << "8 mm" << std::optional<float>(29.5f);
        QTest::newRow("10 mm") << "10 mm" << std::optional<float>(35.36f);
        QTest::newRow("12 mm") << "12 mm" << std::optional<float>(33.5f);
        QTest::newRow("16 mm") << "16 mm" << std::optional<float>(39.5f);
        QTest::newRow("24 mm") << "24 mm" << std::optional<float>(45.5f);
        QTest::newRow("25 mm") << "25 mm" << std::optional<float>(48.5f);
        QTest::newRow("26 mm") << "26 mm" << std::optional<float>(48.5f);
        QTest::newRow("28 mm: outside the table") << "28 mm" << std::optional<float>();
        QTest::newRow("empty") << "" << std::optional<float>();
    }
    void glazingBar()
    {
        QFETCH(QString, glazing);
        QFETCH(std::optional<float>, length);
        QCOMPARE(Glasleiste(glazing), length);
    }

    // Below 10° (by the lenient reading) the short-side formula, above it the
    // long-side one; "10,5" reads 10 leniently but 10.5 for the trigonometry.
    void shortening_data()
    {
        QTest::addColumn<float>("bar");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("text");
        QTest::newRow("16 mm at 5°") << 39.5f << "5,00" << "13,2 mm";
        QTest::newRow("16 mm at 10,5°: short-side formula") << 39.5f << "10,5" << "12,6 mm";
        QTest::newRow("16 mm at 15,07°") << 39.5f << "15,07" << "13,7 mm";
        QTest::newRow("16 mm at 30°") << 39.5f << "30,00" << "20,2 mm";
        QTest::newRow("8 mm flat") << 29.5f << "0,00" << "4,0 mm";
        QTest::newRow("8 mm at 12°") << 29.5f << "12,00" << "2,7 mm";
        QTest::newRow("no bar at 20°: none needed") << 0.0f << "20,00" << "";
        QTest::newRow("no bar at 70°") << 0.0f << "70,00" << "1,1 mm";
        QTest::newRow("no pitch") << 39.5f << "" << "";
    }
    void shortening()
    {
        QFETCH(float, bar);
        QFETCH(QString, pitch);
        QFETCH(QString, text);
        QCOMPARE(Kuerzung749806(bar, pitch).value_or(QString()), text);
    }

    // The fixed rule by band at the thresholds, in single precision, and the
    // asking rule's question.
    void fixedSideBeam_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<float>("ierf");
        QTest::addColumn<QString>("article"); // "-": no family, left as it was
        QTest::newRow("749817 just below 131.1") << "749817" << 262.0f << "749852";
        QTest::newRow("749817 at 131.1") << "749817" << 262.2f << "749852 + 100x40x3";
        QTest::newRow("749817 at 430.2") << "749817 m.V. 100 x 50 x 3" << 860.4f << "749852 + 100x40x5";
        QTest::newRow("749861 at 94.3") << "749861" << 188.6f << "749861 + 80x40x3";
        QTest::newRow("749861 below 94.3") << "749861" << 188.5f << "749861";
        QTest::newRow("749861 above its strongest beam") << "749861" << 700.0f << "749861 mit Stütze!";
        QTest::newRow("777830 between 573.4 and 574.4") << "777830" << 1148.0f << "777853 mit Stütze!";
        QTest::newRow("777861 in band 1") << "777861" << 200.0f << "777852 + 40x40x3";
        QTest::newRow("a gutter rafter of no family") << "777839" << 200.0f << "-";
        QTest::newRow("no rafter") << "" << 200.0f << "-";
    }
    void fixedSideBeam()
    {
        QFETCH(QString, rafter);
        QFETCH(float, ierf);
        QFETCH(QString, article);
        QCOMPARE(results::fixedSideBeam(rafter, ierf).value_or(QStringLiteral("-")), article);
    }

    void askingSideBeam()
    {
        const auto question = results::askingSideBeam(QStringLiteral("749817"), 262.2f);
        QVERIFY(question);
        QCOMPARE(question->question, QStringLiteral("Seitenträger = 749852 + 100x40x3\nSeitenträger mit Stahl 100x40x5?"));
        QCOMPARE(question->yes, QStringLiteral("749852 + 100x40x5"));
        QCOMPARE(question->no, QStringLiteral("749852 + 100x40x3"));
        const auto noQuestion = results::askingSideBeam(QStringLiteral("777861"), 200.0f);
        QVERIFY(noQuestion);
        QVERIFY(noQuestion->question.isEmpty());
        QCOMPARE(noQuestion->article, QStringLiteral("777852 + 40x40x3"));
        QVERIFY(!results::askingSideBeam(QStringLiteral("777839"), 200.0f));
    }

    // The rows that depend on the gutter, the rafter, the wall rail, the
    // caption set and the altitude class: the value beside a heading, "-"
    // when the row is left out, items of one cell joined by "|".
    void rowConditions_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("value");
        QTest::newRow("shortening: wall rail 749805")
            << Change([](auto &e) {
                   e.Wandschiene = QStringLiteral("749805");
                   e.Glasleistenlaenge = 39.5f;
               })
            << "749806 kürzen um" << "13,7 mm";
        QTest::newRow("shortening: other wall rail")
            << Change([](auto &e) { e.Glasleistenlaenge = 39.5f; }) << "749806 kürzen um" << "-";
        QTest::newRow("shortening: glazing outside the bar table")
            << Change([](auto &e) {
                   e.Wandschiene = QStringLiteral("749805");
                   e.Verglasm = QStringLiteral("28 mm");
               })
            << "749806 kürzen um" << "-";
        QTest::newRow("shortening: end-customer captions")
            << Change([](auto &e) {
                   e.Wandschiene = QStringLiteral("749805");
                   e.Glasleistenlaenge = 39.5f;
                   e.Label37sichtbar = false;
                   e.Label14sichtbar = true;
               })
            << "749806 kürzen um" << "-";
        QTest::newRow("end-customer caption set") << Change([](auto &e) {
            e.Label37sichtbar = false;
            e.Label14sichtbar = true;
            e.Bauherr = QStringLiteral("Muster");
        }) << "Bauherr" << "Muster";
        QTest::newRow("Eltrun: accessories listed")
            << Change([](auto &e) {
                   e.Combo1 = QString::fromUtf16(eltrun);
                   e.Rinnenzusatz = e.Rinnenzusatz1 = e.Rinnenzusatz2 = true;
               })
            << "gewählte Rinne" << "749538";
        QTest::newRow("Eltrun: no gutter stress") << Change([](auto &e) { e.Combo1 = QString::fromUtf16(eltrun); })
                                                  << "Spannung Rinne" << "-";
        QTest::newRow("Eltrun: no rafter stress") << Change([](auto &e) { e.Combo1 = QString::fromUtf16(eltrun); })
                                                  << "Spannung Träger" << "-";
        QTest::newRow("Eltrun without accessory") << Change([](auto &e) { e.Combo1 = QString::fromUtf16(eltrun); })
                                                  << "gewählte Rinne" << "ohne";
        QTest::newRow("gutter box 749538") << Change([](auto &e) { e.Rinnenzusatz = true; }) << "Rinnenkasten" << "749538";
        QTest::newRow("gutter box not on 749540")
            << Change([](auto &e) {
                   e.Rinnenzusatz = true;
                   e.Combo1 = QStringLiteral("749540");
               })
            << "Rinnenkasten" << "-";
        QTest::newRow("short rafter piece of 749861")
            << Change([](auto &e) { e.Combo7 = QStringLiteral("749861 m.V. 80 x 40 x 5"); })
            << "Träger mV 15x6 + 20x15 flach" << "Länge 250mm";
        QTest::newRow("no short piece with the cantilever")
            << Change([](auto &e) {
                   e.Combo7 = QStringLiteral("749861 m.V. 80 x 40 x 5");
                   e.Krag = true;
               })
            << "Träger mV 15x6 + 20x15 flach" << "-";
        QTest::newRow("site altitude asked") << Change([](auto &e) {
            e.Combo5 = QStringLiteral("über 400 m");
            e.GelaendehoeheNN = 512.5f;
        }) << "Geländehöhe über NN" << "512,5 m";
        QTest::newRow("altitude class") << Change([](auto &) {}) << "Geländehöhe über NN" << "bis 285 m";
        QTest::newRow("drift without a balcony") << Change([](auto &e) {
            e.Frame1 = QStringLiteral("mit Schneeanhäufung");
            e.Verwehungsbeiwert = 0.8f;
        }) << "mit Schneeanhäufung" << "µ2 = 0,80";
        QTest::newRow("drift value that is no number: empty cell") << Change([](auto &e) {
            e.Frame1 = QStringLiteral("mit Schneeanhäufung");
            e.Verwehungsbeiwert = std::numeric_limits<float>::infinity();
        }) << "mit Schneeanhäufung" << "";
        QTest::newRow("no drift") << Change([](auto &e) { e.Frame1 = QStringLiteral("mit Schneeanhäufung"); })
                                  << "mit Schneeanhäufung" << "-";
        QTest::newRow("anchor load without a check") << Change([](auto &e) { e.Maueranker = QStringLiteral("2,10"); })
                                                     << "Belastung in " << "2,10 kN";
        QTest::newRow("side beam, one wall") << Change([](auto &e) {
            e.Wandli = true;
            e.Seitentraegerartikel = QStringLiteral("749852");
        }) << "Seitenträger" << "749852";
        QTest::newRow("no side beam with two walls") << Change([](auto &e) { e.Wandli = e.Wandre = true; })
                                                     << "Seitenträger" << "-";
    }
    void rowConditions()
    {
        QFETCH(Change, change);
        QFETCH(QString, heading);
        QFETCH(QString, value);
        ZusammenfassungEingabe e = baseInput();
        change(e);
        int druckzeile = 0;
        const PageItems items = Zusammenfassung(e, druckzeile);
        QCOMPARE(valueBeside(items, heading), value);
    }

    // Further items of a cell stand at the left page edge, one line lower
    // each: the three accessories of the Eltrun gutter.
    void furtherItemsAtTheLeftEdge()
    {
        ZusammenfassungEingabe e = baseInput();
        e.Combo1 = QString::fromUtf16(eltrun);
        e.Rinnenzusatz = e.Rinnenzusatz1 = e.Rinnenzusatz2 = true;
        int druckzeile = 0;
        const PageItems items = Zusammenfassung(e, druckzeile);
        const auto rows = textsAt(items, 40);
        const auto row = std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r.second == u"gewählte Rinne"; });
        QVERIFY(row != rows.end());
        const double line = lineHeight(12);
        const auto left = textsAt(items, 0);
        QVERIFY(left.contains(std::pair<double, QString>(row->first + line, QStringLiteral("749539"))));
        QVERIFY(left.contains(std::pair<double, QString>(row->first + 2 * line, QStringLiteral("800162"))));
    }

    // Snow drift adds two rows of 6 mm; rows left out leave the cursor.
    void printCursor()
    {
        ZusammenfassungEingabe e = baseInput();
        e.Elementecheck = true;
        int plain = 0;
        Zusammenfassung(e, plain);
        e.Verwehungsbeiwert = 0.8f;
        int drift = 0;
        Zusammenfassung(e, drift);
        QCOMPARE(drift - plain, 12);
    }
};

QTEST_GUILESS_MAIN(TestSummaryChecks)
#include "tst_summary_checks.moc"
