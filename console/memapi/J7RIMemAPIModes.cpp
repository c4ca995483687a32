// The memory API's modes: the object's side of the mode switch, its entry
// points and the control preferences.
#include "console/memapi/J7RIMemAPIModePort.h"
#include "console/memapi/VoiceModePairs.h"

#include "console/buffers/ParameterBuffers.h"
#include "console/hostparams/HostParameterMap.h"
#include "console/jobs/EditorJobs.h"
#include "console/memapi/J7RBulkSync.h"
#include "console/jobs/JobAssistant.h"
#include "console/modes/ModelModes.h"
#include "console/modes/ModeSwitch.h"
#include "console/qobject/J7RQObject.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/IPrefsQuery.h"
#include "model/cma/hub/Assistant.h"

#include <optional>

using namespace MemAPI_vst_kelta_keltb;

namespace {

// Preference items.
constexpr int kKnobMode = 517;
constexpr int kSliderMode = 518;
constexpr int kGuideMode = 520;
constexpr int kIncDecMode = 540;
constexpr int kStartMode = 567;

// The voice mode starts on this voice of part 1.
constexpr unsigned int kFirstPresetMsb = 63;
constexpr unsigned int kFirstPresetLsb = 0;
constexpr unsigned int kFirstPresetProgram = 0;
// The multi a multi mode starts on.
constexpr int kFirstMulti = 0;

// A preference item as an integer; none without preferences or when the
// item is not a number.
std::optional<int> integerPreference(const IPrefsQuery* prefs, int item)
{
    // Absent preferences and a non-numeric item give the same empty result, so the callers have
    // one case to handle and choose their own fallback.
    if (prefs == nullptr)
        return std::nullopt;
    // toInt() also returns 0 when the conversion fails; the flag is what separates a stored 0 from
    // text that is no number.
    bool isNumber = false;
    int const value = prefs->getProperty(item).toInt(&isNumber);
    return isNumber ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// The port comes first because the switch is built on a reference to it. This has to run before
// the operations below, which use m_modeSwitch without a null check.
void J7RMemAPIEngine_vst_kelta_keltb::createModeComponents()
{
    m_modePort = std::make_unique<ModePort>(*this);
    m_modeSwitch = std::make_unique<ConsoleModes_vst_kelta_keltb::ModeSwitch>(*m_modePort);
}

// --- Operations ------------------------------------------------------------------

bool J7RMemAPIEngine_vst_kelta_keltb::changeMode(int mode)
{
    return m_modeSwitch->changeMode(mode);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_doModeChange(int mode)
{
    return m_engine->m_modeSwitch->doModeChange(mode);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setModeFromPreferences()
{
    // The optional is passed on as it is, so the mode switch can tell a missing start mode from a
    // stored 0. The control preferences further down flatten that difference with value_or(0).
    return m_engine->m_modeSwitch->setModeFromPreferences(integerPreference(MAPI_prefs(), kStartMode));
}

bool J7RMemAPIEngine_vst_kelta_keltb::initializeModeParam()
{
    return m_modeSwitch->initializeModeParam();
}

void J7RMemAPIEngine_vst_kelta_keltb::clearAllModeParamBuffer()
{
    m_modeSwitch->clearAllModeParamBuffer();
}

void J7RMemAPIEngine_vst_kelta_keltb::followModeValue(int mode)
{
    m_modeSwitch->followModeValue(mode);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_guideMode() const
{
    // Reduced to 0 or 1: a stored 3 gives 1, while a stored 0, a missing item or text gives 0.
    return integerPreference(MAPI_prefs(), kGuideMode).value_or(0) != 0 ? 1 : 0;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_knobMode() const
{
    // The stored number is returned without a range check, so a stored 7 comes back as 7. A result
    // of 0 means either a stored 0 or no usable preference; the slider and inc/dec modes below
    // behave the same way.
    return integerPreference(MAPI_prefs(), kKnobMode).value_or(0);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_sliderMode() const
{
    return integerPreference(MAPI_prefs(), kSliderMode).value_or(0);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_incDecMode() const
{
    return integerPreference(MAPI_prefs(), kIncDecMode).value_or(0);
}

// --- ModePort ----------------------------------------------------------------------

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::lock()
{
    // Not scoped: the caller that locks must reach unlock() on each of its ways out.
    m_api.lockModel(true);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::unlock()
{
    m_api.lockModel(false);
}

// The cursor and the signal are nested: on true the wait cursor appears before modeChanging(true)
// is emitted, on false it goes after modeChanging(false). Directly connected slots therefore run
// under the wait cursor in both cases. Calls must come in pairs, since showWaitCursor() pushes and
// pops the application's override cursor.
void J7RMemAPIEngine_vst_kelta_keltb::ModePort::showModeChanging(bool changing)
{
    if (changing)
        m_api.showWaitCursor(true);
    if (m_api.m_qObject != nullptr)
        emit m_api.m_qObject->modeChanging(changing);
    if (!changing)
        m_api.showWaitCursor(false);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::setModeChanging(bool changing)
{
    // Informs the leaf router alone; the cursor and the Qt signal belong to showModeChanging(), so
    // neither call stands in for the other.
    m_api.m_router->setModeChanging(changing);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::setVoiceMode(bool on)
{
    m_api.m_router->setVoiceMode(on);
}

bool J7RMemAPIEngine_vst_kelta_keltb::ModePort::stopSendMidi() const
{
    return m_api.stopSendMidi();
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::setStopSendMidi(bool stop)
{
    m_api.m_buffers->setStopSendMidi(stop);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::setUpdatesEnabled(bool enabled)
{
    m_api.setUpdatesEnabled(enabled);
}

int J7RMemAPIEngine_vst_kelta_keltb::ModePort::value(short element, short param, short channel) const
{
    return m_api.currentValue(element, param, channel);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::setValue(short element, short param, short channel, int value)
{
    m_api.setValue(element, param, channel, value);
}

QByteArray J7RMemAPIEngine_vst_kelta_keltb::ModePort::multiParam() const
{
    // The buffers fill an out-parameter, which is turned into a return value here. If they write
    // nothing, the caller receives an empty array, so emptiness is the one sign of a missing
    // image; the arpeggio and voice getters work alike.
    QByteArray image;
    m_api.m_buffers->getMultiParam(image);
    return image;
}

QByteArray J7RMemAPIEngine_vst_kelta_keltb::ModePort::arpeggioParam() const
{
    QByteArray image;
    m_api.m_buffers->getArpeggioParam(image);
    return image;
}

QByteArray J7RMemAPIEngine_vst_kelta_keltb::ModePort::voiceParam(int part) const
{
    QByteArray image;
    m_api.m_buffers->getVoiceParam(image, part);
    return image;
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::setMultiParam(const QByteArray& image)
{
    m_api.m_buffers->setMultiParam(image);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::setArpeggioParam(const QByteArray& image)
{
    m_api.m_buffers->setArpeggioParam(image);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::setVoiceParam(int part, const QByteArray& image)
{
    // The buffers take the image first and the part second, the reverse of the port's own order.
    m_api.m_buffers->setVoiceParam(image, part);
}

bool J7RMemAPIEngine_vst_kelta_keltb::ModePort::hasInstrumentAssistant() const
{
    return m_api.j7rAssistant() != nullptr;
}

bool J7RMemAPIEngine_vst_kelta_keltb::ModePort::changeModelMode(int mode)
{
    // Taken as a local reference so that the callback can capture the tables alone instead of the
    // whole port.
    ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& tables = *m_api.m_addressTables;
    // The namespace is required: an unqualified changeModelMode would find this member first. The
    // free function does the change on the hub and reports node names through the callback, which
    // stores them in the address tables under the node's address.
    return ConsoleModes_vst_kelta_keltb::changeModelMode(
        *m_api.j7rAssistant()->hub(), mode,
        [&tables](const ModelSrv_vst_kelta_keltb::ModelPart& node, const char* name) {
            tables.setNodeName(&node, name);
        });
}

bool J7RMemAPIEngine_vst_kelta_keltb::ModePort::initializeVoiceModeMaster()
{
    J7RAssistant* instrument = m_api.j7rAssistant();
    if (instrument == nullptr)
        return false;
    // Qualified for the same reason as in changeModelMode(): the member hides the free function of
    // the same name.
    ConsoleModes_vst_kelta_keltb::initializeVoiceModeMaster(*instrument->hub()->getCoreModel().system());
    return true;
}

int J7RMemAPIEngine_vst_kelta_keltb::ModePort::selectFirstPresetVoice()
{
    // Parts count from 0 here, so part 1 is index 0: the call asks for MSB 63, LSB 0, program 0 on
    // that part. The result of voiceChange() goes back to the mode switch unchanged.
    return m_api.m_jobs->voiceChange(0, kFirstPresetMsb, kFirstPresetLsb, kFirstPresetProgram, true, false);
}

bool J7RMemAPIEngine_vst_kelta_keltb::ModePort::reflectFirstMulti()
{
    J7RAssistant* instrument = m_api.j7rAssistant();
    // Both objects are checked before anything is altered, so a false from this line leaves the
    // parts' mutes as they were.
    if (instrument == nullptr || m_api.m_jobAssistant == nullptr)
        return false;
    // From here on the mutes are changed, even if reflecting the multi then returns false.
    ConsoleModes_vst_kelta_keltb::unmuteAllParts(*instrument->hub()->getCoreModel().additional());
    return m_api.m_jobAssistant->reflectSongMulti(kFirstMulti);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::takeInitialMultiSet()
{
    m_api.m_buffers->initialMultiParam();
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::takeInitialVoice(int part)
{
    m_api.m_buffers->initialVoiceParam(part);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::resetAddressCaches()
{
    // The cache dropped here is the one of the host parameter map.
    m_api.m_hostParameters->invalidateCache();
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::renotifyVoiceModePairs()
{
    ConsoleModes_vst_kelta_keltb::renotifyVoiceModePairs(m_api.m_face, *m_api.m_addressTables);
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::checkSelectedBanks()
{
    m_api.checkSelectedBank();
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::flushUndoBuffers()
{
    m_api.flushUndoBuffers();
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::goOffline()
{
    m_api.goOffline();
}

int J7RMemAPIEngine_vst_kelta_keltb::ModePort::sendModeChange()
{
    return m_api.m_bulkSync->commands().sendModeChange();
}

void J7RMemAPIEngine_vst_kelta_keltb::ModePort::openSyncDialog()
{
    // Any earlier prevention is lifted before the gate is asked to open the dialog. All three gate
    // flags are false here, whereas the path after a port reconfiguration passes the automatic
    // preference and two trues.
    m_api.preventOpenSyncDialog(false);
    m_api.m_bulkSync->gate().openSyncDialog(false, false, false);
}
