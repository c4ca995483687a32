#pragma once

#include "console/midi/Address.h"
#include "console/midi/RetryTurn.h"

namespace ConsoleBulk_vst_kelta_keltb {

// What a bulk transfer needs of the MIDI receive side and the synchronous
// bulk sender, which are built elsewhere: the receive dispatcher counts
// the instrument's bulk dumps and, when the expected count is reached,
// asks for the next step; the sender drives a whole transfer on a thread
// of its own.
class BulkProtocolPort {
public:
    virtual ~BulkProtocolPort() = default;

    // Whether the receive dispatcher exists.
    virtual bool hasReceiveDispatcher() const = 0;
    // The number of bulk dumps the dispatcher waits for; -1 waits for none.
    virtual void setExpectedReplyCount(int count) = 0;
    // Before a step's messages go out, `again` as a copy of the last
    // step's: an acknowledge that has already arrived answers none of
    // them, however late it is counted, so that one repeated on the way or
    // answering the step's previous sending ends no step. Each sending of
    // a transmitting step owes an acknowledge: the next step waits for
    // them all, or for the retry period to run out.
    virtual void stepGoesOut(bool again) = 0;
    // The step's retry period ran out; `mayRepeat`: whether it may go out
    // again. Whether it goes out again, waits on for the acknowledges of
    // its sendings, the next step goes out (the step was answered and
    // waited for them long enough) or nothing happens.
    virtual J7REditorMidi_vst_kelta_keltb::RetryTurn retryTurn(bool mayRepeat) = 0;
    // From now until the next setExpectedReplyCount, only dumps that answer
    // the bulk dump requests awaited so count, each request's answer once.
    virtual void awaitAnswerTo(const J7REditorMidi_vst_kelta_keltb::Address& request) = 0;
    // The receive thread processes everything still queued.
    virtual void processAllReceived() = 0;
    // What processAllReceived() waits for, begun without waiting; asked
    // again until it tells that it is over (the asking moves it on).
    virtual void beginProcessAllReceived() = 0;
    virtual bool isAllReceivedProcessed() = 0;
    // Starts the synchronous bulk sender; its result.
    virtual int startSynchronousBulkSend() = 0;
    // Tells the synchronous bulk sender, when there is one, that the
    // transfer ended.
    virtual void bulkEnded(bool complete) = 0;
};

} // namespace ConsoleBulk_vst_kelta_keltb
