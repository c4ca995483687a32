/*
 * Selects what a strip shows before its context menu opens. The part and audio-input filters climb
 * from the clicked object to a strip of their kind and act only while their own tab is active,
 * whereas the multi and voice filters ask whether the click lies in the frame given to
 * setStripFrame. These four do nothing without a main window.
 */
#include "addons/maineditor/filters/CBarEventFilter.h"

#include "addons/maineditor/filters/ContextMenuWindow.h"

#include <QFrame>

namespace {

// The first strip of the kind at or above object, or null.
const PartStrip* enclosingStrip(QObject* object, PartStrip::Kind kind)
{
    // A strip of another kind doesn't end the search; it goes on through the parents.
    for (QObject* at = object; at != nullptr; at = at->parent()) {
        const auto* strip = dynamic_cast<const PartStrip*>(at);
        if (strip != nullptr && strip->stripKind() == kind)
            return strip;
    }
    return nullptr;
}

} // namespace

CBarEventFilter::CBarEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, MainEditorMenu::Place::MixerBar)
{
}

bool CBarEventFilter::liesInStripFrame(QObject* object) const
{
    // The QPointer turns null when the frame is destroyed, so a deleted frame matches nothing.
    if (m_stripFrame == nullptr)
        return false;
    for (QObject* at = object; at != nullptr; at = at->parent())
        if (qobject_cast<QFrame*>(at) != nullptr && at == m_stripFrame)
            return true;
    return false;
}

void CPartBarEventFilter::selectBeforeMenu(QObject* object)
{
    ContextMenuWindow* const main = window();
    if (main == nullptr || main->activeTab() != ContextMenuWindow::PartTab)
        return;
    if (const PartStrip* strip = enclosingStrip(object, PartStrip::MixingPartStrip))
        main->selectMultiPart(strip->stripPart(), false, false);
}

void CADFenlinkBarEventFilter::selectBeforeMenu(QObject* object)
{
    ContextMenuWindow* const main = window();
    if (main == nullptr || main->activeTab() != ContextMenuWindow::AudioInputTab)
        return;
    if (const PartStrip* strip = enclosingStrip(object, PartStrip::AudioInputPartStrip))
        main->selectADFenlink(strip->stripPart(), false);
}

void CMultiBarEventFilter::selectBeforeMenu(QObject* object)
{
    ContextMenuWindow* const main = window();
    if (main != nullptr && liesInStripFrame(object))
        main->selectMultiCommon(false);
}

void CVoiceBarEventFilter::selectBeforeMenu(QObject* object)
{
    ContextMenuWindow* const main = window();
    if (main != nullptr && liesInStripFrame(object))
        main->selectVoicePart(false);
}

void CMixerRadioEventFilter::selectBeforeMenu(QObject* object)
{
    clickSelectButton(object, true, true);
}
