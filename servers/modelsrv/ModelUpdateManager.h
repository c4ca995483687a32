#pragma once

#include "servers/modelsrv/ModelRoot.h"
#include "servers/modelsrv/ModelUpdater.h"
#include "servers/modelsrv/ScratchValue.h"

#include "orv_syssrv_export.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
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
// change reads them without following a link per updater; a part with more
// than kScannedUpdaters of them (and no more than 64) also keeps, for each
// element index, the positions of those that watch it, so that a change
// calls them without asking the others. An updater that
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
        listChanged(ListChange::Appended);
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
        listChanged(ListChange::Withdrawn);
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
    // while notifying: through the positions kept for idx when there are
    // any, by asking every listed updater when not, or once fn has changed
    // the list.
    template <typename Fn> void forEachUpdaterOf(uint16_t idx, Fn&& fn)
    {
        if (!isNotifying())
            return;
        auto const watches = [idx](const Listener& listener) { return listener.watched.holds(idx); };
        if (m_watchers == nullptr || idx >= m_watchers->size()) {
            forEachListed(watches, fn);
            return;
        }
        for (uint64_t pending = (*m_watchers)[idx]; pending != 0; pending &= pending - 1) {
            auto const place = static_cast<std::size_t>(std::countr_zero(pending));
            ModelUpdater<T>* const updater = (*updaters)[place].updater;
            unsigned const changes = m_listChanges;
            fn(updater);
            if (changes != m_listChanges) {
                forEachListed(watches, fn, nextAfter(updater, place));
                return;
            }
        }
    }

    // Calls fn(updater) for every listed updater from position `from` on that
    // picked(listener) chooses, in order, whatever fn subscribes or withdraws
    // meanwhile.
    template <typename Pick, typename Fn> void forEachListed(Pick&& picked, Fn&& fn, std::size_t from = 0)
    {
        if (updaters == nullptr)
            return;
        std::size_t at = from;
        while (at < updaters->size()) {
            const Listener& listener = (*updaters)[at];
            if (!picked(listener)) {
                ++at;
                continue;
            }
            ModelUpdater<T>* const updater = listener.updater;
            unsigned const changes = m_listChanges;
            fn(updater);
            at = changes == m_listChanges ? at + 1 : nextAfter(updater, at);
        }
    }

    std::vector<Listener>* updaters = nullptr;

private:
    // Up to this many updaters, a change asks each whether it watches the
    // element: as quick as reading the kept positions, and no memory for them.
    static constexpr std::size_t kScannedUpdaters = 8;

    // Where a telling goes on once fn, called for updater at position place,
    // has changed the list: after the updater where it stands now, or, when
    // it was withdrawn, with the one now in its place.
    std::size_t nextAfter(const ModelUpdater<T>* updater, std::size_t place)
    {
        auto const found = findListed(updater);
        return found == updaters->end() ? place : static_cast<std::size_t>(found - updaters->begin()) + 1;
    }

    enum class ListChange { Appended, Withdrawn };

    // Counts a subscription or withdrawal and keeps the watchers' positions
    // for the list as it is now: an appended updater adds its own bit to
    // the kept positions, while a withdrawal, which moves the later
    // updaters' positions, or a list that has just grown past
    // kScannedUpdaters has them built again.
    void listChanged(ListChange change)
    {
        ++m_listChanges;
        std::size_t const listed = updaters->size();
        if (listed <= kScannedUpdaters || listed > 64) {
            m_watchers.reset();
            return;
        }
        if (change == ListChange::Appended && m_watchers != nullptr) {
            addWatcher(listed - 1);
            return;
        }
        if (m_watchers == nullptr)
            m_watchers = std::make_unique<std::vector<uint64_t>>();
        m_watchers->assign(this->getElementSum(), 0);
        for (std::size_t place = 0; place < listed; ++place)
            addWatcher(place);
    }

    // Marks the listed updater at position place in the kept positions of
    // every element index it watches.
    void addWatcher(std::size_t place)
    {
        WatchedIndexes const& watched = (*updaters)[place].watched;
        for (std::size_t idx = 0; idx < m_watchers->size(); ++idx)
            if (watched.holds(static_cast<uint16_t>(idx)))
                (*m_watchers)[idx] |= uint64_t{1} << place;
    }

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
    // For each element index, one bit for each listed updater that watches
    // it, by the updater's position; none unless the list is kept so.
    std::unique_ptr<std::vector<uint64_t>> m_watchers;
};

// Instantiated once, in the library, for the value types of the model.
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned char>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned short>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, unsigned int>;
extern template class ORV_SYSSRV_EXPORT ModelUpdateManager<ModelPart, char*>;

} // namespace ModelSrv_vst_kelta_keltb
