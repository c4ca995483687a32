#include "servers/strmsrv/Patcher.h"

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelResults.h"
#include "servers/strmsrv/StreamModel.h"
#include "servers/strmsrv/StreamNames.h"
#include "servers/strmsrv/StreamPort.h"
#include "servers/strmsrv/StrmResult.h"

#include <algorithm>

namespace StrmSrv_vst_kelta_keltb {

using namespace EvtSrv_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

std::string Patcher::makeStreamPortName(unsigned int streamType, unsigned short groupId, unsigned short index,
                                        bool sink)
{
    return streamTypeName(streamType) + "_" + groupName(groupId) + "_" + std::to_string(index) + "_" +
           StreamPortKindNameTable[sink ? 1 : 0];
}

Patcher::GroupInfo::GroupInfo(bool sinkGroup, unsigned short id, std::vector<StreamPort*> const& groupPorts,
                              unsigned int streamType, bool owns)
    : sink(sinkGroup), groupId(id), ports(groupPorts), ownsPorts(owns)
{
    for (unsigned short i = 0; i < ports.size(); ++i)
        addName(streamType, i);
}

void Patcher::GroupInfo::addName(unsigned int streamType, unsigned short index)
{
    names.push_back(makeStreamPortName(streamType, groupId, index, sink));
}

void Patcher::PatcherUpdater::update(ModelSrv_vst_kelta_keltb::ModelPart* part, unsigned char const& value,
                                     unsigned short index)
{
    ModelSrv_vst_kelta_keltb::ModelPart* port = part->getParentNode();
    ModelSrv_vst_kelta_keltb::ModelPart* group = port ? port->getParentNode() : nullptr;
    if (!group || group->getId() >= m_patcher->m_sources.size() || part->getId() >= m_patcher->m_sinks.size())
        return;
    const unsigned short srcGroupId = m_patcher->m_sources[group->getId()].groupId;
    const unsigned short sinkGroupId = m_patcher->m_sinks[part->getId()].groupId;
    if (value == 1)
        m_patcher->notifyConnect(srcGroupId, port->getId(), sinkGroupId, index);
    else if (value == 0)
        m_patcher->notifyDisconnect(srcGroupId, port->getId(), sinkGroupId, index);
}

Patcher::Patcher(EventPortManager* manager, unsigned int streamType, std::vector<_PortInfo>& sources,
                 std::vector<_PortInfo>& sinks)
    : EventPort(manager), m_model(nullptr), m_createdModel(true), m_streamType(streamType), m_updater(this)
{
    m_sources.swap(sources);
    m_sinks.swap(sinks);
    createServedModel();
    if (streamType < PatcherPortNameSum)
        makePublic(PatcherPortNameTable[streamType], nullptr);
}

Patcher::Patcher(EventPortManager* manager, unsigned int streamType)
    : EventPort(manager), m_model(nullptr), m_createdModel(false), m_streamType(streamType), m_updater(this)
{
    if (streamType >= PatcherPortNameSum)
        return;
    MemoryHolder answer(MemoryHolder::PayloadSize_Default);
    if (EventPort::connect(PatcherPortNameTable[streamType], nullptr, nullptr, &answer, 0) != EvtRes_Success)
        return;
    for (std::vector<_PortInfo>* list : {&m_sources, &m_sinks}) {
        uint32_t count = 0;
        answer.read(count);
        for (uint32_t i = 0; i < count; ++i) {
            _PortInfo info{};
            if (!answer.read(info.groupId) || !answer.read(info.value))
                break;
            list->push_back(info);
        }
    }
    m_model = static_cast<StreamModel*>(
        ModelSrv_vst_kelta_keltb::ModelRoot::getModelClientProxy(manager, streamModelName(streamType).c_str()));
    if (!m_model) {
        m_model = new StreamModel(manager, streamType, static_cast<unsigned short>(m_sources.size()),
                                  largestPortCount(m_sources), static_cast<unsigned short>(m_sinks.size()),
                                  largestPortCount(m_sinks), false);
        m_createdModel = true;
    }
}

Patcher::~Patcher()
{
    unsubscribeGroup(false, 0);
    removeGroup(false, 0);
    if (m_model)
        ModelSrv_vst_kelta_keltb::ModelRoot::releaseModel(m_model);
    m_model = nullptr;
}

unsigned short Patcher::largestPortCount(const std::vector<_PortInfo>& list) const
{
    unsigned short largest = 0;
    for (const _PortInfo& info : list)
        largest = std::max(largest, info.value);
    return largest;
}

void Patcher::createServedModel()
{
    m_model = new StreamModel(getManager(), m_streamType, static_cast<unsigned short>(m_sources.size()),
                              largestPortCount(m_sources), static_cast<unsigned short>(m_sinks.size()),
                              largestPortCount(m_sinks), true);
}

bool Patcher::servesHere() const
{
    return m_model && m_model->isServer();
}

int Patcher::indexOf(const std::vector<_PortInfo>& list, unsigned short groupId) const
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].groupId == groupId)
            return static_cast<int>(i);
    }
    return -1;
}

