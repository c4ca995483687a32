// Both views of the voice library over the instrument's memory API, painted
// on a real X server and saved as pictures: KELTA_SCREENSHOT_DIR names the
// folder (the working folder otherwise).
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/VoiceListRows.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct VoiceViewShot {
    const char* file;
    const char* title;
    QList<VoiceListRow> (*rows)(const VoiceCatalog&, const VoiceTexts&);
    QList<std::pair<QString, int>> columns;
    bool multiSelect;
};

} // namespace

TEST(VoiceLibraryViewsScreenshotTest, BothViewsShowTheInstrumentsVoicesWithTheCursorOnTheCurrentVoice)
{
    MainEditorTest::InstrumentStack stack;
    MemApiVoiceCatalog catalog(*stack.memapi);
    const VoiceViewShot shots[] = {
        {"voice-library-category-view.png",
         "Category/Name",
         &categoryViewRows,
         {{"Sub", 90}, {"Bank", 79}, {"No.", 56}},
         false},
        {"voice-library-bank-view.png",
         "Bank/Name",
         &bankViewRows,
         {{"No.", 56}, {"Category", 103}, {"Sub", 90}},
         true},
    };
    const QDir folder(qEnvironmentVariable("KELTA_SCREENSHOT_DIR", QDir::currentPath()));
    for (const VoiceViewShot& shot : shots) {
        QWidget panel;
        panel.resize(500, 500);
        panel.setStyleSheet("background: rgb(30, 30, 34);");
        auto* list = new CLibraryList_vst_kelta_keltb(
            &panel, shot.title, 135, Qt::AlignLeft | Qt::AlignVCenter, shot.multiSelect, -1, true, true);
        for (const auto& [name, width] : shot.columns)
            list->addColumn(name, width, Qt::AlignCenter);
        list->setGeometry(12, 31, 476, 461);
        const QList<VoiceListRow> rows = shot.rows(catalog, catalog.voiceTexts());
        ASSERT_GT(rows.size(), 100) << shot.file;
        fillVoiceList(*list, rows);
        const int current = voiceRow(rows, {0, 3});
        ASSERT_GE(current, 0) << shot.file;
        list->moveCursor(current);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

        const QImage picture = panel.grab().toImage();
        ASSERT_TRUE(picture.save(folder.filePath(shot.file))) << shot.file;
        // The cursor line is filled with the cursor colour over the dark panel.
        const QRect cursorRow = list->getLineRect(list->cursorLine()).translated(list->pos());
        // The row's ground, which most of its pixels show between the letters.
        const QColor fill = QColor::fromRgb(TextInk::groundOf(picture, cursorRow));
        EXPECT_GT(fill.red(), fill.blue() + 40) << shot.file;
    }
}
