#pragma once

// The control set page of a part: the receive switches (mixing mode only;
// the controller switches only while control change is received) and the
// six controller sets, whose element switches apply to destinations 73 to
// 100 and whose depth graphs and scales follow their sources. Source and
// destination texts are read again when the controller settings, the
// insertion effect types or the voice type change. GUI thread only.

#include "addons/maineditor/pages/CPartEditor.h"

class CDepth_vst_kelta_keltb;
class CLabelDisplay_vst_kelta_keltb;
class PartPageWindow;

namespace PartCommon_vst_kelta_keltb {

class PartCommonControlSet : public CPartEditor_vst_kelta_keltb {
    Q_OBJECT
public:
    explicit PartCommonControlSet(PartPageWindow* window);

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    // Binds, draws every set's scale and graph type once, then shows and
    // hides.
    void setPart(int part) override;
    QStringList excludeDiffModeCopyParameterList() const override;

    // 0 bipolar, 1 unipolar, 2 any unknown source.
    static int searchGraphType(int source);

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;
    void updateControlNumber();
    void updateInsertionParam();

private:
    void changedControlSource(int set, int source);
    void drawScale(CDepth_vst_kelta_keltb* graph, CLabelDisplay_vst_kelta_keltb* left,
                   CLabelDisplay_vst_kelta_keltb* centre, CLabelDisplay_vst_kelta_keltb* right, int source);
    void refreshPopups(const char* stem);
};

} // namespace PartCommon_vst_kelta_keltb
