#pragma once

#include "addons/effects/reverb/ReverbGraph.h"
#include "addons/effects/wlib/gui/GuiEditor.h"

#include <vector>

namespace HvmReverb_vst_kelta_keltb {

// What the hall and the room page differ in: the caption row of the
// effect's name and the graph's starting values.
struct ReverbVariant {
    long nameTag; // 1009 hall, 1010 room
    const SReverbParam* graphStart;
};
extern const ReverbVariant kHallVariant;
extern const ReverbVariant kRoomVariant;

// The reverb page: nine sliders, each with its value beside it, the
// envelope graph and a display that names the parameter being moved with
// its value, returning to the effect's name 1.5 s after the last change.
// 312 × 166 pixels.
class WHVM_ReverbEditor : public WOldGuiEditor {
public:
    WHVM_ReverbEditor(WEditorWrapper* wrapper, const ReverbVariant& variant);

    void ListenToValueChanged(long index, float value) override;
    void Open() override;
    void Close() override;
    void Idle(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    // Also while a change waits for the display or the display waits to
    // return to the effect's name.
    bool HasIdleWork() const override;

    virtual void CreateRevName();
    virtual void CreateGraph();
    virtual void CreateAllSlider();
    virtual void CreateSlider(long tag, long backId, long knobId, long x, long y, long width, long height,
                              long knobWidth, long knobHeight, WPoint backOffset);
    // One value text a slider, shown from the start.
    virtual void CreateSliderValues();
    virtual void CreateAllTextEdit();
    virtual void CreateParamText(long tag);
    virtual void CreateParamName(long tag);
    virtual void UpdatePrmText(unsigned long time);

    WHVM_ReverbGraph* Graph() const { return m_graph; }
    // The parameter whose caption and value the display shows, −2 for the name.
    long ShownIndex() const { return m_shownIndex; }

private:
    void showOnly(std::vector<WControl*>& list, long position);

    const ReverbVariant& m_variant;
    std::vector<WControl*> m_captions; // the editor's panes
    std::vector<WControl*> m_values;
    WControl* m_cover = nullptr;
    WControl* m_effectName = nullptr;
    bool m_changed = false;
    long m_lastChanged = -2;
    long m_shownIndex = -2;
    unsigned long m_changeTime = 0;
    WHVM_ReverbGraph* m_graph = nullptr;
};

} // namespace HvmReverb_vst_kelta_keltb
