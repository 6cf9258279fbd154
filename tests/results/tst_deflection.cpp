// The deflection overview: rafter, side-beam and gutter deflections without
// and with snow, the allowed deflections and the loads, against values
// computed by hand from the statics; empty labels where a divisor is 0.
#include <QLocale>
#include <QtTest>

#include "configurator/results/deflection.h"

namespace {

// A middle rafter "749817" of 3 m under 0.85 kN/m2 snow, gutter span 4 m.
results::DeflectionInput fixture()
{
    results::DeflectionInput in;
    in.rafter = QStringLiteral("749817");
    in.fieldWidth = 1000;
    in.sideFieldWidth = 1000;
    in.snowLoad = 0.85f;
    in.pitch = 10;
    in.supportSpacing = 4000;
    in.depth = 3000;
    in.freieTraegerlaenge = 3000;
    in.Glasstaerke = 10;
    in.GewichtTraeger = 0.03f;
    in.GewichtRinne = 0.05f;
    in.IxTraeger = 146;
    in.IxRinne = 300;
    in.Biegegrenze = 200;
    in.Durchbiegungsfaktor = 57600;
    in.SchneelastRinne = 0.85f;
    in.Stuetzenbreite = 100;
    in.TraegerJeSpannweite = 4;
    in.sideBeamRows = true;
    in.IxSeitentraeger = 131.1f;
    in.GewichtSeitentraeger = 0.02238f;
    return in;
}

using Values = QList<double>; // f0 f1 allowed load0 load1 side0 side1 gutter0 gutter1 gutterAllowed

Values valuesOf(const results::DeflectionValues &v)
{
    Values out;
    for (const auto &x : {v.rafterWithoutSnow, v.rafterWithSnow, v.rafterAllowed, v.loadWithoutSnow, v.loadWithSnow,
                          v.sideBeamWithoutSnow, v.sideBeamWithSnow, v.gutterWithoutSnow, v.gutterWithSnow,
                          v.gutterAllowed})
        out << (x ? *x : -1.0);
    return out;
}

} // namespace

