// The hidden shortcuts of the customer block: a double click on `Label26`
// swaps the dealer captions for the end-customer captions and the typing limit
// of the first two boxes; a double click on `Label18` empties the side-support
// distance.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {
// The browse view, where `Label26` is shown.
void browse(ConfiguratorFixture &f)
{
    typeInto(f.window->Bauherr, QStringLiteral("Muster"));
    f.choose(QStringLiteral("laden"));
    QVERIFY(f.window->Label26->isVisible());
}

QStringList shownCaptions(const Aufmass_Kova_1 &w)
{
    QStringList shown;
    for (const kova::Label *l : {w.Label37, w.Label38, w.Label39, w.Label14, w.Label15, w.Label16}) {
        if (l->isVisible())
            shown << l->caption();
    }
    return shown;
}
} // namespace

class TestCustomerCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void switchingTheCaptionSet_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("doubleClicks");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("limit"); // of `Bauherr` and `Straße`

        const QStringList dealer = {"Kunde", "Kommission", "Angebot / Auftrag"};
        const QStringList endCustomer = {"Bauherr", QString::fromUtf8("Straße"), "PLZ Ort"};
        QTest::newRow("none") << "DEU.txt" << 0 << dealer << 19;
        QTest::newRow("once") << "DEU.txt" << 1 << endCustomer << 0;
        QTest::newRow("twice") << "DEU.txt" << 2 << dealer << 19;
        QTest::newRow("three times") << "DEU.txt" << 3 << endCustomer << 0;
        QTest::newRow("Polish, once") << "POL.txt" << 1
                                      << QStringList{"inwestor", "ulica", "kod pocztowy,ulica"} << 0;
        QTest::newRow("Dutch, twice") << "NL.txt" << 2 << QStringList{"klant", "werk", "aanbieding / opdracht"}
                                      << 19;
    }

    void switchingTheCaptionSet()
    {
        QFETCH(QString, marker);
        QFETCH(int, doubleClicks);
        QFETCH(QStringList, captions);
        QFETCH(int, limit);

        ConfiguratorFixture f;
        f.folder.touch({marker});
        Aufmass_Kova_1 &w = f.start(true);
        browse(f);
        for (int i = 0; i < doubleClicks; ++i)
            QTest::mouseDClick(w.Label26, Qt::LeftButton);

        QCOMPARE(shownCaptions(w), captions);
        QCOMPARE(w.Bauherr->typingLimit(), limit);
        QCOMPARE(w.Strasse->typingLimit(), limit);
        QCOMPARE(w.Ort->typingLimit(), 25);
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Muster"));
    }

    // A long name typed without the limit stays when the limit returns; only
    // further typing is refused.
    void aLongNameOutlivesTheLimit()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        browse(f);
        const QString thirty = QStringLiteral("Baugemeinschaft Sonnenhang Ost");
        QCOMPARE(thirty.size(), 30);

        QTest::mouseDClick(w.Label26, Qt::LeftButton);
        typeInto(w.Bauherr, thirty);
        typeInto(w.Strasse, thirty);
        QCOMPARE(w.Bauherr->text(), thirty);
        QCOMPARE(w.Strasse->text(), thirty);

        QTest::mouseDClick(w.Label26, Qt::LeftButton);
        QCOMPARE(w.Bauherr->text(), thirty);
        w.Bauherr->end(false);
        QTest::keyClicks(w.Bauherr, QStringLiteral("xyz"));
        QCOMPARE(w.Bauherr->text(), thirty);
        // With the dealer limit a new name is cut at 19 characters.
        typeInto(w.Strasse, thirty);
        QCOMPARE(w.Strasse->text(), thirty.left(19));
    }

    void emptyingTheSideSupportDistance_data()
    {
        QTest::addColumn<QString>("distance");
        QTest::newRow("filled") << "1500";
        QTest::newRow("blanks count as filled") << " ";
        QTest::newRow("empty") << "";
    }

    void emptyingTheSideSupportDistance()
    {
        QFETCH(QString, distance);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.seitlichestuetzen->setText(distance);
        int changes = 0;
        w.seitlichestuetzen->onChange = [&changes] { ++changes; };
        const QString depth = QStringLiteral("3000");
        w.Tiefe->setText(depth);

        QTest::mouseDClick(w.Label18, Qt::LeftButton);

        QCOMPARE(w.seitlichestuetzen->text(), QString());
        QCOMPARE(changes, distance.isEmpty() ? 0 : 1);
        QCOMPARE(w.Tiefe->text(), depth); // nothing recomputed or written back
        QVERIFY(f.dialogs->calls.isEmpty());
    }
};

QTEST_MAIN(TestCustomerCaptions)
#include "tst_customer_captions.moc"
