// The effect editors with the real memory API and the simulated
// instrument: what a user's drag sends, what an undo sends back, how a
// change on the instrument's panel reaches the control, a phaser on one
// part's insertion block, two editors side by side on one memory API and
// two instances of the editor, each with its own instrument, in one process.

#include "addons/effects/addon/InsertionEditors.h"
#include "addons/effects/phaser/PhaserWidgets.h"
#include "addons/effects/reverb/ReverbWidgets.h"
#include "addons/effects/tests/instrument/EffectPageDriver.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/binding/tests/AccessibleWalk.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace EffectEditorInstrumentTest;
using namespace InstrumentSimTest;
using ConsoleMemAPITest::waitFor;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;

QWidget* hallEditor(int)
{
    return newEditor<HvmReverbEditorIEditorExtensions, HvmReverb_vst_kelta_keltb::HvmReverbHallEditor>();
}
QWidget* stereoPhaserEditor(int id)
{
    return newInsertionChorusAdEditor<HvmPhaser_vst_kelta_keltb::HvmPhaserStereoEditor>(id);
}
const EffectAddOnSpec kHall{"HVM_Reverb_Hall", W_GUID(), 1, hallEditor};
const EffectAddOnSpec kStereoPhaser{"HVM_Phaser_Stereo", W_GUID(), 3, stereoPhaserEditor};

// The stereo phaser's Speed knob (parameter 0, model slot 0), sent to
// insertion block A of a part's voice at 40 03 04, two bytes.
constexpr int kSpeedSlot = 0;
const QRect kSpeedKnob(69, 33, 24, 24);
constexpr InstrumentAddress kInsertionABlock{0x40, 0x03, 0x00};
constexpr InstrumentAddress kInsertionASpeed{0x40, 0x03, 0x04};
constexpr int kSpeedOffset = 4;

// The Decay slider of the reverb page: its track from x 227, 64 wide, at y 139.
constexpr int kDecaySlot = 8;
const QRect kDecaySlider(227, 139, 64, 14);

// A parameter's value in the instrument's memory: 7 bits a byte, most significant first.
int instrumentValue(SimulatedInstrument& instrument, const InstrumentAddress& address)
{
    int value = 0;
    for (char byte : instrument.memory().readParameter(address))
        value = value << 7 | (byte & 0x7F);
    return value;
}

// A two-byte value of a part's insertion block A in the instrument's
// memory: in the part's voice of the multi (0E 30 pp).
int partInsertionValue(SimulatedInstrument& instrument, int part, int offset)
{
    const auto block = instrument.memory().placeOf({0x0E, 0x30, static_cast<unsigned char>(part)}, kInsertionABlock);
    if (!block)
        return -1;
    const QByteArray bytes = instrument.memory().read(*block);
    return (bytes.at(offset) & 0x7F) << 7 | (bytes.at(offset + 1) & 0x7F);
}

// The addresses of the parameter changes the instrument received.
std::set<InstrumentAddress> changedAddresses(const std::vector<QByteArray>& received)
{
    std::set<InstrumentAddress> addresses;
    for (const QByteArray& message : received) {
        const auto parsed = InstrumentSim::parse(message);
        if (parsed && (parsed->status & 0xF0) == 0x10 && parsed->address != InstrumentAddress{0x70, 0x01, 0x00})
            addresses.insert(parsed->address);
    }
    return addresses;
}

// A left-button drag from one point to another in six steps, the pointer
// moving with it.
void drag(QWidget& widget, const QPoint& from, const QPoint& to)
{
    QCursor::setPos(widget.mapToGlobal(from));
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 6; ++step) {
        const QPoint at = from + (to - from) * step / 6;
        QCursor::setPos(widget.mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &move);
        QTest::qWait(5);
    }
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
}

// A drag along a horizontal track, from and to given as parts of its width.
void dragAcross(QWidget& widget, const QRect& track, double from, double to)
{
    const int y = track.center().y();
    drag(widget, QPoint(track.left() + int(track.width() * from), y),
         QPoint(track.left() + int(track.width() * to), y));
}

class EffectEditorMeetsInstrumentTest : public ::testing::Test {
protected:
    EffectEditorMeetsInstrumentTest() : joined(scaledPeriods()) { joined.setOnline(Online::Ready); }

