#include "configurator/frame/record_messages.h"

namespace {

struct ProblemText {
    RecordStoreError::Problem problem;
    const char16_t *text;
};

constexpr ProblemText problemTexts[] = {
    {RecordStoreError::Problem::Damaged, u"Die Datei ist besch\u00E4digt oder keine Projektdatenbank."},
    {RecordStoreError::Problem::Locked, u"Die Datei ist von einem anderen Programm gesperrt."},
    {RecordStoreError::Problem::CannotOpen, u"Die Datei kann nicht ge\u00F6ffnet oder angelegt werden."},
    {RecordStoreError::Problem::ReadOnly, u"Die Datei darf nicht beschrieben werden."},
    {RecordStoreError::Problem::NewerVersion, u"Die Datei stammt von einer neueren Programmversion."},
    {RecordStoreError::Problem::WrongLayout, u"Die Datei enth\u00E4lt keine passende Projekttabelle."},
    {RecordStoreError::Problem::Failed, u"Die Datenbank meldet einen Fehler."},
};

QString reasonLines(const QString &file, const RecordStoreError &error)
{
    return QStringLiteral("%1\n%2\n(%3)").arg(file, recordProblemText(error.problem()), error.detail());
}

} // namespace

QString recordProblemText(RecordStoreError::Problem problem)
{
    for (const ProblemText &p : problemTexts)
        if (p.problem == problem)
            return QString::fromUtf16(p.text);
    return QString();
}

QString databaseUnavailableText(const QString &file, const RecordStoreError &error)
{
    return QString::fromUtf16(u"Die Projektdatenbank kann nicht benutzt werden:\n%1\n\n"
                              u"Das Programm arbeitet ohne Projektdatens\u00E4tze weiter; "
                              u"Projekte k\u00F6nnen nicht gespeichert, geladen oder gel\u00F6scht werden.")
        .arg(reasonLines(file, error));
}

QString recordActionFailedText(RecordAction action, const QString &file, const RecordStoreError &error)
{
    switch (action) {
    case RecordAction::Write:
        return QString::fromUtf16(u"Der Projektdatensatz wurde nicht gespeichert:\n%1\n\n"
                                  u"Die Eingaben bleiben im Fenster erhalten; versuchen Sie es erneut.")
            .arg(reasonLines(file, error));
    case RecordAction::Delete:
        return QString::fromUtf16(u"Der Projektdatensatz wurde nicht gel\u00F6scht:\n%1").arg(reasonLines(file, error));
    case RecordAction::Read:
        return QString::fromUtf16(u"Die Projektdatens\u00E4tze k\u00F6nnen nicht gelesen werden:\n%1")
            .arg(reasonLines(file, error));
    }
    return QString();
}
