// The record menu of the main window (browse, save, delete), the record
// navigator, and the opening of the project records after start-up.
#include <QCoreApplication>
#include <QDebug>

#include "common/dialogs.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/frame/reset_lists.h"

namespace {

// `Meldungen` entry of the save without a customer name.
constexpr int customerNameMissing = 25; // "Sie müssen einen Bauherrn eingeben!"
// `Meldungen` entry of the error title.
constexpr int errorTitle = 46; // "Fehlerbehandlung!"

// The beam-seat option that a stored mirror box selects or unselects.
void restoreOption(const kova::CheckBox *mirror, kova::OptionButton *option)
{
    if (mirror->value() == 1)
        option->setValue(true);
    else if (mirror->value() == 0)
        option->setValue(false);
}

} // namespace

void Aufmass_Kova_1::connectRecordHandlers()
{
    neu->onClick = [this] { neu_Click(); };
    neu1->onClick = [this] { neu1_Click(); };
    speichern->onClick = [this] { speichern_Click(); };
    laden->onClick = [this] { laden_Click(); };
    loeschen->onClick = [this] { loeschen_Click(); };
    Data1->onFirst = [this] { Data1_Move(RecordBinding::Move::First); };
    Data1->onPrevious = [this] { Data1_Move(RecordBinding::Move::Previous); };
    Data1->onNext = [this] { Data1_Move(RecordBinding::Move::Next); };
    Data1->onLast = [this] { Data1_Move(RecordBinding::Move::Last); };
    // What was worked out on demand belongs to the record left, and so does
    // the rafter chosen: the rafter list is computed anew for the record
    // shown, also when its inputs read as those of the record left.
    m_datensaetze.onShown = [this] {
        forgetResultsOnDemand();
        rafterStaticsInputChanged();
    };
    // A project being entered is kept when the program ends, as a move to
    // another record would keep it.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { m_datensaetze.keepPending(); });
}

// The record table of the language, opened once the window is up. A database
// that cannot be used is reported once; the program then works without records.
void Aufmass_Kova_1::openProjectRecords()
{
    try {
        m_datensaetze.open(Datenbankdatei, Datensatztabelle);
    } catch (const RecordStoreError &error) {
        qWarning().noquote() << "project records unavailable:" << Datenbankdatei << error.detail();
        kova::dialogs().messageBox(
            {databaseUnavailableText(Datenbankdatei, error), std::nullopt, kova::Buttons::Ok, kova::Icon::Critical, 0});
    }
}

void Aufmass_Kova_1::reportRecordFailure(RecordAction action, const RecordStoreError &error) const
{
    qWarning().noquote() << "record database:" << Datenbankdatei << error.detail();
    kova::dialogs().beep();
    kova::dialogs().messageBox({recordActionFailedText(action, Datenbankdatei, error), meldung(errorTitle),
                                kova::Buttons::Ok, kova::Icon::Critical, 0});
}

// "Laden": browse the stored records.
void Aufmass_Kova_1::laden_Click()
{
    if (Bauherr->text().isEmpty())
        return;
    if (!m_datensaetze.hasDatabase()) {
        fehlerbericht();
        return;
    }
    try {
        // What these steps write is no change of the record shown.
        const RecordBinding::ProgramSteps steps(m_datensaetze);
        recalculateOnceAfter([this] {
            Data1->setVisible(true);
            restoreOption(Check4, Option1);
            restoreOption(Check5, Option2);
            Image1->setVisible(false);
            for (QWidget *w : datensatzanzeige())
                w->setVisible(true);
            speichern->setEnabled(false);
            QStringList gutters = rinnenliste(extraProfiles());
            gutters.removeLast(); // no "Eltrun" while browsing
            Combo1->fill(gutters);
            ComboStuetze->fill(stuetzenliste(marker(QStringLiteral("EIGEN.txt"))));
            // The refilled gutter list has no gutter chosen: the rafter list
            // and its results belong to the roof no more.
            rafterStaticsInputChanged();
        });
    } catch (const std::exception &) {
        fehlerbericht();
    }
}

// "Speichern": store the record shown.
void Aufmass_Kova_1::speichern_Click()
{
    if (Bauherr->text().isEmpty()) {
        kova::dialogs().messageBox(
            {meldung(customerNameMissing), std::nullopt, kova::Buttons::Ok, kova::Icon::None, 0});
        Bauherr->setFocus();
        return;
    }
    try {
        Datum1->setText(Datum->text());
        Data1->setVisible(false);
        m_datensaetze.save();
    } catch (const RecordStoreError &error) {
        reportRecordFailure(RecordAction::Write, error);
    } catch (const std::exception &) {
        fehlerbericht();
    }
}

// "Löschen": delete the record shown, without a question.
void Aufmass_Kova_1::loeschen_Click()
{
    if (!m_datensaetze.hasDatabase()) {
        fehlerbericht();
        return;
    }
    try {
        // The record shown next is recalculated once, when it stands whole;
        // what that writes is no change of it.
        const RecordBinding::ProgramSteps steps(m_datensaetze);
        bool deleted = false;
        recalculateOnceAfter([&] { deleted = m_datensaetze.deleteCurrent(); });
        if (!deleted)
            kova::dialogs().beep();
    } catch (const RecordStoreError &error) {
        reportRecordFailure(RecordAction::Delete, error);
    } catch (const std::exception &) {
        fehlerbericht();
    }
}

void Aufmass_Kova_1::Data1_Move(RecordBinding::Move move)
{
    try {
        // The record moved to is recalculated once, when it stands whole;
        // what that writes is no change of it.
        const RecordBinding::ProgramSteps steps(m_datensaetze);
        recalculateOnceAfter([&] { m_datensaetze.move(move); });
    } catch (const RecordStoreError &error) {
        reportRecordFailure(RecordAction::Write, error);
    } catch (const std::exception &) {
        fehlerbericht();
    }
}
