// The event contract of the control layer: which handler each write of the
// program and each action of the user raises, in which order, and where an
// error of a handler ends.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "common/check_box.h"
#include "common/control.h"
#include "common/dialogs.h"
#include "common/events.h"
#include "common/form_activation.h"
#include "common/list_box.h"
#include "common/menu_item.h"
#include "common/static_controls.h"
#include "common/text_box.h"
#include "common/timer.h"
#include "support/desktop_screens.h"

using namespace kova;

namespace {

// The events the handlers of a test saw, in order.
struct Log {
    QStringList entries;
    void operator()(const QString &entry) { entries << entry; }
};

// A top-level window holding controls one below the other.
struct TestWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QVBoxLayout *layout = new QVBoxLayout(window.get());

    template <typename T, typename... Args> T *add(Args &&...args)
    {
        auto *control = new T(std::forward<Args>(args)...);
        layout->addWidget(control);
        return control;
    }
};

bool showAndActivate(QWidget *window)
{
    window->show();
    window->activateWindow();
    // After another application had the activation the window system may not
    // report a change of the focus window; activate the widget window directly.
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Clicks a check box or option button on its box, where a click counts
// (a wide button does not take clicks right of its caption).
void clickButton(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const auto element = qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonClickRect
                                                               : QStyle::SE_CheckBoxClickRect;
    const QRect clickable = button->style()->subElementRect(element, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, clickable.center());
}

// Closes the message box or dialog that is open at the moment (once the event loop runs).
void closeModalSoon()
{
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(0);
    });
}

// Types text into a widget: '\r' is Enter, '\b' Backspace, every other character its key.
void typeKeys(QWidget *widget, const QString &keys)
{
    for (const QChar c : keys) {
        if (c == u'\r')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c == u'\b')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else
            QTest::keyClicks(widget, QString(c));
    }
}

void pasteWithKeys(QWidget *widget, const QString &clip)
{
    QGuiApplication::clipboard()->setText(clip);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// Pastes through the box's own context menu, as the user does with the right button.
bool pasteWithContextMenu(TextBox *box, const QString &clip)
{
    QGuiApplication::clipboard()->setText(clip);
    const QPoint inside = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction *pasteAction = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().contains(QStringLiteral("Paste")))
            pasteAction = action;
    }
    if (pasteAction)
        pasteAction->trigger();
    menu->close();
    return pasteAction != nullptr;
}

// Codes that a key filter saw.
QString codesText(const QList<int> &codes)
{
    QStringList parts;
    for (int c : codes)
        parts << QString::number(c);
    return parts.join(u' ');
}

enum class Kind { Text, Check, Option, List };

// One control of each kind, with uniform access for the tables of cases.
struct Subject {
    TestWindow w;
    Kind kind;
    TextBox *text = nullptr;
    CheckBox *check = nullptr;
    OptionButton *option = nullptr;
    OptionButton *otherOption = nullptr;
    ListBox *list = nullptr;
    OptionGroup *group = nullptr;

    explicit Subject(Kind k) : kind(k)
    {
        switch (kind) {
        case Kind::Text: text = w.add<TextBox>(QStringLiteral("Breite")); break;
        case Kind::Check: check = w.add<CheckBox>(QStringLiteral("Krag"), QStringLiteral("Krag")); break;
        case Kind::Option:
            option = w.add<OptionButton>(QStringLiteral("Option1"), QStringLiteral("1"));
            otherOption = w.add<OptionButton>(QStringLiteral("Option2"), QStringLiteral("2"));
            group = new OptionGroup(w.window.get(), {option, otherOption});
            break;
        case Kind::List:
            list = w.add<ListBox>(QStringLiteral("Combo1"));
            list->fill({QStringLiteral("749811"), QStringLiteral("749812"), QStringLiteral("749813")});
            break;
        }
    }

    ValueControl *control() const
    {
        switch (kind) {
        case Kind::Text: return text;
        case Kind::Check: return check;
        case Kind::Option: return option;
        case Kind::List: return list;
        }
        Q_UNREACHABLE();
    }

    Handler &handler()
    {
        switch (kind) {
        case Kind::Text: return text->onChange;
        case Kind::Check: return check->onClick;
        case Kind::Option: return option->onClick;
        case Kind::List: return list->onClick;
        }
        Q_UNREACHABLE();
    }

    // The program's write of the control's value.
    void write(const QVariant &value)
    {
        switch (kind) {
        case Kind::Text: text->setText(value.toString()); break;
        case Kind::Check: check->setValue(value.toInt()); break;
        case Kind::Option: option->setValue(value.toBool()); break;
        case Kind::List: list->setListIndex(value.toInt()); break;
        }
    }

    QString read() const
    {
        switch (kind) {
        case Kind::Text: return text->text();
        case Kind::Check: return QString::number(check->value());
        case Kind::Option: return option->value() ? QStringLiteral("true") : QStringLiteral("false");
        case Kind::List: return list->text();
        }
        Q_UNREACHABLE();
    }
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TstControlLayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // First, before any program focus move: the user's focus moves alone raise the events.
    void focusEventsWithoutProgramFocusMoves();
    void destroyedWindowsLeaveNoFocusState_data();
    void destroyedWindowsLeaveNoFocusState();

    void programWriteRaisesHandlerNested_data();
    void programWriteRaisesHandlerNested();
    void inheritedWritesRaiseHandlers();
    void userActionRaisesSameHandler_data();
    void userActionRaisesSameHandler();
    void optionGroupUnselecting();
    void valueChangedFollowsEveryChange_data();
    void valueChangedFollowsEveryChange();
    void labelClick_data();
    void labelClick();

    void listFillAndClearChooseNothing_data();
    void listFillAndClearChooseNothing();
    void listUserChoice_data();
    void listUserChoice();

    void typingLimit_data();
    void typingLimit();
    void keyPress_data();
    void keyPress();
    void controlKeysReachTheFilter_data();
    void controlKeysReachTheFilter();
    void programWriteShowsTheStart();
    void committedValue_data();
    void committedValue();
    void commandsCommitWaitingValues_data();
    void commandsCommitWaitingValues();
    void lockedBox_data();
    void lockedBox();

    void menuCheckMarks_data();
    void menuCheckMarks();

    void focusEvents_data();
    void focusEvents();

    void formActivate_data();
    void formActivate();

    void timerEnabledAgain_data();
    void timerEnabledAgain();

    void handlerErrors_data();
    void handlerErrors();
};


void TstControlLayer::initTestCase()
{
    desktop::filterPlatformNotes();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setApplicationTitle(QStringLiteral("Kova1"));
}

void TstControlLayer::init() { clearLastUntrappedError(); }

void TstControlLayer::focusEventsWithoutProgramFocusMoves()
{
    TestWindow w;
    auto *kunde = w.add<TextBox>(QStringLiteral("Kunde"));
    auto *strasse = w.add<TextBox>(QStringLiteral("Straße"));
    Log log;
    kunde->onGotFocus = [&] { log(QStringLiteral("Kunde got")); };
    kunde->onLostFocus = [&] { log(QStringLiteral("Kunde lost")); };
    strasse->onGotFocus = [&] { log(QStringLiteral("Straße got")); };
    QVERIFY(showAndActivate(w.window.get())); // the first control takes the focus
    QTRY_COMPARE(QApplication::focusWidget(), kunde);
    QTest::keyClick(kunde, Qt::Key_Tab);
    QCOMPARE(log.entries, (QStringList{"Kunde got", "Kunde lost", "Straße got"}));
    QVERIFY(strasse->hasFocus());
}

// The logical focus of a window lives as long as the window: windows opened
// and closed again and again (result windows) leave nothing behind, also when
// a focus handler closes its own window.
void TstControlLayer::destroyedWindowsLeaveNoFocusState_data()
{
    QTest::addColumn<bool>("closedByLostFocus");
    QTest::newRow("closed by the program") << false;
    QTest::newRow("closed by a LostFocus handler") << true;
}

