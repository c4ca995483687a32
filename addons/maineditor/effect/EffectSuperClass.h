#pragma once

#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectPageForm.h"
#include "addons/maineditor/pages/CPartEditor.h"

#include "main_editor_addon_export.h"

#include <QList>

#include <array>

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {


struct InsertionBlocksForm;

// The block whose parameter panel an effect page shows.
enum EffectSelect {
    EffectSelectA = 0,
    EffectSelectB = 1,
    EffectSelectChorus = 2,
    EffectSelectReverb = 3,
    EffectSelectVocoder = 4,
    EffectSelectNone = 5, // the first selection always takes effect
};

// The base of the multi, part and audio-input effect pages: the shared
// form, the routing diagram (fed by the chorus and reverb dials as the model
// moves them), the selection of the parameter panel shown, the selector
// buttons lifted onto the page so that they stay usable above the compare
// mask, and the vocoder picture of the sixteen part insertion switches.
//
// The tree drives a page in this order: construction, initialize, setPart
// (part and audio-input pages), compareMode(true) while a compare runs,
// effectSelect with the selection it kept. A selector moves between the
// page and the mask by its own hidden state, not by whether it is on
// screen: a page the window has detached keeps its selectors shown.
// GUI thread only.
class MAIN_EDITOR_ADDON_EXPORT EffectSuperClass : public CPartEditor_vst_kelta_keltb, public Ui_EffectSuperClass {
    Q_OBJECT
public:
    // The insertion connect type that routes a part through the vocoder.
    static constexpr int VocoderConnectType = 3;

    explicit EffectSuperClass(PageWindow* window);
    ~EffectSuperClass() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void setPart(int part) override;
    void compareMode(bool on) override;

    // Lifts the button onto the page at its place on screen and lists it.
    void appendEffectSelector(COnOffButton_vst_kelta_keltb* button);
    // Moves the button to parent at the same position, shown as before.
    static void selectButtonParentChange(COnOffButton_vst_kelta_keltb* button, QWidget* parent);

    EffectSelect currentSelection() const { return currentSelect; }
    EffectConnection* diagram() const { return connection; }
    const QList<COnOffButton_vst_kelta_keltb*>& selectors() const { return effectSelectors; }
    bool showsVocoder(int part) const { return vocoderConnect[part]; }

public slots:
    virtual void effectSelect(MainEditor_vst_kelta_keltb::EffectSelect select) = 0;

protected slots:
    void effectSelectA() { effectSelect(EffectSelectA); }
    void effectSelectB() { effectSelect(EffectSelectB); }
    void effectSelectChorus() { effectSelect(EffectSelectChorus); }
    void effectSelectReverb() { effectSelect(EffectSelectReverb); }
    void effectSelectVocoder() { effectSelect(EffectSelectVocoder); }
    void updateConnectType(int part);
    void updateConnectType1() { updateConnectType(0); }
    void updateConnectType2() { updateConnectType(1); }
    void updateConnectType3() { updateConnectType(2); }
    void updateConnectType4() { updateConnectType(3); }
    void updateConnectType5() { updateConnectType(4); }
    void updateConnectType6() { updateConnectType(5); }
    void updateConnectType7() { updateConnectType(6); }
    void updateConnectType8() { updateConnectType(7); }
    void updateConnectType9() { updateConnectType(8); }
    void updateConnectType10() { updateConnectType(9); }
    void updateConnectType11() { updateConnectType(10); }
    void updateConnectType12() { updateConnectType(11); }
    void updateConnectType13() { updateConnectType(12); }
    void updateConnectType14() { updateConnectType(13); }
    void updateConnectType15() { updateConnectType(14); }
    void updateConnectType16() { updateConnectType(15); }

protected:
    // Deletes the drum background and the insertion sends, which only the
    // part page shows.
    void dropPartOnlyWidgets();
    // Lifts the insertion view's A and B selectors onto the page, has them
    // select their blocks and the category labels open their type lists.
    void takeInsertionSelectors(InsertionBlocksForm& view);
    // Lights the chosen selector (image category 1) and darkens the others.
    void lightSelector(const COnOffButton_vst_kelta_keltb* chosen);
    // The selection protocol after a page's redirection: a selection equal
    // to the current one does nothing; another is stored and, in one batch
    // with the panel stack hidden until painting resumes, runs prepare,
    // lights `lit` and shows `panel` (a null panel: only stored), then
    // renews a shown compare mask.
    template <class Prepare>
    void showSelection(EffectSelect select, const COnOffButton_vst_kelta_keltb* lit, QWidget* panel, Prepare prepare)
    {
        if (select == currentSelect)
            return;
        currentSelect = select;
        if (panel != nullptr) {
            prepare();
            lightSelector(lit);
            showParameterPanel(panel);
        }
        renewCompareMask();
    }
    void showSelection(EffectSelect select, const COnOffButton_vst_kelta_keltb* lit, QWidget* panel)
    {
        showSelection(select, lit, panel, [] {});
    }

private:
    void showParameterPanel(QWidget* panel);
    // The information of the page's dial whose parameter the diagram's knob
    // draws; nothing for a knob without one here.
    void showKnobInformation(EffectConnection::Knob knob);

protected:
    EffectSelect currentSelect = EffectSelectNone;
    int insertionBlock = 0;
    EffectConnection* connection = nullptr;
    std::array<MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb*, PartCount> connectTypeNotifiers{};
    std::array<COnOffButton_vst_kelta_keltb*, PartCount> insertionSwitches{};
    std::array<bool, PartCount> vocoderConnect{};
    QList<COnOffButton_vst_kelta_keltb*> effectSelectors;
};

} // namespace MainEditor_vst_kelta_keltb
