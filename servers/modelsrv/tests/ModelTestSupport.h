#pragma once

#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelLeafString.h"
#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelRoot.h"

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <memory>
#include <string>
#include <vector>

namespace ModelSrvTest {

using namespace ModelSrv_vst_kelta_keltb;

// Records every call it gets as one line of text in a shared log.
template <typename T> class RecordingUpdater : public ModelUpdater<T> {
public:
    explicit RecordingUpdater(std::vector<std::string>& log, std::string tag = "u")
        : m_log(log), m_tag(std::move(tag))
    {
    }

    void update(ModelPart*, T const& value, uint16_t idx) override
    {
        m_log.push_back(m_tag + ":" + std::to_string(static_cast<unsigned long>(value)) + "@" +
                        std::to_string(idx));
    }

    void initialize(ModelPart*) override { m_log.push_back(m_tag + ":init"); }

private:
    std::vector<std::string>& m_log;
    std::string m_tag;
};

class RecordingTextUpdater : public ModelUpdater<char*> {
public:
    explicit RecordingTextUpdater(std::vector<std::string>& log) : m_log(log) {}
    void update(ModelPart*, char const* text, uint16_t) override { m_log.push_back(text); }

private:
    std::vector<std::string>& m_log;
};

// A small tree: a byte leaf, a 16-bit array of 3, a text leaf and a node with a 32-bit leaf.
class SampleRoot : public ModelRoot {
public:
    explicit SampleRoot(EventPortManager* manager)
        : ModelRoot(manager), level(this, "level"), values(this, "values"), title(this, "title"),
          group(this, "group"), count(&group, "count")
    {
    }

    ModelLeaf<unsigned char> level;
    ModelLeaves<unsigned short, 3> values;
    ModelLeafString<8> title;
    ModelNode group;
    ModelLeaf<unsigned int> count;
};

// A port manager with the direct carrier only.
inline std::unique_ptr<EventPortManager> makeManager()
{
    return std::make_unique<EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
}

} // namespace ModelSrvTest
