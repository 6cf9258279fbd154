// The project records driven through the main window: save, browse with the
// navigator, delete, "Neu" with a project pending, the language tables, and
// the window left and entered again.
#include <QPushButton>
#include <QtTest>

#include "configurator/frame/gutter_lists.h"
#include "configurator/frame/infoabout.h"
#include "configurator/frame/reset_lists.h"
#include "support/configurator_fixture.h"
#include "support/record_rows.h"

namespace {

const QString kunden = QStringLiteral("Kunden");

QString dbFile(const ConfiguratorFixture &f) { return f.folder.file(QStringLiteral("1Kunden.db")); }

QList<QVariantMap> rows(const ConfiguratorFixture &f, const QString &table = kunden)
{
    return tableRows(dbFile(f), table);
}

QStringList customers(const QList<QVariantMap> &rows)
{
    QStringList out;
    for (const QVariantMap &r : rows)
        out << r.value(QStringLiteral("Bauherr")).toString();
    return out;
}

// Types text key by key, letters beyond ASCII as the keyboard sends them.
void typeInto(kova::TextBox *box, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void press(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// Three stored projects with the texts the stored-record panel shows.
QList<QVariantMap> threeProjects()
{
    const auto project = [](const char *name, const char *gutter, const char *date) {
        return QVariantMap{
            {QStringLiteral("Bauherr"), QString::fromUtf8(name)},
            {QString::fromUtf8("Straße"), QStringLiteral("Kommission ") + QString::fromUtf8(name)},
            {QStringLiteral("Breite"), QStringLiteral("4000")},
            {QStringLiteral("Tiefe"), QStringLiteral("3000")},
            {QStringLiteral("H2"), QStringLiteral("2600")},
            {QStringLiteral("H1"), QStringLiteral("2200")},
            {QStringLiteral("Neigungswinkel"), QStringLiteral("7,6")},
            {QString::fromUtf8("trägerlänge"), QStringLiteral("3031")},
            {QStringLiteral("Rinne"), QString::fromUtf8(gutter)},
            {QString::fromUtf8("Scheibenhöhe"), QStringLiteral("1501 - 2000 mm")},
            {QStringLiteral("Verglaso"), QStringLiteral("8 mm")},
            {QStringLiteral("Schneelastzone"), QStringLiteral("Schneelastzone 2")},
            {QStringLiteral("Windzone"), QStringLiteral("Windzone 2 Binnenland")},
            {QString::fromUtf8("Gebäudehöhe"), QStringLiteral("0 - 285 m")},
            {QString::fromUtf8("Träger"), QStringLiteral("749817")},
            {QStringLiteral("Datum1"), QString::fromUtf8(date)},
            {QStringLiteral("Scheibent"), 1},
        };
    };
    QVariantMap alpha = project("Alpha", "777804", "01.02.24");
    alpha.insert(QStringLiteral("763531"), 1); // beam seat 763531 chosen
    QVariantMap gamma = project("Gamma", "749545", "03.02.24");
    gamma.insert(QString::fromUtf8("mitseitlStützen"), 1);
    gamma.insert(QString::fromUtf8("seitlichestützen"), QStringLiteral("1450"));
    return {alpha, project("Beta", "777839", "02.02.24"), gamma};
}

} // namespace

class TestProjectRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void savingGoesToTheTableOfTheLanguage_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("nameMissing");
        QTest::newRow("German") << QStringList{"DEU.txt"} << "Kunden"
                                << QString::fromUtf8("Sie müssen einen Bauherrn eingeben!");
        QTest::newRow("Polish") << QStringList{"POL.txt"} << "klijeci"
                                << QStringLiteral("Wpisz nazwe Wlasciciela objektu!");
        QTest::newRow("Dutch") << QStringList{"NL.txt"} << "klanten" << QString();
    }

