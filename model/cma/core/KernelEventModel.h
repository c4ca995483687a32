#pragma once

#include "orv_cma_export.h"

#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelRoot.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

inline constexpr const char* KernelEventModelName = "Model_KernelEvent";
// Minimum, maximum and initial of the two kernel-event flags.
inline constexpr ModelSrv_vst_kelta_keltb::ModelLeavesLimitRecord kernelEventParam8limit[2] = {{0, 1, 0},
                                                                                               {0, 1, 0}};

// Two on/off flags that components of the process signal each other with.
class ORV_CMA_EXPORT KernelEventModel : public ModelSrv_vst_kelta_keltb::ModelRoot {
public:
    explicit KernelEventModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~KernelEventModel() override;

    ModelSrv_vst_kelta_keltb::ModelLeavesLimit<unsigned char, 2, kernelEventParam8limit> param8;
};

// Serves the kernel-event model (server form) or uses the served one (client
// form, which connects to it when it is not in this process); holds one
// reference on the model for its life.
class ORV_CMA_EXPORT KernelEventModelInterface {
public:
    KernelEventModelInterface(EvtSrv_vst_kelta_keltb::EventPortManager* manager, bool server);
    virtual ~KernelEventModelInterface();

    KernelEventModelInterface(const KernelEventModelInterface&) = delete;
    KernelEventModelInterface& operator=(const KernelEventModelInterface&) = delete;

    // Sets flag index to value (limited to 0..1), notifying even when unchanged.
    uint32_t setParam8(uint16_t index, unsigned char value);

protected:
    KernelEventModel* m_model;
};

// A client that is told every change of the flags through param8Update.
class ORV_CMA_EXPORT KernelEventReceiver : public KernelEventModelInterface {
public:
    class ORV_CMA_EXPORT Param8Updater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
    public:
        explicit Param8Updater(KernelEventReceiver& receiver) : m_receiver(receiver) {}
        void update(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value,
                    uint16_t idx) override;

    private:
        KernelEventReceiver& m_receiver;
    };

    explicit KernelEventReceiver(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~KernelEventReceiver() override;

    virtual void param8Update(uint16_t index, unsigned char value);

private:
    Param8Updater* m_updater;
};

} // namespace CMA_vst_kelta_keltb
