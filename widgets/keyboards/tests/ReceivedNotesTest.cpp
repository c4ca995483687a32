/*
 * Sends a long burst of notes to a CKeyboard from a second thread and checks that repaint requests
 * do not pile up. The receive calls only ask for work through the emitRecieve signals; the keys
 * change when the GUI thread runs its event loop. One test holds the loop still during the burst,
 * the other runs it alongside. Both end by comparing the keys with the state that Burst worked out
 * beforehand.
 */
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/keyboards/tests/PanelLayout.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace KeyboardTest;

namespace {

// This makes 78 full passes over the 128 notes and 16 messages more. Pass 77 is a note-on pass (77
// % 3 is 2), as is the started pass 78, so the burst ends with all notes on; another count can end
// differently.
constexpr int kNotes = 10000;

// A burst as the receive thread delivers it: note-ons and note-offs over
// the 88 keys and beyond them; each note ends as its last message left it.
struct Burst {
    struct Message {
        int note;
        bool on;
    };
    std::vector<Message> messages;
    std::vector<bool> lit = std::vector<bool>(128, false);

    Burst()
    {
        for (int i = 0; i < kNotes; ++i) {
            // 7 and 128 have no common factor, so 128 messages in a row reach each note once. The
            // second pass of every three sends note-offs.
            const Message message{(i * 7) % 128, (i / 128) % 3 != 1};
            messages.push_back(message);
            lit[static_cast<std::size_t>(message.note)] = message.on;
        }
    }
    void sendTo(CKeyboard& keyboard) const
    {
        for (const Message& message : messages) {
            if (message.on)
                keyboard.receiveNoteOn(0, message.note, 100);
            else
                keyboard.receiveNoteOff(0, message.note, 0);
        }
    }
};

class NotesFromTheReceiveThread : public testing::Test {
protected:
    void SetUp() override
    {
        layOutAsPanel(keyboard);
        keyboard.show();
        // Counted where they are made, on the sending thread.
        QObject::connect(&keyboard, &CKeyboard::emitRecieveNoteOn, &keyboard, [this] { ++onRequests; },
                         Qt::DirectConnection);
        QObject::connect(&keyboard, &CKeyboard::emitRecieveNoteOff, &keyboard, [this] { ++offRequests; },
                         Qt::DirectConnection);
    }

    void expectKeysLitAsTheBurstLeftThem()
    {
        // Notes outside 21 to 108 were sent too, but have no key and must never read as pressed.
        for (int note = 0; note < 128; ++note)
            EXPECT_EQ(keyboard.isPressed(note), note >= 21 && note <= 108 && burst.lit[note]) << note;
    }

    const Burst burst;
    CKeyboard keyboard{nullptr, "keyboardInstrument"};
    std::atomic<int> onRequests{0};
    std::atomic<int> offRequests{0};
};

} // namespace

TEST_F(NotesFromTheReceiveThread, ABurstLeavesOneRepaintPendingPerDirectionAndTheKeysLitRight)
{
    std::thread receive([this] { burst.sendTo(keyboard); });
    // No events are processed before the join, so the first request in each direction stays
    // pending and later notes must not add another.
    receive.join();
    EXPECT_EQ(onRequests.load(), 1);
    EXPECT_EQ(offRequests.load(), 1);
    for (int note = 0; note < 128; ++note)
        ASSERT_FALSE(keyboard.isPressed(note)) << "the receive thread changed a key";
    QCoreApplication::processEvents();
    expectKeysLitAsTheBurstLeftThem();
}

TEST_F(NotesFromTheReceiveThread, WhileTheGuiThreadDrawsANewRequestWaitsForTheLastToBeHandled)
{
    // Counted queued behind the keyboard's own handling of each request, so
    // that between the two at most one further request may be made.
    std::atomic<int> onHandled{0};
    std::atomic<int> offHandled{0};
    // The signal comes from another thread, so this default connection is queued to the GUI
    // thread. It is made after the keyboard's own, and so runs after it.
    QObject::connect(&keyboard, &CKeyboard::emitRecieveNoteOn, &keyboard, [&] { ++onHandled; });
    QObject::connect(&keyboard, &CKeyboard::emitRecieveNoteOff, &keyboard, [&] { ++offHandled; });
    std::atomic<bool> done{false};
    std::thread receive([&] {
        burst.sendTo(keyboard);
        done = true;
    });
    while (!done) {
        QCoreApplication::processEvents();
        (void)faceOf(keyboard);
        // Two is reached when the keyboard has handled one request, a second has been made, and
        // the first is not yet counted here. The handled count changes only on this thread, so it
        // cannot move during the comparison.
        EXPECT_LE(onRequests - onHandled, 2);
        EXPECT_LE(offRequests - offHandled, 2);
    }
    receive.join();
    // Handles what was still pending when the loop ended; only then must both counts agree.
    QCoreApplication::processEvents();
    EXPECT_EQ(onRequests.load(), onHandled.load());
    EXPECT_EQ(offRequests.load(), offHandled.load());
    expectKeysLitAsTheBurstLeftThem();
}
