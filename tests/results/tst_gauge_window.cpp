// The gauge window through the real main window: no window without a rafter,
// the four gauges and percentages of the chosen rafter and column, and gauges
// that follow the rafter on every opening; the button shows a picture.
#include <QComboBox>
#include <QtTest>

#include "configurator/results/grafik.h"
#include "configurator/results/utilisation.h"
#include "support/configurator_fixture.h"

namespace {

void click(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
}

QString colourName(const QColor &c)
{
    return c == results::gaugeGreen ? QStringLiteral("green")
        : c == results::gaugeYellow ? QStringLiteral("yellow")
        : c == results::gaugeRed    ? QStringLiteral("red")
                                    : c.name();
}

} // namespace

class TestGaugeWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ConfiguratorFixture> f;

    Grafik *window() const { return f->window->grafikWindow; }

    // A rafter of 3 m with the section values of 749817, gutter span 3 m,
    // column Stahlrohr 70/70/5.
    void project(const QString &rafter, float IerfMax)
    {
        Aufmass_Kova_1 &w = *f->window;
        w.Breite->setText(QStringLiteral("5000")); // the spacing is capped at the width
        w.Stuetzweite->setText(QStringLiteral("3000"));
        // Rafter and column chosen without their handlers: the values below
        // stand for what their checks left.
        w.Combo7->fill({rafter});
        static_cast<QComboBox *>(w.Combo7)->setCurrentIndex(0);
        auto *columns = static_cast<QComboBox *>(w.ComboStuetze);
        columns->setCurrentIndex(columns->findText(QStringLiteral("Stahlrohr 70/70/5")));
        w.Werte.freieTraegerlaenge = 3000;
        w.Werte.qTraeger = 1.2f;
        w.Werte.WxTraeger = 30;
        w.Werte.IxTraeger = 146;
        w.Werte.IerfMax = IerfMax;
        w.Werte.LastRinne = 2.0f;
        w.Werte.LastRinneKopie = 2.0f;
        w.Werte.WxRinne = 40;
        w.Werte.Stuetzenergebnis = kova::columns::ColumnOutcome::Checked;
        w.Werte.Stuetzenspannung1 = 22;
        w.Werte.Stuetzenspannung2 = 21;
        w.Werte.Lambda = 100;
        // The main window's gauges show what those checks left.
        for (kova::Gauge *gauge : {w.Gauge1, w.Gauge2, w.Gauge3, w.Gauge4})
            gauge->setValue(1);
        f->dialogs->clearCalls();
    }

    void openGauges() { click(f->find<QWidget>(QStringLiteral("Command2"))); }

