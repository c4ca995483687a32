// Removing contents with their data and companion files, and the one-step
// undo store of each type ("undo/" below the type's directory).
#include "servers/contsrv/server/Server.h"

#include "foundation/wstd/WDebug.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/files/Utility.h"
#include "servers/contsrv/formats/Configuration.h"
#include "servers/contsrv/formats/WaveformData.h"

#include <cstring>
#include <dirent.h>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
using WSTD_vst_kelta_keltb::WDebug;

namespace {

// Removes contents by deleting their files, or by moving them below "undo/", and then dropping
// their row from the table. An undo move first appends the record to the undo index, and a move of
// all contents turns the type's whole configuration file into that index. Restoring reads the
// index back and returns the files, and clearing deletes them; for songs and patterns both also
// cover the voices. The index must be checked before it is opened for writing. The directory
// functions at the end work on plain paths and leave the table alone.
constexpr const char* UndoDirectory = "undo/";
constexpr const char* UndoIndex = ".config";

// The companion file names of a pattern's or song's data file.
std::vector<std::string> companionsOf(uint32_t type, const std::string& fileName)
{
    // Replaces only the first occurrence; a name without `from` comes back unchanged.
    const auto replaced = [](std::string name, const char* from, const char* to) {
        if (const size_t at = name.find(from); at != std::string::npos)
            name.replace(at, std::strlen(from), to);
        return name;
    };
    // "a.ptn" gives "a.pch" and "a.pmt"; the second name is derived from the first, so the two
    // replacements must stay in this order.
    if (type == ContType_Pattern) {
        const std::string chain = replaced(fileName, ".ptn", ".pch");
        return {chain, replaced(chain, ".pch", ".pmt")};
    }
    if (type == ContType_Song)
        return {replaced(fileName, ".sng", ".smt")};
    return {};
}

// Moves a file of the store to another path.
bool moveStoredFile(const std::string& from, const std::string& to)
{
    if (!File::exists(from.c_str()))
        return false;
    // Frees the target name for the rename. The source was tested first, so a missing source does
    // not cost the file at the target.
    File::remove(to.c_str());
    return File::rename(from.c_str(), to.c_str());
}

// Every stored path that begins with `prefix`, of files directly in it.
std::vector<std::string> storedFilesIn(const std::string& prefix)
{
    std::vector<std::string> names;
    for (const std::string& path : File::list((prefix + "*").c_str())) {
        const std::string name = path.substr(prefix.size());
        // A slash left in the name means a file further down: below "p/", the path "p/undo/x"
        // leaves "undo/x" and is dropped. This keeps moveToUndoDirectoryAll from moving the undo
        // store into itself.
        if (!name.empty() && name.find('/') == std::string::npos)
            names.push_back(name);
    }
    return names;
}

} // namespace

// Answers ContRes_Success even if there was nothing to remove, so callers may pass names of
// companions that do not exist.
uint32_t Server::removeDataFile(const char* path) const
{
    File::remove((m_workDirectory + path).c_str());
    return ContRes_Success;
}

