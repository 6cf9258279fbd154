// Numbers read from text and written as text: the lenient parser, the
// locale's conversion, the formats of single and double values, the fixed
// decimals and the dates.
#include <QtTest>
#include <cmath>
#include <limits>

#include "common/events.h"
#include "common/numbers.h"

using namespace kova;

namespace {
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);
} // namespace

class TstNumbers : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(german); }

    void val_data();
    void val();
    void toNumber_data();
    void toNumber();
    void toSingleOverflow();
    void numberReadAlike_data();
    void numberReadAlike();

    void formatSingle_data();
    void formatSingle();
    void formatDouble_data();
    void formatDouble();
    void formatFixed_data();
    void formatFixed();
    void formatOneDecimal_data();
    void formatOneDecimal();
    void formatsRefuseNonFiniteValues();
    void formatsFollowTheLocale();

    void kilobytesAsTheAboutBoxShowsThem_data();
    void kilobytesAsTheAboutBoxShowsThem();

    void dates_data();
    void dates();
};

// ---------------------------------------------------------------------------

void TstNumbers::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("fails");

    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("blanks only") << "   " << 0.0 << false;
    QTest::newRow("no number") << "abc" << 0.0 << false;
    QTest::newRow("whole number") << "4500" << 4500.0 << false;
    QTest::newRow("leading zeros") << "0012" << 12.0 << false;
    QTest::newRow("leading blanks and tab") << " \t 42" << 42.0 << false;
    QTest::newRow("blanks inside are skipped") << "1 2 3" << 123.0 << false;
    QTest::newRow("text after the number") << "12 mm" << 12.0 << false;
    QTest::newRow("letters end it") << "749817 m.V. 100 x 50" << 749817.0 << false;
    QTest::newRow("decimal point") << "3.5" << 3.5 << false;
    QTest::newRow("point first") << ".25" << 0.25 << false;
    QTest::newRow("point last") << "3." << 3.0 << false;
    QTest::newRow("point alone") << "." << 0.0 << false;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2 << false;
    QTest::newRow("decimal comma ends it") << "3,5" << 3.0 << false;
    QTest::newRow("German thousands") << "1.234,5" << 1.234 << false;
    QTest::newRow("comma first") << ",5" << 0.0 << false;
    QTest::newRow("minus") << "-7.5" << -7.5 << false;
    QTest::newRow("plus") << "+7" << 7.0 << false;
    QTest::newRow("blank after the sign") << "- 7" << -7.0 << false;
    QTest::newRow("sign alone") << "-" << 0.0 << false;
    QTest::newRow("two signs") << "--5" << 0.0 << false;
    QTest::newRow("sign after the number") << "5-" << 5.0 << false;
    QTest::newRow("exponent") << "1.5E3" << 1500.0 << false;
    QTest::newRow("small exponent") << "25e-2" << 0.25 << false;
    QTest::newRow("exponent with D") << "2D2" << 200.0 << false;
    QTest::newRow("exponent with plus") << "2E+2" << 200.0 << false;
    QTest::newRow("exponent without digits") << "7E" << 7.0 << false;
    QTest::newRow("exponent without a number") << "E5" << 0.0 << false;
    QTest::newRow("too large") << "1E400" << 0.0 << true;
    QTest::newRow("too small to represent") << "1E-400" << 0.0 << false;
    QTest::newRow("too small, negative") << "-2.5E-400" << 0.0 << false;
}

void TstNumbers::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, fails);

    if (fails) {
        QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::val(text));
        return;
    }
    QCOMPARE(kova::val(text), expected);
}

void TstNumbers::toNumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("fails");

    QTest::newRow("decimal comma") << german << "3,5" << 3.5 << false;
    QTest::newRow("whole number") << german << "4500" << 4500.0 << false;
    QTest::newRow("negative") << german << "-2,25" << -2.25 << false;
    QTest::newRow("blanks around") << german << " 12 " << 12.0 << false;
    QTest::newRow("group separator") << german << "1.000" << 1000.0 << false;
    QTest::newRow("two decimals as the program writes them") << german << "0,75" << 0.75 << false;
    QTest::newRow("decimal point where it is the separator") << english << "3.5" << 3.5 << false;
    QTest::newRow("empty") << german << "" << 0.0 << true;
    QTest::newRow("blanks only") << german << "   " << 0.0 << true;
    QTest::newRow("letters") << german << "abc" << 0.0 << true;
    QTest::newRow("number followed by letters") << german << "3,5 m" << 0.0 << true;
    QTest::newRow("infinity") << german << "inf" << 0.0 << true;
    QTest::newRow("not a number") << german << "nan" << 0.0 << true;
    QTest::newRow("too large") << german << "1E400" << 0.0 << true;
    QTest::newRow("too small to represent") << german << "1E-400" << 0.0 << false;
    QTest::newRow("too small, decimal comma") << german << "2,5E-400" << 0.0 << false;
    QTest::newRow("letters before a small exponent") << german << "abcE-400" << 0.0 << true;
    QTest::newRow("small exponent followed by letters") << german << "1E-400m" << 0.0 << true;
}

