#pragma once

// The dialog that initialises the voice of the part selected in the main
// window: its common settings and chosen elements (normal voice) or drum
// keys (drum voice), optionally with the wave assignment. Start hands the
// choice to the memory API in one call; a failed initialisation shows the
// memory API's error text and keeps the dialog open. Start stays hidden
// once the part's voice type changes while the dialog is open.
//
// The drum keyboard auditions keys on the part's receive channel: one key
// sounds at a time, a note-off goes only for the sounding key on its
// note-on's channel, and hiding the dialog silences it. A receive channel
// above 15 (the part receives nothing) auditions nothing. GUI thread only.

#include "addons/sync/wrapper/SyncDialogFrame.h"

#include <array>

#include "sync_addon_export.h"

class CBgFrame_vst_kelta_keltb;
class CDrumKeyboard_vst_kelta_keltb;
class CExpress;
class COnOffButton_vst_kelta_keltb;
class CPluralButtons_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT InitPart : public SyncDialogFrame {
    Q_OBJECT
public:
    static constexpr int ElementCount = 8;
    static constexpr int DrumKeyCount = 73;

    // Kept by the add-on from one opening to the next.
    struct KeepState {
        bool common = true;
        bool withWave = true;
        std::array<bool, ElementCount> elements{};
        std::array<bool, DrumKeyCount> drumKeys{};
    };

    explicit InitPart(QWidget* parent);

    // Shows the caption of the editor's mode and the element buttons or the
    // drum keys of the selected part's voice type.
    void initialize();
    // Silences an auditioned key.
    void terminate();

    void saveState(KeepState& state) const;
    void loadState(const KeepState& state);

    void allOnOff(bool on);
    bool isDrumVoice() const { return m_voiceType != 0; }

    CBgFrame_vst_kelta_keltb* setupBackground = nullptr;
    COnOffButton_vst_kelta_keltb* closeButton = nullptr;
    CBgFrame_vst_kelta_keltb* drumkeyBackground = nullptr;
    CDrumKeyboard_vst_kelta_keltb* drumkeySelectKeyboard = nullptr;
    CBgFrame_vst_kelta_keltb* elementBackground = nullptr;
    CPluralButtons_vst_kelta_keltb* btnsElement = nullptr;
    COnOffButton_vst_kelta_keltb* btnAll = nullptr;
    COnOffButton_vst_kelta_keltb* btnClear = nullptr;
    CExpress* frameEnter = nullptr;
    COnOffButton_vst_kelta_keltb* btnStart = nullptr;
    COnOffButton_vst_kelta_keltb* btnWave = nullptr;
    COnOffButton_vst_kelta_keltb* btnCommon = nullptr;

public slots:
    virtual void accept();
    void allClicked() { allOnOff(true); }
    void clearClicked() { allOnOff(false); }
    void buttonChanged();
    void keyboardOn(int key, int velocity);
    void keyboardOff(int key, int velocity);

private:
    void setupUi();
    int selectedPart() const;
    // The velocity to send: the fixed velocity when the preferences fix it.
    int auditionVelocity(int velocity) const;
    void sendNote(int status, int channel, int key, int velocity) const;

    bool m_noteHeld = false;
    int m_heldChannel = 0;
    int m_heldKey = 0;
    int m_voiceType = 0;
    // Owned by this dialog as its Qt child.
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_typeNotifier = nullptr;
};

} // namespace SyncInit_vst_kelta_keltb