void TstControlLayer::destroyedWindowsLeaveNoFocusState()
{
    QFETCH(bool, closedByLostFocus);
    const std::size_t before = FocusTracker::rememberedWindows();
    for (int round = 0; round < 50; ++round) {
        auto *window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QVBoxLayout(window);
        auto *first = new TextBox(QStringLiteral("Breite"));
        auto *second = new TextBox(QStringLiteral("Tiefe"));
        layout->addWidget(first);
        layout->addWidget(second);
        QVERIFY(showAndActivate(window));
        first->setFocus();
        QCOMPARE(FocusTracker::rememberedWindows(), before + 1);
        QCOMPARE(FocusTracker::focused(window), static_cast<Control *>(first));
        bool gotFocus = false;
        second->onGotFocus = [&gotFocus] { gotFocus = true; };
        if (closedByLostFocus) {
            first->onLostFocus = [window] { delete window; };
            second->setFocus(); // the window goes inside the handler; nothing follows
            QVERIFY(!gotFocus);
        } else {
            second->setFocus();
            QVERIFY(gotFocus);
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(FocusTracker::rememberedWindows(), before);
    }
}

// ---------------------------------------------------------------------------
// A write of the program raises the user's handler at once, inside the writer,
// and only when the value changes.

void TstControlLayer::programWriteRaisesHandlerNested_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<QString>("after"); // the value as read after the write

    const QVariant empty{QString()}, twelve{QStringLiteral("12")}, thirteen{QStringLiteral("13")};
    QTest::newRow("text box: new text") << Kind::Text << empty << twelve << true << "12";
    QTest::newRow("text box: other text") << Kind::Text << twelve << thirteen << true << "13";
    QTest::newRow("text box: same text") << Kind::Text << twelve << twelve << false << "12";
    QTest::newRow("text box: emptied") << Kind::Text << twelve << empty << true << "";
    QTest::newRow("check box: ticked") << Kind::Check << QVariant(0) << QVariant(1) << true << "1";
    QTest::newRow("check box: unticked") << Kind::Check << QVariant(1) << QVariant(0) << true << "0";
    QTest::newRow("check box: same value") << Kind::Check << QVariant(1) << QVariant(1) << false << "1";
    QTest::newRow("option: selected") << Kind::Option << QVariant(false) << QVariant(true) << true << "true";
    QTest::newRow("option: selected again") << Kind::Option << QVariant(true) << QVariant(true) << false << "true";
    QTest::newRow("option: unselected") << Kind::Option << QVariant(true) << QVariant(false) << false << "false";
    QTest::newRow("list: item chosen") << Kind::List << QVariant(-1) << QVariant(1) << true << "749812";
    QTest::newRow("list: other item") << Kind::List << QVariant(0) << QVariant(2) << true << "749813";
    QTest::newRow("list: same item") << Kind::List << QVariant(1) << QVariant(1) << false << "749812";
    QTest::newRow("list: unchosen") << Kind::List << QVariant(1) << QVariant(-1) << false << "";
}

void TstControlLayer::programWriteRaisesHandlerNested()
{
    QFETCH(Kind, kind);
    QFETCH(QVariant, before);
    QFETCH(QVariant, written);
    QFETCH(bool, raised);
    QFETCH(QString, after);

    Subject s(kind);
    s.write(before);
    Log log;
    s.handler() = [&] { log(QStringLiteral("handler sees ") + s.read()); };

    // The writer is itself a handler; the raised one runs inside the write.
    dispatch([&] {
        log(QStringLiteral("writer before"));
        s.write(written);
        log(QStringLiteral("writer after"));
    });

    QStringList expected{QStringLiteral("writer before")};
    if (raised)
        expected << QStringLiteral("handler sees ") + after;
    expected << QStringLiteral("writer after");
    QCOMPARE(log.entries, expected);
    QCOMPARE(s.read(), after);
}

// A write outside any handler (start-up) raises the handler all the same; the
// inherited Qt names write as the control layer's do.
void TstControlLayer::inheritedWritesRaiseHandlers()
{
    TestWindow w;
    auto *box = w.add<TextBox>(QStringLiteral("Faltanlage"));
    auto *check = w.add<CheckBox>(QStringLiteral("Check6"), QStringLiteral("angehängte Faltanlage"));
    Log log;
    box->onChange = [&] { log(QStringLiteral("change '") + box->text() + u'\''); };
    check->onClick = [&] { log(QStringLiteral("click %1").arg(check->value())); };

    box->setText(QStringLiteral("0"));
    box->clear();
    box->clear(); // already empty: nothing
    check->setChecked(true);
    check->setChecked(true);
    QCOMPARE(log.entries, (QStringList{"change '0'", "change ''", "click 1"}));
}

// ---------------------------------------------------------------------------
// The user's action raises the same handler.

enum class UserAction { TypeDigits, ClickMouse, PressSpace, ClickOtherOption };

void TstControlLayer::userActionRaisesSameHandler_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("handlerRuns");
    QTest::addColumn<QString>("after");

    QTest::newRow("text box: each typed key") << Kind::Text << QVariant(QString()) << int(UserAction::TypeDigits) << 3 << "123";
    QTest::newRow("check box: mouse click ticks") << Kind::Check << QVariant(0) << int(UserAction::ClickMouse) << 1 << "1";
    QTest::newRow("check box: mouse click unticks") << Kind::Check << QVariant(1) << int(UserAction::ClickMouse) << 1 << "0";
    QTest::newRow("check box: space bar") << Kind::Check << QVariant(0) << int(UserAction::PressSpace) << 1 << "1";
    QTest::newRow("option: click selects") << Kind::Option << QVariant(false) << int(UserAction::ClickMouse) << 1 << "true";
    QTest::newRow("option: click on the selected one") << Kind::Option << QVariant(true) << int(UserAction::ClickMouse) << 0 << "true";
    QTest::newRow("option: other one clicked") << Kind::Option << QVariant(true) << int(UserAction::ClickOtherOption) << 0 << "false";
}

void TstControlLayer::userActionRaisesSameHandler()
{
    QFETCH(Kind, kind);
    QFETCH(QVariant, before);
    QFETCH(int, action);
    QFETCH(int, handlerRuns);
    QFETCH(QString, after);

    Subject s(kind);
    s.write(before);
    QVERIFY(showAndActivate(s.w.window.get()));
    int runs = 0;
    QString seen;
    s.handler() = [&] {
        ++runs;
        seen = s.read();
    };
    QWidget *target = s.text ? static_cast<QWidget *>(s.text)
        : s.check           ? static_cast<QWidget *>(s.check)
                            : static_cast<QWidget *>(s.option);
    switch (UserAction(action)) {
    case UserAction::TypeDigits: QTest::keyClicks(target, QStringLiteral("123")); break;
    case UserAction::ClickMouse: clickButton(qobject_cast<QAbstractButton *>(target)); break;
    case UserAction::PressSpace:
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Space);
        break;
    case UserAction::ClickOtherOption: clickButton(s.otherOption); break;
    }
    QCOMPARE(runs, handlerRuns);
    QCOMPARE(s.read(), after);
    if (runs > 0)
        QCOMPARE(seen, after); // the handler runs after the change, not before
}

// An option group can be left with nothing selected by the program; the user
// then selects again, and only the newly selected button raises Click.
void TstControlLayer::optionGroupUnselecting()
{
    TestWindow w;
    auto *a = w.add<OptionButton>(QStringLiteral("Option5"), QStringLiteral("777505"));
    auto *b = w.add<OptionButton>(QStringLiteral("Option6"), QStringLiteral("777525"));
    auto *lone = w.add<OptionButton>(QStringLiteral("Option9"), QStringLiteral("alone"));
    OptionGroup group(w.window.get(), {a, b});
    QVERIFY(showAndActivate(w.window.get()));
    Log log;
    a->onClick = [&] { log(QStringLiteral("a")); };
    b->onClick = [&] { log(QStringLiteral("b")); };
    lone->onClick = [&] { log(QStringLiteral("lone")); };

    a->setValue(true);
    b->setValue(true);
    QVERIFY(!a->value());
    b->setValue(false);
    QVERIFY(!a->value() && !b->value());
    clickButton(a);
    QVERIFY(a->value() && !b->value());
    b->setChecked(true); // the inherited name does what setValue does
    QVERIFY(!a->value() && b->value());
    // An option button outside any group is not unselected by a second click.
    clickButton(lone);
    clickButton(lone);
    QVERIFY(lone->value());
    QCOMPARE(log.entries, (QStringList{"a", "b", "a", "b", "lone"}));
}

