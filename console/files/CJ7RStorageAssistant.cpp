/*
 * Builds one project image from the store's voices, the model and the side data, and takes such
 * images apart again. Loading has two phases: the image is first read into locals and checked, and
 * only then is old content removed and replaced. Editor documents are checked by checkOpenedImage,
 * all-data files through CheckedProjectFile, and the song and voice lists come from readEntries,
 * which changes neither store nor model. Result codes become true or false through two helpers
 * that differ in whether "nothing to do" counts as success.
 */
#include "console/files/CJ7RStorageAssistant.h"

#include "console/files/EditorImageHost.h"
#include "console/files/J7RFile.h"
#include "console/project/CBridgeToIMemAPI.h"
#include "console/project/CEditorProjectFile.h"
#include "console/project/CImportProjectFile.h"
#include "console/project/EditorContentTypes.h"
#include "console/files/LargestEditorImage.h"
#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/server/Server.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace Console_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

// A content buffer for reading that holds the image's bytes as its payload.
std::unique_ptr<Data> readableData(const std::vector<char>& image)
{
    auto data = std::make_unique<Data>(OpenMode_Read, static_cast<uint32_t>(image.size()));
    // An empty vector may hand out a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (!image.empty())
        std::memcpy(data->payload(), image.data(), image.size());
    return data;
}

bool succeeded(uint32_t result) { return result == ContRes_Success; }

// Reads the most significant byte first: 00 00 01 2C gives 300. The cast to unsigned char keeps a
// byte such as 0x80 from being sign-extended over the higher bits. The caller must make sure that
// four bytes exist from that position on.
uint32_t bigEndian32(const std::vector<char>& image, std::size_t at)
{
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(image[at + i]);
    return value;
}

// Whether a project file image ends before the directory or a chunk it
// lists (its header's directory size, each chunk's offset and the size its
// own header gives): a file cut short rather than spoiled.
bool endsBeforeItsChunks(const std::vector<char>& image)
{
    constexpr std::size_t HeaderSize = ContSrv_vst_kelta_keltb::ProjectFile::HeaderSize;
    constexpr std::size_t DirectorySizeAt = 32;
    constexpr std::size_t RecordSize = 8; // chunk id, u32 offset; a chunk's own header alike
    if (image.size() < HeaderSize)
        return true;
    // Summed in 64 bits, so a stored size near 0xFFFFFFFF cannot wrap round to a small end that
    // would pass the test below.
    const uint64_t directoryEnd = HeaderSize + uint64_t(bigEndian32(image, DirectorySizeAt));
    if (directoryEnd > image.size())
        return true;
    // Only whole records are looked at: a directory of 20 bytes holds two records of 8, and the
    // remaining 4 bytes are ignored.
    for (std::size_t record = HeaderSize; record + RecordSize <= directoryEnd; record += RecordSize) {
        const uint64_t chunk = bigEndian32(image, record + 4);
        // The first test must come first, as it proves that the chunk's own header, and so the
        // size read by the second, lies within the image. In an image of 100 bytes, a chunk at 80
        // has its header end at 88; a size of 12 just fits, and 13 means the file was cut.
        if (chunk + RecordSize > image.size() || chunk + RecordSize + bigEndian32(image, std::size_t(chunk) + 4) > image.size())
            return true;
    }
    return false;
}
// For steps where an empty set is legitimate, such as saving or removing voices when there are
// none.
bool succeededOrNothing(uint32_t result) { return result == ContRes_Success || result == ContRes_DoNothing; }

// A project file that can check its data records before any is loaded.
class CheckedProjectFile : public ProjectFile {
public:
    using ProjectFile::ProjectFile;
    // Every entry's data record lies whole within the image.
    bool recordsAreWhole(const std::vector<EntryElement>& entries)
    {
        // Probes by seeking to each entry's record in turn and stops at the first that fails. An
        // empty list passes.
        return std::all_of(entries.begin(), entries.end(),
                           [this](const EntryElement& entry) { return succeeded(seekToData(entry)); });
    }
};

