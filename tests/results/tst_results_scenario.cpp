// A complete project typed and chosen as the user does, then the result
// windows: "Biegung" with its printed report, the gauge button and
// "WA-Befestigung prüfen", each with the numbers of the statics.
#include <QtTest>
#include <cmath>

#include "common/numbers.h"
#include "configurator/results/biegung.h"
#include "configurator/results/grafik.h"
#include "configurator/results/wa_pruefung.h"
#include "documents/project_one.h"
#include "support/typed_roof.h"
#include "support/configurator_fixture.h"
#include "support/print_pdf.h"

using namespace scenario;

namespace {

// 5000 x 3000, H2 3000, H1 2500, 4 fields, gutter 749545, panes 2001 -
// 2500 mm, snow zone 2 up to 285 m, 10 mm glass, rafter 749817 (picked
// twice: the first choice after start-up rebuilds the glazing list), column
// "Alurohr 100/100/4".
Aufmass_Kova_1 &completeProject(ConfiguratorFixture &f)
{
    f.folder.touch({QStringLiteral("DEU.txt")});
    f.folder.write(QStringLiteral("ABS.txt"), "Glasdach GmbH\r\nWeg 1\r\n12345 Ort\r\n");
    Aufmass_Kova_1 &w = f.start(true);
    typeInto(w.Bauherr, QStringLiteral("Muster"));
    typeInto(w.Strasse, QStringLiteral("Kommission 7"));
    typeInto(w.Ort, QStringLiteral("A-4711"));
    if (!typeRoof(w))
        qWarning("the roof could not be chosen");
    chooseItem(w.Combo7, QStringLiteral("749817"));
    chooseItem(w.Combo2, QStringLiteral("10 mm"));
    chooseItem(w.Combo7, QStringLiteral("749817"));
    chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4"));
    return w;
}

QString oneDecimal(double v, const char *unit) { return kova::formatOneDecimal(v) + QString::fromUtf8(unit); }

} // namespace