Patcher::GroupInfo* Patcher::findGroup(bool sink, unsigned short groupId) const
{
    for (const auto& group : m_groups) {
        if (group->sink == sink && group->groupId == groupId)
            return group.get();
    }
    return nullptr;
}

unsigned int Patcher::receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out)
{
    const unsigned int result = EventPort::receiveConnection(client, in, out);
    if (out) {
        for (const std::vector<_PortInfo>* list : {&m_sources, &m_sinks}) {
            out->write<uint32_t>(static_cast<uint32_t>(list->size()));
            for (const _PortInfo& info : *list) {
                out->write<uint16_t>(info.groupId);
                out->write<uint16_t>(info.value);
            }
        }
    }
    return result;
}

unsigned int Patcher::receiveMain(const char*, unsigned int type, MemoryHolder* in, MemoryHolder*)
{
    uint8_t sink = 0;
    uint16_t groupId = 0, count = 0;
    in->read(sink);
    in->read(groupId);
    switch (type) {
    case EvtTyp_Stream_Add_Group:
        in->read(count);
        notifyAddGroup(sink != 0, groupId, count);
        return EvtRes_Success;
    case EvtTyp_Stream_Add_Port:
        in->read(count);
        notifyAddPort(sink != 0, groupId, count);
        return EvtRes_Success;
    case EvtTyp_Stream_Remove_Group:
        notifyRemoveGroup(sink != 0, groupId);
        return EvtRes_Success;
    default:
        return EvtRes_DoNothing;
    }
}

void Patcher::notifyAddGroup(bool, unsigned short, unsigned short) {}

void Patcher::notifyAddPort(bool, unsigned short, unsigned short) {}

void Patcher::notifyRemoveGroup(bool, unsigned short) {}

void Patcher::notifyConnect(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                            unsigned short sinkPort)
{
    GroupInfo* group = findGroup(false, srcGroupId);
    if (!group || srcPort >= group->ports.size())
        return;
    const std::string sinkName = makeStreamPortName(m_streamType, sinkGroupId, sinkPort, true);
    group->ports[srcPort]->connect(sinkName.c_str(), group->names[srcPort].c_str(), nullptr, nullptr, ConBehave_Void);
}

void Patcher::notifyDisconnect(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                               unsigned short sinkPort)
{
    GroupInfo* group = findGroup(false, srcGroupId);
    if (!group || srcPort >= group->ports.size())
        return;
    const std::string sinkName = makeStreamPortName(m_streamType, sinkGroupId, sinkPort, true);
    group->ports[srcPort]->disconnect(sinkName.c_str(), nullptr);
}

unsigned int Patcher::tellServer(unsigned int type, bool sink, unsigned short groupId, const unsigned short* count)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.write<uint8_t>(sink ? 1 : 0);
    event.write<uint16_t>(groupId);
    if (count)
        event.write<uint16_t>(*count);
    return sendServerPort(type, &event, nullptr, 0);
}

void Patcher::subscribeSourcePort(int sourceIndex, unsigned short port, bool subscribe)
{
    for (unsigned short k = 0; k < m_sinks.size(); ++k) {
        if (PortStatuses* statuses = m_model->statuses(static_cast<unsigned short>(sourceIndex), port, k)) {
            if (subscribe)
                statuses->subscribe(&m_updater, false, ModelPartIndex_All);
            else
                statuses->unsubscribe(&m_updater, false);
        }
    }
}

unsigned int Patcher::addGroup(bool sink, unsigned short groupId, std::vector<StreamPort*> const& ports,
                               bool ownsPorts)
{
    if (!m_model)
        return StrmRes_CanNotConnect;
    removeGroup(sink, groupId);
    m_groups.push_back(std::make_unique<GroupInfo>(sink, groupId, ports, m_streamType, ownsPorts));
    GroupInfo& group = *m_groups.back();
    if (sink) {
        for (std::size_t p = 0; p < group.ports.size(); ++p)
            group.ports[p]->makePublic(group.names[p].c_str(), nullptr);
    } else {
        const int i = indexOf(m_sources, groupId);
        if (i < 0)
            return StrmRes_InvalidId;
        for (unsigned short j = 0; j < group.ports.size(); ++j) {
            subscribeSourcePort(i, j, true);
            group.ports[j]->setGroupId(groupId);
        }
        m_model->flush(0);
    }
    const unsigned short count = static_cast<unsigned short>(group.ports.size());
    if (servesHere() && m_createdModel) {
        notifyAddGroup(sink, groupId, count);
        return StrmRes_Success;
    }
    return tellServer(EvtTyp_Stream_Add_Group, sink, groupId, &count);
}