    // The model's value, read without the notifier (whose read would take
    // the change its signal is yet to bring).
    static int modelValue(EditorAndInstrument& side, HvmEditor& editor, int slot)
    {
        const auto* notifier = editor.notifier(slot);
        return side.memapi->MAPI_getIndParam(notifier->element, notifier->param, notifier->channel, false);
    }
    int modelValue(HvmEditor& editor, int slot) { return modelValue(joined, editor, slot); }

    EditorAndInstrument joined;
};

TEST_F(EffectEditorMeetsInstrumentTest, ADraggedReverbSliderSendsOnlyItsParameterAndOneUndoSendsBackTheStart)
{
    EffectPageDriver page(kHall, 1, *joined.memapi);
    joined.memapi->MAPI_assignServer(&page.editor(), -1, -1, -1);
    HvmEditor& editor = page.editor();
    const int start = modelValue(editor, kDecaySlot);

    dragAcross(editor, kDecaySlider, 0.1, 0.9);
    const int dragged = modelValue(editor, kDecaySlot);
    ASSERT_NE(dragged, start);
    ASSERT_TRUE(joined.instrument.waitForReceived([](const auto& in) { return !changedAddresses(in).empty(); }, 20s));
    joined.instrument.waitIdle(5s);
    const auto addresses = changedAddresses(joined.instrument.received());
    ASSERT_EQ(addresses.size(), 1u);
    const InstrumentAddress decay = *addresses.begin();
    EXPECT_TRUE(waitFor([&] { return instrumentValue(joined.instrument, decay) == dragged; }));

    EXPECT_EQ(joined.memapi->MAPI_performUndoRedo(true), 0);
    EXPECT_EQ(modelValue(editor, kDecaySlot), start);
    EXPECT_TRUE(waitFor([&] { return instrumentValue(joined.instrument, decay) == start; }));
    EXPECT_TRUE(joined.instrument.faults().empty());
}

TEST_F(EffectEditorMeetsInstrumentTest, APanelChangeOnTheInstrumentMovesTheControlWithinTwoTicks)
{
    EffectPageDriver page(kHall, 1, *joined.memapi);
    joined.memapi->MAPI_assignServer(&page.editor(), -1, -1, -1);
    HvmEditor& editor = page.editor();
    // The Decay parameter's address, learnt from one edit of it.
    editor.parameterNotifier(kDecaySlot, modelValue(editor, kDecaySlot) == 10 ? 11 : 10);
    ASSERT_TRUE(joined.instrument.waitForReceived([](const auto& in) { return !changedAddresses(in).empty(); }, 20s));
    const InstrumentAddress decay = *changedAddresses(joined.instrument.received()).begin();
    ASSERT_TRUE(waitFor([&] { return !editor.guiEditor()->HasIdleWork(); })) << "the slider shows the edit";
    const QImage before = editor.grab(kDecaySlider).toImage();

    joined.instrument.changeOnPanel(decay, QByteArray::fromRawData("\x00\x3C", 2));
    // The notifier's signal brings it into the effect; the page draws it at
    // its next idle tick.
    ASSERT_TRUE(waitFor([&] { return editor.storage()->GetWLibValue(kDecaySlot) == 60.0f; }));
    EXPECT_TRUE(waitFor([&] { return editor.grab(kDecaySlider).toImage() != before; }));
}