// Every change of a control's value raises ValueChanged, before the
// control's own handler, and only a change: typed, clicked, chosen or written
// by the program, also a list emptied or filled over its choice and an option
// unselected, which raise no handler of their own.
enum class ValueChange {
    Type, ClickMouse, ClickOtherOption, ChooseByUser, Write, WriteSame, Unselect, FillOverChoice, AddItems
};

void TstControlLayer::valueChangedFollowsEveryChange_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("events"); // N: ValueChanged by the user, P: by the program, H: own handler

    QTest::newRow("text typed") << Kind::Text << QVariant(QString()) << int(ValueChange::Type) << "N H N H";
    QTest::newRow("text written") << Kind::Text << QVariant(QString()) << int(ValueChange::Write) << "P H";
    QTest::newRow("same text written") << Kind::Text << QVariant(QStringLiteral("7")) << int(ValueChange::WriteSame) << "";
    QTest::newRow("check box clicked") << Kind::Check << QVariant(0) << int(ValueChange::ClickMouse) << "N H";
    QTest::newRow("check box written") << Kind::Check << QVariant(0) << int(ValueChange::Write) << "P H";
    QTest::newRow("same check value") << Kind::Check << QVariant(1) << int(ValueChange::WriteSame) << "";
    QTest::newRow("option clicked") << Kind::Option << QVariant(false) << int(ValueChange::ClickMouse) << "N H";
    QTest::newRow("option unselected by the other") << Kind::Option << QVariant(true) << int(ValueChange::ClickOtherOption) << "P";
    QTest::newRow("option unselected by the program") << Kind::Option << QVariant(true) << int(ValueChange::Unselect) << "P";
    QTest::newRow("selected option clicked") << Kind::Option << QVariant(true) << int(ValueChange::ClickMouse) << "";
    QTest::newRow("list chosen by the user") << Kind::List << QVariant(0) << int(ValueChange::ChooseByUser) << "N H";
    QTest::newRow("list chosen by the program") << Kind::List << QVariant(0) << int(ValueChange::Write) << "P H";
    QTest::newRow("list unchosen by the program") << Kind::List << QVariant(1) << int(ValueChange::Unselect) << "P";
    QTest::newRow("list filled over its choice") << Kind::List << QVariant(1) << int(ValueChange::FillOverChoice) << "P";
    QTest::newRow("list filled without a choice") << Kind::List << QVariant(-1) << int(ValueChange::FillOverChoice) << "";
    QTest::newRow("items added beside the choice") << Kind::List << QVariant(1) << int(ValueChange::AddItems) << "";
}

void TstControlLayer::valueChangedFollowsEveryChange()
{
    QFETCH(Kind, kind);
    QFETCH(QVariant, before);
    QFETCH(int, change);
    QFETCH(QString, events);

    Subject s(kind);
    s.write(before);
    QVERIFY(showAndActivate(s.w.window.get()));
    QStringList seen;
    s.control()->onValueChanged = [&] { seen << (s.control()->changeIsTheUsers() ? "N" : "P"); };
    s.handler() = [&] { seen << QStringLiteral("H"); };
    switch (ValueChange(change)) {
    case ValueChange::Type: QTest::keyClicks(s.text, QStringLiteral("12")); break;
    case ValueChange::ClickMouse: clickButton(s.check ? static_cast<QAbstractButton *>(s.check) : s.option); break;
    case ValueChange::ClickOtherOption: clickButton(s.otherOption); break;
    case ValueChange::ChooseByUser:
        s.list->showPopup();
        QVERIFY(QTest::qWaitFor([&] { return s.list->view()->isVisible(); }));
        s.list->view()->setCurrentIndex(s.list->view()->model()->index(2, 0));
        QTest::keyClick(s.list->view(), Qt::Key_Return);
        break;
    case ValueChange::Write: s.write(kind == Kind::List ? QVariant(2) : kind == Kind::Text ? QVariant("5") : QVariant(1)); break;
    case ValueChange::WriteSame: s.write(before); break;
    case ValueChange::Unselect: s.write(kind == Kind::List ? QVariant(-1) : QVariant(false)); break;
    case ValueChange::FillOverChoice: s.list->fill({QStringLiteral("749814")}); break;
    case ValueChange::AddItems: s.list->addItems({QStringLiteral("749814")}); break;
    }
    QCOMPARE(seen.join(u' '), events);
    // Outside a change no change is the user's.
    QVERIFY(!s.control()->changeIsTheUsers());
}

// A label is clicked when the button goes up over it, as a command button is.
void TstControlLayer::labelClick_data()
{
    QTest::addColumn<QPoint>("releaseOffset"); // from the point of the press
    QTest::addColumn<int>("clicks");

    QTest::newRow("released over the label") << QPoint(2, 1) << 1;
    QTest::newRow("released beside the label") << QPoint(500, 0) << 0;
}

void TstControlLayer::labelClick()
{
    QFETCH(QPoint, releaseOffset);
    QFETCH(int, clicks);

    TestWindow w;
    auto *label = w.add<Label>(QStringLiteral("Label26"), QStringLiteral("Kunde"));
    QVERIFY(showAndActivate(w.window.get()));
    int runs = 0;
    label->onClick = [&] { ++runs; };
    const QPoint press = label->rect().center();
    QTest::mousePress(label, Qt::LeftButton, {}, press);
    QTest::mouseRelease(label, Qt::LeftButton, {}, press + releaseOffset);
    QCOMPARE(runs, clicks);
}

// ---------------------------------------------------------------------------
// Lists: filling and clearing choose nothing and raise nothing.

enum class ListOp { Fill, Clear, AddItem, AddItems, InsertBefore, RemoveChosen, RemoveBefore };

void TstControlLayer::listFillAndClearChooseNothing_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("op");
    QTest::addColumn<QStringList>("itemsAfter");
    QTest::addColumn<QString>("textAfter");

    const QStringList abc{"A", "B", "C"};
    QTest::newRow("fill an empty list") << QStringList() << -1 << int(ListOp::Fill) << abc << "";
    QTest::newRow("fill over a choice") << QStringList{"X", "Y"} << 1 << int(ListOp::Fill) << abc << "";
    QTest::newRow("clear a list with a choice") << abc << 2 << int(ListOp::Clear) << QStringList() << "";
    QTest::newRow("add one item to an empty list") << QStringList() << -1 << int(ListOp::AddItem) << QStringList{"N"} << "";
    QTest::newRow("add items to an empty list") << QStringList() << -1 << int(ListOp::AddItems) << QStringList{"N", "O"} << "";
    QTest::newRow("adding keeps the choice") << abc << 1 << int(ListOp::AddItems) << QStringList{"A", "B", "C", "N", "O"} << "B";
    QTest::newRow("insert before the choice keeps it") << abc << 1 << int(ListOp::InsertBefore) << QStringList{"N", "A", "B", "C"} << "B";
    QTest::newRow("removing the chosen item leaves none") << abc << 1 << int(ListOp::RemoveChosen) << QStringList{"A", "C"} << "";
    QTest::newRow("removing another item keeps the choice") << abc << 2 << int(ListOp::RemoveBefore) << QStringList{"B", "C"} << "C";
}

void TstControlLayer::listFillAndClearChooseNothing()
{
    QFETCH(QStringList, items);
    QFETCH(int, chosen);
    QFETCH(int, op);
    QFETCH(QStringList, itemsAfter);
    QFETCH(QString, textAfter);

    TestWindow w;
    auto *list = w.add<ListBox>(QStringLiteral("Combo2"));
    list->fill(items);
    list->setListIndex(chosen);
    int clicks = 0;
    list->onClick = [&] { ++clicks; };

    switch (ListOp(op)) {
    case ListOp::Fill: list->fill({"A", "B", "C"}); break;
    case ListOp::Clear: list->clear(); break;
    case ListOp::AddItem: list->addItem(QStringLiteral("N")); break;
    case ListOp::AddItems: list->addItems({"N", "O"}); break;
    case ListOp::InsertBefore: list->insertItem(0, QStringLiteral("N")); break;
    case ListOp::RemoveChosen: list->removeItem(chosen); break;
    case ListOp::RemoveBefore: list->removeItem(0); break;
    }

    QCOMPARE(clicks, 0);
    QCOMPARE(list->items(), itemsAfter);
    QCOMPARE(list->text(), textAfter);
    // What the list shows agrees with its text: no item looks chosen.
    QCOMPARE(list->currentText(), textAfter);
    QCOMPARE(list->listIndex(), textAfter.isEmpty() ? -1 : int(itemsAfter.indexOf(textAfter)));
}

