// The record database without the window: layout and versions, the order of
// the rows, whole-row writes, and the failures that keep the store closed.
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "configurator/frame/project_record.h"
#include "configurator/frame/record_schema.h"
#include "configurator/frame/record_store.h"
#include "support/record_rows.h"

using Problem = RecordStoreError::Problem;
Q_DECLARE_METATYPE(RecordStoreError::Problem)

namespace {

// A connection of the test's own to a database file; closed at the end of the scope.
class RawConnection {
public:
    explicit RawConnection(const QString &file)
    {
        static int n = 0;
        m_name = QStringLiteral("raw-%1").arg(++n);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    ~RawConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return q.exec(sql);
    }
    QVariant value(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    QStringList column(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        QStringList out;
        if (q.exec(sql))
            while (q.next())
                out << q.value(0).toString();
        return out;
    }

private:
    QString m_name;
};

QString fieldText(const Projektdatensatz &r, const char *field) { return r.text(QString::fromUtf8(field)); }

} // namespace

class TestRecordStore : public QObject {
    Q_OBJECT

private slots:
    void createdWithThreeTablesOfEveryField()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("1Kunden.db"));
        {
            RecordStore store(QStringLiteral("create"));
            store.open(file, QStringLiteral("klijeci"));
            QVERIFY(store.isOpen());
            QCOMPARE(store.count(), 0);
            QVERIFY(!store.first());
        }
        RawConnection raw(file);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), record_schema::latestVersion());
        QStringList expected{QStringLiteral("Nr")};
        for (const ProjectField &f : projectFields())
            expected << f.name.toString();
        QCOMPARE(projectFields().size(), size_t(43));
        for (const QString &table : {QStringLiteral("Kunden"), QStringLiteral("klijeci"), QStringLiteral("klanten")})
            QCOMPARE(raw.column(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)), expected);
        // The layout itself keeps check fields to 0 and 1 and texts out of NULL.
        QVERIFY(!raw.exec(QStringLiteral("INSERT INTO \"Kunden\" (\"Alu\") VALUES (5)")));
        QVERIFY(!raw.exec(QStringLiteral("INSERT INTO \"Kunden\" (\"Bauherr\") VALUES (NULL)")));
    }

    void rowsKeepTheirOrderAndEveryField()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("1Kunden.db"));
        RecordStore store(QStringLiteral("order"));
        store.open(file, QStringLiteral("Kunden"));

        QList<qint64> keys;
        for (const char *name : {"Alpha", "Beta", "Gamma"})
            keys << store.write(recordOf({{QStringLiteral("Bauherr"), QString::fromUtf8(name)}}));
        QVERIFY(keys[0] < keys[1] && keys[1] < keys[2]);
        QCOMPARE(fieldText(*store.first(), "Bauherr"), QStringLiteral("Alpha"));
        QCOMPARE(fieldText(*store.last(), "Bauherr"), QStringLiteral("Gamma"));
        QCOMPARE(fieldText(*store.after(keys[0]), "Bauherr"), QStringLiteral("Beta"));
        QCOMPARE(fieldText(*store.before(keys[2]), "Bauherr"), QStringLiteral("Beta"));
        QVERIFY(!store.after(keys[2]));
        QVERIFY(!store.before(keys[0]));

        // A write stores every field of the record, names with umlauts and
        // blanks included; check values other than 0 count as ticked.
        Projektdatensatz beta = *store.read(keys[1]);
        beta.setValue(u"Stra\u00DFe", QString::fromUtf8("Hauptstraße 1"));
        beta.setValue(u"Tr\u00E4gerl\u00E4ngegesamt", QStringLiteral("4711"));
        beta.setValue(u"Rinne auf Wand", 1);
        beta.setValue(u"Rinnemit749539", 7);
        beta.setValue(u"Bemerkung", QString()); // a null text is stored as empty
        QCOMPARE(store.write(beta), keys[1]);
        const Projektdatensatz back = *store.read(keys[1]);
        QCOMPARE(back.text(u"Stra\u00DFe"), QString::fromUtf8("Hauptstraße 1"));
        QCOMPARE(back.text(u"Tr\u00E4gerl\u00E4ngegesamt"), QStringLiteral("4711"));
        QCOMPARE(back.check(u"Rinne auf Wand"), 1);
        QCOMPARE(back.check(u"Rinnemit749539"), 1);
        QCOMPARE(back.check(u"Rinnemit749"), 0);
        QCOMPARE(store.count(), 3);

        // Deleting the newest row never gives its key to the next new one.
        store.remove(keys[2]);
        const qint64 delta = store.write(recordOf({{QStringLiteral("Bauherr"), QStringLiteral("Delta")}}));
        QVERIFY(delta > keys[2]);
        QCOMPARE(fieldText(*store.last(), "Bauherr"), QStringLiteral("Delta"));

        // A record whose row another program deleted meanwhile is kept as the newest row.
        store.remove(keys[0]);
        Projektdatensatz alpha = recordOf({{QStringLiteral("Bauherr"), QStringLiteral("Alpha neu")}});
        alpha.Nr = keys[0];
        const qint64 again = store.write(alpha);
        QVERIFY(again > delta);
        QCOMPARE(fieldText(*store.last(), "Bauherr"), QStringLiteral("Alpha neu"));
        QCOMPARE(store.count(), 3);
    }

    void reopeningKeepsTheRowsAndTheLayout()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("1Kunden.db"));
        addRows(file, QStringLiteral("klanten"), {{{QStringLiteral("Bauherr"), QStringLiteral("de Vries")}}});
        RecordStore store(QStringLiteral("reopen"));
        store.open(file, QStringLiteral("klanten"));
        QCOMPARE(store.count(), 1);
        QCOMPARE(fieldText(*store.first(), "Bauherr"), QStringLiteral("de Vries"));
        store.close();
        store.open(file, QStringLiteral("Kunden"));
        QCOMPARE(store.count(), 0);
    }

    void unusableFilesKeepTheStoreClosed_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("garbage bytes") << "garbage" << Problem::Damaged;
        QTest::newRow("a folder of that name") << "folder" << Problem::CannotOpen;
        QTest::newRow("its folder is a file") << "folder is a file" << Problem::CannotOpen;
        QTest::newRow("a link to a system file") << "proc" << Problem::CannotOpen;
        QTest::newRow("locked by another program") << "locked" << Problem::Locked;
        QTest::newRow("written by a newer program") << "newer" << Problem::NewerVersion;
        QTest::newRow("table without a field") << "lacking" << Problem::WrongLayout;
    }

    void unusableFilesKeepTheStoreClosed()
    {
        QFETCH(QString, setup);
        QFETCH(Problem, problem);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("1Kunden.db"));
        std::unique_ptr<RawConnection> locker;
        if (setup == QLatin1String("garbage")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, '\x5a'));
        } else if (setup == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("1Kunden.db")));
        } else if (setup == QLatin1String("folder is a file")) {
            QFile plain(dir.filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.close();
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("plain/1Kunden.db")), file));
        } else if (setup == QLatin1String("proc")) {
            QVERIFY(QFile::link(QStringLiteral("/proc/version"), file));
        } else if (setup == QLatin1String("locked")) {
            addRows(file, QStringLiteral("Kunden"), {{{QStringLiteral("Bauherr"), QStringLiteral("Meier")}}});
            locker = std::make_unique<RawConnection>(file);
            QVERIFY(locker->exec(QStringLiteral("BEGIN EXCLUSIVE")));
        } else if (setup == QLatin1String("newer")) {
            addRows(file, QStringLiteral("Kunden"), {});
            RawConnection raw(file);
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(record_schema::latestVersion() + 1)));
        } else if (setup == QLatin1String("lacking")) {
            RawConnection raw(file);
            QVERIFY(raw.exec(QStringLiteral("CREATE TABLE \"Kunden\" (\"Nr\" INTEGER PRIMARY KEY, \"Bauherr\" TEXT)")));
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(record_schema::latestVersion())));
        }
        QByteArray content;
        if (QFileInfo(file).isFile()) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                content = f.readAll();
        }

        RecordStore store(QStringLiteral("unusable"));
        try {
            store.open(file, QStringLiteral("Kunden"));
            QFAIL("the store opened");
        } catch (const RecordStoreError &e) {
            QCOMPARE(e.problem(), problem);
            QVERIFY(!e.detail().isEmpty());
        }
        QVERIFY(!store.isOpen());
        QVERIFY_THROWS_EXCEPTION(RecordStoreError, store.first());
        // Nothing was written into a file the store refused.
        if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
        }
    }

    void onlyTheProjectTablesOpen_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("another spelling of a project table") << "kunden";
        QTest::newRow("the catalogue of the database") << "sqlite_master";
        QTest::newRow("a statement in the name") << "Kunden\"; DROP TABLE \"Kunden\"; --";
        QTest::newRow("empty") << "";
    }

    void onlyTheProjectTablesOpen()
    {
        QFETCH(QString, table);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("1Kunden.db"));
        addRows(file, QStringLiteral("Kunden"), {{{QStringLiteral("Bauherr"), QStringLiteral("Meier")}}});
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray content = before.readAll();
        before.close();

        RecordStore store(QStringLiteral("foreign-table"));
        try {
            store.open(file, table);
            QFAIL("a table outside the project tables was opened");
        } catch (const RecordStoreError &e) {
            QCOMPARE(e.problem(), Problem::WrongLayout);
        }
        QVERIFY(!store.isOpen());
        QVERIFY_THROWS_EXCEPTION(RecordStoreError, store.first());
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
        // A refused name creates no database either.
        const QString fresh = dir.filePath(QStringLiteral("frisch.db"));
        QVERIFY_THROWS_EXCEPTION(RecordStoreError, store.open(fresh, table));
        QVERIFY(!QFileInfo::exists(fresh));
    }

    void aWriteAgainstALockFailsWholeAndLaterSucceeds()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("1Kunden.db"));
        RecordStore store(QStringLiteral("lockedwrite"));
        store.open(file, QStringLiteral("Kunden"));
        const qint64 key = store.write(recordOf({{QStringLiteral("Bauherr"), QStringLiteral("Meier")}}));

        Projektdatensatz changed = *store.read(key);
        changed.setValue(u"Breite", QStringLiteral("5000"));
        changed.setValue(u"Bemerkung", QStringLiteral("neu"));
        {
            RawConnection other(file);
            QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QElapsedTimer waited;
            waited.start();
            try {
                store.write(changed);
                QFAIL("written through another program's lock");
            } catch (const RecordStoreError &e) {
                QCOMPARE(e.problem(), Problem::Locked);
            }
            QVERIFY(waited.elapsed() >= RecordStore::lockWaitMs / 2); // it waited for the lock first
            QVERIFY_THROWS_EXCEPTION(RecordStoreError,
                                     store.write(recordOf({{QStringLiteral("Bauherr"), QStringLiteral("Neu")}})));
            QVERIFY_THROWS_EXCEPTION(RecordStoreError, store.remove(key));
            other.exec(QStringLiteral("ROLLBACK"));
        }
        // Nothing of the failed writes arrived, and the store works on.
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.read(key)->text(u"Breite"), QString());
        QCOMPARE(store.write(changed), key);
        QCOMPARE(store.read(key)->text(u"Breite"), QStringLiteral("5000"));
        QCOMPARE(store.read(key)->text(u"Bemerkung"), QStringLiteral("neu"));
    }

    void twoStoresOnOneFile()
    {
        // Every window has a connection of its own; both see each other's rows.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("1Kunden.db"));
        RecordStore a(QStringLiteral("window-a"));
        RecordStore b(QStringLiteral("window-b"));
        a.open(file, QStringLiteral("Kunden"));
        b.open(file, QStringLiteral("Kunden"));
        a.write(recordOf({{QStringLiteral("Bauherr"), QStringLiteral("A")}}));
        b.write(recordOf({{QStringLiteral("Bauherr"), QStringLiteral("B")}}));
        QCOMPARE(a.count(), 2);
        QCOMPARE(fieldText(*b.first(), "Bauherr"), QStringLiteral("A"));
    }
};

QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_record_store.moc"
