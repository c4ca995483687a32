/*
 * Routes one stream type between numbered groups of ports that may live in different processes. A
 * route is four numbers (source group, source port, sink group, sink port), and the connect, query
 * and notify methods share that order. Each route's state is one status byte in the shared
 * StreamModel, while the ports themselves stay in the GroupInfo entries of the patcher they were
 * added to. Group changes travel as events, route changes as model updates through PatcherUpdater.
 */
#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <memory>
#include <string>
#include <vector>

namespace StrmSrv_vst_kelta_keltb {

class PortStatuses;
class StreamModel;
class StreamPort;

// The patch bay of one stream type. The serving patcher owns the lists of
// source and sink groups and serves the stream model; client patchers
// connect to it and share the model. Any patcher registers groups of stream
// ports of its process and changes statuses; a status change makes every
// patcher that holds the source port connect it to, or disconnect it from,
// the sink port's public name.
class ORV_SYSSRV_EXPORT Patcher : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    // The value carries no tag saying which of its meanings applies, so entries must not be moved
    // between lists of different kinds.
    struct _PortInfo {
        unsigned short groupId;
        unsigned short value; // port count, port index or kind, by list
    };

    // Holds the ports as plain pointers and has no destructor of its own, so dropping an entry
    // deletes no port: whoever drops it must act on ownsPorts first.
    struct GroupInfo {
        GroupInfo(bool sink, unsigned short groupId, std::vector<StreamPort*> const& ports, unsigned int streamType,
                  bool ownsPorts);
        void addName(unsigned int streamType, unsigned short index);

        bool sink;
        unsigned short groupId;
        std::vector<StreamPort*> ports;
        std::vector<std::string> names;
        bool ownsPorts;
    };

    class PatcherUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
    public:
        // The patcher is not owned. The updater is itself a member of a patcher and must not be
        // called once that patcher is gone.
        explicit PatcherUpdater(Patcher* patcher) : m_patcher(patcher) {}
        void update(ModelSrv_vst_kelta_keltb::ModelPart* part, unsigned char const& value,
                    unsigned short index) override;

    private:
        Patcher* m_patcher;
    };

    // These numbers pass between processes as the event type, so both ends must agree on them.
    static constexpr unsigned int EvtTyp_Stream_Add_Group = 0;
    static constexpr unsigned int EvtTyp_Stream_Add_Port = 1;
    static constexpr unsigned int EvtTyp_Stream_Remove_Group = 2;

    Patcher(EvtSrv_vst_kelta_keltb::EventPortManager* manager, unsigned int streamType,
            std::vector<_PortInfo>& sources, std::vector<_PortInfo>& sinks);
    Patcher(EvtSrv_vst_kelta_keltb::EventPortManager* manager, unsigned int streamType);
    ~Patcher() override;

    unsigned int receiveMain(const char* sender, unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                             EvtSrv_vst_kelta_keltb::MemoryHolder* out) override;
    unsigned int receiveConnection(const char* client, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                                   EvtSrv_vst_kelta_keltb::MemoryHolder* out) override;
    virtual void notifyAddGroup(bool sink, unsigned short groupId, unsigned short portCount);
    virtual void notifyAddPort(bool sink, unsigned short groupId, unsigned short portCount);
    virtual void notifyRemoveGroup(bool sink, unsigned short groupId);
    virtual void notifyConnect(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                               unsigned short sinkPort);
    virtual void notifyDisconnect(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                                  unsigned short sinkPort);

    // ownsPorts covers the group as a whole; ports with different owners need separate groups.
    unsigned int addGroup(bool sink, unsigned short groupId, std::vector<StreamPort*> const& ports, bool ownsPorts);
    unsigned int addPort(bool sink, unsigned short groupId, StreamPort* port);
    unsigned int removeGroup(bool sink, unsigned short groupId);
    unsigned int subscribeGroup(bool sink, unsigned short groupId);
    unsigned int unsubscribeGroup(bool sink, unsigned short groupId);
    unsigned int connect(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                         unsigned short sinkPort);
    unsigned int disconnect(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                            unsigned short sinkPort);
    bool isConnected(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                     unsigned short sinkPort);
    unsigned int getConnectSourcePorts(unsigned short sinkGroupId, unsigned short sinkPort,
                                       std::vector<_PortInfo>& out);
    unsigned int getConnectSinkPorts(unsigned short srcGroupId, unsigned short srcPort, std::vector<_PortInfo>& out);
    // The statuses belong to the model's tree, so the pointer must not be deleted or kept longer
    // than the model.
    PortStatuses* getStreamModelStatuses(unsigned short srcGroupId, unsigned short srcPort,
                                         unsigned short sinkGroupId);
    // Static and built from numbers alone, so a patcher can name a port that another process
    // holds.
    static std::string makeStreamPortName(unsigned int streamType, unsigned short groupId, unsigned short index,
                                          bool sink);

    StreamModel* getModel() const { return m_model; }

private:
    int indexOf(const std::vector<_PortInfo>& list, unsigned short groupId) const;
    unsigned short largestPortCount(const std::vector<_PortInfo>& list) const;
    void createServedModel();
    bool servesHere() const;
    unsigned int tellServer(unsigned int type, bool sink, unsigned short groupId, const unsigned short* count);
    // Takes a position in the source list, not a group id as the public methods do.
    void subscribeSourcePort(int sourceIndex, unsigned short port, bool subscribe);
    unsigned int setStatus(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                           unsigned short sinkPort, unsigned char value);
    GroupInfo* findGroup(bool sink, unsigned short groupId) const;

    StreamModel* m_model;
    // m_model is a plain pointer, so this flag is what tells a model made here from one made
    // elsewhere.
    bool m_createdModel;
    unsigned int m_streamType;
    std::vector<_PortInfo> m_sources;
    std::vector<_PortInfo> m_sinks;
    PatcherUpdater m_updater;
    std::vector<_PortInfo> m_subscriptions;
    // Held by pointer so that a GroupInfo keeps its address when the vector grows, and a result of
    // findGroup stays usable until that group is removed.
    std::vector<std::unique_ptr<GroupInfo>> m_groups;
};

} // namespace StrmSrv_vst_kelta_keltb
