#include "configurator/frame/record_store.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "configurator/frame/record_schema.h"

using record_schema::quoted;

namespace {

// The primary result codes of SQLite that say what went wrong.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteReadOnly = 8;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteCantOpen = 14;
constexpr int sqliteNotADatabase = 26;

RecordStoreError::Problem problemOf(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF;
    if (!ok)
        return RecordStoreError::Problem::Failed;
    switch (code) {
    case sqliteBusy:
    case sqliteLocked: return RecordStoreError::Problem::Locked;
    case sqliteReadOnly: return RecordStoreError::Problem::ReadOnly;
    case sqliteCorrupt:
    case sqliteNotADatabase: return RecordStoreError::Problem::Damaged;
    case sqliteCantOpen: return RecordStoreError::Problem::CannotOpen;
    default: return RecordStoreError::Problem::Failed;
    }
}

[[noreturn]] void fail(const QSqlError &error)
{
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    throw RecordStoreError(problemOf(error), detail);
}

void exec(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        fail(query.lastError());
}

void exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    exec(query, sql);
}

// A write transaction that takes the write lock at once; rolled back unless
// committed, also when an exception leaves the scope.
class WriteTransaction {
public:
    explicit WriteTransaction(const QSqlDatabase &db) : m_db(db) { exec(m_db, QStringLiteral("BEGIN IMMEDIATE")); }
    ~WriteTransaction()
    {
        if (!m_committed) {
            QSqlQuery rollback(m_db);
            rollback.exec(QStringLiteral("ROLLBACK"));
        }
    }
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    void commit()
    {
        exec(m_db, QStringLiteral("COMMIT"));
        m_committed = true;
    }

private:
    QSqlDatabase m_db;
    bool m_committed = false;
};

QString columnList()
{
    QStringList names{quoted(record_schema::keyColumn)};
    for (const ProjectField &f : projectFields())
        names << quoted(f.name);
    return names.join(QStringLiteral(", "));
}

// The value as the table keeps it: a text never NULL, a check 0 or 1.
QVariant stored(const ProjectField &field, const QVariant &value)
{
    if (field.kind == FieldKind::Check)
        return value.toInt() != 0 ? 1 : 0;
    const QString text = value.toString();
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

Projektdatensatz recordFrom(const QSqlQuery &query)
{
    Projektdatensatz record;
    record.Nr = query.value(0).toLongLong();
    int column = 1;
    for (const ProjectField &f : projectFields()) {
        const QVariant v = query.value(column++);
        record.values << (f.kind == FieldKind::Check ? QVariant(v.toInt()) : QVariant(v.toString()));
    }
    return record;
}

} // namespace

RecordStoreError::RecordStoreError(Problem problem, const QString &detail)
    : std::runtime_error(detail.toStdString()), m_problem(problem), m_detail(detail)
{
}

RecordStore::RecordStore(const QString &connectionName) : m_connection(connectionName) {}

RecordStore::~RecordStore() { close(); }

void RecordStore::close()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

void RecordStore::open(const QString &file, const QString &table)
{
    close();
    m_file = file;
    m_table = table;
    // Only the project tables of the program are ever named in a statement.
    if (!record_schema::projectTables().contains(table))
        throw RecordStoreError(RecordStoreError::Problem::WrongLayout,
                               QStringLiteral("%1 is no project table").arg(quoted(table)));
    const QFileInfo info(file);
    if (info.exists() && !info.isFile())
        throw RecordStoreError(RecordStoreError::Problem::CannotOpen, QStringLiteral("not a regular file"));
    try {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));
        if (!db.open())
            fail(db.lastError());
        // Every commit reaches the disk before the program goes on.
        exec(db, QStringLiteral("PRAGMA synchronous = FULL"));
        // Opening checks what it needs, not the whole file: the layout version
        // (read from the file's header, which also rolls back a transaction
        // that a killed program left behind) and the project table. A file
        // that is no database fails here; damage inside the rows shows when
        // they are read or written, and is reported then.
        migrate();
        checkLayout();
    } catch (...) {
        close();
        throw;
    }
    m_open = true;
}

// Brings the layout up to the latest version in one transaction. The write
// lock it takes also proves that the file may be written.
void RecordStore::migrate()
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    WriteTransaction transaction(db);
    QSqlQuery query(db);
    exec(query, QStringLiteral("PRAGMA user_version"));
    const int version = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    const int latest = record_schema::latestVersion();
    if (version > latest)
        throw RecordStoreError(RecordStoreError::Problem::NewerVersion,
                               QStringLiteral("layout version %1, this program knows up to %2").arg(version).arg(latest));
    for (int next = version + 1; next <= latest; ++next)
        for (const QString &statement : record_schema::migration(next))
            exec(db, statement);
    if (version != latest)
        exec(db, QStringLiteral("PRAGMA user_version = %1").arg(latest));
    transaction.commit();
}

