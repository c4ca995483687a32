#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSettings>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace VstStandalone_vst_kelta_keltb {

// The standalone host's name as the plug-in recognises it, its version (the
// plug-in class must carry the same) and build.
inline constexpr const char* kHostName = "Standalone";
inline constexpr const char* kHostVersion = "Version 1.6.6";
inline constexpr const char* kHostBuild = "Build 28";
inline constexpr const char* kRequiredClassVersion = "1.6.6";

// The plug-in bundle: the one installed beside the program (its folder's
// ../lib/vst3, as a build stages it), then the user's VST 3 folder, then
// the system's. Relative folders are passed over. None when none of them
// holds the bundle folder.
std::optional<std::string> findPluginBundle(std::string_view programFolder, std::string_view home);

// The window's place as the settings store keeps it ("/Standalone/WindowX"
// and "/Standalone/WindowY"); none unless both are stored as integers.
std::optional<QPoint> storedWindowPosition(const QSettings& settings);
void storeWindowPosition(QSettings& settings, QPoint position);

// A document path as the plug-in's state takes it in this host: its UTF-16
// units in the machine's order, the terminating zero included.
QByteArray documentPathState(const QString& path);

} // namespace VstStandalone_vst_kelta_keltb
