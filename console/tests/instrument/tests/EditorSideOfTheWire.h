/*
 * Gives tests a blocking view of asynchronous MIDI traffic. Incoming bytes reach a callback, pass
 * through the assembler and end up as whole messages in a list, which test code reads as copies.
 * One mutex guards both the assembler and the list, and a condition variable wakes waiting tests.
 */
#pragma once

#include "console/tests/instrument/MessageAssembler.h"
#include "console/tests/instrument/SimulatedInstrument.h"

#include <condition_variable>
#include <mutex>

namespace InstrumentSimTest {

using namespace InstrumentSim;
using namespace std::chrono_literals;

// The computer's end of the cable to port 4 of the simulated instrument,
// straight on the MIDI service: it sends to the instrument's input and
// collects whole messages from its output.
class EditorSideOfTheWire {
public:
    explicit EditorSideOfTheWire(const std::shared_ptr<VirtualMidiDriver>& service,
                                 int port = SimulatedInstrument::kEditorPort)
        : m_service(service), m_port(SimulatedInstrument::port(port))
    {
        // The callback captures this, so the object must stay at one address; the mutex member
        // already rules out copying and moving.
        m_input = service->connectSource(m_port, [this](const unsigned char* data, int length) {
            std::lock_guard lock(m_mutex);
            for (QByteArray& message : m_assembler.feed(data, length))
                m_messages.push_back(std::move(message));
            m_arrived.notify_all();
        });
        m_output = service->openDestination(m_port);
    }

    bool connected() const { return m_input != nullptr && m_output != nullptr; }

    bool send(const QByteArray& message)
    {
        // Needs an open destination, so check connected() first.
        return m_output->send(reinterpret_cast<const unsigned char*>(message.constData()), int(message.size())) ==
               Transport_vst_kelta_keltb::MidiSendStatus::Sent;
    }

    // Waits until `count` messages have arrived in all; answers them all.
    std::vector<QByteArray> waitFor(std::size_t count, std::chrono::milliseconds timeout = 20s)
    {
        std::unique_lock lock(m_mutex);
        // The predicate counts messages held since construction or the last clear(), not new ones:
        // with 2 held, waitFor(3) returns after one more. On timeout the shorter list is returned,
        // so callers must check its size.
        m_arrived.wait_for(lock, timeout, [&] { return m_messages.size() >= count; });
        return m_messages;
    }

    std::vector<QByteArray> messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        // Leaves m_assembler as it is.
        m_messages.clear();
    }

private:
    std::shared_ptr<VirtualMidiDriver> m_service;
    MidiEndpoint m_port;
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    MessageAssembler m_assembler;
    std::vector<QByteArray> m_messages;
    // Declared after the state the callback uses, so the links are destroyed before it.
    std::unique_ptr<Transport_vst_kelta_keltb::MidiSourceLink> m_input;
    std::unique_ptr<Transport_vst_kelta_keltb::MidiDestinationLink> m_output;
};

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

} // namespace InstrumentSimTest
