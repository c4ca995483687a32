/*
 * Runs the dialogs and messages of saving and loading around the subclass's stream hooks, and
 * moves the dirty, saved and named flags with the outcome. A save asks for a name unless the
 * document has its file, settles extension and kind, then writes. A load first asks about unsaved
 * changes and keeps a copy of the status, then has the file chosen, opened and tested; a cancel or
 * refusal after the question puts that copy back, until the old document is erased.
 */
#include "framework/utilities/DocuSaveLoad.h"

#include "framework/utilities/AutoAdjustMessageBox.h"
#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/RegularFile.h"
#include "framework/utilities/ResultCodes.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <cmath>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

constexpr int MessageButtonWidth = 100;

void activate(QWidget* parent)
{
    if (parent)
        parent->activateWindow();
}

QStringList descriptorFields(const QVariant& descriptor)
{
    // Since empty fields are dropped, "a;;1.2;b;K" gives the same four fields as "a;1.2;b;K", and
    // a blank field shifts those after it forward.
    return descriptor.toString().split(';', Qt::SkipEmptyParts);
}

QString fileErrorText(const QFileDevice& file)
{
    // The message is looked up in the "QFile" context; without a translation the text comes back
    // as it was.
    return QCoreApplication::translate("QFile", file.errorString().toUtf8().constData());
}

} // namespace

TDocuSaveLoad::TDocuSaveLoad() = default;

TDocuSaveLoad::~TDocuSaveLoad() = default;

bool TDocuSaveLoad::DSL_documentDirty() const
{
    return m_dirty;
}

bool TDocuSaveLoad::DSL_documentSaved() const
{
    return m_saved;
}

int TDocuSaveLoad::DSL_loadTest(QDataStream&, int)
{
    // Accepts everything, so unless a subclass overrides this or DSL_loadRefusal(), unsuitable
    // content first shows in DSL_loadViaStream(), after the old document is erased.
    return Result_Success;
}

QString TDocuSaveLoad::DSL_loadRefusal(QDataStream& stream, int kind)
{
    return DSL_loadTest(stream, kind) == Result_Success ? QString() : QStringLiteral("it holds another kind of data");
}

void TDocuSaveLoad::tellNotOpened(QWidget* parent, const QString& path, const QString& why, bool documentKept)
{
    // Both values go in through one arg() call, so a "%2" within a file name is not taken for a
    // placeholder.
    QString text = QStringLiteral("\"%1\" was not opened: %2.").arg(QFileInfo(path).fileName(), why);
    if (documentKept)
        text += QStringLiteral("\n\nThe open document stays as it was.");
    showMessage(QMessageBox::Critical, parent, text);
}

QString TDocuSaveLoad::DSL_documentKind() const
{
    return {};
}

qint64 TDocuSaveLoad::DSL_largestFile(int) const
{
    return -1;
}

TDocuSaveLoad::DocumentStatus TDocuSaveLoad::documentStatus() const
{
    return {m_dirty, m_saved, m_named, m_name, m_untitledCounter};
}

void TDocuSaveLoad::restoreDocumentStatus(const DocumentStatus& status)
{
    m_dirty = status.dirty;
    m_saved = status.saved;
    m_named = status.named;
    m_name = status.name;
    m_untitledCounter = status.untitledCounter;
}

int TDocuSaveLoad::discardBeforeLoad(QWidget* parent, int kind, DocumentStatus& kept)
{
    // Copied before the question because the answer No clears m_dirty and m_saved. The copy still
    // says dirty, so when the load is cancelled later the changes count as unsaved again.
    kept = documentStatus();
    const int result = DSL_discardCurrentDocument(parent, kind);
    // Saved at the question: the document is now clean and has its file.
    if (result == Result_Success && m_saved)
        kept = documentStatus();
    return result;
}

void TDocuSaveLoad::DSL_registerExtension(const QString& extension, const QString& description)
{
    // Both lists must stay equally long, since DSL_prompt() indexes them with one counter.
    m_extensions.append(extension);
    m_descriptions.append(description);
}

void TDocuSaveLoad::DSL_replaceExtension(int kind, const QString& extension)
{
    if (kind >= 0 && kind < m_extensions.size())
        m_extensions[kind] = extension;
}