// A project file image opened for reading, checked by its constructor.
class ReadProject {
public:
    ReadProject(const std::vector<char>& image, EditorImageHost& host)
        : m_data(readableData(image)), m_file(*m_data, OpenMode_Read, &host, 0, m_result)
    {
    }
    // Ask this before using file(): the constructor cannot return a failure and only leaves it in
    // the result.
    bool isOpen() const { return succeeded(m_result); }
    CheckedProjectFile& file() { return m_file; }

private:
    // The order of these members matters, because they are initialised as declared. The file is
    // built on the buffer and writes its outcome into m_result. Were m_result declared after the
    // file, its default value would overwrite that outcome.
    std::unique_ptr<Data> m_data;
    uint32_t m_result = ContRes_Void;
    CheckedProjectFile m_file;
};

} // namespace

CJ7RStorageAssistant::CJ7RStorageAssistant(Server& server, Work& work, ProjectModel& model, CBridgeToIMemAPI& bridge)
    : m_server(server), m_work(work), m_model(model), m_bridge(bridge)
{
}

// Once a step fails, the ok chain skips the rest. The image is assigned at the very end, so a
// failure leaves the caller's bytes unchanged.
bool CJ7RStorageAssistant::getJ7REditorFileData(std::vector<char>& image, const std::vector<char>& editorData)
{
    EditorImageHost host(m_server);
    Data data(OpenMode_Write, 0);
    {
        // The file's life ends with this scope, before the host is asked about the writes and the
        // payload is copied, so anything written during its destruction is included.
        uint32_t result = ContRes_Void;
        CEditorProjectFile file(data, OpenMode_Write, &host, 0, result, m_model, m_bridge);
        if (!succeeded(result))
            return false;
        std::vector<_ContentInfo> voices;
        m_server.getContentInfoList(ContType_Voice, voices);
        // A store without voices is fine here, whereas each model part below must really be
        // written.
        bool ok = succeededOrNothing(file.saveContentData(ContType_Voice, voices));
        for (uint32_t type : editorModelTypeOrder())
            ok = ok && succeeded(file.saveModelData(type));
        ok = ok && succeeded(file.saveEditorData(editorData));
        std::vector<char> favorites;
        // A false answer from the bridge means there is nothing to store: the chunk is left out
        // and saving goes on. Received blocks are treated alike.
        if (ok && m_bridge.getFavoriteData(favorites))
            ok = succeeded(file.saveFavoriteData(favorites));
        std::vector<char> received;
        if (ok && m_bridge.getReceivedBlockData(received))
            ok = succeeded(file.saveReceivedBlockData(received));
        if (!ok) {
            file.discard();
            return false;
        }
    }
    if (!host.writeSucceeded())
        return false;
    image.assign(data.payload(), data.payload() + data.payloadSize());
    return true;
}

// Goes from the file's structure to its contents, then to what the bridge accepts, and asks the
// caller last, so the callback runs only for an image that passed everything else. An empty
// callback accepts. The output arguments may already be filled when this returns false, so callers
// pass locals.
bool CJ7RStorageAssistant::checkOpenedImage(CEditorProjectFile& file, uint32_t openResult,
                                            std::vector<char>& editorData, SideData& side,
                                            const EditorDataCheck& acceptEditorData)
{
    if (!succeeded(openResult) || !succeeded(file.checkModelData()))
        return false;
    if (!succeeded(file.loadEditorData(editorData)) || !succeeded(file.loadFavoriteData(side.favorites)) ||
        !succeeded(file.loadReceivedBlockData(side.receivedBlocks)))
        return false;
    if (!m_bridge.acceptsFavoriteData(side.favorites) || !m_bridge.acceptsReceivedBlockData(side.receivedBlocks))
        return false;
    return !acceptEditorData || acceptEditorData(editorData);
}

