#pragma once

// The clipboard and drag types of the editor's pages, parts and voices. Each
// constant has internal linkage, so every unit that includes this header
// holds its own copy of the text. A paste looks only for the exact type of
// its target. The page types carry the page parameter record
// (PageRecord.h), "voice" the voice payload (VoicePayload.h); the part and
// arpeggio-slot types belong to the main window and the arpeggiator page,
// which define their own payloads.
constexpr char PartMimeSignature[] = "application/x-orvane-vst_kelta_keltb-part";
constexpr char VoiceMimeSignature[] = "application/x-orvane-vst_kelta_keltb-voice";
constexpr char PartCommonMimeSignature[] = "application/x-orvane-vst_kelta_keltb-part-common";
constexpr char PartCommonGeneralMimeSignature[] = "application/x-orvane-vst_kelta_keltb-part-common-general";
constexpr char PartCommonArpeggiatorMimeSignature[] =
    "application/x-orvane-vst_kelta_keltb-part-common-arpeggiator";
constexpr char PartCommonControlSetMimeSignature[] =
    "application/x-orvane-vst_kelta_keltb-part-common-controlset";
constexpr char PartCommonLFOMimeSignature[] = "application/x-orvane-vst_kelta_keltb-part-common-lfo";
constexpr char PartCommonEffectMimeSignature[] = "application/x-orvane-vst_kelta_keltb-part-common-effect";
constexpr char PartCommonArpeggiatorSfMimeSignature[] =
    "application/x-orvane-vst_kelta_keltb-part-common-arpeggiator-sf";
constexpr char PartElementMimeSignature[] = "application/x-orvane-vst_kelta_keltb-part-element";
constexpr char PartElementOscillatorPitchMimeSignature[] =
    "application/x-orvane-vst_kelta_keltb-part-element-oscillator-pitch";
constexpr char PartElementFilterTypeFEGMimeSignature[] =
    "application/x-orvane-vst_kelta_keltb-part-element-filter-type-feg";
constexpr char PartElementFilterScaleMimeSignature[] =
    "application/x-orvane-vst_kelta_keltb-part-element-filter-scale";
constexpr char PartElementAmplitudeLevelPanAEGMimeSignature[] =
    "application/x-orvane-vst_kelta_keltb-part-element-amplitude-level-pan-aeg";
constexpr char PartElementAmplitudeScaleMimeSignature[] =
    "application/x-orvane-vst_kelta_keltb-part-element-amplitude-scale";
constexpr char PartElementLFOEQMimeSignature[] = "application/x-orvane-vst_kelta_keltb-part-element-lfo-eq";
constexpr char PartElementAllMimeSignature[] = "application/x-orvane-vst_kelta_keltb-part-element-all";
