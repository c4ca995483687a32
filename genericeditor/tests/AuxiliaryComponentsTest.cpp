// The components a generic host reaches through the document: services,
// property pages, notices and its MIDI events, over a document of the
// test's own.
#include "genericeditor/tests/ShellFixture.h"

#include "genericeditor/auxiliary/AuxiliaryComponents.h"
#include "genericeditor/components/ShellIds.h"
#include "genericeditor/components/ShellParts.h"

#include "framework/memapi/TMIDIProxyInOut.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace ShellTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

// A port proxy that records what it is handed.
class RecordingPort final : public ShellMidiPort, public MemAPI_vst_kelta_keltb::TMIDIProxyInOut {
public:
    MemAPI_vst_kelta_keltb::TMIDIProxyInOut& proxy() override { return *this; }
    void setMemAPI(MemAPI_vst_kelta_keltb::IMemAPI*) override {}
    void updatePortInformation() override { ++updates; }
    // Answers the full length, as a port that takes the whole message. The bytes are copied by
    // length, so zero bytes survive and the record outlives the caller's buffer.
    int read(int length, const void* data, bool, bool) override
    {
        reads.emplace_back(static_cast<const char*>(data), length);
        return length;
    }
    bool receivesChannelMessages() const override { return channel; }
    bool write(int, const void*) override { return true; }
    void setReceiveChannelMessages(bool on) override { channel = on; }
    int selectPorts(const QUuid* ports, int) override
    {
        // Two ids are read whatever count is passed, so the array must hold at least two.
        selected = {ports[0], ports[1]};
        return 0;
    }

    int updates = 0;
    bool channel = true;
    std::vector<QByteArray> reads;
    std::pair<QUuid, QUuid> selected;
};

class TestAuxiliaryHost : public AuxiliaryHost {
public:
    MemAPI_vst_kelta_keltb::IMemAPI* memoryApi() const override { return memapi; }
    ShellMidiPort* inputOutput(int index) override
    {
        // An index outside the list, negative ones included, gives null; with no ports every index
        // does.
        return index >= 0 && index < int(ports.size()) ? ports[std::size_t(index)].get() : nullptr;
    }
    MemAPI_vst_kelta_keltb::IUnknown* document() override { return nullptr; }

    // Borrowed: a test that sets it must keep the memory API alive itself. Null stands for a host
    // without one.
    MemAPI_vst_kelta_keltb::IMemAPI* memapi = nullptr;
    std::vector<std::unique_ptr<RecordingPort>> ports;
};

// Takes over the creator's reference and gives it back at the end of the scope, also when a failed
// ASSERT leaves the test early. The object must not be null, and a copy of the guard would release
// it twice.
template <typename T> struct Released {
    explicit Released(T* object) : object(object) {}
    ~Released() { object->Release(); }
    T* operator->() const { return object; }
    T* object;
};

TEST(Services, TranslateCodesToTheirDecimalTextAndFallBackWithoutAMemoryApi)
{
    TestAuxiliaryHost host;
    Released services(new CompIMPServices(host, nullptr, nullptr));
    unsigned short* text = nullptr;
    // The code is read as a signed number: 0x80000008 is 2147483656, less 2^32 gives -2147483640.
    ASSERT_EQ(services->MPTranslateErrorCode(int(0x80000008), &text), MemAPI_Success);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(text)), QStringLiteral("-2147483640"));
    // The text belongs to the caller, who gives it back with free.
    free(text);
    EXPECT_EQ(services->MPTerminateRecall(), int(0x8000FFFF));
    EXPECT_EQ(services->MPRecall(false, nullptr, 0), int(0x8000FFFF));

    // The start values differ from the expected ones, so the 0 and false checked below can only
    // come from the call.
    unsigned int count = 0, current = 9, flags = 9;
    unsigned short* names = nullptr;
    bool offline = true;
    ASSERT_EQ(services->MPRecallFeatureSet(&count, &names, &current, &offline, &flags), MemAPI_Success);
    // The names come as one text parted by a semicolon; count is 1 and not the number of names in
    // it.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(names)), QStringLiteral("All;Current"));
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(current, 0u);
    EXPECT_FALSE(offline);
    free(names);

    unsigned short* off = nullptr;
    unsigned short* on = nullptr;
    ASSERT_EQ(services->MPImageURL(&off, &on), MemAPI_Success);
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(on)).endsWith("/icon_host_on.png"));
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(off)).startsWith("file://"));
    free(off);
    free(on);
}

TEST(PropertyPages, AreThePagesOneClassId)
{
    Released pages(new CompISpecifyPropertyPages(nullptr, nullptr));
    tagCAUUID list;
    ASSERT_EQ(pages->GetPages(&list), MemAPI_Success);
    ASSERT_EQ(list.cElems, 1u);
    EXPECT_EQ(list.pElems[0], ShellId::PageClass);
    free(list.pElems);
    // A missing list is refused with an error code instead of being written to.
    EXPECT_EQ(pages->GetPages(nullptr), int(0x80000002));
}

TEST(NotificationSink, APortsChangedNoticeFromAHostThreadRefreshesThePortsInTheNextRound)
{
    TestAuxiliaryHost host;
    host.ports.push_back(std::make_unique<RecordingPort>());
    Released sink(new CompIMPNotificationSink(host, nullptr, nullptr));
    MemAPI_vst_kelta_keltb::tagMPMSG notice{ShellId::PortsChangedNotice};
    int answer = 0;
    // The wait below blocks this thread without running its events, so a refresh left for this
    // thread cannot happen before the checks that follow it.
    QThread* caller = QThread::create([&] { answer = sink->MPNotify(notice); });
    caller->start();
    caller->wait();
    delete caller;
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(host.ports[0]->updates, 0);
    ASSERT_TRUE(waitFor([&] { return host.ports[0]->updates == 1; }));

    // Called on this thread, the sink refreshes before it returns, so the count is 2 without any
    // waiting.
    EXPECT_EQ(sink->MPNotify(notice), MemAPI_Success);
    EXPECT_EQ(host.ports[0]->updates, 2);
    host.ports.clear();
    // Without a port to refresh the answer is 1, even on this thread.
    EXPECT_EQ(sink->MPNotify(notice), 1);
}

