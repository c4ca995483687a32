/*
 * Hands a user voice to the memory API, at once or after the instrument has echoed the voice
 * change. In the deferred way loadUserVoiceData arms the shared echo wait and the timer, then
 * sends the change; the echo or the timeout, whichever comes first, leads to sendBulkStart, which
 * ends quietly when no voice is left to take. From there the path depends on the main editor
 * window: startWaitBulk when it is open, otherwise sendOwnBulk, whose end bulkEndSlots handles.
 */
#include "vst/vstserver/CUserVoiceSendBulk.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceive.h"
#include "console/qobject/J7RQObject.h"
#include "console/startup/ProtocolObjects.h"

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QCoreApplication>
#include <QUuid>
#include <QWidget>

namespace VstServer_vst_kelta_keltb {

namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// The main editor window: the main editor add-on's editor 1.
const QUuid kMainEditorAddOn(0x95304B36, 0x33F5, 0x4803, 0xB8, 0xD7, 0x8D, 0xFF, 0xC9, 0xE2, 0xC2, 0x2B);
constexpr int kMainEditorWindow = 1;

// The pause before the bulk when no synchronisation holds the instrument.
constexpr int kBulkStartDelayMs = 10;

} // namespace

CUserVoiceSendBulk::CUserVoiceSendBulk(J7RIMemAPI_vst_kelta_keltb* memapi)
    : m_memapi(memapi), m_echoes(std::make_shared<UserVoiceEchoWait>([this] {
          // The echoes complete on the receive thread, so this only queues the send for the thread
          // the sender lives in.
          QMetaObject::invokeMethod(this, &CUserVoiceSendBulk::sendBulkStart, Qt::QueuedConnection);
      })),
      m_afterDrain(
          *this, [this] { m_memapi->MAPI_beginAllReceivedProcess(); },
          [this] { return m_memapi->MAPI_isAllReceivedProcessed(); })
{
    // Queued slots run in the thread an object lives in. The timer is a child of the sender and
    // moves along with it.
    if (QCoreApplication* application = QCoreApplication::instance();
        application != nullptr && thread() != application->thread())
        moveToThread(application->thread());
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kEchoTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &CUserVoiceSendBulk::userVoiceChangeTimeout);

    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocol =
        m_memapi != nullptr ? m_memapi->protocolObjects() : nullptr;
    // The lambda holds a share of the echo wait and not the sender, so an echo being delivered
    // while the sender is destroyed still finds a live object.
    if (J7REditorMidi_vst_kelta_keltb::CMidiReceive* dispatcher =
            protocol != nullptr ? protocol->receiveDispatcher() : nullptr)
        m_echoConnection = connect(
            dispatcher, &J7REditorMidi_vst_kelta_keltb::CMidiReceive::parameterChangesReceive, dispatcher,
            [echoes = m_echoes](J7REditorMidi_vst_kelta_keltb::ReceivedChanges changes) {
                for (const J7REditorMidi_vst_kelta_keltb::ReceivedChange& change : changes)
                    echoes->rcvParamChange(change.address);
            },
            Qt::DirectConnection);
}

CUserVoiceSendBulk::~CUserVoiceSendBulk()
{
    // Disconnecting stops further deliveries; detach and cancel then deal with one already running
    // on the receive thread.
    disconnect(m_echoConnection);
    m_echoes->detach();
    m_echoes->cancel();
}

