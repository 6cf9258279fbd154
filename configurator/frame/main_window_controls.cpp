#include "configurator/frame/main_window_controls.h"

#include "common/tooltip_box.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QMainWindow>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <QMenuBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <span>

#include "common/window_centring.h"
#include "configurator/frame/gutter_lists.h"
#include "configurator/frame/reset_lists.h"
#include "configurator/frame/series_menu.h"
#include "configurator/geometry_loads/snow_zones.h"
#include "configurator/rafter_statics/rafter_sections.h"

namespace {

// The picture of the gauge-window button: three bars of the gauge colours.
QIcon gaugeButtonIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(64, 64, 64));
    const struct {
        int width;
        QColor colour;
    } bars[] = {{13, QColor(255, 0, 0)}, {9, QColor(255, 255, 0)}, {5, QColor(0, 255, 0)}};
    int y = 1;
    for (const auto &bar : bars) {
        p.setBrush(bar.colour);
        p.drawRect(1, y, bar.width, 3);
        y += 5;
    }
    return QIcon(pixmap);
}

using C = MainWindowControls;

// --- the window as stored --------------------------------------------------

struct LabelSpec {
    kova::Label *C::*member;
    const char16_t *name;
    const char16_t *caption; // empty: the window stores no caption
};

constexpr LabelSpec labelSpecs[] = {
    {&C::Label1, u"Label1", u"Breite"},
    {&C::Label2, u"Label2", u"Tiefe"},
    {&C::Label3, u"Label3", u"H\u00F6he Wandanschlu\u00DF"},
    {&C::Label4, u"Label4", u"H\u00F6he Rinne"},
    {&C::Label5, u"Label5", u"Feldbreite"},
    {&C::Label6, u"Label6", u"Neigungswinkel"},
    {&C::Label7, u"Label7", u"Rinne"},
    {&C::Label8, u"Label8", u"Verglasung"},
    {&C::Label9, u"Label9", u"Schneelastzone"},
    {&C::Label10, u"Label10", u"Verglasung mit SZR"},
    {&C::Label11, u"Label11", u"L\u00E4nge Tr\u00E4ger"},
    {&C::Label12, u"Label12", u"Gel\u00E4ndeh\u00F6he \u00FCber NN"},
    {&C::Label13, u"Label13", u"Scheibenh\u00F6he"},
    {&C::Label14, u"Label14", u"Bauherr"},
    {&C::Label15, u"Label15", u"Stra\u00DFe"},
    {&C::Label16, u"Label16", u"PLZ Ort"},
    {&C::Label17, u"Label17", u"Wandschiene"},
    {&C::Label18, u"Label18", u"Ankerbel. (kN)"},
    {&C::Label19, u"Label19", u"Schneelast Dach"},
    {&C::Label20, u"Label20", u"Tr\u00E4gerwahl"},
    {&C::Label21, u"Label21", u"St\u00FCtzweite"},
    {&C::Label22, u"Label22", u"Abst. Befest.-Punkte"},
    {&C::Label23, u"Label23", u"Anzahl Felder"},
    {&C::Label24, u"Label24", u"Datum"},
    {&C::Label25, u"Label25", u"Bemerkung"},
    {&C::Label26, u"Label26", u"Tr\u00E4ger"},
    {&C::Label27, u"Label27", u"Scheibenh\u00F6he"},
    {&C::Label28, u"Label28", u"Geb\u00E4udeh\u00F6he"},
    {&C::Label29, u"Label29", u"Verglasung m SZR"},
    {&C::Label30, u"Label30", u"Schneelastzone"},
    {&C::Label31, u"Label31", u"Verglasung o SZR"},
    {&C::Label32, u"Label32", u"Rinne"},
    {&C::Label33, u"Label33", u"Datum"},
    {&C::Label34, u"Label34", u"links Wandanschlu\u00DF rechts"},
    {&C::Label35, u"Label35", u"L\u00E4nge Tr\u00E4ger innen"},
    {&C::Label36, u"Label36", u"L\u00E4nge Tr\u00E4ger au\u00DFen"},
    {&C::Label37, u"Label37", u"Kunde"},
    {&C::Label38, u"Label38", u"Kommission"},
    {&C::Label39, u"Label39", u"Angebot / Auftrag"},
    {&C::Label40, u"Label40", u"Wandschiene"},
    {&C::Label41, u"Label41", u"Tiefe gesamt"},
    {&C::Label42, u"Label42", u"Windzone"},
    {&C::Label43, u"Label43", u"Spannung Tr\u00E4ger"},
    {&C::Label44, u"Label44", u"Spannung Rinne"},
    {&C::Label45, u"Label45", u"88 N/mm2"},
    {&C::Label46, u"Label46", u"I erf Tr\u00E4ger (%)"},
    {&C::Label47, u"Label47", u"mm Glas"},
    {&C::Label48, u"Label48", u"alle Ma\u00DFe in mm"},
    {&C::Label57, u"Label57", u"St\u00FCtze 60/60/4"},
    {&C::Label60, u"Label60", u""},
};

struct TextBoxSpec {
    kova::TextBox *C::*member;
    const char16_t *name;
    int typingLimit; // 0: none
};

