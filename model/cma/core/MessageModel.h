#pragma once

#include "orv_cma_export.h"

#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelRoot.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

namespace BDA_vst_kelta_keltb {
inline constexpr const char* ModelName = "Model_BDAMessage";
} // namespace BDA_vst_kelta_keltb

namespace SMP {
inline constexpr const char* ModelName = "Model_SMPMessage";
} // namespace SMP

// One message identifier that a sender posts for the receivers of its name.
class ORV_CMA_EXPORT MessageModel : public ModelSrv_vst_kelta_keltb::ModelRoot {
public:
    explicit MessageModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~MessageModel() override;

    ModelSrv_vst_kelta_keltb::ModelLeaf<unsigned short> messageId;
};

// Serves a message model under a name (server form) or uses the one served
// in this process (client form); without one, the client form works on a
// private model that nobody else sees. Holds one reference on the model.
class ORV_CMA_EXPORT MessageModelInterface {
public:
    MessageModelInterface(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const char* name, bool server);
    virtual ~MessageModelInterface();

    MessageModelInterface(const MessageModelInterface&) = delete;
    MessageModelInterface& operator=(const MessageModelInterface&) = delete;

    // Posts an identifier, notifying even when it is the same again.
    uint32_t setId(uint16_t id);

protected:
    MessageModel* m_model;
};

// A client that is told every posted identifier through updateMessageId.
class ORV_CMA_EXPORT MessageReceiver : public MessageModelInterface {
public:
    class ORV_CMA_EXPORT MessageIdUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned short> {
    public:
        explicit MessageIdUpdater(MessageReceiver& receiver) : m_receiver(receiver) {}
        void update(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned short& value,
                    uint16_t idx) override;

    private:
        MessageReceiver& m_receiver;
    };

    MessageReceiver(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const char* name);
    ~MessageReceiver() override;

    virtual void updateMessageId(uint16_t id);

private:
    MessageIdUpdater* m_updater;
};

} // namespace CMA_vst_kelta_keltb
