/*
 * Runs the editor's watchdogs and passes timer, notifier and event-filter calls on to m_host,
 * which does the work. The heartbeat watch takes the editor offline after two timeouts in a row,
 * and two bulk watches bound a transfer and repeat its current step. The constructor starts the
 * timer threads, while initialize() adds the notifiers and the undo timer and queues the start of
 * the active-sense probe. Heartbeat timeouts are handled on this object's thread, bulk timeouts on
 * whichever thread emits them.
 */
#include "console/qobject/J7RQObject.h"

#include "console/addresses/InsideAddresses.h"
#include "console/document/EditorDocument.h"
#include "console/midi/ActiveSenseRequest.h"
#include "console/midi/CTimerThread.h"
#include "console/qobject/J7RQObjectHost.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"
#include "framework/utilities/GuiThread.h"

#include <QApplication>
#include <QTimer>

#include <utility>

using namespace ConsoleAddresses_vst_kelta_keltb;
using Console_vst_kelta_keltb::EditorDocument;
using MemAPI_vst_kelta_keltb::IMemAPI;

J7RQObject_vst_kelta_keltb::J7RQObject_vst_kelta_keltb(
    ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb* memapi,
    J7RQObjectHost_vst_kelta_keltb& host, WatchdogPeriods_vst_kelta_keltb periods)
    : ModelService_vst_kelta_keltb::ModelServiceQObject(memapi), m_host(host), m_periods(periods),
      m_heartBeatTimer(std::make_unique<CTimerThread_vst_kelta_keltb>(periods.heartbeatMs)),
      m_bulkTimer(std::make_unique<CTimerThread_vst_kelta_keltb>(periods.bulkMs)),
      m_bulkRetryTimer(std::make_unique<CTimerThread_vst_kelta_keltb>(periods.bulkRetryMs))
{
    DSL_registerExtension(EditorDocument::DocumentExtension, EditorDocument::DocumentDescription);
    // With AutoConnection, a timeout emitted on another thread is queued to this object's thread,
    // so takeOffline() and its selfJob signal run there.
    connect(m_heartBeatTimer.get(), &CTimerThread_vst_kelta_keltb::timeOut, this,
            &J7RQObject_vst_kelta_keltb::heartBeatTimeOut, Qt::AutoConnection);
    m_heartBeatTimer->start(QThread::InheritPriority);
    m_heartBeatTimer->startTimer();
    // Direct, so that a bulk timeout is handled even while this object's event loop is blocked;
    // what bulkTimeOut() and bulkRetryTimeOut() call in the host runs on the emitting thread.
    connect(m_bulkTimer.get(), &CTimerThread_vst_kelta_keltb::timeOut, this,
            &J7RQObject_vst_kelta_keltb::bulkTimeOut, Qt::DirectConnection);
    // Only the thread starts here; the watch itself waits for startBulkTimer().
    m_bulkTimer->start(QThread::InheritPriority);
    connect(m_bulkRetryTimer.get(), &CTimerThread_vst_kelta_keltb::timeOut, this,
            &J7RQObject_vst_kelta_keltb::bulkRetryTimeOut, Qt::DirectConnection);
    m_bulkRetryTimer->start(QThread::InheritPriority);
}

J7RQObject_vst_kelta_keltb::~J7RQObject_vst_kelta_keltb()
{
    m_heartBeatTimer.reset();
    m_bulkTimer.reset();
    m_bulkRetryTimer.reset();
    stopActiveSense();
}

void J7RQObject_vst_kelta_keltb::initialize()
{
    createNotifiers();
    m_host.assignServer(this, -1, -1, -1);
    if (m_undoTimer == nullptr) {
        m_undoTimer = new QTimer(this);
        connect(m_undoTimer, &QTimer::timeout, this, &J7RQObject_vst_kelta_keltb::newUndoAction);
    }
    // The probe calls the memory API through its virtual functions: it starts
    // once the events run again, after the start-up that may run inside the
    // construction of a memory API derived from the instrument's.
    QMetaObject::invokeMethod(this, &J7RQObject_vst_kelta_keltb::startActiveSense, Qt::QueuedConnection);
    // A timeout counted since the constructor is forgotten, so a slow start-up does not use up the
    // first of the two.
    m_heartBeatArmed = false;
    m_heartBeatTimer->startTimer();
}

// SLOT() passes the slot's name as text, so renaming one of these slots without changing it here
// still compiles.
void J7RQObject_vst_kelta_keltb::createNotifiers()
{
    using MemAPI_vst_kelta_keltb::CSimpleNotifier;
    IMemAPI& memapi = *memoryApi();
    // Whoever changes the editor's mode value, the mode follows.
    CSimpleNotifier::Create(memapi, this, QStringLiteral("00kEditorState/kMode"), -1, SLOT(changingMode(int)));
    // The document status also changes the dirty mark without the flag, and
    // a notice posted from another thread reads the flag only when it runs:
    // every notice re-reads the flag, even when it did not change since.
    CSimpleNotifier::Create(memapi, this, QStringLiteral("00kEditFlag/kAll"), -1, SLOT(editFlagChanged(int)))
        ->setAlwaysUpdate(true);
    CSimpleNotifier::Create(memapi, this, QStringLiteral("00kPartSoloParam8/kCurrentSelectPart"), -1,
                            SLOT(partChanged(int)));
}

// Makes at most one probe: a repeated call finds the first, and a call that runs after
// stopActiveSense() makes none.
void J7RQObject_vst_kelta_keltb::startActiveSense()
{
    std::lock_guard const lock(m_activeSenseMutex);
    if (m_activeSense == nullptr && !m_activeSenseEnded)
        m_activeSense = std::make_unique<J7REditorMidi_vst_kelta_keltb::ActiveSenseRequest>(m_host.identityPort(),
                                                                                             m_periods.activeSenseMs);
}

