#include "vst/plugin/EditEchoes.h"

#include <gtest/gtest.h>

#include <vector>

using VstPlugin_vst_kelta_keltb::EditEchoes;

namespace {

struct Step {
    enum Op { kOpen, kClose, kSend, kTake } op;
    int value = 0;
    int ms = 0;         // since the case began
    bool taken = false; // what a delivery (kTake) must answer
};

Step open() { return {Step::kOpen}; }
Step close(int ms) { return {Step::kClose, 0, ms}; }
Step send(int value, int ms = 0) { return {Step::kSend, value, ms}; }
Step take(int value, int ms, bool taken) { return {Step::kTake, value, ms, taken}; }

TEST(EditEchoesTest, TakesTheHostsOwnChangesAndTheNewestEchoOnly)
{
    int const wait = int(std::chrono::duration_cast<std::chrono::milliseconds>(EditEchoes::kEchoWait).count());
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } const cases[] = {
        {"an older echo during the edit is refused, the newest taken however often",
         {open(), send(80), send(82), take(80, 1, false), take(82, 2, true), take(82, 3, true)}},
        {"the host's own change waits for the edit's end",
         {open(), send(80), take(100, 1, false), close(2), take(100, 3, true)}},
        {"an older echo after the edit, within the wait, is refused",
         {open(), send(80), send(42), close(10), take(80, 10 + wait, false), take(42, 10 + wait, true)}},
        {"a host that echoes nothing: after the wait an old value is its own change",
         {open(), send(80), send(42), close(10), take(80, 11 + wait, true)}},
        {"an edit held open keeps its values however long",
         {open(), send(80), send(42), take(80, 5 * wait, false)}},
        {"the host's own change ends the wait for echoes",
         {open(), send(80), send(42), close(1), take(100, 2, true), take(80, 3, true)}},
        {"edits outside a gesture: an older echo is refused, another value taken",
         {send(80), send(42), take(80, 1, false), take(100, 2, true)}},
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
            case Step::kTake:
                EXPECT_EQ(echoes.takes(step.value, at), step.taken) << "step " << i << ", value " << step.value;
                break;
            }
        }
    }
}

} // namespace
