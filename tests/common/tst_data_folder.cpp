// The data folder: where it is, the presence test of marker files, and the
// text files that come from Windows.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "common/data_folder.h"

using namespace kova;

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TstDataFolder : public QObject {
    Q_OBJECT

private slots:
    void dataFolderOf_data();
    void dataFolderOf();

    void markerPresence_data();
    void markerPresence();
    void markerTestedAtEachUse_data();
    void markerTestedAtEachUse();

    void readLines_data();
    void readLines();
    void readMissingFile();
    void writeLines_data();
    void writeLines();
    void writeIntoMissingFolder();
    void everyWindows1252ByteRoundTrips();

    void firstInputItem_data();
    void firstInputItem();
};

// ---------------------------------------------------------------------------

void TstDataFolder::dataFolderOf_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("expected"); // "-" for none

    QTest::newRow("parent of the program folder") << "/opt/kova/Kova1" << "/opt/kova";
    QTest::newRow("separator at the end") << "/opt/kova/Kova1/" << "/opt/kova";
    QTest::newRow("dots in the path") << "/opt/kova/x/../Kova1" << "/opt/kova";
    QTest::newRow("folders that do not exist") << "/no/such/folder/Kova1" << "/no/such/folder";
    QTest::newRow("program folder below the root") << "/Kova1" << "/";
    QTest::newRow("program folder is the root") << "/" << "-";
    QTest::newRow("no program folder") << "" << "-";
    QTest::newRow("relative to the working folder") << "Kova1" << QDir::currentPath();
}

void TstDataFolder::dataFolderOf()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, expected);

    const std::optional<QString> folder = kova::dataFolderOf(programFolder);
    if (expected == u"-") {
        QVERIFY(!folder);
        return;
    }
    QVERIFY(folder);
    QCOMPARE(*folder, expected);
}

// ---------------------------------------------------------------------------

namespace {
// Makes an entry in a folder: "name" a file with content, "name=" an empty
// file, "name/" a folder, "sub/name" a file in a subfolder, "name->target" a
// symbolic link, "name=>target" a second name (hard link) of an existing file.
bool makeEntry(const QString &folder, const QString &entry)
{
    const QDir dir(folder);
    if (entry.contains(u"=>")) {
        const QStringList names = entry.split(QStringLiteral("=>"));
        return ::link(QFile::encodeName(dir.filePath(names.at(1))).constData(),
                      QFile::encodeName(dir.filePath(names.at(0))).constData()) == 0;
    }
    if (entry.contains(u"->")) {
        const QStringList names = entry.split(QStringLiteral("->"));
        return QFile::link(names.at(1), dir.filePath(names.at(0)));
    }
    if (entry.endsWith(u'/'))
        return dir.mkpath(entry);
    const bool empty = entry.endsWith(u'=');
    const QString name = empty ? entry.chopped(1) : entry;
    return dir.mkpath(QFileInfo(name).path()) &&
           writeBytes(dir.filePath(name), empty ? QByteArray() : QByteArrayLiteral("x"));
}
} // namespace

