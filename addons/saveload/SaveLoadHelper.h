#pragma once

// One document command of the File menu, carried out 50 ms after it was
// chosen on the GUI thread, so that the menu has closed and the shell's
// event has ended before the document's dialogs run their own event loops.
// It holds no memory-API lock while it waits (the audio and receive
// threads take that lock). Around the command it takes the dialogs'
// working directory from preference 537 and writes it back, then writes
// the preferences to the settings store. After an Open it starts the
// synchronisation with the instrument and has the shell reopen the windows
// the document records; a failed load, or a synchronisation that fails to
// start, is told in a warning box.

#include "addons/saveload/SaveLoadRecords.h"

#include "saveload_addon_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
} // namespace MemAPI_vst_kelta_keltb

namespace SaveLoad_vst_kelta_keltb {

// The texts of the warnings (not translated).
inline constexpr const char* SyncWarningText = "The data sync dialog could not be opened due to an error.\n\n%1";

// True for the results that show a warning: 2 or more, taken unsigned,
// and not a cancellation by the user.
SAVELOAD_ADDON_EXPORT bool warnsOf(int result);

// Owns itself: deletes itself once it has acted, or at once when it
// cannot act (no instrument memory API, or not made on the GUI thread).
// A document that goes while it waits (the editor closing) leaves it
// nothing to do.
class SaveLoadHelper final : public QObject {
    Q_OBJECT
public:
    static constexpr int DelayMs = 50;

    // memapi: the memory API whose Qt object is the document; parent: the
    // parent of the document's dialogs (may go meanwhile).
    SaveLoadHelper(MemAPI_vst_kelta_keltb::IMemAPI* memapi, QWidget* parent, SaveLoadAction action);

public slots:
    void performAction();

private:
    ~SaveLoadHelper() override = default;
    // Opens the document chosen by the user, then the synchronisation.
    void open(QWidget* parent);
    void warn(const char* text, int result);

    J7RIMemAPI_vst_kelta_keltb* const m_memapi;
    // The memory API's Qt object, which goes with it.
    const QPointer<QObject> m_document;
    const QPointer<QWidget> m_parent;
    const SaveLoadAction m_action;
};

} // namespace SaveLoad_vst_kelta_keltb
