/*
 * Runs copy and paste of a part against the memory API of a ClipboardTestWindow and the
 * application's clipboard, and compares parts by the bytes writePartPayload makes of them. The
 * helpers put raw payloads on the clipboard, set single parameters, and walk or overwrite the
 * length fields of a payload so that broken ones can be built. The clipboard is shared by the
 * whole process, so a test that pastes first copies a part or puts its own payload there. Undo
 * history and instrument traffic are checked through the same window, offline and online.
 */
#include "addons/maineditor/clipboard/PartClipboard.h"
#include "addons/maineditor/clipboard/UndoCommands.h"
#include "addons/maineditor/clipboard/tests/ClipboardTestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

using ClipboardTest::ClipboardTestWindow;
using MemAPI_vst_kelta_keltb::IMemAPI;

namespace {

constexpr short partClipboardVolumeElement = 37;
constexpr short partClipboardVolumeParam = 12;
constexpr short partClipboardPortamentoTime = 22;

void putOnClipboard(const QByteArray& payload)
{
    // No delete and no parent is needed: QClipboard::setMimeData takes ownership of the object.
    auto* data = new QMimeData;
    data->setData(PartClipboard::PartMimeSignature, payload);
    QApplication::clipboard()->setMimeData(data);
}

QByteArray clipboardPayload()
{
    // mimeData() may be null; that case and a missing format both give an empty array, so a
    // comparison fails instead of crashing.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr ? data->data(PartClipboard::PartMimeSignature) : QByteArray();
}

void setPartClipboardValue(J7RIMemAPI_vst_kelta_keltb& memapi, short element, short param, int part, int value)
{
    memapi.MAPI_setIndParam(element, param, static_cast<short>(part), value, 0xFFFFFFFF, IMemAPI::kPostDefault);
}

// The offset of block index (0-6) in a payload.
qsizetype partClipboardBlockOffset(const QByteArray& payload, int index)
{
    // Each block is a four-byte length in host byte order followed by that many bytes. With first
    // lengths of 72 and 4, block 2 starts at 4 + 72 + 4 + 4 = 84. The walk checks no bounds, so
    // the blocks before index must be well formed.
    qsizetype offset = 0;
    for (int block = 0; block < index; ++block) {
        std::int32_t length = 0;
        // memcpy, because a length field may stand at an unaligned offset.
        std::memcpy(&length, payload.constData() + offset, sizeof length);
        offset += 4 + length;
    }
    return offset;
}

void setPartClipboardLength(QByteArray& payload, int index, std::int32_t length)
{
    // data() detaches the array, so a copy made from a shared payload is changed without touching
    // the payload it came from.
    std::memcpy(payload.data() + partClipboardBlockOffset(payload, index), &length, sizeof length);
}

} // namespace

TEST(PartClipboardTest, APartCopiedFromThreeAndPastedOnNineIsEqualOffline)
{
    ClipboardTestWindow window;
    J7RIMemAPI_vst_kelta_keltb& memapi = *window.memapiHolder;
    setPartClipboardValue(memapi, partClipboardVolumeElement, partClipboardVolumeParam, 3, 17);
    setPartClipboardValue(memapi, partClipboardVolumeElement, partClipboardPortamentoTime, 3, 99);
    const PartPayload three = PartClipboard::readPart(memapi, 3);
    ASSERT_FALSE(three.multiPart.isEmpty());
    ASSERT_FALSE(three.voice.isEmpty());
    // The parts must differ beforehand, or a paste that did nothing would pass the comparisons
    // below.
    ASSERT_NE(PartClipboard::readPart(memapi, 9).multiPart, three.multiPart);

    PartClipboard clipboard(window);
    window.part = 3;
    clipboard.copyPart();
    EXPECT_TRUE(PartClipboard::clipboardHasPart());
    EXPECT_EQ(clipboardPayload(), writePartPayload(three));

    // An address in braces reads element, part, parameter, while MAPI_setIndParam takes element,
    // parameter, part. The numbers convert either way, so a mix-up would compile.
    ASSERT_TRUE(UndoCommands::pushUndoStep(memapi, {{partClipboardVolumeElement, 9, partClipboardVolumeParam}}));
    window.part = 9;
    EXPECT_TRUE(clipboard.pastePart());
    const PartPayload nine = PartClipboard::readPart(memapi, 9);
    // The mixing block as the model keeps it once written to a part.
    QByteArray stored;
    // Part 12 is a scratch part that no other check here reads. Writing part 3's block there and
    // reading it back gives the expected bytes even if the model alters some of them on storing.
    memapi.MAPI_setMultiPartParam(three.multiPart, 12);
    memapi.MAPI_getMultiPartParam(stored, 12);
    EXPECT_EQ(nine.multiPart, stored);
    EXPECT_EQ(nine.portamentoTime, 99);
    EXPECT_EQ(nine.portamentoMode, three.portamentoMode);
    EXPECT_EQ(nine.partMode, three.partMode);
    EXPECT_EQ(nine.arpeggioPart, three.arpeggioPart);
    EXPECT_EQ(nine.arpeggioFlags, three.arpeggioFlags);
    EXPECT_EQ(nine.voice, three.voice);
    // Offline nothing goes to the instrument.
    EXPECT_TRUE(window.instrumentSide.written.empty());
    // One copy and one paste have run, and together they start each timer twice.
    EXPECT_EQ(window.menuTimerStarts, 2);
    EXPECT_EQ(window.labelTimerStarts, 2);
}

