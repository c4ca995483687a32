/*
 * Turns the instrument's messages into model updates, editor state and the next bulk request.
 * preMidiReceive checks the sender, watches for heart beats and counts the dumps that end an
 * answer; midiReceive runs a message through a chain of handlers, where the first to take it ends
 * the search, and signals parameter changes. The other methods mostly keep the books of a bulk
 * step: setExpectedReplyNum opens it, awaitAnswerTo adds requests, and countReply or
 * countAcknowledge finds it complete. The port's memory API lock guards those books, m_mutex the
 * mode request count.
 */
#include "console/midi/CMidiReceive.h"

#include "console/addresses/InsideAddresses.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/BulkReply.h"
#include "console/midi/ParameterChangeView.h"
#include "console/midi/ReceivePort.h"
#include "console/midi/ReceivedMessage.h"
#include "console/midi/SysExMessages.h"

#include "model/cma/transmit/SysExIds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

using CMA_vst_kelta_keltb::sysExManufacturerId;
constexpr int kDeviceNumberItem = 0;
constexpr int kAutoSyncDialogItem = 566;

namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;

constexpr int kChecksumError = 2;

// The high address bytes of a set's header and footer dumps.
constexpr unsigned char kSetHeaderHigh = 0x0E;
constexpr unsigned char kSetFooterHigh = 0x0F;
constexpr int kForcedFailure = 3;

// Name dumps: 16 names of 28 bytes from byte 11.
constexpr int kNameDumpMinLength = 460;
// The last record ends before byte 11 + 16 * 28 = 459, so the minimum length of 460 keeps all 16
// records inside the message.
constexpr int kNamesPerDump = 16;
constexpr int kNameLength = 28;
constexpr int kNameDataPos = 11;

// For this long after setReferenceTime, a notice that the multi or the voice changed is taken
// without requesting a bulk.
constexpr std::chrono::milliseconds kChangeNoticeHold{3000};

// While a bulk is transmitted these go straight to the model, ahead of the readiness test that
// could stop them further down the chain.
constexpr std::array<Address, 7> kExtraList = {kSoloAdrs,
                                               kMuteAdrs,
                                               kSequencerTempoAdrs,
                                               kAssignableSwitchAdrs,
                                               kVoiceModeVoiceBankMSBAdrs,
                                               kVoiceModeVoiceBankLSBAdrs,
                                               kVoiceModeVoiceNumberAdrs};

// The address blocks whose every message a handler reads: the system's
// while a bulk is transmitted, the favourite flags' once the editor is ready.
constexpr unsigned char kSystemBlock = 0x00;
constexpr unsigned char kFavoritesFlagBlock = 0x71;

// The high bytes of the addresses that a handler of the chain compares a
// parameter change with, and of the blocks it reads whole.
constexpr std::array<bool, 256> kHandledHighBytes = [] {
    std::array<bool, 256> handled{};
    for (const Address& address : kExtraList)
        handled[address.high] = true;
    // A handler that compares with a new address needs its high byte marked here, or
    // noHandlerReads sends the change past the chain and the handler does not see it. The marks
    // are coarse: 70 covers each address of that block, at the price of the longer path.
    for (const Address& address :
         {kModeChangeAdrs, kModeWithoutChangeAdrs, kQuickSetupAdrs, kCompareModeAdrs,
          kTempoInternalExternalAdrs, kMixChangeAdrs, kMixVoiceChangeAdrs, kVoiceChangeAdrs, kVoiceStoreAdrs,
          kOfflineAdrs, kCurrentMultiStoreAdrs, kVoiceModeVoiceNumberAdrs})
        handled[address.high] = true;
    handled[kSystemBlock] = true;
    handled[kFavoritesFlagBlock] = true;
    return handled;
}();

// Whether the message is a parameter change that no handler of the chain
// reads (any part's voice number is read): such a change goes to the model
// (unless ignored, or the editor is not ready) without passing the handlers.
constexpr bool noHandlerReads(const ReceivedMessage& message)
{
    Address const address = message.address();
    // The block 37 is left unmarked so that its other changes stay on the short path: 37 05 0E
    // skips the chain, while 37 05 03, the voice number of part 5, must reach rcvVoiceChange.
    return message.isParameterChange() && !kHandledHighBytes[address.high] &&
           !(address.high == kMultiModeVoiceNumberAdrs.high && address.low == kMultiModeVoiceNumberAdrs.low);
}

ReceivedMessage received(std::span<const unsigned char> message)
{
    return {static_cast<int>(message.size()), message.data()};
}

} // namespace

