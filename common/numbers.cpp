#include "common/numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/events.h"

namespace kova {

double val(const QString &text)
{
    QString digits;
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
            ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        digits += text[i++];
    bool point = false;
    bool any = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (c == u'.' && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    if (!any)
        return 0.0;
    // An exponent ("1.5E3", "2D-1") follows the mantissa directly.
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        int j = i + 1;
        QString exp;
        if (j < n && (text[j] == u'-' || text[j] == u'+'))
            exp += text[j++];
        QString expDigits;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            expDigits += text[j++];
        if (!expDigits.isEmpty())
            digits += u'e' + exp + expDigits;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // `digits` is a well-formed number: a failure with the result 0 is a value
    // too small to represent, which reads as 0.
    if (!ok && v == 0.0)
        return 0.0;
    if (!ok || !std::isfinite(v))
        throw RuntimeError(QStringLiteral("\"%1\" overflows a number").arg(text));
    return v;
}

namespace {
// True when `text` is a number in the program's locale whose negative exponent
// takes it below the smallest double ("1E-400"): Qt refuses it, it reads as 0.
bool isTooSmallToRepresent(const QString &text)
{
    const qsizetype e = std::max(text.lastIndexOf(u'e'), text.lastIndexOf(u'E'));
    if (e <= 0)
        return false;
    bool mantissaOk = false;
    bool exponentOk = false;
    QLocale().toDouble(text.left(e), &mantissaOk);
    const QString exponent = text.mid(e + 1);
    const int power = exponent.toInt(&exponentOk);
    return mantissaOk && exponentOk && exponent.startsWith(u'-') && power < 0;
}
} // namespace

double toNumber(const QString &text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const double v = QLocale().toDouble(t, &ok);
    if (!ok && isTooSmallToRepresent(t))
        return 0.0;
    // Qt also reads "inf" and "nan"; no typed or written number looks like that.
    if (!ok || t.isEmpty() || !std::isfinite(v))
        throw RuntimeError(QStringLiteral("\"%1\" is no number").arg(text));
    return v;
}

std::optional<double> numberReadAlike(const QString &text)
{
    const QString group = QLocale().groupSeparator();
    if (!group.isEmpty() && text.contains(group))
        return std::nullopt;
    try {
        const double v = toNumber(text);
        if (std::fabs(v) > std::numeric_limits<float>::max())
            return std::nullopt;
        const double lenient = val(text);
        if (lenient != v && lenient != std::trunc(v))
            return std::nullopt;
        return v;
    } catch (const RuntimeError &) {
        return std::nullopt;
    }
}

float toSingle(const QString &text)
{
    const double v = toNumber(text);
    if (std::fabs(v) > std::numeric_limits<float>::max())
        throw RuntimeError(QStringLiteral("\"%1\" overflows a single value").arg(text));
    return static_cast<float>(v);
}

namespace {
QString localised(QString s)
{
    const QString point = QLocale().decimalPoint();
    s.replace(u'.', point);
    return s;
}

// A value that is no number cannot be shown; the computation that made it failed.
void requireFinite(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(QStringLiteral("overflow or division by zero"));
}

QString shortest(double value, int digits)
{
    requireFinite(value);
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    QString s = QString::fromLatin1(buf);
    // "%G" writes "1.5E+07"; the windows show "1,5E+07".
    return localised(s);
}

// Rounds the decimal form of value to `decimals`, halves away from zero.
QString roundedDecimal(double value, int decimals)
{
    requireFinite(value);
    decimals = std::clamp(decimals, 0, 15);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    // Reparse the 15-digit form exactly as decimal digits.
    QString s = QString::fromLatin1(buf);
    bool negative = s.startsWith(u'-');
    if (negative)
        s.remove(0, 1);
    int exponent = 0;
    const int e = s.indexOf(u'e');
    if (e >= 0) {
        exponent = s.mid(e + 1).toInt();
        s.truncate(e);
    }
    QString intPart = s.section(u'.', 0, 0);
    QString fracPart = s.contains(u'.') ? s.section(u'.', 1) : QString();
    QString all = intPart + fracPart;
    int pointPos = intPart.size() + exponent; // position of the decimal point in `all`
    if (pointPos < 0) {
        all = QString(-pointPos, u'0') + all;
        pointPos = 0;
    }
    if (pointPos > all.size())
        all += QString(pointPos - all.size(), u'0');
    const int keep = pointPos + decimals;
    if (all.size() < keep)
        all += QString(keep - all.size(), u'0');
    bool roundUp = all.size() > keep && all[keep] >= u'5';
    all.truncate(keep);
    if (roundUp) {
        int k = keep - 1;
        for (; k >= 0; --k) {
            if (all[k] == u'9') {
                all[k] = u'0';
            } else {
                all[k] = QChar(all[k].unicode() + 1);
                break;
            }
        }
        if (k < 0) {
            all.prepend(u'1');
            ++pointPos;
        }
    }
    QString ip = all.left(pointPos);
    while (ip.size() > 1 && ip.startsWith(u'0'))
        ip.remove(0, 1);
    if (ip.isEmpty())
        ip = QStringLiteral("0");
    QString fp = all.mid(pointPos);
    bool zero = ip == u"0" && fp.count(u'0') == fp.size();
    QString out = ip;
    if (decimals > 0)
        out += QLocale().decimalPoint() + fp;
    if (negative && !zero)
        out.prepend(u'-');
    return out;
}
} // namespace

QString formatSingle(float value) { return shortest(static_cast<double>(value), 7); }
QString formatDouble(double value) { return shortest(value, 15); }
QString formatWhole(long long value) { return QString::number(value); }

QString formatFixed(double value) { return roundedDecimal(value, 2); }
QString formatOneDecimal(double value) { return roundedDecimal(value, 1); }
QString formatDecimals(double value, int decimals) { return roundedDecimal(value, decimals); }

QString formatShortDate(const QDate &date) { return date.toString(QStringLiteral("dd.MM.yy")); }
QString formatLongDate(const QDate &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace kova
