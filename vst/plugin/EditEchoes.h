#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace VstPlugin_vst_kelta_keltb {

// One parameter's edits on their way to the host and back. A host may hand
// every edit the editor made back to the plug-in, late and more than once
// (through the processor and through the controller): by then the editor
// has moved on, and an older value taken into the document would move it
// backwards while the host's control keeps the newest. The record keeps the
// values sent while the edit is open and for kEchoWait after the last send
// or the edit's end; past that it keeps nothing, so a host that echoes
// nothing finds no old value in the way of its own changes.
//
// What becomes of a value the host delivers (judge):
//
//   the value delivered (first row that fits) | verdict
//   ------------------------------------------+-----------------------------
//   a kept one after the host's own change or | stale: refused, nothing sent
//   a state it loaded (superseded), until the |
//   editor sends anew                         |
//   the newest kept                           | an echo: refused, sets
//                                             | nothing
//   an older kept, first since the newest was | refused; the newest sent once
//   sent or handed back                       | more (in an edit of its own
//                                             | when none is open)
//   an older kept, again                      | refused, nothing sent
//   any other value, the edit open or not     | the host's own change: taken
//
// Within the wait the host setting a value the editor sent is taken for an
// echo (the two cannot be told apart).
//
// And when the timer asks (settle): an older value refused after the host
// handed the newest back means the host may have written its copy late, from
// another thread (its audio thread) than the one the newest was sent again
// on; once the edit is closed and the host has delivered nothing for
// kSettleQuiet, the newest goes once more in an edit of its own. A new send
// or the host's own change forgets it.
//
// Which of two values the host gave is the newer is not decided here but by
// the order of their arrival (ArrivalOrder, EditorParameter).
//
// Threads: any; each call holds the record's lock alone.
class EditEchoes {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kEchoWait = std::chrono::seconds(2);
    // How long the host delivers nothing before the newest is settled.
    static constexpr Clock::duration kSettleQuiet = std::chrono::milliseconds(100);
    // Values kept at most; the oldest gives way.
    static constexpr std::size_t kMostKept = 512;

    // What becomes of a value the host delivers.
    struct Verdict {
        bool take = false;
        // A refused older value tells that the host's parameter may hold it:
        // the newest value sent, to send once more, inside an edit of its
        // own when resendAlone. Once until the host hands the newest back
        // or the editor sends again, so that echoes of echoes stay few.
        std::optional<int> resend;
        bool resendAlone = false;
    };

    void opened();
    void closed(Clock::time_point now);
    void sent(int value, Clock::time_point now);
    // A value other than the editor's holds the parameter now (a state the host loaded).
    void superseded();
    // Takes the host's own change, never an echo. Asked again for the same
    // value, the same take while nothing else happened.
    Verdict judge(int value, Clock::time_point now);
    // The newest value sent, to send once more in an edit of its own, when
    // the host may hold an older one and has gone quiet; once a refusal.
    std::optional<int> settle(Clock::time_point now);

private:
    Verdict refuse();
    // Out of an edit and past the wait, the kept values are forgotten.
    void forgetAfterWait(Clock::time_point now);

    std::mutex m_lock;
    std::deque<int> m_sent; // oldest first
    bool m_open = false;
    bool m_resent = false; // since the last send or the newest came back
    bool m_newestBack = false; // the host handed back the newest since it was sent
    bool m_unsettled = false; // an older value refused after that, since the last settling
    bool m_superseded = false; // the host's own value or state came after the last send
    Clock::time_point m_lastActivity{};
    Clock::time_point m_lastDelivery{};
};

} // namespace VstPlugin_vst_kelta_keltb