// The editors draw their knobs and sliders: a screen reader finds each by
// its parameter's name with the value it shows, and the reverb's Decay
// slider's value follows a change on the instrument's panel.
TEST_F(EffectEditorMeetsInstrumentTest, AScreenReaderFindsEveryDrawnControlNamedAndItsValueFollowsThePanel)
{
    for (const EffectAddOnSpec* spec : {&kHall, &kStereoPhaser}) {
        SCOPED_TRACE(spec->name);
        EffectPageDriver page(*spec, 1, *joined.memapi);
        page.show();
        HvmEditor& editor = page.editor();
        const QList<QAccessibleInterface*> drawn = AccessibleWalk::drawnControls(editor);
        EXPECT_GE(drawn.size(), 6) << "the page's knobs and sliders";
        const QStringList unnamed = AccessibleWalk::unnamedControls(editor);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
        for (QAccessibleInterface* control : drawn)
            EXPECT_FALSE(control->text(QAccessible::Value).isEmpty()) << control->text(QAccessible::Name).toStdString();
    }

    EffectPageDriver page(kHall, 1, *joined.memapi);
    page.show();
    joined.memapi->MAPI_assignServer(&page.editor(), -1, -1, -1);
    HvmEditor& editor = page.editor();
    QAccessibleInterface* decay = nullptr;
    for (QAccessibleInterface* control : AccessibleWalk::drawnControls(editor))
        if (control->rect().contains(editor.mapToGlobal(kDecaySlider.center())))
            decay = control;
    ASSERT_NE(decay, nullptr) << "the Decay slider is found where it is drawn";
    editor.parameterNotifier(kDecaySlot, modelValue(editor, kDecaySlot) == 10 ? 11 : 10);
    ASSERT_TRUE(joined.instrument.waitForReceived([](const auto& in) { return !changedAddresses(in).empty(); }, 20s));
    const InstrumentAddress address = *changedAddresses(joined.instrument.received()).begin();
    ASSERT_TRUE(waitFor([&] { return !editor.guiEditor()->HasIdleWork(); }));
    const QString before = decay->text(QAccessible::Value);
    joined.instrument.changeOnPanel(address, QByteArray::fromRawData("\x00\x3C", 2));
    EXPECT_TRUE(waitFor([&] { return decay->text(QAccessible::Value) != before; })) << before.toStdString();
}

TEST_F(EffectEditorMeetsInstrumentTest, APhaserOnPartThreesInsertionWritesThatPartsBlockOnly)
{
    namespace Block = ConsoleAddresses_vst_kelta_keltb::Block;
    namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
    constexpr int kPartThree = 2, kPartOne = 0, kBlockA = 0;
    constexpr int kStereoPhaserType = 22; // a part insertion's type index of the stereo phaser
    // The instrument in the editor's mode, a multi mode, where a part's voice
    // parameters follow the part-set control that names the part.
    const int mode = joined.memapi->MAPI_getIndParam(State::element, State::kMode, 0, false);
    ASSERT_NE(mode, kVoiceMode);
    joined.instrument.setMode(static_cast<unsigned char>(mode));
    const short insertionA = short(Block::VoiceInsertionBlockParam16::element + kBlockA);
    for (int part : {kPartThree, kPartOne})
        ASSERT_EQ(joined.memapi->MAPI_setIndParam(insertionA, Block::Effect::kTypeIndex, short(part),
                                                  kStereoPhaserType, 0xFFFFFFFF,
                                                  MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault),
                  0);
    EffectPageDriver partThree(kStereoPhaser, 1, *joined.memapi);
    EffectPageDriver partOne(kStereoPhaser, 1, *joined.memapi);
    joined.memapi->MAPI_assignServerPartBlock(&partThree.editor(), kPartThree, kBlockA);
    joined.memapi->MAPI_assignServerPartBlock(&partOne.editor(), kPartOne, kBlockA);
    HvmEditor& editor = partThree.editor();
    ASSERT_EQ(editor.notifier(kSpeedSlot)->element, insertionA);
    ASSERT_EQ(editor.notifier(kSpeedSlot)->channel, kPartThree);
    const int start = modelValue(editor, kSpeedSlot);
    const int partOneStart = modelValue(partOne.editor(), kSpeedSlot);
    // The new types went out with their blocks' values.
    ASSERT_TRUE(waitFor([&] { return partInsertionValue(joined.instrument, kPartOne, kSpeedOffset) == partOneStart; }));
    ASSERT_TRUE(waitFor([&] { return partInsertionValue(joined.instrument, kPartThree, kSpeedOffset) == start; }));
    joined.instrument.waitIdle(5s);
    const std::size_t before = joined.instrument.received().size();

    // The knob turned by a drag upwards writes part 3's block, not part 1's.
    drag(editor, kSpeedKnob.center(), kSpeedKnob.center() - QPoint(0, 40));
    const int dragged = modelValue(editor, kSpeedSlot);
    EXPECT_NE(dragged, start);
    EXPECT_EQ(modelValue(partOne.editor(), kSpeedSlot), partOneStart);
    EXPECT_TRUE(waitFor([&] { return partInsertionValue(joined.instrument, kPartThree, kSpeedOffset) == dragged; }));
    joined.instrument.waitIdle(5s);
    const std::vector<QByteArray> all = joined.instrument.received();
    const std::vector<QByteArray> sent(all.begin() + std::ptrdiff_t(before), all.end());
    EXPECT_EQ(changedAddresses(sent), (std::set<InstrumentAddress>{kPartSetControl, kInsertionASpeed}));
    for (const QByteArray& message : sent) {
        const auto parsed = InstrumentSim::parse(message);
        if (parsed && parsed->address == kPartSetControl) {
            EXPECT_EQ(parsed->data, QByteArray(1, char(kPartThree)));
        }
    }
    EXPECT_EQ(partInsertionValue(joined.instrument, kPartOne, kSpeedOffset), partOneStart);
    EXPECT_TRUE(joined.instrument.faults().empty());
}

