#pragma once

// The centre panel of the main window: the three navigation trees (the
// multi's common settings, a part, the audio-input part) on top of each
// other, of which the one of the current area shows, the edit-mode switch,
// and the information area with its show switch (preference item 519). It
// forwards the window's calls to the trees they concern and claims the copy
// area when the area changes. GUI thread only.

#include "main_editor_addon_export.h"

#include "addons/maineditor/window/MainWindowPanels.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class CBgFrame_vst_kelta_keltb;
class CLabelDisplay_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CTreeOtherEventFilter;

namespace MainEditor_vst_kelta_keltb {

class TreeADFenlink;
class TreeMultiCommon;
class TreePart;
class TreeWindow;

class MAIN_EDITOR_ADDON_EXPORT TreeAndInfo final : public TreeAndInfoPanel {
    Q_OBJECT
public:
    // The centre panel's area: what the shown tree navigates.
    enum Area { CommonArea = 0, PartArea = 1, ADFenlinkArea = 2, NoArea = 3 };
    // The preference item of the information area's visibility.
    static constexpr int InfoVisiblePreference = 519;

    // Takes the window's port; the trees make their pages through it.
    TreeAndInfo(QWidget* parent, std::unique_ptr<TreeWindow> window);
    ~TreeAndInfo() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void setMultiCommon() override;
    void setPart(int part) override;
    void setADFenlink(int part) override;
    void voiceMode(bool on) override;
    void forceUpdatesEnabled() override;
    void refresh() override;
    void saveState(KeepState& state) const override;
    void loadState(const KeepState& state) override;
    QAbstractButton* slideButton() const override;
    bool canCopy() override;
    bool canPaste() override;
    void doCopy() override;
    void doPaste() override;
    void compareMode(bool on) override;
    void arpeggioLibraryOpen(bool on) override;
    void waveLibraryOpen(bool on, int element) override;

    int area() const { return m_area; }
    TreeMultiCommon* treeMultiCommon() const { return m_treeMultiCommon.get(); }
    TreePart* treePart() const { return m_treePart.get(); }
    TreeADFenlink* treeADFenlink() const { return m_treeADFenlink.get(); }
    COnOffButton_vst_kelta_keltb* infoButton() const { return m_infoButton; }
    CLabelDisplay_vst_kelta_keltb* info() const { return m_info; }

public slots:
    // Shows or hides the information text and stores the choice.
    void infoVisible(bool on);

private:
    // Selects the tree of the area first, then steps the others back; no
    // tree for another value.
    void selectTree(int area);
    // Selects the target's tree and claims the copy area when the area changes.
    void switchArea(Area target);

    // Owned, in this order: the window's port, then the trees (they go
    // first), then the filter.
    std::unique_ptr<TreeWindow> m_window;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_area = NoArea;
    CBgFrame_vst_kelta_keltb* m_backdrop = nullptr;
    COnOffButton_vst_kelta_keltb* m_slideScreenButton = nullptr;
    COnOffButton_vst_kelta_keltb* m_infoButton = nullptr;
    CLabelDisplay_vst_kelta_keltb* m_info = nullptr;
    std::unique_ptr<TreeMultiCommon> m_treeMultiCommon;
    std::unique_ptr<TreePart> m_treePart;
    std::unique_ptr<TreeADFenlink> m_treeADFenlink;
    std::unique_ptr<CTreeOtherEventFilter> m_otherEventFilter;
};

} // namespace MainEditor_vst_kelta_keltb