constexpr TextBoxSpec textBoxSpecs[] = {
    {&C::Bauherr, u"Bauherr", 19},
    {&C::Strasse, u"Stra\u00DFe", 19},
    {&C::Ort, u"Ort", 25},
    {&C::Datum, u"Datum", 0},
    {&C::Breite, u"Breite", 5},
    {&C::Tiefe, u"Tiefe", 0},
    {&C::Tiefegesamt, u"Tiefegesamt", 0},
    {&C::H2, u"H2", 4},
    {&C::H1, u"H1", 4},
    {&C::Anzahlfelder, u"Anzahlfelder", 2},
    {&C::Feldbreite, u"Feldbreite", 5},
    // The rafter choice switches the three field-width boxes between 5 and 6
    // characters together, so the division boxes start at 5 like Feldbreite.
    {&C::Feldteilung1, u"Feldteilung1", 5},
    {&C::Feldteilung2, u"Feldteilung2", 5},
    {&C::Neigungswinkel, u"Neigungswinkel", 0},
    {&C::traegerlaenge, u"tr\u00E4gerl\u00E4nge", 0},
    {&C::Traegerlaengegesamt, u"Tr\u00E4gerl\u00E4ngegesamt", 0},
    {&C::traegerlaengeaussen, u"tr\u00E4gerl\u00E4ngeau\u00DFen", 0},
    {&C::Faltanlage, u"Faltanlage", 2},
    {&C::Schneelast, u"Schneelast", 0},
    {&C::Maueranker, u"Maueranker", 0},
    {&C::Befestigungspunkt, u"Befestigungspunkt", 0},
    {&C::Wandschiene, u"Wandschiene", 0},
    {&C::Stuetzweite, u"St\u00FCtzweite", 4},
    {&C::Rinne, u"Rinne", 0},
    {&C::Scheibenhoehe, u"Scheibenh\u00F6he", 0},
    {&C::Verglaso, u"Verglaso", 0},
    {&C::Verglasm, u"Verglasm", 0},
    {&C::Schneelastzone, u"Schneelastzone", 0},
    {&C::Gebaeudehoehe, u"Geb\u00E4udeh\u00F6he", 0},
    {&C::Traeger, u"Tr\u00E4ger", 0},
    {&C::Datum1, u"Datum1", 0},
    {&C::Bemerkung, u"Bemerkung", 190},
    {&C::Windzone, u"Windzone", 0},
    {&C::seitlichestuetzen, u"seitlichest\u00FCtzen", 0},
};

struct CheckBoxSpec {
    kova::CheckBox *C::*member;
    const char16_t *name;
    const char16_t *caption;
};

constexpr CheckBoxSpec checkBoxSpecs[] = {
    {&C::Feldteilung, u"Feldteilung", u""},
    {&C::Wandli, u"Wandli", u""},
    {&C::Wandre, u"Wandre", u""},
    {&C::Rinnenzusatz, u"Rinnenzusatz", u"mit 749538"},
    {&C::Rinnenzusatz1, u"Rinnenzusatz1", u"mit 749539"},
    {&C::Rinnenzusatz2, u"Rinnenzusatz2", u"mit 800162"},
    {&C::Krag, u"Krag", u"Krag"},
    {&C::Stahlunterkonstruktion, u"Stahlunterkonstruktion", u"Stahlunterkonstruktion"},
    {&C::Hausanschluss, u"Hausanschlu\u00DF", u"Verbindung zum Haus"},
    {&C::Wandrinne, u"Wandrinne", u"Rinne auf Wand"},
    {&C::Elementecheck, u"Elementecheck", u"Elemente"},
    {&C::Check6, u"Check6", u"angeh\u00E4ngte Faltanlage"},
    {&C::mitseitstutzen, u"mitseitstutzen", u"mit seitl. St\u00FCtzen"},
    {&C::Check1, u"Check1", u"Scheiben quer"},
    {&C::Check2, u"Check2", u""},
    {&C::Check3, u"Check3", u""},
    {&C::Check4, u"Check4", u""},
    {&C::Check5, u"Check5", u""},
};

struct OptionSpec {
    kova::OptionButton *C::*member;
    const char16_t *name;
    const char16_t *caption;
};

constexpr OptionSpec optionSpecs[] = {
    {&C::Option1, u"Option1", u"763531"},
    {&C::Option2, u"Option2", u"763540"},
    {&C::Option3, u"Option3", u"Wintergarten an Giebelseite"},
    {&C::Option4, u"Option4", u"Wintergarten unter Dachfl\u00E4chenseite"},
    {&C::Option5, u"Option5", u"777505"},
    {&C::Option6, u"Option6", u"777525"},
    {&C::Option7, u"Option7", u"Wintergarten an Giebelseite mit Balkon"},
};

struct FrameSpec {
    kova::Frame *C::*member;
    const char16_t *name;
    const char16_t *caption;
};

constexpr FrameSpec frameSpecs[] = {
    {&C::Rinnemit, u"Rinnemit", u"Tr\u00E4geraufnahme"},
    {&C::Frame1, u"Frame1", u"mit Schneeanh\u00E4ufung"},
    {&C::Frame2, u"Frame2", u""},
};

struct ButtonSpec {
    kova::CommandButton *C::*member;
    const char16_t *name;
    const char16_t *caption;
};

constexpr ButtonSpec buttonSpecs[] = {
    {&C::Command1, u"Command1", u"WA-Befestigung pr\u00FCfen"},
    {&C::Command2, u"Command2", u""}, // shows the gauge picture
    {&C::Command5, u"Command5", u"weiter..."},
};

