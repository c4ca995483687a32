/*
 * Plays the instrument's side of the MIDI exchange on a thread of its own. Bytes from the service
 * are cut into messages in arrived(), pass the lossy link and wait in the inbox; run() takes them
 * out when due, lets answer() update memory and queue replies, and sends the outbox through the
 * link back to the service. Queues, link state and records share one mutex, which the private
 * methods other than run() and arrived() expect to be held. The service is called with it
 * released, since arrived() locks it again.
 */
#include "console/tests/instrument/SimulatedInstrument.h"

#include "console/midi/CIdentityRequest.h"

namespace InstrumentSim {

namespace {

constexpr InstrumentAddress kModeWithoutChange{0x70, 0x06, 0x00};
constexpr InstrumentAddress kActiveSense{0x70, 0x00, 0x06};
constexpr InstrumentAddress kHeartbeat{0x70, 0x01, 0x00};
constexpr unsigned char kDump = 0x00;
constexpr unsigned char kChange = 0x10;
constexpr unsigned char kDumpRequest = 0x20;
constexpr unsigned char kRequest = 0x30;
constexpr unsigned char kChangeRequest = 0x40;

QString hex(const InstrumentAddress& address)
{
    return QStringLiteral("%1 %2 %3")
        .arg(address[0], 2, 16, QLatin1Char('0'))
        .arg(address[1], 2, 16, QLatin1Char('0'))
        .arg(address[2], 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

MidiEndpoint SimulatedInstrument::port(int number)
{
    return {QStringLiteral("Orvane KELTA/KELTB"), QStringLiteral("Port%1").arg(number)};
}

// The thread is declared as the last member, so run() starts on fully built queues, mutex and
// flags.
SimulatedInstrument::SimulatedInstrument(std::shared_ptr<VirtualMidiDriver> service)
    : m_service(std::move(service)), m_member{KELTA_IDENTITY_MEMBER_CODE_1, KELTA_IDENTITY_MEMBER_CODE_2},
      m_thread([this] { run(); })
{
    plugIn();
}

// Unplugging comes first, so that no new input is accepted while the thread ends. The stop flag is
// set under the lock, so that run() cannot miss the wake-up between testing the flag and going to
// sleep.
SimulatedInstrument::~SimulatedInstrument()
{
    unplug();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_changed.notify_all();
    }
    m_thread.join();
}

void SimulatedInstrument::plugIn()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_plugged)
            return;
        m_plugged = true;
        // Half a message or an open set from before the ports went away must not be completed by
        // what comes after. The memory keeps its contents.
        m_assemblers = {};
        m_openSet.reset();
    }
    for (int number = 1; number <= kPortCount; ++number) {
        m_service->listen(port(number), [this, number](const unsigned char* data, int length) {
            arrived(number, data, length);
        });
        m_service->addDestination(port(number));
        m_service->addSource(port(number));
    }
}

void SimulatedInstrument::unplug()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_plugged)
            return;
        // From here on arrived() drops its input, so bytes that still come while the ports are
        // being removed cannot refill the emptied inbox.
        m_plugged = false;
        m_inbox.clear();
        m_outbox.clear();
        m_heldBack.clear();
        m_changed.notify_all();
    }
    for (int number = 1; number <= kPortCount; ++number) {
        m_service->remove(port(number));
        m_service->listen(port(number), {});
    }
}

void SimulatedInstrument::setDeviceNumber(int device)
{
    std::lock_guard lock(m_mutex);
    m_device = device & 0x0F;
}

void SimulatedInstrument::setIdentity(const std::array<unsigned char, 2>& member, unsigned char version)
{
    std::lock_guard lock(m_mutex);
    m_member = member;
    m_version = version;
}

void SimulatedInstrument::setMode(unsigned char mode)
{
    m_memory.writeParameter(kModeAddress, QByteArray(1, char(mode)));
}

unsigned char SimulatedInstrument::mode()
{
    return static_cast<unsigned char>(m_memory.readParameter(kModeAddress, 1).at(0));
}

void SimulatedInstrument::setHeartbeatPeriod(std::chrono::milliseconds period)
{
    std::lock_guard lock(m_mutex);
    m_heartbeatPeriod = period;
    // The first heartbeat is due at once, and the wake-up makes run() work out its sleep anew.
    m_nextHeartbeat = Clock::now();
    m_changed.notify_all();
}