void TstNumbers::toNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, fails);

    QLocale::setDefault(locale);
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::toNumber(text));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::toSingle(text));
        return;
    }
    QCOMPARE(kova::toNumber(text), expected);
    QCOMPARE(kova::toSingle(text), float(expected));
}

void TstNumbers::toSingleOverflow()
{
    QCOMPARE(kova::toNumber(QStringLiteral("1E39")), 1e39);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::toSingle(QStringLiteral("1E39")));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::toSingle(QStringLiteral("-1E39")));
}

// A typed number every reader takes alike: the lenient parser reads the
// value, or its whole part where it stops at a decimal comma.
void TstNumbers::numberReadAlike_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("alike");
    const double none = 0;
    QTest::newRow("whole") << german << "1107" << 1107.0 << true;
    QTest::newRow("decimal comma") << german << "9,5" << 9.5 << true;
    QTest::newRow("written by the program") << german << "4668,74368164223" << 4668.74368164223 << true;
    QTest::newRow("exponent") << german << "1e3" << 1000.0 << true;
    QTest::newRow("single precision's largest range") << german << "3e38" << 3e38 << true;
    QTest::newRow("negative") << german << "-5" << -5.0 << true;
    QTest::newRow("blanks around") << german << " 5 " << 5.0 << true;
    QTest::newRow("thousands separator") << german << "1.107" << none << false;
    QTest::newRow("separator and comma") << german << "4.668,7" << none << false;
    QTest::newRow("point as decimal separator") << german << "1.5" << none << false;
    QTest::newRow("exponent after a comma") << german << "1,5e3" << none << false;
    QTest::newRow("beyond single precision") << german << "1e39" << none << false;
    QTest::newRow("beyond any number") << german << "1e400" << none << false;
    QTest::newRow("blank inside") << german << "5 5" << none << false;
    QTest::newRow("no number") << german << "abc" << none << false;
    QTest::newRow("empty") << german << "" << none << false;
    QTest::newRow("English decimal point") << english << "9.5" << 9.5 << true;
    QTest::newRow("English thousands separator") << english << "1,107" << none << false;
}

void TstNumbers::numberReadAlike()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, alike);
    QLocale::setDefault(locale);
    const std::optional<double> read = kova::numberReadAlike(text);
    QCOMPARE(read.has_value(), alike);
    if (alike)
        QCOMPARE(*read, expected);
}

// ---------------------------------------------------------------------------

void TstNumbers::formatSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("seven significant digits") << 3063.17224269103f << "3063,172";
    QTest::newRow("no trailing zeros") << 2.5f << "2,5";
    QTest::newRow("whole value") << 4500.0f << "4500";
    QTest::newRow("no grouping") << 1234567.0f << "1234567";
    QTest::newRow("shortest form of 0.1") << 0.1f << "0,1";
    QTest::newRow("a third") << 1.0f / 3.0f << "0,3333333";
    QTest::newRow("negative") << -0.75f << "-0,75";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("small") << 0.0001f << "0,0001";
    QTest::newRow("smaller: exponent") << 0.00001f << "1E-05";
    QTest::newRow("eight digits: exponent") << 12345678.0f << "1,234568E+07";
    QTest::newRow("rounds to seven digits") << 0.12345678f << "0,1234568";
}

void TstNumbers::formatSingle()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(kova::formatSingle(value), expected);
}

void TstNumbers::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fifteen significant digits") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("shortest of a sum") << 0.1 + 0.2 << "0,3";
    QTest::newRow("no grouping") << 1234567.891 << "1234567,891";
    QTest::newRow("fifteen digit whole number") << 123456789012345.0 << "123456789012345";
    QTest::newRow("sixteen digits: exponent") << 1234567890123456.0 << "1,23456789012346E+15";
    QTest::newRow("quotient of a file size") << 1536.0 / 1024.0 << "1,5";
    QTest::newRow("negative zero") << -0.0 << "0";
}

void TstNumbers::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(kova::formatDouble(value), expected);
}