enum class ListChoice { KeyDown, KeyUp, PopupMouse, PopupKeys, PopupEscape, TypeLetter };

void TstControlLayer::listUserChoice_data()
{
    QTest::addColumn<int>("chosenBefore");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("text");

    QTest::newRow("arrow down from no choice") << -1 << int(ListChoice::KeyDown) << 1 << "Alurohr 60/60/4";
    QTest::newRow("arrow up") << 2 << int(ListChoice::KeyUp) << 1 << "Stahlrohr 60/60/3";
    QTest::newRow("mouse in the popup") << -1 << int(ListChoice::PopupMouse) << 1 << "Stahlrohr 60/60/3";
    QTest::newRow("keys in the popup") << -1 << int(ListChoice::PopupKeys) << 1 << "Alurohr 60/60/4";
    QTest::newRow("popup closed with Escape") << -1 << int(ListChoice::PopupEscape) << 0 << "";
    QTest::newRow("first letter of an item") << -1 << int(ListChoice::TypeLetter) << 1 << "Stahlrohr 60/60/3";
}

void TstControlLayer::listUserChoice()
{
    QFETCH(int, chosenBefore);
    QFETCH(int, how);
    QFETCH(int, clicks);
    QFETCH(QString, text);

    TestWindow w;
    auto *list = w.add<ListBox>(QStringLiteral("ComboStütze"));
    list->fill({"Alurohr 60/60/4", "Stahlrohr 60/60/3", "isolierte Stütze"});
    list->setListIndex(chosenBefore);
    QVERIFY(showAndActivate(w.window.get()));
    list->setFocus();
    int runs = 0;
    QString seen;
    list->onClick = [&] {
        ++runs;
        seen = list->text();
    };

    switch (ListChoice(how)) {
    case ListChoice::KeyDown: QTest::keyClick(list, Qt::Key_Down); break;
    case ListChoice::KeyUp: QTest::keyClick(list, Qt::Key_Up); break;
    case ListChoice::TypeLetter: QTest::keyClicks(list, QStringLiteral("S")); break;
    case ListChoice::PopupMouse: {
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        // The release of the opening click is ignored for a moment.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect item = view->visualRect(view->model()->index(1, 0));
        QTest::mouseMove(view->viewport(), item.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->isVisible());
        break;
    }
    case ListChoice::PopupKeys:
    case ListChoice::PopupEscape: {
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        if (ListChoice(how) == ListChoice::PopupKeys) {
            view->setCurrentIndex(view->model()->index(0, 0));
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            QTest::keyClick(view, Qt::Key_Escape);
        }
        QTRY_VERIFY(!view->isVisible());
        break;
    }
    }

    QCOMPARE(runs, clicks);
    QCOMPARE(list->text(), text);
    if (runs > 0)
        QCOMPARE(seen, text);
}

// ---------------------------------------------------------------------------
// Text boxes: typing limit, key filter, locked state.

enum class Edit { Type, PasteKeys, PasteMenu, Write, Backspace };

void TstControlLayer::typingLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");     // written by the program
    QTest::addColumn<int>("selectFrom");    // -1: cursor at the end
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("typing stops at the limit") << 3 << "" << -1 << 0 << int(Edit::Type) << "12345" << "123" << 3;
    QTest::newRow("typing over a selection at the limit") << 3 << "123" << 0 << 3 << int(Edit::Type) << "9" << "9" << 1;
    QTest::newRow("paste is cut at the limit") << 3 << "1" << -1 << 0 << int(Edit::PasteKeys) << "2345" << "123" << 1;
    QTest::newRow("paste over a selection is cut") << 4 << "1234" << 1 << 2 << int(Edit::PasteKeys) << "abcd" << "1ab4" << 1;
    QTest::newRow("paste at the limit changes nothing") << 3 << "123" << -1 << 0 << int(Edit::PasteKeys) << "4" << "123" << 0;
    QTest::newRow("paste from the context menu is cut") << 3 << "" << -1 << 0 << int(Edit::PasteMenu) << "12345" << "123" << 1;
    QTest::newRow("paste takes the first line") << 0 << "" << -1 << 0 << int(Edit::PasteKeys) << "12\r\n34" << "12" << 1;
    QTest::newRow("no limit") << 0 << "" << -1 << 0 << int(Edit::PasteKeys) << "Gartenstraße 12" << "Gartenstraße 12" << 1;
    QTest::newRow("program write is never cut") << 3 << "" << -1 << 0 << int(Edit::Write) << "123456" << "123456" << 1;
    QTest::newRow("no typing into a longer program text") << 3 << "12345" << -1 << 0 << int(Edit::Type) << "6" << "12345" << 0;
    QTest::newRow("no paste into a longer program text") << 3 << "12345" << -1 << 0 << int(Edit::PasteKeys) << "6" << "12345" << 0;
    QTest::newRow("a longer program text can be shortened") << 3 << "12345" << -1 << 0 << int(Edit::Backspace) << "" << "1234" << 1;
    QTest::newRow("shortened below the limit it takes keys again") << 3 << "1234" << 1 << 2 << int(Edit::Type) << "ab" << "1a4" << 1;
}

void TstControlLayer::typingLimit()
{
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(int, edit);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    TestWindow w;
    auto *box = w.add<TextBox>(QStringLiteral("Bauherr"));
    QVERIFY(showAndActivate(w.window.get()));
    box->setFocus();
    box->setTypingLimit(limit);
    box->setText(start);
    if (selectFrom >= 0)
        box->setSelection(selectFrom, selectLength);
    int runs = 0;
    box->onChange = [&] { ++runs; };

    switch (Edit(edit)) {
    case Edit::Type: typeKeys(box, input); break;
    case Edit::PasteKeys: pasteWithKeys(box, input); break;
    case Edit::PasteMenu: QVERIFY(pasteWithContextMenu(box, input)); break;
    case Edit::Write: box->setText(input); break;
    case Edit::Backspace: QTest::keyClick(box, Qt::Key_Backspace); break;
    }

    QCOMPARE(box->text(), expected);
    QCOMPARE(runs, changes);
}

enum class Filter { DigitsOnly, Upper, EnterSwallowsBackspace };

void TstControlLayer::keyPress_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("codes"); // what the KeyPress handler saw
    QTest::addColumn<int>("changes");

    QTest::newRow("digits filter: typing") << int(Filter::DigitsOnly) << 0 << "" << int(Edit::Type) << "12a3" << "123" << "49 50 97 51" << 3;
    QTest::newRow("digits filter: Ctrl+V reaches it as 22 and is discarded") << int(Filter::DigitsOnly) << 0 << "" << int(Edit::PasteKeys) << "12a3" << "" << "22" << 0;
    QTest::newRow("digits filter: paste from the menu") << int(Filter::DigitsOnly) << 0 << "" << int(Edit::PasteMenu) << "1 000" << "1000" << "49 32 48 48 48" << 1;
    QTest::newRow("digits filter: paste with nothing left") << int(Filter::DigitsOnly) << 0 << "7" << int(Edit::PasteMenu) << "abc" << "7" << "97 98 99" << 0;
    QTest::newRow("digits filter and limit: paste") << int(Filter::DigitsOnly) << 4 << "1" << int(Edit::PasteMenu) << "2x345" << "1234" << "50 120 51 52 53" << 1;
    QTest::newRow("replacing filter: typing") << int(Filter::Upper) << 0 << "" << int(Edit::Type) << "ab" << "AB" << "97 98" << 2;
    QTest::newRow("replacing filter: Ctrl+V passes as 22, the paste is filtered") << int(Filter::Upper) << 0 << "" << int(Edit::PasteKeys) << "ab1" << "AB1" << "22 97 98 49" << 1;
    QTest::newRow("Enter gives 13 and types nothing") << int(Filter::DigitsOnly) << 0 << "12" << int(Edit::Type) << "\r" << "12" << "13" << 0;
    QTest::newRow("Backspace gives 8 and deletes") << int(Filter::DigitsOnly) << 0 << "12" << int(Edit::Type) << "\b" << "1" << "8" << 1;
    QTest::newRow("a swallowed Backspace deletes nothing") << int(Filter::EnterSwallowsBackspace) << 0 << "12" << int(Edit::Type) << "\b" << "12" << "8" << 0;
}

