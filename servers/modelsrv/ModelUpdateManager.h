#pragma once

#include "servers/modelsrv/ModelRoot.h"
#include "servers/modelsrv/ModelUpdater.h"
#include "servers/modelsrv/ScratchValue.h"

#include "orv_syssrv_export.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ModelSrv_vst_kelta_keltb {

// Holds the updaters of a part in registration order (who owns them and in
// what order they go: ModelUpdater.h), each with the element indexes it
// subscribed to: a change is told to the updaters that watch its index, in
// that order, and the others are not called. The first registration
// subscribes the part at its server, the removal of the last one
// unsubscribes it; the Initialize event reaches every updater.
//
// The updaters and their indexes lie side by side in one array, so that a
// change reads them without following a link per updater. An updater that
// subscribes or withdraws updaters while it is told of a change does not
// upset the telling: it goes on after that updater where it stands then (a
// new one is told too, a withdrawn one not), or, when that updater itself
// was withdrawn, with the one now in its place.
template <typename Base, typename T> class ModelUpdateManager : public Base {
public:
    using Base::update;

    ModelUpdateManager(ModelPart* parent, char const* name) : Base(parent, name) {}

    ~ModelUpdateManager() override
    {
        if (updaters == nullptr)
            return;
        for (const Listener& listener : *updaters)
            delete listener.updater;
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
        forEachUpdater([&](ModelUpdater<T>* updater) { updater->initialize(this); });
        return ModelRes_Success;
    }

    uint32_t update(void*, uint16_t) override { return ModelRes_DoNothing; }

    // Tells one updater the value of element idx (or of the whole part).
    virtual uint32_t update(ModelUpdater<T>*, void*, uint16_t) { return ModelRes_DoNothing; }

    // Lists updater, told of the changes of the indexes it watches (every
    // index unless named); withValue hands it the value of idx at once.
    uint32_t subscribe(ModelUpdater<T>* updater, bool withValue, uint16_t idx, WatchedIndexes watched = {})
    {
        if (updaters == nullptr)
            updaters = new std::vector<Listener>();
        ModelRoot* root = this->getRoot();
        updaters->push_back({updater, watched});
        ++m_listChanges;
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
            auto found = findListed(updater);
            if (found != updaters->end()) {
                if (deleteUpdaters)
                    delete updater;
                updaters->erase(found);
            }
        } else {
            if (deleteUpdaters)
                for (const Listener& listed : *updaters)
                    delete listed.updater;
            updaters->clear();
        }
        ++m_listChanges;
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

public:
    // The first listed updater, or null.
    ModelUpdater<T>* firstUpdater() const
    {
        return updaters == nullptr || updaters->empty() ? nullptr : updaters->front().updater;
    }

protected:
    struct Listener {
        ModelUpdater<T>* updater;
        WatchedIndexes watched;
    };

    // Calls fn(updater) for every listed updater while notifying.
    template <typename Fn> void forEachUpdater(Fn&& fn)
    {
        if (isNotifying())
            forEachListed([](const Listener&) { return true; }, fn);
    }

    // Calls fn(updater) for every listed updater that watches element idx,
    // while notifying.
    template <typename Fn> void forEachUpdaterOf(uint16_t idx, Fn&& fn)
    {
        if (isNotifying())
            forEachListed([idx](const Listener& listener) { return listener.watched.holds(idx); }, fn);
    }

    // Calls fn(updater) for every listed updater that picked(listener)
    // chooses, in order, whatever fn subscribes or withdraws meanwhile.
    template <typename Pick, typename Fn> void forEachListed(Pick&& picked, Fn&& fn)
    {
        if (updaters == nullptr)
            return;
        const Listener* at = updaters->data();
        const Listener* end = at + updaters->size();
        while (at < end) {
            if (!picked(*at)) {
                ++at;
                continue;
            }
            ModelUpdater<T>* const updater = at->updater;
            auto const place = static_cast<std::size_t>(at - updaters->data());
            unsigned const changes = m_listChanges;
            fn(updater);
            if (changes == m_listChanges) {
                ++at;
                continue;
            }
            auto const found = findListed(updater);
            std::size_t const next =
                found == updaters->end() ? place : static_cast<std::size_t>(found - updaters->begin()) + 1;
            at = updaters->data() + std::min(next, updaters->size());
            end = updaters->data() + updaters->size();
        }
    }

    std::vector<Listener>* updaters = nullptr;

private:
    typename std::vector<Listener>::iterator findListed(const ModelUpdater<T>* updater)
    {
        return std::find_if(updaters->begin(), updaters->end(),
                            [updater](const Listener& listener) { return listener.updater == updater; });
    }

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

    // Counts the subscriptions and withdrawals, for a telling under way.
    unsigned m_listChanges = 0;
};

// Instantiated once, in the library, for the value types of the model.
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned char>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned short>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned int>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, char*>;

} // namespace ModelSrv_vst_kelta_keltb
