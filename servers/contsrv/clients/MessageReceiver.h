#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/clients/Interface.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// A client of the content server that follows the message id the server
// publishes ("MessageID") and hands every value it sets, also an unchanged
// one, to updateMessageId. Without the contents model it follows nothing.
class ORV_CONTSRV_EXPORT MessageReceiver : public Interface {
public:
    class ORV_CONTSRV_EXPORT MessageIdUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned short> {
    public:
        explicit MessageIdUpdater(MessageReceiver& receiver) : m_receiver(receiver) {}
        void update(ModelPart* part, const unsigned short& value, uint16_t index) override;

    private:
        MessageReceiver& m_receiver;
    };

    explicit MessageReceiver(EventPortManager* manager);
    ~MessageReceiver() override;

    virtual void updateMessageId(unsigned short /*messageId*/) {}

private:
    MessageIdUpdater m_messageIdUpdater{*this};
};

} // namespace ContSrv_vst_kelta_keltb
