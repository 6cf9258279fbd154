#include "launcher/plenavo.h"

#include <QCloseEvent>
#include <QDebug>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/data_folder.h"
#include "common/events.h"
#include "common/program_end.h"
#include "common/tooltip_box.h"
#include "common/window_centring.h"
#include "launcher/program_button.h"
#include "launcher/program_start.h"
#include "launcher/roof_picture.h"
#include "launcher/start_window_layout.h"
#include "launcher/twips.h"

using namespace start_window;

namespace {
const QString caption = QStringLiteral("Plenavo - Übersicht") + QString(32, u' ') + QStringLiteral("Tervalind GmbH");
const QColor tooltipColour(0, 255, 0);
// At 15 or more twips per pixel the screen uses normal fonts.
constexpr double normalFontTwipsPerPixel = 15.0;
} // namespace

Plenavo::Plenavo(const QString &folder, double twipsPerPixel, QWidget *parent)
    : QWidget(parent), m_folder(folder), m_twipsPerPixel(twipsPerPixel)
{
    setObjectName(QStringLiteral("Plenavo"));
    setWindowTitle(caption);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("startPageScrollArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_page = new StartPage(m_scroll);
    m_page->setObjectName(QStringLiteral("startPage"));
    m_page->setAutoFillBackground(true);
    m_scroll->setWidget(m_page);
    // The configurator's button stays in view whatever part of the page the
    // window has room for: where the page scrolls, it scrolls to the button.
    for (QScrollBar *bar : {m_scroll->verticalScrollBar(), m_scroll->horizontalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, [this] { m_scroll->ensureWidgetVisible(m_buttons[0]); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    const auto entries = programButtons();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ProgramEntry &entry = entries[i];
        auto *button = new ProgramButton(QString::fromUtf16(entry.name), m_page);
        button->setGeometry(px(entry.left), px(buttonTop), px(buttonWidth), px(buttonHeight));
        button->setVisible(entry.visible);
        const int index = static_cast<int>(i);
        button->onClick = [this, index] { Picture_Click(index); };
        button->onKeyDown = [this](int, int shift) { Picture_KeyDown(shift); };
        button->onMouseMove = [this, index](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF) {
            Picture_MouseMove(index);
        };
        m_buttons[i] = button;
    }
    m_buttons[0]->setPicture(leanToRoofPicture());
    setWindowIcon(QIcon(QPixmap::fromImage(leanToRoofPicture().toImage())));

    m_tooltip = new kova::TooltipBox(
        m_page, {tooltipDelayMs, tooltipColour,
               QRect(px(tooltipLeft), px(tooltipTop), px(tooltipWidth), px(tooltipHeight))});

    kova::setTabOrder({m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], m_buttons[4], m_buttons[5],
                       m_tooltip->box(), m_buttons[6]});
    m_buttons[0]->widget()->setFocus(Qt::OtherFocusReason);

    Form_Load();
}

int Plenavo::px(double twips) const { return twipsToPixels(twips, m_twipsPerPixel); }

bool Plenavo::largeFonts() const { return m_twipsPerPixel < normalFontTwipsPerPixel; }

void Plenavo::Form_Load()
{
    // Large fonts: the buttons that grow do so about their top-left corner.
    int lowestBottom = buttonTop + buttonHeight;
    if (largeFonts()) {
        const auto entries = programButtons();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].growsOnLargeFonts)
                continue;
            const double width = buttonWidth * largeFontGrowth;
            const double height = buttonHeight * largeFontGrowth;
            m_buttons[i]->resize(px(width), px(height));
            lowestBottom = std::max(lowestBottom, static_cast<int>(buttonTop + height + 0.5));
        }
    }
    // The window keeps its margin below the buttons, so that grown buttons are
    // not cut off at its lower edge.
    const int bottomMargin = clientHeight - (buttonTop + buttonHeight);
    m_page->setFixedSize(px(clientWidth), px(std::max(clientHeight, lowestBottom + bottomMargin)));
    // The window shows the whole page where the screen's free area allows it,
    // frame included, and is centred there; it never grows beyond the page
    // with its scroll bars.
    setMaximumSize(m_page->size() + scrollBarRoom() + sizeStepSlack());
    kova::fitAndCentreOnScreen(this, [this] { return naturalSize(); });

    const QString name = largeFonts() ? QStringLiteral("wg6.bmp") : QStringLiteral("Wg7.bmp");
    const QString file = kova::findPictureFile(m_folder, name);
    if (file.isEmpty()) {
        qWarning().noquote() << "background picture" << kova::pathIn(m_folder, name) << "is missing";
        return;
    }
    try {
        m_page->background = kova::loadPicture(file);
    } catch (const kova::RuntimeError &e) {
        qWarning().noquote() << e.what();
    }
}

