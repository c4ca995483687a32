/*
 * Runs one synchronisation at a time for a host that follows it through a progress handler. start
 * gets the memory API's lock, applies the preferences, starts the manager and, on a thread other
 * than the object's own, waits until the recall is over. Meanwhile the manager's signals drive
 * setNext, setProgress and endSync. Success, errors, cancel and silence all end in totalRecallEnd,
 * where the first caller clears m_handler and sets m_finished, and later ones find nothing to do.
 * The mutex is recursive, so a thread holding it may enter another method that takes it, as start
 * does when it calls errorOccured.
 */
#include "console/syncmanagers/CTotalRecall.h"

#include "console/addresses/InsideAddresses.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CCallAbortThread.h"
#include "console/syncmanagers/RecallPort.h"

#include "framework/memapi/IMPClientProgressHandler.h"
#include "framework/memapi/MemAPIResults.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <string>

namespace J7REditorMidi_vst_kelta_keltb {

const QString CTotalRecall::kErrorMsg = QStringLiteral("Sync Error");
const QString CTotalRecall::kFirmUpMsg = QStringLiteral("Firmware Version Error");
const QString CTotalRecall::kIncorrectMsg = QStringLiteral("Incorrect Hardware");
const QString CTotalRecall::kFailStart = QStringLiteral("Failed in the start");
const QString CTotalRecall::kAlreadySync = QStringLiteral("Sync Error - Busy");
const QString CTotalRecall::kSyncMsg = QStringLiteral("Synchronizing");
const QString CTotalRecall::kCancelMsg = QStringLiteral("Canceled");
const QString CTotalRecall::kCompleteMsg = QStringLiteral("Complete");
// The step names start with a blank because setProgress appends them to kSyncMsg, as in
// "Synchronizing Global : " followed by the direction.
const QString CTotalRecall::CURRENT_SYSTEM = QStringLiteral(" Global : ");
const QString CTotalRecall::CURRENT_VOICE = QStringLiteral(" Current Voice : ");
const QString CTotalRecall::CURRENT_MIX = QStringLiteral(" Current Mix : ");
const QString CTotalRecall::VOICE = QStringLiteral(" Voice : ");
const QString CTotalRecall::kFromInstrument = QStringLiteral("KELTA/KELTB > PC");
const QString CTotalRecall::kToInstrument = QStringLiteral("PC > KELTA/KELTB");

namespace {

// The preferences of the automatic synchronisation's three groups.
struct GroupPreferences {
    SyncOptionGroup group;
    int enabledItem;
    int directionItem;
};
constexpr GroupPreferences kGroupPreferences[] = {
    {kGroupGlobal, 560, 561},
    {kGroupCurrent, 562, 563},
    {kGroupAllVoices, 564, 565},
};
constexpr int kDeviceNumberItem = 0;

} // namespace

CTotalRecall::CTotalRecall(RecallPort& port, CAutoSyncManager& manager, Timing timing, QObject* parent)
    : QObject(parent), m_port(port), m_manager(manager), m_timing(timing),
      m_abortThread(std::make_unique<CCallAbortThread>(manager))
{
}

CTotalRecall::~CTotalRecall()
{
    // A host thread still waiting is released; the abort thread is joined by its destructor.
    totalRecallEnd(false);
    std::lock_guard lock(m_abortMutex);
    m_abortThread.reset();
}

bool CTotalRecall::isFinished() const
{
    std::lock_guard lock(const_cast<std::recursive_mutex&>(m_mutex));
    return m_finished;
}

void CTotalRecall::start(IMPClientProgressHandler* handler)
{
    std::unique_lock lock(m_mutex);
    if (!m_finished) {
        // One recall at a time: a second caller is turned away at once.
        if (handler != nullptr) {
            const std::u16string text = kAlreadySync.toStdU16String();
            handler->progress(0, 100, text.c_str());
            handler->finalResult(0, MemAPI_vst_kelta_keltb::MemAPI_Failure);
        }
        return;
    }
    m_handler = handler;
    m_finished = false;
    m_started = false;
    m_statusMessage = kCancelMsg;
    m_lastPercent = 0;
    // The clock of the last sign of life; the lock retries below count against the same silence
    // bound as the run.
    m_news.start();

    // The memory API's lock, retried until a cancel or the silence bound.
    for (;;) {
        m_wake.wait_for(lock, std::chrono::milliseconds(m_timing.lockRetryMs), [this] { return m_finished; });
        if (m_finished)
            return;
        // Released for the attempt, so a cancel can get in and the memory API's lock is not sought
        // with the mutex held; m_finished is therefore tested again after the loop.
        lock.unlock();
        const bool locked = m_port.tryLockMemAPI();
        lock.lock();
        if (locked)
            break;
        if (m_news.elapsed() >= m_timing.silenceMs) {
            errorOccured(7);
            return;
        }
    }
    // Under the memory API's lock (taken first) and the recall's mutex.
    bool busy = false;
    bool started = false;
    if (!m_finished) {
        m_stepText.clear();
        if (m_port.hasPrefs()) {
            applyPreferences();
            // Errors are connected before the manager starts, so one raised inside start() already
            // reaches errorOccured; the other signals follow once the run is under way.
            connectRun(false);
            busy = m_port.isTransferRunning();
            if (!busy)
                started = m_manager.start();
            m_started = started && !m_finished;
            if (m_started)
                connectRun(true);
            else
                m_statusMessage = kFailStart;
        }
    }
    lock.unlock();
    m_port.unlockMemAPI();

    // An error the manager reports itself arrives before these, which then find the recall ended.
    if (busy)
        QMetaObject::invokeMethod(this, [this] { errorOccured(7); }, Qt::QueuedConnection);
    else if (!started)
        QMetaObject::invokeMethod(this, [this] { failStart(); }, Qt::QueuedConnection);
    // The object's own thread must go back to its event loop, since the queued calls that end the
    // recall are delivered there.
    if (QThread::currentThread() == thread())
        return;
    lock.lock();
    if (!waitForEnd(lock)) {
        lock.unlock();
        errorOccured(1);
    }
}

// Needs the mutex held exactly once, as a condition wait releases a single level of a recursive
// mutex. News restarts the clock without waking this wait, so the remaining time is worked out
// anew on each pass: with a bound of 10 s and news after 4 s, the wait wakes at 10 s, finds 6 s
// elapsed and sleeps 4 s more.
bool CTotalRecall::waitForEnd(std::unique_lock<std::recursive_mutex>& lock)
{
    while (!m_finished) {
        const qint64 left = m_timing.silenceMs - m_news.elapsed();
        if (left <= 0)
            return false;
        m_wake.wait_for(lock, std::chrono::milliseconds(left));
    }
    return true;
}

void CTotalRecall::applyPreferences()
{
    // A non-zero direction item means from the instrument: item 561 at 0 sends the global group to
    // it, at 1 reads the group from it.
    for (const GroupPreferences& prefs : kGroupPreferences)
        m_manager.setOption(prefs.group, m_port.prefInt(prefs.enabledItem) != 0,
                            m_port.prefInt(prefs.directionItem) != 0 ? kInstrumentToComputer
                                                                      : kComputerToInstrument);
    m_manager.setDeviceNumber(m_port.prefInt(kDeviceNumberItem));
}

void CTotalRecall::connectRun(bool withProgress)
{
    if (!withProgress) {
        m_connections.push_back(connect(&m_manager, &CSyncManager::syncError, this, &CTotalRecall::errorOccured));
        return;
    }
    m_connections.push_back(connect(&m_manager, &CSyncManager::syncNext, this, &CTotalRecall::setNext));
    m_connections.push_back(connect(&m_manager, &CSyncManager::syncProgress, this, &CTotalRecall::setProgress));
    m_connections.push_back(connect(&m_manager, &CSyncManager::syncAbort, this, &CTotalRecall::endSync));
}

void CTotalRecall::disconnectRun()
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

// During a run the status is still the cancel text set by start, so that is what the handler gets,
// with the last percentage. Without a recall under way endFailed finds no handler and nothing
// changes, yet the result is still success.
int CTotalRecall::cancel()
{
    QString status;
    int value = 0;
    {
        std::lock_guard lock(m_mutex);
        status = m_statusMessage;
        value = m_lastPercent;
    }
    endFailed(status, value);
    return MemAPI_vst_kelta_keltb::MemAPI_Success;
}

void CTotalRecall::setNext(SyncFeature feature, SyncDirection direction)
{
    const bool voiceMode = m_port.getIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                              ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0) == 0;
    std::lock_guard lock(m_mutex);
    m_news.restart();
    const QString& directionText = direction == kInstrumentToComputer ? kFromInstrument : kToInstrument;
    switch (feature) {
    case kSyncSystemBlock:
    case kSyncGlobalParameters:
        m_stepText = CURRENT_SYSTEM + directionText;
        break;
    case kSyncCurrentData:
    case kSyncCurrentSelection:
        m_stepText = (voiceMode ? CURRENT_VOICE : CURRENT_MIX) + directionText;
        break;
    case kSyncAllVoices:
        m_stepText = VOICE + directionText;
        break;
    default:
        m_stepText.clear();
        break;
    }
}