bool CUserVoiceSendBulk::loadUserVoiceData(int bank, unsigned int number, const void* data, unsigned int size,
                                           bool deferred)
{
    unsigned int msb = 0;
    unsigned int lsb = 0;
    // Null data passes only with size 0. The sign is tested before the cast, which would turn bank
    // -1 into 4294967295.
    if (m_memapi == nullptr || (data == nullptr && size > 0) || bank < 0 ||
        m_memapi->MAPI_getVoiceMSBLSBFromBank(unsigned(bank), &msb, &lsb) != MemAPI_Success)
        return false;
    const int part = m_memapi->MAPI_getIndParam(EditorState::element, EditorState::kSelectPart, 0, false);
    if (!deferred) {
        if (m_memapi->MAPI_voiceChange(part, msb, lsb, number, false, false) != MemAPI_Success)
            return false;
        return m_memapi->MAPI_loadUserBankData(bank, number, data, size, false) == MemAPI_Success;
    }

    const char* bytes = static_cast<const char*>(data);
    // Armed before the change is sent, because the echo comes on another thread and could
    // otherwise arrive before anything waits for it. The bytes are copied, as the caller's buffer
    // need not outlast this call.
    m_echoes->start(PendingUserVoice{bank, number, std::vector<char>(bytes, bytes + size)},
                    {J7REditorMidi_vst_kelta_keltb::kVoiceModeVoiceBankMSBAdrs,
                     J7REditorMidi_vst_kelta_keltb::kVoiceModeVoiceBankLSBAdrs,
                     J7REditorMidi_vst_kelta_keltb::kVoiceModeVoiceNumberAdrs});
    // A QTimer may be started and stopped only in its own thread; invokeMethod queues the call
    // when the caller is on another one.
    QMetaObject::invokeMethod(&m_timer, qOverload<>(&QTimer::start));
    if (m_memapi->MAPI_voiceChange(part, msb, lsb, number, false, true) == MemAPI_Success)
        return true;
    // Left running, the timeout would send the voice although its change failed.
    m_echoes->cancel();
    QMetaObject::invokeMethod(&m_timer, &QTimer::stop);
    return false;
}

void CUserVoiceSendBulk::userVoiceChangeTimeout()
{
    if (m_echoes->expire())
        sendBulkStart();
}

void CUserVoiceSendBulk::sendBulkStart()
{
    std::optional<PendingUserVoice> voice = m_echoes->takeVoice();
    if (!voice)
        return;
    m_timer.stop();
    const bool shown = mainEditorShown();
    m_memapi->MAPI_loadUserBankData(voice->bank, voice->number, voice->data.data(),
                                    unsigned(voice->data.size()), false);
    if (!shown) {
        sendOwnBulk();
        return;
    }
    // The connection is made once, so two voices that arrive during one bulk still lead to a
    // single start at its end.
    if (m_memapi->isSyncReady())
        QTimer::singleShot(kBulkStartDelayMs, this, &CUserVoiceSendBulk::startWaitBulk);
    else if (!m_bulkEndToStart)
        m_bulkEndToStart = connect(m_memapi->qObject(), &J7RQObject_vst_kelta_keltb::bulkEnd, this,
                                   &CUserVoiceSendBulk::startWaitBulk);
}

bool CUserVoiceSendBulk::mainEditorShown() const
{
    MemAPI_vst_kelta_keltb::IClientServices* services = m_memapi->MAPI_cs();
    QWidget* window = nullptr;
    return services != nullptr &&
           services->CS_isEditorOpened(kMainEditorAddOn, kMainEditorWindow, &window) == MemAPI_Success &&
           window != nullptr;
}

void CUserVoiceSendBulk::sendOwnBulk()
{
    // bulkEndSlots ignores an end while this is false, so it is set before the bulk goes out.
    m_bulkStarted = true;
    if (!m_bulkEndToOwnEnd)
        m_bulkEndToOwnEnd = connect(m_memapi->qObject(), &J7RQObject_vst_kelta_keltb::bulkEnd, this,
                                    &CUserVoiceSendBulk::bulkEndSlots);
    m_memapi->MAPI_trySetSyncReadyFlag();
    m_memapi->MAPI_abortBulk();
    m_memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kCurrentModeData);
    m_memapi->MAPI_sendNextBulk();
}

void CUserVoiceSendBulk::startWaitBulk()
{
    if (m_memapi == nullptr || m_afterDrain.held([this] { startWaitBulk(); }))
        return;
    // One start for each connection: otherwise the end of the bulk begun below would call this
    // again. The empty handle lets sendBulkStart connect anew.
    disconnect(m_bulkEndToStart);
    m_bulkEndToStart = {};
    m_bulkStarted = true;
    m_memapi->MAPI_emitWaitBulk(true);
    m_memapi->MAPI_abortBulk();
    m_memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kCurrentModeData);
    m_memapi->MAPI_sendNextBulk();
}

void CUserVoiceSendBulk::bulkEndSlots(bool)
{
    if (m_memapi == nullptr || !m_bulkStarted)
        return;
    m_bulkStarted = false;
    disconnect(m_bulkEndToOwnEnd);
    m_bulkEndToOwnEnd = {};
    m_afterDrain.then([this] { m_memapi->MAPI_resetSyncReadyFlag(); });
}

} // namespace VstServer_vst_kelta_keltb
