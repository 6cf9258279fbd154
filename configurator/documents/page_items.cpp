#include "configurator/documents/page_items.h"

#include "common/data_folder.h"
#include "common/picture.h"
#include "common/print_page.h"

namespace kova::docs {

// The line spacing of the document fonts is 1.133 times their size.
double lineHeight(double points) { return points * 1.133 * 25.4 / 72; }

void drawPageItems(kova::PrintPage &page, const PageItems &items, const QString &dataFolder)
{
    for (const PageItem &item : items) {
        switch (item.kind) {
        case PageItem::Kind::Text:
            page.setFontName(item.font);
            page.setFontSize(item.points);
            page.setBold(item.bold);
            page.printText(item.x, item.y, item.text);
            break;
        case PageItem::Kind::Line:
            page.drawLine(item.x, item.y, item.x2, item.y2);
            break;
        case PageItem::Kind::Picture: {
            const QString found = kova::findPictureFile(dataFolder, item.text);
            const kova::Picture picture = kova::loadPicture(found.isEmpty() ? kova::pathIn(dataFolder, item.text) : found);
            page.drawPicture(picture, item.x, item.y, item.x2, item.y2);
            break;
        }
        }
    }
}

} // namespace kova::docs
