#pragma once

// The instrument's address table built into a model-service memory API
// over real parameter trees, as start-up builds it.
#include "console/addresses/AssistantLUT.h"
#include "console/addresses/InstrumentAddressTables.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/modelservice/ModelServiceAssistant.h"
#include "model/cma/core/CoreModelServer.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <memory>

namespace AddressTableTest {

using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace ModelService_vst_kelta_keltb;

class TableAssistant : public ModelServiceAssistant {
public:
    TableAssistant(ModelServiceIMemAPI* api, CMA_vst_kelta_keltb::CoreModel& model)
        : ModelServiceAssistant(api), m_model(model)
    {
    }
    void initialize() override { buildAddressTable(memoryApi(), m_model); }

private:
    CMA_vst_kelta_keltb::CoreModel& m_model;
};

// A model-service memory API that is the instrument's (it offers the tables).
class TableMemAPI : public ModelServiceIMemAPI {
public:
    explicit TableMemAPI(CMA_vst_kelta_keltb::CoreModel& model)
    {
        initialize();
        auto* assistant = new TableAssistant(this, model);
        attachAssistant(assistant);
        assistant->initialize();
    }
    ~TableMemAPI() override { terminate(); }

    int QueryInterface(MemAPI_vst_kelta_keltb::CFUUIDBytes iid, void** out) override
    {
        return offerInstrumentTables(iid, out, m_tables) ? MemAPI_vst_kelta_keltb::MemAPI_Success
                                                         : MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
    }
    unsigned int AddRef() override { return 1; }
    unsigned int Release() override { return 1; }
    int MAPI_incDecMode() const override { return 0; }
    InstrumentAddressTables& addressTables() { return m_tables; }

private:
    InstrumentAddressTables m_tables{*this};
};

// The trees, then the memory API over them (which goes first).
struct InstrumentTables {
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    CMA_vst_kelta_keltb::CoreModelServer model{manager.get(), CMA_vst_kelta_keltb::CoreModelSpec::instrument()};
    TableMemAPI api{model};
};

} // namespace AddressTableTest
