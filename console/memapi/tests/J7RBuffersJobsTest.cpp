/*
 * Tests the memory API's commands that exchange whole blocks or ask the instrument for something:
 * arpeggio and voice changes, initialisation, compare, and voice data read, stored and loaded. The
 * fixture connects a recording MIDI port at once but no preferences, so a test starts offline,
 * where commands act on the model, and calls goReady() to have them sent. The recorded port gives
 * no answers, so a command that waits for the instrument runs into the time-out.
 */
#include "MemAPIFixture.h"

#include "console/buffers/VoiceBank.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "model/cma/transmit/SysExIds.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;

namespace {

using Bytes = std::vector<unsigned char>;

// Preferences with device number 0.
class DevicePreferences : public IPrefsQuery {
public:
    // Item 0, the device number, is answered with 0; other items give an invalid QVariant, as an
    // unset preference.
    QVariant getProperty(int item) const override { return item == 0 ? QVariant(0) : QVariant(); }
    void setProperty(int, const QVariant&) override {}
    int writeToStream(QDataStream&) override { return 0; }
    int readFromStream(QDataStream&) override { return 0; }
    void getDefaultPreferences(QSettings&) override {}
    void setDefaultPreferences(QSettings&) override {}
};

class J7RBuffersJobsTest : public testing::Test {
protected:
    J7RBuffersJobsTest() : memapi(makeMemAPI(quietProbe()))
    {
        memapi->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);
        // Short, because the test of the silent instrument really waits this long.
        memapi->engine().setVoiceChangeTimeout(std::chrono::milliseconds(50));
    }

