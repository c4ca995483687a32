#pragma once

// Reads the user voices of an editor document for the import list, through
// the memory API, which reads the file whole and checks it. The file comes
// from outside: an entry whose bank-select pair the memory API does not know
// is left out (it would have no bank), and so is an entry whose place an
// earlier entry already took (0x3F8000 and 0x3F8010 both read as place 0 of
// the mixing bank), so that no two rows of a view stand for one place.

#include "import_store_addon_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class J7RIMemAPI_vst_kelta_keltb;

namespace ImportStore_vst_kelta_keltb {

// A voice of the file as the lists show it.
struct ImportVoice {
    unsigned contentNumber = 0;
    unsigned bank = 0;
    QString bankName;
    int number = 0;
    QString name;
    // The whole entry text of the file's voice list.
    QString entry;
    QString mainCategory;
    QString subCategory;
};

struct ImportPlace {
    unsigned bank = 0;
    int number = 0;
};

// Content numbers: bank-select MSB in bits 16-23, LSB in bits 8-15, the
// place in bits 0-7; with the low 15 bits cleared 0x3F8000 stands for the
// pair (63, 60), the mixing bank, whose place is the low 4 bits.
inline constexpr unsigned MixingContent = 0x3F8000;
inline constexpr unsigned MixingContentMask = ~0x7FFFu;
inline constexpr unsigned MixingBank = 16;
// Only voices of the user banks can be imported: MSB 63 with LSB 8 or more.
inline constexpr unsigned FirstImportableContent = 0x3F0800;
inline constexpr unsigned LastImportableContent = 0x3FFFFF;

constexpr bool isImportableContent(unsigned content)
{
    return content >= FirstImportableContent && content <= LastImportableContent;
}

// Bank and place of a content number; none for a pair the memory API does
// not know.
IMPORT_STORE_ADDON_EXPORT std::optional<ImportPlace> importPlace(const J7RIMemAPI_vst_kelta_keltb& memapi,
                                                                 unsigned content);

// The listed voices of the file in ascending content numbers; none when the
// memory API cannot read the file as an editor document. GUI thread.
IMPORT_STORE_ADDON_EXPORT std::optional<QList<ImportVoice>> readImportVoices(J7RIMemAPI_vst_kelta_keltb& memapi,
                                                                             const QString& path);

// One voice's data in the file; none when the memory API cannot read the
// file or find the voice.
IMPORT_STORE_ADDON_EXPORT std::optional<QByteArray> readImportVoiceData(J7RIMemAPI_vst_kelta_keltb& memapi,
                                                                        const QString& path, unsigned content);

} // namespace ImportStore_vst_kelta_keltb