bool CJ7RStorageAssistant::checkJ7REditorFileData(const std::vector<char>& image,
                                                  const EditorDataCheck& acceptEditorData)
{
    // Check and diagnosis share one path, so they cannot disagree about an image.
    return faultOfJ7REditorFileData(image, acceptEditorData) == ImageFault::None;
}

CJ7RStorageAssistant::ImageFault CJ7RStorageAssistant::faultOfJ7REditorFileData(const std::vector<char>& image,
                                                                                const EditorDataCheck& acceptEditorData)
{
    // The magic, NUL-padded, that every project file begins with.
    constexpr std::size_t MagicSize = 16;
    // The size test keeps the comparison within the image. A file of 15 bytes therefore counts as
    // NotADocument, not as CutShort, even if it starts correctly.
    if (image.size() < MagicSize || std::memcmp(image.data(), ContSrv_vst_kelta_keltb::ProjectFile::default_file_header,
                                                MagicSize) != 0)
        return ImageFault::NotADocument;
    EditorImageHost host(m_server);
    std::unique_ptr<Data> data = readableData(image);
    uint32_t result = ContRes_Void;
    CEditorProjectFile file(*data, OpenMode_Read, &host, 0, result, m_model, m_bridge);
    std::vector<char> editorData;
    SideData side;
    if (checkOpenedImage(file, result, editorData, side, acceptEditorData))
        return ImageFault::None;
    // The open result tells of reads that ran off the end while opening. A later check can fail
    // for the same reason without showing there, so the chunk bounds are measured too. A complete
    // image whose editor data the caller refuses ends up as Spoiled.
    const bool cutShort = result == ContRes_ReadError || result == ContRes_SeekError || endsBeforeItsChunks(image);
    return cutShort ? ImageFault::CutShort : ImageFault::Spoiled;
}

uint64_t CJ7RStorageAssistant::largestEditorFileData() const
{
    return largestEditorImage(m_model);
}

bool CJ7RStorageAssistant::setJ7REditorFileData(const std::vector<char>& image, std::vector<char>& editorData,
                                                const EditorDataCheck& beforeApply)
{
    EditorImageHost host(m_server);
    std::unique_ptr<Data> data = readableData(image);
    uint32_t result = ContRes_Void;
    CEditorProjectFile file(*data, OpenMode_Read, &host, 0, result, m_model, m_bridge);
    // Starts as a copy of the caller's data, so an image without editor data hands the same bytes
    // back, and a refused image never reaches the caller's vector.
    std::vector<char> loadedEditorData = editorData;
    SideData side;
    if (!checkOpenedImage(file, result, loadedEditorData, side, beforeApply))
        return false;

    // The image is whole and fits the model: from here on it is applied.
    if (!succeededOrNothing(m_work.removeContent(ContType_Voice, ContentNumber_All)))
        return false;
    // The old voices are already gone here. An image without voices leaves the store without them
    // and is no failure.
    if (!succeededOrNothing(file.loadVoiceData()))
        return false;
    m_server.overwriteConfiguration(ContType_Voice, true);
    if (!succeeded(m_work.setCurrentMultiNumber(ContType_MultiTemplate, 0)))
        return false;
    // Uses the same type order as saving does. Unlike with voices, "nothing to do" counts as a
    // failure, since each part has to be replaced.
    for (uint32_t type : editorModelTypeOrder()) {
        if (!succeeded(file.loadModelData(type, 0, 0, nullptr)))
            return false;
    }
    // Handed over only once every model part has loaded. If the bridge then refuses the side data,
    // the answer is false although the caller already holds the new editor data.
    editorData = std::move(loadedEditorData);
    // A document without received blocks (an older one) leaves none.
    return m_bridge.setFavoriteData(side.favorites) && m_bridge.setReceivedBlockData(side.receivedBlocks);
}

