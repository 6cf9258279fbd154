// The new-project reset of the main window: back from browsing to entry, and
// with a customer name filled in a new project record with emptied inputs.
#include <QScopedValueRollback>

#include "common/dialogs.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/frame/reset_lists.h"

// Only the first activation after start-up opens the records and resets the
// window. Coming back from the about box or a result window leaves the project
// as it is: the user may be in the middle of it.
void Aufmass_Kova_1::Form_Activate()
{
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    openProjectRecords();
    Start_neu();
}

// The reset of the first activation: always a new record and filled lists,
// whatever the customer name box holds, so that a fresh installation or a
// nameless stored row never leaves the window without a record to save into.
void Aufmass_Kova_1::Start_neu() { runNewProjectReset(true); }

// "Neu" of the record menu. A failing step ends the command with a report;
// the steps before it stay done.
void Aufmass_Kova_1::neu1_Click()
{
    try {
        runNewProjectReset(false);
    } catch (const RecordStoreError &error) {
        reportRecordFailure(RecordAction::Write, error);
    } catch (const std::exception &) {
        fehlerbericht();
    }
}

// "Neu" of the file menu, hidden as the window is stored.
void Aufmass_Kova_1::neu_Click() { neu1_Click(); }

void Aufmass_Kova_1::runNewProjectReset(bool firstActivation)
{
    // The reset's own writes into a record it keeps are no change of that
    // record, nor is what the recalculation at its end writes.
    const RecordBinding::ProgramSteps steps(m_datensaetze);
    recalculateOnceAfter([&] {
        Image1->setVisible(true);
        for (QWidget *w : datensatzanzeige())
            w->setVisible(false);
        if (firstActivation || !Bauherr->text().isEmpty()) {
            // Without a database the first activation still gives an empty
            // project to work on; it cannot be stored.
            if (firstActivation && !m_datensaetze.hasDatabase())
                m_datensaetze.showEmptyRecord();
            else
                m_datensaetze.startNew();
            for (kova::TextBox *box : {Breite, Tiefe, H2, H1, Feldbreite, Feldteilung1, Feldteilung2})
                box->clear();
            if (!anySeriesTicked())
                Combo1->fill(rinnenliste(extraProfiles()));
            Combo6->fill(scheibenhoehenliste());
            Combo2->clear();
            if (marker(QStringLiteral("DEU.txt"))) {
                ZonenlistenDeutschland();
                ComboStuetze->fill(stuetzenliste(marker(QStringLiteral("EIGEN.txt"))));
            }
            if (marker(QStringLiteral("POL.txt"))) {
                ZonenlistenPolen();
                ComboStuetze->fill(stuetzenliste(marker(QStringLiteral("EIGEN.txt"))));
            }
            emptyRafterList();
            if (!marker(QStringLiteral("ZELK.dla"))) {
                const QScopedValueRollback<bool> resetFocus(m_resetMovesFocus, true);
                Bauherr->setFocus();
            }
            Data1->setVisible(false);
            ansicht3d->setEnabled(false);
        }
        speichern->setEnabled(true);
        Feldteilung->setValue(1);
    });
}
