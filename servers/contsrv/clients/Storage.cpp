// The storage client: path building, the storage requests and the events
// the server answers them with.
#include "servers/contsrv/clients/Storage.h"

#include "servers/contsrv/clients/ContentEvents.h"
#include "servers/contsrv/clients/ContentRequest.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EvtResult.h"

#include <utility>

namespace ContSrv_vst_kelta_keltb {

namespace {

uint32_t readU32(MemoryHolder& in)
{
    // Starts at 0 so the result is defined even if read stores nothing.
    uint32_t value = 0;
    in.read(value);
    return value;
}

// Sends a load or save the server runs as a numbered request: the result,
// with the request's number in `requestId` once the server has answered.
uint32_t sendNumberedRequest(ContentRequest& request, EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type,
                             unsigned int& requestId)
{
    // A request that could not be sent leaves requestId as the caller preset it. The answer holds
    // the result first and the number second.
    if (const uint32_t sent = request.sendSync(port, type); sent != ContRes_Success)
        return sent;
    const uint32_t result = request.readU32();
    requestId = request.readU32();
    return result;
}

// Removes "//", then "/x/../" and a final "/x/..", then "/./" and a final
// "/." and '/'.
void normalise(std::string& out)
{
    // One slash goes per turn and the search starts again, so "a///b" takes two turns. Runs have
    // to be gone before the next loop, which would take the empty name between two slashes for the
    // parent.
    for (size_t at; (at = out.find("//")) != std::string::npos;)
        out.erase(at, 1);
    // In "/a/b/../c" at is 4 and previous is 2; five characters go and "/a/c" remains. A "/../" at
    // the very start has no parent to remove, so the loop ends and leaves it for convertPath to
    // see.
    for (size_t at; (at = out.find("/../")) != std::string::npos && at > 0;) {
        const size_t previous = out.rfind('/', at - 1);
        if (previous == std::string::npos)
            break;
        out.erase(previous, at + 3 - previous);
    }
    // Handles the same step where no slash follows: "/a/b/.." becomes "/a", and "/.." alone
    // becomes empty.
    if (out.size() >= 3 && out.compare(out.size() - 3, 3, "/..") == 0) {
        const size_t end = out.size() - 3;
        const size_t previous = end > 0 ? out.rfind('/', end - 1) : std::string::npos;
        out.erase(previous == std::string::npos ? end : previous);
    }
    for (size_t at; (at = out.find("/./")) != std::string::npos && at > 0;)
        out.erase(at, 2);
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, "/.") == 0)
        out.erase(out.size() - 2);
    // The form without a final slash is what convertPath compares with m_storageRoot and what
    // changeDirectory extends.
    if (!out.empty() && out.back() == '/')
        out.pop_back();
}

bool isBank(uint32_t number)
{
    // Depends on the order of the constants, with Bank4 as the low end and Bank1 as the high end.
    return number >= ContentNumber_Bank4 && number <= ContentNumber_Bank1;
}

} // namespace

// m_currentDirectory ends in a slash so that convertPath can append a relative name directly,
// while m_storageRoot is the same path without it: "/data" gives "/data/" and "/data".
// changeDirectory later moves the current directory and leaves the root alone.
Storage::Storage(EventPortManager* manager, bool restrictToStorage)
    : Interface(manager, nullptr), m_restrictToStorage(restrictToStorage)
{
    getStorageDirectory(m_currentDirectory);
    if (m_currentDirectory.empty() || m_currentDirectory.back() != '/')
        m_currentDirectory += '/';
    m_storageRoot = m_currentDirectory.substr(0, m_currentDirectory.size() - 1);
}

Storage::~Storage() = default;

