/*
 * Checks how a ParameterBinding carries values between the memory API and a widget. A notification
 * enters through process, the binding reads the value and calls the widget's change handler, and
 * the handler writes back through the same binding. The tests pin down which of those writes reach
 * the fake: none for a refresh, one for a reset or a paste that applies. They also cover merged
 * notifications from other threads, copying, and gestures as undo steps. Most start from
 * BoundProbe, whose binding has already caused one update.
 */
#include "widgets/binding/tests/BoundWidgetFixture.h"

#include "widgets/binding/ParameterBinding.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/tests/support/EventLoop.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

using namespace MemAPI_vst_kelta_keltb;
using namespace Widgets_vst_kelta_keltb;
using namespace WidgetTest;

namespace {

constexpr short kParameterBindingElement = 202;
constexpr short kParameterBindingParam = 3;

// A bound widget as the library writes them: its change handler writes the
// value it is set to, whether by the user or by an applied reset or paste.
class ProbeWidget : public QWidget, public TMemProxy {
    Q_OBJECT
public:
    void connectMemAPI() override { binding.registerObserver(); }
    // An equal value returns early, so it causes no write. Any other value is written, even when
    // it came from a refresh: the first refresh moves shown from 0 to 7 and calls write, and it is
    // the binding that must keep this from the API.
    void setShown(int value)
    {
        if (value == shown)
            return;
        shown = value;
        binding.write(value);
    }

    // Declared before the binding, as is shown, because the handler uses both: they are built
    // before it and destroyed after it.
    std::vector<ValueUpdate> updates;
    int shown = 0;
    // The widget is passed twice, once for each of its bases. The handler records the update
    // before it applies it, so updates also holds those that leave the shown value as it was.
    ParameterBinding binding{*this, *this, [this](const ValueUpdate& update) {
                                 updates.push_back(update);
                                 setShown(update.value);
                             }};

public slots:
    void process(const quint8* data, int operation, quint32 extra) override
    {
        binding.process(data, operation, extra);
    }
};

// Writes a record with the same writer and stream type that paste and copy use. Fields not set
// here keep the defaults of TParamInfo.
QByteArray recordOf(short param, int value)
{
    TParamInfo info;
    info.element = kParameterBindingElement;
    info.param = param;
    info.value = value;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    TParamInfoWriter(info, &stream);
    return bytes;
}

// Reads to the end of the bytes, so a surplus record shows up in the count.
std::vector<TParamInfo> recordsIn(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    std::vector<TParamInfo> records;
    while (!stream.atEnd())
        records.push_back(TParamInfoReader(&stream));
    return records;
}

// A probe widget bound to (202, 3) on channel 0 of a fake holding 7 there.
struct BoundProbe {
    BoundProbe()
    {
        // Must come before bindWidget, whose initial refresh reads this value and hands 7 to the
        // handler.
        api.values[{kParameterBindingElement, kParameterBindingParam, 0}] = 7;
        bindWidget(api, widget, "Multi/Volume", kParameterBindingElement, kParameterBindingParam);
    }

    void paste(const QByteArray& record)
    {
        QDataStream stream(record);
        widget.pasteParameters(stream, 0);
    }

    QByteArray copy()
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        widget.copyParameters(stream, 0);
        return bytes;
    }

    // Declared before the widget, so that it is destroyed after the widget registered with it.
    FakeMemAPI api;
    ProbeWidget widget;
};

// Inheriting the probe lets a test name api and widget directly, with a fresh pair for each test.
class ParameterBindingTest : public testing::Test, public BoundProbe {};

} // namespace

// The expected id equals 202 shifted left by 22 bits plus 3 shifted left by 11, with channel 0
// adding nothing. The handler did run and did call write, yet the fake has recorded no write.
TEST_F(ParameterBindingTest, BindingRegistersTheObserverIdOfTheAddressAndShowsTheValueWithoutWriting)
{
    EXPECT_EQ(0x32801800u, widget.observerIdOfAddress());
    EXPECT_NE(nullptr, api.MAPI_findObserver(0x32801800u));
    ASSERT_EQ(1u, widget.updates.size());
    EXPECT_TRUE(widget.updates[0].isInitial());
    EXPECT_EQ(7, widget.shown);
    EXPECT_TRUE(api.writes.empty());
}

