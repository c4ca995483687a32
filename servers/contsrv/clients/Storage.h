#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/clients/Interface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

class ContentRequest;

// One entry of a directory listing.
struct _FileListElement {
    std::string name;
    uint32_t kind = 0;
    uint16_t mode = 0;
    uint32_t userId = 0;
    uint32_t groupId = 0;
    int32_t size = 0;
};

// One entry of a project file's contents list.
struct _ContentListElement {
    std::string name;
    uint32_t number = 0;
    uint16_t entryValue1 = 0;
    uint16_t entryValue2 = 0;
    uint32_t dataSize = 0;
};

// The storage side of the content server as a client sees it: network
// hosts and shares, storage devices, a current directory with listings and
// directory operations, project files opened on the server, and loads and
// saves of contents in project files and sample files. Every request is one
// event to the server; answers come in the reply or later by events, which
// call the hooks (empty here).
//
// Paths are made absolute against the current directory and normalised
// ("//", "/./" and "/../" resolved) before they are sent; with
// `restrictToStorage` a path must lie inside the storage directory. No
// lock: the current directory is not to be changed from two threads at
// once.
class ORV_CONTSRV_EXPORT Storage : public Interface {
public:
    using _LoadType = uint32_t;
    using _SaveType = uint32_t;

    Storage(EventPortManager* manager, bool restrictToStorage);
    ~Storage() override;

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out) override;

    virtual void changedStorageDevice() {}
    virtual void progressLoad(unsigned int /*requestId*/, unsigned int /*progress*/, unsigned int /*result*/,
                              unsigned int /*contentNumber*/)
    {
    }
    virtual void progressSave(unsigned int /*requestId*/, unsigned int /*progress*/, unsigned int /*result*/) {}
    virtual void receiveHostList(const std::vector<std::string>& /*hosts*/, unsigned int /*result*/) {}
    virtual void receiveSharedDirectoryList(const std::vector<std::string>& /*shares*/, unsigned int /*result*/) {}
    virtual void finishStorageDeviceFormat(unsigned int /*result*/) {}
    virtual void finishRemoveDirectory(unsigned int /*result*/) {}
    virtual void finishNetworkSetup(unsigned int /*result*/) {}
    virtual void finishMountSharedDirectory(unsigned int /*result*/) {}
    virtual void finishUnmountSharedDirectory(unsigned int /*result*/) {}
    virtual void finishCopyProject(unsigned int /*result*/) {}

    uint32_t requestHostList();
    uint32_t requestSharedDirectoryList(const char* host, const char* user, const char* password);
    uint32_t mountSharedDirectory(const char* host, const char* share, const char* user, const char* password);
    uint32_t remountSharedDirectory(const char* name);
    uint32_t remountAllSharedDirectory();
    uint32_t unmountSharedDirectory(const char* host, const char* share);
    uint32_t unmountAllSharedDirectory();
    uint32_t requestStorageDeviceList(std::vector<std::string>& names);
    uint32_t getStorageDeviceCapacity(const char* name, unsigned long& firstSize, unsigned long& secondSize);
    uint32_t formatStorageDevice(const char* name, const char* volumeLabel, const char* third);
    uint32_t changeDirectory(const char* path);
    uint32_t getFileList(std::vector<_FileListElement>& list, const char* path);
    uint32_t makeDirectory(const char* path, unsigned short mode);
    uint32_t removeDirectory(const char* path);
    uint32_t renameDirectory(const char* oldPath, const char* newPath);
    uint32_t removeProject(const char* path);
    uint32_t renameProject(const char* oldPath, const char* newPath);
    // Answers the copy's result (the server answers a request with a reply
    // in the reply and sends no event).
    uint32_t copyProject(const char* sourcePath, const char* destinationPath);
    uint32_t openProject(const char* path);
    uint32_t openProject(const char* path, unsigned int& projectId);
    uint32_t requestContentsList(unsigned int projectId, uint32_t type, std::vector<_ContentListElement>& list);
    uint32_t loadContent(unsigned int projectId, _LoadType loadType, unsigned int source, unsigned int destination);
    uint32_t cancelLoadContent(unsigned int projectId);
    uint32_t closeProject(unsigned int projectId);
    uint32_t loadGenericFormat(const char* path, _LoadType loadType, unsigned int& requestId, unsigned int a,
                               unsigned int b, unsigned int c);
    uint32_t loadFactoryData(_LoadType loadType);
    uint32_t loadDemoData(_LoadType loadType);
    uint32_t saveContent(const char* path, _SaveType saveType, unsigned int& requestId);
    uint32_t cancelSaveContent(unsigned int requestId);
    uint32_t saveGenericFormat(const char* path, _SaveType saveType, unsigned int& requestId, unsigned int a,
                               unsigned int b);
    uint32_t reflectNetworkSetup();

    // Makes `path` absolute and normalised into `out`; ContRes_IllegalFileName
    // for a path outside the storage directory when restricted.
    uint32_t convertPath(const char* path, std::string& out) const;

    const std::string& currentDirectory() const { return m_currentDirectory; }

private:
    uint32_t askWithPaths(uint32_t type, const char* first, const char* second);
    // Sends `path`, made absolute, as an asynchronous request of `type`.
    uint32_t sendPathAsync(uint32_t type, const char* path);

    std::string m_currentDirectory;
    std::string m_storageRoot;
    bool m_restrictToStorage;
};

} // namespace ContSrv_vst_kelta_keltb
