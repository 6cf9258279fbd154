// The pixels the start window asks for beyond its page by the screen's pixel
// ratio: one where the desktop's size steps of whole device pixels can take
// a logical pixel off, none at whole-number scales or fine ones.
#include <QtTest>

#include "launcher/plenavo.h"

class TstSizeStepSlack : public QObject {
    Q_OBJECT
private slots:
    void slackByPixelRatio_data();
    void slackByPixelRatio();
};

void TstSizeStepSlack::slackByPixelRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("slack");

    QTest::newRow("100 %") << 1.0 << 0;
    QTest::newRow("125 %") << 1.25 << 0;
    QTest::newRow("150 %") << 1.5 << 1;
    QTest::newRow("175 %") << 1.75 << 1;
    QTest::newRow("200 %") << 2.0 << 0;
    QTest::newRow("250 %") << 2.5 << 1;
    QTest::newRow("300 %") << 3.0 << 0;
}

void TstSizeStepSlack::slackByPixelRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, slack);
    QCOMPARE(sizeStepSlackFor(ratio), slack);
}

QTEST_MAIN(TstSizeStepSlack)
#include "tst_size_step_slack.moc"
