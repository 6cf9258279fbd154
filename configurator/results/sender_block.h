#pragma once
// The letterhead that the deflection report, the summary and the loading
// control sheet open their page with: the sender lines of "ABS.txt" and, in
// the in-house edition ("EIGEN.txt"), four logos to their right.
#include <QString>
#include <QStringList>

struct Modulwerte;

namespace kova {
class PrintPage;
}

namespace results {

// The items of a sender-block file, read as sequential input of
// comma-separated fields: an item ends at a comma or at the end of a line,
// blanks before it are skipped, an item that begins with a double quote runs
// to the next double quote (commas included) and is used without its quotes;
// what follows a closing quote up to the next comma is skipped. Text from
// Windows (Windows-1252, CRLF or LF). An empty file has no items.
QStringList senderItems(const QByteArray &content);

// The picture files of the letterhead logos, in the order they are drawn.
QStringList letterheadLogoFiles();

// The letterhead, at the top of the page: the font "Times New Roman" 10; the
// sender lines at x 15 mm from `Druckzeile` 8 (the first in 14 point bold,
// 6 mm below it the second, then every 4 mm in 10 point regular); then, with
// "EIGEN.txt" present, the logos into their boxes on the band y 8 to 24 mm.
// A missing "ABS.txt" prints no sender line and leaves `Druckzeile` at 8; one
// that cannot be read does the same (logged). A logo that is missing or cannot
// be loaded keeps the picture its value held from an earlier printout (drawn)
// or none. The letterhead ends in regular weight, so that a body that never
// sets bold prints regular whatever the file held. Presence of the files is
// tested now, in `dataFolder`.
void printLetterhead(kova::PrintPage &page, const QString &dataFolder, Modulwerte &werte);

} // namespace results
