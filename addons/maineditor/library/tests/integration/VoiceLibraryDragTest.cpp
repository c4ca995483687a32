// A user's drag in the voice library's bank view on a real X server: press
// on a user voice, move past the drag distance, release on another place of
// the bank.
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/panels/LibraryVoice.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/buffers/VoiceBank.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using VoiceBank_vst_kelta_keltb::US1;

TEST(VoiceLibraryDragTest, AUserVoiceDraggedOntoALaterPlaceOfItsBankMovesThere)
{
    MainEditorTest::InstrumentStack stack;
    for (int number = 0; number < 8; ++number) {
        stack.memapi->MAPI_setStringParam(48, 1, 0, QStringLiteral("Dragged %1").arg(number));
        stack.memapi->MAPI_storeMixVoice(0, US1, number);
    }
    LibraryVoice_vst_kelta_keltb library(nullptr, nullptr);
    library.initialize(stack.memapi.get());
    library.bind(0, 0);
    library.loadState(LibraryProgram::BankView);
    library.resize(515, 540);
    library.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    CLibraryList_vst_kelta_keltb& list = *library.bankList();
    const QList<VoiceListRow>& rows = library.rows(LibraryProgram::BankView);
    const int source = voiceRow(rows, {US1, 2});
    const int target = voiceRow(rows, {US1, 6});
    list.moveCursor(target);
    list.moveCursor(source);
    const QPoint from = list.getLineRect(list.getItemLine(source)).center();
    const QPoint to = list.getLineRect(list.getItemLine(target)).center();

    // The drag runs its own event loop: the rest of the gesture comes from there.
    const int steps = 6;
    for (int step = 1; step <= steps; ++step)
        QTimer::singleShot(100 + 30 * step, &list, [&, step] {
            QTest::mouseMove(&list, from + (to - from) * step / steps);
        });
    QTimer::singleShot(100 + 30 * (steps + 2), &list, [&] { QTest::mouseRelease(&list, Qt::LeftButton, {}, to); });
    QTest::mousePress(&list, Qt::LeftButton, {}, from);
    const int distance = QGuiApplication::styleHints()->startDragDistance() + 2;
    QTest::mouseMove(&list, from + QPoint(0, distance));
    QTest::mouseMove(&list, from + QPoint(0, 2 * distance));

    QString name;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            stack.memapi->MAPI_getVoiceName(US1, 5, &name);
            return name.endsWith(QStringLiteral("Dragged 2"));
        },
        10000))
        << name.toStdString();
}

} // namespace
