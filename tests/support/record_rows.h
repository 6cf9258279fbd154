#pragma once
// The project rows of a record database as a test reads and prepares them,
// through a connection of its own.
#include <QString>
#include <QVariantMap>

#include "configurator/frame/project_record.h"

// Every row of the table, oldest first, each as column name -> value (the key "Nr" included).
QList<QVariantMap> tableRows(const QString &file, const QString &table);
// Stores new rows, each given as field -> value over an empty record; their keys.
QList<qint64> addRows(const QString &file, const QString &table, const QList<QVariantMap> &rows);
// A record of the given fields over an empty one.
Projektdatensatz recordOf(const QVariantMap &fields);

// Another program's exclusive lock on a database file, held until release()
// or the end of the scope.
class DatabaseLock {
public:
    explicit DatabaseLock(const QString &file);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;
    bool held() const { return m_held; }
    void release();

private:
    QString m_name;
    bool m_held = false;
};
