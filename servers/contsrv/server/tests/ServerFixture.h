#pragma once

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/GenericWaveFile.h"
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/contsrv/server/Server.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ServerTest {

using namespace ContSrv_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

// The table sizes of a test server that tests of full name lists widen.
struct TestServerCapacities {
    uint16_t waveforms = 8;
    uint16_t arpeggios = 2;
};

// A server with an in-memory wave memory of `dimmSize` bytes: a waveform's
// keybank k names the wave image of id waveId[0], 2 × sampleLength bytes.

class TestServer : public Server {
public:
    TestServer(EventPortManager* manager, const std::string& base, TestServerCapacities capacities = {})
        : Server(manager, 4, 2, 3, 4, 2, 3, 4, capacities.waveforms, capacities.arpeggios, 3, 4, 2, base.c_str(),
                 base.c_str(), true)
    {
    }
    ~TestServer() override { stopSaveLoadThread(); }

    unsigned long getDimmSize() override { return dimmSize; }
    unsigned long getUnusedDimmSize() override
    {
        std::lock_guard<std::mutex> lock(m_memory);
        unsigned long used = 0;
        for (const auto& [id, image] : waveMemory)
            used += image.size();
        return dimmSize - std::min(used, dimmSize);
    }
    uint32_t getWaveId(unsigned long size) override
    {
        std::lock_guard<std::mutex> lock(m_memory);
        if (refuseWaveIds)
            return WaveId_Void;
        waveMemory[nextWaveId].resize(size);
        return nextWaveId++;
    }
    uint32_t getWaveAddress(uint32_t id) override { return id * 0x1000; }
    void releaseWaveId(uint32_t id) override
    {
        std::lock_guard<std::mutex> lock(m_memory);
        waveMemory.erase(id);
        released.push_back(id);
    }
    uint32_t sendWaveImageToMemory(void* bytes, unsigned long size, uint32_t id, unsigned long offset) override
    {
        if (onWaveTransfer)
            onWaveTransfer();
        std::lock_guard<std::mutex> lock(m_memory);
        auto found = waveMemory.find(id);
        if (found == waveMemory.end() || found->second.size() < offset + size)
            return ContRes_WmdWriteError;
        std::memcpy(found->second.data() + offset, bytes, size);
        return ContRes_Success;
    }
    uint32_t receiveWaveImageFromMemory(void* bytes, unsigned long size, uint32_t id, unsigned long offset) override
    {
        if (onWaveTransfer)
            onWaveTransfer();
        std::lock_guard<std::mutex> lock(m_memory);
        auto found = waveMemory.find(id);
        if (found == waveMemory.end() || found->second.size() < offset + size || failReads)
            return ContRes_WmdReadError;
        std::memcpy(bytes, found->second.data() + offset, size);
        return ContRes_Success;
    }
    uint32_t getWaveInfoFromKeybank(WaveformData& waveform, std::vector<ProjectFile::_WaveInfo>& waves) override
    {
        for (uint16_t k = 0; k < waveform.getKeybankSum(); ++k) {
            WaveformData::Keybank keybank;
            waveform.getKeybank(keybank, k);
            waves.push_back({2 * uint64_t(keybank.sampleLength), keybank.waveId[0], keybank.waveAddress[0]});
        }
        return ContRes_Success;
    }
    uint32_t setWaveInfoToKeybank(WaveformData& waveform, const std::vector<ProjectFile::_WaveInfo>& waves) override
    {
        for (uint16_t k = 0; k < waves.size(); ++k) {
            WaveformData::Keybank keybank;
            waveform.getKeybank(keybank, k);
            keybank.waveId[0] = waves[k].waveId;
            keybank.waveAddress[0] = waves[k].waveAddress;
            waveform.setKeybank(keybank, k);
        }
        return ContRes_Success;
    }
    uint32_t exchangeWaveformNumber(Data&, const std::map<uint32_t, uint32_t>&) override { return ContRes_Success; }
    bool isUserVoiceInPerformance(Data&) override { return performanceUsesUserVoice; }
    uint32_t exchangeVoiceName(Data&, const char* name) override
    {
        voiceNames.push_back(name);
        return ContRes_Success;
    }
    uint32_t getHostList(std::vector<std::string>& hosts) override
    {
        if (hostListHook)
            return hostListHook(hosts);
        return Server::getHostList(hosts);
    }
    uint32_t getSharedDirectoryList(const char* host, const char*, const char*, std::vector<std::string>&) override
    {
        std::lock_guard<std::mutex> lock(m_memory);
        sharedHosts.push_back(host);
        if (hostLog)
            hostLog->push_back(host);
        return ContRes_Success;
    }
    // With `capacity` set, every directory asked is noted and answers it.
    uint32_t getStorageDeviceCapacity(const char* directory, unsigned long& total, unsigned long& free) override
    {
        if (!capacity)
            return Server::getStorageDeviceCapacity(directory, total, free);
        std::lock_guard<std::mutex> lock(m_memory);
        capacityAsked.push_back(directory);
        total = capacity->first;
        free = capacity->second;
        return ContRes_Success;
    }
    uint32_t executeStorageDeviceFormat(const char* device, const char* mountPoint, const char* label,
                                        StorageDevice::_FileSystem fileSystem) override
    {
        if (formatResult == 0)
            return Server::executeStorageDeviceFormat(device, mountPoint, label, fileSystem);
        return formatResult;
    }
    // Mounts, remounts and unmounts are noted as "mount host share",
    // "remount <entry>" and "unmount host share" and answer `shareResult`.
    uint32_t mountSharedDirectory(const char* host, const char* share, const char*, const char*,
                                  const char*) override
    {
        return noteShare(std::string("mount ") + host + " " + share);
    }
    uint32_t remountSharedDirectory(const char* path) override
    {
        return noteShare("remount " + std::filesystem::path(path).filename().string());
    }
    uint32_t unmountSharedDirectory(const char* host, const char* share, const char*) override
    {
        return noteShare(std::string("unmount ") + host + " " + share);
    }
    std::vector<std::string> shareCalls()
    {
        std::lock_guard<std::mutex> lock(m_memory);
        return m_shareCalls;
    }
    // With `readsWaveImages`, a wave load puts the file's whole image into
    // the left wave's memory in little-endian order.
    uint32_t loadWaveImage(uint32_t port, GenericWaveFile* file, uint32_t leftWaveId, uint32_t rightWaveId,
                           uint32_t waveformNumber, uint32_t first, uint32_t second) override
    {
        if (!readsWaveImages)
            return Server::loadWaveImage(port, file, leftWaveId, rightWaveId, waveformNumber, first, second);
        std::vector<unsigned char> image(file->getWaveMemorySize());
        size_t length = image.size();
        uint32_t result = file->readImage(image.data(), length, Endian::Little);
        if (result == ContRes_Success)
            result = sendWaveImageToMemory(image.data(), length, leftWaveId, 0);
        return result;
    }
    using Server::executeStorageDeviceFormat;
    using Server::getHostList;
    using Server::getSharedDirectoryList;
    std::vector<std::string> hostsAsked()
    {
        std::lock_guard<std::mutex> lock(m_memory);
        return sharedHosts;
    }

    std::function<uint32_t(std::vector<std::string>&)> hostListHook;
    // Runs on the calling thread before each wave memory transfer; set it
    // while no job runs.
    std::function<void()> onWaveTransfer;
    std::optional<std::pair<unsigned long, unsigned long>> capacity;
    std::vector<std::string> capacityAsked;
    uint32_t formatResult = 0;
    uint32_t shareResult = ContRes_Success;
    bool readsWaveImages = false;
    unsigned long dimmSize = 1 << 20;
    bool refuseWaveIds = false;
    bool performanceUsesUserVoice = false;
    bool failReads = false;
    std::map<uint32_t, std::vector<unsigned char>> waveMemory;
    std::vector<uint32_t> released;
    std::vector<std::string> voiceNames;
    std::vector<std::string> sharedHosts;
    // Where asked hosts are also noted; it may outlive the server.
    std::vector<std::string>* hostLog = nullptr;
    uint32_t nextWaveId = 100;

private:
    uint32_t noteShare(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_memory);
        m_shareCalls.push_back(call);
        return shareResult;
    }

    std::mutex m_memory;
    std::vector<std::string> m_shareCalls;
};

