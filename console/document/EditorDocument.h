#pragma once

#include "console_export.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QDataStream;

namespace Console_vst_kelta_keltb {

class CJ7RStorageAssistant;
class DocumentPort;

// The editor document: the editor project image of the model plus the
// editor's mode, saved and loaded as an editor document file (kind 0, the
// only kind) through the document framework, or inside the host's project
// behind the preferences.
//
// Loading measures the document before it reads it (nothing larger than the
// largest document is read) and checks the whole image (its model blocks
// against the model, its mode, its favourites) before anything changes: a bad document leaves the
// model, the content store, the switches, the online state and, for the
// host state, the preferences, ports and colour as they were. Only then are
// the mode buffers emptied and the parts' insertion and arpeggio switches
// cleared, and the image applied with model-change delivery held back.
//
// Results: MemAPI_Success or MemAPI_Failure (a failing step's own code for
// the preferences and the editor-data initialisation). Threads: the
// document hooks run on the GUI thread; the host-state operations on the
// thread of the host's state calls.
class CONSOLE_EXPORT EditorDocument {
public:
    // The editor document file: kind 0 of the document framework, its files
    // ending in DocumentExtension.
    static constexpr int DocumentKind = 0;
    static constexpr QLatin1String DocumentExtension{".V4E"};
    static constexpr QLatin1String DocumentDescription{"KELTA/KELTB Editor Files"};

    // storage is null when the memory API has no instrument assistant.
    EditorDocument(DocumentPort& port, CJ7RStorageAssistant* storage) : m_port(port), m_storage(storage) {}

    bool getJ7REditorFileData(QByteArray& data);
    bool setJ7REditorFileData(const QByteArray& data);

    // The document hooks of the Qt object.
    int saveViaStream(QDataStream& stream, int kind);
    int loadViaStream(QDataStream& stream, int kind);
    // Whether the stream holds a document of the kind that loading would
    // take, read and checked whole; changes nothing.
    int loadTest(QDataStream& stream, int kind);
    // Why loading would refuse what the stream holds, in words for the
    // person who chose the file ("the file is empty"); empty when it would
    // take it. Reads and checks as loadTest does; changes nothing.
    QString loadRefusal(QDataStream& stream, int kind);
    // The size of the largest document there can be (0 without storage): a
    // larger one is refused before it is read.
    qint64 largestDocument() const;
    // After the framework's discard question: a fresh editor state.
    int newSession();
    // The memory-API side of forgetting or naming the document.
    void eraseCurrentDocument();
    void updateDocumentStatus();
    bool isNewDocument() const { return m_new; }

    // The host project's state: the preferences, then the document.
    int saveHostState(QDataStream& stream);
    int loadHostState(QDataStream& stream);

    void clearAllEditFlags();
    void clearInsEffArpSw();

private:
    // The rest of the stream's device when it can be a document (no larger
    // than the largest one, measured before it is read), else nothing.
    std::optional<QByteArray> documentBytes(QDataStream& stream) const;
    // Whether bytes are a whole document of the kind this model takes.
    bool isLoadable(const QByteArray& bytes, int kind) const;
    // Loads a document whose whole image the caller has checked: the
    // editor goes offline, the mode buffers are emptied and the switches
    // cleared, then the image is applied. stream names the document.
    int loadCheckedDocument(QDataStream& stream, const QByteArray& bytes);
    static bool acceptsEditorData(const std::vector<char>& editorData);
    void namedAfter(QDataStream& stream);

    DocumentPort& m_port;
    CJ7RStorageAssistant* m_storage;
    // A document nobody saved or loaded yet.
    bool m_new = true;
};

} // namespace Console_vst_kelta_keltb
