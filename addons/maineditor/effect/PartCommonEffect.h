#pragma once

#include "addons/maineditor/effect/EffectSuperClass.h"

class CExpress;

namespace MainEditor_vst_kelta_keltb {

class EffectElementOutDrum;
class EffectElementOutNormal;
class EffectParamChorus;
class EffectParamPartInsertion;
class EffectParamReverb;
class EffectParamVocoder;
class EffectPartInsertion;

// The effect page of one part: the element (or drum key) outputs, the
// part's insertion effects A and B or its vocoder, the chorus and reverb,
// their four parameter panels and the routing diagram fed with every
// routing value of the part. It follows the voice type, the editor mode,
// the insertion connect type, the part's insertion switch, the selected
// drum key and the instrument's audio routing. GUI thread only.
class MAIN_EDITOR_ADDON_EXPORT PartCommonEffect : public EffectSuperClass {
    Q_OBJECT
public:
    explicit PartCommonEffect(PageWindow* window);

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void setPart(int part) override;

    EffectElementOutNormal* normalOutputs() const { return elementOutNormal; }
    EffectElementOutDrum* drumOutputs() const { return elementOutDrum; }
    EffectPartInsertion* insertion() const { return insertionView; }
    EffectParamPartInsertion* insertionParameters() const { return insertionPanel; }
    EffectParamVocoder* vocoderParameters() const { return vocoderPanel; }
    EffectParamChorus* chorusParameters() const { return chorusPanel; }
    EffectParamReverb* reverbParameters() const { return reverbPanel; }
    int drumKey() const { return m_drumKey; }

public slots:
    void effectSelect(MainEditor_vst_kelta_keltb::EffectSelect select) override;

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;

private slots:
    void setEffectConnection(int connection);
    void drumKeyChanged(int value);
    void elementOutCurrentChanged(int value);
    void elementSwCurrentChanged(int value);
    void elementSwChanged1(int value) { elementSwChanged(0, value); }
    void elementSwChanged2(int value) { elementSwChanged(1, value); }
    void elementSwChanged3(int value) { elementSwChanged(2, value); }
    void elementSwChanged4(int value) { elementSwChanged(3, value); }
    void elementSwChanged5(int value) { elementSwChanged(4, value); }
    void elementSwChanged6(int value) { elementSwChanged(5, value); }
    void elementSwChanged7(int value) { elementSwChanged(6, value); }
    void elementSwChanged8(int value) { elementSwChanged(7, value); }

private:
    using Notifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    void elementSwChanged(int element, int value);
    void setVocoderParamName(CExpress* label, short index);
    EffectSelect redirected(EffectSelect select) const;
    bool sendsAvailable() const;
    // The notifier's value, or the default while it does not exist.
    static int valueOr(const Notifier* notifier, int missing);

    int m_drumKey = 0;
    int m_connectType = 0;
    int m_drumKeyOutput = 0;
    std::array<Notifier*, 8> elementOutNotifiers{};
    std::array<Notifier*, 8> elementSwNotifiers{};
    Notifier* currentElementOutNotifier = nullptr;
    Notifier* currentElementSwNotifier = nullptr;
    Notifier* drumKeyNotifier = nullptr;
    Notifier* insertionSwitchNotifier = nullptr;
    Notifier* vocoderTypeNotifier = nullptr;
    Notifier* outputSelectNotifier = nullptr;
    Notifier* onlineNotifier = nullptr;
    Notifier* audioConnectionModeNotifier = nullptr;
    EffectElementOutNormal* elementOutNormal;
    EffectElementOutDrum* elementOutDrum;
    EffectPartInsertion* insertionView;
    EffectParamPartInsertion* insertionPanel;
    EffectParamVocoder* vocoderPanel;
    EffectParamChorus* chorusPanel;
    EffectParamReverb* reverbPanel;
};

} // namespace MainEditor_vst_kelta_keltb