class TestResultsScenario : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void deflectionWindowAndReport()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = completeProject(f);
        QCOMPARE(w.Combo7->text(), QStringLiteral("749817"));
        QCOMPARE(w.Werte.Stuetzenbreite, 100.0f);
        f.dialogs->clearCalls();
        f.choose(QStringLiteral("BiegungT"));
        QVERIFY(f.dialogs->messages().isEmpty());
        Biegung *b = w.biegungWindow;
        QVERIFY(b && b->isVisible());

        // The fixed rule: v = IerfTraeger / 2 below 131.1 gives 749852,
        // from it 749852 + 100x40x3 (the rafter 749817 carries up to 146).
        const QString expected = w.Werte.IerfTraeger / 2 < 131.1f ? QStringLiteral("749852")
                                                                  : QStringLiteral("749852 + 100x40x3");
        QCOMPARE(w.Werte.Seitentraegerartikel, expected);
        // The allowed deflections: the free length over the limit n, the
        // gutter span over 100, 150 or 200 by its factor.
        QCOMPARE(b->Label7->caption(), oneDecimal(w.Werte.freieTraegerlaenge / w.Werte.Biegegrenze, " mm"));
        const double span = kova::val(w.Stuetzweite->text());
        const double n = w.Werte.Durchbiegungsfaktor == 76800 ? 100 : w.Werte.Durchbiegungsfaktor == 57600 ? 150 : 200;
        QCOMPARE(b->Label14->caption(), oneDecimal(span / n, " mm"));
        // The rafter without snow: L^4 q0 1.86 cos(pitch) 10 / Ix with
        // q0 = (B - 83) t 0.025 / 1000 + g over equal panes.
        const double B = kova::toNumber(w.Feldteilung1->text());
        const double q0 = (B - 83) * w.Werte.Glasstaerke * 0.025 / 1000 + w.Werte.GewichtTraeger;
        const double c = std::cos(kova::toNumber(w.Neigungswinkel->text()) * 3.1415 / 180);
        const double L = w.Werte.freieTraegerlaenge / 1000.0;
        QCOMPARE(b->Label5->caption(), oneDecimal(std::pow(L, 4) * q0 * 1.86 * c * 10 / w.Werte.IxTraeger, " mm"));
        QCOMPARE(b->Label16->caption(), oneDecimal(q0 * c * w.Werte.freieTraegerlaenge / 10, " kg"));
        // The gutter without snow between two supports, the column width off the span.
        const double depthShare = 3000.0 / 2000, rafterShare = w.Werte.freieTraegerlaenge / 2000.0;
        const double G = span / 1000 * w.Werte.GewichtRinne + w.TraegerJeSpannweite * rafterShare * w.Werte.GewichtTraeger;
        const double qR0 = G / ((span - 100) / 1000 * depthShare) + w.Werte.Glasstaerke * 0.025;
        QCOMPARE(b->Label12->caption(),
                 oneDecimal(std::pow(span / 1000, 4) * depthShare * 1.86 * qR0 * 10 / w.Werte.IxRinne, " mm"));
        for (const kova::Label *l : {b->Label6, b->Label17, b->Label22, b->Label21, b->Label12, b->Label13})
            QVERIFY2(!l->caption().isEmpty(), qPrintable(l->objectName()));

        // "Drucken": sender block, title, customer lines and rows at their places.
        const QString pdf = f.folder.file(QStringLiteral("Biegung.pdf"));
        f.dialogs->scriptPrintToPdf(pdf);
        QTest::mouseClick(b->Command2, Qt::LeftButton);
        const auto words = printpdf::words(pdf);
        const struct {
            QString first;
            double x, y;
        } rows[] = {
            {QStringLiteral("Glasdach"), 15, 8},  {QStringLiteral("Weg"), 15, 14},
            {QStringLiteral("12345"), 15, 18},    {QStringLiteral("Biege"), 60, 45},
            {kova::formatShortDate(QDate::currentDate()), 150, 60},
            {QStringLiteral("Kunde"), 40, 65},    {QStringLiteral("Muster"), 150, 65},
            {QStringLiteral("Kommission"), 40, 71}, {QStringLiteral("Kommission"), 150, 71},
            {QStringLiteral("Angebot"), 40, 77},  {QStringLiteral("A-4711"), 150, 77},
            {QStringLiteral("Träger"), 40, 87},   {b->Label16->caption().section(u' ', 0, 0), 150, 93},
            {b->Label7->caption().section(u' ', 0, 0), 150, 117},
            {QStringLiteral("Seitenträger"), 40, 127}, {b->Label22->caption().section(u' ', 0, 0), 150, 133},
            {QStringLiteral("Rinne"), 40, 149},   {b->Label14->caption().section(u' ', 0, 0), 150, 167},
            {QStringLiteral("Es"), 30, 182},      {QStringLiteral("Alle"), 30, 188},
        };
        for (const auto &r : rows)
            QVERIFY2(printpdf::wordAt(words, r.first, r.x, r.y, 0.3),
                     qPrintable(QStringLiteral("%1 at (%2, %3)").arg(r.first).arg(r.x).arg(r.y)));
        delete b;
    }

    void gaugeWindow()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = completeProject(f);
        f.dialogs->clearCalls();
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        Grafik *g = w.grafikWindow;
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->Gauge3->maximum(), 146.0);
        QCOMPARE(g->Gauge3->value(), double(w.Werte.IerfMax));
        QCOMPARE(g->Label6->text(), kova::formatFixed(w.Werte.IerfMax * 100.0f / w.Werte.IxTraeger) + QStringLiteral(" %"));
        // The column: the larger stress over the admissible 10 kN/cm2 of aluminium.
        const float s = std::max(w.Werte.Stuetzenspannung1, w.Werte.Stuetzenspannung2);
        QVERIFY(s > 0);
        QCOMPARE(g->Label5->text(), kova::formatFixed(s * 100.0f / 10) + QStringLiteral(" %"));
        QCOMPARE(g->Gauge4->maximum(), 20.0);
        QCOMPARE(g->Gauge4->value(), double(s));
        // The window's gauges agree with the main window's, set by the rafter choice
        // and the column check.
        QCOMPARE(g->Gauge4->color(), w.Gauge4->color());
        QCOMPARE(g->Gauge1->value(), w.Gauge1->value());
        QCOMPARE(g->Gauge2->value(), w.Gauge2->value());
        QCOMPARE(g->Gauge1->color(), w.Gauge1->color());
        delete g;
    }

    // Result windows left open while the roof changes: with the rafter list
    // emptied they show nothing; the gauge window follows a new rafter and
    // column choice, the deflection overview waits until it is asked again.
    void openResultWindowsFollowTheChoice()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = completeProject(f);
        f.choose(QStringLiteral("BiegungT"));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        Grafik *g = w.grafikWindow;
        Biegung *b = w.biegungWindow;
        QVERIFY(g && g->isVisible() && b && b->isVisible());
        QVERIFY(g->Gauge3->isComputed());
        QVERIFY(!b->Label5->caption().isEmpty());
        const double inertiaBefore = g->Gauge3->value();

        typeInto(w.Tiefe, QStringLiteral("3400"));
        QCOMPARE(w.Combo7->text(), QString());
        for (const kova::Gauge *gauge : {g->Gauge1, g->Gauge2, g->Gauge3, g->Gauge4})
            QVERIFY2(!gauge->isComputed(), qPrintable(gauge->objectName()));
        for (const kova::Label *value : {g->Label5, g->Label6, g->Label7, g->Label8})
            QCOMPARE(value->caption(), QString());
        for (const kova::Label *value : {b->Label16, b->Label17, b->Label5, b->Label6, b->Label7, b->Label12,
                                         b->Label13, b->Label14})
            QCOMPARE(value->caption(), QString());

        // The rafter chosen again for the deeper roof (glazing and zones
        // picked anew), then another column: the gauge window shows them.
        QVERIFY(chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2")));
        QVERIFY(chooseItem(w.Combo5, QStringLiteral("0 - 285 m")));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
        QVERIFY(w.Combo7->listCount() > 0);
        const QString rafter = w.Combo7->items().first();
        QVERIFY(chooseItem(w.Combo7, rafter));
        if (w.Combo7->text().isEmpty()) { // its field width cleared the glazing
            QVERIFY(!g->Gauge3->isComputed());
            QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
            QVERIFY(chooseItem(w.Combo7, rafter));
        }
        QVERIFY(g->Gauge3->isComputed());
        QCOMPARE(g->Gauge3->value(), double(w.Werte.IerfMax));
        QVERIFY(g->Gauge3->value() > inertiaBefore);
        QCOMPARE(g->Gauge1->value(), w.Gauge1->value());
        QCOMPARE(b->Label5->caption(), QString());
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 80/80/4")));
        QVERIFY(w.Werte.Stuetzenspannung2 > 0);
        QCOMPARE(g->Gauge4->value(), double(std::max(w.Werte.Stuetzenspannung1, w.Werte.Stuetzenspannung2)));
        QCOMPARE(g->Gauge4->color(), w.Gauge4->color());
    }

    void wallAnchorCheck()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = completeProject(f);
        f.dialogs->clearCalls();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        WA_Pruefung *c = w.waPruefungWindow;
        QVERIFY(c && c->isVisible());
        QTest::mouseClick(c->Option1, Qt::LeftButton);
        QTest::mouseClick(c->Command1, Qt::LeftButton);
        // F = ((s_M + s_W)/2 x A_s x 1.5 + 1.35 x G + R) x 0.5 with the values
        // of the statics and the equal-pane field width.
        const Modulwerte &v = w.Werte;
        const double L = v.freieTraegerlaenge, b = v.lichteFeldbreite, B = kova::val(w.Feldteilung1->text());
        const double Ad = std::pow(b / 1000, 2) / 4;
        const double As = L / 2000 * B / 1000 - Ad;
        const double G = (L / 2000 * b / 1000 - Ad) * v.Glasstaerke * 0.025;
        const double F = ((v.SchneelastMittel + v.SchneelastWand) / 2 * As * 1.5 + 1.35 * G + v.GewichtTraeger * L / 1000) * 0.5;
        QCOMPARE(f.dialogs->messages().size(), 1);
        const QString text = f.dialogs->messages()[0].text;
        QVERIFY2(text.endsWith(kova::formatFixed(F) + QStringLiteral(" kN")), qPrintable(text));
        QVERIFY(text.startsWith(F <= 4.0 ? QStringLiteral("Wandschienenbefestigung ok ") : QStringLiteral("Achtung!")));
        QCOMPARE(w.Maueranker->text(), kova::formatFixed(F));
        QCOMPARE(v.Wandmaterial, QStringLiteral("Beton"));
        delete c;
    }

    // Project 1 with its rafter needs 346,0 cm4. The gutter "Eltrun" offers
    // its own rafters, for which its statics compute no stress and no
    // required inertia: after "760600" is chosen (twice: the choice writes
    // the field width, which empties the glazing), the main window's gauges
    // show nothing, nor do those of the gauge window, and no inertia of the
    // roof before stays for them.
    void eltrunRaftersShowNoGaugeOfTheRoofBefore()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(project_one::typeProject(w, QStringLiteral("Muster"), project_one::project1()));
        QCOMPARE(kova::formatOneDecimal(w.Werte.IerfMax), QStringLiteral("346,0"));

        QVERIFY(chooseItem(w.Combo1, QStringLiteral("Eltrun")));
        const auto fillLists = [&w] {
            for (kova::ListBox *list : {w.Combo6, w.Combo3, w.Combo5, w.Combo2}) {
                if (list->text().isEmpty() && !chooseItem(list, list->items().value(0)))
                    return false;
            }
            return true;
        };
        const QString eltrunRafter = QStringLiteral("760600");
        for (int pick = 0; pick < 2; ++pick) {
            QVERIFY(fillLists());
            QVERIFY(w.Combo7->items().contains(eltrunRafter));
            QVERIFY(chooseItem(w.Combo7, eltrunRafter));
        }
        QCOMPARE(w.Combo7->text(), eltrunRafter);
        QCOMPARE(w.Werte.IerfMax, 0.0f);
        for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3})
            QVERIFY2(!gauge->isComputed(), qPrintable(gauge->objectName()));

        QTest::mouseClick(w.Command2, Qt::LeftButton);
        Grafik *g = w.grafikWindow;
        QVERIFY(g && g->isVisible());
        for (const kova::Gauge *gauge : {g->Gauge1, g->Gauge2, g->Gauge3}) {
            QVERIFY2(!gauge->isComputed(), qPrintable(gauge->objectName()));
            QCOMPARE(gauge->value(), 0.0);
        }
        for (const kova::Label *percentage : {g->Label6, g->Label7, g->Label8})
            QCOMPARE(percentage->text(), QString());
        delete g;
    }
};

QTEST_MAIN(TestResultsScenario)
#include "tst_results_scenario.moc"
