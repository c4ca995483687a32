#pragma once

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <memory>
#include <string>
#include <vector>

namespace TreeTest {

using EvtSrv_vst_kelta_keltb::EventPortManager;

// A manager with the direct carrier only, as the editor runs it.
inline std::unique_ptr<EventPortManager> makeManager()
{
    return std::make_unique<EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
}

// Records each value it is told as "value@index".
template <typename T> class RecordingUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<T> {
public:
    explicit RecordingUpdater(std::vector<std::string>& log, std::string tag = "")
        : log_(log), tag_(std::move(tag))
    {
    }

    void update(ModelSrv_vst_kelta_keltb::ModelPart*, T const& value, uint16_t idx) override
    {
        log_.push_back(tag_ + std::to_string(static_cast<unsigned long>(value)) + "@" + std::to_string(idx));
    }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

// Builds a tree of type Root on its own manager and serves it in the process.
template <typename Root> class ServedTree {
public:
    template <typename... Args>
    explicit ServedTree(Args&&... args)
        : manager_(makeManager()), root_(std::make_unique<Root>(manager_.get(), args...))
    {
        root_->startAsLocalServer("", false);
    }

    ~ServedTree() { root_->stop(true); }

    Root& operator*() { return *root_; }
    Root* operator->() { return root_.get(); }
    EventPortManager* manager() { return manager_.get(); }

private:
    std::unique_ptr<EventPortManager> manager_;
    std::unique_ptr<Root> root_;
};

} // namespace TreeTest
