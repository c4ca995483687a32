/*
 * Splits each received event into length-prefixed records and hands them to receiveEvent, which
 * does nothing at this level, like setGroupId.
 */
#include "servers/strmsrv/StreamPort.h"

#include "servers/evtsrv/EvtResult.h"

namespace StrmSrv_vst_kelta_keltb {

using namespace EvtSrv_vst_kelta_keltb;

StreamPort::StreamPort(EventPortManager* manager)
    : EventPort(manager), m_pending(MemoryHolder::PayloadSize_Default), m_sending(0)
{
}

StreamPort::~StreamPort() = default;

unsigned int StreamPort::receiveMain(const char*, unsigned int, MemoryHolder* in, MemoryHolder*)
{
    uint32_t length = 0;
    while (in->getRemainingSize() > 0 && in->read(length)) {
        // The length comes from the sender, so it is checked against the event before the bytes
        // are used; records already handed on stay delivered.
        const unsigned int at = in->getReadOffset(length);
        if (at == MemoryHolder::Offset_Invalid)
            break;
        receiveEvent(in->getBuffer() + at, length);
    }
    return EvtRes_Success;
}

void StreamPort::setGroupId(unsigned short const&) {}

void StreamPort::receiveEvent(void*, unsigned int) {}

} // namespace StrmSrv_vst_kelta_keltb
