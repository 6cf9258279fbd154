#include "test_data_folder.h"

#include <QDir>
#include <QFile>

TestDataFolder::TestDataFolder()
{
    QDir(m_dir.path()).mkdir(QStringLiteral("Kova1"));
}

void TestDataFolder::touch(const QStringList &names) const
{
    for (const QString &name : names)
        write(name, {});
}

void TestDataFolder::write(const QString &name, const QByteArray &content) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

QByteArray TestDataFolder::read(const QString &name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestDataFolder::remove(const QString &name) const { QFile::remove(file(name)); }
