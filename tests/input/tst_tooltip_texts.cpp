// The tooltip texts of the main window: fixed tooltips by control, and the
// section size of a rafter and the series of a gutter by exact item text.
#include <QtTest>

#include "configurator/input/tooltip_texts.h"

class TstTooltipTexts : public QObject {
    Q_OBJECT
private slots:
    void fixedTooltip_data();
    void fixedTooltip();
    void fixedTooltipsNameEachControlOnce();
    void controlWithoutTooltip_data();
    void controlWithoutTooltip();
    void rafterSection_data();
    void rafterSection();
    void gutterSeries_data();
    void gutterSeries();
    void itemOutsideTables_data();
    void itemOutsideTables();
};

void TstTooltipTexts::fixedTooltip_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << 600 << 1560 << 2300 << u"Breite Außenkante Seitenträger"_qs;
    QTest::newRow("Label2") << "Label2" << 480 << 1920 << 1750 << u"Tiefe Innenkante Rinne"_qs;
    QTest::newRow("Label3") << "Label3" << 480 << 2280 << 2350 << u"Höhe Unterkante Wandschiene"_qs;
    QTest::newRow("Label4") << "Label4" << 480 << 2640 << 1750 << "Höhe Unterkante Rinne";
    QTest::newRow("Label5") << "Label5" << 600 << 3000 << 2950 << "Wert nur bei ungleichen Scheibenbreiten";
    QTest::newRow("Feldteilung") << "Feldteilung" << 1680 << 3000 << 2000 << u"für gleiche Scheibenbreiten"_qs;
    QTest::newRow("Label8") << "Label8" << 1560 << 4080 << 3250 << "Glasdicke";
    QTest::newRow("Label10") << "Label10" << 1440 << 4440 << 3100 << "Glasdicke mit Zwischenraum der Scheiben";
    QTest::newRow("Label9") << "Label9" << 1080 << 4800 << 2200 << u"gemäß Schneelastzonenkarte"_qs;
    QTest::newRow("Label12") << "Label12" << 1560 << 5160 << 1450 << u"über Meeresspiegel"_qs;
    QTest::newRow("Label13") << "Label13" << 960 << 3720 << 1350 << u"siehe Trägerlänge"_qs;
    QTest::newRow("Label18") << "Label18" << 3400 << 3000 << 2230 << u"Maueranker für Wandschiene"_qs;
    QTest::newRow("Label21") << "Label21" << 5160 << 3000 << 2970 << "max. Elementbreite ist um 60 mm geringer";
    QTest::newRow("Label22") << "Label22" << 5520 << 2640 << 3150 << "Maueranker zur Wandschienenbefestigung";
    QTest::newRow("Label34") << "Label34" << 1920 << 6000 << 3600
                             << u"statt Seitenträger wird kupierter Träger verwendet"_qs;
    QTest::newRow("Hausanschluß") << u"Hausanschluß"_qs << 2800 << 1900 << 2900
                                  << "druck- & zugfeste Verbindung zum Haus";
    QTest::newRow("Stahlunterkonstruktion") << "Stahlunterkonstruktion" << 2800 << 1900 << 2100
                                            << "wird auf 1/2 Bautiefe gesetzt";
    QTest::newRow("Rinnenzusatz") << "Rinnenzusatz" << 1850 << 3360 << 1090 << "Wasserkasten";
    QTest::newRow("Rinnenzusatz1") << "Rinnenzusatz1" << 1850 << 3600 << 1090 << "Wasserkasten";
    QTest::newRow("Rinnenzusatz2") << "Rinnenzusatz2" << 1850 << 3100 << 1090 << "Wasserkasten";
    QTest::newRow("Command5") << "Command5" << 8300 << 5800 << 1200 << u"zum Zubehör..."_qs;
}

void TstTooltipTexts::fixedTooltip()
{
    QFETCH(QString, control);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(QString, text);
    const auto tooltip = fixedTooltipOf(control);
    QVERIFY(tooltip);
    QCOMPARE(tooltip->left, left);
    QCOMPARE(tooltip->top, top);
    QCOMPARE(tooltip->width, width);
    QCOMPARE(QString::fromUtf16(tooltip->text), text);
}

void TstTooltipTexts::fixedTooltipsNameEachControlOnce()
{
    QSet<QString> names;
    for (const FixedTooltip &t : fixedTooltips())
        names.insert(QString::fromUtf16(t.control));
    QCOMPARE(names.size(), 21);
    QCOMPARE(qsizetype(fixedTooltips().size()), 21);
}

void TstTooltipTexts::controlWithoutTooltip_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("rafter label, its text depends on the choice") << "Label20";
    QTest::newRow("gutter label, its text depends on the choice") << "Label7";
    QTest::newRow("a text box") << "Breite";
    QTest::newRow("letter case differs") << "label1";
    QTest::newRow("umlaut spelled out") << "Hausanschluss";
    QTest::newRow("empty") << "";
}

void TstTooltipTexts::controlWithoutTooltip()
{
    QFETCH(QString, control);
    QVERIFY(!fixedTooltipOf(control));
}

