#pragma once

#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelPart.h"
#include "servers/modelsrv/ModelUpdateManager.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace CMA_vst_kelta_keltb {

// The updaters of a block owner and their subscriptions: make() builds and
// keeps an updater, watch() subscribes it to every index of a leaf without
// the current value. When the owner goes, every subscription is withdrawn
// first, then the updaters are deleted (the order ModelUpdater.h asks for).
class BlockUpdaters {
public:
    BlockUpdaters() = default;
    BlockUpdaters(const BlockUpdaters&) = delete;
    BlockUpdaters& operator=(const BlockUpdaters&) = delete;

    ~BlockUpdaters()
    {
        for (auto& withdraw : m_withdrawals)
            withdraw();
    }

    template <typename U, typename... Args> U& make(Args&&... args)
    {
        auto updater = std::make_shared<U>(std::forward<Args>(args)...);
        U& made = *updater;
        m_owned.push_back(std::move(updater));
        return made;
    }

    template <typename T>
    void watch(ModelSrv_vst_kelta_keltb::ModelUpdateManager<ModelSrv_vst_kelta_keltb::ModelPart, T>& leaf,
               ModelSrv_vst_kelta_keltb::ModelUpdater<T>& updater)
    {
        leaf.subscribe(&updater, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
        m_withdrawals.push_back([&leaf, &updater] { leaf.unsubscribe(&updater, false); });
    }

private:
    std::vector<std::shared_ptr<void>> m_owned;
    std::vector<std::function<void()>> m_withdrawals;
};

} // namespace CMA_vst_kelta_keltb
