// The bridge object as a plug-in instance meets it, on the real memory API
// and beside the simulated instrument, in a host that has its own
// application (so the calls come on the GUI thread).
#include "vst/vstserver/tests/BridgeFixture.h"

#include "vst/vstserver/ProcessGuiThread.h"

#include "vst/plugin/ParameterTable.h"

#include "console/addresses/InsideAddresses.h"
#include "console/host/BridgeResults.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/qobject/J7RQObject.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/GuiThread.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <vector>
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace BridgeTest;
using BridgeResults_vst_kelta_keltb::kFailed;
using BridgeResults_vst_kelta_keltb::kOk;
using ConsoleMemAPITest::waitFor;
using MemAPI_vst_kelta_keltb::IMemAPI;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;

// Writes the Ready state straight into the editor's online parameter instead of waiting for a
// connection to be negotiated. The tests that use it wire the instrument's ports first.
void goOnline(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    memapi.MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0, Online::Ready, 0xFFFFFFFF,
                            IMemAPI::kPostDefault);
}

// The test framework makes a new object for each test, so document values, observers and received
// messages do not carry over. The Qt application is shared by the whole program.
class ABridge : public testing::Test, protected PluginInstance {};

TEST(TheBridgeLibrary, ExportsItsEntryPointsUnderTheirPlainNamesAndUsesTheHostsApplication)
{
    Dl_info info{};
    // Finds the file that holds a function this test is linked to, so the names are looked up in
    // the very library in use, without a path written here. dladdr() returns 0 on failure.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&VstServer_vst_kelta_keltb::ensureGuiThread), &info), 0);
    // The library is loaded already, so this gives another handle to it; RTLD_NODELETE keeps its
    // code mapped after dlclose().
    void* library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NODELETE);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : {BridgeEntryPoints_vst_kelta_keltb::kGetEditorConnectObject,
                             BridgeEntryPoints_vst_kelta_keltb::kGetObserverObject,
                             BridgeEntryPoints_vst_kelta_keltb::kGetRefusal})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    // In a process with its own Qt application the bridge never refuses.
    auto const refusal = reinterpret_cast<BridgeEntryPoints_vst_kelta_keltb::GetRefusal>(
        dlsym(library, BridgeEntryPoints_vst_kelta_keltb::kGetRefusal));
    // A missing name was reported by the loop above; the guard keeps the test from calling a null
    // pointer.
    if (refusal != nullptr)
        EXPECT_EQ(refusal(), nullptr);
    dlclose(library);

    // Success without a thread of the library's own means the application made by the test
    // environment was found and used.
    EXPECT_TRUE(VstServer_vst_kelta_keltb::ensureGuiThread());
    EXPECT_FALSE(VstServer_vst_kelta_keltb::ownGuiThread());
    EXPECT_TRUE(NS_Utilities_vst_kelta_keltb::mainThreadRunning());
}

TEST_F(ABridge, GivesTheEditorsRectangleAndRefusesANullOne)
{
    // Starts at -1, a value none of the expected sides has, so a side left unwritten shows in the
    // comparison.
    tagRECT rect{-1, -1, -1, -1};
    EXPECT_EQ(bridge->getEditorWindowRect(nullptr), kFailed);
    ASSERT_EQ(bridge->getEditorWindowRect(&rect), kOk);
    EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}), std::vector<int>({0, 0, 1014, 679}));
}

TEST_F(ABridge, WithoutAControllerTellsTheMemoryAPITheHostNeedsAnAudioPortAndHasNoPortLists)
{
    // The same connection object is asked before and after the controller is set, so its answers
    // have to follow the controller of the moment and not one remembered from its creation.
    VstIVstConnect_vst_kelta_keltb& connection = bridge->memApiConnection();
    EXPECT_TRUE(connection.isAudioPortConnectNecessaryHost());
    EXPECT_EQ(connection.getAudioPortList(), nullptr);
    EXPECT_EQ(connection.getMidiOutPortList(), nullptr);
    EXPECT_EQ(bridge->memoryApi()->engine().vstConnect(), &connection);

    bridge->setVstControllerInterface(&controller);
    EXPECT_FALSE(connection.isAudioPortConnectNecessaryHost());
    EXPECT_EQ(connection.getAudioPortList(), &controller.audioPorts);
    EXPECT_EQ(connection.getMidiOutPortList(), &controller.midiPorts);
}

