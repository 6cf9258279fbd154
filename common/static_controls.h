#pragma once
// Label, frame, command button and picture area of the control layer.
#include <QGroupBox>
#include <QLabel>
#include <QPicture>
#include <QPushButton>

#include "common/control.h"
#include "common/picture.h"

namespace kova {

class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(const QString &name, const QString &caption = QString(), QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    using Control::hasFocus;
    using Control::setFocus;
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    Handler onClick;

protected:
    bool event(QEvent *event) override;
};

class Frame : public QGroupBox, public Control {
    Q_OBJECT
public:
    explicit Frame(const QString &name, const QString &caption = QString(), QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    using Control::hasFocus;
    using Control::setFocus;
    QString caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }

    Handler onClick;

protected:
    bool event(QEvent *event) override;
};

class CommandButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit CommandButton(const QString &name, const QString &caption = QString(), QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    using Control::hasFocus;
    using Control::setFocus;
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    // A command (common/commands.h): the values waiting in the boxes of the
    // other windows are committed first.
    Handler onClick;

protected:
    bool event(QEvent *event) override;
};

// The picture area: shows one picture scaled into its size, or nothing.
class PictureArea : public QWidget, public Control {
    Q_OBJECT
public:
    explicit PictureArea(const QString &name, QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    using Control::hasFocus;
    using Control::setFocus;

    void setPicture(const Picture &picture);
    void clearPicture();
    const Picture &picture() const { return m_picture; }

    Handler onClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    Picture m_picture;
};

} // namespace kova
