#include "common/data_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <ctime>
#include <memory>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace kova {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<struct stat> statOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

qint64 nanoseconds(const timespec &t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// A state of a folder: adding, removing or renaming a file in it gives the
// folder new modification and change times.
struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 modified = 0; // ns
    qint64 changed = 0;  // ns
    bool operator==(const FolderStamp &) const = default;
};

std::optional<FolderStamp> stampOf(const QString &folder)
{
    const std::optional<struct stat> st = statOf(folder);
    if (!st || !S_ISDIR(st->st_mode))
        return std::nullopt;
    return FolderStamp{st->st_dev, st->st_ino, nanoseconds(st->st_mtim), nanoseconds(st->st_ctim)};
}

// File systems stamp a change with a time of limited resolution, so a change
// soon after an earlier one can leave the folder's times as they were. Names
// read while the folder's last modification is that recent are used once and
// read again at the next question; any later change gives an older folder a
// new modification time. The local file systems of Linux stamp with the
// kernel's clock tick (at most 10 ms); for any other (FAT: two seconds,
// network shares with the server's clock) two seconds are allowed.
qint64 stampResolution(const QString &folder)
{
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) == 0) {
        switch (static_cast<unsigned long>(fs.f_type)) {
        case EXT4_SUPER_MAGIC: // also ext2 and ext3
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case OVERLAYFS_SUPER_MAGIC:
            return 50'000'000; // ns
        default:
            break;
        }
    }
    return 2'000'000'000;
}

// The names of the files in a folder (hidden ones included), as read at one state of it.
struct FolderNames {
    FolderStamp stamp;
    QSet<QString> names;
    QHash<QString, QString> byFoldedName; // case-folded name -> stored name, the first in code-point order
};

// The names of the folders asked about last, each kept while its folder stays unchanged.
struct NameCache {
    QMutex mutex;
    QHash<QString, std::shared_ptr<const FolderNames>> folders;
};
constexpr qsizetype cachedFolders = 16;

NameCache &nameCache()
{
    static NameCache cache;
    return cache;
}

// The names of the files in the folder as it is now; nullptr when it is no folder.
std::shared_ptr<const FolderNames> namesOf(const QString &folder)
{
    const std::optional<FolderStamp> before = stampOf(folder);
    if (!before)
        return nullptr;
    NameCache &cache = nameCache();
    {
        const QMutexLocker lock(&cache.mutex);
        const auto kept = cache.folders.constFind(folder);
        if (kept != cache.folders.cend() && (*kept)->stamp == *before)
            return *kept;
    }

    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    auto read = std::make_shared<FolderNames>();
    read->stamp = *before;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        read->names.insert(name);
        QString &first = read->byFoldedName[name.toCaseFolded()];
        if (first.isEmpty() || name < first)
            first = name;
    }
    // Kept only when nothing changed while reading and no later change can
    // hide behind the same folder times.
    const bool settled =
        stampOf(folder) == before && nanoseconds(now) - before->modified >= stampResolution(folder);
    const QMutexLocker lock(&cache.mutex);
    if (!settled) {
        cache.folders.remove(folder);
    } else {
        if (cache.folders.size() >= cachedFolders && !cache.folders.contains(folder))
            cache.folders.clear();
        cache.folders.insert(folder, read);
    }
    return read;
}

// Whether the file system found `file` under this very name: the name is
// plain ASCII with letters, and the name with its letter case swapped does not
// lead to the same file. A file system that ignores letter case (or one that
// equates differently composed letters) can find a file stored under another
// name; then the stored names decide.
bool foundUnderExactName(const QString &folder, const QString &name, const struct stat &file)
{
    QString swapped = name;
    bool letters = false;
    for (QChar &c : swapped) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return false;
        if (u >= u'a' && u <= u'z') {
            c = QChar(u - u'a' + u'A');
            letters = true;
        } else if (u >= u'A' && u <= u'Z') {
            c = QChar(u - u'A' + u'a');
            letters = true;
        }
    }
    if (!letters)
        return false;
    const std::optional<struct stat> other = statOf(pathIn(folder, swapped));
    return !other || other->st_dev != file.st_dev || other->st_ino != file.st_ino;
}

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
    // A name with a folder in it names no file of this folder; a name starting
    // with a dot is a hidden file.
    if (folder.isEmpty() || name.isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(QChar(0)))
        return false;
    const std::optional<struct stat> file = statOf(pathIn(folder, name));
    if (!file || !S_ISREG(file->st_mode))
        return false;
    if (foundUnderExactName(folder, name, *file))
        return true;
    // The stored name must equal the name exactly, also on a file system that ignores case.
    const std::shared_ptr<const FolderNames> stored = namesOf(folder);
    return stored && stored->names.contains(name);
}

std::optional<QString> storedNameIgnoringCase(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return std::nullopt;
    const std::shared_ptr<const FolderNames> stored = namesOf(folder);
    if (!stored)
        return std::nullopt;
    const auto found = stored->byFoldedName.constFind(name.toCaseFolded());
    if (found == stored->byFoldedName.cend())
        return std::nullopt;
    return *found;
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
