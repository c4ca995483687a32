/*
 * Turns the buffers that a backend feeds into read() into calls on the registered readers. Under
 * m_mutex the splitter cuts a buffer up: channel messages are delivered at once on the calling
 * thread, while completed system-exclusive messages collect in an InputSink and go to the push
 * thread as one packet, which comes back through deliverPacket(). Once m_closing is set, both
 * paths stop before their next reader. The remaining methods translate the accessor's port maps,
 * whose values hold number and name in one text, into port lists, names, numbers and identities.
 */
#include "framework/transport/TMIDITransport.h"

#include "framework/transport/PortMapValue.h"
#include "framework/transport/TMIDIEventPushThread.h"
#include "framework/transport/TMIDIPortList.h"
#include "framework/utilities/WideString.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace Transport_vst_kelta_keltb {

// Channel messages go to the readers at once; the system-exclusive messages
// completed in one buffer wait until the split is over and go to the push
// thread as one packet.
class TMIDITransport::InputSink : public MidiInputSplitter::Sink {
public:
    explicit InputSink(TMIDITransport& owner) : m_owner(owner) {}

    bool channelMessage(const unsigned char* data, int length) override
    {
        m_owner.deliver(data, length, true);
        return !m_owner.m_closing;
    }

    bool sysExMessage(std::unique_ptr<TMIDIEvent> message) override
    {
        m_packet.push_back(std::move(message->bytes));
        return !m_owner.m_closing;
    }

    // Called with the transport's mutex held, which also guards the push
    // thread's existence.
    void postPacket()
    {
        if (m_packet.empty())
            return;
        // Taken before post() because the packet is moved from there. The counters count messages,
        // not packets: a refused packet of three adds 3 to m_queueFull.
        const auto count = uint64_t(m_packet.size());
        if (!m_owner.m_pushThread)
            m_owner.m_noPushThread += count;
        else if (!m_owner.m_pushThread->post(std::move(m_packet)))
            m_owner.m_queueFull += count;
    }

private:
    TMIDITransport& m_owner;
    TMIDIEventPushThread::Packet m_packet;
};

TMIDITransport::TMIDITransport(IMIDIPortAccessor* accessor) : m_accessor(accessor) {}

TMIDITransport::~TMIDITransport()
{
    // Set first so that a delivery loop leaves before its next reader, which shortens the wait for
    // the lock below.
    m_closing = true;
    stopPusherThread();
    std::lock_guard lock(m_mutex); // waits for a read() still running
}

unsigned int TMIDITransport::AddRef()
{
    return ++m_count;
}

unsigned int TMIDITransport::Release()
{
    // Kept in a local because m_count is gone after the delete.
    const unsigned int count = --m_count;
    if (count == 0) {
        m_closing = true;
        delete this;
    }
    return count;
}

void TMIDITransport::registerMIDIobserver(TMIDIReaderRefConInterface* reader)
{
    QMutexLocker lock(&m_readersMutex);
    if (!m_readers.contains(reader))
        m_readers.append(reader);
}

QList<TMIDIReaderRefConInterface*> TMIDITransport::readers() const
{
    QMutexLocker lock(&m_readersMutex);
    return m_readers; // a shared copy: later registrations do not disturb the walk
}

void TMIDITransport::deliver(const unsigned char* data, int length, bool channel)
{
    // The walk runs over a copy, with m_readersMutex already released, so a reader may register
    // another one from inside its read() without a deadlock.
    for (TMIDIReaderRefConInterface* reader : readers()) {
        if (m_closing)
            return;
        reader->read(length, data, true, channel);
    }
}

void TMIDITransport::deliverPacket(std::span<const QByteArray> packet)
{
    for (TMIDIReaderRefConInterface* reader : readers()) {
        if (m_closing)
            return;
        reader->readPacket(packet);
    }
}

int TMIDITransport::read(int length, const void* data, bool first, bool)
{
    std::lock_guard lock(m_mutex);
    if (m_closing || length <= 0)
        return length;
    // The sink lives for one buffer, which is what makes the messages completed in that buffer one
    // packet; m_splitter is a member and keeps its state from one buffer to the next.
    InputSink sink(*this);
    const int left = m_splitter.split(static_cast<const unsigned char*>(data), length, !first, sink);
    sink.postPacket();
    // A buffer of 12 bytes answers 12 when it was split to its end, and 4 when 4 bytes were left
    // over.
    return left ? left : length;
}

void TMIDITransport::doEvent(TMIDIEvent& event)
{
    // Unlike deliverPacket(), this hands over a single message through read() and does not look at
    // m_closing.
    for (TMIDIReaderRefConInterface* reader : readers())
        reader->read(int(event.bytes.size()), event.bytes.constData(), true, false);
}

void TMIDITransport::startPusherThread()
{
    std::lock_guard lock(m_mutex);
    if (m_pushThread)
        return;
    // The callback holds a bare `this`, so the thread has to be stopped before the transport goes;
    // the destructor does so.
    m_pushThread = std::make_unique<TMIDIEventPushThread>(
        [this](std::span<const QByteArray> packet) { deliverPacket(packet); });
    m_pushThread->start(QThread::TimeCriticalPriority);
}

