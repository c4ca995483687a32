// The dispatcher of content-service requests.
#include "servers/contsrv/server/ServerRequests.h"

#include "servers/evtsrv/EvtResult.h"

#include <utility>

namespace ContSrv_vst_kelta_keltb {

namespace {

using Handler = ServerRequests::Handler;

constexpr std::pair<uint32_t, Handler> Handlers[] = {
    {EvtTyp_RequestHostList, ServerRequests::requestHostList},
    {EvtTyp_RequestSharedDirectoryList, ServerRequests::requestSharedDirectoryList},
    {EvtTyp_MountSharedDirectory, ServerRequests::mountSharedDirectory},
    {EvtTyp_RemountSharedDirectory, ServerRequests::remountSharedDirectory},
    {EvtTyp_RemountAllSharedDirectory, ServerRequests::remountAllSharedDirectory},
    {EvtTyp_UnmountSharedDirectory, ServerRequests::unmountSharedDirectory},
    {EvtTyp_UnmountAllSharedDirectory, ServerRequests::unmountAllSharedDirectory},
    {EvtTyp_RequestStorageDeviceList, ServerRequests::requestStorageDeviceList},
    {EvtTyp_GetStorageDeviceCapacity, ServerRequests::getStorageDeviceCapacity},
    {EvtTyp_FormatStorageDevice, ServerRequests::formatStorageDevice},
    {EvtTyp_CheckDirectory, ServerRequests::checkDirectory},
    {EvtTyp_RequestFileList, ServerRequests::requestFileList},
    {EvtTyp_MakeDirectory, ServerRequests::makeDirectory},
    {EvtTyp_RemoveDirectory, ServerRequests::removeDirectory},
    {EvtTyp_RenameDirectory, ServerRequests::renameDirectory},
    {EvtTyp_RemoveProject, ServerRequests::removeDirectory},
    {EvtTyp_RenameProject, ServerRequests::renameDirectory},
    {EvtTyp_CopyProject, ServerRequests::copyProject},
    {EvtTyp_OpenProject, ServerRequests::openProject},
    {EvtTyp_RequestContentsList, ServerRequests::requestContentsList},
    {EvtTyp_LoadContent, ServerRequests::loadContent},
    {EvtTyp_CancelLoad, ServerRequests::cancelLoadOrSave},
    {EvtTyp_CloseProject, ServerRequests::closeProject},
    {EvtTyp_LoadGenericFormat, ServerRequests::loadGenericFormat},
    {EvtTyp_LoadFactoryData, ServerRequests::loadFactoryData},
    {EvtTyp_LoadDemoData, ServerRequests::loadFactoryData},
    {EvtTyp_SaveContent, ServerRequests::saveContent},
    {EvtTyp_CancelSave, ServerRequests::cancelLoadOrSave},
    {EvtTyp_SaveGenericFormat, ServerRequests::saveGenericFormat},
    {EvtTyp_CopyContent, ServerRequests::copyContent},
    {EvtTyp_RenameContent, ServerRequests::renameContent},
    {EvtTyp_RemoveContent, ServerRequests::removeContent},
    {EvtTyp_MoveContentToUndo, ServerRequests::moveContentToUndo},
    {EvtTyp_ExecuteUndoContent, ServerRequests::executeUndoContent},
    {EvtTyp_DestroyUndoContent, ServerRequests::destroyUndoContent},
    {EvtTyp_OverwriteConfig, ServerRequests::overwriteConfig},
    {EvtTyp_OverwriteFavoriteFile, ServerRequests::overwriteFavoriteFile},
    {EvtTyp_RequestKeybankList, ServerRequests::requestKeybankList},
    {EvtTyp_RequestContentsSize, ServerRequests::requestContentsSize},
    {EvtTyp_ReflectNetworkSetup, ServerRequests::reflectNetworkSetup},
    {EvtTyp_FinishSmfSave, ServerRequests::finishSmfSave},
    {EvtTyp_FinishSmfLoad, ServerRequests::finishSmfLoad},
    {EvtTyp_SetLastSampleVoice, ServerRequests::setLastSampleVoice},
    {EvtTyp_RequestLastSampleVoice, ServerRequests::requestLastSampleVoice},
    {EvtTyp_RequestLoadSaveFlag, ServerRequests::requestLoadSaveFlag},
    {EvtTyp_SetCurrentMultiNumber, ServerRequests::setCurrentMultiNumber},
    {EvtTyp_GetSequencerVoiceSum, ServerRequests::getSequencerVoiceSum},
    {EvtTyp_RemoveContents, ServerRequests::removeContents},
    {EvtTyp_ChangedStorageDevice, ServerRequests::changeStorageDevice},
    {EvtTyp_CheckCopyVoiceInMultiStore, ServerRequests::checkCopyVoiceInMultiStore},
};

} // namespace

ServerRequests::Handler ServerRequests::handlerOf(uint32_t eventType)
{
    for (const auto& [type, handler] : Handlers)
        if (type == eventType && handler)
            return handler;
    return nullptr;
}

unsigned int Server::receiveMain(const char* client, unsigned int type, MemoryHolder* request, MemoryHolder* reply)
{
    const ServerRequests::Handler handler = ServerRequests::handlerOf(type);
    if (!handler)
        return EvtSrv_vst_kelta_keltb::EvtRes_DoNothing;
    MemoryHolder empty(MemoryHolder::Header_Size);
    MemoryHolder& in = request ? *request : empty;
    in.rewind();
    ServerRequest parsed{client, clientId(client), in, reply};
    handler(*this, parsed);
    return EvtSrv_vst_kelta_keltb::EvtRes_Success;
}

void ServerRequests::replyResult(ServerRequest& request, uint32_t result)
{
    if (request.beginReply())
        request.out->write(result);
}

void ServerRequests::replyResultAndNumber(ServerRequest& request, uint32_t result, uint32_t number)
{
    if (request.beginReply()) {
        request.out->write(result);
        request.out->write(number);
    }
}

void ServerRequests::answerByEvent(Server& server, ServerRequest& request, uint32_t type, uint32_t result)
{
    MemoryHolder payload(MemoryHolder::PayloadSize_Default);
    payload.write(result);
    server.sendToClient(request.requester, type, &payload);
}

} // namespace ContSrv_vst_kelta_keltb
