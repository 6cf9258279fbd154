#include "record_rows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include "configurator/frame/record_schema.h"
#include "configurator/frame/record_store.h"

namespace {
QString readerName()
{
    static int n = 0;
    return QStringLiteral("test-reader-%1").arg(++n);
}
} // namespace

QList<QVariantMap> tableRows(const QString &file, const QString &table)
{
    QList<QVariantMap> rows;
    const QString name = readerName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY \"Nr\"").arg(record_schema::quoted(table)))) {
                while (q.next()) {
                    QVariantMap row;
                    const QSqlRecord r = q.record();
                    for (int i = 0; i < r.count(); ++i)
                        row.insert(r.fieldName(i), r.value(i));
                    rows << row;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

Projektdatensatz recordOf(const QVariantMap &fields)
{
    Projektdatensatz record = Projektdatensatz::leer();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.setValue(it.key(), it.value());
    return record;
}

QList<qint64> addRows(const QString &file, const QString &table, const QList<QVariantMap> &rows)
{
    QList<qint64> keys;
    RecordStore store(readerName());
    store.open(file, table);
    for (const QVariantMap &row : rows)
        keys << store.write(recordOf(row));
    return keys;
}

DatabaseLock::DatabaseLock(const QString &file) : m_name(readerName())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

DatabaseLock::~DatabaseLock()
{
    release();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

void DatabaseLock::release()
{
    if (!m_held)
        return;
    QSqlQuery(QSqlDatabase::database(m_name, false)).exec(QStringLiteral("ROLLBACK"));
    m_held = false;
}
