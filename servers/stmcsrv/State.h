#pragma once

#include "orv_syssrv_export.h"

#include <cstdint>

namespace StmcSrv_vst_kelta_keltb {

class StateMachine;

// A state object of a machine, supplied by its user.
class ORV_SYSSRV_EXPORT State {
public:
    virtual ~State();
    // Whether the machine may leave this state for `nextState`.
    virtual uint32_t check(StateMachine* machine, uint32_t nextState) = 0;
    virtual uint32_t exit(StateMachine* machine, uint32_t nextState) = 0;
    virtual uint32_t entry(StateMachine* machine, uint32_t previousState) = 0;
    // A state object this state wants to use for `state`, or null.
    virtual State* getStateObject(uint32_t state) = 0;
};

} // namespace StmcSrv_vst_kelta_keltb
