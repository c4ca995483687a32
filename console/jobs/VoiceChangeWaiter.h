#pragma once

#include "console/addresses/AddressCounts.h"
#include "console_export.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ConsoleJobs_vst_kelta_keltb {

// The confirmations of voice changes, one per part: a voice change marks
// its part pending and may wait; the leaf update that sees the part's new
// voice arrive in the model confirms it. Flag and wait share the one mutex
// the confirming thread takes, so a confirmation between the test of the
// flag and the start of the wait is never lost.
class CONSOLE_EXPORT VoiceChangeWaiter {
public:
    static constexpr std::chrono::milliseconds kInstrumentAnswerTime{5000};

    // timeout: the longest wait for a confirmation.
    explicit VoiceChangeWaiter(std::chrono::milliseconds timeout = kInstrumentAnswerTime);

    void setTimeout(std::chrono::milliseconds timeout);
    // Parts outside 0-15 are ignored (never pending).
    void markPending(int part);
    bool isPending(int part) const;
    // Clears the part's flag and wakes its waiter; whether it was pending.
    bool confirm(int part);
    // Waits while the part is pending: true once it is not (at once when it
    // was not), false when the time-out passed first (the flag stays set).
    bool wait(int part);

private:
    std::chrono::milliseconds m_timeout;
    mutable std::mutex m_mutex;
    std::array<bool, ConsoleAddresses_vst_kelta_keltb::kParts> m_pending{};
    std::array<std::condition_variable, ConsoleAddresses_vst_kelta_keltb::kParts> m_done;
};

} // namespace ConsoleJobs_vst_kelta_keltb
