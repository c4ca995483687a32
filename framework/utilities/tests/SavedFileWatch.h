#pragma once

// Whether a file was saved anew since the watch began. QSettings saves by
// renaming a new file over the old one, so the watch keeps a second link to
// the file it saw (which keeps that file's number from being given to the
// new one): once the file is saved, its name names another file.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace UtilitiesTest {

class SavedFileWatch {
public:
    explicit SavedFileWatch(const QString& path)
        : m_path(QFile::encodeName(path)), m_held(m_path + ".watched")
    {
        ::unlink(m_held.constData());
        m_watching = ::link(m_path.constData(), m_held.constData()) == 0;
    }
    ~SavedFileWatch() { ::unlink(m_held.constData()); }
    SavedFileWatch(const SavedFileWatch&) = delete;
    SavedFileWatch& operator=(const SavedFileWatch&) = delete;

    // False when the file was not there to watch.
    bool watching() const { return m_watching; }
    bool saved() const
    {
        struct stat now {};
        struct stat held {};
        return ::stat(m_path.constData(), &now) != 0 || ::stat(m_held.constData(), &held) != 0 ||
               now.st_dev != held.st_dev || now.st_ino != held.st_ino;
    }

private:
    QByteArray m_path;
    QByteArray m_held;
    bool m_watching = false;
};

} // namespace UtilitiesTest
