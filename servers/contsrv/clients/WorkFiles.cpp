// The file side of the work client: data-file paths, data and waveform
// files with the budgets of their types, WAV and AIFF sample files,
// backups of data files and the free space of storage devices. Data,
// waveform and sample files live in the content file store.
#include "servers/contsrv/clients/Work.h"

#include "servers/contsrv/clients/ContentEvents.h"
#include "servers/contsrv/clients/ContentRequest.h"
#include "servers/contsrv/clients/StoredSizes.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/files/Utility.h"
#include "servers/contsrv/formats/AifFile.h"
#include "servers/contsrv/formats/WavFile.h"
#include "servers/contsrv/formats/WaveformData.h"

#include <cstring>
#include <filesystem>
#include <mutex>
#include <strings.h>
#include <unistd.h>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;

namespace {

// Paths of the in-memory store; directories are real ones.
constexpr size_t DirectoryNameLimit = 248;

bool startsWith(const std::string& path, const std::string& prefix)
{
    return !prefix.empty() && path.compare(0, prefix.size(), prefix) == 0;
}

std::string replacedOnce(std::string path, const char* from, const char* to)
{
    if (const size_t at = path.find(from); at != std::string::npos)
        path.replace(at, std::strlen(from), to);
    return path;
}

bool endsWithNoCase(const std::string& path, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    return path.size() >= n && strcasecmp(path.c_str() + path.size() - n, suffix) == 0;
}

// Budget checks of every client of the process run one at a time, so two
// clients closing at once never both pass on what the other just wrote.
std::mutex& budgetMutex()
{
    static std::mutex mutex;
    return mutex;
}

uint32_t storeResult(bool done, uint32_t failure)
{
    return done ? ContRes_Success : failure;
}

} // namespace

bool Work::isConfined(const std::string& path) const
{
    namespace fs = std::filesystem;
    if (path.empty() || path.front() != '/')
        return false;
    const std::string normal = fs::path(path).lexically_normal().string();
    for (const std::string* root : {&mWorkDirectory, &mStorageDirectory}) {
        const std::string base = fs::path(*root).lexically_normal().string();
        if (base.size() > 1 && normal.size() > base.size() && normal.starts_with(base))
            return true;
    }
    return false;
}

uint32_t Work::getDataFilePath(uint32_t type, uint32_t number, std::string& path)
{
    PresetContentsTable* table = nullptr;
    const uint16_t id = getContentId(type, number, &table);
    std::string name;
    uint32_t result;
    if (id != ModelPartId_Void && table) {
        _PresetContentInfo entry;
        table->get(entry, id, false);
        path = mPresetDirectory + getSubDirectoryName(type) +
               std::string(entry.fileName, strnlen(entry.fileName, sizeof entry.fileName));
        if (type != ContType_PresetSongMulti)
            return ContRes_Success;
        const size_t at = path.find(".sng");
        if (at == std::string::npos)
            return ContRes_DoNothing;
        path.replace(at, 4, ".smt");
        return ContRes_Success;
    }
    if (id != ModelPartId_Void)
        result = createDataFilename(type, number, name);
    else if (number == ContentNumber_Temporary)
        result = createTemporaryFilename(type, name);
    else if ((type == ContType_Voice && number != ContentNumber_Void) ||
             (type == ContType_Waveform && number == ContentNumber_DummyWaveform && model()))
        result = createDataFilename(type, number, name);
    else
        return ContRes_DoNothing;
    if (result == ContRes_Success)
        path = mWorkDirectory + getSubDirectoryName(type) + name;
    return result;
}

DataFile* Work::openDataFile(const char* path, uint32_t openMode) const
{
    if (!path)
        return nullptr;
    const bool preset = !startsWith(path, mWorkDirectory) && startsWith(path, mPresetDirectory);
    // Preset files are never opened for writing.
    if (preset && openMode != OpenMode_Read)
        return nullptr;
    if (openMode == OpenMode_Read && !File::exists(path))
        return nullptr;
    return new DataFile(path, openMode);
}