void TMIDITransport::stopPusherThread()
{
    std::unique_ptr<TMIDIEventPushThread> thread;
    {
        // The thread is taken out under the lock but stopped outside it, so read() and
        // inputCounters() are not held up while it ends. From here on read() counts completed
        // system-exclusive messages in m_noPushThread.
        std::lock_guard lock(m_mutex);
        thread = std::move(m_pushThread);
    }
    if (thread)
        thread->stop();
}

int TMIDITransport::midi_msg_length(unsigned char status) const
{
    return MidiInputSplitter::messageLength(status);
}

namespace {

NS_Utilities_vst_kelta_keltb::W_GUID bigEndianGuid(const QUuid& id)
{
    NS_Utilities_vst_kelta_keltb::W_GUID guid;
    // On a little-endian machine 0x12345678 comes to lie in memory as 12 34 56 78. data4 is an
    // array of single bytes and needs no swap.
    guid.data1 = qToBigEndian(id.data1);
    guid.data2 = qToBigEndian(id.data2);
    guid.data3 = qToBigEndian(id.data3);
    std::copy(std::begin(id.data4), std::end(id.data4), guid.data4);
    return guid;
}

} // namespace

void TMIDITransport::MIDIPorts(IMIDIPortAccessor* accessor, bool output, void* list)
{
    auto* ports = static_cast<TMIDIPortList*>(list);
    if (!ports || ports->entries || !accessor)
        return;
    const QString separator = QStringLiteral("<;>");
    const int count = accessor->numberOfPlugs(output);
    ports->count = uint32_t(std::max(count, 0));
    if (count <= 0)
        return;
    // calloc() because the receiver releases the array with free().
    ports->entries = static_cast<TMIDIPortEntry*>(std::calloc(size_t(count), sizeof(TMIDIPortEntry)));
    if (!ports->entries) {
        // Without entries the count must be 0 too, or the receiver would walk a null array.
        ports->count = 0;
        return;
    }
    QStringList texts;
    // Each text is the map value, the separator and the identity, such as "2;B<;>{...}", so one
    // sort orders the ports and keeps each value with its key.
    if (const TMIDIPortMap* map = accessor->plugs(output))
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            texts.append(it.value() + separator + it.key().toString());
    texts.sort(Qt::CaseSensitive);
    // Bounded by both numbers, since the count and the map come from separate calls of the
    // accessor.
    for (qsizetype i = 0; i < texts.size() && i < count; ++i) {
        TMIDIPortEntry& entry = ports->entries[i];
        entry = {0, {}, nullptr};
        const QStringList parts = texts[i].split(separator, Qt::SkipEmptyParts);
        QString name;
        if (parts.size() >= 2)
            entry.identity = bigEndianGuid(QUuid(parts[1]));
        // A value needs both a number and a name: "3;B" is parsed, while "3;" splits into one part
        // and leaves the entry with number 0 and an empty name.
        if (!parts.isEmpty() && parts[0].split(QLatin1Char(';'), Qt::SkipEmptyParts).size() >= 2) {
            const PortMapValue value = PortMapValue::parse(parts[0]);
            entry.number = value.number;
            name = value.name;
        }
        entry.name = NS_Utilities_vst_kelta_keltb::CreateOLEString(name);
    }
    // Entries without a map item, as when plugs() answered null, keep the zeros of calloc() and
    // get the string of an empty name.
    for (qsizetype i = texts.size(); i < count; ++i)
        ports->entries[i].name = NS_Utilities_vst_kelta_keltb::CreateOLEString(QString());
}

QString TMIDITransport::friendlyName(const QUuid& id) const
{
    QString name;
    if (m_accessor) {
        // Outputs come first, so an identity that is in both maps gets the name of its output.
        for (bool output : {true, false}) {
            const TMIDIPortMap* map = m_accessor->plugs(output);
            if (map && map->contains(id)) {
                name = PortMapValue::parse(map->value(id)).name;
                name.remove(QStringLiteral("<[Inp]>")).remove(QStringLiteral("<[Out]>"));
                break;
            }
        }
    }
    return name.isEmpty() ? id.toString() : name;
}

int TMIDITransport::getInpDescriptorPort(const QUuid& id) const
{
    const TMIDIPortMap* map = m_accessor ? m_accessor->plugs(false) : nullptr;
    // The answer 0 stands for an unknown identity or a missing map.
    return map && map->contains(id) ? PortMapValue::parse(map->value(id)).number : 0;
}

int TMIDITransport::getOutDescriptorPort(const QUuid& id) const
{
    const TMIDIPortMap* map = m_accessor ? m_accessor->plugs(true) : nullptr;
    return map && map->contains(id) ? PortMapValue::parse(map->value(id)).number : 0;
}

QUuid TMIDITransport::portDescriptor(bool output, int number) const
{
    const TMIDIPortMap* map = m_accessor ? m_accessor->plugs(output) : nullptr;
    if (!map)
        return {};
    // The map is keyed by identity and the number exists only inside the value text, hence the
    // search through the items.
    for (auto it = map->cbegin(); it != map->cend(); ++it)
        if (PortMapValue::parse(it.value()).number == number)
            return it.key();
    return {};
}

TMIDIInputCounters TMIDITransport::inputCounters() const
{
    // read() changes the splitter's counts under this mutex, so the call waits for a buffer in
    // progress.
    std::lock_guard lock(m_mutex);
    return {m_splitter.brokenSysEx(), m_splitter.oversizedSysEx(), m_queueFull, m_noPushThread};
}

} // namespace Transport_vst_kelta_keltb
