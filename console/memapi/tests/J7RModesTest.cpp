/*
 * Switches a whole memory API between voice mode (mode 0) and the multi modes 2 and 3 and checks
 * which storage the same parameter addresses then read. The fixture joins the object from
 * makeMemAPI to preferences held in a map, to services that count opened editors and to a proxy
 * that records what the instrument is sent. Tests change mode either with MAPI_doModeChange, whose
 * effect they check at once, or by writing the kMode value, whose effect they wait for. Results
 * are compared on several sides: the mode query, the model's state, the parameter values and the
 * mode signals.
 */
#include "MemAPIFixture.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "console/qobject/J7RQObject.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/tests/ClientServicesStub.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/SystemParameterModel.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace ConsoleMemAPITest;
using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace ModesTest {

using MidiHooksTest::RecordingMidiProxy;

// The editor shell's preferences; an absent item reads as no value. Item 0,
// the device number, is 0.
class ModePreferences : public IPrefsQuery {
public:
    // Looks the item up with find, so asking for an absent item does not add it to the map.
    QVariant getProperty(int item) const override
    {
        auto found = items.find(item);
        return found != items.end() ? found->second : QVariant();
    }
    void setProperty(int item, const QVariant& value) override { items[item] = value; }
    int writeToStream(QDataStream&) override { return 0; }
    int readFromStream(QDataStream&) override { return 0; }
    void getDefaultPreferences(QSettings&) override {}
    void setDefaultPreferences(QSettings&) override {}

    std::map<int, QVariant> items{{0, 0}};
};

// The editor shell: counts the editors it is asked to open.
class EditorOpeningServices : public MemAPITest::ClientServicesStub {
public:
    int CS_mainWidget(QWidget** widget) override
    {
        *widget = nullptr;
        return MemAPI_Failure;
    }
    int CS_reopenDefaultEditors(bool) override { return MemAPI_Success; }
    // Still answers that nothing is open after CS_openEditor has succeeded; the counter is the
    // sole trace of that call.
    int CS_isEditorOpened(const QUuid&, int, QWidget** widget) override
    {
        *widget = nullptr;
        return MemAPI_Failure;
    }
    int CS_openEditor(const QUuid&, int, QWidget** widget, const QRect*, bool) override
    {
        *widget = nullptr;
        ++opened;
        return MemAPI_Success;
    }

    int opened = 0;
};

// kEditFlag, kPartParam, kMasterEq and kBankSelect are passed as the element of an address;
// kVoiceEditFlag and kVolume are the param inside kEditFlag and kPartParam.
constexpr short kEditFlag = 201;
constexpr short kVoiceEditFlag = 4;
constexpr short kPartParam = 37;
constexpr short kVolume = 12;
constexpr short kMasterEq = 32;
constexpr short kBankSelect = 35;

// A memory API on the real stack with the shell's preferences, services
// and a recording proxy on the instrument side.
class J7RModesTest : public testing::Test {
protected:
    J7RModesTest()
    {
        // The third argument is the port: 0 gets the services and no proxy, 1 gets the recording
        // proxy. The null services of the second call do not displace those of the first, since
        // the sync dialog test still counts an editor opened through them.
        memapi->MAPI_associate(nullptr, &preferences, 0, &services);
        memapi->MAPI_associate(&instrument, &preferences, 1, nullptr);
        // Records true when a change begins and false when it ends, in order of arrival.
        QObject::connect(memapi->qObject(), &J7RQObject::modeChanging,
                         [this](bool changing) { modeSignals.push_back(changing); });
    }
    ~J7RModesTest() override { memapi->MAPI_associate(nullptr, nullptr, 0, nullptr); }

    int value(short element, short param, short channel) const
    {
        return memapi->MAPI_getIndParam(element, param, channel, false);
    }
    void set(short element, short param, short channel, int v)
    {
        memapi->MAPI_setIndParam(element, param, channel, v, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }
    QByteArray voice(int part) const
    {
        QByteArray image;
        memapi->MAPI_getVoiceParam(image, part);
        return image;
    }
    // Reads the state from the model itself, so a test can check that it agrees with
    // MAPI_isVoiceMode.
    uint32_t modelState() const { return memapi->MAPI_getJ7RAssistant()->hub()->currentState(); }

    // The memory API is handed pointers to these three objects. They are declared before memapi,
    // so they are destroyed after it; keep that order.
    ModePreferences preferences;
    EditorOpeningServices services;
    RecordingMidiProxy instrument;
    MemAPIHolder memapi = makeMemAPI();
    std::vector<bool> modeSignals;
};

} // namespace ModesTest

using namespace ModesTest;

// Two marks tell the storages apart: volume 77 on channel 3 belongs to the multi, volume 21 on
// channel 0 to voice mode. Going to 0, then 3, then 0 must bring back each mark in its own mode.
TEST_F(J7RModesTest, EachKindOfModeGetsBackWhatTheUserHadInIt)
{
    ASSERT_EQ(memapi->startupResult(), MemAPI_Success);
    ASSERT_FALSE(memapi->MAPI_isVoiceMode());
    set(kPartParam, kVolume, 3, 77);
    set(kEditFlag, kVoiceEditFlag, 3, 1);
    QByteArray const multiModeVoice = voice(3);
    // Taken before the switch, whatever its value, so that the later comparison shows the switch
    // leaves this flag alone.
    int const allFlag = value(kEditFlag, 1, 0);

    ASSERT_EQ(memapi->MAPI_doModeChange(0), MemAPI_Success);
    EXPECT_TRUE(memapi->MAPI_isVoiceMode());
    EXPECT_EQ(modelState(), CMA_vst_kelta_keltb::StateTyp_GeneralVoice);
    EXPECT_EQ(value(EditorState::element, EditorState::kMode, 0), 0);
    EXPECT_EQ(value(kEditFlag, 1, 0), allFlag);
    // The multi modes' set is kept while voice mode is current.
    ASSERT_TRUE(memapi->MAPI_isSavedParam());
    QByteArray kept;
    ASSERT_EQ(memapi->MAPI_getSavedVoiceParam(kept, 3), MemAPI_Success);
    EXPECT_EQ(kept, multiModeVoice);
    set(kPartParam, kVolume, 0, 21);

    ASSERT_EQ(memapi->MAPI_doModeChange(3), MemAPI_Success);
    EXPECT_FALSE(memapi->MAPI_isVoiceMode());
    EXPECT_EQ(modelState(), CMA_vst_kelta_keltb::StateTyp_GeneralMulti);
    EXPECT_EQ(value(kPartParam, kVolume, 3), 77);
    EXPECT_EQ(voice(3), multiModeVoice);
    EXPECT_EQ(value(kEditFlag, kVoiceEditFlag, 3), 1);
    // The edit made in voice mode must not show through at the same address in the multi.
    EXPECT_NE(value(kPartParam, kVolume, 0), 21);

    ASSERT_EQ(memapi->MAPI_doModeChange(0), MemAPI_Success);
    // The second entry restores the voice mode set left behind earlier instead of starting it
    // afresh.
    EXPECT_EQ(value(kPartParam, kVolume, 0), 21);
    // Every change showed itself and ended.
    EXPECT_EQ(modeSignals.size() % 2, 0u);
    // A count of zero is even too and would pass the check above; front and back also need at
    // least one element.
    ASSERT_FALSE(modeSignals.empty());
    EXPECT_TRUE(modeSignals.front());
    EXPECT_FALSE(modeSignals.back());
}

TEST_F(J7RModesTest, FirstEntryIntoVoiceModeStartsItsStorageAfreshOnTheFirstPresetVoice)
{
    CMA_vst_kelta_keltb::SystemParameterModel& system =
        *memapi->MAPI_getJ7RAssistant()->hub()->getCoreModel().system();
    unsigned char const initialEq = system.masterEq.param8.value(0);
    // Flipping the lowest bit gives a value sure to differ from the initial one and still fit a
    // byte: 0 becomes 1, 1 becomes 0. If voice mode took over the multi's system settings, the
    // changed value would show below.
    system.masterEq.param8.set(static_cast<unsigned char>(initialEq ^ 1), 0, true);

    ASSERT_EQ(memapi->MAPI_doModeChange(0), MemAPI_Success);
    EXPECT_EQ(value(kMasterEq, 1, 0), initialEq);
    // Params 1 to 3 hold the voice's number in three parts: 63, 0, 0 is 0x3F0000, bank 0 and
    // program 0.
    EXPECT_EQ(value(kBankSelect, 1, 0), 63);
    EXPECT_EQ(value(kBankSelect, 2, 0), 0);
    EXPECT_EQ(value(kBankSelect, 3, 0), 0);
    QByteArray initial;
    ASSERT_EQ(memapi->MAPI_getInitialVoiceParam(0, initial), MemAPI_Success);
    EXPECT_EQ(initial, voice(0));
}

TEST_F(J7RModesTest, TheModeValueDrivesTheModeAndOnlyKnownModesAreTaken)
{
    set(EditorState::element, EditorState::kMode, 0, 0);
    // The change follows the written value through the event loop, so the test waits for it.
    ASSERT_TRUE(waitFor([this] { return memapi->MAPI_isVoiceMode(); }));
    EXPECT_EQ(modelState(), CMA_vst_kelta_keltb::StateTyp_GeneralVoice);
    EXPECT_EQ(modeSignals, (std::vector<bool>{true, false}));

    for (int unknown : {1, 4}) {
        set(EditorState::element, EditorState::kMode, 0, unknown);
        // Gives a queued change the chance to run; without this the checks could pass simply
        // because nothing had been handled yet.
        QCoreApplication::processEvents();
        EXPECT_TRUE(memapi->MAPI_isVoiceMode()) << unknown;
        EXPECT_EQ(modelState(), CMA_vst_kelta_keltb::StateTyp_GeneralVoice) << unknown;
    }
    // Still the one pair from entering voice mode: the refused values raised no signals.
    EXPECT_EQ(modeSignals.size(), 2u);
    // Puts the mode value back to 0 before each direct request, because the loop above wrote other
    // numbers to it. A refused request must then leave that 0 in place.
    for (int unknown : {1, 4, -1}) {
        set(EditorState::element, EditorState::kMode, 0, 0);
        EXPECT_EQ(memapi->MAPI_doModeChange(unknown), MemAPI_Failure) << unknown;
        EXPECT_EQ(value(EditorState::element, EditorState::kMode, 0), 0) << unknown;
    }
    EXPECT_FALSE(memapi->engine().changeMode(1));
    EXPECT_TRUE(memapi->MAPI_isVoiceMode());

    set(EditorState::element, EditorState::kMode, 0, 2);
    ASSERT_TRUE(waitFor([this] { return !memapi->MAPI_isVoiceMode(); }));
    EXPECT_EQ(modelState(), CMA_vst_kelta_keltb::StateTyp_GeneralMulti);
}

TEST_F(J7RModesTest, AModeChangeWhileOnlineAndReadyTellsTheInstrumentAndOpensTheSyncDialog)
{
    set(EditorState::element, EditorState::kOnline, 0, Online::Ready);
    // Drops whatever going ready has written, so the last message below comes from the mode
    // change.
    instrument.written.clear();
    set(EditorState::element, EditorState::kMode, 0, 0);
    ASSERT_TRUE(waitFor([this] { return services.opened > 0; }));
    EXPECT_TRUE(memapi->MAPI_isVoiceMode());
    // The mode change takes the editor from Ready back to Online, as its data no longer counts as
    // synchronised.
    EXPECT_EQ(value(EditorState::element, EditorState::kOnline, 0), Online::Online);
    EXPECT_EQ(services.opened, 1);
    ASSERT_FALSE(instrument.written.empty());
    const RecordingMidiProxy::Bytes& sent = instrument.written.back();
    // Guards the iterator arithmetic below: end() - 5 is valid only for a message of five bytes or
    // more.
    ASSERT_GE(sent.size(), 5u);
    // The mode-change address 0A 00 01 with mode 0.
    EXPECT_EQ(RecordingMidiProxy::Bytes(sent.end() - 5, sent.end()), (RecordingMidiProxy::Bytes{0x0A, 0x00, 0x01, 0x00, 0xF7}));
}

TEST_F(J7RModesTest, AHostIdReadsTheStorageOfTheCurrentMode)
{
    // The id is fetched once, in multi mode, and used throughout. It stands for the address, not
    // for one storage: it reads 90, then 30 in voice mode, then 90 again.
    unsigned const id = memapi->MAPI_getVSTParamID(kPartParam, kVolume, 0);
    set(kPartParam, kVolume, 0, 90);
    EXPECT_EQ(memapi->MAPI_getVSTParam(id), 90);
    ASSERT_EQ(memapi->MAPI_doModeChange(0), MemAPI_Success);
    set(kPartParam, kVolume, 0, 30);
    EXPECT_EQ(memapi->MAPI_getVSTParam(id), 30);
    ASSERT_EQ(memapi->MAPI_doModeChange(3), MemAPI_Success);
    EXPECT_EQ(memapi->MAPI_getVSTParam(id), 90);
}

TEST_F(J7RModesTest, TheStartModeOfThePreferencesIsApplied)
{
    // An absent, textual or negative start mode fails and the mode stays at 3. A non-negative
    // number succeeds, but 1 and 7 are not known modes and give 3. The order matters: 7 comes
    // after 0, so its 3 is a real move out of voice mode.
    struct Case {
        std::optional<QVariant> startMode; // none: no preferences at all
        int result;
        int modeValue;
        bool voiceMode;
    };
    // One object, each case from where the one before left it.
    for (const Case& c : {Case{std::nullopt, MemAPI_Failure, 3, false}, Case{QVariant(), MemAPI_Failure, 3, false},
                          Case{QVariant("voice"), MemAPI_Failure, 3, false}, Case{QVariant(-1), MemAPI_Failure, 3, false},
                          Case{QVariant(1), MemAPI_Success, 3, false}, Case{QVariant(2), MemAPI_Success, 2, false},
                          Case{QVariant(0), MemAPI_Success, 0, true}, Case{QVariant(7), MemAPI_Success, 3, false}}) {
        // Associates again for each case, since the first one needs null preferences and the later
        // ones need them back.
        memapi->MAPI_associate(nullptr, c.startMode ? &preferences : nullptr, 0, &services);
        preferences.items[567] = c.startMode.value_or(QVariant());
        EXPECT_EQ(memapi->MAPI_setModeFromPreferences(), c.result) << c.startMode.value_or("none").toString().toStdString();
        EXPECT_EQ(value(EditorState::element, EditorState::kMode, 0), c.modeValue);
        EXPECT_EQ(memapi->MAPI_isVoiceMode(), c.voiceMode);
        EXPECT_EQ(modelState(), c.voiceMode ? CMA_vst_kelta_keltb::StateTyp_GeneralVoice
                                            : CMA_vst_kelta_keltb::StateTyp_GeneralMulti);
    }
}

TEST_F(J7RModesTest, ControlBehavioursFollowThePreferences)
{
    // The guide mode comes out as 0 or 1, so the stored 5 reads as 1; the other three items are
    // returned as stored.
    preferences.items[520] = 5;
    preferences.items[517] = 2;
    preferences.items[518] = 1;
    preferences.items[540] = 3;
    EXPECT_EQ(memapi->MAPI_guideMode(), 1);
    EXPECT_EQ(memapi->MAPI_knobMode(), 2);
    EXPECT_EQ(memapi->MAPI_sliderMode(), 1);
    EXPECT_EQ(memapi->MAPI_incDecMode(), 3);
    preferences.items[520] = 0;
    EXPECT_EQ(memapi->MAPI_guideMode(), 0);

    // Items 517, 518 and 540 still hold 2, 1 and 3 in the map, so their zeros below come from
    // having no preferences attached.
    memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
    for (int answer : {memapi->MAPI_guideMode(), memapi->MAPI_knobMode(), memapi->MAPI_sliderMode(),
                       memapi->MAPI_incDecMode()})
        EXPECT_EQ(answer, 0);
}

TEST_F(J7RModesTest, InitialisingTheEditorDataDropsBothModesSavedSets)
{
    // Entering voice mode saves the multi set and leaving it saves the voice set, so both exist
    // before the initialisation.
    ASSERT_EQ(memapi->MAPI_doModeChange(0), MemAPI_Success);
    ASSERT_EQ(memapi->MAPI_doModeChange(3), MemAPI_Success);
    ASSERT_TRUE(memapi->MAPI_isSavedParam());
    ASSERT_EQ(memapi->MAPI_editorDataInit(), MemAPI_Success);
    EXPECT_FALSE(memapi->MAPI_isSavedParam());
    QByteArray saved;
    EXPECT_EQ(memapi->MAPI_getSavedMultiParam(saved), MemAPI_Failure);
}

// Each address is read in each mode, twice, and part 1's volume last before
// every switch and first after it: the multi addresses that voice mode
// keeps in part 1's voice read that voice while voice mode is current and
// the multi otherwise.
TEST_F(J7RModesTest, AnAddressReadsTheStorageOfTheModeCurrentWhenItIsRead)
{
    TMemLeaf const multiVolume = memapi->tableLeafOf(kPartParam, kVolume, 0);
    // The result is optional because a leaf need not have a counterpart in voice mode; part 4's
    // volume, for one, stays with the multi.
    std::optional<TMemLeaf> const voiceVolume = memapi->engine().addressTables().voiceModeLeafOf(multiVolume);
    ASSERT_TRUE(voiceVolume.has_value());
    // Turns the leaf back into an address, so the voice's own location can be looked up like the
    // other cases.
    IMemAPI::TSingleBaseAddress const voiceAddress = memapi->addressFromLeaf(*voiceVolume);
    TMemLeaf const partFourVolume = memapi->tableLeafOf(kPartParam, kVolume, 3);
    struct Case {
        const char* why;
        short element, param, channel;
        TMemLeaf multi, voice;
    };
    const Case cases[] = {
        {"part 1's volume is its voice's in voice mode", kPartParam, kVolume, 0, multiVolume, *voiceVolume},
        {"part 4's volume is the multi's in every mode", kPartParam, kVolume, 3, partFourVolume, partFourVolume},
        {"the voice's own address reads the voice in every mode", voiceAddress.element, voiceAddress.param,
         voiceAddress.channel, *voiceVolume, *voiceVolume},
    };
    // -1 means no switch, which covers the mode the object starts in.
    for (int mode : {-1, 0, 3, 0, 2}) {
        if (mode >= 0)
            ASSERT_EQ(memapi->MAPI_doModeChange(mode), MemAPI_Success) << mode;
        bool const voiceMode = memapi->MAPI_isVoiceMode();
        ASSERT_EQ(voiceMode, mode == 0) << mode;
        // Runs one step past the end and wraps: with three cases i goes 0, 1, 2, 3, and 3 % 3 is
        // 0, so part 1's volume is read first and last in each mode.
        for (std::size_t i = 0; i <= std::size(cases); ++i) {
            const Case& c = cases[i % std::size(cases)];
            for (int twice = 0; twice < 2; ++twice)
                EXPECT_EQ(memapi->leafFromAddress(c.element, c.param, c.channel), voiceMode ? c.voice : c.multi)
                    << c.why << ", mode " << mode;
        }
    }
}
