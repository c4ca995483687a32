/*
 * Builds and serves the four-level tree of connection statuses: source group, source port, sink
 * group, then one byte per sink port. Each level creates its children with itself as parent,
 * offers them by index and passes a fill value down with operator<< until setAll writes the bytes.
 * The root builds the whole tree before it starts as server or client, and stops before it takes
 * the tree apart.
 */
#include "servers/strmsrv/StreamModel.h"

#include "servers/evtsrv/ConBehave.h"
#include "servers/modelsrv/ModelResults.h"
#include "servers/strmsrv/StreamNames.h"

#include <istream>
#include <ostream>
#include <string>

namespace StrmSrv_vst_kelta_keltb {

using namespace ModelSrv_vst_kelta_keltb;

PortStatuses::PortStatuses(ModelPart* parent, unsigned short sinkPortSum)
    : ModelLeaves<unsigned char, 0>(parent, "PortStatuses")
{
    elementSum = sinkPortSum;
}

uint32_t PortStatuses::toStringChild(std::ostream& stream, void* element, uint16_t)
{
    const unsigned char status = *static_cast<unsigned char*>(element);
    // A byte of 2 or more has no name and gives an empty line; the check also keeps the table
    // index in range.
    stream << (status < 2 ? portStatusNames[status] : "") << '\n';
    return ModelRes_Success;
}

uint32_t PortStatuses::fromStringChild(std::istream& stream, void* element, uint16_t)
{
    std::string word;
    stream >> word;
    // Accepts just the words toStringChild writes, so "connect" gives 1. An unknown word leaves
    // the element as it was.
    for (unsigned char status = 0; status < 2; ++status) {
        if (word == portStatusNames[status]) {
            *static_cast<unsigned char*>(element) = status;
            return ModelRes_Success;
        }
    }
    return ModelRes_OutOfRange;
}

void PortStatuses::setAll(unsigned char const& value)
{
    for (uint16_t i = 0; i < elementSum; ++i)
        set(value, i, false);
}

SrcPort::SrcPort(ModelPart* parent, unsigned short sinkGroupSum, unsigned short sinkPortSum)
    : ModelNode(parent, "SrcPort")
{
    for (unsigned short k = 0; k < sinkGroupSum; ++k)
        m_children.push_back(std::make_unique<PortStatuses>(this, sinkPortSum));
}

SrcPort::~SrcPort()
{
    // Removes the last child first, while this parent is still whole; a vector's own clean-up
    // promises no such order.
    while (!m_children.empty())
        m_children.pop_back();
}

PortStatuses* SrcPort::operator[](unsigned short id)
{
    return id < m_children.size() ? m_children[id].get() : nullptr;
}

SrcPort& SrcPort::operator<<(unsigned char const& value)
{
    for (const auto& child : m_children)
        child->setAll(value);
    return *this;
}

SrcGrp::SrcGrp(ModelPart* parent, unsigned short srcPortSum, unsigned short sinkGroupSum, unsigned short sinkPortSum)
    : ModelNode(parent, "SrcGrp")
{
    for (unsigned short j = 0; j < srcPortSum; ++j)
        m_children.push_back(std::make_unique<SrcPort>(this, sinkGroupSum, sinkPortSum));
}

SrcGrp::~SrcGrp()
{
    while (!m_children.empty())
        m_children.pop_back();
}

SrcPort* SrcGrp::operator[](unsigned short id)
{
    return id < m_children.size() ? m_children[id].get() : nullptr;
}

SrcGrp& SrcGrp::operator<<(unsigned char const& value)
{
    for (const auto& child : m_children)
        *child << value;
    return *this;
}

StreamModel::StreamModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, unsigned int streamType,
                         unsigned short srcGroupSum, unsigned short srcPortSum, unsigned short sinkGroupSum,
                         unsigned short sinkPortSum, bool server)
    : ModelRoot(manager)
{
    // The sizes multiply: 2 source groups of 4 ports toward 3 sink groups of 8 ports make 2 * 4 *
    // 3 = 24 PortStatuses of 8 bytes each.
    for (unsigned short i = 0; i < srcGroupSum; ++i)
        m_children.push_back(std::make_unique<SrcGrp>(this, srcPortSum, sinkGroupSum, sinkPortSum));
    const std::string name = streamModelName(streamType);
    // The server alone writes the starting value, 0 for "disconnect"; a client joins a model that
    // may already hold connections.
    if (server) {
        startAsServer(name.c_str(), false, nullptr);
        *this << 0;
    } else {
        startAsClient(name.c_str(), CachePeriod_Stop, EvtSrv_vst_kelta_keltb::ConBehave_Void);
    }
}

StreamModel::~StreamModel()
{
    // Must come before the children go, so that the running model cannot reach a part that has
    // been deleted.
    stop(true);
    while (!m_children.empty())
        m_children.pop_back();
}

SrcGrp* StreamModel::operator[](unsigned short id)
{
    return id < m_children.size() ? m_children[id].get() : nullptr;
}

StreamModel& StreamModel::operator<<(unsigned char const& value)
{
    for (const auto& child : m_children)
        *child << value;
    return *this;
}

PortStatuses* StreamModel::statuses(unsigned short srcGroup, unsigned short srcPort, unsigned short sinkGroup)
{
    // Each index is checked at its own level, and a null from one level skips the rest. With 2
    // source groups, statuses(2, 0, 0) is null.
    SrcGrp* group = (*this)[srcGroup];
    SrcPort* port = group ? (*group)[srcPort] : nullptr;
    return port ? (*port)[sinkGroup] : nullptr;
}

} // namespace StrmSrv_vst_kelta_keltb