// Holds the worker inside a job until opened: inside a host-list job once
// installed, or wherever a hook calls pass().
class WorkerGate {
public:
    void install(TestServer& server)
    {
        server.hostListHook = [this](std::vector<std::string>&) {
            pass();
            return ContRes_Success;
        };
    }
    // Notes that the calling thread came here and holds it until opened.
    void pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_open; });
    }
    void waitUntilEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_entered; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
};

// A client of the content service that records the events it receives.
class TestClient : public Interface {
public:
    struct Event {
        uint32_t type;
        std::vector<uint32_t> words;
    };

    TestClient(EventPortManager* manager, const char* name) : Interface(manager, name) {}

    unsigned int receiveMain(const char*, unsigned int type, MemoryHolder* in, MemoryHolder*) override
    {
        Event event{type, {}};
        if (in) {
            in->rewind();
            uint32_t word = 0;
            while (in->getRemainingSize() >= 4 && in->read(word))
                event.words.push_back(word);
        }
        if (onEvent)
            onEvent(event);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
        m_arrived.notify_all();
        return EvtSrv_vst_kelta_keltb::EvtRes_Success;
    }

    // Waits until an event of `type` whose first word is `first` (any, when
    // `first` is absent) arrives and answers it.
    Event waitFor(uint32_t type, std::function<bool(const Event&)> match = nullptr)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        Event found{0xFFFFFFFF, {}};
        m_arrived.wait_for(lock, std::chrono::seconds(30), [&] {
            for (const Event& event : m_events)
                if (event.type == type && (!match || match(event))) {
                    found = event;
                    return true;
                }
            return false;
        });
        return found;
    }
    // The final progress of request `number` (of event type 60 or 61).
    Event finalProgress(uint32_t type, uint32_t number)
    {
        return waitFor(type, [&](const Event& event) {
            return event.words.size() >= 3 && event.words[0] == number &&
                   (event.words[1] == ProgressValue_End || event.words[1] == ProgressValue_CancelEnd ||
                    event.words[1] == ProgressValue_ErrorEnd);
        });
    }
    std::vector<Event> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    std::vector<uint32_t> progressValues(uint32_t type, uint32_t number)
    {
        std::vector<uint32_t> values;
        for (const Event& event : events())
            if (event.type == type && !event.words.empty() && event.words[0] == number)
                values.push_back(event.words[1]);
        return values;
    }
    void clearEvents()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

    // A request with a reply; the reply rewound for reading.
    MemoryHolder& ask(uint32_t type, MemoryHolder& request)
    {
        m_reply.clear();
        sendServerPort(type, &request, &m_reply, 0);
        m_reply.rewind();
        return m_reply;
    }
    void tell(uint32_t type, MemoryHolder& request) { sendServerPort(type, &request, nullptr, 0); }

    // Runs inside the delivery of each event, before it is recorded.
    std::function<void(const Event&)> onEvent;

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Event> m_events;
    MemoryHolder m_reply{992};
};

