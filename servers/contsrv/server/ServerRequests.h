#pragma once

#include "servers/contsrv/server/Server.h"

#include "servers/evtsrv/Convertor.h"

#include <string>

namespace ContSrv_vst_kelta_keltb {

// One request as a handler sees it: who sent it (by name and client id),
// its payload, and the reply holder when the request came with one.
struct ServerRequest {
    const char* client;
    uint32_t requester;
    MemoryHolder& in;
    MemoryHolder* out;

    template <typename T> T read()
    {
        T value{};
        in.read(value);
        return value;
    }
    std::string text()
    {
        std::string value;
        EvtSrv_vst_kelta_keltb::Convertor::decode(in, value);
        return value;
    }
    bool hasMore() const { return in.getRemainingSize() > 0; }
    // Clears the reply for writing; false without a reply holder.
    bool beginReply()
    {
        if (!out)
            return false;
        out->clear();
        return true;
    }
};

// Writing reply fields: u8, u16 and u32 in a 4-byte slot each, u64 as 8
// bytes, strings as a byte count and the bytes without NUL padded to 4.
namespace ReplyFields {
inline void u64(MemoryHolder& holder, uint64_t value)
{
    holder.writeBytes(&value, sizeof value);
}
inline void text(MemoryHolder& holder, const std::string& value)
{
    holder.writeString(value, false);
}
} // namespace ReplyFields

// The request handlers of the content server.
class ServerRequests {
public:
    using Handler = void (*)(Server&, ServerRequest&);
    // The handler of an event type, or nullptr for a type that is no request.
    static Handler handlerOf(uint32_t eventType);

    // Storage, mounts and network.
    static void requestHostList(Server&, ServerRequest&);
    static void requestSharedDirectoryList(Server&, ServerRequest&);
    static void mountSharedDirectory(Server&, ServerRequest&);
    static void remountSharedDirectory(Server&, ServerRequest&);
    static void remountAllSharedDirectory(Server&, ServerRequest&);
    static void unmountSharedDirectory(Server&, ServerRequest&);
    static void unmountAllSharedDirectory(Server&, ServerRequest&);
    static void requestStorageDeviceList(Server&, ServerRequest&);
    static void getStorageDeviceCapacity(Server&, ServerRequest&);
    static void formatStorageDevice(Server&, ServerRequest&);
    static void reflectNetworkSetup(Server&, ServerRequest&);
    static void changeStorageDevice(Server&, ServerRequest&);

    // Directories and project files.
    static void checkDirectory(Server&, ServerRequest&);
    static void requestFileList(Server&, ServerRequest&);
    static void makeDirectory(Server&, ServerRequest&);
    static void removeDirectory(Server&, ServerRequest&);
    static void renameDirectory(Server&, ServerRequest&);
    static void copyProject(Server&, ServerRequest&);

    // Projects, loading and saving.
    static void openProject(Server&, ServerRequest&);
    static void requestContentsList(Server&, ServerRequest&);
    static void loadContent(Server&, ServerRequest&);
    static void cancelLoadOrSave(Server&, ServerRequest&);
    static void closeProject(Server&, ServerRequest&);
    static void loadGenericFormat(Server&, ServerRequest&);
    static void loadFactoryData(Server&, ServerRequest&);
    static void saveContent(Server&, ServerRequest&);
    static void saveGenericFormat(Server&, ServerRequest&);
    static void finishSmfSave(Server&, ServerRequest&);
    static void finishSmfLoad(Server&, ServerRequest&);

    // Contents and server state.
    static void copyContent(Server&, ServerRequest&);
    static void renameContent(Server&, ServerRequest&);
    static void removeContent(Server&, ServerRequest&);
    static void removeContents(Server&, ServerRequest&);
    static void moveContentToUndo(Server&, ServerRequest&);
    static void executeUndoContent(Server&, ServerRequest&);
    static void destroyUndoContent(Server&, ServerRequest&);
    static void overwriteConfig(Server&, ServerRequest&);
    static void overwriteFavoriteFile(Server&, ServerRequest&);
    static void requestKeybankList(Server&, ServerRequest&);
    static void requestContentsSize(Server&, ServerRequest&);
    static void setLastSampleVoice(Server&, ServerRequest&);
    static void requestLastSampleVoice(Server&, ServerRequest&);
    static void requestLoadSaveFlag(Server&, ServerRequest&);
    static void setCurrentMultiNumber(Server&, ServerRequest&);
    static void getSequencerVoiceSum(Server&, ServerRequest&);
    static void checkCopyVoiceInMultiStore(Server&, ServerRequest&);

    // Replies r, n when the request came with a reply holder.
    static void replyResult(ServerRequest& request, uint32_t result);
    static void replyResultAndNumber(ServerRequest& request, uint32_t result, uint32_t number);
    // Sends `type` with the u32 result to the requester.
    static void answerByEvent(Server& server, ServerRequest& request, uint32_t type, uint32_t result);

private:
    using UndoStep = uint32_t (*)(Server&, uint32_t type, uint32_t number);
    // Runs `step` on the request's song or pattern once the undo indexes
    // check out, and replies its result; other types are nothing to do.
    static void replyUndoStep(Server& server, ServerRequest& request, UndoStep step);
};

} // namespace ContSrv_vst_kelta_keltb
