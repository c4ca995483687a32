// Requests about directories and project files of the storage directory.
// Every path a client sends must lie in the storage directory.
#include "servers/contsrv/server/ServerRequests.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Utility.h"

#include <cstdio>
#include <dirent.h>
#include <filesystem>

namespace ContSrv_vst_kelta_keltb {

bool Server::isInStorage(const std::string& path) const
{
    namespace fs = std::filesystem;
    if (path.empty() || path.front() != '/')
        return false;
    const std::string normal = fs::path(path).lexically_normal().string();
    const std::string root = fs::path(m_storageDirectory).lexically_normal().string();
    // The root itself, with or without its final '/', or anything below it.
    return normal.starts_with(root) || normal + "/" == root;
}

void ServerRequests::checkDirectory(Server& server, ServerRequest& request)
{
    const std::string path = request.text();
    struct stat status;
    replyResult(request, server.isInStorage(path) ? Utility_vst_kelta_keltb::stat(path.c_str(), &status)
                                                  : ContRes_PermissionDenied);
}

void ServerRequests::requestFileList(Server& server, ServerRequest& request)
{
    std::string path = request.text();
    if (!request.beginReply())
        return;
    DIR* directory = server.isInStorage(path) ? opendir(path.c_str()) : nullptr;
    if (!directory) {
        Utility_vst_kelta_keltb::getError(ContRes_OpenError);
        request.out->write(uint32_t{0});
        return;
    }
    // Every directory but the storage directory itself lists ".." first.
    if (path.back() != '/')
        path += "/";
    if (path != server.storageDirectoryPath())
        server.encodeFileListElement(*request.out, path, "..");
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name != "lost+found")
            server.encodeFileListElement(*request.out, path, name.c_str());
    }
    if (closedir(directory) != 0)
        Utility_vst_kelta_keltb::getError(ContRes_CloseError);
    request.out->write(uint32_t{0});
}

void ServerRequests::makeDirectory(Server& server, ServerRequest& request)
{
    const std::string path = request.text();
    const uint32_t mode = request.read<uint32_t>();
    uint32_t result = ContRes_PermissionDenied;
    if (server.isInStorage(path)) {
        // The mode as asked, without touching the process's file-mode mask.
        result = ContRes_Success;
        if (::mkdir(path.c_str(), 0700) != 0)
            result = Utility_vst_kelta_keltb::getError(ContRes_MakeDirError);
        else if (::chmod(path.c_str(), mode & 07777) != 0)
            result = Utility_vst_kelta_keltb::getError(ContRes_ChmodError);
    }
    replyResult(request, result);
}

void ServerRequests::removeDirectory(Server& server, ServerRequest& request)
{
    const std::string path = request.text();
    struct stat status;
    uint32_t result = server.isInStorage(path) ? Utility_vst_kelta_keltb::lstat(path.c_str(), &status)
                                               : ContRes_PermissionDenied;
    if (result == ContRes_Success) {
        if ((status.st_mode & S_IWUSR) == 0) {
            result = ContRes_PermissionDenied;
        } else if ((result = Utility_vst_kelta_keltb::remove(path.c_str())) == ContRes_Success) {
            std::string companion;
            Server::getPairFileExtension(path, companion);
            if (!companion.empty()) {
                std::string pair = path;
                Server::changeFileExtension(pair, companion.c_str());
                result = Utility_vst_kelta_keltb::remove(pair.c_str());
            }
        }
    }
    answerByEvent(server, request, EvtTyp_FinishRemoveDirectory, result);
}

void ServerRequests::renameDirectory(Server& server, ServerRequest& request)
{
    std::string from = request.text();
    std::string to = request.text();
    if (!server.isInStorage(from) || !server.isInStorage(to)) {
        replyResult(request, ContRes_PermissionDenied);
        return;
    }
    uint32_t result = ContRes_Success;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        replyResult(request, Utility_vst_kelta_keltb::getError(ContRes_RenameError));
        return;
    }
    std::string companion;
    Server::getPairFileExtension(from, companion);
    if (!companion.empty()) {
        Server::changeFileExtension(from, companion.c_str());
        Server::changeFileExtension(to, companion.c_str());
        if (std::rename(from.c_str(), to.c_str()) != 0)
            result = Utility_vst_kelta_keltb::getError(ContRes_RenameError);
    }
    replyResult(request, result);
}

void ServerRequests::copyProject(Server& server, ServerRequest& request)
{
    const std::string from = request.text();
    const std::string to = request.text();
    uint32_t result = ContRes_PermissionDenied;
    // A failed copy leaves no partial file and the old target whole.
    if (server.isInStorage(from) && server.isInStorage(to))
        result = Utility_vst_kelta_keltb::copy(from.c_str(), to.c_str());
    if (request.out) {
        replyResult(request, result);
        return;
    }
    answerByEvent(server, request, EvtTyp_FinishCopyProject, result);
}

} // namespace ContSrv_vst_kelta_keltb