unsigned int Patcher::addPort(bool sink, unsigned short groupId, StreamPort* port)
{
    if (!m_model)
        return StrmRes_CanNotConnect;
    GroupInfo* group = findGroup(sink, groupId);
    if (!group)
        return StrmRes_InvalidId;
    const unsigned short j = static_cast<unsigned short>(group->ports.size());
    group->addName(m_streamType, j);
    group->ports.push_back(port);
    if (sink) {
        port->makePublic(group->names[j].c_str(), nullptr);
    } else {
        const int i = indexOf(m_sources, groupId);
        if (i < 0)
            return StrmRes_InvalidId;
        subscribeSourcePort(i, j, true);
        port->setGroupId(groupId);
        m_model->flush(0);
    }
    const unsigned short count = j + 1;
    if (servesHere() && m_createdModel) {
        notifyAddPort(sink, groupId, count);
        return StrmRes_Success;
    }
    return tellServer(EvtTyp_Stream_Add_Port, sink, groupId, &count);
}

unsigned int Patcher::removeGroup(bool sink, unsigned short groupId)
{
    if (!m_model)
        return StrmRes_CanNotConnect;
    unsigned int result = StrmRes_DoNothing;
    for (std::size_t g = 0; g < m_groups.size();) {
        GroupInfo& group = *m_groups[g];
        if (groupId != 0 && (group.groupId != groupId || group.sink != sink)) {
            ++g;
            continue;
        }
        if (!group.sink) {
            for (StreamPort* port : group.ports)
                port->disconnect(nullptr, nullptr);
            if (const int i = indexOf(m_sources, group.groupId); i >= 0) {
                for (unsigned short j = 0; j < group.ports.size(); ++j) {
                    subscribeSourcePort(i, j, false);
                    for (unsigned short k = 0; k < m_sinks.size(); ++k) {
                        PortStatuses* statuses = m_model->statuses(static_cast<unsigned short>(i), j, k);
                        for (unsigned short p = 0; statuses && p < m_sinks[k].value; ++p) {
                            unsigned char value = 0;
                            statuses->get(value, p, false);
                            if (value == 1)
                                statuses->set(0, p, false);
                        }
                    }
                }
            }
        } else {
            for (StreamPort* port : group.ports)
                port->makeLocal(nullptr);
            if (const int k = indexOf(m_sinks, group.groupId); k >= 0) {
                for (unsigned short i = 0; i < m_sources.size(); ++i) {
                    for (unsigned short j = 0; j < m_sources[i].value; ++j) {
                        PortStatuses* statuses = m_model->statuses(i, j, static_cast<unsigned short>(k));
                        for (unsigned short p = 0; statuses && p < m_sinks[k].value; ++p) {
                            unsigned char value = 0;
                            statuses->get(value, p, false);
                            if (value == 1)
                                statuses->set(0, p, false);
                        }
                    }
                }
            }
        }
        if (group.ownsPorts) {
            for (StreamPort* port : group.ports)
                delete port;
        }
        m_model->flush(0);
        result = servesHere() ? StrmRes_Success : tellServer(EvtTyp_Stream_Remove_Group, group.sink, group.groupId, nullptr);
        if (servesHere())
            notifyRemoveGroup(group.sink, group.groupId);
        m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(g));
        if (groupId != 0)
            return result;
    }
    return result;
}

unsigned int Patcher::subscribeGroup(bool sink, unsigned short groupId)
{
    if (!m_model)
        return StrmRes_CanNotConnect;
    unsubscribeGroup(sink, groupId);
    const int index = indexOf(sink ? m_sinks : m_sources, groupId);
    if (index < 0)
        return StrmRes_InvalidId;
    m_subscriptions.push_back({groupId, static_cast<unsigned short>(sink ? 1 : 0)});
    if (!sink) {
        for (unsigned short j = 0; j < m_sources[index].value; ++j)
            subscribeSourcePort(index, j, true);
        return StrmRes_Success;
    }
    for (unsigned short i = 0; i < m_sources.size(); ++i) {
        for (unsigned short j = 0; j < m_sources[i].value; ++j) {
            if (PortStatuses* statuses = m_model->statuses(i, j, static_cast<unsigned short>(index)))
                statuses->subscribe(&m_updater, false, ModelPartIndex_All);
        }
    }
    return StrmRes_Success;
}

