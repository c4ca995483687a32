/*
 * Moves the editor's project image between a stream and the model, with the storage assistant
 * handling the image and the port everything else. Both ways of loading run documentBytes, then
 * isLoadable, then loadCheckedDocument, the step that changes the model. Host state puts the
 * preferences ahead of the document in the same stream, so they have to be read before the
 * document can be checked, and a saved copy puts them back if it is refused. The m_new flag
 * follows all this: newSession sets it, and a successful save or load clears it.
 */
#include "console/document/EditorDocument.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/document/DocumentPort.h"
#include "console/files/CJ7RStorageAssistant.h"
#include "console/files/FileBytes.h"
#include "framework/memapi/MemAPIResults.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

namespace Console_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;

// The blocks of the part switches the document clears.
namespace MultiPartParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartParam8;
namespace ArpeggioPartParam8 = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioPartParam8;
using ConsoleAddresses_vst_kelta_keltb::kParts;

// The modes a document may carry: voice mode and the two multi modes.
bool isKnownMode(char mode) { return mode == 0 || mode == 2 || mode == 3; }

// Holds the wait cursor for its lifetime.
class WaitCursor {
public:
    // The destructor lowers the cursor on every way out of the scope. Callers close that scope
    // before they touch the window title or open a dialog.
    explicit WaitCursor(DocumentPort& port) : m_port(port) { m_port.showWaitCursor(true); }
    ~WaitCursor() { m_port.showWaitCursor(false); }
    // A copy would lower the cursor a second time, while the first holder still needs it.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    DocumentPort& m_port;
};

} // namespace

// An image with no editor data is accepted, and loading it leaves the current mode as it is.
// Otherwise the first byte alone decides.
bool EditorDocument::acceptsEditorData(const std::vector<char>& editorData)
{
    return editorData.empty() || isKnownMode(editorData.front());
}

bool EditorDocument::getJ7REditorFileData(QByteArray& data)
{
    if (m_storage == nullptr)
        return false;
    // The mode travels as a single byte; loading widens it again through unsigned char, so it
    // cannot come back negative.
    const std::vector<char> editorData{static_cast<char>(m_port.getParam(EditorState::element, EditorState::kMode, 0))};
    std::vector<char> image;
    if (!m_storage->getJ7REditorFileData(image, editorData))
        return false;
    data = QByteArray(image.data(), static_cast<qsizetype>(image.size()));
    return true;
}

bool EditorDocument::setJ7REditorFileData(const QByteArray& data)
{
    if (m_storage == nullptr)
        return false;
    // Records that the callback accepted the editor data and turned updates off. If it did not,
    // there is nothing to turn back on and the function returns at once; if it did, updates are
    // switched on again below even when the load fails.
    bool applying = false;
    std::vector<char> editorData;
    const bool loaded = m_storage->setJ7REditorFileData(bytesOf(data), editorData, [&](const std::vector<char>& bytes) {
        if (!acceptsEditorData(bytes))
            return false;
        applying = true;
        m_port.setUpdatesEnabled(false);
        m_port.reloadConfiguration();
        return true;
    });
    if (!applying)
        return false;
    // The mode is written after the image has loaded and while updates are still off, as is the
    // bank check, so both come before delivery resumes.
    if (loaded && !editorData.empty())
        m_port.setParam(EditorState::element, EditorState::kMode, 0, static_cast<unsigned char>(editorData.front()));
    m_port.checkSelectedBank();
    m_port.setUpdatesEnabled(true);
    return loaded;
}

// Clears the new-document flag in any host, but sets a title in the standalone one alone. The cast
// gives null for a device that is not a file, such as the QBuffer loadHostState passes, and the
// title then stays.
void EditorDocument::namedAfter(QDataStream& stream)
{
    m_new = false;
    if (!m_port.isStandaloneHost())
        return;
    // A file read, or one saved through a QSaveFile, which names its target.
    if (auto* file = qobject_cast<QFileDevice*>(stream.device()))
        m_port.setWindowTitleWithFileName(file->fileName());
}

int EditorDocument::saveViaStream(QDataStream& stream, int kind)
{
    bool saved = false;
    {
        WaitCursor cursor(m_port);
        QByteArray bytes;
        // Written to the device itself and not through the stream's operators, which would put a
        // length before the bytes; documentBytes reads it back the same way. A write that takes
        // fewer bytes than offered counts as a failure.
        if (kind == DocumentKind && stream.device() != nullptr && getJ7REditorFileData(bytes))
            saved = stream.device()->write(bytes) == bytes.size();
        // Runs whether or not the document was saved.
        m_port.flushUndoBuffers();
    }
    if (!saved)
        return MemAPI_Failure;
    namedAfter(stream);
    return MemAPI_Success;
}

