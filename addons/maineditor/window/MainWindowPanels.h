#pragma once

// What the main window calls on the panels it holds: the mixer panel
// contract shared by the six mixers, the tree-and-information panel and the
// keyboard panel, and the factory that makes them. A window made without a
// factory holds none of them and skips every call to them; the mode bar,
// the page frame and the window's own state work all the same.

#include "main_editor_addon_export.h"

#include <QFrame>
#include <QPoint>

#include <array>

class J7RIMemAPI_vst_kelta_keltb;
class MainEditorIEditorExtensions_vst_kelta_keltb;
class QAbstractButton;

namespace MainEditor_vst_kelta_keltb {

// The six mixers in their creation order.
enum class MixerKind { PartS, PartL, VoiceS, VoiceL, ADFenlinkS, ADFenlinkL };
constexpr int MixerKindCount = 6;

// One mixer panel. Every call on the GUI thread; a panel ignores what its
// kind does not show (a voice mixer ignores setPart, a mixing mixer
// setVoicePart).
class MAIN_EDITOR_ADDON_EXPORT MixerPanel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    ~MixerPanel() override;
    // Binds the panel and its strips once, after construction.
    virtual void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) = 0;
    virtual void refresh() = 0;
    virtual void setMultiCommon() = 0;
    // Part 0 to 15 becomes the selected strip; larger values are ignored.
    virtual void setPart(int part) = 0;
    virtual void setVoicePart() = 0;
    virtual void multiCompareMode(bool on) = 0;
    virtual void voiceCompareMode(bool on) = 0;
    virtual void voiceLibraryOpen(int part, bool on) = 0;
    // The instrument's mode changed (the audio-input mixers follow it).
    virtual void voiceMode(bool on) = 0;
    // Wide (true) or narrow layout.
    virtual void stretch(bool stretched) = 0;
    virtual void updateNoteOn(int part, bool on) = 0;
    virtual void noteStatusClear(int part) = 0;
    virtual void setFocusSelect() = 0;
};

// The centre panel: part trees and the information area.
class MAIN_EDITOR_ADDON_EXPORT TreeAndInfoPanel : public QFrame {
    Q_OBJECT
public:
    // Saved inside the window's state record as it is.
    using KeepState = std::array<char, 52>;

    using QFrame::QFrame;
    ~TreeAndInfoPanel() override;
    virtual void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) = 0;
    virtual void setMultiCommon() = 0;
    virtual void setPart(int part) = 0;
    virtual void setADFenlink(int part) = 0;
    virtual void voiceMode(bool on) = 0;
    virtual void forceUpdatesEnabled() = 0;
    virtual void refresh() = 0;
    virtual void saveState(KeepState& state) const = 0;
    virtual void loadState(const KeepState& state) = 0;
    // The checkable edit-mode switch whose toggled(bool) slides the screens.
    virtual QAbstractButton* slideButton() const = 0;
    // Copy and paste of the tree's selection; a panel without them refuses.
    virtual bool canCopy() { return false; }
    virtual bool canPaste() { return false; }
    virtual void doCopy() {}
    virtual void doPaste() {}
    // The compare look of the trees and their pages.
    virtual void compareMode(bool) {}
    // The marks of the library that slides in for the part tree's page: the
    // arpeggio library's, and the wave library's with its element (-1 with
    // false clears every element's mark).
    virtual void arpeggioLibraryOpen(bool) {}
    virtual void waveLibraryOpen(bool, int) {}
};

// The keyboard panel below the mixers.
class MAIN_EDITOR_ADDON_EXPORT KeyboardPanel : public QFrame {
    Q_OBJECT
public:
    // Hue panel open, MIDI monitor on.
    using KeepState = std::array<char, 2>;

    using QFrame::QFrame;
    ~KeyboardPanel() override;
    virtual void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) = 0;
    virtual void voiceMode(bool on) = 0;
    virtual void setPart(int part) = 0;
    virtual void saveState(KeepState& state) const = 0;
    virtual void loadState(const KeepState& state) = 0;
    virtual void compareMode(bool) {}
    // Whether the drum key under the global position can be initialised;
    // it then becomes the selected key. A panel without drum keys refuses.
    virtual bool canDrumInitialize(const QPoint&) { return false; }
    // Initialises the selected drum key, with its wave or without.
    virtual void drumInitializeKey(bool) {}
};

// Makes the panels as children of parent; the window owns them as Qt children.
class MAIN_EDITOR_ADDON_EXPORT PanelFactory {
public:
    virtual ~PanelFactory();
    // The window makes the shown mixer with itself and each other one when
    // it is first needed (shown, or asked for through the window's mixer()),
    // so the factory outlives the window.
    virtual MixerPanel* createMixer(MixerKind kind, QWidget* parent,
                                    MainEditorIEditorExtensions_vst_kelta_keltb* window) = 0;
    virtual TreeAndInfoPanel* createTreeAndInfo(QWidget* parent,
                                                MainEditorIEditorExtensions_vst_kelta_keltb* window) = 0;
    virtual KeyboardPanel* createKeyboard(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* window) = 0;
};

} // namespace MainEditor_vst_kelta_keltb
