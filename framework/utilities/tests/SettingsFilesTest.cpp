// Telling a settings store that can be opened from one that would wait for
// ever: what stands where QSettings keeps its files.
#include "FifoWatch.h"

#include "framework/utilities/SettingsFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// One arrangement of the user's settings folder: place() fills it, and regular is the expected
// answer both for the check and for a store opened there.
struct SettingsPlaceCase {
    const char* reason;
    std::function<void(const QDir&)> place;
    bool regular;
};

} // namespace

TEST(SettingsFiles, OnlyRegularFilesOrNoneWhereTheStoreIsKeptCanBeOpened)
{
    const auto write = [](const QString& path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("[General]\nkey=1\n");
    };
    const SettingsPlaceCase cases[] = {
        {"no store yet", [](const QDir&) {}, true},
        {"the application's store and the organisation's", [&](const QDir& d) {
             write(d.filePath("org/app.conf"));
             write(d.filePath("org.conf"));
         },
         true},
        {"a FIFO in the application's store's place",
         [](const QDir& d) { ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("org/app.conf")).constData(), 0600), 0); },
         false},
        {"a FIFO in the organisation's store's place",
         [](const QDir& d) { ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("org.conf")).constData(), 0600), 0); },
         false},
        {"a folder in the application's store's place", [](const QDir& d) { d.mkpath("org/app.conf"); }, false},
        {"a device in the application's store's place",
         [](const QDir& d) { QFile::link(QStringLiteral("/dev/zero"), d.filePath("org/app.conf")); }, false},
    };
    for (const SettingsPlaceCase& c : cases) {
        SCOPED_TRACE(c.reason);
        // New folders for each case keep one arrangement from leaking into the next; the system
        // scope is redirected too, so the machine's own settings play no part.
        QTemporaryDir user;
        QTemporaryDir system;
        // setPath() affects only QSettings objects created afterwards, so it has to come before
        // the store is built.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
        const QDir folder(user.path());
        // Neither opening a file nor mkfifo creates missing parent folders, so org must exist
        // before place() runs.
        folder.mkpath("org");
        // A failing ASSERT inside place() leaves only that lambda; the failure is recorded and the
        // case carries on.
        c.place(folder);
        EXPECT_EQ(settingsFilesAreRegular(QSettings::UserScope, "org", "app"), c.regular);
        // A store on the file to open is made at once and keeps what it is
        // given only where it can.
        UserSettings store(QStringLiteral("org"), QStringLiteral("app"));
        store.setValue("written", 2);
        // Forces the write now, so that status() reflects whether the value could be stored.
        store.sync();
        EXPECT_EQ(store.status() == QSettings::NoError, c.regular);
        // Where something irregular stands, the store must not be using the usual path at all.
        EXPECT_EQ(store.fileName() == folder.filePath("org/app.conf"), c.regular);
    }
    // The paths hold for the whole process and the temporary folders are gone by now, so later
    // tests need the usual locations back.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // Takes the first non-empty entry: "/a:/b" gives "/a", and an unset or empty variable falls
    // back to /etc/xdg.
    const QStringList systemFolders = qEnvironmentVariable("XDG_CONFIG_DIRS").split(':', Qt::SkipEmptyParts);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       systemFolders.isEmpty() ? QStringLiteral("/etc/xdg") : systemFolders.first());
}
