/*
 * Stands in for the protocol objects in tests: calls whose order matters go into the log, while
 * messages, counts and options are kept in public fields. Other fields are set by the test and
 * decide what the queries answer. Nothing runs on a thread, so each effect is visible as soon as
 * the call returns.
 */
#pragma once

#include "console/startup/ProtocolObjects.h"

#include <functional>
#include <string>
#include <vector>

namespace ConsoleStartupTest {

// Protocol objects that note each call in a shared log and keep what the
// receive queues were given.
class RecordingProtocol : public ConsoleStartup_vst_kelta_keltb::ProtocolObjects {
public:
    using Bytes = std::vector<unsigned char>;

    // The log is held by reference and has to outlive this object, whose destructor still writes
    // to it. The first entry marks construction, when the port-name manager is due.
    explicit RecordingProtocol(std::vector<std::string>& log) : m_log(log) { m_log.push_back("portNameManager"); }
    ~RecordingProtocol() override { m_log.push_back("~protocol"); }

    void createReceiveSide() override
    {
        m_log.push_back("createReceiveSide");
        receiveSide = true;
    }
    void createSyncObjects() override { m_log.push_back("createSyncObjects"); }
    bool hasReceiveSide() const override { return receiveSide; }
    void stopReceiveSide() override
    {
        m_log.push_back("stopReceiveSide");
        receiveSide = false;
    }
    void enqueueReceive(const unsigned char* data, int length) override { received.emplace_back(data, data + length); }
    bool enqueueFromInstrument(std::span<const QByteArray> messages) override
    {
        // Refused before either list is touched, so a false result leaves no trace of the packet.
        if (!hasReceiveSide())
            return false;
        for (const QByteArray& message : messages) {
            const auto* data = reinterpret_cast<const unsigned char*>(message.constData());
            // Each message lands in both lists, in packet order: a packet of A and B leaves A, B
            // in each. One given to enqueueReceive directly appears only in the second, which
            // tells the two paths apart.
            preReceived.emplace_back(data, data + message.size());
            enqueueReceive(data, int(message.size()));
        }
        return true;
    }
    // Counted, not logged, so it does not show up in the order of calls.
    void expectModeChangeEcho() override { ++modeChangeEchoes; }
    void releaseMidiPort() override { m_log.push_back("releaseMidiPort"); }
    bool isEditorPortConnection() const override { return editorPorts; }
    bool abortSynchronisation() override
    {
        // Logged before the callback, so whatever the callback logs comes after it. The check is
        // needed because calling an empty std::function throws.
        m_log.push_back("abortSynchronisation");
        if (onAbort)
            onAbort();
        return true;
    }
    void setExpectedReplyCount(int count) override { expectedReplies = count; }
    void awaitAnswerTo(const J7REditorMidi_vst_kelta_keltb::Address&) override {}
    void processAllReceived() override { m_log.push_back("processAllReceived"); }
    void stepGoesOut(bool) override {}
    J7REditorMidi_vst_kelta_keltb::RetryTurn retryTurn(bool) override
    {
        return J7REditorMidi_vst_kelta_keltb::RetryTurn::Nothing;
    }
    void beginProcessAllReceived() override { m_log.push_back("beginProcessAllReceived"); }
    // True from the first question, so a caller that polls after the begin call does not wait.
    bool isAllReceivedProcessed() override { return true; }
    int startSynchronousBulkSend() override { return 0; }
    void bulkEnded(bool complete) override { m_log.push_back(complete ? "bulkEnded" : "bulkFailed"); }
    // Lets callers that ask first, as SyncGate does, go on to startAutoSync, though
    // autoSyncManager() keeps its null default.
    bool hasAutoSyncManager() const override { return true; }
    void startAutoSync(const ConsoleSync_vst_kelta_keltb::AutoSyncOptions& options) override
    {
        autoSyncStarts.push_back(options);
    }
    bool isAudioPortConnection() const override { return audioPort; }

    // What the synchronisation's abort does besides (ending the transfer, say).
    std::function<void()> onAbort;
    bool receiveSide = false;
    // Answer of isEditorPortConnection(); false until a test sets it, like audioPort below for the
    // audio side.
    bool editorPorts = false;
    int modeChangeEchoes = 0;
    int expectedReplies = 0;
    bool audioPort = false;
    std::vector<ConsoleSync_vst_kelta_keltb::AutoSyncOptions> autoSyncStarts;
    std::vector<Bytes> preReceived;
    std::vector<Bytes> received;

private:
    // Shared with the test, so entries from other objects can fall between these in one order.
    std::vector<std::string>& m_log;
};

} // namespace ConsoleStartupTest
