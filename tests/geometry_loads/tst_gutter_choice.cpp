// Choosing a gutter in the gutter list: warnings, beam seat, accessories,
// wall connection, cantilever, record copy, glazing list, column preset and
// cross-section picture, for every gutter text of the families.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {

// Visibility and tick of the three accessory boxes, as "S1 S0 H0":
// S shown / H hidden, then the tick.
QString accessoryState(const Aufmass_Kova_1 &w)
{
    QStringList out;
    for (const kova::CheckBox *box : {w.Rinnenzusatz, w.Rinnenzusatz1, w.Rinnenzusatz2})
        out << QStringLiteral("%1%2").arg(QChar(box->isHidden() ? 'H' : 'S')).arg(box->value());
    return out.join(u' ');
}

// The beam seat as "S:763540": frame and options shown (S) or hidden (H),
// then the caption of the selected option, empty for none.
QString seatState(const Aufmass_Kova_1 &w)
{
    const bool shown = !w.Rinnemit->isHidden();
    if (shown != !w.Option1->isHidden() || shown != !w.Option2->isHidden())
        return QStringLiteral("frame and options differ");
    QString selected;
    if (w.Option1->value())
        selected = w.Option1->text();
    if (w.Option2->value())
        selected += w.Option2->text();
    return QStringLiteral("%1:%2").arg(QChar(shown ? 'S' : 'H')).arg(selected);
}

// Wall connection as "S0" or "H0": shown or hidden (boxes and caption alike), then the ticks.
QString wallState(const Aufmass_Kova_1 &w)
{
    const bool shown = !w.Wandli->isHidden();
    if (shown != !w.Wandre->isHidden() || shown != !w.Label34->isHidden())
        return QStringLiteral("boxes and caption differ");
    return QStringLiteral("%1%2").arg(QChar(shown ? 'S' : 'H')).arg(w.Wandli->value() + w.Wandre->value());
}

// Width, depth and heights typed, equal-pane mode with 4 fields, a column
// type chosen, glass elements ticked, the seat 763540 chosen, every
// accessory and the wall connection shown with some ticks: whatever a gutter
// leaves alone keeps a state of its own.
Aufmass_Kova_1 &prepare(ConfiguratorFixture &f, const QStringList &gutters)
{
    Aufmass_Kova_1 &w = f.start(true);
    w.Breite->setText(QStringLiteral("5000"));
    w.Tiefe->setText(QStringLiteral("3000"));
    w.H2->setText(QStringLiteral("2800"));
    w.H1->setText(QStringLiteral("2500"));
    w.Feldteilung->setValue(0);
    w.Feldteilung->setValue(1);
    w.Anzahlfelder->setText(QStringLiteral("4"));
    w.Feldteilung->setEnabled(false);
    w.ComboStuetze->fill(columnList());
    w.ComboStuetze->select(QStringLiteral("Stahlrohr 70/70/8"));
    w.Elementecheck->setValue(1);
    for (QWidget *seat : {static_cast<QWidget *>(w.Rinnemit), static_cast<QWidget *>(w.Option1),
                          static_cast<QWidget *>(w.Option2)})
        seat->show();
    w.Option2->setValue(true);
    for (kova::CheckBox *box : {w.Rinnenzusatz, w.Rinnenzusatz1, w.Rinnenzusatz2})
        box->show();
    w.Rinnenzusatz->setValue(1);
    w.Rinnenzusatz2->setValue(1);
    w.Wandli->setValue(1);
    w.Wandre->setValue(1);
    w.Stuetzweite->setText(QStringLiteral("3000"));
    w.Werte.Seitentraegerartikel = QStringLiteral("800100");
    w.Combo1->fill(gutters);
    f.dialogs->clearCalls();
    return w;
}

} // namespace

class TestGutterChoice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void eachGutter_data();
    void eachGutter();
    void withCantilever_data();
    void withCantilever();
    void totalDepthAskedFirst_data();
    void totalDepthAskedFirst();
    void equalPaneWithoutCount();
    void eltrunAndEqualPane_data();
    void eltrunAndEqualPane();
    void wallConnectionOnlyInEqualPaneMode_data();
    void wallConnectionOnlyInEqualPaneMode();
    void pictureStaysWhileTheListHasTheFocus();
    void missingPictureEndsTheChoiceSilently();
};