void SimulatedInstrument::setPacing(std::chrono::nanoseconds byteTime)
{
    std::lock_guard lock(m_mutex);
    m_byteTime = byteTime;
}

void SimulatedInstrument::setSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
    if (silent)
        m_outbox.clear();
    m_nextHeartbeat = Clock::now();
    m_changed.notify_all();
}

void SimulatedInstrument::setSpoiledChecksums(bool spoiled)
{
    std::lock_guard lock(m_mutex);
    m_spoiled = spoiled;
}

void SimulatedInstrument::loseAnswersTo(const InstrumentAddress& request, int times)
{
    std::lock_guard lock(m_mutex);
    // Replaces the count left from an earlier call and does not add to it.
    m_answersToLose[request] = times;
}

void SimulatedInstrument::setLossyLink(int period, LinkRule rule)
{
    std::lock_guard lock(m_mutex);
    m_lossPeriod = period;
    m_linkRule = std::move(rule);
    // Each direction has its own generator with a fixed seed: the same traffic meets the same
    // faults, and what flows one way does not shift the draws of the other.
    m_toInstrument.random.seed(1);
    m_toEditor.random.seed(2);
}

SimulatedInstrument::LinkFaults SimulatedInstrument::linkFaults() const
{
    std::lock_guard lock(m_mutex);
    return m_linkFaults;
}

// Decides what the link does with one message. Loss is settled before repetition, so a message is
// never both. With a period of 4, turn() draws 0 to 3: on average one message in four is lost, and
// one in four of the rest is repeated. A period of 1 loses each message that the rule allows to be
// lost.
SimulatedInstrument::Passage SimulatedInstrument::passage(LossyDirection& direction, const QByteArray& message,
                                                          bool toInstrument)
{
    if (m_lossPeriod <= 0 && !m_linkRule)
        return {};
    // Asked of every message, so that the rule may follow what passes.
    LinkFate const fate = m_linkRule ? m_linkRule(message, toInstrument) : LinkFate{};
    Passage passage{.delay = fate.delay};
    // With a rule but no period the range must still be valid, hence the lower bound of 1.
    std::uniform_int_distribution<int> turn(0, std::max(m_lossPeriod, 1) - 1);
    const bool chance = m_lossPeriod > 0;
    if (fate.lose || (chance && turn(direction.random) == 0 && fate.mayLose)) {
        ++m_linkFaults.lost;
        passage.copies = 0;
    } else if (fate.repeat || (chance && turn(direction.random) == 0 && fate.mayRepeat)) {
        ++m_linkFaults.repeated;
        passage.copies = 2;
    }
    return passage;
}

void SimulatedInstrument::holdBack(Clock::time_point due, bool toInstrument, int port, const QByteArray& bytes)
{
    // The map sorts by time and keeps the order of insertion for equal times. The wake-up lets
    // run() shorten a sleep that would pass this time.
    m_heldBack.emplace(due, HeldBack{toInstrument, port, bytes});
    m_changed.notify_all();
}

void SimulatedInstrument::emitToEditor(int port, const QByteArray& bytes, std::unique_lock<std::mutex>& lock)
{
    // The flag keeps waitIdle() waiting while the message is in no queue and the lock is open.
    // Other threads may change the queues meanwhile, so the bytes must not be a reference into one
    // of them; run() moves them out first.
    m_sending = true;
    lock.unlock();
    m_service->emitFrom(SimulatedInstrument::port(port), bytes);
    lock.lock();
    m_sending = false;
    m_changed.notify_all();
}

void SimulatedInstrument::changeOnPanel(const InstrumentAddress& address, const QByteArray& data)
{
    // Under the lock, so that no part-set control from the editor comes
    // between the write and the part told.
    std::lock_guard lock(m_mutex);
    m_memory.writeParameter(address, data);
    if (const std::optional<unsigned char> part = m_memory.voicePartOf(address))
        schedule(kEditorPort, parameterChange(m_device, kPartSetControl, QByteArray(1, char(*part))));
    schedule(kEditorPort, parameterChange(m_device, address, data));
}

void SimulatedInstrument::selectPartOnPanel(unsigned char part)
{
    std::lock_guard lock(m_mutex);
    m_memory.writeParameter(kPartSetControl, QByteArray(1, char(part)));
    schedule(kEditorPort, parameterChange(m_device, kPartSetControl, QByteArray(1, char(part))));
}