TEST_F(EffectEditorMeetsInstrumentTest, TwoEditorsOnOneMemoryAPIKeepToTheirOwnBlocks)
{
    EffectPageDriver reverb(kHall, 1, *joined.memapi);
    EffectPageDriver chorus(kStereoPhaser, 2, *joined.memapi);
    joined.memapi->MAPI_assignServer(&reverb.editor(), -1, -1, -1);
    joined.memapi->MAPI_assignServer(&chorus.editor(), -1, -1, -1);
    const std::vector<float> chorusValues = chorus.editor().storage()->GetNormalizedValueList();
    std::vector<int> chorusModel;
    for (int slot = 0; slot < 8; ++slot)
        chorusModel.push_back(modelValue(chorus.editor(), slot));

    dragAcross(reverb.editor(), kDecaySlider, 0.9, 0.2);
    ASSERT_TRUE(joined.instrument.waitForReceived([](const auto& in) { return !changedAddresses(in).empty(); }, 20s));
    joined.instrument.waitIdle(5s);
    QTest::qWait(100);
    EXPECT_EQ(changedAddresses(joined.instrument.received()).size(), 1u);
    EXPECT_EQ(chorus.editor().storage()->GetNormalizedValueList(), chorusValues);
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(modelValue(chorus.editor(), slot), chorusModel[std::size_t(slot)]) << slot;
}

TEST_F(EffectEditorMeetsInstrumentTest, TwoInstancesOfTheEditorInOneProcessKeepToTheirOwnModelAndInstrument)
{
    EditorAndInstrument other(scaledPeriods());
    other.setOnline(Online::Ready);
    EffectPageDriver mine(kHall, 1, *joined.memapi);
    EffectPageDriver theirs(kHall, 1, *other.memapi);
    joined.memapi->MAPI_assignServer(&mine.editor(), -1, -1, -1);
    other.memapi->MAPI_assignServer(&theirs.editor(), -1, -1, -1);
    const int myStart = modelValue(mine.editor(), kDecaySlot);
    const int theirStart = modelValue(other, theirs.editor(), kDecaySlot);
    const std::vector<float> theirValues = theirs.editor().storage()->GetNormalizedValueList();

    dragAcross(mine.editor(), kDecaySlider, 0.1, 0.9);
    ASSERT_NE(modelValue(mine.editor(), kDecaySlot), myStart);
    ASSERT_TRUE(joined.instrument.waitForReceived([](const auto& in) { return !changedAddresses(in).empty(); }, 20s));
    joined.instrument.waitIdle(5s);
    other.instrument.waitIdle(5s);
    QTest::qWait(100);
    EXPECT_TRUE(changedAddresses(other.instrument.received()).empty());
    EXPECT_EQ(modelValue(other, theirs.editor(), kDecaySlot), theirStart);
    EXPECT_EQ(theirs.editor().storage()->GetNormalizedValueList(), theirValues);
}

TEST_F(EffectEditorMeetsInstrumentTest, AnEditorClosedByTheUserIsGoneAndThePageDeletesNothingTwice)
{
    auto page = std::make_unique<EffectPageDriver>(kHall, 1, *joined.memapi);
    page->editor().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page->editorAlive());
    page.reset(); // the sanitizer build sees a second delete
}

} // namespace