void TestGutterChoice::eachGutter_data()
{
    QTest::addColumn<QString>("gutter");
    QTest::addColumn<QStringList>("warnings"); // titles of the warnings, in order
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("accessories");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<bool>("shortGlazing");
    QTest::addColumn<int>("glassElements");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("picture");

    const QStringList none;
    const QStringList statics{QStringLiteral("Tervalind Version")};
    const QString column0 = QStringLiteral("Stahlrohr 70/70/8"); // as before the choice
    const QString steel = QStringLiteral("Stahlrohr 60/60/4");
    const QString alu60 = QStringLiteral("Alurohr 60/60/4");
    const QString alu100 = QStringLiteral("Alurohr 100/100/4");
    const QString insulated = QString::fromUtf8("isolierte Stütze mV3");

    const auto row = [](const QString &gutter) -> QTestData & { return QTest::newRow(qPrintable(gutter)) << gutter; };

    // 777804: seat and accessories hidden, cantilever reset, wall offered.
    row("777804") << none << "H:763540" << "H1 H0 H1" << "S0" << false << 1 << steel << "P777804.wmf";
    row("777804 m.V. 3mm") << none << "H:763540" << "H1 H0 H1" << "S0" << false << 1 << steel << "P777804mv3.wmf";
    row("777804 m.V. 20mm") << none << "H:763540" << "H1 H0 H1" << "S0" << false << 1 << steel
                            << "P777804mv20100.wmf";

    // 749545: seat hidden, 749539 ticked, 800162 untouched, wall withdrawn.
    const QStringList g749545{"", " m.V. 3mm", " m.V. 5mm", " m.V. IPE", " m.V. 8mm", " m.V. 10mm"};
    const QStringList p749545{"P74954539.wmf",    "P74954539mV3.wmf", "P74954539mV5.wmf",
                              "P74954539mVIPE.wmf", "P74954539mV8.wmf", "P74954539mV10.wmf"};
    for (int i = 0; i < g749545.size(); ++i)
        row("749545" + g749545.at(i)) << none << "H:763540" << "S0 S1 S1" << "H0" << true << 0 << alu100
                                      << p749545.at(i);

    // 777865 and 777839: seat shown and restored, accessories hidden.
    row("777865") << none << "S:763540" << "H1 H0 H1" << "S0" << false << 1 << steel << "P777865.wmf";
    row("777865 m.V. 3mm") << statics << "S:763540" << "H1 H0 H1" << "S0" << false << 1 << steel
                           << "P777865mV3.wmf";
    row("777865 m.V.") << statics << "S:763540" << "H1 H0 H1" << "S0" << false << 1 << steel << "P777865mVFL.wmf";
    row("777839") << none << "S:763540" << "H1 H0 H1" << "S0" << false << 1 << steel << "P777839.wmf";
    row("777839 m.V. 3mm") << none << "S:763540" << "H1 H0 H1" << "S0" << false << 1 << steel << "P777839mv4.wmf";
    row("777839 m.V. 4mm") << none << "S:763540" << "H1 H0 H1" << "S0" << false << 1 << steel << "P777839mv4.wmf";
    row("777839 m.V. 100 x 30") << none << "S:763540" << "H1 H0 H1" << "S0" << false << 1 << steel
                                << "P777839mv30100.wmf";
    row("777839 m.V. 4mm + 120x60x4") << none << "S:763540" << "H1 H0 H1" << "S0" << false << 1 << steel
                                      << "P777839mv4mv120604.wmf";

    // 777840: both seats unselected and hidden, the insulated column.
    row("777840") << none << "H:" << "H1 H0 H1" << "S0" << false << 1 << insulated << "P777840.wmf";
    for (const char *mv : {" m.V. 3mm", " m.V. 4mm", " m.V. 5mm"})
        row("777840" + QString::fromLatin1(mv)) << none << "H:" << "H1 H0 H1" << "S0" << false << 1 << insulated
                                                << "P777840mv4.wmf";
    row("777840 m.V. 6mm") << statics << "H:" << "H1 H0 H1" << "S0" << false << 1 << insulated
                           << "P777840mv4.wmf";

    // 749100: the warning, nothing else of its own; its column type is not
    // in the column list, so no column type stays chosen; no picture.
    for (const char *mv : {"", " m.V. 3mm", " m.V. 5mm", " m.V. IPE", " m.V. 8mm", " m.V. 10mm", " m.V. 2*3mm",
                           " m.V. 2*5mm", " m.V. 2*IPE", " m.V. 2*8mm", " m.V. 2*10mm"})
        row("749100" + QString::fromLatin1(mv)) << statics << "S:763540" << "S1 S0 S1" << "S0" << true << 0 << ""
                                                << "";

    // 749541 and 749540: everything hidden and unticked.
    row("749541") << none << "H:763540" << "H0 H0 H0" << "H0" << true << 0 << alu60 << "P749541.wmf";
    row("749541 m.V. 3mm") << none << "H:763540" << "H0 H0 H0" << "H0" << true << 0 << alu60 << "P749541mv3.wmf";
    row("749540") << none << "H:763540" << "H0 H0 H0" << "H0" << true << 0 << alu60 << "P749540.wmf";
    row("749540 m.V. 3mm") << none << "H:763540" << "H0 H0 H0" << "H0" << true << 0 << alu60 << "P749540mv3.wmf";

    // 777845: seat shown and restored, 749538 ticked, no picture.
    for (const char *mv : {"", " m.V. 3mm", " m.V. 4mm", " m.V. 100 x 30"})
        row("777845" + QString::fromLatin1(mv)) << none << "S:763540" << "S1 S0 H0" << "S0" << false << 1 << steel
                                                << "";

    // 749537: as 749545, with the aluminium column; the double steel tubes
    // warn about the steel edge and take the steel column.
    row("749537") << none << "H:763540" << "S0 S1 S1" << "H0" << true << 0 << alu60 << "P74953739.wmf";
    row("749537 m.V. 3mm") << none << "H:763540" << "S0 S1 S1" << "H0" << true << 0 << alu60 << "P74953739mv3.wmf";
    row("749537 m.V. 5mm") << none << "H:763540" << "S0 S1 S1" << "H0" << true << 0 << alu60 << "P74953739mv3.wmf";
    for (const char *mv : {" m.V. 6mm", " m.V. 8mm", " m.V. 10mm"})
        row("749537" + QString::fromLatin1(mv)) << none << "H:763540" << "S0 S1 S1" << "H0" << true << 0 << alu60
                                                << "P74953739mv8.wmf";
    row("749537 m.V. 2*100x50x5") << QStringList{"Stahlrohr 2*100 x 50 x 5"} << "H:763540" << "S0 S1 S1" << "H0"
                                  << true << 1 << steel << "P74953739mv200.wmf";
    row("749537 m.V. 2*100x50x10") << QStringList{"Stahlrohr 2*100 x 50 x 10"} << "H:763540" << "S0 S1 S1" << "H0"
                                   << true << 1 << steel << "P74953739mv200.wmf";

    // The Eltrun item: its own accessories, the wall connection withdrawn.
    row("Eltrun") << none << "S:763540" << "S1 S0 S0" << "H0" << true << 0 << alu60 << "";

    // A text outside the families: the wall connection offered, nothing else.
    row(strangeGutter()) << none << "S:763540" << "S1 S0 S1" << "S0" << false << 1 << column0 << "";
}

