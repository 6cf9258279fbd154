#pragma once
// A printed page described as data: texts with their font, lines and
// pictures at millimetre positions from the top-left corner of the paper.
// The documents build such a list from the window's state; drawPageItems()
// puts it on a page of the print engine.
#include <QString>
#include <vector>

namespace kova {
class PrintPage;
}

namespace kova::docs {

struct PageItem {
    enum class Kind { Text, Line, Picture };
    Kind kind = Kind::Text;
    double x = 0; // text and picture: top-left corner; line: start
    double y = 0;
    double x2 = 0; // line: end; picture: width and height
    double y2 = 0;
    QString text; // text, or the file name of a picture in the data folder
    QString font; // texts only
    double points = 0;
    bool bold = false;

    static PageItem textAt(double x, double y, const QString &text, const QString &font, double points, bool bold)
    {
        return {Kind::Text, x, y, 0, 0, text, font, points, bold};
    }
    static PageItem line(double x1, double y1, double x2, double y2)
    {
        return {Kind::Line, x1, y1, x2, y2, QString(), QString(), 0, false};
    }
    static PageItem picture(const QString &file, double x, double y, double width, double height)
    {
        return {Kind::Picture, x, y, width, height, file, QString(), 0, false};
    }
};

using PageItems = std::vector<PageItem>;

// The height of one text line in millimetres: where the second item of a cell
// lands when it is printed without a position of its own.
double lineHeight(double points);

// Draws the items in their order. Pictures are loaded from the data folder
// now (exact name first, then letter case ignored); a picture that is missing
// or cannot be read throws a kova::RuntimeError naming it.
void drawPageItems(kova::PrintPage &page, const PageItems &items, const QString &dataFolder);

} // namespace kova::docs
