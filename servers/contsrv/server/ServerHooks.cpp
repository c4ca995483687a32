// Default bodies of the hooks an instrument-specific server overrides.
#include "servers/contsrv/server/Server.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Utility.h"
#include "servers/contsrv/project/StoredProjectFile.h"

#include <algorithm>
#include <cctype>

namespace ContSrv_vst_kelta_keltb {

namespace {

std::string lastFour(const std::string& name, int (*convert)(int))
{
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [&](char c) { return static_cast<char>(convert(c)); });
    return tail;
}

} // namespace

uint32_t Server::convertFromSorelHx(uint32_t, Data&, Data&)
{
    return ContRes_DoNothing;
}

uint32_t Server::convertFromSorelQz(uint32_t, Data&, Data&)
{
    return ContRes_DoNothing;
}

uint32_t Server::convertFromQ57Qz(uint32_t, Data&, Data&)
{
    return ContRes_DoNothing;
}

uint32_t Server::convertFromSorelVJV100(uint32_t, Data&, Data&)
{
    return ContRes_DoNothing;
}

uint32_t Server::convertFromSorelVJV110(uint32_t, Data&, Data&)
{
    return ContRes_DoNothing;
}

uint32_t Server::convertFromSorelRackVJ(uint32_t, Data&, Data&)
{
    return ContRes_DoNothing;
}

uint32_t Server::convertWaveformFromSorelQz(Data&, WaveformData&)
{
    return ContRes_DoNothing;
}

uint32_t Server::exchangeWaveformNumber(Data&, const std::map<uint32_t, uint32_t>&)
{
    return ContRes_DoNothing;
}

uint32_t Server::exchangeVoiceName(Data&, const char*)
{
    return ContRes_DoNothing;
}

uint32_t Server::exchangeMultiName(Data&, const char*)
{
    return ContRes_DoNothing;
}

bool Server::isUserVoiceInPerformance(Data&)
{
    return false;
}

uint32_t Server::setWaveInfoToKeybank(WaveformData&, const std::vector<ProjectFile::_WaveInfo>&)
{
    return ContRes_DoNothing;
}

uint32_t Server::getWaveInfoFromKeybank(WaveformData&, std::vector<ProjectFile::_WaveInfo>&)
{
    return ContRes_DoNothing;
}

uint32_t Server::sendWaveImageToMemory(void*, unsigned long, uint32_t, unsigned long)
{
    return ContRes_DoNothing;
}

uint32_t Server::receiveWaveImageFromMemory(void*, unsigned long, uint32_t, unsigned long)
{
    return ContRes_DoNothing;
}

uint32_t Server::mountSharedDirectory(const char*, const char*, const char*, const char*, const char*)
{
    return ContRes_DoNothing;
}

uint32_t Server::remountSharedDirectory(const char*)
{
    return ContRes_DoNothing;
}

uint32_t Server::unmountSharedDirectory(const char*, const char*, const char*)
{
    return ContRes_DoNothing;
}

uint32_t Server::getHostList(std::vector<std::string>&)
{
    return ContRes_DoNothing;
}

uint32_t Server::getSharedDirectoryList(const char*, const char*, const char*, std::vector<std::string>&)
{
    return ContRes_DoNothing;
}

uint32_t Server::getStorageDeviceCapacity(const char*, unsigned long&, unsigned long&)
{
    return ContRes_DoNothing;
}

uint32_t Server::executeStorageDeviceFormat(const char*, const char*, const char*, StorageDevice::_FileSystem)
{
    // A desktop host has no instrument storage to format: refuse, so that no
    // device is ever erased by default.
    return ContRes_DiskWriteProtected;
}

uint32_t Server::loadWaveImage(uint32_t, GenericWaveFile*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
    return ContRes_DoNothing;
}

uint32_t Server::saveWaveImage(uint32_t, GenericWaveFile*, uint32_t, uint32_t, uint32_t&)
{
    return ContRes_DoNothing;
}

unsigned long Server::getDimmSize()
{
    return 0;
}

unsigned long Server::getUnusedDimmSize()
{
    return 0;
}

void Server::clearDimm() {}

uint32_t Server::getWaveId(unsigned long)
{
    return WaveId_Void;
}

uint32_t Server::getWaveAddress(uint32_t)
{
    return WaveAddress_Void;
}

unsigned long Server::getWaveSize(uint32_t)
{
    return 0;
}

void Server::releaseWaveId(uint32_t) {}

uint32_t Server::reflectNetworkSetup(bool)
{
    return ContRes_Success;
}

uint32_t Server::initializeFenlinkDriver()
{
    return ContRes_Success;
}

ProjectFile* Server::createProjectFile(const char* path, uint32_t openMode, uint32_t requestNumber, uint32_t& result)
{
    const std::string name = path ? path : "";
    if (name.size() < 4) {
        result = ContRes_IllegalFileName;
        return nullptr;
    }
    const std::string extension = lastFour(name, ::toupper);
    if (extension != ProjectExtension_All && extension != ProjectExtension_Voice &&
        extension != ProjectExtension_SeqChain && extension != ProjectExtension_VoiceEditor) {
        result = ContRes_IllegalFileName;
        return nullptr;
    }
    auto* file = new StoredProjectFile(path, openMode, this, requestNumber, result);
    if (result == ContRes_Success)
        return file;
    delete file;
    return nullptr;
}

uint32_t Server::encodeFileListElement(MemoryHolder& reply, const std::string& directory, const char* name)
{
    const std::string path = directory + name;
    struct stat status;
    if (const uint32_t result = Utility_vst_kelta_keltb::lstat(path.c_str(), &status); result != ContRes_Success)
        return result;
    const std::string file = name;
    uint32_t kind = 0;
    if (S_ISDIR(status.st_mode)) {
        kind = 12;
    } else if (S_ISLNK(status.st_mode)) {
        kind = 13;
    } else if (S_ISREG(status.st_mode) && file.size() >= 4) {
        const std::string upper = lastFour(file, ::toupper);
        const std::string lower = lastFour(file, ::tolower);
        const std::pair<std::string, uint32_t> kinds[] = {
            {ProjectExtension_All, 1}, {ProjectExtension_Voice, 2}, {ProjectExtension_VoiceEditor, 7},
            {ProjectExtension_SeqChain, 8}, {".wav", 9}, {".aif", 10}, {".mid", 11}};
        for (const auto& [extension, value] : kinds)
            if ((value <= 8 ? upper : lower) == extension)
                kind = value;
    }
    if (kind == 0)
        return ContRes_DoNothing;
    reply.write(kind);
    reply.writeString(file, false);
    reply.write(static_cast<uint32_t>(status.st_mode));
    reply.write(static_cast<uint32_t>(status.st_uid));
    reply.write(static_cast<uint32_t>(status.st_gid));
    reply.write(static_cast<uint32_t>(status.st_size));
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
