#pragma once

#include "addons/maineditor/effect/EffectSuperClass.h"

namespace MainEditor_vst_kelta_keltb {

class EffectParamChorus;
class EffectParamReverb;

// The effect page of the multi as a whole: its chorus and reverb with their
// parameter panels and every part's insertion switch (hidden in voice
// mode). It belongs to no part: setPart changes nothing, and the part sends
// and the current part's switch of the form stay hidden. GUI thread only.
class MAIN_EDITOR_ADDON_EXPORT MultiCommonEffect : public EffectSuperClass {
    Q_OBJECT
public:
    explicit MultiCommonEffect(PageWindow* window);

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void setPart(int) override {}

    EffectParamChorus* chorusParameters() const { return chorusPanel; }
    EffectParamReverb* reverbParameters() const { return reverbPanel; }

public slots:
    void effectSelect(MainEditor_vst_kelta_keltb::EffectSelect select) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;

private:
    EffectParamChorus* chorusPanel;
    EffectParamReverb* reverbPanel;
};

} // namespace MainEditor_vst_kelta_keltb
