/*
 * Makes the controls that an HvmEditor paints itself visible to screen readers, as they are not
 * widgets Qt could find. While at least one DrawnControlsAccess exists, a factory is installed
 * that gives each HvmEditor an accessible interface. That interface lists the real child widgets
 * first and then one child for each reachable control. A drawn child stores only its position and
 * looks the control up again on every question, so it follows page changes and does not hold on to
 * a deleted control.
 */
#include "addons/effects/wlib/host/DrawnControlsAccessible.h"

#include "addons/effects/wlib/gui/Control.h"
#include "addons/effects/wlib/gui/Dial.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/gui/Slider.h"
#include "addons/effects/wlib/gui/TextEdit.h"
#include "addons/effects/wlib/host/HvmEditor.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <array>
#include <mutex>
#include <vector>

namespace WLib_vst_kelta_keltb {

namespace {

// The controls a person can reach: shown, taking the mouse, bound to a
// parameter; pictures are no controls.
std::vector<WControl*> reachableControls(const HvmEditor& editor)
{
    std::vector<WControl*> controls;
    const WGuiEditor* page = editor.guiEditor();
    // Without a page or its storage there is nothing to name, and the editor then has no drawn
    // children.
    if (page == nullptr || page->ParameterStorage() == nullptr)
        return controls;
    const long parameters = page->ParameterStorage()->GetNumParameters();
    for (long i = 0; i < page->GetNumControls(); ++i) {
        // The tag is used as a parameter index later on, so tags below 0 or past the last
        // parameter are left out here. The order of the page is kept, because a control's position
        // in this list is its identity for the accessible children.
        WControl* control = page->GetControl(i);
        if (control != nullptr && control->IsShow() && control->GetMouseEnabled() && control->GetTag() >= 0 &&
            control->GetTag() < parameters && dynamic_cast<WPicture*>(control) == nullptr)
            controls.push_back(control);
    }
    return controls;
}

// Any control that matches none of the tests, such as a menu, is reported as a slider.
QAccessible::Role roleOf(WControl& control)
{
    if (dynamic_cast<WToggleSwitch*>(&control) != nullptr)
        return QAccessible::CheckBox;
    if (dynamic_cast<WTextEdit*>(&control) != nullptr)
        return QAccessible::EditableText;
    if (dynamic_cast<WDial_vst_kelta_keltb*>(&control) != nullptr)
        return QAccessible::Dial;
    return QAccessible::Slider;
}

// The n-th reachable control of the editor, as it is at the moment asked.
class DrawnControlAccessible : public QAccessibleInterface {
public:
    DrawnControlAccessible(HvmEditor* editor, int index) : m_editor(editor), m_index(index) {}

