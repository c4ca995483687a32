#pragma once

// Where the tone sources of the part's voice go: per element of a normal
// voice (or for the selected drum key of a drum voice) a switch and three
// output buttons A, B and Thru whose arrows are lit while the element is
// switched on; the drum view adds the key's name and its sends. The page
// reports the switch changes. GUI thread only.

#include "main_editor_addon_export.h"
#include "widgets/frames/CBgFrame.h"

#include <array>

class CPopupDial_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// The arrows of the three outputs (A, B, Thru), off and on.
class OutputArrows {
public:
    OutputArrows();
    // Gives the row of A, B and Thru buttons the arrows of the switch state.
    void apply(const std::array<CRadioButton_vst_kelta_keltb*, 3>& row, bool on) const;

private:
    std::array<std::array<QPixmap, 3>, 2> m_arrows; // [on][A, B, Thru]
};

class MAIN_EDITOR_ADDON_EXPORT EffectElementOutNormal : public CBgFrame_vst_kelta_keltb {
    Q_OBJECT
public:
    static constexpr int ElementCount = 8;

    explicit EffectElementOutNormal(QWidget* parent);

    void setElementSw(int element, bool on);

    const std::array<CRadioButton_vst_kelta_keltb*, 3>& outputs(int element) const { return m_outputs[element]; }

private:
    OutputArrows m_arrows;
    std::array<std::array<CRadioButton_vst_kelta_keltb*, 3>, ElementCount> m_outputs{};
    std::array<bool, ElementCount> m_switches{};
};

class MAIN_EDITOR_ADDON_EXPORT EffectElementOutDrum : public CBgFrame_vst_kelta_keltb {
    Q_OBJECT
public:
    explicit EffectElementOutDrum(QWidget* parent);

    void setElementSw(bool on);
    void setEffectSendVisible(bool visible);

    const std::array<CRadioButton_vst_kelta_keltb*, 3>& outputs() const { return m_outputs; }
    CTextSlider_vst_kelta_keltb* textDrumKey = nullptr;
    CPopupDial_vst_kelta_keltb* dialChorusSend = nullptr;
    CTextSlider_vst_kelta_keltb* textChorusSend = nullptr;
    CPopupDial_vst_kelta_keltb* dialReverbSend = nullptr;
    CTextSlider_vst_kelta_keltb* textReverbSend = nullptr;

private:
    OutputArrows m_arrows;
    std::array<CRadioButton_vst_kelta_keltb*, 3> m_outputs{};
    bool m_switch = false;
};

} // namespace MainEditor_vst_kelta_keltb