TEST_F(ABridge, CarriesHostAutomationToTheInstrumentAndAPanelChangeToTheController)
{
    connectController();
    plugInInstrument();
    goOnline(memapi());
    controller.clear();
    // Picks a value the parameter does not have yet: 57, or 58 when it is at 57 already. Otherwise
    // the checks below could pass on the old value.
    const int value = memapi().MAPI_getVSTParam(kVolume1) == 57 ? 58 : 57;

    // The host speaks in fractions of the range: 57 goes in as 57/127, about 0.449, and has to
    // come out as exactly 57 in the document and at the instrument.
    bridge->setVSTValue(kVolume1, value / 127.0, 1);
    // The change reaches the instrument some time after the call, so the received messages are
    // read anew until one carries the value.
    ASSERT_TRUE(waitFor([&] {
        for (const AddressedMessage& change : changesReceived(instrument))
            if (change.data == QByteArray(1, char(value)))
                return true;
        return false;
    }));
    EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), value);
    EXPECT_TRUE(controller.calls().empty()) << "the host's own change is not echoed";

    // The address is learnt from the message the instrument got, so the panel change below is sure
    // to hit the same parameter.
    const InstrumentAddress volume = changesReceived(instrument).back().address;
    // 42 is neither 57 nor 58, so the controller's report can come from the panel change alone.
    instrument.changeOnPanel(volume, QByteArray(1, char(42)));
    EXPECT_TRUE(waitFor([&] { return controller.saw("value 37012000=42"); }));
    EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), 42);
}

// A value the host sets through the edit controller is in the document
// before any later call, with no audio cycle between: the next save holds it.
TEST_F(ABridge, TakesAValueSetThroughTheControllerIntoTheNextSave)
{
    connectController();
    plugInInstrument();
    goOnline(memapi());
    const int value = memapi().MAPI_getVSTParam(kVolume1) == 57 ? 58 : 57;

    bridge->setControllerValue(kVolume1, value / 127.0, 1);
    // Read directly after the call, with no waiting and no event processing, because the value has
    // to be there when setControllerValue() returns.
    EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), value);
    const std::vector<char>* saved = bridge->getSaveData();
    ASSERT_NE(saved, nullptr);
    // Copied before any further bridge call, so the test does not depend on how long the returned
    // vector keeps its contents.
    const std::vector<char> state = *saved;
    // Moves the parameter away from the saved value; without this the last check would pass even
    // if the load did nothing.
    memapi().MAPI_setVSTParam(kVolume1, 90);
    bridge->setLoadData(state.data(), unsigned(state.size()), 1);
    EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), value);
}

// A block's value still queued for the GUI thread is in the next save, and a
// state's values reach the controller between its loading calls, so that it
// tells the host of them as a state, not as edits.
TEST_F(ABridge, SavesTheQueuedBlocksValuesAndReportsAStatesValuesBetweenItsLoadingCalls)
{
    connectController();
    plugInInstrument();
    goOnline(memapi());
    const int value = memapi().MAPI_getVSTParam(kVolume1) == 57 ? 58 : 57;

    bridge->setVSTValue(kVolume1, value / 127.0, 1);
    // No events are processed since setVSTValue(), so the save itself has to bring the queued
    // value into the document.
    const std::vector<char>* saved = bridge->getSaveData();
    ASSERT_NE(saved, nullptr);
    const std::vector<char> state = *saved;
    EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), value);
    // Sets 90 so that loading the state is a real change back to 57 or 58, which the controller
    // must be told of.
    bridge->setControllerValue(kVolume1, 90 / 127.0, 2);
    ASSERT_EQ(memapi().MAPI_getVSTParam(kVolume1), 90);
    controller.clear();
    bridge->setLoadData(state.data(), unsigned(state.size()), 3);
    EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), value);
    const std::vector<std::string> calls = controller.calls();
    // Gives the position of the first such call, or the number of calls when there is none, so
    // every position has to be checked against the size as well.
    const auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    const auto changed = at("value 37012000=" + std::to_string(value));
    ASSERT_LT(changed, std::ptrdiff_t(calls.size())) << ::testing::PrintToString(calls);
    EXPECT_LT(at("state loading"), changed);
    // A missing "state loaded" would pass here, since its position would be the size; the check
    // after this one rules that out.
    EXPECT_LT(changed, at("state loaded"));
    EXPECT_LT(at("state loaded"), std::ptrdiff_t(calls.size()));
}