CMidiReceive::CMidiReceive(ReceivePort& port) : m_port(port) {}

CMidiReceive::~CMidiReceive() = default;

// --- Threads' entries ------------------------------------------------------

CMidiReceive::SenderCheck CMidiReceive::senderCheck() const
{
    // The preference is read here and the result handed down, so that a whole batch can be checked
    // against one device number without reading it again for each message.
    std::optional<int> const deviceNumber = m_port.deviceNumberPreference();
    if (!deviceNumber)
        return {};
    return {true, *deviceNumber};
}

bool CMidiReceive::preMidiReceive(int length, const unsigned char* bytes, bool channelMessage)
{
    return preMidiReceive(length, bytes, channelMessage, senderCheck());
}

bool CMidiReceive::preMidiReceive(int length, const unsigned char* bytes, bool channelMessage,
                                  const SenderCheck& check)
{
    if (channelMessage)
        return true;
    if (!isValidSysEx(length, bytes, check))
        return false;
    if (rcvHeartBeat(length, bytes))
        return true;
    if (CBulkDump::isBulkDump(length, bytes)) {
        m_port.postponeBulkRequestAgain();
        // The header must be noted before its footer arrives: countReply does not let a footer
        // answer a set's request whose header was not heard.
        if (Address const address = CBulkDump::receivedAddress(length, bytes); address.high == kSetHeaderHigh)
            noteHeader(address);
    }
    if (CBulkDump::isFileDump(length, bytes) || CBulkDump::isFooter(length, bytes) ||
        CBulkDump::isSystemBulkDump(length, bytes) || CBulkDump::isFavoriteFlagDump(length, bytes)) {
        Address const address = CBulkDump::receivedAddress(length, bytes);
        // With no request awaited, an edit buffer footer does not count towards the step, while
        // the other dumps tested here do. With requests awaited, countReply decides by the
        // address.
        bool const editBufferFooter =
            address.high == kEditBufferFooterAdrs.high && address.mid == kEditBufferFooterAdrs.mid;
        if (countReply(address, !editBufferFooter))
            return m_port.requestNextBulk() >= 0;
    }
    return true;
}

bool CMidiReceive::midiReceive(int length, const unsigned char* bytes, bool channelMessage)
{
    return midiReceive(length, bytes, channelMessage, senderCheck());
}

bool CMidiReceive::midiReceive(int length, const unsigned char* bytes, bool channelMessage,
                               const SenderCheck& check)
{
    if (channelMessage) {
        if (length < 3)
            return true;
        // The status byte holds both: 0x93 splits into note-on (0x90) and channel 3. A note-on of
        // velocity zero means note-off in MIDI, so it is tested before the plain note-on.
        int const status = bytes[0] & 0xF0;
        int const channel = bytes[0] & 0x0F;
        if (status == 0x80)
            m_port.emitNoteOff(channel, bytes[1], bytes[2]);
        else if (status == 0x90 && bytes[2] == 0)
            m_port.emitNoteOff(channel, bytes[1], 0);
        else if (status == 0x90)
            m_port.emitNoteOn(channel, bytes[1], bytes[2]);
        return true;
    }
    ReceivedMessage const message(length, bytes);
    // A parameter change, from the instrument's maker, is never the
    // identity reply.
    if (!message.isParameterChange() && m_port.hasIdentityRequest() &&
        m_port.isIdentityRequest(length, bytes))
        return true;
    bool const result = sysExReceive(message, check);
    // Announced whatever the chain answered, so a change on the ignore list still reaches the
    // listeners.
    announce(message);
    return result;
}

void CMidiReceive::midiReceive(Messages messages, const SenderCheck& check)
{
    auto next = messages.begin();
    while (next != messages.end()) {
        ReceivedMessage const message = received(*next);
        // Neighbouring changes that no handler reads are received as one run. Any other message
        // ends the run and is handled alone, so the order of arrival is kept.
        if (isUnhandledChange(message, check)) {
            next = receiveUnhandledRun(message, next, messages.end(), check);
        } else {
            midiReceive(message.length(), message.bytes(), (*next)[0] != 0xF0, check);
            ++next;
        }
    }
}

