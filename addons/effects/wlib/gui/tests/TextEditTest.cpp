/*
 * Tests the controls that show a parameter as text: number displays that can be typed into or
 * dragged, and menus that pick one of several items. Most displays take their range, conversion
 * and start value from a parameter storage, where the control's tag is the parameter's index.
 * Typed text passes through an analyzer and the parameter's range before it is sent to listeners
 * as a normalized value. The editor works with a recording wrapper, so the tests can reach the
 * typing field and fill it without a real window.
 */
#include "addons/effects/wlib/gui/tests/GuiFixtures.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/gui/View.h"
#include "addons/effects/wlib/storage/ConversionProcs.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"
#include "addons/effects/wlib/text/TextAnalyzer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace WLib_vst_kelta_keltb;
using namespace WLib_vst_kelta_keltb::testing;

namespace {

// The row number is the tag used by the tests. A new row also needs a value in displayInit and a
// higher count in SetUp.
const KVP_ParameterDefine displayParameters[] = {
    {kKVP_KindContinuous, 0.0f, 20000.0f, 0.0001f, "Freq", "Hz", &NormalConv5_1, nullptr, 0},
    {kKVP_KindContinuous, 0.0f, 127.0f, 1.0f / 127.0f, "Note", "", &IntConv, nullptr, 0},
    {kKVP_KindContinuous, 0.0f, 16.0f, 1.0f / 16.0f, "Steps", "", &IntConv, nullptr, 0},
};
const float displayInit[] = {1000.0f, 64.0f, 0.0f};
const KVP_BankDefine displayBanks[] = {{"Init1", displayInit}};

// A value display inside an editor whose wrapper makes a typing field.
class TextEditTest : public ::testing::Test {
protected:
    void SetUp() override { storage.Create(displayParameters, displayBanks, 1, 3); }

