/*
 * Connects the document component to the engine in both directions. DocumentAdapter is the way
 * out: the document reads and writes values, reaches the preferences and drives the window through
 * it, and requests whose target does not stand are passed over. The remaining methods are the way
 * in, where the host's state streams and the editor file data go to m_documents->document. They
 * test m_documents first, so they may be called before the document components are created, and
 * then answer with a failure or a default.
 */
#include "console/memapi/J7RDocumentComponents.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPIComponentPort.h"
#include "console/ports/EditorPorts.h"
#include "console/qobject/J7RQObject.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/GuiThread.h"
#include "model/appcs/StationServer.h"

using MemAPI_vst_kelta_keltb::MemAPI_Failure;

// --- The document's port -----------------------------------------------------------------

int J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::getParam(short element, short param, short channel) const
{
    return m_api.currentValue(element, param, channel);
}

void J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::setParam(short element, short param, short channel, int value)
{
    m_api.setValue(element, param, channel, value);
}

void J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::reloadConfiguration()
{
    if (J7RAssistant* stack = m_api.j7rAssistant(); stack != nullptr && stack->station() != nullptr)
        stack->station()->reloadAllConfiguration();
}

void J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::clearSavedEditFlags()
{
    // Both saved sets are cleared under one lock, so no other holder of the lock sees one cleared
    // and the other not. The flags are overwritten with 0 and the containers keep their size.
    ScopedLock lock(m_api.m_face);
    for (bool multiModes : {true, false})
        if (ConsoleModes_vst_kelta_keltb::ModeParameterSet* set = m_api.m_componentPort->savedSet(multiModes))
            std::fill(set->voiceEditFlags.begin(), set->voiceEditFlags.end(), 0);
}

Console_vst_kelta_keltb::DocumentPreferences* J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::preferences() const
{
    // Both pointers are set again at each call, because the preferences can be associated anew.
    // The result points to the adapter's own member: it is not the caller's to delete, and a later
    // call changes what an earlier pointer refers to.
    m_preferences.query = m_api.prefs();
    m_preferences.api = &m_api.m_face;
    return m_preferences.query != nullptr ? &m_preferences : nullptr;
}

void J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::setAudioInputsFromPreferences()
{
    if (Console_vst_kelta_keltb::EditorPorts* ports = m_api.ports())
        ports->audioPorts().connectStoredInputs();
}

int J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::Preferences::readFromStream(QDataStream& stream)
{
    // The lock is held for the whole read, since refreshDeviceNumber() reads the same preferences
    // under it and must not meet them half rewritten. Both pointers are used untested, so this
    // object has to come from a preferences() call that did not return null.
    ScopedLock lock(*api);
    return query->readFromStream(stream);
}

void J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::eraseCurrentDocument(int kind)
{
    if (J7RQObject* object = m_api.qObject())
        object->DSL_eraseCurrentDocument(kind);
}

void J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::showWaitCursor(bool on)
{
    // When the main thread test fails the request is dropped, not queued for later.
    if (NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        m_api.showWaitCursor(on);
}

void J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::setWindowTitleWithFileName(const QString& name)
{
    if (J7RQObject* object = m_api.qObject())
        emit object->setWindowTitleWithFileName(name);
}

bool J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter::isStandaloneHost() const
{
    return m_api.hostType() == VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
}

// --- The object's operations ------------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_saveViaStream(QDataStream& stream)
{
    return m_engine->m_documents != nullptr ? m_engine->m_documents->document.saveHostState(stream) : MemAPI_Failure;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_loadViaStream(QDataStream& stream)
{
    if (m_engine->m_documents == nullptr)
        return MemAPI_Failure;
    // The result is kept aside so that the device number is refreshed after a failed load too, as
    // a load that stops midway may already have replaced the preferences.
    int const result = m_engine->m_documents->document.loadHostState(stream);
    // The state's preferences may carry another device number.
    m_engine->refreshDeviceNumber();
    return result;
}

bool J7RMemAPIEngine_vst_kelta_keltb::getJ7REditorFileData(QByteArray& data)
{
    return m_documents != nullptr && m_documents->document.getJ7REditorFileData(data);
}

bool J7RMemAPIEngine_vst_kelta_keltb::setJ7REditorFileData(QByteArray& data)
{
    return m_documents != nullptr && m_documents->document.setJ7REditorFileData(data);
}

bool J7RMemAPIEngine_vst_kelta_keltb::isDocumentNew() const
{
    // Without document components the document counts as new, while the two file data calls above
    // answer false in that state.
    return m_documents == nullptr || m_documents->document.isNewDocument();
}
