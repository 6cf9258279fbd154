// The about window, the remote-support start, and the ways the program ends.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "configurator/frame/infoabout.h"
#include "support/configurator_fixture.h"

class TestAboutAndShutDown : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void sizeRowCutsAtTheDecimalComma_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("1.5 KB, comma") << german << qint64(1536) << "1";
        QTest::newRow("1.5 KB, point") << english << qint64(1536) << "1.5";
        QTest::newRow("whole KB") << german << qint64(2048) << "2";
        QTest::newRow("below 1 KB, comma") << german << qint64(512) << "0";
        QTest::newRow("large file, point") << english << qint64(1234567) << "1205.6318359375";
    }

    void sizeRowCutsAtTheDecimalComma()
    {
        QFETCH(QLocale, locale);
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        const QString text = aboutSizeText(bytes);
        pinGermanLocale();
        QCOMPARE(text, shown);
    }

    void aboutWindowShowsTheRunningProgram()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        f.choose(QStringLiteral("about"));
        Infoabout *about = w.aboutWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->Dateiname->text(), QStringLiteral("Plenavo.exe"));
        const QFileInfo self(QCoreApplication::applicationFilePath());
        QCOMPARE(about->Dateigroesse->text(), aboutSizeText(self.size()));
        QCOMPARE(about->Dateidatum->text(), self.lastModified().date().toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(about->Dateiversion->text(), QStringLiteral("1.0.0"));

        // A second opening leaves the window where it was: no second centring.
        about->move(about->pos() + QPoint(37, 21));
        const QPoint moved = about->pos();
        f.choose(QStringLiteral("about"));
        QCOMPARE(w.aboutWindow(), about);
        QCOMPARE(about->pos(), moved);
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void remoteSupportStartsTheProgramBesideTheConfigurator()
    {
        ConfiguratorFixture f;
        f.start();
        // Missing: nothing visible happens.
        f.choose(QStringLiteral("Fernwartung"));
        QVERIFY(f.dialogs->calls.isEmpty());

        const QString program = f.folder.programFolder() + QStringLiteral("/Fernwartung_Kunden");
        const QString started = f.folder.file(QStringLiteral("started"));
        f.folder.write(QStringLiteral("Kova1/Fernwartung_Kunden"),
                       QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(started).toUtf8());
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        f.choose(QStringLiteral("Fernwartung"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started) && !f.folder.read(QStringLiteral("started")).isEmpty(), 5000);
        QCOMPARE(f.folder.read(QStringLiteral("started")), QByteArray("0\n")); // no arguments
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void closingAsksFirst()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Bauherr->setText(QStringLiteral("Meier"));

        f.dialogs->script(kova::Answer::No);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Meier"));
        QCOMPARE(f.programEnds, 0);
        const DialogCall question = f.dialogs->messages().last();
        QCOMPARE(question.text, QStringLiteral("Wollen Sie das Programm beenden?"));
        QCOMPARE(question.title, std::optional<QString>(QString()));
        QCOMPARE(question.buttons, kova::Buttons::YesNo);
        QCOMPARE(question.icon, kova::Icon::Warning);

        f.dialogs->script(kova::Answer::Yes);
        QVERIFY(w.close());
        QCOMPARE(f.programEnds, 1);
    }

    void closingWithoutLanguageAsksAnEmptyQuestion()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start(true);
        f.dialogs->script(kova::Answer::Yes);
        QVERIFY(w.close());
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages().first().text, QString());
        QCOMPARE(f.programEnds, 1);
    }

    void exitCommandAsksNothing()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Bauherr->setText(QStringLiteral("Meier"));
        f.choose(QStringLiteral("beenden"));
        QCOMPARE(f.programEnds, 1);
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void mouseOverTheBareWindowHidesTheTooltip()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start(true);
        w.TxtToolTip->setVisible(true);
        w.Timer1->setEnabled(true);
        // The mouse over the window's own surface, where no control lies.
        QTest::mouseMove(w.centralWidget(), QPoint(1, 1));
        QVERIFY(!w.Timer1->isEnabled());
        QVERIFY(w.TxtToolTip->isHidden());
    }
};

QTEST_MAIN(TestAboutAndShutDown)
#include "tst_about_and_shut_down.moc"
