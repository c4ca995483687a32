#include "servers/contsrv/server/StorageDevice.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/files/Utility.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace ContSrv_vst_kelta_keltb {

namespace {

StorageDevice::_FileSystem kindOf(const char* name)
{
    if (!name)
        return StorageDevice::FileSystem_None;
    const std::string text(name);
    if (text == "vfat")
        return StorageDevice::FileSystem_Vfat;
    if (text == "iso9660" || text == "mac_partition_map")
        return StorageDevice::FileSystem_Iso9660;
    if (text == "yaffs2")
        return StorageDevice::FileSystem_Yaffs2;
    return StorageDevice::FileSystem_None;
}

} // namespace

StorageDevice::StorageDevice(const char* devicePath, const char* mountPoint, const char* fileSystem,
                             const char* volumeLabel, bool removable)
    : devicePath(devicePath ? devicePath : ""), mountPoint(mountPoint ? mountPoint : ""),
      fileSystem(kindOf(fileSystem)), removable(removable)
{
    if (setVolumeLabel(volumeLabel) != ContRes_Success) {
        std::string name;
        appendYoungestChildOfMountPoint(this->mountPoint, name);
        displayName = "unformatted device (" + name + ")";
    }
}

StorageDevice::~StorageDevice() = default;

uint32_t StorageDevice::setVolumeLabel(const char* label)
{
    if (fileSystem == FileSystem_None || !label)
        return ContRes_DoNothing;
    volumeLabel = label;
    volumeLabel.erase(volumeLabel.find_last_not_of(' ') + 1);
    displayName.clear();
    if (!volumeLabel.empty() && volumeLabel != "NO NAME")
        displayName = volumeLabel + "_";
    appendYoungestChildOfMountPoint(mountPoint, displayName);
    return ContRes_Success;
}

uint32_t StorageDevice::appendYoungestChildOfMountPoint(const std::string& mountPoint, std::string& name)
{
    constexpr const char* Media = "/media/";
    if (const size_t at = mountPoint.find(Media); at != std::string::npos)
        name += mountPoint.substr(at + std::strlen(Media));
    else if (std::strlen(StorageDeviceManager::DeviceName_Internal) > 0 &&
             mountPoint.find(StorageDeviceManager::SubdirName_Internal) != std::string::npos)
        name = StorageDeviceManager::SubdirName_Internal;
    return ContRes_Success;
}

StorageDeviceManager::StorageDeviceManager(const char* storageDirectory)
    : m_storageDirectory(storageDirectory ? storageDirectory : "")
{
    if (std::strlen(DeviceName_Internal) > 0)
        m_devices.push_back(new StorageDevice(DeviceName_Internal, (m_storageDirectory + SubdirName_Internal).c_str(),
                                              "yaffs2", "", false));
    addDeviceInHotplugLog();
}

void StorageDeviceManager::addDeviceInHotplugLog()
{
    TextFile log(HotplugLogPath, OpenMode_Read);
    DeviceConnectionRecord record;
    while (getConnectionRecordFromHotplugLog(record, &log) == ContRes_Success) {
        if (!record.connect)
            removeDevice(record.devicePath.c_str());
        else if (!record.fileSystem.empty())
            addDevice(record.devicePath.c_str(), record.mountPoint.c_str(), record.fileSystem.c_str(),
                      record.volumeLabel.c_str());
        else
            addDevice(record.devicePath.c_str(), record.mountPoint.c_str(), nullptr, nullptr);
    }
}

uint32_t StorageDeviceManager::getConnectionRecordFromHotplugLog(DeviceConnectionRecord& record, TextFile* log)
{
    record = DeviceConnectionRecord{};
    if (!log)
        return ContRes_DoNothing;
    char line[256] = {};
    // The store's text files yield no line: the log ends at once.
    if (log->fgetc(line, sizeof line) == 0 || log->result() != ContRes_Success)
        return ContRes_DoNothing;
    std::vector<std::string> items;
    getHotplugLogLineItems(log, items, line);
    setConnectionRecordFromHotplugLogLineItems(record, items);
    return ContRes_Success;
}