void TstControlLayer::keyPress()
{
    QFETCH(int, filter);
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(int, edit);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(QString, codes);
    QFETCH(int, changes);

    TestWindow w;
    auto *box = w.add<TextBox>(QStringLiteral("Tiefe"));
    QVERIFY(showAndActivate(w.window.get()));
    box->setFocus();
    box->setTypingLimit(limit);
    box->setText(start);
    QList<int> seen;
    box->onKeyPress = [&](int &keyAscii) {
        seen << keyAscii;
        switch (Filter(filter)) {
        case Filter::DigitsOnly:
            if ((keyAscii < '0' || keyAscii > '9') && keyAscii != 8 && keyAscii != 13)
                keyAscii = 0;
            break;
        case Filter::Upper:
            if (keyAscii >= 'a' && keyAscii <= 'z')
                keyAscii -= 32;
            break;
        case Filter::EnterSwallowsBackspace:
            if (keyAscii == 8)
                keyAscii = 0;
            break;
        }
    };
    int runs = 0;
    box->onChange = [&] { ++runs; };

    switch (Edit(edit)) {
    case Edit::Type: typeKeys(box, input); break;
    case Edit::PasteKeys: pasteWithKeys(box, input); break;
    case Edit::PasteMenu: QVERIFY(pasteWithContextMenu(box, input)); break;
    default: QFAIL("no such edit in this table");
    }

    QCOMPARE(box->text(), expected);
    QCOMPARE(codesText(seen), codes);
    QCOMPARE(runs, changes);
}

// Ctrl+C, Ctrl+X and Ctrl+V reach KeyPress as the control characters 3, 24
// and 22; a filter that discards them stops the copy, cut or paste, one
// that passes them leaves the command to the box.
void TstControlLayer::controlKeysReachTheFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("discard");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");      // of the box "12", all selected, afterwards
    QTest::addColumn<QString>("clipboard"); // "9" before

    QTest::newRow("Ctrl+C discarded") << int(Qt::Key_C) << true << 3 << "12" << "9";
    QTest::newRow("Ctrl+C passed copies") << int(Qt::Key_C) << false << 3 << "12" << "12";
    QTest::newRow("Ctrl+X discarded") << int(Qt::Key_X) << true << 24 << "12" << "9";
    QTest::newRow("Ctrl+X passed cuts") << int(Qt::Key_X) << false << 24 << "" << "12";
    QTest::newRow("Ctrl+V discarded") << int(Qt::Key_V) << true << 22 << "12" << "9";
    QTest::newRow("Ctrl+V passed pastes") << int(Qt::Key_V) << false << 22 << "9" << "9";
}

void TstControlLayer::controlKeysReachTheFilter()
{
    QFETCH(int, key);
    QFETCH(bool, discard);
    QFETCH(int, code);

    TestWindow w;
    auto *box = w.add<TextBox>(QStringLiteral("Breite"));
    QVERIFY(showAndActivate(w.window.get()));
    box->setFocus();
    box->setText(QStringLiteral("12"));
    box->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QList<int> seen;
    box->onKeyPress = [&](int &keyAscii) {
        seen << keyAscii;
        if (discard && keyAscii < 32 && keyAscii != 8 && keyAscii != 13)
            keyAscii = 0;
    };
    QTest::keyClick(box, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first(), code);
    QTEST(box->text(), "text");
    QTEST(QGuiApplication::clipboard()->text(), "clipboard");
}

// A program write shows the start of the text in a box the user is not in;
// in the box the user types in, the cursor stays at the end of the text.
// A box whose value takes effect on Enter or on leaving: a typed value is
// pending from the first key until it is committed, once; a program write
// ends it, unless it is written inside the user's own change (a cap). A
// command commits a pending value as Enter does.
// Script: digits are typed, '\r' Enter, '\t' leaves the box, 'w' writes "5"
// by program, 'c' is a command that commits the box (and tells whether the
// value was taken), 'm' makes Enter in the box move the focus on from then
// on, 'r' makes its LostFocus handler show a box (a check on leaving), 'R'
// its commit, and 'o' lets a typed value wait only while a condition holds
// that does not.
void TstControlLayer::committedValue_data()
{
    QTest::addColumn<int>("commitOn");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("pending");

    const int enter = TextBox::OnEnter, leaving = TextBox::OnLeaving;
    QTest::newRow("Enter commits before KeyPress") << enter << "12\r" << "change pending change pending commit key13" << false;
    QTest::newRow("Enter without a typed value commits nothing") << enter << "\r" << "key13" << false;
    QTest::newRow("leaving does not commit on Enter only") << enter << "1\t" << "change pending lost" << true;
    QTest::newRow("leaving commits before LostFocus") << leaving << "1\t" << "change pending commit lost" << false;
    QTest::newRow("Enter does not commit on leaving only") << leaving << "1\r" << "change pending key13" << true;
    QTest::newRow("committed once on Enter and leaving") << (enter | leaving) << "1\r\t" << "change pending commit key13 lost" << false;
    QTest::newRow("a program write ends the pending value") << enter << "1w\r" << "change pending change key13" << false;
    QTest::newRow("a program write of the same text ends it too") << enter << "5w\r" << "change pending key13" << false;
    QTest::newRow("a command commits as Enter does") << enter << "1c" << "change pending commit key13 taken" << false;
    QTest::newRow("a command commits nothing that is not pending") << enter << "c" << "taken" << false;
    QTest::newRow("a command gives Enter to a value that waits for leaving") << leaving << "m1c" << "change pending key13 commit lost taken" << false;
    QTest::newRow("a value that waits for leaving waits on where Enter stays") << leaving << "1c" << "change pending key13 not taken" << true;
    QTest::newRow("a box shown by the check on leaving: not taken") << leaving << "mr1c" << "change pending key13 commit lost box not taken" << false;
    QTest::newRow("a box shown by the commit on Enter: taken") << enter << "R1c" << "change pending commit box key13 taken" << false;
    QTest::newRow("a value that waits only while a condition holds") << leaving << "o1c" << "change taken" << false;
    QTest::newRow("a value capped while typed stays pending") << enter << "12\r" << "change pending change change pending commit key13" << false;
    QTest::newRow("a box that commits nothing") << int(TextBox::Never) << "1\r\t" << "change key13 lost" << false;
}

void TstControlLayer::committedValue()
{
    QFETCH(int, commitOn);
    QFETCH(QString, script);
    QFETCH(QString, events);
    QFETCH(bool, pending);

    TestWindow w;
    auto *box = w.add<TextBox>(QStringLiteral("Stuetzweite"));
    auto *next = w.add<TextBox>(QStringLiteral("next"));
    QVERIFY(showAndActivate(w.window.get()));
    box->setFocus();
    box->setCommittedOn(commitOn);
    const bool caps = QString::fromLatin1(QTest::currentDataTag()).contains(QStringLiteral("capped"));
    QStringList seen;
    box->onChange = [&] {
        seen << QStringLiteral("change");
        if (caps && box->text() == QStringLiteral("12"))
            box->setText(QStringLiteral("9"));
    };
    box->onPending = [&] { seen << QStringLiteral("pending"); };
    bool boxOnLeaving = false, boxOnCommit = false;
    const auto showBox = [&] {
        seen << QStringLiteral("box");
        closeModalSoon();
        messageBox(QStringLiteral("Achtung!"));
    };
    box->onCommit = [&] {
        QVERIFY(!box->isPending());
        seen << QStringLiteral("commit");
        if (boxOnCommit)
            showBox();
    };
    bool enterMovesOn = false;
    box->onKeyPress = [&](int &k) {
        if (k != 13)
            return;
        seen << QStringLiteral("key13");
        if (enterMovesOn)
            next->setFocus();
    };
    box->onLostFocus = [&] {
        seen << QStringLiteral("lost");
        if (boxOnLeaving)
            showBox();
    };

    for (const QChar c : script) {
        if (c == u'm')
            enterMovesOn = true;
        else if (c == u'r')
            boxOnLeaving = true;
        else if (c == u'R')
            boxOnCommit = true;
        else if (c == u'o')
            box->setCommittedOn(commitOn, [] { return false; });
        else if (c == u'\t')
            QTest::keyClick(box, Qt::Key_Tab);
        else if (c == u'w')
            box->setText(QStringLiteral("5"));
        else if (c == u'c')
            seen << QString::fromLatin1(box->commitAsEnter() ? "taken" : "not taken");
        else
            typeKeys(box, QString(c));
    }
    QCOMPARE(seen.join(u' '), events);
    QCOMPARE(box->isPending(), pending);
}