    // Each call replaces echo, so echo->values belongs to the display made last. The caller owns
    // the display and has to delete it.
    WDrawTextEdit* display(long tag, long editMode)
    {
        auto* edit = WDrawTextEdit::Create(&editor, {0, 0, 60, 20}, tag, kKVP_BlackColor, kKVP_AlignRight, 0, 0,
                                           editMode);
        edit->SetParameterStorage(&storage);
        echo = std::make_unique<EchoListener>(*edit);
        return edit;
    }
    // Double click, type, and close the field accepting or not.
    void type(WTextEdit& edit, const std::string& text, bool accept)
    {
        // The second press comes 100 ms after the first, within the limit of 300, and so opens the
        // field. Only then does wrapper.lastField point to this display's field, so the text must
        // be set between that press and DoLooseFocus.
        mouse.event.SetDoubleClickTime(300);
        mouse.click(edit, {10, 10});
        mouse.time += 100;
        mouse.down(edit, {10, 10});
        wrapper.lastField->text = text;
        edit.DoLooseFocus(accept);
    }
    WParameterStorageBase storage;
    RecordingEditorWrapper wrapper;
    // The editor keeps working through the wrapper, so the wrapper is declared before it and
    // destroyed after it.
    WGuiEditor editor{&wrapper};
    std::unique_ptr<EchoListener> echo;
    Mouse mouse;
};

// A k multiplies by a thousand, so 1.5k is sent as 1500 / 20000 = 0.075. It is accepted only at
// the end of the number: 1k5 and a written unit such as kHz send nothing at all, rather than a
// part of the number. Blanks between digits are ignored, and a valid text closed without accepting
// is dropped.
TEST_F(TextEditTest, TypedNumbersAreAnalysedConvertedAndSent)
{
    struct Case {
        const char* typed;
        bool accept;
        float wlib; // < 0: nothing sent
    };
    const Case cases[] = {{"1.5k", true, 1500.0f}, {"1k5", true, -1}, {"1.5 kHz", true, -1},
                          {"250", false, -1},      {" 2 5 0 ", true, 250.0f}};
    for (const Case& c : cases) {
        std::unique_ptr<WDrawTextEdit> edit(display(0, kKVP_TextEditTyping | kKVP_TextEditDragging));
        type(*edit, c.typed, c.accept);
        if (c.wlib < 0)
            EXPECT_TRUE(echo->values.empty()) << c.typed;
        else
            EXPECT_FLOAT_EQ(echo->last(), c.wlib / 20000.0f) << c.typed;
    }
}

// Octaves start at -2, so c3 is (3 + 2) * 12 = 60 and G8 is 10 * 12 + 7 = 127, the top of the
// range. Plain numbers pass too and keep their fraction. The German locale writes decimals with a
// comma, and 12.5 must still be read with its point.
TEST_F(TextEditTest, NoteNamesGoThroughTheMidiAnalyzerInAnyLocale)
{
    // The string is copied because later setlocale calls may overwrite the one returned. If the
    // German locale is not installed, the call gives null and changes nothing, and the test runs
    // in the current locale.
    std::string const saved = std::setlocale(LC_ALL, nullptr);
    bool const comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    struct Case {
        const char* typed;
        float wlib;
    };
    for (Case c : {Case{"c#-2", 1.0f}, Case{"G8", 127.0f}, Case{"c3", 60.0f}, Case{"12.5", 12.5f}}) {
        std::unique_ptr<WDrawTextEdit> edit(display(1, kKVP_TextEditTyping));
        edit->SetTextAnalyzer(new WTextAnalyzerMidi);
        type(*edit, c.typed, true);
        EXPECT_FLOAT_EQ(echo->last(), c.wlib / 127.0f) << c.typed << (comma ? " (de_DE)" : "");
    }
    // The locale belongs to the whole process and would leak into other tests. EXPECT checks let
    // the test run on to this line after a failure, while an ASSERT would leave before it.
    std::setlocale(LC_ALL, saved.c_str());
}

// Eight pixels at 0.25 steps each make 2 steps of 16, which is 0.125, starting from the bank's 0.
// The release has to end with the cursor shown again. A display with neither typing nor dragging
// lets the mouse pass.
TEST_F(TextEditTest, DraggingUpRaisesTheValueByTheRangesSpeed)
{
    std::unique_ptr<WDrawTextEdit> edit(display(2, kKVP_TextEditDragging));
    mouse.imp.cursor = {10, 10};
    mouse.down(*edit, {10, 10});
    mouse.drag(*edit, {10, 2}); // 8 pixels up, 0.25 steps per pixel on a range of 16
    EXPECT_FLOAT_EQ(edit->GetValue(), 2.0f / 16.0f);
    mouse.up(*edit, {10, 2});
    EXPECT_EQ(mouse.imp.calls.back(), "ShowCursor");
    WDrawTextEdit* silent = display(2, 0);
    EXPECT_EQ(silent->DoHitTest(&mouse.event, {10, 10}, 1, 0, 0), nullptr);
    delete silent;
}

// The number 1000.0 comes from the bank's first value by way of the storage; the test never sets
// it.
TEST_F(TextEditTest, TheDisplayShowsTheValuesTextWhenDrawn)
{
    RecordingCanvasImp surface;
    WOnscreenCanvas canvas(&surface);
    std::unique_ptr<WDrawTextEdit> edit(display(0, 2));
    edit->DoDraw(&canvas, 0);
    EXPECT_EQ(surface.lines("screen Text"), std::vector<std::string>{"screen Text \"1000.0\" 0,0,60,20 4"});
    std::string const longText(400, 'x');
    // The buffer has room for 299 characters, so the cut at 255 is the control's own limit.
    edit->SetText(longText.c_str());
    char out[300] = {};
    edit->GetText(out, 299);
    EXPECT_EQ(std::string(out).size(), 255u);
}

// An index outside the list appends, whether it is negative or too large, while a valid one
// inserts and moves the rest down. The list ends as a, second, b, c, end1, end2, so index 6 is the
// first without an item and the name lookup fails.
TEST(MatrixMenuTest, ItemsInsertRemoveAndSelect)
{
    RecordingEditorWrapper wrapper;
    WGuiEditor editor(&wrapper);
    WMatrixMenu menu(&editor, {10, 20, 50, 40}, 0);
    for (const char* name : {"a", "b", "c"})
        menu.AddItem(name);
    menu.AddItem(-5, "end1");
    menu.AddItem(99, "end2");
    menu.AddItem(1, "second");
    char name[8] = {};
    menu.GetItemName(1, name, 7);
    EXPECT_STREQ(name, "second");
    menu.GetItemName(5, name, 7);
    EXPECT_STREQ(name, "end2");
    EXPECT_FALSE(menu.GetItemName(6, name, 7));

    WMatrixMenu small(&editor, {0, 0, 1, 1}, 0);
    for (const char* item : {"x", "y", "z"})
        small.AddItem(item);
    // With three items the last valid index is 2, and choosing 3 leaves nothing selected, reported
    // as -1.
    small.SetCurrentIndex(3);
    EXPECT_EQ(small.GetCurrentIndex(), -1);
    small.SetCurrentIndex(2);
    small.RemoveItem(2);
    EXPECT_EQ(small.GetCurrentIndex(), 2);
}

// Four items share the range in quarters, so 0.6 falls into the third and selects index 2. In the
// other direction, item 1 is sent as the middle of its share: 1.5 * 0.25 = 0.375. Closing without
// accepting sends nothing.
TEST(MatrixMenuTest, TheValueSelectsItsItemAndAPickIsBroadcast)
{
    RecordingEditorWrapper wrapper;
    WGuiEditor editor(&wrapper);
    WMatrixMenu menu(&editor, {10, 20, 50, 40}, 0);
    for (const char* name : {"a", "b", "c", "d"})
        menu.AddItem(name);
    menu.SetResolution(0.25f);
    menu.SetValue(0.6f);
    EXPECT_EQ(menu.GetCurrentIndex(), 2);
    for (long i = 0; i < 4; ++i)
        EXPECT_EQ(menu.IsCheckItem(i), i == 2) << i;

    RecordingListener listener;
    menu.AddListener(&listener);
    menu.DoLooseFocus(false);
    EXPECT_TRUE(listener.values.empty());
    menu.SetCurrentIndex(1);
    menu.DoLooseFocus(true);
    EXPECT_FLOAT_EQ(listener.last(), 0.375f);

    WView root(nullptr, {0, 0, 400, 400});
    WView view(nullptr, {100, 200, 300, 300});
    root.AddSubPane(&view);
    view.AddSubPane(&menu);
    WPoint anchor;
    struct Probe : WMatrixMenuImp {
        bool TakeFocus(WEvent*, const WPoint&, long, long, unsigned long) override { return false; }
        bool LooseFocus(bool) override { return false; }
    } probe;
    probe.SetMatrixMenu(&menu);
    probe.SetLocation(5);
    // The menu starts at (110, 220) in the editor and is 40 wide, so location 5 gives the middle
    // of its top edge, (130, 220).
    probe.GetMenuPoint({0, 0}, anchor);
    EXPECT_EQ(anchor, (WPoint{130, 220}));
}

// The menu gets its items as soon as the storage is set, without any AddItem call. The null entry
// ends the list and is not counted, and the start value 1 selects the second text.
TEST(MatrixMenuTest, ItemsComeFromTheParametersItemTexts)
{
    const char* const items[] = {"Hall", "Room", "Plate", nullptr};
    const KVP_ParameterDefine define[] = {{kKVP_KindItemized, 0, 0, 0, "Type", "", &IntConv, items, 0}};
    const float init[] = {1.0f};
    const KVP_BankDefine bank[] = {{"Init1", init}};
    WParameterStorageBase storage;
    storage.Create(define, bank, 1, 1);
    RecordingEditorWrapper wrapper;
    WGuiEditor editor(&wrapper);
    WDrawMatrixMenu* menu = WDrawMatrixMenu::Create(&editor, {0, 0, 40, 20}, 0, kKVP_BlackColor, {9, 9, 9}, 1, 0, 0, 8, 4);
    menu->SetParameterStorage(&storage);
    EXPECT_EQ(menu->GetNumItems(), 3);
    EXPECT_EQ(menu->GetCurrentIndex(), 1);
    char name[16] = {};
    menu->GetDrawItemName(name, 15);
    EXPECT_STREQ(name, "Room");
    delete menu;
}

} // namespace
