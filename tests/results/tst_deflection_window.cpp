// The menu item "Biegung" on the real main window: the side beam chosen by
// the edition's rule, the values of the overview in the window's labels, the
// side-beam rows left out (and emptied) where no side beam is chosen now, and
// no window without a rafter or without the inputs of a recalculation.
#include <QComboBox>
#include <QtTest>

#include "configurator/results/biegung.h"
#include "support/configurator_fixture.h"

namespace {

struct Captions {
    QString l16, l17, l5, l6, l7, l22, l21, l12, l13, l14;
};

} // namespace

class TestDeflectionWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ConfiguratorFixture> f;

    Biegung *window() const { return f->window->biegungWindow; }

    // A middle rafter of 3 m under 0.85 kN/m2 snow, gutter span 4 m: the
    // inputs written into the controls, the rafter chosen quietly, the
    // section values set directly.
    void project(const QString &rafter, float IerfTraeger)
    {
        Aufmass_Kova_1 &w = *f->window;
        w.Feldteilung->setValue(0);
        w.Feldbreite->setText(QStringLiteral("1000"));
        w.Schneelast->setText(QStringLiteral("0,85"));
        w.Neigungswinkel->setText(QStringLiteral("10,00"));
        w.Breite->setText(QStringLiteral("5000")); // the spacing is capped at the width
        w.Stuetzweite->setText(QStringLiteral("4000"));
        w.Tiefe->setText(QStringLiteral("3000"));
        w.Combo7->fill({rafter});
        static_cast<QComboBox *>(w.Combo7)->setCurrentIndex(0);
        w.Werte.IerfTraeger = IerfTraeger;
        w.Werte.freieTraegerlaenge = 3000;
        w.Werte.Glasstaerke = 10;
        w.Werte.GewichtTraeger = 0.03f;
        w.Werte.GewichtRinne = 0.05f;
        w.Werte.IxTraeger = 146;
        w.Werte.IxRinne = 300;
        w.Werte.Biegegrenze = 200;
        w.Werte.Durchbiegungsfaktor = 57600;
        w.Werte.SchneelastRinne = 0.85f;
        w.Werte.Stuetzenbreite = 100;
        w.TraegerJeSpannweite = 4;
        f->dialogs->clearCalls();
    }

    Captions captions() const
    {
        const Biegung &b = *window();
        return {b.Label16->caption(), b.Label17->caption(), b.Label5->caption(),  b.Label6->caption(),
                b.Label7->caption(),  b.Label22->caption(), b.Label21->caption(), b.Label12->caption(),
                b.Label13->caption(), b.Label14->caption()};
    }

