/*
 * Sends one queue entry at a time and lets its answer trigger the next: start and sendNext put out
 * an entry, parameterChangeReceived recognises the awaited answer, reports progress and calls
 * sendNext again. Entries the model answers itself need no such round trip, so sendNext runs
 * straight on through them. The mutex is held just to copy or change the shared queue, address and
 * total, and is released before the port is called or a signal emitted. A total of 0 marks the
 * sender as idle, whether after stop or at 100 percent.
 */
#include "console/syncmanagers/CSyncParamSender.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/SysExMessages.h"
#include "console/syncmanagers/SyncPort.h"

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

// Mode 1 and the modes above 3 are not served by the editor.
bool isServedMode(int mode)
{
    return mode != 1 && mode <= 3;
}

} // namespace

CSyncParamSender::CSyncParamSender(SyncPort& port, QObject* parent) : QObject(parent), m_port(port) {}

void CSyncParamSender::setAddressQueue(const std::deque<SSendAdrs>& queue)
{
    std::lock_guard lock(m_mutex);
    m_queue = queue;
    m_total = static_cast<int>(queue.size());
}

void CSyncParamSender::setDeviceNumber(int deviceNumber)
{
    std::lock_guard lock(m_mutex);
    m_deviceNumber = deviceNumber;
}

int CSyncParamSender::total() const
{
    std::lock_guard lock(m_mutex);
    return m_total;
}

void CSyncParamSender::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        m_total = 0;
    }
    m_port.disconnectParameterChanges(*this);
}

bool CSyncParamSender::start()
{
    m_port.connectParameterChanges(*this);
    return sendNext();
}

bool CSyncParamSender::sendNext()
{
    SSendAdrs entry;
    int deviceNumber = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty())
            return false;
        entry = m_queue.front();
        m_queue.pop_front();
        deviceNumber = m_deviceNumber;
    }
    const Address& a = entry.address;
    const bool toInstrument = entry.direction == kComputerToInstrument;
    // Only an entry whose answer is awaited becomes the current address.
    if (!toInstrument || a == kModeChangeAdrs || a == kVoiceModeVoiceNumberAdrs) {
        // Set before the write, because the answer may arrive on the receive thread before
        // writeMIDI returns and would be ignored if the address were still the previous one.
        std::lock_guard lock(m_mutex);
        m_currentAddress = a;
    }
    if (toInstrument && a == kModeChangeAdrs)
        return sendChangeRequest(a, editorMode());
    if (toInstrument && a == kVoiceModeVoiceNumberAdrs)
        return sendChangeRequest(
            a,
            m_port.getIndParam(ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice::element,
                               ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice::kProgramNumber, 0));

    CParameterRequest request;
    request.setAddress(a);
    request.setDeviceNumber(deviceNumber);
    if (!toInstrument) {
        m_port.startBulkTimer();
        return m_port.writeMIDI(request.data(), request.size()) >= 0;
    }
    // The model answers the request by sending its value; nothing is awaited.
    const bool taken = m_port.receiveMIDI(request.data(), request.size()) == 0;
    emitProgress();
    if (!taken)
        return false;
    // The nested call's result is dropped, since an empty queue after the last entry also gives
    // false and this entry did go out.
    sendNext();
    return true;
}

bool CSyncParamSender::sendChangeRequest(const Address& address, int data)
{
    CParameterChangeRequest request;
    request.setAddress(address);
    {
        std::lock_guard lock(m_mutex);
        request.setDeviceNumber(m_deviceNumber);
    }
    request.insertData(static_cast<unsigned char>(data));
    // Armed before the write: an answer that came at once would otherwise stop the timer first and
    // leave it running afterwards.
    m_port.startBulkTimer();
    return m_port.writeMIDI(request.data(), request.size()) >= 0;
}

void CSyncParamSender::parameterChangesReceived(ReceivedChanges changes)
{
    for (const ReceivedChange& change : changes)
        parameterChangeReceived(change);
}

void CSyncParamSender::parameterChangeReceived(const ReceivedChange& change)
{
    auto const [address, value] = change;
    {
        std::lock_guard lock(m_mutex);
        if (m_total == 0)
            return;
        const bool awaited = address == m_currentAddress
                             || (m_currentAddress == kModeChangeAdrs && address == kModeWithoutChangeAdrs);
        if (!awaited)
            return;
    }
    m_port.stopBulkTimer();
    const bool modeAnswer = address == kModeChangeAdrs || address == kModeWithoutChangeAdrs;
    if (modeAnswer && !isServedMode(value)) {
        // The instrument is in a mode the editor does not serve: ask again
        // for the editor's mode and wait for the next answer.
        sendChangeRequest(kModeChangeAdrs, editorMode());
        // Returns without progress or a new entry, so the mode entry stays the current one; a
        // value of 1 or 4 ends here, while 0, 2 and 3 go on.
        return;
    }
    // Progress comes first, while the queue still lacks only entries already done; sendNext would
    // take out another and count it too early.
    emitProgress();
    sendNext();
}

void CSyncParamSender::parameterChangeError(int) {}

void CSyncParamSender::emitProgress()
{
    int percent = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_total == 0)
            return;
        // The entry just done has left the queue: of 3 entries the first leaves 2, so (3 - 2) *
        // 100 / 3 = 33, then 66, then 100.
        percent = (m_total - static_cast<int>(m_queue.size())) * 100 / m_total;
        if (percent >= 100)
            m_total = 0;
    }
    if (percent >= 100) {
        m_port.disconnectParameterChanges(*this);
        m_port.setReferenceTime();
    }
    emit progress(percent);
}

int CSyncParamSender::editorMode() const
{
    return m_port.getIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                              ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0);
}

} // namespace J7REditorMidi_vst_kelta_keltb