// A paste is one step of the history: undo gives the part back whole, its
// mixing and its voice, the steps before the paste stay, and redo pastes
// again; online each step reaches the instrument.
TEST(PartClipboardTest, APasteIsOneUndoStepThatGivesThePartBackWhole)
{
    ClipboardTestWindow window;
    J7RIMemAPI_vst_kelta_keltb& memapi = *window.memapiHolder;
    window.goOnline();
    setPartClipboardValue(memapi, partClipboardVolumeElement, partClipboardVolumeParam, 3, 17);
    setPartClipboardValue(memapi, partClipboardVolumeElement, partClipboardPortamentoTime, 3, 99);
    // A changed first byte gives the paste a voice edit to carry, beside the two parameter values.
    QByteArray renamed = PartClipboard::readPart(memapi, 3).voice;
    renamed[0] = 'Q'; // the voice's name is a text, not a number
    memapi.MAPI_setVoiceParam(renamed, 3);
    PartClipboard clipboard(window);
    window.part = 3;
    clipboard.copyPart();
    const QByteArray three = writePartPayload(PartClipboard::readPart(memapi, 3));

    // The step is pushed at 40 and the value then moves to 41. Undoing the paste must therefore
    // end at 41, and only one undo further at 40.
    setPartClipboardValue(memapi, partClipboardVolumeElement, partClipboardVolumeParam, 6, 40);
    ASSERT_TRUE(UndoCommands::pushUndoStep(memapi, {{partClipboardVolumeElement, 6, partClipboardVolumeParam}}));
    setPartClipboardValue(memapi, partClipboardVolumeElement, partClipboardVolumeParam, 6, 41);
    const QByteArray six = writePartPayload(PartClipboard::readPart(memapi, 6));
    // Part 5 is the bystander: neither the paste nor its undo may change it.
    const QByteArray others = writePartPayload(PartClipboard::readPart(memapi, 5));
    ASSERT_NE(six, three);

    window.part = 6;
    ASSERT_TRUE(clipboard.pastePart());
    const QByteArray pasted = writePartPayload(PartClipboard::readPart(memapi, 6));
    ASSERT_NE(pasted, six);
    // The result is a code, not a bool: 0 means that a step is waiting. The argument true asks for
    // undo; false in MAPI_performUndoRedo means redo.
    ASSERT_EQ(memapi.MAPI_canUndoRedo(true), 0);

    // Emptied after the paste, so that whatever arrives next was sent by the undo.
    window.instrumentSide.written.clear();
    ASSERT_EQ(memapi.MAPI_performUndoRedo(true), 0);
    EXPECT_EQ(writePartPayload(PartClipboard::readPart(memapi, 6)), six);
    EXPECT_EQ(writePartPayload(PartClipboard::readPart(memapi, 5)), others);
    EXPECT_FALSE(window.instrumentSide.written.empty()) << "the undo reaches the instrument";

    ASSERT_EQ(memapi.MAPI_performUndoRedo(false), 0);
    EXPECT_EQ(writePartPayload(PartClipboard::readPart(memapi, 6)), pasted);

    // The edit before the paste is the next step back.
    ASSERT_EQ(memapi.MAPI_performUndoRedo(true), 0);
    // The undo before this one takes back the redone paste, leaving volume 41; this one runs the
    // older step. Both steps are then used up, so the last check expects a nonzero code.
    ASSERT_EQ(memapi.MAPI_performUndoRedo(true), 0);
    EXPECT_EQ(memapi.MAPI_getIndParam(partClipboardVolumeElement, partClipboardVolumeParam, 6, false, nullptr), 40);
    EXPECT_NE(memapi.MAPI_canUndoRedo(true), 0);
}