// `Verglasungsliste`, the glazing list stored with the window.
constexpr const char16_t *storedGlazings[] = {
    u"7 mm",  u"8 mm",  u"10 mm", u"11 mm", u"12 mm", u"13 mm", u"14 mm", u"15 mm",
    u"16 mm", u"17 mm", u"18 mm", u"19 mm", u"20 mm", u"21 mm", u"22 mm", u"23 mm",
    u"24 mm", u"25 mm", u"26 mm", u"27 mm", u"Stegplatte 16 mm", u"Stegplatte 25 mm", u"Stegplatte 32 mm",
};
// The snow zones stored with the window (the refills offer more).
constexpr const char16_t *storedSnowZones[] = {
    u"Schneelastzone 1", u"Schneelastzone 1a", u"Schneelastzone 2", u"Schneelastzone 2a", u"Schneelastzone 3",
};
// The pane heights stored with the window; the new-project reset adds "> 3000 mm".
constexpr const char16_t *storedPaneHeights[] = {
    u"1000 - 1500 mm", u"1501 - 2000 mm", u"2001 - 2500 mm", u"2501 - 3000 mm",
};
constexpr std::span<const char16_t *const> noItems;

struct ListSpec {
    kova::ListBox *C::*member;
    const char16_t *name;
    std::span<const char16_t *const> items;
};

constexpr ListSpec listSpecs[] = {
    {&C::Combo1, u"Combo1", noItems}, // the stored gutter list comes from the gutter lists
    {&C::Combo2, u"Combo2", storedGlazings},
    {&C::Combo3, u"Combo3", storedSnowZones},
    {&C::Combo4, u"Combo4", noItems},
    {&C::Combo5, u"Combo5", noItems},
    {&C::Combo6, u"Combo6", storedPaneHeights},
    {&C::Combo7, u"Combo7", noItems},
    {&C::Combo8, u"Combo8", noItems},
    {&C::ComboStuetze, u"ComboSt\u00FCtze", noItems},
};

// Menu entries in menu order; an entry with a separator member is a separator line.
struct MenuEntry {
    kova::MenuItem *C::*item;
    QAction *C::*separator;
    const char16_t *name;
    const char16_t *caption;
};

constexpr MenuEntry dateiEntries[] = {
    {&C::neu, nullptr, u"neu", u"Neu"},
    {nullptr, &C::Trennstrich1, u"Trennstrich1", u"-"},
    {&C::zdrucken, nullptr, u"zdrucken", u"Zusammenfassung drucken"},
    {&C::zuPos, nullptr, u"zuPos", u"Zusammenfassung+Profil\u00FCbersicht"},
    {&C::Bestellformular, nullptr, u"Bestellformular", u"Bestellschein"},
    {&C::matladen, nullptr, u"matladen", u"Materialliste laden"},
    {&C::bestellscheinladen, nullptr, u"bestellscheinladen", u"Bestellschein laden"},
    {&C::Beschichterformular, nullptr, u"Beschichterformular", u"Beschichterformular laden"},
    {&C::fertigungladen, nullptr, u"fertigungladen", u"Fertigungsauftrag laden"},
    {nullptr, &C::Trennstrich2, u"Trennstrich2", u"-"},
    {&C::beenden, nullptr, u"beenden", u"Beenden"},
};
constexpr MenuEntry datensatzEntries[] = {
    {&C::neu1, nullptr, u"neu1", u"Neu"},
    {&C::speichern, nullptr, u"speichern", u"Speichern"},
    {&C::laden, nullptr, u"laden", u"Laden"},
    {&C::loeschen, nullptr, u"l\u00F6schen", u"L\u00F6schen"},
};
constexpr MenuEntry formularEntries[] = {
    {&C::ansicht3d, nullptr, u"ansicht3d", u"3 - D Ansicht"},
};
constexpr MenuEntry infoEntries[] = {
    {&C::about, nullptr, u"about", u"\u00DCber..."},
    {&C::Fernwartung, nullptr, u"Fernwartung", u"Fernwartungssitzung"},
    {&C::skrechner, nullptr, u"skrechner", u"H\u00F6henrechner"},
    {&C::BiegungT, nullptr, u"BiegungT", u"Biegung"},
};
constexpr MenuEntry tervalindEntries[] = {
    {&C::laufkartenformular, nullptr, u"laufkartenformular", u"Laufkartenformular"},
    {&C::Ladecontrol, nullptr, u"Ladecontrol", u"Ladekontrolle"},
    {&C::Uwert, nullptr, u"Uwert", u"U-Wert"},
    {&C::elementdrucken, nullptr, u"elementdrucken", u"Elementformulare drucken"},
    {&C::IxDreieckselement, nullptr, u"IxDreieckselement", u"Ix f. Seitenanlage"},
    {&C::Ix_Rinne, nullptr, u"Ix_Rinne", u"Ix f\u00FCr Faltanlage bestimmen"},
    {&C::Aufmass_Etikettdrucken1, nullptr, u"Aufma\u00DF_Etikettdrucken1", u"1. Blatt Etikettendrucken"},
    {&C::Aufmass_Etikettdrucken2, nullptr, u"Aufma\u00DF_Etikettdrucken2", u"2. Blatt Etikettendrucken"},
};