void J7RQObject_vst_kelta_keltb::stopActiveSense()
{
    std::unique_ptr<J7REditorMidi_vst_kelta_keltb::ActiveSenseRequest> probe;
    {
        std::lock_guard const lock(m_activeSenseMutex);
        // Set under the same lock that takes the probe out: a concurrent startActiveSense() has
        // either made its probe already, which is taken here, or sees the flag.
        m_activeSenseEnded = true;
        probe = std::move(m_activeSense);
    }
    // The probe goes here, joined without the lock.
}

bool J7RQObject_vst_kelta_keltb::eventFilter(QObject* watched, QEvent* event)
{
    return m_host.eventFilter(watched, event);
}

void J7RQObject_vst_kelta_keltb::editFlagChanged(int flag)
{
    m_dirty = flag != 0;
}

void J7RQObject_vst_kelta_keltb::callOffPreventOpenSyncDialog()
{
    m_host.preventOpenSyncDialog(false);
}

void J7RQObject_vst_kelta_keltb::partChanged(int part)
{
    m_host.followPartMidiChannel(static_cast<unsigned int>(part));
}

// Each call begins the wait anew, so during a burst of calls no undo action starts until an
// interval passes without one. Before initialize() there is no timer and the call does nothing.
void J7RQObject_vst_kelta_keltb::startUndoTimer()
{
    if (m_undoTimer == nullptr)
        return;
    m_undoTimer->stop();
    // Half a cursor blink plus one millisecond: a flash time of 1000 gives 501, and 0 still gives
    // 1.
    m_undoTimer->start(QApplication::cursorFlashTime() / 2 + 1);
}

void J7RQObject_vst_kelta_keltb::newUndoAction()
{
    if (m_undoTimer != nullptr)
        m_host.newUndoAction();
}

void J7RQObject_vst_kelta_keltb::changingMode(int mode)
{
    m_host.followModeValue(mode);
}

// Each call sets a single shot of its own, so two calls lead to two rescans.
void J7RQObject_vst_kelta_keltb::startPortRescanTimer()
{
    QTimer::singleShot(m_periods.portRescanMs, this, &J7RQObject_vst_kelta_keltb::portRescan);
}

void J7RQObject_vst_kelta_keltb::portRescan()
{
    m_host.rescanPorts();
}

void J7RQObject_vst_kelta_keltb::startHeartBeatTimer()
{
    m_heartBeatArmed = false;
    m_heartBeatTimer->startTimer();
}

void J7RQObject_vst_kelta_keltb::stopHeartBeatTimer()
{
    m_heartBeatTimer->stopTimer();
}

void J7RQObject_vst_kelta_keltb::startBulkTimer()
{
    m_bulkTimer->startTimer();
    m_bulkRetryTimer->startTimer();
}

void J7RQObject_vst_kelta_keltb::stopBulkTimer()
{
    m_bulkTimer->stopTimer();
    m_bulkRetryTimer->stopTimer();
}

// Moves the retry watch alone; the bulk watch keeps its own deadline, so postponing cannot stretch
// the whole transfer.
void J7RQObject_vst_kelta_keltb::postponeBulkRequestAgain()
{
    m_bulkRetryTimer->postpone();
}

bool J7RQObject_vst_kelta_keltb::isBulkTransmitting() const
{
    return !m_host.isSyncReady();
}

// The first timeout only arms and restarts the watch; the next one goes offline unless
// startHeartBeatTimer() has disarmed it in between. A timeout still queued at that moment
// therefore counts as a first one.
void J7RQObject_vst_kelta_keltb::heartBeatTimeOut()
{
    if (!m_heartBeatArmed) {
        m_heartBeatTimer->startTimer();
        m_heartBeatArmed = true;
        return;
    }
    takeOffline();
}

void J7RQObject_vst_kelta_keltb::takeOffline()
{
    // Already offline: returning here keeps selfJob(false) to one emission per change.
    if (m_host.value(EditorState::element, EditorState::kOnline, 0) == Online::Offline)
        return;
    m_host.goOffline();
    m_host.setValue(EditorState::element, EditorState::kOnline, 0, Online::Offline);
    emit selfJob(false);
}

void J7RQObject_vst_kelta_keltb::bulkTimeOut()
{
    emitBulkError(1);
}

void J7RQObject_vst_kelta_keltb::bulkRetryTimeOut()
{
    // The bulk watch keeps running from the step: it still bounds the transfer.
    if (m_host.repeatBulkStep())
        m_bulkRetryTimer->startTimer();
}

void J7RQObject_vst_kelta_keltb::emitNoteOn(int channel, int key, int velocity)
{
    m_host.receiveNoteOn(channel, key, velocity);
    emit noteOn(channel, key, velocity);
}

void J7RQObject_vst_kelta_keltb::emitNoteOff(int channel, int key, int velocity)
{
    m_host.receiveNoteOff(channel, key, velocity);
    emit noteOff(channel, key, velocity);
}

void J7RQObject_vst_kelta_keltb::emitBulkError(Bulk_vst_kelta_keltb::Error error)
{
    m_host.emitBulkError(error);
}

void J7RQObject_vst_kelta_keltb::postNotice(const QString& text)
{
    m_notice = text;
    emit noticePosted();
}

QString J7RQObject_vst_kelta_keltb::takeNotice()
{
    return std::exchange(m_notice, QString());
}