CMidiReceive::Messages::iterator CMidiReceive::receiveUnhandledRun(const ReceivedMessage& first,
                                                                   Messages::iterator next, Messages::iterator end,
                                                                   const SenderCheck& check)
{
    std::array<ReceivedChange, kLongestRun> changes;
    std::size_t count = 0;
    // One lock spans the run instead of one for each message. The ignore list test inside takes it
    // again, so the port's lock has to allow nested locking by one thread.
    m_port.lockMemAPI();
    for (ReceivedMessage message = first;;) {
        receiveUnhandledChange(message);
        // A change without a data byte is still received but not announced, so count can be
        // smaller than the number of messages in the run.
        if (int const value = message.firstDataByte(); value >= 0)
            changes[count++] = {message.address(), value};
        // The increment comes first, so on each way out next stands at the first message not yet
        // received. A full array ends the run, and the caller's loop starts another with the rest.
        if (++next == end || count == changes.size())
            break;
        message = received(*next);
        if (!isUnhandledChange(message, check))
            break;
    }
    m_port.unlockMemAPI();
    // Signalled after the unlock, so that directly connected slots do not run under the lock taken
    // here.
    announce(ReceivedChanges(changes.data(), count));
    return next;
}

void CMidiReceive::announce(const ReceivedMessage& message)
{
    int const value = message.firstDataByte();
    if (value < 0 || !message.isParameterChange())
        return;
    ReceivedChange const change{message.address(), value};
    announce(ReceivedChanges(&change, 1));
}

void CMidiReceive::announce(ReceivedChanges changes)
{
    if (!changes.empty())
        emit parameterChangesReceive(changes);
}

bool CMidiReceive::isValidSysEx(int length, const unsigned char* bytes) const
{
    return isValidSysEx(length, bytes, senderCheck());
}

bool CMidiReceive::isValidSysEx(int length, const unsigned char* bytes, const SenderCheck& check) const
{
    // The length is tested before the last byte is read. Four is the least that holds the start
    // byte, the manufacturer, the device byte and the end byte.
    if (bytes == nullptr || length < 4 || bytes[0] != 0xF0 || bytes[1] != sysExManufacturerId || bytes[length - 1] != 0xF7)
        return false;
    // Only the low four bits count: a device byte of 0x13 matches device number 3. Without
    // preferences no message is accepted.
    return check.hasPrefs && (bytes[2] & 0x0F) == (check.deviceNumber & 0x0F);
}

// --- Connection watch -----------------------------------------------------

bool CMidiReceive::rcvHeartBeat(int length, const unsigned char* bytes)
{
    // Restarted before the address is tested: preMidiReceive has already checked the message, and
    // any valid one shows that the instrument is still there.
    m_port.startHeartBeatTimer();
    ParameterChangeView const change(length, bytes);
    if (!change.isOf(kHeartBeatAdrs) && !change.isOf(kActiveSenseAdrs))
        return false;
    if (m_port.hasIdentityRequest() && editorState(EditorState::kOnline) == Online::Offline) {
        // The state changes first, so the next heart beat finds the editor online and does not ask
        // for the mode again.
        setEditorState(EditorState::kOnline, Online::Online);
        // While a handshake awaits its sign of life, the mode request and the dialog are left out,
        // and the call further down carries the handshake on instead.
        if (m_port.hasPrefs() && !m_port.isAwaitingActiveSense()) {
            sendModeRequestOnce();
            m_port.openSyncDialogOnceAllowed(m_port.prefInt(kAutoSyncDialogItem) != 0);
        }
    }
    if (m_port.hasIdentityRequest() && m_port.isAwaitingActiveSense())
        m_port.recieveActiveSense();
    return true;
}

void CMidiReceive::sendModeRequestOnce()
{
    // The memory API's mutex first: writeMIDI takes it and then counts the
    // request under the dispatcher's mutex.
    m_port.lockMemAPI();
    {
        std::lock_guard lock(m_mutex);
        // Nothing is sent if a mode has arrived since the last reset or a request is still open.
        // The test and the write share one lock, so two threads cannot both find the count at
        // zero.
        if (!m_modeAnswered && m_modeChangeCount == 0) {
            CParameterRequest request;
            request.setAddress(kModeChangeAdrs);
            request.setDeviceNumber(m_port.prefInt(kDeviceNumberItem));
            m_port.writeMIDI(request.data(), request.size());
        }
    }
    m_port.unlockMemAPI();
}

// --- Handler chain -----------------------------------------------------------

bool CMidiReceive::sysExReceive(int length, const unsigned char* bytes)
{
    return sysExReceive(ReceivedMessage(length, bytes), senderCheck());
}

