#pragma once
// The picture of the configurator's button: a lean-to glass roof on the house
// wall, carried by its gutter beam on front columns. 80 x 55 pixels at its own size.
#include "common/picture.h"

kova::Picture leanToRoofPicture();
