#pragma once

#include "console/memapi/J7RIMemAPI.h"
#include "console/startup/ProtocolObjects.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ConsoleMemAPITest {

// Protocol objects that note each call in a shared log.
class RecordingProtocol : public ConsoleStartup::ProtocolObjects {
public:
    explicit RecordingProtocol(std::vector<std::string>& log) : m_log(log) { m_log.push_back("portNameManager"); }
    ~RecordingProtocol() override { m_log.push_back("~protocol"); }

    void createReceiveSide() override
    {
        m_log.push_back("createReceiveSide");
        receiveSide = true;
    }
    void createSyncObjects() override { m_log.push_back("createSyncObjects"); }
    bool hasReceiveSide() const override { return receiveSide; }
    void enqueuePreReceive(const unsigned char* data, int length) override
    {
        preReceived.emplace_back(data, data + length);
    }
    void enqueueReceive(const unsigned char* data, int length) override { received.emplace_back(data, data + length); }
    void expectModeChangeEcho() override { ++modeChangeEchoes; }
    void releaseMidiPort() override { m_log.push_back("releaseMidiPort"); }
    bool isEditorPortConnection() const override { return editorPorts; }
    bool abortSynchronisation() override
    {
        m_log.push_back("abortSynchronisation");
        return true;
    }
    void deleteReceiveThreads() override { m_log.push_back("deleteReceiveThreads"); }
    void deleteSyncObjects() override { m_log.push_back("deleteSyncObjects"); }
    void deletePortNameManager() override { m_log.push_back("deletePortNameManager"); }
    void setExpectedReplyCount(int count) override { expectedReplies = count; }
    void processAllReceived() override { m_log.push_back("processAllReceived"); }
    int startSynchronousBulkSend() override { return 0; }
    void bulkEnded(bool complete) override { m_log.push_back(complete ? "bulkEnded" : "bulkFailed"); }
    bool hasAutoSyncManager() const override { return true; }
    void startAutoSync(const ConsoleSync::AutoSyncOptions& options) override { autoSyncStarts.push_back(options); }
    bool isAudioPortConnection() const override { return audioPort; }

    bool receiveSide = false;
    bool editorPorts = false;
    int modeChangeEchoes = 0;
    int expectedReplies = 0;
    bool audioPort = false;
    std::vector<ConsoleSync::AutoSyncOptions> autoSyncStarts;
    std::vector<std::vector<unsigned char>> preReceived;
    std::vector<std::vector<unsigned char>> received;

private:
    std::vector<std::string>& m_log;
};

// Start-up options whose protocol objects record into log; the last made is kept in *made.
inline J7RStartupOptions recordingOptions(std::vector<std::string>& log, RecordingProtocol** made = nullptr)
{
    J7RStartupOptions options;
    options.protocol = [&log, made](J7RIMemAPI&) {
        auto protocol = std::make_unique<RecordingProtocol>(log);
        if (made != nullptr)
            *made = protocol.get();
        return protocol;
    };
    return options;
}

// Processes the GUI thread's events until the condition holds or 10 s passed.
inline bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// A memory API that is released when the holder goes.
struct ReleaseMemAPI {
    void operator()(J7RIMemAPI* memapi) const
    {
        if (memapi != nullptr)
            memapi->Release();
    }
};
using MemAPIHolder = std::unique_ptr<J7RIMemAPI, ReleaseMemAPI>;

inline MemAPIHolder makeMemAPI(J7RStartupOptions options = {})
{
    return MemAPIHolder(new J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options)));
}

} // namespace ConsoleMemAPITest
