#pragma once

// The memory-API addresses the main window reads and writes (element,
// parameter; channel 0 unless a part's channel is named), taken from the
// address catalogue by name.

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"

namespace MainEditor_vst_kelta_keltb {

namespace Catalogue = ConsoleAddresses_vst_kelta_keltb;

struct ParamAddress {
    short element;
    short param;
};

namespace EditorState {
constexpr short Element = Catalogue::EditorState::element;
constexpr ParamAddress Mode{Element, Catalogue::EditorState::kMode};
constexpr ParamAddress Online{Element, Catalogue::EditorState::kOnline};
constexpr ParamAddress SelectTab{Element, Catalogue::EditorState::kSelectTab};
constexpr ParamAddress SelectPartBar{Element, Catalogue::EditorState::kSelectPartBar};
constexpr ParamAddress SelectAudioInputPartBar{Element, Catalogue::EditorState::kSelectAudioInputPartBar};
constexpr ParamAddress SelectPart{Element, Catalogue::EditorState::kSelectPart};
constexpr ParamAddress SelectAudioInputPart{Element, Catalogue::EditorState::kSelectAudioInputPart};
constexpr ParamAddress ColorHue{Element, Catalogue::EditorState::kColorHue};
// The online value of a connected, ready instrument.
constexpr int OnlineValue = Catalogue::Online::Ready;
// The mode value of voice mode.
constexpr int VoiceModeValue = 0;
} // namespace EditorState

namespace EditFlag {
constexpr ParamAddress All{Catalogue::EditFlag::element, Catalogue::EditFlag::kAll};
// On the part's channel.
constexpr ParamAddress Voice{Catalogue::EditFlag::element, Catalogue::EditFlag::kVoice};
} // namespace EditFlag

// The instrument's current part.
constexpr ParamAddress CurrentSelectPart{
    Catalogue::Block::PartSoloParam8::element,
    Catalogue::parameterNamed(Catalogue::partSoloParam8Rows, "kCurrentSelectPart")};

// Element n's element switch (n 1 to 8), on the part's channel.
constexpr ParamAddress elementAssign(int n)
{
    return {short(Catalogue::Block::VoiceElementParam8::element + n - 1),
            Catalogue::parameterNamed(Catalogue::voiceElementParam8Rows, "kElementAssign")};
}

} // namespace MainEditor_vst_kelta_keltb
