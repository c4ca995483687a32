/*
 * Finds the plug-in bundle on disk, keeps the window's position in the settings, and turns a
 * document path into the bytes of the plug-in's state. The functions hold no state of their own.
 */
#include "vst/standalone/HostPlaces.h"

#include <filesystem>

namespace VstStandalone_vst_kelta_keltb {

namespace {

constexpr const char* kBundle = "KELTA_KELTB.vst3";
constexpr const char* kWindowX = "/Standalone/WindowX";
constexpr const char* kWindowY = "/Standalone/WindowY";

std::optional<int> storedInteger(const QSettings& settings, const char* key)
{
    // A missing key or a text that is no number leaves this false, so a stored 0 stays distinct
    // from nothing stored.
    bool isInteger = false;
    const int value = settings.value(key).toInt(&isInteger);
    return isInteger ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<std::string> findPluginBundle(std::string_view programFolder, std::string_view home)
{
    std::vector<std::filesystem::path> folders;
    // The ".." is resolved in the text alone: /opt/k/bin gives /opt/k/lib/vst3.
    if (!programFolder.empty() && programFolder.front() == '/')
        folders.push_back((std::filesystem::path(programFolder) / ".." / "lib" / "vst3").lexically_normal());
    if (!home.empty() && home.front() == '/')
        folders.push_back(std::filesystem::path(home) / ".vst3");
    folders.push_back("/usr/local/lib/vst3");
    folders.push_back("/usr/lib/vst3");
    for (const auto& folder : folders) {
        // With an error code, a folder that is missing or cannot be read counts as not found
        // instead of throwing.
        std::error_code error;
        if (std::filesystem::is_directory(folder / kBundle, error))
            return (folder / kBundle).string();
    }
    return std::nullopt;
}

std::optional<QPoint> storedWindowPosition(const QSettings& settings)
{
    const auto x = storedInteger(settings, kWindowX);
    const auto y = storedInteger(settings, kWindowY);
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

void storeWindowPosition(QSettings& settings, QPoint position)
{
    settings.setValue(kWindowX, position.x());
    settings.setValue(kWindowY, position.y());
}

QByteArray documentPathState(const QString& path)
{
    // Two bytes a unit, plus the zero: "/a" gives 6 bytes.
    return QByteArray(reinterpret_cast<const char*>(path.utf16()), static_cast<int>((path.size() + 1) * 2));
}

} // namespace VstStandalone_vst_kelta_keltb