bool CMidiReceive::sysExReceive(const ReceivedMessage& message, const SenderCheck& check)
{
    // Tested before the sender: an acknowledge that fails the check must still be counted as
    // taken, or the taken count would stay behind the count of those heard.
    if (CAcknowledge::isAcknowledge(message.length(), message.bytes()))
        return rcvAcknowledge(message, check);
    if (!isValidSysEx(message.length(), message.bytes(), check))
        return true;
    if (noHandlerReads(message))
        return receiveUnhandledChange(message);
    // Each handler either takes the message (true) or leaves it to the next.
    if (rcvIgnoreParameterChange(message) || rcvBulkDump(message) ||
        rcvModeChange(message) || rcvExtraParameterChange(message) || rcvQuickSetupParameterChange(message) ||
        rcvSystemParameterChange(message) || rcvCompare(message) || rcvTempoInternalExternal(message))
        return true;
    // The handlers above also work before the editor is ready, as a bulk transfer needs. Those
    // below, and the model at the end, are reached only once it is.
    if (!isOnline())
        return true;
    if (rcvFavoritesFlagParameterChange(message) || rcvCurrentMixChanged(message) || rcvMixVoiceChanged(message) ||
        rcvVoiceChanged(message) || rcvVoiceStore(message) || rcvOffline(message) || rcvCurrentMultiStore(message) ||
        rcvVoiceChange(message))
        return true;
    return m_port.receiveMIDI(message.length(), message.bytes()) == 0;
}

bool CMidiReceive::isUnhandledChange(const ReceivedMessage& message, const SenderCheck& check) const
{
    return noHandlerReads(message) && isValidSysEx(message.length(), message.bytes(), check);
}

bool CMidiReceive::receiveUnhandledChange(const ReceivedMessage& message)
{
    // The handler chain's end, where such a change arrives.
    return rcvIgnoreParameterChange(message) || !isOnline() ||
           m_port.receiveMIDI(message.length(), message.bytes()) == 0;
}

bool CMidiReceive::rcvIgnoreParameterChange(const ReceivedMessage& message)
{
    // The atomic count spares the lock for each change while the list is empty, which matters
    // because this runs first in the chain.
    if (m_ignoreCount.load(std::memory_order_acquire) == 0 || !message.isParameterChange())
        return false;
    Address const address = message.address();
    m_port.lockMemAPI();
    bool const ignored = std::find(m_ignoreList.begin(), m_ignoreList.end(), address) != m_ignoreList.end();
    m_port.unlockMemAPI();
    return ignored;
}

bool CMidiReceive::rcvAcknowledge(const ReceivedMessage& message, const SenderCheck& check)
{
    bool held = false;
    if (countAcknowledge(isValidSysEx(message.length(), message.bytes(), check), held))
        m_port.sendNextBulk();
    if (held)
        m_port.postponeBulkRequestAgain();
    return true;
}

bool CMidiReceive::countAcknowledge(bool valid, bool& held)
{
    m_port.lockMemAPI();
    ++m_acknowledgesTaken;
    bool const ignored = m_acknowledgesToIgnore > 0;
    if (ignored)
        --m_acknowledgesToIgnore;
    // The count comes last in the condition, so an invalid or ignored acknowledge does not raise
    // it. Nor does one in a step that awaits dumps, which countReply completes.
    bool const complete =
        valid && !ignored && m_awaitedAnswers.empty() && ++m_receivedCount == m_expectedReplyNum;
    bool next = false;
    if (complete) {
        // A step sent more than once is held until each sending is acknowledged. Sent twice and
        // expecting one reply, the first acknowledge completes it but is held (1 of 2), with
        // m_holdPeriods at 2; the second finds 2 of 2 and releases the next step.
        held = !stepSendingsAcknowledged();
        m_holdPeriods = held ? m_stepSendings : 0;
        next = !held;
    } else if (m_holdPeriods > 0 && stepSendingsAcknowledged()) {
        m_holdPeriods = 0;
        next = true;
    }
    m_port.unlockMemAPI();
    return next;
}

std::uint64_t CMidiReceive::acknowledgesArrived() const
{
    // Taken without having been noted on arrival (a caller that passes the
    // queues by): as many arrived as were taken.
    return std::max(m_acknowledgesHeard.load(std::memory_order_relaxed), m_acknowledgesTaken);
}

bool CMidiReceive::stepSendingsAcknowledged() const
{
    // The difference is the number of acknowledges heard since the step's first sending.
    // acknowledgesArrived is at least the number taken, so it covers callers that did not note the
    // arrival.
    return acknowledgesArrived() - m_acknowledgesBeforeStep >= m_stepSendings;
}

void CMidiReceive::noteArrival(const unsigned char* bytes, int length)
{
    // Called on arrival and without the lock, hence the atomic counter. The message itself is
    // handled later, and the gap between the two counts shows what still waits.
    if (CAcknowledge::isAcknowledge(length, bytes))
        m_acknowledgesHeard.fetch_add(1, std::memory_order_relaxed);
}

