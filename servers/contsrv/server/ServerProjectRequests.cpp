// Requests that open, list, load, save and close project files and sample
// files, and the end reports of standard-MIDI-file jobs.
#include "servers/contsrv/server/ServerRequests.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Utility.h"
#include "servers/contsrv/formats/AifFile.h"
#include "servers/contsrv/formats/WavFile.h"

namespace ContSrv_vst_kelta_keltb {

// Handlers for project files, sample files and standard-MIDI-file jobs: each decodes its arguments
// from the request in a fixed order, and the handlers that take a path test that it lies in
// storage before touching it. An opened project is kept in `m_openProjects` under its request
// number, and the list, load and close handlers find it by that number. Loads and saves report
// their end by progress events, so an early reply tells only whether the job was accepted.
// `m_projectsMutex` guards the open projects, and `m_requestsMutex` guards the active and
// cancelled numbers.
void ServerRequests::openProject(Server& server, ServerRequest& request)
{
    const std::string path = request.text();
    // Taken before the checks, so a refused open is answered with a number too; after a success it
    // is the `project` value of later requests.
    const uint32_t number = server.nextRequestNumber();
    struct stat status;
    // `status` is filled only by the stat call, so it may be read only once `result` is
    // ContRes_Success.
    uint32_t result = server.isInStorage(path) ? Utility_vst_kelta_keltb::stat(path.c_str(), &status)
                                               : ContRes_PermissionDenied;
    if (result == ContRes_Success) {
        if (!S_ISREG(status.st_mode)) {
            result = ContRes_IllegalFileName;
        } else if (ProjectFile* file = server.createProjectFile(path.c_str(), OpenMode_Read, number, result)) {
            // The map entry takes ownership of the file; erasing it in closeProject destroys the
            // file.
            std::lock_guard<std::mutex> lock(server.m_projectsMutex);
            server.m_openProjects[number].reset(file);
        }
    }
    replyResultAndNumber(request, result, number);
}

void ServerRequests::requestContentsList(Server& server, ServerRequest& request)
{
    const uint32_t project = request.read<uint32_t>();
    const uint32_t type = request.read<uint32_t>();
    if (!request.beginReply())
        return;
    // The entries are gathered under the lock and written after it is released, so building the
    // reply does not hold up other users of the open projects.
    std::vector<ProjectFile::EntryElement> entries;
    {
        std::lock_guard<std::mutex> lock(server.m_projectsMutex);
        const auto found = server.m_openProjects.find(project);
        if (found != server.m_openProjects.end())
            found->second->getEntryList(entries, type, ContentNumber_All);
    }
    for (const ProjectFile::EntryElement& entry : entries) {
        request.out->write(entry.number);
        ReplyFields::text(*request.out, entry.name);
        request.out->write(entry.userId);
        request.out->write(entry.groupId);
        request.out->write(entry.dataSize);
    }
    // No count is sent: the list ends where a number field holds ContentNumber_Void. Two entries
    // make 2 x 5 + 1 = 11 fields, and a project that is not open gives the end mark alone.
    request.out->write(ContentNumber_Void);
}

void ServerRequests::loadContent(Server& server, ServerRequest& request)
{
    const uint32_t project = request.read<uint32_t>();
    const uint32_t loadType = request.read<uint32_t>();
    const uint32_t first = request.read<uint32_t>();
    // Counts only when `first` is a single number: with ContentNumber_All as `first`, both ends
    // become ContentNumber_All and this value is ignored.
    const uint32_t last = request.read<uint32_t>();
    // Stays the answer when no project is open under the number; a project that is already busy
    // gives ContRes_CloseError instead.
    uint32_t result = ContRes_DoNothing;
    ProjectFile* file = nullptr;
    {
        std::lock_guard<std::mutex> lock(server.m_projectsMutex);
        if (const auto found = server.m_openProjects.find(project); found != server.m_openProjects.end())
            file = found->second.get();
    }
    // A project being loaded from is not closed (closing refuses while the
    // load runs), so the file outlives the load.
    if (file && !server.isRequestActive(project))
        result = server.executeLoadContent(request.requester, file, project, loadType, 1, first,
                                           first == ContentNumber_All ? first : last, false);
    else if (file)
        result = ContRes_CloseError;
    replyResult(request, result);
}

void ServerRequests::cancelLoadOrSave(Server& server, ServerRequest& request)
{
    const uint32_t number = request.read<uint32_t>();
    uint32_t result = ContRes_DoNothing;
    {
        // Test and mark happen under one lock, so a number that is not active leaves no cancel
        // mark behind. ContRes_Success means that the cancel is noted, not that the job has
        // stopped.
        std::lock_guard<std::mutex> lock(server.m_requestsMutex);
        if (server.m_activeRequests.count(number)) {
            server.m_cancelRequests.insert(number);
            result = ContRes_Success;
        }
    }
    replyResult(request, result);
}

void ServerRequests::closeProject(Server& server, ServerRequest& request)
{
    const uint32_t project = request.read<uint32_t>();
    uint32_t result = ContRes_DoNothing;
    if (server.isRequestActive(project)) {
        result = ContRes_CloseError;
    } else {
        std::lock_guard<std::mutex> lock(server.m_projectsMutex);
        // `erase` returns how many entries went, 0 or 1, so an unknown number keeps
        // ContRes_DoNothing.
        if (server.m_openProjects.erase(project))
            result = ContRes_Success;
    }
    replyResult(request, result);
}

void ServerRequests::loadGenericFormat(Server& server, ServerRequest& request)
{
    const std::string path = request.text();
    const uint32_t loadType = request.read<uint32_t>();
    // All three values are read whatever the load type: samples use all of them, patterns `a` and
    // `b`, songs `a` alone.
    const uint32_t a = request.read<uint32_t>();
    const uint32_t b = request.read<uint32_t>();
    const uint32_t c = request.read<uint32_t>();
    const uint32_t number = server.nextRequestNumber();
    // Stays the answer for a load type other than 7, 8, 12 and 13.
    uint32_t result = ContRes_DoNothing;
    if (!server.isInStorage(path)) {
        result = ContRes_PermissionDenied;
    } else if (loadType == 7) {
        // The result covers only the handing over of the job. Its end arrives later as a request
        // to finishSmfLoad, which needs the requester and number passed along here.
        result = server.sendEventToMmsClientPort(EvtTyp_LoadPatternFromSmf, request.requester, number, path.c_str(), a,
                                                 b);
    } else if (loadType == 8) {
        result = server.sendEventToMmsClientPort(EvtTyp_LoadSongFromSmf, request.requester, number, path.c_str(), a,
                                                 ContentNumber_Void);
    } else if (loadType == 12 || loadType == 13) {
        // The cast gives both arms of the conditional one type; WavFile and AifFile pointers have
        // no common type of their own.
        GenericWaveFile* file = loadType == 12
                                    ? static_cast<GenericWaveFile*>(new WavFile(path.c_str(), OpenMode_Read, number))
                                    : new AifFile(path.c_str(), OpenMode_Read, number);
        // The constructor cannot return an error, so the outcome of opening is asked for here. On
        // success executeLoadWave receives the file and it is not deleted here; otherwise it is
        // deleted at once.
        result = file->result();
        if (result == ContRes_Success)
            result = server.executeLoadWave(request.requester, file, number, a, b, c);
        else
            delete file;
    }
    replyResultAndNumber(request, result, number);
}

void ServerRequests::loadFactoryData(Server& server, ServerRequest& request)
{
    const uint32_t loadType = request.read<uint32_t>();
    const uint32_t number = server.nextRequestNumber();
    std::string directory;
    uint32_t result = server.getPresetDirectory(directory);
    if (result == ContRes_Success) {
        // This file is not entered in `m_openProjects`, so list, load and close requests cannot
        // reach it by its number.
        ProjectFile* file = server.createProjectFile((directory + Server::ProjectName_FactoryData).c_str(),
                                                     OpenMode_Read, number, result);
        if (file)
            result = server.executeLoadContent(request.requester, file, number, loadType, 0, ContentNumber_All,
                                               ContentNumber_All, true);
    }
    // Without a reply holder a failure still has to reach the requester, so it goes out as a
    // progress event that ends in error; a successful start sends nothing from here.
    if (request.out)
        replyResultAndNumber(request, result, number);
    else if (result != ContRes_Success)
        server.sendLoadProgress(request.requester, number, ProgressValue_ErrorEnd, result, ContentNumber_All, false);
}

void ServerRequests::saveContent(Server& server, ServerRequest& request)
{
    const std::string path = request.text();
    const uint32_t saveType = request.read<uint32_t>();
    const uint32_t number = server.nextRequestNumber();
    struct stat status;
    if (!server.isInStorage(path)) {
        replyResultAndNumber(request, ContRes_PermissionDenied, number);
        return;
    }
    // A failing stat is no obstacle, as the target of a new save need not exist yet. Only an
    // existing directory is refused.
    if (Utility_vst_kelta_keltb::stat(path.c_str(), &status) == ContRes_Success && S_ISDIR(status.st_mode)) {
        replyResultAndNumber(request, ContRes_IllegalFileName, number);
        return;
    }
    uint32_t result = ContRes_Success;
    ProjectFile* file = server.createProjectFile(path.c_str(), OpenMode_Write, number, result);
    if (!file) {
        replyResultAndNumber(request, result, number);
        return;
    }
    // Held by a unique_ptr so that the early return below frees the job; `release` passes it on
    // only when the request is started.
    auto job = std::make_unique<Server::SaveProjectParameter>(request.requester, file, true);
    {
        // The model stays locked while the contents are collected, so they belong to one state of
        // it. The lock ends before the job starts.
        std::lock_guard<std::recursive_mutex> lock(server.m_modelMutex);
        result = server.runSaveOperations(*job, saveType);
    }
    if (result != ContRes_Success) {
        // Nothing is written: any file already at the path stays as it was.
        file->discard();
        replyResultAndNumber(request, result, number);
        return;
    }
    server.startRequest(number, job.release());
    replyResultAndNumber(request, result, number);
}

void ServerRequests::saveGenericFormat(Server& server, ServerRequest& request)
{
    const std::string path = request.text();
    const uint32_t saveType = request.read<uint32_t>();
    const uint32_t a = request.read<uint32_t>();
    const uint32_t b = request.read<uint32_t>();
    const uint32_t number = server.nextRequestNumber();
    uint32_t result = ContRes_DoNothing;
    if (!server.isInStorage(path)) {
        result = ContRes_PermissionDenied;
    } else if (saveType == 7) {
        // The numbers run the other way round from loadGenericFormat: here 7 is a song and 8 a
        // pattern, there 7 is a pattern and 8 a song.
        result = server.sendEventToMmsClientPort(EvtTyp_SaveSongToSmf, request.requester, number, path.c_str(), a,
                                                 ContentNumber_Void);
    } else if (saveType == 8) {
        result = server.sendEventToMmsClientPort(EvtTyp_SavePatternToSmf, request.requester, number, path.c_str(), a,
                                                 b);
    } else if (saveType == 9 || saveType == 10) {
        // Written beside the target, so that a save that fails or is
        // cancelled leaves whatever file was there.
        const std::string written = Server::sampleSavePath(path, number);
        GenericWaveFile* file = saveType == 9
                                    ? static_cast<GenericWaveFile*>(new WavFile(written.c_str(), OpenMode_Write, number))
                                    : new AifFile(written.c_str(), OpenMode_Write, number);
        result = file->result();
        if (result != ContRes_Success) {
            // The object goes before its file, so that the file is no longer in use by it when it
            // is removed.
            delete file;
            File::remove(written.c_str());
        } else {
            // Recorded before the job starts, so the pair of written and target path is known
            // however soon the job ends.
            server.addSampleSave(number, written, path);
            server.startRequest(number, new Server::SaveWaveParameter(request.requester, file, a, b));
        }
    }
    replyResultAndNumber(request, result, number);
}

void ServerRequests::finishSmfSave(Server& server, ServerRequest& request)
{
    // The port comes from the payload because the sender of this request is the one that ran the
    // job, not the client that asked for the save. `number` is the one that client was given in
    // the reply to saveGenericFormat.
    const uint32_t port = request.read<uint32_t>();
    const uint32_t number = request.read<uint32_t>();
    const uint32_t result = request.read<uint32_t>();
    server.sendSaveProgress(port, number, result == ContRes_Success ? ProgressValue_End : ProgressValue_ErrorEnd,
                            result, false);
}

void ServerRequests::finishSmfLoad(Server& server, ServerRequest& request)
{
    // Same payload as in finishSmfSave: the client to notify, its request number and the outcome.
    // ContentNumber_Void is sent along, as no content number is reported back.
    const uint32_t port = request.read<uint32_t>();
    const uint32_t number = request.read<uint32_t>();
    const uint32_t result = request.read<uint32_t>();
    server.sendLoadProgress(port, number, result == ContRes_Success ? ProgressValue_End : ProgressValue_ErrorEnd,
                            result, ContentNumber_Void, false);
}

} // namespace ContSrv_vst_kelta_keltb