QSize Plenavo::naturalSize() const
{
    const QSize page = m_page->size();
    const QRect area = kova::availableAreaFor(this);
    if (area.isEmpty())
        return page;
    const QSize room = area.size().shrunkBy(kova::frameMarginsOf(this));
    const QSize bars = scrollBarRoom();
    QSize size = page;
    // A scroll bar in one direction takes room from the other.
    if (page.height() > room.height())
        size.rwidth() += bars.width();
    if (page.width() > room.width())
        size.rheight() += bars.height();
    return size + sizeStepSlack();
}

int sizeStepSlackFor(double devicePixelRatio)
{
    // At a whole-number scale (100 %, 200 %, 300 % ...) every logical pixel is
    // whole device pixels, so the steps take nothing off. The tolerance keeps
    // a ratio computed as 1.9999999 from counting as no whole number.
    const double ratio = devicePixelRatio;
    const double whole = std::round(ratio);
    if (std::abs(ratio - whole) < 1e-6)
        return 0;
    // Otherwise the window asks for as many pixels more as the step and the
    // rounding back to pixels of the scale can take: one at 150 %, none at a
    // fine scale such as 125 %, where the step is a single device pixel.
    const double step = std::max(1.0, whole);
    return std::max(0, static_cast<int>(std::ceil((step - 0.5) / ratio - 0.5)));
}

QSize Plenavo::sizeStepSlack() const
{
    const int slack = sizeStepSlackFor(devicePixelRatioF());
    return {slack, slack};
}

QSize Plenavo::scrollBarRoom() const
{
    // The scroll area gives each bar the size the bar asks for, which a style
    // may make larger than its scroll-bar extent.
    return {m_scroll->verticalScrollBar()->sizeHint().width(), m_scroll->horizontalScrollBar()->sizeHint().height()};
}

void StartPage::paintEvent(QPaintEvent *)
{
    if (background.isNull())
        return;
    QPainter painter(this);
    background.draw(painter, QRectF(QPointF(0, 0), background.naturalSize()));
}

void Plenavo::Picture_Click(int index)
{
    const ProgramEntry &entry = programButtons()[static_cast<std::size_t>(index)];
    if (!startProgram(kova::pathIn(m_folder, QString::fromUtf16(entry.program))))
        return; // the launcher stays as it was
    const bool minimise = Umschaltmerker == 1;
    if (minimise) {
        showMinimized();
        Umschaltmerker = 0;
    }
    if (entry.endsLauncher && !minimise)
        kova::endProgram();
}

void Plenavo::Picture_KeyDown(int shift)
{
    Umschaltmerker = shift == 1 ? 1 : 0;
}

void Plenavo::Picture_MouseMove(int index)
{
    const ProgramEntry &entry = programButtons()[static_cast<std::size_t>(index)];
    m_tooltip->request(m_buttons[static_cast<std::size_t>(index)], QPoint(px(entry.tooltipLeft), px(-tooltipAbove)),
                       px(entry.tooltipWidth), QString::fromUtf16(entry.tooltip));
}

void Plenavo::closeEvent(QCloseEvent *event)
{
    event->accept();
    kova::endProgram();
}
