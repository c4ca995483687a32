#pragma once

// The navigation tree of the multi's common settings: in mixing mode two
// tabs, global settings (controller assign) and multi common (effect,
// master effect/EQ); in voice mode one group with master effect/EQ and
// controller assign. Choosing an entry makes its page on first use, draws
// the connector line, swaps the entries' pictures between their selected
// and unselected looks, and hands the page to the window. It shows the
// page's edit-flag LEDs, passes compare mode on, and keeps its choice in a
// saved state. It owns its pages. GUI thread only.

#include "main_editor_addon_export.h"

#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/tree/TreeSupport.h"
#include "widgets/frames/CBgFrame.h"

#include <QHash>
#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>

class CExpress;
class COnOffButton_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;
class QFrame;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

class Ui_TreeMultiCommon {
public:
    QFrame* selectGlobalSettingsMultiCommon;
    CRadioButton_vst_kelta_keltb* selectGlobalSettings;
    CRadioButton_vst_kelta_keltb* selectMultiCommon;
    COnOffButton_vst_kelta_keltb* selectVoiceMode;
    QFrame* treeGlobalSettingsSelect;
    CRadioButton_vst_kelta_keltb* selectGlobalSettingsMasterFXEQ;
    CRadioButton_vst_kelta_keltb* selectGlobalSettingsControllerAssign;
    CBgFrame_vst_kelta_keltb* frameMultiModeControllerAssign;
    COnOffButton_vst_kelta_keltb* selectMultiModeControllerAssign;
    QFrame* treeMultiCommonSelect;
    CRadioButton_vst_kelta_keltb* selectMultiCommonEffect;
    CRadioButton_vst_kelta_keltb* selectMultiCommonMasterFXEQ;

    void setupUi(CBgFrame_vst_kelta_keltb* form);
};

namespace Ui {
class TreeMultiCommon : public Ui_TreeMultiCommon {};
} // namespace Ui

namespace MainEditor_vst_kelta_keltb {

class TreeWindow;
enum class TreePage;

class MAIN_EDITOR_ADDON_EXPORT TreeMultiCommon : public CBgFrame_vst_kelta_keltb, public Ui::TreeMultiCommon {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    enum GlobalSettingsEditor { GlobalMasterFXEQ = 0, GlobalControllerAssign = 1, GlobalNone = 2 };
    enum MultiCommonEditor { MultiEffect = 0, MultiMasterFXEQ = 1, MultiNone = 2 };

    struct KeepState {
        std::int32_t tab;
        std::int32_t globalSettingsEditor;
        std::int32_t multiCommonEditor;
        std::int32_t effectSelect;
    };

    // Makes the three pages, the mixing-mode layout and the global
    // settings tab. The window must outlive the tree.
    TreeMultiCommon(QWidget* parent, TreeWindow* window);
    ~TreeMultiCommon() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);
    void refresh();
    void saveState(KeepState& state) const;
    void loadState(const KeepState& state);

    int tab() const { return m_tab; }
    CEditor* currentEditor() const { return m_currentEditor; }
    QPoint linkFrom() const { return m_linkFrom; }
    QPoint linkTo() const { return m_linkTo; }

public slots:
    void compareMode(bool on);
    void voiceMode(bool on);
    void selected(bool checked = true);
    void globalSettingsSelected(bool checked = true);
    void multiCommonSelected(bool checked = true);
    void globalSettingsClicked(bool checked = true);
    void multiCommonClicked(bool checked = true);
    void updateEditFlag();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum PageSlot { EffectPage, MasterFXEQPage, ControllerAssignPage };

    CEditor* createPage(PageSlot slot);
    void rememberEffect();
    void editorSelected(GlobalSettingsEditor editor);
    void editorSelected(MultiCommonEditor editor);
    void showPage(int tab, PageSlot slot, QWidget* from, QWidget* to);
    void noPage();
    void handOver();
    void buttonStateChange(CRadioButton_vst_kelta_keltb* button, bool on);
    void frameStateChange(CBgFrame_vst_kelta_keltb* frame, bool on);
    QString swappedImage(const QObject* widget, bool on);
    void link(QWidget* from, QWidget* to);

    TreeWindow* const m_window;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    bool m_isSelected = false;
    int m_effectSelect = 2;
    bool m_isCompareMode = false;
    QPointer<CEditor> m_currentEditor;
    TreeSupport::EditFlagNotifiers m_editFlags;
    int m_tab = 2;
    int m_globalSettingsEditor = GlobalNone;
    int m_multiCommonEditor = MultiNone;
    QPoint m_linkFrom;
    QPoint m_linkTo;
    QPointer<CExpress> m_linkLayer;
    QHash<const QObject*, QString> m_imageNames;
    // Owned: the filters, then the pages (effect, master effect/EQ,
    // controller assign); the pages go first.
    TreeSupport::TreeFilters m_filters;
    std::array<QPointer<CEditor>, 3> m_pages;
};

} // namespace MainEditor_vst_kelta_keltb
