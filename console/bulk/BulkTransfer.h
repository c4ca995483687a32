#pragma once

#include "console/bulk/BulkTransferHost.h"
#include "console/midi/BulkType.h"
#include "console_export.h"

#include <chrono>

namespace ConsoleBulk_vst_kelta_keltb {

// How waitBulk waits: in steps, until more than the limit has passed.
struct BulkWaitLimits {
    std::chrono::milliseconds step{100};
    std::chrono::milliseconds limit{29999};
};

// The memory API's bulk operations: a transfer is prepared (one or more
// lists appended), then walked by steps that the receive dispatcher's reply
// counting, the synchronous bulk sender or the GUI thread trigger. Each
// step reports the progress first; at 100 the transfer is over. A step
// that sent something arms the bulk watchdog; a transmitting step waits
// for one acknowledge, a receiving step for the reply that answers each of
// its requests, so that a request sent again and answered twice counts
// once.
//
// Results: 0 done (a step went out), 1 nothing (left) to do, 0x80000008 a
// missing piece (instrument assistant, preferences, receive dispatcher).
// Prepare, steps, abort and receive take the memory API's lock.
class CONSOLE_EXPORT BulkTransfer {
public:
    explicit BulkTransfer(BulkTransferHost& host, BulkWaitLimits limits = {});

    // Kind 13 stands for the current mode's edit buffer: 3 in voice mode,
    // 0 in a multi mode.
    int prepareBulk(Bulk_vst_kelta_keltb::BulkType kind);
    int prepareBulk(int bank, int number);
    int requestNextBulk();
    int sendNextBulk();
    // The step's retry period ran out: the last step goes out again while
    // its answer is awaited (a few times a step): a receiving step's
    // requests, a transmitting step's block or set. A transmitting step
    // answered while the acknowledges of its other sendings are owed
    // waits for them a period more, or has waited enough: the next step
    // goes out. 0 when something went out or the step waits on, 1 when
    // nothing is to be done. The bulk watchdog runs on from the step, so
    // it still bounds the transfer.
    int repeatStep();
    // Disarms the watchdog, expects no more replies and empties the list.
    int abortBulk();
    // Returns once no synchronisation or bulk transfer runs, processing the
    // Qt events except user input meanwhile, or after the wait limit.
    void waitBulk();
    int allReceivedBulkProcess();
    // What allReceivedBulkProcess() waits for, begun without waiting (for
    // the GUI thread, which must not wait); asked again until it is over.
    int beginAllReceivedProcess();
    bool isAllReceivedProcessed();
    // A received bulk dump into the model; 0x80000008 for anything else.
    int receiveBulk(int length, const void* data);
    int synchronousBulkSendStart();
    Bulk_vst_kelta_keltb::BulkType bulkTypeChecker(Bulk_vst_kelta_keltb::BulkType kind) const;

private:
    template <typename Prepare> int prepare(Prepare&& append);
    // A step with `step` (request or send); `endsOnNothing`: a step that
    // sends nothing disarms the watchdog.
    template <typename Step> int walk(Step&& step, bool endsOnNothing);

    BulkTransferHost& m_host;
    BulkWaitLimits m_limits;
};

} // namespace ConsoleBulk_vst_kelta_keltb