QString TDocuSaveLoad::DSL_defaultExt() const
{
    // value() gives an empty string when nothing is registered.
    return m_extensions.value(0);
}

QString TDocuSaveLoad::DSL_prompt() const
{
    QStringList entries;
    for (int kind = 0; kind < m_extensions.size(); ++kind)
        entries.append(m_descriptions[kind] + " (*" + m_extensions[kind] + ")");
    return entries.join(";;");
}

int TDocuSaveLoad::DSL_appendExt(QString& name, const QString& filter) const
{
    const auto dot = name.lastIndexOf('.');
    // A dot before the last slash belongs to a folder: "/a.b/song" stays whole, "/a.b/song.x" is
    // cut to "/a.b/song". With neither character both searches give -1 and nothing is cut.
    if (dot > name.lastIndexOf('/'))
        name.truncate(dot);
    // Kinds are tried in order and matched as substrings, so with ".ab" registered before ".abc" a
    // filter naming ".abc" yields the kind of ".ab".
    if (!filter.isNull())
        for (int kind = 0; kind < m_extensions.size(); ++kind)
            if (!m_extensions[kind].isEmpty() && filter.contains(m_extensions[kind], Qt::CaseInsensitive)) {
                name += m_extensions[kind];
                return kind;
            }
    name += DSL_defaultExt();
    return 0;
}

QString TDocuSaveLoad::DSL_documentName() const
{
    // The name is made on the first request and then kept, so repeated calls do not use up
    // numbers; this is why the name and the counter are mutable.
    if (m_name.isEmpty())
        m_name = QString("Untitled %1").arg(m_untitledCounter++);
    return m_name;
}

int TDocuSaveLoad::DSL_getFilenameByteSize(const QString& name)
{
    return static_cast<int>(name.toLocal8Bit().size());
}

bool TDocuSaveLoad::DSL_checkFileFormat(const QString& kind, const QVariant& descriptor)
{
    const QStringList fields = descriptorFields(descriptor);
    return fields.size() >= 4 && fields[3] == kind;
}

bool TDocuSaveLoad::DSL_checkFileFormat(const float& version, const QVariant& descriptor)
{
    const QStringList fields = descriptorFields(descriptor);
    if (fields.size() < 4)
        return false;
    // Text that is not a number reads as 0, which passes for versions from 0 to below 1.
    const float fileVersion = fields[1].toFloat();
    // Version 2.3 takes a file of 2.1, but neither 2.5, which is newer, nor 1.9, whose whole part
    // differs.
    return std::floor(version) == std::floor(fileVersion) && version >= fileVersion;
}

void TDocuSaveLoad::DSL_setWorkingDirectry(const QString& path)
{
    const QFileInfo info(path);
    // Cleared first, so that a rejected path makes DSL_getWorkingDirectry() fall back to its
    // default.
    m_workingDirectory.clear();
    if (info.isRelative() || !info.absoluteDir().exists())
        return;
    // absolutePath() drops the last component, so a file path yields its folder; a folder passed
    // in needs a trailing "/" to be taken itself.
    m_workingDirectory = info.absolutePath();
    DSL_pathLastCharacterSlash(m_workingDirectory);
}

QString TDocuSaveLoad::DSL_getWorkingDirectry()
{
    const QFileInfo current(m_workingDirectory);
    // Tested on each call, since the folder may have disappeared after it was stored.
    if (m_workingDirectory.isEmpty() || current.isRelative() || !current.isDir()) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        m_workingDirectory =
            !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
        DSL_pathLastCharacterSlash(m_workingDirectory);
    }
    return m_workingDirectory;
}

void TDocuSaveLoad::DSL_pathLastCharacterSlash(QString& path)
{
    if (!path.endsWith('/'))
        path += '/';
}

void TDocuSaveLoad::DSL_clearDocuSaveLoadState()
{
    // The registered file kinds are kept; the name, flags, numbering and folder start afresh.
    m_dirty = false;
    m_saved = false;
    m_named = false;
    m_name.clear();
    m_untitledCounter = 1;
    m_workingDirectory.clear();
}

QWidget* TDocuSaveLoad::dialogParent(QWidget* parent)
{
    // The cast finds the editor itself when the subclass is also a QWidget; otherwise the result
    // is null and the message has no parent.
    return parent ? parent : dynamic_cast<QWidget*>(this);
}

