#pragma once
// The launcher's window stores its places and sizes in twips (1/1440 inch);
// the screen's twips per pixel turn them into pixels.
class QScreen;

// Twips per pixel of the screen horizontally: 15 at normal font size (96 dpi),
// 12 with large fonts (120 dpi). 15 when there is no screen.
double twipsPerPixelOf(const QScreen *screen);

int twipsToPixels(double twips, double twipsPerPixel);