void TestGutterChoice::eachGutter()
{
    QFETCH(QString, gutter);
    QFETCH(QStringList, warnings);
    QFETCH(QString, seat);
    QFETCH(QString, accessories);
    QFETCH(QString, wall);
    QFETCH(bool, shortGlazing);
    QFETCH(int, glassElements);
    QFETCH(QString, column);
    QFETCH(QString, picture);

    ConfiguratorFixture f;
    f.folder.touch({QStringLiteral("DEU.txt")});
    const PictureFiles pictures(f.folder);
    Aufmass_Kova_1 &w = prepare(f, familyGutters() << strangeGutter());
    focusByUser(w.Combo1);
    w.Image1->clearPicture();

    QVERIFY(chooseItem(w.Combo1, gutter));

    QCOMPARE(w.Combo1->text(), gutter);
    QStringList shownTitles;
    for (const DialogCall &call : f.dialogs->messages()) {
        shownTitles << call.shownTitle();
        QCOMPARE(call.icon, kova::Icon::Warning);
        QCOMPARE(call.text, call.shownTitle() == QStringLiteral("Tervalind Version")
                                ? staticsWarning()
                                : QStringLiteral("H1 UKR = Unterkante Stahl!"));
    }
    QCOMPARE(shownTitles, warnings);
    QCOMPARE(seatState(w), seat);
    QCOMPARE(accessoryState(w), accessories);
    QCOMPARE(wallState(w), wall);
    // The cantilever stays off; the record names the gutter; the support
    // spacing and the side beam start afresh.
    QCOMPARE(w.Krag->value(), 0);
    QCOMPARE(w.Rinne->text(), gutter);
    QCOMPARE(w.Stuetzweite->text(), QString());
    QCOMPARE(w.Werte.Seitentraegerartikel, QString());
    QVERIFY(w.Feldteilung->isEnabled());
    QCOMPARE(w.Feldteilung->value(), 1);
    // Depth and heights are typed: the glazing list is rebuilt, nothing chosen.
    QCOMPARE(w.Combo2->items(), shortGlazing ? shortGlazings() : standardGlazings());
    QCOMPARE(w.Combo2->text(), QString());
    QCOMPARE(w.Elementecheck->value(), glassElements);
    QCOMPARE(w.ComboStuetze->text(), column);
    const bool insulated = column == QString::fromUtf8("isolierte Stütze mV3");
    QCOMPARE(w.Option5->value(), insulated);
    QCOMPARE(w.Option5->isEnabled(), !insulated);
    QCOMPARE(w.Option6->isEnabled(), !insulated);
    QCOMPARE(pictures.shownIn(w.Image1), picture);
    // The Eltrun item shows its single rafter-length caption.
    if (gutter == QStringLiteral("Eltrun")) {
        QVERIFY(!w.Label11->isHidden());
        QVERIFY(w.Label35->isHidden());
        QVERIFY(w.Label36->isHidden());
    }
    QVERIFY(w.Combo1->hasFocus());
}

