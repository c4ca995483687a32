#pragma once

#include "framework/transport/MidiDriver.h"

namespace Transport_vst_kelta_keltb {

// A hot-plug listener while it is registered with a service: removing it
// waits for a notice in progress, so none reaches an owner being destroyed.
// The service must outlive it.
class EndpointsListenerRegistration {
public:
    EndpointsListenerRegistration(MidiDriver& driver, EndpointsListener listener)
        : m_driver(driver), m_id(driver.addEndpointsListener(std::move(listener)))
    {
    }
    ~EndpointsListenerRegistration() { m_driver.removeEndpointsListener(m_id); }
    EndpointsListenerRegistration(const EndpointsListenerRegistration&) = delete;
    EndpointsListenerRegistration& operator=(const EndpointsListenerRegistration&) = delete;

private:
    MidiDriver& m_driver;
    int m_id;
};

} // namespace Transport_vst_kelta_keltb
