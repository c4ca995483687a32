#pragma once

// The all-elements page of a part: the element switches and one row per
// element (ElementAllParam) at (30, 42 + 62 i). A part page: setPart binds
// the switches, the voice-pan notifier and all eight rows to the part. The
// rows' pan controls show in voice mode and otherwise only while the part's
// voice pan switch reads on (a switch not read yet counts as off). The page
// forwards refreshes of the wave texts and the wave-library marker to its
// rows. GUI thread only.

#include "addons/maineditor/pages/CPartEditor.h"

#include <QPoint>

#include <array>

class PartPageWindow;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace ElementScaleAll_vst_kelta_keltb {

class ElementAllParam;

class ElementAll : public CPartEditor_vst_kelta_keltb {
    Q_OBJECT
public:
    static constexpr int RowCount = 8;
    static constexpr QPoint ElementParamPosition{30, 42};
    static constexpr int RowStep = 62;

    explicit ElementAll(PartPageWindow* window);

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void setPart(int part) override;
    // Re-reads the wave texts of all rows.
    void refresh() override;
    // Shows (open) or hides the wave-library marker of element's row (0 to
    // 7); another element is ignored.
    void openWaveLibrary(int element, bool open);

    // The rows' pan controls show in voice mode, otherwise while the voice
    // pan switch is on; a switch not read yet (NoValue) is off.
    static bool panControlsShown(bool voiceMode, int voicePan);

    ElementAllParam* row(int element) const { return m_rows.at(element); }

protected slots:
    void widgetShowHide() override;
    void updateMode() override;

private:
    std::array<ElementAllParam*, RowCount> m_rows{};
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_voicePan = nullptr;
};

} // namespace ElementScaleAll_vst_kelta_keltb