// With the cantilever ticked: the families that have no cantilever switch it
// off, which refills the gutter list, so that a reset before the record copy
// leaves the record without a gutter and no later rule applies.
void TestGutterChoice::withCantilever_data()
{
    QTest::addColumn<QString>("gutter");
    QTest::addColumn<int>("cantilever");     // `Krag` afterwards
    QTest::addColumn<QString>("gutterAfter"); // text of the gutter list afterwards
    QTest::addColumn<QString>("record");      // `Rinne`
    QTest::addColumn<QString>("accessories");
    QTest::addColumn<bool>("accessory800162Enabled");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("picture");

    const QString before = QStringLiteral("Stahlrohr 70/70/8");
    // Reset before the record copy: every later rule sees no gutter.
    QTest::newRow("777804") << "777804" << 0 << "" << "" << "H1 H0 H1" << true << "S0" << before << "";
    // These two restore the last seat first, which shows the seat's picture.
    QTest::newRow("777865 m.V.") << "777865 m.V." << 0 << "" << "" << "H1 H0 H1" << true << "S0" << before
                                 << "P763540.wmf";
    QTest::newRow("777839 m.V. 4mm") << "777839 m.V. 4mm" << 0 << "" << "" << "H1 H0 H1" << true << "S0" << before
                                     << "P763540.wmf";
    QTest::newRow("777840 m.V. 5mm") << "777840 m.V. 5mm" << 0 << "" << "" << "H1 H0 H1" << true << "S0" << before
                                     << "";
    // Reset after the record copy and the wall connection.
    QTest::newRow("749541") << "749541" << 0 << "" << "749541" << "H0 H0 H0" << true << "H0" << before << "";
    QTest::newRow("749540 m.V. 3mm") << "749540 m.V. 3mm" << 0 << "" << "749540 m.V. 3mm" << "H0 H0 H0" << true
                                     << "H0" << before << "";
    QTest::newRow("Eltrun") << "Eltrun" << 0 << "" << "Eltrun" << "S1 S0 S0" << true << "H0" << before << "";
    // Families that take a cantilever keep it; 800162 is offered, unticked and locked.
    QTest::newRow("749545 m.V. 5mm") << "749545 m.V. 5mm" << 1 << "749545 m.V. 5mm" << "749545 m.V. 5mm"
                                     << "S0 S1 S0" << false << "H0" << "Alurohr 100/100/4" << "P74954539mV5.wmf";
    QTest::newRow("749537 m.V. 10mm") << "749537 m.V. 10mm" << 1 << "749537 m.V. 10mm" << "749537 m.V. 10mm"
                                      << "S0 S1 S0" << false << "H0" << "Alurohr 60/60/4" << "P74953739mv8.wmf";
    // No cross-section of its own: the seat picture of the restored seat stays.
    QTest::newRow("777845 m.V. 4mm") << "777845 m.V. 4mm" << 1 << "777845 m.V. 4mm" << "777845 m.V. 4mm"
                                     << "S1 S0 H0" << true << "S0" << "Stahlrohr 60/60/4" << "P763540.wmf";
    QTest::newRow("749100 m.V. IPE") << "749100 m.V. IPE" << 1 << "749100 m.V. IPE" << "749100 m.V. IPE"
                                     << "S1 S0 S1" << true << "S0" << "" << "";
}