void CMidiReceive::stepGoesOut(bool again)
{
    m_port.lockMemAPI();
    std::uint64_t const arrived = acknowledgesArrived();
    // Acknowledges heard but not yet taken belong to earlier sendings. With 7 heard and 5 taken,
    // the next 2 are skipped instead of being counted for the sending that now goes out.
    m_acknowledgesToIgnore = arrived - m_acknowledgesTaken;
    if (again) {
        ++m_stepSendings;
    } else {
        m_stepSendings = 1;
        m_acknowledgesBeforeStep = arrived;
        m_holdPeriods = 0;
    }
    m_port.unlockMemAPI();
}

RetryTurn CMidiReceive::retryTurn(bool mayRepeat)
{
    m_port.lockMemAPI();
    RetryTurn turn = RetryTurn::Nothing;
    // A held step lets its periods run down when acknowledges stay away: from 2, the first turn
    // gives Wait and the second NextStep, so a lost acknowledge cannot hold the transfer for good.
    if (m_holdPeriods > 0) {
        turn = --m_holdPeriods > 0 ? RetryTurn::Wait : RetryTurn::NextStep;
    } else if (m_receivedCount < m_expectedReplyNum) {
        // When the step may not be repeated the turn stays Nothing, and zero sendings make
        // stepSendingsAcknowledged true, so a late completion is no longer held.
        if (mayRepeat)
            turn = RetryTurn::Repeat;
        else
            m_stepSendings = 0;
    }
    m_port.unlockMemAPI();
    return turn;
}

void CMidiReceive::noteHeader(const Address& header)
{
    m_port.lockMemAPI();
    // The footer that would close this header's set answers the request.
    for (AwaitedAnswer& awaited : m_awaitedAnswers)
        if (answersBulkRequest(awaited.request, {kSetFooterHigh, header.mid, header.low}))
            awaited.headerHeard = true;
    m_port.unlockMemAPI();
}

bool CMidiReceive::countReply(const Address& dump, bool unasked)
{
    m_port.lockMemAPI();
    // With no request awaited, the caller's flag alone decides whether the dump counts.
    bool answers = m_awaitedAnswers.empty() && unasked;
    for (AwaitedAnswer& awaited : m_awaitedAnswers) {
        // One dump answers one request at most. An entry already answered is passed over, so a
        // repeated dump is not counted twice, and two equal requests need two dumps.
        if (awaited.answered || !answersBulkRequest(awaited.request, dump) ||
            (awaited.request.high == kSetHeaderHigh && !awaited.headerHeard))
            continue;
        awaited.answered = true;
        answers = true;
        break;
    }
    // Equality reports completion once: with 3 expected, the third reply returns true and a fourth
    // does not, so the next request is not sent twice.
    bool const complete = answers && ++m_receivedCount == m_expectedReplyNum;
    m_port.unlockMemAPI();
    return complete;
}

bool CMidiReceive::rcvBulkDump(const ReceivedMessage& message)
{
    int const length = message.length();
    const unsigned char* bytes = message.bytes();
    if (!CBulkDump::isBulkDump(length, bytes))
        return false;
    if (!CBulkDump::testCheckSum(length, bytes)) {
        m_port.emitBulkError(kChecksumError);
        return true;
    }
    Address const address = CBulkDump::receivedAddress(length, bytes);
    // The low byte is the number of the name dump, so it is cleared for the comparison and the
    // full address is passed on.
    Address const block{address.high, address.mid, 0};
    if (block == kUserArpNameAdrs || block == kUserWaveNameAdrs)
        return rcvUserNameDump(message, address);

    bool const updates = m_port.isUpdatesEnabled();
    // Updates are switched back on only if they were on before. requestBulk may have turned them
    // off for the whole transfer, and one dump must not end that.
    if (updates)
        m_port.setUpdatesEnabled(false);
    bool const received = m_port.receiveBulk(length, bytes) == 0;
    if (updates)
        m_port.setUpdatesEnabled(true);
    if (received && CBulkDump::isFavoriteFlagDump(length, bytes))
        m_port.setIndParam(EditFlag::element, EditFlag::kAll, 0, 1);
    // The low byte of an edit buffer footer goes on as the argument; the test leaves it free.
    if (address.high == kEditBufferFooterAdrs.high && address.mid == kEditBufferFooterAdrs.mid)
        m_port.initialVoiceParam(address.low);
    return received;
}