// A plain port that connects once it is built, so that events sent while
// it connects reach its own receiveMain.
class RecordingPort : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    using EventPort::EventPort;
    void connectTo(const char* name)
    {
        MemoryHolder holder(MemoryHolder::PayloadSize_Default);
        connect(Interface::PortName, name, &holder, &holder, 0);
    }
    unsigned int receiveMain(const char*, unsigned int type, MemoryHolder*, MemoryHolder*) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_types.push_back(type);
        return EvtSrv_vst_kelta_keltb::EvtRes_Success;
    }
    std::vector<uint32_t> types()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_types;
    }

private:
    std::mutex m_mutex;
    std::vector<uint32_t> m_types;
};

// Builds request payloads.
class Request {
public:
    Request& u32(uint32_t value)
    {
        m_holder.write(value);
        return *this;
    }
    Request& u8(uint8_t value)
    {
        m_holder.write(value);
        return *this;
    }
    Request& text(const std::string& value)
    {
        m_holder.writeString(value, false);
        return *this;
    }
    operator MemoryHolder&() { return m_holder; }

private:
    MemoryHolder m_holder{992};
};

inline uint32_t readU32(MemoryHolder& holder)
{
    uint32_t value = 0xDEADBEEF;
    holder.read(value);
    return value;
}

inline uint64_t readU64(MemoryHolder& holder)
{
    uint64_t value = 0;
    holder.readBytes(&value, 8);
    return value;
}