void TestGutterChoice::withCantilever()
{
    QFETCH(QString, gutter);
    QFETCH(int, cantilever);
    QFETCH(QString, gutterAfter);
    QFETCH(QString, record);
    QFETCH(QString, accessories);
    QFETCH(bool, accessory800162Enabled);
    QFETCH(QString, wall);
    QFETCH(QString, column);
    QFETCH(QString, picture);

    ConfiguratorFixture f;
    f.folder.touch({QStringLiteral("DEU.txt")});
    const PictureFiles pictures(f.folder);
    Aufmass_Kova_1 &w = prepare(f, {});
    w.Krag->setValue(1);
    w.Tiefegesamt->setText(QStringLiteral("4000"));
    w.Combo1->fill(familyGutters());
    f.dialogs->clearCalls();
    focusByUser(w.Combo1);
    w.Image1->clearPicture();

    QVERIFY(chooseItem(w.Combo1, gutter));

    QCOMPARE(w.Krag->value(), cantilever);
    QCOMPARE(w.Tiefegesamt->isHidden(), cantilever == 0);
    QCOMPARE(w.Label41->isHidden(), cantilever == 0);
    QCOMPARE(w.Tiefegesamt->text(), cantilever == 0 ? QString() : QStringLiteral("4000"));
    QCOMPARE(w.Combo1->text(), gutterAfter);
    if (cantilever == 0) // the gutter list without a cantilever, nothing chosen
        QCOMPARE(w.Combo1->listCount(), 19);
    QCOMPARE(w.Rinne->text(), record);
    QCOMPARE(accessoryState(w), accessories);
    QCOMPARE(w.Rinnenzusatz2->isEnabled(), accessory800162Enabled);
    QCOMPARE(wallState(w), wall);
    QCOMPARE(w.ComboStuetze->text(), column);
    QCOMPARE(pictures.shownIn(w.Image1), picture);
    // No total depth message: the total depth was given.
    for (const DialogCall &call : f.dialogs->messages())
        QVERIFY2(call.shownTitle() == QStringLiteral("Tervalind Version"), qPrintable(call.text));
}

void TestGutterChoice::totalDepthAskedFirst_data()
{
    QTest::addColumn<QString>("gutter");
    QTest::addColumn<int>("cantilever");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("laterWarnings"); // titles of the warnings that follow

    // The cantilever family keeps the cantilever and the focus waits in the total depth.
    QTest::newRow("749545 keeps the cantilever") << "749545" << 1 << "Tiefegesamt" << QStringList();
    // 777804 has none: the cantilever goes all the same, and the hidden total
    // depth raises no complaint of its own.
    QTest::newRow("777804 resets it") << "777804" << 0 << "" << QStringList();
    // The warnings of the gutter come after the question for the total depth.
    QTest::newRow("777865 m.V. warns afterwards")
        << "777865 m.V." << 0 << "" << QStringList{QStringLiteral("Tervalind Version")};
    QTest::newRow("749537 m.V. 2*100x50x10 warns afterwards")
        << "749537 m.V. 2*100x50x10" << 1 << "Tiefegesamt" << QStringList{QStringLiteral("Stahlrohr 2*100 x 50 x 10")};
}

