/*
 * Stands in for the memory API in tests of the receive code: calls from the dispatcher end up as
 * readable event strings, copied messages or map entries that a test can query afterwards. The
 * public fields are the controls, deciding what the port answers, while onReceive lets a test step
 * into the model's side of a message. Recorded lists, events and the parameter map share one
 * mutex, so a test thread can wait for and copy messages while receive threads still deliver. A
 * second mutex plays the memory API's lock. Two helpers build the parameter changes and bulk dumps
 * that tests feed in.
 */
#pragma once

#include "console/midi/CMidiReceive.h"
#include "console/midi/ReceivePort.h"
#include "console/midi/SysExMessages.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ReceiveTest {

using namespace J7REditorMidi_vst_kelta_keltb;

// A memory API stand-in that records what the dispatcher asks of it. The
// editor state lives in a map; received messages are kept whole. Its
// writeMIDI counts mode requests under its own mutex, as the memory API does.
class RecordingReceivePort : public ReceivePort {
public:
    void lockMemAPI() override
    {
        // The counters are plain ints guarded by this mutex, so they change only between lock and
        // unlock. The mutex is recursive: a thread that already holds it may take it again, which
        // raises lockDepth to 2.
        m_memMutex.lock();
        ++lockDepth;
        ++lockTakes;
    }
    void unlockMemAPI() override
    {
        // Lowered before the mutex is released; afterwards another thread could be changing the
        // counter.
        --lockDepth;
        m_memMutex.unlock();
    }

    bool hasPrefs() const override { return prefs; }
    int prefInt(int item) const override
    {
        ++prefReads;
        // Item 566 answers autoSyncDialog, any other item answers deviceNumber.
        return item == 566 ? autoSyncDialog : deviceNumber;
    }

    int getIndParam(short element, short param, short) const override
    {
        std::lock_guard lock(m_state);
        // The third argument takes no part in the key. A parameter that was not set reads as 0,
        // and find() keeps the lookup from adding an entry.
        auto it = state.find({element, param});
        return it == state.end() ? 0 : it->second;
    }
    void setIndParam(short element, short param, short, int value) override
    {
        std::lock_guard lock(m_state);
        state[{element, param}] = value;
    }
    int receiveMIDI(int length, const unsigned char* bytes) override
    {
        // The hook runs before the message is recorded and without m_state held. A hook that
        // blocks therefore stalls the receiving thread like a busy model, while the test can still
        // read what was recorded; the stalled message is counted only once the hook returns.
        if (onReceive)
            onReceive(length, bytes);
        record(received, length, bytes);
        // A refused message has been recorded all the same; modelAccepts changes only the result,
        // 0 for taken and 1 for refused.
        return modelAccepts ? 0 : 1;
    }
    int receiveBulk(int length, const unsigned char* bytes) override
    {
        record(bulks, length, bytes);
        return modelAccepts ? 0 : 1;
    }
    bool isUpdatesEnabled() const override { return updates; }
    void setUpdatesEnabled(bool enabled) override { updates = enabled; }
    void setUserArpContentName(int number, const char* name) override { arpNames[number] = name; }
    void setUserWaveContentName(int number, const char* name) override { waveNames[number] = name; }
    void initialMultiParam() override { log("initialMultiParam"); }
    void initialVoiceParam(int part) override { log("initialVoiceParam " + std::to_string(part)); }

    int writeMIDI(const unsigned char* bytes, int length) override
    {
        // Taken directly rather than through lockMemAPI(), so writes do not show in lockTakes or
        // lockDepth. A caller that already holds the lock gets through because the mutex is
        // recursive.
        std::lock_guard lock(m_memMutex);
        record(written, length, bytes);
        CParameterRequest mode;
        mode.setAddress({0x0A, 0x00, 0x01});
        // A request for address 0A 00 01 is counted at the dispatcher while m_memMutex is still
        // held. Without a dispatcher the message is only recorded.
        if (dispatcher != nullptr && mode.compareAddress(length, bytes))
            dispatcher->modechangeCountInc();
        return 0;
    }
    int sendNextBulk() override { return log("sendNextBulk"), 0; }
    int requestNextBulk() override { return log("requestNextBulk"), 0; }
    int prepareBulk(int type) override { return log("prepareBulk " + std::to_string(type)), 0; }
    bool trySetSyncReadyFlag() override
    {
        // Tests and clears in one call: the first caller gets true, later ones false until
        // resetSyncReadyFlag(). In between, isBulkTransmitting() answers true.
        if (!syncReady)
            return false;
        syncReady = false;
        return true;
    }
    void resetSyncReadyFlag() override { syncReady = true; }
    void setStopSendMidi(bool stop) override { log(stop ? "stopSend" : "resumeSend"); }
    void voiceChange(int part, unsigned msb, unsigned lsb, unsigned number) override
    {
        log("voiceChange " + std::to_string(part) + " " + std::to_string(msb) + " " + std::to_string(lsb) + " " +
            std::to_string(number));
    }
    // The question itself is logged, so a test can tell that it was asked, whatever
    // executeVoiceChange answers.
    bool isExecuteVoiceChange(int part) override { return log("isExecuteVoiceChange " + std::to_string(part)), executeVoiceChange; }
    void openSyncDialog(bool a, bool b, bool c) override
    {
        // The three flags become digits: true, false, true is logged as "openSyncDialog 101".
        log(std::string("openSyncDialog ") + (a ? "1" : "0") + (b ? "1" : "0") + (c ? "1" : "0"));
    }
    void changeOffline() override { log("changeOffline"); }
    void cancelCompare() override { log("cancelCompare"); }
    void emitSelfCompare(bool on) override { log(on ? "selfCompare 1" : "selfCompare 0"); }
    void startHeartBeatTimer() override { ++heartBeats; }
    void postponeBulkRequestAgain() override {}
    bool isBulkTransmitting() const override { return !syncReady; }
    void emitBulkError(int error) override { log("bulkError " + std::to_string(error)); }
    void waitBulk(bool on) override { log(on ? "waitBulk 1" : "waitBulk 0"); }
    void watchBulkEnd(bool watch) override { log(watch ? "watchBulkEnd 1" : "watchBulkEnd 0"); }
    void emitNoteOn(int c, int n, int v) override { log("noteOn " + std::to_string(c) + " " + std::to_string(n) + " " + std::to_string(v)); }
    void emitNoteOff(int c, int n, int v) override { log("noteOff " + std::to_string(c) + " " + std::to_string(n) + " " + std::to_string(v)); }
    bool hasIdentityRequest() const override { return identity; }
    bool isAwaitingActiveSense() const override { return awaitingActiveSense; }
    void recieveActiveSense() override { log("recieveActiveSense"); }
    bool isIdentityRequest(int length, const unsigned char* bytes) override
    {
        // Off unless a test sets identityReplyConsumed. The length is tested before bytes[1] is
        // read, so shorter messages are not touched.
        return identityReplyConsumed && length == 15 && bytes[1] == 0x7E;
    }
    int autoSyncState() const override { return syncState; }
    void syncErrorForcibly() override { log("syncErrorForcibly"); }

