#pragma once
// The cross-section pictures of the gutter profiles in the data folder: the
// picture the gutter choice shows, and the pictures of gutter and accessory
// that the accessory boxes "mit 749538" and "mit 749539" show. File names are
// exact, letter case included. Each function gives the pictures to load, in
// the order of loading: the last one loaded is the one that stays, and a load
// that fails ends the sequence.
#include <QString>
#include <QStringList>

namespace kova::gutter {

// The accessory ticks as the boxes hold them.
struct AccessoryTicks {
    bool with749538 = false; // `Rinnenzusatz`
    bool with749539 = false; // `Rinnenzusatz1`
};

// The last step of the gutter choice: the cross-section of the gutter text.
// Empty for a gutter without a picture (and, in the 749537 family, for a
// reinforced gutter with neither accessory ticked).
QStringList crossSectionPictures(const QString &gutter, AccessoryTicks ticks);

// Which accessory box was clicked.
enum class AccessoryBox { With749538, With749539 };

// The click of an accessory box: the pictures of the 749537 and 749545
// families; empty for every other gutter.
QStringList accessoryPictures(const QString &gutter, AccessoryBox clicked, AccessoryTicks ticks);

} // namespace kova::gutter