void TestGutterChoice::totalDepthAskedFirst()
{
    QFETCH(QString, gutter);
    QFETCH(int, cantilever);
    QFETCH(QString, focus);
    QFETCH(QStringList, laterWarnings);

    ConfiguratorFixture f;
    f.folder.touch({QStringLiteral("DEU.txt")});
    Aufmass_Kova_1 &w = prepare(f, {});
    // Ticked with no depth, so the focus goes to the depth, not the total depth.
    w.Tiefe->clear();
    w.Krag->setValue(1);
    QCOMPARE(focusedName(&w), QStringLiteral("Tiefe"));
    w.Tiefe->setText(QStringLiteral("3000"));
    w.Combo1->fill(familyGutters());
    f.dialogs->clearCalls();

    QVERIFY(chooseItem(w.Combo1, gutter));

    const QList<DialogCall> messages = f.dialogs->messages();
    QCOMPARE(messages.size(), 1 + laterWarnings.size());
    QCOMPARE(messages.first().text, QString::fromUtf8("Sie müssen die Gesamttiefe angeben!"));
    QVERIFY(!messages.first().title.has_value());
    QCOMPARE(messages.first().icon, kova::Icon::None);
    QStringList later;
    for (qsizetype i = 1; i < messages.size(); ++i) {
        later << messages.at(i).shownTitle();
        QCOMPARE(messages.at(i).icon, kova::Icon::Warning);
    }
    QCOMPARE(later, laterWarnings);
    QCOMPARE(w.Krag->value(), cantilever);
    QCOMPARE(w.Tiefegesamt->isHidden(), cantilever == 0);
    if (!focus.isEmpty())
        QCOMPARE(focusedName(&w), focus);
    else
        QVERIFY(focusedName(&w) != QStringLiteral("Tiefegesamt"));
}

// Equal-pane mode with no number of fields: the focus goes to the count;
// the record still names the gutter, and the options, the column preset and
// the picture follow.
void TestGutterChoice::equalPaneWithoutCount()
{
    ConfiguratorFixture f;
    f.folder.touch({QStringLiteral("DEU.txt")});
    const PictureFiles pictures(f.folder);
    Aufmass_Kova_1 &w = prepare(f, familyGutters());
    focusByUser(w.Combo1);
    w.Anzahlfelder->clear();
    f.dialogs->clearCalls();

    QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545 m.V. 3mm")));

    QCOMPARE(focusedName(&w), QStringLiteral("Anzahlfelder"));
    QCOMPARE(w.Rinne->text(), QStringLiteral("749545 m.V. 3mm"));
    QCOMPARE(w.Stuetzweite->text(), QStringLiteral("3000"));
    QCOMPARE(accessoryState(w), QStringLiteral("S0 S1 S1"));
    QCOMPARE(wallState(w), QStringLiteral("H0"));
    QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Alurohr 100/100/4"));
    // Leaving the list cleared the picture; the cross-section came after.
    QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P74954539mV3.wmf"));
    QVERIFY(f.dialogs->messages().isEmpty());
}

void TestGutterChoice::eltrunAndEqualPane_data()
{
    QTest::addColumn<bool>("veldrunk");
    QTest::addColumn<int>("equalPane");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("glazings");
    QTest::addColumn<QString>("focus");

    // Without the dealer variant the Eltrun item switches equal-pane mode on,
    // which empties the count and the glazing list and asks for the count.
    QTest::newRow("switched on") << false << 1 << "" << 0 << "Anzahlfelder";
    // With it the mode stays off: the rebuilt short glazing list stays.
    QTest::newRow("VELDRUNK.txt") << true << 0 << "4" << 3 << "Combo1";
}

void TestGutterChoice::eltrunAndEqualPane()
{
    QFETCH(bool, veldrunk);
    QFETCH(int, equalPane);
    QFETCH(QString, count);
    QFETCH(int, glazings);
    QFETCH(QString, focus);

    ConfiguratorFixture f;
    f.folder.touch({QStringLiteral("DEU.txt")});
    if (veldrunk)
        f.folder.touch({QStringLiteral("VELDRUNK.txt")});
    Aufmass_Kova_1 &w = prepare(f, {QStringLiteral("Eltrun")});
    focusByUser(w.Combo1);
    w.Feldteilung->setValue(0);
    w.Anzahlfelder->setText(QStringLiteral("4"));

    QVERIFY(chooseItem(w.Combo1, QStringLiteral("Eltrun")));

    QCOMPARE(w.Feldteilung->value(), equalPane);
    QVERIFY(w.Feldteilung->isEnabled());
    QCOMPARE(w.Anzahlfelder->text(), count);
    QCOMPARE(w.Combo2->listCount(), glazings);
    QCOMPARE(w.Combo2->text(), QString());
    QCOMPARE(focusedName(&w), focus);
    QCOMPARE(w.Rinne->text(), QStringLiteral("Eltrun"));
    // The wall connection is gone either way.
    QCOMPARE(wallState(w), QStringLiteral("H0"));
    QVERIFY(!w.Label11->isHidden());
    QVERIFY(w.Label35->isHidden());
    QVERIFY(w.Label36->isHidden());
}

