/*
 * Builds the stack from the bottom up: the bridge and the manager in the initialiser list, then
 * the station and the hub in the constructor's body, both working on the manager through plain
 * pointers.
 */
#include "console/startup/J7RAssistantPrivate.h"

#include "console/startup/CEditorSendMessage.h"

#include "model/appcs/StationServer.h"
#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/hub/Assistant.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <mutex>

using namespace CMA_vst_kelta_keltb;
using ContSrv_vst_kelta_keltb::StationServer;
using EvtSrv_vst_kelta_keltb::EventPortManager;

namespace {

// The table capacities of the editor's content station: multi templates,
// masters, performances, the four voice counts, waveforms, arpeggios,
// patterns, songs, remotes.
constexpr StationServer::Capacities StationCapacities = {128, 128, 512, 384, 32, 256, 0, 2049, 256, 0, 0, 30};
constexpr uint8_t StationKeyboardType = 1;

} // namespace

J7RAssistantPrivate_vst_kelta_keltb::J7RAssistantPrivate_vst_kelta_keltb(
    const ConsoleStartup_vst_kelta_keltb::EditorOutput& output, const std::string& presetPath,
    const std::string& userTemplatePath)
    : m_sendBridge(std::make_unique<CEditorSendMessage>(output)),
      m_manager(std::make_unique<EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly))
{
    // Taken first in the body, so the guard lets go only after the last assignment. The mutex is
    // the manager's own, which is why the manager has to exist before the body starts.
    std::lock_guard lock(m_manager->getMutex());
    m_station = std::make_unique<StationServer>(m_manager.get(), StationCapacities, presetPath.c_str(),
                                                userTemplatePath.c_str(), true, StationKeyboardType);
    // The hub gets the bridge as a plain pointer; m_sendBridge is declared before m_hub and so
    // outlives it.
    m_hub = std::make_unique<Assistant>(m_manager.get(), CoreModelSpec::instrument(), m_sendBridge.get(), nullptr,
                                        nullptr, nullptr);
    m_work = m_hub->getWork();
}

// Defaulted here because the header only forward-declares the member types, and unique_ptr needs
// them complete to delete them.
J7RAssistantPrivate_vst_kelta_keltb::~J7RAssistantPrivate_vst_kelta_keltb() = default;