// The series menu item of each product series.
kova::MenuItem *C::*seriesMember(Series series)
{
    switch (series) {
    case Series::Dorva: return &C::Dorva;
    case Series::Arvoplus: return &C::Arvoplus;
    case Series::Arvo: return &C::Arvo;
    case Series::Brenu: return &C::Brenu;
    case Series::fenlo: return &C::fenlo;
    case Series::Cilma: return &C::Cilma;
    case Series::Eltrun: return &C::Eltrun;
    }
    return nullptr;
}

QString text(const char16_t *s) { return QString::fromUtf16(s); }

// --- geometry of the stored window ------------------------------------------

// The bar of Gauge4 spanned x 6120 to 9465 twips of the stored window.
constexpr int gauge4BarLeftTwips = 6120;
constexpr int gauge4BarRightTwips = 9465;
// Where the stored window drew the limit mark: the St 37 mark of its stored column.
constexpr int storedLimitMarkTwips = 8800;
constexpr const char *limitMarkProperty = "kovaLimitMarkTwips";

// Puts the limit mark over the point of the gauge's bar where the stored
// window had it.
void placeLimitMark(QWidget *gauge, QFrame *mark)
{
    const int twips = mark->property(limitMarkProperty).toInt();
    const double share = double(twips - gauge4BarLeftTwips) / (gauge4BarRightTwips - gauge4BarLeftTwips);
    const int x = qBound(0, int(share * gauge->width()), qMax(0, gauge->width() - mark->width()));
    mark->setGeometry(x, 0, mark->width(), gauge->height());
}

// Keeps the limit mark `Line5` over the same point of the bar of Gauge4 when
// the layout resizes the gauge.
class LimitMarkKeeper : public QObject {
public:
    LimitMarkKeeper(QWidget *gauge, QFrame *mark) : QObject(gauge), m_gauge(gauge), m_mark(mark)
    {
        gauge->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_gauge && event->type() == QEvent::Resize)
            placeLimitMark(m_gauge, m_mark);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_gauge;
    QFrame *m_mark;
};

// --- widths for the texts the controls show ----------------------------------

// The width a list needs to show `text` whole as its chosen item.
int listWidthFor(const QComboBox *list, const QString &text)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.currentText = text;
    const QSize contents(list->fontMetrics().horizontalAdvance(text), list->fontMetrics().height());
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, list).width();
}

// Makes the list wide enough for each of `items` as its chosen item; its
// pop-up opens at least that wide.
void widenForItems(kova::ListBox *list, const QStringList &items)
{
    list->ensurePolished();
    int width = 0;
    for (const QString &item : items)
        width = std::max(width, listWidthFor(list, item));
    list->setMinimumWidth(width);
    list->view()->setMinimumWidth(width);
}

// The width a text box needs to show `text` whole.
int lineEditWidthFor(const QLineEdit *box, const QString &text)
{
    box->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QMargins margins = box->textMargins();
    const QSize contents(box->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 4,
                         box->fontMetrics().height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box).width();
}

// Every article of the rafter list.
QStringList rafterArticles()
{
    QStringList articles;
    for (const kova::rafter::RafterSection &row : kova::rafter::rafterCatalogue())
        articles << row.article.toString();
    return articles;
}

// The snow or wind zones of the German and of the Polish edition.
QStringList zoneItems(QStringList kova::geo::ZoneLists::*list)
{
    QStringList items;
    for (const auto &lists : {kova::geo::zoneListRefill(true, false), kova::geo::zoneListRefill(false, true)}) {
        if (lists)
            items += (*lists).*list;
    }
    return items;
}

// --- layout helpers ----------------------------------------------------------

// A form column: captions on the left, fields on the right.
QGridLayout *formColumn()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    return grid;
}

int nextRow(QGridLayout *grid) { return grid->rowCount(); }

// Widgets that take turns in one place: the window shows one of them at a
// time, and a hidden one takes no room.
QHBoxLayout *alternates(std::initializer_list<QWidget *> widgets)
{
    auto *place = new QHBoxLayout;
    place->setContentsMargins(0, 0, 0, 0);
    place->setSpacing(0);
    for (QWidget *w : widgets)
        place->addWidget(w);
    place->addStretch(1);
    return place;
}