uint32_t Work::closeDataFile(DataFile* file, uint32_t type)
{
    if (!file)
        return ContRes_DoNothing;
    const std::string path = file->path();
    delete file;
    const unsigned long capacity = getContentsCapacity(type);
    if (capacity == 0)
        return ContRes_Success;
    std::lock_guard<std::mutex> lock(budgetMutex());
    unsigned long used = StoredSizes::contentsKiB(mWorkDirectory, type);
    // The multi of a pattern or song does not count against the budget.
    if (type == ContType_Pattern) {
        used += StoredSizes::contentsKiB(mWorkDirectory, ContType_Song);
        used -= std::min(used, StoredSizes::fileKiB(replacedOnce(path, ".ptn", ".pmt")));
    } else if (type == ContType_Song) {
        used += StoredSizes::contentsKiB(mWorkDirectory, ContType_Pattern);
        const std::string multi = path.find(".sng") != std::string::npos ? replacedOnce(path, ".sng", ".smt")
                                                                         : replacedOnce(path, ".pch", ".pmt");
        used -= std::min(used, StoredSizes::fileKiB(multi));
    }
    if (used <= capacity)
        return ContRes_Success;
    File::remove(path.c_str());
    switch (type) {
    case ContType_Arpeggio:
        return ContRes_ArpeggioMemoryFull;
    case ContType_Pattern:
    case ContType_Song:
        return ContRes_SequencerMemoryFull;
    case ContType_Waveform:
        return ContRes_WaveformFull;
    default:
        // No code of its own: the store is full for this type.
        return ContRes_DiskFull;
    }
}

WaveformFile* Work::openWaveformFile(uint32_t waveform, uint32_t openMode)
{
    if (Interface::getContentId(ContType_Waveform, waveform) == ModelPartId_Void &&
        !(waveform == ContentNumber_DummyWaveform && model()))
        return nullptr;
    std::string name;
    if (createDataFilename(ContType_Waveform, waveform, name) != ContRes_Success)
        return nullptr;
    return new WaveformFile((mWorkDirectory + getSubDirectoryName(ContType_Waveform) + name).c_str(), openMode);
}

uint32_t Work::closeWaveformFile(WaveformFile* file)
{
    if (!file)
        return ContRes_DoNothing;
    const std::string path = file->path();
    delete file;
    std::lock_guard<std::mutex> lock(budgetMutex());
    if (StoredSizes::contentsKiB(mWorkDirectory, ContType_Waveform) <= getContentsCapacity(ContType_Waveform))
        return ContRes_Success;
    File::remove(path.c_str());
    return ContRes_WaveformFull;
}

GenericWaveFile* Work::openWaveFile(const char* path, uint32_t& result)
{
    if (!path) {
        result = ContRes_IllegalFileName;
        return nullptr;
    }
    const std::string full = path[0] == '/' ? std::string(path) : mStorageDirectory + path;
    if (!File::exists(full.c_str())) {
        result = ContRes_FileNotFound;
        return nullptr;
    }
    return createGenericWaveFile(full.c_str(), OpenMode_Read, result);
}

GenericWaveFile* Work::createWaveFile(const char* directory, std::string& path, uint32_t& result)
{
    if (!directory) {
        result = ContRes_IllegalFileName;
        return nullptr;
    }
    std::string full = directory[0] == '/' ? std::string(directory) : mStorageDirectory + directory;
    if (full.size() >= DirectoryNameLimit) {
        result = ContRes_FileNameTooLong;
        return nullptr;
    }
    while (full.size() > 1 && full.back() == '/')
        full.pop_back();
    if (!isConfined(full + "/x")) {
        result = ContRes_IllegalFileName;
        return nullptr;
    }
    struct stat status;
    if ((result = Utility_vst_kelta_keltb::stat(full.c_str(), &status)) != ContRes_Success)
        return nullptr;
    if (!S_ISDIR(status.st_mode)) {
        result = ContRes_NotDirectory;
        return nullptr;
    }
    for (int n = 0; n < 1000; ++n) {
        char candidate[DirectoryNameLimit + 16];
        std::snprintf(candidate, sizeof candidate, "%s/%03d.wav", full.c_str(), n);
        if (File::exists(candidate) || Utility_vst_kelta_keltb::lstat(candidate, &status) == ContRes_Success)
            continue;
        path = candidate;
        return createGenericWaveFile(candidate, OpenMode_Write, result);
    }
    result = ContRes_WaveMemoryFull;
    return nullptr;
}