// Turns a caller's path into the absolute, normalised one the requests carry, working on the text
// alone. With "/data/a/" as current directory, "../b" becomes "/data/b". out is filled in even
// when the path is refused, so callers have to test the result; a null path leaves it alone.
uint32_t Storage::convertPath(const char* path, std::string& out) const
{
    if (!path)
        return ContRes_IllegalFileName;
    out = path[0] == '/' ? std::string(path) : m_currentDirectory + path;
    normalise(out);
    // Inside the storage directory: the directory itself or below it, after
    // every "/../" is resolved.
    if (m_restrictToStorage && out.find("/../") == std::string::npos && !out.ends_with("/..") &&
        (out == m_storageRoot || out.starts_with(m_storageRoot + "/")))
        return ContRes_Success;
    // The slash added to the root in the test above keeps "/data2" from passing as part of
    // "/data". An unrestricted client takes the path either way.
    return m_restrictToStorage ? ContRes_IllegalFileName : ContRes_Success;
}

// Both paths are converted before the request is built, so a refused second path means nothing is
// sent.
uint32_t Storage::askWithPaths(uint32_t type, const char* first, const char* second)
{
    if (!first || !second)
        return ContRes_IllegalFileName;
    std::string from, to;
    if (const uint32_t result = convertPath(first, from); result != ContRes_Success)
        return result;
    if (const uint32_t result = convertPath(second, to); result != ContRes_Success)
        return result;
    return ContentRequest().text(from).text(to).ask(*this, type);
}

// The value returned covers the conversion and the sending. For a directory removal the outcome
// arrives later as an event, which receiveMain hands to finishRemoveDirectory. convertPath turns
// down a null path.
uint32_t Storage::sendPathAsync(uint32_t type, const char* path)
{
    std::string converted;
    if (const uint32_t result = convertPath(path, converted); result != ContRes_Success)
        return result;
    return ContentRequest().text(converted).sendAsync(*this, type);
}

// The hosts are not handed back here; receiveMain decodes them from EvtTyp_ReceiveHostList and
// passes them to receiveHostList.
uint32_t Storage::requestHostList()
{
    return ContentRequest().sendSync(*this, EvtTyp_RequestHostList);
}

uint32_t Storage::requestSharedDirectoryList(const char* host, const char* user, const char* password)
{
    if (!host || !user || !password)
        return ContRes_InvalidParameter;
    return ContentRequest().text(host).text(user).text(password).sendSync(*this, EvtTyp_RequestSharedDirectoryList);
}

uint32_t Storage::mountSharedDirectory(const char* host, const char* share, const char* user, const char* password)
{
    if (!host || !share || !user || !password)
        return ContRes_InvalidParameter;
    return ContentRequest().text(host).text(share).text(user).text(password).sendAsync(
        *this, EvtTyp_MountSharedDirectory);
}

uint32_t Storage::remountSharedDirectory(const char* name)
{
    if (!name)
        return ContRes_InvalidParameter;
    return ContentRequest().text(name).ask(*this, EvtTyp_RemountSharedDirectory);
}

uint32_t Storage::remountAllSharedDirectory()
{
    return ContentRequest().ask(*this, EvtTyp_RemountAllSharedDirectory);
}

uint32_t Storage::unmountSharedDirectory(const char* host, const char* share)
{
    if (!host || !share)
        return ContRes_InvalidParameter;
    return ContentRequest().text(host).text(share).sendAsync(*this, EvtTyp_UnmountSharedDirectory);
}

uint32_t Storage::unmountAllSharedDirectory()
{
    return ContentRequest().ask(*this, EvtTyp_UnmountAllSharedDirectory);
}

// Appends to names without clearing it, and leaves it as it was when the sending fails.
uint32_t Storage::requestStorageDeviceList(std::vector<std::string>& names)
{
    ContentRequest request;
    const uint32_t sent = request.sendSync(*this, EvtTyp_RequestStorageDeviceList);
    if (sent == ContRes_Success)
        decodeStringList(request.holder(), names);
    return sent;
}

uint32_t Storage::getStorageDeviceCapacity(const char* name, unsigned long& firstSize, unsigned long& secondSize)
{
    if (!name)
        return ContRes_InvalidParameter;
    ContentRequest request;
    const uint32_t sent = request.text(name).sendSync(*this, EvtTyp_GetStorageDeviceCapacity);
    if (sent != ContRes_Success)
        return sent;
    // The reads follow the order of the reply: the result, then the two sizes. The sizes are
    // stored whatever the result says, so the caller tests it before using them.
    const uint32_t result = request.readU32();
    firstSize = request.readU64();
    secondSize = request.readU64();
    return result;
}

