// The gutter accessories "mit 749538" (`Rinnenzusatz`), "mit 749539"
// (`Rinnenzusatz1`) and "mit 800162" (`Rinnenzusatz2`): 749538 and 749539
// exclude each other, and with a cantilever 800162 excludes both; for the
// 749537 and 749545 gutters the cross-section with the accessory is shown.
#include <QDebug>

#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/gutter_pictures.h"

namespace {

// A ticked box disables the boxes it excludes; unticked, it enables them.
void exclude(const kova::CheckBox *own, std::initializer_list<kova::CheckBox *> excluded)
{
    for (kova::CheckBox *box : excluded)
        box->setEnabled(own->value() != 1);
}

// The accessory `clicked` excludes `other` (and with the cantilever the
// water box), then shows the pictures of the accessory ticked.
void accessoryTicked(Aufmass_Kova_1 &w, kova::CheckBox *clicked, kova::CheckBox *other,
                     kova::gutter::AccessoryBox box)
{
    if (w.Krag->value() == 1)
        exclude(clicked, {other, w.Rinnenzusatz2});
    else
        exclude(clicked, {other});
    const kova::gutter::AccessoryTicks ticks{w.Rinnenzusatz->value() == 1, w.Rinnenzusatz1->value() == 1};
    for (const QString &picture : kova::gutter::accessoryPictures(w.Combo1->text(), box, ticks))
        w.showPicture(picture);
}

} // namespace

// A missing picture ends the accessory handlers silently.
void Aufmass_Kova_1::Rinnenzusatz_Click()
{
    kova::endSilentlyOnError("accessory 749538", [this] {
        accessoryTicked(*this, Rinnenzusatz, Rinnenzusatz1, kova::gutter::AccessoryBox::With749538);
    });
}

void Aufmass_Kova_1::Rinnenzusatz1_Click()
{
    kova::endSilentlyOnError("accessory 749539", [this] {
        accessoryTicked(*this, Rinnenzusatz1, Rinnenzusatz, kova::gutter::AccessoryBox::With749539);
    });
}

void Aufmass_Kova_1::Rinnenzusatz2_Click()
{
    if (Krag->value() == 1)
        exclude(Rinnenzusatz2, {Rinnenzusatz, Rinnenzusatz1});
}
