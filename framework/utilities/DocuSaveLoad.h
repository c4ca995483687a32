#pragma once

#include "utilities_export.h"

#include <QList>
#include <QString>
#include <QVariant>

class QDataStream;
class QFile;
class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// The document behaviour of an editor object: a name, a dirty and a saved
// flag, the question whether to save changes, the save and open dialogs for
// the registered file kinds, overwrite confirmation, a remembered working
// folder and the messages of failed saves and loads. The subclass writes and
// reads the content through the stream hooks.
//
// Results: 0 success, Result_Cancelled when the user cancelled (nothing is
// changed then), Result_Failure, or a failing hook's own code passed on.
//
// A load that is cancelled or refused (a file that cannot be opened, is no
// regular file, is larger than any file of its kind or fails the load test)
// leaves the open document as it was: its name, dirty and saved state and
// content.
//
// Saving writes a temporary file beside the target and renames it over the
// target only once the whole document is written: a failed or refused write
// leaves the previous file as it was and the document dirty and unsaved.
//
// Every operation runs on the GUI thread; dialogs and message boxes go
// through DialogHooks.
class UTILITIES_EXPORT TDocuSaveLoad {
public:
    TDocuSaveLoad();
    virtual ~TDocuSaveLoad();

    // The title of every message box.
    virtual QString DSL_moduleName() const = 0;
    virtual int DSL_newSession() = 0;
    virtual int DSL_save(QWidget* parent, int kind);
    // Opens file read-only, leaving it open, when it is a regular file no
    // larger than DSL_largestFile(kind); reports a refusal to the user.
    virtual int DSL_okToLoad(QWidget* parent, int kind, QFile& file);
    virtual int DSL_load(QWidget* parent, int kind);
    // Always asks for a file name.
    virtual int DSL_saveAs(QWidget* parent, int kind);
    virtual bool DSL_documentDirty() const;
    // Sets the dirty flag directly (the host's persistence clears it once saved).
    void DSL_setDocumentDirty(bool dirty) { m_dirty = dirty; }
    virtual bool DSL_documentSaved() const;
    virtual int DSL_saveViaStream(QDataStream& stream, int kind) = 0;
    virtual int DSL_loadViaStream(QDataStream& stream, int kind) = 0;
    // Whether the stream holds data of this kind: 0 when it can be loaded.
    virtual int DSL_loadTest(QDataStream& stream, int kind);
    // Why the stream's data cannot be loaded, in words that end the
    // sentence "... was not opened: <why>."; empty when they can. By
    // default the load test's answer.
    virtual QString DSL_loadRefusal(QDataStream& stream, int kind);
    // Forgets the current document before a load.
    virtual int DSL_eraseCurrentDocument(int kind) = 0;
    // The document now lives in the file name.
    virtual int DSL_updateDocumentStatus(QString& name) = 0;
    virtual QString DSL_hostAppName() const = 0;
    virtual QString DSL_documentKind() const;
    // The size of the largest file of the kind there can be; -1: no bound.
    virtual qint64 DSL_largestFile(int kind) const;

    // File kinds: the position of a registration is its kind; kind 0 is the
    // default and the only one that names the document.
    void DSL_registerExtension(const QString& extension, const QString& description);
    void DSL_replaceExtension(int kind, const QString& extension);
    QString DSL_defaultExt() const;
    // "description (*extension)" per kind, joined by ";;".
    QString DSL_prompt() const;
    // Replaces name's extension (a "." after the last "/") by the first
    // registered one that filter mentions, else by kind 0's; returns the kind.
    int DSL_appendExt(QString& name, const QString& filter) const;

    // The name; an unnamed document first becomes "Untitled <n>".
    QString DSL_documentName() const;
    static int DSL_getFilenameByteSize(const QString& name);

    // A file descriptor is text of ";"-separated fields (empty ones skipped):
    // the fourth is the kind, the second the version.
    static bool DSL_checkFileFormat(const QString& kind, const QVariant& descriptor);
    // True when version and the descriptor's version share their whole part
    // and version is not older.
    static bool DSL_checkFileFormat(const float& version, const QVariant& descriptor);

    // The folder of an absolute path that exists becomes the working folder;
    // anything else clears it.
    void DSL_setWorkingDirectry(const QString& path);
    // The working folder, or the user's Documents folder (else home) when it
    // is unset or gone; always with a trailing "/".
    QString DSL_getWorkingDirectry();
    static void DSL_pathLastCharacterSlash(QString& path);

    void DSL_clearDocuSaveLoadState();

    // Asks whether to save a dirty document: 0 when the caller may go on.
    int DSL_discardCurrentDocument(QWidget* parent, int kind);

protected:
    // What a refused load puts back: the document's name and its dirty,
    // saved and named state.
    struct DocumentStatus {
        bool dirty = false;
        bool saved = false;
        bool named = false;
        QString name;
        int untitledCounter = 1;
    };
    DocumentStatus documentStatus() const;
    void restoreDocumentStatus(const DocumentStatus& status);
    // Asks, ahead of a load, whether to discard the current document; 0
    // when the load may go on. kept is what a refused load restores: the
    // document as it is after a save the question led to, else as it was
    // (a user who chose not to save still has the changes until another
    // document replaces them).
    int discardBeforeLoad(QWidget* parent, int kind, DocumentStatus& kept);
    // The one message of a file that was not opened, naming it and why.
    void tellNotOpened(QWidget* parent, const QString& path, const QString& why, bool documentKept);

    bool m_dirty = false;
    bool m_saved = false;
    bool m_named = false;
    mutable QString m_name;
    QList<QString> m_extensions;
    QList<QString> m_descriptions;
    mutable int m_untitledCounter = 1;
    QString m_workingDirectory;

private:
    QWidget* dialogParent(QWidget* parent);
    // Asks for a file name until one is settled; false when cancelled.
    bool askSaveName(QWidget* parent, QString& name, QString& filter);
    int writeDocument(QWidget* parent, const QString& name, int kind);
    int readDocument(QWidget* parent, QFile& file, int kind, const DocumentStatus& kept);
    int showMessage(int icon, QWidget* parent, const QString& text);
};

} // namespace NS_Utilities_vst_kelta_keltb
