#pragma once

// The texts the import and store lists show for a voice: its place in a bank
// ("17  (B-01)") and what an entry of a voice list ("<category code>:<name>")
// names.

#include "import_store_addon_export.h"

#include <QString>

#include <optional>

class J7RIMemAPI_vst_kelta_keltb;

namespace ImportStore_vst_kelta_keltb {

// Shown for a voice without a name, and for both categories of an entry
// that carries no category code.
inline constexpr char NoVoiceName[] = "---";
inline constexpr char NoCategory[] = "---";

// "%d  (%c-%02d)" of position + 1, 'A' + position / 16, position % 16 + 1
// (two blanks before the parenthesis).
IMPORT_STORE_ADDON_EXPORT QString positionText(int position);

struct VoiceEntry {
    QString name;
    // Main category × 16 + sub-category; none when the entry has no part
    // before its name.
    std::optional<unsigned> categoryCode;
};

// The entry split at ":" with empty parts kept: the last part is the name
// ("---" when empty); the first of the others, read as an unsigned decimal
// number (0 when it is none), the category code.
IMPORT_STORE_ADDON_EXPORT VoiceEntry readVoiceEntry(const QString& entry);

struct CategoryTexts {
    QString main;
    QString sub;
};

// The category names of an entry as the memory API gives them ("No Assign"
// for codes beyond its tables); "---" for both without a code.
IMPORT_STORE_ADDON_EXPORT CategoryTexts categoryTexts(const J7RIMemAPI_vst_kelta_keltb& memapi,
                                                      const VoiceEntry& entry);

} // namespace ImportStore_vst_kelta_keltb