uint32_t Storage::formatStorageDevice(const char* name, const char* volumeLabel, const char* third)
{
    if (!name || !volumeLabel || !third)
        return ContRes_InvalidParameter;
    return ContentRequest().text(name).text(volumeLabel).text(third).ask(*this, EvtTyp_FormatStorageDevice);
}

uint32_t Storage::changeDirectory(const char* path)
{
    if (!path)
        return ContRes_IllegalFileName;
    if (std::string(path) == ".")
        return ContRes_Success;
    std::string converted;
    if (const uint32_t result = convertPath(path, converted); result != ContRes_Success)
        return result;
    // The server has to accept the directory before m_currentDirectory changes, so a failed call
    // leaves relative paths meaning what they did. The slash that normalise removed is put back:
    // from "/data/a/", ".." is stored as "/data/".
    const uint32_t result = ContentRequest().text(converted).ask(*this, EvtTyp_CheckDirectory);
    if (result == ContRes_Success)
        m_currentDirectory = converted + "/";
    return result;
}

// A null path lists the current directory. Entries are appended to list, which is not cleared.
uint32_t Storage::getFileList(std::vector<_FileListElement>& list, const char* path)
{
    std::string converted;
    if (const uint32_t result = convertPath(path ? path : m_currentDirectory.c_str(), converted);
        result != ContRes_Success)
        return result;
    ContentRequest request;
    const uint32_t sent = request.text(converted).sendSync(*this, EvtTyp_RequestFileList);
    if (sent != ContRes_Success)
        return sent;
    // A kind of 0 closes the list. The fields are read in the order they lie in the reply, so one
    // read moved or left out would shift the rest.
    while (const uint32_t kind = request.readU32()) {
        _FileListElement element;
        element.kind = kind;
        element.name = request.readText();
        element.mode = static_cast<uint16_t>(request.readU32());
        element.userId = request.readU32();
        element.groupId = request.readU32();
        element.size = static_cast<int32_t>(request.readU32());
        list.push_back(std::move(element));
    }
    return sent;
}

uint32_t Storage::makeDirectory(const char* path, unsigned short mode)
{
    if (!path || std::string(path) == "." || std::string(path) == "..")
        return ContRes_IllegalFileName;
    std::string converted;
    if (const uint32_t result = convertPath(path, converted); result != ContRes_Success)
        return result;
    return ContentRequest().text(converted).u32(mode).ask(*this, EvtTyp_MakeDirectory);
}

uint32_t Storage::removeDirectory(const char* path)
{
    if (!path || std::string(path) == ".")
        return ContRes_IllegalFileName;
    return sendPathAsync(EvtTyp_RemoveDirectory, path);
}

uint32_t Storage::renameDirectory(const char* oldPath, const char* newPath)
{
    return askWithPaths(EvtTyp_RenameDirectory, oldPath, newPath);
}

uint32_t Storage::removeProject(const char* path)
{
    return sendPathAsync(EvtTyp_RemoveProject, path);
}

uint32_t Storage::renameProject(const char* oldPath, const char* newPath)
{
    return askWithPaths(EvtTyp_RenameProject, oldPath, newPath);
}

uint32_t Storage::copyProject(const char* sourcePath, const char* destinationPath)
{
    return askWithPaths(EvtTyp_CopyProject, sourcePath, destinationPath);
}

// Folds the outcome into one value: the project's number, or ProjectId_Void for a failure of
// whatever kind. Callers who need the reason use the other overload.
uint32_t Storage::openProject(const char* path)
{
    unsigned int projectId = ProjectId_Void;
    return openProject(path, projectId) == ContRes_Success ? projectId : ProjectId_Void;
}