// A field goes to the left of its cell; a field with a width of its own does
// not drift away from its caption when the column grows.
void addField(QGridLayout *grid, QWidget *field, int row)
{
    const bool ownWidth = field->maximumWidth() < QWIDGETSIZE_MAX;
    grid->addWidget(field, row, 1, ownWidth ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
}

// One row: caption beside its field. Several captions or fields given for one
// place take turns there, each group in a cell of its own.
void addRow(QGridLayout *grid, std::initializer_list<QWidget *> captions, std::initializer_list<QWidget *> fields)
{
    const int row = nextRow(grid);
    if (captions.size() == 1)
        grid->addWidget(*captions.begin(), row, 0);
    else
        grid->addLayout(alternates(captions), row, 0);
    if (fields.size() == 1)
        addField(grid, *fields.begin(), row);
    else
        grid->addLayout(alternates(fields), row, 1);
}

void addRow(QGridLayout *grid, QWidget *caption, QWidget *field) { addRow(grid, {caption}, {field}); }

void addRow(QGridLayout *grid, QWidget *caption, QLayout *fields)
{
    const int row = nextRow(grid);
    grid->addWidget(caption, row, 0);
    grid->addLayout(fields, row, 1);
}

// A row across both columns.
void addWide(QGridLayout *grid, QWidget *widget) { grid->addWidget(widget, nextRow(grid), 0, 1, 2); }
void addWide(QGridLayout *grid, QLayout *layout) { grid->addLayout(layout, nextRow(grid), 0, 1, 2); }

// Widgets side by side from the left.
QHBoxLayout *rowOf(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    for (QWidget *w : widgets)
        row->addWidget(w);
    row->addStretch(1);
    return row;
}

// A row of option buttons that takes no room at all while every one of them
// is hidden (a plain layout keeps its margins even when empty).
class OverlayRow : public QHBoxLayout {
public:
    QSize sizeHint() const override { return isEmpty() ? QSize(0, 0) : QHBoxLayout::sizeHint(); }
    QSize minimumSize() const override { return isEmpty() ? QSize(0, 0) : QHBoxLayout::minimumSize(); }
};

// A frame with option buttons that lie over it but belong to the window: the
// frame and a row of the options share one place, the options on top, so
// that hiding the frame leaves the options as they are.
void addFrameWithOverlay(QGridLayout *grid, kova::Frame *frame, std::initializer_list<kova::OptionButton *> options)
{
    const int row = nextRow(grid);
    auto *inside = new OverlayRow;
    // Below the frame's caption (when it has one), within its border.
    inside->setContentsMargins(12, frame->title().isEmpty() ? 10 : 22, 12, 8);
    inside->setSpacing(12);
    for (kova::OptionButton *option : options)
        inside->addWidget(option, 0, Qt::AlignLeft);
    grid->addWidget(frame, row, 0, 1, 2);
    grid->addLayout(inside, row, 0, 1, 2);
}

void columnEnd(QGridLayout *grid) { grid->setRowStretch(nextRow(grid), 1); }

QFrame *separatorLine()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

void MainWindowControls::buildControls(QMainWindow *window)
{
    // The form scrolls when the screen is smaller than the layout's minimum.
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("formScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    window->setCentralWidget(scroll);
    auto *form = new QWidget(scroll);
    form->setObjectName(QStringLiteral("form"));
    formWidget = form;

    // --- controls with their stored captions, lists and typing limits
    for (const FrameSpec &s : frameSpecs)
        this->*s.member = new kova::Frame(text(s.name), text(s.caption), form);
    for (const LabelSpec &s : labelSpecs)
        this->*s.member = new kova::Label(text(s.name), text(s.caption), form);
    for (const TextBoxSpec &s : textBoxSpecs) {
        auto *box = new kova::TextBox(text(s.name), form);
        box->setTypingLimit(s.typingLimit);
        this->*s.member = box;
    }
    for (const ListSpec &s : listSpecs) {
        auto *list = new kova::ListBox(text(s.name), form);
        QStringList items;
        for (const char16_t *item : s.items)
            items << text(item);
        list->fill(items);
        this->*s.member = list;
    }
    Combo1->fill(storedGutterList());
    for (const CheckBoxSpec &s : checkBoxSpecs)
        this->*s.member = new kova::CheckBox(text(s.name), text(s.caption), form);
    for (const OptionSpec &s : optionSpecs)
        this->*s.member = new kova::OptionButton(text(s.name), text(s.caption), form);
    for (const ButtonSpec &s : buttonSpecs)
        this->*s.member = new kova::CommandButton(text(s.name), text(s.caption), form);

    Image1 = new kova::PictureArea(QStringLiteral("Image1"), form);
    Picture7 = new kova::PictureArea(QStringLiteral("Picture7"), form);
    Data1 = new RecordNavigator(QStringLiteral("Data1"), form);
    Gauge1 = new kova::Gauge(QStringLiteral("Gauge1"), form);
    Gauge2 = new kova::Gauge(QStringLiteral("Gauge2"), form);
    Gauge3 = new kova::Gauge(QStringLiteral("Gauge3"), form);
    Gauge4 = new kova::Gauge(QStringLiteral("Gauge4"), form);
    Line5 = new QFrame(Gauge4);
    Line5->setObjectName(QStringLiteral("Line5"));
    // The tooltip box floats over the form; its timer is disabled until a tooltip is asked for.
    tooltip = new kova::TooltipBox(window, {1000, QColor(255, 255, 192),
                                          QRect(5040 / twipsPerPixel, 600 / twipsPerPixel, 1215 / twipsPerPixel,
                                                285 / twipsPerPixel)});
    TxtToolTip = tooltip->box();
    Timer1 = tooltip->timer();

    beamSeatOptions = new kova::OptionGroup(window, {Option1, Option2});
    columnHeadOptions = new kova::OptionGroup(window, {Option5, Option6});
    driftOptions = new kova::OptionGroup(window, {Option3, Option4, Option7});

    // --- stored properties beyond name, caption and list
    Faltanlage->setText(QStringLiteral("0"));
    // The wall-anchor load is the result of its check: only the check writes it.
    Maueranker->setLocked(true);
    Command2->setIcon(gaugeButtonIcon());
    Command2->setIconSize(QSize(16, 16));
    Command2->setAccessibleName(QStringLiteral("Grafische Auswertung"));
    // The utilisation gauges: stress gauges on a 150 N/mm2 scale, the column
    // gauge on 20 kN/cm2, each with the light-green bar of the normal range.
    for (kova::Gauge *gauge : {Gauge1, Gauge2, Gauge3, Gauge4}) {
        gauge->setMaximum(gauge == Gauge4 ? 20 : 150);
        gauge->setColor(QColor(0, 255, 0));
    }
    // The limit mark: a solid dark tick across the bar, standing out above and
    // below the gauge's trough.
    Line5->setFrameShape(QFrame::VLine);
    Line5->setFrameShadow(QFrame::Plain);
    Line5->setLineWidth(3);
    Line5->setFixedWidth(3);
    QPalette markColour = Line5->palette();
    markColour.setColor(QPalette::WindowText, QColor(40, 40, 40));
    Line5->setPalette(markColour);
    Line5->setProperty(limitMarkProperty, storedLimitMarkTwips);
    new LimitMarkKeeper(Gauge4, Line5);
    // The picture area shows its picture on the window's background; while it
    // holds none it is just room.
    Image1->setMinimumSize(240, 200);
    Image1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Command2->setFixedWidth(28);
    // The lists that the program fills later are as wide as the widest item
    // they can be given (rafter articles, column types of both editions, snow
    // and wind zones of both countries), so that a chosen item shows whole.
    widenForItems(Combo7, rafterArticles());
    widenForItems(ComboStuetze, stuetzenliste(true) + stuetzenliste(false));
    widenForItems(Combo3, zoneItems(&kova::geo::ZoneLists::Combo3) + kova::geo::initialSnowZones());
    widenForItems(Combo8, zoneItems(&kova::geo::ZoneLists::Combo8));
    // The date of the program start ("dd.mm.yy") shows whole.
    Datum->setMinimumWidth(lineEditWidthFor(Datum, QStringLiteral("00.00.00")));
    Command2->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding); // tall and narrow beside the gauges
    Label60->setWordWrap(true);
    for (kova::TextBox *box : {Breite, Tiefe, Tiefegesamt, H2, H1, Anzahlfelder, Feldbreite, Feldteilung1, Feldteilung2,
                               Stuetzweite, Faltanlage})
        box->setAlignment(Qt::AlignRight);
    // Number boxes need no more than a handful of digits.
    for (kova::TextBox *box : {Breite, Tiefe, Tiefegesamt, H2, H1, Anzahlfelder, Feldbreite, Feldteilung1, Feldteilung2,
                               Maueranker, Stuetzweite, Schneelast})
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000,00")) + 24);
    // The read-outs of pitch and rafter lengths show the numbers as the
    // computations write them, up to 15 significant digits ("3127,84340963134").
    for (kova::TextBox *box : {Neigungswinkel, traegerlaenge, Traegerlaengegesamt, traegerlaengeaussen})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-00000,0000000000")) + 16);
    // The field-width boxes show values such as "1258,25" side by side.
    for (kova::TextBox *box : {Feldbreite, Feldteilung1, Feldteilung2})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")) + 10);
    Faltanlage->setMaximumWidth(Faltanlage->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);

    // --- menu bar, menus from left to right, items from top to bottom
    QMenuBar *bar = window->menuBar();
    const auto addMenu = [&](kova::Menu *C::*menu, const char16_t *name, const char16_t *caption,
                             std::span<const MenuEntry> entries) {
        auto *m = new kova::Menu(text(name), text(caption), bar);
        bar->addMenu(m);
        this->*menu = m;
        for (const MenuEntry &e : entries) {
            if (e.separator)
                this->*e.separator = m->addSeparatorItem(text(e.name));
            else
                this->*e.item = m->addItem(text(e.name), text(e.caption));
        }
    };
    addMenu(&C::Datei, u"Datei", u"Datei", dateiEntries);
    addMenu(&C::Datensatz, u"Datensatz", u"Datensatz", datensatzEntries);
    addMenu(&C::Serie, u"Serie", u"Serie", {});
    for (const SeriesItem &item : seriesItems()) {
        if (item.series == Series::Eltrun) // the flat-roof item stands before Eltrun
            Flachdach = Serie->addItem(QString::fromUtf16(flatRoofItem), QStringLiteral("Flachdach"));
        this->*seriesMember(item.series) = Serie->addItem(text(item.item), text(item.caption));
    }
    addMenu(&C::formular, u"formular", u"Formular", formularEntries);
    addMenu(&C::Info, u"Info", u"Info", infoEntries);
    addMenu(&C::tervalind, u"tervalind", u"Tervalind", tervalindEntries);

    // --- layout: the customer block on top; below it three columns: the
    // dimensions with the wall rail, the gutter and roof options with the
    // glazing and loads, and the rafter and column with their gauges above
    // the picture area; the remarks at the foot
    auto *page = new QGridLayout(form);
    page->setContentsMargins(10, 8, 10, 8);
    page->setHorizontalSpacing(10);
    page->setVerticalSpacing(8);

    auto *customer = new QGridLayout;
    customer->setHorizontalSpacing(8);
    customer->addWidget(Label37, 0, 0);
    customer->addWidget(Label14, 0, 0);
    customer->addWidget(Bauherr, 0, 1);
    customer->addWidget(Label38, 0, 2);
    customer->addWidget(Label15, 0, 2);
    customer->addWidget(Strasse, 0, 3);
    customer->addWidget(Label39, 0, 4);
    customer->addWidget(Label16, 0, 4);
    customer->addWidget(Ort, 0, 5);
    customer->addWidget(Label24, 0, 6);
    customer->addWidget(Datum, 0, 7);
    customer->setColumnStretch(1, 3);
    customer->setColumnStretch(3, 3);
    customer->setColumnStretch(5, 3);
    customer->setColumnStretch(7, 1);
    page->addLayout(customer, 0, 0, 1, 3);

    auto *dimensions = formColumn();
    addRow(dimensions, Label1, Breite);
    addRow(dimensions, Label2, Tiefe);
    addRow(dimensions, Label41, Tiefegesamt);
    addRow(dimensions, Label3, H2);
    addRow(dimensions, Label4, H1);
    addRow(dimensions, Label23, Anzahlfelder);
    addRow(dimensions, Label5, rowOf({Feldbreite, Feldteilung1, Feldteilung2, Feldteilung}));
    addWide(dimensions, rowOf({Wandli, Label34, Wandre}));
    addRow(dimensions, Label6, Neigungswinkel);
    addRow(dimensions, {Label11, Label35}, {traegerlaenge, Traegerlaengegesamt});
    addRow(dimensions, Label36, traegerlaengeaussen);
    addWide(dimensions, Label48);
    addWide(dimensions, separatorLine());
    addWide(dimensions, Label17);
    addRow(dimensions, Label18, Maueranker);
    addRow(dimensions, Label22, Befestigungspunkt);
    addRow(dimensions, Label40, Wandschiene);
    addWide(dimensions, rowOf({Command1}));
    columnEnd(dimensions);

    auto *gutter = formColumn();
    addRow(gutter, Label7, Combo1);
    addFrameWithOverlay(gutter, Rinnemit, {Option1, Option2});
    for (QWidget *box : {Rinnenzusatz, Rinnenzusatz1, Rinnenzusatz2, Krag, Stahlunterkonstruktion, Hausanschluss,
                         Wandrinne, Elementecheck, Check6})
        addWide(gutter, box);
    addWide(gutter, rowOf({Faltanlage, Label47}));
    for (QWidget *box : {mitseitstutzen, Check1, Check2, Check3, Check4, Check5})
        addWide(gutter, box);
    columnEnd(gutter);

    auto *loads = formColumn();
    addRow(loads, Label13, Combo6);
    addRow(loads, Label8, Combo2);
    addRow(loads, Label10, Combo4);
    addRow(loads, Label9, Combo3);
    addRow(loads, Label12, Combo5);
    addRow(loads, Label42, Combo8);
    addWide(loads, Windzone);
    addRow(loads, Label19, Schneelast);
    auto *drift = new QVBoxLayout(Frame1);
    drift->setContentsMargins(10, 20, 10, 8);
    for (kova::OptionButton *option : {Option4, Option3, Option7})
        drift->addWidget(option);
    addWide(loads, Frame1);
    columnEnd(loads);

    // The rafter column: the small button beside the three rafter and gutter
    // gauges opens the gauge window.
    auto *rafter = formColumn();
    addRow(rafter, Label20, Combo7);
    const int firstGauge = nextRow(rafter);
    addRow(rafter, Label43, Gauge1);
    addRow(rafter, Label44, Gauge2);
    rafter->addWidget(Label45, nextRow(rafter), 1, Qt::AlignRight); // admissible stress of both stress gauges
    addRow(rafter, Label46, Gauge3);
    rafter->addWidget(Command2, firstGauge, 2, nextRow(rafter) - firstGauge, 1);
    addRow(rafter, Label21, Stuetzweite);
    addWide(rafter, seitlichestuetzen);
    rafter->addItem(new QSpacerItem(0, 8), nextRow(rafter), 0);
    addWide(rafter, ComboStuetze);
    addRow(rafter, Label57, Gauge4);
    addFrameWithOverlay(rafter, Frame2, {Option5, Option6});
    addWide(rafter, rowOf({Command5}));

    // The picture area and the stored-record panel share one place; the
    // window shows one of them at a time.
    auto *panel = new QGridLayout;
    panel->setObjectName(QStringLiteral("Datensatzanzeige"));
    panel->setHorizontalSpacing(8);
    panel->setVerticalSpacing(6);
    panel->setColumnStretch(1, 1);
    addRow(panel, Label32, Rinne);
    addRow(panel, Label27, Scheibenhoehe);
    addRow(panel, Label31, Verglaso);
    addRow(panel, Label29, Verglasm);
    addRow(panel, Label30, Schneelastzone);
    addRow(panel, Label28, Gebaeudehoehe);
    addRow(panel, Label26, Traeger);
    addRow(panel, Label33, Datum1);
    auto *picture = new QGridLayout;
    picture->addWidget(Image1, 0, 0);
    picture->addLayout(panel, 0, 0, Qt::AlignTop);
    picture->addWidget(Label60, 1, 0);
    picture->addWidget(Data1, 2, 0);
    picture->addWidget(Picture7, 3, 0);
    picture->setRowStretch(0, 1);

    const auto section = [form](QLayout *layout) {
        auto *frame = new QFrame(form);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setLayout(layout);
        return frame;
    };
    // Each column keeps its frames at their natural height, the room left
    // below them; the picture area takes the room below the rafter frame.
    auto *first = new QVBoxLayout;
    first->addWidget(section(dimensions));
    first->addStretch(1);
    page->addLayout(first, 1, 0);
    auto *second = new QVBoxLayout;
    second->setSpacing(8);
    second->addWidget(section(gutter));
    second->addWidget(section(loads));
    second->addStretch(1);
    page->addLayout(second, 1, 1);
    auto *third = new QVBoxLayout;
    third->setSpacing(8);
    third->addWidget(section(rafter));
    third->addLayout(picture, 1);
    page->addLayout(third, 1, 2);

    auto *remarks = new QHBoxLayout;
    remarks->setSpacing(8);
    remarks->addWidget(Label25);
    remarks->addWidget(Bemerkung, 1);
    page->addLayout(remarks, 2, 0, 1, 3);

    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 1);
    page->setColumnStretch(2, 1);
    page->setRowStretch(1, 1);

    // The options over Rinnemit and Frame2 lie on top of the frames.
    for (kova::OptionButton *option : {Option1, Option2, Option5, Option6})
        option->raise();

    scroll->setWidget(form);
    TxtToolTip->raise();

    // --- visibility and enabled state as stored
    for (QWidget *w : std::initializer_list<QWidget *>{
             // end-customer captions, the stored-record panel and the navigator
             Label14, Label15, Label16, Label26, Label27, Label28, Label29, Label30, Label31, Label32, Label33, Rinne,
             Scheibenhoehe, Verglaso, Verglasm, Schneelastzone, Gebaeudehoehe, Traeger, Datum1, Data1,
             // boxes of the cantilever, the outer rafter length and the folding wall
             Label41, Tiefegesamt, Traegerlaengegesamt, Label35, Label36, traegerlaengeaussen, Faltanlage, Label47,
             // gutter accessories, beam seat, column head, balcony drift
             Rinnenzusatz, Rinnenzusatz1, Rinnenzusatz2, Rinnemit, Option1, Option2, Frame2, Option5, Option6,
             Option7,
             // controls that nothing ever shows
             Feldbreite, Feldteilung2, Label10, Combo4, Label22, Befestigungspunkt, Label40, Wandschiene, Windzone,
             seitlichestuetzen, mitseitstutzen, Wandrinne, Hausanschluss, Check1, Check2, Check3, Check4, Check5,
             Label60, Picture7})
        w->hide();
    for (QAction *item : {neu, Flachdach, skrechner, IxDreieckselement})
        item->setVisible(false);
    tervalind->setMenuVisible(false);
    speichern->setEnabled(false);
    ansicht3d->setEnabled(false);

    // --- tab order along the input chain; the field width that is not at the
    // field-width position right after H1 stands right after the rafter list.
    // The other controls follow in the order the window shows them: the
    // customer row, then each column from top to bottom, left to right, the
    // remarks last.
    kova::setTabOrder({Bauherr, Strasse, Ort, Breite, Tiefe, Tiefegesamt, H2, H1, Anzahlfelder, Combo1, Combo6, Combo2,
                       Combo3, Combo5, Combo8, Combo7, Feldbreite,
                       // customer row
                       Datum,
                       // dimensions and wall rail
                       Feldteilung1, Feldteilung2, Feldteilung, Wandli, Wandre, Neigungswinkel, traegerlaenge,
                       Traegerlaengegesamt, traegerlaengeaussen, Maueranker, Befestigungspunkt, Wandschiene, Command1,
                       // gutter and roof options
                       Option1, Option2, Rinnenzusatz, Rinnenzusatz1, Rinnenzusatz2, Krag, Stahlunterkonstruktion,
                       Hausanschluss, Wandrinne, Elementecheck, Check6, Faltanlage, mitseitstutzen, Check1, Check2,
                       Check3, Check4, Check5,
                       // glazing and loads
                       Combo4, Windzone, Schneelast, Option4, Option3, Option7,
                       // rafter and column
                       Command2, Stuetzweite, seitlichestuetzen, ComboStuetze, Option5, Option6, Command5,
                       // stored-record panel
                       Rinne, Scheibenhoehe, Verglaso, Verglasm, Schneelastzone, Gebaeudehoehe, Traeger, Datum1,
                       // remarks
                       Bemerkung});
    QWidget::setTabOrder(Bemerkung, Data1);
    // The tooltip box is never a stop of the Tab key.
    TxtToolTip->setFocusPolicy(Qt::NoFocus);
}