bool CMidiReceive::rcvUserNameDump(const ReceivedMessage& message, const Address& address)
{
    // A dump that is too short is reported and not counted as a reply, so the step stays open.
    if (message.length() < kNameDumpMinLength) {
        m_port.emitBulkError(kForcedFailure);
        return true;
    }
    bool const arpeggios = Address{address.high, address.mid, 0} == kUserArpNameAdrs;
    for (int i = 0; i < kNamesPerDump; ++i) {
        const char* record = reinterpret_cast<const char*>(message.bytes() + kNameDataPos + i * kNameLength);
        // A name that fills all 28 bytes has no terminator, so the search for one stops at the end
        // of the record.
        std::string const name(record, strnlen(record, kNameLength));
        // Arpeggios are numbered from zero and waves from one: record 3 of dump 2 is arpeggio 2 *
        // 16 + 3 = 35 but wave 36.
        if (arpeggios)
            m_port.setUserArpContentName(address.low * kNamesPerDump + i, name.c_str());
        else
            m_port.setUserWaveContentName(address.low * kNamesPerDump + i + 1, name.c_str());
    }
    // Counted after the names are stored, so the next request goes out once this dump has been
    // used.
    if (countReply(address))
        m_port.requestNextBulk();
    return true;
}

bool CMidiReceive::rcvModeChange(const ReceivedMessage& message)
{
    if (!message.isParameterChangeOf(kModeChangeAdrs) && !message.isParameterChangeOf(kModeWithoutChangeAdrs))
        return false;
    int const mode = message.firstDataByte();
    if (mode < 0)
        return true;
    {
        std::lock_guard lock(m_mutex);
        // The instrument may send a mode that nobody asked for, so the count is kept from falling
        // below zero.
        m_modeChangeCount = std::max(0, m_modeChangeCount - 1);
        m_modeAnswered = true;
    }
    setEditorState(EditorState::kModeOnHardwareSide, mode);
    bool const transmitting = m_port.isBulkTransmitting();
    if (!isOnline() && !transmitting)
        return true;
    // Modes 0, 2 and 3 go on to the comparison with the editor's mode; 1 and anything above 3 take
    // the editor offline.
    if (mode == 1 || mode > 3) {
        m_port.changeOffline();
        m_port.cancelCompare();
    } else if (mode != editorState(EditorState::kMode)) {
        setEditorState(EditorState::kMode, mode);
        // During a bulk transfer the new mode is only stored: going offline or opening the dialog
        // is left to changes outside a transfer.
        if (!transmitting) {
            m_port.changeOffline();
            if (m_port.hasPrefs())
                m_port.openSyncDialog(false, false, false);
        }
    }
    return true;
}

// The handlers test the message before the editor's state: the message is
// at hand, the state is read through the memory API.

bool CMidiReceive::rcvExtraParameterChange(const ReceivedMessage& message)
{
    bool const extra = std::any_of(kExtraList.begin(), kExtraList.end(),
                                   [&](const Address& address) { return message.isParameterChangeOf(address); });
    // Outside a transfer the change is left to the later handlers, where for example a voice
    // number reaches rcvVoiceChange.
    if (!extra || !m_port.isBulkTransmitting())
        return false;
    m_port.receiveMIDI(message.length(), message.bytes());
    return true;
}

bool CMidiReceive::rcvQuickSetupParameterChange(const ReceivedMessage& message)
{
    int const setup = message.firstDataByte();
    if (setup < 0 || !message.isParameterChangeOf(kQuickSetupAdrs))
        return false;
    if (!isOnline() && !m_port.isBulkTransmitting())
        return false;
    // The message counts setups from zero and the editor state from one: a data byte of 0 selects
    // 1.
    setEditorState(EditorState::kSelectQuickSetup, setup + 1);
    return true;
}

bool CMidiReceive::rcvSystemParameterChange(const ReceivedMessage& message)
{
    // Byte 6 is the high address byte. Bulk dumps do not get this far, because rcvBulkDump takes
    // them earlier in the chain.
    if (!message.holds(6) || message.at(6) != kSystemBlock || !m_port.isBulkTransmitting())
        return false;
    m_port.receiveMIDI(message.length(), message.bytes());
    return true;
}

bool CMidiReceive::rcvCompare(const ReceivedMessage& message)
{
    int const value = message.firstDataByte();
    if (value < 0 || !message.isParameterChangeOf(kCompareModeAdrs))
        return false;
    int const syncState = m_port.autoSyncState();
    // Compare switched on in synchronisation state 0 or 1 ends the synchronisation with an error,
    // even before the editor is ready. Other cases need a ready editor.
    if (value == 1 && (syncState == 0 || syncState == 1)) {
        m_port.syncErrorForcibly();
        return true;
    }
    if (!isOnline())
        return false;
    m_port.emitSelfCompare(value == 1);
    return true;
}

