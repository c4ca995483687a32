#include "vst/plugin/EditEchoes.h"

#include <gtest/gtest.h>

#include <vector>

using VstPlugin_vst_kelta_keltb::EditEchoes;

namespace {

constexpr int kNone = -1;

struct Step {
    enum Op { kOpen, kClose, kSend, kTake } op;
    int value = 0;
    int ms = 0;         // since the case began
    bool taken = false; // what a delivery (kTake) must answer
    int resend = kNone; // and the value it sends the host again
    bool alone = false; // in an edit of its own
};

Step open() { return {Step::kOpen}; }
Step close(int ms) { return {Step::kClose, 0, ms}; }
Step send(int value, int ms = 0) { return {Step::kSend, value, ms}; }
Step take(int value, int ms, bool taken) { return {Step::kTake, value, ms, taken}; }
Step refuse(int value, int ms, int resend = kNone, bool alone = false)
{
    return {Step::kTake, value, ms, false, resend, alone};
}

TEST(EditEchoesTest, TakesTheHostsOwnChangesAndTheNewestEchoAndSendsTheNewestAgainForAnOlder)
{
    int const wait = int(std::chrono::duration_cast<std::chrono::milliseconds>(EditEchoes::kEchoWait).count());
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } const cases[] = {
        {"an older echo during the edit is refused, the newest taken however often",
         {open(), send(80), send(82), refuse(80, 1, 82), take(82, 2, true), take(82, 3, true)}},
        {"the host's own change waits for the edit's end",
         {open(), send(80), refuse(100, 1, 80), close(2), take(100, 3, true)}},
        {"an older echo after the edit, within the wait, is refused",
         {open(), send(80), send(42), close(10), refuse(80, 10 + wait, 42, true), take(42, 10 + wait, true)}},
        {"the newest goes to the host again once until it comes back or another is sent",
         {open(), send(80), send(82), send(42), refuse(80, 1, 42), refuse(82, 2), take(42, 3, true),
          refuse(82, 4, 42), send(40), refuse(82, 5, 40)}},
        {"a host that echoes nothing: after the wait an old value is its own change",
         {open(), send(80), send(42), close(10), take(80, 11 + wait, true)}},
        {"an edit held open keeps its values however long",
         {open(), send(80), send(42), refuse(80, 5 * wait, 42)}},
        {"an edit open before anything was sent has nothing to send again",
         {open(), refuse(100, 1)}},
        {"the host's own change ends the wait for echoes",
         {open(), send(80), send(42), close(1), take(100, 2, true), take(80, 3, true)}},
        {"edits outside a gesture: an older echo is refused, another value taken",
         {send(80), send(42), refuse(80, 1, 42, true), take(100, 2, true)}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EditEchoes echoes;
        EditEchoes::Clock::time_point const start = EditEchoes::Clock::now();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Step const& step = c.steps[i];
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
            case Step::kTake: {
                EditEchoes::Verdict const verdict = echoes.judge(step.value, at);
                EXPECT_EQ(verdict.take, step.taken) << "step " << i << ", value " << step.value;
                EXPECT_EQ(verdict.resend.value_or(kNone), step.resend) << "step " << i;
                if (verdict.resend)
                    EXPECT_EQ(verdict.resendAlone, step.alone) << "step " << i;
                break;
            }
            }
        }
    }
}

} // namespace
