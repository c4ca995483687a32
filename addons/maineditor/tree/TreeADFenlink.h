#pragma once

// The navigation tree of the audio-input part: its one page, the part's
// effect page, made and bound when the tree is first selected (once the
// window has finished starting up) and handed to the window whenever the
// tree is selected. It forwards
// the part, compare mode and refresh to the page, keeps the page's effect
// tab across hiding and in its saved state, and shows the page's edit-flag
// LEDs. It owns its page. GUI thread only.

#include "main_editor_addon_export.h"

#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/tree/TreeSupport.h"
#include "widgets/frames/CBgFrame.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class COnOffButton_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

class Ui_TreeADFenlink {
public:
    COnOffButton_vst_kelta_keltb* selectADFenlink;
    COnOffButton_vst_kelta_keltb* selectADFenlinkEffect;

    void setupUi(CBgFrame_vst_kelta_keltb* form);
};

namespace Ui {
class TreeADFenlink : public Ui_TreeADFenlink {};
} // namespace Ui

namespace MainEditor_vst_kelta_keltb {

class TreeWindow;

class MAIN_EDITOR_ADDON_EXPORT TreeADFenlink : public CBgFrame_vst_kelta_keltb, public Ui::TreeADFenlink {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    // The page's effect tab.
    struct KeepState {
        std::int32_t effectSelect;
    };

    // The window must outlive the tree.
    TreeADFenlink(QWidget* parent, TreeWindow* window);
    ~TreeADFenlink() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);
    void refresh();
    void saveState(KeepState& state) const;
    void loadState(const KeepState& state);

    // Null until the tree was first selected.
    CEditor* effectPage() const { return m_effectPage; }
    int part() const { return m_part; }

public slots:
    void setPart(int part);
    void compareMode(bool on);
    void voiceMode(bool on);
    void selected(bool checked = true);
    void updateEditFlag();

private:
    void createADFenlinkEffect();

    TreeWindow* const m_window;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_part = -1;
    int m_effectSelect = 0;
    bool m_compare = false;
    QPointer<CEditor> m_currentEditor;
    TreeSupport::EditFlagNotifiers m_editFlags;
    // Owned: the filters, then the page; the page goes first.
    TreeSupport::TreeFilters m_filters;
    QPointer<CEditor> m_effectPage;
};

} // namespace MainEditor_vst_kelta_keltb
