#pragma once

// A main window for the part pages that records what they ask of it, and
// the instrument's memory API with recording MIDI proxies on both sides,
// as the part tree hands them to its pages.

#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include <QHash>
#include <QTest>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace PartCommonTest {

class RecordingPartPageWindow : public PartPageWindow {
public:
    int compareKind() const override { return MixingCompare; }
    void disableKeyEvent(QWidget*, bool, const QRect&) override {}
    void explain(const QString& text) override { calls << QStringLiteral("explain ") + text; }
    void appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy, const QString& text) override
    {
        info[proxy] = text;
    }
    void removeInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy) override
    {
        info.remove(proxy);
    }
    void arpeggioLibrary(int selection) override { calls << QStringLiteral("arpeggioLibrary %1").arg(selection); }
    void waveLibrary(int element) override { calls << QStringLiteral("waveLibrary %1").arg(element); }
    void updateMenuEnable(bool immediately) override
    {
        calls << QStringLiteral("updateMenuEnable %1").arg(immediately);
    }
    void setCopyPasteArea(int value) override { area = value; }
    long foreignWindowWrapperId() const override { return 0; }
    QWidget* windowWidget() override { return nullptr; }

    QStringList calls;
    QHash<MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb*, QString> info;
    int area = NoArea;
};

// The memory API as the part tree has it: MIDI proxies on both sides that
// record what reaches them.
class PartPageInstrument {
public:
    PartPageInstrument()
    {
        memapi->MAPI_associate(&hostSide, &preferences, 0, nullptr);
        memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
    }
    ~PartPageInstrument() { memapi->MAPI_associate(nullptr, nullptr, 0, nullptr); }

    void setEditorState(short param, int value)
    {
        set(ConsoleAddresses_vst_kelta_keltb::EditorState::element, param, 0, value);
    }
    void set(short element, short param, short channel, int value)
    {
        memapi->MAPI_setIndParam(element, param, channel, value, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    int value(short element, short param, short channel) const
    {
        return memapi->MAPI_getIndParam(element, param, channel, false);
    }
    // A named address ("05kArpeggioPartParam8/kSwing") as element, param
    // and channel.
    MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress address(const QString& named) const
    {
        MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress parsed;
        memapi->MAPI_parse(parsed, &named);
        MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress single{};
        if (parsed.count == 1)
            single = parsed.address[0];
        parsed.release();
        return single;
    }
    int named(const QString& namedAddress) const
    {
        const auto single = address(namedAddress);
        return value(single.element, single.param, single.channel);
    }
    void setNamed(const QString& namedAddress, int newValue)
    {
        const auto single = address(namedAddress);
        set(single.element, single.param, single.channel, newValue);
    }

    std::vector<std::string> protocolLog;
    ConsoleMemAPITest::MemAPIHolder memapi =
        ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe(ConsoleMemAPITest::recordingOptions(protocolLog)));
    ConsoleMemAPITest::ItemPreferences preferences;
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
};

// A page of one kind as the part tree drives it, over one memory API for
// the suite (building it is the slow part) and a recording window.
template <class Page> class PartPageFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedInstrument = std::make_unique<PartPageInstrument>(); }
    static void TearDownTestSuite() { sharedInstrument.reset(); }

    // Constructed, initialised, bound to the part, given the voice type
    // and, unless asked not to, shown as the window shows it.
    void openPage(int part, bool drum = false, bool show = true)
    {
        page = std::make_unique<Page>(&window);
        page->initialize(instrument.memapi.get());
        page->setPart(part);
        page->setVoiceType(drum);
        if (show) {
            page->show();
            QTest::qWait(0);
        }
    }
    template <class T> T* control(const QByteArray& name) const
    {
        T* found = PartCommon_vst_kelta_keltb::pageControl<T>(page.get(), name.constData());
        EXPECT_NE(found, nullptr) << name.constData();
        return found;
    }
    bool shown(const QByteArray& name) const { return !control<QWidget>(name)->isHidden(); }

    static inline std::unique_ptr<PartPageInstrument> sharedInstrument;
    PartPageInstrument& instrument = *sharedInstrument;
    RecordingPartPageWindow window;
    std::unique_ptr<Page> page;
};

} // namespace PartCommonTest