// A command with a value waiting for Enter in a box: a menu item and a button
// of another window commit it first, as Enter does; a value the box refuses
// (its commit writes "0" in place of "9") leaves the command undone. A
// button of the box's own window took the focus from the box, and the value
// waits on for Enter.
void TstControlLayer::commandsCommitWaitingValues_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("pending");

    QTest::newRow("menu item, value taken") << "menu" << "5" << "commit key13 command" << false;
    QTest::newRow("menu item, value refused") << "menu" << "9" << "commit key13" << false;
    QTest::newRow("button of another window, value taken") << "other" << "5" << "commit key13 command" << false;
    QTest::newRow("button of another window, value refused") << "other" << "9" << "commit key13" << false;
    QTest::newRow("button of its own window") << "own" << "9" << "command" << true;
}

void TstControlLayer::commandsCommitWaitingValues()
{
    QFETCH(QString, source);
    QFETCH(QString, typed);
    QFETCH(QString, events);
    QFETCH(bool, pending);

    TestWindow w;
    auto *box = w.add<TextBox>(QStringLiteral("Schneelast"));
    auto *ownButton = w.add<CommandButton>(QStringLiteral("Command1"), QStringLiteral("own"));
    Menu menu(QStringLiteral("Datei"), QStringLiteral("Datei"), w.window.get());
    MenuItem *item = menu.addItem(QStringLiteral("zdrucken"), QStringLiteral("Drucken"));
    TestWindow other;
    auto *otherButton = other.add<CommandButton>(QStringLiteral("Command2"), QStringLiteral("other"));
    other.window->show();
    QVERIFY(showAndActivate(w.window.get()));
    box->setCommittedOn(TextBox::OnEnter);
    box->setText(QStringLiteral("1"));
    box->setFocus();

    QStringList seen;
    box->onCommit = [&] {
        seen << QStringLiteral("commit");
        if (box->text() == u"9")
            box->setText(QStringLiteral("0"));
    };
    box->onKeyPress = [&](int &k) {
        if (k == 13)
            seen << QStringLiteral("key13");
    };
    const Handler command = [&] { seen << QStringLiteral("command"); };
    item->onClick = ownButton->onClick = otherButton->onClick = command;

    box->selectAll();
    typeKeys(box, typed);
    QVERIFY(box->isPending());
    if (source == u"menu")
        item->trigger();
    else
        QTest::mouseClick(source == u"own" ? ownButton : otherButton, Qt::LeftButton);
    QCOMPARE(seen.join(u' '), events);
    QCOMPARE(box->isPending(), pending);
    QCOMPARE(box->text(), typed == u"9" && !pending ? QStringLiteral("0") : typed);
}

void TstControlLayer::programWriteShowsTheStart()
{
    TestWindow w;
    auto *readOut = w.add<TextBox>(QStringLiteral("trägerlänge"));
    auto *typed = w.add<TextBox>(QStringLiteral("Breite"));
    readOut->setFixedWidth(40);
    QVERIFY(showAndActivate(w.window.get()));
    typed->setFocus();
    readOut->setText(QStringLiteral("3127,84340963134"));
    QCOMPARE(readOut->cursorPosition(), 0);
    typed->setText(QStringLiteral("45"));
    QCOMPARE(typed->cursorPosition(), 2);
    QTest::keyClicks(typed, QStringLiteral("6"));
    QCOMPARE(typed->text(), QStringLiteral("456"));
}

void TstControlLayer::lockedBox_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("codes");

    QTest::newRow("typing") << int(Edit::Type) << "5" << "53";
    QTest::newRow("Enter still reaches KeyPress") << int(Edit::Type) << "\r" << "13";
    QTest::newRow("Backspace") << int(Edit::Backspace) << "" << "8";
    QTest::newRow("Ctrl+V reaches KeyPress, pastes nothing") << int(Edit::PasteKeys) << "5" << "22";
}

void TstControlLayer::lockedBox()
{
    QFETCH(int, edit);
    QFETCH(QString, input);
    QFETCH(QString, codes);

    TestWindow w;
    auto *box = w.add<TextBox>(QStringLiteral("Feldbreite"));
    QVERIFY(showAndActivate(w.window.get()));
    box->setFocus();
    box->setText(QStringLiteral("1000"));
    box->setLocked(true);
    QList<int> seen;
    box->onKeyPress = [&](int &keyAscii) { seen << keyAscii; };
    int runs = 0;
    box->onChange = [&] { ++runs; };

    switch (Edit(edit)) {
    case Edit::Type: typeKeys(box, input); break;
    case Edit::PasteKeys: pasteWithKeys(box, input); break;
    case Edit::Backspace: QTest::keyClick(box, Qt::Key_Backspace); break;
    default: QFAIL("no such edit in this table");
    }
    QCOMPARE(box->text(), QStringLiteral("1000"));
    QCOMPARE(runs, 0);
    QCOMPARE(codesText(seen), codes);

    box->setText(QStringLiteral("1250")); // the program still writes
    QCOMPARE(box->text(), QStringLiteral("1250"));
    QCOMPARE(runs, 1);
}

// ---------------------------------------------------------------------------
// Menu items: the check mark raises nothing, a command does not tick itself.

enum class MenuOp { SetMark, ClearMark, Choose, ChooseFromMenu };

void TstControlLayer::menuCheckMarks_data()
{
    QTest::addColumn<bool>("markBefore");
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("markAfter");
    QTest::addColumn<int>("clicks");

    QTest::newRow("setting the mark") << false << int(MenuOp::SetMark) << true << 0;
    QTest::newRow("clearing the mark") << true << int(MenuOp::ClearMark) << false << 0;
    QTest::newRow("command of an unmarked item") << false << int(MenuOp::Choose) << false << 1;
    QTest::newRow("command of a marked item") << true << int(MenuOp::Choose) << true << 1;
    QTest::newRow("chosen with the keyboard in the open menu") << false << int(MenuOp::ChooseFromMenu) << false << 1;
    QTest::newRow("marked, chosen with the keyboard") << true << int(MenuOp::ChooseFromMenu) << true << 1;
}

void TstControlLayer::menuCheckMarks()
{
    QFETCH(bool, markBefore);
    QFETCH(int, op);
    QFETCH(bool, markAfter);
    QFETCH(int, clicks);

    TestWindow w;
    w.add<TextBox>(QStringLiteral("Breite"));
    Menu menu(QStringLiteral("Serie"), QStringLiteral("Serie"), w.window.get());
    MenuItem *item = menu.addItem(QStringLiteral("Veranda"), QStringLiteral("Veranda"));
    item->setCheckedMark(markBefore);
    int runs = 0;
    item->onClick = [&] { ++runs; };

    switch (MenuOp(op)) {
    case MenuOp::SetMark: item->setCheckedMark(true); break;
    case MenuOp::ClearMark: item->setCheckedMark(false); break;
    case MenuOp::Choose: item->trigger(); break;
    case MenuOp::ChooseFromMenu:
        QVERIFY(showAndActivate(w.window.get()));
        menu.popup(w.window->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu.isVisible());
        menu.setActiveAction(item);
        QTest::keyClick(&menu, Qt::Key_Return);
        QTRY_VERIFY(!menu.isVisible());
        break;
    }
    QCOMPARE(runs, clicks);
    QCOMPARE(item->checkedMark(), markAfter);
    QCOMPARE(item->isChecked(), markAfter); // what the menu shows
}

// ---------------------------------------------------------------------------
// Focus: LostFocus of the old control, then GotFocus of the new one; message
// boxes and popups are no focus change.

enum class FocusAction {
    ProgramMove,
    ProgramMoveToFocused,
    ProgramMoveInsideHandler,
    Tab,
    BackTab,
    MouseClick,
    ProgramMoveRefusedByLostFocus,
    TabRefusedByLostFocus,
    MessageBox,
    ListPopup,
    EnterMovesFocus,
};

