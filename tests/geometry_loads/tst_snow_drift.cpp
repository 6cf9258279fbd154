// Answers to the height and balcony questions of the snow-drift options.
#include <QLocale>
#include <QtTest>

#include "configurator/geometry_loads/snow_drift.h"

using namespace kova::geo;

Q_DECLARE_METATYPE(kova::geo::HeightVerdict)

class TestSnowDrift : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void heightDifferenceAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<float>("height");
        QTest::addColumn<HeightVerdict>("verdict");
        QTest::newRow("empty or Cancel") << "" << 0.0f << HeightVerdict::Untick;
        QTest::newRow("0") << "0" << 0.0f << HeightVerdict::Untick;
        QTest::newRow("no number") << "hoch" << 0.0f << HeightVerdict::Untick;
        QTest::newRow("1 mm") << "1" << 0.001f << HeightVerdict::AskAgain;
        QTest::newRow("300 mm") << "300" << 0.3f << HeightVerdict::AskAgain;
        QTest::newRow("500 mm") << "500" << 0.5f << HeightVerdict::AskAgain;
        QTest::newRow("501 mm") << "501" << 0.501f << HeightVerdict::Accept;
        QTest::newRow("1200 mm") << "1200" << 1.2f << HeightVerdict::Accept;
        QTest::newRow("default 5000") << "5000" << 5.0f << HeightVerdict::Accept;
        QTest::newRow("comma ends the number") << "2500,5" << 2.5f << HeightVerdict::Accept;
        QTest::newRow("point is a decimal") << "2500.5" << 2.5005f << HeightVerdict::Accept;
        QTest::newRow("negative refused") << "-100" << -0.1f << HeightVerdict::AskAgain;
        QTest::newRow("large negative refused") << "-5000" << -5.0f << HeightVerdict::AskAgain;
        QTest::newRow("too large for a number refused") << "1E400" << 0.0f << HeightVerdict::AskAgain;
        QTest::newRow("too small to represent reads 0") << "1E-400" << 0.0f << HeightVerdict::Untick;
    }
    void heightDifferenceAnswer()
    {
        QFETCH(QString, answer);
        const HeightDifferenceAnswer a = kova::geo::heightDifferenceAnswer(answer);
        QTEST(a.Hoehendifferenz, "height");
        QTEST(a.verdict, "verdict");
    }

    void balconyDepthAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<float>("depth");
        QTest::newRow("default") << "1500" << 1500.0f;
        QTest::newRow("Cancel") << "" << 0.0f;
        QTest::newRow("leading number") << "1200 mm" << 1200.0f;
    }
    void balconyDepthAnswer()
    {
        QFETCH(QString, answer);
        QTEST(kova::geo::balconyDepthAnswer(answer), "depth");
    }
};

QTEST_GUILESS_MAIN(TestSnowDrift)
#include "tst_snow_drift.moc"