bool CMidiReceive::rcvTempoInternalExternal(const ReceivedMessage& message)
{
    int const value = message.firstDataByte();
    if (value < 0 || !message.isParameterChangeOf(kTempoInternalExternalAdrs))
        return false;
    setEditorState(EditorState::kTempoInternalExternal, value);
    return true;
}

bool CMidiReceive::rcvFavoritesFlagParameterChange(const ReceivedMessage& message)
{
    if (!message.holds(6) || message.at(6) != kFavoritesFlagBlock)
        return false;
    if (m_port.receiveMIDI(message.length(), message.bytes()) != 0)
        return false;
    m_port.setIndParam(EditFlag::element, EditFlag::kAll, 0, 1);
    return true;
}

bool CMidiReceive::rcvCurrentMixChanged(const ReceivedMessage& message)
{
    if (!message.isParameterChangeOf(kMixChangeAdrs))
        return false;
    // The notice is taken either way; within the hold time it just starts no bulk.
    // rcvMixVoiceChanged has no such hold.
    if (!referenceTimeIsRecent())
        requestMultiBulk();
    return true;
}

bool CMidiReceive::rcvMixVoiceChanged(const ReceivedMessage& message)
{
    if (!message.isParameterChangeOf(kMixVoiceChangeAdrs))
        return false;
    requestMultiBulk();
    return true;
}

bool CMidiReceive::rcvVoiceChanged(const ReceivedMessage& message)
{
    if (!message.isParameterChangeOf(kVoiceChangeAdrs))
        return false;
    if (!referenceTimeIsRecent())
        requestVoiceBulk();
    return true;
}

bool CMidiReceive::rcvVoiceStore(const ReceivedMessage& message)
{
    // Part, bank LSB and number: data bytes 9 to 11.
    if (!message.holds(11) || !message.isParameterChangeOf(kVoiceStoreAdrs))
        return false;
    if (m_port.receiveMIDI(message.length(), message.bytes()) != 0)
        return false;
    // Raised only after both early returns, so it is lowered again on the one path that raises it.
    m_port.setStopSendMidi(true);
    m_port.voiceChange(message.at(9), 63, message.at(10), message.at(11));
    m_port.setStopSendMidi(false);
    return true;
}

bool CMidiReceive::rcvOffline(const ReceivedMessage& message)
{
    if (!message.isParameterChangeOf(kOfflineAdrs))
        return false;
    m_port.changeOffline();
    return true;
}

bool CMidiReceive::rcvCurrentMultiStore(const ReceivedMessage& message)
{
    // Leaves the message untaken after updating the editor, so the model still receives it at the
    // end of the chain.
    if (message.isParameterChangeOf(kCurrentMultiStoreAdrs)) {
        m_port.setIndParam(EditFlag::element, EditFlag::kMulti, 0, 0);
        m_port.initialMultiParam();
    }
    return false;
}

bool CMidiReceive::rcvVoiceChange(const ReceivedMessage& message)
{
    if (!message.isParameterChange())
        return false;
    Address const address = message.address();
    Address const multiVoice{kMultiModeVoiceNumberAdrs.high, address.mid, kMultiModeVoiceNumberAdrs.low};
    if (address != multiVoice && address != kVoiceModeVoiceNumberAdrs)
        return false;
    // 65 00 02 stands for part 0 and 37 05 03 for part 5. If the port does carry out the change
    // for that part, the message goes on to the model; otherwise it stops here.
    int const part = address == kVoiceModeVoiceNumberAdrs ? 0 : address.mid;
    return !m_port.isExecuteVoiceChange(part);
}

// --- Bulk requests on the instrument's notices -----------------------------------

bool CMidiReceive::requestMultiBulk()
{
    return requestBulk(Bulk_vst_kelta_keltb::kCurrentMulti, m_multiBulkPending);
}

bool CMidiReceive::requestVoiceBulk()
{
    return requestBulk(Bulk_vst_kelta_keltb::kCurrentVoice, m_voiceBulkPending);
}

