// The settings file "KOVA1.INI" and the commands of the series menu.
#include "common/data_folder.h"
#include "common/error_report.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/frame/series_menu.h"

namespace {
const QString iniName = QStringLiteral("KOVA1.INI");
}

kova::MenuItem *Aufmass_Kova_1::seriesMenuItem(Series series) const
{
    switch (series) {
    case Series::Dorva: return Dorva;
    case Series::Arvoplus: return Arvoplus;
    case Series::Arvo: return Arvo;
    case Series::Brenu: return Brenu;
    case Series::fenlo: return fenlo;
    case Series::Cilma: return Cilma;
    case Series::Eltrun: return Eltrun;
    }
    return nullptr;
}

bool Aufmass_Kova_1::seriesTicked(Series series) const { return seriesMenuItem(series)->checkedMark(); }

bool Aufmass_Kova_1::anySeriesTicked() const
{
    for (const SeriesItem &item : seriesItems()) {
        if (seriesTicked(item.series))
            return true;
    }
    return false;
}

bool Aufmass_Kova_1::extraProfiles() const
{
    return marker(QStringLiteral("VOZIRA.txt")) || marker(QStringLiteral("EIGEN.txt"));
}

// Start-up step: the stored default series. A file that is present but empty
// or unreadable holds no code; start-up goes on.
void Aufmass_Kova_1::readSettingsFile()
{
    if (!marker(iniName))
        return;
    IniPfad = dataPath(iniName);
    const auto lines = kova::readWindowsTextLines(IniPfad);
    const QString code = lines && !lines->isEmpty() ? kova::firstInputItem(lines->first()) : QString();
    if (const auto series = seriesOfCode(code))
        seriesMenuItem(*series)->setCheckedMark(true);
    else if (code == QString::fromUtf16(flatRoofCode))
        Flachdach->setCheckedMark(true);
    Serienanker();
}

// Rewrites the settings file as one line. A file that cannot be rewritten is
// reported; the series switch still applies.
void Aufmass_Kova_1::writeSettingsFile(const QString &line)
{
    IniPfad = dataPath(iniName);
    if (!kova::writeWindowsTextLines(IniPfad, {line}))
        fehlerbericht();
}

// Refills the gutter list for the ticked series at start-up; the last block
// that applies decides. With nothing ticked the list keeps what it holds.
void Aufmass_Kova_1::Serienanker()
{
    struct Block {
        bool applies;
        QStringList list;
    };
    const bool extra = extraProfiles();
    const Block blocks[] = {
        {seriesTicked(Series::Dorva) || seriesTicked(Series::Arvoplus), serienrinnenliste(Series::Dorva, extra)},
        {seriesTicked(Series::Arvo), serienrinnenliste(Series::Arvo, extra)},
        {seriesTicked(Series::Brenu), serienrinnenliste(Series::Brenu, extra)},
        {seriesTicked(Series::Cilma), serienrinnenliste(Series::Cilma, extra)},
        {seriesTicked(Series::fenlo), serienrinnenliste(Series::fenlo, extra)},
        {Flachdach->checkedMark(), flachdachrinnenliste()},
    };
    for (const Block &block : blocks) {
        if (block.applies)
            Combo1->fill(block.list);
    }
}

// Ticking or unticking one of the six storable series items.
void Aufmass_Kova_1::seriesItem_Click(Series series)
{
    recalculateOnceAfter([&] {
        const SeriesItem &item = seriesItem(series);
        kova::MenuItem *menuItem = seriesMenuItem(series);
        if (series == Series::fenlo)
            Combo1->clear();
        if (!menuItem->checkedMark()) {
            if (marker(iniName)) {
                const kova::Answer answer = kova::dialogs().messageBox(
                    {QString::fromUtf16(item.question), QString(), kova::Buttons::YesNo, kova::Icon::Warning, 0});
                if (answer == kova::Answer::Yes)
                    writeSettingsFile(QString::fromUtf16(item.code));
            }
            Krag->setVisible(item.cantilever == CantileverBox::Shown);
            Krag->setValue(0);
            for (const SeriesItem &other : seriesItems())
                seriesMenuItem(other.series)->setCheckedMark(other.series == series);
            Combo1->fill(serienrinnenliste(series, extraProfiles()));
        } else {
            if (marker(iniName))
                writeSettingsFile(QString());
            Krag->setVisible(true);
            Krag->setValue(0);
            Combo1->clear();
            menuItem->setCheckedMark(false);
            Combo1->fill(rinnenliste(extraProfiles()));
        }
        // The series chooses the rafter ladder; the gutter is chosen anew.
        rafterStaticsInputChanged();
    });
}

// The Eltrun series is never stored and leaves the cantilever box alone.
void Aufmass_Kova_1::Eltrun_Click()
{
    recalculateOnceAfter([&] {
        if (!Eltrun->checkedMark()) {
            for (const SeriesItem &other : seriesItems())
                seriesMenuItem(other.series)->setCheckedMark(other.series == Series::Eltrun);
            Combo1->fill(serienrinnenliste(Series::Eltrun, extraProfiles()));
        } else {
            Eltrun->setCheckedMark(false);
            Combo1->clear();
        }
        rafterStaticsInputChanged();
    });
}
