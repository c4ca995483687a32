#pragma once

#include "fuzz/FuzzBytes.h"
#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/WaveParameterModel.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/modelsrv/ModelRoot.h"

#include <memory>
#include <vector>

// The parameter trees of the model library for the model fuzz targets, each
// on its own port manager with the direct carrier only, built and set up as
// the core model server does. Inputs start with a byte that picks the tree.
namespace ModelTreeFuzz {

using namespace CMA_vst_kelta_keltb;
using namespace ModelSrv_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::EventPortManager;

inline constexpr uint8_t TreeKinds = 9;

inline std::unique_ptr<ModelRoot> makeTree(EventPortManager* manager, uint8_t kind)
{
    constexpr CoreModelSpec instrument = CoreModelSpec::instrument();
    switch (kind % TreeKinds) {
    case 0:
        return std::make_unique<MultiParameterModel>(manager, instrument.multi);
    case 1:
        return std::make_unique<VoiceParameterModel>(manager, 0, instrument.voice);
    case 2:
        return std::make_unique<VoiceParameterModel>(manager, 16, instrument.metronome);
    case 3:
        return std::make_unique<WaveParameterModel>(manager, WaveformModelSpec{2, 3, 4});
    case 4:
        return std::make_unique<ArpeggioParameterModel>(manager);
    case 5: {
        auto system = std::make_unique<SystemParameterModel>(manager, SystemModelSpec{1, 2, 2, 12, 6});
        system->initialize(true);
        return system;
    }
    case 6:
        return std::make_unique<MasterParameterModel>(manager, instrument.master);
    case 7:
        return std::make_unique<RemoteParameterModel>(manager, instrument.remote);
    default: {
        auto additional = std::make_unique<AdditionalParameterModel>(manager);
        additional->initialize(false);
        return additional;
    }
    }
}

inline std::unique_ptr<EventPortManager> makeManager()
{
    return std::make_unique<EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
}

// A tree served under "Fuzz_Tree", stopped at the end of the run.
class ServedTree {
public:
    explicit ServedTree(uint8_t kind) : m_manager(makeManager()), m_root(makeTree(m_manager.get(), kind))
    {
        m_root->startAsServer(Name, false, nullptr);
    }
    ~ServedTree()
    {
        if (m_client)
            m_client->stop(true);
        m_root->stop(true);
    }

    ModelRoot& root() { return *m_root; }

    // A second tree of the same kind that mirrors the served one.
    ModelRoot& client(uint8_t kind)
    {
        m_client = makeTree(m_manager.get(), kind);
        m_client->startAsClient(Name, ModelRoot::CachePeriod_Stop, 0);
        return *m_client;
    }

    static constexpr const char* Name = "Fuzz_Tree";

private:
    std::unique_ptr<EventPortManager> m_manager;
    std::unique_ptr<ModelRoot> m_root;
    std::unique_ptr<ModelRoot> m_client;
};

// Walks down from `part`: each byte picks a child (modulo their number)
// until the byte 0xFF or a part without children.
inline ModelPart* pickPart(ModelPart& part, FuzzBytes& input)
{
    ModelPart* at = &part;
    std::vector<uint16_t> ids;
    for (;;) {
        ids.clear();
        at->getChildIds(ids);
        if (ids.empty())
            return at;
        const uint8_t choice = input.byte();
        if (choice == 0xFF)
            return at;
        ModelPart* child = at->getChildPart(ids[choice % ids.size()]);
        if (child == nullptr)
            return at;
        at = child;
    }
}

// An element index: 0xFF all elements, 0xFE the next two bytes as they are,
// other bytes the element of that number.
inline uint16_t pickIndex(FuzzBytes& input)
{
    const uint8_t choice = input.byte();
    if (choice == 0xFF)
        return ModelPartIndex_All;
    return choice == 0xFE ? input.word() : choice;
}

// What a load target's input starts with: the tree byte, a flags byte (bit 0:
// force; bit 1: through a client of the served tree; the other bits are the
// target's), the walked part path and the element index.
class PartLoad {
public:
    explicit PartLoad(FuzzBytes& input)
        : m_kind(input.byte()), m_flags(input.byte()), m_served(m_kind),
          m_part(pickPart(through() ? m_served.client(m_kind) : m_served.root(), input)),
          m_idx(pickIndex(input))
    {
    }

    ModelPart& part() { return *m_part; }
    uint16_t idx() const { return m_idx; }
    bool force() const { return (m_flags & 1) != 0; }
    bool through() const { return (m_flags & 2) != 0; }
    // The target's own flag bits, from bit 2 on.
    bool flag(int bit) const { return (m_flags >> bit & 1) != 0; }

private:
    uint8_t m_kind;
    uint8_t m_flags;
    ServedTree m_served;
    ModelPart* m_part;
    uint16_t m_idx;
};

} // namespace ModelTreeFuzz
