#include "configurator/results/sender_block.h"

#include <QFile>

#include "common/data_folder.h"
#include "common/events.h"
#include "common/picture.h"
#include "common/print_page.h"
#include "configurator/frame/module_values.h"

namespace results {

namespace {

struct Logo {
    const char16_t *file;
    kova::Picture Modulwerte::*value;
    double x, y, width, height;
};

// The letterhead logos in the order they are drawn, in millimetres.
const Logo logos[] = {
    {u"image003.wmf", &Modulwerte::Bild2, 80, 8, 15, 15},
    {u"logo_metallabauinnung.wmf", &Modulwerte::Bild1, 97, 8, 19.9, 16},
    {u"Logo1090.BMP", &Modulwerte::Bild4, 118, 8, 19.9, 16},
    {u"image001.wmf", &Modulwerte::Bild3, 145.5, 8, 40, 16},
};

constexpr double senderX = 15;
constexpr int firstSenderRow = 8;

} // namespace

QStringList senderItems(const QByteArray &content)
{
    QStringList items;
    const QString text = kova::decodeWindows1252(content);
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto atLineEnd = [&](qsizetype k) { return k >= n || text[k] == u'\n' || text[k] == u'\r'; };
    auto skipLineEnd = [&]() {
        if (i < n && text[i] == u'\r')
            ++i;
        if (i < n && text[i] == u'\n')
            ++i;
    };
    while (i < n) {
        while (i < n && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
        QString item;
        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            item = text.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            while (i < n && text[i] != u',' && !atLineEnd(i))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !atLineEnd(i))
                ++i;
            item = text.mid(start, i - start);
            while (item.endsWith(u' ') || item.endsWith(u'\t'))
                item.chop(1);
        }
        items << item;
        if (i < n && text[i] == u',') {
            ++i;
            // A comma at the end of a line leaves an empty item before it ends.
            if (atLineEnd(i)) {
                items << QString();
                skipLineEnd();
            }
        } else {
            skipLineEnd();
        }
    }
    return items;
}

QStringList letterheadLogoFiles()
{
    QStringList files;
    for (const Logo &logo : logos)
        files << QString::fromUtf16(logo.file);
    return files;
}

void printLetterhead(kova::PrintPage &page, const QString &dataFolder, Modulwerte &werte)
{
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(10);
    werte.Druckzeile = firstSenderRow;
    if (kova::isMarkerPresent(dataFolder, QStringLiteral("ABS.txt"))) {
        QFile file(kova::pathIn(dataFolder, QStringLiteral("ABS.txt")));
        if (file.open(QIODevice::ReadOnly)) {
            const QStringList items = senderItems(file.readAll());
            for (int k = 0; k < items.size(); ++k) {
                page.setFontSize(k == 0 ? 14 : 10);
                page.setBold(k == 0);
                page.printText(senderX, werte.Druckzeile, items[k]);
                werte.Druckzeile += k == 0 ? 6 : 4;
            }
        } else {
            qWarning("printing: the sender block file %s cannot be read", qPrintable(file.fileName()));
        }
    }
    if (kova::isMarkerPresent(dataFolder, QStringLiteral("EIGEN.txt"))) {
        for (const Logo &logo : logos) {
            const QString name = QString::fromUtf16(logo.file);
            kova::endSilentlyOnError("letterhead logo", [&] {
                const QString path = kova::findPictureFile(dataFolder, name);
                werte.*logo.value = kova::loadPicture(path.isEmpty() ? kova::pathIn(dataFolder, name) : path);
            });
            page.drawPicture(werte.*logo.value, logo.x, logo.y, logo.width, logo.height);
        }
    }
    page.setBold(false);
}

} // namespace results
