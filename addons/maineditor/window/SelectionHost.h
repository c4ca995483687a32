#pragma once

// What a move of the window's selection asks of the window around it: the
// screens' layout of the active tab's mixers, the libraries, the menus and
// the information area. GUI thread.

#include "addons/maineditor/window/MainWindowPanels.h"

#include <utility>

namespace MainEditor_vst_kelta_keltb {

class SelectionHost {
public:
    virtual ~SelectionHost() = default;

    // Paints are held from the first true to the matching false.
    virtual void holdUpdates(bool hold) = 0;
    // The two mixers of the active tab: small and large.
    virtual std::pair<MixerKind, MixerKind> tabMixers() const = 0;
    // Shows the active tab's mixer for the screen shown, hides its twin.
    virtual void layoutTabPanels() = 0;
    // Hides the mixers of the other tab and mode.
    virtual void hideOtherMixers() = 0;
    // The mixer of the kind, made now when it was not yet.
    virtual MixerPanel* mixer(MixerKind kind) = 0;
    virtual bool editScreenShown() const = 0;
    virtual bool voiceCompareOn() const = 0;
    // Another editor window of the shell is shown over this one.
    virtual bool otherEditorInFront() const = 0;
    // Asks the open library to go (with arpeggioOrWaveOnly the voice
    // library stays), unless the tree keeps it.
    virtual void closeLibraryForOtherContent(bool arpeggioOrWaveOnly) = 0;
    virtual void restartMenuTimer() = 0;
    virtual void updateInfo(bool now) = 0;
};

} // namespace MainEditor_vst_kelta_keltb