    // Online and ready, with preferences for the device number.
    void goReady()
    {
        // The preferences come before the online state, so that the device number is available by
        // the time commands are sent.
        memapi->MAPI_associate(nullptr, &prefs, 0, nullptr);
        memapi->MAPI_setIndParam(202, 3, 0, 2, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }
    int value(short element, short param, short channel) const
    {
        return memapi->MAPI_getIndParam(element, param, channel, false);
    }
    void set(short element, short param, short channel, int v)
    {
        memapi->MAPI_setIndParam(element, param, channel, v, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }

    // The preferences and the port are declared before the memory API, which keeps using them:
    // members are destroyed in reverse order, so it goes first.
    DevicePreferences prefs;
    // The instrument's side of the MIDI port, recording the memory API's output.
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    MemAPIHolder memapi;
};

constexpr unsigned char MM = CMA_vst_kelta_keltb::sysExManufacturerId;
constexpr unsigned char ID1 = CMA_vst_kelta_keltb::sysExModelId1;
constexpr unsigned char ID2 = CMA_vst_kelta_keltb::sysExModelId2;

// Offline the type lands in the model; when ready it goes out as a message and the model keeps its
// old value, which is why 300 is still read after 301 was sent.
TEST_F(J7RBuffersJobsTest, ArpeggioChangeIsSentWhenReadyAndSetInTheModelOtherwise)
{
    ASSERT_EQ(memapi->startupResult(), MemAPI_Success);
    EXPECT_EQ(memapi->MAPI_arpeggioChange(2, 5, 300), MemAPI_Success);
    EXPECT_EQ(value(44, 6, 2), 300);
    EXPECT_TRUE(instrumentSide.written.empty());

    goReady();
    EXPECT_EQ(memapi->MAPI_arpeggioChange(2, 5, 301), MemAPI_Success);
    ASSERT_FALSE(instrumentSide.written.empty());
    // The number is split into seven-bit halves, high one first: 301 = 2 * 128 + 45, hence 0x02,
    // 0x2D before the closing 0xF7.
    EXPECT_EQ(instrumentSide.written.back(), (Bytes{0xF0, MM, 0x40, ID1, ID2, 0x00, 0x38, 0x02, 0x46, 0x02, 0x2D, 0xF7}));
    EXPECT_EQ(value(44, 6, 2), 300);

    EXPECT_EQ(memapi->MAPI_sendStoreToFlash(), MemAPI_Success);
    const Bytes& flash = instrumentSide.written.back();
    ASSERT_EQ(flash.size(), 13u);
    EXPECT_EQ(Bytes(flash.end() - 2, flash.end()), (Bytes{0x6F, 0xF7}));
}

// Numbers 10 and 5 are read back from the model at once while offline. When ready the messages
// still go out, but without a reply the call ends with the time-out result.
TEST_F(J7RBuffersJobsTest, VoiceChangeSetsTheModelOfflineAndTimesOutAtASilentInstrument)
{
    EXPECT_EQ(memapi->MAPI_voiceChange(3, 63, 10, 5, false, false), MemAPI_Success);
    EXPECT_EQ(value(35, 2, 3), 10);
    EXPECT_EQ(value(35, 3, 3), 5);
    EXPECT_TRUE(instrumentSide.written.empty());

    goReady();
    EXPECT_EQ(memapi->MAPI_voiceChange(3, 63, 9, 7, true, false), MemAPI_TimeOut);
    ASSERT_EQ(instrumentSide.written.size(), 3u);
    EXPECT_EQ(instrumentSide.written[0][6], 0x37);
    EXPECT_EQ(instrumentSide.written[0][7], 0x03);
}

TEST_F(J7RBuffersJobsTest, EditorDataInitialisationPutsTheControllerAssignmentsBack)
{
    // The edit below picks a value that differs from the default, 2 if the default is 1 and 1
    // otherwise, so that the initialisation has something to undo.
    const int defaultAssign = memapi->MAPI_getIndParamDefault(1, 13, 0, false);
    set(1, 13, 0, defaultAssign == 1 ? 2 : 1);
    set(1, 1, 0, 5);
    ASSERT_EQ(memapi->MAPI_editorDataInit(), MemAPI_Success);
    EXPECT_EQ(value(1, 13, 0), defaultAssign);
    EXPECT_EQ(value(1, 1, 0), memapi->MAPI_getIndParamDefault(1, 1, 0, false));
}

TEST_F(J7RBuffersJobsTest, MultiCompareThroughTheObjectBringsTheEditBack)
{
    ASSERT_EQ(memapi->MAPI_initialMultiParam(), MemAPI_Success);
    const int initial = value(37, 12, 3);
    // Chosen to differ from the initial value, or switching the compare on and off would show no
    // change.
    const int edited = initial == 33 ? 34 : 33;
    set(37, 12, 3, edited);
    ASSERT_EQ(memapi->MAPI_compareMultiParam(true), MemAPI_Success);
    EXPECT_EQ(value(37, 12, 3), initial);
    ASSERT_EQ(memapi->MAPI_compareMultiParam(false), MemAPI_Success);
    EXPECT_EQ(value(37, 12, 3), edited);

    QByteArray voice;
    ASSERT_EQ(memapi->MAPI_getVoiceParam(voice, 15), MemAPI_Success);
    // Data four bytes short are refused; the same data in full are accepted by the next call.
    EXPECT_EQ(memapi->MAPI_setVoiceParam(voice.left(voice.size() - 4), 15), MemAPI_Failure);
    EXPECT_EQ(memapi->MAPI_setVoiceParam(voice, 15), MemAPI_Success);
    unsigned int bank = 0;
    EXPECT_EQ(memapi->MAPI_getVoiceBankFromMSBLSB(63, 60, &bank), MemAPI_Success);
    EXPECT_EQ(bank, 16u);
}

} // namespace

TEST_F(J7RBuffersJobsTest, AHostsUserBankVoiceIsLoadedIntoTheSelectedPartAndBytesThatAreNoVoiceAreRefused)
{
    constexpr short kVoiceCommon = 49;
    constexpr short kPan = 5;
    constexpr short part = 2;
    set(202, 8, 0, part); // the selected part
    // Different from the value the part has now, so that storing it is a real edit. With 40
    // stored, the part is then moved to 43 and the load must bring 40 back.
    const int stored = value(kVoiceCommon, kPan, part) == 40 ? 41 : 40;
    set(kVoiceCommon, kPan, part, stored);
    memapi->MAPI_storeMixVoice(part, VoiceBank_vst_kelta_keltb::US1, 5);
    QByteArray voice;
    QByteArray related;
    ASSERT_EQ(memapi->MAPI_getBankVoiceParam(voice, related, VoiceBank_vst_kelta_keltb::US1, 5),
              MemAPI_Success);
    ASSERT_FALSE(voice.isEmpty());

    // The part's voice change ends the wait long before its time-out, and
    // a refused load leaves no change pending to wait for.
    set(kVoiceCommon, kPan, part, stored + 3);
    // Sixty seconds here against the thirty allowed at the end: if a load waited for its time-out
    // even once, the elapsed time would fail the test.
    memapi->engine().setVoiceChangeTimeout(std::chrono::seconds(60));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(memapi->MAPI_loadUserBankData(VoiceBank_vst_kelta_keltb::US1, 0, voice.constData(),
                                            voice.size(), true),
              MemAPI_Success);
    EXPECT_EQ(value(kVoiceCommon, kPan, part), stored);

    set(kVoiceCommon, kPan, part, stored + 3);
    // An array, so sizeof counts the closing zero too and twelve bytes are passed.
    const char noVoice[] = "not a voice";
    EXPECT_EQ(memapi->MAPI_loadUserBankData(VoiceBank_vst_kelta_keltb::US1, 0, noVoice, sizeof noVoice, true),
              MemAPI_Failure);
    // The bytes are good this time and the bank number is what must be refused.
    EXPECT_EQ(memapi->MAPI_loadUserBankData(17, 0, voice.constData(), voice.size(), true), MemAPI_Failure);
    EXPECT_EQ(value(kVoiceCommon, kPan, part), stored + 3);
    EXPECT_LT(clock.elapsed(), 30000);
}
