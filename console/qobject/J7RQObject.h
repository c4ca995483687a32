#pragma once

#include "console/midi/BulkType.h"
#include "console/qobject/WatchdogPeriods.h"
#include "console_export.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/modelservice/ModelServiceQObject.h"

#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class CTimerThread_vst_kelta_keltb;
class J7RDocumentHost_vst_kelta_keltb;
class J7RQObjectHost_vst_kelta_keltb;
class QTimer;
class QWidget;
namespace J7REditorMidi_vst_kelta_keltb {
class ActiveSenseRequest;
}

// The Qt object of the instrument memory API: the signals the editors
// connect to, the heartbeat and bulk watchdogs on timer threads of their
// own, and the GUI-thread side of the memory API. It lives on the GUI
// thread; the constructor starts both timer threads, initialize() (on the
// GUI thread) arms the heartbeat watch.
//
// Heartbeat: the first period without a heartbeat only re-arms the watch;
// the second takes the editor offline (kOnline 0) and emits selfJob(false),
// and the watch then rests until the next heartbeat. So the editor goes
// offline between two and four periods (30 to 40 s by default) after the
// last heartbeat.
class CONSOLE_EXPORT J7RQObject_vst_kelta_keltb : public ModelService_vst_kelta_keltb::ModelServiceQObject {
    Q_OBJECT
public:
    J7RQObject_vst_kelta_keltb(ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb* memapi,
                               J7RQObjectHost_vst_kelta_keltb& host,
                               WatchdogPeriods_vst_kelta_keltb periods = {});
    // Stops and deletes the timer threads and the active-sense probe.
    ~J7RQObject_vst_kelta_keltb() override;

    // GUI thread: the notifiers of mode, edit flag and selected part, and the
    // heartbeat watch armed; the active-sense probe starts once the GUI
    // thread's events run again (startActiveSense).
    void initialize();

    // Ends the active-sense probe for good (joined), so that a start still
    // posted by initialize() starts none; the memory API's last Release() does so before
    // its destruction begins. [any thread] [waits]: never call it holding
    // the memory API's lock, which the probe takes.
    void stopActiveSense();

    // The memory API's answer (see J7RQObjectHost_vst_kelta_keltb::eventFilter).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A heartbeat from the instrument: the watch starts over.
    void startHeartBeatTimer();
    void stopHeartBeatTimer();
    // The instrument is out of reach: the editor goes offline now, as at
    // the heartbeat watch's end (kOnline 0, selfJob(false)), so that the
    // instrument's next message brings it online and starts what the
    // instrument's first hearing starts. Nothing when it is offline. GUI
    // thread.
    void takeOffline();
    // The bulk watch and, with it, the watch that sends an unanswered bulk
    // request again (both disarmed by stopBulkTimer).
    void startBulkTimer();
    void stopBulkTimer();
    // A bulk dump arrived: the request awaiting its answer is sent again
    // only after a whole retry period without one.
    void postponeBulkRequestAgain();
    bool isBulkTransmitting() const;

    // The note input of the instrument (receive thread): the registered
    // callback first, then the signal.
    void emitNoteOn(int channel, int key, int velocity);
    void emitNoteOff(int channel, int key, int velocity);

    // Reports a bulk error through the memory API's bulk reports.
    void emitBulkError(Bulk_vst_kelta_keltb::Error error);

    // Undo: (re)starts the grouping interval of key and wheel edits, half
    // the text cursor's flash time plus 1 ms (the timer exists once
    // initialize() ran).
    void startUndoTimer();
    // Undo: the addresses of the named parameters a performed record changed.
    void emitPerformedUndoRedo(bool undo, const QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress>& addresses)
    {
        emit performedUndoRedo(undo, addresses);
    }

    // Ports: GUI thread; portRescan() runs once the rescan period has passed.
    void startPortRescanTimer();

    // --- Editor document (J7RQObjectDocument.cpp) ---------------------------
    // Kind 0 is the editor document file (".V4E"), registered at construction.
    // Without a document host every document hook fails (0x80000008).
    void setDocumentHost(J7RDocumentHost_vst_kelta_keltb* host) { m_documentHost = host; }
    int DSL_newSession() override;
    int DSL_saveViaStream(QDataStream& stream, int kind) override;
    int DSL_loadViaStream(QDataStream& stream, int kind) override;
    // Reads and checks the whole document before anything is forgotten: a
    // document that would not load is refused with the open one kept.
    int DSL_loadTest(QDataStream& stream, int kind) override;
    QString DSL_loadRefusal(QDataStream& stream, int kind) override;
    // The largest editor document there can be.
    qint64 DSL_largestFile(int kind) const override;
    // Forgets the document: clean, unsaved, unnamed, edit flags cleared.
    int DSL_eraseCurrentDocument(int kind) override;
    // The document now lives in the file name: clean, saved, named.
    int DSL_updateDocumentStatus(QString& name) override;
    // When the editor closes: asks to save a document the host edited;
    // 0 to go on, 0x80000007 when the user cancelled. Stores the
    // preferences in the settings store.
    int closeConfirm();
    // Standalone host only (else 0x80000008): loads an editor document file
    // on the GUI thread, later (post) or now.
    int postLoadEditorFileFromPath(QString& path);
    int loadEditorFileFromPath(QString& path);

