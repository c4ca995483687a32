// Requests about storage devices, network shares and mounts.
#include "servers/contsrv/server/ServerRequests.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Utility.h"
#include "servers/contsrv/server/Netpath.h"

#include <dirent.h>

namespace ContSrv_vst_kelta_keltb {

namespace {

// The entries of a directory other than "." and "..", in directory order;
// false when it cannot be opened.
bool listDirectory(const std::string& path, std::vector<std::string>& names)
{
    DIR* directory = opendir(path.c_str());
    if (!directory)
        return false;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(directory);
    return true;
}

} // namespace

void ServerRequests::requestHostList(Server& server, ServerRequest& request)
{
    server.wakeupSaveLoadThread(new Server::HostListParameter(request.requester));
}

void ServerRequests::requestSharedDirectoryList(Server& server, ServerRequest& request)
{
    const std::string host = request.text();
    const std::string user = request.text();
    const std::string password = request.text();
    server.wakeupSaveLoadThread(new Server::SharedDirectoryListParameter(request.requester, host, user, password));
}

void ServerRequests::mountSharedDirectory(Server& server, ServerRequest& request)
{
    const std::string host = request.text();
    const std::string share = request.text();
    const std::string user = request.text();
    const std::string password = request.text();
    const uint32_t result = server.mountSharedDirectory(host.c_str(), share.c_str(),
                                                        server.storageDirectoryPath().c_str(), user.c_str(),
                                                        password.c_str());
    answerByEvent(server, request, EvtTyp_FinishMountSharedDirectory, result);
}

void ServerRequests::remountSharedDirectory(Server& server, ServerRequest& request)
{
    const std::string name = request.text();
    uint32_t result = ContRes_Success;
    if (Netpath::is_netpath(name.c_str()) && name.find('/') == std::string::npos)
        result = server.remountSharedDirectory((server.storageDirectoryPath() + name).c_str());
    replyResult(request, result);
}

void ServerRequests::remountAllSharedDirectory(Server& server, ServerRequest& request)
{
    std::vector<std::string> names;
    if (!listDirectory(server.storageDirectoryPath(), names)) {
        replyResult(request, Utility_vst_kelta_keltb::getError(ContRes_OpenError));
        return;
    }
    for (const std::string& name : names)
        if (Netpath::is_netpath(name.c_str()))
            server.remountSharedDirectory((server.storageDirectoryPath() + name).c_str());
    replyResult(request, ContRes_Success);
}

void ServerRequests::unmountSharedDirectory(Server& server, ServerRequest& request)
{
    const std::string first = request.text();
    const std::string second = request.text();
    const uint32_t result =
        server.unmountSharedDirectory(first.c_str(), second.c_str(), server.storageDirectoryPath().c_str());
    answerByEvent(server, request, EvtTyp_FinishUnmountSharedDirectory, result);
}

void ServerRequests::unmountAllSharedDirectory(Server& server, ServerRequest& request)
{
    // Unmounting is the instrument's: each mounted share is handed to the
    // unmount hook, and the answer says what the hook did with the last.
    std::vector<std::string> names;
    if (!listDirectory(server.storageDirectoryPath(), names)) {
        replyResult(request, Utility_vst_kelta_keltb::getError(ContRes_OpenError));
        return;
    }
    uint32_t result = ContRes_DoNothing;
    for (const std::string& name : names) {
        std::string user, password, host, share;
        if (Netpath::is_netpath(name.c_str()) &&
            Netpath::parse(name.c_str(), user, password, host, share) == 0)
            result = server.unmountSharedDirectory(host.c_str(), share.c_str(), server.storageDirectoryPath().c_str());
    }
    replyResult(request, result);
}

void ServerRequests::requestStorageDeviceList(Server& server, ServerRequest& request)
{
    if (!request.beginReply())
        return;
    for (const StorageDevice* device : server.storageDeviceManager().devices())
        if (device->fileSystem < 4)
            ReplyFields::text(*request.out, device->displayName);
    ReplyFields::text(*request.out, "");
}

void ServerRequests::getStorageDeviceCapacity(Server& server, ServerRequest& request)
{
    const std::string name = request.text();
    unsigned long total = 0;
    unsigned long free = 0;
    const std::string path = server.storageDirectoryPath() + name;
    struct stat status;
    uint32_t result = name.find('/') != std::string::npos ? ContRes_PermissionDenied
                                                          : Utility_vst_kelta_keltb::lstat(path.c_str(), &status);
    if (result == ContRes_Success) {
        if (S_ISLNK(status.st_mode) || name == StorageDeviceManager::SubdirName_Internal) {
            result = ContRes_DoNothing;
            const StorageDevice* device = server.storageDeviceManager().getDeviceFromName(name.c_str());
            if (device && device->fileSystem != StorageDevice::FileSystem_None && !device->mountPoint.empty())
                result = server.getStorageDeviceCapacity(device->mountPoint.c_str(), total, free);
        } else {
            result = server.getStorageDeviceCapacity(path.c_str(), total, free);
        }
    }
    if (request.beginReply()) {
        request.out->write(result);
        ReplyFields::u64(*request.out, total);
        ReplyFields::u64(*request.out, free);
    }
}

void ServerRequests::formatStorageDevice(Server& server, ServerRequest& request)
{
    const std::string name = request.text();
    const std::string label = request.text();
    uint32_t result = ContRes_DoNothing;
    if (!name.empty())
        if (const StorageDevice* device = server.storageDeviceManager().getDeviceFromName(name.c_str())) {
            server.wakeupSaveLoadThread(new Server::FormatParameter(request.requester, *device, label));
            result = ContRes_Success;
        }
    replyResult(request, result);
}

void ServerRequests::reflectNetworkSetup(Server& server, ServerRequest& request)
{
    const uint8_t flag = request.read<uint8_t>();
    answerByEvent(server, request, EvtTyp_FinishReflectNetwork, server.reflectNetworkSetup(flag != 0));
}

void ServerRequests::changeStorageDevice(Server& server, ServerRequest& request)
{
    const std::string action = request.text();
    const std::string device = request.text();
    std::string more[3];
    for (std::string& field : more)
        if (request.hasMore())
            field = request.text();
    const bool connect = action == "connect";
    if (device.empty()) {
        server.setMessageId(connect ? 1 : 2);
        server.sendToClient(request.requester, EvtTyp_ChangedStorageDevice, nullptr);
        return;
    }
    StorageDeviceManager& devices = server.storageDeviceManager();
    if (!connect)
        devices.removeDevice(device.c_str());
    else if (!more[1].empty())
        devices.addDevice(device.c_str(), more[0].c_str(), more[1].c_str(), more[2].c_str());
    else if (!more[0].empty())
        devices.addDevice(device.c_str(), more[0].c_str(), nullptr, nullptr);
    server.setMessageId(2);
    server.sendToClient(EvtSrv_vst_kelta_keltb::EvtPortIndex_Max, EvtTyp_ChangedStorageDevice, nullptr);
}

} // namespace ContSrv_vst_kelta_keltb
