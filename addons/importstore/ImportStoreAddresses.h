#pragma once

// The memory-API addresses (element, parameter) the import and store
// windows read and write, taken from the address catalogue by name.

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"

namespace ImportStore_vst_kelta_keltb::Addresses {

namespace Catalogue = ConsoleAddresses_vst_kelta_keltb;

// Editor state: the current part (index 0) and the colour hue.
inline constexpr short EditorState = Catalogue::EditorState::element;
inline constexpr short SelectPart = Catalogue::EditorState::kSelectPart;
inline constexpr short ColourHue = Catalogue::EditorState::kColorHue;
// Edit flags: the document's (index 0) and a part's voice (index: part).
inline constexpr short EditFlag = Catalogue::EditFlag::element;
inline constexpr short EditFlagAll = Catalogue::EditFlag::kAll;
inline constexpr short EditFlagVoice = Catalogue::EditFlag::kVoice;
// A part's voice: bank select and program (index: part).
inline constexpr short MultiPartVoice = Catalogue::Block::MultiPartVoice::element;
inline constexpr short BankSelectMsb = Catalogue::Block::MultiPartVoice::kBankSelectMsb;
inline constexpr short BankSelectLsb = Catalogue::Block::MultiPartVoice::kBankSelectLsb;
inline constexpr short ProgramNumber = Catalogue::Block::MultiPartVoice::kProgramNumber;
// A voice's main category.
inline constexpr short VoiceCategory = Catalogue::Block::VoiceCommonParam8::element;
inline constexpr short VoiceCategoryMain = Catalogue::Block::VoiceCommonParam8::kVoiceCategory1Main;
// The preference item of the document dialogs' working directory.
inline constexpr int WorkingDirectoryItem = 537;

} // namespace ImportStore_vst_kelta_keltb::Addresses
