// The runnable tree of a build folder: it lies inside that build folder (a
// sanitizer build has one of its own), and every build copies only the sample
// files it lacks, so that the user's edited settings, sender block and
// database survive the next build and run.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString env(const char *name) { return qEnvironmentVariable(name); }

// One build's copy of the sample data folder into `target`, as the build runs it.
bool copySampleData(const QString &target)
{
    QProcess cmake;
    cmake.start(env("KOVA_CMAKE"), {QStringLiteral("-DSOURCE=%1/data").arg(env("KOVA_SOURCE")),
                                    QStringLiteral("-DTARGET=%1").arg(target), QStringLiteral("-P"),
                                    QStringLiteral("%1/cmake/copy_missing.cmake").arg(env("KOVA_SOURCE"))});
    return cmake.waitForFinished(60000) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

} // namespace

class TestRunnableTree : public QObject {
    Q_OBJECT

private slots:
    void treeLiesInItsBuildFolder()
    {
        const QString build = QDir(env("KOVA_BUILD")).canonicalPath();
        const QString dist = QDir(env("KOVA_DIST")).canonicalPath();
        QVERIFY2(!build.isEmpty() && dist.startsWith(build + u'/'), qPrintable(dist + QStringLiteral(" / ") + build));
        QVERIFY(QFileInfo(dist + QStringLiteral("/Kova1/Kova1")).isExecutable());
        QVERIFY(QFileInfo(dist + QStringLiteral("/Plenavo")).isExecutable());
        QVERIFY(QFileInfo::exists(dist + QStringLiteral("/KOVA1.INI")));
    }

    void secondBuildKeepsTheUsersFiles()
    {
        QTemporaryDir target;
        QVERIFY(copySampleData(target.path()));
        const QString sample = env("KOVA_SOURCE") + QStringLiteral("/data");
        QCOMPARE(contentOf(target.filePath(QStringLiteral("KOVA1.INI"))),
                 contentOf(sample + QStringLiteral("/KOVA1.INI")));
        QVERIFY(QFileInfo::exists(target.filePath(QStringLiteral("P749540.wmf"))));

        // The user edits the settings and the sender block and keeps records;
        // a sample picture goes missing.
        write(target.filePath(QStringLiteral("KOVA1.INI")), "3\r\n");
        write(target.filePath(QStringLiteral("ABS.txt")), "Eigene Firma,Hauptstr. 1\r\n");
        write(target.filePath(QStringLiteral("1Kunden.db")), "records");
        QVERIFY(QFile::remove(target.filePath(QStringLiteral("P749540.wmf"))));

        QVERIFY(copySampleData(target.path()));
        QCOMPARE(contentOf(target.filePath(QStringLiteral("KOVA1.INI"))), QByteArray("3\r\n"));
        QCOMPARE(contentOf(target.filePath(QStringLiteral("ABS.txt"))), QByteArray("Eigene Firma,Hauptstr. 1\r\n"));
        QCOMPARE(contentOf(target.filePath(QStringLiteral("1Kunden.db"))), QByteArray("records"));
        QCOMPARE(contentOf(target.filePath(QStringLiteral("P749540.wmf"))),
                 contentOf(sample + QStringLiteral("/P749540.wmf")));
    }
};

QTEST_GUILESS_MAIN(TestRunnableTree)
#include "tst_runnable_tree.moc"
