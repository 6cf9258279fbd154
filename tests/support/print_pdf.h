#pragma once
// Reads a printed PDF back with the poppler tools: the words with their boxes
// in millimetres (pdftotext -bbox) and the fonts (pdffonts).
#include <QImage>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace printpdf {

struct Word {
    QString text;
    double xMin = 0; // mm from the left edge of the paper
    double yMin = 0; // mm from the top edge of the paper
    double xMax = 0;
    double yMax = 0;
};

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString unescape(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Every word of the first page, in reading order.
inline QList<Word> words(const QString &pdf)
{
    constexpr double mmPerPoint = 25.4 / 72.0;
    static const QRegularExpression wordRx(QStringLiteral(
        R"rx(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)rx"));
    QList<Word> out;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                           QStringLiteral("1"), QStringLiteral("-l"),
                                                           QStringLiteral("1"), pdf, QStringLiteral("-")});
    for (const auto &m : wordRx.globalMatch(html)) {
        out << Word{unescape(m.captured(5)), m.captured(1).toDouble() * mmPerPoint,
                    m.captured(2).toDouble() * mmPerPoint, m.captured(3).toDouble() * mmPerPoint,
                    m.captured(4).toDouble() * mmPerPoint};
    }
    return out;
}

// The words that start a line of text printed at one position: the first word
// whose text is `first` and whose left edge lies within `tolerance` of x, or
// nullptr.
inline const Word *wordAt(const QList<Word> &all, const QString &first, double x, double y, double tolerance)
{
    for (const Word &w : all) {
        if (w.text == first && std::abs(w.xMin - x) <= tolerance && std::abs(w.yMin - y) <= tolerance)
            return &w;
    }
    return nullptr;
}

// The first page as the printer puts it on paper, in grey levels, at `dpi`
// pixels per inch (pdftoppm); a null image when it cannot be drawn.
inline QImage render(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                     QStringLiteral("-r"), QString::number(dpi), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The font names of the document as pdffonts lists them, without the subset
// prefix ("ABCDEF+LiberationMono" gives "LiberationMono").
inline QStringList fonts(const QString &pdf)
{
    QStringList out;
    const QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).split(u'\n');
    for (int i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            out << name.section(u'+', -1);
    }
    return out;
}

} // namespace printpdf
