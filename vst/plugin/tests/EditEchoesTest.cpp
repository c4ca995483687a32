/*
 * Plays scripted gestures against an EditEchoes record and checks the answers it gives. Each case
 * is a list of steps built by the small functions below; play() runs the list on a record of its
 * own, feeding in edits and host deliveries and comparing verdicts and resends with what the step
 * expects. Time is handed in as an argument, so long waits pass without sleeping. The first test
 * is about judging delivered values, the second about the later question whether to send the
 * newest value once more.
 */
#include "vst/plugin/EditEchoes.h"

#include <gtest/gtest.h>

#include <vector>

using VstPlugin_vst_kelta_keltb::EditEchoes;

namespace {

// Stands for an empty optional in the expectations, which play() compares through value_or(kNone);
// a case must therefore not use -1 as a real parameter value.
constexpr int kNone = -1;

// Which fields count depends on op: value is read for kSend and kTake, ms for all but kOpen and
// kSupersede, resend for kTake and kSettle, taken and alone for kTake. The functions below fill
// the fields by position, so their order matters.
struct Step {
    enum Op { kOpen, kClose, kSend, kTake, kSettle, kSupersede } op;
    int value = 0;
    int ms = 0;         // since the case began
    bool taken = false; // what a delivery (kTake) must answer
    int resend = kNone; // and the value it sends the host again
    bool alone = false; // in an edit of its own
};

Step open() { return {Step::kOpen}; }
Step close(int ms) { return {Step::kClose, 0, ms}; }
Step send(int value, int ms = 0) { return {Step::kSend, value, ms}; }
// Also expects that no resend comes with the verdict, since resend stays kNone.
Step take(int value, int ms, bool taken) { return {Step::kTake, value, ms, taken}; }
// The cases pass alone as true where the resend falls outside an open edit: between open() and
// close() it is refuse(80, 1, 82), after close(10) it is refuse(80, 10 + wait, 42, true).
Step refuse(int value, int ms, int resend = kNone, bool alone = false)
{
    return {Step::kTake, value, ms, false, resend, alone};
}
// The newest value sent, handed back: it sets nothing and asks for nothing.
Step echo(int value, int ms) { return refuse(value, ms); }
// A state the host loaded holds the parameter.
Step supersede() { return {Step::kSupersede}; }
// The timer's question at ms: the value to send once more, or kNone.
Step settle(int ms, int resend = kNone) { return {Step::kSettle, 0, ms, false, resend}; }

// Plays the steps on a new record, each at its time since the start.
void play(const std::vector<Step>& steps)
{
    EditEchoes echoes;
    // Read once, so the steps are exact offsets from one moment and a slow machine can't push a
    // case across a limit.
    EditEchoes::Clock::time_point const start = EditEchoes::Clock::now();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step const& step = steps[i];
        auto const at = start + std::chrono::milliseconds(step.ms);
        switch (step.op) {
        case Step::kOpen:
            echoes.opened();
            break;
        case Step::kClose:
            echoes.closed(at);
            break;
        case Step::kSend:
            echoes.sent(step.value, at);
            break;
        case Step::kSupersede:
            echoes.superseded();
            break;
        case Step::kSettle:
            // A mismatch doesn't stop the case, so later failures in the same list may follow from
            // the first.
            EXPECT_EQ(echoes.settle(at).value_or(kNone), step.resend) << "step " << i;
            break;
        case Step::kTake: {
            EditEchoes::Verdict const verdict = echoes.judge(step.value, at);
            EXPECT_EQ(verdict.take, step.taken) << "step " << i << ", value " << step.value;
            EXPECT_EQ(verdict.resend.value_or(kNone), step.resend) << "step " << i;
            // Without a resend there is nothing to send alone, so the flag is left unchecked.
            if (verdict.resend) {
                EXPECT_EQ(verdict.resendAlone, step.alone) << "step " << i;
            }
            break;
        }
        }
    }
}

