// The snow-drift options of the main window: the height questions, the loads
// they give, and the frame click that clears them.
#include <QtTest>

#include "common/events.h"
#include "support/configurator_fixture.h"

namespace {

void choose(kova::ListBox *list, const QString &item)
{
    const int index = list->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    list->setListIndex(index);
}

// A roof of depth 3000 with a shallow pitch (shape coefficient 0.8), with a
// snow zone and its lower class chosen. The shown window offers the gutters
// of the new-project reset.
Aufmass_Kova_1 &startWithLoad(ConfiguratorFixture &f, const QString &marker, const QString &zone,
                              const QString &altitudeClass, bool show = false)
{
    f.folder.touch({marker});
    Aufmass_Kova_1 &w = f.start(show);
    choose(w.Combo1, show ? QStringLiteral("749545") : QStringLiteral("749540"));
    QTest::keyClicks(f.find<kova::TextBox>(QStringLiteral("Tiefe")), QStringLiteral("3000"));
    QTest::keyClicks(f.find<kova::TextBox>(QStringLiteral("H2")), QStringLiteral("2800"));
    QTest::keyClicks(f.find<kova::TextBox>(QStringLiteral("H1")), QStringLiteral("2500"));
    if (!zone.isEmpty()) {
        choose(w.Combo3, zone);
        choose(w.Combo5, altitudeClass);
    }
    f.dialogs->clearCalls();
    return w;
}

kova::OptionButton *optionNamed(const ConfiguratorFixture &f, const QString &name)
{
    return f.find<kova::OptionButton>(name);
}

const QString heightTitle = QString::fromUtf8("Eingabe nur nötig, wenn h > 500 mm");
const QString gablePrompt = QString::fromUtf8("Bitte Höhendifferenz OK Wandschiene bis First Haus in mm angeben");
const QString eavesPrompt =
    QString::fromUtf8("Bitte Höhendifferenz OK Wandschiene bis UK Dachrinne Haus in mm angeben");

} // namespace


class TestDriftOptionsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // The height question of the two options in use: 0, empty or Cancel
    // untick the option; 1 to 500 mm and negative heights are refused and
    // asked again; a decimal comma ends the number.
    void heightQuestion_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QList<std::optional<QString>>>("answers");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<float>("height");
        QTest::addColumn<QString>("load");
        using Answers = QList<std::optional<QString>>;
        const QString o3 = QStringLiteral("Option3");
        const QString o4 = QStringLiteral("Option4");
        QTest::newRow("gable, empty answer") << o3 << gablePrompt << Answers{QString()} << false << 0.0f << "0,52";
        QTest::newRow("gable, Cancel") << o3 << gablePrompt << Answers{std::nullopt} << false << 0.0f << "0,52";
        QTest::newRow("gable, 0") << o3 << gablePrompt << Answers{QStringLiteral("0")} << false << 0.0f << "0,52";
        QTest::newRow("gable, 300 refused, then 1200")
            << o3 << gablePrompt << Answers{QStringLiteral("300"), QStringLiteral("1200")} << true << 1.2f << "1,07";
        QTest::newRow("gable, decimal comma") << o3 << gablePrompt << Answers{QStringLiteral("2500,5")} << true
                                              << 2.5f << "1,07";
        QTest::newRow("gable, negative refused, then empty")
            << o3 << gablePrompt << Answers{QStringLiteral("-100"), QString()} << false << 0.0f << "0,52";
        QTest::newRow("eaves, 2000") << o4 << eavesPrompt << Answers{QStringLiteral("2000")} << true << 2.0f
                                     << "1,07";
        QTest::newRow("eaves, 500 refused, then Cancel")
            << o4 << eavesPrompt << Answers{QStringLiteral("500"), std::nullopt} << false << 0.0f << "0,52";
    }
    void heightQuestion()
    {
        QFETCH(QString, option);
        QFETCH(QString, prompt);
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(bool, ticked);
        QFETCH(float, height);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithLoad(f, QStringLiteral("DEU.txt"), QStringLiteral("Schneelastzone 1"),
                                          QStringLiteral("0 - 400 m"));
        for (const std::optional<QString> &answer : answers)
            f.dialogs->script(answer);
        optionNamed(f, option)->click();

        QCOMPARE(f.dialogs->unanswered(), 0);
        QCOMPARE(f.dialogs->calls.size(), 2 * answers.size() - 1);
        for (int i = 0; i < f.dialogs->calls.size(); ++i) {
            const DialogCall &call = f.dialogs->calls.at(i);
            if (i % 2 == 0) {
                QCOMPARE(call.kind, DialogCall::Input);
                QCOMPARE(call.text, prompt);
                QCOMPARE(call.title, std::optional<QString>(heightTitle));
            } else {
                QCOMPARE(call.kind, DialogCall::Message);
                QCOMPARE(call.text, QString::fromUtf8("ungültiger Wert!"));
                QCOMPARE(call.title, std::nullopt);
                QCOMPARE(call.icon, kova::Icon::None);
            }
        }
        QCOMPARE(optionNamed(f, option)->value(), ticked);
        QCOMPARE(w.Werte.Hoehendifferenz, height);
        QTEST(w.Schneelast->text(), "load");
        // The glazing list is built anew: no glazing chosen.
        QVERIFY(w.Combo2->listCount() > 0);
        QCOMPARE(w.Combo2->text(), QString());
    }

    // The edge loads of the drift situations on a depth of 3000 and 3500 mm.
    void driftLoads_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<float>("wall");
        QTest::addColumn<float>("gutter");
        QTest::addColumn<QString>("load");
        QTest::addColumn<float>("coefficient");
        QTest::newRow("gable side") << "Option3" << "3000" << 1.3f << 0.832f << "1,07" << 2.0f;
        QTest::newRow("eaves side, shallow roof") << "Option4" << "3000" << 1.3f << 0.832f << "1,07" << 2.0f;
        QTest::newRow("eaves side, deep roof") << "Option4" << "3500" << 1.56f << 0.832f << "1,20" << 2.4f;
    }
    void driftLoads()
    {
        QFETCH(QString, option);
        QFETCH(QString, depth);
        QFETCH(float, wall);
        QFETCH(float, gutter);
        QFETCH(float, coefficient);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithLoad(f, QStringLiteral("DEU.txt"), QString(), QString());
        w.Tiefe->setText(depth);
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        choose(w.Combo5, QStringLiteral("0 - 400 m"));
        f.dialogs->script(std::optional<QString>(QStringLiteral("2000")));
        optionNamed(f, option)->click();
        QCOMPARE(w.Werte.SchneelastWand, wall);
        QCOMPARE(w.Werte.SchneelastRinne, gutter);
        QCOMPARE(w.Werte.SchneelastMittel, (wall + gutter) / 2);
        QTEST(w.Schneelast->text(), "load");
        QCOMPARE(w.Werte.Verwehungsbeiwert, coefficient);
        QCOMPARE(w.Werte.Verwehungslaenge, 5.0f);
    }

    // The Polish rules of the two drift situations.
    void polishDrift_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("load");
        QTest::newRow("gable side, 1 m") << "Option3" << "1000" << "0,98";
        QTest::newRow("eaves side, 1 m") << "Option4" << "1000" << "1,28";
    }
    void polishDrift()
    {
        QFETCH(QString, option);
        QFETCH(QString, answer);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w =
            startWithLoad(f, QStringLiteral("POL.txt"), QStringLiteral("Strefa 1"), QStringLiteral("0 - 300 m"));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,56"));
        f.dialogs->script(std::optional<QString>(answer));
        optionNamed(f, option)->click();
        QTEST(w.Schneelast->text(), "load");
        QCOMPARE(f.dialogs->calls.first().title, std::optional<QString>(heightTitle));
    }

    // A drift situation chosen before the snow zone asks its height all the
    // same; the load follows once zone and class are chosen.
    void heightAskedBeforeAZoneIsChosen()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithLoad(f, QStringLiteral("DEU.txt"), QString(), QString());
        f.dialogs->script(std::optional<QString>(QStringLiteral("2000")));
        optionNamed(f, QStringLiteral("Option3"))->click();
        QCOMPARE(f.dialogs->calls.size(), 1);
        QVERIFY(w.Option3->value());
        QCOMPARE(w.Werte.Hoehendifferenz, 2.0f);
        QCOMPARE(w.Schneelast->text(), QString());
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        choose(w.Combo5, QStringLiteral("0 - 400 m"));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("1,07"));
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The balcony option asks height and balcony depth, both again while the
    // height is refused; a balcony depth of 0 unticks it.
    void balconyQuestions_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("balcony");
        QTest::newRow("3000 and 1500") << QStringList{"3000", "1500"} << true << 3.0f << 1500.0f;
        QTest::newRow("no balcony") << QStringList{"3000", ""} << false << 3.0f << 0.0f;
        QTest::newRow("no height") << QStringList{"", "1500"} << false << 0.0f << 1500.0f;
        QTest::newRow("300 refused, both again") << QStringList{"300", "1500", "3000", "1200"} << true << 3.0f
                                                 << 1200.0f;
    }
    void balconyQuestions()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, ticked);
        QFETCH(float, height);
        QFETCH(float, balcony);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithLoad(f, QStringLiteral("DEU.txt"), QStringLiteral("Schneelastzone 1"),
                                          QStringLiteral("0 - 400 m"));
        for (const QString &answer : answers)
            f.dialogs->script(std::optional<QString>(answer));
        w.Option7->setValue(true); // hidden: only a program write ticks it
        QCOMPARE(f.dialogs->unanswered(), 0);
        const DialogCall &balconyCall = f.dialogs->calls.at(1);
        QCOMPARE(balconyCall.text, QStringLiteral("Balkontiefe"));
        QCOMPARE(balconyCall.title, std::optional<QString>(QStringLiteral("Eingabe in mm")));
        QCOMPARE(w.Option7->value(), ticked);
        QCOMPARE(w.Werte.Hoehendifferenz, height);
        QCOMPARE(w.Werte.Balkontiefe, balcony);
        QCOMPARE(w.Schneelast->text().isEmpty(), false);
    }

    // A click on the frame beside its options clears the drift situation.
    void frameClickClearsTheDrift()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithLoad(f, QStringLiteral("DEU.txt"), QStringLiteral("Schneelastzone 1"),
                                          QStringLiteral("0 - 400 m"), true);
        f.dialogs->script(std::optional<QString>(QStringLiteral("2000")));
        optionNamed(f, QStringLiteral("Option4"))->click();
        QCOMPARE(w.Schneelast->text(), QStringLiteral("1,07"));
        choose(w.Combo2, w.Combo2->items().value(0));
        QVERIFY(!w.Combo2->text().isEmpty());

        auto *frame = f.find<kova::Frame>(QStringLiteral("Frame1"));
        f.dialogs->clearCalls();
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 3, frame->height() - 3));
        QVERIFY(f.dialogs->calls.isEmpty()); // no option was clicked: nothing asked
        QVERIFY(!w.Option3->value());
        QVERIFY(!w.Option4->value());
        QVERIFY(!w.Option7->value());
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,52"));
        QCOMPARE(w.Werte.SchneelastWand, 0.52f);
        QCOMPARE(w.Combo2->text(), QString());
        QVERIFY(w.Combo2->listCount() > 0);
        // The height of the question stays for a later choice.
        QCOMPARE(w.Werte.Hoehendifferenz, 2.0f);
    }
};

QTEST_MAIN(TestDriftOptionsWindow)
#include "tst_drift_options_window.moc"
