#pragma once
// The data folder: paths of its files, the presence test of marker files, and
// reading the text files that come from Windows.
#include <QString>
#include <QStringList>
#include <optional>

namespace kova {

// The data folder of a program: the parent folder of the program's folder.
// std::nullopt when the program folder has no parent (it is the root).
std::optional<QString> dataFolderOf(const QString &programFolder);

// Path of a file in a folder.
QString pathIn(const QString &folder, const QString &name);

// A marker file counts as present when the folder holds an ordinary, visible
// file whose stored name equals `name` exactly, letter case included. Asked
// anew at each call (a marker added while the program runs counts), without
// reading the folder's names; only on a file system that ignores letter case
// are they read, once after each change of the folder.
bool isMarkerPresent(const QString &folder, const QString &name);

// The stored name of a file in the folder (hidden ones included) whose name
// equals `name` when letter case is ignored; std::nullopt when there is none.
// Where several differ only in case, the first in code-point order. The names
// of the folder are read again only when the folder changed since they were
// read, so files added, removed or renamed while the program runs count.
std::optional<QString> storedNameIgnoringCase(const QString &folder, const QString &name);

// Lines of a text file written on Windows (Windows-1252, CRLF or LF);
// std::nullopt when the file cannot be read.
std::optional<QStringList> readWindowsTextLines(const QString &path);
// Writes lines as Windows-1252 with CRLF; false when the file cannot be written.
bool writeWindowsTextLines(const QString &path, const QStringList &lines);

// The first item of a line as sequential text input reads it: up to the first
// comma or the end of the line, surrounding blanks and quotes removed.
QString firstInputItem(const QString &line);

// Windows-1252 to Unicode and back (characters outside it become "?").
QString decodeWindows1252(const QByteArray &bytes);
QByteArray encodeWindows1252(const QString &text);

} // namespace kova
