/*
 * Moves events between processes through named pipes guarded by semaphores. Construction sets up
 * this manager's pipe, key file and semaphore; makeLink then publishes a carrier's name and gives
 * it an id. Incoming data passes from readEvent to execEvent or execEventInSync, which pick the
 * carrier by name for a connect and by link id otherwise. Outgoing data passes through sendEvent,
 * which fills in the header and either stores the bytes in m_delayed or writes them while holding
 * the receiver's semaphore. Delayed bytes leave on flush, or just before the next direct event for
 * the same semaphore.
 */
#include "servers/evtsrv/FifoCarrierManager.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/FifoCarrier.h"
#include "servers/evtsrv/IpcFolder.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/PollSet.h"
#include "servers/evtsrv/ProcessId.h"
#include "servers/evtsrv/QuietWrite.h"
#include "servers/evtsrv/WireValues.h"
#include "servers/evtsrv/WriteFully.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/sem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <climits>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

// Shared by the managers of a process so that their file names differ: with process id 500 the
// first uses 500-0.fifo and 500-0.key, the second 500-1.fifo and 500-1.key.
std::atomic<int> FifoCarrierManager::unique_id_counter{0};

namespace {

const char* errorText()
{
    return std::strerror(errno);
}

std::string pathOf(const std::string& folder, const char* format, int a, int b)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, a, b);
    return folder + "/" + name;
}

// The symbolic link at `link` points at `target`.
bool linksTo(const std::string& link, const std::string& target)
{
    // readlink adds no terminating null, so the comparison below uses the returned length. A
    // failed call returns -1 and counts as not pointing at the target.
    char buffer[PATH_MAX];
    const ssize_t length = readlink(link.c_str(), buffer, sizeof(buffer) - 1);
    return length >= 0 && target.compare(0, std::string::npos, buffer, length) == 0;
}

} // namespace

FifoCarrierManager::FifoCarrierManager(EventPortManager* manager)
    : m_manager(manager), m_nextLinkId(0), m_readFd(-1), m_writeFd(-1), m_semKey(SemKey_Void),
      m_semId(SemId_Void)
{
    initFifo();
}

FifoCarrierManager::~FifoCarrierManager()
{
    cleanupFifo();
}

