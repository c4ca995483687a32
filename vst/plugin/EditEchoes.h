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
// backwards while the host's control keeps the newest.
//
// The values sent to the host are kept while the editor's edit is open and
// for kEchoWait after the last send or the edit's end. A delivery equal to
// a kept value is an echo, never taken: it sets nothing, the newest least
// of all (the document holds it already, or a later value). Any other
// delivery is the host's own change, taken at once, the edit open or not
// (the last value set wins). It and a state the host loads (superseded)
// replace the editor's values: echoes of them that come after it are stale,
// refused, and nothing is sent again, until the editor sends anew. The wait
// ends, so that a host that echoes nothing finds no old value in the way of
// its own changes: within it, the host setting a value the editor sent is
// taken for an echo (the two cannot be told apart).
// A host may also write an older value into its own parameter after the
// newest (one host's control catches up late): the older value it then
// delivers is refused and the newest is sent to it once more. That host may
// write its copy only after it delivered the value, and may deliver it from
// a thread of its own (its audio thread), while the newest sent again
// reaches it on its user-interface thread, the only one HostCalls delivers
// on; the two threads' writes meet the copy in either order, so it can still
// end older: an older value refused after the host handed back the newest
// asks, once the edit is closed and the host has delivered nothing for
// kSettleQuiet, to send the newest once more in an edit of its own (settle,
// which the view's timer queues on HostCalls). A new send or the host's own
// change forgets it.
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