// The plug-in reads every host parameter's texts over its whole range at
// start: the range read gives each value the text that the read of that
// value alone gives, for every host parameter of the plug-in, the edit flag
// (an inside value), an id that is none, and values past the limits.
TEST_F(ABridge, NamesAHostParametersRangeOfValuesAsItNamesEachValueAlone)
{
    namespace Table = VstPlugin_vst_kelta_keltb::ParameterTable;
    bridge->initialize();
    std::vector<unsigned int> ids;
    for (int part = 0; part < Table::kParts; ++part)
        for (VstPlugin_vst_kelta_keltb::PartParameterRow const& row : Table::kPartRows)
            ids.push_back(Table::parameterId(row.element, row.index, part));
    // The edit flag goes through the same id formula as the parts' rows but is not among them, and
    // the id after it stands for no parameter.
    ids.push_back(Table::parameterId(Table::kEditFlagElement, Table::kEditFlagIndex, 0));
    ids.push_back(Table::parameterId(37, 999, 0));
    for (unsigned int const id : ids) {
        // Two values beyond each limit are read too: a parameter from 0 to 127 is read from -2 to
        // 129, which makes 132 texts.
        int const first = memapi().MAPI_getVSTParamMin(id) - 2;
        int const last = memapi().MAPI_getVSTParamMax(id) + 2;
        std::vector<std::string> const range = memapi().MAPI_getVSTDisplayStringsForValues(id, first, last);
        ASSERT_EQ(range.size(), std::size_t(last - first + 1)) << id;
        for (int value = first; value <= last; ++value) {
            QString alone;
            // This read of a single value is the reference; its text is brought to Latin-1 bytes
            // to compare with the range's strings.
            memapi().MAPI_getVSTDisplayStringForValue(id, &alone, value);
            ASSERT_EQ(range[std::size_t(value - first)], alone.toLatin1().toStdString()) << id << ", value " << value;
        }
    }
    // The last value lies below the first, so the answer has no texts rather than a reversed
    // range.
    EXPECT_TRUE(memapi().MAPI_getVSTDisplayStringsForValues(kVolume1, 5, 4).empty()) << "an empty range";
}

TEST_F(ABridge, LoadsTheStateItSavedAndRefusesBytesThatAreNoWholeState)
{
    connectController();
    memapi().MAPI_setVSTParam(kVolume1, 33);
    const std::vector<char>* saved = bridge->getSaveData();
    ASSERT_NE(saved, nullptr);
    ASSERT_GT(saved->size(), 4u);
    // A state starts with a four-byte big-endian count of the bytes after it: a state of 104 bytes
    // begins with 100.
    EXPECT_EQ(qFromBigEndian<quint32>(saved->data()), saved->size() - 4);
    const std::vector<char> state = *saved;

    // Copies the good state, cut or padded with zeros to the size, and overwrites its first four
    // bytes with the given length. The size must be at least 4.
    const auto withLength = [&](quint32 length, std::size_t size) {
        std::vector<char> bytes(state.begin(), state.begin() + std::min(size, state.size()));
        bytes.resize(size);
        qToBigEndian(length, bytes.data());
        return bytes;
    };
    const struct {
        const char* what;
        std::vector<char> bytes;
    } refused[] = {
        {"nothing", {}},
        {"a part of the length", {0, 0, 1}},
        {"fewer bytes than its length", withLength(quint32(state.size()), state.size())},
        {"a length above 16 MiB", withLength(0x1000001, state.size())},
    };
    for (const auto& bad : refused) {
        SCOPED_TRACE(bad.what);
        // Set anew for each case: a load that went through would put back the saved 33, while a
        // refused one leaves 90.
        memapi().MAPI_setVSTParam(kVolume1, 90);
        controller.clear();
        bridge->setLoadData(bad.bytes.data(), unsigned(bad.bytes.size()), 1);
        EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), 90);
        EXPECT_FALSE(controller.saw("load starts"));
    }

    // The good state comes after the refused ones, so this also shows that a refusal does not keep
    // the bridge from loading later.
    bridge->setLoadData(state.data(), unsigned(state.size()), 1);
    EXPECT_TRUE(controller.saw("load starts"));
    EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), 33);
}