TEST(PartClipboardTest, AnEmptyVoiceBlockKeepsTheVoiceAndStillClearsItsEditFlag)
{
    ClipboardTestWindow window;
    J7RIMemAPI_vst_kelta_keltb& memapi = *window.memapiHolder;
    PartPayload payload = PartClipboard::readPart(memapi, 3);
    // An empty voice block is accepted and means that no voice is carried, whereas an empty
    // arpeggioFlags block is refused as WrongSize in the next test.
    payload.voice.clear();
    const QByteArray voiceBefore = PartClipboard::readPart(memapi, 5).voice;
    // Raised before the paste, so that the 0 read at the end shows the paste cleared it even
    // though no voice was written.
    setPartClipboardValue(memapi, 201, 4, 5, 1);
    putOnClipboard(writePartPayload(payload));
    window.part = 5;
    PartClipboard clipboard(window);
    EXPECT_TRUE(clipboard.pastePart());
    EXPECT_EQ(PartClipboard::readPart(memapi, 5).voice, voiceBefore);
    EXPECT_EQ(memapi.MAPI_getIndParam(201, 4, 5, false, nullptr), 0);
}

TEST(PartClipboardTest, APayloadThatDoesNotFitTheModelChangesNothing)
{
    ClipboardTestWindow window;
    J7RIMemAPI_vst_kelta_keltb& memapi = *window.memapiHolder;
    window.goOnline();
    setPartClipboardValue(memapi, partClipboardVolumeElement, partClipboardVolumeParam, 3, 17);
    const QByteArray good = writePartPayload(PartClipboard::readPart(memapi, 3));
    // The makers capture good and memapi by reference and run inside the loop below, so both must
    // outlive it.
    struct Case {
        const char* what;
        std::function<QByteArray()> make;
        // A length field that is absent or cut counts as MissingBlock: the payload may end where
        // block 6 would start, two bytes into the length of block 2, or be empty. A length such as
        // 1 << 30, beyond the bytes that remain, is OverlongLength.
        PartPayloadReader::Refusal refusal;
    } cases[] = {
        {"negative length", [&] { QByteArray p = good; setPartClipboardLength(p, 4, -1); return p; },
         PartPayloadReader::Refusal::NegativeLength},
        {"overlong length", [&] { QByteArray p = good; setPartClipboardLength(p, 6, 1 << 30); return p; },
         PartPayloadReader::Refusal::OverlongLength},
        {"missing block", [&] { return good.left(partClipboardBlockOffset(good, 6)); },
         PartPayloadReader::Refusal::MissingBlock},
        {"cut inside a length", [&] { return good.left(partClipboardBlockOffset(good, 2) + 2); },
         PartPayloadReader::Refusal::MissingBlock},
        {"bytes after the last block", [&] { return good + "x"; }, PartPayloadReader::Refusal::TrailingBytes},
        {"mixing block short", [&] {
             // The writer stores the length of the shortened block, 71 instead of 72, so the
             // framing stays consistent and the size against the model is what gets refused.
             PartPayload p = PartClipboard::readPart(memapi, 3);
             p.multiPart.chop(1);
             return writePartPayload(p);
         }, PartPayloadReader::Refusal::WrongSize},
        {"empty arpeggio flags", [&] {
             PartPayload p = PartClipboard::readPart(memapi, 3);
             p.arpeggioFlags.clear();
             return writePartPayload(p);
         }, PartPayloadReader::Refusal::WrongSize},
        {"voice block long", [&] {
             PartPayload p = PartClipboard::readPart(memapi, 3);
             p.voice.append('\0');
             return writePartPayload(p);
         }, PartPayloadReader::Refusal::WrongSize},
        {"empty", [] { return QByteArray(); }, PartPayloadReader::Refusal::MissingBlock},
    };
    PartClipboard clipboard(window);
    window.part = 9;
    for (const Case& c : cases) {
        // A step is waiting before each paste, so the history check below shows that a refused
        // paste leaves it available.
        ASSERT_TRUE(UndoCommands::pushUndoStep(memapi, {{partClipboardVolumeElement, 9, partClipboardVolumeParam}}));
        const PartPayload before = PartClipboard::readPart(memapi, 9);
        // The window is online and earlier writes were recorded; without clearing, they would look
        // like output of the refused paste.
        window.instrumentSide.written.clear();
        const QByteArray bad = c.make();
        // pastePart only answers true or false, so the reason is checked on a reader of its own
        // with the same bytes.
        PartPayloadReader reader(PartClipboard::modelSizes(memapi, 9));
        EXPECT_FALSE(reader.read(bad)) << c.what;
        EXPECT_EQ(reader.refusal(), c.refusal) << c.what;

        putOnClipboard(bad);
        EXPECT_FALSE(clipboard.pastePart()) << c.what;
        const PartPayload after = PartClipboard::readPart(memapi, 9);
        EXPECT_EQ(writePartPayload(after), writePartPayload(before)) << c.what;
        EXPECT_TRUE(window.instrumentSide.written.empty()) << c.what;
        EXPECT_EQ(memapi.MAPI_canUndoRedo(true), 0) << c.what;
        EXPECT_TRUE(window.label->isHidden()) << c.what;
    }
    // The good payload still pastes, online, and reaches the instrument.
    putOnClipboard(good);
    // The same PartClipboard object is used after all the refusals, which shows that they leave no
    // state behind that blocks a valid paste.
    EXPECT_TRUE(clipboard.pastePart());
    EXPECT_FALSE(window.instrumentSide.written.empty());
}

