#pragma once

#include "addons/maineditor/library/VoiceCatalog.h"

#include "main_editor_addon_export.h"

#include <QList>
#include <QStringList>

#include <optional>

class CLibraryList_vst_kelta_keltb;

// One voice as a list row addresses it.
struct VoiceProgram {
    unsigned bank = 0;
    unsigned number = 0;
    bool operator==(const VoiceProgram&) const = default;
};

// One line of a voice list view, as it is added to the list widget.
struct VoiceListRow {
    VoiceProgram voice;
    QString folder;
    QString name;
    QStringList texts;
    int group = 0;
    bool folderFlag = false;
    bool favorite = false;
    bool checkable = true;
};

// "1  (A-01)" for voice 0, "128  (H-16)" for voice 127.
MAIN_EDITOR_ADDON_EXPORT QString voiceNumberText(unsigned number);

// A voice text split into its category code (none without a colon; a first
// piece that is no unsigned decimal number reads as 0) and its name.
struct VoiceText {
    std::optional<unsigned> category;
    QString name;
};
MAIN_EDITOR_ADDON_EXPORT VoiceText splitVoiceText(const QString& text);

// The category view: the voices that carry a category code, in folders
// named by main category, ordered by code, bank and number; columns sub
// category, bank name and number text.
MAIN_EDITOR_ADDON_EXPORT QList<VoiceListRow> categoryViewRows(const VoiceCatalog& catalog,
                                                              const VoiceTexts& texts);

// The bank view: every voice of every bank that has a name, one folder per
// bank in bank order; columns number text, category and sub category ("---"
// without a code). Drum banks form their own selection group; the writable
// banks carry the folder flag.
MAIN_EDITOR_ADDON_EXPORT QList<VoiceListRow> bankViewRows(const VoiceCatalog& catalog,
                                                          const VoiceTexts& texts);

// Fills the list with the rows, keeping its open folders and scroll offset.
MAIN_EDITOR_ADDON_EXPORT void fillVoiceList(CLibraryList_vst_kelta_keltb& list,
                                            const QList<VoiceListRow>& rows);

// The row of the voice, -1 when it has none. After a rebuild the cursor
// goes to the row of the part's current voice: rows move when voices come
// and go, so an old row index may hold another voice by then.
MAIN_EDITOR_ADDON_EXPORT int voiceRow(const QList<VoiceListRow>& rows, const VoiceProgram& voice);