void CTotalRecall::setProgress(int percent)
{
    std::lock_guard lock(m_mutex);
    m_news.restart();
    if (m_handler == nullptr)
        return;
    const int p = std::min(percent, 100);
    if (p == m_lastPercent)
        return;
    m_lastPercent = p;
    // 100 is stored but left for endSync to report with the completion text: 40, 40, 100 gives one
    // report, at 40.
    if (percent < 100)
        report(kSyncMsg + m_stepText, p);
}

void CTotalRecall::endSync(int percent)
{
    {
        // Test, report and final result share one hold of the mutex, so a cancel on another thread
        // cannot slip a second final result in between.
        std::lock_guard lock(m_mutex);
        if (percent < 100 || m_handler == nullptr)
            return;
        m_statusMessage = kCompleteMsg;
        m_lastPercent = percent;
        report(m_statusMessage, percent);
        reportFinal(MemAPI_vst_kelta_keltb::MemAPI_Success);
    }
    m_port.setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                       ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0,
                       ConsoleAddresses_vst_kelta_keltb::Online::Ready, 0);
    m_port.sendCompareAuditionRequest();
    // Last, because it releases the host thread waiting in start, which should find the editor
    // already marked ready.
    totalRecallEnd(true);
}

void CTotalRecall::errorOccured(Bulk_vst_kelta_keltb::Error error)
{
    endFailed(errorText(error), 0);
}