    // Kept in the same map as other parameters, so a value the code under test writes to element
    // 202, parameter 3 is what a test reads here.
    int online() const { return getIndParam(202, 3, 0); }
    void setOnline(int value) { setIndParam(202, 3, 0, value); }

    // Thread-safe copies of what was recorded.
    std::vector<std::string> events() const
    {
        std::lock_guard lock(m_state);
        return m_events;
    }
    bool saw(const std::string& event) const
    {
        // Searches a copy, and only a whole event matches: "voiceChange" alone does not find
        // "voiceChange 1 0 0 5".
        auto all = events();
        return std::find(all.begin(), all.end(), event) != all.end();
    }
    std::vector<std::vector<unsigned char>> receivedMessages() const
    {
        std::lock_guard lock(m_state);
        return received;
    }
    // Waits (up to 20 s) until the model has taken count messages.
    bool waitReceived(std::size_t count) const
    {
        std::unique_lock lock(m_state);
        // Counts from the port's construction, not from this call, and bulk dumps do not count. A
        // test that held one message and expects two more waits for 3. The result is false if the
        // time runs out first.
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return received.size() >= count; });
    }

    // Not owned, and null until a test sets it: the dispatcher is built on a reference to the
    // port, so the port has to exist first.
    CMidiReceive* dispatcher = nullptr;
    // The dispatcher's takes of the memory API's lock, and how deep it holds
    // it now (read on the thread that takes it).
    int lockTakes = 0;
    int lockDepth = 0;
    // How often the preferences were read.
    mutable std::atomic<int> prefReads{0};
    bool prefs = true;
    int deviceNumber = 0;
    int autoSyncDialog = 1;
    bool modelAccepts = true;
    bool updates = true;
    bool syncReady = true;
    bool identity = true;
    bool awaitingActiveSense = false;
    bool identityReplyConsumed = false;
    bool executeVoiceChange = true;
    int syncState = -1;
    int heartBeats = 0;
    // Called on the receiving thread without a lock, so it is to be set while no message is under
    // way.
    std::function<void(int, const unsigned char*)> onReceive;
    std::map<std::pair<short, short>, int> state;
    std::vector<std::vector<unsigned char>> received, bulks, written;
    std::map<int, std::string> arpNames, waveNames;

private:
    void log(const std::string& event)
    {
        std::lock_guard lock(m_state);
        m_events.push_back(event);
    }
    void record(std::vector<std::vector<unsigned char>>& list, int length, const unsigned char* bytes)
    {
        std::lock_guard lock(m_state);
        // Copies the bytes, so the caller's buffer may be reused as soon as the call returns.
        list.emplace_back(bytes, bytes + length);
        m_changed.notify_all();
    }

    std::recursive_mutex m_memMutex;
    // Separate from m_memMutex so that reading the records does not wait for a thread holding the
    // memory API's lock. Where both are needed, as in writeMIDI(), m_memMutex is taken first; the
    // opposite order could deadlock.
    mutable std::recursive_mutex m_state;
    // The _any variant is needed because std::condition_variable waits only on a std::mutex, and
    // m_state is recursive.
    mutable std::condition_variable_any m_changed;
    std::vector<std::string> m_events;
};

// A parameter change of address with the given data bytes, device 0.
inline std::vector<unsigned char> parameterChange(Address address, std::vector<unsigned char> data = {0})
{
    // The address lands in bytes 6 to 8 and the first data byte in byte 9. With the default data
    // the message is 11 bytes long; an empty list gives 10.
    CParameterChange message;
    message.setAddress(address);
    for (unsigned char b : data)
        message.insertData(b);
    return {message.data(), message.data() + message.size()};
}

// A bulk dump of address with data bytes and a correct checksum.
inline std::vector<unsigned char> bulkDump(Address address, const std::vector<unsigned char>& data)
{
    CBulkDump message;
    message.setAddress(address);
    for (unsigned char b : data)
        message.insertData(b);
    // Comes last because the sum covers the address and the data, and it also closes a dump whose
    // data list is empty.
    message.updateCheckSum();
    return {message.data(), message.data() + message.size()};
}

} // namespace ReceiveTest