    bool isValid() const override { return control() != nullptr; }
    // There is no QObject behind a drawn control, so Qt cannot find the interface by object, and
    // it has to be registered by hand in drawn().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_editor != nullptr ? m_editor->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // The QPointer turns null once the widget is gone, and the query then gives null as well.
        return QAccessible::queryAccessibleInterface(m_editor.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override
    {
        WControl* shown = control();
        return shown != nullptr ? roleOf(*shown) : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An interface may outlive its control, for example after a change to a page with fewer
        // controls. It is marked invalid then, and may become valid again on a later page.
        state.invalid = control() == nullptr;
        state.focusable = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        WControl* shown = control();
        if (shown == nullptr)
            return {};
        // The length given leaves room for the closing zero.
        std::array<char, 128> words{};
        // The name belongs to the parameter, while the value is the control's normalized value
        // turned into the text a person would see. Other kinds of text are empty. Trimming removes
        // blanks around the words.
        if (kind == QAccessible::Name)
            shown->ParameterStorage()->GetParameterName(shown->GetTag(), words.data(), long(words.size()) - 1);
        else if (kind == QAccessible::Value)
            shown->NormalizedToDisplay(shown->GetValue(), words.data(), long(words.size()) - 1);
        else
            return {};
        return QString::fromUtf8(words.data()).trimmed();
    }

    QRect rect() const override
    {
        WControl* shown = control();
        if (shown == nullptr)
            return {};
        WRect frame;
        WPoint offset;
        shown->GetSize(frame);
        shown->GetEditorOffset(offset);
        // The frame is relative to the view around the control, and the offset moves it to the
        // editor's corner: a frame of 10,10,30,20 in a view at (100, 50) becomes x 110, y 60, 20
        // wide and 10 high. Qt expects screen coordinates, hence the mapping below.
        const QRect local(int(offset.x + frame.left), int(offset.y + frame.top),
                          int(frame.right - frame.left), int(frame.bottom - frame.top));
        return QRect(m_editor->mapToGlobal(local.topLeft()), local.size());
    }

private:
    WControl* control() const
    {
        if (m_editor == nullptr)
            return nullptr;
        // The list is built anew on each call, as controls can be hidden, disabled or replaced
        // between two questions. The result should be used at once and not stored.
        const std::vector<WControl*> controls = reachableControls(*m_editor);
        return m_index < int(controls.size()) ? controls[std::size_t(m_index)] : nullptr;
    }

    QPointer<HvmEditor> m_editor;
    int m_index;
};

// The host widget with its drawn controls after its child widgets.
class HvmEditorAccessible : public QAccessibleWidget {
public:
    explicit HvmEditorAccessible(HvmEditor* editor) : QAccessibleWidget(editor, QAccessible::Client) {}
    ~HvmEditorAccessible() override
    {
        // Deleting by id removes an interface from Qt's cache and frees it, so the pointers in
        // m_drawn must not be deleted as well.
        for (const QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(reachableControls(editor()).size());
    }
    QAccessibleInterface* child(int index) const override
    {
        // With 2 child widgets and 3 controls, indexes 0 and 1 go to the base class, 2 to 4 are
        // the drawn places 0 to 2, and 5 gives null. childCount and indexOfChild have to use the
        // same order.
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        if (index - widgets >= int(reachableControls(editor()).size()))
            return nullptr;
        return drawn(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A place kept from a fuller page is no child at the moment, so it is skipped and left to
        // the base class.
        for (std::size_t i = 0; i < m_drawn.size(); ++i)
            if (m_drawn[i] == child && m_drawn[i]->isValid())
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point and the rectangles are both in screen coordinates. Where children overlap, the
        // first one wins, so a real widget comes before a drawn control.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* face = child(i);
            if (face != nullptr && face->rect().contains(x, y))
                return face;
        }
        return nullptr;
    }

private:
    // The cast holds because the factory creates this class for an HvmEditor only.
    HvmEditor& editor() const { return *static_cast<HvmEditor*>(widget()); }

    // One interface a place, registered with Qt's cache once and kept.
    QAccessibleInterface* drawn(int index) const
    {
        // Places are filled without gaps, so asking for place 2 first also makes 0 and 1, and an
        // entry's index always equals the index its interface was given. The list never shrinks,
        // which keeps pointers handed out earlier usable.
        while (int(m_drawn.size()) <= index) {
            auto* face = new DrawnControlAccessible(&editor(), int(m_drawn.size()));
            m_ids.push_back(QAccessible::registerAccessibleInterface(face));
            m_drawn.push_back(face);
        }
        return m_drawn[std::size_t(index)];
    }

    mutable std::vector<QAccessibleInterface*> m_drawn; // owned by Qt's cache
    // Filled in step with m_drawn, one id for each entry; both are mutable because child() is
    // const and creates interfaces on demand.
    mutable std::vector<QAccessible::Id> m_ids;
};

// Returning null for other objects lets Qt go on to its other factories.
QAccessibleInterface* hvmEditorInterface(const QString&, QObject* object)
{
    auto* editor = qobject_cast<HvmEditor*>(object);
    return editor != nullptr ? new HvmEditorAccessible(editor) : nullptr;
}

// The host widgets alive in this library (each add-on has its own copy).
std::mutex holdersLock;
int holders = 0; // guarded by holdersLock

} // namespace

// Only the step from 0 to 1 installs the factory; further holders just raise the count. The lock
// covers the count and the installation together, so another thread cannot remove the factory in
// between.
DrawnControlsAccess::DrawnControlsAccess()
{
    const std::lock_guard<std::mutex> lock(holdersLock);
    if (holders++ == 0)
        QAccessible::installFactory(hvmEditorInterface);
}

// The last holder removes the factory. Qt keeps a plain function pointer, which would dangle if
// the add-on's library were unloaded with the factory still installed.
DrawnControlsAccess::~DrawnControlsAccess()
{
    const std::lock_guard<std::mutex> lock(holdersLock);
    if (--holders == 0)
        QAccessible::removeFactory(hvmEditorInterface);
}

} // namespace WLib_vst_kelta_keltb
