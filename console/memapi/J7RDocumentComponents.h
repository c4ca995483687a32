#pragma once

// The object's side of the editor project file, the file operations and the
// editor document (private to the object's source files).
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/J7RBulkSync.h"

#include "console/buffers/ParameterBuffers.h"
#include "console/document/DocumentPort.h"
#include "console/document/EditorDocument.h"
#include "console/files/CJ7RStorageAssistant.h"
#include "console/files/EditorFileOperations.h"
#include "console/jobs/EditorJobs.h"
#include "console/project/CBridgeToIMemAPI.h"
#include "console/project/ProjectModel.h"
#include "console/qobject/J7RDocumentHost.h"
#include "console/routing/LeafRouter.h"

#include "framework/memapi/IPrefsQuery.h"

#include <atomic>
#include <memory>

// What the project file, the storage assistant and the file operations need
// of the object: its mode, saved sets, favourites, MIDI output and bulk
// reports, and the song jobs (J7RIMemAPIFiles.cpp).
class J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter : public Console_vst_kelta_keltb::CBridgeToIMemAPI,
                                                 public Console_vst_kelta_keltb::SongJobs {
public:
    explicit FilesAdapter(J7RMemAPIEngine_vst_kelta_keltb& api) : m_api(api) {}

    bool isVoiceMode() const override { return m_api.m_router->isVoiceMode(); }
    bool isSavedParam() const override { return m_api.m_buffers->isSavedParam(); }
    bool getSavedMultiParam(void* buffer, int length) const override;
    bool setSavedMultiParam(const void* bytes, int length) override;
    bool getSavedArpeggioParam(void* buffer, int length) const override;
    bool setSavedArpeggioParam(const void* bytes, int length) override;
    bool getSavedVoiceParam(void* buffer, int length, int part) const override;
    bool setSavedVoiceParam(const void* bytes, int length, int part) override;
    bool getFavoriteData(std::vector<char>& bytes) const override;
    bool setFavoriteData(const std::vector<char>& bytes) override { return m_api.setFavoriteData(bytes); }
    // The favourite file takes any bytes.
    bool acceptsFavoriteData(const std::vector<char>&) const override { return true; }
    bool getReceivedBlockData(std::vector<char>& bytes) const override;
    bool setReceivedBlockData(const std::vector<char>& bytes) override;
    bool acceptsReceivedBlockData(const std::vector<char>& bytes) const override;

    bool writeMIDI(const void* data, int length) const override;
    bool readMIDIFromPort(int port, const void* data, int length, bool prependF0,
                          bool channelMessage) const override;
    void emitBulkError(Bulk_vst_kelta_keltb::Error error) override { m_api.emitBulkError(error); }
    void emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) override { m_api.emitBulkTypeChange(kind); }
    bool isOnline() const override { return m_api.m_face.isOnline(); }
    bool isBulkTransmitting() const override { return m_api.isBulkTransmitting(); }
    int getPartVoiceType(int part) override;

    // --- SongJobs ---
    bool copySong(int from, int to) override;
    bool reflectSongMulti(int song) override;

private:
    J7RMemAPIEngine_vst_kelta_keltb& m_api;
};

// What the editor document and the Qt object's document hooks need of the
// object, its Qt object and its preferences (J7RIMemAPIDocument.cpp).
class J7RMemAPIEngine_vst_kelta_keltb::DocumentAdapter : public Console_vst_kelta_keltb::DocumentPort,
                                                    public J7RDocumentHost_vst_kelta_keltb {
public:
    DocumentAdapter(J7RMemAPIEngine_vst_kelta_keltb& api, Console_vst_kelta_keltb::EditorDocument& document)
        : m_api(api), m_document(document)
    {
    }

    // --- DocumentPort ---
    int getParam(short element, short param, short channel) const override;
    void setParam(short element, short param, short channel, int value) override;
    void setUpdatesEnabled(bool enabled) override { m_api.setUpdatesEnabled(enabled); }
    void reloadConfiguration() override;
    void checkSelectedBank() override { m_api.checkSelectedBank(); }
    void flushUndoBuffers() override { m_api.flushUndoBuffers(); }
    void initialMultiParam() override { m_api.m_buffers->initialMultiParam(); }
    void clearSavedEditFlags() override;
    void clearAllModeParamBuffer() override { m_api.clearAllModeParamBuffer(); }
    bool arpeggioVoiceLink() const override { return m_api.m_router->isArpeggioToVoiceLink(); }
    void setArpeggioVoiceLink(bool on) override { m_api.m_router->setArpeggioToVoiceLink(on); }
    void waitBulk() override { m_api.waitBulk(); }
    void changeOffline() override { m_api.goOffline(); }
    int editorDataInit() override { return m_api.m_jobs->editorDataInit(); }
    void setLoadingFromHost(bool on) override { m_api.m_router->setDocumentLoading(on); }
    Console_vst_kelta_keltb::DocumentPreferences* preferences() const override;
    void setPortsFromPreferences() override { m_api.setPortsFromPreferences(false); }
    void setAudioInputsFromPreferences() override;
    void setColorHueFromPreferences() override { m_api.setColorHueFromPreferences(); }
    void eraseCurrentDocument(int kind) override;
    void showWaitCursor(bool on) override;
    void setWindowTitleWithFileName(const QString& name) override;

    // --- DocumentPort and J7RDocumentHost_vst_kelta_keltb ---
    bool isStandaloneHost() const override;
    void preventOpenSyncDialog(bool prevent) override { m_api.preventOpenSyncDialog(prevent); }
    int openSyncDialog() override { return m_api.m_bulkSync->gate().openSyncDialog(false, false, false); }

    // --- J7RDocumentHost_vst_kelta_keltb ---
    Console_vst_kelta_keltb::EditorDocument& document() override { return m_document; }
    void cancelCompare() override { m_api.m_buffers->cancelCompare(); }

private:
    // The editor shell's preferences as the document reads and writes them.
    class Preferences : public Console_vst_kelta_keltb::DocumentPreferences {
    public:
        int writeToStream(QDataStream& stream) override { return query->writeToStream(stream); }
        // Under the memory API's lock: the active-sense probe reads the
        // preferences from its own thread under that lock.
        int readFromStream(QDataStream& stream) override;
        QVariant getProperty(int item) const override { return query->getProperty(item); }

        MemAPI_vst_kelta_keltb::IPrefsQuery* query = nullptr;
        const J7RIMemAPI_vst_kelta_keltb* api = nullptr;
    };

    J7RMemAPIEngine_vst_kelta_keltb& m_api;
    Console_vst_kelta_keltb::EditorDocument& m_document;
    mutable Preferences m_preferences;
};

// The project model, storage assistant, file operations and editor document
// of one server stack; without a stack the storage is missing and every
// document and file operation does nothing or fails as documented.
struct J7RMemAPIEngine_vst_kelta_keltb::DocumentComponents {
    explicit DocumentComponents(J7RMemAPIEngine_vst_kelta_keltb& api);
    DocumentComponents(const DocumentComponents&) = delete;
    DocumentComponents& operator=(const DocumentComponents&) = delete;

    FilesAdapter files;
    std::unique_ptr<Console_vst_kelta_keltb::HubProjectModel> model;
    std::unique_ptr<Console_vst_kelta_keltb::CJ7RStorageAssistant> storage;
    Console_vst_kelta_keltb::EditorFileOperations operations;
    Console_vst_kelta_keltb::EditorDocument document;
    DocumentAdapter port;
};
