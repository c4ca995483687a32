/*
 * Builds a fresh Keyboard panel for each test on a memory API stack that the whole suite shares,
 * and records what the panel asks of its host, its MIDI ports and its preferences. The suite's
 * set-up creates the stack before any fixture object exists, because each fixture binds a
 * reference to it on construction. SetUp connects the recorders, writes the starting parameters
 * and then makes the panel; TearDown undoes this in reverse. Other parameters a test changes stay
 * in the stack for the next test unless it puts them back.
 */
#pragma once

// A keyboard host that records what the panel asks of the window, and a
// panel on the instrument's real memory API with recording MIDI ports and
// preferences.

#include "addons/maineditor/keyboard/Keyboard.h"
#include "addons/maineditor/keyboard/KeyboardHost.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "framework/memapi/TMemProxy.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStandardPaths>
#include <QStringList>

#include <map>
#include <memory>

namespace KeyboardPanelTest {

using Bytes = MidiHooksTest::RecordingMidiProxy::Bytes;
using MixerTest::namedValue;
using MixerTest::setNamed;

class RecordingKeyboardHost : public MainEditor_vst_kelta_keltb::KeyboardHost {
public:
    // There is one text per key: a second message for the same key replaces the first.
    void appendInfoMessageList(TMemProxy* key, const QString& text) override { info[key] = text; }
    void removeInfoMessageList(TMemProxy* key) override { info.remove(key); }
    void setNoteMonitor(bool on) override { calls << QStringLiteral("setNoteMonitor %1").arg(on); }
    bool canVoiceInitialize() const override { return voiceInitialize; }
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override
    {
        // A widget named "keys" blocked at 10,20 with size 30x40 is recorded as "keys 1 10,20
        // 30x40"; unblocking writes 0 in place of the 1.
        blocked << QStringLiteral("%1 %2 %3,%4 %5x%6")
                       .arg(widget->objectName())
                       .arg(disable)
                       .arg(rect.x())
                       .arg(rect.y())
                       .arg(rect.width())
                       .arg(rect.height());
    }
    void eventFilterInstall(QWidget* widget, QObject*) override
    {
        calls << QStringLiteral("eventFilterInstall %1").arg(widget->objectName());
    }
    int compareKind() const override { return kind; }
    int colorHue() const override { return hue; }

    bool voiceInitialize = true;
    int kind = 2;
    int hue = 0;
    QStringList calls;
    QStringList blocked;
    QHash<TMemProxy*, QString> info;
};

// Preferences that count how often each item is set.
class CountingPreferences : public ConsoleMemAPITest::ItemPreferences {
public:
    void setProperty(int item, const QVariant& value) override
    {
        // A missing item starts at zero, and setting an unchanged value counts too.
        ++sets[item];
        ItemPreferences::setProperty(item, value);
    }
    std::map<int, int> sets;
};

inline constexpr int OtherHostType = VstIVstConnect_vst_kelta_keltb::kOtherHost;
inline constexpr int StandaloneHostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;

// One memory API stack (of the host kind given) per suite; each test makes
// its own shown panel on it, with recording MIDI ports and preferences.
template <int HostType = OtherHostType>
class KeyboardPanelFixtureOf : public ::testing::Test {
protected:
    using Keyboard = MainEditor_vst_kelta_keltb::Keyboard;

    static void SetUpTestSuite()
    {
        // Comes before the stack is made, so that standard paths looked up from then on lead to
        // Qt's test locations and not to the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(HostType);
    }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        // Both sides get the same preferences object, so its counts cover the two together.
        stack.memapi->MAPI_associate(&hostSide, &preferences, 0, nullptr);
        stack.memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
        // Mixing mode, offline, part 0 selected, parts on their own channels.
        stack.set(202, 1, 0, 1);
        stack.set(202, 3, 0, 0);
        stack.set(202, 8, 0, 0);
        for (short part = 0; part < 4; ++part)
            stack.set(37, 2, part, part);
        top.resize(1014, 109);
        makePanel();
    }
    void TearDown() override
    {
        delete panel;
        // The stack outlives this fixture, whose ports and preferences are about to be destroyed,
        // so both sides must let go of them here.
        stack.memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
        stack.memapi->MAPI_associate(nullptr, nullptr, 1, nullptr);
    }
    void makePanel()
    {
        // The pointer is overwritten, so a test that calls this again has to delete the earlier
        // panel first.
        panel = new Keyboard(withParent ? &top : nullptr, &host);
        panel->initialize(stack.memapi.get());
        if (withParent)
            top.show();
        else
            panel->show();
        QCoreApplication::processEvents();
        // Drops what start-up wrote, so a test sees its own MIDI traffic only. The host's records
        // and the preference counts are not cleared and keep anything start-up added.
        hostSide.clearWritten();
        instrumentSide.clearWritten();
    }
    void settle() { QCoreApplication::processEvents(); }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    CountingPreferences preferences;
    RecordingKeyboardHost host;
    // Read in makePanel, so a derived fixture has to set it before calling this SetUp.
    bool withParent = false;
    QWidget top;
    Keyboard* panel = nullptr;
};

using KeyboardPanelFixture = KeyboardPanelFixtureOf<>;

} // namespace KeyboardPanelTest
