#include "vst/plugin/HostCalls.h"

#include "vst/abi/Object.h"
#include "vst/abi/Ref.h"
#include "vst/abi/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using VstAbi_vst_kelta_keltb::ComponentHandlerTable;
using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;
using VstAbi_vst_kelta_keltb::Ref;
using VstPlugin_vst_kelta_keltb::HostCalls;

namespace {

// "Volume 1", the parameter a drag of part 1's volume slider edits.
constexpr std::uint32_t kDraggedId = 37012000;

// A component handler that notes where each call starts and ends, and runs
// a hook inside every edit, as a host that calls back into the controller
// from its performEdit does.
class NotingHandler final : public Object {
public:
    static NotingHandler* create() { return new NotingHandler; }
    Ref<ComponentHandlerTable> ref()
    {
        return Ref<ComponentHandlerTable>::share(pointer<v3_component_handler>(m_face));
    }

    std::function<void(double value)> insideEdit = [](double) {};
    std::vector<std::string> notes;
    int deepest = 0;

private:
    NotingHandler() : m_face(makeFace(&kTable)) {}
    Face* faceFor(const v3_tuid iid) override
    {
        return find({{v3_component_handler_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
    }
    static NotingHandler& self(void* s) { return Object::of<NotingHandler>(s); }
    v3_result note(
        const std::string& call, const std::function<void()>& inside = [] {})
    {
        std::unique_lock lock(m_mutex);
        notes.push_back(call);
        deepest = std::max(deepest, ++m_depth);
        lock.unlock();
        inside();
        lock.lock();
        --m_depth;
        notes.push_back("/" + call);
        return V3_OK;
    }
    static const ComponentHandlerTable kTable;
    Face m_face;
    std::mutex m_mutex;
    int m_depth = 0;
};

const ComponentHandlerTable NotingHandler::kTable{
    Object::kUnknown,
    {
        [](void* s, v3_param_id) { return self(s).note("begin"); },
        [](void* s, v3_param_id, double value) {
            char text[32];
            std::snprintf(text, sizeof text, "perform %.2f", value);
            NotingHandler& handler = self(s);
            return handler.note(text, [&] { handler.insideEdit(value); });
        },
        [](void* s, v3_param_id) { return self(s).note("end"); },
        [](void* s, std::int32_t flags) { return self(s).note("restart " + std::to_string(flags)); },
    }};

void queueDrag(HostCalls& calls, const std::vector<double>& values)
{
    calls.queue({HostCalls::Kind::kBeginEdit, kDraggedId, 0.0});
    for (double value : values)
        calls.queue({HostCalls::Kind::kPerformEdit, kDraggedId, value});
    calls.queue({HostCalls::Kind::kEndEdit, kDraggedId, 0.0});
}

// Each call of a drag started and finished before the next.
std::vector<std::string> oneAfterAnother(const std::vector<double>& values)
{
    std::vector<std::string> notes = {"begin", "/begin"};
    for (double value : values) {
        char text[32];
        std::snprintf(text, sizeof text, "perform %.2f", value);
        notes.push_back(text);
        notes.push_back(std::string("/") + text);
    }
    notes.push_back("end");
    notes.push_back("/end");
    return notes;
}

TEST(HostCallsTest, AHostThatCallsBackInsideAnEditTakesTheEditsOneAfterAnother)
{
    // Ardour asks the controller for the plain value inside performEdit;
    // every entry into the controller runs the queue. Run there, the next
    // edit reached the host inside the one before and the host kept an older
    // value of a drag than the last.
    HostCalls calls;
    NotingHandler* const handler = NotingHandler::create();
    auto const ref = handler->ref();
    handler->insideEdit = [&](double) { calls.run(ref); };
    std::vector<double> const drag = {0.73, 0.60, 0.48, 0.42};
    queueDrag(calls, drag);

    calls.run(ref);

    EXPECT_EQ(handler->notes, oneAfterAnother(drag));
    EXPECT_EQ(handler->deepest, 1);
    handler->release();
}

TEST(HostCallsTest, AnEntryFromAnotherThreadDuringARunLeavesTheQueueToIt)
{
    // While the host's thread is inside the first edit, another thread of
    // the host enters the controller after an edit was queued: it delivers
    // nothing, and the run under way delivers that edit after the others.
    HostCalls calls;
    NotingHandler* const handler = NotingHandler::create();
    auto const ref = handler->ref();
    std::mutex mutex;
    std::condition_variable changed;
    bool otherReturned = false;
    std::size_t notesWhenOtherReturned = 0;
    handler->insideEdit = [&](double value) {
        if (value != 0.73)
            return;
        std::thread other([&] {
            calls.queue({HostCalls::Kind::kPerformEdit, kDraggedId, 0.20});
            calls.run(ref);
            std::lock_guard lock(mutex);
            otherReturned = true;
            notesWhenOtherReturned = handler->notes.size();
            changed.notify_all();
        });
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return otherReturned; });
        lock.unlock();
        other.join();
    };
    std::vector<double> const drag = {0.73, 0.42};
    queueDrag(calls, drag);

    calls.run(ref);

    EXPECT_EQ(notesWhenOtherReturned, 3u) << "begin, /begin and the first edit under way";
    std::vector<std::string> expected = oneAfterAnother(drag);
    expected.insert(expected.end(), {"perform 0.20", "/perform 0.20"});
    EXPECT_EQ(handler->notes, expected);
    EXPECT_EQ(handler->deepest, 1);
    handler->release();
}

TEST(HostCallsTest, OnlyTheHostsThreadDeliversWhatWaits)
{
    // The host enters the controller from its audio thread while nothing
    // is under way: that entry delivers nothing, so the host never takes an
    // edit on two threads at once; its own thread's next entry delivers all.
    HostCalls calls;
    NotingHandler* const handler = NotingHandler::create();
    auto const ref = handler->ref();
    std::vector<double> const drag = {0.42};
    queueDrag(calls, drag);

    std::thread audio([&] { calls.run(ref); });
    audio.join();
    EXPECT_TRUE(handler->notes.empty()) << "delivered on a thread that is not the host's";

    calls.run(ref);
    EXPECT_EQ(handler->notes, oneAfterAnother(drag));

    std::thread named([&] { calls.hostThread(); });
    named.join();
    calls.queue({HostCalls::Kind::kRestart, 4, 0.0});
    calls.run(ref);
    EXPECT_EQ(handler->notes.size(), oneAfterAnother(drag).size()) << "the thread named last is the host's";
    handler->release();
}

} // namespace
