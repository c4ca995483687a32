/*
 * Adapts the engine to the two host interfaces through which the parameter buffers and the jobs
 * call back, so that they depend on those interfaces and not on the engine. One object serves
 * both: where they ask for the same thing, such as a value, the lock or the voice mode, a single
 * override answers. Calls go on to the router, the buffers, the jobs, the mode switch or the bulk
 * parts, and the port itself stores nothing but its reference to the engine. As a nested class it
 * may use the engine's private members. Results are passed on, reduced to a bool or dropped, as
 * the interface asks.
 */
#pragma once

// The object's side of the parameter buffers and the jobs: the port through
// which they reach the object (private to the object's source files).
#include "console/memapi/J7RMemAPIEngine.h"

#include "console/buffers/ModelImages.h"
#include "console/memapi/J7RBulkSync.h"
#include "console/buffers/ParameterBuffers.h"
#include "console/jobs/EditorJobs.h"
#include "console/jobs/JobAssistant.h"
#include "console/modes/ModeSwitch.h"
#include "console/qobject/J7RQObject.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/ContentFiles.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "model/cma/hub/Assistant.h"

// What the buffers and the jobs need of the object, answered by the
// components that do the work (the model service's own operations for the
// lock and the values).
class J7RMemAPIEngine_vst_kelta_keltb::ComponentPort : public ConsoleBuffers_vst_kelta_keltb::BufferHost,
                                                  public ConsoleJobs_vst_kelta_keltb::JobHost {
public:
    using BufferSignal = ConsoleBuffers_vst_kelta_keltb::BufferSignal;

    // Keeps the reference and calls nothing on the engine, so the port can be made before the
    // engine's components. A method may be called once the component it goes to stands, because
    // the component pointers are used without a test.
    explicit ComponentPort(J7RMemAPIEngine_vst_kelta_keltb& api) : m_api(api) {}

    // --- Both ---
    int parameter(short element, short param, short channel) const override
    {
        return m_api.currentValue(element, param, channel);
    }
    // Writes through the face's service value, not through the engine's setValue, which is the
    // path the document's port takes in DocumentAdapter::setParam. The two are not interchangeable
    // without checking what each one does besides storing the value.
    int setParameter(short element, short param, short channel, int value) override
    {
        return m_api.m_face.setServiceValue(element, param, channel, value);
    }
    void lock(bool on) const override { m_api.lockModel(on); }
    bool isVoiceMode() const override { return m_api.m_router->isVoiceMode(); }

    // --- BufferHost ---
    void setUpdatesEnabled(bool on) override { m_api.setUpdatesEnabled(on); }
    int voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program, bool wait,
                    bool force) override
    {
        return m_api.m_jobs->voiceChange(part, msb, lsb, program, wait, force);
    }
    bool emitSignal(BufferSignal signal) override
    {
        J7RQObject* object = m_api.m_qObject;
        // False tells the buffers that there was no object to emit from, so nothing was signalled.
        if (object == nullptr)
            return false;
        // There is no default case, so a new BufferSignal value needs its own case here; without
        // one the call would still return true although nothing was emitted.
        switch (signal) {
        case BufferSignal::CancelCompare:
            emit object->cancelCompare();
            break;
        case BufferSignal::CancelLibrary:
            emit object->cancelLibrary();
            break;
        case BufferSignal::DisableMenuBar:
            emit object->disableMenuBar();
            break;
        case BufferSignal::EnableMenuBar:
            emit object->enableMenuBar();
            break;
        }
        return true;
    }
    void setTypeChangeHandling(bool on) override { m_api.m_router->setTypeChangeHandling(on); }
    void setArpeggioVoiceLink(bool on) override { m_api.m_router->setArpeggioToVoiceLink(on); }
    // The sets the mode change keeps.
    ConsoleModes_vst_kelta_keltb::ModeParameterSet* savedSet(bool multiModes) const override
    {
        // Hands out the address of the mode switch's own set, not a copy: what the caller changes
        // is what the next mode change finds. The caller must not delete it.
        return multiModes ? &m_api.m_modeSwitch->savedMultiMode() : &m_api.m_modeSwitch->savedVoiceMode();
    }

    // --- JobHost ---
    int parameterDefault(short element, short param, short channel) const override
    {
        return m_api.m_face.serviceValue(Face::Bound::Default, element, param, channel, nullptr);
    }
    int writeMidi(const ConsoleJobs_vst_kelta_keltb::Message& message) override
    {
        return m_api.writeMIDI(message.data(), static_cast<int>(message.size()));
    }
    bool writeBulk(const ConsoleJobs_vst_kelta_keltb::Message& message) override
    {
        // Success here means exactly MemAPI_Success. That is stricter than the file bridge's
        // writeMIDI, which takes a result of zero or above from the same engine call as good.
        return writeMidi(message) == MemAPI_vst_kelta_keltb::MemAPI_Success;
    }
    // Preference item 0.
    std::optional<int> deviceNumber() const override
    {
        // Reads the preferences afresh at each call, while the engine's own deviceNumber() returns
        // the number stored by the last refreshDeviceNumber(). Both use item 0. Without
        // preferences there is no value, which a job must tell apart from device number 0.
        const MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_api.prefs();
        if (prefs == nullptr)
            return std::nullopt;
        return prefs->getProperty(0).toInt();
    }
    bool isStopSendMidi() const override { return m_api.m_buffers->isStopSendMidi(); }
    int initialMultiParam() override { return m_api.m_buffers->initialMultiParam(); }
    int initialVoiceParam(int part) override { return m_api.m_buffers->initialVoiceParam(part); }
    void flushUndoBuffers() override { m_api.flushUndoBuffers(); }
    // The user contents put back as built in: removed, then installed again writable.
    bool initUserDataDir() override
    {
        // The content functions take narrow strings, so the root is converted to the local 8-bit
        // encoding once and the paths are built from it. With root R and a table path p, the file
        // goes to R/p, so the table's paths are relative to the content root and not to
        // UserTemplate.
        const std::string root = m_api.m_contentRoot.toLocal8Bit().toStdString();
        ConsoleStartup_vst_kelta_keltb::removeContents(root + "/UserTemplate/*");
        // The removal above has already run at this point, and the order matters: removing after
        // the install would delete the templates just written under UserTemplate.
        if (m_api.m_options.content != nullptr) {
            const ConsoleContent_vst_kelta_keltb::ContentTable table =
                m_api.m_options.content->userTemplateTable();
            for (uint32_t i = 0; i < table.count; ++i)
                ConsoleStartup_vst_kelta_keltb::appendContents(
                    root + "/" + table.files[i].path, table.files[i].data, table.files[i].size, false);
        }
        // The answer tells whether the assistant stands; it does not report on the removal or the
        // installed files.
        return m_api.j7rAssistant() != nullptr;
    }
    bool initializeModeParam() override { return m_api.initializeModeParam(); }
    void clearAllModeParamBuffer() override { m_api.clearAllModeParamBuffer(); }
    void eraseCurrentDocument() override
    {
        m_api.flushUndoBuffers();
        m_api.m_buffers->initialMultiParam();
    }
    void setEditorDataInitializing(bool on) override { m_api.m_router->setEditorDataInitializing(on); }

    // --- LateSyncHost ---
    void setStopSendMidi(bool stop) override { m_api.m_buffers->setStopSendMidi(stop); }
    bool isEditorReady() const override { return m_api.m_face.isOnline(); }
    void emitWaitBulk(bool on) override { m_api.emitWaitBulk(on); }
    void parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address& address) override
    {
        // The commands object returns a result code, which this interface has no room for, so it
        // ends here. The same holds for the codes of prepareBulk and sendNextBulk below.
        m_api.m_bulkSync->commands().parameterChangeSend(address);
    }
    void abortBulk() override { m_api.m_bulkSync->transfer().abortBulk(); }
    void prepareBulk(Bulk_vst_kelta_keltb::BulkType type) override { m_api.m_bulkSync->transfer().prepareBulk(type); }
    void sendNextBulk() override { m_api.m_bulkSync->transfer().sendNextBulk(); }

private:
    // The engine must outlive the port. Constness does not pass through a reference, which is why
    // const overrides such as lock() can still change the engine's state.
    J7RMemAPIEngine_vst_kelta_keltb& m_api;
};
