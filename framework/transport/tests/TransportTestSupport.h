#pragma once

#include "framework/transport/TMIDITransport.h"

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace TransportTest {

using namespace Transport_vst_kelta_keltb;

QByteArray bytes(std::initializer_list<int> values);
QByteArray sysEx(int size, char fill = 0x11);

// What one reader received, in order, with the flags of each delivery.
class RecordingReader : public TMIDIReaderRefConInterface {
public:
    struct Delivery {
        QByteArray bytes;
        bool first;
        bool channel;
    };

    int read(int length, const void* data, bool first, bool channel) override;

    std::vector<Delivery> deliveries() const;
    std::vector<QByteArray> channelMessages() const;
    std::vector<QByteArray> sysExMessages() const;
    // Waits for that many deliveries in all; generous time-outs, the machine is busy.
    bool waitFor(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
    bool waitForSysEx(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::vector<Delivery> m_deliveries;
};

// A transport with nothing behind it: only its input side works.
class InputOnlyTransport : public TMIDITransport {
public:
    explicit InputOnlyTransport(IMIDIPortAccessor* accessor = nullptr) : TMIDITransport(accessor) {}
    int numberOfInputs() const override { return 0; }
    int numberOfOutputs() const override { return 0; }
    QUuid getInpPortDescriptor(int number) const override { return portDescriptor(false, number); }
    QUuid getOutPortDescriptor(int number) const override { return portDescriptor(true, number); }
    unsigned int openInput(int) override { return 0; }
    int closeInput() override { return 0; }
    unsigned int openOutput(int) override { return 0; }
    int closeOutput() override { return 0; }
    bool outputData(int, const void*) override { return false; }
};

// An accessor over fixed port maps.
class MapAccessor : public IMIDIPortAccessor {
public:
    TMIDIPortMap inputs;
    TMIDIPortMap outputs;

    void Release() override {}
    QUuid portIdentity(const QString&, bool) const override { return {}; }
    QString portName(const QUuid&) const override { return {}; }
    int numberOfPlugs(bool output) const override { return int(plugs(output)->size()); }
    const TMIDIPortMap* plugs(bool output) const override { return output ? &outputs : &inputs; }
};

} // namespace TransportTest
