#pragma once
// The project records on disk: an SQLite database file with one project
// table per language. Every change is one transaction, so that a row is
// written whole or not at all, also when the program is killed midway.
// No widgets; each store has a connection of its own.
#include <QString>
#include <optional>
#include <stdexcept>

#include "configurator/frame/project_record.h"

// Why the database could not be used.
class RecordStoreError : public std::runtime_error {
public:
    enum class Problem {
        Damaged,      // not a database, or a damaged one
        Locked,       // another program holds a lock
        CannotOpen,   // the file cannot be opened or created
        ReadOnly,     // the file may not be written
        NewerVersion, // written by a newer program with a layout this one does not know
        WrongLayout,  // the project table is missing or lacks fields
        Failed,       // any other failure of the database
    };

    RecordStoreError(Problem problem, const QString &detail);
    Problem problem() const { return m_problem; }
    // The database's own words (English), for the message and the log.
    QString detail() const { return m_detail; }

private:
    Problem m_problem;
    QString m_detail;
};

class RecordStore {
public:
    // `connectionName` must be unique in the process.
    explicit RecordStore(const QString &connectionName);
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // Opens the database file, creating it with its tables when it is missing
    // and bringing an older layout up to date, and checks its layout version,
    // its project table and that it is writable (not every row: damage inside
    // the rows is found when they are read or written). `table` must be one of
    // record_schema::projectTables() (exact spelling); any other name is
    // refused before the file is touched.
    // Throws RecordStoreError; the store stays closed then.
    void open(const QString &file, const QString &table);
    void close();
    bool isOpen() const { return m_open; }
    QString file() const { return m_file; }
    QString table() const { return m_table; }

    // How long a statement waits for another program's lock before it fails.
    static constexpr int lockWaitMs = 1000;

    // Reading; std::nullopt when there is no such row. Throws RecordStoreError.
    std::optional<Projektdatensatz> first() const;
    std::optional<Projektdatensatz> last() const;
    std::optional<Projektdatensatz> after(qint64 key) const;
    std::optional<Projektdatensatz> before(qint64 key) const;
    std::optional<Projektdatensatz> read(qint64 key) const;
    int count() const;

    // Writes every field of the record in one transaction and returns its key.
    // A record without a key, or whose row is gone meanwhile, becomes the
    // newest row. Throws RecordStoreError; nothing is written then.
    qint64 write(const Projektdatensatz &record);
    // Deletes the row in one transaction. Throws RecordStoreError.
    void remove(qint64 key);

private:
    std::optional<Projektdatensatz> readOne(const QString &condition, const QVariantList &bound) const;
    void migrate();
    void checkLayout() const;

    QString m_connection;
    QString m_file;
    QString m_table;
    bool m_open = false;
};