TEST(EventFilter, HandsChannelMessagesAndSystemExclusiveToTheProxiesOfTheirPort)
{
    // The host borrows the pointer; the holder is declared first so that it outlives the host and
    // the filter.
    MemAPIHolder memapi = makeMemAPI();
    TestAuxiliaryHost host;
    host.memapi = memapi.get();
    host.ports.push_back(std::make_unique<RecordingPort>());
    host.ports.push_back(std::make_unique<RecordingPort>());
    Released filter(new CompIMPEventFilter(host, nullptr, nullptr));
    Released queue(new ClientIMPEventQueue);
    const tagMPQSTATUS ready{0x40};

    // Port 1 is watched, and an empty onPort1 means that nothing may reach it. Channel messages
    // are put together from the last two values: 0x03 and 0x403C give 93 3C 40, the low byte
    // before the high one. A program change has one data byte, so 0x0F and 0x05 give CF 05.
    struct Case {
        const char* name;
        tagMPEVENT event;
        QByteArray onPort1;
    };
    // The event carries a pointer to these bytes, so they must stay in place while the cases run.
    // The array also has a closing zero, which the length of 4 leaves out.
    static char sysex[] = "\xF0\x43\x10\xF7";
    const Case cases[] = {
        {"note on", {0x40, 0, 1, 0, 0x03, 0x403C}, QByteArray::fromHex("933C40")},
        {"program change", {0x200, 0, 1, 0, 0x0F, 0x05}, QByteArray::fromHex("CF05")},
        {"system exclusive", {0x10000, 0, 1, 0, 0, 0, 4, sysex}, QByteArray::fromHex("F04310F7")},
        {"another port", {0x40, 0, 0, 0, 0, 0x403C}, QByteArray()},
        {"unknown kind", {0x1000, 0, 1, 0, 0, 0x403C}, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.ports[1]->reads.clear();
        queue->MPQSetEvent(1, c.event);
        // An event of an unknown kind or for another port is still a success; the difference shows
        // in what port 1 has read.
        EXPECT_EQ(filter->MPOnEvents(queue.object, ready), MemAPI_Success);
        // No delivery is an empty list, which is not equal to a list holding one empty message.
        const std::vector<QByteArray> expected =
            c.onPort1.isEmpty() ? std::vector<QByteArray>{} : std::vector<QByteArray>{c.onPort1};
        EXPECT_EQ(host.ports[1]->reads, expected);
    }
    // The same note on that arrived above must now be held back, as the port no longer takes
    // channel messages.
    host.ports[1]->channel = false;
    host.ports[1]->reads.clear();
    queue->MPQSetEvent(1, cases[0].event);
    filter->MPOnEvents(queue.object, ready);
    EXPECT_TRUE(host.ports[1]->reads.empty());
}

TEST(EventFilter, TakesTimeFormatsWithAnyOfTheLowThreeBits)
{
    TestAuxiliaryHost host;
    Released filter(new CompIMPEventFilter(host, nullptr, nullptr));
    // 8 has none of the low three bits (8 & 7 is 0), while 2 has one of them.
    EXPECT_EQ(filter->MPSetTimeFormat(8), MemAPI_Failure);
    EXPECT_EQ(filter->MPSetTimeFormat(2), MemAPI_Success);
    EXPECT_EQ(filter->MPOnEvents(nullptr, {0x40}), MemAPI_Failure);
}

TEST(EventQueue, PassesItsEventOnlyThroughBothFilters)
{
    Released queue(new ClientIMPEventQueue);
    queue->MPQSetEvent(1, tagMPEVENT{0x40, 0, 2, 7});
    uint32_t ports[] = {2};
    uint32_t keys[] = {5};
    // The event has 2 as its port, which this list holds, and 7 as its key, which the key list
    // with 5 does not.
    const tagCADWORD portFilter{1, ports};
    const tagCADWORD keyFilter{1, keys};
    const tagCADWORD broken{1, nullptr};
    // A list that claims one entry but has no array is refused. The event still comes through
    // afterwards, so the refused filter was not put in place.
    EXPECT_EQ(queue->MPQSetFilter(&broken, nullptr), int(0x80000005));
    unsigned long count = 9, more = 9;
    tagMPEVENT event;
    EXPECT_EQ(queue->MPQGetFirstEvent(&count, &event, &more, 0x40), MemAPI_Success);
    EXPECT_EQ(count, 1u);
    queue->MPQSetFilter(&portFilter, nullptr);
    // The event is found again, so reading it does not take it out of the queue.
    queue->MPQGetFirstEvent(&count, &event, &more, 0x40);
    EXPECT_EQ(count, 1u);
    queue->MPQSetFilter(&portFilter, &keyFilter);
    queue->MPQGetFirstEvent(&count, &event, &more, 0x40);
    EXPECT_EQ(count, 0u);
    // Null for both lifts the filters, so the next count of 0 is due to the kind asked for: 0x20
    // instead of the event's 0x40.
    queue->MPQSetFilter(nullptr, nullptr);
    queue->MPQGetFirstEvent(&count, &event, &more, 0x20);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(queue->MPQGetFirstEvent(nullptr, &event, &more, 0x40), MemAPI_Failure);
}

} // namespace