void CTotalRecall::failStart()
{
    int value = 0;
    {
        std::lock_guard lock(m_mutex);
        value = m_lastPercent;
    }
    endFailed(kFailStart, value);
}

void CTotalRecall::endFailed(const QString& status, int value)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_handler != nullptr) {
            m_statusMessage = status;
            report(status, value);
            reportFinal(MemAPI_vst_kelta_keltb::MemAPI_Failure);
        }
    }
    // Called even without a handler, as a recall started with none has to end too.
    totalRecallEnd(false);
}

QString CTotalRecall::errorText(Bulk_vst_kelta_keltb::Error error)
{
    switch (error) {
    case 1:
    case 2:
    case 3:
    case 5:
        return kErrorMsg;
    case 4:
        return kFirmUpMsg;
    case 6:
        return kIncorrectMsg;
    case 7:
        return kAlreadySync;
    default:
        return {};
    }
}

void CTotalRecall::totalRecallEnd(bool ok)
{
    bool endRun = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_finished)
            return;
        m_finished = true;
        m_handler = nullptr;
        endRun = m_started;
        m_started = false;
        disconnectRun();
        m_wake.notify_all();
    }
    if (!endRun || !m_port.isTransferRunning())
        return;
    std::lock_guard lock(m_abortMutex);
    // A previous abort gets a limited time to finish before the thread is given a new result and
    // started again.
    m_abortThread->wait(m_timing.abortWaitMs);
    m_abortThread->setResult(ok);
    m_abortThread->start();
}

void CTotalRecall::report(const QString& text, int value)
{
    // The handler gets a pointer into this local string, valid only until report returns. Callers
    // hold the mutex and have checked that m_handler is not null.
    const std::u16string utf16 = text.toStdU16String();
    m_handler->progress(value, 100, utf16.c_str());
}

void CTotalRecall::reportFinal(int result)
{
    // Exactly one final result per recall: no report follows it.
    m_handler->finalResult(0, result);
    m_handler = nullptr;
}

} // namespace J7REditorMidi_vst_kelta_keltb