void TstDataFolder::markerPresence_data()
{
    QTest::addColumn<QStringList>("entries"); // in the order made, see makeEntry
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("present");

    QTest::newRow("exact name") << QStringList{"DEU.txt"} << "DEU.txt" << true;
    QTest::newRow("empty file") << QStringList{"DEU.txt="} << "DEU.txt" << true;
    QTest::newRow("absent") << QStringList{"POL.txt"} << "DEU.txt" << false;
    QTest::newRow("stored in lower case") << QStringList{"deu.txt"} << "DEU.txt" << false;
    QTest::newRow("stored in mixed case") << QStringList{"Deu.txt"} << "DEU.txt" << false;
    QTest::newRow("extension in another case") << QStringList{"ZELK.DLA"} << "ZELK.dla" << false;
    QTest::newRow("both spellings stored") << QStringList{"deu.txt", "DEU.txt"} << "DEU.txt" << true;
    QTest::newRow("both spellings, one file") << QStringList{"DEU.txt", "deu.TXT=>DEU.txt"} << "DEU.txt" << true;
    QTest::newRow("other spelling of one file") << QStringList{"DEU.txt", "deu.TXT=>DEU.txt"} << "Deu.txt" << false;
    QTest::newRow("name without letters") << QStringList{"2024.1"} << "2024.1" << true;
    QTest::newRow("name with umlauts") << QStringList{"MÜNCHEN.txt"} << "MÜNCHEN.txt" << true;
    QTest::newRow("umlauts in another case") << QStringList{"MÜNCHEN.txt"} << "München.txt" << false;
    QTest::newRow("folder of that name") << QStringList{"DEU.txt/"} << "DEU.txt" << false;
    QTest::newRow("hidden file") << QStringList{".EIGEN.txt"} << ".EIGEN.txt" << false;
    QTest::newRow("only in a subfolder") << QStringList{"Kova1/DEU.txt"} << "DEU.txt" << false;
    QTest::newRow("name with a subfolder") << QStringList{"Kova1/DEU.txt"} << "Kova1/DEU.txt" << false;
    QTest::newRow("name leading out of the folder") << QStringList{"Kova1/", "DEU.txt"} << "Kova1/../DEU.txt" << false;
    QTest::newRow("link to a file") << QStringList{"a.txt", "DEU.txt->a.txt"} << "DEU.txt" << true;
    QTest::newRow("link to a folder") << QStringList{"a/", "DEU.txt->a"} << "DEU.txt" << false;
    QTest::newRow("link to nothing") << QStringList{"DEU.txt->missing.txt"} << "DEU.txt" << false;
    QTest::newRow("wildcard") << QStringList{"DEU.txt"} << "*.txt" << false;
    QTest::newRow("empty name") << QStringList{"DEU.txt"} << "" << false;
}

void TstDataFolder::markerPresence()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, marker);
    QFETCH(bool, present);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &entry : entries)
        QVERIFY2(makeEntry(dir.path(), entry), qPrintable(entry));
    QCOMPARE(kova::isMarkerPresent(dir.path(), marker), present);
}

// A marker that appears, goes or changes while the program runs counts from
// then on, also in a folder of many files that was asked about before.
void TstDataFolder::markerTestedAtEachUse_data()
{
    QTest::addColumn<int>("otherFiles");
    QTest::newRow("empty folder") << 0;
    QTest::newRow("folder of many pictures") << 3000;
}

void TstDataFolder::markerTestedAtEachUse()
{
    QFETCH(int, otherFiles);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (int i = 0; i < otherFiles; ++i)
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("x%1.bmp").arg(10000 + i)), {}));
    const QString eigen = dir.filePath(QStringLiteral("EIGEN.txt"));
    const auto present = [&dir] { return kova::isMarkerPresent(dir.path(), QStringLiteral("EIGEN.txt")); };

    QVERIFY(!present());
    QVERIFY(writeBytes(eigen, {}));
    QVERIFY(present());
    QVERIFY(QFile::rename(eigen, dir.filePath(QStringLiteral("eigen.txt"))));
    QVERIFY(!present());
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("eigen.txt")), eigen));
    QVERIFY(present());
    QVERIFY(QFile::remove(eigen));
    QVERIFY(!present());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("EIGEN.txt")));
    QVERIFY(!present());
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("EIGEN.txt")));
    QVERIFY(writeBytes(eigen, QByteArrayLiteral("x")));
    QVERIFY(present());
    QVERIFY(!kova::isMarkerPresent(dir.filePath(QStringLiteral("missing")), QStringLiteral("EIGEN.txt")));
}

// ---------------------------------------------------------------------------

void TstDataFolder::readLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CRLF") << QByteArray("Kova GmbH\r\nGartenweg 3\r\n") << QStringList{"Kova GmbH", "Gartenweg 3"};
    QTest::newRow("LF") << QByteArray("Kova GmbH\nGartenweg 3\n") << QStringList{"Kova GmbH", "Gartenweg 3"};
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\r\n") << QStringList{"a", "b", "c"};
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty line inside") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("empty line at the end") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("single empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("sharp s") << QByteArray("Stra\xDF" "e 1\r\n") << QStringList{QStringLiteral("Straße 1")};
    QTest::newRow("euro sign") << QByteArray("\x80 12,50\r\n") << QStringList{QStringLiteral("€ 12,50")};
    QTest::newRow("umlauts") << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\r\n") << QStringList{QStringLiteral("ÄÖÜäöü")};
    QTest::newRow("quotes and dash of 0x80-0x9F") << QByteArray("\x84" "Dach\x93 \x96 Glas") << QStringList{QStringLiteral("„Dach“ – Glas")};
    QTest::newRow("blanks kept") << QByteArray("  a b  \r\n") << QStringList{"  a b  "};
}