TEST_F(ParameterBindingTest, NotificationsOffTheGuiThreadBecomeOneRefreshWithTheLatestValue)
{
    // The thread is joined before any event is run, so all ten notifications are waiting when the
    // GUI thread first gets to them.
    std::thread([this] {
        for (int value = 1; value <= 10; ++value) {
            api.MAPI_setIndParam(kParameterBindingElement, kParameterBindingParam, 0, value, 0,
                                 IMemAPI::kPostNone);
            widget.process(nullptr, kProcessModelChanged, 0);
        }
    }).join();
    // Drops the writes made by the thread, so that the last check sees only what the widget
    // writes.
    api.writes.clear();
    ASSERT_TRUE(MemAPITest::runEventsUntil([&] { return widget.updates.size() > 1; }));
    // Gives a surplus refresh the chance to arrive before the updates are counted. Two are
    // expected, the initial one and one with 10: the value is read at the refresh, not at the
    // notification.
    MemAPITest::runPendingEvents();
    ASSERT_EQ(2u, widget.updates.size());
    EXPECT_EQ(10, widget.updates[1].value);
    EXPECT_EQ(kProcessModelChanged, widget.updates[1].operation);
    EXPECT_EQ(0u, widget.updates[1].extra);
    EXPECT_TRUE(api.writes.empty());
}

// Changes delivered one after another while the GUI thread runs: the widget
// shows the latest once per frame, a frame after the first, not once per
// delivery (a slow machine may spread the deliveries over more frames).
TEST_F(ParameterBindingTest, ChangesFromAnotherThreadWithinAFrameReachTheWidgetOnce)
{
    constexpr int kDeliveries = 3;
    QElapsedTimer clock;
    clock.start();
    for (int value = 1; value <= kDeliveries; ++value) {
        std::thread([&] {
            api.MAPI_setIndParam(kParameterBindingElement, kParameterBindingParam, 0, value, 0,
                                 IMemAPI::kPostNone);
            widget.process(nullptr, kProcessModelChanged, 0);
        }).join();
        // Runs the delivery before the next change is made, so the changes cannot merge merely by
        // waiting together in the event queue. The counter at 0 confirms it.
        MemAPITest::runPendingEvents();
        EXPECT_EQ(0, widget.m_pendingEvents.load()) << "delivered";
    }
    // The number of frames begun so far: 1 while less than one frame time has passed, 2 from then
    // until the second has.
    const qint64 frames = 1 + clock.elapsed() / ParameterBinding::kRefreshFrameMs;
    ASSERT_TRUE(MemAPITest::runEventsUntil([&] { return widget.updates.back().value == kDeliveries; }));
    // The condition is never true, so this waits out two frame times in which a late extra refresh
    // would show.
    MemAPITest::runEventsUntil([] { return false; }, 2 * ParameterBinding::kRefreshFrameMs);
    // Leaves out the initial refresh. The limit below is at most 2 for three deliveries, so at
    // least one must have been merged even on a slow machine.
    const auto shown = static_cast<qint64>(widget.updates.size()) - 1;
    EXPECT_LE(shown, std::min<qint64>(frames, kDeliveries - 1)) << "frames " << frames;
    EXPECT_EQ(kDeliveries, widget.updates.back().value);
    EXPECT_TRUE(widget.updates.back().isRefresh());
}

