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
        : m_log(log), m_tag(std::move(tag))
    {
    }

    void update(ModelSrv_vst_kelta_keltb::ModelPart*, T const& value, uint16_t idx) override
    {
        m_log.push_back(m_tag + std::to_string(static_cast<unsigned long>(value)) + "@" +
                        std::to_string(idx));
    }

private:
    std::vector<std::string>& m_log;
    std::string m_tag;
};

// Builds a tree of type Root on its own manager and serves it in the process.
template <typename Root> class ServedTree {
public:
    template <typename... Args>
    explicit ServedTree(Args&&... args)
        : m_manager(makeManager()), m_root(std::make_unique<Root>(m_manager.get(), args...))
    {
        m_root->startAsLocalServer("", false);
    }

    ~ServedTree() { m_root->stop(true); }

    Root& operator*() { return *m_root; }
    Root* operator->() { return m_root.get(); }
    EventPortManager* manager() { return m_manager.get(); }

private:
    std::unique_ptr<EventPortManager> m_manager;
    std::unique_ptr<Root> m_root;
};

} // namespace TreeTest
