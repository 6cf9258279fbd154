// Qt's own texts in the user's language: a German question shows "Ja" and
// "Nein", the standard buttons of every message box.
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "common/qt_translations.h"

class TstQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void standardButtonsInTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true << "&Ja" << "&Nein";
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << true << "&Tak" << "&Nie";
        // No translation for the language: the buttons stay English.
        QTest::newRow("Icelandic") << QLocale(QLocale::Icelandic, QLocale::Iceland) << false << "&Yes" << "&No";
    }

    void standardButtonsInTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, installed);
        QCOMPARE(kova::installQtTranslations(*QCoreApplication::instance(), locale), installed);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QTEST(box.button(QMessageBox::Yes)->text(), "yes");
        QTEST(box.button(QMessageBox::No)->text(), "no");
        // Only the one translation counts: take it away again.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

QTEST_MAIN(TstQtTranslations)
#include "tst_qt_translations.moc"