// The gutters that offer the wall connection offer it in equal-pane mode
// only: with the mode off the boxes end hidden and unticked.
void TestGutterChoice::wallConnectionOnlyInEqualPaneMode_data()
{
    QTest::addColumn<QString>("gutter");
    QTest::addColumn<int>("equalPane");
    QTest::addColumn<QString>("wall");

    for (const QString &gutter : {QStringLiteral("777804 m.V. 20mm"), QStringLiteral("777839"),
                                  QStringLiteral("777865 m.V. 3mm"), QStringLiteral("777840 m.V. 4mm"),
                                  QStringLiteral("777845"), QStringLiteral("749100 m.V. 2*8mm"), strangeGutter()}) {
        QTest::newRow(qPrintable(gutter + QStringLiteral(", mode off"))) << gutter << 0 << "H0";
        QTest::newRow(qPrintable(gutter + QStringLiteral(", equal panes"))) << gutter << 1 << "S0";
    }
}

void TestGutterChoice::wallConnectionOnlyInEqualPaneMode()
{
    QFETCH(QString, gutter);
    QFETCH(int, equalPane);
    QFETCH(QString, wall);

    ConfiguratorFixture f;
    f.folder.touch({QStringLiteral("DEU.txt")});
    Aufmass_Kova_1 &w = prepare(f, familyGutters() << strangeGutter());
    w.Feldteilung->setValue(equalPane);
    w.Anzahlfelder->setText(QStringLiteral("4"));
    w.Wandli->setValue(1);
    w.Wandre->setValue(1);
    f.dialogs->clearCalls();

    QVERIFY(chooseItem(w.Combo1, gutter));

    QCOMPARE(w.Feldteilung->value(), equalPane);
    QCOMPARE(wallState(w), wall);
}

void TestGutterChoice::pictureStaysWhileTheListHasTheFocus()
{
    ConfiguratorFixture f;
    f.folder.touch({QStringLiteral("DEU.txt")});
    const PictureFiles pictures(f.folder);
    Aufmass_Kova_1 &w = prepare(f, familyGutters());

    QVERIFY(chooseItem(w.Combo1, QStringLiteral("777839 m.V. 100 x 30")));
    QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P777839mv30100.wmf"));
    QVERIFY(chooseItem(w.Combo1, QStringLiteral("777865")));
    QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P777865.wmf"));

    focusByUser(w.Combo6);
    QCOMPARE(pictures.shownIn(w.Image1), QString());
}

// A picture that is missing ends the gutter choice at its last step: the
// options and presets are done, no message, and the area keeps its picture.
void TestGutterChoice::missingPictureEndsTheChoiceSilently()
{
    ConfiguratorFixture f;
    f.folder.touch({QStringLiteral("DEU.txt")});
    const PictureFiles pictures(f.folder, {QStringLiteral("P763540.wmf")});
    Aufmass_Kova_1 &w = prepare(f, familyGutters());
    focusByUser(w.Combo1);
    w.Image1->clearPicture();
    w.Option2->setValue(false);
    w.Option2->setValue(true); // shows the seat picture
    QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P763540.wmf"));
    f.dialogs->clearCalls();
    kova::clearLastUntrappedError();

    QVERIFY(chooseItem(w.Combo1, QStringLiteral("777839")));

    QVERIFY(f.dialogs->calls.isEmpty());
    QCOMPARE(seatState(w), QStringLiteral("S:763540"));
    QCOMPARE(w.ComboStuetze->text(), QStringLiteral("Stahlrohr 60/60/4"));
    QCOMPARE(w.Rinne->text(), QStringLiteral("777839"));
    QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P763540.wmf"));
    QVERIFY(kova::lastUntrappedError().isEmpty());
}

QTEST_MAIN(TestGutterChoice)
#include "tst_gutter_choice.moc"