TEST(PartClipboardTest, TheFlashFrameStandsRoundTheStripInTheHue)
{
    struct Case {
        int part;
        bool editScreen, library;
        // Strips are 27 pixels apart from y 96: part 4 gives 96 + 4 * 27 = 204 and part 15 gives
        // 501. The width is 801, 489 beside the library and 286 on the edit screen; the last row
        // shows that the edit screen wins when both are set.
        QRect rect;
    } cases[] = {{15, false, false, {2, 501, 801, 22}},
                 {0, true, false, {2, 96, 286, 22}},
                 {4, false, true, {2, 204, 489, 22}},
                 {4, true, true, {2, 204, 286, 22}}};
    for (const Case& c : cases)
        EXPECT_EQ(PartClipboard::flashFrameRect(c.part, c.editScreen, c.library), c.rect) << c.part;

    ClipboardTestWindow window;
    window.part = 15;
    window.hue = 120;
    // The PartClipboard is a temporary; the label belongs to the window and still shows the frame
    // after it is gone.
    PartClipboard(window).copyPart();
    EXPECT_EQ(window.label->geometry(), QRect(2, 501, 801, 22));
    EXPECT_FALSE(window.label->isHidden());
    const QImage frame = window.label->pixmap().toImage();
    EXPECT_EQ(frame.pixelColor(0, 10), QColor(255, 255, 255)); // white has no hue to turn
    EXPECT_EQ(frame.pixelColor(799, 20), QColor(255, 255, 255));
    // The bottom right pixel of the 801 by 22 area stays clear, while (799, 20), one in on both
    // axes, is still frame.
    EXPECT_EQ(frame.pixelColor(800, 21).alpha(), 0);
    // The middle is transparent, so the strip stays visible through the label.
    EXPECT_EQ(frame.pixelColor(400, 10).alpha(), 0);
}
