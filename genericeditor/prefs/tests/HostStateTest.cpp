#include "genericeditor/prefs/tests/PrefsTestSupport.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/memapi/J7RProtocolPort.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

using namespace PrefsTest;

namespace {

namespace System = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8;

// A memory API on its whole stack with the shell's preferences, saving and
// loading the state a host keeps in its project: the preferences, then the
// editor document.
class HostStateTest : public testing::Test, public PreferencesDocument {
protected:
    void SetUp() override
    {
        J7RStartupOptions_vst_kelta_keltb options = ConsoleMemAPITest::quietProbe();
        options.protocol = Console_vst_kelta_keltb::makeEditorProtocolObjects;
        memapi = ConsoleMemAPITest::makeMemAPI(std::move(options));
        ASSERT_EQ(memapi->startupResult(), MemAPI_vst_kelta_keltb::MemAPI_Success);
        connected = memapi.get();
        prefs.setDefaults();
        memapi->MAPI_associate(nullptr, &prefs, 0, nullptr);
    }
    void TearDown() override
    {
        memapi.reset();
        connected = nullptr;
    }
    MemAPI_vst_kelta_keltb::IMemAPI* memoryAPI() const override { return connected; }

    int masterVolume() const { return memapi->MAPI_getIndParam(System::element, System::kMasterVolume, 0, false); }
    void setMasterVolume(int value)
    {
        memapi->MAPI_setIndParam(System::element, System::kMasterVolume, 0, value, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    MemAPI_vst_kelta_keltb::IMemAPI* connected = nullptr;
    EditorIPrefsQuery prefs{*this};
    ConsoleMemAPITest::MemAPIHolder memapi;
};

TEST_F(HostStateTest, TheStateRestoresThePreferencesAndTheModelAndABadPreferenceMapChangesNeither)
{
    prefs.setProperty(545, QStringLiteral("in|Mic"));
    prefs.setProperty(0, 3);
    setMasterVolume(90);
    QByteArray kept;
    ASSERT_EQ(ConsoleMemAPITest::saveHostState(*memapi, kept), MemAPI_vst_kelta_keltb::MemAPI_Success);
    const QByteArray preferencePart = written(prefs, QDataStream::Qt_DefaultCompiledVersion);
    ASSERT_TRUE(kept.startsWith(preferencePart));

    prefs.setProperty(545, QStringLiteral("elsewhere"));
    prefs.setProperty(0, 7);
    setMasterVolume(20);
    ASSERT_EQ(ConsoleMemAPITest::loadHostState(*memapi, kept), MemAPI_vst_kelta_keltb::MemAPI_Success);
    EXPECT_EQ(prefs.getProperty(545), QStringLiteral("in|Mic"));
    EXPECT_EQ(prefs.getProperty(0), 3);
    EXPECT_EQ(masterVolume(), 90);

    QByteArray unknownItem;
    {
        QDataStream stream(&unknownItem, QIODevice::WriteOnly);
        stream << quint32(1) << qint32(9999) << QVariant(1);
    }
    prefs.setProperty(0, 7);
    setMasterVolume(20);
    EXPECT_NE(ConsoleMemAPITest::loadHostState(*memapi, unknownItem + kept.mid(preferencePart.size())),
              MemAPI_vst_kelta_keltb::MemAPI_Success);
    EXPECT_EQ(prefs.getProperty(0), 7);
    EXPECT_EQ(prefs.getProperty(545), QStringLiteral("in|Mic"));
    EXPECT_EQ(masterVolume(), 20);
}

} // namespace
