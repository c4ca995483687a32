#pragma once

// The two insertion effects (A and B) of one part, each with its selector,
// category, type and preset, and the insertion connection type. The host
// page lifts the selectors onto itself, so a view carries its own
// visibility over to them. GUI thread only.

#include "main_editor_addon_export.h"
#include "widgets/frames/CBgFrame.h"

class CFocusFrame_vst_kelta_keltb;
class CLabelDisplay_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;
class QStackedWidget;

namespace MainEditor_vst_kelta_keltb {

struct EffectFormRow;

// The widgets both views share.
struct MAIN_EDITOR_ADDON_EXPORT InsertionBlocksForm {
    CFocusFrame_vst_kelta_keltb* insertionEffectA = nullptr;
    COnOffButton_vst_kelta_keltb* selectInsertionEffectA = nullptr;
    CLabelDisplay_vst_kelta_keltb* insertionEffectACategory = nullptr;
    CVPopup_vst_kelta_keltb* insertionEffectAType = nullptr;
    CVPopup_vst_kelta_keltb* insertionEffectAPreset = nullptr;
    CFocusFrame_vst_kelta_keltb* insertionEffectB = nullptr;
    COnOffButton_vst_kelta_keltb* selectInsertionEffectB = nullptr;
    CLabelDisplay_vst_kelta_keltb* insertionEffectBCategory = nullptr;
    CVPopup_vst_kelta_keltb* insertionEffectBType = nullptr;
    CVPopup_vst_kelta_keltb* insertionEffectBPreset = nullptr;
    CVPopup_vst_kelta_keltb* insertionEffectConnectType = nullptr;

protected:
    // Takes the members from the built view and clicks a block's selector
    // when focus enters the block.
    void takeBlocks(QWidget* view);
};

// A part of the multi ("FE"), with a second page for the vocoder.
class MAIN_EDITOR_ADDON_EXPORT EffectPartInsertion : public CBgFrame_vst_kelta_keltb, public InsertionBlocksForm {
    Q_OBJECT
public:
    explicit EffectPartInsertion(QWidget* parent);
    ~EffectPartInsertion() override;

    void setVisible(bool visible) override;
    void voiceMode(bool voice);

    QStackedWidget* stackInsertionVocoder = nullptr;
    CBgFrame_vst_kelta_keltb* insertionBackground = nullptr;
    CBgFrame_vst_kelta_keltb* vocoderBackground = nullptr;
    CFocusFrame_vst_kelta_keltb* vocoder = nullptr;
    COnOffButton_vst_kelta_keltb* selectVocoder = nullptr;
    CVPopup_vst_kelta_keltb* vocoderType = nullptr;

public slots:
    void updateInsertionVocoder();

private:
    void showSelectors(bool visible, bool raise);
};

// The audio-input part (fixed addresses).
class MAIN_EDITOR_ADDON_EXPORT EffectADInsertion : public CBgFrame_vst_kelta_keltb, public InsertionBlocksForm {
    Q_OBJECT
public:
    explicit EffectADInsertion(QWidget* parent);

    void setVisible(bool visible) override;
};

} // namespace MainEditor_vst_kelta_keltb