// The editor-shell load fuzz target's seed of a whole host state: what the
// bridge saves (preferences and the whole editor document), then a window
// state. KELTA_WRITE_SHELL_LOAD_SEEDS=1 writes it anew.
TEST_F(ABridge, LoadsTheFuzzSeedOfAWholeStateItSaved)
{
    connectController();
    memapi().MAPI_setVSTParam(kVolume1, 33);
    const std::vector<char>* saved = bridge->getSaveData();
    ASSERT_NE(saved, nullptr);
    const QByteArray windowState = QByteArray::fromHex("0000000001000000000100000000010000000001");
    QFile seed(QStringLiteral(KELTA_SOURCE_DIR "/fuzz/corpus/fuzz_shell_load/blob-saved-state"));
    // Being set is what counts, whatever the value, so setting it to 0 writes the file too. The
    // test then goes on and checks what it wrote.
    if (qEnvironmentVariableIsSet("KELTA_WRITE_SHELL_LOAD_SEEDS")) {
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
        seed.write(QByteArray(saved->data(), qsizetype(saved->size())) + windowState);
        seed.close();
    }
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    const QByteArray bytes = seed.readAll();
    ASSERT_GT(bytes.size(), 4);
    const quint32 length = qFromBigEndian<quint32>(bytes.constData());
    // The sizes must add up exactly: four bytes of length, the bytes it counts, and the 20 bytes
    // of window state.
    ASSERT_EQ(qsizetype(length) + 4 + windowState.size(), bytes.size()) << "a whole state, then the window state";
    EXPECT_EQ(bytes.mid(4 + qsizetype(length)), windowState);

    memapi().MAPI_setVSTParam(kVolume1, 90);
    controller.clear();
    // The whole file is passed, window state included, so the load has to accept bytes beyond the
    // counted length.
    bridge->setLoadData(bytes.constData(), unsigned(bytes.size()), 1);
    EXPECT_TRUE(controller.saw("load starts"));
    // The seed carries the 33 it was saved with; a seed written anew must keep that value for this
    // check to hold.
    EXPECT_EQ(memapi().MAPI_getVSTParam(kVolume1), 33);
}

// Preferences larger than a document may be (17 MiB of text) cannot be saved.
TEST_F(ABridge, AnswersNoStateForADocumentThatCannotBeSaved)
{
    connectController();
    // A first save has to work, so that the null answer below is due to the large property and not
    // to the set-up.
    ASSERT_NE(bridge->getSaveData(), nullptr);
    // 17 << 20 is 17,825,792 characters.
    memapi().MAPI_prefs()->setProperty(545, QString(17 << 20, QLatin1Char('x')));
    EXPECT_EQ(bridge->getSaveData(), nullptr);
}

TEST_F(ABridge, OnceDisconnectedSavesNothingAndCarriesNoNotices)
{
    connectController();
    ASSERT_EQ(bridge->disconnectEditor(), kOk);
    const std::vector<char>* saved = bridge->getSaveData();
    // A disconnected bridge answers an empty vector, not the null that stands for a document that
    // cannot be saved; callers have to tell the two apart.
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->empty());
    controller.clear();
    // Called on the connection directly, as the memory API would, to show that the notice stops
    // there and does not reach the controller.
    bridge->memApiConnection().valueChangedNotification(kVolume1);
    EXPECT_TRUE(controller.calls().empty());
    EXPECT_EQ(bridge->voiceChange(0, 0), kFailed);

    // Connecting again is followed by initialize(), and after both the bridge saves a state with
    // content once more.
    EXPECT_EQ(bridge->connectEditor(), kOk);
    EXPECT_EQ(bridge->initialize(), kOk);
    EXPECT_FALSE(bridge->getSaveData()->empty());
}

