/*
 * Holds the helpers the trees share for event filters, sliding, repainting, picture names and edit
 * flags. TreeFilters and HeldUpdates tie their effect to their own lifetime, whereas the filter
 * functions and EditFlagNotifiers rely on the caller to pair or order the calls.
 */
#include "addons/maineditor/tree/TreeSupport.h"

#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/tree/TreeWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"

#include "widgets/frames/CExpress.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QWidget>

namespace MainEditor_vst_kelta_keltb::TreeSupport {

TreeFilters::TreeFilters(QWidget* tree, TreeWindow* window)
{
    // Without a window the filters are still made, with a null target.
    QWidget* target = window != nullptr ? window->filterTarget() : nullptr;
    edit = std::make_unique<CEditEventFilter>(target, nullptr);
    other = std::make_unique<CTreeOtherEventFilter>(target, nullptr);
    // Only this filter is installed here; the other two are just created for later use.
    tree->installEventFilter(other.get());
    radio = std::make_unique<CTreeRadioEventFilter>(target, nullptr);
}

// Defined here because unique_ptr needs the complete filter types to delete them, and the header
// only declares them.
TreeFilters::~TreeFilters() = default;

void slideOnPress(QObject* tree, QAbstractButton* button, TreeWindow* window)
{
    if (window == nullptr)
        return;
    // With tree as context, the connection ends when the tree is destroyed. The window is captured
    // as a plain pointer, so it must outlive that connection.
    QObject::connect(
        button, &QAbstractButton::pressed, tree, [window] { window->slideToEditArea(); },
        Qt::QueuedConnection);
}

HeldUpdates::HeldUpdates(QWidget* widget) : m_widget(widget), m_held(widget->updatesEnabled())
{
    if (m_held)
        m_widget->setUpdatesEnabled(false);
}

HeldUpdates::~HeldUpdates()
{
    // The widget must still exist at this point.
    if (m_held)
        m_widget->setUpdatesEnabled(true);
}

void installFilterBelow(QWidget* widget, QObject* filter)
{
    // Covers only descendants that exist now; widgets added later need another call.
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(filter);
    widget->installEventFilter(filter);
}

void removeFilterBelow(QWidget* widget, QObject* filter)
{
    widget->removeEventFilter(filter);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->removeEventFilter(filter);
}

QString stateImageName(QString name, bool on)
{
    // For example, "tab_off_1.png" with on set becomes "tab_on_1.png".
    static const QRegularExpression Off(QStringLiteral("_off"));
    static const QRegularExpression On(QStringLiteral("_on"));
    return on ? name.replace(Off, QStringLiteral("_on")) : name.replace(On, QStringLiteral("_off"));
}

void EditFlagNotifiers::create(J7RIMemAPI_vst_kelta_keltb& memapi, QObject* tree)
{
    using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    // SLOT yields a string, so the slot is matched by name at run time, not by the compiler.
    const char* const slot = SLOT(updateEditFlag());
    m_all =
        CSimpleNotifier_vst_kelta_keltb::Create(memapi, tree, QStringLiteral("FEkEditFlag/kAll"), 0, slot);
    m_global =
        CSimpleNotifier_vst_kelta_keltb::Create(memapi, tree, QStringLiteral("FEkEditFlag/kGlobal"), 0, slot);
    m_multi =
        CSimpleNotifier_vst_kelta_keltb::Create(memapi, tree, QStringLiteral("FEkEditFlag/kMulti"), 0, slot);
}

bool EditFlagNotifiers::show(CEditor* page, bool voiceMode) const
{
    // One missing notifier leaves all three LEDs untouched.
    if (page == nullptr || m_all == nullptr || m_global == nullptr || m_multi == nullptr)
        return false;
    page->fileEditFlag()->setVisible(m_all->getValue() != 0);
    page->globalEditFlag()->setVisible(m_global->getValue() != 0);
    page->multiEditFlag()->setVisible(!voiceMode && m_multi->getValue() != 0);
    return true;
}

} // namespace MainEditor_vst_kelta_keltb::TreeSupport
