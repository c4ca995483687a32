#pragma once

#include "console/startup/EditorOutput.h"
#include "console_export.h"

#include <memory>
#include <string>

namespace CMA_vst_kelta_keltb {
class Assistant;
}
namespace ContSrv_vst_kelta_keltb {
class StationServer;
class Work;
} // namespace ContSrv_vst_kelta_keltb
namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
}
class CEditorSendMessage_vst_kelta_keltb;

// The server stack of one memory API: the send bridge, the event port
// manager (direct carrier only: the stack lives inside this process, so
// no environment is touched), the content station over the preset and
// user-template folders, and the parameter model's hub with its content
// work. The manager's lock is held from the manager's creation until the
// hub and its work exist, so no event reaches a half-built stack.
// Destroyed hub first, then the station, the manager and the bridge.
class CONSOLE_EXPORT J7RAssistantPrivate_vst_kelta_keltb {
public:
    J7RAssistantPrivate_vst_kelta_keltb(const ConsoleStartup_vst_kelta_keltb::EditorOutput& output,
                                        const std::string& presetPath, const std::string& userTemplatePath);
    ~J7RAssistantPrivate_vst_kelta_keltb();
    J7RAssistantPrivate_vst_kelta_keltb(const J7RAssistantPrivate_vst_kelta_keltb&) = delete;
    J7RAssistantPrivate_vst_kelta_keltb& operator=(const J7RAssistantPrivate_vst_kelta_keltb&) = delete;

    EvtSrv_vst_kelta_keltb::EventPortManager* portManager() const { return m_manager.get(); }
    CMA_vst_kelta_keltb::Assistant* hub() const { return m_hub.get(); }
    ContSrv_vst_kelta_keltb::StationServer* station() const { return m_station.get(); }
    // The hub's content work (not owned).
    ContSrv_vst_kelta_keltb::Work* work() const { return m_work; }
    CEditorSendMessage_vst_kelta_keltb* sendBridge() const { return m_sendBridge.get(); }

private:
    std::unique_ptr<CEditorSendMessage_vst_kelta_keltb> m_sendBridge;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> m_manager;
    std::unique_ptr<ContSrv_vst_kelta_keltb::StationServer> m_station;
    std::unique_ptr<CMA_vst_kelta_keltb::Assistant> m_hub;
    ContSrv_vst_kelta_keltb::Work* m_work = nullptr;
};
