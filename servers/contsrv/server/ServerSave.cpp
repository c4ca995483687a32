// Collecting the contents a save writes into its project file, and the
// project-file name helpers of the directory requests.
#include "servers/contsrv/server/Server.h"

#include "servers/contsrv/files/ContResult.h"

#include <array>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;

namespace {

// The records again under a companion type: favourite flag 0, no related
// files, the first `from` in each file name replaced by `to`.
std::vector<_ContentInfo> companionRecords(std::vector<_ContentInfo> records, const char* from, const char* to)
{
    // The list was taken by value, so the caller's records keep their names and flags and can be
    // used again.
    for (_ContentInfo& record : records) {
        record.favoriteFlag = 0;
        record.relatedFiles.clear();
        // With ".wfm" and ".wim", "a.wfm" becomes "a.wim"; a name without `from` stays as it is.
        if (const size_t at = record.fileName.find(from); at != std::string::npos)
            record.fileName.replace(at, std::strlen(from), to);
    }
    return records;
}

// For types saved as one piece instead of as a list from a user table: one record with number 0,
// and the type's data file pattern where the others carry a file name.
std::vector<_ContentInfo> singleRecord(const char* name, uint32_t type)
{
    return {_ContentInfo{0, name, contentTypeNames(type).dataFilePattern, 0, {}}};
}

// Earlier instruments' project extensions and the extension of the second
// file that belongs to each project.
constexpr std::array<std::pair<const char*, const char*>, 12> PairedExtensions{{
    {".W7A", ".W7B"}, {".W7V", ".W7W"}, {".W7F", ".W7G"}, {".W7P", ".W7Q"}, {".W7T", ".W7U"}, {".W7S", ".W7R"},
    {".W7E", ".W7D"}, {".X5A", ".X5B"}, {".X6A", ".X6B"}, {".X6V", ".X6W"}, {".X6C", ".X6D"}, {".X6E", ".X6F"},
}};

} // namespace

uint32_t Server::saveContent(const SaveProjectParameter& request, uint32_t type)
{
    if (!model())
        return ContRes_ModelError;
    // Keeps types outside this range from reaching the table lookup, whose result is dereferenced
    // without a test.
    if (type < ContType_MultiTemplate || type > ContType_Remote)
        return ContRes_DoNothing;
    std::vector<_ContentInfo> list;
    getContentInfoList(*userTable(type), list, false, 0, ModelPartId_Void);
    ProjectFile& file = *request.data;
    // The type's own records go in before those of its companions, and the first failure ends the
    // save.
    if (const uint32_t result = file.saveContentData(type, list); result != ContRes_Success)
        return result;
    switch (type) {
    case ContType_Waveform:
        return file.saveContentData(ContType_WaveImage, companionRecords(list, ".wfm", ".wim"));
    case ContType_Song:
        if (const uint32_t result = file.saveContentData(ContType_SongMulti, companionRecords(list, ".sng", ".smt"));
            result != ContRes_Success)
            return result;
        // The song chain is one piece for all songs, so it gets a single record and not one for
        // each song.
        return file.saveContentData(ContType_SongChain, singleRecord("SongChain", ContType_SongChain));
    case ContType_Pattern: {
        // Kept in a variable because the multi records are derived from it: "a.ptn" becomes
        // "a.pch" here and "a.pmt" below. Starting again from `list` with ".pch" would find
        // nothing to replace.
        const std::vector<_ContentInfo> chains = companionRecords(list, ".ptn", ".pch");
        if (const uint32_t result = file.saveContentData(ContType_PatternChain, chains); result != ContRes_Success)
            return result;
        return file.saveContentData(ContType_PatternMulti, companionRecords(chains, ".pch", ".pmt"));
    }
    default:
        return ContRes_Success;
    }
}

uint32_t Server::saveVoice(const SaveProjectParameter& request, _VoiceType voiceType)
{
    std::vector<_ContentInfo> voices;
    std::vector<_ContentInfo> waveforms;
    // Fills both lists in one pass: the voices of the given kind and the waveforms to be saved
    // with them.
    if (const uint32_t result = selectVoiceWave(voices, waveforms, voiceType, ContentNumber_All);
        result != ContRes_Success)
        return result;
    ProjectFile& file = *request.data;
    if (const uint32_t result = file.saveContentData(ContType_Voice, voices); result != ContRes_Success)
        return result;
    // Without waveforms the save is complete with the voices alone, and no waveform or image
    // section is requested.
    if (waveforms.empty())
        return ContRes_Success;
    if (const uint32_t result = file.saveContentData(ContType_Waveform, waveforms); result != ContRes_Success)
        return result;
    return file.saveContentData(ContType_WaveImage, companionRecords(waveforms, ".wfm", ".wim"));
}

uint32_t Server::saveSystem(const SaveProjectParameter& request)
{
    return request.data->saveContentData(ContType_System, singleRecord("System", ContType_System));
}

uint32_t Server::saveFavorite(const SaveProjectParameter& request)
{
    return request.data->saveContentData(ContType_Favorite, singleRecord("Favorite", ContType_Favorite));
}

uint32_t Server::saveSeqChain(const SaveProjectParameter& request)
{
    return request.data->saveContentData(ContType_SeqChain, singleRecord("SeqChain", ContType_SeqChain));
}

uint32_t Server::runSaveOperations(const SaveProjectParameter& request, _SaveType saveType)
{
    uint32_t result = ContRes_Success;
    // Once a step has failed the later ones are skipped, so `result` keeps the first error and the
    // cases need no tests of their own.
    const auto run = [&](auto&& operation) {
        if (result == ContRes_Success)
            result = operation();
    };
    const auto content = [&](uint32_t type) { run([&] { return saveContent(request, type); }); };
    const auto voice = [&](_VoiceType type) { run([&] { return saveVoice(request, type); }); };
    switch (saveType) {
    case 1:
        run([&] { return saveSystem(request); });
        run([&] { return saveFavorite(request); });
        run([&] { return saveSeqChain(request); });
        // The order of this list is the order in which the contents are handed to the project
        // file. Each type brings its companions along through saveContent.
        for (uint32_t type : {1u, 2u, 3u, 6u, 7u, 8u, 4u, 5u, 9u})
            content(type);
        break;
    case 2:
        voice(VoiceType_UserVoice);
        break;
    case 3:
        content(ContType_Arpeggio);
        break;
    case 4:
        // The voices selected for patterns follow the patterns, together with their waveforms, so
        // the project holds what the patterns play. Songs are handled alike below.
        content(ContType_Pattern);
        voice(VoiceType_Pattern);
        break;
    case 5:
        content(ContType_Song);
        voice(VoiceType_Song);
        break;
    case 6:
        content(ContType_Waveform);
        break;
    case 11:
        run([&] { return saveSeqChain(request); });
        break;
    default:
        break;
    }
    return result;
}

void Server::getPairFileExtension(const std::string& path, std::string& companion)
{
    // Only the part from the last dot counts: "B.X6A" gives ".X6B". Case matters, and without a
    // pair `companion` keeps the value the caller gave it.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return;
    const std::string extension = path.substr(dot);
    for (const auto& [own, pair] : PairedExtensions)
        if (extension == own)
            companion = pair;
}

void Server::changeFileExtension(std::string& path, const char* extension)
{
    // `extension` brings its own dot: "B.X6A" with ".X6B" becomes "B.X6B". A path without a dot is
    // left alone.
    if (const size_t dot = path.rfind('.'); dot != std::string::npos)
        path.replace(dot, std::string::npos, extension);
}

} // namespace ContSrv_vst_kelta_keltb
