/*
 * Gives tests a concrete TMIDITransport whose port calls are stubs: there are no ports, opens and
 * closes give 0, and output is refused.
 */
#pragma once

#include "framework/transport/TMIDITransport.h"

namespace TransportTest {

using namespace Transport_vst_kelta_keltb;

// A transport with nothing behind it: only its input side works.
class InputOnlyTransport : public TMIDITransport {
public:
    explicit InputOnlyTransport(IMIDIPortAccessor* accessor = nullptr) : TMIDITransport(accessor) {}
    int numberOfInputs() const override { return 0; }
    int numberOfOutputs() const override { return 0; }
    // The flag is false for an input and true for an output, so input 1 and output 1 ask for
    // different descriptors.
    QUuid getInpPortDescriptor(int number) const override { return portDescriptor(false, number); }
    QUuid getOutPortDescriptor(int number) const override { return portDescriptor(true, number); }
    unsigned int openInput(int) override { return 0; }
    int closeInput() override { return 0; }
    unsigned int openOutput(int) override { return 0; }
    int closeOutput() override { return 0; }
    bool outputData(int, const void*) override { return false; }
};

} // namespace TransportTest