uint32_t Server::removeContent(uint32_t type, uint32_t number, bool clearFavorite)
{
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    uint16_t row = ModelPartId_Void;
    _ContentInfo record;
    // A content that is not there counts as removed; other errors are passed on before any file is
    // touched.
    if (const uint32_t result = findContentRecord(type, number, row, record); result != ContRes_Success)
        return result == ContRes_DoNothing || result == ContRes_EmptyContent ? ContRes_Success : result;
    const std::string directory = getSubDirectoryName(type);
    uint32_t result = ContRes_Success;
    // The wave ids are listed in the data file, so they must be read and released before that file
    // is deleted.
    if (type == ContType_Waveform) {
        WaveformFile file((m_workDirectory + directory + record.fileName).c_str(), OpenMode_Read);
        if (!file.isOpen()) {
            // A waveform whose data are gone can still be removed: it holds
            // no wave memory that could be given back.
            if (File::exists((m_workDirectory + directory + record.fileName).c_str()))
                return ContRes_InvalidParameter;
        } else {
            const auto waveform = file.makeData<WaveformData>(file.length(), 0, 0);
            if (!waveform)
                return file.result();
            std::vector<ProjectFile::_WaveInfo> waves;
            result = getWaveInfoFromKeybank(*waveform, waves);
            // Runs whatever `result` says, so the waves that were listed are released even if the
            // listing ended with an error.
            for (const ProjectFile::_WaveInfo& wave : waves)
                releaseWaveId(wave.waveId);
            // The default hooks keep no wave memory: nothing to give back.
            if (result == ContRes_DoNothing)
                result = ContRes_Success;
        }
    }
    removeDataFile((directory + record.fileName).c_str());
    for (const std::string& companion : companionsOf(type, record.fileName))
        removeDataFile((directory + companion).c_str());
    // After a failure the files are gone but the row stays. A repeated call then finds no data
    // file, takes the branch for lost data and removes the row.
    if (result != ContRes_Success)
        return result;
    return Interface::removeContent(type, row, clearFavorite);
}

// Only for types without companion files, as the plain removal deletes the data file alone; the
// callers here pass voices and performances.
uint32_t Server::removeNumberRange(uint32_t type, uint32_t first, uint32_t last, bool toUndo)
{
    if (!model())
        return ContRes_ModelError;
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    UserContentsTable& table = *userTable(type);
    uint32_t result = ContRes_Success;
    for (uint16_t row = 0; row < table.size(); ++row) {
        _ContentInfo record;
        const uint32_t read = getContentInformation(type, row, record);
        if (read == ContRes_EmptyContent)
            continue;
        // An unreadable row does not stop the others. Its error is kept and returned at the end,
        // and a later one replaces it.
        if (read != ContRes_Success) {
            result = read;
            continue;
        }
        // Both ends belong to the range: 5 to 7 removes 5, 6 and 7. The test uses the content
        // number in the record, not the row index.
        if (record.number < first || record.number > last)
            continue;
        if (toUndo) {
            // The move comes before the row is dropped, so a refusal by the undo index leaves this
            // content in the table. Rows handled earlier stay removed.
            if (const uint32_t moved = moveContentToUndoDirectory(type, record); moved != ContRes_Success)
                return moved;
        } else {
            removeDataFile((getSubDirectoryName(type) + record.fileName).c_str());
        }
        if (const uint32_t removed = Interface::removeContent(type, row, true); removed != ContRes_Success)
            return removed;
    }
    return result;
}

uint32_t Server::removeVoiceContent(uint32_t first, uint32_t last, bool toUndo)
{
    return removeNumberRange(ContType_Voice, first, last, toUndo);
}

// Performances have no undo here; their data files are deleted outright.
uint32_t Server::removePerformanceContent(uint32_t first, uint32_t last)
{
    return removeNumberRange(ContType_Performance, first, last, false);
}

uint32_t Server::moveToUndoDirectory(uint32_t type, uint32_t number)
{
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    // Here the configuration file itself becomes the undo index, so no single records are
    // appended. ModelPartId_Void then stands in place of a row.
    if (number == ContentNumber_All) {
        if (const uint32_t result = moveToUndoDirectoryAll(type); result != ContRes_Success)
            return result;
        return Interface::removeContent(type, ModelPartId_Void, true);
    }
    uint16_t row = ModelPartId_Void;
    _ContentInfo record;
    // An empty content is nothing to move and counts as success, but ContRes_DoNothing is passed
    // on, unlike in removeContent.
    if (const uint32_t result = findContentRecord(type, number, row, record); result != ContRes_Success)
        return result == ContRes_EmptyContent ? ContRes_Success : result;
    if (const uint32_t moved = moveContentToUndoDirectory(type, record); moved != ContRes_Success)
        return moved;
    return Interface::removeContent(type, row, true);
}

