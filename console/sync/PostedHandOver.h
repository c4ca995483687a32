#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace ConsoleSync_vst_kelta_keltb {

// A call posted to another thread through Qt's event queue, handed over so
// that the thread checker (ThreadSanitizer) sees everything the posting
// thread did before the post as done before the call. Qt's queue orders
// the two under a lock of its own, which the checker cannot see (Qt is not
// built for it): each post counts one atomic up with release order, and
// each call reads it with acquire order before it runs. The object outlives
// every call it wraps (a member of the object the calls belong to).
class PostedHandOver {
public:
    // On the posting thread, for the post that follows at once. The wrapped
    // call is handed to the post as it is (not as a function object made
    // here), so that the post's own copy of it is the one the checker's
    // rules for Qt's queued calls know.
    auto wrap(std::function<void()> call)
    {
        m_posts.fetch_add(1, std::memory_order_release);
        return [this, call = std::move(call)] {
            static_cast<void>(m_posts.load(std::memory_order_acquire));
            call();
        };
    }

private:
    std::atomic<std::uint64_t> m_posts{0};
};

} // namespace ConsoleSync_vst_kelta_keltb
