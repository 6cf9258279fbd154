// The rafter choice in the real window: a project typed as the user does, a
// rafter picked from the list, and what the window shows and tells.
#include <QFile>
#include <QtTest>
#include <utility>

#include "common/events.h"
#include "common/numbers.h"
#include "configurator/rafter_statics/rafter_sections.h"
#include "support/typed_roof.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {

const QColor green(0, 255, 0);
const QColor red(255, 0, 0);

QColor colorOf(const kova::Gauge *gauge) { return gauge->property("color").value<QColor>(); }

// The profile pictures of the sample data folder, copied into the test's
// data folder.
void copySamplePictures(const TestDataFolder &folder)
{
    const QString dist = qEnvironmentVariable("KOVA_DIST");
    for (const kova::rafter::RafterSection &row : kova::rafter::rafterCatalogue()) {
        if (row.picture.isEmpty())
            continue;
        QFile file(dist + u'/' + row.picture.toString());
        if (!file.open(QIODevice::ReadOnly))
            qWarning("no sample picture %s", qPrintable(file.fileName()));
        folder.write(row.picture.toString(), file.readAll());
    }
}

// A new project typed and chosen as the user does: 5000 x 3000, H2 3000,
// H1 2500, 4 fields, the given gutter, panes 2001 - 2500 mm, snow zone 2 up
// to 285 m, 10 mm glass.
Aufmass_Kova_1 &typeProject(ConfiguratorFixture &f, const QString &gutter = QStringLiteral("749545"))
{
    f.folder.touch({QStringLiteral("DEU.txt")});
    copySamplePictures(f.folder);
    const PictureFiles gutterPictures(f.folder);
    Aufmass_Kova_1 &w = f.start(true);
    TypedRoof roof;
    roof.gutter = gutter;
    if (!typeRoof(w, roof))
        qWarning("the roof could not be chosen");
    return w;
}

// Picks a rafter; when the list no longer holds it (a rebuilt glazing list
// emptied it), the glazing is picked again first, as the user does.
void pickRafter(Aufmass_Kova_1 &w, const QString &rafter)
{
    if (w.Combo7->findText(rafter) < 0)
        chooseItem(w.Combo2, QStringLiteral("10 mm"));
    chooseItem(w.Combo7, rafter);
}

QStringList messageTexts(const ScriptedDialogs *dialogs)
{
    QStringList texts;
    for (const DialogCall &call : dialogs->messages())
        texts << call.text;
    return texts;
}

} // namespace

class TestRafterChoiceWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // The first rafter choice of the project: spacing, field division,
    // caption and picture; the glazing list is rebuilt, and with it the
    // rafter list emptied, so the gauges and the caption show nothing until
    // the glazing and the rafter are picked again.
    void firstChoiceOfTheProject()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        QVERIFY(w.Combo7->items().contains(QStringLiteral("749817")));
        QVERIFY(!w.ansicht3d->isEnabled());
        f.dialogs->clearCalls();

        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));
        QCOMPARE(kova::lastUntrappedError(), QString());
        QCOMPARE(f.dialogs->calls.size(), 0);

        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("5000"));
        QCOMPARE(w.Stuetzweitewert, 5000.0f);
        QCOMPARE(w.Feldteilung1->text(), QStringLiteral("1238,75"));
        QVERIFY(w.Feldteilung1->isVisibleTo(&w));
        QVERIFY(!w.Feldteilung2->isVisibleTo(&w));
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1261,25"));
        // 3127,84340963134 mm at 6,12 degrees plus the 105 mm profile height.
        QCOMPARE(w.Neigungswinkel->text(), QStringLiteral("6,12"));
        QCOMPARE(w.traegerlaengeaussen->text(), QStringLiteral("3139,10140986412"));
        QCOMPARE(w.Label60->caption(), QStringLiteral("Breite 119mm, H\u00F6he 105mm"));
        QVERIFY(w.Image1->picture().isVector());
        QCOMPARE(w.Bildpfad, w.dataPath(QStringLiteral("P749817.wmf")));
        QCOMPARE(w.Traeger->text(), QStringLiteral("749817"));
        QVERIFY(w.ansicht3d->isEnabled());

        // The section values of the rafter and the gutter.
        QCOMPARE(w.Werte.IxTraeger, 145.2f);
        QCOMPARE(w.Werte.WxTraeger, 23.07f);
        QCOMPARE(w.Werte.GewichtTraeger, 0.02511f);
        QCOMPARE(w.Werte.IxRinne, 804.5f);
        QCOMPARE(w.Werte.WxRinne, 78.1f);
        QCOMPARE(w.Werte.GewichtRinne, 0.0425f);
        QCOMPARE(w.Werte.Durchbiegungsfaktor, 38400.0f);

        // Wall rail of 749545 at a pitch up to 20 degrees, and its fixing.
        QCOMPARE(w.Wandschiene->text(), QStringLiteral("749805"));
        QCOMPARE(w.Befestigungspunkt->text(),
                 kova::formatSingle(std::floor(1000.0f / w.Werte.LastWandschiene)));
        QCOMPARE(w.seitlichestuetzen->text(), QString());
        // The outer rafter length: rafter length + 105 x tan(pitch).
        const double pitch = kova::toNumber(w.Neigungswinkel->text());
        QCOMPARE(w.traegerlaengeaussen->text(),
                 kova::formatDouble(kova::toNumber(w.traegerlaenge->text()) + 105 * std::tan(pitch * 3.1415 / 180)));

        // The first choice after start-up rebuilt the glazing list: no
        // glazing chosen, and so no rafter list and no rafter results until
        // it is picked again.
        QCOMPARE(w.Combo2->text(), QString());
        QCOMPARE(w.Combo7->listCount(), 0);
        for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3}) {
            QVERIFY2(!gauge->property("computed").toBool(), qPrintable(gauge->objectName()));
            QCOMPARE(gauge->property("value").toDouble(), 0.0);
            QVERIFY(!colorOf(gauge).isValid());
        }
        QVERIFY(!w.Label60->isVisibleTo(&w));

        QTest::mouseDClick(w.Label7, Qt::LeftButton);
        QCOMPARE(messageTexts(f.dialogs),
                 (QStringList{QStringLiteral("Rinnenbelastung = 1,62 kN / m"),
                              QStringLiteral("Wandschienenbelastung = 1,42 kN / m")}));

        // Picked again, the rafter shows its checks.
        f.dialogs->clearCalls();
        pickRafter(w, QStringLiteral("749817"));
        QCOMPARE(w.Combo7->text(), QStringLiteral("749817"));
        QCOMPARE(f.dialogs->calls.size(), 0);
        QVERIFY(w.Label60->isVisibleTo(&w));
        QCOMPARE(w.Gauge1->property("maximum").toDouble(), 150.0);
        QCOMPARE(colorOf(w.Gauge1), green);
        QVERIFY(w.Gauge1->property("value").toDouble() > 0);
        QCOMPARE(w.Gauge2->property("maximum").toDouble(), 150.0);
        // 1,66 kN/m on the 5000 mm spacing over WxRinne 78,1: 66,4 N/mm2.
        QCOMPARE(w.Gauge2->property("value").toDouble(), 66.0);
        QCOMPARE(colorOf(w.Gauge2), green);
        QCOMPARE(w.Gauge3->property("maximum").toDouble(), 146.0);
        QCOMPARE(w.Gauge3->property("value").toDouble(), double(w.Werte.IerfMax));
        QCOMPARE(colorOf(w.Gauge3), green);
        for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3})
            QVERIFY(gauge->property("computed").toBool());
    }

    // A later choice does not rebuild the glazing list itself; a rafter of
    // another family changes the field width, whose change rebuilds it.
    void laterChoices()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        pickRafter(w, QStringLiteral("749817"));
        pickRafter(w, QStringLiteral("749817 m.V. 100 x 50 x 3"));
        QCOMPARE(w.Combo2->text(), QStringLiteral("10 mm"));
        QCOMPARE(w.Combo7->text(), QStringLiteral("749817 m.V. 100 x 50 x 3"));
        QCOMPARE(w.Gauge3->property("maximum").toDouble(), 495.0);
        QCOMPARE(w.Bildpfad, w.dataPath(QStringLiteral("P749817mv3.wmf")));

        f.dialogs->clearCalls();
        pickRafter(w, QStringLiteral("749818 m.V. 100 x 50 x 10"));
        QCOMPARE(f.dialogs->calls.size(), 0);
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1261"));
        QCOMPARE(w.Feldteilung1->text(), QStringLiteral("1239"));
        QCOMPARE(w.Werte.lichteFeldbreite, 1155.0f);
        QCOMPARE(w.Label60->caption(), QStringLiteral("Breite 120mm, H\u00F6he 125mm"));
        QCOMPARE(w.Gauge3->property("maximum").toDouble(), 1128.0);
        QCOMPARE(w.Combo2->text(), QString());
        QCOMPARE(w.Werte.GewichtTraeger, 0.22649f);
    }

    // The first choice after start-up rebuilds the glazing list itself, also
    // when the field division keeps the field width; later choices do not.
    void firstChoiceRebuildsTheGlazingList()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f, QStringLiteral("777839"));
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1270"));
        const QString rafter = QStringLiteral("777861");
        QVERIFY(chooseItem(w.Combo7, rafter));
        // (5000 - 124 - 3 x 44) / 4 + 84 = 1270: the same field width.
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1270"));
        QCOMPARE(w.Combo2->text(), QString());

        QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
        QVERIFY(chooseItem(w.Combo7, rafter));
        QCOMPARE(w.Combo2->text(), QStringLiteral("10 mm"));
        QCOMPARE(w.Combo7->text(), rafter);
        QCOMPARE(w.Wandschiene->text(), QStringLiteral("777864"));
        QCOMPARE(w.Label60->caption(), QStringLiteral("Breite 80mm, H\u00F6he 85mm nach oben & 83,5mm nach unten"));
    }

    // Every rafter the project offers can be picked, whatever the gutter;
    // none ends the choice half-way or shows an error.
    void everyOfferedRafter_data()
    {
        QTest::addColumn<QString>("gutter");
        for (const char *gutter : {"749545", "749545 m.V. IPE", "777804 m.V. 20mm", "777865", "777839 m.V. 100 x 30",
                                   "777840 m.V. 5mm", "Eltrun"})
            QTest::newRow(gutter) << QString::fromLatin1(gutter);
    }
    void everyOfferedRafter()
    {
        QFETCH(QString, gutter);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f, gutter);
        const QStringList offered = w.Combo7->items();
        QVERIFY(!offered.isEmpty());
        const bool eltrun = gutter == QStringLiteral("Eltrun");
        for (const QString &rafter : offered) {
            f.dialogs->clearCalls();
            pickRafter(w, rafter);
            QCOMPARE(kova::lastUntrappedError(), QString());
            QCOMPARE(f.dialogs->beeps(), 0);
            QCOMPARE(w.Traeger->text(), rafter);
            QCOMPARE(w.Stuetzweite->text().isEmpty(), eltrun);
            QCOMPARE(w.Befestigungspunkt->text().isEmpty(), eltrun);
            QVERIFY(w.ansicht3d->isEnabled());
            const auto *row = kova::rafter::rafterSection(rafter);
            QVERIFY(row);
            if (row->picture.isEmpty())
                continue;
            QCOMPARE(w.Label60->caption(), kova::rafter::dimensionCaption(row->family));
            QCOMPARE(w.Bildpfad, w.dataPath(row->picture.toString()));
            QVERIFY(!w.Image1->picture().isNull());
        }
    }

    // Leaving the rafter list hides the caption and clears the picture.
    void leavingTheListHidesCaptionAndPicture()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        // The first choice empties the list (glazing rebuilt): picked again.
        pickRafter(w, QStringLiteral("749817"));
        pickRafter(w, QStringLiteral("749817"));
        focusByUser(w.Combo7);
        QVERIFY(!w.Image1->picture().isNull());
        QVERIFY(w.Label60->isVisibleTo(&w));
        focusByUser(w.Bemerkung);
        QVERIFY(w.Image1->picture().isNull());
        QVERIFY(!w.Label60->isVisibleTo(&w));
    }

    // A missing profile picture clears the picture area; the choice is complete.
    void missingPicture()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        f.folder.remove(QStringLiteral("P749817.wmf"));
        w.Image1->setPicture(kova::Picture::fromImage(QImage(4, 4, QImage::Format_RGB32)));
        chooseItem(w.Combo7, QStringLiteral("749817"));
        QVERIFY(w.Image1->picture().isNull());
        QCOMPARE(w.Label60->caption(), QStringLiteral("Breite 119mm, H\u00F6he 105mm"));
        QCOMPARE(w.Stuetzweite->text(), QStringLiteral("5000"));
        QVERIFY(w.ansicht3d->isEnabled());
        QCOMPARE(f.dialogs->beeps(), 0);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // With the cantilever the gutter carries the load depth of total depth +
    // depth / 2 - depth, and the outer length starts from the total length.
    void cantilever()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        click(w.Krag);
        QCOMPARE(w.Krag->value(), 1);
        typeInto(w.Tiefegesamt, QStringLiteral("3600"));
        // The cantilever offers its own gutter list: the gutter and the
        // inputs it cleared are chosen again.
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545")));
        for (auto [list, item] : {std::pair{w.Combo6, "2001 - 2500 mm"}, std::pair{w.Combo3, "Schneelastzone 2"},
                                  std::pair{w.Combo5, "0 - 285 m"}, std::pair{w.Combo2, "10 mm"}}) {
            if (list->text().isEmpty())
                QVERIFY(chooseItem(list, QString::fromLatin1(item)));
        }
        const QStringList offered = w.Combo7->items();
        QVERIFY(!offered.isEmpty());
        f.dialogs->clearCalls();
        QVERIFY(chooseItem(w.Combo7, offered.first()));
        QCOMPARE(f.dialogs->beeps(), 0);
        QCOMPARE(kova::lastUntrappedError(), QString());

        // The first pass starts from nothing: (0.25 + snow) x 2100 / 1000 with
        // the gutter weight over the span and no rafter on it below.
        const double area = (10 * 0.025 + double(w.Werte.SchneelastRinne)) * 2100 / 1000;
        QVERIFY(w.Werte.LastRinne > area);
        QVERIFY(w.Werte.LastRinne < area + 0.5);
        QVERIFY(!w.Stuetzweite->text().isEmpty());
        const auto *row = kova::rafter::rafterSection(offered.first());
        const double pitch = kova::toNumber(w.Neigungswinkel->text());
        QCOMPARE(w.traegerlaengeaussen->text(),
                 kova::formatDouble(kova::toNumber(w.Traegerlaengegesamt->text()) +
                                    row->heightGroup * std::tan(pitch * 3.1415 / 180)));
        // The wall rail carries the rafters and the load depth.
        const double rail = kova::toNumber(w.traegerlaenge->text()) * 3 * 0.001 * double(w.Werte.GewichtTraeger) / 2 +
                            (10 * 0.025 + double(w.Werte.SchneelastWand)) * 2100 / 1000;
        QVERIFY(std::abs(w.Werte.LastWandschiene - rail) < 1e-5);
    }

    // A failure inside the choice never ends it in silence: the common error
    // report names it, what was done stays, nothing after it runs.
    void failureGivesTheCommonErrorReport()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        // A pitch box that cannot be read, as no input of the window leaves it
        // (written without offering the zones anew, which empties the list).
        const kova::Handler zonesAnew = std::exchange(w.Neigungswinkel->onChange, kova::Handler());
        w.Neigungswinkel->setText(QStringLiteral("?"));
        w.Neigungswinkel->onChange = zonesAnew;
        QVERIFY(w.Combo7->listCount() > 0);
        f.dialogs->clearCalls();
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("749817")));

        QCOMPARE(f.dialogs->beeps(), 1);
        const QList<DialogCall> boxes = f.dialogs->messages();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).text, w.meldung(5));
        QCOMPARE(boxes.at(0).shownTitle(), w.meldung(46));
        QCOMPARE(boxes.at(0).icon, kova::Icon::Critical);
        QCOMPARE(w.Traeger->text(), QStringLiteral("749817"));
        QCOMPARE(w.Werte.GewichtTraeger, 0.0f);
        QCOMPARE(w.Stuetzweite->text(), QString());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A gutter without section values gets no spacing and no stress from
    // another gutter's values, and one warning.
    void gutterWithoutSectionValues()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        pickRafter(w, QStringLiteral("749817"));
        const double gutterGauge = w.Gauge2->property("value").toDouble();
        const QColor gutterColour = colorOf(w.Gauge2);

        // The gutter list of a new project offers no such gutter; the stored
        // list of the window and older records hold them.
        const QString gutter = QStringLiteral("749537 m.V. 2*100x50x5");
        w.Combo1->addItem(gutter);
        QVERIFY(chooseItem(w.Combo1, gutter));
        if (w.Combo6->text().isEmpty())
            QVERIFY(chooseItem(w.Combo6, QStringLiteral("2001 - 2500 mm")));
        if (w.Combo3->text().isEmpty())
            QVERIFY(chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2")));
        if (w.Combo5->text().isEmpty())
            QVERIFY(chooseItem(w.Combo5, QStringLiteral("0 - 285 m")));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
        const QStringList offered = w.Combo7->items();
        QVERIFY(!offered.isEmpty());
        f.dialogs->clearCalls();
        chooseItem(w.Combo7, offered.first());

        QCOMPARE(w.Stuetzweite->text(), QString());
        QCOMPARE(w.Stuetzweitewert, 0.0f);
        QCOMPARE(w.Gauge2->property("value").toDouble(), gutterGauge);
        QCOMPARE(colorOf(w.Gauge2), gutterColour);
        QCOMPARE(w.Werte.IxRinne, 0.0f);
        QCOMPARE(w.Werte.WxRinne, 0.0f);
        QCOMPARE(w.Werte.LastRinneKopie, 0.0f);
        const QList<DialogCall> boxes = f.dialogs->messages();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).text, QStringLiteral("F\u00FCr diese Rinne liegen keine statischen Werte vor!"));
        QCOMPARE(boxes.at(0).shownTitle(), QStringLiteral("Rinnenprofil"));
        QCOMPARE(boxes.at(0).icon, kova::Icon::Warning);
        // The rest of the choice ran: the wall rail has a load and a fixing.
        QVERIFY(w.Werte.LastWandschiene > 0);
        QVERIFY(!w.Befestigungspunkt->text().isEmpty());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The rafters of the 142 series offer both column heads, take 777525
    // and name the series, at every choice and with any column type.
    void seriesRafterOffersBothHeads()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f, QStringLiteral("777840"));
        QVERIFY(chooseItem(w.ComboStuetze, QStringLiteral("Stahlrohr 60/60/4")));
        const QString rafter = QStringLiteral("780817");
        for (int choice = 0; choice < 2; ++choice) {
            f.dialogs->clearCalls();
            pickRafter(w, rafter);
            const QList<DialogCall> boxes = f.dialogs->messages();
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.at(0).text, QStringLiteral("Die Serie Dorva wurde gew\u00E4hlt!"));
            QCOMPARE(boxes.at(0).shownTitle(), QString());
            QCOMPARE(boxes.at(0).icon, kova::Icon::Warning);
            QVERIFY(w.Frame2->isVisibleTo(&w));
            QVERIFY(w.Option5->isEnabled());
            QVERIFY(w.Option6->isEnabled());
            QVERIFY(w.Option6->value());
            QVERIFY(!w.Option5->value());
        }
        QCOMPARE(w.Label60->caption(), QStringLiteral("Breite 120mm, H\u00F6he 142mm"));
        // 780817 up to 23 degrees: wall rail 747831.
        QVERIFY(kova::toNumber(w.Neigungswinkel->text()) <= 23);
        QCOMPARE(w.Wandschiene->text(), QStringLiteral("747831"));
    }

    // The gutter "Eltrun" computes no span: the spacing is emptied, the
    // gauges keep their state, and its rafters have no section values.
    void eltrunGutter()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        pickRafter(w, QStringLiteral("749817"));
        pickRafter(w, QStringLiteral("749817"));
        QVERIFY(w.Gauge3->property("computed").toBool());
        const float wallRailLoad = w.Werte.LastWandschiene;

        // The new gutter empties the rafter list: the gauges of 749817 go.
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("Eltrun")));
        QCOMPARE(w.Combo7->listCount(), 0);
        if (w.Combo6->text().isEmpty())
            QVERIFY(chooseItem(w.Combo6, QStringLiteral("2001 - 2500 mm")));
        if (w.Combo3->text().isEmpty())
            QVERIFY(chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2")));
        if (w.Combo5->text().isEmpty())
            QVERIFY(chooseItem(w.Combo5, QStringLiteral("0 - 285 m")));
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("10 mm")));
        QVERIFY(w.Combo7->items().contains(QStringLiteral("760600")));
        f.dialogs->clearCalls();
        QVERIFY(chooseItem(w.Combo7, QStringLiteral("760600")));

        QCOMPARE(f.dialogs->calls.size(), 0);
        QCOMPARE(w.Stuetzweite->text(), QString());
        QCOMPARE(w.Stuetzweitewert, 0.0f);
        QCOMPARE(w.Werte.IxTraeger, 0.0f);
        QCOMPARE(w.Werte.WxTraeger, 0.0f);
        QCOMPARE(w.Werte.GewichtTraeger, 0.00001f);
        QCOMPARE(w.Werte.IxRinne, 10000.0f);
        QCOMPARE(w.Werte.LastWandschiene, wallRailLoad);
        QCOMPARE(w.Werte.LastWandschieneKopie, wallRailLoad);
        // The gauges are not touched: they show nothing, on the scale of 749817.
        for (const kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3}) {
            QVERIFY(!gauge->property("computed").toBool());
            QCOMPARE(gauge->property("value").toDouble(), 0.0);
        }
        QCOMPARE(w.Gauge3->property("maximum").toDouble(), 146.0);
        QCOMPARE(w.Wandschiene->text(), QStringLiteral("749037"));
        QCOMPARE(w.Befestigungspunkt->text(), QString());
        // The Eltrun field division writes a new field width, which rebuilds
        // the glazing list and so empties the rafter list: no caption.
        QCOMPARE(w.Feldbreite->text(), QStringLiteral("1267,5"));
        QCOMPARE(w.Feldteilung1->text(), QStringLiteral("1232,5"));
        QCOMPARE(w.Combo7->listCount(), 0);
        QVERIFY(!w.Label60->isVisibleTo(&w));
        QCOMPARE(w.Label60->caption(), QStringLiteral("Breite 119mm, Höhe 105mm"));
        QVERIFY(w.Image1->picture().isNull());
        // Without a profile height the outer length is the rafter length.
        QCOMPARE(kova::toNumber(w.traegerlaengeaussen->text()), kova::toNumber(w.traegerlaenge->text()));
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The column-head options follow the height group of the rafter and the
    // insulated column type.
    void columnHeadOptions_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<bool>("shown");
        QTest::newRow("insulated, group 105") << QStringLiteral("isolierte St\u00FCtze") << "749817" << false;
        QTest::newRow("insulated mV3, group 105") << QStringLiteral("isolierte St\u00FCtze mV3") << "749817" << true;
        QTest::newRow("insulated, group 125") << QStringLiteral("isolierte St\u00FCtze") << "749818" << true;
        QTest::newRow("steel column, group 125") << QStringLiteral("Stahlrohr 60/60/4") << "749818" << false;
    }
    void columnHeadOptions()
    {
        QFETCH(QString, column);
        QFETCH(QString, rafter);
        QFETCH(bool, shown);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = typeProject(f);
        QVERIFY(chooseItem(w.ComboStuetze, column));
        pickRafter(w, rafter);
        QCOMPARE(w.Frame2->isVisibleTo(&w), shown);
        QCOMPARE(w.Option5->isVisibleTo(&w), shown);
        QCOMPARE(w.Option6->isVisibleTo(&w), shown);
        if (shown) {
            QVERIFY(w.Option5->value());
            QVERIFY(!w.Option5->isEnabled());
            QVERIFY(!w.Option6->isEnabled());
        }
    }
};

QTEST_MAIN(TestRafterChoiceWindow)
#include "tst_rafter_choice_window.moc"