private slots:
    void initTestCase() { pinGermanLocale(); }
    void init()
    {
        f = std::make_unique<ConfiguratorFixture>();
        f->folder.touch({QStringLiteral("DEU.txt")});
        f->start(true);
        f->dialogs->clearCalls();
    }
    void cleanup()
    {
        if (window())
            delete window();
        f.reset();
    }

    void buttonShowsAPicture()
    {
        auto *button = f->find<QPushButton>(QStringLiteral("Command2"));
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }

    void noRafterNoWindow()
    {
        openGauges();
        QCOMPARE(f->dialogs->messages().size(), 1);
        QCOMPARE(f->dialogs->messages()[0].text, QString::fromUtf8("Bitte alle Felder ausfüllen!"));
        QCOMPARE(f->dialogs->messages()[0].shownTitle(), QStringLiteral("Kova1"));
        QVERIFY(!window());
    }

    void gaugesAndPercentages()
    {
        project(QStringLiteral("749817"), 132);
        openGauges();
        QVERIFY(f->dialogs->messages().isEmpty());
        QVERIFY(window() && window()->isVisible());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Grafische Auswertung"));
        // sigma = 1.2 x 3000² / 8000 / 30 = 45 N/mm2; gutter 2 x 3000² / 8000 / 40 = 56.25
        QCOMPARE(window()->Gauge1->value(), 45.0);
        QCOMPARE(colourName(window()->Gauge1->color()), QStringLiteral("green"));
        QCOMPARE(window()->Gauge2->value(), 56.0);
        // 132 > 146 - 14.6 on the scale of 749817.
        QCOMPARE(window()->Gauge3->maximum(), 146.0);
        QCOMPARE(colourName(window()->Gauge3->color()), QStringLiteral("yellow"));
        QCOMPARE(window()->Gauge4->maximum(), 30.0);
        QCOMPARE(window()->Gauge4->value(), 22.0);
        QCOMPARE(colourName(window()->Gauge4->color()), QStringLiteral("yellow"));
        QCOMPARE(window()->Label5->text(), QStringLiteral("91,67 %"));
        QCOMPARE(window()->Label6->text(), QStringLiteral("90,41 %"));
        QCOMPARE(window()->Label7->text(), QStringLiteral("51,14 %"));
        QCOMPARE(window()->Label8->text(), QStringLiteral("63,92 %"));
        QVERIFY(window()->Label5->font().bold());
    }

    // Another rafter and a second press: gauges and labels both show it.
    void everyOpeningShowsTheChosenRafter()
    {
        project(QStringLiteral("749817"), 86);
        openGauges();
        Grafik *first = window();
        project(QStringLiteral("777830 m.V. 100 x 50 x 10"), 500);
        f->window->Werte.qTraeger = 2.4f;
        openGauges();
        QCOMPARE(window(), first);
        QCOMPARE(window()->Gauge1->value(), 90.0);
        QCOMPARE(colourName(window()->Gauge1->color()), QStringLiteral("red"));
        QCOMPARE(window()->Gauge3->maximum(), 1379.0);
        QCOMPARE(colourName(window()->Gauge3->color()), QStringLiteral("green"));
        QCOMPARE(window()->Label6->text(), QStringLiteral("342,47 %"));
        QCOMPARE(window()->Label7->text(), QStringLiteral("102,27 %"));
    }

    // The column gauge judges the column by its material group, as the check
    // did; for a column that was not checked it shows nothing, whatever
    // stresses stand.
    void columnGaugeOfTheChosenColumn_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<float>("stress");
        QTest::addColumn<QString>("colour"); // "none": not computed
        QTest::addColumn<QString>("label");
        QTest::newRow("insulated column, aluminium") << QString::fromUtf8("isolierte Stütze") << true << 12.61f
                                                     << "red" << "126,10 %";
        QTest::newRow("steel at the same stress") << "Stahlrohr 60/60/4" << true << 12.61f << "green" << "78,81 %";
        QTest::newRow("check that could not compute") << QString::fromUtf8("isolierte Stütze") << false << 12.61f
                                                      << "none" << "";
    }
    void columnGaugeOfTheChosenColumn()
    {
        QFETCH(QString, column);
        QFETCH(bool, checked);
        QFETCH(float, stress);
        QFETCH(QString, colour);
        project(QStringLiteral("749817"), 86);
        auto *columns = static_cast<QComboBox *>(f->window->ComboStuetze);
        columns->setCurrentIndex(columns->findText(column));
        if (!checked)
            f->window->Werte.Stuetzenergebnis = kova::columns::ColumnOutcome::CannotCompute;
        f->window->Werte.Stuetzenspannung1 = stress;
        f->window->Werte.Stuetzenspannung2 = stress / 2;
        openGauges();
        QCOMPARE(window()->Gauge4->property("computed").toBool(), colour != QLatin1String("none"));
        if (colour == QLatin1String("none")) {
            QCOMPARE(window()->Gauge4->value(), 0.0);
            QVERIFY(!window()->Gauge4->color().isValid());
        } else {
            QCOMPARE(window()->Gauge4->value(), double(stress));
            QCOMPARE(colourName(window()->Gauge4->color()), colour);
        }
        QTEST(window()->Label5->text(), "label");
    }

    // Without section values the percentages stay empty, and the close box unloads.
    void noSectionValuesAndUnloading()
    {
        project(QStringLiteral("760600"), 50);
        f->window->Werte.IxTraeger = 0;
        f->window->Werte.WxTraeger = 0;
        f->window->Werte.WxRinne = 0;
        openGauges();
        QCOMPARE(window()->Label6->text(), QString());
        QCOMPARE(window()->Label7->text(), QString());
        QCOMPARE(window()->Label8->text(), QString());
        QCOMPARE(window()->Gauge1->value(), 0.0);
        window()->close();
        QTRY_VERIFY(!window());
        openGauges();
        QVERIFY(window() && window()->isVisible());
    }
};

QTEST_MAIN(TestGaugeWindow)
#include "tst_gauge_window.moc"
