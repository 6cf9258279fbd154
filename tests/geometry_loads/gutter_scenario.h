#pragma once
// Helpers of the gutter, glazing and equal-pane scenarios: the user's actions
// on the real window (list choices through the popup, clicks, typing, focus
// moves) and picture files that tell which one the picture area shows.
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QStyleOptionButton>
#include <QtTest>

#include "common/check_box.h"
#include "common/list_box.h"
#include "common/static_controls.h"
#include "common/text_box.h"
#include "support/configurator_fixture.h"

namespace scenario {

// Every gutter text of the gutter families, as the gutter choice knows them.
inline QStringList familyGutters()
{
    return {
        "777804", "777804 m.V. 3mm", "777804 m.V. 20mm",
        "749545", "749545 m.V. 3mm", "749545 m.V. 5mm", "749545 m.V. IPE", "749545 m.V. 8mm", "749545 m.V. 10mm",
        "777865", "777865 m.V. 3mm", "777865 m.V.",
        "777839", "777839 m.V. 3mm", "777839 m.V. 4mm", "777839 m.V. 100 x 30", "777839 m.V. 4mm + 120x60x4",
        "777840", "777840 m.V. 3mm", "777840 m.V. 4mm", "777840 m.V. 5mm", "777840 m.V. 6mm",
        "749100", "749100 m.V. 3mm", "749100 m.V. 5mm", "749100 m.V. IPE", "749100 m.V. 8mm", "749100 m.V. 10mm",
        "749100 m.V. 2*3mm", "749100 m.V. 2*5mm", "749100 m.V. 2*IPE", "749100 m.V. 2*8mm", "749100 m.V. 2*10mm",
        "749541", "749541 m.V. 3mm", "749540", "749540 m.V. 3mm",
        "777845", "777845 m.V. 3mm", "777845 m.V. 4mm", "777845 m.V. 100 x 30",
        "749537", "749537 m.V. 3mm", "749537 m.V. 5mm", "749537 m.V. 6mm", "749537 m.V. 8mm", "749537 m.V. 10mm",
        "749537 m.V. 2*100x50x5", "749537 m.V. 2*100x50x10",
        "Eltrun",
    };
}

// A gutter text outside every family.
inline QString strangeGutter() { return QStringLiteral("749999"); }

// The column list as the new-project reset fills it (without "EIGEN.txt").
inline QStringList columnList()
{
    return {"Stahlrohr 60/60/3", "Stahlrohr 60/60/4", "Stahlrohr 60/60/4 S355", "Stahlrohr 70/70/5",
            "Stahlrohr 70/70/8", "Alurohr 60/60/4", "Alurohr 70/70/4", "Alurohr 80/80/4", "Alurohr 100/100/4",
            QString::fromUtf8("Stahlrohr 60/60/3 für Alust."), QString::fromUtf8("Alustütze 749870"),
            QString::fromUtf8("Stahlrohr 60/60/4 für 749870"), QString::fromUtf8("Stahlrohr 70/70/5 für 80erAlust."),
            QString::fromUtf8("isolierte Stütze"), QString::fromUtf8("isolierte Stütze mV3"),
            QString::fromUtf8("isolierte Stütze mV4")};
}

inline QStringList standardGlazings()
{
    return {"7 mm",  "8 mm",  "10 mm", "11 mm", "12 mm", "13 mm", "14 mm", "15 mm",
            "16 mm", "17 mm", "18 mm", "19 mm", "20 mm", "21 mm", "22 mm", "23 mm",
            "24 mm", "25 mm", "26 mm", "27 mm", "Stegplatte 16 mm", "Stegplatte 25 mm", "Stegplatte 32 mm"};
}

inline QStringList shortGlazings() { return {"10 mm", "12 mm", "Stegplatte 16 mm"}; }

inline QString staticsWarning()
{
    return QString::fromUtf8("Achtung! Diese Kombination steht nur der statischen Prüfung zur Verfügung!");
}

// Every picture the gutter, accessory and beam-seat handlers load.
inline QStringList allPictureNames()
{
    return {
        "P74953739.wmf", "P749540.wmf", "P749540mv3.wmf", "P749541.wmf", "P749541mv3.wmf", "P777804.wmf",
        "P777804mv3.wmf", "P777804mv20100.wmf", "P777865.wmf", "P777865mV3.wmf", "P777865mVFL.wmf",
        "P777839.wmf", "P777839mv4.wmf", "P777839mv30100.wmf", "P777839mv4mv120604.wmf", "P777840.wmf",
        "P777840mv4.wmf",
        "P749537.wmf", "P74953738.wmf",
        "P749537mv3.wmf", "P74953738mv3.wmf", "P74953739mv3.wmf",
        "P749537mv8.wmf", "P74953738mv8.wmf", "P74953739mv8.wmf",
        "P749537mv200.wmf", "P74953738mv200.wmf", "P74953739mv200.wmf",
        "P749545.wmf", "P74954538.wmf", "P74954539.wmf",
        "P749545mV3.wmf", "P74954538mV3.wmf", "P74954539mV3.wmf",
        "P749545mV5.wmf", "P74954538mV5.wmf", "P74954539mV5.wmf",
        "P749545mVIPE.wmf", "P74954538mVIPE.wmf", "P74954539mVIPE.wmf",
        "P749545mV8.wmf", "P74954538mV8.wmf", "P74954539mV8.wmf",
        "P749545mV10.wmf", "P74954538mV10.wmf", "P74954539mV10.wmf",
        "P763531.wmf", "P763540.wmf",
    };
}

// Picture files in the data folder, each a small raster picture of a width of
// its own (the loader goes by content, not by the name's ending), so that the
// picture area tells which file it shows.
class PictureFiles {
public:
    explicit PictureFiles(const TestDataFolder &folder, const QStringList &names = allPictureNames())
        : m_names(names)
    {
        for (int i = 0; i < names.size(); ++i) {
            QImage image(widthOf(i), 6, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            if (!image.save(folder.file(names.at(i)), "PNG"))
                qWarning("picture %s not written", qPrintable(names.at(i)));
        }
    }

    // The file the area shows: "" for no picture, "?" for a picture of no file here.
    QString shownIn(const kova::PictureArea *area) const
    {
        if (area->picture().isNull())
            return {};
        const int width = qRound(area->picture().naturalSize().width());
        for (int i = 0; i < m_names.size(); ++i) {
            if (widthOf(i) == width)
                return m_names.at(i);
        }
        return QStringLiteral("?");
    }

private:
    static int widthOf(int index) { return 10 + index; }
    QStringList m_names;
};

// Moves the focus to a control as a click into it does.
inline void focusByUser(QWidget *widget)
{
    widget->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// Chooses an item of a drop-down list as the user does: into the list, open
// the popup, Return on the item.
inline bool chooseItem(kova::ListBox *list, const QString &text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        qWarning("no item %s in %s", qPrintable(text), qPrintable(list->objectName()));
        return false;
    }
    focusByUser(list);
    list->showPopup();
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); }))
        return false;
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return !view->isVisible(); }))
        return false;
    // A closed popup gives the activation back to the window on a desktop;
    // the offscreen platform leaves no window active.
    QWidget *window = list->window();
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window);
    }
    return true;
}

// Clicks a check box or option button on its box, where a click counts.
inline void click(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const auto element = qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonClickRect
                                                               : QStyle::SE_CheckBoxClickRect;
    const QRect clickable = button->style()->subElementRect(element, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, clickable.center());
}

// Types into a text box over what it holds.
inline void typeInto(kova::TextBox *box, const QString &text)
{
    focusByUser(box);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

// The logical focus of the window, by objectName.
inline QString focusedName(QWidget *window)
{
    kova::Control *c = kova::FocusTracker::focused(window);
    return c ? c->widget()->objectName() : QString();
}

} // namespace scenario
