/*
 * Keeps open popups and hovered targets in two lists ordered by time and works out the handle
 * afresh from their last entries after each change. Closing or leaving the latest therefore falls
 * back to the one before it.
 */
#include "addons/maineditor/partcommon/HandleTargets.h"

#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"

#include <QEvent>

namespace PartCommon_vst_kelta_keltb {

HandleTargets::HandleTargets(QObject* page, std::function<void(int)> spotlight, std::function<void(int)> changed)
    : QObject(page), m_spotlight(std::move(spotlight)), m_changed(std::move(changed))
{
}

void HandleTargets::appendHandleTarget(CPopupDial_vst_kelta_keltb* dial, int handleIndex)
{
    m_targets.insert(dial, handleIndex);
    dial->installEventFilter(this);
    connect(dial, &CPopupDial_vst_kelta_keltb::popupOpened, this, &HandleTargets::targetPopupOpened);
    connect(dial, &CPopupDial_vst_kelta_keltb::popupClosed, this, &HandleTargets::targetPopupClosed);
}

void HandleTargets::appendHandleTarget(CTextSlider_vst_kelta_keltb* text, int handleIndex)
{
    m_targets.insert(text, handleIndex);
    text->installEventFilter(this);
}

// Changes only the map; the event filter and popup connections come from appendHandleTarget.
void HandleTargets::changeTargetHandle(QWidget* target, int handleIndex) { m_targets.insert(target, handleIndex); }

bool HandleTargets::isTarget(const QObject* object) const
{
    // The widget check must precede the cast; the const_cast only matches the map's key type.
    return object != nullptr && object->isWidgetType() &&
           m_targets.contains(static_cast<QWidget*>(const_cast<QObject*>(object)));
}

bool HandleTargets::eventFilter(QObject* watched, QEvent* event)
{
    if (!isTarget(watched))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A repeated Enter keeps the target's place, and a Leave counts only if the target was listed.
    if (event->type() == QEvent::Enter && !m_hovered.contains(widget)) {
        m_hovered.append(widget);
        updateTargetHandle();
    } else if (event->type() == QEvent::Leave && m_hovered.removeAll(widget) > 0) {
        updateTargetHandle();
    }
    return false;
}

void HandleTargets::targetPopupOpened(CPopupDial_vst_kelta_keltb* dial)
{
    if (!m_targets.contains(dial) || m_openPopups.contains(dial))
        return;
    m_openPopups.append(dial);
    updateTargetHandle();
}

void HandleTargets::targetPopupClosed(CPopupDial_vst_kelta_keltb* dial)
{
    if (!m_targets.contains(dial) || m_openPopups.removeAll(dial) == 0)
        return;
    updateTargetHandle();
}

void HandleTargets::updateTargetHandle()
{
    QWidget* target = nullptr;
    // With a popup open for handle 2, entering a target of handle 3 changes nothing; once the
    // popup closes, 3 gets the spotlight if still hovered.
    if (!m_openPopups.isEmpty())
        target = m_openPopups.last();
    else if (!m_hovered.isEmpty())
        target = m_hovered.last();
    const int handle = target != nullptr ? m_targets.value(target) : -1;
    if (handle == m_currentHandle)
        return;
    // Stored before the callbacks run, so currentHandle() already gives them the new value.
    m_currentHandle = handle;
    m_spotlight(handle);
    if (m_changed)
        m_changed(handle);
}

} // namespace PartCommon_vst_kelta_keltb
