#pragma once
// Numbers read from and written into text, as the windows and printouts show them.
#include <QDate>
#include <QString>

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
// True when the locale's conversion reads the text as a finite number of 0
// or more (-0 included); false for every text it cannot read.
bool isNumberOfZeroOrMore(const QString &text);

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