uint32_t Storage::openProject(const char* path, unsigned int& projectId)
{
    // Set before the first test, so each early return leaves ProjectId_Void behind.
    projectId = ProjectId_Void;
    if (!path)
        return ContRes_IllegalFileName;
    std::string converted;
    if (const uint32_t result = convertPath(path, converted); result != ContRes_Success)
        return result;
    ContentRequest request;
    const uint32_t sent = request.text(converted).sendSync(*this, EvtTyp_OpenProject);
    if (sent != ContRes_Success)
        return sent;
    const uint32_t result = request.readU32();
    // Taken from the reply in either case, but handed out only when the server reports success.
    const uint32_t id = request.readU32();
    if (result == ContRes_Success)
        projectId = id;
    return result;
}

uint32_t Storage::requestContentsList(unsigned int projectId, uint32_t type, std::vector<_ContentListElement>& list)
{
    if (projectId == ProjectId_Void)
        return ContRes_InvalidParameter;
    ContentRequest request;
    const uint32_t sent = request.u32(projectId).u32(type).sendSync(*this, EvtTyp_RequestContentsList);
    if (sent != ContRes_Success)
        return sent;
    // Ends at ContentNumber_Void, or when nothing follows the number just read, which stops the
    // loop on a reply that breaks off without the closing number. Entries are appended to list.
    for (uint32_t number; (number = request.readU32()) != ContentNumber_Void && request.holder().getRemainingSize();) {
        _ContentListElement element;
        element.number = number;
        element.name = request.readText();
        element.entryValue1 = request.readU16();
        element.entryValue2 = request.readU16();
        element.dataSize = request.readU32();
        list.push_back(std::move(element));
    }
    return sent;
}

uint32_t Storage::loadContent(unsigned int projectId, _LoadType loadType, unsigned int source,
                              unsigned int destination)
{
    // The source decides what the destination may be: ContentNumber_All goes with itself, a bank
    // with a bank of whatever number, the drum bank with itself. So Bank2 into Bank4 passes. A
    // source that is a single number is not tested against its destination.
    const bool fits = source == ContentNumber_All      ? destination == ContentNumber_All
                      : isBank(source)                 ? isBank(destination)
                      : source == ContentNumber_BankDrum ? destination == ContentNumber_BankDrum
                                                         : true;
    if (projectId == ProjectId_Void || !fits)
        return ContRes_InvalidParameter;
    return ContentRequest().u32(projectId).u32(loadType).u32(source).u32(destination).ask(*this,
                                                                                         EvtTyp_LoadContent);
}

uint32_t Storage::cancelLoadContent(unsigned int projectId)
{
    if (projectId == ProjectId_Void)
        return ContRes_InvalidParameter;
    return ContentRequest().u32(projectId).ask(*this, EvtTyp_CancelLoad);
}

uint32_t Storage::closeProject(unsigned int projectId)
{
    if (projectId == ProjectId_Void)
        return ContRes_InvalidParameter;
    return ContentRequest().u32(projectId).ask(*this, EvtTyp_CloseProject);
}

uint32_t Storage::loadGenericFormat(const char* path, _LoadType loadType, unsigned int& requestId, unsigned int a,
                                    unsigned int b, unsigned int c)
{
    // A caller that gets an error back before the server has answered finds 0xFFFFFFFF here and
    // not an old number.
    requestId = 0xFFFFFFFF;
    if (!path)
        return ContRes_IllegalFileName;
    if (loadType != 7 && loadType != 8 && loadType != 12 && loadType != 13)
        return ContRes_InvalidParameter;
    std::string converted;
    if (const uint32_t result = convertPath(path, converted); result != ContRes_Success)
        return result;
    ContentRequest request;
    request.text(converted).u32(loadType).u32(a).u32(b).u32(c);
    return sendNumberedRequest(request, *this, EvtTyp_LoadGenericFormat, requestId);
}

uint32_t Storage::loadFactoryData(_LoadType loadType)
{
    return ContentRequest().u32(loadType).sendAsync(*this, EvtTyp_LoadFactoryData);
}

uint32_t Storage::loadDemoData(_LoadType loadType)
{
    return ContentRequest().u32(loadType).ask(*this, EvtTyp_LoadDemoData);
}

