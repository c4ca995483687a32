#pragma once

#include "addons/maineditor/pages/EditFlagLamps.h"
#include "widgets/frames/CBgFrame.h"

#include <QColor>
#include <QRect>
#include <QStringList>

#include <array>

class CExpress;
namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}
class J7RIMemAPI_vst_kelta_keltb;
class PageWindow;
class QLabel;

// The base of every edit page that the main window shows in its page frame.
// It keeps the window and the memory API, covers the page with a mask while
// a compare runs, makes the four edit-flag LEDs on first request, follows
// the instrument's voice mode, and counts nested suspensions of the page's
// repainting; a shown page's controls take Tab in reading order. The hooks (refresh, copy and paste, show and hide of
// mode-dependent widgets) do nothing here; pages override them and call the
// base where it works. A page is made without a parent widget: the window
// gives it one while it shows it and detaches it, keeping it, when another
// page takes its place. GUI thread only.
class CEditor : public CBgFrame_vst_kelta_keltb {
    Q_OBJECT
public:
    // Colours of the mask: white during a mixing compare, blue during a
    // voice compare, both half transparent, turned by the page's hue.
    static const QColor MultiCompareColor;
    static const QColor VoiceCompareColor;
    explicit CEditor(PageWindow* window);
    ~CEditor() override;

    // Keeps the memory API, binds every bound widget of the page with no
    // part, block or element (pages whose addresses carry fixed prefixes),
    // and follows the instrument's mode from now on.
    virtual void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);
    // Reloads what the model does not push (after a bulk transfer).
    virtual void refresh() {}
    // Shows the compare mask in the colour of the window's compare kind
    // (on) or hides it, and takes or gives back key input of the whole page.
    virtual void compareMode(bool on);
    virtual bool canCopy() { return false; }
    virtual bool canPaste() { return false; }
    virtual void doCopy() {}
    virtual void doPaste() {}

    // Nesting count of suspensions: the first increment stops repainting,
    // the decrement to 0 (or an unbalanced one) resumes it and repaints the
    // page at the next pass of the event loop, with whatever else changed
    // meanwhile. Showing the page resets the count and resumes.
    void incUpdatesEnabled();
    void decUpdatesEnabled();
    int updateSuspensionDepth() const { return m_updateDepth; }

    // The edit-flag LEDs, made hidden on first request. While any is
    // shown the page writes their caption before the first shown one; while
    // the pointer rests on a shown one the window's information area tells
    // what it means.
    CExpress* fileEditFlag();
    CExpress* globalEditFlag();
    CExpress* multiEditFlag();
    CExpress* voiceEditFlag();
    // The lamps' caption, made with the first lamp (null before).
    const CExpress* editFlagCaption() const { return m_editFlagCaption; }

    PageWindow* mainWindow() const { return m_mainWindow; }
    J7RIMemAPI_vst_kelta_keltb* memapi() const { return m_memapi; }
    bool voiceMode() const { return m_voiceMode; }
    bool keepWhenReplaced() const { return m_keepWhenReplaced; }
    bool isCompareMaskShown() const;
    const QLabel* compareMask() const { return m_compareMask; }
    // The mask itself, for a page that puts its own widgets on it.
    QLabel* compareMask() { return m_compareMask; }

protected slots:
    virtual void suspendUpdate();
    virtual void restartUpdate();
    // Shows or hides the widgets that depend on mode, voice type or part.
    virtual void widgetShowHide() {}
    // Voice mode follows the instrument's mode ("00kEditorState/kMode" 0).
    virtual void updateMode();

protected:
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab follow the page's reading order as it stands now,
    // with the controls a setting showed meanwhile.
    bool focusNextPrevChild(bool next) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The mode notifier made and the mode read: the part of initialize
    // that every page base runs.
    void followMode(J7RIMemAPI_vst_kelta_keltb* memapi);
    // Redraws a shown mask for a new binding.
    void renewCompareMask();

    PageWindow* m_mainWindow;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    bool m_keepWhenReplaced = true;
    bool m_voiceMode = false;

private:
    CExpress* editFlag(EditFlagLamps::Kind kind);
    // Shows the caption before the first shown lamp, or hides it.
    void placeEditFlagCaption();
    // Tells the window about the shown lamp under the point, or that the
    // pointer left the one it told about.
    void explainLampAt(const QPoint& at);

    QLabel* m_compareMask;
    std::array<CExpress*, EditFlagLamps::KindCount> m_editFlags{};
    CExpress* m_editFlagCaption = nullptr;
    // The lamp the window's information area tells about; -1: none.
    int m_explainedLamp = -1;
    int m_updateDepth = 0;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_modeNotifier = nullptr;
};
