#include "configurator/frame/record_binding.h"

#include <QAtomicInt>
#include <QDebug>

#include "common/events.h"
#include "configurator/frame/main_window_controls.h"

namespace {

using C = MainWindowControls;

// Field and control, in the order in which a record is shown. The dimensions
// come before the values computed from them, and a check box whose handler
// writes another bound box comes before that box (equal panes empty the number
// of fields, side supports write their distance), so that a shown record ends
// with its stored values even where the handlers recompute them.
constexpr BoundControl bindings[] = {
    {u"Bauherr", &C::Bauherr, nullptr},
    {u"Stra\u00DFe", &C::Strasse, nullptr},
    {u"Ort", &C::Ort, nullptr},
    {u"Breite", &C::Breite, nullptr},
    {u"Tiefe", &C::Tiefe, nullptr},
    {u"H2", &C::H2, nullptr},
    {u"H1", &C::H1, nullptr},
    {u"Scheibent", nullptr, &C::Feldteilung},
    {u"Anzahlfelder", &C::Anzahlfelder, nullptr},
    {u"Feldbreite", &C::Feldbreite, nullptr},
    {u"Feldteilung1", &C::Feldteilung1, nullptr},
    {u"Feldteilung2", &C::Feldteilung2, nullptr},
    {u"Neigungswinkel", &C::Neigungswinkel, nullptr},
    {u"tr\u00E4gerl\u00E4nge", &C::traegerlaenge, nullptr},
    {u"Tr\u00E4gerl\u00E4ngegesamt", &C::Traegerlaengegesamt, nullptr},
    {u"tr\u00E4gerau\u00DFen", &C::traegerlaengeaussen, nullptr},
    {u"St\u00FCtzweite", &C::Stuetzweite, nullptr},
    {u"mitseitlSt\u00FCtzen", nullptr, &C::mitseitstutzen},
    {u"seitlichest\u00FCtzen", &C::seitlichestuetzen, nullptr},
    {u"Befestigungspunkt", &C::Befestigungspunkt, nullptr},
    {u"Wandschiene", &C::Wandschiene, nullptr},
    {u"Schneelast", &C::Schneelast, nullptr},
    {u"Schneelastzone", &C::Schneelastzone, nullptr},
    {u"Windzone", &C::Windzone, nullptr},
    {u"Geb\u00E4udeh\u00F6he", &C::Gebaeudehoehe, nullptr},
    {u"Rinne", &C::Rinne, nullptr},
    {u"Tr\u00E4ger", &C::Traeger, nullptr},
    {u"Verglaso", &C::Verglaso, nullptr},
    {u"Verglasm", &C::Verglasm, nullptr},
    {u"Scheibenh\u00F6he", &C::Scheibenhoehe, nullptr},
    {u"Datum1", &C::Datum1, nullptr},
    {u"Bemerkung", &C::Bemerkung, nullptr},
    {u"Stahlunter", nullptr, &C::Stahlunterkonstruktion},
    {u"Rinne auf Wand", nullptr, &C::Wandrinne},
    {u"Wandli", nullptr, &C::Wandli},
    {u"Wandre", nullptr, &C::Wandre},
    {u"Rinnemit749", nullptr, &C::Rinnenzusatz},
    {u"Rinnemit749539", nullptr, &C::Rinnenzusatz1},
    {u"763531", nullptr, &C::Check4},
    {u"763540", nullptr, &C::Check5},
    {u"Scheibenquer", nullptr, &C::Check1},
    {u"Alu", nullptr, &C::Check2},
    {u"Stahl", nullptr, &C::Check3},
};

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("kova1-records-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

RecordBinding::RecordBinding(MainWindowControls &controls) : m_controls(controls), m_store(nextConnectionName()) {}

std::span<const BoundControl> RecordBinding::boundControls() { return bindings; }

Projektdatensatz RecordBinding::shownValues() const
{
    Projektdatensatz record = Projektdatensatz::leer();
    record.Nr = currentKey();
    for (const BoundControl &b : bindings) {
        const QVariant value = b.box ? QVariant((m_controls.*b.box)->text()) : QVariant((m_controls.*b.check)->value());
        record.setValue(b.field, value);
    }
    return record;
}

bool RecordBinding::changedSinceShown() const
{
    return m_current != Current::None && shownValues().values != m_snapshot;
}

void RecordBinding::takeSnapshot() { m_snapshot = shownValues().values; }

bool RecordBinding::customerNamed() const { return !(m_controls.Bauherr)->text().isEmpty(); }

// Each bound control receives its field; the handler that the change raises
// runs nested. A handler that fails does not stop the showing: the record is
// shown whole, so that a later write never mixes two records.
void RecordBinding::show(const Projektdatensatz &record)
{
    for (const BoundControl &b : bindings) {
        const QVariant value = record.value(b.field);
        try {
            if (b.box)
                (m_controls.*b.box)->setText(value.toString());
            else
                (m_controls.*b.check)->setValue(value.toInt() != 0 ? 1 : 0);
        } catch (const std::exception &e) {
            qWarning().noquote() << "showing field" << b.field << "ended a handler by error:" << e.what();
        }
    }
    m_current = record.Nr > 0 ? Current::Stored : Current::New;
    m_key = record.Nr;
    ++m_showing;
    takeSnapshot();
    if (onShown)
        onShown();
}

void RecordBinding::requireDatabase() const
{
    if (!m_store.isOpen())
        throw kova::RuntimeError(QStringLiteral("no open record table"));
}

void RecordBinding::writeCurrent()
{
    m_key = m_store.write(shownValues());
    m_current = Current::Stored;
    takeSnapshot();
}

bool RecordBinding::keepCurrent()
{
    switch (m_current) {
    case Current::None: return false;
    case Current::New:
        if (!customerNamed())
            return false;
        writeCurrent();
        return true;
    case Current::Stored:
        if (changedSinceShown())
            writeCurrent();
        return true;
    }
    return false;
}

void RecordBinding::startNew()
{
    requireDatabase();
    keepCurrent();
    show(Projektdatensatz::leer());
}

void RecordBinding::showEmptyRecord() { show(Projektdatensatz::leer()); }

void RecordBinding::move(Move move)
{
    requireDatabase();
    // A new record without a customer name sits behind the newest row until
    // the move leaves it, when it is dropped.
    const bool stored = keepCurrent();
    const std::optional<qint64> from = stored ? std::optional<qint64>(m_key) : std::nullopt;
    std::optional<Projektdatensatz> target;
    switch (move) {
    case Move::First: target = m_store.first(); break;
    case Move::Last: target = m_store.last(); break;
    case Move::Next: target = from ? m_store.after(*from) : std::nullopt; break;
    case Move::Previous: target = from ? m_store.before(*from) : m_store.last(); break;
    }
    if (!target)
        return;
    if (m_current == Current::Stored && target->Nr == m_key)
        return; // already shown, and as stored
    show(*target);
}

void RecordBinding::save()
{
    requireDatabase();
    if (m_current == Current::None)
        throw kova::RuntimeError(QStringLiteral("no record to save"));
    if (m_current == Current::New || changedSinceShown())
        writeCurrent();
}

bool RecordBinding::deleteCurrent()
{
    requireDatabase();
    if (m_current == Current::None)
        return false;
    if (m_current == Current::Stored)
        m_store.remove(m_key);
    m_current = Current::None;
    m_key = 0;
    std::optional<Projektdatensatz> first;
    try {
        first = m_store.first();
    } catch (const RecordStoreError &) {
        show(Projektdatensatz::leer());
        throw;
    }
    show(first ? *first : Projektdatensatz::leer());
    return true;
}

void RecordBinding::keepPending()
{
    if (!m_store.isOpen())
        return;
    try {
        keepCurrent();
    } catch (const RecordStoreError &e) {
        qWarning().noquote() << "the project being entered could not be stored at the end:" << e.detail();
    }
}

RecordBinding::ProgramSteps::ProgramSteps(RecordBinding &binding)
    : m_binding(binding), m_changedBefore(binding.changedSinceShown()), m_showing(binding.m_showing)
{
}

RecordBinding::ProgramSteps::~ProgramSteps()
{
    if (!m_changedBefore || m_binding.m_showing != m_showing)
        m_binding.takeSnapshot();
}
