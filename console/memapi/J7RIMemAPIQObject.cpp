// The memory API's side of its Qt object: the event filter of the bound
// widgets, the port of the active-sense probe, the colour hue and the
// instrument's compare and audition reports.
#include "console/memapi/J7RQObjectPorts.h"

#include "console/addresses/InsideAddresses.h"
#include "console/qobject/J7RQObject.h"
#include "console/qobject/WidgetEventFilter.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"

using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

// The preference item of the editor's colour hue.
constexpr int kColorHuePreference = 568;

} // namespace

void J7RMemAPIEngine_vst_kelta_keltb::createQObjectComponents()
{
    m_qObjectPorts = std::make_unique<QObjectPorts>(*this);
    m_eventFilter =
        std::make_unique<ConsoleQObject_vst_kelta_keltb::WidgetEventFilter>(*m_undo, *m_qObjectPorts);
}

bool J7RMemAPIEngine_vst_kelta_keltb::eventFilter(QObject* watched, QEvent* event)
{
    return m_eventFilter->filter(watched, event);
}

J7REditorMidi_vst_kelta_keltb::IdentityPort& J7RMemAPIEngine_vst_kelta_keltb::identityPort()
{
    return *m_qObjectPorts;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setColorHueFromPreferences()
{
    return m_engine->setColorHueFromPreferences();
}

int J7RMemAPIEngine_vst_kelta_keltb::setColorHueFromPreferences()
{
    const IPrefsQuery* prefs = this->prefs();
    if (prefs == nullptr)
        return MemAPI_Failure;
    for (short const param : {EditorState::kColorHue, EditorState::kColorHueHandle})
        setValue(EditorState::element, param, 0, prefs->getProperty(kColorHuePreference).toInt());
    return MemAPI_Success;
}

void J7RMemAPIEngine_vst_kelta_keltb::emitSelfCompare(bool on)
{
    m_selfCompare = on;
    if (m_qObject != nullptr)
        emit m_qObject->selfCompare(on);
}

void J7RMemAPIEngine_vst_kelta_keltb::emitSelfAudition(bool on)
{
    m_selfAudition = on;
    if (m_qObject != nullptr)
        emit m_qObject->selfAudition(on);
}
