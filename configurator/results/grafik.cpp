#include "configurator/results/grafik.h"

#include <QCloseEvent>

#include "common/window_centring.h"
#include "configurator/frame/main_window_controls.h"
#include "configurator/results/utilisation.h"

namespace {

// A rectangle stored in twips, in pixels.
QRect twips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

} // namespace

Grafik::Grafik() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Grafik"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Grafische Auswertung"));
    setFixedSize(8370 / twipsPerPixel, 4440 / twipsPerPixel);

    QFont valueFont(QStringLiteral("Arial"), 12);
    valueFont.setBold(true);
    struct Row {
        const char16_t *heading;
        const char16_t *headingText;
        kova::Gauge *Grafik::*gauge;
        const char16_t *gaugeName;
        double maximum;
        kova::Label *Grafik::*value;
        const char16_t *valueName;
        int top;
        int valueWidth;
    };
    const Row rows[] = {
        {u"Label1", u"St\u00FCtzenauslastung", &Grafik::Gauge4, u"Gauge4", 20, &Grafik::Label5, u"Label5", 240, 1335},
        {u"Label2", u"Tr\u00E4ger Fl\u00E4chentr\u00E4gheitsmoment Auslastung", &Grafik::Gauge3, u"Gauge3", 150,
         &Grafik::Label6, u"Label6", 1200, 1335},
        {u"Label3", u"Tr\u00E4ger Spannung Auslastung", &Grafik::Gauge1, u"Gauge1", 150, &Grafik::Label7, u"Label7",
         2160, 1455},
        {u"Label4", u"Rinne Spannung Auslastung", &Grafik::Gauge2, u"Gauge2", 150, &Grafik::Label8, u"Label8", 3120,
         1455},
    };
    for (const Row &row : rows) {
        auto *heading = new kova::Label(QString::fromUtf16(row.heading), QString::fromUtf16(row.headingText), this);
        heading->setGeometry(twips(720, row.top, 5505, 240));
        auto *gauge = new kova::Gauge(QString::fromUtf16(row.gaugeName), this);
        gauge->setGeometry(twips(720, row.top + 240, 5505, 375));
        gauge->setMaximum(row.maximum);
        gauge->setValue(0);
        gauge->setColor(results::gaugeGreen);
        this->*row.gauge = gauge;
        auto *value = new kova::Label(QString::fromUtf16(row.valueName), QString(), this);
        value->setGeometry(twips(6480, row.top + 240, row.valueWidth, 375));
        value->setFont(valueFont);
        this->*row.value = value;
    }
    kova::centreOnScreen(this);
}

void Grafik::Gauge_Berechnung(const results::Utilisation &u)
{
    const std::pair<kova::Gauge *, const results::GaugeState *> gauges[] = {
        {Gauge1, &u.rafterStress}, {Gauge2, &u.gutterStress}, {Gauge3, &u.rafterInertia}, {Gauge4, &u.columnStress}};
    for (const auto &[gauge, state] : gauges) {
        gauge->setMaximum(state->maximum);
        if (state->computed) {
            gauge->setValue(state->value);
            gauge->setColor(state->color);
        } else {
            gauge->showNotComputed();
        }
    }
}

void Grafik::showUtilisation(const results::Utilisation &u)
{
    Gauge_Berechnung(u);
    Label5->setCaption(u.Label5);
    Label6->setCaption(u.Label6);
    Label7->setCaption(u.Label7);
    Label8->setCaption(u.Label8);
}

void Grafik::closeEvent(QCloseEvent *event)
{
    hide();
    event->accept();
}
