#pragma once
// The layout of the record database and its versions. The database carries
// its version in PRAGMA user_version; each migration brings a database from
// the version before it to its own. Migrations are never changed once
// released: a new layout comes as a new migration.
#include <QStringList>

namespace record_schema {

// The version this program writes and reads.
int latestVersion();

// The statements that bring a database of version `version - 1` to `version`
// (1 <= version <= latestVersion()).
QStringList migration(int version);

// The project tables, one per language of the program.
QStringList projectTables();

// The key column of the project tables: it orders the rows, oldest first.
inline constexpr char16_t keyColumn[] = u"Nr";

// A name as a quoted SQL identifier.
QString quoted(QStringView name);

} // namespace record_schema
