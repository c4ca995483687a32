#pragma once

#include "addons/maineditor/effect/EffectSuperClass.h"
#include "addons/maineditor/partcommon/ModeNoteTexts.h"

namespace PartCommon_vst_kelta_keltb {
class ModeNote;
}

namespace MainEditor_vst_kelta_keltb {

class EffectADInsertion;
class EffectOutput;
class EffectParamADInsertion;
class EffectParamChorus;
class EffectParamReverb;

// The effect page of the audio-input parts: part 0 with its insertion
// effects A and B, part 1 without. Beside the chorus and reverb it shows
// the input's dry level and mode, and hides the input's sends and dry level
// while the instrument is online in a connection state where they do not
// apply, with a note in their place that says why. GUI thread only.
class MAIN_EDITOR_ADDON_EXPORT ADFenlinkEffect : public EffectSuperClass {
    Q_OBJECT
public:
    explicit ADFenlinkEffect(PageWindow* window);

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void setPart(int part) override;

    EffectOutput* outputView() const { return output; }
    EffectADInsertion* insertion() const { return insertionView; }
    EffectParamADInsertion* insertionParameters() const { return insertionPanel; }
    EffectParamChorus* chorusParameters() const { return chorusPanel; }
    EffectParamReverb* reverbParameters() const { return reverbPanel; }

public slots:
    void effectSelect(MainEditor_vst_kelta_keltb::EffectSelect select) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;

private:
    bool sendsAvailable() const;
    // Why the sends are hidden.
    PartCommon_vst_kelta_keltb::ModeNoteTexts::Why sendsHiddenWhy() const;
    void showSendNotes(bool sends);

    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* insertionSwitchNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* onlineNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* audioConnectionModeNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* vocoderConnectTypeNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* vocoderInsertionSwitchNotifier = nullptr;
    EffectOutput* output;
    EffectADInsertion* insertionView;
    EffectParamADInsertion* insertionPanel;
    EffectParamChorus* chorusPanel;
    EffectParamReverb* reverbPanel;
    PartCommon_vst_kelta_keltb::ModeNote* dryLevelNote;
    PartCommon_vst_kelta_keltb::ModeNote* chorusSendNote;
    PartCommon_vst_kelta_keltb::ModeNote* reverbSendNote;
};

} // namespace MainEditor_vst_kelta_keltb