    void savingGoesToTheTableOfTheLanguage()
    {
        QFETCH(QStringList, markers);
        QFETCH(QString, table);
        QFETCH(QString, nameMissing);

        ConfiguratorFixture f;
        f.folder.touch(markers);
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(w.speichern->isEnabled());

        // Without a customer name nothing is stored and the focus waits there.
        typeInto(w.Ort, QStringLiteral("A-17"));
        w.Breite->setFocus();
        f.choose(QStringLiteral("speichern"));
        QCOMPARE(f.dialogs->messages().size(), 1);
        const DialogCall asked = f.dialogs->messages().first();
        QCOMPARE(asked.text, nameMissing);
        QCOMPARE(asked.title, std::optional<QString>());
        QCOMPARE(asked.icon, kova::Icon::None);
        QCOMPARE(asked.buttons, kova::Buttons::Ok);
        QVERIFY(w.Bauherr->hasFocus());
        QVERIFY(rows(f, table).isEmpty());

        typeInto(w.Bauherr, QString::fromUtf8("Müller"));
        typeInto(w.Strasse, QStringLiteral("Wintergarten Nord"));
        typeInto(w.Bemerkung, QStringLiteral("Aufmass vor Ort"));
        w.Stahlunterkonstruktion->setFocus();
        QTest::keyClick(w.Stahlunterkonstruktion, Qt::Key_Space);
        QCOMPARE(w.Stahlunterkonstruktion->value(), 1);
        f.choose(QStringLiteral("speichern"));

        const QList<QVariantMap> stored = rows(f, table);
        QCOMPARE(stored.size(), 1);
        const QVariantMap row = stored.first();
        QCOMPARE(row.value(QStringLiteral("Bauherr")).toString(), QString::fromUtf8("Müller"));
        QCOMPARE(row.value(QString::fromUtf8("Straße")).toString(), QStringLiteral("Wintergarten Nord"));
        QCOMPARE(row.value(QStringLiteral("Ort")).toString(), QStringLiteral("A-17"));
        QCOMPARE(row.value(QStringLiteral("Bemerkung")).toString(), QStringLiteral("Aufmass vor Ort"));
        QCOMPARE(row.value(QStringLiteral("Datum1")).toString(), w.Datum->text());
        QCOMPARE(row.value(QStringLiteral("Stahlunter")).toInt(), 1);
        QCOMPARE(row.value(QStringLiteral("Scheibent")).toInt(), 1); // the reset ticked equal panes
        QCOMPARE(row.value(QStringLiteral("Alu")).toInt(), 0);
        QCOMPARE(w.Datum1->text(), w.Datum->text());
        // The other languages' tables stay empty.
        for (const QString &other : {QStringLiteral("Kunden"), QStringLiteral("klijeci"), QStringLiteral("klanten")})
            if (other != table)
                QVERIFY2(rows(f, other).isEmpty(), qPrintable(other));
        QCOMPARE(f.dialogs->messages().size(), 1); // no further message
    }

