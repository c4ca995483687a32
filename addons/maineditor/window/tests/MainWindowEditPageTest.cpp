// The page frame as the part trees fill it: a chosen page takes the
// window's hue, a running compare and its place in the frame; the page it
// replaces leaves the frame (kept for its tree, or deleted when it asks to
// be) and takes the information area's explanation with it; an open
// library slides out unless the tree keeps it.
#include "addons/maineditor/openers/tests/FakeLibraries.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QPointer>

namespace {

using namespace MainEditorTest;
using MainEditor_vst_kelta_keltb::LibraryKind;
using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

// A page that the window may delete when another takes its place.
class EditPageThrowaway : public CEditor {
public:
    explicit EditPageThrowaway(PageWindow* window) : CEditor(window) { m_keepWhenReplaced = false; }
};

class MainWindowEditPage : public MainWindowFixture {
protected:
    void SetUp() override
    {
        open(2);
        first = std::make_unique<CEditor>(window.get());
        second = std::make_unique<CEditor>(window.get());
        for (CEditor* page : {first.get(), second.get()})
            page->resize(515, 540);
    }
    void TearDown() override
    {
        // The pages belong to the tree that made them, which outlives the
        // window's hold on them.
        window.reset();
    }
    void finishSlide()
    {
        clock.now += 2000;
        runEvents(40);
    }

    std::unique_ptr<CEditor> first;
    std::unique_ptr<CEditor> second;
};

TEST_F(MainWindowEditPage, AChosenPageStandsInTheFrameInTheWindowsHueAndShowsWithTheEditScreen)
{
    stack.set(202, 14, 0, 120);
    runEvents(20);
    ASSERT_EQ(window->colorHue(), 120);

    window->edit(first.get());
    EXPECT_EQ(window->currentEditPage(), first.get());
    EXPECT_EQ(first->parentWidget(), window->pageFrame());
    EXPECT_EQ(first->pos(), QPoint(203, 0));
    EXPECT_EQ(first->colorConversionHue(), 120);
    EXPECT_TRUE(first->isHidden()) << "the mixer screen shows no page";
    EXPECT_TRUE(first->updatesEnabled());

    window->screenShift(true);
    EXPECT_FALSE(first->isHidden());
    EXPECT_EQ(window->pageFrame()->children().indexOf(first.get()), 0) << "the page lies below the frame's others";

    window->edit(second.get());
    EXPECT_EQ(first->parentWidget(), nullptr) << "the replaced page leaves the frame, kept for its tree";
    EXPECT_TRUE(first->isHidden());
    EXPECT_FALSE(second->isHidden()) << "the edit screen is up: the new page shows at once";

    window->edit(second.get());
    EXPECT_EQ(window->currentEditPage(), second.get());
    EXPECT_FALSE(second->isHidden()) << "the current page chosen again changes nothing";

    window->edit(nullptr);
    EXPECT_EQ(window->currentEditPage(), nullptr);
    EXPECT_EQ(second->parentWidget(), nullptr);
}

TEST_F(MainWindowEditPage, APageThatAsksNotToBeKeptIsDeletedWhenReplaced)
{
    QPointer<CEditor> throwaway = new EditPageThrowaway(window.get());
    window->edit(throwaway);
    window->edit(first.get());
    EXPECT_TRUE(throwaway.isNull());
    EXPECT_EQ(window->currentEditPage(), first.get());
}

TEST_F(MainWindowEditPage, TheReplacedPageTakesTheExplanationOfItsControlAlong)
{
    window->edit(first.get());
    auto& info = window->parts().infoArea();
    auto* inside = CSimpleNotifier_vst_kelta_keltb::Create(*stack.memapi, nullptr,
                                                           QStringLiteral("FEkMultiPartParam8/kVolume"), 2, nullptr,
                                                           new CSimpleNotifier_vst_kelta_keltb(first.get(), "inside"));
    info.showInfoParam(inside);
    ASSERT_EQ(info.currentItem(), inside);

    window->edit(second.get());
    EXPECT_EQ(info.currentItem(), nullptr);
}

TEST_F(MainWindowEditPage, APageChosenDuringACompareShowsTheCompareMask)
{
    stack.memapi->MAPI_initialMultiParam();
    stack.set(201, 1, 0, 1);
    runEvents(20);
    window->doMultiCompare();
    ASSERT_TRUE(window->isMultiCompareOn());

    window->edit(first.get());
    EXPECT_TRUE(first->isCompareMaskShown());
    window->doMultiCompare();
}

TEST_F(MainWindowEditPage, AnOpenLibrarySlidesOutUnlessTheTreeKeepsIt)
{
    OpenersTest::RecordingLibraryFactory libraries{panels.log};
    window->setLibraryFactory(&libraries);
    window->screenShift(true);
    window->voiceLibrary();
    finishSlide();
    ASSERT_NE(window->openLibrary(), nullptr);

    window->setKeepLibrary(true);
    window->edit(first.get());
    finishSlide();
    EXPECT_NE(window->openLibrary(), nullptr) << "a tree re-selecting keeps the library";

    window->setKeepLibrary(false);
    window->edit(second.get());
    finishSlide();
    EXPECT_EQ(window->openLibrary(), nullptr);
    EXPECT_FALSE(window->isLibraryShown());
    EXPECT_FALSE(second->isHidden()) << "the edit screen is up again";
    window->setLibraryFactory(nullptr);
}

} // namespace
