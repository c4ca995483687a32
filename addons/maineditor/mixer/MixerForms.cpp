/*
 * Describes ten mixer forms as constant data: six panels and four strips, each a table of rows
 * wrapped in a FormSpec that buildForm turns into widgets. A row that names a parent stands after
 * that parent's own row, because widgets are created in table order, and its rectangle counts from
 * the parent's corner. Pictures come in pairs at one origin, the wide one first and the narrow one
 * over its left part, so that code such as showLayout can show one and hide the other. The tables
 * hold only pointers to literals and constants of this file, which last as long as the program, so
 * nothing has to be freed.
 */
#include "addons/maineditor/mixer/MixerForms.h"

namespace MainEditor_vst_kelta_keltb::MixerForms {

namespace {

using K = FormKind;

// Both dimensions are tied to the tables: the wide backgrounds are 805 by 522, and the bottom
// buttons start at y 507 and are 15 high, which ends exactly at 522. A change here needs the same
// change in those rows.
constexpr QSize PanelSize(805, 522);
// One mixer row. The common row has the same size and sits at (2, 18) in its panel, so it ends at
// x 803, two pixels short of the panel's 805. The mute column relies on the height too: sixteen
// rows of 27 make its 432 pixels.
constexpr QSize StripSize(801, 27);

// Film strip of the pan and gain knobs; the send knobs take KnobLeft instead.
constexpr const char* KnobCentre = ":/img/common/srdn_knb_s_center.png";
constexpr const char* KnobLeft = ":/img/common/srdn_knb_s_left.png";
// Shared by the 28 by 11 switches: master effect, insertion and arpeggio. A switch of another size
// needs its own picture, as the 15 by 15 solo button has.
constexpr const char* SwitchPicture = ":/img/common/srdn_nsw_1_l.png";
constexpr const char* SoloPicture = ":/img/mixer/srdn_nsw_solo.png";

// Undo list of the chorus type popup: addresses joined by ";". The compiler joins the adjacent
// literals without a separator, so each line but the last must end in ";", or two addresses would
// run together into one. This list has seventeen entries, since kTemplateNumber precedes the
// sixteen parameters. The type address itself is not among them; the popup's row carries it as its
// own address.
constexpr const char* ChorusUndo =
    "00kMultiChorusParam16/kTemplateNumber;00kMultiChorusParam16/kParameter1;00kMultiChorusParam16/kParameter2;"
    "00kMultiChorusParam16/kParameter3;00kMultiChorusParam16/kParameter4;00kMultiChorusParam16/kParameter5;"
    "00kMultiChorusParam16/kParameter6;00kMultiChorusParam16/kParameter7;00kMultiChorusParam16/kParameter8;"
    "00kMultiChorusParam16/kParameter9;00kMultiChorusParam16/kParameter10;00kMultiChorusParam16/kParameter11;"
    "00kMultiChorusParam16/kParameter12;00kMultiChorusParam16/kParameter13;00kMultiChorusParam16/kParameter14;"
    "00kMultiChorusParam16/kParameter15;00kMultiChorusParam16/kParameter16";
// Sixteen entries, parameters only: unlike the chorus list it has no kTemplateNumber, so the two
// lists can't be made from one pattern by swapping the block name.
constexpr const char* ReverbUndo =
    "00kMultiReverbParam16/kParameter1;00kMultiReverbParam16/kParameter2;00kMultiReverbParam16/kParameter3;"
    "00kMultiReverbParam16/kParameter4;00kMultiReverbParam16/kParameter5;00kMultiReverbParam16/kParameter6;"
    "00kMultiReverbParam16/kParameter7;00kMultiReverbParam16/kParameter8;00kMultiReverbParam16/kParameter9;"
    "00kMultiReverbParam16/kParameter10;00kMultiReverbParam16/kParameter11;00kMultiReverbParam16/kParameter12;"
    "00kMultiReverbParam16/kParameter13;00kMultiReverbParam16/kParameter14;00kMultiReverbParam16/kParameter15;"
    "00kMultiReverbParam16/kParameter16";
// Sixteen parameters, as for the reverb. They belong to the Param16 block, like the type popup's
// address, while the on/off switch beside the popup uses kMultiMasterEffectParam8 and is not part
// of this list.
constexpr const char* MasterEffectUndo =
    "00kMultiMasterEffectParam16/kParameter1;00kMultiMasterEffectParam16/kParameter2;"
    "00kMultiMasterEffectParam16/kParameter3;00kMultiMasterEffectParam16/kParameter4;"
    "00kMultiMasterEffectParam16/kParameter5;00kMultiMasterEffectParam16/kParameter6;"
    "00kMultiMasterEffectParam16/kParameter7;00kMultiMasterEffectParam16/kParameter8;"
    "00kMultiMasterEffectParam16/kParameter9;00kMultiMasterEffectParam16/kParameter10;"
    "00kMultiMasterEffectParam16/kParameter11;00kMultiMasterEffectParam16/kParameter12;"
    "00kMultiMasterEffectParam16/kParameter13;00kMultiMasterEffectParam16/kParameter14;"
    "00kMultiMasterEffectParam16/kParameter15;00kMultiMasterEffectParam16/kParameter16";

// Named by the fader and by the level text of the common row in all six panels. The two widgets
// are tied together only by this shared address, so a change to one row alone would make them
// follow different values.
constexpr const char* MasterVolume = "00kSystemParam8/kMasterVolume";

// --- Mixing mixers ------------------------------------------------------------

constexpr FormRow partSRows[] = {
    {K::Image, "backgroundOP", nullptr, {0, 0, 805, 522}, ":/img/mixer/srdn_bak_part_mix_op.png"},
    {K::Image, "backgroundS", nullptr, {0, 0, 290, 522}, ":/img/mixer/srdn_bak_part_mix_s.png"},
    {K::Frame, "mixerPartSelectGroup", nullptr, {0, 0, 805, 507}},
    {K::Frame, "frameMultiCommon", "mixerPartSelectGroup", {2, 18, 801, 27}},
    {K::Image, "selectOP", "frameMultiCommon", {0, 0, 801, 27}, ":/img/mixer/srdn_bar_mul_on_op.png"},
    {K::Image, "selectS", "frameMultiCommon", {0, 0, 286, 27}, ":/img/mixer/srdn_bar_mul_on_s.png"},
    {K::Fader, "sliderLevel", "frameMultiCommon", {201, 7, 54, 15}, nullptr, MasterVolume},
    {K::LevelText, "textLevel", "frameMultiCommon", {252, 11, 25, 10}, nullptr, MasterVolume},
    {K::MuteAll, "buttonMuteAll", nullptr, {37, 52, 13, 13}},
    {K::MuteColumn, "buttonsMute", nullptr, {36, 70, 15, 432}},
    {K::PlainButton, "selectADFenlink", nullptr, {147, 507, 658, 15}},
};

// Common row with EQ, effects and level. The five EQ knobs stand 26 pixels apart, 23 for the knob
// and 3 for the gap: 70, 96, 122, 148, 174. The last ends at 197, just before the chorus popup at
// 198. The mute widgets are children of the form, not of mixerPartSelectGroup, and come after it
// so that they lie above it, as the group covers their area. The mute column starts at y 70 and
// ends at 70 + 432 = 502, clear of the bottom button at 507.
constexpr FormRow partLRows[] = {
    {K::Image, "backgroundL", nullptr, {0, 0, 805, 522}, ":/img/mixer/srdn_bak_part_mix_l.png"},
    {K::Image, "backgroundM", nullptr, {0, 0, 493, 522}, ":/img/mixer/srdn_bak_part_mix_m.png"},
    {K::Frame, "mixerPartSelectGroup", nullptr, {0, 0, 805, 507}},
    {K::Frame, "frameMultiCommon", "mixerPartSelectGroup", {2, 18, 801, 27}},
    {K::Image, "selectL", "frameMultiCommon", {0, 0, 801, 27}, ":/img/mixer/srdn_bar_mul_on_l.png"},
    {K::Image, "selectM", "frameMultiCommon", {0, 0, 489, 27}, ":/img/mixer/srdn_bar_mul_on_m.png"},
    {K::Knob, "dialEQGain1", "frameMultiCommon", {70, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain1"},
    {K::Knob, "dialEQGain2", "frameMultiCommon", {96, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain2"},
    {K::Knob, "dialEQGain3", "frameMultiCommon", {122, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain3"},
    {K::Knob, "dialEQGain4", "frameMultiCommon", {148, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain4"},
    {K::Knob, "dialEQGain5", "frameMultiCommon", {174, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain5"},
    {K::TypePopup, "chorusType", "frameMultiCommon", {198, 7, 124, 17}, nullptr, "00kMultiChorusParam16/kTypeIndex",
     ChorusUndo, NoLoop},
    {K::TypePopup, "reverbType", "frameMultiCommon", {322, 7, 124, 17}, nullptr, "00kMultiReverbParam16/kTypeIndex",
     ReverbUndo},
    {K::Switch, "buttonMasterEffect", "frameMultiCommon", {449, 10, 28, 11}, SwitchPicture,
     "00kMultiMasterEffectParam8/kOnOff"},
    {K::TypePopup, "masterEffectType", "frameMultiCommon", {477, 7, 124, 17}, nullptr,
     "00kMultiMasterEffectParam16/kTypeIndex", MasterEffectUndo},
    {K::Fader, "sliderLevel", "frameMultiCommon", {605, 7, 54, 15}, nullptr, MasterVolume},
    {K::LevelText, "textLevel", "frameMultiCommon", {656, 11, 25, 10}, nullptr, MasterVolume},
    {K::MuteAll, "buttonMuteAll", nullptr, {37, 52, 13, 13}},
    {K::MuteColumn, "buttonsMute", nullptr, {36, 70, 15, 432}},
    {K::PlainButton, "selectADFenlink", nullptr, {147, 507, 658, 15}},
};

// Short strip of one part. Its level fader and text have the same rectangles as those in the
// common row, so the columns line up down the panel. labelVoiceLibrary has exactly the rectangle
// of openVoiceLibrary and comes after the picture and the two texts, so it lies over all of them;
// moved up, it would end below the texts. The last control ends at 252 + 25 = 277, inside the
// narrow picture's 286.
constexpr FormRow partSBarRows[] = {
    {K::Image, "selectOP", nullptr, {0, 0, 801, 27}, ":/img/mixer/srdn_bar_par_on_op.png"},
    {K::Image, "selectS", nullptr, {0, 0, 286, 27}, ":/img/mixer/srdn_bar_par_on_s.png"},
    {K::Switch, "buttonSolo", nullptr, {51, 8, 15, 15}, SoloPicture},
    {K::Image, "openVoiceLibrary", nullptr, {71, 10, 95, 11}, ":/img/mixer/srdn_bak_voicename_s.png"},
    {K::Text, "labelCategory", nullptr, {82, 11, 16, 10}},
    {K::Text, "labelVoiceName", nullptr, {103, 11, 59, 10}},
    {K::ValueLabel, "labelVoiceLibrary", nullptr, {71, 10, 95, 11}},
    {K::Knob, "dialPan", nullptr, {173, 2, 23, 23}, KnobCentre, "FEkMultiPartParam8/kPan"},
    {K::Fader, "sliderLevel", nullptr, {201, 7, 54, 15}, nullptr, "FEkMultiPartParam8/kVolume"},
    {K::LevelText, "textLevel", nullptr, {252, 11, 25, 10}, nullptr, "FEkMultiPartParam8/kVolume"},
};

// The rectangles must fit the 54 by 17 widget of the rcvChannel row: the select area takes x 0 to
// 37 and the arrow area the next 17, and 37 + 17 = 54. Measured from the widget's corner, the list
// reaches 78 above it and, as -78 + 173 - 17 = 78, just as far below. A new height therefore needs
// a new y to stay centred.
constexpr ValuePopupLayout ReceiveChannelPopup{{0, 3, 37, 11},
                                               {37, 0, 17, 17},
                                               {7, 1},
                                               {-2, -78, 59, 173},
                                               ":/img/common/srdn_pdm_s.png",
                                               ":/img/common/srdn_pdm_arw_up_s.png",
                                               ":/img/common/srdn_pdm_arw_dow_s.png"};
// Same scheme for the wider popupOutputSelect: 55 + 17 = 72, the width in its row. The list is
// centred here too, with 30 pixels above and -30 + 77 - 17 = 30 below. It is 77 wide, five more
// than the widget, just as 59 is five more than 54 for the other popup.
constexpr ValuePopupLayout OutputSelectPopup{{0, 3, 55, 11},
                                             {55, 0, 17, 17},
                                             {8, 1},
                                             {-2, -30, 77, 77},
                                             ":/img/common/srdn_pdm_sm5.png",
                                             ":/img/common/srdn_pdm_arw_up_sm.png",
                                             ":/img/common/srdn_pdm_arw_dow_sm.png"};

// Long strip of one part. The narrow picture ends at 489, between the chorus send knob, which ends
// at 464 + 23 = 487, and the reverb send knob, which starts at 490, so a knob moved across that
// edge changes which layout has a picture behind it. The three EQ gains pass a replaceBefore
// pattern in the extra field, which the master EQ knobs do without. The two value popups have to
// spell out a null extra and NoOption, because fields are filled by position and the layout
// pointer is the last one.
constexpr FormRow partLBarRows[] = {
    {K::Image, "selectL", nullptr, {0, 0, 801, 27}, ":/img/mixer/srdn_bar_par_on_l.png"},
    {K::Image, "selectM", nullptr, {0, 0, 489, 27}, ":/img/mixer/srdn_bar_par_on_m.png"},
    {K::Switch, "buttonSolo", nullptr, {51, 8, 15, 15}, SoloPicture},
    {K::Image, "openVoiceLibrary", nullptr, {71, 10, 260, 11}, ":/img/mixer/srdn_bak_voicename_l.png"},
    {K::Text, "labelCategory", nullptr, {82, 11, 40, 10}},
    {K::Text, "labelBank", nullptr, {131, 11, 20, 10}},
    {K::Text, "labelProgramNumber", nullptr, {159, 11, 20, 10}},
    {K::Text, "labelVoiceName", nullptr, {187, 11, 139, 10}},
    {K::ValueLabel, "labelVoiceLibrary", nullptr, {71, 10, 260, 11}},
    {K::Knob, "dialEQLowGain", nullptr, {338, 2, 23, 23}, KnobCentre, "FEkMultiPartEqParam8/kEqLowGain", "dB$"},
    {K::Knob, "dialEQMidGain", nullptr, {364, 2, 23, 23}, KnobCentre, "FEkMultiPartEqParam8/kEqMidGain", "dB$"},
    {K::Knob, "dialEQHighGain", nullptr, {390, 2, 23, 23}, KnobCentre, "FEkMultiPartEqParam8/kEqHighGain", "dB$"},
    {K::Switch, "buttonInsertion", nullptr, {425, 10, 28, 11}, SwitchPicture, "FEkMultiPartParam8/kInsertionSwitch"},
    {K::Knob, "dialChorusSend", nullptr, {464, 2, 23, 23}, KnobLeft, "FEkMultiPartParam8/kChorusSend"},
    {K::Knob, "dialReverbSend", nullptr, {490, 2, 23, 23}, KnobLeft, "FEkMultiPartParam8/kReverbSend"},
    {K::Knob, "dialPan", nullptr, {521, 2, 23, 23}, KnobCentre, "FEkMultiPartParam8/kPan"},
    {K::Fader, "sliderLevel", nullptr, {549, 7, 54, 15}, nullptr, "FEkMultiPartParam8/kVolume"},
    {K::LevelText, "textLevel", nullptr, {600, 11, 25, 10}, nullptr, "FEkMultiPartParam8/kVolume"},
    {K::ValuePopup, "rcvChannel", nullptr, {631, 7, 54, 17}, nullptr, "FEkMultiPartParam8/kReceiveChannel", nullptr,
     NoOption, &ReceiveChannelPopup},
    {K::ValuePopup, "popupOutputSelect", nullptr, {688, 7, 72, 17}, nullptr, "FEkMultiPartParam8/kOutputSelect",
     nullptr, NoOption, &OutputSelectPopup},
    {K::Switch, "buttonArpeggio", nullptr, {766, 10, 28, 11}, SwitchPicture, "FEkArpeggioPartParam8/kSwitch"},
};

// --- Voice mixers -------------------------------------------------------------

constexpr FormRow voiceSRows[] = {
    {K::Image, "backgroundOP", nullptr, {0, 0, 805, 522}, ":/img/mixer/srdn_bak_voi_mix_op.png"},
    {K::Image, "backgroundS", nullptr, {0, 0, 290, 522}, ":/img/mixer/srdn_bak_voi_mix_s.png"},
    {K::Frame, "frameMultiCommon", nullptr, {2, 18, 801, 27}},
    {K::Image, "selectMultiOP", "frameMultiCommon", {0, 0, 801, 27}, ":/img/mixer/srdn_bar_mul_on_op.png"},
    {K::Image, "selectMultiS", "frameMultiCommon", {0, 0, 286, 27}, ":/img/mixer/srdn_bar_mul_on_s.png"},
    {K::Fader, "sliderMultiLevel", "frameMultiCommon", {201, 7, 54, 15}, nullptr, MasterVolume},
    {K::LevelText, "textMultiLevel", "frameMultiCommon", {252, 11, 25, 10}, nullptr, MasterVolume},
    {K::Frame, "frameVoicePart", nullptr, {2, 70, 801, 27}},
    {K::Image, "selectVoiceOP", "frameVoicePart", {0, 0, 801, 27}, ":/img/mixer/srdn_bar_voi_par_on_op.png"},
    {K::Image, "selectVoiceS", "frameVoicePart", {0, 0, 286, 27}, ":/img/mixer/srdn_bar_voi_par_on_s.png"},
    {K::Image, "openVoiceLibrary", "frameVoicePart", {71, 10, 95, 11}, ":/img/mixer/srdn_bak_voicename_s.png"},
    {K::Text, "labelCategory", "frameVoicePart", {82, 11, 16, 10}},
    {K::Text, "labelVoiceName", "frameVoicePart", {103, 11, 59, 10}},
    {K::ValueLabel, "labelVoiceLibrary", "frameVoicePart", {71, 10, 95, 11}},
    {K::Knob, "dialVoicePan", "frameVoicePart", {173, 2, 23, 23}, KnobCentre, "00kMultiPartParam8/kPan"},
    {K::Fader, "sliderVoiceLevel", "frameVoicePart", {201, 7, 54, 15}, nullptr, "00kMultiPartParam8/kVolume"},
    {K::LevelText, "textVoiceLevel", "frameVoicePart", {252, 11, 25, 10}, nullptr, "00kMultiPartParam8/kVolume"},
    {K::PlainButton, "selectADFenlink", nullptr, {147, 507, 658, 15}},
};

// The common row and the voice row in one form. Both have a level fader and text, so their names
// carry Multi or Voice: formWidget searches the whole form by name and could not tell two widgets
// called sliderLevel apart. The voice row sits at (2, 70), level with the top of the mute column
// in the part panels. Its controls keep the x positions of partLBarRows, but solo, insertion,
// receive channel and output select are left out, so a column moved there should move here too.
constexpr FormRow voiceLRows[] = {
    {K::Image, "backgroundL", nullptr, {0, 0, 805, 522}, ":/img/mixer/srdn_bak_voi_mix_l.png"},
    {K::Image, "backgroundM", nullptr, {0, 0, 493, 522}, ":/img/mixer/srdn_bak_voi_mix_m.png"},
    {K::Frame, "frameMultiCommon", nullptr, {2, 18, 801, 27}},
    {K::Image, "selectMultiL", "frameMultiCommon", {0, 0, 801, 27}, ":/img/mixer/srdn_bar_mul_on_l.png"},
    {K::Image, "selectMultiM", "frameMultiCommon", {0, 0, 489, 27}, ":/img/mixer/srdn_bar_mul_on_m.png"},
    {K::Knob, "dialEQGain1", "frameMultiCommon", {70, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain1"},
    {K::Knob, "dialEQGain2", "frameMultiCommon", {96, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain2"},
    {K::Knob, "dialEQGain3", "frameMultiCommon", {122, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain3"},
    {K::Knob, "dialEQGain4", "frameMultiCommon", {148, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain4"},
    {K::Knob, "dialEQGain5", "frameMultiCommon", {174, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain5"},
    {K::TypePopup, "chorusType", "frameMultiCommon", {198, 7, 124, 17}, nullptr, "00kMultiChorusParam16/kTypeIndex",
     ChorusUndo, NoLoop},
    {K::TypePopup, "reverbType", "frameMultiCommon", {322, 7, 124, 17}, nullptr, "00kMultiReverbParam16/kTypeIndex",
     ReverbUndo},
    {K::Switch, "buttonMasterEffect", "frameMultiCommon", {449, 10, 28, 11}, SwitchPicture,
     "00kMultiMasterEffectParam8/kOnOff"},
    {K::TypePopup, "masterEffectType", "frameMultiCommon", {477, 7, 124, 17}, nullptr,
     "00kMultiMasterEffectParam16/kTypeIndex", MasterEffectUndo},
    {K::Fader, "sliderMultiLevel", "frameMultiCommon", {605, 7, 54, 15}, nullptr, MasterVolume},
    {K::LevelText, "textMultiLevel", "frameMultiCommon", {656, 11, 25, 10}, nullptr, MasterVolume},
    {K::Frame, "frameVoicePart", nullptr, {2, 70, 801, 27}},
    {K::Image, "selectVoiceL", "frameVoicePart", {0, 0, 801, 27}, ":/img/mixer/srdn_bar_voi_par_on_l.png"},
    {K::Image, "selectVoiceM", "frameVoicePart", {0, 0, 489, 27}, ":/img/mixer/srdn_bar_voi_par_on_m.png"},
    {K::Image, "openVoiceLibrary", "frameVoicePart", {71, 10, 260, 11}, ":/img/mixer/srdn_bak_voicename_l.png"},
    {K::Text, "labelCategory", "frameVoicePart", {82, 11, 40, 10}},
    {K::Text, "labelBank", "frameVoicePart", {131, 11, 20, 10}},
    {K::Text, "labelProgramNumber", "frameVoicePart", {159, 11, 20, 10}},
    {K::Text, "labelVoiceName", "frameVoicePart", {187, 11, 139, 10}},
    {K::ValueLabel, "labelVoiceLibrary", "frameVoicePart", {71, 10, 260, 11}},
    {K::Knob, "dialEQLowGain", "frameVoicePart", {338, 2, 23, 23}, KnobCentre, "FEkMultiPartEqParam8/kEqLowGain",
     "dB$"},
    {K::Knob, "dialEQMidGain", "frameVoicePart", {364, 2, 23, 23}, KnobCentre, "FEkMultiPartEqParam8/kEqMidGain",
     "dB$"},
    {K::Knob, "dialEQHighGain", "frameVoicePart", {390, 2, 23, 23}, KnobCentre, "FEkMultiPartEqParam8/kEqHighGain",
     "dB$"},
    {K::Knob, "dialChorusSend", "frameVoicePart", {464, 2, 23, 23}, KnobLeft, "FEkMultiPartParam8/kChorusSend"},
    {K::Knob, "dialReverbSend", "frameVoicePart", {490, 2, 23, 23}, KnobLeft, "FEkMultiPartParam8/kReverbSend"},
    {K::Knob, "dialPan", "frameVoicePart", {521, 2, 23, 23}, KnobCentre, "FEkMultiPartParam8/kPan"},
    {K::Fader, "sliderVoiceLevel", "frameVoicePart", {549, 7, 54, 15}, nullptr, "FEkMultiPartParam8/kVolume"},
    {K::LevelText, "textVoiceLevel", "frameVoicePart", {600, 11, 25, 10}, nullptr, "FEkMultiPartParam8/kVolume"},
    {K::Switch, "buttonArpeggio", "frameVoicePart", {766, 10, 28, 11}, SwitchPicture, "FEkArpeggioPartParam8/kSwitch"},
    {K::PlainButton, "selectADFenlink", nullptr, {147, 507, 658, 15}},
};

// --- Audio-input mixers -------------------------------------------------------

constexpr FormRow adFenlinkSRows[] = {
    {K::Image, "backgroundOP", nullptr, {0, 0, 805, 522}, ":/img/mixer/srdn_bak_adfenlink_mix_op.png"},
    {K::Image, "backgroundS", nullptr, {0, 0, 290, 522}, ":/img/mixer/srdn_bak_adfenlink_mix_s.png"},
    {K::Frame, "frameMultiCommon", nullptr, {2, 18, 801, 27}},
    {K::Image, "selectOP", "frameMultiCommon", {0, 0, 801, 27}, ":/img/mixer/srdn_bar_mul_on_op.png"},
    {K::Image, "selectS", "frameMultiCommon", {0, 0, 286, 27}, ":/img/mixer/srdn_bar_mul_on_s.png"},
    {K::Fader, "sliderLevel", "frameMultiCommon", {202, 10, 52, 9}, nullptr, MasterVolume, nullptr, WholeSlider},
    {K::LevelText, "textLevel", "frameMultiCommon", {252, 11, 25, 10}, nullptr, MasterVolume},
    {K::PlainButton, "selectPart", nullptr, {0, 507, 147, 15}},
};

// The part strip reduced to pan and level, at the same positions as in partSBarRows but with the
// addresses of the audio-input block.
constexpr FormRow adFenlinkSBarRows[] = {
    {K::Image, "selectOP", nullptr, {0, 0, 801, 27}, ":/img/mixer/srdn_bar_adfenlink_on_op.png"},
    {K::Image, "selectS", nullptr, {0, 0, 286, 27}, ":/img/mixer/srdn_bar_adfenlink_on_s.png"},
    {K::Knob, "dialPan", nullptr, {173, 2, 23, 23}, KnobCentre, "FEkMultiAudioInputPartParam8/kPan"},
    {K::Fader, "sliderLevel", nullptr, {201, 7, 54, 15}, nullptr, "FEkMultiAudioInputPartParam8/kVolume"},
    {K::LevelText, "textLevel", nullptr, {252, 11, 25, 10}, nullptr, "FEkMultiAudioInputPartParam8/kVolume"},
};

// The common row of partLRows with three differences in behaviour, so the tables can't simply be
// shared: the chorus list wraps round, the master effect switch acts on release, and the fader
// keeps its own slider extent. That fader's rectangle is also smaller, 52 by 9 at (606, 10)
// against 54 by 15 at (605, 7), which is one pixel less at each side and three less at top and
// bottom. The bottom button covers x 0 to 147, exactly the part that selectADFenlink leaves free
// in the other panels.
constexpr FormRow adFenlinkLRows[] = {
    {K::Image, "backgroundL", nullptr, {0, 0, 805, 522}, ":/img/mixer/srdn_bak_adfenlink_mix_l.png"},
    {K::Image, "backgroundM", nullptr, {0, 0, 493, 522}, ":/img/mixer/srdn_bak_adfenlink_mix_m.png"},
    {K::Frame, "frameMultiCommon", nullptr, {2, 18, 801, 27}},
    {K::Image, "selectL", "frameMultiCommon", {0, 0, 801, 27}, ":/img/mixer/srdn_bar_mul_on_l.png"},
    {K::Image, "selectM", "frameMultiCommon", {0, 0, 489, 27}, ":/img/mixer/srdn_bar_mul_on_m.png"},
    {K::Knob, "dialEQGain1", "frameMultiCommon", {70, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain1"},
    {K::Knob, "dialEQGain2", "frameMultiCommon", {96, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain2"},
    {K::Knob, "dialEQGain3", "frameMultiCommon", {122, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain3"},
    {K::Knob, "dialEQGain4", "frameMultiCommon", {148, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain4"},
    {K::Knob, "dialEQGain5", "frameMultiCommon", {174, 2, 23, 23}, KnobCentre, "00kMultiMasterEqParam8/kEqGain5"},
    {K::TypePopup, "chorusType", "frameMultiCommon", {198, 7, 124, 17}, nullptr, "00kMultiChorusParam16/kTypeIndex",
     ChorusUndo},
    {K::TypePopup, "reverbType", "frameMultiCommon", {322, 7, 124, 17}, nullptr, "00kMultiReverbParam16/kTypeIndex",
     ReverbUndo},
    {K::Switch, "buttonMasterEffect", "frameMultiCommon", {449, 10, 28, 11}, SwitchPicture,
     "00kMultiMasterEffectParam8/kOnOff", nullptr, ReleaseTrigger},
    {K::TypePopup, "masterEffectType", "frameMultiCommon", {477, 7, 124, 17}, nullptr,
     "00kMultiMasterEffectParam16/kTypeIndex", MasterEffectUndo},
    {K::Fader, "sliderLevel", "frameMultiCommon", {606, 10, 52, 9}, nullptr, MasterVolume, nullptr, WholeSlider},
    {K::LevelText, "textLevel", "frameMultiCommon", {656, 11, 25, 10}, nullptr, MasterVolume},
    {K::PlainButton, "selectPart", nullptr, {0, 507, 147, 15}},
};

// Insertion, sends, pan and level stand where partLBarRows has them, leaving gaps where that strip
// has its voice, EQ, popup and arpeggio widgets.
constexpr FormRow adFenlinkLBarRows[] = {
    {K::Image, "selectL", nullptr, {0, 0, 801, 27}, ":/img/mixer/srdn_bar_adfenlink_on_l.png"},
    {K::Image, "selectM", nullptr, {0, 0, 489, 27}, ":/img/mixer/srdn_bar_adfenlink_on_m.png"},
    {K::Switch, "buttonInsertion", nullptr, {425, 10, 28, 11}, SwitchPicture,
     "FEkMultiAudioInputPartParam8/kInsertionSwitch"},
    {K::Knob, "dialChorusSend", nullptr, {464, 2, 23, 23}, KnobLeft, "FEkMultiAudioInputPartParam8/kChorusSend"},
    {K::Knob, "dialReverbSend", nullptr, {490, 2, 23, 23}, KnobLeft, "FEkMultiAudioInputPartParam8/kReverbSend"},
    {K::Knob, "dialPan", nullptr, {521, 2, 23, 23}, KnobCentre, "FEkMultiAudioInputPartParam8/kPan"},
    {K::Fader, "sliderLevel", nullptr, {549, 7, 54, 15}, nullptr, "FEkMultiAudioInputPartParam8/kVolume"},
    {K::LevelText, "textLevel", nullptr, {600, 11, 25, 10}, nullptr, "FEkMultiAudioInputPartParam8/kVolume"},
};

} // namespace

// These definitions stand outside the unnamed namespace and rely on the extern declarations in the
// included header: a const object at namespace scope would otherwise be private to this file, and
// users of the forms would fail to link. All the initialisers are constants, so the specs are
// ready before any dynamic initialisation runs.
const FormSpec PartS{"MixerPartS", PanelSize, false, partSRows};
const FormSpec PartL{"MixerPartL", PanelSize, false, partLRows};
// The strips pass true for click focus and the strip size; the panels pass false and the panel
// size. Each span takes its length from its array, so added rows need no count here.
const FormSpec PartSBar{"MixerPartSBar", StripSize, true, partSBarRows};
const FormSpec PartLBar{"MixerPartLBar", StripSize, true, partLBarRows};
// Panel size although the form includes a voice row, since that row is a frame inside the table
// and not a strip of its own.
const FormSpec VoiceS{"MixerVoiceS", PanelSize, false, voiceSRows};
const FormSpec VoiceL{"MixerVoiceL", PanelSize, false, voiceLRows};
const FormSpec ADFenlinkS{"MixerADFenlinkS", PanelSize, false, adFenlinkSRows};
const FormSpec ADFenlinkL{"MixerADFenlinkL", PanelSize, false, adFenlinkLRows};
// Both audio-input strips take click focus like the part strips, and hold the same 801 by 27 size,
// so either kind fits the same row spacing.
const FormSpec ADFenlinkSBar{"MixerADFenlinkSBar", StripSize, true, adFenlinkSBarRows};
const FormSpec ADFenlinkLBar{"MixerADFenlinkLBar", StripSize, true, adFenlinkLBarRows};

} // namespace MainEditor_vst_kelta_keltb::MixerForms