void RecordStore::checkLayout() const
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    exec(query, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(m_table)));
    QSet<QString> columns;
    while (query.next())
        columns.insert(query.value(1).toString());
    if (columns.isEmpty())
        throw RecordStoreError(RecordStoreError::Problem::WrongLayout,
                               QStringLiteral("no table %1").arg(quoted(m_table)));
    QStringList missing;
    if (!columns.contains(QString::fromUtf16(record_schema::keyColumn)))
        missing << QString::fromUtf16(record_schema::keyColumn);
    for (const ProjectField &f : projectFields())
        if (!columns.contains(f.name.toString()))
            missing << f.name.toString();
    if (!missing.isEmpty())
        throw RecordStoreError(RecordStoreError::Problem::WrongLayout,
                               QStringLiteral("table %1 lacks %2").arg(quoted(m_table), missing.join(u", ")));
}

std::optional<Projektdatensatz> RecordStore::readOne(const QString &condition, const QVariantList &bound) const
{
    if (!m_open)
        throw RecordStoreError(RecordStoreError::Problem::Failed, QStringLiteral("the database is not open"));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1 FROM %2 %3 LIMIT 1").arg(columnList(), quoted(m_table), condition)))
        fail(query.lastError());
    for (const QVariant &v : bound)
        query.addBindValue(v);
    if (!query.exec())
        fail(query.lastError());
    if (!query.next()) {
        if (query.lastError().isValid())
            fail(query.lastError());
        return std::nullopt;
    }
    return recordFrom(query);
}

std::optional<Projektdatensatz> RecordStore::first() const
{
    return readOne(QStringLiteral("ORDER BY \"Nr\" ASC"), {});
}

std::optional<Projektdatensatz> RecordStore::last() const
{
    return readOne(QStringLiteral("ORDER BY \"Nr\" DESC"), {});
}

std::optional<Projektdatensatz> RecordStore::after(qint64 key) const
{
    return readOne(QStringLiteral("WHERE \"Nr\" > ? ORDER BY \"Nr\" ASC"), {key});
}

std::optional<Projektdatensatz> RecordStore::before(qint64 key) const
{
    return readOne(QStringLiteral("WHERE \"Nr\" < ? ORDER BY \"Nr\" DESC"), {key});
}

std::optional<Projektdatensatz> RecordStore::read(qint64 key) const
{
    return readOne(QStringLiteral("WHERE \"Nr\" = ?"), {key});
}

int RecordStore::count() const
{
    if (!m_open)
        throw RecordStoreError(RecordStoreError::Problem::Failed, QStringLiteral("the database is not open"));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    exec(query, QStringLiteral("SELECT count(*) FROM %1").arg(quoted(m_table)));
    return query.next() ? query.value(0).toInt() : 0;
}

qint64 RecordStore::write(const Projektdatensatz &record)
{
    if (!m_open)
        throw RecordStoreError(RecordStoreError::Problem::Failed, QStringLiteral("the database is not open"));
    const auto fields = projectFields();
    if (record.values.size() != qsizetype(fields.size()))
        throw RecordStoreError(RecordStoreError::Problem::Failed,
                               QStringLiteral("a record of %1 fields, the table has %2")
                                   .arg(record.values.size())
                                   .arg(fields.size()));
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    WriteTransaction transaction(db);
    qint64 key = 0;
    if (record.Nr > 0) {
        QStringList assignments;
        for (const ProjectField &f : fields)
            assignments << quoted(f.name) + QStringLiteral(" = ?");
        QSqlQuery update(db);
        if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE \"Nr\" = ?")
                                .arg(quoted(m_table), assignments.join(QStringLiteral(", ")))))
            fail(update.lastError());
        for (size_t i = 0; i < fields.size(); ++i)
            update.addBindValue(stored(fields[i], record.values.at(qsizetype(i))));
        update.addBindValue(record.Nr);
        if (!update.exec())
            fail(update.lastError());
        if (update.numRowsAffected() == 1)
            key = record.Nr;
    }
    if (key == 0) {
        // A new record, or one whose row another program deleted meanwhile:
        // it is kept as the newest row rather than lost.
        QStringList names;
        QStringList marks;
        for (const ProjectField &f : fields) {
            names << quoted(f.name);
            marks << QStringLiteral("?");
        }
        QSqlQuery insert(db);
        if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quoted(m_table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
            fail(insert.lastError());
        for (size_t i = 0; i < fields.size(); ++i)
            insert.addBindValue(stored(fields[i], record.values.at(qsizetype(i))));
        if (!insert.exec())
            fail(insert.lastError());
        key = insert.lastInsertId().toLongLong();
    }
    transaction.commit();
    return key;
}

void RecordStore::remove(qint64 key)
{
    if (!m_open)
        throw RecordStoreError(RecordStoreError::Problem::Failed, QStringLiteral("the database is not open"));
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    WriteTransaction transaction(db);
    QSqlQuery remove(db);
    if (!remove.prepare(QStringLiteral("DELETE FROM %1 WHERE \"Nr\" = ?").arg(quoted(m_table))))
        fail(remove.lastError());
    remove.addBindValue(key);
    if (!remove.exec())
        fail(remove.lastError());
    transaction.commit();
}
