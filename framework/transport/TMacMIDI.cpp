/*
 * Connects one source and one destination of a MidiClient to the transport. Input arrives in the
 * callback given to connectSource() and goes straight into read(); output leaves through
 * sendPacket(), in one piece or cut into packets with pauses between them. Each open first asks
 * whether the service runs, and the sends first check that there is a client. Reasons for failure
 * are kept under a mutex of their own for lastError(). Inputs and outputs draw their handles from
 * one counter.
 */
#include "framework/transport/TMacMIDI.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <array>
#include <vector>

namespace Transport_vst_kelta_keltb {

namespace {

const QString noService = QStringLiteral("no MIDI service runs");

// Waits until the pause after a packet has passed; its length, from the
// packet's departure.
qint64 pauseBetweenPackets(const QElapsedTimer& since)
{
    while (since.elapsed() < TMacMIDI::pauseBetweenPacketsMs)
        QThread::msleep(static_cast<unsigned long>(TMacMIDI::pauseBetweenPacketsMs - since.elapsed()));
    return since.elapsed();
}

} // namespace

TMacMIDI::TMacMIDI(IMIDIPortAccessor* accessor, std::shared_ptr<MidiDriver> driver)
    : TMIDITransport(accessor), m_client(MidiClient::create(std::move(driver)))
{
    // Called only for its effect on lastError(); the transport can be used either way, because the
    // opens ask again.
    serviceRuns();
}

bool TMacMIDI::hasClient()
{
    // Tests only that a client was created, while serviceRuns() also asks that client whether its
    // service is there now.
    if (!m_client)
        setLastError(noService);
    return m_client != nullptr;
}

bool TMacMIDI::serviceRuns()
{
    const bool runs = m_client && m_client->serviceRuns();
    if (!runs)
        setLastError(noService);
    return runs;
}

TMacMIDI::~TMacMIDI()
{
    // The input is closed here, while the object is still whole, and not left to the base
    // destructor, which knows nothing of the client. The client goes last because both closes use
    // it.
    closeInput();
    closeOutput();
    m_client.reset();
}

int TMacMIDI::numberOfInputs() const
{
    return accessor() ? accessor()->numberOfPlugs(false) : 0;
}

int TMacMIDI::numberOfOutputs() const
{
    return accessor() ? accessor()->numberOfPlugs(true) : 0;
}

QUuid TMacMIDI::getInpPortDescriptor(int number) const
{
    return portDescriptor(false, number);
}

QUuid TMacMIDI::getOutPortDescriptor(int number) const
{
    return portDescriptor(true, number);
}

unsigned int TMacMIDI::openInput(int number)
{
    if (!serviceRuns())
        return 0;
    // Comes after the service check, so an open that fails there leaves the present connection as
    // it is.
    closeInput();
    // Ports count from 1 and the client's list from 0: input 1 is source(0).
    const std::optional<MidiEndpoint> source = m_client->source(number - 1);
    if (!source) {
        setLastError(QStringLiteral("there is no MIDI input %1").arg(number));
        return 0;
    }
    // Started before the source is connected, because a system-exclusive message completed without
    // a push thread is dropped and counted.
    startPusherThread();
    const bool connected = m_client->connectSource(
        *source, [this](const unsigned char* data, int length) { read(length, data, true, false); });
    if (!connected) {
        setLastError(QStringLiteral("%1 could not be connected").arg(source->identifier()));
        // Also ends the push thread that was started for this attempt.
        closeInput();
        return 0;
    }
    // Incremented before use, so the first handle is 1 and 0 stays free for failure.
    m_sourceHandle = ++m_lastHandle;
    return m_sourceHandle;
}

int TMacMIDI::closeInput()
{
    // The source goes before the push thread: messages completed after the thread has been taken
    // away would be dropped.
    if (m_client)
        m_client->disconnectSource();
    m_sourceHandle = 0;
    stopPusherThread();
    return 0;
}

unsigned int TMacMIDI::openOutput(int number)
{
    if (!serviceRuns())
        return 0;
    const std::optional<MidiEndpoint> destination = m_client->destination(number - 1);
    // A failure here clears the flag even if an output was open before, and outputData() then
    // refuses until an open succeeds.
    m_outputOpen = destination && m_client->openDestination(*destination);
    if (!m_outputOpen) {
        setLastError(QStringLiteral("there is no MIDI output %1").arg(number));
        return 0;
    }
    return ++m_lastHandle;
}

int TMacMIDI::closeOutput()
{
    if (m_client)
        m_client->closeDestination();
    m_outputOpen = false;
    return 0;
}

bool TMacMIDI::outputData(int length, const void* data)
{
    // Status 0 means that the data already hold everything to be sent.
    return outputData(length, static_cast<const unsigned char*>(data), 0);
}

bool TMacMIDI::sendPacket(const unsigned char* data, int length)
{
    const MidiSendStatus status = m_client->send(data, length);
    if (status == MidiSendStatus::Sent)
        return true;
    setLastError(m_client->lastError());
    return false;
}

bool TMacMIDI::outputData(int length, const unsigned char* data, unsigned int status)
{
    if (!hasClient())
        return false;
    if (!m_outputOpen) {
        // serviceRuns() notes its own reason when it answers false, so the missing output is named
        // only while the service runs.
        if (serviceRuns())
            setLastError(QStringLiteral("no MIDI output is open"));
        return false;
    }
    // The status byte counts: 2 bytes of data with a status make 3, and a status alone, with
    // length 0, is still sent.
    const int total = length + (status ? 1 : 0);
    if (total <= 0 || length < 0)
        return false;
    // A message without a status byte that fits one packet (every edit of a
    // parameter) goes out as it lies.
    if (!status && total <= packetSize)
        return sendPacket(data, total);
    return outputInPackets(total, data, status);
}

bool TMacMIDI::outputInPackets(int total, const unsigned char* data, unsigned int status)
{
    // 10,000 bytes go out as 4,096, 4,096 and 1,808 where pieces are taken, otherwise as one
    // packet of 10,000.
    const int limit = m_client->acceptsPieces() ? packetSize : total;
    int left = total;
    QElapsedTimer since; // started only when another packet follows
    const auto send = [&](const unsigned char* packet, int size) {
        // The timer is invalid until a packet has left with more to follow, so the first packet
        // goes without a pause.
        if (since.isValid()) {
            m_pausedMs += pauseBetweenPackets(since);
            ++m_pauses;
        }
        // A failed packet ends the whole send; the packets before it have already gone out.
        if (!sendPacket(packet, size))
            return false;
        left -= size;
        if (left != 0)
            since.start(); // the pause counts from the packet's departure
        return true;
    };
    if (status) {
        // The status byte before the data of the first packet, built on the
        // stack; only a service of whole messages, given a longer one, needs
        // a buffer of its length.
        const int size = std::min(left, limit);
        std::array<unsigned char, packetSize> packet;
        // Stays empty, and so unallocated, when the packet on the stack is large enough.
        std::vector<unsigned char> longer(size > packetSize ? size_t(size) : 0);
        unsigned char* first = longer.empty() ? packet.data() : longer.data();
        first[0] = static_cast<unsigned char>(status & 0xFF);
        // `size` includes the status byte. With 4,999 bytes of data and a status, the first packet
        // takes the status and 4,095 bytes, and 904 remain for the loop below.
        std::copy(data, data + size - 1, first + 1);
        if (!send(first, size))
            return false;
        data += size - 1;
    }
    // The rest goes out from the data where it lies.
    while (left != 0) {
        const int size = std::min(left, limit);
        if (!send(data, size))
            return false;
        data += size;
    }
    return true;
}

bool TMacMIDI::outputData2(int length, const unsigned char* data, unsigned int status)
{
    // Here `length` includes the status byte, unlike in outputData(): with a status and length 3,
    // two bytes of data are read.
    if (!hasClient() || length < 1 || length > packetSize)
        return false;
    if (!status)
        return sendPacket(data, length);
    std::array<unsigned char, packetSize> packet;
    packet[0] = static_cast<unsigned char>(status & 0xFF);
    std::copy(data, data + length - 1, packet.begin() + 1);
    return sendPacket(packet.data(), length);
}

QString TMacMIDI::lastError() const
{
    QMutexLocker lock(&m_errorMutex);
    return m_lastError;
}

void TMacMIDI::setLastError(const QString& error)
{
    QMutexLocker lock(&m_errorMutex);
    m_lastError = error;
}

} // namespace Transport_vst_kelta_keltb

Transport_vst_kelta_keltb::TMIDITransport*
MIDITransportInstance(Transport_vst_kelta_keltb::IMIDIPortAccessor* accessor)
{
    // The driver is the constructor's default, MidiDrivers::current().
    return new Transport_vst_kelta_keltb::TMacMIDI(accessor);
}
