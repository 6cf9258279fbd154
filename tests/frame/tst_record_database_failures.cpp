// A record database that cannot be used: one clear message at start-up, a
// program that works on without records, and writes that fail whole.
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "configurator/frame/record_messages.h"
#include "configurator/frame/record_schema.h"
#include "configurator/frame/reset_lists.h"
#include "support/configurator_fixture.h"
#include "support/record_rows.h"

using Problem = RecordStoreError::Problem;
Q_DECLARE_METATYPE(RecordStoreError::Problem)

namespace {

const QString kunden = QStringLiteral("Kunden");
const QString checkInputs = QString::fromUtf8("Überprüfen Sie Ihre Eingaben!");

QString dbFile(const ConfiguratorFixture &f) { return f.folder.file(QStringLiteral("1Kunden.db")); }

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void setVersion(const QString &file, int version)
{
    const QString name = QStringLiteral("set-version");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The common error report as the last two dialog calls.
bool lastWasCommonErrorReport(const ScriptedDialogs &d)
{
    if (d.calls.size() < 2)
        return false;
    const DialogCall beep = d.calls.at(d.calls.size() - 2);
    const DialogCall box = d.calls.last();
    return beep.kind == DialogCall::Beep && box.kind == DialogCall::Message && box.text == checkInputs
        && box.title == std::optional<QString>(QStringLiteral("Fehlerbehandlung!")) && box.icon == kova::Icon::Critical;
}

} // namespace

class TestRecordDatabaseFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void anUnusableDatabaseIsReportedOnceAndTheProgramWorksOn_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("damaged: garbage bytes") << "garbage" << Problem::Damaged;
        QTest::newRow("locked by another program") << "locked" << Problem::Locked;
        QTest::newRow("unwritable: its folder is a file") << "folder is a file" << Problem::CannotOpen;
        QTest::newRow("unwritable: a link into /proc") << "proc" << Problem::CannotOpen;
        QTest::newRow("a folder in its place") << "folder" << Problem::CannotOpen;
        QTest::newRow("from a newer program") << "newer" << Problem::NewerVersion;
    }

    void anUnusableDatabaseIsReportedOnceAndTheProgramWorksOn()
    {
        QFETCH(QString, setup);
        QFETCH(Problem, problem);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const QString file = dbFile(f);
        std::unique_ptr<DatabaseLock> lock;
        if (setup == QLatin1String("garbage")) {
            f.folder.write(QStringLiteral("1Kunden.db"), QByteArray(4096, '\x13') + "no database at all");
        } else if (setup == QLatin1String("locked")) {
            addRows(file, kunden, {{{QStringLiteral("Bauherr"), QStringLiteral("Alpha")}}});
            lock = std::make_unique<DatabaseLock>(file);
            QVERIFY(lock->held());
        } else if (setup == QLatin1String("folder is a file")) {
            f.folder.write(QStringLiteral("plain"), "x");
            QVERIFY(QFile::link(f.folder.file(QStringLiteral("plain/1Kunden.db")), file));
        } else if (setup == QLatin1String("proc")) {
            QVERIFY(QFile::link(QStringLiteral("/proc/version"), file));
        } else if (setup == QLatin1String("folder")) {
            QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("1Kunden.db")));
        } else if (setup == QLatin1String("newer")) {
            addRows(file, kunden, {{{QStringLiteral("Bauherr"), QStringLiteral("Alpha")}}});
            setVersion(file, record_schema::latestVersion() + 1);
        }
        const QByteArray before = bytesOf(file);

        Aufmass_Kova_1 &w = f.start(true);
        QCOMPARE(f.dialogs->calls.size(), 1);
        const DialogCall message = f.dialogs->calls.first();
        QCOMPARE(message.kind, DialogCall::Message);
        QCOMPARE(message.icon, kova::Icon::Critical);
        QVERIFY2(message.text.contains(file), qPrintable(message.text));
        QVERIFY2(message.text.contains(recordProblemText(problem)), qPrintable(message.text));
        QVERIFY(message.text.contains(QString::fromUtf8("ohne Projektdatensätze")));

        // The window is ready for a project all the same.
        QCOMPARE(w.ComboStuetze->items(), stuetzenliste(false));
        QCOMPARE(w.Combo6->items(), scheibenhoehenliste());
        QVERIFY(w.Bauherr->hasFocus());
        QVERIFY(w.speichern->isEnabled());
        QTest::keyClicks(w.Bauherr, "Meier");
        QTest::keyClicks(w.Breite, "4000");

        // Every record command answers with the common error report.
        for (const QString &command : {QStringLiteral("speichern"), QStringLiteral("laden"),
                                       QString::fromUtf8("löschen")}) {
            f.dialogs->clearCalls();
            f.choose(command);
            QVERIFY2(lastWasCommonErrorReport(*f.dialogs), qPrintable(command));
            QCOMPARE(f.dialogs->calls.size(), 2);
        }
        QVERIFY(w.Rinne->isHidden()); // browsing did not start
        // "Neu" stops before the new record: the project stays, equal panes stay off.
        w.Feldteilung->setValue(0);
        f.dialogs->clearCalls();
        f.choose(QStringLiteral("neu1"));
        QVERIFY(lastWasCommonErrorReport(*f.dialogs));
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Meier"));
        QCOMPARE(w.Breite->text(), QStringLiteral("4000"));
        QCOMPARE(w.Feldteilung->value(), 0);

        // The file is as it was.
        lock.reset();
        QCOMPARE(bytesOf(file), before);
    }

    void aWriteThatFailsKeepsTheProjectAndCanBeRepeated()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(f.dialogs->calls.isEmpty());
        QTest::keyClicks(w.Bauherr, "Meier");
        QTest::keyClicks(w.Bemerkung, "wichtig");

        DatabaseLock lock(dbFile(f));
        QVERIFY(lock.held());
        for (const char *command : {"speichern", "neu1"}) {
            f.dialogs->clearCalls();
            f.choose(QString::fromLatin1(command));
            QCOMPARE(f.dialogs->beeps(), 1);
            QCOMPARE(f.dialogs->messages().size(), 1);
            const DialogCall report = f.dialogs->messages().first();
            QVERIFY2(report.text.contains(QStringLiteral("nicht gespeichert")), qPrintable(report.text));
            QVERIFY(report.text.contains(recordProblemText(Problem::Locked)));
            QVERIFY(report.text.contains(dbFile(f)));
            QCOMPARE(report.icon, kova::Icon::Critical);
            // The project is still there, not yet stored.
            QCOMPARE(w.Bauherr->text(), QStringLiteral("Meier"));
            QCOMPARE(w.Bemerkung->text(), QStringLiteral("wichtig"));
            QCOMPARE(w.datensaetze().current(), RecordBinding::Current::New);
        }
        lock.release();
        QVERIFY(tableRows(dbFile(f), kunden).isEmpty());

        f.dialogs->clearCalls();
        f.choose(QStringLiteral("speichern"));
        QVERIFY(f.dialogs->calls.isEmpty());
        const QList<QVariantMap> rows = tableRows(dbFile(f), kunden);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("Bemerkung")).toString(), QStringLiteral("wichtig"));
    }

    void aFailedDeleteKeepsTheRecord()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(dbFile(f), kunden, {{{QStringLiteral("Bauherr"), QStringLiteral("Alpha")}}});
        Aufmass_Kova_1 &w = f.start(true);
        QTest::keyClicks(w.Bauherr, "Beta");
        f.choose(QStringLiteral("speichern"));
        {
            DatabaseLock lock(dbFile(f));
            f.choose(QString::fromUtf8("löschen"));
            QCOMPARE(f.dialogs->messages().size(), 1);
            QVERIFY(f.dialogs->messages().first().text.contains(QString::fromUtf8("nicht gelöscht")));
            QCOMPARE(w.Bauherr->text(), QStringLiteral("Beta"));
        }
        QCOMPARE(tableRows(dbFile(f), kunden).size(), 2);
    }
};

QTEST_MAIN(TestRecordDatabaseFailures)
#include "tst_record_database_failures.moc"