void SimulatedInstrument::send(const std::vector<QByteArray>& messages, int port)
{
    std::lock_guard lock(m_mutex);
    for (const QByteArray& message : messages)
        schedule(port, message);
}

SimulatedInstrument::Traffic SimulatedInstrument::traffic() const
{
    std::lock_guard lock(m_mutex);
    return m_traffic;
}

void SimulatedInstrument::resetTraffic()
{
    std::lock_guard lock(m_mutex);
    m_traffic = {};
}

std::vector<QByteArray> SimulatedInstrument::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool SimulatedInstrument::waitForReceived(const std::function<bool(const std::vector<QByteArray>&)>& condition,
                                          std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // The condition runs with the mutex held, so it must not call a method of this object that
    // locks it. False means that the condition was still unmet at the timeout.
    return m_receivedGrew.wait_for(lock, timeout, [&] { return condition(m_received); });
}

void SimulatedInstrument::keepReceived(std::size_t limit)
{
    std::lock_guard lock(m_mutex);
    m_receivedLimit = limit;
}

// The second argument lets a watcher keep its place when old messages are dropped: with 101
// forgotten, index 0 is the 102nd message received.
void SimulatedInstrument::waitForReceived(
    const std::function<bool(const std::vector<QByteArray>&, std::size_t)>& condition) const
{
    std::unique_lock lock(m_mutex);
    m_receivedGrew.wait(lock, [&] { return condition(m_received, m_receivedForgotten); });
}

void SimulatedInstrument::rouseReceivedWaiters() const
{
    // Under the lock: a waiter between its test and its sleep is not missed.
    std::lock_guard lock(m_mutex);
    m_receivedGrew.notify_all();
}

bool SimulatedInstrument::waitIdle(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // Taking a request from the inbox and queueing its replies happen under one lock, so no idle
    // moment shows between them. A heartbeat that is not yet due does not count as work.
    return m_changed.wait_for(lock, timeout,
                              [&] { return m_inbox.empty() && m_outbox.empty() && m_heldBack.empty() && !m_sending; });
}

std::vector<QString> SimulatedInstrument::faults() const
{
    std::lock_guard lock(m_mutex);
    return m_faults;
}

void SimulatedInstrument::arrived(int port, const unsigned char* data, int length)
{
    std::lock_guard lock(m_mutex);
    if (!m_plugged)
        return;
    const Clock::time_point now = Clock::now();
    // Each port has its own assembler, since a message may be unfinished on one port while another
    // goes on. Ports count from 1, the array from 0.
    for (QByteArray& message : m_assemblers[port - 1].feed(data, length)) {
        Passage const passed = passage(m_toInstrument, message, true);
        for (int copy = passed.copies; copy > 0; --copy) {
            if (passed.delay.count() > 0) {
                holdBack(now + passed.delay, true, port, message);
                continue;
            }
            Clock::time_point due = now;
            // The line carries one message after the other: two 10-byte messages in one packet, at
            // 320 us a byte, are due after 3.2 ms and 6.4 ms. A repeated message takes its line
            // time twice.
            if (m_byteTime.count() > 0) {
                due = std::max(now, m_inLineFree) + m_byteTime * message.size();
                m_inLineFree = due;
            }
            m_inbox.push_back({due, port, message});
        }
    }
    m_changed.notify_all();
}

// Queues a message and leaves the sending to run(), so callers keep the lock throughout. With
// pacing at 320 us a byte, the 15-byte identity reply is due 4.8 ms after the line is free.
void SimulatedInstrument::schedule(int port, const QByteArray& bytes)
{
    Clock::time_point due = Clock::now();
    if (m_byteTime.count() > 0) {
        due = std::max(due, m_outLineFree) + m_byteTime * bytes.size();
        m_outLineFree = due;
    }
    m_outbox.push_back({due, port, bytes});
    m_changed.notify_all();
}

void SimulatedInstrument::fault(const QString& what)
{
    m_faults.push_back(what);
}