uint32_t Server::checkUndoIndex(uint32_t type)
{
    const std::string path = m_workDirectory + getSubDirectoryName(type) + UndoDirectory + UndoIndex;
    // A missing index is the normal state when nothing has been moved yet.
    if (!File::exists(path.c_str()))
        return ContRes_Success;
    Configuration_vst_kelta_keltb index(path.c_str(), OpenMode_Read);
    std::vector<_ContentInfo>* records = nullptr;
    // Reading the records is the test itself; the list is not used. A failure makes the callers
    // stop before they change the index.
    const uint32_t result = index.getContentInfo(records);
    if (result != ContRes_Success)
        WDebug::dumpError("The undo index [%s] does not read; it is kept as it is.\n", path.c_str());
    return result;
}

uint32_t Server::moveContentToUndoDirectory(uint32_t type, const _ContentInfo& record)
{
    const std::string directory = m_workDirectory + getSubDirectoryName(type);
    const std::string undo = directory + UndoDirectory;
    // Must come before the index is opened for reading and writing, so that one that cannot be
    // read is not written over.
    if (const uint32_t result = checkUndoIndex(type); result != ContRes_Success)
        return result;
    {
        // The block ends the life of the index object before the files are moved.
        Configuration_vst_kelta_keltb index((undo + UndoIndex).c_str(), OpenMode_ReadWrite);
        std::vector<_ContentInfo>* records = nullptr;
        index.getContentInfo(records);
        records->push_back(record);
        index.setContentInfo(nullptr);
    }
    // The results of the moves are not looked at, so an absent companion does not stop the undo
    // step.
    moveStoredFile(directory + record.fileName, undo + record.fileName);
    for (const std::string& companion : companionsOf(type, record.fileName))
        moveStoredFile(directory + companion, undo + companion);
    return ContRes_Success;
}

uint32_t Server::moveToUndoDirectoryAll(uint32_t type)
{
    const std::string directory = m_workDirectory + getSubDirectoryName(type);
    const std::string undo = directory + UndoDirectory;
    const std::string index = m_workDirectory + getConfigurationName(type);
    // The former undo index gives way, as this step replaces it with the complete configuration.
    File::remove((undo + UndoIndex).c_str());
    // The index goes first: if it cannot be moved, the data files are still in their place.
    if (!File::rename(index.c_str(), (undo + UndoIndex).c_str()))
        return ContRes_RenameError;
    for (const std::string& name : storedFilesIn(directory))
        if (!moveStoredFile(directory + name, undo + name))
            return ContRes_RenameError;
    return ContRes_Success;
}

uint32_t Server::restoreUndoDirectory(uint32_t type)
{
    const std::string directory = m_workDirectory + getSubDirectoryName(type);
    const std::string undo = directory + UndoDirectory;
    if (const uint32_t result = checkUndoIndex(type); result != ContRes_Success)
        return result;
    // The names are collected before the loop, so moving and removing files does not disturb the
    // walk.
    for (const std::string& name : storedFilesIn(undo)) {
        // The index is not moved back like a data file: its records are read into the type's
        // configuration, then it is deleted.
        if (name == UndoIndex) {
            reloadConfiguration(type, undo + UndoIndex);
            if (!File::remove((undo + UndoIndex).c_str()))
                return ContRes_RemoveError;
        } else if (!moveStoredFile(undo + name, directory + name)) {
            return ContRes_RenameError;
        }
    }
    uint32_t result = ContRes_Success;
    // Songs and patterns bring their voices back with them. The recursion is one level deep, as
    // ContType_Voice is neither of the two.
    if (type == ContType_Pattern || type == ContType_Song)
        result = restoreUndoDirectory(ContType_Voice);
    // Written even if restoring the voices failed; that error is still what the caller gets.
    overwriteConfiguration(type, false);
    return result;
}

