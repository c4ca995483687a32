#pragma once

// The stage of a voice dropped on a mixing mixer's strip: the real main
// window with the real mixers and libraries, its memory API joined to the
// simulated instrument, online, part 2 selected and its voice library open.
// Tests open() it, then ask what the instrument received and which voice a
// part holds.

#include "addons/maineditor/library/panels/LibraryPanelFactory.h"
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"

#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include <QByteArray>
#include <QStringList>
#include <QDeadlineTimer>
#include <QTest>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace MixerTest {

class WindowWithVoiceLibrary {
public:
    ~WindowWithVoiceLibrary()
    {
        if (window->openLibrary() != nullptr)
            window->cancelLibrary();
        joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Offline);
    }

    // False when the instrument could not be seeded or the library did not
    // open over a mixing mixer. Shown: in the shell's window at its usual size.
    bool open(bool shown)
    {
        if (!joined.seedInstrument())
            return false;
        window->setLibraryFactory(&LibraryPanelFactory::instance());
        window->EX_postInitialize(joined.memapi.get());
        if (shown) {
            services.shell->resize(1014, 700);
            services.shell->show();
            window->show();
            if (!QTest::qWaitForWindowExposed(services.shell.get()))
                return false;
        }
        joined.setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
        window->selectMultiPart(2);
        window->voiceLibrary();
        if (window->openLibrary() == nullptr)
            return false;
        for (QDeadlineTimer slide(5000); window->isSlideRunning() && !slide.hasExpired();)
            QTest::qWait(20);
        mixer = qobject_cast<MainEditor_vst_kelta_keltb::MixerPartPanel*>(window->currentMixer());
        return mixer != nullptr;
    }

    // Whether the instrument received the messages, in a row but for the
    // editor's probes, after the first `from` messages (waiting up to 15 s,
    // for loaded machines).
    bool instrumentReceived(std::size_t from, const std::vector<QByteArray>& expected) const
    {
        return joined.receivedInARow(from, expected, std::chrono::seconds(15));
    }
    // What the instrument received after its first `from` messages, for a
    // failure's message.
    std::string receivedSince(std::size_t from) const
    {
        const std::vector<QByteArray> received = joined.instrument.received();
        QStringList messages;
        for (std::size_t at = from; at < received.size(); ++at)
            messages << InstrumentSimTest::EditorAndInstrument::hex(received[at]);
        return messages.join(QStringLiteral(" | ")).toStdString();
    }
    // Bank MSB, bank LSB and number of a part's voice in the model.
    std::array<int, 3> partVoice(short part) const
    {
        return {joined.memapi->MAPI_getIndParam(35, 1, part, false), joined.memapi->MAPI_getIndParam(35, 2, part, false),
                joined.memapi->MAPI_getIndParam(35, 3, part, false)};
    }
    static QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

    InstrumentSimTest::EditorAndInstrument joined{InstrumentSimTest::scaledPeriods()};
    MainEditorTest::FakeClientServices services;
    MainEditor_vst_kelta_keltb::MixerPanelFactory mixers;
    std::unique_ptr<MainEditorIEditorExtensions_vst_kelta_keltb> window =
        std::make_unique<MainEditorIEditorExtensions_vst_kelta_keltb>(false, nullptr, &services, services.mainWidget,
                                                                      &mixers);
    MainEditor_vst_kelta_keltb::MixerPartPanel* mixer = nullptr;
};

} // namespace MixerTest
