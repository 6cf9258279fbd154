// The record database survives the program being killed in the middle of a
// save, and keeps the project being entered when the program ends.
//
// The test executable runs itself as the program: with KOVA_RECORDS_CHILD
// set, main() opens the configurator on KOVA_RECORDS_FOLDER and, for
// "save-loop", saves projects without end, printing each completed save; for
// "quit", types a project and ends the program by its exit command.
#include <QApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>
#include <cstdio>

#include "common/program_end.h"
#include "support/configurator_fixture.h"
#include "support/record_rows.h"

namespace {

const QString kunden = QStringLiteral("Kunden");
// A long remark, so that every save writes a good part of a page.
const QString longRemark = QString(180, u'x');

Aufmass_Kova_1 *openWindow(const QString &folder)
{
    auto *w = new Aufmass_Kova_1(folder + QStringLiteral("/Kova1"));
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    return w;
}

void print(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Saves new projects, and each once more with a change, until killed.
int saveLoop(const QString &folder)
{
    Aufmass_Kova_1 *w = openWindow(folder);
    if (!w || !w->datensaetze().hasDatabase())
        return 2;
    for (int n = 1;; ++n) {
        w->Bauherr->setText(QStringLiteral("Kunde %1").arg(n));
        w->Bemerkung->setText(longRemark);
        w->speichern_Click();
        const qint64 key = w->datensaetze().currentKey();
        if (key == 0)
            return 3;
        print(QStringLiteral("saved %1 %2").arg(key).arg(n));
        w->Ort->setText(QStringLiteral("Auftrag %1").arg(n));
        w->speichern_Click();
        print(QStringLiteral("updated %1 %2").arg(key).arg(n));
        w->neu1_Click();
    }
}

int quitWithProject(QApplication &app, const QString &folder)
{
    Aufmass_Kova_1 *w = openWindow(folder);
    if (!w)
        return 2;
    w->Bauherr->setText(QStringLiteral("Ende"));
    w->Bemerkung->setText(QStringLiteral("nicht gespeichert"));
    QTimer::singleShot(0, w, [w] { w->beenden_Click(); });
    const int code = app.exec();
    delete w;
    return code;
}

int runChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    pinGermanLocale();
    installScriptedDialogs();
    const QString mode = qEnvironmentVariable("KOVA_RECORDS_CHILD");
    const QString folder = qEnvironmentVariable("KOVA_RECORDS_FOLDER");
    if (mode == QLatin1String("save-loop"))
        return saveLoop(folder);
    if (mode == QLatin1String("quit"))
        return quitWithProject(app, folder);
    return 1;
}

QProcessEnvironment childEnvironment(const QString &mode, const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOVA_RECORDS_CHILD"), mode);
    env.insert(QStringLiteral("KOVA_RECORDS_FOLDER"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QString integrityOf(const QString &file)
{
    const QString name = QStringLiteral("integrity");
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            QStringList lines;
            if (q.exec(QStringLiteral("PRAGMA integrity_check")))
                while (q.next())
                    lines << q.value(0).toString();
            verdict = lines.join(u'\n');
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return verdict;
}

} // namespace

class TestRecordCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void killedInTheMiddleOfSavesLosesNoCompletedSave()
    {
        TestDataFolder folder;
        folder.touch({QStringLiteral("DEU.txt")});
        const QString file = folder.file(QStringLiteral("1Kunden.db"));
        QMap<qint64, QString> customers; // every completed save: key -> customer
        QMap<qint64, QString> orders;    // every completed second save: key -> order

        // At least four kills, and on until one came in the middle of a write.
        int killedInsideAWrite = 0;
        for (int round = 0; round < 4 || (killedInsideAWrite == 0 && round < 16); ++round) {
            QProcess child;
            child.setProcessEnvironment(childEnvironment(QStringLiteral("save-loop"), folder.path()));
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());

            // Let it save a while, then kill it at a moment it does not expect.
            const int wanted = 20 + int(QRandomGenerator::global()->bounded(20));
            QString pending;
            int lines = 0;
            while (lines < wanted) {
                QVERIFY2(child.waitForReadyRead(20000),
                         qPrintable(QStringLiteral("no save reported; exit %1: %2")
                                        .arg(child.exitCode())
                                        .arg(QString::fromLocal8Bit(child.readAllStandardError().right(2000)))));
                pending += QString::fromLatin1(child.readAllStandardOutput());
                lines = int(pending.count(u'\n'));
            }
            QThread::usleep(QRandomGenerator::global()->bounded(3000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            pending += QString::fromLatin1(child.readAllStandardOutput());
            // A journal left behind: the kill came inside a write transaction.
            if (QFileInfo(file + QStringLiteral("-journal")).size() > 0)
                ++killedInsideAWrite;

            for (const QString &line : pending.split(u'\n', Qt::SkipEmptyParts)) {
                const QStringList parts = line.split(u' ');
                if (parts.size() != 3)
                    continue; // a line cut by the kill
                const qint64 key = parts.at(1).toLongLong();
                const int n = parts.at(2).toInt();
                if (parts.at(0) == QLatin1String("saved"))
                    customers.insert(key, QStringLiteral("Kunde %1").arg(n));
                else if (parts.at(0) == QLatin1String("updated"))
                    orders.insert(key, QStringLiteral("Auftrag %1").arg(n));
            }
            QVERIFY(!customers.isEmpty());

            QCOMPARE(integrityOf(file), QStringLiteral("ok"));
            QMap<qint64, QVariantMap> stored;
            for (const QVariantMap &row : tableRows(file, kunden))
                stored.insert(row.value(QStringLiteral("Nr")).toLongLong(), row);
            for (auto it = customers.begin(); it != customers.end(); ++it) {
                QVERIFY2(stored.contains(it.key()), qPrintable(it.value()));
                const QVariantMap row = stored.value(it.key());
                QCOMPARE(row.value(QStringLiteral("Bauherr")).toString(), it.value());
                QCOMPARE(row.value(QStringLiteral("Bemerkung")).toString(), longRemark);
                if (orders.contains(it.key()))
                    QCOMPARE(row.value(QStringLiteral("Ort")).toString(), orders.value(it.key()));
            }
            // Rows beyond the reported ones: at most one per kill, a save that
            // committed just before the kill could report it.
            QVERIFY(stored.size() - customers.size() <= round + 1);
            // Every stored row is whole: a customer and the long remark.
            for (const QVariantMap &row : stored) {
                QVERIFY(row.value(QStringLiteral("Bauherr")).toString().startsWith(QStringLiteral("Kunde ")));
                QCOMPARE(row.value(QStringLiteral("Bemerkung")).toString(), longRemark);
            }
        }
        QVERIFY(killedInsideAWrite > 0);
    }

    void endingTheProgramKeepsTheProjectBeingEntered()
    {
        TestDataFolder folder;
        folder.touch({QStringLiteral("DEU.txt")});
        QProcess child;
        child.setProcessEnvironment(childEnvironment(QStringLiteral("quit"), folder.path()));
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QList<QVariantMap> rows = tableRows(folder.file(QStringLiteral("1Kunden.db")), kunden);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("Bauherr")).toString(), QStringLiteral("Ende"));
        QCOMPARE(rows.first().value(QStringLiteral("Bemerkung")).toString(), QStringLiteral("nicht gespeichert"));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("KOVA_RECORDS_CHILD"))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestRecordCrashSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_record_crash_safety.moc"
