// "Fußkonsole etc." of the reduced edition on the real main window: nothing
// in other editions, the inputs it needs (a column type among them), the
// chain of notices, the stop at too many glass joints, the support spacing
// that may only be lowered, and the side beam of the two families.
#include <QComboBox>
#include <QtTest>

#include "support/configurator_fixture.h"

namespace {

// Chooses an item without raising the list's handler.
void chooseQuietly(kova::ListBox *list, const QString &item)
{
    if (!list->items().contains(item))
        list->addItem(item);
    static_cast<QComboBox *>(list)->setCurrentIndex(list->items().indexOf(item));
}

} // namespace

class TestFollowUpWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ConfiguratorFixture> f;

    void start(bool reduced)
    {
        f = std::make_unique<ConfiguratorFixture>();
        f->folder.touch({QStringLiteral("DEU.txt")});
        if (reduced)
            f->folder.touch({QStringLiteral("ZELK.dla")});
        f->start(true);
    }

    // A complete project; rafter 749817 of 6000 mm, panes up to 1500 mm.
    void project(int elements = 1, const QString &spacing = QStringLiteral("3500"),
                 const QString &rafterLength = QStringLiteral("6000"))
    {
        Aufmass_Kova_1 &w = *f->window;
        // Ticking "Elemente" reruns the loads: first, before the texts they would change.
        w.Elementecheck->setValue(elements);
        w.Breite->setText(QStringLiteral("5000")); // the spacing is capped at the width
        w.Feldbreite->setText(QStringLiteral("1000"));
        w.Feldteilung1->setText(QStringLiteral("1000"));
        w.Schneelast->setText(QStringLiteral("0,85"));
        w.Scheibenhoehe->setText(QStringLiteral("1000 - 1500 mm"));
        w.traegerlaenge->setText(rafterLength);
        w.Stuetzweite->setText(spacing);
        chooseQuietly(w.Combo1, QStringLiteral("749545"));
        chooseQuietly(w.Combo2, QStringLiteral("10 mm"));
        chooseQuietly(w.Combo3, QStringLiteral("Schneelastzone 2"));
        chooseQuietly(w.Combo5, QStringLiteral("0 - 285 m"));
        chooseQuietly(w.Combo6, QStringLiteral("1000 - 1500 mm"));
        chooseQuietly(w.Combo7, QStringLiteral("749817"));
        chooseQuietly(w.ComboStuetze, QStringLiteral("Alurohr 60/60/4"));
        // What the check of the column left.
        w.Werte.Stuetzenergebnis = kova::columns::ColumnOutcome::Checked;
        w.Werte.Stuetzenmoment = 1.0f;
        w.Werte.Stuetzenspannung1 = 4.0f;
        w.Werte.Stuetzenspannung2 = 5.0f;
        w.Werte.IerfTraeger = 262.2f;
        w.Werte.Seitentraegerartikel = QStringLiteral("alt");
        w.Stuetzweitewert = 3500;
        f->dialogs->clearCalls();
    }

    void press() { QTest::mouseClick(f->find<QWidget>(QStringLiteral("Command5")), Qt::LeftButton); }

    QStringList texts() const
    {
        QStringList out;
        for (const DialogCall &c : f->dialogs->messages())
            out << c.text;
        return out;
    }

private slots:
    void initTestCase() { pinGermanLocale(); }
    void cleanup() { f.reset(); }

    void nothingInOtherEditions()
    {
        start(false);
        project();
        press();
        QVERIFY(f->dialogs->calls.isEmpty());
        QCOMPARE(f->window->Werte.Seitentraegerartikel, QStringLiteral("alt"));
    }

    void missingInputs_data()
    {
        QTest::addColumn<QString>("empty");
        QTest::newRow("column type") << QString::fromUtf8("ComboStütze");
        QTest::newRow("rafter") << "Combo7";
        QTest::newRow("field division") << "Feldteilung1";
    }
    void missingInputs()
    {
        QFETCH(QString, empty);
        start(true);
        project();
        if (auto *list = f->window->findChild<kova::ListBox *>(empty))
            static_cast<QComboBox *>(list)->setCurrentIndex(-1);
        else if (auto *box = f->window->findChild<kova::TextBox *>(empty))
            box->setText(QString());
        else
            QFAIL(qPrintable(empty));
        // Emptying an input forgets the side beam worked out before; the one
        // set now shows that the refused checks write none.
        f->window->Werte.Seitentraegerartikel = QStringLiteral("alt");
        f->dialogs->clearCalls();
        press();
        QCOMPARE(texts(), QStringList{QString::fromUtf8("Bitte alle Felder ausfüllen!")});
        QCOMPARE(f->window->Werte.Seitentraegerartikel, QStringLiteral("alt"));
    }

    // The whole chain: foot plate, glass elements, side beam; the spacing kept.
    void chainOfNotices()
    {
        start(true);
        project(0);
        press();
        const QList<DialogCall> boxes = f->dialogs->messages();
        QVERIFY2(boxes.size() >= 2, qPrintable(texts().join(u'|')));
        QCOMPARE(boxes[0].text, QString::fromUtf8("Fußplattendicke mindestens 14 mm"));
        QCOMPARE(boxes[0].shownTitle(), QString::fromUtf8("Fußkonsole"));
        QCOMPARE(boxes[0].icon, kova::Icon::Warning);
        QCOMPARE(boxes[1].text, QString::fromUtf8("Es dürfen keine Elemente unter die Konstruktion gesetzt werden!"));
        QCOMPARE(boxes[1].shownTitle(), QStringLiteral("Windlast"));
        QVERIFY(!texts().contains(QStringLiteral("Die Stützweite darf nur verringert werden")));
        QCOMPARE(f->window->Stuetzweite->text(), QStringLiteral("3500"));
        QCOMPARE(f->window->Werte.Seitentraegerartikel, QStringLiteral("749852 + 100x40x3"));
    }

    // Four panes pass; more stop the chain before the spacing and side beam.
    void glassJoints()
    {
        start(true);
        project();
        press();
        QVERIFY(!texts().contains(QString::fromUtf8("max. Anzahl (3) der Glasstöße überschritten")));
        project(1, QStringLiteral("4000"), QStringLiteral("6001"));
        press();
        QCOMPARE(texts().last(), QString::fromUtf8("max. Anzahl (3) der Glasstöße überschritten"));
        QCOMPARE(f->dialogs->messages().last().shownTitle(), QString::fromUtf8("Scheibenhöhe"));
        QCOMPARE(f->window->Stuetzweite->text(), QStringLiteral("4000"));
        QCOMPARE(f->window->Werte.Seitentraegerartikel, QStringLiteral("alt"));
    }

    // A raised spacing is set back with the focus in its box.
    void spacingMayOnlyBeLowered()
    {
        start(true);
        project(1, QStringLiteral("4000"));
        press();
        QVERIFY2(texts().contains(QString::fromUtf8("Die Stützweite darf nur verringert werden")), qPrintable(texts().join(u'|') + f->window->Stuetzweite->text()));
        QCOMPARE(f->window->Stuetzweite->text(), QStringLiteral("3500"));
        QVERIFY(f->window->Stuetzweite->hasFocus());
    }

    void rafterOfAnotherFamilyKeepsTheSideBeam()
    {
        start(true);
        project();
        chooseQuietly(f->window->Combo7, QStringLiteral("777816"));
        press();
        QCOMPARE(f->window->Werte.Seitentraegerartikel, QStringLiteral("alt"));
    }
};

QTEST_MAIN(TestFollowUpWindow)
#include "tst_follow_up_window.moc"