void TstDataFolder::readLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ABS.txt"));
    QVERIFY(writeBytes(path, bytes));
    const std::optional<QStringList> read = kova::readWindowsTextLines(path);
    QVERIFY(read);
    QCOMPARE(*read, lines);
}

void TstDataFolder::readMissingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!kova::readWindowsTextLines(dir.filePath(QStringLiteral("KOVA1.INI"))));
    QVERIFY(!kova::readWindowsTextLines(dir.path())); // a folder is no text file
}

void TstDataFolder::writeLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("one line") << QStringList{"Veranda"} << QByteArray("Veranda\r\n");
    QTest::newRow("empty line") << QStringList{""} << QByteArray("\r\n");
    QTest::newRow("no lines") << QStringList{} << QByteArray();
    QTest::newRow("two lines") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("Windows-1252 letters") << QStringList{QStringLiteral("Straße"), QStringLiteral("€ „x“")}
                                          << QByteArray("Stra\xDF" "e\r\n\x80 \x84x\x93\r\n");
    QTest::newRow("letters outside Windows-1252") << QStringList{QStringLiteral("błąd")} << QByteArray("b??d\r\n");
}

void TstDataFolder::writeLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("KOVA1.INI"));
    // An existing longer file is replaced completely.
    QVERIFY(writeBytes(path, QByteArray("an older and much longer content\r\n\r\n\r\n")));
    QVERIFY(kova::writeWindowsTextLines(path, lines));
    QCOMPARE(fileBytes(path), bytes);
}

void TstDataFolder::writeIntoMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!kova::writeWindowsTextLines(dir.filePath(QStringLiteral("missing/KOVA1.INI")), {"x"}));
}

// Every byte read from a Windows file is written back as the same byte.
void TstDataFolder::everyWindows1252ByteRoundTrips()
{
    QByteArray all;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            all += char(b);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    QVERIFY(writeBytes(in, all + "\r\n"));
    const std::optional<QStringList> lines = kova::readWindowsTextLines(in);
    QVERIFY(lines);
    QCOMPARE(lines->size(), 1);
    QCOMPARE(lines->first().size(), all.size());
    QVERIFY(kova::writeWindowsTextLines(out, *lines));
    QCOMPARE(fileBytes(out), all + "\r\n");
}

// ---------------------------------------------------------------------------

void TstDataFolder::firstInputItem_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("item");

    QTest::newRow("whole line") << "Kova GmbH" << "Kova GmbH";
    QTest::newRow("comma cuts") << "Kova GmbH,Gartenweg 3" << "Kova GmbH";
    QTest::newRow("blanks stripped") << "   Kova GmbH  , Gartenweg 3" << "Kova GmbH";
    QTest::newRow("quotes stripped") << "\"Kova GmbH\"" << "Kova GmbH";
    QTest::newRow("quotes and blanks stripped") << "  \"Kova GmbH\"  ,x" << "Kova GmbH";
    QTest::newRow("comma inside quotes kept") << "\"Müller, Hans\",Gartenweg 3" << "Müller, Hans";
    QTest::newRow("blanks inside quotes kept") << "\"  Tel. 0711  \"" << "  Tel. 0711  ";
    QTest::newRow("quote never closed") << "\"Kova GmbH" << "Kova GmbH";
    QTest::newRow("empty line") << "" << "";
    QTest::newRow("comma first") << ",Gartenweg 3" << "";
    QTest::newRow("blank line") << "   " << "";
}

void TstDataFolder::firstInputItem()
{
    QFETCH(QString, line);
    QFETCH(QString, item);
    QCOMPARE(kova::firstInputItem(line), item);
}

QTEST_GUILESS_MAIN(TstDataFolder)
#include "tst_data_folder.moc"
