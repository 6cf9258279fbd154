#include "configurator/results/grafik.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <algorithm>

#include "common/window_centring.h"
#include "configurator/frame/main_window_controls.h"
#include "configurator/results/utilisation.h"

namespace {

// Widths as stored, in pixels: the gauges and the narrowest value label.
constexpr int storedGaugeWidth = 5505 / twipsPerPixel;
constexpr int storedGaugeHeight = 375 / twipsPerPixel;
constexpr int storedValueWidth = 1335 / twipsPerPixel;
// A percentage as wide as the labels show them without growing the window.
const QString widestValue = QStringLiteral("000,00 %");

} // namespace

// Four rows as stored, top to bottom: each a heading above its gauge, the
// percentage to the right of the gauge. The window takes the size its texts
// need in this platform's fonts.
Grafik::Grafik() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Grafik"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Grafische Auswertung"));

    QFont valueFont(QStringLiteral("Arial"), 12);
    valueFont.setBold(true);
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize); // as large as the texts need
    grid->setContentsMargins(48, 16, 29, 32);
    grid->setHorizontalSpacing(17);
    grid->setVerticalSpacing(0);
    struct Row {
        const char16_t *heading;
        const char16_t *headingText;
        kova::Gauge *Grafik::*gauge;
        const char16_t *gaugeName;
        double maximum;
        kova::Label *Grafik::*value;
        const char16_t *valueName;
    };
    const Row rows[] = {
        {u"Label1", u"St\u00FCtzenauslastung", &Grafik::Gauge4, u"Gauge4", 20, &Grafik::Label5, u"Label5"},
        {u"Label2", u"Tr\u00E4ger Fl\u00E4chentr\u00E4gheitsmoment Auslastung", &Grafik::Gauge3, u"Gauge3", 150,
         &Grafik::Label6, u"Label6"},
        {u"Label3", u"Tr\u00E4ger Spannung Auslastung", &Grafik::Gauge1, u"Gauge1", 150, &Grafik::Label7, u"Label7"},
        {u"Label4", u"Rinne Spannung Auslastung", &Grafik::Gauge2, u"Gauge2", 150, &Grafik::Label8, u"Label8"},
    };
    int next = 0;
    for (const Row &row : rows) {
        if (next > 0)
            grid->setRowMinimumHeight(next++, 16); // the room between two rows
        auto *heading = new kova::Label(QString::fromUtf16(row.heading), QString::fromUtf16(row.headingText), this);
        grid->addWidget(heading, next++, 0);
        auto *gauge = new kova::Gauge(QString::fromUtf16(row.gaugeName), this);
        gauge->setMinimumSize(storedGaugeWidth, storedGaugeHeight);
        gauge->setMaximum(row.maximum);
        gauge->setValue(0);
        gauge->setColor(results::gaugeGreen);
        this->*row.gauge = gauge;
        auto *value = new kova::Label(QString::fromUtf16(row.valueName), QString(), this);
        value->setFont(valueFont);
        value->setMinimumWidth(std::max(storedValueWidth, value->fontMetrics().horizontalAdvance(widestValue) + 4));
        value->setMinimumHeight(storedGaugeHeight);
        this->*row.value = value;
        grid->addWidget(gauge, next, 0);
        grid->addWidget(value, next++, 1);
    }
    grid->activate();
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

void Grafik::showNothingComputed()
{
    for (kova::Gauge *gauge : {Gauge1, Gauge2, Gauge3, Gauge4})
        gauge->showNotComputed();
    for (kova::Label *value : {Label5, Label6, Label7, Label8})
        value->setCaption(QString());
}

void Grafik::closeEvent(QCloseEvent *event)
{
    hide();
    event->accept();
}
