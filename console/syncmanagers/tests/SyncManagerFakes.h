#pragma once

#include "console/midi/SysExMessages.h"
#include "console/syncmanagers/BulkSenderPort.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CSyncParamSender.h"
#include "console/syncmanagers/RecallPort.h"
#include "console/syncmanagers/SyncObjectsPort.h"
#include "console/syncmanagers/SyncPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

namespace SyncManagerTest {

using namespace J7REditorMidi_vst_kelta_keltb;
using J7REditorMidi_vst_kelta_keltb::Address;

inline constexpr int kFailure = static_cast<int>(0x80000008);

// Queued calls and the parameter sender's progress go through the event loop.
inline void ensureSyncApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "syncmanagers_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

// Runs the event loop until the condition holds (generous bound).
inline bool processUntil(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

inline void drainEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The memory API's single-transfer flag; every attempt counted.
class FakeSyncReadyFlag {
public:
    bool trySet()
    {
        std::lock_guard lock(m_mutex);
        ++m_attempts;
        if (m_taken)
            return false;
        m_taken = true;
        return true;
    }
    void set(bool taken)
    {
        std::lock_guard lock(m_mutex);
        m_taken = taken;
    }
    bool taken() const
    {
        std::lock_guard lock(m_mutex);
        return m_taken;
    }
    int attempts() const
    {
        std::lock_guard lock(m_mutex);
        return m_attempts;
    }

private:
    mutable std::mutex m_mutex;
    bool m_taken = false;
    int m_attempts = 0;
};

// The memory API, its Qt object, the receive dispatcher and the identity
// request as the synchronisation objects see them: the model a
// map, every call recorded. The bulk engine answers nothing by itself; the
// test reports bulk progress through emitBulkProgress, which ends the bulk
// at 100 as the Qt object does.
class FakeSyncPort : public SyncObjectsPort {
public:
    using Key = std::tuple<short, short, short>;

    // --- SyncPort ---
    bool trySetSyncReadyFlag() override { return flag.trySet(); }
    void resetSyncReadyFlag() override { flag.set(false); }
    bool isTransferRunning() const override { return flag.taken(); }
    int getIndParam(short element, short param, short channel) const override
    {
        std::lock_guard lock(m_mutex);
        const auto found = model.find({element, param, channel});
        return found == model.end() ? 0 : found->second;
    }
    void setIndParam(short element, short param, short channel, int value, int origin) override
    {
        std::lock_guard lock(m_mutex);
        model[{element, param, channel}] = value;
        origins.push_back(origin);
    }
    int receiveMIDI(const unsigned char* bytes, int length) override
    {
        std::lock_guard lock(m_mutex);
        received.emplace_back(bytes, bytes + length);
        return receiveResult;
    }
    void flushUndoBuffers() override { ++undoFlushes; }
    int writeMIDI(const unsigned char* bytes, int length) override
    {
        std::lock_guard lock(m_mutex);
        written.emplace_back(bytes, bytes + length);
        return writeResult;
    }
    int prepareBulk(Bulk_vst_kelta_keltb::BulkType type) override
    {
        prepared.push_back(type);
        return 0;
    }
    int sendNextBulk() override
    {
        bulkStarts.push_back(kComputerToInstrument);
        recordStep(bulkListener);
        return 0;
    }
    int requestNextBulk() override
    {
        bulkStarts.push_back(kInstrumentToComputer);
        recordStep(bulkListener);
        return 0;
    }
    void abortBulk() override { ++bulkAborts; }
    void allReceivedBulkProcess() override { ++drains; }
    void beginAllReceivedProcess() override { ++drains; }
    bool isAllReceivedProcessed() override { return !drainPending; }
    void sendCompareAuditionRequest() override { ++compareRequests; }
    bool isEditorPortConnection() const override { return editorPort; }
    void setDeviceNumber(int deviceNumber) override { assistantDeviceNumber = deviceNumber; }
    // Called by the manager only: a step that has nothing to transfer.
    void emitBulkProgress(int percent) override
    {
        if (bulkListener == nullptr)
            return;
        if (percent == 0)
            recordStep(bulkListener);
        bulkListener->progressed(percent);
        if (percent >= 100 && bulkListener != nullptr)
            bulkListener->slotBulkEnd(true);
    }
    void startBulkTimer() override { ++timerStarts; }
    void stopBulkTimer() override { ++timerStops; }
    void connectBulkSignals(CSyncManager& manager) override { bulkListener = &manager; }
    void disconnectBulkSignals(CSyncManager& manager) override
    {
        if (bulkListener == &manager)
            bulkListener = nullptr;
    }
    void setIgnoreParameterChangeAddress(const Address& address, bool ignore) override
    {
        const auto key = std::make_tuple(address.high, address.mid, address.low);
        if (ignore)
            ignored.insert(key);
        else
            ignored.erase(key);
    }
    void setReferenceTime() override { ++referenceTimes; }
    void connectParameterChanges(CSyncParamSender& sender) override
    {
        {
            std::lock_guard lock(m_mutex);
            parameterListener = &sender;
        }
        recordStep(qobject_cast<CSyncManager*>(sender.parent()));
    }
    void disconnectParameterChanges(CSyncParamSender& sender) override
    {
        std::lock_guard lock(m_mutex);
        if (parameterListener == &sender)
            parameterListener = nullptr;
    }
    bool hasIdentityRequest() const override { return identity; }
    void connectIdentityRequest(CAutoSyncManager& manager) override { identityListener = &manager; }
    void startIdentityHandshake() override { ++handshakes; }

    // --- RecallPort ---
    bool tryLockMemAPI() override { return lockFree; }
    void unlockMemAPI() override { ++unlocks; }
    bool hasPrefs() const override { return withPrefs; }
    int prefInt(int item) const override
    {
        const auto found = prefs.find(item);
        return found == prefs.end() ? 0 : found->second;
    }

    // --- BulkSenderPort (the bulk sender's own tests have a port of their own) ---
    int onlineState() const override { return online(); }
    void setOffline() override { setIndParam(202, 3, 0, 0, -1); }
    void waitBulk(bool) override {}
    int prepareBulk(int, int) override { return 0; }
    void processGuiEvents() override {}

    // --- Test side ---
    // The steps the managers ran, in order.
    void recordStep(const CSyncManager* manager)
    {
        if (manager != nullptr)
            steps.push_back(manager->currentFeature());
    }
    // The instrument's parameter change reaches the dispatcher, which hands
    // it to a listening sender (directly, on the calling thread).
    void answer(const Address& address, int value)
    {
        CSyncParamSender* sender = nullptr;
        {
            std::lock_guard lock(m_mutex);
            sender = parameterListener;
        }
        if (sender != nullptr)
            sender->parameterChangesReceived(std::array{ReceivedChange{address, value}});
    }
    // The bulk engine's end of a transfer.
    void endBulk(bool ok)
    {
        if (bulkListener != nullptr)
            bulkListener->slotBulkEnd(ok);
    }
    std::vector<std::vector<unsigned char>> writtenMessages() const
    {
        std::lock_guard lock(m_mutex);
        return written;
    }
    bool listening() const
    {
        std::lock_guard lock(m_mutex);
        return parameterListener != nullptr;
    }
    void setMode(int mode) { setIndParam(202, 1, 0, mode, -1); }
    int online() const { return getIndParam(202, 3, 0); }

    FakeSyncReadyFlag flag;
    bool editorPort = true;
    bool identity = true;
    bool lockFree = true;
    bool withPrefs = true;
    int writeResult = 0;
    int receiveResult = 0;
    std::map<int, int> prefs;
    std::map<Key, int> model;
    std::vector<int> origins;
    std::vector<std::vector<unsigned char>> received;
    std::vector<std::vector<unsigned char>> written;
    std::vector<Bulk_vst_kelta_keltb::BulkType> prepared;
    std::vector<SyncDirection> bulkStarts;
    std::vector<int> steps;
    std::set<std::tuple<unsigned char, unsigned char, unsigned char>> ignored;
    CSyncManager* bulkListener = nullptr;
    CSyncParamSender* parameterListener = nullptr;
    CAutoSyncManager* identityListener = nullptr;
    int bulkAborts = 0;
    int drains = 0;
    // A drain begun stays unfinished while this is set.
    bool drainPending = false;
    int compareRequests = 0;
    int undoFlushes = 0;
    int timerStarts = 0;
    int timerStops = 0;
    int referenceTimes = 0;
    std::atomic<int> handshakes{0};
    int unlocks = 0;
    int assistantDeviceNumber = -1;

private:
    mutable std::recursive_mutex m_mutex;
};

// The address of a written ten- or eleven-byte message.
inline Address writtenAddress(const std::vector<unsigned char>& message)
{
    return message.size() > 8 ? Address(message[6], message[7], message[8]) : Address();
}

// Plays the instrument until the manager's run ends: answers every written
// request (the mode with the data byte it was asked for, any other
// parameter with 0) and completes every bulk transfer.
inline void playInstrument(FakeSyncPort& port, CSyncManager& manager)
{
    std::size_t answered = 0;
    std::size_t bulksDone = 0;
    QElapsedTimer clock;
    clock.start();
    while (manager.isRunning() && clock.elapsed() < 20000) {
        drainEvents();
        const auto written = port.writtenMessages();
        if (answered < written.size()) {
            const auto& message = written[answered++];
            port.answer(writtenAddress(message), message.size() == 11 ? message[9] : 0);
        } else if (bulksDone < port.bulkStarts.size()) {
            ++bulksDone;
            port.emitBulkProgress(100);
        }
    }
}

} // namespace SyncManagerTest