TEST(EditEchoesTest, TakesTheHostsOwnChangesNoEchoAndSendsTheNewestAgainForAnOlder)
{
    int const wait = int(std::chrono::duration_cast<std::chrono::milliseconds>(EditEchoes::kEchoWait).count());
    // The wait counts from the close and includes its last millisecond: with close(10), the old 80
    // is refused at 10 + wait and taken as the host's own at 11 + wait. A resend is asked for
    // once: after 80, 82 and 42 are sent, refusing 80 asks for 42, refusing 82 then asks for
    // nothing, and once 42 has come back, refusing 82 asks for 42 again.
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } const cases[] = {
        {"an older echo during the edit is refused and the newest sent again; the newest sets nothing, however often",
         {open(), send(80), send(82), refuse(80, 1, 82), echo(82, 2), echo(82, 3)}},
        {"the host's own change is taken during the edit too, and the edit's echoes after it are stale",
         {open(), send(80), take(100, 1, true), refuse(80, 2), close(3), take(101, 4, true)}},
        {"an older echo after the edit, within the wait, is refused",
         {open(), send(80), send(42), close(10), refuse(80, 10 + wait, 42, true), echo(42, 10 + wait)}},
        {"the newest goes to the host again once until it comes back or another is sent",
         {open(), send(80), send(82), send(42), refuse(80, 1, 42), refuse(82, 2), echo(42, 3),
          refuse(82, 4, 42), send(40), refuse(82, 5, 40)}},
        {"a host that echoes nothing: after the wait an old value is its own change",
         {open(), send(80), send(42), close(10), take(80, 11 + wait, true)}},
        {"an edit held open keeps its values however long",
         {open(), send(80), send(42), refuse(80, 5 * wait, 42)}},
        {"the host's own change in an edit that sent nothing yet is taken",
         {open(), take(100, 1, true)}},
        {"the host's own change makes later echoes stale until the editor sends again",
         {open(), send(80), send(42), close(1), take(100, 2, true), refuse(80, 3), refuse(42, 4),
          take(101, 5, true), send(50, 6), refuse(80, 7, 50, true)}},
        {"a state the host loaded makes later echoes stale, the newest too",
         {open(), send(80), send(42), close(1), supersede(), refuse(42, 2), refuse(80, 3), take(100, 4, true)}},
        {"edits outside a gesture: an older echo is refused, another value taken",
         {send(80), send(42), refuse(80, 1, 42, true), take(100, 2, true)}},
    };
    for (auto const& c : cases) {
        // Names the case in a failure, since play() itself reports just the step's index.
        SCOPED_TRACE(c.what);
        play(c.steps);
    }
}

TEST(EditEchoesTest, SettlesTheNewestWhenAnOlderValueCameBackAfterItOnceTheEditIsClosedAndTheHostQuiet)
{
    int const quiet = int(std::chrono::duration_cast<std::chrono::milliseconds>(EditEchoes::kSettleQuiet).count());
    int const wait = int(std::chrono::duration_cast<std::chrono::milliseconds>(EditEchoes::kEchoWait).count());
    // Quiet counts from the host's last delivery: with echo(42, 4) the question at 4 + quiet - 1
    // yields nothing, at 4 + quiet it yields 42, and a millisecond later nothing. Closing doesn't
    // restart it: close(3 + quiet) and a settle in the same millisecond give 42. The case that
    // asks at 2 + wait proves something only while kEchoWait is longer than kSettleQuiet;
    // otherwise the host wouldn't have been quiet long enough anyway.
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } const cases[] = {
        {"an older value after the host handed back the newest: the newest once the host is quiet, once",
         {open(), send(48), send(42), close(1), echo(42, 2), refuse(48, 3, 42, true), echo(42, 4),
          settle(4 + quiet - 1), settle(4 + quiet, 42), settle(5 + quiet)}},
        {"an older value before the newest came back: the newest is still on its way",
         {open(), send(48), send(42), close(1), refuse(48, 2, 42, true), echo(42, 3), settle(3 + quiet)}},
        {"nothing older came back: nothing to settle",
         {open(), send(48), send(42), close(1), echo(42, 2), settle(2 + quiet)}},
        {"not while the edit is open, however quiet the host",
         {open(), send(48), send(42), echo(42, 1), refuse(48, 2, 42), settle(2 + quiet), close(3 + quiet),
          settle(3 + quiet, 42)}},
        {"each older value after a settling asks for one more",
         {open(), send(48), send(42), close(1), echo(42, 2), refuse(48, 3, 42, true), settle(3 + quiet, 42),
          echo(42, 4 + quiet), refuse(48, 5 + quiet, 42, true), settle(5 + quiet),
          settle(5 + 2 * quiet, 42)}},
        {"a value sent since supersedes the older one",
         {open(), send(48), send(42), close(1), echo(42, 2), refuse(48, 3, 42, true), send(40, 4),
          settle(4 + quiet)}},
        {"after the wait for echoes nothing is settled",
         {open(), send(48), send(42), close(1), echo(42, 2), refuse(48, 3, 42, true), settle(2 + wait)}},
        {"the host's own change after the edit: nothing to settle",
         {open(), send(48), send(42), close(1), echo(42, 2), refuse(48, 3, 42, true), take(100, 4, true),
          settle(4 + quiet)}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        play(c.steps);
    }
}

} // namespace
