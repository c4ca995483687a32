#include "servers/utilsrv/EventServerCommand.h"

#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

namespace UtilSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::EvtRes_Success;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

EventServerCommand::EventServerCommand(EvtSrv_vst_kelta_keltb::EventPort* port, unsigned int executeType,
                                       const MemoryHolder* executeData, unsigned int undoType,
                                       const MemoryHolder* undoData, MemoryHolder* answer)
    : m_port(port), m_executeType(executeType), m_executeData(executeData ? executeData->duplicate() : nullptr),
      m_undoType(undoType), m_undoData(undoData ? undoData->duplicate() : nullptr), m_answer(answer)
{
}

EventServerCommand::~EventServerCommand() = default;

bool EventServerCommand::send(unsigned int type, MemoryHolder* data)
{
    return m_port->sendServerPort(type, data, m_answer.get(), 0) == EvtRes_Success;
}

bool EventServerCommand::execute()
{
    return send(m_executeType, m_executeData.get());
}

bool EventServerCommand::unexecute()
{
    return send(m_undoType, m_undoData.get());
}

} // namespace UtilSrv_vst_kelta_keltb