// Each pass finds the earliest due time and either sleeps until then or a wake-up, or handles one
// event. After a sleep everything is worked out anew, since queues and settings may have changed.
// Only the front of inbox and outbox is looked at, so an entry waits for those before it.
void SimulatedInstrument::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        const bool beating = m_plugged && !m_silent && m_heartbeatPeriod.count() > 0;
        Clock::time_point next = Clock::time_point::max();
        if (!m_inbox.empty())
            next = std::min(next, m_inbox.front().due);
        if (!m_outbox.empty())
            next = std::min(next, m_outbox.front().due);
        if (!m_heldBack.empty())
            next = std::min(next, m_heldBack.begin()->first);
        if (beating)
            next = std::min(next, m_nextHeartbeat);
        const Clock::time_point now = Clock::now();
        if (next > now) {
            if (next == Clock::time_point::max())
                m_changed.wait(lock);
            else
                m_changed.wait_until(lock, next);
            continue;
        }
        // Things due together go in this order: held back messages, outgoing ones, incoming ones,
        // heartbeat. Replies already due thus leave before the next request is taken in.
        if (!m_heldBack.empty() && m_heldBack.begin()->first <= now) {
            const HeldBack held = std::move(m_heldBack.begin()->second);
            m_heldBack.erase(m_heldBack.begin());
            if (held.toInstrument)
                m_inbox.push_back({now, held.port, held.bytes});
            else
                emitToEditor(held.port, held.bytes, lock);
        } else if (!m_outbox.empty() && m_outbox.front().due <= now) {
            const Timed out = std::move(m_outbox.front());
            m_outbox.pop_front();
            // Counted before the link: a lost message counts as sent, and a repeated one counts
            // once. Incoming traffic is counted behind the link.
            m_traffic.bytesOut += out.bytes.size();
            ++m_traffic.messagesOut;
            Passage const passed = passage(m_toEditor, out.bytes, false);
            // A repeated message comes in the same packet as itself.
            const QByteArray packet = passed.copies == 2 ? out.bytes + out.bytes : out.bytes;
            if (passed.copies > 0 && passed.delay.count() > 0)
                holdBack(now + passed.delay, false, out.port, packet);
            else if (passed.copies > 0)
                emitToEditor(out.port, packet, lock);
        } else if (!m_inbox.empty() && m_inbox.front().due <= now) {
            const Timed in = std::move(m_inbox.front());
            m_inbox.pop_front();
            m_traffic.bytesIn += in.bytes.size();
            ++m_traffic.messagesIn;
            m_received.push_back(in.bytes);
            // Cutting only past twice the limit keeps the erasing rare: with a limit of 100, the
            // 201st message held makes the oldest 101 go.
            if (m_receivedLimit > 0 && m_received.size() > 2 * m_receivedLimit) {
                const std::size_t forgotten = m_received.size() - m_receivedLimit;
                m_received.erase(m_received.begin(), m_received.begin() + std::ptrdiff_t(forgotten));
                m_receivedForgotten += forgotten;
            }
            m_receivedGrew.notify_all();
            if (!m_silent)
                answer(in.port, in.bytes);
            m_changed.notify_all();
        } else {
            // Nothing else was due, so it is the heartbeat's turn. The next one counts from now,
            // so a late heartbeat is not followed by a burst.
            schedule(kEditorPort, parameterChange(m_device, kHeartbeat, QByteArray(1, 0)));
            m_nextHeartbeat = now + m_heartbeatPeriod;
        }
    }
}

void SimulatedInstrument::answer(int port, const QByteArray& message)
{
    // Tested first, because parse() refuses so short a message. It is answered whatever device
    // number it names.
    if (isIdentityRequest(message)) {
        schedule(port, identityReply(m_device, m_member, m_version));
        return;
    }
    const std::optional<AddressedMessage> parsed = parse(message);
    // What is not addressed to this instrument, channel messages included, is passed over without
    // a fault.
    if (!parsed || parsed->device != m_device)
        return;
    switch (parsed->status) {
    case kChange:
    case kChangeRequest:
        if (parsed->data.isEmpty()) {
            fault(QStringLiteral("parameter change of %1 without data").arg(hex(parsed->address)));
            return;
        }
        m_memory.writeParameter(parsed->address, parsed->data);
        // The reply repeats the data received and does not read it back from memory. A plain
        // change of another address gets no reply.
        if (parsed->status == kChangeRequest || parsed->address == kModeAddress)
            schedule(port, parameterChange(m_device, parsed->address, parsed->data));
        return;
    case kRequest:
        if (parsed->address == kActiveSense)
            schedule(port, parameterChange(m_device, kActiveSense, QByteArray(1, 0)));
        else if (parsed->address == kModeWithoutChange)
            schedule(port, parameterChange(m_device, kModeWithoutChange, m_memory.readParameter(kModeAddress, 1)));
        else
            schedule(port, parameterChange(m_device, parsed->address, m_memory.readParameter(parsed->address)));
        return;
    case kDumpRequest:
        answerBulkRequest(port, parsed->address);
        return;
    case kDump:
        answerDump(port, *parsed, message);
        return;
    default:
        fault(QStringLiteral("unknown message kind %1").arg(parsed->status, 2, 16, QLatin1Char('0')));
    }
}

