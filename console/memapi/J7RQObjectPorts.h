/*
 * Lets the event filter and the active-sense probe reach the engine through two narrow interfaces
 * on one object. It holds nothing but a reference to the engine, so the engine must outlive it.
 * The host connection, the Qt object and the preferences are looked up at call time, and each may
 * be null.
 */
#pragma once

#include "console/memapi/J7RMemAPIEngine.h"

#include "console/host/VstIVstConnect.h"
#include "console/midi/IdentityPort.h"
#include "console/qobject/J7RQObject.h"
#include "console/qobject/WidgetEventFilter.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMemProxy.h"

// What the event filter and the active-sense probe need of the object.
class J7RMemAPIEngine_vst_kelta_keltb::QObjectPorts : public ConsoleQObject_vst_kelta_keltb::WidgetEventHost,
                                                 public J7REditorMidi_vst_kelta_keltb::IdentityPort {
public:
    explicit QObjectPorts(J7RMemAPIEngine_vst_kelta_keltb& api) : m_api(api) {}

    // --- WidgetEventHost ---
    void notifyHostOfInput(int eventType, const ConsoleQObject_vst_kelta_keltb::TMemProxy& proxy) override
    {
        VstIVstConnect_vst_kelta_keltb* const host = m_api.m_vstConnect;
        if (host == nullptr)
            return;
        int status = MemAPI_vst_kelta_keltb::MemAPI_Failure;
        // The status starts as a failure, so an id is passed on only after the look-up has
        // reported success; a proxy without a host parameter is dropped silently.
        unsigned const id = m_api.m_hostParameters->paramId(proxy.element, proxy.param, proxy.channel, &status);
        if (status == MemAPI_vst_kelta_keltb::MemAPI_Success)
            host->keyMouseEventNotification(eventType, id);
    }
    void startUndoTimer() override
    {
        if (m_api.m_qObject != nullptr)
            m_api.m_qObject->startUndoTimer();
    }

    // --- IdentityPort ---
    int writeMIDI(const unsigned char* bytes, int length) override { return m_api.writeMIDI(bytes, length); }
    void lockMemAPI() override { m_api.lockModel(true); }
    void unlockMemAPI() override { m_api.lockModel(false); }
    bool hasPrefs() const override { return m_api.prefs() != nullptr; }
    int deviceNumber() const override
    {
        // Without preferences the result is 0, the same as a stored 0; hasPrefs() tells the two
        // apart.
        const MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_api.prefs();
        return prefs != nullptr ? prefs->getProperty(0).toInt() : 0;
    }
    bool hasQtObject() const override { return m_api.hasQtObject(); }

private:
    J7RMemAPIEngine_vst_kelta_keltb& m_api;
};