// A fresh base directory with its storage folder below the temporary
// directory (empty when none could be made).
inline std::string makeScratchBase(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return {};
    std::filesystem::create_directories(pattern + "/contents/storage");
    return pattern;
}

// An event-port manager that connects within this thread only.
inline std::unique_ptr<EventPortManager> makeLocalManager()
{
    return std::make_unique<EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
}

// A server on a scratch base directory, a client "Port_TestClient", and
// helpers that put contents into the store and the model.
class ServerFixture : public testing::Test {
protected:
    void SetUp() override
    {
        base = makeScratchBase("contsrv-server");
        ASSERT_FALSE(base.empty());
        manager = makeLocalManager();
        server = std::make_unique<TestServer>(manager.get(), base, capacities);
        client = std::make_unique<TestClient>(manager.get(), "Port_TestClient");
    }

    void TearDown() override
    {
        // The server first: its worker finishes what it sends to the client.
        server.reset();
        client.reset();
        File::remove((base + "*").c_str());
        std::filesystem::remove_all(base);
    }

    std::string storage() const { return server->storageDirectoryPath(); }
    std::string dataPath(uint32_t type, const std::string& name) const
    {
        return server->workDirectoryPath() + Interface::getSubDirectoryName(type) + name;
    }
    void putData(uint32_t type, const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        File::remove(dataPath(type, name).c_str());
        File::setFile(dataPath(type, name).c_str(), bytes.data(), bytes.size());
    }
    std::vector<unsigned char> data(uint32_t type, const std::string& name) const
    {
        File file(dataPath(type, name).c_str(), OpenMode_Read, false);
        std::vector<unsigned char> bytes(file.length());
        file.fread(bytes.data(), bytes.size());
        return bytes;
    }
    // Adds a content with a data file of `bytes` to the model.
    std::string add(uint32_t type, uint32_t number, const std::string& name, const std::string& bytes,
                    std::vector<std::string> related = {})
    {
        _ContentInfo record{number, name, "", 0, std::move(related)};
        uint32_t result = 0;
        EXPECT_NE(server->addContentInformation(type, record, result), ModelSrv_vst_kelta_keltb::ModelPartId_Void)
            << name;
        putData(type, record.fileName, std::vector<unsigned char>(bytes.begin(), bytes.end()));
        server->overwriteConfiguration(type, false);
        return record.fileName;
    }
    // A waveform of one keybank whose image (2 × frames bytes) is in wave
    // memory under a new id.
    std::string addWaveform(uint32_t number, const std::string& name, uint32_t frames, unsigned char fill)
    {
        const uint32_t id = server->getWaveId(2 * frames);
        std::vector<unsigned char> image(2 * frames, fill);
        server->sendWaveImageToMemory(image.data(), image.size(), id, 0);
        WaveformData waveform;
        WaveformData::Keybank keybank;
        keybank.sampleLength = frames;
        keybank.waveId[0] = id;
        waveform.addKeybank(keybank);
        const std::string bytes(reinterpret_cast<const char*>(waveform.payload()), waveform.payloadSize());
        return add(ContType_Waveform, number, name, bytes);
    }
    // Waveform 1 "Strings" of 3000 frames of 0x5A and the user voice
    // 0x3F0900 "Piano" that plays it; the waveform's file name.
    std::string addPianoWithItsWaveform()
    {
        const std::string waveform = addWaveform(1, "Strings", 3000, 0x5A);
        add(ContType_Voice, 0x3F0900, "Piano", "piano data", {waveform});
        return waveform;
    }
    bool has(uint32_t type, uint32_t number)
    {
        const uint16_t id = server->getContentId(type, number);
        _ContentInfo info;
        return id != ModelSrv_vst_kelta_keltb::ModelPartId_Void &&
               server->getContentInformation(type, id, info) == ContRes_Success;
    }
    std::string nameOf(uint32_t type, uint32_t number)
    {
        std::string name;
        server->getContentName(type, server->getContentId(type, number), name);
        return name;
    }

    std::string base;
    // Set before SetUp to size the server's tables.
    TestServerCapacities capacities;
    std::unique_ptr<EventPortManager> manager;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<TestClient> client;
};

} // namespace ServerTest
