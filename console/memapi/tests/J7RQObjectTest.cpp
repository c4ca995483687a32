/*
 * These tests run a real memory API with its Qt object and watch what parameter changes do outside
 * it: the dirty flag, calls to the host connection, undo, bytes on the MIDI port and the colour
 * values. A test writes parameters through setValue and, where the effect may come later, polls
 * with waitFor, which keeps processing events. Connections and preferences declared after the
 * memory API are destroyed before it, so the tests detach them by passing null before they return.
 */
#include "MemAPIFixture.h"

#include "console/addresses/InsideAddresses.h"
#include "console/host/tests/RecordingVstConnect.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/SysExMessages.h"
#include "console/qobject/J7RQObject.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMIDIProxyInOut.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace ConsoleMemAPITest;
using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

using Bytes = std::vector<unsigned char>;

// Device number 0 and the colour hue of item 568.
class HuePreferences : public IPrefsQuery {
public:
    QVariant getProperty(int item) const override { return item == 568 ? QVariant(hue) : QVariant(0); }
    void setProperty(int, const QVariant&) override {}
    int writeToStream(QDataStream&) override { return 0; }
    int readFromStream(QDataStream&) override { return 0; }
    void getDefaultPreferences(QSettings&) override {}
    void setDefaultPreferences(QSettings&) override {}

    int hue = 0;
};

// The instrument's side of the MIDI port, recording what the memory API
// writes to it from any thread.
class LockedRecordingProxy : public TMIDIProxyInOut {
public:
    // Copies the bytes, since the buffer belongs to the caller and need not outlast the call. The
    // lock is needed because the probe thread writes while the test thread polls written().
    bool write(int length, const void* data) override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::lock_guard lock(m_mutex);
        m_written.emplace_back(bytes, bytes + length);
        return true;
    }
    void setReceiveChannelMessages(bool) override {}

    // Returns a copy made under the lock, so the caller can go through it while further writes
    // arrive.
    std::vector<Bytes> written() const
    {
        std::lock_guard lock(m_mutex);
        return m_written;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Bytes> m_written;
};

int valueAt(const J7RIMemAPI& memapi, short element, short param, short channel)
{
    return memapi.MAPI_getIndParam(element, param, channel, false);
}

void setValue(J7RIMemAPI& memapi, short element, short param, short channel, int value)
{
    memapi.MAPI_setIndParam(element, param, channel, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
}

// Looks an address up by name and returns the first match; element is -1 when the name gives none,
// so callers check it before use.
IMemAPI::TSingleAddress addressNamed(const J7RIMemAPI& memapi, const QString& name)
{
    IMemAPI::TCompleteAddress parsed;
    memapi.MAPI_parse(parsed, &name);
    IMemAPI::TSingleAddress address;
    address.element = -1;
    // The first address is copied out before release(), after which parsed is not read again.
    if (parsed.count > 0)
        address = parsed.address[0];
    parsed.release();
    return address;
}

} // namespace

TEST(J7RQObjectTest, TheEditFlagDecidesWhetherTheDocumentIsDirty)
{
    MemAPIHolder memapi = makeMemAPI();
    J7RQObject* object = memapi->qObject();
    setValue(*memapi, EditFlag::element, EditFlag::kAll, 0, 1);
    EXPECT_TRUE(waitFor([&] { return object->DSL_documentDirty(); }));
    setValue(*memapi, EditFlag::element, EditFlag::kAll, 0, 0);
    EXPECT_TRUE(waitFor([&] { return !object->DSL_documentDirty(); }));
}

