#pragma once

#include "console/midi/Address.h"
#include "console/midi/ReceivedChange.h"
#include "console/midi/RetryTurn.h"
#include "console_export.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace J7REditorMidi_vst_kelta_keltb {

class ReceivePort;
class ReceivedMessage;

// Decides what every message from the instrument means. The pre-receive
// thread calls preMidiReceive (connection watch, early counting of bulk
// replies); the main receive thread calls midiReceive (identity replies,
// the handler chain, then the model through the port's receiveMIDI and
// receiveBulk).
//
// Every handler reads a byte of a message only when the message is long
// enough to hold it: a short message matches nothing and falls through to
// the model, which rejects it. A parameter change of an address that no
// handler reads (most of them: the parts' and voices' parameters) is told
// by its address alone and goes to the model without passing the handlers.
//
// Locks: the received count, the expected reply number, the bulk flags and
// the ignore list change only under the memory API's mutex (the list's
// length is mirrored in an atomic, so that an empty list costs no lock); the mode-change
// count and the mode-answered flag under the dispatcher's own mutex, which
// is always taken after the memory API's, never before (docs/threads.md).
class CONSOLE_EXPORT CMidiReceive : public QObject {
    Q_OBJECT
public:
    // What the sender check of a system-exclusive message reads of the
    // preferences. The receive threads read it once for a run of messages
    // (senderCheck()), not once a message: a port may guard it with the
    // memory API's lock.
    struct SenderCheck {
        bool hasPrefs = false;
        int deviceNumber = 0;
    };

    explicit CMidiReceive(ReceivePort& port);
    ~CMidiReceive() override;

    // The preferences as they are now.
    SenderCheck senderCheck() const;

    // Pre-receive thread: false only for system exclusive failing isValidSysEx.
    bool preMidiReceive(int length, const unsigned char* bytes, bool channelMessage);
    bool preMidiReceive(int length, const unsigned char* bytes, bool channelMessage, const SenderCheck& check);
    // Main receive thread: note messages, identity replies, the handler chain.
    bool midiReceive(int length, const unsigned char* bytes, bool channelMessage);
    bool midiReceive(int length, const unsigned char* bytes, bool channelMessage, const SenderCheck& check);
    // Main receive thread: messages taken together (none empty), in order,
    // each as midiReceive takes it (channel messages are those not starting
    // with F0), but each run of parameter changes that no handler reads (up
    // to kLongestRun of them) goes to the model under one take of the memory
    // API's lock and is announced in one parameterChangesReceive once it is
    // released.
    using Messages = std::span<const std::span<const unsigned char>>;
    static constexpr std::size_t kLongestRun = 64;
    void midiReceive(Messages messages, const SenderCheck& check);

    // F0, the maker, F7 last, preferences present and the device number of preference 0.
    bool isValidSysEx(int length, const unsigned char* bytes) const;
    bool isValidSysEx(int length, const unsigned char* bytes, const SenderCheck& check) const;
    bool rcvHeartBeat(int length, const unsigned char* bytes);
    bool sysExReceive(int length, const unsigned char* bytes);

    // Ask the instrument for the current multi (voice); true when the
    // request went out or waits for the running transfer to end.
    bool requestMultiBulk();
    bool requestVoiceBulk();

    // The mode-change bookkeeping (the caller of modechangeCountInc holds
    // the memory API's mutex).
    void modechangeCountInc();
    void modechangeCountDec();
    int getModeChangeCount() const;
    void clearModeChageCount();
    void clearModeChangeInit();

    void setIgnoreParameterChangeAddress(const Address& address, bool ignore);
    bool isOnline() const;
    // The synchronisation's parameter sender finished a queue now (on the
    // GUI or the main receive thread).
    void setReferenceTime();
    int receivedCount() const;

