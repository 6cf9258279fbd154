// The data folder: where it is, the presence test of marker files, and the
// text files that come from Windows.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

void TstDataFolder::markerPresence_data()
{
    // Entries made in the data folder: "name" a file with content, "name=" an
    // empty file, "name/" a folder, "sub/name" a file in a subfolder.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("present");

    QTest::newRow("exact name") << QStringList{"DEU.txt"} << "DEU.txt" << true;
    QTest::newRow("empty file") << QStringList{"DEU.txt="} << "DEU.txt" << true;
    QTest::newRow("absent") << QStringList{"POL.txt"} << "DEU.txt" << false;
    QTest::newRow("stored in lower case") << QStringList{"deu.txt"} << "DEU.txt" << false;
    QTest::newRow("stored in mixed case") << QStringList{"Deu.txt"} << "DEU.txt" << false;
    QTest::newRow("extension in another case") << QStringList{"ZELK.DLA"} << "ZELK.dla" << false;
    QTest::newRow("both spellings stored") << QStringList{"deu.txt", "DEU.txt"} << "DEU.txt" << true;
    QTest::newRow("folder of that name") << QStringList{"DEU.txt/"} << "DEU.txt" << false;
    QTest::newRow("hidden file") << QStringList{".EIGEN.txt"} << ".EIGEN.txt" << false;
    QTest::newRow("only in a subfolder") << QStringList{"Kova1/DEU.txt"} << "DEU.txt" << false;
    QTest::newRow("name with a subfolder") << QStringList{"Kova1/DEU.txt"} << "Kova1/DEU.txt" << false;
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
    for (const QString &entry : entries) {
        if (entry.endsWith(u'/')) {
            QVERIFY(QDir(dir.path()).mkpath(entry));
            continue;
        }
        const bool empty = entry.endsWith(u'=');
        const QString name = empty ? entry.chopped(1) : entry;
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(name).path()));
        QVERIFY(writeBytes(dir.filePath(name), empty ? QByteArray() : QByteArrayLiteral("x")));
    }
    QCOMPARE(kova::isMarkerPresent(dir.path(), marker), present);
}

// A marker that appears or goes while the program runs counts from then on.
void TstDataFolder::markerTestedAtEachUse()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!kova::isMarkerPresent(dir.path(), QStringLiteral("EIGEN.txt")));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("EIGEN.txt")), {}));
    QVERIFY(kova::isMarkerPresent(dir.path(), QStringLiteral("EIGEN.txt")));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("EIGEN.txt"))));
    QVERIFY(!kova::isMarkerPresent(dir.path(), QStringLiteral("EIGEN.txt")));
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