TEST_F(ABridge, ReportsAFailedVoiceChangeAndSendsNothingForIt)
{
    connectController();
    plugInInstrument();
    goOnline(memapi());
    // Lets the traffic of connecting and going online settle first; a late message would otherwise
    // be counted as sent for the failed voice.
    ASSERT_TRUE(instrument.waitIdle(std::chrono::seconds(5)));
    const std::size_t before = instrument.received().size();
    constexpr unsigned int kNoBank = 9999;
    EXPECT_EQ(bridge->voiceChange(kNoBank, 0), kFailed);
    const char voice[] = "voice bytes";
    // sizeof counts the closing zero, so 12 bytes are passed.
    bridge->loadUserBankData(int(kNoBank), 0, voice, sizeof voice);
    // Runs work the load may have left in the event queue, so that a message sent late would still
    // be seen by the count below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(instrument.waitIdle(std::chrono::seconds(5)));
    EXPECT_EQ(instrument.received().size(), before);
}

// A user-voice preset the part would not take changes nothing, not even the
// mode, and the bridge says why.
TEST_F(ABridge, RefusesAUserVoiceThatIsNoVoiceAndChangesNothing)
{
    constexpr int kUserBank = 9;
    connectController();
    QByteArray voice;
    QByteArray related;
    // A real voice read from the user bank serves as the valid sample: with a wrong bank it must
    // be refused, with the right one taken.
    ASSERT_EQ(memapi().MAPI_getBankVoiceParam(voice, related, kUserBank, 0), 0);
    ASSERT_FALSE(voice.isEmpty());
    // Fills the bytes with a fixed pattern, 1, 8, 15 and so on, cut to one byte each, so that
    // every run refuses the same data.
    const auto noVoice = [](int size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7 + 1);
        return bytes;
    };
    auto* qobject = qobject_cast<J7RQObject_vst_kelta_keltb*>(memapi().MAPI_qself());
    ASSERT_NE(qobject, nullptr);
    // The whole saved state is the measure, so a change anywhere in it shows, not just one in the
    // voice.
    const std::vector<char> before = *bridge->getSaveData();
    const struct {
        const char* reason;
        int bank;
        QByteArray bytes;
        const char* told;
    } refused[] = {
        {"100 bytes that are no voice", kUserBank, noVoice(100), "the 100 bytes of a user voice preset are no voice"},
        {"4,096 bytes that are no voice", kUserBank, noVoice(4096),
         "the 4096 bytes of a user voice preset are no voice"},
        {"a voice for a bank the instrument lacks", 9999, voice,
         "a user voice preset names bank 9999, which the instrument does not have"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.reason);
        bridge->loadUserBankData(c.bank, 7, c.bytes.constData(), unsigned(c.bytes.size()));
        QCoreApplication::processEvents();
        EXPECT_EQ(*bridge->getSaveData(), before);
        // Taking the notice in each round also clears the way for the last check, which expects
        // none after a good load.
        EXPECT_EQ(qobject->takeNotice(), QStringLiteral("The host's state was not loaded: %1.").arg(c.told));
    }

    // The same call with the valid voice and bank changes the state, which shows that the refusals
    // above were due to their data.
    bridge->loadUserBankData(kUserBank, 7, voice.constData(), unsigned(voice.size()));
    QCoreApplication::processEvents();
    EXPECT_NE(*bridge->getSaveData(), before) << "a voice is taken";
    EXPECT_TRUE(qobject->takeNotice().isEmpty());
}

