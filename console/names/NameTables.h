#pragma once

// The fixed name tables of voice categories, arpeggio banks and categories,
// and wave banks and categories. Each lookup answers null for an index out
// of range; an empty entry is "".
namespace ConsoleNames_vst_kelta_keltb {

inline constexpr unsigned kVoiceCategories = 18;
inline constexpr unsigned kVoiceSubCategories = 6;
inline constexpr char kNoAssign[] = "No Assign";

const char* voiceCategoryName(unsigned main);
const char* voiceCategoryMediumName(unsigned main);
const char* voiceCategoryShortName(unsigned main);
const char* voiceSubCategoryName(unsigned main, unsigned sub);
const char* arpeggioBankName(unsigned bank);
const char* arpeggioCategoryName(unsigned category);
const char* arpeggioSubCategoryName(unsigned category, unsigned sub);
const char* waveBankName(unsigned bank);
const char* waveCategoryName(unsigned category);

} // namespace ConsoleNames_vst_kelta_keltb
