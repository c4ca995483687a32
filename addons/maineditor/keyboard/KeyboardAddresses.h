/*
 * Gives the keyboard panel compile-time names for the parameters, parameter values and preference
 * items it uses by number. Addresses go to the memory API as an element and parameter pair, with
 * the channel supplied at the call. The value constants are compared with what those addresses or
 * their notifiers return, so the two groups have to stay in step.
 */
#pragma once

// The memory-API addresses the keyboard panel reads and writes by number
// (element, parameter; channel 0 unless a part's channel is named), taken
// from the address catalogue by name, and the panel's preference items.

#include "addons/maineditor/window/EditorStateAddresses.h"

namespace MainEditor_vst_kelta_keltb::KeyboardAddresses {

namespace Inside = Catalogue::EditorState;

constexpr ParamAddress SelectPart{Inside::element, Inside::kSelectPart};
constexpr ParamAddress SelectQuickSetup{Inside::element, Inside::kSelectQuickSetup};
constexpr ParamAddress ColorHue{Inside::element, Inside::kColorHue};
// changeHue copies the value here to ColorHue once the slider has rested, so the handle can run
// ahead of the colour in use.
constexpr ParamAddress ColorHueHandle{Inside::element, Inside::kColorHueHandle};

// The lookup by name runs at compile time, since the constant is constexpr, and costs nothing when
// the address is used.
constexpr ParamAddress BasicReceiveChannel{Catalogue::Block::SystemParam8::element,
                                           Catalogue::parameterNamed(Catalogue::systemParam8Rows,
                                                                     "kBasicReceiveChannel")};
constexpr ParamAddress AudioConnectionMode{Catalogue::Block::SystemParam8::element,
                                           Catalogue::parameterNamed(Catalogue::systemParam8Rows,
                                                                     "kAudioConnectionMode")};
constexpr ParamAddress MidiSync{Catalogue::Block::SystemSeqParam8::element,
                                Catalogue::parameterNamed(Catalogue::systemSeqParam8Rows, "kMidiSync")};
// Both selectors use the same value, VolumePanFunction, for volume/pan, which lets one routine
// serve them with the addresses swapped.
constexpr ParamAddress KnobFunction1{Catalogue::Block::MultiCommonParam8::element,
                                     Catalogue::parameterNamed(Catalogue::multiCommonParam8Rows,
                                                               "kKnobFunctionSelect1")};
constexpr ParamAddress KnobFunction2{Catalogue::Block::MultiCommonParam8::element,
                                     Catalogue::parameterNamed(Catalogue::multiCommonParam8Rows,
                                                               "kKnobFunctionSelect2")};
// On the part's channel.
constexpr ParamAddress ReceiveChannel{Catalogue::Block::MultiPartParam8::element,
                                      Catalogue::parameterNamed(Catalogue::multiPartParam8Rows, "kReceiveChannel")};
// Read on the part's channel; 0 is a normal voice and anything else is treated as a drum voice.
constexpr ParamAddress VoiceType{Catalogue::Block::VoiceCommon::element,
                                 Catalogue::parameterNamed(Catalogue::voiceCommonRows, "kType")};

// Quick setup n (1 to 6): its name.
constexpr ParamAddress quickSetupName(int n)
{
    // The quick setups occupy consecutive elements: n = 1 gives the block's own element and n = 6
    // the one five higher. Callers keep n within 1 to 6, as it is not checked here.
    return {short(Catalogue::Block::SystemQuickSetup::element + n - 1),
            Catalogue::parameterNamed(Catalogue::systemQuickSetupRows, "kName")};
}

// The values a panel knows by meaning.
constexpr int VolumePanFunction = 3;
// Tested against the MIDI sync value and, under automatic sync, against the tempo source, so it
// must mean external in both.
constexpr int ExternalTempo = 1;
// With this sync value the tempo source decides between internal and external.
constexpr int AutoMidiSync = 2;
// Channels count from 0, so 15 is MIDI channel 16.
constexpr int HighestChannel = 15;

// Preference items.
constexpr int FixedVelocityOn = 530;
constexpr int FixedVelocityValue = 531;
// storePreference uses the item number for the live preferences and for the settings key alike, so
// one number must name the same item in both.
constexpr int ColorHuePreference = 568;
constexpr int MidiThruPreference = 587;

} // namespace MainEditor_vst_kelta_keltb::KeyboardAddresses