void TstControlLayer::focusEvents_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("focusedAfter");

    // The window holds Breite, Tiefe, H1 and the list Combo1 in this tab order;
    // each case starts with the focus in Breite.
    QTest::newRow("program move") << int(FocusAction::ProgramMove)
                                  << QStringList{"Breite lost", "H1 got"} << "H1";
    QTest::newRow("program move to the focused control") << int(FocusAction::ProgramMoveToFocused) << QStringList{}
                                                         << "Breite";
    QTest::newRow("program move inside a handler is nested")
        << int(FocusAction::ProgramMoveInsideHandler)
        << QStringList{"writer before", "Breite lost", "H1 got", "writer after"} << "H1";
    QTest::newRow("Tab") << int(FocusAction::Tab) << QStringList{"Breite lost", "Tiefe got"} << "Tiefe";
    QTest::newRow("Shift+Tab") << int(FocusAction::BackTab) << QStringList{"Breite lost", "Combo1 got"} << "Combo1";
    QTest::newRow("mouse click") << int(FocusAction::MouseClick) << QStringList{"Breite lost", "H1 got"} << "H1";
    QTest::newRow("LostFocus sends the focus back: program move")
        << int(FocusAction::ProgramMoveRefusedByLostFocus) << QStringList{"Breite lost", "Breite got"} << "Breite";
    QTest::newRow("LostFocus sends the focus back: Tab")
        << int(FocusAction::TabRefusedByLostFocus) << QStringList{"Breite lost", "Breite got"} << "Breite";
    QTest::newRow("KeyPress moves the focus on Enter")
        << int(FocusAction::EnterMovesFocus) << QStringList{"Breite key 13", "Breite lost", "Tiefe got"} << "Tiefe";
    QTest::newRow("message box") << int(FocusAction::MessageBox) << QStringList{} << "Breite";
    QTest::newRow("popup of a list") << int(FocusAction::ListPopup) << QStringList{"Breite lost", "Combo1 got"}
                                     << "Combo1";
}

void TstControlLayer::focusEvents()
{
    QFETCH(int, action);
    QFETCH(QStringList, events);
    QFETCH(QString, focusedAfter);

    TestWindow w;
    auto *breite = w.add<TextBox>(QStringLiteral("Breite"));
    auto *tiefe = w.add<TextBox>(QStringLiteral("Tiefe"));
    auto *h1 = w.add<TextBox>(QStringLiteral("H1"));
    auto *combo = w.add<ListBox>(QStringLiteral("Combo1"));
    combo->fill({"749811", "749812"});
    setTabOrder({breite, tiefe, h1, combo});
    QVERIFY(showAndActivate(w.window.get()));
    breite->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), breite);

    Log log;
    const std::initializer_list<Control *> all{breite, tiefe, h1, combo};
    for (Control *c : all) {
        const QString name = c->widget()->objectName();
        c->onGotFocus = [&log, name] { log(name + QStringLiteral(" got")); };
        c->onLostFocus = [&log, name] { log(name + QStringLiteral(" lost")); };
    }

    switch (FocusAction(action)) {
    case FocusAction::ProgramMove: h1->setFocus(); break;
    case FocusAction::ProgramMoveToFocused: breite->setFocus(); break;
    case FocusAction::ProgramMoveInsideHandler:
        dispatch([&] {
            log(QStringLiteral("writer before"));
            h1->setFocus();
            log(QStringLiteral("writer after"));
        });
        break;
    case FocusAction::Tab: QTest::keyClick(breite, Qt::Key_Tab); break;
    case FocusAction::BackTab: QTest::keyClick(breite, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case FocusAction::MouseClick: QTest::mouseClick(h1, Qt::LeftButton); break;
    case FocusAction::ProgramMoveRefusedByLostFocus:
    case FocusAction::TabRefusedByLostFocus:
        // As the check of the total depth does: the box keeps the focus.
        breite->onLostFocus = [&] {
            log(QStringLiteral("Breite lost"));
            breite->setFocus();
        };
        if (FocusAction(action) == FocusAction::TabRefusedByLostFocus)
            QTest::keyClick(breite, Qt::Key_Tab);
        else
            h1->setFocus();
        break;
    case FocusAction::EnterMovesFocus:
        breite->onKeyPress = [&](int &keyAscii) {
            log(QStringLiteral("Breite key %1").arg(keyAscii));
            if (keyAscii == 13) {
                keyAscii = 0;
                tiefe->setFocus();
            }
        };
        QTest::keyClick(breite, Qt::Key_Return);
        break;
    case FocusAction::MessageBox:
        closeModalSoon();
        messageBox(QStringLiteral("Überprüfen Sie Ihre Eingaben!"), QStringLiteral("Fehlerbehandlung!"));
        // The window system gives the activation back to the window.
        QApplication::setActiveWindow(w.window.get());
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        break;
    case FocusAction::ListPopup: {
        QTest::mouseClick(combo, Qt::LeftButton); // takes the focus and opens the popup
        QTRY_VERIFY(combo->view()->isVisible());
        const QStringList beforeClosing = log.entries;
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(log.entries, beforeClosing); // opening and closing the popup moved nothing
        break;
    }
    }

    QCOMPARE(log.entries, events);
    Control *focused = FocusTracker::focused(w.window.get());
    QVERIFY(focused);
    QCOMPARE(focused->widget()->objectName(), focusedAfter);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), focusedAfter);
}

// ---------------------------------------------------------------------------
// Form_Activate: at the first activation and on the return from another window
// of the program, not from message boxes, dialogs or other applications.

void TstControlLayer::formActivate_data()
{
    // Steps, one letter each: M the main window, R a registered program window,
    // W a window with an activation handler of its own, D an unregistered
    // dialog, B a message box, X another application.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("mainActivations");
    QTest::addColumn<int>("otherActivations"); // of W

    QTest::newRow("first activation") << "M" << 1 << 0;
    QTest::newRow("activated again without leaving") << "MM" << 1 << 0;
    QTest::newRow("return from a program window") << "MRM" << 2 << 0;
    QTest::newRow("each return counts") << "MRMRM" << 3 << 0;
    QTest::newRow("return from a message box") << "MBM" << 1 << 0;
    QTest::newRow("return from a dialog") << "MDM" << 1 << 0;
    QTest::newRow("return from another application") << "MXM" << 1 << 0;
    QTest::newRow("program window, other application, back") << "MRXM" << 2 << 0;
    QTest::newRow("message box over a program window, back") << "MRBM" << 2 << 0;
    QTest::newRow("windows with activation handlers, both ways") << "MWMW" << 2 << 2;
}

void TstControlLayer::formActivate()
{
    QFETCH(QString, steps);
    QFETCH(int, mainActivations);
    QFETCH(int, otherActivations);

    TestWindow main;
    main.add<TextBox>(QStringLiteral("Kunde"));
    FormActivation mainActivation(main.window.get());
    int mainRuns = 0;
    mainActivation.onActivate = [&] { ++mainRuns; };

    TestWindow registered;
    registered.add<Label>(QStringLiteral("Label1"), QStringLiteral("Durchbiegung"));
    FormActivation::registerProgramWindow(registered.window.get());

    TestWindow other;
    other.add<Label>(QStringLiteral("Label2"), QStringLiteral("Auslastung"));
    FormActivation otherActivation(other.window.get());
    int otherRuns = 0;
    otherActivation.onActivate = [&] { ++otherRuns; };

    QDialog dialog;
    dialog.resize(100, 50);

    for (const QChar step : steps) {
        switch (step.unicode()) {
        case u'M': QVERIFY(showAndActivate(main.window.get())); break;
        case u'R': QVERIFY(showAndActivate(registered.window.get())); break;
        case u'W': QVERIFY(showAndActivate(other.window.get())); break;
        case u'D':
            QVERIFY(showAndActivate(&dialog));
            dialog.hide();
            break;
        case u'B':
            closeModalSoon();
            messageBox(QStringLiteral("Achtung!"), QString(), Buttons::Ok, Icon::Warning);
            break;
        case u'X': QApplication::setActiveWindow(nullptr); break;
        default: QFAIL("unknown step");
        }
    }
    QCOMPARE(mainRuns, mainActivations);
    QCOMPARE(otherRuns, otherActivations);
}

// ---------------------------------------------------------------------------
// Timer: a running timer that is enabled again keeps running.

