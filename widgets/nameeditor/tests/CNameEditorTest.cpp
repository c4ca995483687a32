/*
 * Checks the name editor against a served model whose memory API counts undo steps and name
 * writes. The fixture binds an editor to the title, and the tests type, press keys, move the focus
 * or change the name in the model, then compare the editor's text, the model's name, the signals
 * and the counters. Trimming and a memory API that holds no names are tested without that fixture.
 */
#include "widgets/nameeditor/CNameEditor.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"
#include "widgets/nameeditor/tests/ServedNames.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace NameEditorTest;

namespace {

// A page with a name editor bound to the model's 11-character title, and a
// second field to move the focus to.
class NameEditing : public testing::Test, protected ServedNames {
protected:
    // The name is stored before the editor is bound, so binding already finds it. The counters are
    // reset last because storing the name has itself counted as a write.
    void SetUp() override
    {
        storeName(QStringLiteral("Strings"));
        editor = new CNameEditor(&page, "voiceNameEdit");
        other = new QLineEdit(&page);
        other->move(0, 40);
        editor->setNamedAddress(QString::fromLatin1(kTitleAddress));
        api.MAPI_assignServer(editor, 0);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        api.undoSteps = 0;
        api.nameWrites = 0;
    }

    // Stands for a change made outside the editor. It goes through the counting API and so raises
    // nameWrites by one; the event loop then runs so that the notification can reach the editor.
    void storeName(const QString& name)
    {
        api.MAPI_setStringParam(kCommon, kTitle, 0, name);
        QCoreApplication::processEvents();
    }

    QString modelName() const { return storedName(); }

    // The focus must arrive first, since focusInEvent() is what starts an edit. Selecting all
    // makes the first typed key replace the old name.
    void startTyping(const QString& text)
    {
        editor->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }

    // The page owns both fields. As a member it is destroyed before the ServedNames base, so the
    // editor is gone before the memory API shuts down.
    QWidget page;
    CNameEditor* editor = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

TEST_F(NameEditing, TheEditorShowsTheStoredName)
{
    EXPECT_EQ(QStringLiteral("Strings"), editor->text());
    storeName(QStringLiteral("Brass"));
    EXPECT_EQ(QStringLiteral("Brass"), editor->text());
    // The refresh passes the stored name to setText(), which finds no difference and so saves no
    // undo step.
    EXPECT_EQ(0, api.undoSteps);
}

TEST_F(NameEditing, OnlyNameCharactersCanBeTyped)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"A-Z", "A-Z"},
        {"Pad:2", "Pad2"},
        {"a b!?@", "a b!?@"},
        {"[x]\\\"y\"", "[x]\\\"y\""},
    };
    // Keys are validated one at a time, so "Pad:2" loses only its colon and shows "Pad2". The
    // abort after each row puts the stored name back, and nothing typed reaches the model.
    for (const auto& typing : cases) {
        SCOPED_TRACE(typing.typed);
        startTyping(QString::fromLatin1(typing.typed));
        EXPECT_EQ(QString::fromLatin1(typing.shown), editor->text());
        editor->forceAbort();
    }
}

TEST_F(NameEditing, ReturnAcceptsTheNameAsOneUndoStepAndOneWrite)
{
    QSignalSpy accepted(editor, &CNameEditor::acceptEdit);
    QSignalSpy aborted(editor, &CNameEditor::abortEdit);
    startTyping(QStringLiteral("Choir"));
    EXPECT_EQ(0, api.nameWrites) << "typing writes nothing";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(QStringLiteral("Choir"), modelName());
    // One step and one write, although Return also moves the focus away: the focus-out finds the
    // edit already finished.
    EXPECT_EQ(1, api.undoSteps);
    EXPECT_EQ(1, api.nameWrites);
    EXPECT_EQ(1, accepted.count());
    EXPECT_EQ(0, aborted.count());
    EXPECT_FALSE(editor->hasFocus());
    EXPECT_FALSE(editor->isEditing());
}

TEST_F(NameEditing, MovingTheFocusElsewhereAcceptsTheName)
{
    startTyping(QStringLiteral("Organ"));
    other->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(QStringLiteral("Organ"), modelName());
    EXPECT_EQ(1, api.undoSteps);
}

TEST_F(NameEditing, AnUnchangedNameIsNotWritten)
{
    startTyping(QStringLiteral("Strings"));
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(0, api.undoSteps);
    EXPECT_EQ(0, api.nameWrites);
}

