#include "configurator/frame/project_record.h"

namespace {

constexpr FieldKind T = FieldKind::Text;
constexpr FieldKind C = FieldKind::Check;

// The customer block, the dimensions, the computed geometry and loads, the
// texts of the stored-record panel, the remarks, then the check boxes.
constexpr ProjectField fields[] = {
    {u"Bauherr", T},
    {u"Stra\u00DFe", T},
    {u"Ort", T},
    {u"Breite", T},
    {u"Tiefe", T},
    {u"H2", T},
    {u"H1", T},
    {u"Anzahlfelder", T},
    {u"Feldbreite", T},
    {u"Feldteilung1", T},
    {u"Feldteilung2", T},
    {u"Scheibent", C},
    {u"Neigungswinkel", T},
    {u"tr\u00E4gerl\u00E4nge", T},
    {u"Tr\u00E4gerl\u00E4ngegesamt", T},
    {u"tr\u00E4gerau\u00DFen", T},
    {u"St\u00FCtzweite", T},
    {u"seitlichest\u00FCtzen", T},
    {u"Befestigungspunkt", T},
    {u"Wandschiene", T},
    {u"Schneelast", T},
    {u"Schneelastzone", T},
    {u"Windzone", T},
    {u"Geb\u00E4udeh\u00F6he", T},
    {u"Rinne", T},
    {u"Tr\u00E4ger", T},
    {u"Verglaso", T},
    {u"Verglasm", T},
    {u"Scheibenh\u00F6he", T},
    {u"Datum1", T},
    {u"Bemerkung", T},
    {u"Stahlunter", C},
    {u"Rinne auf Wand", C},
    {u"mitseitlSt\u00FCtzen", C},
    {u"Wandli", C},
    {u"Wandre", C},
    {u"Rinnemit749", C},
    {u"Rinnemit749539", C},
    {u"763531", C},
    {u"763540", C},
    {u"Scheibenquer", C},
    {u"Alu", C},
    {u"Stahl", C},
};

} // namespace

std::span<const ProjectField> projectFields() { return fields; }

int projectFieldIndex(QStringView name)
{
    for (int i = 0; i < int(std::size(fields)); ++i)
        if (fields[i].name == name)
            return i;
    return -1;
}

Projektdatensatz Projektdatensatz::leer()
{
    Projektdatensatz record;
    for (const ProjectField &f : fields)
        record.values << (f.kind == FieldKind::Text ? QVariant(QString()) : QVariant(0));
    return record;
}

QVariant Projektdatensatz::value(QStringView field) const
{
    const int i = projectFieldIndex(field);
    return i >= 0 && i < values.size() ? values.at(i) : QVariant();
}

void Projektdatensatz::setValue(QStringView field, const QVariant &value)
{
    const int i = projectFieldIndex(field);
    if (i >= 0 && i < values.size())
        values[i] = value;
}
