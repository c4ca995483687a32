#pragma once

#include "orv_syssrv_export.h"
#include "servers/utilsrv/Command.h"

#include <memory>

namespace EvtSrv_vst_kelta_keltb {
class EventPort;
class MemoryHolder;
} // namespace EvtSrv_vst_kelta_keltb

namespace UtilSrv_vst_kelta_keltb {

// A command that sends one event to the servers of a port to execute and
// another to undo; it keeps its own copies of the two events' data and owns
// the answer buffer.
class ORV_SYSSRV_EXPORT EventServerCommand : public Command {
public:
    EventServerCommand(EvtSrv_vst_kelta_keltb::EventPort* port, unsigned int executeType,
                       const EvtSrv_vst_kelta_keltb::MemoryHolder* executeData, unsigned int undoType,
                       const EvtSrv_vst_kelta_keltb::MemoryHolder* undoData,
                       EvtSrv_vst_kelta_keltb::MemoryHolder* answer);
    ~EventServerCommand() override;

    bool execute() override;
    bool unexecute() override;

private:
    bool send(unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder* data);

    EvtSrv_vst_kelta_keltb::EventPort* m_port;
    unsigned int m_executeType;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::MemoryHolder> m_executeData;
    unsigned int m_undoType;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::MemoryHolder> m_undoData;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::MemoryHolder> m_answer;
};

} // namespace UtilSrv_vst_kelta_keltb