TEST(ParameterBindingOperations, ARefreshNeverWritesWhileResetAndPasteWriteThroughTheChangeHandler)
{
    // The values the fake should have recorded, in order, and the value the widget should end on.
    // A case that does nothing keeps the 7 it started with.
    struct Case {
        const char* what;
        std::function<void(BoundProbe&)> act;
        std::vector<int> written;
        int shown;
    };
    const std::vector<Case> cases = {
        {"refresh of a changed value",
         [](BoundProbe& p) {
             // Set in the table and not through the API, so the test adds no write of its own to
             // the list that must stay empty.
             p.api.values[{kParameterBindingElement, kParameterBindingParam, 0}] = 5;
             p.widget.process(nullptr, kProcessModelChanged, 0);
         },
         {},
         5},
        {"reset to the default", [](BoundProbe& p) { p.widget.reset2defaults(0); }, {64}, 64},
        {"paste of a record of this parameter",
         [](BoundProbe& p) { p.paste(recordOf(kParameterBindingParam, 33)); },
         {33},
         33},
        {"paste of another parameter's record",
         [](BoundProbe& p) { p.paste(recordOf(kParameterBindingParam + 1, 33)); },
         {},
         7},
        {"paste of an identical parameter's record",
         [](BoundProbe& p) {
             // Makes the fake report the parameters as identical. The record for parameter 4,
             // ignored in the case above, is now applied to parameter 3.
             p.api.identical = 1;
             p.paste(recordOf(kParameterBindingParam + 1, 33));
         },
         {33},
         33},
        {"paste without data", [](BoundProbe& p) { p.widget.process(nullptr, kProcessPaste, 0); }, {}, 7},
        {"alternative reset without a rule", [](BoundProbe& p) { p.widget.reset2AltDefaults(0); }, {}, 7},
        {"alternative reset with a rule",
         [](BoundProbe& p) {
             // The rule receives the current 7 and returns 8, which then goes through the change
             // handler and is written like any other reset.
             p.widget.binding.setAltDefaultRule([](int current) { return current + 1; });
             p.widget.reset2AltDefaults(0);
         },
         {8},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new probe for each case, so no value, write or rule carries over to the next.
        BoundProbe probe;
        c.act(probe);
        EXPECT_EQ(c.written, writtenValues(probe.api));
        EXPECT_EQ(c.shown, probe.widget.shown);
    }
}

TEST_F(ParameterBindingTest, ACopyWritesTheRecordsOfTheWidgetAndItsUndoListWithoutTouchingTheWidget)
{
    // The list splits at the semicolons into three entries, the middle one empty. Each gets a
    // notifier, the empty one too, which is why three are expected below.
    widget.binding.setUndoNamedAddressList(addressOf("Multi/Pan") + ";;" + addressOf("Multi/Unknown"));
    api.name(addressOf("Multi/Pan"), kParameterBindingElement, 4);
    api.values[{kParameterBindingElement, 4, 0}] = 90;
    const QList<CSimpleNotifier*> notifiers = widget.findChildren<CSimpleNotifier*>();
    ASSERT_EQ(3, notifiers.size());
    // The widget was assigned to its channel before these notifiers existed, so they are assigned
    // here, after "Multi/Pan" has been given its parameter.
    for (CSimpleNotifier* notifier : notifiers)
        api.MAPI_assignServerChannel(notifier, 0);

    const std::vector<TParamInfo> records = recordsIn(copy());

    // The widget's own record comes first, then that of "Multi/Pan". The empty and the unknown
    // name add none.
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(kParameterBindingParam, records[0].param);
    EXPECT_EQ(7, records[0].value);
    EXPECT_EQ(4, records[1].param);
    EXPECT_EQ(90, records[1].value);
    EXPECT_EQ(1u, widget.updates.size());
    EXPECT_TRUE(api.writes.empty());
}

// No events are run between setting a list and counting, so the old notifiers must be gone at once
// and not merely scheduled for deletion. An empty list removes them all.
TEST_F(ParameterBindingTest, ANewUndoListReplacesTheNotifiersOfTheOldOne)
{
    widget.binding.setUndoNamedAddressList("a;b;c");
    widget.binding.setUndoNamedAddressList("d");
    EXPECT_EQ(1, widget.findChildren<CSimpleNotifier*>().size());
    widget.binding.setUndoNamedAddressList({});
    EXPECT_TRUE(widget.findChildren<CSimpleNotifier*>().isEmpty());
}

// The value goes from 7 to 10 to 20, with the inner end in between. The step appears only at the
// outer end, and its record holds 7, the value before the first begin, not 10.
TEST_F(ParameterBindingTest, AGestureIsOneUndoStepHoldingTheValueBeforeIt)
{
    widget.binding.beginGesture();
    widget.binding.beginGesture(); // a nested gesture belongs to the outer one
    widget.setShown(10);
    widget.binding.endGesture();
    widget.setShown(20);
    EXPECT_TRUE(api.undoRecords.empty());
    widget.binding.endGesture();

    ASSERT_EQ(1u, api.undoRecords.size());
    const std::vector<TParamInfo> before = recordsIn(api.undoRecords[0]->data());
    ASSERT_EQ(1u, before.size());
    EXPECT_EQ(7, before[0].value);
}

TEST_F(ParameterBindingTest, AGestureThatChangesNothingOrOnAWidgetWithoutUndoLeavesNoStep)
{
    widget.binding.beginGesture();
    widget.binding.endGesture();
    widget.binding.endGesture(); // an unmatched end is ignored
    // With undo off the gesture does change the value, so the missing step here is due to the
    // setting and not to an unchanged value.
    widget.setUndoEnable(false);
    widget.binding.beginGesture();
    widget.setShown(30);
    widget.binding.endGesture();
    EXPECT_TRUE(api.undoRecords.empty());
}

// First there is no memory API at all, then one with only the element set. On a bound probe the
// same reset writes 64; here it must neither reach the handler nor write.
TEST(ParameterBindingUnbound, AWidgetWithoutMemoryApiOrCompleteAddressNeitherShowsNorWrites)
{
    ProbeWidget widget;
    widget.reset2defaults(0);
    widget.process(nullptr, kProcessModelChanged, 0);
    EXPECT_FALSE(widget.binding.write(3));
    EXPECT_TRUE(widget.updates.empty());

    FakeMemAPI api;
    widget.m_memapi = &api;
    widget.element = kParameterBindingElement; // param and channel stay unset
    widget.reset2defaults(0);
    EXPECT_TRUE(widget.updates.empty());
    EXPECT_TRUE(api.writes.empty());
}

#include "ParameterBindingTest.moc"
