#pragma once

#include "orv_contsrv_export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// A device the user saves to and loads from: its display name (also the name
// of its link in the storage directory), device path, mount point, volume
// label and file-system kind.
class ORV_CONTSRV_EXPORT StorageDevice {
public:
    enum _FileSystem : uint32_t { FileSystem_None = 0, FileSystem_Vfat = 1, FileSystem_Iso9660 = 2, FileSystem_Yaffs2 = 3 };

    // Null strings leave their fields empty.
    StorageDevice(const char* devicePath, const char* mountPoint, const char* fileSystem, const char* volumeLabel,
                  bool removable);
    virtual ~StorageDevice();

    // Trailing blanks removed; the display name becomes "<label>_" (unless the
    // label is empty or "NO NAME") + the mount point's name. ContRes_DoNothing
    // for a device of unknown kind or a null label.
    uint32_t setVolumeLabel(const char* label);
    // Appends what follows "/media/" in the mount point, or makes the name
    // "internal" for the internal storage.
    static uint32_t appendYoungestChildOfMountPoint(const std::string& mountPoint, std::string& name);

    std::string displayName;
    std::string devicePath;
    std::string mountPoint;
    std::string volumeLabel;
    _FileSystem fileSystem = FileSystem_None;
    bool removable;
};

class TextFile;

// The storage devices the content server knows: the internal storage, then
// the devices reported while it runs, each linked into the storage directory
// under its display name.
class ORV_CONTSRV_EXPORT StorageDeviceManager {
public:
    static constexpr const char* DeviceName_Internal = "/dev/mtdblock7";
    static constexpr const char* SubdirName_Internal = "internal";

    explicit StorageDeviceManager(const char* storageDirectory);
    virtual ~StorageDeviceManager();

    StorageDeviceManager(const StorageDeviceManager&) = delete;
    StorageDeviceManager& operator=(const StorageDeviceManager&) = delete;

    // Replaces a device of the same path; ContRes_DoNothing without a path,
    // or without a mount point (the old device then stays removed).
    uint32_t addDevice(const char* devicePath, const char* mountPoint, const char* fileSystem,
                       const char* volumeLabel);
    uint32_t removeDevice(const char* devicePath);
    void removeAllDevice();
    StorageDevice* getDevice(const char* devicePath) const;
    StorageDevice* getDeviceFromName(const char* displayName) const;
    // Only for removable devices; relinks the device under its new name.
    uint32_t changeVolumeLabel(const char* devicePath, const char* label);

    const std::vector<StorageDevice*>& devices() const { return m_devices; }

    // One line of the hot-plug log: "connect" or another word, device path,
    // mount point, file-system name, volume label, each ending in a comma.
    struct DeviceConnectionRecord {
        bool connect = false;
        std::string devicePath;
        std::string mountPoint;
        std::string fileSystem;
        std::string volumeLabel;
    };
    static constexpr const char* HotplugLogPath = "/tmp/cs-agent-log";

    // Applies every record of the hot-plug log.
    void addDeviceInHotplugLog();
    // The next record of the log; ContRes_DoNothing at its end.
    uint32_t getConnectionRecordFromHotplugLog(DeviceConnectionRecord& record, TextFile* log);
    // Every run of characters up to a comma, empty ones included; text after
    // the last comma is left out.
    static void getHotplugLogLineItems(TextFile* log, std::vector<std::string>& items, const char* line);
    // Fewer than two items change nothing.
    static void setConnectionRecordFromHotplugLogLineItems(DeviceConnectionRecord& record,
                                                           const std::vector<std::string>& items);

private:
    void makeSymbolicLinkToStorageDirectory(const StorageDevice& device) const;
    void removeSymbolicLinkOfStorageDirectory(const StorageDevice& device) const;

    std::vector<StorageDevice*> m_devices;
    std::string m_storageDirectory;
};

} // namespace ContSrv_vst_kelta_keltb