bool CJ7RStorageAssistant::loadAllSongFileData(const std::vector<char>& image)
{
    EditorImageHost host(m_server);
    ReadProject project(image, host);
    if (!project.isOpen())
        return false;
    std::map<uint32_t, std::vector<ProjectFile::EntryElement>> entries;
    // Collects and probes the entries of all three types before anything is removed. A type with
    // no entries in the image is accepted.
    for (uint32_t type : {ContType_Voice, ContType_MultiTemplate, ContType_SongMulti}) {
        if (!succeededOrNothing(project.file().getEntryList(entries[type], type, ContentNumber_All)) ||
            !project.file().recordsAreWhole(entries[type]))
            return false;
    }
    // The file read whole: now the store's voices and multis make room.
    if (!succeededOrNothing(m_work.removeContent(ContType_Voice, ContentNumber_All)))
        return false;
    // Removing multis may report that there were none, which is as good as having removed them.
    const uint32_t removed = m_work.removeContent(ContType_MultiTemplate, ContentNumber_All);
    if (!succeededOrNothing(removed) && removed != ContRes_EmptyContent)
        return false;
    // Loads from the entry lists gathered during the check, so what is applied is what was
    // checked.
    for (uint32_t type : {ContType_Voice, ContType_MultiTemplate, ContType_SongMulti}) {
        if (!succeededOrNothing(project.file().loadContentData(type, entries[type])))
            return false;
    }
    return true;
}

bool CJ7RStorageAssistant::readEntries(const std::vector<char>& image, uint32_t type,
                                       std::vector<ProjectFile::EntryElement>& entries)
{
    // Host, project and buffer end with this call; the callers use only the numbers and names of
    // the returned entries.
    EditorImageHost host(m_server);
    ReadProject project(image, host);
    return project.isOpen() && succeededOrNothing(project.file().getEntryList(entries, type, ContentNumber_All));
}

bool CJ7RStorageAssistant::getSongListFromFileData(const std::vector<char>& image, std::list<std::string>& songs)
{
    std::vector<ProjectFile::EntryElement> entries;
    if (!readEntries(image, ContType_MultiTemplate, entries))
        return false;
    // Cleared only after the image has been read, so a failure keeps the caller's old list.
    songs.clear();
    // Numbers are stored from 0 and shown from 1: entry 0 named "Init" becomes "1 : Init".
    // Widening before the addition keeps the largest 32-bit number from wrapping to 0.
    for (const ProjectFile::EntryElement& entry : entries)
        songs.push_back(std::to_string(static_cast<unsigned long long>(entry.number) + 1) + " : " + entry.name);
    return true;
}

bool CJ7RStorageAssistant::getVoiceListFromFileData(int fileType, const std::vector<char>& image,
                                                    std::map<unsigned int, std::string>& voices)
{
    std::vector<ProjectFile::EntryElement> entries;
    if (fileType != J7RFile::EditorDocument || !readEntries(image, ContType_Voice, entries))
        return false;
    // Adds to the map without clearing it, so the caller must pass an empty one to get just this
    // image's voices. If a number occurs twice, the later entry wins.
    for (const ProjectFile::EntryElement& entry : entries)
        voices[entry.number] = entry.name;
    return true;
}

bool CJ7RStorageAssistant::getVoiceDataFromFileData(int fileType, const std::vector<char>& image,
                                                    unsigned int number, std::vector<char>& voice)
{
    if (fileType != J7RFile::EditorDocument)
        return false;
    EditorImageHost host(m_server);
    std::unique_ptr<Data> data = readableData(image);
    uint32_t result = ContRes_Void;
    // This reader is given neither the model nor the bridge; the voice is written into a separate
    // memory buffer and reaches the caller only on success.
    CImportProjectFile file(*data, &host, 0, result);
    Data out(OpenMode_Write, 0);
    if (!succeeded(result) || !succeeded(file.loadVoiceData(out, number)))
        return false;
    voice.assign(out.payload(), out.payload() + out.payloadSize());
    return true;
}

} // namespace Console_vst_kelta_keltb
