#pragma once

// Whether a settings store can be opened without waiting. QSettings reads
// its files as it is made, and reading a FIFO (or some device) that stands
// in a file's place waits for a writer that never comes: the editor would
// hang as it starts. Header only, as the standalone host, which links none
// of the editor's libraries, opens the settings store too.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "framework/utilities/UnstoredSettings.h"

#include <cerrno>
#include <sys/stat.h>

namespace NS_Utilities_vst_kelta_keltb {

// The folder in which QSettings keeps the stores of a scope in its native
// format (QSettings::setPath included), learnt from a store nobody keeps,
// whose making reads nothing that exists.
inline QString settingsFolder(QSettings::Scope scope)
{
    const QSettings probe(QSettings::NativeFormat, scope, QStringLiteral(".settings-folder-probe"),
                          QStringLiteral("probe"));
    return QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
}

// Whether every file the native store of organisation and application reads
// in the scope (the application's file and the organisation's, and in the
// user's scope the system's too) is a regular file or absent.
inline bool settingsFilesAreRegular(QSettings::Scope scope, const QString& organisation, const QString& application)
{
    QStringList folders{settingsFolder(scope)};
    if (scope == QSettings::UserScope)
        folders.append(settingsFolder(QSettings::SystemScope));
    for (const QString& folder : folders) {
        for (const QString& file : {folder + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
                                        QStringLiteral(".conf"),
                                    folder + QLatin1Char('/') + organisation + QStringLiteral(".conf")}) {
            struct stat status {};
            if (::stat(QFile::encodeName(file).constData(), &status) == 0 ? !S_ISREG(status.st_mode)
                                                                            : errno != ENOENT)
                return false;
        }
    }
    return true;
}

// The file a native store of organisation and application in the user's
// scope is to be made on (QSettings(file, QSettings::NativeFormat)): its own
// file while only regular files stand where it is kept, else a file that
// can be neither read nor made, so the store starts empty and keeps nothing.
inline QString openableSettingsFile(const QString& organisation, const QString& application)
{
    if (!settingsFilesAreRegular(QSettings::UserScope, organisation, application))
        return QStringLiteral("/dev/null/") + application + QStringLiteral(".conf");
    return settingsFolder(QSettings::UserScope) + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

// The native store of organisation and application in the user's scope, as
// QSettings(QSettings::UserScope, organisation, application) keeps it, made
// on openableSettingsFile: where something other than a regular file stands
// in its place it starts empty and keeps nothing, and the program goes on.
// What was written is stored as the object ends; a store that refuses it is
// told (UnstoredSettings.h), and the file keeps what it held.
class UserSettings : public QSettings {
public:
    UserSettings(const QString& organisation, const QString& application)
        : QSettings(openableSettingsFile(organisation, application), QSettings::NativeFormat)
    {
    }
    ~UserSettings() override
    {
        const QDateTime before = modified();
        sync();
        if (status() == QSettings::AccessError)
            tellSettingsUnstored(fileName());
        else if (modified() != before)
            settingsStoredAgain();
    }

private:
    // When the store's file was last written; invalid while there is none.
    QDateTime modified() const
    {
        QFileInfo file(fileName());
        file.setCaching(false);
        return file.lastModified();
    }
};

} // namespace NS_Utilities_vst_kelta_keltb
