#include "model/cma/client/ClientRequest.h"

#include "servers/evtsrv/EventPort.h"

namespace CMA_vst_kelta_keltb {

ClientRequest::ClientRequest(uint8_t command)
{
    m_record.write(command);
}

uint32_t ClientRequest::send(EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type,
                             EvtSrv_vst_kelta_keltb::MemoryHolder* reply, unsigned int behave)
{
    m_record.rewind();
    return port.sendServerPort(type, &m_record, reply, behave);
}

} // namespace CMA_vst_kelta_keltb