    // Until the next setExpectedReplyNum only replies that answer a bulk
    // dump request awaited so are counted, each request's once: a reply
    // that comes twice, to a request sent again, counts once. A set's
    // footer counts only after the set's header: a set whose header was
    // lost on the way is no answer (its blocks, found only under their
    // header, went nowhere). The edit buffer's footer (0F 30 pp), which the
    // instrument also sends unasked, counts only as such an answer.
    void awaitAnswerTo(const Address& request);
    // A message from the instrument arrived (the transport's thread, before
    // it is queued): acknowledges are counted as heard.
    void noteArrival(const unsigned char* bytes, int length);
    // Before a step's messages go out, `again` when they are a copy of the
    // last step's, under the memory API's mutex: the acknowledges that
    // have arrived and the main thread has not yet taken answer no dump
    // of the step. They answered what went before, or are copies of one
    // that a lossy link repeated; counted, they would end the step before
    // its own answer. Each sending of a transmitting step owes an
    // acknowledge: once one ends the step, the next step goes out only
    // when the acknowledges of all its sendings have arrived (those that
    // come meanwhile are the step's, and count for nothing) or when as
    // many retry periods as it had sendings have passed since (retryTurn).
    // The sendings went out a period apart, and their answers come as far
    // apart, however late the first one was: so the late acknowledge of a
    // step sent again ends no later step, and one that is lost costs the
    // periods waited.
    void stepGoesOut(bool again);
    // The retry period ran out (the bulk retry timer's thread, under the
    // memory API's mutex); `mayRepeat`: whether the step may go out again.
    // A step held for the acknowledges of its sendings waits another
    // period or is released (NextStep); an answered one is left to the
    // thread that counted its answer. A step that may not go out again
    // owes nothing any more: its answer, when it comes, ends it.
    RetryTurn retryTurn(bool mayRepeat);

public slots:
    void setExpectedReplyNum(int n);
    void bulkEnded();
    void onlineStateChange(int value);

signals:
    // Received parameter changes with a data byte, in order, after the model
    // took them (or refused or ignored them), on the receiving thread,
    // without the memory API's lock. The span lives only while this signal
    // is delivered: connect with Qt::DirectConnection and copy what is kept.
    void parameterChangesReceive(J7REditorMidi_vst_kelta_keltb::ReceivedChanges changes);

private:
    bool sysExReceive(const ReceivedMessage& message, const SenderCheck& check);
    // Takes the unhandled parameter changes from first (already parsed, at
    // next) on under one take of the memory API's lock, then announces them;
    // returns the end of their run.
    Messages::iterator receiveUnhandledRun(const ReceivedMessage& first, Messages::iterator next,
                                           Messages::iterator end, const SenderCheck& check);
    // Whether the message is a valid parameter change that no handler reads.
    bool isUnhandledChange(const ReceivedMessage& message, const SenderCheck& check) const;
    // What the handler chain does with such a change: the model takes it
    // unless it is ignored or the editor is not ready.
    bool receiveUnhandledChange(const ReceivedMessage& message);
    // parameterChangesReceive for a parameter change with a data byte.
    void announce(const ReceivedMessage& message);
    void announce(ReceivedChanges changes);
    // The handler chain reads the message parsed once (ReceivedMessage).
    bool rcvIgnoreParameterChange(const ReceivedMessage& message);
    // Takes every acknowledge, valid or not, so that those taken keep count
    // with those heard.
    bool rcvAcknowledge(const ReceivedMessage& message, const SenderCheck& check);
    bool rcvBulkDump(const ReceivedMessage& message);
    bool rcvUserNameDump(const ReceivedMessage& message, const Address& address);
    bool rcvModeChange(const ReceivedMessage& message);
    bool rcvExtraParameterChange(const ReceivedMessage& message);
    bool rcvQuickSetupParameterChange(const ReceivedMessage& message);
    bool rcvSystemParameterChange(const ReceivedMessage& message);
    bool rcvCompare(const ReceivedMessage& message);
    bool rcvTempoInternalExternal(const ReceivedMessage& message);
    bool rcvFavoritesFlagParameterChange(const ReceivedMessage& message);
    bool rcvCurrentMixChanged(const ReceivedMessage& message);
    bool rcvMixVoiceChanged(const ReceivedMessage& message);
    bool rcvVoiceChanged(const ReceivedMessage& message);
    bool rcvVoiceStore(const ReceivedMessage& message);
    bool rcvOffline(const ReceivedMessage& message);
    bool rcvCurrentMultiStore(const ReceivedMessage& message);
    bool rcvVoiceChange(const ReceivedMessage& message);

    // Under the memory API's mutex: one more counted reply; true when it
    // completes the batch. A dump that does not answer the awaited request
    // is not counted, nor an acknowledge to be ignored or not `valid`. An
    // acknowledge completes a step only once the acknowledges of all its
    // sendings arrived; the last of them releases a step held for them. A
    // step's hold begins (`held`) with the retry period counted anew.
    bool countAcknowledge(bool valid, bool& held);
    // Under the memory API's mutex: the acknowledges that have arrived,
    // noted on arrival or taken without it.
    std::uint64_t acknowledgesArrived() const;
    // Under the memory API's mutex: whether every sending of the step has
    // had its acknowledge.
    bool stepSendingsAcknowledged() const;
    // `unasked`: whether the dump counts when no request is awaited.
    bool countReply(const Address& dump, bool unasked = true);
    // Under the memory API's mutex: notes the header of the awaited set.
    void noteHeader(const Address& header);
    bool requestBulk(int bulkType, bool& pending);
    bool referenceTimeIsRecent() const;
    void sendModeRequestOnce();
    int editorState(short param) const;
    void setEditorState(short param, int value);

    ReceivePort& m_port;
    // The acknowledges that arrived (counted as they are queued), those the
    // main thread took, and
    // of those still to be taken the ones that answer no dump of the
    // current step. The last two under the memory API's mutex.
    std::atomic<std::uint64_t> m_acknowledgesHeard{0};
    std::uint64_t m_acknowledgesTaken = 0;
    std::uint64_t m_acknowledgesToIgnore = 0;
    // The current step's sendings, the acknowledges that had arrived when
    // it first went out, and the retry periods its hold still lasts while
    // its answer came but acknowledges of its sendings are owed (the next
    // step waits; none when not held). Under the memory API's mutex.
    std::uint64_t m_stepSendings = 0;
    std::uint64_t m_acknowledgesBeforeStep = 0;
    std::uint64_t m_holdPeriods = 0;
    // -1 until the first request: unsolicited replies trigger nothing.
    int m_expectedReplyNum = -1;
    int m_receivedCount = 0;
    // The bulk dump requests whose answers are awaited; none while
    // acknowledges are counted or the awaited requests are not known.
    struct AwaitedAnswer {
        Address request;
        bool headerHeard = false;
        bool answered = false;
    };
    std::vector<AwaitedAnswer> m_awaitedAnswers;
    using Clock = std::chrono::steady_clock;
    // Clock::time_point's count, kNoReference until the first queue ended;
    // read by the main receive thread while another thread may set it.
    static constexpr Clock::rep kNoReference = Clock::rep(-1);
    std::atomic<Clock::rep> m_referenceTime{kNoReference};
    bool m_bulkInProgress = false;
    bool m_multiBulkPending = false;
    bool m_voiceBulkPending = false;
    std::vector<Address> m_ignoreList;
    // The ignore list's length, also readable without the lock: a message
    // is looked up in the list only while it holds something.
    std::atomic<std::size_t> m_ignoreCount{0};
    mutable std::recursive_mutex m_mutex;
    int m_modeChangeCount = 0;
    bool m_modeAnswered = false;
};

} // namespace J7REditorMidi_vst_kelta_keltb