void TstNumbers::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two decimals added") << 3.0 << "3,00";
    QTest::newRow("one decimal filled") << 2.5 << "2,50";
    QTest::newRow("rounded down") << 1.234 << "1,23";
    QTest::newRow("rounded up") << 1.236 << "1,24";
    // The binary value lies below the half; its 15-digit form is the half.
    QTest::newRow("half of 2.675 away from zero") << 2.675 << "2,68";
    QTest::newRow("half of 1.005 away from zero") << 1.005 << "1,01";
    QTest::newRow("negative half away from zero") << -1.005 << "-1,01";
    QTest::newRow("half of 0.125") << 0.125 << "0,13";
    QTest::newRow("negative half of 0.125") << -0.125 << "-0,13";
    QTest::newRow("carry through nines") << 9.995 << "10,00";
    QTest::newRow("negative carry") << -99.995 << "-100,00";
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("negative zero") << -0.0 << "0,00";
    QTest::newRow("small negative rounds to zero without sign") << -0.004 << "0,00";
    QTest::newRow("small negative half") << -0.005 << "-0,01";
    QTest::newRow("tiny") << 0.00001 << "0,00";
    QTest::newRow("no grouping") << 1234567.5 << "1234567,50";
    QTest::newRow("large") << 1e20 << "100000000000000000000,00";
    // A single value widened keeps its binary digits: 3.175f is 3.17499995...
    QTest::newRow("widened single below the half") << double(3.175f) << "3,17";
    QTest::newRow("widened single") << double(0.35f) << "0,35";
}

void TstNumbers::formatFixed()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(kova::formatFixed(value), expected);
    QCOMPARE(kova::formatDecimals(value, 2), expected);
}

void TstNumbers::formatOneDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one decimal added") << 12.0 << "12,0";
    QTest::newRow("rounded down") << 12.34 << "12,3";
    QTest::newRow("half away from zero") << 0.25 << "0,3";
    QTest::newRow("negative half") << -0.25 << "-0,3";
    QTest::newRow("half of 1.45 by its decimal form") << 1.45 << "1,5";
    QTest::newRow("half of 0.05") << 0.05 << "0,1";
    QTest::newRow("carry") << 149.95 << "150,0";
    QTest::newRow("small negative without sign") << -0.04 << "0,0";
    QTest::newRow("zero") << 0.0 << "0,0";
}

void TstNumbers::formatOneDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(kova::formatOneDecimal(value), expected);
    QCOMPARE(kova::formatDecimals(value, 1), expected);
}

// A value that is no number comes from a failed computation; showing "inf" or
// "nan" would hide the failure.
void TstNumbers::formatsRefuseNonFiniteValues()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {inf, -inf, nan}) {
        QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::formatSingle(float(v)));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::formatDouble(v));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::formatFixed(v));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, kova::formatOneDecimal(v));
    }
}

void TstNumbers::formatsFollowTheLocale()
{
    QLocale::setDefault(english);
    QCOMPARE(kova::formatSingle(3063.17224269103f), QStringLiteral("3063.172"));
    QCOMPARE(kova::formatDouble(1234567.891), QStringLiteral("1234567.891"));
    QCOMPARE(kova::formatFixed(-1.005), QStringLiteral("-1.01"));
    QCOMPARE(kova::formatOneDecimal(1234.25), QStringLiteral("1234.3"));
}

// ---------------------------------------------------------------------------
// The size of a file in kilobytes, written with the locale, read back with the
// lenient parser and written again: a decimal comma cuts the decimals.

void TstNumbers::kilobytesAsTheAboutBoxShowsThem_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one and a half, decimal comma") << german << qint64(1536) << "1";
    QTest::newRow("one and a half, decimal point") << english << qint64(1536) << "1.5";
    QTest::newRow("just below two, comma: cut, not rounded") << german << qint64(2047) << "1";
    QTest::newRow("just below two, point") << english << qint64(2047) << "1.9990234375";
    QTest::newRow("whole kilobytes") << german << qint64(1024000) << "1000";
    QTest::newRow("below one kilobyte") << german << qint64(512) << "0";
}

void TstNumbers::kilobytesAsTheAboutBoxShowsThem()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, bytes);
    QFETCH(QString, shown);

    QLocale::setDefault(locale);
    const QString written = kova::formatDouble(double(bytes) / 1024.0);
    QCOMPARE(kova::formatDouble(kova::val(written)), shown);
}

// ---------------------------------------------------------------------------

void TstNumbers::dates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shortForm");
    QTest::addColumn<QString>("longForm");

    QTest::newRow("leading zeros") << QDate(2024, 3, 5) << "05.03.24" << "05.03.2024";
    QTest::newRow("end of a century") << QDate(1999, 12, 31) << "31.12.99" << "31.12.1999";
    QTest::newRow("year 2000") << QDate(2000, 1, 1) << "01.01.00" << "01.01.2000";
}

void TstNumbers::dates()
{
    QFETCH(QDate, date);
    QFETCH(QString, shortForm);
    QFETCH(QString, longForm);
    QCOMPARE(kova::formatShortDate(date), shortForm);
    QCOMPARE(kova::formatLongDate(date), longForm);
}

QTEST_GUILESS_MAIN(TstNumbers)
#include "tst_numbers.moc"
