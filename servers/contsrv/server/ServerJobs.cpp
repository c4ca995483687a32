// The background jobs: host and share listings and storage formatting,
// answered to the requester by event.
#include "servers/contsrv/server/Server.h"

#include "servers/contsrv/files/ContResult.h"

namespace ContSrv_vst_kelta_keltb {

// The payload holds the encoded strings first and the listing's result after them, so a reader has
// to take them in that order. A failed listing still sends its event, and the failure travels only
// in the payload because the return value is ContRes_Success either way.
uint32_t Server::sendStringList(uint32_t clientId, uint32_t eventType, const std::vector<std::string>& list,
                                uint32_t result)
{
    MemoryHolder payload(MemoryHolder::PayloadSize_Default);
    encodeStringList(payload, list);
    payload.write(result);
    // Encoding is done before the model lock is taken, so the lock covers just the sending.
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    sendToClient(clientId, eventType, &payload);
    return ContRes_Success;
}

uint32_t Server::getHostList(const HostListParameter& request)
{
    std::vector<std::string> hosts;
    // The result is passed on unchecked, together with whatever the listing left in the vector.
    const uint32_t result = getHostList(hosts);
    return sendStringList(request.clientPortIndex, EvtTyp_ReceiveHostList, hosts, result);
}

uint32_t Server::getSharedDirectoryList(const SharedDirectoryListParameter& request)
{
    std::vector<std::string> shares;
    const uint32_t result =
        getSharedDirectoryList(request.host.c_str(), request.user.c_str(), request.password.c_str(), shares);
    return sendStringList(request.clientPortIndex, EvtTyp_ReceiveSharedDirectoryList, shares, result);
}

// Runs the format through the overload that takes plain strings, then sends the requester a
// payload holding only the result.
uint32_t Server::executeStorageDeviceFormat(const FormatParameter& request)
{
    const uint32_t result = executeStorageDeviceFormat(request.devicePath.c_str(), request.mountPoint.c_str(),
                                                       request.volumeLabel.c_str(), request.fileSystem);
    // The label is changed only after a successful format; a failed one leaves it alone.
    if (result == ContRes_Success)
        m_storageDeviceManager->changeVolumeLabel(request.devicePath.c_str(), request.volumeLabel.c_str());
    MemoryHolder payload(MemoryHolder::PayloadSize_Default);
    payload.write(result);
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    sendToClient(request.clientPortIndex, EvtTyp_FinishStorageDeviceFormat, &payload);
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
