#pragma once

// The panels and labels that the main window made and shows, as its parts
// (the screens' side, copy and paste, the compares) reach them: the window
// fills them as it makes them, the parts read them at each call. GUI thread.

#include "addons/maineditor/modebar/ModeSync.h"
#include "addons/maineditor/openers/LibraryPanel.h"
#include "addons/maineditor/window/MainWindowPanels.h"
#include "addons/maineditor/window/MixerSlot.h"

#include <QLabel>
#include <QPointer>

#include <array>

class CEditor;

namespace MainEditor_vst_kelta_keltb {

struct WindowPanels {
    MixerSlot& mixer(MixerKind kind) { return mixers[std::size_t(kind)]; }
    const MixerSlot& mixer(MixerKind kind) const { return mixers[std::size_t(kind)]; }

    QPointer<ModeSync> modeSync;
    // The mixers with what the window told them, each made on first use.
    std::array<MixerSlot, MixerKindCount> mixers;
    QPointer<TreeAndInfoPanel> treeAndInfo;
    QPointer<KeyboardPanel> keyboard;
    // The copy and paste flash frame.
    QPointer<QLabel> overlay;
    // The page that edit() placed in the page frame.
    QPointer<CEditor> currentEditPage;
    QPointer<LibraryPanel> openLibrary;
};

} // namespace MainEditor_vst_kelta_keltb
