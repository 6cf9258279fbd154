#pragma once
// A temporary data folder with the program folder "Kova1" below it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TestDataFolder {
public:
    TestDataFolder();
    QString path() const { return m_dir.path(); }
    QString programFolder() const { return m_dir.path() + QStringLiteral("/Kova1"); }
    QString file(const QString &name) const { return m_dir.path() + u'/' + name; }

    // Creates empty marker files.
    void touch(const QStringList &names) const;
    void write(const QString &name, const QByteArray &content) const;
    QByteArray read(const QString &name) const;
    void remove(const QString &name) const;

private:
    QTemporaryDir m_dir;
};
