#pragma once

#include "console/memapi/J7RFactory.h"
#include "console/memapi/J7RProtocolPort.h"
#include "console/memapi/J7RSyncPort.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/tests/RecordingReceivePort.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "console/protocol/EditorProtocolObjects.h"
#include "console/startup/J7RAssistant.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace ReceiveSideTest {

using J7REditorMidi_vst_kelta_keltb::Address;

// The editor's protocol port, which also runs a hook on each receive thread
// as the thread reads the sender check, before it handles the messages it
// took.
class ReceiveThreadHookPort : public J7RProtocolPort_vst_kelta_keltb {
public:
    ReceiveThreadHookPort(J7RIMemAPI_vst_kelta_keltb& memapi, void (*onReceiveThread)())
        : J7RProtocolPort_vst_kelta_keltb(memapi), m_onReceiveThread(onReceiveThread)
    {
    }
    std::optional<int> deviceNumberPreference() const override
    {
        m_onReceiveThread();
        return J7RProtocolPort_vst_kelta_keltb::deviceNumberPreference();
    }

private:
    void (*m_onReceiveThread)();
};

// The editor's start-up options, with its protocol objects over that port
// when there is a hook.
inline J7RStartupOptions_vst_kelta_keltb receiveOptions(void (*onReceiveThread)())
{
    J7RStartupOptions_vst_kelta_keltb options = ConsoleMemAPITest::quietProbe(Console_vst_kelta_keltb::editorStartupOptions());
    if (onReceiveThread != nullptr)
        options.protocol = [onReceiveThread](J7RIMemAPI_vst_kelta_keltb& memapi) {
            return std::make_unique<ConsoleProtocol_vst_kelta_keltb::EditorProtocolObjects>(
                std::make_unique<ReceiveThreadHookPort>(memapi, onReceiveThread),
                ConsoleProtocol_vst_kelta_keltb::ProtocolPeriods{}, std::make_unique<J7RSyncPort_vst_kelta_keltb>(memapi));
        };
    return options;
}

// The editor's memory API on the real stack with its protocol objects, the
// instrument on port 1 (device number 0), online and ready, and no
// active-sense probe. It hands changes of the third part's pan, a
// parameter the receive queue never thins out, to the instrument port as
// the transport's input thread does, and counts those its receive
// dispatcher reports received (after the model took them). The process's
// application server must exist. A hook, when given, runs on each receive
// thread before the thread handles messages.
class ReceivingMemAPI {
public:
    static constexpr Address kPartPan{0x37, 0x02, 0x0F};

    explicit ReceivingMemAPI(void (*onReceiveThread)() = nullptr)
        : memapi(ConsoleMemAPITest::makeMemAPI(receiveOptions(onReceiveThread)))
    {
        memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
        memapi->MAPI_setIndParam(202, 3, 0, 2, 0xFFFFFFFF, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        J7REditorMidi_vst_kelta_keltb::CMidiReceive* dispatcher = memapi->protocolObjects()->receiveDispatcher();
        QObject::connect(
            dispatcher, &J7REditorMidi_vst_kelta_keltb::CMidiReceive::parameterChangesReceive, dispatcher,
            [this](J7REditorMidi_vst_kelta_keltb::ReceivedChanges changes) {
                long const pans = std::count_if(changes.begin(), changes.end(),
                                                [](const auto& change) { return change.address == kPartPan; });
                if (pans > 0)
                    heard.fetch_add(pans, std::memory_order_release);
            },
            Qt::DirectConnection);
    }

    // The next change, a new value each time.
    const std::vector<unsigned char>& next()
    {
        m_message[9] = static_cast<unsigned char>(++m_value & 0x7F);
        return m_message;
    }
    // count new changes through MAPI_readMIDIFromPort, without waiting.
    void send(long count)
    {
        for (long i = 0; i < count; ++i) {
            const std::vector<unsigned char>& message = next();
            memapi->MAPI_readMIDIFromPort(1, message.data(), static_cast<int>(message.size()), false, false);
        }
    }
    // Waits (up to 20 s) until the dispatcher has reported count changes in all.
    bool waitHeard(long count) const
    {
        QElapsedTimer clock;
        clock.start();
        while (heard.load(std::memory_order_acquire) < count && clock.elapsed() < 20000)
            std::this_thread::yield();
        return heard.load() == count;
    }
    int modelPan() const
    {
        return memapi->MAPI_getJ7RAssistant()->hub()->getCoreModel().multi()->parts[2].param8.value(
            CMA_vst_kelta_keltb::MultiPartParam8::Pan);
    }
    int lastValue() const { return m_message[9]; }

    ConsoleMemAPITest::ItemPreferences preferences;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    ConsoleMemAPITest::MemAPIHolder memapi;
    std::atomic<long> heard{0};

private:
    std::vector<unsigned char> m_message = ReceiveTest::parameterChange(kPartPan, {0});
    int m_value = 0;
};

} // namespace ReceiveSideTest
