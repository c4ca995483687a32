// Pictures of the three library panels over the instrument's memory API on
// a real X server: the voice library in both views, the arpeggio and the
// wave library in their bank views. KELTA_SCREENSHOT_DIR names the folder
// (the working folder otherwise).
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/panels/LibraryArpeggio.h"
#include "addons/maineditor/library/panels/LibraryVoice.h"
#include "addons/maineditor/library/panels/LibraryWave.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct LibraryShot {
    const char* file;
    std::function<LibraryProgram*(QWidget*)> make;
    int view;
};

TEST(LibraryPanelsGalleryTest, EachLibraryShowsItsListWithTheCursorOnTheBoundContent)
{
    MainEditorTest::InstrumentStack stack;
    const LibraryShot shots[] = {
        {"library-voice-category.png", [](QWidget* p) { return new LibraryVoice_vst_kelta_keltb(p, nullptr); },
         LibraryProgram::CategoryView},
        {"library-voice-bank.png", [](QWidget* p) { return new LibraryVoice_vst_kelta_keltb(p, nullptr); },
         LibraryProgram::BankView},
        {"library-arpeggio-bank.png", [](QWidget* p) { return new LibraryArpeggio(p, nullptr); },
         LibraryProgram::BankView},
        {"library-wave-category.png", [](QWidget* p) { return new LibraryWave(p, nullptr); },
         LibraryProgram::CategoryView},
    };
    const QDir folder(qEnvironmentVariable("KELTA_SCREENSHOT_DIR", QDir::currentPath()));
    for (const LibraryShot& shot : shots) {
        QWidget host;
        host.resize(515, 540);
        LibraryProgram* library = shot.make(&host);
        library->initialize(stack.memapi.get());
        library->bind(0, 0);
        library->loadState(shot.view);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        CLibraryList_vst_kelta_keltb* list = library->currentList();
        ASSERT_GE(list->cursorLine(), 0) << shot.file << ": the bound content's row holds the cursor";
        const QImage picture = host.grab().toImage();
        ASSERT_TRUE(picture.save(folder.filePath(shot.file))) << shot.file;
        const QRect cursorRow = list->getLineRect(list->cursorLine()).translated(list->pos());
        // The row's ground, which most of its pixels show between the letters.
        const QColor fill = QColor::fromRgb(TextInk::groundOf(picture, cursorRow));
        EXPECT_GT(fill.red(), fill.blue() + 40) << shot.file;
    }
}

} // namespace
