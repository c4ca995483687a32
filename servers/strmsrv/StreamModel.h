#pragma once

#include "orv_syssrv_export.h"
#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelRoot.h"

#include <memory>
#include <vector>

namespace StrmSrv_vst_kelta_keltb {

// The statuses of one source port toward one sink group: one byte per sink
// port, 0 "disconnect", 1 "connect".
class ORV_SYSSRV_EXPORT PortStatuses : public ModelSrv_vst_kelta_keltb::ModelLeaves<unsigned char, 0> {
public:
    static constexpr const char* portStatusNames[] = {"disconnect", "connect"};

    PortStatuses(ModelSrv_vst_kelta_keltb::ModelPart* parent, unsigned short sinkPortSum);

    uint32_t toStringChild(std::ostream& stream, void* element, uint16_t idx) override;
    uint32_t fromStringChild(std::istream& stream, void* element, uint16_t idx) override;
    void setAll(unsigned char const& value);
};

// One source port: its statuses toward every sink group.
class ORV_SYSSRV_EXPORT SrcPort : public ModelSrv_vst_kelta_keltb::ModelNode {
public:
    SrcPort(ModelSrv_vst_kelta_keltb::ModelPart* parent, unsigned short sinkGroupSum, unsigned short sinkPortSum);
    ~SrcPort() override;
    virtual PortStatuses* operator[](unsigned short id);
    SrcPort& operator<<(unsigned char const& value);

private:
    std::vector<std::unique_ptr<PortStatuses>> m_children;
};

// One source group: a node per source port.
class ORV_SYSSRV_EXPORT SrcGrp : public ModelSrv_vst_kelta_keltb::ModelNode {
public:
    SrcGrp(ModelSrv_vst_kelta_keltb::ModelPart* parent, unsigned short srcPortSum, unsigned short sinkGroupSum,
           unsigned short sinkPortSum);
    ~SrcGrp() override;
    virtual SrcPort* operator[](unsigned short id);
    SrcGrp& operator<<(unsigned char const& value);

private:
    std::vector<std::unique_ptr<SrcPort>> m_children;
};

// The served statuses of every source port toward every sink port of one
// stream type: status (i, j, k, p) is element p of child k of child j of
// child i.
class ORV_SYSSRV_EXPORT StreamModel : public ModelSrv_vst_kelta_keltb::ModelRoot {
public:
    StreamModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, unsigned int streamType,
                unsigned short srcGroupSum, unsigned short srcPortSum, unsigned short sinkGroupSum,
                unsigned short sinkPortSum, bool server);
    ~StreamModel() override;
    virtual SrcGrp* operator[](unsigned short id);
    StreamModel& operator<<(unsigned char const& value);
    // The statuses (i, j, k), or null.
    PortStatuses* statuses(unsigned short srcGroup, unsigned short srcPort, unsigned short sinkGroup);
    unsigned short getSrcGroupSum() const { return static_cast<unsigned short>(m_children.size()); }

private:
    std::vector<std::unique_ptr<SrcGrp>> m_children;
};

} // namespace StrmSrv_vst_kelta_keltb
