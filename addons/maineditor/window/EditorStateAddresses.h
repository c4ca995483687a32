#pragma once

// The memory-API addresses the main window reads and writes (element,
// parameter; channel 0 unless a part's channel is named).

namespace MainEditor_vst_kelta_keltb {

struct ParamAddress {
    short element;
    short param;
};

namespace EditorState {
constexpr short Element = 202;
constexpr ParamAddress Mode{Element, 1};
constexpr ParamAddress Online{Element, 3};
constexpr ParamAddress SelectTab{Element, 5};
constexpr ParamAddress SelectPartBar{Element, 6};
constexpr ParamAddress SelectAudioInputPartBar{Element, 7};
constexpr ParamAddress SelectPart{Element, 8};
constexpr ParamAddress SelectAudioInputPart{Element, 9};
constexpr ParamAddress ColorHue{Element, 14};
// The online value of a connected, ready instrument.
constexpr int OnlineValue = 2;
// The mode value of voice mode.
constexpr int VoiceModeValue = 0;
} // namespace EditorState

namespace EditFlag {
constexpr ParamAddress All{201, 1};
// On the part's channel.
constexpr ParamAddress Voice{201, 4};
} // namespace EditFlag

// The instrument's current part.
constexpr ParamAddress CurrentSelectPart{20, 1};

// Element n's element switch (n 1 to 8), on the part's channel.
constexpr ParamAddress elementAssign(int n)
{
    return {short(53 + n), 1};
}

} // namespace MainEditor_vst_kelta_keltb
