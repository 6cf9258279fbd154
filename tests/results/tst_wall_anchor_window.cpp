// The wall-anchor check through the real windows: the two preconditions of
// "WA-Befestigung prüfen", the check of the chosen material with its message
// and results, the refusals of a check without inputs or with a field width
// it cannot compute with, the clear field width without equal-pane mode,
// unloading by the close box, and "Neu".
#include <QtTest>
#include <utility>

#include "common/numbers.h"
#include "configurator/results/wa_pruefung.h"
#include "configurator/results/wall_anchor.h"
#include "support/configurator_fixture.h"

namespace {

void click(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

class TestWallAnchorWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ConfiguratorFixture> f;

    WA_Pruefung *window() const { return f->window->waPruefungWindow; }

    // The worked example on the main window: 2 fields of 884 mm, rafter 749817.
    void example(bool equalPanes = true, const QString &fieldWidth = QStringLiteral("884"))
    {
        Aufmass_Kova_1 &w = *f->window;
        w.Combo3->select(QStringLiteral("Schneelastzone 2"));
        // Two fields: typed without equal-pane mode, whose count rule asks for three.
        w.Feldteilung->setValue(0);
        w.Anzahlfelder->setText(QStringLiteral("2"));
        w.Feldteilung->setValue(equalPanes ? 1 : 0);
        w.Feldbreite->setText(fieldWidth);
        w.Neigungswinkel->setText(QStringLiteral("10,00"));
        // The rafter last: the writes above rerun the statics, which empty the rafter list.
        w.Combo7->fill({QStringLiteral("749817")});
        w.Combo7->select(QStringLiteral("749817"));
        w.Werte.freieTraegerlaenge = 3000;
        w.Werte.lichteFeldbreite = 800;
        w.Werte.Glasstaerke = 10;
        w.Werte.GewichtTraeger = 0.03f;
        w.Werte.SchneelastMittel = 0.85f;
        w.Werte.SchneelastWand = 1.05f;
        f->dialogs->clearCalls();
    }

    // Opens the check window and presses "Prüfung" with the option given.
    void check(const QString &option)
    {
        click(f->find<QWidget>(QStringLiteral("Command1")));
        QVERIFY(window() && window()->isVisible());
        click(window()->findChild<QWidget *>(option));
        click(window()->Command1);
    }

private slots:
    void initTestCase() { pinGermanLocale(); }
    void init()
    {
        f = std::make_unique<ConfiguratorFixture>();
        f->folder.touch({QStringLiteral("DEU.txt")});
        f->start(true);
        f->dialogs->clearCalls();
    }
    void cleanup()
    {
        if (window())
            delete window();
        f.reset();
    }

    void preconditions_data()
    {
        QTest::addColumn<bool>("crosswise");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("equalPanes");
        QTest::addColumn<QString>("message"); // "" opens the window
        QTest::newRow("panes crosswise") << true << "2" << 1
                                         << QString::fromUtf8("Prüfung der WA-Schiene nicht bei Scheiben quer möglich");
        QTest::newRow("3 fields, unequal panes") << false << "3" << 0
                                                 << QString::fromUtf8("Prüfung der WA-Schiene nur bei gleicher Scheibenteilung möglich");
        QTest::newRow("2 fields, unequal panes") << false << "2" << 0 << "";
        QTest::newRow("3 fields, equal panes") << false << "3" << 1 << "";
    }
    void preconditions()
    {
        QFETCH(bool, crosswise);
        QFETCH(QString, fields);
        QFETCH(int, equalPanes);
        QFETCH(QString, message);
        Aufmass_Kova_1 &w = *f->window;
        w.Check1->setValue(crosswise ? 1 : 0);
        w.Feldteilung->setValue(equalPanes);
        w.Anzahlfelder->setText(fields);
        f->dialogs->clearCalls();
        click(f->find<QWidget>(QStringLiteral("Command1")));
        if (message.isEmpty()) {
            QVERIFY(f->dialogs->messages().isEmpty());
            QVERIFY(window() && window()->isVisible());
            QCOMPARE(window()->windowTitle(), QStringLiteral("Wandschienenbefestigung"));
            QVERIFY(window()->Option1->value());
        } else {
            QCOMPARE(f->dialogs->messages().size(), 1);
            QCOMPARE(f->dialogs->messages()[0].text, message);
            QCOMPARE(f->dialogs->messages()[0].shownTitle(), QStringLiteral("Kova1"));
            QCOMPARE(f->dialogs->messages()[0].icon, kova::Icon::None);
            QVERIFY(!window());
        }
    }

    void checkOfEachMaterial_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("Beton") << "Option1" << "Wandschienenbefestigung ok 1,05 kN" << "Maueranker" << "Beton" << "1,05";
        QTest::newRow("Hochlochziegel") << "Option2" << "Wandschienenbefestigung ok 0,73 kN" << "Maueranker"
                                        << "Hochlochziegel" << "0,73";
        QTest::newRow("Porenbeton PP2 fails") << "Option4" << "Achtung! Mauerankerbelastung! 0,4 kN < 0,73 kN"
                                              << "Maueranker" << "Porenbeton PP2" << "0,73";
        QTest::newRow("Stahl: the screw, the anchor load stays") << "Option7" << "M12-10.9 ok 0,03 < 1,0"
                                                                 << "Schraube an Stahlrahmen" << "Stahl" << "1,05";
    }
    void checkOfEachMaterial()
    {
        QFETCH(QString, option);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, material);
        QFETCH(QString, anchor);
        example();
        check(option);
        QCOMPARE(f->dialogs->messages().size(), 1);
        QCOMPARE(f->dialogs->messages()[0].text, message);
        QCOMPARE(f->dialogs->messages()[0].shownTitle(), title);
        QCOMPARE(f->window->Maueranker->text(), anchor);
        QCOMPARE(f->window->Werte.Wandmaterial, material);
        QCOMPARE(kova::formatFixed(f->window->Werte.Ankerlast), anchor);
    }

    // Nothing to check: no anchor load of nothing reported as sound, nothing written.
    void refusals_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("no rafter") << "rafter";
        QTest::newRow("no rafter length") << "length";
        QTest::newRow("no field width") << "width";
        QTest::newRow("no clear field width") << "clear";
        QTest::newRow("steel without a pitch") << "pitch";
    }
    void refusals()
    {
        QFETCH(QString, missing);
        example(true, missing == u"width" ? QString() : QStringLiteral("884"));
        Aufmass_Kova_1 &w = *f->window;
        QString option = QStringLiteral("Option1");
        if (missing == u"rafter")
            w.Combo7->clear();
        else if (missing == u"length")
            w.Werte.freieTraegerlaenge = 0;
        else if (missing == u"clear")
            w.Werte.lichteFeldbreite = 0;
        else if (missing == u"pitch") {
            // The pitch alone: a new pitch offers the zones anew, which would
            // empty the rafter list as well.
            const kova::Handler zonesAnew = std::exchange(w.Neigungswinkel->onChange, kova::Handler());
            w.Neigungswinkel->clear();
            w.Neigungswinkel->onChange = zonesAnew;
            option = QStringLiteral("Option7");
        }
        // Each case misses only its own input.
        QCOMPARE(w.Combo7->text().isEmpty(), missing == u"rafter");
        // An anchor checked for these inputs, which a refused check keeps.
        w.Maueranker->setText(QStringLiteral("0,90"));
        w.Werte.Wandmaterial = QStringLiteral("Kalksandstein");
        f->dialogs->clearCalls();
        check(option);
        QCOMPARE(f->dialogs->messages().size(), 1);
        QCOMPARE(f->dialogs->messages()[0].text, QString::fromUtf8("Bitte alle Felder ausfüllen!"));
        QCOMPARE(w.Maueranker->text(), QStringLiteral("0,90"));
        QCOMPARE(w.Werte.Wandmaterial, QStringLiteral("Kalksandstein"));
    }

    // A field width beyond what the check computes with, as a stored record
    // may bring it, gets the common error report and never passes in
    // silence; the anchor checked before stays.
    void fieldWidthBeyondComputing_data()
    {
        QTest::addColumn<QString>("fieldWidth");
        QTest::newRow("beyond single precision") << "1e300";
        QTest::newRow("beyond any number") << "1e400";
    }
    void fieldWidthBeyondComputing()
    {
        QFETCH(QString, fieldWidth);
        example(true, fieldWidth);
        Aufmass_Kova_1 &w = *f->window;
        w.Maueranker->setText(QStringLiteral("0,90"));
        w.Werte.Wandmaterial = QStringLiteral("Kalksandstein");
        f->dialogs->clearCalls();
        check(QStringLiteral("Option1"));
        QCOMPARE(f->dialogs->beeps(), 1);
        QCOMPARE(f->dialogs->messages().size(), 1);
        QCOMPARE(f->dialogs->messages()[0].text, QString::fromUtf8("Überprüfen Sie Ihre Eingaben!"));
        QCOMPARE(f->dialogs->messages()[0].icon, kova::Icon::Critical);
        QCOMPARE(w.Maueranker->text(), QStringLiteral("0,90"));
        QCOMPARE(w.Werte.Wandmaterial, QStringLiteral("Kalksandstein"));
    }

    // Without equal-pane mode the clear width is the field width less the
    // rafter's field-division addend, not a value left from earlier.
    void clearWidthWithoutEqualPanes()
    {
        example(false, QStringLiteral("1000"));
        Aufmass_Kova_1 &w = *f->window;
        w.Werte.lichteFeldbreite = 300; // left from an earlier division
        check(QStringLiteral("Option2"));
        results::WallAnchorInput in;
        in.material = results::WallMaterial::Hochlochziegel;
        in.freieTraegerlaenge = 3000;
        in.clearFieldWidth = 1000 - 105.5f;
        in.fieldWidth = 1000;
        in.Glasstaerke = 10;
        in.GewichtTraeger = 0.03f;
        in.SchneelastMittel = 0.85f;
        in.SchneelastWand = 1.05f;
        QCOMPARE(w.Werte.Ankerlast, results::wallAnchorCheck(in).value().Ankerlast);
        in.clearFieldWidth = 300;
        QVERIFY(w.Werte.Ankerlast != results::wallAnchorCheck(in).value().Ankerlast);
    }

    // The close box unloads: the next opening selects "Beton" again.
    void closeBoxUnloads()
    {
        example();
        check(QStringLiteral("Option3"));
        QVERIFY(window()->Option3->value());
        window()->close();
        QTRY_VERIFY(!window());
        click(f->find<QWidget>(QStringLiteral("Command1")));
        QVERIFY(window()->Option1->value());
        QVERIFY(!window()->Option3->value());
    }

    // "Neu" starts a project without the previous anchor; coming back from
    // the check window keeps it.
    void newProjectClearsTheAnchor()
    {
        example();
        check(QStringLiteral("Option1"));
        Aufmass_Kova_1 &w = *f->window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.Maueranker->text(), QStringLiteral("1,05"));
        w.Bauherr->setText(QStringLiteral("Muster"));
        f->choose(QStringLiteral("neu1"));
        QCOMPARE(w.Maueranker->text(), QString());
        QCOMPARE(w.Werte.Wandmaterial, QString());
        QCOMPARE(w.Werte.Ankerlast, 0.0f);
    }
};

QTEST_MAIN(TestWallAnchorWindow)
#include "tst_wall_anchor_window.moc"
