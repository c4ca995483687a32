#pragma once

// The navigation tree of one part: the element switches, the tab column
// (part common, the eight element tabs or the drum key, all elements) and
// the page buttons. Choosing a page makes it on first use (through the
// window's page maker), binds it to the part and the element or drum key,
// draws the choice with its connector line, shows the page's edit-flag
// LEDs and hands the page to the window. The tree follows the part's voice
// type, the selected drum key and compare mode, keeps its choice in a saved
// state, and copies and pastes whole pages through the clipboard
// (TreePartClipboard.cpp). It owns its pages and deletes them; a page
// deleted by others is made again on its next choice. GUI thread only.

#include "main_editor_addon_export.h"

#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/tree/TreePageMaker.h"
#include "addons/maineditor/tree/TreePartForm.h"
#include "addons/maineditor/tree/TreeSupport.h"

#include "console/addresses/AddressCatalogue.h"
#include "widgets/frames/CBgFrame.h"

#include <QHash>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <memory>

class CElementEditor_vst_kelta_keltb;
class CPartEditor_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {

class TreeWindow;

class MAIN_EDITOR_ADDON_EXPORT TreePart : public CBgFrame_vst_kelta_keltb, public Ui::TreePart {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    // Values kept in the saved state: fixed.
    enum Group { GroupPartCommon = 0, GroupElement = 1, GroupElementAll = 2, GroupNone = 3 };
    enum PartCommonEditor {
        CommonGeneral = 0,
        CommonArpeggiator = 1,
        CommonControlSet = 2,
        CommonLFO = 3,
        CommonEffect = 4,
        CommonNone = 5
    };
    enum ElementEditor {
        OscillatorPitchEditor = 0,
        FilterGroup = 1,
        AmplitudeGroup = 2,
        LFOEQEditor = 3,
        ElementNone = 4
    };
    enum FilterEditor { FilterTypeFEGEditor = 0, FilterScaleEditor = 1, FilterNone = 2 };
    enum AmplitudeEditor { AmplitudeLevelPanAEGEditor = 0, AmplitudeScaleEditor = 1, AmplitudeNone = 2 };
    // What copy and paste act on; the clicks in the tree set it.
    enum CopyTarget {
        CopyPartCommon = 0,
        CopyPartCommonPage = 1,
        CopyElement = 2,
        CopyElementPage = 3,
        CopyElementAll = 4,
        CopyNone = 5
    };

    // The saved choice: seven 32-bit words in the machine's byte order.
    struct KeepState {
        std::int32_t group;
        std::int32_t partCommonEditor;
        std::int32_t elementEditor;
        std::int32_t filterEditor;
        std::int32_t amplitudeEditor;
        std::int32_t element;
        std::int32_t effect;
    };

    // Builds the form, makes the twelve pages (unbound) and shows the part
    // common General page. The window must outlive the tree.
    TreePart(QWidget* parent, TreeWindow* window);
    ~TreePart() override;

    // Binds the drum key spinner, the pages and the notifiers; once.
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);
    void refresh();
    void saveState(KeepState& state) const;
    // Checks the saved buttons and shows their page when the tree is selected.
    void loadState(const KeepState& state);
    bool checkSystemResources() const { return m_window != nullptr; }

    // Copy and paste of the copy target (TreePartClipboard.cpp).
    bool canCopy() const { return m_copyTarget != CopyNone; }
    bool canPaste() const;
    void doCopy();
    void doPaste();

    int part() const { return m_part; }
    int element() const { return m_element; }
    bool isDrumVoice() const { return m_isDrumVoice; }
    bool isSelected() const { return m_isSelected; }
    Group group() const { return static_cast<Group>(m_group); }
    CopyTarget copyTarget() const { return static_cast<CopyTarget>(m_copyTarget); }
    CEditor* currentEditor() const { return m_currentEditor; }
    // The page of a kind (the twelve part pages only): made now when it was
    // never made, with the tree's part, compare look and effect tab; null
    // once deleted by others, until it is shown again.
    CEditor* page(TreePage kind);
    QPoint linkFrom() const { return m_linkFrom; }
    QPoint linkTo() const { return m_linkTo; }
    const QLabel* flashFrame() const { return m_flashFrame; }
    // The picture name each state-drawn widget shows now.
    QString imageName(const QObject* widget) const { return m_imageNames.value(widget); }

public slots:
    // Binds the tree and the shown page to another part.
    void setPart(int part);
    void compareMode(bool on);
    void voiceMode(bool on);
    void arpeggioLibraryOpen(bool on);
    void waveLibraryOpen(bool on, int element = -1);
    void selected(bool checked = true);
    void partCommonSelected(bool checked = true);
    void partElementSelected(bool checked = true);
    void partElementFilterSelected(bool checked = true);
    void partElementAmplitudeSelected(bool checked = true);
    void partElementAllSelected(bool checked = true);
    void partCommonSelectClicked(bool checked = true);
    void partCommonEditorClicked(bool checked = true);
    void partElementSelectClicked(bool checked = true);
    void partElementEditorClicked(bool checked = true);
    void partElementFilterClicked(bool checked = true);
    void partElementAmplitudeClicked(bool checked = true);
    void partElementAllClicked(bool checked = true);
    void assignRelease(QObject* object);
    void clickDrumKey();
    void toggleDrumKey(bool checked);
    void updateVoiceChange(bool force = false);
    void updateEditFlag();
    void updateDrumKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The voice type of a part: kVoiceCommon/kType.
    static constexpr short VoiceTypeElement = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommon::element;
    static constexpr short VoiceTypeParameter = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommon::kType;

