#include "fuzz/FuzzBytes.h"

#include "console/midi/CMidiReceive.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/midi/CMidiReceiveThreadSuper.h"
#include "console/midi/CPreMidiReceiveThread.h"
#include "console/midi/tests/RecordingReceivePort.h"

#include <QObject>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using namespace J7REditorMidi_vst_kelta_keltb;
using Message = std::vector<unsigned char>;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// Holds the main receive thread in the announcement of its first run,
// once the model has taken it and the memory API's lock is free again (the
// pre-receive thread takes that lock too), until it is let go.
class FirstMessageGate {
public:
    void reached()
    {
        std::unique_lock lock(m_mutex);
        if (m_passed)
            return;
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_passed; });
    }
    void waitHeld()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_held; });
    }
    void letGo()
    {
        std::lock_guard lock(m_mutex);
        m_passed = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_passed = false;
};

// Whether every message of part, in order, is one of whole, in order.
bool isInOrderWithin(const std::vector<Message>& part, const std::vector<Message>& whole)
{
    auto at = whole.begin();
    for (const Message& m : part) {
        while (at != whole.end() && *at != m)
            ++at;
        if (at == whole.end())
            return false;
        ++at;
    }
    return true;
}

} // namespace

// Messages from the instrument through both receive threads and their
// queues, as the memory API feeds them: each into the pre-receive thread's
// queue, which hands what it takes on to the main receive thread's. The
// main thread is held after a first message (a part's pan) until the
// pre-receive thread has handed the input's messages on, so that it notes,
// thins and replaces them together; then both queues are worked off and
// the threads stopped. The editor is online. Each
// message is a two-byte length (big-endian) and that many bytes. What the
// model takes after the first message must be messages of the input, in
// the order they came.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in(data, size);
    std::vector<Message> messages;
    while (!in.empty()) {
        const std::string bytes = in.take(in.word());
        if (!bytes.empty())
            messages.emplace_back(bytes.begin(), bytes.end());
    }

    ReceiveTest::RecordingReceivePort port;
    port.setOnline(2);
    FirstMessageGate gate;
    CMidiReceive dispatcher(port);
    port.dispatcher = &dispatcher;
    QObject::connect(
        &dispatcher, &CMidiReceive::parameterChangesReceive, &dispatcher,
        [&](ReceivedChanges) { gate.reached(); }, Qt::DirectConnection);
    {
        CMidiReceiveThread receive(dispatcher);
        CPreMidiReceiveThread preReceive(dispatcher, &receive);
        const auto feed = [&](const Message& m) { preReceive.enqueue(m.data(), static_cast<int>(m.size())); };
        const Message first = ReceiveTest::parameterChange({0x37, 0x09, 0x0F}, {0x40});
        feed(first);
        gate.waitHeld();
        for (const Message& m : messages)
            feed(m);
        preReceive.allProcess();
        gate.letGo();
        while (!receive.isQueueEmpty())
            std::this_thread::yield();
        // The destructors stop the threads, the pre-receive thread's first,
        // once they have handed on what they took.
    }
    std::vector<Message> taken = port.receivedMessages();
    check(!taken.empty());
    taken.erase(taken.begin());
    check(isInOrderWithin(taken, messages));
    return 0;
}
