// The cantilever box `Krag` and the steel-substructure box
// `Stahlunterkonstruktion` of the main window: both change the span that the
// rafter statics and the rafter choice compute with.
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/cantilever_gutter_lists.h"

void Aufmass_Kova_1::Krag_Click()
{
    recalculateOnceAfter([this] {
        Option1->setValue(false);
        Option2->setValue(false);
        const bool ticked = Krag->value() == 1;
        if (marker(QStringLiteral("DEU.txt"))) {
            Label4->setCaption(ticked ? QStringLiteral("H1 UK Tragprofil") : QStringLiteral("H1 UKR"));
            Label2->setCaption(ticked ? QStringLiteral("Tiefe IKT") : QStringLiteral("Tiefe IKR"));
        }
        const kova::gutter::SeriesMarks marks{
            seriesTicked(Series::Dorva), seriesTicked(Series::Arvoplus), seriesTicked(Series::Arvo),
            seriesTicked(Series::Brenu), seriesTicked(Series::fenlo),    seriesTicked(Series::Cilma),
            seriesTicked(Series::Eltrun), Flachdach->checkedMark(),
        };
        kova::gutter::CantileverGutters gutters;
        if (ticked) {
            Stahlunterkonstruktion->setValue(0);
            Stahlunterkonstruktion->hide();
            Tiefegesamt->show();
            Label41->show();
            Traegerlaengegesamt->show();
            traegerlaenge->hide();
            traegerlaengeaussen->hide();
            Label36->hide();
            if (!Tiefe->text().isEmpty())
                Tiefegesamt->setFocus();
            else
                Tiefe->setFocus();
            gutters = kova::gutter::guttersWithCantilever(marks);
        } else {
            Wandrinne->setValue(0);
            Stahlunterkonstruktion->setValue(0);
            Stahlunterkonstruktion->show();
            Tiefegesamt->hide();
            Label41->hide();
            Traegerlaengegesamt->hide();
            traegerlaenge->show();
            gutters = kova::gutter::guttersWithoutCantilever(marks, extraProfiles());
        }
        if (gutters.showCantileverBox)
            Krag->show();
        // A refilled gutter list has no gutter chosen.
        if (gutters.list)
            Combo1->fill(*gutters.list);
        rafterStaticsInputChanged();
    });
}

void Aufmass_Kova_1::Stahlunterkonstruktion_Click() { rafterStaticsInputChanged(); }
