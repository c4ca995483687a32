/*
 * Runs a CKeyboard against a memory API to check both directions of note traffic and the binding
 * of the element switches. A mouse press raises keyOn, which the fixture turns into a MIDI note-on
 * and hands to MAPI_writeMIDI; the recording proxies show where it went. Notes read from port 0
 * come back through hearNoteOn and hearNoteOff, and the key state follows later, so those checks
 * wait.
 */
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/keyboards/tests/PanelLayout.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/memapi/J7RFactory.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "framework/memapi/CSimpleNotifier.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace ConsoleMemAPITest;
using namespace KeyboardTest;
using MidiHooksTest::RecordingMidiProxy;

namespace {

namespace Part = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartParam8;
constexpr short kReceiveChannel =
    ConsoleAddresses_vst_kelta_keltb::parameterNamed(ConsoleAddresses_vst_kelta_keltb::multiPartParam8Rows,
                                                     "kReceiveChannel");
constexpr short kPart = 2;

// A plain function, since the callback carries its receiver as a QObject pointer. The static_cast
// is valid only because the fixture registers a CKeyboard as that receiver.
void hearNoteOn(QObject* receiver, int channel, int key, int velocity)
{
    static_cast<CKeyboard*>(receiver)->receiveNoteOn(channel, key, velocity);
}

void hearNoteOff(QObject* receiver, int channel, int key, int velocity)
{
    static_cast<CKeyboard*>(receiver)->receiveNoteOff(channel, key, velocity);
}

// The keyboard panel on the instrument's memory API with the editor's
// protocol objects: it plays the keys on
// the receive channel of its part, and the instrument's notes come back
// through the note callbacks on the receive thread.
class KeyboardOnInstrument : public testing::Test {
protected:
    KeyboardOnInstrument()
    {
        memapi->MAPI_associate(&hostSide, nullptr, 0, nullptr);
        memapi->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);
        layOutAsPanel(keyboard);
        QObject::connect(&keyboard, &CKeyboard::keyOn, &keyboard, [this](int key, int velocity) {
            // The channel is read at each key press, so a change of the parameter counts from the
            // next note. Channel 5 gives the status byte 0x90 | 5 = 0x95; the mask keeps a larger
            // value out of the upper four bits.
            const int channel = memapi->MAPI_getIndParam(Part::element, kReceiveChannel, kPart, false, nullptr);
            const unsigned char message[] = {static_cast<unsigned char>(0x90 | (channel & 0x0F)),
                                             static_cast<unsigned char>(key), static_cast<unsigned char>(velocity)};
            memapi->MAPI_writeMIDI(message, 3);
        });
        memapi->MAPI_setNoteOnCallback(&hearNoteOn, &keyboard);
        memapi->MAPI_setNoteOffCallback(&hearNoteOff, &keyboard);
        keyboard.show();
    }
    ~KeyboardOnInstrument() override
    {
        // The keyboard is destroyed before memapi, because members go in reverse order of
        // declaration. Without these two calls the API would still hold a pointer to it in
        // between.
        memapi->MAPI_clearNoteOnCallback();
        memapi->MAPI_clearNoteOffCallback();
    }

    MemAPIHolder memapi = makeMemAPI(quietProbe(Console_vst_kelta_keltb::editorStartupOptions()));
    RecordingMidiProxy hostSide;
    RecordingMidiProxy instrumentSide;
    CKeyboard keyboard{nullptr, "keyboardInstrument"};
};

} // namespace

TEST_F(KeyboardOnInstrument, AKeyPressSendsItsNoteOnThePartsChannel)
{
    memapi->MAPI_setIndParam(Part::element, kReceiveChannel, kPart, 5, memapi->MAPI_dirtyAllFlags(),
                             MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    // Setting the channel may itself have sent something, so the record starts afresh before the
    // press.
    hostSide.written.clear();
    QPoint point = pointOnKey(keyboard, 60);
    // Row 31 is the last row of the black keys, where the velocity reaches its maximum of 127. The
    // centre of key 60's lower part is column 305, still left of black key 61, which begins at
    // 307.
    point.setY(31);
    QTest::mousePress(&keyboard, Qt::LeftButton, {}, reported(point));
    ASSERT_FALSE(hostSide.written.empty());
    EXPECT_EQ(hostSide.written.back(), (RecordingMidiProxy::Bytes{0x95, 60, 127}));
    EXPECT_TRUE(instrumentSide.written.empty() ||
                instrumentSide.written.back() != (RecordingMidiProxy::Bytes{0x95, 60, 127}));
}

TEST_F(KeyboardOnInstrument, AReceivedNoteLightsItsKeyAndItsNoteOffClearsIt)
{
    const unsigned char on[] = {0x90, 64, 100};
    ASSERT_EQ(memapi->MAPI_readMIDIFromPort(0, on, 3, false, true), 0);
    // The key changes only once the GUI thread has handled the note, so the state is polled rather
    // than read at once.
    EXPECT_TRUE(waitFor([this] { return keyboard.isPressed(64); }, 5000));

    const unsigned char off[] = {0x80, 64, 0};
    ASSERT_EQ(memapi->MAPI_readMIDIFromPort(0, off, 3, false, true), 0);
    EXPECT_TRUE(waitFor([this] { return !keyboard.isPressed(64); }, 5000));
}

TEST_F(KeyboardOnInstrument, SetPartBindsEachElementSwitchToItsElementOfThePart)
{
    keyboard.setNamedAddress(QStringLiteral("FCkVoiceElementParam8/kElementAssign"));
    memapi->MAPI_assignServerPartElement(&keyboard, kPart, 0);
    keyboard.setPart(kPart);
    const auto notifiers = keyboard.findChildren<MemAPI_vst_kelta_keltb::CSimpleNotifier*>();
    // An assertion, not an expectation: first() and last() below must not be called on an empty
    // list.
    ASSERT_EQ(notifiers.size(), CKeyboard::ElementCount);
    EXPECT_TRUE(notifiers.first()->memAPIReady());
    EXPECT_NE(notifiers.first()->element, notifiers.last()->element) << "a different element each";
    EXPECT_EQ(notifiers.last()->channel, notifiers.first()->channel);
}
