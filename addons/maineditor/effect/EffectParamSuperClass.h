#pragma once

#include "addons/maineditor/effect/EffectParamForm.h"

#include "main_editor_addon_export.h"
#include "widgets/frames/CBgFrame.h"

#include <QPointer>
#include <QUuid>

#include <map>
#include <utility>

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// The panel that edits one effect block: category, type and preset at the
// left, and at the right either the sixteen generic parameter cells, each
// titled with its parameter's name and hidden where the type names none, or
// the editor of a modelled-effect add-on for the chosen type, opened through
// the shell's client services and embedded in the parameter area. The
// variants choose the block (setElement) and fill the add-on table.
//
// A type change is applied 10 ms after the last of a burst. While a variant
// re-addresses the panel (reassign), a type change arriving from the walk
// only marks itself: the walk must not delete the add-on editor whose
// notifiers it is re-binding; the variant applies it once after the walk.
//
// The panel owns the embedded editor: it deletes it on a type change, when
// it is hidden and when it is destroyed, so a hidden panel never holds one.
// GUI thread only.
class MAIN_EDITOR_ADDON_EXPORT EffectParamSuperClass : public CBgFrame_vst_kelta_keltb,
                                                       public Ui_EffectParamSuperClass {
    Q_OBJECT
public:
    static constexpr int TypeChangeDelayMs = 10;

    explicit EffectParamSuperClass(QWidget* parent);
    ~EffectParamSuperClass() override;

    // Binds the panel with no part, block or channel and fills the type list.
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);
    // The block prefix of every named address of the panel.
    void setElement(const QString& element);
    // Type value → (add-on, editor id); the first row of a type stays.
    void appendAddOn(int type, const QUuid& addOn, int editorId);
    // Generic cells or the add-on editor for the current type; nothing
    // while unbound or hidden.
    void typeChange();

    QWidget* addOnEditor() const { return m_addOnEditor; }
    bool typeChangePending() const { return m_typeTimerId != 0; }

public slots:
    void typeChangeRequest();

protected:
    // Binds the embedded editor's notifiers; here with no part or block.
    virtual void assignAddOn();
    // Runs walk with re-addressing marked; true when the type changed
    // during it.
    template <class Walk> bool reassign(Walk walk)
    {
        m_reassigning = true;
        m_typeChangedWhileReassigning = false;
        walk();
        m_reassigning = false;
        return m_typeChangedWhileReassigning;
    }

    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;

private:
    void stopTypeTimer();
    void deleteAddOnEditor();
    bool openAddOnEditor(QWidget** editor) const;
    void showGenericCells();

    bool m_reassigning = false;
    bool m_typeChangedWhileReassigning = false;
    int m_typeTimerId = 0;
    QPointer<QWidget> m_addOnEditor;
    std::map<int, std::pair<QUuid, int>> m_addOnTable;
};

} // namespace MainEditor_vst_kelta_keltb
