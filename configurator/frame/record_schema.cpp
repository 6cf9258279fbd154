#include "configurator/frame/record_schema.h"

namespace record_schema {
namespace {

// Version 1: the three project tables with one column per field of the
// project record. Text fields hold the text of their box, check fields 0 or 1.
constexpr const char16_t *version1Columns[] = {
    u"\"Bauherr\" TEXT NOT NULL DEFAULT ''",
    u"\"Stra\u00DFe\" TEXT NOT NULL DEFAULT ''",
    u"\"Ort\" TEXT NOT NULL DEFAULT ''",
    u"\"Breite\" TEXT NOT NULL DEFAULT ''",
    u"\"Tiefe\" TEXT NOT NULL DEFAULT ''",
    u"\"H2\" TEXT NOT NULL DEFAULT ''",
    u"\"H1\" TEXT NOT NULL DEFAULT ''",
    u"\"Anzahlfelder\" TEXT NOT NULL DEFAULT ''",
    u"\"Feldbreite\" TEXT NOT NULL DEFAULT ''",
    u"\"Feldteilung1\" TEXT NOT NULL DEFAULT ''",
    u"\"Feldteilung2\" TEXT NOT NULL DEFAULT ''",
    u"\"Scheibent\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Scheibent\" IN (0, 1))",
    u"\"Neigungswinkel\" TEXT NOT NULL DEFAULT ''",
    u"\"tr\u00E4gerl\u00E4nge\" TEXT NOT NULL DEFAULT ''",
    u"\"Tr\u00E4gerl\u00E4ngegesamt\" TEXT NOT NULL DEFAULT ''",
    u"\"tr\u00E4gerau\u00DFen\" TEXT NOT NULL DEFAULT ''",
    u"\"St\u00FCtzweite\" TEXT NOT NULL DEFAULT ''",
    u"\"seitlichest\u00FCtzen\" TEXT NOT NULL DEFAULT ''",
    u"\"Befestigungspunkt\" TEXT NOT NULL DEFAULT ''",
    u"\"Wandschiene\" TEXT NOT NULL DEFAULT ''",
    u"\"Schneelast\" TEXT NOT NULL DEFAULT ''",
    u"\"Schneelastzone\" TEXT NOT NULL DEFAULT ''",
    u"\"Windzone\" TEXT NOT NULL DEFAULT ''",
    u"\"Geb\u00E4udeh\u00F6he\" TEXT NOT NULL DEFAULT ''",
    u"\"Rinne\" TEXT NOT NULL DEFAULT ''",
    u"\"Tr\u00E4ger\" TEXT NOT NULL DEFAULT ''",
    u"\"Verglaso\" TEXT NOT NULL DEFAULT ''",
    u"\"Verglasm\" TEXT NOT NULL DEFAULT ''",
    u"\"Scheibenh\u00F6he\" TEXT NOT NULL DEFAULT ''",
    u"\"Datum1\" TEXT NOT NULL DEFAULT ''",
    u"\"Bemerkung\" TEXT NOT NULL DEFAULT ''",
    u"\"Stahlunter\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Stahlunter\" IN (0, 1))",
    u"\"Rinne auf Wand\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Rinne auf Wand\" IN (0, 1))",
    u"\"mitseitlSt\u00FCtzen\" INTEGER NOT NULL DEFAULT 0 CHECK (\"mitseitlSt\u00FCtzen\" IN (0, 1))",
    u"\"Wandli\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Wandli\" IN (0, 1))",
    u"\"Wandre\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Wandre\" IN (0, 1))",
    u"\"Rinnemit749\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Rinnemit749\" IN (0, 1))",
    u"\"Rinnemit749539\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Rinnemit749539\" IN (0, 1))",
    u"\"763531\" INTEGER NOT NULL DEFAULT 0 CHECK (\"763531\" IN (0, 1))",
    u"\"763540\" INTEGER NOT NULL DEFAULT 0 CHECK (\"763540\" IN (0, 1))",
    u"\"Scheibenquer\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Scheibenquer\" IN (0, 1))",
    u"\"Alu\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Alu\" IN (0, 1))",
    u"\"Stahl\" INTEGER NOT NULL DEFAULT 0 CHECK (\"Stahl\" IN (0, 1))",
};

constexpr const char16_t *version1Tables[] = {u"Kunden", u"klijeci", u"klanten"};

QStringList version1()
{
    QStringList columns{QStringLiteral("\"Nr\" INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const char16_t *column : version1Columns)
        columns << QString::fromUtf16(column);
    QStringList statements;
    for (const char16_t *table : version1Tables)
        statements << QStringLiteral("CREATE TABLE %1 (\n  %2\n)")
                          .arg(quoted(QString::fromUtf16(table)), columns.join(QStringLiteral(",\n  ")));
    return statements;
}

} // namespace

int latestVersion() { return 1; }

QStringList migration(int version)
{
    switch (version) {
    case 1: return version1();
    default: return {};
    }
}

QStringList projectTables()
{
    QStringList tables;
    for (const char16_t *table : version1Tables)
        tables << QString::fromUtf16(table);
    return tables;
}

QString quoted(QStringView name)
{
    QString q = name.toString();
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace record_schema