void TstControlLayer::timerEnabledAgain_data()
{
    QTest::addColumn<bool>("disableFirst");
    QTest::addColumn<int>("earliestMs");
    QTest::addColumn<int>("latestMs");

    // Interval 800 ms, enabled again after 500 ms: kept running it fires at
    // about 800 ms, restarted at about 1300 ms.
    QTest::newRow("enabled again while running") << false << 700 << 1100;
    QTest::newRow("disabled, then enabled") << true << 1200 << 4000;
}

void TstControlLayer::timerEnabledAgain()
{
    QFETCH(bool, disableFirst);
    QFETCH(int, earliestMs);
    QFETCH(int, latestMs);

    QObject owner;
    Timer timer(QStringLiteral("Timer1"), 800, &owner);
    QElapsedTimer clock;
    qint64 firstTick = -1;
    int ticks = 0;
    timer.onTimer = [&] {
        if (++ticks == 1)
            firstTick = clock.elapsed();
    };
    QVERIFY(!timer.isEnabled());
    clock.start();
    timer.setEnabled(true);
    QTest::qWait(500);
    QCOMPARE(ticks, 0);
    if (disableFirst) {
        timer.setEnabled(false);
        QVERIFY(!timer.isEnabled());
    }
    timer.setEnabled(true);
    QVERIFY(timer.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 1, 5000);
    QVERIFY2(firstTick >= earliestMs && firstTick <= latestMs,
             qPrintable(QStringLiteral("first tick after %1 ms").arg(firstTick)));
    QVERIFY(timer.isEnabled()); // the tick leaves it enabled
    timer.setEnabled(false);
    const int stoppedAt = ticks;
    QTest::qWait(1000);
    QCOMPARE(ticks, stoppedAt);
}

// ---------------------------------------------------------------------------
// Errors: a handler raised by the user ends alone; a handler raised by a write
// passes its error to the writer.

enum class ErrorCase {
    UserTyping,
    UserClick,
    NestedWriteTrapped,
    NestedWriteUntrapped,
    NestedFocusMove,
    TabWithFailingLostFocus,
    UserEventWhileHandlerProcessesEvents,
    UserEventSentFromHandler,
    TimerDuringMessageBox,
    DispatchFromMessageBoxLoop,
};

void TstControlLayer::handlerErrors_data()
{
    QTest::addColumn<int>("errorCase");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("untrapped"); // lastUntrappedError afterwards
    QTest::addColumn<int>("logged");        // errors that ended a handler at its event boundary

    QTest::newRow("typed key: the Change handler ends")
        << int(ErrorCase::UserTyping) << QStringList{"change 1", "change 12"} << "division by zero" << 2;
    QTest::newRow("click: the Click handler ends") << int(ErrorCase::UserClick) << QStringList{"click", "click"}
                                                  << "division by zero" << 2;
    QTest::newRow("write: the writer traps the error")
        << int(ErrorCase::NestedWriteTrapped) << QStringList{"writer", "change 1", "writer trapped division by zero"}
        << "" << 0;
    QTest::newRow("write: the writer ends with the error")
        << int(ErrorCase::NestedWriteUntrapped) << QStringList{"writer", "change 1"} << "division by zero" << 1;
    QTest::newRow("focus move: the GotFocus error reaches the mover")
        << int(ErrorCase::NestedFocusMove) << QStringList{"mover", "got", "mover trapped division by zero"} << "" << 0;
    QTest::newRow("Tab: GotFocus runs after a failed LostFocus")
        << int(ErrorCase::TabWithFailingLostFocus) << QStringList{"lost", "got"} << "division by zero" << 1;
    QTest::newRow("key while a handler processes pending events")
        << int(ErrorCase::UserEventWhileHandlerProcessesEvents)
        << QStringList{"animation", "change 1", "animation goes on"} << "division by zero" << 1;
    QTest::newRow("key sent from inside a handler")
        << int(ErrorCase::UserEventSentFromHandler) << QStringList{"handler", "change 1", "handler goes on"}
        << "division by zero" << 1;
    QTest::newRow("timer tick while a handler shows a message box")
        << int(ErrorCase::TimerDuringMessageBox) << QStringList{"handler", "tick", "handler goes on"}
        << "division by zero" << 1;
    QTest::newRow("handler raised from a message box's event loop")
        << int(ErrorCase::DispatchFromMessageBoxLoop) << QStringList{"handler", "queued", "handler goes on"}
        << "division by zero" << 1;
}

void TstControlLayer::handlerErrors()
{
    QFETCH(int, errorCase);
    QFETCH(QStringList, events);
    QFETCH(QString, untrapped);
    QFETCH(int, logged);

    for (int i = 0; i < logged; ++i)
        QTest::ignoreMessage(QtWarningMsg, "handler ended by error: division by zero");
    TestWindow w;
    auto *box = w.add<TextBox>(QStringLiteral("Breite"));
    auto *check = w.add<CheckBox>(QStringLiteral("Krag"), QStringLiteral("Krag"));
    QVERIFY(showAndActivate(w.window.get()));
    box->setFocus();
    Log log;
    const auto fail = [] { throw RuntimeError(QStringLiteral("division by zero")); };
    box->onChange = [&] {
        log(QStringLiteral("change ") + box->text());
        fail();
    };
    check->onClick = [&] {
        log(QStringLiteral("click"));
        fail();
    };
    QObject owner;
    Timer timer(QStringLiteral("Timer1"), 20, &owner);

    switch (ErrorCase(errorCase)) {
    case ErrorCase::UserTyping:
        QTest::keyClicks(box, QStringLiteral("12")); // the second key works as the first
        break;
    case ErrorCase::UserClick:
        clickButton(check);
        clickButton(check);
        break;
    case ErrorCase::NestedWriteTrapped:
        dispatch([&] {
            log(QStringLiteral("writer"));
            try {
                box->setText(QStringLiteral("1"));
            } catch (const RuntimeError &e) {
                log(QStringLiteral("writer trapped ") + QString::fromStdString(e.what()));
            }
        });
        break;
    case ErrorCase::NestedWriteUntrapped:
        dispatch([&] {
            log(QStringLiteral("writer"));
            box->setText(QStringLiteral("1"));
            log(QStringLiteral("writer goes on"));
        });
        break;
    case ErrorCase::NestedFocusMove:
        check->onGotFocus = [&] {
            log(QStringLiteral("got"));
            fail();
        };
        dispatch([&] {
            log(QStringLiteral("mover"));
            try {
                check->setFocus();
            } catch (const RuntimeError &e) {
                log(QStringLiteral("mover trapped ") + QString::fromStdString(e.what()));
            }
        });
        break;
    case ErrorCase::TabWithFailingLostFocus:
        box->onLostFocus = [&] {
            log(QStringLiteral("lost"));
            fail();
        };
        check->onGotFocus = [&] { log(QStringLiteral("got")); };
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), check);
        break;
    case ErrorCase::UserEventWhileHandlerProcessesEvents:
        // The pause of an animation: the user types meanwhile.
        dispatch([&] {
            log(QStringLiteral("animation"));
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier,
                                                           QStringLiteral("1")));
            processPendingEvents();
            log(QStringLiteral("animation goes on"));
        });
        break;
    case ErrorCase::UserEventSentFromHandler:
        dispatch([&] {
            log(QStringLiteral("handler"));
            QTest::keyClicks(box, QStringLiteral("1"));
            log(QStringLiteral("handler goes on"));
        });
        break;
    case ErrorCase::TimerDuringMessageBox:
        timer.onTimer = [&] {
            timer.setEnabled(false);
            log(QStringLiteral("tick"));
            closeModalSoon();
            fail();
        };
        dispatch([&] {
            log(QStringLiteral("handler"));
            timer.setEnabled(true);
            messageBox(QStringLiteral("Bitte warten"));
            log(QStringLiteral("handler goes on"));
        });
        break;
    case ErrorCase::DispatchFromMessageBoxLoop:
        dispatch([&] {
            log(QStringLiteral("handler"));
            QTimer::singleShot(10, [&] {
                dispatch([&] {
                    log(QStringLiteral("queued"));
                    closeModalSoon();
                    fail();
                });
            });
            messageBox(QStringLiteral("Bitte warten"));
            log(QStringLiteral("handler goes on"));
        });
        break;
    }

    QCOMPARE(log.entries, events);
    QCOMPARE(lastUntrappedError(), untrapped);
    QVERIFY(!handlerRunning());
}

QTEST_MAIN(TstControlLayer)
#include "tst_control_layer.moc"