qint64 EditorDocument::largestDocument() const
{
    return m_storage != nullptr ? static_cast<qint64>(m_storage->largestEditorFileData()) : 0;
}

// Reads from the device's current position, which in host state lies just behind the preferences.
// The position is not put back, so a caller that tests a stream and then loads from it has to
// rewind in between.
std::optional<QByteArray> EditorDocument::documentBytes(QDataStream& stream) const
{
    QIODevice* device = stream.device();
    const qint64 largest = largestDocument();
    // Compares what is left, not the whole size: a device of 100 bytes at position 40 has 60 to
    // offer.
    if (device == nullptr || (!device->isSequential() && device->size() - device->pos() > largest))
        return std::nullopt;
    // A device of known size was measured; a sequential one is read no
    // further than one byte past the largest document.
    QByteArray bytes = device->isSequential() ? device->read(largest + 1) : device->readAll();
    // Catches the sequential device: with a largest document of 1000 bytes, 1001 are asked for,
    // and getting all of them proves the data too long.
    if (bytes.size() > largest)
        return std::nullopt;
    return bytes;
}

bool EditorDocument::isLoadable(const QByteArray& bytes, int kind) const
{
    // The null test must stay ahead of the call through m_storage.
    return !bytes.isEmpty() && kind == DocumentKind && m_storage != nullptr &&
           m_storage->checkJ7REditorFileData(bytesOf(bytes), acceptsEditorData);
}

int EditorDocument::loadTest(QDataStream& stream, int kind)
{
    const std::optional<QByteArray> bytes = documentBytes(stream);
    return bytes && isLoadable(*bytes, kind) ? MemAPI_Success : MemAPI_Failure;
}

// Repeats the conditions of isLoadable one at a time so that each gets its own words. A condition
// added to one has to be added to the other, or a refused file would have no reason to show.
QString EditorDocument::loadRefusal(QDataStream& stream, int kind)
{
    using Fault = CJ7RStorageAssistant::ImageFault;
    const std::optional<QByteArray> bytes = documentBytes(stream);
    if (!bytes)
        return QStringLiteral("it is larger than any editor document");
    if (bytes->isEmpty())
        return QStringLiteral("the file is empty");
    if (kind != DocumentKind || m_storage == nullptr)
        return QStringLiteral("it is not an editor document");
    switch (m_storage->faultOfJ7REditorFileData(bytesOf(*bytes), acceptsEditorData)) {
    case Fault::None:
        return {};
    case Fault::NotADocument:
        return QStringLiteral("it is not an editor document");
    case Fault::CutShort:
        return QStringLiteral("it is cut short (its data end before the document does)");
    case Fault::Spoiled:
        break;
    }
    return QStringLiteral("it is spoiled (its data do not make a document of this editor)");
}

int EditorDocument::loadViaStream(QDataStream& stream, int kind)
{
    // The whole document is checked before the editor goes offline or any
    // value changes.
    const std::optional<QByteArray> bytes = documentBytes(stream);
    if (!bytes || !isLoadable(*bytes, kind))
        return MemAPI_Failure;
    return loadCheckedDocument(stream, *bytes);
}

// From here on nothing is rolled back: the buffers are emptied and the switches cleared before the
// image is applied. That is why both callers check the whole image first.
int EditorDocument::loadCheckedDocument(QDataStream& stream, const QByteArray& bytes)
{
    m_port.waitBulk();
    m_port.changeOffline();
    // The link is off while the switches are cleared and the image goes in. Its former state is
    // kept here and put back whether or not the load succeeds.
    const bool link = m_port.arpeggioVoiceLink();
    m_port.setArpeggioVoiceLink(false);
    bool loaded = false;
    {
        WaitCursor cursor(m_port);
        m_port.clearAllModeParamBuffer();
        // Has to come before the image: run afterwards, it would zero whatever the document had
        // given these switches.
        clearInsEffArpSw();
        loaded = setJ7REditorFileData(bytes);
        m_port.setArpeggioVoiceLink(link);
        m_port.flushUndoBuffers();
    }
    if (!loaded)
        return MemAPI_Failure;
    namedAfter(stream);
    return MemAPI_Success;
}

