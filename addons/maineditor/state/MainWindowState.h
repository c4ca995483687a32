#pragma once

// The main window's user-interface state and its 92-byte record, which the
// shell keeps in the editor document (numbers in the machine's byte order).

#include "main_editor_addon_export.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

namespace MainEditor_vst_kelta_keltb {

struct MainWindowState {
    bool editScreenShown = false;
    // 1 part tab, 2 audio-input tab.
    int32_t activeTab = 1;
    // 0 multi common, 1 part.
    int32_t partTabArea = 1;
    // 0 multi common, 2 audio-input part.
    int32_t audioInputTabArea = 2;
    int32_t currentPart = 0;
    int32_t currentAudioInputPart = 0;
    // Voice, arpeggio and wave library views, kept as they are.
    std::array<int32_t, 3> libraryStates{};
    std::array<char, 52> treeState{};
    std::array<char, 2> keyboardState{};
};

// A record as read: a selection field outside its range is absent.
struct MainWindowStateRead {
    bool editScreenShown = false;
    std::optional<int32_t> activeTab;
    std::optional<int32_t> partTabArea;
    std::optional<int32_t> audioInputTabArea;
    std::optional<int32_t> currentPart;
    std::optional<int32_t> currentAudioInputPart;
    std::array<int32_t, 3> libraryStates{};
    std::array<char, 52> treeState{};
    std::array<char, 2> keyboardState{};
};

class MAIN_EDITOR_ADDON_EXPORT MainWindowStateRecord {
public:
    static constexpr int Size = 92;

    // The record; padding bytes are 0.
    static QByteArray write(const MainWindowState& state);
    // Nothing for a record of another length.
    static std::optional<MainWindowStateRead> read(const QByteArray& record);
};

} // namespace MainEditor_vst_kelta_keltb
