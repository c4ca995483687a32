#pragma once

#include "servers/modelsrv/ModelRoot.h"
#include "servers/modelsrv/ModelUpdater.h"
#include "servers/modelsrv/ScratchValue.h"

#include "orv_syssrv_export.h"

#include <algorithm>
#include <list>

namespace ModelSrv_vst_kelta_keltb {

// Holds the updaters of a part in registration order (who owns them and in
// what order they go: ModelUpdater.h). The first registration subscribes the
// part at its server, the removal of the last one unsubscribes it; the
// Initialize event reaches every updater.
template <typename Base, typename T> class ModelUpdateManager : public Base {
public:
    using Base::update;

    ModelUpdateManager(ModelPart* parent, char const* name) : Base(parent, name) {}

    ~ModelUpdateManager() override
    {
        if (updaters == nullptr)
            return;
        for (ModelUpdater<T>* updater : *updaters)
            delete updater;
        delete updaters;
    }

    void connect(ModelRoot* root) override
    {
        if (updaters == nullptr || updaters->empty())
            return;
        this->subscribeToServer(root, subscribeBehave(root), nullptr, ModelPartIndex_All);
    }

    void disconnect(ModelRoot* root) override
    {
        if (updaters == nullptr || updaters->empty())
            return;
        this->setInProcessUnsubscribe(root);
        this->unsubscribeToServer(root);
    }

    uint32_t getUpdaterSum() override
    {
        return updaters == nullptr ? 0 : static_cast<uint32_t>(updaters->size());
    }

    uint32_t handleEvent(uint32_t eventType) override
    {
        if (eventType != ModelRoot::EvtTyp_Model_Initialize)
            return ModelRes_DoNothing;
        if (updaters == nullptr || !isNotifying())
            return ModelRes_Success;
        for (ModelUpdater<T>* updater : *updaters)
            updater->initialize(this);
        return ModelRes_Success;
    }

    uint32_t update(void*, uint16_t) override { return ModelRes_DoNothing; }

    // Tells one updater the value of element idx (or of the whole part).
    virtual uint32_t update(ModelUpdater<T>*, void*, uint16_t) { return ModelRes_DoNothing; }

    uint32_t subscribe(ModelUpdater<T>* updater, bool withValue, uint16_t idx)
    {
        if (updaters == nullptr)
            updaters = new std::list<ModelUpdater<T>*>();
        ModelRoot* root = this->getRoot();
        updaters->push_back(updater);
        if (updaters->size() == 1)
            this->status |= ModelPartStatus_InProcessSubscribe;
        uint8_t const behave = subscribeBehave(root);

        if (!withValue) {
            if ((this->status & ModelPartStatus_InProcessSubscribe) == 0)
                return ModelRes_Success;
            uint32_t const result = this->subscribeToServer(root, behave, nullptr, idx);
            this->status &= ~ModelPartStatus_InProcessSubscribe;
            return result;
        }

        ScratchValue buffer(std::max<uint32_t>(this->getMemorySize(idx), sizeof(T)));
        uint32_t result = this->getFromServer(buffer.get(), idx, root, false);
        if (result == ModelRes_Success)
            update(updater, buffer.get(), idx);
        if ((this->status & ModelPartStatus_InProcessSubscribe) != 0) {
            result = this->subscribeToServer(root, behave | SubscribeBehave_CheckUpdate, buffer.get(), idx);
            this->status &= ~ModelPartStatus_InProcessSubscribe;
            this->status |= ModelPartStatus_SentCheckUpdate;
        } else if ((this->status & ModelPartStatus_SentCheckUpdate) == 0) {
            this->requestUpdateToServer(root, idx, false, buffer.get());
            this->status |= ModelPartStatus_SentCheckUpdate;
        }
        return result;
    }

    uint32_t unsubscribe(ModelUpdater<T>* updater, bool deleteUpdaters)
    {
        if (updaters == nullptr)
            return ModelRes_Success;
        if (updater != nullptr) {
            auto found = std::find(updaters->begin(), updaters->end(), updater);
            if (found != updaters->end()) {
                if (deleteUpdaters)
                    delete updater;
                updaters->erase(found);
            }
        } else {
            if (deleteUpdaters)
                for (ModelUpdater<T>* listed : *updaters)
                    delete listed;
            updaters->clear();
        }
        if (!updaters->empty())
            return ModelRes_Success;
        if ((this->status & ModelPartStatus_InProcessSubscribe) != 0) {
            this->status &= ~(ModelPartStatus_InProcessSubscribe | ModelPartStatus_SentCheckUpdate);
            return ModelRes_Success;
        }
        ModelRoot* root = this->getRoot();
        this->setInProcessUnsubscribe(root);
        uint32_t const result = this->unsubscribeToServer(root);
        this->status &= ~ModelPartStatus_SentCheckUpdate;
        return result;
    }

protected:
    // Updaters are told of changes unless the part's subscription is being withdrawn.
    bool isNotifying() const { return (this->status & ModelPartStatus_InProcessUnsubscribe) == 0; }

    // Calls fn(updater) for every listed updater while notifying.
    template <typename Fn> void forEachUpdater(Fn&& fn)
    {
        if (updaters == nullptr || !isNotifying())
            return;
        for (ModelUpdater<T>* updater : *updaters)
            fn(updater);
    }

    std::list<ModelUpdater<T>*>* updaters = nullptr;

private:
    // Asks for a completion notice while an earlier unsubscription is under way.
    uint8_t subscribeBehave(ModelRoot* root)
    {
        if ((this->status & ModelPartStatus_InProcessUnsubscribe) == 0)
            return SubscribeBehave_Void;
        if (root != nullptr && root->isCompletedUnsubscribe()) {
            this->status &= ~ModelPartStatus_InProcessUnsubscribe;
            return SubscribeBehave_Void;
        }
        return SubscribeBehave_NotifyComplete;
    }
};

// Instantiated once, in the library, for the value types of the model.
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned char>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned short>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned int>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, char*>;

} // namespace ModelSrv_vst_kelta_keltb
