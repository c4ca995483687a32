#include "vst/standalone/HostPlaces.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>

using namespace VstStandalone_vst_kelta_keltb;

TEST(HostPlacesTest, TheBundleIsTakenFromTheUsersVst3FolderFirst)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string user = home.path().toStdString();
    const auto systemWide = findPluginBundle("");
    EXPECT_EQ(findPluginBundle(user), systemWide) << "an empty user folder leaves the system's";
    std::filesystem::create_directories(user + "/.vst3/KELTA_KELTB.vst3");
    EXPECT_EQ(findPluginBundle(user), user + "/.vst3/KELTA_KELTB.vst3");
    EXPECT_EQ(findPluginBundle("relative/home"), systemWide);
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
    storeWindowPosition(settings, QPoint(-20, 300));
    EXPECT_EQ(storedWindowPosition(settings), QPoint(-20, 300));
}

TEST(HostPlacesTest, ADocumentPathBecomesItsUtf16UnitsWithTheTerminatingZero)
{
    const QByteArray state = documentPathState(QStringLiteral("/tmp/ä.v4e"));
    ASSERT_EQ(state.size(), 2 * 10 + 2);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(state.constData())),
              QStringLiteral("/tmp/ä.v4e"));
    EXPECT_EQ(state.right(2), QByteArray(2, '\0'));
}
