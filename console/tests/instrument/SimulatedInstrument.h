#pragma once

#include "console/tests/instrument/InstrumentMemory.h"
#include "console/tests/instrument/MessageAssembler.h"

#include "framework/transport/VirtualMidiDriver.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace InstrumentSim {

using Transport_vst_kelta_keltb::MidiEndpoint;
using Transport_vst_kelta_keltb::VirtualMidiDriver;

// The instrument as a device of the in-process MIDI service: four input and
// four output ports named as the instrument's ("Orvane KELTA/KELTB Port1"
// to "Port4"), a byte memory by instrument address (InstrumentMemory), and
// its side of the protocol:
//  - the universal identity request gets the 15-byte identity reply;
//  - a parameter request gets a parameter change with the bytes at the
//    address (the active-sense probe 70 00 06 always answers);
//  - a parameter change is written to memory (a voice block's, in a multi
//    mode, to the voice of the part that the part-set control 0D 00 00
//    selects; see InstrumentMemory); a mode change (0A 00 01),
//    also asked for with a parameter change request, is answered with the
//    new mode; any parameter change request is answered with the value;
//  - a bulk dump request gets the table's blocks for the address (header,
//    data, footer, or one block) as dumps of what memory holds;
//  - bulk dumps are written to memory (a header opens a set, the footer
//    closes it) and a closed set or a single block is acknowledged; a
//    mixing voice sent as an empty set with bit 6 of its number set
//    (0E 31 4p ... 0F 31 4p) is removed;
//  - a heartbeat (a parameter change of 70 01 00) every period.
// Replies leave on the port the request came in on; heartbeats, panel
// changes and raw messages on port 4. Messages for another device number
// or maker are not answered. With pacing, each direction carries a byte
// every 320 us as a MIDI cable at 31,250 baud does: a message is taken in
// when its last byte would have arrived and leaves when its last byte would
// have been sent.
//
// It can fall silent (it takes messages in but answers and sends nothing),
// be unplugged (its ports disappear from the service), spoil the checksum
// of its dumps, lose its answers to a bulk request, and sit behind a lossy
// link that loses and repeats messages in both directions. What it could not
// place or answer is kept as faults, so that tests see where the editor and
// the table disagree.
class SimulatedInstrument {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kPortCount = 4;
    static constexpr int kEditorPort = 4;
    static constexpr std::chrono::microseconds kByteTime{320};

    // The instrument's port 1 to 4 (the same names in both directions).
    static MidiEndpoint port(int number);

    struct Traffic {
        long long bytesIn = 0;
        long long bytesOut = 0;
        int messagesIn = 0;
        int messagesOut = 0;
    };

    // Plugged in from the start.
    explicit SimulatedInstrument(std::shared_ptr<VirtualMidiDriver> service);
    ~SimulatedInstrument();

    SimulatedInstrument(const SimulatedInstrument&) = delete;
    SimulatedInstrument& operator=(const SimulatedInstrument&) = delete;

    InstrumentMemory& memory() { return m_memory; }

    void plugIn();
    // Its ports disappear; what is under way is lost.
    void unplug();
    void setDeviceNumber(int device);
    // The member code and firmware version of its identity reply.
    void setIdentity(const std::array<unsigned char, 2>& member, unsigned char version);
    void setMode(unsigned char mode);
    unsigned char mode();
    // A heartbeat every period; zero sends none (the default).
    void setHeartbeatPeriod(std::chrono::milliseconds period);
    // One byte each way every byteTime (kByteTime: a MIDI cable); zero: as
    // fast as the service carries them (the default).
    void setPacing(std::chrono::nanoseconds byteTime);
    void setSilent(bool silent);
    void setSpoiledChecksums(bool spoiled);
    // The answers to the next `times` bulk requests of `request` are lost
    // on the way: the instrument takes the request in and sends nothing.
    void loseAnswersTo(const InstrumentAddress& request, int times);
    // Each message, in each direction, is lost on the way with a chance of
    // one in `period`, and arrives twice, at once after itself (in the same
    // packet, to the editor), with the same chance, as on a link that misses cycles, when the rule allows
    // (it is told every message in order and whether it goes to the
    // instrument; without it any may be lost or repeated). The chances are
    // drawn from a fixed seed. Zero: no loss by chance. The rule may also
    // decide a message's fate itself, with or without a period: lost, or
    // held back for a delay while the messages after it pass.
    struct LinkFate {
        bool mayLose = true;
        bool mayRepeat = true;
        bool lose = false;
        bool repeat = false;
        std::chrono::milliseconds delay{0};
    };
    using LinkRule = std::function<LinkFate(const QByteArray& message, bool toInstrument)>;
    void setLossyLink(int period, LinkRule rule = {});
    struct LinkFaults {
        int lost = 0;
        int repeated = 0;
    };
    LinkFaults linkFaults() const;