void StorageDeviceManager::getHotplugLogLineItems(TextFile*, std::vector<std::string>& items, const char* line)
{
    const std::string text = line ? line : "";
    for (size_t start = 0, comma = text.find(','); comma != std::string::npos;
         start = comma + 1, comma = text.find(',', start))
        items.push_back(text.substr(start, comma - start));
}

void StorageDeviceManager::setConnectionRecordFromHotplugLogLineItems(DeviceConnectionRecord& record,
                                                                      const std::vector<std::string>& items)
{
    if (items.size() < 2)
        return;
    record.connect = items[0] == "connect";
    record.devicePath = items[1];
    std::string* later[] = {&record.mountPoint, &record.fileSystem, &record.volumeLabel};
    for (size_t i = 0; i < std::size(later) && i + 2 < items.size(); ++i)
        *later[i] = items[i + 2];
}

StorageDeviceManager::~StorageDeviceManager()
{
    removeAllDevice();
}

uint32_t StorageDeviceManager::addDevice(const char* devicePath, const char* mountPoint, const char* fileSystem,
                                         const char* volumeLabel)
{
    if (!devicePath)
        return ContRes_DoNothing;
    if (getDevice(devicePath) && removeDevice(devicePath) != ContRes_Success)
        return ContRes_DoNothing;
    if (!mountPoint)
        return ContRes_DoNothing;
    auto* device = new StorageDevice(devicePath, mountPoint, fileSystem, volumeLabel, true);
    m_devices.push_back(device);
    if (device->fileSystem != StorageDevice::FileSystem_None)
        makeSymbolicLinkToStorageDirectory(*device);
    return ContRes_Success;
}

uint32_t StorageDeviceManager::removeDevice(const char* devicePath)
{
    StorageDevice* device = getDevice(devicePath);
    if (!device)
        return ContRes_DoNothing;
    if (device->fileSystem != StorageDevice::FileSystem_None && device->removable)
        removeSymbolicLinkOfStorageDirectory(*device);
    m_devices.erase(std::find(m_devices.begin(), m_devices.end(), device));
    delete device;
    return ContRes_Success;
}

void StorageDeviceManager::removeAllDevice()
{
    for (StorageDevice* device : m_devices) {
        if (device->removable)
            removeSymbolicLinkOfStorageDirectory(*device);
        delete device;
    }
    m_devices.clear();
}

StorageDevice* StorageDeviceManager::getDevice(const char* devicePath) const
{
    if (!devicePath)
        return nullptr;
    const auto found = std::find_if(m_devices.begin(), m_devices.end(),
                                    [&](const StorageDevice* device) { return device->devicePath == devicePath; });
    return found == m_devices.end() ? nullptr : *found;
}

StorageDevice* StorageDeviceManager::getDeviceFromName(const char* displayName) const
{
    if (!displayName)
        return nullptr;
    const auto found = std::find_if(m_devices.begin(), m_devices.end(),
                                    [&](const StorageDevice* device) { return device->displayName == displayName; });
    return found == m_devices.end() ? nullptr : *found;
}

uint32_t StorageDeviceManager::changeVolumeLabel(const char* devicePath, const char* label)
{
    StorageDevice* device = getDevice(devicePath);
    if (!device || !device->removable)
        return ContRes_DoNothing;
    removeSymbolicLinkOfStorageDirectory(*device);
    const uint32_t result = device->setVolumeLabel(label);
    if (result == ContRes_Success)
        makeSymbolicLinkToStorageDirectory(*device);
    return result;
}

void StorageDeviceManager::makeSymbolicLinkToStorageDirectory(const StorageDevice& device) const
{
    // A display name that would leave the storage directory gets no link.
    if (device.mountPoint.empty() || device.displayName.find('/') != std::string::npos ||
        device.displayName == "." || device.displayName == "..")
        return;
    if (::symlink(device.mountPoint.c_str(), (m_storageDirectory + device.displayName).c_str()) != 0)
        Utility_vst_kelta_keltb::getError(ContRes_SymlinkError);
}

void StorageDeviceManager::removeSymbolicLinkOfStorageDirectory(const StorageDevice& device) const
{
    if (device.displayName.find('/') != std::string::npos || device.displayName.empty())
        return;
    Utility_vst_kelta_keltb::remove((m_storageDirectory + device.displayName).c_str());
}

} // namespace ContSrv_vst_kelta_keltb
