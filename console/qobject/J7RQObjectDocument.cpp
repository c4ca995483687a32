/*
 * Carries the document side of the Qt object: saving, loading and checking go to the document
 * host's document, while the dirty, saved and named flags are kept here and must change in step
 * with it. Loading from a path asks about the open document first, then checks the file, tests its
 * content, erases, loads and synchronises. Until the erase, a failed step puts the kept flags
 * back; after it there is nothing to return to.
 */
#include "console/qobject/J7RQObject.h"

#include "console/addresses/InsideAddresses.h"
#include "console/document/EditorDocument.h"
#include "console/qobject/J7RDocumentHost.h"
#include "console/qobject/J7RQObjectHost.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/TMarshallEvent.h"
#include "framework/memapi/IClientServices.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"
#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/ResultCodes.h"

#include <QFile>
#include <QMessageBox>
#include <QWidget>

using NS_Utilities_vst_kelta_keltb::Result_Failure;
using NS_Utilities_vst_kelta_keltb::Result_Success;
using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

namespace {

namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
using Console_vst_kelta_keltb::EditorDocument;
constexpr int DocumentKind = EditorDocument::DocumentKind;
constexpr QLatin1String DocumentExtension = EditorDocument::DocumentExtension;

// The preference item of the document dialogs' working folder.
constexpr int WorkingDirectoryItem = 537;

// Runs when the posted event is delivered. A target of another type casts to null and nothing is
// loaded. The result is dropped, so a failure shows only in the messages the load itself brings
// up.
void loadEditorFileFromPath_bridge(QObject* target, QString* path)
{
    if (auto* object = qobject_cast<J7RQObject*>(target))
        object->loadEditorFileFromPath(*path);
}

} // namespace

// Null also when the main widget has no parent of its own, so callers must be able to open their
// dialogs without a parent.
QWidget* J7RQObject_vst_kelta_keltb::mainWidgetParent() const
{
    MemAPI_vst_kelta_keltb::IClientServices* services = m_host.clientServices();
    QWidget* widget = nullptr;
    if (services == nullptr || services->CS_mainWidget(&widget) != 0 || widget == nullptr)
        return nullptr;
    return widget->parentWidget();
}

int J7RQObject_vst_kelta_keltb::DSL_newSession()
{
    if (m_documentHost == nullptr)
        return Result_Failure;
    // Only negative codes stop the new session. The cancel code 0x80000007 is negative as an int,
    // so cancelling keeps the open document.
    if (const int result = DSL_discardCurrentDocument(mainWidgetParent(), DocumentKind); result < 0)
        return result;
    return m_documentHost->document().newSession();
}

int J7RQObject_vst_kelta_keltb::DSL_saveViaStream(QDataStream& stream, int kind)
{
    return m_documentHost != nullptr ? m_documentHost->document().saveViaStream(stream, kind) : Result_Failure;
}

int J7RQObject_vst_kelta_keltb::DSL_loadViaStream(QDataStream& stream, int kind)
{
    return m_documentHost != nullptr ? m_documentHost->document().loadViaStream(stream, kind) : Result_Failure;
}

int J7RQObject_vst_kelta_keltb::DSL_loadTest(QDataStream& stream, int kind)
{
    return m_documentHost != nullptr ? m_documentHost->document().loadTest(stream, kind) : Result_Failure;
}

QString J7RQObject_vst_kelta_keltb::DSL_loadRefusal(QDataStream& stream, int kind)
{
    // An empty answer means the document is accepted, so a missing host has to answer with a text.
    return m_documentHost != nullptr ? m_documentHost->document().loadRefusal(stream, kind)
                                     : QStringLiteral("the editor has no document");
}

qint64 J7RQObject_vst_kelta_keltb::DSL_largestFile(int kind) const
{
    return m_documentHost != nullptr && kind == DocumentKind ? m_documentHost->document().largestDocument() : 0;
}

// The kind is not looked at: there is one set of flags and one document, and both are reset even
// when no host is there to hold content.
int J7RQObject_vst_kelta_keltb::DSL_eraseCurrentDocument(int)
{
    m_dirty = false;
    m_saved = false;
    m_name.clear();
    m_named = false;
    if (m_documentHost != nullptr)
        m_documentHost->document().eraseCurrentDocument();
    return Result_Success;
}

int J7RQObject_vst_kelta_keltb::DSL_updateDocumentStatus(QString& name)
{
    m_name = name;
    m_named = true;
    m_dirty = false;
    m_saved = true;
    if (m_documentHost != nullptr)
        m_documentHost->document().updateDocumentStatus();
    return Result_Success;
}

