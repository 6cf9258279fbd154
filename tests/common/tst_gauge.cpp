// The bar gauge as drawn: a trough distinct from a text box, the bar in its
// colour over the share of the scale that the value takes.
#include <QImage>
#include <QtTest>

#include "common/gauge.h"

class TstGauge : public QObject {
    Q_OBJECT

private slots:
    void barCoversTheValuesShare_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("share"); // of the bar's length
        QTest::newRow("empty") << 150.0 << 0.0 << 0.0;
        QTest::newRow("half") << 150.0 << 75.0 << 0.5;
        QTest::newRow("four fifths of the column scale") << 20.0 << 16.0 << 0.8;
        QTest::newRow("beyond the scale: full") << 150.0 << 400.0 << 1.0;
        QTest::newRow("negative: empty") << 150.0 << -10.0 << 0.0;
        QTest::newRow("no scale: empty") << 0.0 << 10.0 << 0.0;
    }

    void barCoversTheValuesShare()
    {
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(double, share);
        const QColor colour(0, 255, 0);
        kova::Gauge gauge(QStringLiteral("Gauge1"));
        gauge.resize(200, 20);
        gauge.setMaximum(maximum);
        gauge.setValue(value);
        gauge.setColor(colour);
        const QImage image = gauge.grab().toImage();
        const int middle = image.height() / 2;
        // Sample the bar's length every few pixels, away from its edges.
        for (int x = 4; x < image.width() - 4; x += 4) {
            const bool inBar = x < share * image.width() - 3;
            const bool outOfBar = x > share * image.width() + 3;
            const QColor seen = image.pixelColor(x, middle);
            if (inBar)
                QVERIFY2(seen == colour, qPrintable(QStringLiteral("x %1: %2").arg(x).arg(seen.name())));
            if (outOfBar) {
                QVERIFY2(seen != colour, qPrintable(QStringLiteral("x %1 is bar").arg(x)));
                // The trough is no white text-box field.
                QVERIFY2(seen != QColor(Qt::white), qPrintable(QStringLiteral("x %1 is white").arg(x)));
            }
        }
        QCOMPARE(gauge.maximum(), maximum);
        QCOMPARE(gauge.value(), value);
        QCOMPARE(gauge.color(), colour);
    }

    // A gauge whose check could not compute shows an empty, uncoloured
    // trough, whatever it showed before; a new value shows a result again.
    void notComputedIsAnEmptyUncolouredTrough()
    {
        const QColor green(0, 255, 0);
        kova::Gauge gauge(QStringLiteral("Gauge4"));
        gauge.resize(200, 20);
        gauge.setMaximum(20);
        gauge.setValue(16);
        gauge.setColor(green);
        QVERIFY(gauge.isComputed());

        gauge.showNotComputed();
        QVERIFY(!gauge.isComputed());
        QCOMPARE(gauge.value(), 0.0);
        QVERIFY(!gauge.color().isValid());
        QVERIFY(!gauge.property("computed").toBool());
        const QImage image = gauge.grab().toImage();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                QVERIFY2(image.pixelColor(x, y) != green, qPrintable(QStringLiteral("bar at %1,%2").arg(x).arg(y)));

        gauge.setValue(8);
        QVERIFY(gauge.isComputed());
        QCOMPARE(gauge.color(), green);
        QVERIFY(gauge.grab().toImage().pixelColor(40, 10) == green);
    }
};

QTEST_MAIN(TstGauge)
#include "tst_gauge.moc"