class TestDeflection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void values_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<Values>("expected");
        QTest::newRow("plain") << "" << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, 1.518, 6.3279, 7.4985, 27.7353, 26.66667};
        QTest::newRow("equal panes: smaller glass deduction") << "equal"
            << Values{2.6346, 11.2727, 15, 76.5935, 327.7197, 1.5505, 6.3604, 7.4985, 27.7353, 26.66667};
        QTest::newRow("steel substructure: half span, quarter depth") << "steel"
            << Values{0.161, 0.7009, 15, 74.89469, 326.02091, 0.0949, 0.3955, 4.1562, 14.2746, 26.66667};
        QTest::newRow("cantilever, decimal comma drops the half mm") << "cantilever"
            << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, 1.518, 6.3279, 11.46253, 45.17704, 26.66667};
        QTest::newRow("factor 76800: span/100") << "76800"
            << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, 1.518, 6.3279, 7.4985, 27.7353, 40};
        QTest::newRow("factor 38400: span/200") << "38400"
            << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, 1.518, 6.3279, 7.4985, 27.7353, 20};
        QTest::newRow("other factor: 0") << "0"
            << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, 1.518, 6.3279, 7.4985, 27.7353, 0};
        QTest::newRow("no side-beam rows") << "noside"
            << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, -1, -1, 7.4985, 27.7353, 26.66667};
        QTest::newRow("no rafter section values") << "ix0"
            << Values{-1, -1, 15, 74.89469, 326.02091, 1.518, 6.3279, 7.4985, 27.7353, 26.66667};
        QTest::newRow("spacing not above the column width") << "sp"
            << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, 1.518, 6.3279, -1, -1, 0.66667};
        QTest::newRow("no gutter section values, no deflection limit") << "gutter0"
            << Values{2.57617, 11.21423, -1, 74.89469, 326.02091, 1.518, 6.3279, -1, -1, 26.66667};
        // A text that is no number leaves empty what needs it.
        QTest::newRow("snow load no number") << "nosnow"
            << Values{2.57617, -1, 15, 74.89469, -1, 1.518, -1, 7.4985, 27.7353, 26.66667};
        QTest::newRow("pitch no number") << "nopitch"
            << Values{-1, -1, 15, -1, -1, -1, -1, 7.4985, 27.7353, 26.66667};
        QTest::newRow("field width no number") << "nofield"
            << Values{-1, -1, 15, -1, -1, 1.518, 6.3279, 7.4985, 27.7353, 26.66667};
        QTest::newRow("support spacing no number") << "nospacing"
            << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, 1.518, 6.3279, -1, -1, -1};
        QTest::newRow("total depth no number") << "nototal"
            << Values{2.57617, 11.21423, 15, 74.89469, 326.02091, 1.518, 6.3279, -1, -1, 26.66667};
    }
    void values()
    {
        QFETCH(QString, change);
        QFETCH(Values, expected);
        results::DeflectionInput in = fixture();
        if (change == u"equal")
            in.equalPanes = true;
        else if (change == u"steel")
            in.steel = true;
        else if (change == u"cantilever") {
            in.cantilever = true;
            in.depth = 3001;
            in.totalDepth = 4000;
        } else if (change == u"76800")
            in.Durchbiegungsfaktor = 76800;
        else if (change == u"38400")
            in.Durchbiegungsfaktor = 38400;
        else if (change == u"0")
            in.Durchbiegungsfaktor = 0;
        else if (change == u"noside")
            in.sideBeamRows = false;
        else if (change == u"ix0")
            in.IxTraeger = 0;
        else if (change == u"sp")
            in.supportSpacing = 100;
        else if (change == u"nosnow")
            in.snowLoad.reset();
        else if (change == u"nopitch")
            in.pitch.reset();
        else if (change == u"nofield")
            in.fieldWidth.reset();
        else if (change == u"nospacing")
            in.supportSpacing.reset();
        else if (change == u"nototal") {
            in.cantilever = true;
            in.totalDepth.reset();
        } else if (change == u"gutter0") {
            in.IxRinne = 0;
            in.Biegegrenze = 0;
        }
        const Values got = valuesOf(results::deflectionOverview(in));
        for (int k = 0; k < expected.size(); ++k) {
            const double tolerance = std::max(5e-4, std::abs(expected[k]) * 2e-5);
            QVERIFY2(std::abs(got[k] - expected[k]) <= tolerance,
                     qPrintable(QStringLiteral("value %1: %2, expected %3").arg(k).arg(got[k]).arg(expected[k])));
        }
    }

    // A decimal point keeps the half millimetre of the overhang.
    void cantileverUnderADecimalPoint()
    {
        QLocale::setDefault(QLocale::c());
        results::DeflectionInput in = fixture();
        in.cantilever = true;
        in.depth = 3001;
        in.totalDepth = 4000;
        const auto v = results::deflectionOverview(in);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(std::abs(*v.gutterWithoutSnow - 11.46452) < 5e-4);
        QVERIFY(std::abs(*v.gutterWithSnow - 45.18578) < 5e-4);
    }

    void captions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("caption");
        QTest::newRow("allowed gutter deflection 4000/150") << 4000.0 / 150 << " mm" << "26,7 mm";
        QTest::newRow("load in kg") << 326.02091 << " kg" << "326,0 kg";
        QTest::newRow("below one") << 0.161 << " mm" << "0,2 mm";
    }
    void captions()
    {
        QFETCH(double, value);
        QFETCH(QString, unit);
        QFETCH(QString, caption);
        QCOMPARE(results::deflectionCaption(value, unit), caption);
        QCOMPARE(results::deflectionCaption(std::nullopt, unit), QString());
    }

    void glassDeductions_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<float>("unticked");
        QTest::addColumn<float>("ticked");
        QTest::newRow("749815") << "749815" << 91.0f << 53.0f;
        QTest::newRow("749819") << "749819" << 106.0f << 83.0f;
        QTest::newRow("777816 groups with 749861 here") << "777816 m.V. 80 x 12" << 84.0f << 44.0f;
        QTest::newRow("777830") << "777830 m.V. 100 x 50 x 10" << 104.0f << 84.0f;
        QTest::newRow("780817") << "780817" << 132.0f << 84.0f;
        QTest::newRow("other text") << "760600" << 0.0f << 0.0f;
    }
    void glassDeductions()
    {
        QFETCH(QString, rafter);
        QFETCH(float, unticked);
        QFETCH(float, ticked);
        QCOMPARE(results::glassDeduction(rafter, false), unticked);
        QCOMPARE(results::glassDeduction(rafter, true), ticked);
    }
};

QTEST_MAIN(TestDeflection)
#include "tst_deflection.moc"