unsigned int Patcher::unsubscribeGroup(bool sink, unsigned short groupId)
{
    if (!m_model)
        return StrmRes_CanNotConnect;
    for (std::size_t s = 0; s < m_subscriptions.size();) {
        const _PortInfo record = m_subscriptions[s];
        const bool recordSink = (record.value & 0xFF) != 0;
        if (groupId != 0 && (record.groupId != groupId || recordSink != sink)) {
            ++s;
            continue;
        }
        const int index = indexOf(recordSink ? m_sinks : m_sources, record.groupId);
        if (index < 0)
            return StrmRes_InvalidId;
        if (!recordSink) {
            for (unsigned short j = 0; j < m_sources[index].value; ++j)
                subscribeSourcePort(index, j, false);
        } else {
            for (unsigned short i = 0; i < m_sources.size(); ++i) {
                for (unsigned short j = 0; j < m_sources[i].value; ++j) {
                    if (PortStatuses* statuses = m_model->statuses(i, j, static_cast<unsigned short>(index)))
                        statuses->unsubscribe(&m_updater, false);
                }
            }
        }
        m_subscriptions.erase(m_subscriptions.begin() + static_cast<std::ptrdiff_t>(s));
        if (groupId != 0)
            break;
    }
    return StrmRes_Success;
}

PortStatuses* Patcher::getStreamModelStatuses(unsigned short srcGroupId, unsigned short srcPort,
                                              unsigned short sinkGroupId)
{
    if (!m_model)
        return nullptr;
    const int i = indexOf(m_sources, srcGroupId);
    const int k = indexOf(m_sinks, sinkGroupId);
    if (i < 0 || k < 0)
        return nullptr;
    return m_model->statuses(static_cast<unsigned short>(i), srcPort, static_cast<unsigned short>(k));
}

unsigned int Patcher::setStatus(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                                unsigned short sinkPort, unsigned char value)
{
    if (!m_model)
        return StrmRes_CanNotConnect;
    PortStatuses* statuses = getStreamModelStatuses(srcGroupId, srcPort, sinkGroupId);
    if (!statuses)
        return StrmRes_InvalidId;
    statuses->set(value, sinkPort, false);
    return StrmRes_Success;
}

unsigned int Patcher::connect(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                              unsigned short sinkPort)
{
    return setStatus(srcGroupId, srcPort, sinkGroupId, sinkPort, 1);
}

unsigned int Patcher::disconnect(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                                 unsigned short sinkPort)
{
    return setStatus(srcGroupId, srcPort, sinkGroupId, sinkPort, 0);
}

bool Patcher::isConnected(unsigned short srcGroupId, unsigned short srcPort, unsigned short sinkGroupId,
                          unsigned short sinkPort)
{
    PortStatuses* statuses = getStreamModelStatuses(srcGroupId, srcPort, sinkGroupId);
    unsigned char value = 0;
    return statuses && statuses->get(value, sinkPort, false) == ModelSrv_vst_kelta_keltb::ModelRes_Success && value == 1;
}

unsigned int Patcher::getConnectSinkPorts(unsigned short srcGroupId, unsigned short srcPort,
                                          std::vector<_PortInfo>& out)
{
    if (!m_model)
        return StrmRes_CanNotConnect;
    const int i = indexOf(m_sources, srcGroupId);
    if (i < 0)
        return StrmRes_InvalidId;
    const unsigned short largest = largestPortCount(m_sinks);
    for (unsigned short k = 0; k < m_sinks.size(); ++k) {
        PortStatuses* statuses = m_model->statuses(static_cast<unsigned short>(i), srcPort, k);
        for (unsigned short p = 0; statuses && p < largest; ++p) {
            unsigned char value = 0;
            statuses->get(value, p, false);
            if (value == 1)
                out.push_back({m_sinks[k].groupId, p});
        }
    }
    return StrmRes_Success;
}

unsigned int Patcher::getConnectSourcePorts(unsigned short sinkGroupId, unsigned short sinkPort,
                                            std::vector<_PortInfo>& out)
{
    if (!m_model)
        return StrmRes_CanNotConnect;
    const int k = indexOf(m_sinks, sinkGroupId);
    if (k < 0)
        return StrmRes_InvalidId;
    const unsigned short largest = largestPortCount(m_sources);
    if (sinkPort >= largestPortCount(m_sinks))
        return StrmRes_Success;
    for (unsigned short i = 0; i < m_sources.size(); ++i) {
        for (unsigned short j = 0; j < largest; ++j) {
            PortStatuses* statuses = m_model->statuses(i, j, static_cast<unsigned short>(k));
            unsigned char value = 0;
            if (statuses && statuses->get(value, sinkPort, false) == ModelSrv_vst_kelta_keltb::ModelRes_Success && value == 1)
                out.push_back({m_sources[i].groupId, j});
        }
    }
    return StrmRes_Success;
}

} // namespace StrmSrv_vst_kelta_keltb