int J7RQObject_vst_kelta_keltb::closeConfirm()
{
    if (memoryApi() == nullptr || m_host.value(EditFlag::element, EditFlag::kVST, 0) == 0)
        return Result_Success;
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_host.prefs();
    if (prefs == nullptr)
        return Result_Success;
    // The stored folder must be in place before the question, which may lead to a save dialog. It
    // is read back afterwards and stored even when the user cancelled.
    DSL_setWorkingDirectry(prefs->getProperty(WorkingDirectoryItem).toString());
    QWidget* parent =
        m_documentHost != nullptr && m_documentHost->isStandaloneHost() ? mainWidgetParent() : nullptr;
    const int result = DSL_discardCurrentDocument(parent, DocumentKind);
    prefs->setProperty(WorkingDirectoryItem, DSL_getWorkingDirectry());
    NS_Utilities_vst_kelta_keltb::EditorSettings settings;
    prefs->setDefaultPreferences(settings);
    return result;
}

int J7RQObject_vst_kelta_keltb::postLoadEditorFileFromPath(QString& path)
{
    if (m_documentHost == nullptr || !m_documentHost->isStandaloneHost())
        return Result_Failure;
    // The event gets a copy of the path because the caller's string may be gone when it runs.
    // Success means only that the load was posted; the extension is checked later, in the load
    // itself.
    CAppServer::post(new TMarshallEvent(this, &loadEditorFileFromPath_bridge, new QString(path)));
    return Result_Success;
}

int J7RQObject_vst_kelta_keltb::loadEditorFileFromPath(QString& path)
{
    if (m_documentHost == nullptr || !m_documentHost->isStandaloneHost() || !path.endsWith(DocumentExtension))
        return Result_Failure;
    m_documentHost->cancelCompare();
    // The kind is the extension's position in the registered list: "take.V4E" ends in ".V4E",
    // which is entry 0, the editor document.
    const int kind = static_cast<int>(m_extensions.indexOf(path.right(DocumentExtension.size())));
    QWidget* parent = mainWidgetParent();
    // Holds the flags from before the discard step, so that a file turned down further on can give
    // them back to the document still open.
    DocumentStatus kept;
    if (const int result = discardBeforeLoad(parent, kind, kept); result != Result_Success)
        return result;

    int result = Result_Success;
    QString refusal;
    {
        QFile file(path);
        if (result = DSL_okToLoad(parent, kind, file); result != Result_Success) {
            restoreDocumentStatus(kept);
            return result;
        }
        // The test reads the whole document through a stream of its own, before the erase, because
        // the erase cannot be undone.
        QDataStream test(&file);
        // A refused document leaves the open one as it was, and says so
        // once, naming the file and why.
        if (refusal = DSL_loadRefusal(test, kind); !refusal.isEmpty()) {
            restoreDocumentStatus(kept);
            result = Result_Failure;
        } else {
            // The test left the file position behind the data it read, so the load starts over at
            // 0. It also needs a new stream, since a QDataStream keeps its error status once one
            // is set.
            file.seek(0);
            DSL_eraseCurrentDocument(kind);
            QDataStream stream(&file);
            result = DSL_loadViaStream(stream, kind);
            if (result != Result_Success) {
                // The old document is already erased and the new one is incomplete, so the kept
                // flags no longer fit. Marking the remains dirty and unsaved keeps them from
                // passing as the file's content.
                m_dirty = true;
                m_saved = false;
            }
        }
    }
    // The file is closed by now, as its block has ended. From here the result is that of the
    // synchronisation dialog, so a document that loaded well can still return an error.
    if (result == Result_Success) {
        if (kind == DocumentKind)
            DSL_updateDocumentStatus(path);
        m_documentHost->preventOpenSyncDialog(false);
        result = m_documentHost->openSyncDialog();
    }
    // Reached after a refused or failed load too, but not after the early returns above.
    if (MemAPI_vst_kelta_keltb::IClientServices* services = m_host.clientServices())
        services->CS_reopenDefaultEditors(true);
    // A refusal also set a failure code, so it is tested first and the user gets one message, not
    // two. The unsigned comparison lets 0 and 1 pass in silence and catches the negative codes:
    // 0x80000008 becomes 2147483656. Aborted results stay silent as well.
    if (!refusal.isEmpty()) {
        tellNotOpened(parent, path, refusal, true);
    } else if (static_cast<unsigned int>(result) >= 2 && !NS_Utilities_vst_kelta_keltb::aborted(result)) {
        const QString code = m_host.resultText(result);
        QMessageBox box(QMessageBox::Warning, QString(),
                        QStringLiteral("Load operation not complete due to an error.\n\n%1").arg(code),
                        QMessageBox::Ok, parent);
        NS_Utilities_vst_kelta_keltb::DialogHooks::runMessageBox(box);
    }
    return result;
}
