// The bench's verdict on its medians: each row names the bounds it fell short
// of, and the last lines name each kind of bound that fell short, and only
// those: a keystroke at the machine's 0.1 ms while every ratio holds is not a
// dependency on the data folder.
#include <QtTest>

#include "bench/bench_verdict.h"

using kova::bench::Bounds;
using kova::bench::Timing;

namespace {

const Bounds keystroke{1.2, 0.1};
const Bounds repeatedAction{1.2, 0};
const Bounds noBounds{};

const QString dataFolderLine = QStringLiteral(
    "SOME ACTIONS DEPEND ON THE SIZE OF THE DATA FOLDER: over 1.2 times as long on the large folder as on the small one");
const QString keystrokeLine = QStringLiteral(
    "SOME KEYSTROKES ARE NOT BELOW 0.1 ms, A TIME OF THIS MACHINE: run the bench again on a quiet machine");

// Medians in milliseconds on the small and on the large folder.
struct Medians {
    double small, large;
};

} // namespace

Q_DECLARE_METATYPE(Medians)

class TstBenchVerdict : public QObject {
    Q_OBJECT

private slots:
    void endings_data()
    {
        QTest::addColumn<Medians>("startUp");
        QTest::addColumn<Medians>("widthKey");
        QTest::addColumn<Medians>("depthKey");
        QTest::addColumn<Medians>("move");
        QTest::addColumn<QString>("widthRow");
        QTest::addColumn<QStringList>("expected");

        const Medians quick{0.043, 0.044};
        const Medians move{0.89, 0.91};
        QTest::newRow("every action within its bounds") << Medians{4.9, 4.2} << quick << quick << move << QString()
                                                        << QStringList{};
        // A busy machine: every ratio holds, a keystroke reaches 0.1 ms.
        QTest::newRow("keystroke slow on both folders")
            << Medians{4.9, 4.2} << Medians{0.102, 0.103} << Medians{0.098, 0.099} << move
            << QStringLiteral("  not below 0.1 ms") << QStringList{keystrokeLine};
        QTest::newRow("keystroke at the bound exactly") << Medians{4.9, 4.2} << Medians{0.1, 0.1} << quick << move
                                                        << QStringLiteral("  not below 0.1 ms")
                                                        << QStringList{keystrokeLine};
        QTest::newRow("both keystrokes slow, one line")
            << Medians{4.9, 4.2} << Medians{0.29, 0.29} << Medians{0.29, 0.3} << move
            << QStringLiteral("  not below 0.1 ms") << QStringList{keystrokeLine};
        QTest::newRow("record move grows with the folder")
            << Medians{4.9, 4.2} << quick << quick << Medians{0.89, 1.5} << QString() << QStringList{dataFolderLine};
        QTest::newRow("ratio at the bound exactly") << Medians{4.9, 4.2} << quick << quick << Medians{1.0, 1.2}
                                                    << QString() << QStringList{};
        // A keystroke that waits on the large folder only falls short of both.
        QTest::newRow("keystroke slow on the large folder only")
            << Medians{4.9, 4.2} << Medians{0.043, 0.54} << quick << move
            << QStringLiteral("  over 1.2 times the small folder  not below 0.1 ms")
            << QStringList{dataFolderLine, keystrokeLine};
        QTest::newRow("keystroke grows with the folder below 0.1 ms")
            << Medians{4.9, 4.2} << Medians{0.043, 0.06} << quick << move
            << QStringLiteral("  over 1.2 times the small folder") << QStringList{dataFolderLine};
        QTest::newRow("start-up has no bound") << Medians{4.0, 40.0} << quick << quick << move << QString()
                                               << QStringList{};
    }

    void endings()
    {
        QFETCH(Medians, startUp);
        QFETCH(Medians, widthKey);
        QFETCH(Medians, depthKey);
        QFETCH(Medians, move);
        QFETCH(QString, widthRow);
        QFETCH(QStringList, expected);

        const std::vector<Timing> timings{
            {startUp.small, startUp.large, noBounds},
            {widthKey.small, widthKey.large, keystroke},
            {depthKey.small, depthKey.large, keystroke},
            {move.small, move.large, repeatedAction},
        };
        QCOMPARE(kova::bench::rowVerdict(timings[1]), widthRow);
        QCOMPARE(kova::bench::endings(timings), expected);
    }
};

QTEST_GUILESS_MAIN(TstBenchVerdict)
#include "tst_bench_verdict.moc"
