/*
 * Gives the proxy tests a receiver that records and can block, a way to lend it to a proxy, and a
 * fixture with a service and a settings store. A proxy owns the receiver it is connected to, so
 * connectTo() hands it a forwarding object while the recording one stays with the test. Deliveries
 * come on transport threads and are recorded under a mutex; one condition variable wakes both the
 * waiting test and a held delivery. The fixture's proxies share one store and service, so making a
 * second proxy plays the next start of the editor.
 */
#pragma once

#include "genericeditor/midiports/ProxyReceiver.h"
#include "genericeditor/midiports/TInputOutput.h"

#include "framework/transport/VirtualMidiDriver.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace ProxyTest {

using namespace GenericEditor_vst_kelta_keltb;
using namespace Transport_vst_kelta_keltb;
using namespace std::chrono_literals;

// Takes int values so that status bytes such as 0x90 can be written plainly; the cast to char
// keeps the bit pattern.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

// A memory API in the proxy's eyes: records what it is handed, by port,
// wants MIDI thru or not, and can hold a delivery until it is let go.
class RecordingReceiver : public ProxyReceiver {
public:
    struct Message {
        int port;
        QByteArray bytes;
        bool channel;
    };

    explicit RecordingReceiver(bool thru = false) : m_thru(thru) {}

    // The bytes are copied, so the record outlives the caller's buffer. The message is recorded
    // and announced before the wait, so waitFor() sees a delivery that is still held; waiting
    // releases the mutex, so messages() and letGo() work meanwhile.
    int readMIDIFromPort(int port, const void* data, int length, bool, bool channel) override
    {
        std::unique_lock lock(m_mutex);
        m_messages.push_back({port, QByteArray(static_cast<const char*>(data), length), channel});
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_holding; });
        return 0;
    }
    // Records message by message, so waitFor() counts messages and not packets. While holding, the
    // first message blocks the rest of the packet.
    int readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) override
    {
        for (const QByteArray& message : messages)
            readMIDIFromPort(port, message.constData(), int(message.size()), false, false);
        return 0;
    }
    bool wantsThru() const override { return m_thru; }
    void serviceCame() override
    {
        ++m_servicesCame;
        told('c');
    }
    void serviceWent() override { told('w'); }
    void serviceChanged() override { ++m_serviceChanges; }
    int serviceChanges() const { return m_serviceChanges; }
    int servicesCame() const { return m_servicesCame; }
    // The service's comings ('c') and goings ('w') as told, in order.
    std::string comingsAndGoings() const
    {
        std::lock_guard lock(m_mutex);
        return m_comingsAndGoings;
    }

    // To catch a delivery it must be called before the message arrives; one already returned is
    // not affected.
    void hold()
    {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void letGo()
    {
        std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }
    // Counts the messages since this receiver was made, not since the last call, and gives false
    // on a time-out.
    bool waitFor(size_t count, std::chrono::milliseconds timeout = 20s) const
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_messages.size() >= count; });
    }
    std::vector<Message> messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }

private:
    const bool m_thru;
    mutable std::mutex m_mutex;
    // Serves two conditions, a new message and the end of holding, which is why notify_all is used
    // and each wait has its own predicate.
    mutable std::condition_variable m_changed;
    std::vector<Message> m_messages;
    bool m_holding = false;
    std::atomic<int> m_servicesCame{0};
    std::atomic<int> m_serviceChanges{0};
    std::string m_comingsAndGoings;

    void told(char what)
    {
        std::lock_guard lock(m_mutex);
        m_comingsAndGoings += what;
    }
};

// Hands everything to a receiver the test owns, so that the proxy letting
// go of its receiver does not end the test's.
class ForwardingReceiver : public ProxyReceiver {
public:
    explicit ForwardingReceiver(ProxyReceiver& receiver) : m_receiver(receiver) {}

    int readMIDIFromPort(int port, const void* data, int length, bool prependF0, bool channel) override
    {
        return m_receiver.readMIDIFromPort(port, data, length, prependF0, channel);
    }
    int readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) override
    {
        return m_receiver.readMIDIPacketFromPort(port, messages);
    }
    bool wantsThru() const override { return m_receiver.wantsThru(); }
    void serviceCame() override { m_receiver.serviceCame(); }
    void serviceWent() override { m_receiver.serviceWent(); }
    void serviceChanged() override { m_receiver.serviceChanged(); }

private:
    // Not owned: the receiver must outlive the connection, so a test disconnects the proxy before
    // its receiver goes out of scope.
    ProxyReceiver& m_receiver;
};

inline void connectTo(TInputOutput& proxy, ProxyReceiver& receiver)
{
    proxy.connect(std::make_unique<ForwardingReceiver>(receiver));
}

// The in-process MIDI service and a settings store of the test's own.
class ProxyFixture : public testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    void TearDown() override
    {
        QSettings settings = store();
        settings.clear();
        settings.sync();
        QFile::remove(settings.fileName());
    }

    // Makes a new object at each call, returned without a copy since QSettings cannot be copied.
    // QSettings objects on the same file share their values within the process, so stored() sees
    // what a living proxy has set.
    QSettings store() const { return QSettings(QSettings::UserScope, location.organisation, location.application); }
    QStringList stored(const QString& key) const { return store().value(key).toStringList(); }
    // Index 1, the instrument side, is the default; tests of MIDI thru need index 0, as only the
    // host side relays.
    std::unique_ptr<TInputOutput> proxy(int index = 1) const
    {
        return std::make_unique<TInputOutput>(index, location, service);
    }

    const PortStore location{QStringLiteral("KeltaTest-") + QUuid::createUuid().toString(QUuid::Id128),
                             QStringLiteral("Proxies")};
    const std::shared_ptr<VirtualMidiDriver> service = std::make_shared<VirtualMidiDriver>();
};

} // namespace ProxyTest
