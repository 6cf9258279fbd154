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

} // namespace

void Aufmass_Kova_1::Rinnenzusatz_Click()
{
    try {
        if (Krag->value() == 1)
            exclude(Rinnenzusatz, {Rinnenzusatz1, Rinnenzusatz2});
        else
            exclude(Rinnenzusatz, {Rinnenzusatz1});
        const kova::gutter::AccessoryTicks ticks{Rinnenzusatz->value() == 1, Rinnenzusatz1->value() == 1};
        for (const QString &picture :
             kova::gutter::accessoryPictures(Combo1->text(), kova::gutter::AccessoryBox::With749538, ticks))
            showPicture(picture);
    } catch (const std::exception &e) {
        qDebug().noquote() << "accessory 749538 ended:" << e.what();
    }
}

void Aufmass_Kova_1::Rinnenzusatz1_Click()
{
    try {
        if (Krag->value() == 1)
            exclude(Rinnenzusatz1, {Rinnenzusatz, Rinnenzusatz2});
        else
            exclude(Rinnenzusatz1, {Rinnenzusatz});
        const kova::gutter::AccessoryTicks ticks{Rinnenzusatz->value() == 1, Rinnenzusatz1->value() == 1};
        for (const QString &picture :
             kova::gutter::accessoryPictures(Combo1->text(), kova::gutter::AccessoryBox::With749539, ticks))
            showPicture(picture);
    } catch (const std::exception &e) {
        qDebug().noquote() << "accessory 749539 ended:" << e.what();
    }
}

void Aufmass_Kova_1::Rinnenzusatz2_Click()
{
    if (Krag->value() == 1)
        exclude(Rinnenzusatz2, {Rinnenzusatz, Rinnenzusatz1});
}