int EditorDocument::newSession()
{
    int result = 0;
    {
        WaitCursor cursor(m_port);
        m_port.waitBulk();
        m_port.changeOffline();
        result = m_port.editorDataInit();
    }
    // A failed initialisation returns before the flag and the title change, so the session keeps
    // its former name.
    if (result < 0)
        return result;
    m_new = true;
    if (m_port.isStandaloneHost())
        m_port.setWindowTitleWithFileName(QString());
    // loadHostState turns this prevention on and leaves it on, so it is lifted before the dialog
    // is asked for. The dialog's own result becomes the result of newSession.
    m_port.preventOpenSyncDialog(false);
    return m_port.openSyncDialog();
}

void EditorDocument::eraseCurrentDocument()
{
    m_port.flushUndoBuffers();
    clearAllEditFlags();
    m_port.initialMultiParam();
}

// Does the same as eraseCurrentDocument except that the undo buffers are kept. The flags are
// cleared first, so the new compare starting point is taken after that.
void EditorDocument::updateDocumentStatus()
{
    clearAllEditFlags();
    m_port.initialMultiParam();
}

int EditorDocument::saveHostState(QDataStream& stream)
{
    DocumentPreferences* preferences = m_port.preferences();
    if (preferences == nullptr)
        return MemAPI_Failure;
    if (const int result = preferences->writeToStream(stream); result != 0)
        return result;
    if (const int result = saveViaStream(stream, DocumentKind); result != 0)
        return result;
    // Reached once both parts are written; a failed save returns earlier and leaves the edit flags
    // set.
    clearAllEditFlags();
    m_port.initialMultiParam();
    return MemAPI_Success;
}

int EditorDocument::loadHostState(QDataStream& stream)
{
    DocumentPreferences* preferences = m_port.preferences();
    if (preferences == nullptr)
        return MemAPI_Failure;
    // Reading the preferences overwrites them before the document behind them can be checked, so
    // their present state is first written to memory in their own stream format.
    QByteArray kept;
    {
        QDataStream keeping(&kept, QIODevice::WriteOnly);
        preferences->writeToStream(keeping);
    }
    // Both refusals below happen before ports, audio inputs and colour are set from the
    // preferences, so restoring the preferences alone is enough.
    const auto restorePreferences = [&] {
        QDataStream restoring(kept);
        preferences->readFromStream(restoring);
    };
    m_port.preventOpenSyncDialog(true);
    if (const int result = preferences->readFromStream(stream); result != 0) {
        restorePreferences();
        return result;
    }
    const std::optional<QByteArray> measured = documentBytes(stream);
    if (!measured || !isLoadable(*measured, DocumentKind)) {
        restorePreferences();
        return MemAPI_Failure;
    }
    const QByteArray& document = *measured;

    m_port.setPortsFromPreferences();
    m_port.setAudioInputsFromPreferences();
    m_port.setColorHueFromPreferences();

    // The document was checked above: it is not checked again.
    QBuffer buffer;
    // loadCheckedDocument applies the bytes it is handed and uses the stream just to name the
    // document. The original stream has already been read to its end, and a buffer carries no file
    // name.
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    QDataStream documentStream(&buffer);
    m_port.setLoadingFromHost(true);
    const int result = loadCheckedDocument(documentStream, document);
    // Reset on failure as well, and the erase after it also runs either way; the load's result is
    // what the host receives.
    m_port.setLoadingFromHost(false);
    m_port.eraseCurrentDocument(DocumentKind);
    return result;
}

void EditorDocument::clearAllEditFlags()
{
    // These flags exist once, at channel 0, whereas the voice flag is kept for each part.
    for (short flag : {EditFlag::kAll, EditFlag::kGlobal, EditFlag::kMulti, EditFlag::kVST})
        m_port.setParam(EditFlag::element, flag, 0, 0);
    for (short part = 0; part < kParts; ++part)
        m_port.setParam(EditFlag::element, EditFlag::kVoice, part, 0);
    m_port.clearSavedEditFlags();
}

void EditorDocument::clearInsEffArpSw()
{
    for (short part = 0; part < kParts; ++part) {
        m_port.setParam(MultiPartParam8::element, MultiPartParam8::kInsertionSwitch, part, 0);
        m_port.setParam(ArpeggioPartParam8::element, ArpeggioPartParam8::kSwitch, part, 0);
    }
}

} // namespace Console_vst_kelta_keltb