void TstTooltipTexts::rafterSection_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("749815") << "749815" << 2000 << u"Breite 89mm, Höhe 125mm"_qs;
    QTest::newRow("749815 m.V. 100 x 20") << "749815 m.V. 100 x 20" << 2000 << u"Breite 89mm, Höhe 125mm"_qs;
    QTest::newRow("749816 m.V. 100 x 20 x 3") << "749816 m.V. 100 x 20 x 3" << 2000 << u"Breite 89mm, Höhe 105mm"_qs;
    QTest::newRow("749817 m.V. 100 x 50 x 10") << "749817 m.V. 100 x 50 x 10" << 2100
                                                << u"Breite 119mm, Höhe 105mm"_qs;
    QTest::newRow("749818 m.V. 100 x 50 x 6") << "749818 m.V. 100 x 50 x 6" << 2100 << u"Breite 120mm, Höhe 125mm"_qs;
    QTest::newRow("749819 with the 749818 group") << "749819" << 2100 << u"Breite 120mm, Höhe 125mm"_qs;
    QTest::newRow("777823 m.V. 40 x 12") << "777823 m.V. 40 x 12" << 1900 << u"Breite 80mm, Höhe 85mm"_qs;
    QTest::newRow("777816") << "777816" << 2000 << u"Breite 80mm, Höhe 125mm"_qs;
    QTest::newRow("777817 m.V. 80 x 50 x 5") << "777817 m.V. 80 x 50 x 5" << 2100 << u"Breite 120mm, Höhe 125mm"_qs;
    QTest::newRow("780817 m.V. 80 x 50 x 5") << "780817 m.V. 80 x 50 x 5" << 2100 << u"Breite 120mm, Höhe 142mm"_qs;
    QTest::newRow("777830 m.V. 100 x 50 x 8") << "777830 m.V. 100 x 50 x 8" << 2100 << u"Breite 120mm, Höhe 145mm"_qs;
    QTest::newRow("777861 m.V. RR5 + FL") << "777861 m.V. RR5 + FL" << 4300
                                           << u"Breite 80mm, Höhe 85mm nach oben & 83,5mm nach unten"_qs;
}

void TstTooltipTexts::rafterSection()
{
    QFETCH(QString, item);
    QFETCH(int, width);
    QFETCH(QString, text);
    const auto tooltip = rafterSectionTooltip(item);
    QVERIFY(tooltip);
    QCOMPARE(tooltip->left, 6720);
    QCOMPARE(tooltip->top, 3000);
    QCOMPARE(tooltip->width, width);
    QCOMPARE(tooltip->text, text);
}

void TstTooltipTexts::gutterSeries_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("777804 m.V. 20mm") << "777804 m.V. 20mm" << 900 << "Serie Brenu";
    QTest::newRow("777865 m.V.") << "777865 m.V." << 1700 << "Serie Arvo Mini Rinne";
    QTest::newRow("777839 m.V. 4mm + 120x60x4") << "777839 m.V. 4mm + 120x60x4" << 900 << "Serie Arvo";
    QTest::newRow("777840 m.V. 6mm") << "777840 m.V. 6mm" << 1200 << "Serie Arvo plus";
    QTest::newRow("749537") << "749537" << 900 << "Serie Cilma";
    QTest::newRow("749541 m.V. 3mm") << "749541 m.V. 3mm" << 900 << "Serie Cilma";
    QTest::newRow("749537 m.V. 2*100x50x10") << "749537 m.V. 2*100x50x10" << 900 << "Serie Cilma";
}

void TstTooltipTexts::gutterSeries()
{
    QFETCH(QString, item);
    QFETCH(int, width);
    QFETCH(QString, text);
    const auto tooltip = gutterSeriesTooltip(item);
    QVERIFY(tooltip);
    QCOMPARE(tooltip->left, 480);
    QCOMPARE(tooltip->top, 3360);
    QCOMPARE(tooltip->width, width);
    QCOMPARE(tooltip->text, text);
}

void TstTooltipTexts::itemOutsideTables_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("no choice") << "";
    QTest::newRow("Eltrun gutter") << "Eltrun";
    QTest::newRow("Eltrun rafter 760600") << "760600";
    QTest::newRow("Eltrun rafter 777867") << "777867";
    QTest::newRow("gutter outside the table") << "749545 m.V. 3mm";
    QTest::newRow("reinforcement not in the table") << "749817 m.V. 100 x 50 x 4";
    QTest::newRow("trailing blank") << "749815 ";
    QTest::newRow("leading blank") << " 777804";
    QTest::newRow("letter case differs") << "749815 M.V. 100 x 20";
    QTest::newRow("prefix of an item") << "77780";
}

void TstTooltipTexts::itemOutsideTables()
{
    QFETCH(QString, item);
    QVERIFY(!rafterSectionTooltip(item));
    QVERIFY(!gutterSeriesTooltip(item));
}

QTEST_APPLESS_MAIN(TstTooltipTexts)
#include "tst_tooltip_texts.moc"