int TDocuSaveLoad::showMessage(int icon, QWidget* parent, const QString& text)
{
    const auto run =
        icon == QMessageBox::Critical ? &AutoAdjustMessageBox::critical : &AutoAdjustMessageBox::warning;
    return run(parent, DSL_moduleName(), text, MessageButtonWidth, 0, QMessageBox::Ok, QMessageBox::Ok,
               QMessageBox::Ok);
}

int TDocuSaveLoad::DSL_discardCurrentDocument(QWidget* parent, int)
{
    if (!cancelPopupWidgets())
        return Result_Cancelled;
    // A modal box runs an event loop in which the parent may be destroyed; the guarded pointer
    // then reads null and activate() does nothing.
    const QPointer<QWidget> guarded = dialogParent(parent);
    if (!m_dirty)
        return Result_Success;

    // Cancel, or any answer other than Yes and No, leaves this value, so the caller stops.
    int result = Result_Cancelled;
    switch (AutoAdjustMessageBox::question(
        guarded, DSL_moduleName(), "Save changes to " + DSL_documentName() + "?", MessageButtonWidth, 0,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // The save's own result is passed on, so a cancelled file dialog or a failed write also
        // keeps the caller from discarding the document.
        result = DSL_save(guarded, 0);
        break;
    case QMessageBox::No:
        m_dirty = false;
        m_saved = false;
        result = Result_Success;
        break;
    default:
        break;
    }
    activate(guarded);
    return result;
}

bool TDocuSaveLoad::askSaveName(QWidget* parent, QString& name, QString& filter)
{
    const QPointer<QWidget> guarded = parent;
    // A refused overwrite goes round again, now offering the refused name in the folder just
    // chosen.
    for (;;) {
        FileDialogRequest request;
        request.mode = FileDialogRequest::Save;
        request.caption = "Choose a filename to save under";
        request.start = DSL_getWorkingDirectry() + QFileInfo(name).fileName();
        request.filter = m_descriptions.value(0) + " (*" + DSL_defaultExt() + ")";
        // Qt's own overwrite question would look at the name as typed, before DSL_appendExt()
        // changes its extension; the question below looks at the final name.
        request.options = QFileDialog::DontConfirmOverwrite;
        const FileDialogAnswer answer = DialogHooks::runFileDialog(request);
        filter = answer.selectedFilter;
        if (answer.path.isEmpty())
            return false;

        name = answer.path;
        DSL_setWorkingDirectry(name);
        DSL_appendExt(name, filter);
        // Yes keeps the existing file until the new one is written completely.
        const bool refused =
            QFileInfo::exists(name) &&
            AutoAdjustMessageBox::question(
                guarded, DSL_moduleName(),
                QString("A file called %1 already exists.\r\nDo you want to overwrite it?").arg(name),
                MessageButtonWidth, 0, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                QMessageBox::No) != QMessageBox::Yes;
        activate(guarded);
        if (!refused)
            return true;
    }
}

int TDocuSaveLoad::DSL_save(QWidget* parent, int)
{
    const QPointer<QWidget> guarded = dialogParent(parent);
    QString name = DSL_documentName();
    QString filter;
    // Without the dialog, filter stays null, and DSL_appendExt() settles on kind 0 and its
    // extension.
    if (!DSL_documentSaved() && !askSaveName(guarded, name, filter)) {
        // DSL_saveAs() clears m_saved to force the dialog, so a cancel sets it again for a named
        // document.
        if (m_named)
            m_saved = true;
        return Result_Cancelled;
    }
    if (name.isEmpty())
        return Result_Failure;
    const int kind = DSL_appendExt(name, filter);
    return writeDocument(guarded, name, kind);
}

int TDocuSaveLoad::writeDocument(QWidget* parent, const QString& name, int kind)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        showMessage(QMessageBox::Warning, parent,
                    QString("Could not open '%1' for writing:\r\n%2.").arg(name, fileErrorText(file)));
        return Result_Failure;
    }
    QDataStream stream(&file);
    int result = DSL_saveViaStream(stream, kind);
    // The hook can report success although the stream met an error, so the status is asked as
    // well. commit() comes last because it is what replaces the target file.
    if (result == Result_Success && (stream.status() != QDataStream::Ok || !file.commit()))
        result = Result_Failure;
    if (result != Result_Success) {
        file.cancelWriting();
        showMessage(QMessageBox::Warning, parent, QString("'%1' save operation failed.\n").arg(name));
        m_dirty = true;
        // With this cleared, the next save asks for a file name again instead of going straight to
        // the same path.
        m_saved = false;
        return result;
    }
    if (kind == 0) {
        // The hook takes a non-const reference, so it gets a copy.
        QString saved = name;
        DSL_updateDocumentStatus(saved);
        m_named = true;
    }
    return Result_Success;
}