    void everyFieldHasAControlOfItsOwn()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        // Every control gets a value of its own; what the controls show when
        // the record is saved is what the row holds, field by field.
        QSet<QObject *> controls;
        int n = 0;
        for (const BoundControl &b : RecordBinding::boundControls()) {
            QVERIFY2(projectFieldIndex(b.field) >= 0, qPrintable(b.field.toString()));
            if (b.box) {
                kova::TextBox *box = w.*b.box;
                controls.insert(box);
                box->setText(QStringLiteral("%1").arg(1000 + ++n));
            } else {
                kova::CheckBox *check = w.*b.check;
                controls.insert(check);
                check->setValue(++n % 2);
            }
        }
        QCOMPARE(controls.size(), qsizetype(projectFields().size()));
        w.Bauherr->setText(QStringLiteral("Alle Felder"));
        f.choose(QStringLiteral("speichern"));
        const QList<QVariantMap> stored = rows(f);
        QCOMPARE(stored.size(), 1);
        for (const BoundControl &b : RecordBinding::boundControls()) {
            const QString shown = b.box ? (w.*b.box)->text() : QString::number((w.*b.check)->value());
            QCOMPARE(stored.first().value(b.field.toString()).toString(), shown);
        }
    }

    void everyFieldIsNamedAndBoundAsAgreed()
    {
        // Each field of the record table with the control it is bound to, as
        // the names stand (umlauts and the blank included); "text" or "check".
        struct Row {
            const char *field;
            const char *control;
            const char *kind;
        };
        const Row agreed[] = {
            {"Bauherr", "Bauherr", "text"},
            {"Straße", "Straße", "text"},
            {"Ort", "Ort", "text"},
            {"Breite", "Breite", "text"},
            {"Tiefe", "Tiefe", "text"},
            {"H2", "H2", "text"},
            {"H1", "H1", "text"},
            {"Anzahlfelder", "Anzahlfelder", "text"},
            {"Feldbreite", "Feldbreite", "text"},
            {"Feldteilung1", "Feldteilung1", "text"},
            {"Feldteilung2", "Feldteilung2", "text"},
            {"Scheibent", "Feldteilung", "check"},
            {"Neigungswinkel", "Neigungswinkel", "text"},
            {"trägerlänge", "trägerlänge", "text"},
            {"Trägerlängegesamt", "Trägerlängegesamt", "text"},
            {"trägeraußen", "trägerlängeaußen", "text"},
            {"Stützweite", "Stützweite", "text"},
            {"seitlichestützen", "seitlichestützen", "text"},
            {"Befestigungspunkt", "Befestigungspunkt", "text"},
            {"Wandschiene", "Wandschiene", "text"},
            {"Schneelast", "Schneelast", "text"},
            {"Schneelastzone", "Schneelastzone", "text"},
            {"Windzone", "Windzone", "text"},
            {"Gebäudehöhe", "Gebäudehöhe", "text"},
            {"Rinne", "Rinne", "text"},
            {"Träger", "Träger", "text"},
            {"Verglaso", "Verglaso", "text"},
            {"Verglasm", "Verglasm", "text"},
            {"Scheibenhöhe", "Scheibenhöhe", "text"},
            {"Datum1", "Datum1", "text"},
            {"Bemerkung", "Bemerkung", "text"},
            {"Stahlunter", "Stahlunterkonstruktion", "check"},
            {"Rinne auf Wand", "Wandrinne", "check"},
            {"mitseitlStützen", "mitseitstutzen", "check"},
            {"Wandli", "Wandli", "check"},
            {"Wandre", "Wandre", "check"},
            {"Rinnemit749", "Rinnenzusatz", "check"},
            {"Rinnemit749539", "Rinnenzusatz1", "check"},
            {"763531", "Check4", "check"},
            {"763540", "Check5", "check"},
            {"Scheibenquer", "Check1", "check"},
            {"Alu", "Check2", "check"},
            {"Stahl", "Check3", "check"},
        };

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Bauherr->setText(QStringLiteral("Spalten"));
        f.choose(QStringLiteral("speichern"));
        const QList<QVariantMap> stored = rows(f);
        QCOMPARE(stored.size(), 1);
        const QVariantMap row = stored.first();

        QCOMPARE(projectFields().size(), std::size(agreed));
        QCOMPARE(RecordBinding::boundControls().size(), std::size(agreed));
        QCOMPARE(row.size(), qsizetype(std::size(agreed)) + 1); // and the key "Nr"
        for (const Row &a : agreed) {
            const QString field = QString::fromUtf8(a.field);
            const bool text = QByteArray(a.kind) == "text";
            QVERIFY2(row.contains(field), qPrintable(field));
            const int index = projectFieldIndex(field);
            QVERIFY2(index >= 0, qPrintable(field));
            QCOMPARE(projectFields()[size_t(index)].kind, text ? FieldKind::Text : FieldKind::Check);
            int bound = 0;
            for (const BoundControl &b : RecordBinding::boundControls()) {
                if (b.field != field)
                    continue;
                ++bound;
                QCOMPARE(bool(b.box), text);
                const QObject *control = b.box ? static_cast<QObject *>(w.*b.box) : static_cast<QObject *>(w.*b.check);
                QCOMPARE(control->objectName(), QString::fromUtf8(a.control));
            }
            QVERIFY2(bound == 1, qPrintable(field));
        }
    }

    void showingARecordKeepsEveryStoredValue()
    {
        // Rows whose equal-pane and side-support boxes differ from what was
        // shown before: the handlers of those boxes rewrite the number of
        // fields and the side-support distance, yet the stored values show.
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const auto project = [](const char *name, int equalPanes, const char *fieldCount, int sideSupports,
                                const char *sideDistance) {
            return QVariantMap{
                {QStringLiteral("Bauherr"), QString::fromUtf8(name)},
                {QStringLiteral("Breite"), QStringLiteral("4000")},
                {QStringLiteral("Tiefe"), QStringLiteral("3000")},
                {QStringLiteral("H2"), QStringLiteral("2600")},
                {QStringLiteral("H1"), QStringLiteral("2200")},
                {QStringLiteral("Anzahlfelder"), QString::fromUtf8(fieldCount)},
                {QStringLiteral("Feldbreite"), QStringLiteral("1290")},
                {QStringLiteral("Scheibent"), equalPanes},
                {QString::fromUtf8("mitseitlStützen"), sideSupports},
                {QString::fromUtf8("seitlichestützen"), QString::fromUtf8(sideDistance)},
                {QStringLiteral("Wandli"), 1},
            };
        };
        addRows(dbFile(f), kunden,
                {project("Alpha", 0, "3", 1, "1450"), project("Beta", 1, "4", 0, "900"),
                 project("Gamma", 0, "2", 1, "1300")});
        const QList<QVariantMap> before = rows(f);
        Aufmass_Kova_1 &w = f.start(true);
        // The side-support box writes its distance from the depth, as its handler does.
        const kova::Handler sideSupports = w.mitseitstutzen->onClick;
        w.mitseitstutzen->onClick = [&w, sideSupports] {
            if (sideSupports)
                sideSupports();
            w.seitlichestuetzen->setText(w.mitseitstutzen->value() ? QStringLiteral("1500") : QString());
        };
        typeInto(w.Bauherr, QStringLiteral("Delta"));
        f.choose(QStringLiteral("laden"));
        press(w.Data1->firstButton());

        const auto shownMatches = [&w](const QVariantMap &row) -> QString {
            for (const BoundControl &b : RecordBinding::boundControls()) {
                const QString shown = b.box ? (w.*b.box)->text() : QString::number((w.*b.check)->value());
                const QString stored = row.value(b.field.toString()).toString();
                if (shown != stored)
                    return QStringLiteral("%1 shows \"%2\", stored \"%3\"").arg(b.field.toString(), shown, stored);
            }
            return QString();
        };
        for (int i = 0; i < before.size(); ++i) {
            if (i > 0)
                press(w.Data1->nextButton());
            const QString mismatch = shownMatches(before.at(i));
            QVERIFY2(mismatch.isEmpty(), qPrintable(before.at(i).value(QStringLiteral("Bauherr")).toString() +
                                                    QStringLiteral(": ") + mismatch));
        }

        // A change by the user writes the record with its stored values, not
        // with what a handler rewrote while it was shown.
        press(w.Data1->firstButton());
        w.Bemerkung->setText(QStringLiteral("geprüft"));
        press(w.Data1->nextButton());
        QVariantMap alpha = rows(f).first();
        QCOMPARE(alpha.value(QStringLiteral("Bemerkung")).toString(), QString::fromUtf8("geprüft"));
        alpha.insert(QStringLiteral("Bemerkung"), QString());
        QCOMPARE(alpha, before.first());
    }

    void savingARecordThatIsNotTheLastKeepsItShown()
    {
        // A nameless stored row stays shown after "Neu"; the user names it and
        // saves: the row is updated in place and stays shown, although it is
        // not the last row of the table.
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(dbFile(f), kunden,
                {{{QStringLiteral("Bauherr"), QStringLiteral("Alpha")}},
                 {{QStringLiteral("Breite"), QStringLiteral("5000")}},
                 {{QStringLiteral("Bauherr"), QStringLiteral("Gamma")}}});
        const QList<QVariantMap> before = rows(f);
        Aufmass_Kova_1 &w = f.start(true);
        w.Bauherr->setText(QStringLiteral("Delta"));
        f.choose(QStringLiteral("speichern"));
        f.choose(QStringLiteral("laden"));
        press(w.Data1->firstButton());
        press(w.Data1->nextButton());
        QCOMPARE(w.Breite->text(), QStringLiteral("5000"));
        f.choose(QStringLiteral("neu1"));
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::Stored);

        typeInto(w.Bauherr, QStringLiteral("Beta"));
        f.choose(QStringLiteral("speichern"));
        const QList<QVariantMap> after = rows(f);
        QCOMPARE(customers(after), (QStringList{"Alpha", "Beta", "Gamma", "Delta"}));
        QCOMPARE(after.at(1).value(QStringLiteral("Nr")), before.at(1).value(QStringLiteral("Nr")));
        QCOMPARE(after.at(1).value(QStringLiteral("Breite")).toString(), QStringLiteral("5000"));
        QCOMPARE(after.at(1).value(QStringLiteral("Datum1")).toString(), w.Datum->text());
        QCOMPARE(w.datensaetze().currentKey(), before.at(1).value(QStringLiteral("Nr")).toLongLong());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Beta"));
        QCOMPARE(w.Breite->text(), QStringLiteral("5000"));
        QVERIFY(w.Data1->isHidden());
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void savingTwiceUpdatesTheOneRecord()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Bauherr, QStringLiteral("Meier"));
        typeInto(w.Bemerkung, QStringLiteral("erster Stand"));
        f.choose(QStringLiteral("speichern"));
        QCOMPARE(rows(f).size(), 1);
        const qint64 key = rows(f).first().value(QStringLiteral("Nr")).toLongLong();
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::Stored);

        // The computations write the two rafter lengths, the two zones and
        // the two gutter accessories into controls of their own fields.
        w.traegerlaenge->setText(QStringLiteral("3031"));
        w.Traegerlaengegesamt->setText(QStringLiteral("3531"));
        w.Schneelastzone->setText(QStringLiteral("Schneelastzone 2"));
        w.Windzone->setText(QStringLiteral("Windzone 3 Binnenland"));
        w.Rinnenzusatz->setValue(0);
        w.Rinnenzusatz1->setValue(1);
        w.Bemerkung->selectAll();
        typeInto(w.Bemerkung, QStringLiteral("zweiter Stand"));
        typeInto(w.Ort, QStringLiteral("Auftrag 9"));
        f.choose(QStringLiteral("speichern"));
        const QList<QVariantMap> after = rows(f);
        QCOMPARE(after.size(), 1);
        QCOMPARE(after.first().value(QStringLiteral("Nr")).toLongLong(), key);
        QCOMPARE(after.first().value(QStringLiteral("Bemerkung")).toString(), QStringLiteral("zweiter Stand"));
        QCOMPARE(after.first().value(QStringLiteral("Ort")).toString(), QStringLiteral("Auftrag 9"));
        const QVariantMap row = after.first();
        QCOMPARE(row.value(QString::fromUtf8("trägerlänge")).toString(), QStringLiteral("3031"));
        QCOMPARE(row.value(QString::fromUtf8("Trägerlängegesamt")).toString(), QStringLiteral("3531"));
        QCOMPARE(row.value(QStringLiteral("Schneelastzone")).toString(), QStringLiteral("Schneelastzone 2"));
        QCOMPARE(row.value(QStringLiteral("Windzone")).toString(), QStringLiteral("Windzone 3 Binnenland"));
        QCOMPARE(row.value(QStringLiteral("Rinnemit749")).toInt(), 0);
        QCOMPARE(row.value(QStringLiteral("Rinnemit749539")).toInt(), 1);
        QCOMPARE(w.Bemerkung->text(), QStringLiteral("zweiter Stand"));
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void newKeepsThePendingProjectAndStartsTheNext()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Bauherr, QStringLiteral("Meier"));
        typeInto(w.Breite, QStringLiteral("4000"));
        typeInto(w.Bemerkung, QStringLiteral("nicht gespeichert"));
        w.Bemerkung->setFocus();
        f.choose(QStringLiteral("neu1"));

        // The pending project was kept, with what was typed.
        QList<QVariantMap> stored = rows(f);
        QCOMPARE(customers(stored), QStringList{"Meier"});
        QCOMPARE(stored.first().value(QStringLiteral("Breite")).toString(), QStringLiteral("4000"));
        QCOMPARE(stored.first().value(QStringLiteral("Bemerkung")).toString(), QStringLiteral("nicht gespeichert"));
        // The window waits for the next project.
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::New);
        for (kova::TextBox *box : {w.Bauherr, w.Breite, w.Bemerkung})
            QCOMPARE(box->text(), QString());
        QVERIFY(w.Bauherr->hasFocus());
        QCOMPARE(w.Combo6->items(), scheibenhoehenliste());
        QCOMPARE(w.ComboStuetze->items(), stuetzenliste(false));
        QCOMPARE(w.Feldteilung->value(), 1);

        // "Neu" without a customer name starts nothing and empties nothing.
        typeInto(w.Breite, QStringLiteral("3500"));
        f.choose(QStringLiteral("neu1"));
        QCOMPARE(w.Breite->text(), QStringLiteral("3500"));
        QCOMPARE(rows(f).size(), 1);

        // The next named project goes into a row of its own.
        typeInto(w.Bauherr, QStringLiteral("Huber"));
        f.choose(QStringLiteral("neu1"));
        stored = rows(f);
        QCOMPARE(customers(stored), (QStringList{"Meier", "Huber"}));
        QCOMPARE(stored.last().value(QStringLiteral("Breite")).toString(), QStringLiteral("3500"));
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void browsingShowsStoredRecordsWithoutRewritingThem()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(dbFile(f), kunden, threeProjects());
        const QList<QVariantMap> storedBefore = rows(f);
        Aufmass_Kova_1 &w = f.start(true);
        // What the computations do while a record is shown: the beam seat
        // reruns the rafter length, the side supports take half the depth.
        const kova::Handler seat = w.Option1->onClick;
        w.Option1->onClick = [&w, seat] {
            if (seat)
                seat();
            w.traegerlaenge->setText(QStringLiteral("neu berechnet"));
        };
        const kova::Handler sideSupports = w.mitseitstutzen->onClick;
        w.mitseitstutzen->onClick = [&w, sideSupports] {
            if (sideSupports)
                sideSupports();
            w.seitlichestuetzen->setText(w.mitseitstutzen->value() ? QStringLiteral("1500") : QString());
        };
        // The first activation started a new record, the stored ones stay unshown.
        QCOMPARE(w.Bauherr->text(), QString());
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::New);

        // Browsing with a project pending: the first move keeps it.
        typeInto(w.Bauherr, QStringLiteral("Delta"));
        f.choose(QStringLiteral("laden"));
        QVERIFY(!w.Data1->isHidden());
        QVERIFY(w.Image1->isHidden());
        for (QWidget *part : w.datensatzanzeige())
            QVERIFY2(!part->isHidden(), qPrintable(part->objectName()));
        QVERIFY(!w.speichern->isEnabled());
        QStringList gutters = rinnenliste(false);
        gutters.removeLast();
        QCOMPARE(w.Combo1->items(), gutters);
        QCOMPARE(w.Combo1->text(), QString());
        QCOMPARE(w.ComboStuetze->items(), stuetzenliste(false));

        press(w.Data1->previousButton());
        QCOMPARE(customers(rows(f)), (QStringList{"Alpha", "Beta", "Gamma", "Delta"}));
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Gamma"));
        QCOMPARE(w.Rinne->text(), QStringLiteral("749545"));
        QCOMPARE(w.Datum1->text(), QStringLiteral("03.02.24"));

        press(w.Data1->firstButton());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Alpha"));
        QCOMPARE(w.Strasse->text(), QStringLiteral("Kommission Alpha"));
        QCOMPARE(w.Rinne->text(), QStringLiteral("777804"));
        QCOMPARE(w.Scheibenhoehe->text(), QStringLiteral("1501 - 2000 mm"));
        QCOMPARE(w.Schneelastzone->text(), QStringLiteral("Schneelastzone 2"));
        QCOMPARE(w.Windzone->text(), QStringLiteral("Windzone 2 Binnenland"));
        QCOMPARE(w.Check4->value(), 1);
        press(w.Data1->previousButton()); // nothing before the first
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Alpha"));

        // Browsing again on a record with beam seat 763531 selects the option;
        // what that recomputes is no change of the stored record.
        f.choose(QStringLiteral("laden"));
        QVERIFY(w.Option1->value());
        QCOMPARE(w.traegerlaenge->text(), QStringLiteral("neu berechnet"));
        for (int i = 0; i < 4; ++i)
            press(w.Data1->nextButton());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Delta")); // the last stays
        press(w.Data1->lastButton());
        press(w.Data1->firstButton());
        QList<QVariantMap> now = rows(f);
        QCOMPARE(now.mid(0, 3), storedBefore);

        // A change by the user is written when the record is left, with every field.
        press(w.Data1->nextButton());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Beta"));
        typeInto(w.Bemerkung, QStringLiteral("Rinne tauschen"));
        press(w.Data1->nextButton());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Gamma"));
        now = rows(f);
        QCOMPARE(now.at(1).value(QStringLiteral("Bemerkung")).toString(), QStringLiteral("Rinne tauschen"));
        QVariantMap beta = now.at(1);
        beta.insert(QStringLiteral("Bemerkung"), QString());
        QCOMPARE(beta, storedBefore.at(1));
        QCOMPARE(now.at(0), storedBefore.at(0));
        QCOMPARE(now.at(2), storedBefore.at(2));
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void aMoveDropsANamelessNewRecord()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(dbFile(f), kunden, threeProjects());
        const QList<QVariantMap> before = rows(f);
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Bauherr, QStringLiteral("X"));
        f.choose(QStringLiteral("laden"));
        QTest::keyClick(w.Bauherr, Qt::Key_Backspace);
        typeInto(w.Breite, QStringLiteral("4500"));
        press(w.Data1->nextButton()); // nothing after the new record: it stays
        QCOMPARE(w.Breite->text(), QStringLiteral("4500"));
        press(w.Data1->previousButton());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Gamma"));
        QCOMPARE(rows(f), before);
    }

    void deleteInBrowseMode()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(dbFile(f), kunden, threeProjects());
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Bauherr, QStringLiteral("Delta"));
        f.choose(QStringLiteral("speichern"));
        f.choose(QStringLiteral("laden"));
        press(w.Data1->firstButton());
        press(w.Data1->nextButton());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Beta"));

        f.choose(QString::fromUtf8("löschen"));
        QCOMPARE(customers(rows(f)), (QStringList{"Alpha", "Gamma", "Delta"}));
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Alpha"));
        QCOMPARE(w.Rinne->text(), QStringLiteral("777804"));
        // Still browsing.
        QVERIFY(!w.Data1->isHidden());
        QVERIFY(!w.Rinne->isHidden());
        QVERIFY(w.Image1->isHidden());
        QVERIFY(!w.speichern->isEnabled());

        // Deleting every row leaves an empty new record, never a dead window.
        for (int i = 0; i < 3; ++i)
            f.choose(QString::fromUtf8("löschen"));
        QVERIFY(rows(f).isEmpty());
        QCOMPARE(w.Bauherr->text(), QString());
        QCOMPARE(w.Rinne->text(), QString());
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::New);
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void deleteWithNothingStoredDiscardsOnlyThePendingProject_data()
    {
        QTest::addColumn<bool>("storedRows");
        QTest::newRow("empty table") << false;
        QTest::newRow("stored rows") << true;
    }

    void deleteWithNothingStoredDiscardsOnlyThePendingProject()
    {
        QFETCH(bool, storedRows);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        if (storedRows)
            addRows(dbFile(f), kunden, threeProjects());
        const QList<QVariantMap> before = rows(f);
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Bauherr, QStringLiteral("Verworfen"));
        typeInto(w.Breite, QStringLiteral("5000"));
        f.choose(QString::fromUtf8("löschen"));
        QCOMPARE(rows(f), before);
        // The first stored record shows, or a fresh empty one.
        QCOMPARE(w.Bauherr->text(), storedRows ? QStringLiteral("Alpha") : QString());
        QCOMPARE(w.Breite->text(), storedRows ? QStringLiteral("4000") : QString());
        QCOMPARE(w.datensaetze().current(),
                 storedRows ? RecordBinding::Current::Stored : RecordBinding::Current::New);
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void deleteWithoutACurrentRecordOnlyBeeps()
    {
        // Before the window was ever activated no record is current.
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(dbFile(f), kunden, threeProjects());
        Aufmass_Kova_1 &w = f.start();
        w.datensaetze().open(dbFile(f), kunden);
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::None);
        f.choose(QString::fromUtf8("löschen"));
        QCOMPARE(f.dialogs->beeps(), 1);
        QVERIFY(f.dialogs->messages().isEmpty());
        QCOMPARE(rows(f).size(), 3);
    }

    void aNamelessFirstRowIsNeitherShownNorOverwritten()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(dbFile(f), kunden, {{{QStringLiteral("Bemerkung"), QStringLiteral("ohne Namen")}}});
        const QList<QVariantMap> before = rows(f);
        Aufmass_Kova_1 &w = f.start(true);
        QCOMPARE(w.Bemerkung->text(), QString());
        QCOMPARE(w.ComboStuetze->items(), stuetzenliste(false)); // the lists were filled
        typeInto(w.Bauherr, QStringLiteral("Meier"));
        f.choose(QStringLiteral("speichern"));
        const QList<QVariantMap> after = rows(f);
        QCOMPARE(after.size(), 2);
        QCOMPARE(after.first(), before.first());
        QCOMPARE(after.last().value(QStringLiteral("Bauherr")).toString(), QStringLiteral("Meier"));
    }

    void firstActivationFocusesTheCustomerNameExceptInTheReducedEdition_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<bool>("focusInName");
        QTest::newRow("German") << QStringList{"DEU.txt"} << true;
        QTest::newRow("reduced edition") << QStringList{"DEU.txt", "ZELK.dla"} << false;
    }

    void firstActivationFocusesTheCustomerNameExceptInTheReducedEdition()
    {
        QFETCH(QStringList, markers);
        QFETCH(bool, focusInName);
        ConfiguratorFixture f;
        f.folder.touch(markers);
        addRows(dbFile(f), kunden, threeProjects());
        Aufmass_Kova_1 &w = f.start(true);
        QCOMPARE(w.Bauherr->hasFocus(), focusInName);
        // A new record waits in both editions; the stored ones are untouched.
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::New);
        QCOMPARE(w.Bauherr->text(), QString());
        QCOMPARE(w.Feldteilung->value(), 1);
        QCOMPARE(w.Combo6->items(), scheibenhoehenliste());
        QCOMPARE(rows(f).size(), 3);
    }

    void returningFromTheAboutBoxKeepsTheProject()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        typeInto(w.Bauherr, QStringLiteral("Meier"));
        typeInto(w.Breite, QStringLiteral("4000"));
        w.Combo6->setListIndex(1);
        w.Bemerkung->setFocus();
        const QString paneHeight = w.Combo6->text();

        f.choose(QStringLiteral("about"));
        QVERIFY(QTest::qWaitForWindowActive(w.aboutWindow()));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QCOMPARE(w.Bauherr->text(), QStringLiteral("Meier"));
        QCOMPARE(w.Breite->text(), QStringLiteral("4000"));
        QCOMPARE(w.Combo6->text(), paneHeight);
        QVERIFY(w.Bemerkung->hasFocus());
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::New);
        QVERIFY(rows(f).isEmpty());

        // The same in browse mode: the stored record stays shown.
        f.choose(QStringLiteral("speichern"));
        f.choose(QStringLiteral("laden"));
        f.choose(QStringLiteral("about"));
        QVERIFY(QTest::qWaitForWindowActive(w.aboutWindow()));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.Data1->isHidden());
        QVERIFY(!w.Rinne->isHidden());
        QCOMPARE(w.Bauherr->text(), QStringLiteral("Meier"));
        QCOMPARE(rows(f).size(), 1);
    }
};

QTEST_MAIN(TestProjectRecords)
#include "tst_project_records.moc"
