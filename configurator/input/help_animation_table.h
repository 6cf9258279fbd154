#pragma once
// The help animations of the main window's input fields: which pictures of the
// data folder each field shows in the picture area while it has the focus, in
// which order, and how long each stays.
#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace kova::input {

struct HelpFrame {
    QString file; // picture file of the data folder
    double pause; // seconds the frame stays; 0: the next step follows at once
};

enum class HelpShape {
    Once,    // the frames in order; the last one stays
    Loop,    // the opening frames once, then the body frames until stopped
    MapTile, // a loop over one map tile drawn anew in every pass
};

struct HelpAnimation {
    QString control; // objectName of the field
    HelpShape shape;
    std::vector<HelpFrame> opening; // the frames of a once animation, or the opening of a loop
    std::vector<HelpFrame> body;    // the repeated frames of a loop (the map tile: one frame, its file drawn)
};

// Every animated field of the main window.
std::span<const HelpAnimation> helpAnimations();
// The animation of a field by objectName; nullptr for a field without one.
const HelpAnimation *helpAnimationOf(QStringView control);

// Map tile 1 to 14 from a number drawn uniformly from [0, 1).
int mapTileNumber(double drawn);
// The tile file of the snow-zone and wind-zone maps: the Polish tiles when
// "POL.txt" is present, else the German ones when "DEU.txt" is; an empty text
// when neither is (the caller then keeps the picture path it had).
QString mapTileFile(int tile, bool german, bool polish);

} // namespace kova::input
