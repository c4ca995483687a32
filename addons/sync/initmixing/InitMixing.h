#pragma once

// The dialog that initialises the current mixing: the multi common
// settings, any of the 16 parts and the audio-input part to the Normal or
// the GM values, or the whole mixing to one of the instrument's initialise
// templates. Opening it while a part is selected in the main window ticks
// only that part. Start hands the choice to the memory API in one call;
// a failed initialisation shows the memory API's error text and keeps the
// dialog open. GUI thread only.

#include "addons/sync/wrapper/SyncDialogFrame.h"

#include <QHash>

#include <array>
#include <cstdint>

#include "sync_addon_export.h"

class CExpress;
class COnOffButton_vst_kelta_keltb;
class CPluralButtons_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT InitMixing : public SyncDialogFrame {
    Q_OBJECT
public:
    static constexpr int PartCount = 16;
    // Template list entries 0 and 1; initialise templates follow.
    enum TemplateEntry { Normal = 0, GM = 1, FirstTemplate = 2 };

    // Kept by the add-on from one opening to the next.
    struct KeepState {
        int32_t templateIndex = Normal;
        bool multiCommon = true;
        std::array<bool, PartCount> parts{};
        bool audioInput = true;
    };

    explicit InitMixing(QWidget* parent);

    // Lists the initialise templates and presets the selection from the
    // main window's, else from a loaded state.
    void initialize();
    void terminate() {}

    void saveState(KeepState& state) const;
    void loadState(const KeepState& state);

    void allOnOff(bool on);
    // An initialise template, not Normal or GM, is chosen.
    bool isSelectPatternTemplate() const;

    COnOffButton_vst_kelta_keltb* closeButton = nullptr;
    CVPopup_vst_kelta_keltb* lstTemplate = nullptr;
    CPluralButtons_vst_kelta_keltb* btnsPart = nullptr;
    COnOffButton_vst_kelta_keltb* btnClear = nullptr;
    COnOffButton_vst_kelta_keltb* btnAll = nullptr;
    COnOffButton_vst_kelta_keltb* btnMaster = nullptr;
    COnOffButton_vst_kelta_keltb* btnAD = nullptr;
    CExpress* frameEnter = nullptr;
    COnOffButton_vst_kelta_keltb* btnStart = nullptr;

public slots:
    virtual void accept();
    void allClicked() { allOnOff(true); }
    void clearClicked() { allOnOff(false); }
    void buttonChanged();
    void changedInitializeTemplate();

private:
    void setupUi();
    void presetFromMainWindow();

    // The selection was ticked by initialize() from the main window's.
    bool m_presetFromSelection = false;
    QHash<int, unsigned int> m_templateKeys;
    KeepState m_loaded;
    bool m_stateLoaded = false;
};

} // namespace SyncInit_vst_kelta_keltb