void FifoCarrierManager::initFifo()
{
    m_folder = IpcFolder::path();
    const int instance = unique_id_counter++;
    // Without a folder the paths stay empty and the descriptors stay -1, so preSelect adds nothing
    // and makeLink logs a failure.
    if (m_folder.empty())
        return;
    m_keyPath = pathOf(m_folder, "%d-%d.key", processId(), instance);
    m_pipePath = pathOf(m_folder, "%d-%d.fifo", processId(), instance);
    if (!createPipe())
        return;
    createKeyFile();
    // The read end has to be opened first: a non-blocking open for writing fails with ENXIO while
    // no one has the pipe open for reading.
    m_readFd = open(m_pipePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Holding a write end of its own keeps the pipe from reaching end of file when the last peer
    // closes. Otherwise read would return 0 and readFully would report EvtRes_IpcPortError between
    // two clients.
    m_writeFd = open(m_pipePath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_readFd < 0 || m_writeFd < 0)
        WDebug::dumpError("FifoCarrierManager:%s) open FIFO (%s) failed %s\n", "dummy", m_pipePath.c_str(),
                          errorText());
}

bool FifoCarrierManager::createPipe()
{
    struct stat info {};
    // lstat examines the entry itself, so a symbolic link fails the S_ISFIFO test. A pipe left
    // under the same name by an earlier process of this user is reused once its mode is set.
    if (lstat(m_pipePath.c_str(), &info) == 0) {
        if (S_ISFIFO(info.st_mode) && info.st_uid == geteuid() && chmod(m_pipePath.c_str(), 0600) == 0)
            return true;
        WDebug::dumpError("FifoCarrierManager:%s) %s is in the way; not used.\n", "dummy", m_pipePath.c_str());
        // An empty path tells cleanupFifo not to unlink the object, which does not belong to this
        // manager, and makes makeLink report failure instead of linking to it.
        m_pipePath.clear();
        return false;
    }
    // The mode is set explicitly after creation, whatever the umask.
    if (mkfifo(m_pipePath.c_str(), 0600) != 0 || chmod(m_pipePath.c_str(), 0600) != 0) {
        WDebug::dumpError("FifoCarrierManager:%s) make FIFO (%s) failed %s\n", "dummy", m_pipePath.c_str(),
                          errorText());
        m_pipePath.clear();
        return false;
    }
    return true;
}

bool FifoCarrierManager::createKeyFile()
{
    // O_NOFOLLOW makes the open fail if the name is a symbolic link, so the truncation cannot hit
    // a file elsewhere. The mode argument counts only for a new file, hence the fchmod on the next
    // line.
    const int fd = open(m_keyPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 || fchmod(fd, 0600) != 0) {
        WDebug::dumpError("FifoCarrierManager:%s) create key file (%s) failed %s\n", "dummy", m_keyPath.c_str(),
                          errorText());
        if (fd >= 0)
            close(fd);
        return false;
    }
    // Tries up to 129 consecutive keys and stops at the first free one; with process id 500 these
    // are 1735 to 1863.
    for (int key = processId() + Semaphore_FirstKeyOffset;
         key < processId() + Semaphore_FirstKeyOffset + Semaphore_Keys; ++key) {
        m_semKey = key;
        // IPC_EXCL makes semget fail for a key already in use, so the loop moves on instead of
        // sharing a semaphore that someone else created.
        const int id = semget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
        if (id < 0)
            continue;
        m_semId = id;
        // A count of 1 turns the semaphore into a lock: the first semaphore_p takes it to 0, and
        // the next one waits until semaphore_v brings it back.
        if (semctl(id, 0, SETVAL, 1) != 0)
            WDebug::dumpError("FifoCarrierManager:%s) semaphore_create failed! key = %d id = %d\n", "dummy", key,
                              id);
        // The key is stored as a raw int, and getSemaphoreID reads back the same number of bytes.
        // Both sides run on one host, so the byte order agrees.
        if (write(fd, &key, sizeof(key)) != static_cast<ssize_t>(sizeof(key)))
            WDebug::dumpError("FifoCarrierManager:%s) semaphore key write failed! err = %s\n", "dummy",
                              errorText());
        break;
    }
    close(fd);
    return true;
}

void FifoCarrierManager::cleanupFifo()
{
    // Delayed events are discarded here, not sent; flush has to run earlier if they must still go
    // out.
    for (auto& [semId, buffer] : m_delayed)
        buffer.bytes.clear();
    if (m_writeFd >= 0)
        close(m_writeFd);
    if (m_readFd >= 0)
        close(m_readFd);
    m_writeFd = m_readFd = -1;
    // System V semaphores outlive their process, so this one is removed explicitly. A peer waiting
    // on it is woken with an error, and its sendEvent returns EvtRes_IpcPortError.
    if (m_semId != SemId_Void) {
        if (semctl(m_semId, 0, IPC_RMID) != 0)
            WDebug::dumpError("FifoCarrierManager:%s) semaphore_delete failed! key = %d id = %d\n", "dummy",
                              m_semKey, m_semId);
        m_semKey = SemKey_Void;
        m_semId = SemId_Void;
    }
    if (!m_pipePath.empty())
        unlink(m_pipePath.c_str());
    if (!m_keyPath.empty())
        unlink(m_keyPath.c_str());
}

_CarrierKind FifoCarrierManager::getCarrierKind() const
{
    return CarrierKind_Fifo;
}

// The new carrier is not recorded here; events can find it only after makeLink has put it into
// m_links.
Carrier* FifoCarrierManager::createCarrier(EventPort* port, const char* name)
{
    return new FifoCarrier(this, port, name);
}

bool FifoCarrierManager::canConnectCarrier(const char* serverName, unsigned int behave)
{
    if (behave & ConBehave_DisableOtherProcess)
        return false;
    const std::string link = IpcFolder::entry(m_folder, serverName, ".fifo");
    struct stat info {};
    // stat follows the link to the pipe, so a link left behind after its pipe was removed does not
    // count as a server. A null or unusable name gives an empty link and also ends in false.
    return !link.empty() && stat(link.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

int FifoCarrierManager::preSelect(PollSet& set)
{
    if (m_readFd <= 0)
        return 0;
    set.add(m_readFd);
    return m_readFd;
}

int FifoCarrierManager::postSelect(const PollSet& set)
{
    return m_readFd > 0 && set.isReadable(m_readFd) ? m_readFd : Fd_Void;
}

bool FifoCarrierManager::canReadMultipleEvent()
{
    // readEvent takes one event per call and leaves whatever follows it in the pipe.
    return false;
}

unsigned int FifoCarrierManager::readData(int fd, void* buffer, long size)
{
    return readFully(fd, buffer, size, false);
}

// Reads exactly size bytes or fails. eventStarted tells whether earlier bytes of the same event
// were already taken: if so, an empty pipe means the rest is late and is waited for, not that
// there is nothing to do.
unsigned int FifoCarrierManager::readFully(int fd, void* buffer, long size, bool eventStarted)
{
    auto* at = static_cast<unsigned char*>(buffer);
    long got = 0;
    while (got < size) {
        const ssize_t n = read(fd, at + got, size - got);
        if (n > 0) {
            got += n;
            continue;
        }
        if (n == 0) {
            WDebug::dumpError("!!! FifoCarrierManager::readData) pid = %d read fifo terminated = EOF.\n",
                              processId());
            return EvtRes_IpcPortError;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            WDebug::dumpError("FifoCarrierManager::%d) read fifo error = %s\n", processId(), errorText());
            return EvtRes_IpcPortError;
        }
        // Nothing has been consumed, so the caller can simply try again later. If 20 of 32 header
        // bytes had arrived, got would be 20 and the code would wait for the other 12 instead.
        if (got == 0 && !eventStarted)
            return EvtRes_DoNothing;
        pollfd rest{fd, POLLIN, 0};
        // The time limit applies to each gap between chunks, not to the whole event, so an event
        // that keeps arriving may take longer in total.
        if (poll(&rest, 1, CarrierManager::getRestOfEventWait()) <= 0) {
            WDebug::dumpError("FifoCarrierManager::%d) read fifo error = %s\n", processId(),
                              "event cut short");
            return EvtRes_IpcPortError;
        }
    }
    return EvtRes_Success;
}

void FifoCarrierManager::resynchronise(int fd)
{
    // What follows a refused header cannot be told apart from the next
    // event; drop what is waiting so the next writer starts clean.
    unsigned char drain[4096];
    // The loop relies on m_readFd being non-blocking: an empty pipe makes read return -1 and ends
    // it, where a blocking descriptor would hang.
    while (read(fd, drain, sizeof(drain)) > 0) {
    }
}

// Reads the header, then as many payload bytes as it announces; a length of 100 means 32 bytes
// followed by 100 more. EvtRes_DoNothing means that no event was waiting.
unsigned int FifoCarrierManager::readEvent(int fd, MemoryHolder& holder)
{
    pollfd ready{fd, POLLIN, 0};
    // The zero timeout only asks whether data is there, so an idle pipe returns before the holder
    // is cleared.
    if (poll(&ready, 1, 0) <= 0)
        return EvtRes_DoNothing;
    holder.clear();
    unsigned int result = readData(fd, holder.getBuffer(), MemoryHolder::Header_Size);
    if (result != EvtRes_Success)
        return result;
    const uint32_t length = EventHeader::getPayloadLength(holder);
    // The length comes from the writer, so it is checked before getCurrentOffset is asked for that
    // much room.
    if (length > Payload_Max) {
        WDebug::dumpError("FifoCarrierManager::readEvent:: payload of %u bytes exceeds %u; dropped.\n", length,
                          Payload_Max);
        resynchronise(fd);
        return EvtRes_IpcPortError;
    }
    if (length != 0) {
        // The header is in: the rest of the event follows it.
        const unsigned int at = holder.getCurrentOffset(length);
        result = readFully(fd, holder.getBuffer() + at, length, true);
        holder.rewind();
    }
    return result;
}

FifoCarrier* FifoCarrierManager::findServer(const std::string& name) const
{
    return findNamed(m_links, name);
}

FifoCarrier* FifoCarrierManager::findLink(uint64_t id) const
{
    return findById(m_links, id);
}

// makeLink asks this before adding a carrier and destroyLink after removing one, to learn whether
// another carrier of this manager uses the same name.
bool FifoCarrierManager::isExisting(const char* name) const
{
    return name && findServer(name) != nullptr;
}

unsigned int FifoCarrierManager::execEvent(MemoryHolder& holder)
{
    const uint16_t command = EventHeader::getCommand(holder);
    // A connect is addressed by server name because the client does not have the server's link id
    // yet.
    if (command == CarrierCommand_Connect) {
        std::string client, server;
        // The payload holds the client name first and the server name second. Each decode moves on
        // through the holder, so the order matters, and registerCarrier receives the holder
        // positioned after both names.
        if (!Convertor::decode(holder, client) || !Convertor::decode(holder, server))
            return EvtRes_DoNothing;
        FifoCarrier* carrier = findServer(server);
        const unsigned int result =
            carrier ? carrier->registerCarrier(client, &holder, holder, nullptr) : EvtRes_DoNothing;
        if (result == EvtRes_DoNothing)
            WDebug::dumpError("FifoCarrierManager::execEvent:: can't find a sever carrier [ %s -> %s ].\n",
                              client.c_str(), server.c_str());
        return result;
    }
    // The id is looked up instead of being taken as a pointer, so an event that arrives after
    // destroyLink finds nothing and is dropped.
    FifoCarrier* carrier = findLink(EventHeader::getReceiver(holder));
    if (!carrier)
        return EvtRes_DoNothing;
    if (command == CarrierCommand_Disconnect) {
        std::string client;
        if (!Convertor::decode(holder, client))
            return EvtRes_DoNothing;
        return carrier->unregisterCarrier(client, &holder, EventHeader::getSender(holder));
    }
    return carrier->receive(&holder);
}

// Finds the sender among the carrier's peers by its id and sends it a Return event. The result
// travels in the header's type field, so no values are needed in the payload.
unsigned int FifoCarrierManager::answer(FifoCarrier* carrier, const MemoryHolder& holder, unsigned int result)
{
    const FifoCarrier::Info* to = carrier->getCarrierInfo(EventHeader::getSender(holder));
    MemoryHolder empty(MemoryHolder::PayloadSize_Default);
    return sendEvent(*to, CarrierCommand_Return, result, &empty, nullptr, EvtBehave_Void);
}

unsigned int FifoCarrierManager::execEventInSync(unsigned short command, MemoryHolder& holder)
{
    if (command == CarrierCommand_Connect) {
        std::string client, server;
        if (!Convertor::decode(holder, client) || !Convertor::decode(holder, server))
            return EvtRes_DoNothing;
        FifoCarrier* carrier = findServer(server);
        unsigned int result = EvtRes_DoNothing;
        if (carrier) {
            // Decides how a connect is handled while this process is itself in a synchronous call:
            // 0 registers the client at once, 2 registers it with the reply deferred, and other
            // values tell the client to retry.
            switch (carrier->getPort()->getConnectionLimitInSync()) {
            case 0:
                result = carrier->registerCarrier(client, &holder, holder, nullptr);
                break;
            case 2:
                result = carrier->registerCarrier(client, &holder, holder, &holder);
                // EvtRes_DoNothing is kept so that the missing server is still logged below; other
                // results become EvtRes_Delay for the caller.
                if (result != EvtRes_DoNothing)
                    result = EvtRes_Delay;
                break;
            default:
                // The client has not been registered, so there is no peer record for answer to
                // use. sendReturnEvent opens the client's pipe by name for this one reply.
                result = sendReturnEvent(server.c_str(), holder, client.c_str(), EvtRes_Retry);
                break;
            }
        }
        if (result == EvtRes_DoNothing)
            WDebug::dumpError("FifoCarrierManager::execEventInSync:: can't find a sever carrier [ %s -> %s ].\n",
                              client.c_str(), server.c_str());
        return result;
    }
    FifoCarrier* carrier = findLink(EventHeader::getReceiver(holder));
    if (command == CarrierCommand_Disconnect) {
        if (!carrier)
            return EvtRes_DoNothing;
        // Decoding sits inside the lambda, so the name is consumed from the holder only if
        // disconnectInSync decides to run the disconnect now.
        const auto disconnect = [&]() -> unsigned int {
            std::string client;
            if (!Convertor::decode(holder, client))
                return EvtRes_DoNothing;
            return carrier->unregisterCarrier(client, &holder, EventHeader::getSender(holder));
        };
        return WireValues::disconnectInSync(carrier->getPort()->getDisconnectionLimitInSync(), holder,
                                            disconnect);
    }
    // carrier may be null here. Both lambdas dereference it, so they may run only when the third
    // argument is true.
    return WireValues::dispatchInSync(
        command == CarrierCommand_Sync, EventHeader::getBehave(holder), carrier != nullptr,
        [&](unsigned int result) { return answer(carrier, holder, result); },
        [&] { return carrier->receive(&holder); });
}

// Writes the header into the caller's holder, so in must not be null even for an event without
// values. A non-null out makes the call wait for the peer's reply after a successful write.
unsigned int FifoCarrierManager::sendEvent(const _carrier_info_t& info, uint16_t command, unsigned int type,
                                           MemoryHolder* in, MemoryHolder* out, unsigned int behave)
{
    if (info.fd == Fd_Void)
        return EvtRes_DoNothing;
    in->setByteOrder(0);
    EventHeader::setCommand(*in, command);
    EventHeader::setBehave(*in, behave);
    EventHeader::setReceiver(*in, info.destId);
    EventHeader::setSender(*in, info.sourceId);
    // The length on the wire leaves out the header: a holder with 132 used bytes announces 100.
    EventHeader::setPayloadLength(*in, in->getUsedSize() - MemoryHolder::Header_Size);
    EventHeader::setType(*in, type);
    const unsigned char* bytes = in->getBuffer();
    // Only asynchronous events that allow it are delayed. The bytes are copied because the holder
    // stays with the caller, and success is returned before anything is written, so a later write
    // error does not reach this caller.
    if (command == CarrierCommand_Async && (behave & EvtBehave_CanDelay)) {
        EventBuffer& buffer = m_delayed[info.semId];
        buffer.bytes.insert(buffer.bytes.end(), bytes, bytes + in->getUsedSize());
        buffer.fd = info.fd;
        return EvtRes_Success;
    }
    // Earlier delayed events must go out first, or this event would overtake them: a delayed A
    // followed by a direct B is written as A, then B.
    if (auto it = m_delayed.find(info.semId); it != m_delayed.end())
        flushBuffer(it->first, it->second);
    m_manager->preSendEvent(out != nullptr);
    unsigned int result = EvtRes_IpcPortError;
    // The pipe does not keep large writes whole, so without the semaphore two writers could mix
    // their bytes and the reader would lose the event boundaries. If the lock is not obtained,
    // nothing is written and the result stays EvtRes_IpcPortError.
    if (semaphore_p(info.semId)) {
        result = writeData(info.fd, bytes, in->getUsedSize());
        semaphore_v(info.semId);
    }
    // Runs after a failed write as well, so that each preSendEvent has its counterpart.
    m_manager->postSendEvent(out != nullptr);
    // The semaphore is already released at this point. Holding it while waiting for the reply
    // would keep other writers away from the peer's pipe for that whole time.
    if (result == EvtRes_Success && out)
        result = m_manager->waitReturnEvent(*out);
    return result;
}

unsigned int FifoCarrierManager::flushBuffer(int semId, EventBuffer& buffer)
{
    if (buffer.bytes.empty())
        return EvtRes_Success;
    m_manager->preSendEvent(false);
    unsigned int result = EvtRes_IpcPortError;
    if (semaphore_p(semId)) {
        // The batch is written under a single lock: three delayed events of 40 bytes go out as one
        // run of 120 bytes.
        result = writeData(buffer.fd, buffer.bytes.data(), buffer.bytes.size());
        semaphore_v(semId);
    }
    // The bytes are dropped even after a failure. Part of them may already be in the pipe, and
    // sending them again from the start would break the event boundaries.
    buffer.bytes.clear();
    m_manager->postSendEvent(false);
    return result;
}

// The mode is ignored, and write errors are logged but not returned.
void FifoCarrierManager::flush(int)
{
    for (auto& [semId, buffer] : m_delayed)
        flushBuffer(semId, buffer);
}

unsigned int FifoCarrierManager::writeData(int fd, const unsigned char* bytes, std::size_t length)
{
    unsigned int waited = EvtRes_Success;
    const auto writeSome = [fd](const unsigned char* at, std::size_t count) {
        return writeQuietly(fd, at, count);
    };
    // Peer pipes are opened non-blocking, so a full pipe refuses bytes instead of blocking;
    // waitWriteAvailable then waits for room, and its result comes back through waited.
    const WriteEnd end = writeFully(
        bytes, length, writeSome, [&] { return m_manager->waitWriteAvailable(fd); }, waited);
    if (end == WriteEnd::Written)
        return EvtRes_Success;
    if (end == WriteEnd::WaitFailed)
        return waited;
    // errno still belongs to the failed write, so no other call may come before this test. EPIPE
    // means that the pipe has no reader left.
    if (errno == EPIPE)
        WDebug::dumpError("Fifo write buffer broke : fd = %d\n", fd);
    else
        WDebug::dumpError("FifoCarrierManager::%d) write fifo error = %s\n", processId(), errorText());
    return EvtRes_IpcPortError;
}

unsigned int FifoCarrierManager::sendReturnEvent(const char* name, const MemoryHolder& header,
                                                 const char* clientName, unsigned int result)
{
    _carrier_info_t to;
    to.fd = openFIFO(name, clientName);
    if (to.fd == Fd_Void)
        return EvtRes_DoNothing;
    // The type field of a connect event carries the client's semaphore key, so its key file need
    // not be read.
    to.semId = semaphore_init(name, static_cast<int>(EventHeader::getType(header)));
    to.destId = EventHeader::getReceiver(header);
    to.sourceId = EventHeader::getSender(header);
    to.name = clientName;
    MemoryHolder empty(MemoryHolder::PayloadSize_Default);
    const unsigned int sent = sendEvent(to, CarrierCommand_Return, result, &empty, nullptr, EvtBehave_Void);
    // Closing at once is possible because a Return event is not asynchronous: sendEvent writes it
    // immediately and never keeps the descriptor in m_delayed.
    close(to.fd);
    return sent;
}

int FifoCarrierManager::openFIFO(const char* ownName, const char* peerName)
{
    const std::string path = IpcFolder::entry(m_folder, peerName, ".fifo");
    // With O_NONBLOCK the open fails at once when no process is reading the pipe; a blocking open
    // would wait for a reader to appear.
    const int fd = path.empty() ? -1 : open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        WDebug::dumpError("Fifo:%s) open FIFO (%s) failed %s\n", ownName, path.c_str(),
                          path.empty() ? "not a port name" : errorText());
        return Fd_Void;
    }
    struct stat info {};
    // The check uses the open descriptor, so it judges the object that will be written to, even if
    // the link was changed in the meantime.
    if (fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode) || info.st_uid != geteuid()) {
        WDebug::dumpError("Fifo:%s) open FIFO (%s) failed %s\n", ownName, path.c_str(),
                          "not a pipe of this user");
        close(fd);
        return Fd_Void;
    }
    return fd;
}

int FifoCarrierManager::getSemaphoreID(const char* ownName, const char* peerName)
{
    int key = SemKey_Void;
    const std::string path = IpcFolder::entry(m_folder, peerName, ".key");
    const int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // A short read counts as failure, which covers a key file whose owner has not written the key
    // yet.
    if (fd < 0 || fstat(fd, &info) != 0 || info.st_uid != geteuid() ||
        read(fd, &key, sizeof(key)) != static_cast<ssize_t>(sizeof(key))) {
        WDebug::dumpError("FifoCarrierManager:%s) open key file (%s) failed %s\n", ownName, path.c_str(),
                          errorText());
        key = SemKey_Void;
    }
    if (fd >= 0)
        close(fd);
    return semaphore_init(ownName, key);
}

int FifoCarrierManager::semaphore_init(const char* ownName, int key)
{
    // Keys come from peers: only a semaphore that a manager created is used,
    // none is created on a peer's word.
    const int id = semget(key, 1, 0600);
    if (id < 0)
        return SemId_Void;
    semid_ds info {};
    if (semctl(id, 0, IPC_STAT, &info) != 0 || info.sem_perm.uid != geteuid()) {
        WDebug::dumpError("FifoCarrierManager:%s) semaphore_init failed! key = %d id = %d err = %s\n", ownName,
                          key, id, "not a semaphore of this user");
        return SemId_Void;
    }
    return id;
}

bool FifoCarrierManager::semaphore_p(int id)
{
    return semaphoreStep(id, -1, "semaphore_p");
}

bool FifoCarrierManager::semaphore_v(int id)
{
    return semaphoreStep(id, 1, "semaphore_v");
}

bool FifoCarrierManager::semaphoreStep(int id, short step, const char* what)
{
    // Without a semaphore the step counts as done, so the write goes ahead unlocked.
    if (id == SemId_Void)
        return true;
    // SEM_UNDO lets the kernel return the semaphore if this process dies between the two steps.
    // Both steps carry the flag so that their adjustments cancel out in normal use.
    sembuf operation{0, step, SEM_UNDO};
    // A writer holds the semaphore for one write; a peer cannot keep this
    // process waiting longer than a late event may take.
    const int wait = CarrierManager::getRestOfEventWait();
    // Splits milliseconds into seconds and nanoseconds: 2500 becomes 2 s and 500000000 ns.
    const timespec limit{wait / 1000, (wait % 1000) * 1000000L};
    while (semtimedop(id, &operation, 1, &limit) != 0) {
        if (errno == EINTR)
            continue;
        WDebug::dumpError("FifoCarrierManager::%d) %s failed! id = %d err = %s\n", processId(), what, id,
                          errorText());
        return false;
    }
    return true;
}

bool FifoCarrierManager::replaceLink(const std::string& link, const std::string& target)
{
    struct stat info {};
    // Only a link (ours or a peer's, in our user's own folder) is replaced;
    // anything else in its place is left alone.
    if (lstat(link.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        unlink(link.c_str());
    // symlink does not overwrite, so an object that was left in place makes this return false. The
    // name is missing for a moment between unlink and symlink.
    return symlink(target.c_str(), link.c_str()) == 0;
}

uint64_t FifoCarrierManager::makeLink(FifoCarrier* carrier, const char* name, bool withKey)
{
    // Carriers with the same name share one pipe link, so only the first creates it. The test has
    // to come before the carrier enters m_links, or the name would already be found and no link
    // would be made.
    if (!isExisting(name)) {
        const std::string link = IpcFolder::entry(m_folder, name, ".fifo");
        if (link.empty() || m_pipePath.empty() || !replaceLink(link, m_pipePath))
            WDebug::dumpError("FifoCarrierManager:%s) make symbolic link (%s) failed!\n", name, link.c_str());
    }
    // Ids count up and are not reused, so a late event for a destroyed link cannot reach a newer
    // carrier. An id is returned even if a symbolic link failed; that is only logged.
    const uint64_t id = m_nextLinkId++;
    // The map holds a plain pointer, so destroyLink must run before the carrier is deleted, or a
    // later event would be handed to freed memory.
    m_links[id] = carrier;
    if (withKey) {
        const std::string link = IpcFolder::entry(m_folder, name, ".key");
        if (link.empty() || m_keyPath.empty() || !replaceLink(link, m_keyPath))
            WDebug::dumpError("FifoCarrierManager:%s) make symbolic link (%s) failed!\n", name, link.c_str());
    }
    return id;
}

void FifoCarrierManager::destroyLink(const char* name, uint64_t linkId, bool withKey)
{
    // Erasing comes first so that the isExisting test below sees only the other carriers; the pipe
    // link goes when the last one with this name is gone.
    m_links.erase(linkId);
    // A link that another process has since taken over stays.
    const auto removeOwn = [this, name](const char* suffix, const std::string& target) {
        const std::string link = IpcFolder::entry(m_folder, name, suffix);
        if (!link.empty() && linksTo(link, target))
            unlink(link.c_str());
    };
    if (withKey)
        removeOwn(".key", m_keyPath);
    if (!isExisting(name))
        removeOwn(".fifo", m_pipePath);
}

} // namespace EvtSrv_vst_kelta_keltb