GenericWaveFile* Work::createGenericWaveFile(const char* path, uint32_t openMode, uint32_t& result)
{
    const std::string name = path ? path : "";
    GenericWaveFile* file = nullptr;
    if (endsWithNoCase(name, ".wav"))
        file = new WavFile(path, openMode, ProjectId_Void);
    else if (endsWithNoCase(name, ".aif"))
        file = new AifFile(path, openMode, ProjectId_Void);
    if (!file) {
        result = ContRes_IllegalFileName;
        return nullptr;
    }
    result = file->result();
    if (result != ContRes_Success) {
        delete file;
        return nullptr;
    }
    return file;
}

uint32_t Work::closeWaveFile(GenericWaveFile* file, bool remove)
{
    if (!file)
        return ContRes_DoNothing;
    const std::string path = file->path();
    delete file;
    return remove ? storeResult(File::remove(path.c_str()), ContRes_RemoveError) : ContRes_Success;
}

uint32_t Work::getBackupFileNames(const char* path, std::string& backup) const
{
    if (!path)
        return ContRes_DoNothing;
    if (path[0] != '/')
        return ContRes_IllegalFileName;
    const std::string text = path;
    backup = mWorkDirectory + "backup/" + text.substr(text.rfind('/') + 1);
    return ContRes_Success;
}

uint32_t Work::confinedBackup(const char* path, std::string& backup) const
{
    if (const uint32_t result = getBackupFileNames(path, backup); result != ContRes_Success)
        return result;
    return isConfined(path) ? ContRes_Success : ContRes_IllegalFileName;
}

uint32_t Work::createBackupDataFile(const char* path) const
{
    std::string backup;
    if (const uint32_t result = confinedBackup(path, backup); result != ContRes_Success)
        return result;
    if (!File::exists(path))
        return ContRes_Success;
    File::remove(backup.c_str());
    return storeResult(File::rename(path, backup.c_str()), ContRes_RenameError);
}

uint32_t Work::restoreBackupDataFile(const char* path) const
{
    std::string backup;
    if (const uint32_t result = confinedBackup(path, backup); result != ContRes_Success)
        return result;
    if (!File::exists(backup.c_str()))
        return storeResult(File::remove(path), ContRes_RemoveError);
    File::remove(path);
    return storeResult(File::rename(backup.c_str(), path), ContRes_RenameError);
}

uint32_t Work::removeBackupDataFile(const char* path) const
{
    std::string backup;
    if (const uint32_t result = getBackupFileNames(path, backup); result != ContRes_Success)
        return result;
    return storeResult(File::remove(backup.c_str()), ContRes_RemoveError);
}

uint32_t Work::getStorageDeviceFreeSize(const char* path, uint64_t& freeSize)
{
    if (!path)
        return ContRes_InvalidParameter;
    std::string device = path;
    if (device.front() == '/') {
        if (!startsWith(device, mStorageDirectory) || device.size() <= mStorageDirectory.size())
            return ContRes_InvalidParameter;
        device.erase(0, mStorageDirectory.size());
    }
    device = device.substr(0, device.find('/'));
    ContentRequest request;
    request.text(device);
    const uint32_t sent = request.sendSync(*this, EvtTyp_GetStorageDeviceCapacity);
    if (sent != ContRes_Success) {
        freeSize = 0;
        return sent;
    }
    const uint32_t result = request.readU32();
    const uint64_t capacity = request.readU64();
    const uint64_t used = request.readU64();
    freeSize = capacity - std::min(capacity, used);
    return result;
}

uint32_t Work::createDataFilePathOnStorage(std::string& path)
{
    path = mStorageDirectory;
    const int fd = Utility_vst_kelta_keltb::mkstemp(path);
    if (fd < 0)
        return Utility_vst_kelta_keltb::getError(ContRes_OpenError);
    ::close(fd);
    return ContRes_Success;
}

void Work::sync() const
{
    // Content files live in the in-memory store and real files are synced
    // by whoever writes them: nothing is left to flush here.
}

} // namespace ContSrv_vst_kelta_keltb