TEST_F(NameEditing, EscapeRestoresTheStoredNameAndAbortsOnce)
{
    QSignalSpy accepted(editor, &CNameEditor::acceptEdit);
    QSignalSpy aborted(editor, &CNameEditor::abortEdit);
    startTyping(QStringLiteral("Bass"));
    // keyClick() sends a press and a release, and the editor aborts on the release. The count of
    // one below shows that neither the line edit's own Escape handling nor the lost focus adds
    // another signal.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QStringLiteral("Strings"), editor->text());
    EXPECT_EQ(QStringLiteral("Strings"), modelName());
    EXPECT_EQ(1, aborted.count());
    EXPECT_EQ(0, accepted.count());
    EXPECT_EQ(0, api.nameWrites);
    EXPECT_FALSE(editor->hasFocus());
}

TEST_F(NameEditing, ANameChangedOnTheInstrumentDiscardsTheTyping)
{
    startTyping(QStringLiteral("Bass"));
    storeName(QStringLiteral("Lead"));
    EXPECT_EQ(QStringLiteral("Lead"), editor->text());
    EXPECT_FALSE(editor->isEditing());
    // The model still holding "Lead" shows that the abandoned "Bass" was not written over it when
    // the editor gave up the focus.
    EXPECT_EQ(QStringLiteral("Lead"), modelName());
}

TEST_F(NameEditing, APopupTakingTheFocusDoesNotEndTheEdit)
{
    startTyping(QStringLiteral("Bass"));
    // The event is sent by hand, so the editor really keeps the focus and only the handler's
    // decision is tested.
    QFocusEvent popupFocus(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(editor, &popupFocus);
    EXPECT_TRUE(editor->isEditing());
    EXPECT_EQ(0, api.nameWrites);
}

TEST_F(NameEditing, TheDisplayIsTrimmedWhileTheModelKeepsTheBlanks)
{
    editor->setTrancateMode(CNameEditor::TrancateRightSpaces);
    storeName(QStringLiteral("  Pad    "));
    EXPECT_EQ(QStringLiteral("  Pad"), editor->text());
    // Only the 9 characters that were stored are compared: two blanks, "Pad" and four blanks. The
    // display ends after the "d", at 5 characters.
    EXPECT_EQ(QStringLiteral("  Pad    "), modelName().left(9));
    EXPECT_EQ(0, api.undoSteps);
}

TEST_F(NameEditing, ACopyRecordsTheNameAsText)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    editor->process(reinterpret_cast<const quint8*>(&out), kProcessCopy, 0);
    // A copy without a stream must return without a record. The buffer is then rewound to read the
    // record of the first call.
    editor->process(nullptr, kProcessCopy, 0);
    buffer.seek(0);
    QDataStream in(&buffer);
    const TParamInfoReader record(&in);
    EXPECT_EQ(kTitle, record.param);
    EXPECT_EQ(QStringLiteral("Strings"), record.data.toString().left(7));
}

TEST(NameTrimming, EachModeTrimsItsSide)
{
    const struct {
        CNameEditor::TrancateMode mode;
        const char* text;
        const char* shown;
    } cases[] = {
        {CNameEditor::TrancateNone, "  Pad  ", "  Pad  "},
        {CNameEditor::TrancateLeftSpaces, "  Pad  ", "Pad  "},
        {CNameEditor::TrancateRightSpaces, "  Pad  ", "  Pad"},
        {CNameEditor::TrancateBothSpaces, "  Pad  ", "Pad"},
        {CNameEditor::TrancateLeftSpaces, "   ", "   "},
        {CNameEditor::TrancateRightSpaces, "   ", "   "},
        {CNameEditor::TrancateBothSpaces, "   ", ""},
    };
    // The rows of blanks only fix the edge case: the one-sided modes keep all three blanks, and
    // the mode for both sides leaves nothing.
    for (const auto& trim : cases) {
        SCOPED_TRACE(trim.text);
        EXPECT_EQ(QString::fromLatin1(trim.shown), CNameEditor::trimmed(QString::fromLatin1(trim.text), trim.mode));
    }
}

// This memory API is not a model service, so nameStore() is null and both calls change the display
// alone. The editor is declared after the API and therefore destroyed before it.
TEST(NameEditorWithoutNames, AMemoryAPIThatStoresNoNamesIsNeverWritten)
{
    MemAPITest::FakeMemAPI api;
    api.name(QString::fromLatin1(kTitleAddress), kCommon, kTitle);
    CNameEditor editor;
    editor.setNamedAddress(QString::fromLatin1(kTitleAddress));
    api.MAPI_assignServerChannel(&editor, 0);
    editor.setText(QStringLiteral("Piano"));
    editor.finishEditing();
    EXPECT_EQ(QStringLiteral("Piano"), editor.text());
    EXPECT_TRUE(api.writes.empty());
}
