/*
 * Plays the memory API's side in the synchronisation tests: plain fields decide the answers and
 * the calls are recorded. FakeSyncHost hands out its own FakeSyncProtocol, so automatic starts are
 * read from protocol.starts, while dialog openings and signals are read from log in the order they
 * came. Calls posted to the GUI thread wait until runPosted, so one thread can play both sides by
 * changing gui.
 */
#pragma once

#include "console/bulk/tests/GuiQueue.h"
#include "console/sync/SyncHost.h"
#include "console/sync/SyncProtocolPort.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SyncTest {

inline constexpr int kFailure = static_cast<int>(0x80000008);

// The synchronisation objects: the automatic starts kept.
class FakeSyncProtocol : public ConsoleSync_vst_kelta_keltb::SyncProtocolPort {
public:
    bool hasAutoSyncManager() const override { return manager; }
    void startAutoSync(const ConsoleSync_vst_kelta_keltb::AutoSyncOptions& options) override
    {
        starts.push_back(options);
    }
    bool isAudioPortConnection() const override { return audioPort; }

    bool manager = true;
    bool audioPort = true;
    std::vector<ConsoleSync_vst_kelta_keltb::AutoSyncOptions> starts;
};

// Preferences as a map (absent items read 0).
class FakeSyncHost : public ConsoleSync_vst_kelta_keltb::SyncHost {
public:
    // Only counts and blocks nobody: depth is 0 again when each lock(true) was met by a
    // lock(false).
    void lock(bool on) override { depth += on ? 1 : -1; }
    bool onGuiThread() const override { return gui; }
    void postToGuiThread(std::function<void()> call) override { queue.post(std::move(call)); }
    bool hasPreferences() const override { return withPreferences; }
    int preference(int item) const override
    {
        auto found = preferences.find(item);
        return found != preferences.end() ? found->second : 0;
    }
    int onlineState() const override { return online; }
    bool isEdited() const override { return edited; }
    bool isDocumentNew() const override { return documentNew; }
    int isSyncDialogOpen(QWidget** widget) override
    {
        askedOffTheGuiThread += gui ? 0 : 1;
        *widget = dialog.get();
        return dialog ? 0 : -1;
    }
    int openSyncDialogEditor(QWidget** widget) override
    {
        log.push_back("open");
        // An open dialog is one that exists. A second opening is logged but keeps the same widget,
        // and a test closes the dialog with dialog.reset().
        if (!dialog)
            dialog = std::make_unique<QWidget>();
        *widget = dialog.get();
        return 0;
    }
    void clearResetAtBulkEnd() override { ++resetRequestsCleared; }
    void signalSyncDialogStart() override { log.push_back("start"); }
    void signalSyncDialogRestart() override { log.push_back("restart"); }
    ConsoleSync_vst_kelta_keltb::SyncProtocolPort* syncProtocol() override { return &protocol; }

    void runPosted() { queue.run(gui); }

    FakeSyncProtocol protocol;
    ConsoleTest::GuiQueue queue;
    bool gui = true;
    int askedOffTheGuiThread = 0; // the client services are the GUI thread's
    bool withPreferences = true;
    std::map<int, int> preferences;
    // With these defaults an automatic opening gets as far as startAutoSync once openings are
    // allowed. Setting online to 0 leaves a plain opening of the dialog.
    int online = 2;
    bool edited = false;
    bool documentNew = false;
    std::unique_ptr<QWidget> dialog;
    std::vector<std::string> log;
    int resetRequestsCleared = 0;
    int depth = 0;
};

} // namespace SyncTest
