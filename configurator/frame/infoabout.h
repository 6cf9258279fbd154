#pragma once
// The about window `Infoabout`: file name, date, size and version of the
// program. It hides itself when it loses the focus within the program; its
// close box hides it and lets it unload.
#include <QWidget>

#include "common/static_controls.h"

class Infoabout : public QWidget {
    Q_OBJECT
public:
    explicit Infoabout(QWidget *parent = nullptr);

    kova::Label *Dateiname = nullptr;
    kova::Label *Dateidatum = nullptr;
    kova::Label *Dateigroesse = nullptr;
    kova::Label *Dateiversion = nullptr;

    // Fills the four values from the program file and the version.
    void fill(const QString &programFile, const QString &version);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

// The size row of the about window: the length in kilobytes converted to text
// with the locale, read back with the lenient parser and written again (with
// a decimal comma this cuts to whole kilobytes).
QString aboutSizeText(qint64 bytes);
