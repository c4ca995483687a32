/*
 * Checks the texts and favourites that a memory API from makeMemAPI gives: display strings, effect
 * categories, voice names and lists, favourite marks and the favourite data as one block. Each
 * test builds its own object and compares one way of asking with another, such as a single name
 * with the full list.
 */
#include "MemAPIFixture.h"

#include "console/memapi/J7RMemAPIEngine.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;

TEST(J7RNamesTest, TheObjectShowsTheInstrumentsTextsOverItsOwnStack)
{
    MemAPIHolder memapi = makeMemAPI();
    QString text;
    EXPECT_EQ(memapi->MAPI_getDisplayStringForValue(0, 0, &text, nullptr, 1024, 0, 2, 1), MemAPI_Success);
    EXPECT_EQ(text, "+0.0");
    // The stored 127 is shown one higher, as 128.
    EXPECT_EQ(memapi->MAPI_getDisplayStringForValue(3, 0, &text, nullptr, 127, 0, 35, 3), MemAPI_Success);
    EXPECT_EQ(text, "128");
    // The category of an effect type at a type-index address, none elsewhere.
    EXPECT_GT(memapi->MAPI_getCategoryFromType(30, 3, 0, 4), 0);
    EXPECT_EQ(memapi->MAPI_getCategoryFromType(37, 12, 0, 4), 0);
}

TEST(J7RNamesTest, VoicesOfTheStackAreNamedAndListedByBankAndProgram)
{
    MemAPIHolder memapi = makeMemAPI();
    QString first;
    ASSERT_EQ(memapi->MAPI_getVoiceName(0, 0, &first), MemAPI_Success);
    EXPECT_TRUE(first.contains("PR1-001")) << first.toStdString();
    // US2 program 5 is the user voice 0x3F0A05.
    QString user;
    // Bank 10 and program 5 are the 0A and 05 of that number.
    ASSERT_EQ(memapi->MAPI_getVoiceName(10, 5, &user), MemAPI_Success);
    EXPECT_FALSE(user.isEmpty());
    QMap<unsigned, QMap<unsigned, QString>> voices;
    ASSERT_EQ(memapi->MAPI_getVoiceList(voices), MemAPI_Success);
    // Indexing a QMap adds an empty string for a key it lacks, so this comparison means something
    // only because user was found not empty.
    EXPECT_EQ(voices[10][5], user);
    EXPECT_EQ(voices[0][0], first);
    EXPECT_EQ(voices[0].size(), 128);
    QString bank;
    EXPECT_EQ(memapi->MAPI_getVoiceBankShortName(10, &bank), MemAPI_Success);
    EXPECT_EQ(bank, "US2");
}

TEST(J7RNamesTest, AFavouriteMarkIsStoredAndMarksTheDocumentChanged)
{
    MemAPIHolder memapi = makeMemAPI();
    ASSERT_EQ(memapi->MAPI_getIndParam(201, 1, 0, false), 0);
    ASSERT_EQ(memapi->MAPI_setVoiceFavoritesFlag(10, 5, true), MemAPI_Success);
    bool marked = false;
    EXPECT_EQ(memapi->MAPI_getVoiceFavoritesFlag(10, 5, &marked), MemAPI_Success);
    EXPECT_TRUE(marked);
    // The flag that read 0 at the start is now 1.
    EXPECT_EQ(memapi->MAPI_getIndParam(201, 1, 0, false), 1);
    // Bank 17 is refused.
    EXPECT_EQ(memapi->MAPI_setVoiceFavoritesFlag(17, 5, true), MemAPI_Failure);
}

TEST(J7RNamesTest, TheFavouriteFileGoesOutAndComesBackWhole)
{
    MemAPIHolder memapi = makeMemAPI();
    std::vector<char> original;
    ASSERT_TRUE(memapi->engine().getFavoriteData(original));
    ASSERT_TRUE(memapi->engine().setFavoriteData({}));
    // Starts with a byte in it, so an empty result shows that the call replaces the contents
    // rather than adding to them.
    std::vector<char> read = {'x'};
    ASSERT_TRUE(memapi->engine().getFavoriteData(read));
    EXPECT_TRUE(read.empty());
    ASSERT_TRUE(memapi->engine().setFavoriteData(original));
    ASSERT_TRUE(memapi->engine().getFavoriteData(read));
    EXPECT_EQ(read, original);
}