    // A value changed on the instrument's panel: written to memory and told
    // to the editor as a parameter change; a voice block's change in a multi
    // mode behind the part-set control of the part whose voice it changed.
    void changeOnPanel(const InstrumentAddress& address, const QByteArray& data);
    // A part chosen on the panel: the part-set control, told to the editor.
    void selectPartOnPanel(unsigned char part);
    // Sends the messages as they are, in order, on `port`.
    void send(const std::vector<QByteArray>& messages, int port = kEditorPort);

    Traffic traffic() const;
    void resetTraffic();
    // Every message the editor sent, in order (channel messages included);
    // with a limit, the latest of them.
    std::vector<QByteArray> received() const;
    // For an instrument that lives as long as a person's session: keeps at
    // least the last `limit` messages received and at most twice as many,
    // forgetting the oldest (0, as made: all).
    void keepReceived(std::size_t limit);
    // Waits until the condition on the received messages holds. The
    // condition is tested under the instrument's lock when a message was
    // received and when rouseReceivedWaiters() is called, nothing else.
    bool waitForReceived(const std::function<bool(const std::vector<QByteArray>&)>& condition,
                         std::chrono::milliseconds timeout) const;
    // Without end: for a watcher whose condition also holds a state of its
    // own, which it rouses the waiters to test once it changed it. The
    // condition is also given how many messages were received before the
    // first one it is shown (the ones forgotten under keepReceived).
    void waitForReceived(const std::function<bool(const std::vector<QByteArray>&, std::size_t)>& condition) const;
    void rouseReceivedWaiters() const;
    // Waits until everything scheduled to leave has left.
    bool waitIdle(std::chrono::milliseconds timeout) const;
    std::vector<QString> faults() const;

private:
    struct Timed {
        Clock::time_point due;
        int port;
        QByteArray bytes;
    };

    void arrived(int port, const unsigned char* data, int length);
    void run();
    // Under the lock: the replies to one message from the editor.
    void answer(int port, const QByteArray& message);
    void answerDump(int port, const AddressedMessage& dump, const QByteArray& message);
    void answerBulkRequest(int port, const InstrumentAddress& address);
    void answerMixingVoiceRemoval(int port, const InstrumentAddress& address);
    void schedule(int port, const QByteArray& bytes);
    void fault(const QString& what);
    // One direction of the lossy link; passage tells how often a message
    // passes it (0, 1 or 2) and how long it is held back.
    struct LossyDirection {
        std::mt19937 random;
    };
    struct Passage {
        int copies = 1;
        std::chrono::milliseconds delay{0};
    };
    Passage passage(LossyDirection& direction, const QByteArray& message, bool toInstrument);
    // Under the lock: the copies of a message held back on the link until `due`.
    void holdBack(Clock::time_point due, bool toInstrument, int port, const QByteArray& bytes);
    // Under the lock, released while the service carries them.
    void emitToEditor(int port, const QByteArray& bytes, std::unique_lock<std::mutex>& lock);

    std::shared_ptr<VirtualMidiDriver> m_service;
    InstrumentMemory m_memory;
    std::array<MessageAssembler, kPortCount> m_assemblers;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable std::condition_variable m_receivedGrew;
    std::deque<Timed> m_inbox;
    std::deque<Timed> m_outbox;
    // Messages held back on the link, by when they go on.
    struct HeldBack {
        bool toInstrument;
        int port;
        QByteArray bytes;
    };
    std::multimap<Clock::time_point, HeldBack> m_heldBack;
    Clock::time_point m_inLineFree{};
    Clock::time_point m_outLineFree{};
    Clock::time_point m_nextHeartbeat{};
    std::chrono::milliseconds m_heartbeatPeriod{0};
    bool m_plugged = false;
    std::chrono::nanoseconds m_byteTime{0};
    bool m_silent = false;
    bool m_spoiled = false;
    bool m_sending = false;
    bool m_stop = false;
    int m_device = 0;
    std::array<unsigned char, 2> m_member;
    unsigned char m_version = 1;
    std::optional<InstrumentAddress> m_openSet;
    std::map<InstrumentAddress, int> m_answersToLose;
    int m_lossPeriod = 0;
    LinkRule m_linkRule;
    LossyDirection m_toInstrument;
    LossyDirection m_toEditor;
    LinkFaults m_linkFaults;
    Traffic m_traffic;
    std::vector<QByteArray> m_received;
    std::size_t m_receivedLimit = 0;
    std::size_t m_receivedForgotten = 0;
    std::vector<QString> m_faults;
    std::thread m_thread;
};

} // namespace InstrumentSim
