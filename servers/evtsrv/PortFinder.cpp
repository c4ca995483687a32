/*
 * Defines the virtual destructor that deletion through a PortFinder pointer needs.
 */
#include "servers/evtsrv/PortFinder.h"

namespace EvtSrv_vst_kelta_keltb {

PortFinder::~PortFinder() = default;

} // namespace EvtSrv_vst_kelta_keltb