uint32_t Server::clearUndoDirectory(uint32_t type)
{
    File::remove((m_workDirectory + getSubDirectoryName(type) + UndoDirectory + "*").c_str());
    // The voices kept for a song or pattern step are cleared with it, matching
    // restoreUndoDirectory.
    if (type == ContType_Pattern || type == ContType_Song)
        return clearUndoDirectory(ContType_Voice);
    return ContRes_Success;
}

namespace {

// The entries of a directory other than "." and ".."; false when it cannot
// be opened.
bool entriesOf(const std::string& directory, std::vector<std::string>& names)
{
    DIR* listing = opendir(directory.c_str());
    if (!listing)
        return false;
    while (const dirent* entry = readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    // By now the names are complete, so a failed close does not turn the answer into false.
    if (closedir(listing) != 0)
        Utility_vst_kelta_keltb::getError(ContRes_CloseError);
    return true;
}

bool anyFile(const std::string&)
{
    return true;
}

// A dot anywhere counts: "tmp12" matches, while "a.b" and ".config" do not.
bool hasNoExtension(const std::string& name)
{
    return name.find('.') == std::string::npos;
}

} // namespace

uint32_t Server::removeFiles(const std::string& directory, bool recursive, bool (*removes)(const std::string& name))
{
    // The directory is read to its end and closed before anything is deleted, so entries do not
    // vanish while it is being read.
    std::vector<std::string> names;
    if (!entriesOf(directory, names))
        return Utility_vst_kelta_keltb::getError(ContRes_OpenError);
    for (const std::string& name : names) {
        // Joined without a separator, so `directory` must end in "/"; the recursive call adds it.
        const std::string path = directory + name;
        struct stat status;
        // Links are not followed: a link to a directory is handled as a file, and what it points
        // to stays.
        if (const uint32_t result = Utility_vst_kelta_keltb::lstat(path.c_str(), &status); result != ContRes_Success)
            return result;
        uint32_t result = ContRes_Success;
        // A subdirectory is emptied but not removed itself; without `recursive` it is passed over.
        if (S_ISDIR(status.st_mode)) {
            if (recursive)
                result = removeFiles(path + "/", true, removes);
        } else if (removes(name)) {
            result = Utility_vst_kelta_keltb::remove(path.c_str());
        }
        if (result != ContRes_Success)
            return result;
    }
    return ContRes_Success;
}

uint32_t Server::removeAllFile(const std::string& directory, bool recursive)
{
    return removeFiles(directory, recursive, anyFile);
}

uint32_t Server::removeTemporaryFile(const std::string& directory, bool recursive)
{
    return removeFiles(directory, recursive, hasNoExtension);
}

uint32_t Server::removeAllStorage(const std::string& directory)
{
    std::vector<std::string> names;
    if (!entriesOf(directory, names))
        return Utility_vst_kelta_keltb::getError(ContRes_OpenError);
    struct stat status;
    if (const uint32_t result = Utility_vst_kelta_keltb::stat(directory.c_str(), &status); result != ContRes_Success)
        return result;
    if (status.st_blocks == 0)
        setBlockSizeMode(1);
    uint32_t result = ContRes_Success;
    for (const std::string& name : names) {
        // The internal storage's own subdirectory is spared, with everything below it.
        if (name == StorageDeviceManager::SubdirName_Internal)
            continue;
        // Accepts both forms of the argument: "x" and "x/" each give "x/name".
        const std::string path = directory + (directory.ends_with("/") ? "" : "/") + name;
        if ((result = Utility_vst_kelta_keltb::lstat(path.c_str(), &status)) != ContRes_Success)
            break;
        // Directories are emptied and stay; files directly at the top are removed. The first
        // failure ends the loop and is returned.
        result = S_ISDIR(status.st_mode) ? removeAllFile(path + "/", true)
                                         : Utility_vst_kelta_keltb::remove(path.c_str());
        if (result != ContRes_Success)
            break;
    }
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
