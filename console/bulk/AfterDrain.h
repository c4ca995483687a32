#pragma once

#include "console_export.h"

#include <QTimer>

#include <deque>
#include <functional>

namespace ConsoleBulk_vst_kelta_keltb {

// Goes on after a transfer once the receive queue is worked off and quiet
// (half a second after the instrument's last message), without the GUI
// thread waiting for it: then() begins the drain and runs its call at once
// when nothing is left to drain, else from a look at the drain every
// kLookMs. What the owner is told while a drain is awaited it hands to
// held(), which keeps it for after the call, in the order it came, as it
// would have run had the thread waited.
//
// Lives on the GUI thread, a member of its owner: what it keeps goes with
// it, and its look at the drain (a child of the owner) moves with the owner
// to another thread.
class CONSOLE_EXPORT AfterDrain {
public:
    static constexpr int kLookMs = 5;

    // `begin` begins the drain, `processed` tells whether it is over (and
    // may move it on).
    AfterDrain(QObject& owner, std::function<void()> begin, std::function<bool()> processed);

    void then(std::function<void()> call);
    // While a drain is awaited: keeps the call (true); else false.
    bool held(std::function<void()> call);
    bool isAwaiting() const { return static_cast<bool>(m_then); }

private:
    void look();

    std::function<void()> m_begin;
    std::function<bool()> m_processed;
    // What runs once the awaited drain is over (empty when none is), and
    // the calls kept meanwhile.
    std::function<void()> m_then;
    std::deque<std::function<void()>> m_held;
    QTimer m_look;
};

} // namespace ConsoleBulk_vst_kelta_keltb