uint32_t Storage::saveContent(const char* path, _SaveType saveType, unsigned int& requestId)
{
    requestId = 0xFFFFFFFF;
    if (!path)
        return ContRes_IllegalFileName;
    std::string converted;
    if (const uint32_t result = convertPath(path, converted); result != ContRes_Success)
        return result;
    ContentRequest request;
    request.text(converted).u32(saveType);
    return sendNumberedRequest(request, *this, EvtTyp_SaveContent, requestId);
}

uint32_t Storage::cancelSaveContent(unsigned int requestId)
{
    if (requestId == ProjectId_Void)
        return ContRes_InvalidParameter;
    return ContentRequest().u32(requestId).ask(*this, EvtTyp_CancelSave);
}

uint32_t Storage::saveGenericFormat(const char* path, _SaveType saveType, unsigned int& requestId, unsigned int a,
                                    unsigned int b)
{
    requestId = 0xFFFFFFFF;
    if (!path)
        return ContRes_IllegalFileName;
    if (saveType < 7 || saveType > 10)
        return ContRes_InvalidParameter;
    std::string converted;
    if (const uint32_t result = convertPath(path, converted); result != ContRes_Success)
        return result;
    ContentRequest request;
    request.text(converted).u32(saveType).u32(a).u32(b);
    return sendNumberedRequest(request, *this, EvtTyp_SaveGenericFormat, requestId);
}

uint32_t Storage::reflectNetworkSetup()
{
    return ContentRequest().u8(0).sendAsync(*this, EvtTyp_ReflectNetworkSetup);
}

// Turns a server event into a call of the matching hook. An event type it does not know matches no
// row of the table at the end, reaches no hook and still returns EvtRes_Success. Nothing is
// written to the reply holder.
unsigned int Storage::receiveMain(const char*, unsigned int type, MemoryHolder* in, MemoryHolder*)
{
    // Takes the place of a null payload, so the cases below can read without testing in.
    MemoryHolder empty(MemoryHolder::Header_Size);
    MemoryHolder& payload = in ? *in : empty;
    switch (type) {
    case EvtTyp_ChangedStorageDevice:
        changedStorageDevice();
        break;
    case EvtTyp_ProgressLoad: {
        // Each value but the last is read in its own statement, because C++ does not fix the order
        // in which arguments are evaluated; with one read left inside the call the order is
        // certain. The payload carries number third, while the hook takes it last.
        const uint32_t request = readU32(payload);
        const uint32_t progress = readU32(payload);
        const uint32_t number = readU32(payload);
        progressLoad(request, progress, readU32(payload), number);
        break;
    }
    case EvtTyp_ProgressSave: {
        const uint32_t request = readU32(payload);
        const uint32_t progress = readU32(payload);
        progressSave(request, progress, readU32(payload));
        break;
    }
    case EvtTyp_ReceiveHostList:
    case EvtTyp_ReceiveSharedDirectoryList: {
        std::vector<std::string> list;
        decodeStringList(payload, list);
        // The result lies behind the list, so the list has to be decoded first to move the read
        // position to it.
        const uint32_t result = readU32(payload);
        if (type == EvtTyp_ReceiveHostList)
            receiveHostList(list, result);
        else
            receiveSharedDirectoryList(list, result);
        break;
    }
    default: {
        // The events that carry only a result, and the hook each one reaches.
        static constexpr std::pair<unsigned int, void (Storage::*)(unsigned int)> resultOnly[] = {
            {EvtTyp_FinishStorageDeviceFormat, &Storage::finishStorageDeviceFormat},
            {EvtTyp_FinishRemoveDirectory, &Storage::finishRemoveDirectory},
            {EvtTyp_FinishReflectNetwork, &Storage::finishNetworkSetup},
            {EvtTyp_FinishMountSharedDirectory, &Storage::finishMountSharedDirectory},
            {EvtTyp_FinishUnmountSharedDirectory, &Storage::finishUnmountSharedDirectory},
            {EvtTyp_FinishCopyProject, &Storage::finishCopyProject},
        };
        // The payload is read only when a row matches. A new event that carries just a result
        // needs one more row in the table and no case of its own.
        for (const auto& [event, hook] : resultOnly)
            if (event == type)
                (this->*hook)(readU32(payload));
        break;
    }
    }
    return EvtSrv_vst_kelta_keltb::EvtRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