QSize MainWindowControls::naturalWindowSize(const QMainWindow *window) const
{
    // Sizes count once the style has polished every control, as at the first show.
    const_cast<QMainWindow *>(window)->ensurePolished();
    const QSize formSize = formWidget->sizeHint();
    const int menuHeight = window->menuBar() ? window->menuBar()->sizeHint().height() : 0;
    QSize natural(formSize.width(), formSize.height() + menuHeight);
    // Where the screen's free area is too small in one direction the form
    // scrolls that way, and its scroll bar takes room from the other.
    const QRect area = kova::availableAreaFor(window);
    if (!area.isEmpty()) {
        const QSize room = area.size().shrunkBy(kova::frameMarginsOf(window));
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window->centralWidget());
        const QSize needed = natural;
        if (needed.height() > room.height())
            natural.rwidth() += bar;
        if (needed.width() > room.width())
            natural.rheight() += bar;
    }
    return natural;
}

void MainWindowControls::setLimitMarkTwips(int xTwips)
{
    Line5->setProperty(limitMarkProperty, xTwips);
    placeLimitMark(Gauge4, Line5);
}

int MainWindowControls::limitMarkTwips() const { return Line5->property(limitMarkProperty).toInt(); }

std::array<QWidget *, 15> MainWindowControls::datensatzanzeige() const
{
    return {Label26, Label27, Label28, Label29,        Label30, Label31, Label32, Rinne,
            Scheibenhoehe, Verglaso, Verglasm, Schneelastzone, Gebaeudehoehe, Traeger, Datum1};
}