void SimulatedInstrument::answerBulkRequest(int port, const InstrumentAddress& address)
{
    // A count of 2 leaves two requests for this address unanswered and serves the third, without
    // recording a fault.
    if (auto lost = m_answersToLose.find(address); lost != m_answersToLose.end() && lost->second > 0) {
        --lost->second;
        return;
    }
    const std::vector<BlockPlace> blocks = m_memory.answerTo(address);
    if (blocks.empty()) {
        fault(QStringLiteral("bulk request of %1: no such block").arg(hex(address)));
        return;
    }
    for (const BlockPlace& block : blocks)
        schedule(port, bulkDump(m_device, block.address, m_memory.read(block), m_spoiled));
}

void SimulatedInstrument::answerDump(int port, const AddressedMessage& dump, const QByteArray& message)
{
    const InstrumentAddress& address = dump.address;
    if (!dumpChecksumFits(message)) {
        fault(QStringLiteral("bulk dump of %1: wrong checksum").arg(hex(address)));
        return;
    }
    // These addresses begin with the header or footer byte too, so they have to be taken out
    // before the two general tests below.
    if (InstrumentMemory::isMixingVoiceRemoval(address)) {
        answerMixingVoiceRemoval(port, address);
        return;
    }
    if (address[0] == kHeaderHigh) {
        const std::vector<BlockPlace> set = m_memory.answerTo(address);
        if (set.empty() || set.front().kind != BlockPlace::Kind::Header)
            fault(QStringLiteral("bulk header %1: no such set").arg(hex(address)));
        else
            m_openSet = address;
        return;
    }
    if (address[0] == kFooterHigh) {
        // Header and footer differ in the first address byte; the other two have to match.
        if (!m_openSet || (*m_openSet)[1] != address[1] || (*m_openSet)[2] != address[2]) {
            fault(QStringLiteral("bulk footer %1 closes no open set").arg(hex(address)));
            return;
        }
        if (address[1] == kMixingVoiceMid)
            m_memory.setMixingVoiceHeld(address[2], true);
        m_openSet.reset();
        schedule(port, acknowledge(m_device));
        return;
    }
    const std::optional<BlockPlace> place = m_memory.placeOf(m_openSet.value_or(kNoSet), address);
    if (!place || place->kind == BlockPlace::Kind::Header || place->kind == BlockPlace::Kind::Footer) {
        fault(QStringLiteral("bulk dump of %1: no such block%2")
                  .arg(hex(address), m_openSet ? QStringLiteral(" in set ") + hex(*m_openSet) : QString()));
        return;
    }
    if (!m_memory.write(*place, dump.data)) {
        fault(QStringLiteral("bulk dump of %1: %2 bytes, the block has %3")
                  .arg(hex(address))
                  .arg(dump.data.size())
                  .arg(place->size));
        return;
    }
    // Inside a set the acknowledge waits for the footer, so a whole set gets one.
    if (!m_openSet)
        schedule(port, acknowledge(m_device));
}


void SimulatedInstrument::answerMixingVoiceRemoval(int port, const InstrumentAddress& address)
{
    if (address[0] == kHeaderHigh) {
        m_openSet = address;
        return;
    }
    // Without an open set the comparison fails as well, so a closing message on its own is
    // recorded as a fault.
    if (m_openSet != InstrumentAddress{kHeaderHigh, address[1], address[2]}) {
        fault(QStringLiteral("mixing voice removal %1 closes no open removal").arg(hex(address)));
        return;
    }
    m_openSet.reset();
    // The marking bit is taken off for the memory: 0x43 becomes 3.
    m_memory.setMixingVoiceHeld(address[2] & 0x0F, false);
    schedule(port, acknowledge(m_device));
}

} // namespace InstrumentSim