bool CMidiReceive::requestBulk(int bulkType, bool& pending)
{
    m_port.lockMemAPI();
    bool result = true;
    // While a bulk runs, or the sync flag is taken, the wish is only noted and still counts as
    // success. Several notices collapse into one flag, which bulkEnded takes up.
    if (m_bulkInProgress) {
        pending = true;
    } else if (m_port.trySetSyncReadyFlag()) {
        m_bulkInProgress = true;
        pending = false;
        // Waiting, the watch for the end and the updates are set before the request goes out, so a
        // quick answer finds them in place.
        m_port.waitBulk(true);
        m_port.watchBulkEnd(true);
        m_port.setUpdatesEnabled(false);
        int code = m_port.prepareBulk(bulkType);
        if (code >= 0)
            code = m_port.requestNextBulk();
        result = code >= 0;
    } else {
        pending = true;
    }
    m_port.unlockMemAPI();
    return result;
}

void CMidiReceive::bulkEnded()
{
    m_port.lockMemAPI();
    if (m_bulkInProgress) {
        m_bulkInProgress = false;
        m_port.watchBulkEnd(false);
        m_port.setUpdatesEnabled(true);
    }
    // The progress flag and the sync flag are both released before the pending requests. Otherwise
    // requestBulk would find them taken and merely note the wish again.
    m_port.resetSyncReadyFlag();
    if (m_multiBulkPending)
        requestMultiBulk();
    // If both are pending and the multi has just started, this call finds a bulk in progress and
    // stays pending until the next end.
    if (m_voiceBulkPending)
        requestVoiceBulk();
    m_port.unlockMemAPI();
}

bool CMidiReceive::referenceTimeIsRecent() const
{
    Clock::rep const reference = m_referenceTime.load();
    // kNoReference marks that no time was set. An age of 2999 ms is recent, one of 3000 ms is not.
    return reference != kNoReference &&
           Clock::now() - Clock::time_point(Clock::duration(reference)) < kChangeNoticeHold;
}

void CMidiReceive::setReferenceTime()
{
    m_referenceTime.store(Clock::now().time_since_epoch().count());
}

void CMidiReceive::setExpectedReplyNum(int n)
{
    m_port.lockMemAPI();
    m_expectedReplyNum = n;
    m_receivedCount = 0;
    // This clears the requests too, so a step must set its number before it calls awaitAnswerTo.
    m_awaitedAnswers.clear();
    m_holdPeriods = 0;
    m_port.unlockMemAPI();
}

void CMidiReceive::awaitAnswerTo(const Address& request)
{
    m_port.lockMemAPI();
    // Equal requests are kept as separate entries, each needing an answer of its own.
    m_awaitedAnswers.push_back({request});
    m_port.unlockMemAPI();
}

int CMidiReceive::receivedCount() const
{
    m_port.lockMemAPI();
    int const count = m_receivedCount;
    m_port.unlockMemAPI();
    return count;
}

// --- Mode bookkeeping and state -----------------------------------------------------

void CMidiReceive::modechangeCountInc()
{
    std::lock_guard lock(m_mutex);
    ++m_modeChangeCount;
}

void CMidiReceive::modechangeCountDec()
{
    std::lock_guard lock(m_mutex);
    m_modeChangeCount = std::max(0, m_modeChangeCount - 1);
}

int CMidiReceive::getModeChangeCount() const
{
    std::lock_guard lock(m_mutex);
    return m_modeChangeCount;
}

void CMidiReceive::clearModeChageCount()
{
    std::lock_guard lock(m_mutex);
    m_modeChangeCount = 0;
}

void CMidiReceive::clearModeChangeInit()
{
    std::lock_guard lock(m_mutex);
    m_modeAnswered = false;
}

void CMidiReceive::onlineStateChange(int value)
{
    if (value != 0)
        return;
    std::lock_guard lock(m_mutex);
    // With the count and the answer forgotten, the next heart beat that finds the editor offline
    // can ask for the mode again.
    m_modeChangeCount = 0;
    m_modeAnswered = false;
}

void CMidiReceive::setIgnoreParameterChangeAddress(const Address& address, bool ignore)
{
    m_port.lockMemAPI();
    if (!ignore)
        std::erase(m_ignoreList, address);
    else if (std::find(m_ignoreList.begin(), m_ignoreList.end(), address) == m_ignoreList.end())
        m_ignoreList.push_back(address);
    // The count follows the list under the same lock, so that rcvIgnoreParameterChange can skip an
    // empty list without locking.
    m_ignoreCount.store(m_ignoreList.size(), std::memory_order_release);
    m_port.unlockMemAPI();
}

bool CMidiReceive::isOnline() const
{
    return m_port.isReady();
}

int CMidiReceive::editorState(short param) const
{
    return m_port.getIndParam(EditorState::element, param, 0);
}

void CMidiReceive::setEditorState(short param, int value)
{
    m_port.setIndParam(EditorState::element, param, 0, value);
}

} // namespace J7REditorMidi_vst_kelta_keltb
