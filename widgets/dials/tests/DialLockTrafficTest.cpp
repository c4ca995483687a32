#include "widgets/binding/tests/PointerInput.h"
#include "widgets/dials/CDial.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RFactory.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include "framework/memapi/MemAPILockGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <optional>
#include <thread>

using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

using Message = MidiHooksTest::RecordingMidiProxy::Bytes;

// How often the memory API's lock is taken by one step of a knob drag and
// by one change the instrument sends, on the editor's whole memory API with
// its receive side, online and ready. The ceilings are today's traffic: a
// change that takes the lock more often than this fails here.
class DialLockTraffic : public testing::Test {
protected:
    // Today's figures; lower them as the traffic goes down.
    static constexpr uint64_t kDragStepCeiling = 2;
    static constexpr uint64_t kReceivedChangeCeiling = 2;

    DialLockTraffic()
    {
        memapi->MAPI_associate(&hostSide, &preferences, 0, nullptr);
        memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
        memapi->MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0, Online::Ready, 0xFFFFFFFF,
                                 IMemAPI::kPostDefault);
        dial->setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
        EXPECT_EQ(MemAPI_Success, memapi->MAPI_assignServer(&page, kPart));
        page.resize(200, 200);
        page.show();
    }

    int modelValue() const
    {
        return memapi->MAPI_getIndParam(dial->element, dial->param, kPart, false, nullptr);
    }
    std::vector<Message> sent() const
    {
        MemAPILockGuard const hold(*memapi);
        return instrumentSide.written;
    }

    static constexpr int kPart = 4;
    ConsoleMemAPITest::ItemPreferences preferences;
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(
        ConsoleMemAPITest::quietProbe(Console_vst_kelta_keltb::editorStartupOptions()));
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    QWidget page;
    CDial* dial = new CDial(&page);
};

} // namespace

TEST_F(DialLockTraffic, OneDragStepAndOneReceivedChangeStayUnderTheirLockTakes)
{
    const QPoint centre = dial->rect().center();
    WidgetTest::press(*dial, centre);
    WidgetTest::dragTo(*dial, centre - QPoint(0, 4));

    // Another thread of the memory API can take the lock during a step on a
    // loaded machine, so a step counts as the least of a few: up, down, up.
    uint64_t dragStep = UINT64_MAX;
    for (const int height : {8, 4, 8}) {
        const int before = dial->value();
        const std::size_t sentBefore = sent().size();
        uint64_t const dragStart = memapi->lockTakes();
        WidgetTest::dragTo(*dial, centre - QPoint(0, height));
        dragStep = std::min(dragStep, memapi->lockTakes() - dragStart);
        ASSERT_NE(before, dial->value()) << "the step to " << height << " px moved the knob";
        EXPECT_EQ(dial->value(), modelValue());
        ASSERT_EQ(sentBefore + 1, sent().size()) << "the step to " << height << " px reached the instrument once";
    }
    WidgetTest::release(*dial, centre - QPoint(0, 8));
    std::vector<Message> const written = sent();

    // The instrument sends the same parameter with other values. How the
    // receive threads and the GUI thread meet can add a take on a loaded
    // machine, so a received change counts as the least of a few.
    uint64_t receivedChange = UINT64_MAX;
    for (int offset : {20, 40, 60}) {
        Message change = written.back();
        const int received = (dial->value() + offset) % 128;
        change[change.size() - 2] = static_cast<unsigned char>(received);
        uint64_t const receiveStart = memapi->lockTakes();
        memapi->MAPI_readMIDIFromPort(1, change.data(), static_cast<int>(change.size()), false, false);
        ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return dial->value() == received; }));
        receivedChange = std::min(receivedChange, memapi->lockTakes() - receiveStart);
        EXPECT_EQ(received, modelValue());
    }

    std::cout << "lock takes: drag step " << dragStep << ", received change " << receivedChange << '\n';
    RecordProperty("dragStepLockTakes", static_cast<int>(dragStep));
    RecordProperty("receivedChangeLockTakes", static_cast<int>(receivedChange));
    EXPECT_LE(dragStep, kDragStepCeiling);
    EXPECT_LE(receivedChange, kReceivedChangeCeiling);
}

TEST_F(DialLockTraffic, AReceivedChangeIsDrawnWithTheLockReleased)
{
    memapi->MAPI_setIndParam(dial->element, dial->param, kPart, 10, 0xFFFFFFFF, IMemAPI::kPostDefault);
    ASSERT_FALSE(sent().empty());
    Message change = sent().back();
    change[change.size() - 2] = 50;

    // While the dial takes the received value, another thread can take the
    // memory API's lock (it waits out a receive thread's short hold).
    std::optional<bool> lockFree;
    QObject::connect(dial, &QAbstractSlider::valueChanged, dial, [&](int value) {
        if (value != 50 || lockFree.has_value())
            return;
        lockFree = std::async(std::launch::async, [&] {
                       for (int attempt = 0; attempt < 500; ++attempt) {
                           if (memapi->MAPI_tryLock() == MemAPI_Success) {
                               memapi->MAPI_lock(false);
                               return true;
                           }
                           std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       }
                       return false;
                   }).get();
    });
    memapi->MAPI_readMIDIFromPort(1, change.data(), static_cast<int>(change.size()), false, false);
    ASSERT_TRUE(ConsoleMemAPITest::waitFor([&] { return lockFree.has_value(); }));
    EXPECT_TRUE(*lockFree) << "the dial was refreshed under the memory API's lock";
}
