#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierManager.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class EventPortManager;
class FifoCarrier;

// Carries events between processes of one host and one user. Each manager
// reads one named pipe that all its peers write into; a System V semaphore
// keeps each writer's event in one piece. Ports are found through symbolic
// links named after them ("<name>.fifo", and "<name>.key" to the key file
// that holds the semaphore key), all in the user's IpcFolder. Pipes, key
// files and semaphores are created 0600 with explicit modes; a peer's pipe
// is used only when it belongs to our user.
//
// Events on the wire: the 32-byte header (byte order 0, command at 2, flags
// at 4, destination link id at 8, source id at 16, payload length at 24,
// type or result at 28) and the payload; lengths above Payload_Max are
// refused before anything is reserved.
class ORV_SYSSRV_EXPORT FifoCarrierManager : public CarrierManager {
public:
    static constexpr int SemKey_Void = -1;
    static constexpr int SemId_Void = -1;
    static constexpr uint64_t RegId_Void = 0;
    static constexpr int Semaphore_Keys = 129;
    static constexpr int Semaphore_FirstKeyOffset = 1235;

    // One peer carrier: where to write and how to address it.
    struct _carrier_info_t {
        int fd = Fd_Void;
        int semId = SemId_Void;
        uint64_t destId = RegId_Void;
        uint64_t sourceId = 0;
        std::string name;
    };

    explicit FifoCarrierManager(EventPortManager* manager);
    ~FifoCarrierManager() override;

    _CarrierKind getCarrierKind() const override;
    Carrier* createCarrier(EventPort* port, const char* name) override;
    bool canConnectCarrier(const char* serverName, unsigned int behave) override;
    int preSelect(PollSet& set) override;
    int postSelect(const PollSet& set) override;
    unsigned int readData(int fd, void* buffer, long size) override;
    unsigned int readEvent(int fd, MemoryHolder& holder) override;
    bool canReadMultipleEvent() override;
    unsigned int execEvent(MemoryHolder& holder) override;
    unsigned int execEventInSync(unsigned short command, MemoryHolder& holder) override;
    void flush(int mode) override;

    unsigned int sendEvent(const _carrier_info_t& info, uint16_t command, unsigned int type, MemoryHolder* in,
                           MemoryHolder* out, unsigned int behave);
    unsigned int sendReturnEvent(const char* name, const MemoryHolder& header, const char* clientName,
                                 unsigned int result);
    // Opens the peer's pipe for writing; Fd_Void (reported) when it is
    // missing, not a pipe or not our user's.
    int openFIFO(const char* ownName, const char* peerName);
    int getSemaphoreID(const char* ownName, const char* peerName);
    int semaphore_init(const char* ownName, int key);
    uint64_t makeLink(FifoCarrier* carrier, const char* name, bool withKey);
    void destroyLink(const char* name, uint64_t linkId, bool withKey);
    bool isExisting(const char* name) const;

    EventPortManager* getPortManager() const { return m_manager; }
    int getSemaphoreKey() const { return m_semKey; }
    int getSemaphoreId() const { return m_semId; }
    const std::string& getPipePath() const { return m_pipePath; }
    const std::string& getKeyPath() const { return m_keyPath; }

private:
    struct EventBuffer {
        std::vector<unsigned char> bytes;
        int fd = Fd_Void;
    };

    void initFifo();
    void cleanupFifo();
    bool createKeyFile();
    bool createPipe();
    void createSemaphore();
    unsigned int readFully(int fd, void* buffer, long size, bool eventStarted);
    unsigned int writeData(int fd, const unsigned char* bytes, std::size_t length);
    unsigned int flushBuffer(int semId, EventBuffer& buffer);
    bool semaphore_p(int id);
    bool semaphore_v(int id);
    bool semaphoreStep(int id, short step, const char* what);
    bool replaceLink(const std::string& link, const std::string& target);
    FifoCarrier* findServer(const std::string& name) const;
    FifoCarrier* findLink(uint64_t id) const;
    unsigned int answer(FifoCarrier* carrier, const MemoryHolder& holder, unsigned int result);
    void resynchronise(int fd);

    EventPortManager* m_manager;
    std::map<uint64_t, FifoCarrier*> m_links;
    std::map<int, EventBuffer> m_delayed;
    uint64_t m_nextLinkId;
    std::string m_folder;
    std::string m_pipePath;
    std::string m_keyPath;
    int m_readFd;
    int m_writeFd;
    int m_semKey;
    int m_semId;

    static std::atomic<int> unique_id_counter;
};

} // namespace EvtSrv_vst_kelta_keltb