    // --- Pages (TreePart.cpp) ---
    // A page is made when it is first shown or asked for, not with the tree.
    CEditor* createPage(TreePage kind);
    // The page of a kind while it exists; null when never made.
    CEditor* madePage(TreePage kind) const;
    void initializeEditor(CEditor* page);
    void assignPartEditor(CPartEditor_vst_kelta_keltb* page, bool force);
    void assignElementEditor(CElementEditor_vst_kelta_keltb* page, bool force);
    // Binds a part page to the part, an element page to the part and element.
    void assignEditor(CEditor* page, bool force);
    void setEditorPartElement();
    // The element (0 to 7) or, for a drum voice, the drum key element pages bind to.
    int boundElement() const;
    void link(QWidget* from, QWidget* to);
    void makeConnections();
    void installFilters();
    void suspendForChange();
    void resumeAfterChange();
    void layoutForVoiceType();

    // --- Selection and status (TreePartSelection.cpp) ---
    void rememberEffectTab();
    void claimCopyArea();
    void editorSelected(PartCommonEditor editor);
    void editorSelected(ElementEditor editor);
    void editorSelected(FilterEditor editor);
    void editorSelected(AmplitudeEditor editor);
    void editorSelected(Group group);
    void showElementPage(int elementEditor, int subEditor, TreePage kind, QWidget* linkTo);
    void handOver();
    int getSelectedElement(CRadioButton_vst_kelta_keltb** button) const;
    void buttonStateChange(CRadioButton_vst_kelta_keltb* button, bool on, bool shown);
    void labelStateChange(CExpress* label, bool on, bool checked);
    void frameStateChange(CBgFrame_vst_kelta_keltb* frame, bool on, bool shown);
    // The new picture name, or empty when the widget already shows it.
    QString stateImage(const QObject* widget, bool on, bool shown);
    void updateCompareMask();
    bool arrowKey(QObject* watched, int key);

    // --- Copy and paste (TreePartClipboard.cpp) ---
    struct CopyPlan;
    CopyPlan copyPlan() const;
    bool readPage(TreePage kind, QHash<QString, QVariant>& parameters);
    // The number of values written; -1 when the page could not be had.
    int writePage(TreePage kind, const QHash<QString, QVariant>& parameters, bool modeMismatch);
    void flashWidget(QWidget* widget, const QRect& rect);
    void warnNoPage();

    TreeWindow* const m_window;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_part = 0;
    int m_element = 0;
    int m_effectSelect = 0;
    bool m_isSelected = false;
    bool m_isCompareMode = false;
    bool m_isDrumVoice = false;
    bool m_isSettingPart = false;
    // Whether layoutForVoiceType() has laid the tree out for m_isDrumVoice.
    bool m_laidOut = false;
    // Whether the link layer shows the line from m_linkFrom to m_linkTo.
    bool m_linkDrawn = false;
    QPointer<CEditor> m_currentEditor;
    QPointer<CEditor> m_suspendedEditor;
    CRadioButton_vst_kelta_keltb* m_currentElementButton = nullptr;
    QLabel* m_normalSwitchMask = nullptr;
    QLabel* m_drumSwitchMask = nullptr;
    CSimpleNotifier* m_selectElementNotifier = nullptr;
    TreeSupport::EditFlagNotifiers m_editFlags;
    CSimpleNotifier* m_editFlagVoiceNotifier = nullptr;
    CSimpleNotifier* m_voiceChangeNotifier = nullptr;
    int m_copyTarget = CopyNone;
    int m_group = GroupNone;
    int m_partCommonEditor = CommonNone;
    int m_elementEditor = ElementNone;
    int m_filterEditor = FilterNone;
    int m_amplitudeEditor = AmplitudeNone;
    QHash<QObject*, int> m_editorPart;
    QHash<QObject*, int> m_editorElement;
    QPoint m_linkFrom;
    QPoint m_linkTo;
    int m_flashTimerId = 0;
    QPointer<CExpress> m_linkLayer;
    QPointer<QLabel> m_flashFrame;
    QHash<const QObject*, QString> m_imageNames;
    QHash<const QObject*, bool> m_imageShown;
    // Owned: the twelve pages by kind, then the filters; the pages go first.
    TreeSupport::TreeFilters m_filters;
    std::array<QPointer<CEditor>, 12> m_pages;
    std::array<bool, 12> m_pageMade{};
};

} // namespace MainEditor_vst_kelta_keltb
