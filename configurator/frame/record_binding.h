#pragma once
// The project record shown in the main window: the role of the data control
// `Data1`. A table binds each field of the record to one control; the binding
// keeps the current record (none, a stored row, or a new one not stored yet),
// shows records in the bound controls and writes them back.
//
// Showing a record writes every bound control as the program writes any
// control, so each change raises that control's handler. A shown record is
// written again only when a bound control changed afterwards, by the user or
// by a handler that the user's action raised; what the handlers recompute
// while a record is shown, and what the program's own steps write
// (ProgramSteps), is no change of the record.
#include <QString>
#include <functional>
#include <span>

#include "configurator/frame/project_record.h"
#include "configurator/frame/record_store.h"

struct MainWindowControls;
namespace kova {
class CheckBox;
class TextBox;
} // namespace kova

// One field and its control: a text box or a check box.
struct BoundControl {
    QStringView field;
    kova::TextBox *MainWindowControls::*box;
    kova::CheckBox *MainWindowControls::*check;
};

class RecordBinding {
public:
    enum class Current { None, Stored, New };
    enum class Move { First, Previous, Next, Last };

    explicit RecordBinding(MainWindowControls &controls);

    // The bound controls in the order in which a record is shown.
    static std::span<const BoundControl> boundControls();

    // Opens the project table; throws RecordStoreError.
    void open(const QString &file, const QString &table) { m_store.open(file, table); }
    bool hasDatabase() const { return m_store.isOpen(); }
    RecordStore &store() { return m_store; }

    Current current() const { return m_current; }
    qint64 currentKey() const { return m_current == Current::Stored ? m_key : 0; }
    // Whether a bound control changed since the record was shown.
    bool changedSinceShown() const;
    // What the bound controls hold now, as a record with the current key.
    Projektdatensatz shownValues() const;

    // Starts a new record: the record left is kept first (a new one with a
    // customer name, a stored one that changed), a new one without a customer
    // name is dropped; then every bound control shows the new record's empty
    // field. Throws kova::RuntimeError without a database and RecordStoreError
    // when the record left cannot be written (nothing changes then).
    void startNew();
    // The same empty record without a database: it can be worked on, printed
    // and computed, but not stored.
    void showEmptyRecord();
    // Moves to another stored record, keeping the record left as startNew()
    // does. Where there is nowhere to go, the record stays shown.
    void move(Move move);
    // Writes the current record (a new one always, a stored one when it
    // changed); it stays the current record, now stored.
    void save();
    // Deletes the current record (a new one is discarded) and shows the first
    // stored record, or an empty new one when the table is empty. False when
    // there is no current record.
    bool deleteCurrent();
    // Keeps what the user entered when the program ends: as startNew() keeps
    // the record left. Failures are logged; nothing can be asked any more.
    void keepPending();

    // Runs each time another record has been shown in the bound controls (a
    // new one, a stored one, or the first after a delete), once its fields
    // stand: what the window worked out for the record left belongs to it.
    std::function<void()> onShown;

    // The program's own writes into a shown record (a command's steps): when
    // the record had not changed before, it does not count as changed after.
    class ProgramSteps {
    public:
        explicit ProgramSteps(RecordBinding &binding);
        ~ProgramSteps();
        ProgramSteps(const ProgramSteps &) = delete;
        ProgramSteps &operator=(const ProgramSteps &) = delete;

    private:
        RecordBinding &m_binding;
        bool m_changedBefore;
        int m_showing;
    };

private:
    void requireDatabase() const;
    void show(const Projektdatensatz &record);
    void takeSnapshot();
    bool customerNamed() const;
    // Writes the record left when it must be kept; true when it is stored now.
    bool keepCurrent();
    void writeCurrent();

    MainWindowControls &m_controls;
    RecordStore m_store;
    Current m_current = Current::None;
    qint64 m_key = 0;
    QVariantList m_snapshot; // the bound values as the record was shown
    int m_showing = 0;       // counts the records shown
};