    // --- Notices ------------------------------------------------------------
    // A notice for the person at the editor (a host state that was not
    // loaded, and why): kept, newest only, until an information area takes
    // it. GUI thread.
    void postNotice(const QString& text);
    QString takeNotice();

signals:
    // A notice was posted (postNotice).
    void noticePosted();
    // Standalone host: the document now lives in this file ("" for a new one).
    void setWindowTitleWithFileName(QString fileName);
    // Bulk transfers: the kind of the block in progress, the progress, an
    // error and the end (complete or not).
    void bulkTypeChange(Bulk_vst_kelta_keltb::BulkType type);
    void bulkProgress(int percent);
    void bulkError(Bulk_vst_kelta_keltb::Error error);
    void bulkEnd(bool complete);
    // The synchronisation dialog was opened for an automatic start, or an
    // open one is to start again; a synchronisation without editor window.
    void syncDialogStart();
    void syncDialogRestart();
    void translucentScreenSync();
    void waitBulk(bool on);
    void selfCompare(bool on);
    void selfAudition(bool on);
    void selfJob(bool on);
    void noteOn(int channel, int key, int velocity);
    void noteOff(int channel, int key, int velocity);
    void noteAllOff();
    // An effect block's type is about to change (to the proxies registered for it).
    void beforeTypeChange();
    // The instrument confirmed the voice change of a part.
    void voiceChanged(int part);
    // Undo.
    void performedUndoRedo(bool undo, QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress> addresses);
    void updateUndoRedoStatus();
    // Buffer work: a running compare or library audition is to be cancelled;
    // the menu bar is locked and unlocked around it.
    void cancelCompare();
    void cancelLibrary();
    void disableMenuBar();
    void enableMenuBar();
    // A mode change runs (true) or ended (false).
    void modeChanging(bool changing);
    // Ports: a rescan connected the editor port.
    void portReconfigured();
    // The MIDI service of a proxy came, went or says another problem
    // (TMIDIProxyInOut::serviceProblem).
    void midiServiceChanged();

public slots:
    void bulkTimeOut();
    // The awaited bulk answer has not begun for a retry period.
    void bulkRetryTimeOut();
    void heartBeatTimeOut();
    void newUndoAction();
    // The editor's mode value (kMode) changed.
    void changingMode(int mode);
    // Any edit marks the document dirty; clearing every edit flag marks it clean.
    void editFlagChanged(int flag);
    void callOffPreventOpenSyncDialog();
    // The host plug-in follows the MIDI channel of the selected part.
    void partChanged(int part);
    void portRescan();

private:
    void createNotifiers();
    // The active-sense probe, unless stopActiveSense() ended it. GUI thread.
    void startActiveSense();
    // The parent of the editor shell's main widget; null without one.
    QWidget* mainWidgetParent() const;

    J7RQObjectHost_vst_kelta_keltb& m_host;
    WatchdogPeriods_vst_kelta_keltb m_periods;
    J7RDocumentHost_vst_kelta_keltb* m_documentHost = nullptr;
    QString m_notice;
    QTimer* m_undoTimer = nullptr;
    // The probe and whether stopActiveSense() ended it, guarded by their
    // mutex; nothing else is locked while it is held, and the probe is
    // joined outside it.
    std::mutex m_activeSenseMutex;
    std::unique_ptr<J7REditorMidi_vst_kelta_keltb::ActiveSenseRequest> m_activeSense;
    bool m_activeSenseEnded = false;
    std::unique_ptr<CTimerThread_vst_kelta_keltb> m_heartBeatTimer;
    std::unique_ptr<CTimerThread_vst_kelta_keltb> m_bulkTimer;
    std::unique_ptr<CTimerThread_vst_kelta_keltb> m_bulkRetryTimer;
    // Set by a period without heartbeat; the next such period takes the editor offline.
    std::atomic<bool> m_heartBeatArmed{false};
};
using J7RQObject = J7RQObject_vst_kelta_keltb;
