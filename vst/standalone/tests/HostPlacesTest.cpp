/*
 * Checks how the host finds the plug-in's bundle, keeps the window's position in the settings and
 * encodes a document path as the plug-in's state. The folders and the settings file the tests
 * write are temporary, so the user's own stay untouched.
 */
#include "vst/standalone/HostPlaces.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>

using namespace VstStandalone_vst_kelta_keltb;

TEST(HostPlacesTest, TheBundleBesideTheProgramComesFirstThenTheUsersThenTheSystems)
{
    QTemporaryDir home;
    QTemporaryDir install;
    ASSERT_TRUE(home.isValid() && install.isValid());
    const std::string user = home.path().toStdString();
    const std::string program = install.path().toStdString() + "/bin";
    std::filesystem::create_directories(program);
    // A machine may or may not have a bundle installed system-wide, so the answer without program
    // and home folders is the baseline for the checks below.
    const auto systemWide = findPluginBundle("", "");
    EXPECT_EQ(findPluginBundle(program, user), systemWide) << "empty folders leave the system's";
    std::filesystem::create_directories(user + "/.vst3/KELTA_KELTB.vst3");
    EXPECT_EQ(findPluginBundle(program, user), user + "/.vst3/KELTA_KELTB.vst3");
    EXPECT_EQ(findPluginBundle(program, "relative/home"), systemWide);
    // Seen from install/bin this is ../lib/vst3. It is made last because it outranks the home
    // folder and would hide the results above.
    std::filesystem::create_directories(install.path().toStdString() + "/lib/vst3/KELTA_KELTB.vst3");
    EXPECT_EQ(findPluginBundle(program, user), install.path().toStdString() + "/lib/vst3/KELTA_KELTB.vst3")
        << "a staged or installed program runs the plug-in it came with, whatever the home holds";
    EXPECT_EQ(findPluginBundle("relative/bin", user), user + "/.vst3/KELTA_KELTB.vst3");
}

TEST(HostPlacesTest, TheWindowMovesOnlyToAPlaceStoredAsTwoIntegers)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_FALSE(storedWindowPosition(settings)) << "nothing stored";
    settings.setValue("/Standalone/WindowX", 40);
    EXPECT_FALSE(storedWindowPosition(settings)) << "only one coordinate";
    settings.setValue("/Standalone/WindowY", "high");
    EXPECT_FALSE(storedWindowPosition(settings)) << "a coordinate that is no integer";
    // Storing replaces both coordinates, the unreadable one included; a negative one is valid.
    storeWindowPosition(settings, QPoint(-20, 300));
    EXPECT_EQ(storedWindowPosition(settings), QPoint(-20, 300));
}

TEST(HostPlacesTest, ADocumentPathBecomesItsUtf16UnitsWithTheTerminatingZero)
{
    const QByteArray state = documentPathState(QStringLiteral("/tmp/ä.v4e"));
    // The path has 10 UTF-16 units, ä being one, so 20 bytes and 2 for the zero.
    ASSERT_EQ(state.size(), 2 * 10 + 2);
    // Given no length, fromUtf16 reads up to the first zero unit.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(state.constData())),
              QStringLiteral("/tmp/ä.v4e"));
    EXPECT_EQ(state.right(2), QByteArray(2, '\0'));
}