int TDocuSaveLoad::DSL_saveAs(QWidget* parent, int kind)
{
    m_saved = false;
    return DSL_save(parent, kind);
}

int TDocuSaveLoad::DSL_okToLoad(QWidget* parent, int kind, QFile& file)
{
    QString refusal;
    if (openRegularFile(file, &refusal)) {
        const qint64 largest = DSL_largestFile(kind);
        if (largest < 0 || file.size() <= largest)
            return Result_Success;
        // The file had to be opened to learn its size, so this refusal closes it again; on success
        // it stays open for readDocument().
        file.close();
        refusal = QStringLiteral("It is larger than any document of its kind can be");
    }
    showMessage(QMessageBox::Critical, parent,
                QString("Could not open '%1' for reading:\n%2.").arg(file.fileName(), refusal));
    return Result_Failure;
}

int TDocuSaveLoad::DSL_load(QWidget* parent, int kind)
{
    const QPointer<QWidget> guarded = dialogParent(parent);
    DocumentStatus kept;
    // No status is restored here: a cancel has left the flags as they were, and a failed save has
    // set its own.
    if (const int result = discardBeforeLoad(guarded, kind, kept); result != Result_Success)
        return result;

    activate(guarded);
    FileDialogRequest request;
    request.caption = "Choose a document to load";
    request.start = DSL_getWorkingDirectry();
    request.filter = DSL_prompt();
    const FileDialogAnswer answer = DialogHooks::runFileDialog(request);
    if (answer.path.isEmpty()) {
        restoreDocumentStatus(kept);
        return Result_Cancelled;
    }

    DSL_setWorkingDirectry(answer.path);
    // The kind follows the chosen name and filter; the file read is the one
    // chosen, whatever the case of its extension.
    QString kindName = answer.path;
    const int loadKind = DSL_appendExt(kindName, answer.selectedFilter);
    QFile file(answer.path);
    if (const int result = DSL_okToLoad(guarded, loadKind, file); result != Result_Success) {
        restoreDocumentStatus(kept);
        return result;
    }
    const int result = readDocument(guarded, file, loadKind, kept);
    activate(guarded);
    return result;
}

int TDocuSaveLoad::readDocument(QWidget* parent, QFile& file, int kind, const DocumentStatus& kept)
{
    {
        // The test has a stream of its own, so an error status or setting it leaves does not carry
        // over to the real read.
        QDataStream test(&file);
        if (const QString why = DSL_loadRefusal(test, kind); !why.isEmpty()) {
            tellNotOpened(parent, file.fileName(), why, true);
            restoreDocumentStatus(kept);
            return Result_Failure;
        }
    }
    // The test may have read any part of the file, so the load starts again from the first byte.
    file.seek(0);
    // The old content is gone from here on, which is why a later failure does not restore kept and
    // reports the document as not kept.
    DSL_eraseCurrentDocument(kind);
    // Pending events such as repaints run on the emptied document, while key and mouse input is
    // held back so that it cannot act in the middle of a load.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QDataStream stream(&file);
    const int result = DSL_loadViaStream(stream, kind);
    file.close();
    if (result == Result_Success && kind == 0) {
        QString path = file.fileName();
        DSL_updateDocumentStatus(path);
    } else if (result != Result_Success) {
        // What remains is neither the old document nor a complete new one, so it is marked as
        // changed.
        m_dirty = true;
        tellNotOpened(parent, file.fileName(), QStringLiteral("its data could not be taken in"), false);
    }
    return result;
}

} // namespace NS_Utilities_vst_kelta_keltb