TEST(J7RQObjectTest, TheSelectedPartBecomesTheHostPluginsMidiChannel)
{
    MemAPIHolder memapi = makeMemAPI();
    RecordingVstConnect connection;
    memapi->MAPI_setVSTConnectInterface(&connection);
    // The address is looked up by name rather than written as numbers; the assertion below keeps
    // the test from setting a value at element -1.
    const IMemAPI::TSingleAddress selected = addressNamed(*memapi, "00kPartSoloParam8/kCurrentSelectPart");
    ASSERT_GE(selected.element, 0);
    setValue(*memapi, selected.element, selected.param, selected.channel, 5);
    // The value passes through unshifted: 5 is announced as "channel 5". Only the newest log entry
    // counts, and the empty check must come first because back() needs an entry.
    EXPECT_TRUE(waitFor([&] { return !connection.log.empty() && connection.log.back() == "channel 5"; }));
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

TEST(J7RQObjectTest, CtrlClickOnABoundControlResetsItsParameterUndoably)
{
    MemAPIHolder memapi = makeMemAPI();
    RecordingVstConnect connection;
    memapi->MAPI_setVSTConnectInterface(&connection);
    QObject owner;
    IMemAPI::TSingleAddress address; // a parameter of part 4 that the host sees
    address.element = 37;
    address.param = 12;
    address.channel = 3;
    CSimpleNotifier* control = CSimpleNotifier::Create(*memapi, &owner, &address, 0, nullptr);
    // As an event filter the Qt object sees the control's mouse events before the control does,
    // which is how the click below can turn into a reset.
    control->installEventFilter(memapi->qObject());

    // The edited value must differ from the default, or the reset would be invisible. One below is
    // taken where possible: a default of 64 gives 63, while 0 gives 1 and so stays non-negative.
    const int initial = memapi->MAPI_getIndParamDefault(37, 12, 3, false);
    const int edited = initial > 0 ? initial - 1 : initial + 1;
    setValue(*memapi, 37, 12, 3, edited);
    // The edit is flushed before the click, so that the single undo below is expected to take back
    // the reset alone and land on the edited value, not on the default.
    memapi->MAPI_flushUndoBuffers();

    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    // sendEvent delivers synchronously and does not take ownership, so the event can live on the
    // stack and the value can be checked on the next line without waiting.
    EXPECT_TRUE(QCoreApplication::sendEvent(control, &click));
    EXPECT_EQ(valueAt(*memapi, 37, 12, 3), initial);

    // Starts as a failure, so a call that left the status untouched would not pass the assertion.
    int status = MemAPI_Failure;
    const unsigned id = memapi->MAPI_getVSTParamID(37, 12, 3, &status);
    ASSERT_EQ(status, MemAPI_Success);
    // Comparing the whole list demands exactly one touch: the press, with the identifier of this
    // very parameter.
    EXPECT_EQ(connection.touched, (std::vector<std::pair<int, unsigned>>{{QEvent::MouseButtonPress, id}}));

    ASSERT_EQ(memapi->MAPI_performUndoRedo(true), MemAPI_Success);
    EXPECT_EQ(valueAt(*memapi, 37, 12, 3), edited);
    memapi->MAPI_setVSTConnectInterface(nullptr);
}

TEST(J7RQObjectTest, TheActiveSenseProbeAsksTheInstrumentOnlyWithPreferences)
{
    // Declared before the memory API and so destroyed after it, because the probe thread may write
    // here for as long as the memory API lives.
    LockedRecordingProxy instrumentSide;
    J7RStartupOptions_vst_kelta_keltb options;
    options.watchdogs.activeSenseMs = 50;
    MemAPIHolder memapi = makeMemAPI(std::move(options));
    memapi->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);
    // A condition that is never true makes waitFor a plain delay that still serves events. 300 ms
    // cover about six probe intervals of 50 ms, so silence here is not just a probe that was not
    // yet due.
    waitFor([] { return false; }, 300);
    EXPECT_TRUE(instrumentSide.written().empty());

    HuePreferences prefs;
    memapi->MAPI_associate(&instrumentSide, &prefs, 1, nullptr);
    // Two messages are awaited, not one, to see the probe repeat.
    EXPECT_TRUE(waitFor([&] { return instrumentSide.written().size() >= 2; }));
    memapi->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);

    // The expected bytes are built with the same message class, address and device number 0 as the
    // probe's own, so the comparison covers what is sent and not how the class encodes it.
    J7REditorMidi_vst_kelta_keltb::CParameterRequest probe;
    probe.setAddress(J7REditorMidi_vst_kelta_keltb::kActiveSenseAdrs);
    probe.setDeviceNumber(0);
    ASSERT_FALSE(instrumentSide.written().empty());
    EXPECT_EQ(instrumentSide.written().front(), Bytes(probe.data(), probe.data() + probe.size()));
}

TEST(J7RQObjectTest, TheColourHueAndItsHandleComeFromThePreferences)
{
    MemAPIHolder memapi = makeMemAPI(quietProbe());
    const int before = valueAt(*memapi, EditorState::element, EditorState::kColorHue, 0);
    // Without preferences the call must fail and leave the current hue as it was.
    EXPECT_EQ(memapi->MAPI_setColorHueFromPreferences(), MemAPI_Failure);
    EXPECT_EQ(valueAt(*memapi, EditorState::element, EditorState::kColorHue, 0), before);

    HuePreferences prefs;
    // Picks a hue that differs from the current one, so that the change can be seen: 7 becomes 6,
    // anything else becomes 7.
    prefs.hue = before == 7 ? 6 : 7;
    memapi->MAPI_associate(nullptr, &prefs, 0, nullptr);
    EXPECT_EQ(memapi->MAPI_setColorHueFromPreferences(), MemAPI_Success);
    EXPECT_EQ(valueAt(*memapi, EditorState::element, EditorState::kColorHue, 0), prefs.hue);
    EXPECT_EQ(valueAt(*memapi, EditorState::element, EditorState::kColorHueHandle, 0), prefs.hue);
    memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
}
