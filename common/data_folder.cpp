#include "common/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kova {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

std::optional<QString> dataFolderOf(const QString &programFolder)
{
    if (programFolder.isEmpty())
        return std::nullopt;
    // By the path alone: the folders need not exist (yet).
    const QString folder = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    if (QDir(folder).isRoot())
        return std::nullopt;
    return QFileInfo(folder).path();
}

QString pathIn(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

bool isMarkerPresent(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return false;
    const QFileInfo info(pathIn(folder, name));
    if (!info.isFile() || info.isHidden())
        return false;
    // The stored name must equal the name exactly, also on a file system that ignores case.
    return QDir(folder).entryList(QDir::Files).contains(name, Qt::CaseSensitive);
}

QString decodeWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b < 0xA0) ? QChar(cp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encodeWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            if (cp1252High[i] == u) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

std::optional<QStringList> readWindowsTextLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = decodeWindows1252(file.readAll());
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    return lines;
}

bool writeWindowsTextLines(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    // A writable file in a folder that takes no new files is written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &line : lines) {
        file.write(encodeWindows1252(line));
        file.write("\r\n");
    }
    return file.commit();
}

QString firstInputItem(const QString &line)
{
    QString t = line.trimmed();
    if (t.startsWith(u'"')) {
        const int end = t.indexOf(u'"', 1);
        return end < 0 ? t.mid(1) : t.mid(1, end - 1);
    }
    const int comma = t.indexOf(u',');
    if (comma >= 0)
        t.truncate(comma);
    return t.trimmed();
}

} // namespace kova
