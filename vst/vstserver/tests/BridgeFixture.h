/*
 * Builds a bridge on a virtual MIDI service, with a simulated instrument and a recording
 * controller around it. A test first connects the controller, then wires the document's MIDI
 * proxies to the instrument's ports, and reads the results from the controller's calls or the
 * instrument's received messages. The destructor undoes the set-up in reverse, so the bridge goes
 * while the controller, instrument and service still exist.
 */
#pragma once

// A bridge as a plug-in instance holds it, on the product's document parts
// over the MIDI service of the tests, beside the simulated instrument, with
// the fake controller as its controller and its host parameters' observers.
#include "vst/vstserver/tests/FakeController.h"

#include "vst/vstserver/CVSTEditorConnect.h"

#include "console/host/BridgeEntryPoints.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/SimulatedInstrument.h"

#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/factory/ShellFactory.h"
#include "genericeditor/midiports/TInputOutput.h"

#include "framework/transport/MidiDrivers.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

extern "C" void getVSTObserverObject(VstIObserver_vst_kelta_keltb** out, void* userData, unsigned int paramId,
                                     int element, int index, int channel,
                                     BridgeEntryPoints_vst_kelta_keltb::ValueChanged valueChanged,
                                     VstIObserver_vst_kelta_keltb::ParamModeType mode,
                                     BridgeEntryPoints_vst_kelta_keltb::EditBoundary beginEdit,
                                     BridgeEntryPoints_vst_kelta_keltb::EditBoundary endEdit);

namespace BridgeTest {

using VstServer_vst_kelta_keltb::CVSTEditorConnect;
using namespace InstrumentSim;

// "Volume 1", the first host parameter.
constexpr unsigned int kVolume1 = 37012000;

// The bridge is given up through release(), not delete, so the handle needs its own deleter.
struct ReleaseBridge {
    void operator()(VstIEditorConnect_vst_kelta_keltb* bridge) const { bridge->release(); }
};
using BridgeHandle = std::unique_ptr<CVSTEditorConnect, ReleaseBridge>;

class PluginInstance {
public:
    PluginInstance()
    {
        // The service is installed before the bridge is created and taken out again after the
        // bridge is released.
        Transport_vst_kelta_keltb::MidiDrivers::use(service);
        GenericEditor_vst_kelta_keltb::DocumentParts parts = GenericEditor_vst_kelta_keltb::productDocumentParts();
        // Each instance gets a temporary module folder of its own, so two instances in one test do
        // not share files there.
        parts.moduleFolder = module.path();
        bridge.reset(CVSTEditorConnect::create(std::move(parts)));
    }
    ~PluginInstance()
    {
        // The controller is detached first, so the removals below happen on a bridge that no
        // longer has it.
        if (bridge)
            bridge->setVstControllerInterface(nullptr);
        for (VstIObserver_vst_kelta_keltb* observer : observers) {
            // Removed before released: the bridge must not keep a pointer to an observer whose
            // reference is already given up.
            bridge->removeObserver(observer);
            observer->release();
        }
        bridge.reset();
        Transport_vst_kelta_keltb::MidiDrivers::use(nullptr);
    }

    J7RIMemAPI_vst_kelta_keltb& memapi() const { return *bridge->memoryApi(); }

    // The controller's set-up: its interface, the document connected, an
    // observer of the parameter, the values pushed.
    void connectController(unsigned int paramId = kVolume1)
    {
        bridge->setVstControllerInterface(&controller);
        bridge->initialize();
        const auto address = memapi().MAPI_getVSTAddress(paramId);
        VstIObserver_vst_kelta_keltb* observer = nullptr;
        getVSTObserverObject(&observer, &controller, paramId, address.element, address.param, address.channel,
                             FakeController::valueChanged, VstIObserver_vst_kelta_keltb::kAlways,
                             FakeController::beginEdit, FakeController::endEdit);
        // The list holds the reference that the destructor releases.
        observers.push_back(observer);
        bridge->addObserver(observer);
        bridge->connectSimpleNotifier();
    }

    // The document's host-side proxy on the instrument's port 1, its
    // instrument-side proxy on the port the instrument's panel talks on.
    void plugInInstrument() const
    {
        const std::pair<int, int> wiring[] = {{0, 1}, {1, SimulatedInstrument::kEditorPort}};
        for (auto [proxyIndex, instrumentPort] : wiring) {
            // The cast to a reference throws when the proxy is of another type, so a wrong
            // document part fails the test at once.
            auto& proxy = dynamic_cast<GenericEditor_vst_kelta_keltb::TInputOutput&>(
                bridge->document()->inputOutput(proxyIndex)->proxy());
            const QString identifier = SimulatedInstrument::port(instrumentPort).identifier();
            // Index 0 is the input and 1 the output. An entry stays a null id when no plug
            // matches.
            QUuid ports[2];
            for (bool output : {false, true})
                for (auto plug = proxy.plugs(output)->cbegin(); plug != proxy.plugs(output)->cend(); ++plug)
                    if (plug.value().section(QLatin1Char(';'), 1) == identifier)
                        ports[output ? 1 : 0] = plug.key();
            proxy.selectPorts(ports, 2);
        }
    }

    // The instrument is constructed from the service, so the service must be declared before it.
    std::shared_ptr<VirtualMidiDriver> service = std::make_shared<VirtualMidiDriver>();
    SimulatedInstrument instrument{service};
    QTemporaryDir module;
    FakeController controller;
    std::vector<VstIObserver_vst_kelta_keltb*> observers;
    BridgeHandle bridge;
};

// The parameter changes the instrument received.
inline std::vector<AddressedMessage> changesReceived(const SimulatedInstrument& instrument)
{
    // Messages that do not parse or have another status are skipped; the rest keep their order, so
    // back() is the latest change.
    std::vector<AddressedMessage> changes;
    for (const QByteArray& message : instrument.received())
        if (auto parsed = parse(message); parsed && parsed->status == 0x10)
            changes.push_back(*parsed);
    return changes;
}

} // namespace BridgeTest
