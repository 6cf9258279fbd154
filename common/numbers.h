#pragma once
// Numbers read from and written into text, as the windows and printouts show them.
#include <QDate>
#include <QString>
#include <optional>

namespace kova {

// The lenient parser: the leading number of the text, "." as decimal
// separator; blanks are skipped, a "," or any other character ends the
// number; "" and text without a leading number give 0. A number too large
// for a double fails with a kova::RuntimeError; one too small to represent
// ("1E-400") gives 0.
double val(const QString &text);

// The locale's conversion (the program's locale, QLocale()): fails with a
// kova::RuntimeError on empty or non-numeric text (also "inf" and "nan") and
// on a number too large for a double; a number too small to represent gives 0.
double toNumber(const QString &text);
float toSingle(const QString &text);
// A typed number that every reader of a box takes as the same value: the
// locale's conversion reads it as a single value, with no group separator,
// and the lenient parser reads that value or, stopping at a decimal comma,
// its whole part ("9,5" is 9,5 and 9). Nothing for any other text, such as
// "1.107" (1107 to the locale's conversion, 1,107 to the lenient parser),
// "1,5e3" (1500 and 1) or "1e39" (beyond single precision).
std::optional<double> numberReadAlike(const QString &text);

// Every format fails with a kova::RuntimeError on an infinite or NaN value.

// Shortest text of a single value with at most 7 significant digits, in the
// locale's format without group separators ("3063,172" in German).
QString formatSingle(float value);
// The same for a double value with at most 15 significant digits.
QString formatDouble(double value);
// A whole number as text.
QString formatWhole(long long value);

// "Fixed": two decimals; "0.0": one decimal. Halves round away from zero on
// the value's 15-digit decimal form. Locale decimal separator, no grouping.
QString formatFixed(double value);
QString formatOneDecimal(double value);
QString formatDecimals(double value, int decimals);

// "dd.mm.yy" and "dd.mm.yyyy".
QString formatShortDate(const QDate &date);
QString formatLongDate(const QDate &date);

} // namespace kova