TEST_F(ABridge, CopiesExactlyTheNamesBytesAndLeavesTheCallersBytesBeyondThem)
{
    const VstIEditorConnect_vst_kelta_keltb::VoiceList* voices = bridge->getVoiceList();
    ASSERT_NE(voices, nullptr);
    ASSERT_FALSE(voices->empty());
    // Uses the first voice of the first bank in the list, so the test needs no fixed bank number
    // or voice name.
    const auto& [bank, names] = *voices->begin();
    ASSERT_FALSE(names.empty());
    const unsigned number = names.begin()->first;

    QString category;
    QString subCategory;
    ASSERT_EQ(bridge->memoryApi()->MAPI_getVoiceCategoryName(1, &category), 0);
    ASSERT_EQ(bridge->memoryApi()->MAPI_getVoiceSubCategoryName(1, 1, &subCategory), 0);

    using Call = std::function<int(char*)>;
    // The three calls differ in their arguments, so each is wrapped to take just the text buffer
    // and all go through the same checks.
    const struct {
        const char* reason;
        Call call;
        std::string name;
    } cases[] = {
        {"a voice name", [&](char* text) { return bridge->getVoiceName(bank, number, text); },
         names.begin()->second},
        {"a category name shares the copy",
         [&](char* text) { return bridge->getVoiceCategoryName(1, text); }, category.toStdString()},
        {"a sub-category name shares the copy",
         [&](char* text) { return bridge->getVoiceSubCategoryName(1, 1, text); }, subCategory.toStdString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        ASSERT_FALSE(c.name.empty());
        ASSERT_LT(c.name.size(), VstIEditorConnect_vst_kelta_keltb::kVoiceNameBufferSize);
        // A caller's buffer exactly as long as the name, with guard bytes behind it.
        std::vector<char> buffer(c.name.size() + 8, 'x');
        // The buffer gets the name's bytes without a closing zero, which is why the comparison
        // below gives the length itself.
        ASSERT_EQ(c.call(buffer.data()), kOk);
        EXPECT_EQ(std::string(buffer.data(), c.name.size()), c.name);
        EXPECT_EQ(std::string(buffer.begin() + std::ptrdiff_t(c.name.size()), buffer.end()), std::string(8, 'x'))
            << "no byte is written past the name";
    }
}

TEST_F(ABridge, WithoutADisplayRefusesTheViewAndServesTheRest)
{
    // The test means something only on a platform without views, so it stops here if the
    // application runs on X11.
    ASSERT_FALSE(VstServer_vst_kelta_keltb::viewsPossible());
    connectController();
    const tagRECT rect{0, 0, 1014, 679};
    EXPECT_EQ(bridge->readyCreateEditorWindow(), kFailed);
    // The parent handle 1 is no window; the call has to refuse before it makes any use of it.
    EXPECT_EQ(bridge->createEditorWindow(reinterpret_cast<void*>(intptr_t(1)), rect), kFailed);
    EXPECT_EQ(bridge->showEditorWindow(), kFailed);
    // Closing succeeds though no window was opened, so a host may close after a refused view.
    EXPECT_EQ(bridge->closeEditorWindow(), kOk);
    EXPECT_NE(bridge->getSaveData(), nullptr);
    EXPECT_EQ(bridge->getParamMax(kVolume1), 127);
}

TEST(TwoBridges, AreIndependent)
{
    // Both instances live at the same time, and each has its own controller, instrument and module
    // folder.
    PluginInstance first;
    PluginInstance second;
    ASSERT_NE(first.bridge, nullptr);
    ASSERT_NE(second.bridge, nullptr);
    EXPECT_NE(first.bridge->memoryApi(), second.bridge->memoryApi());
    EXPECT_NE(first.bridge->document(), second.bridge->document());
    first.bridge->setVSTHostType(VSTHostType_vst_kelta_keltb::kStandaloneHost);
    first.memapi().MAPI_setVSTParam(kVolume1, 11);
    second.memapi().MAPI_setVSTParam(kVolume1, 22);
    // Read after both writes: a store shared by the two would give 22 here as well.
    EXPECT_EQ(first.memapi().MAPI_getVSTParam(kVolume1), 11);
    EXPECT_EQ(second.memapi().MAPI_getVSTParam(kVolume1), 22);
    EXPECT_EQ(first.memapi().MAPI_getVSTHostType(), VSTHostType_vst_kelta_keltb::kStandaloneHost);
    // The second bridge was given no host type, so it must still have the default, untouched by
    // the first one's setting.
    EXPECT_EQ(second.memapi().MAPI_getVSTHostType(), VSTHostType_vst_kelta_keltb::kOtherHost);
}

} // namespace
