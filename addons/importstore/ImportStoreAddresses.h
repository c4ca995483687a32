#pragma once

// The memory-API addresses (element, parameter) the import and store
// windows read and write.

namespace ImportStore_vst_kelta_keltb::Addresses {

// Editor state: the current part (index 0) and the colour hue.
inline constexpr short EditorState = 202;
inline constexpr short SelectPart = 8;
inline constexpr short ColourHue = 14;
// Edit flags: the document's (index 0) and a part's voice (index: part).
inline constexpr short EditFlag = 201;
inline constexpr short EditFlagAll = 1;
inline constexpr short EditFlagVoice = 4;
// A part's voice: bank select and program (index: part).
inline constexpr short MultiPartVoice = 35;
inline constexpr short BankSelectMsb = 1;
inline constexpr short BankSelectLsb = 2;
inline constexpr short ProgramNumber = 3;
// A voice's main category.
inline constexpr short VoiceCategory = 49;
inline constexpr short VoiceCategoryMain = 1;
// The preference item of the document dialogs' working directory.
inline constexpr int WorkingDirectoryItem = 537;

} // namespace ImportStore_vst_kelta_keltb::Addresses
