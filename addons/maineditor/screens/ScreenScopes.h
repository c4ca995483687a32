#pragma once

#include "console/jobs/LateSynchronizer.h"

#include <optional>

namespace MainEditor_vst_kelta_keltb {

class WindowScreens;

// Suspends the window's updates for its lifetime: one level of the
// window's counted suspension (incUpdatesEnabled, decUpdatesEnabled).
template <class Window>
class LateUpdater {
public:
    explicit LateUpdater(Window& window) : m_window(window) { m_window.incUpdatesEnabled(); }
    ~LateUpdater() { m_window.decUpdatesEnabled(); }
    LateUpdater(const LateUpdater&) = delete;
    LateUpdater& operator=(const LateUpdater&) = delete;

private:
    Window& m_window;
};

// A compound edit of the window: MIDI output to the instrument is held back
// for the scope's lifetime, with the wait screen up from the start when
// asked. At its end, online and not aborted, the current solo and mute
// states and the current mode's data go to the instrument as one bulk
// transfer, under the wait screen until the memory API reports the bulk's
// end; aborted or offline, the wait screen goes at once. GUI thread.
class LateSynchronizer {
public:
    LateSynchronizer(WindowScreens& screens, ConsoleJobs_vst_kelta_keltb::LateSyncHost& host, bool showWait);
    ~LateSynchronizer();
    LateSynchronizer(const LateSynchronizer&) = delete;
    LateSynchronizer& operator=(const LateSynchronizer&) = delete;

    void abort();

private:
    WindowScreens& m_screens;
    ConsoleJobs_vst_kelta_keltb::LateSyncHost& m_host;
    bool m_aborted = false;
    std::optional<ConsoleJobs_vst_kelta_keltb::LateSynchronizer> m_output;
};

} // namespace MainEditor_vst_kelta_keltb