private slots:
    void initTestCase() { pinGermanLocale(); }
    void init()
    {
        f = std::make_unique<ConfiguratorFixture>();
        f->folder.touch({QStringLiteral("DEU.txt")});
    }
    void cleanup()
    {
        if (window())
            delete window();
        f.reset();
    }

    void noRafterNoWindow()
    {
        f->start(true);
        f->dialogs->clearCalls();
        f->choose(QStringLiteral("BiegungT"));
        QCOMPARE(f->dialogs->messages().size(), 1);
        QCOMPARE(f->dialogs->messages()[0].text, QString::fromUtf8("Bitte alle Felder ausfüllen!"));
        QVERIFY(!window());
    }

    // A support spacing that is no number leaves the gutter rows empty.
    void spacingNoNumber()
    {
        f->start(true);
        project(QStringLiteral("749817"), 240);
        f->window->Stuetzweite->setText(QStringLiteral("viel"));
        static_cast<QComboBox *>(f->window->Combo7)->setCurrentIndex(0);
        f->dialogs->clearCalls();
        f->choose(QStringLiteral("BiegungT"));
        QVERIFY(f->dialogs->messages().isEmpty());
        QVERIFY(window() && window()->isVisible());
        QCOMPARE(captions().l5, QStringLiteral("2,6 mm"));
        QCOMPARE(captions().l12, QString());
        QCOMPARE(captions().l13, QString());
        QCOMPARE(captions().l14, QString());
    }

    // The fixed rule chooses 749852 (v = 120) and the window shows the values.
    void valuesOfTheOverview()
    {
        f->start(true);
        project(QStringLiteral("749817"), 240);
        f->choose(QStringLiteral("BiegungT"));
        QVERIFY(f->dialogs->messages().isEmpty());
        QVERIFY(window() && window()->isVisible());
        QCOMPARE(f->window->Werte.Seitentraegerartikel, QStringLiteral("749852"));
        QCOMPARE(f->window->Werte.IxSeitentraeger, 131.1f);
        const Captions c = captions();
        QCOMPARE(c.l16, QStringLiteral("74,9 kg"));
        QCOMPARE(c.l17, QStringLiteral("326,0 kg"));
        QCOMPARE(c.l5, QStringLiteral("2,6 mm"));
        QCOMPARE(c.l6, QStringLiteral("11,2 mm"));
        QCOMPARE(c.l7, QStringLiteral("15,0 mm"));
        QCOMPARE(c.l22, QStringLiteral("1,5 mm"));
        QCOMPARE(c.l21, QStringLiteral("6,3 mm"));
        QCOMPARE(c.l12, QStringLiteral("7,5 mm"));
        QCOMPARE(c.l13, QStringLiteral("27,7 mm"));
        QCOMPARE(c.l14, QStringLiteral("26,7 mm"));
    }

    // No side beam chosen now: the side-beam labels are emptied, never left
    // with the values of an earlier beam.
    void sideBeamRowsLeftOut_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<float>("IerfTraeger");
        QTest::addColumn<QString>("article");
        QTest::newRow("777853 needs a column") << "777830" << 1148.0f << QString::fromUtf8("777853 mit Stütze!");
        QTest::newRow("749861 needs a column") << "749861" << 700.0f << QString::fromUtf8("749861 mit Stütze!");
        QTest::newRow("rafter of no family keeps the article") << "760600" << 100.0f << "749852";
    }
    void sideBeamRowsLeftOut()
    {
        QFETCH(QString, rafter);
        QFETCH(float, IerfTraeger);
        QFETCH(QString, article);
        f->start(true);
        project(QStringLiteral("749817"), 240);
        f->choose(QStringLiteral("BiegungT"));
        QCOMPARE(captions().l22, QStringLiteral("1,5 mm"));
        project(rafter, IerfTraeger);
        f->choose(QStringLiteral("BiegungT"));
        QCOMPARE(f->window->Werte.Seitentraegerartikel, article);
        QCOMPARE(captions().l22, QString());
        QCOMPARE(captions().l21, QString());
        QVERIFY(!captions().l5.isEmpty());
    }

    // In the in-house edition the side beam is asked; "XXX" with "YELT.txt".
    void inHouseEditionAsks()
    {
        f->folder.touch({QStringLiteral("EIGEN.txt")});
        f->start(true);
        project(QStringLiteral("749817"), 262.2f);
        f->dialogs->script(kova::Answer::Yes);
        f->choose(QStringLiteral("BiegungT"));
        QCOMPARE(f->dialogs->messages().size(), 1);
        QCOMPARE(f->dialogs->messages()[0].text,
                 QString::fromUtf8("Seitenträger = 749852 + 100x40x3\nSeitenträger mit Stahl 100x40x5?"));
        QCOMPARE(f->dialogs->messages()[0].title, std::optional<QString>(QString()));
        QCOMPARE(f->dialogs->messages()[0].icon, kova::Icon::Warning);
        QCOMPARE(f->window->Werte.Seitentraegerartikel, QStringLiteral("749852 + 100x40x5"));
        QCOMPARE(f->window->Werte.IxSeitentraeger, 590.6f);

        f->folder.touch({QStringLiteral("YELT.txt")});
        f->dialogs->clearCalls();
        f->choose(QStringLiteral("BiegungT"));
        QVERIFY(f->dialogs->messages().isEmpty());
        QCOMPARE(f->window->Werte.Seitentraegerartikel, QStringLiteral("XXX"));
        QCOMPARE(f->window->Werte.IxSeitentraeger, 880.0f);
        QVERIFY(!captions().l22.isEmpty());
    }

    // "Beenden", then the menu again: the same window with refreshed values.
    void reopenedAfterBeenden()
    {
        f->start(true);
        project(QStringLiteral("749817"), 240);
        f->choose(QStringLiteral("BiegungT"));
        Biegung *first = window();
        QTest::mouseClick(first->Command1, Qt::LeftButton);
        QVERIFY(!first->isVisible());
        f->window->Werte.IxTraeger = 292;
        f->choose(QStringLiteral("BiegungT"));
        QCOMPARE(window(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(captions().l5, QStringLiteral("1,3 mm"));
    }
};

QTEST_MAIN(TestDeflectionWindow)
#include "tst_deflection_window.moc"
