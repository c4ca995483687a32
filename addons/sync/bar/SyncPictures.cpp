/*
 * Supplies the pictures of the sync and setup dialogs from one compile-time table. A row ties a
 * resource path to a size, a number of bands, a kind, a colour, words and captions, and picture()
 * hands that table to the shared picture maker together with the path asked for. The small
 * functions below choose a path from a bar look, an error number or a direction and then go
 * through picture(). Caption rectangles are in the pixels of their own picture, and the dialogs
 * place their widgets by the same coordinates, so a caption and its control have to be moved
 * together.
 */
#include "addons/sync/bar/SyncPictures.h"

#include "widgets/pictures/PictureMaker.h"

#include <array>

namespace SyncInit_vst_kelta_keltb::SyncPictures {

namespace {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;
using Pictures_vst_kelta_keltb::PictureRow;
using K = Pictures_vst_kelta_keltb::PictureKind;

// The colours are 0xAARRGGBB with alpha ff, so the grounds are opaque. Dialog backs the 1014 by
// 655 backgrounds, Panel the smaller ones laid into a dialog.
constexpr QRgb Dialog = 0xff26262a;
constexpr QRgb Panel = 0xff2e2e34;
// The arrows' colour. The synchronising bar's row has the same value written out as a literal, so
// a change here does not reach that bar.
constexpr QRgb SwitchRed = 0xffcc3333;
constexpr QRgb Alert = 0xff7a1e1e;

// The bars' words are those of the bar: its main text while it runs and
// "Complete" when done; the error bars carry the texts of the errors, the
// alert lines their alerts.
constexpr const char* SyncBarWords = "|Synchronizing|Complete";
constexpr const char* TimeOutError = "Communicate Time Out Error";
// Stands for two error numbers, since 2 and 3 both lead to this banner in ErrorPictures.
constexpr const char* SyncError = "Synchronize Error";
constexpr const char* FirmwareError = "Firmware Version Error";
constexpr const char* PortError = "Port Open Error";
constexpr const char* HardwareError = "Incorrect Hardware";
constexpr const char* PortMissing = "The chosen port is missing.";
constexpr const char* NoPort = "No port is chosen.";
// The bulk dialog shows this line while it is offline and the WrongMode line while it is online
// but the editor and the instrument are in different modes. Both lie at the same place there, so
// their rows keep the same size of 406 by 16.
constexpr const char* NoConnection = "Connection is not established.";
constexpr const char* WrongMode = "Current Data can't be transmitted in this mode.";

constexpr LabelStyle Heading = LabelStyle::Heading;
constexpr LabelStyle Column = LabelStyle::Column;
constexpr LabelStyle Beside = LabelStyle::Beside;
constexpr LabelStyle Caption = LabelStyle::Caption;
constexpr LabelStyle Title = LabelStyle::Title;

// Every dialog's panel, its title beside the close box at (77, 60).
constexpr QRect DialogPanel{66, 54, 882, 546};

// The setup dialog's own settings: the knob guide, the mouse behaviour of
// knobs, sliders and increment buttons, the fixed or free note velocity and
// the mode the editor starts in.
constexpr PictureLabel SetupLabels[] = {
    {Title, DialogPanel, "Setup"},
    {Column, {300, 430, 80, 11}, "Knob Guide"},
    {Column, {382, 430, 124, 11}, "Knob Mouse Control"},
    {Column, {521, 430, 124, 11}, "Slider Mouse Control"},
    {Column, {679, 430, 114, 11}, "Inc/Dec Button"},
    {Caption, {316, 481, 84, 13}, "Velocity"},
    {Beside, {424, 481, 24, 13}, "Fix"},
    {Beside, {534, 481, 32, 13}, "Free"},
    {Column, {679, 467, 114, 11}, "Startup Mode"},
};

// DialogPanel is passed as the title's whole area; where the text lands inside it is decided by
// the Title style, not by this rectangle.
constexpr PictureLabel SyncLabels[] = {
    {Title, DialogPanel, "Synchronize"},
};

// The host's audio ports that feed the instrument's four audio inputs.
constexpr PictureLabel VstiLabels[] = {
    {Title, DialogPanel, "VSTi Setup"},
    {Caption, {316, 261, 124, 13}, "Audio Input 1"},
    {Caption, {316, 303, 124, 13}, "Audio Input 2"},
    {Caption, {316, 345, 124, 13}, "Audio Input 3"},
    {Caption, {316, 387, 124, 13}, "Audio Input 4"},
};

// The ports and what a synchronisation brings in which direction.
constexpr PictureLabel SetAndSyncLabels[] = {
    {Caption, {2, 69, 96, 13}, "USB Detail"},
    {Caption, {2, 148, 96, 13}, "Global"},
    {Caption, {2, 190, 96, 13}, "Current"},
    {Caption, {2, 232, 96, 13}, "Voice"},
    {Column, {219, 131, 70, 11}, "PC"},
    {Column, {299, 131, 70, 11}, "KELTA/KELTB"},
    {Column, {474, 32, 84, 11}, "Device No."},
    {Column, {474, 80, 84, 11}, "MIDI Service"},
    {Column, {474, 174, 84, 11}, "Auto Start"},
};
// Measured from the corner of the 329 by 112 USB picture, not of the dialog.
constexpr PictureLabel UsbLabels[] = {
    {Column, {61, 20, 124, 11}, "USB Port"},
};
// "Input Port 1" takes exactly the rectangle that "USB Port" has in UsbLabels, and both pictures
// measure 329 by 112. The output captions repeat the input ones 139 pixels further right (61 + 139
// = 200), at the same heights of 20 and 62.
constexpr PictureLabel UsbDetailLabels[] = {
    {Column, {61, 20, 124, 11}, "Input Port 1"},
    {Column, {61, 62, 124, 11}, "Input Port 4"},
    {Column, {200, 20, 124, 11}, "Output Port 1"},
    {Column, {200, 62, 124, 11}, "Output Port 4"},
};

// The bulk dialog: the direction and the blocks to send or receive.
constexpr PictureLabel BulkLabels[] = {
    {Title, DialogPanel, "Data Sync"},
    {Beside, {240, 180, 96, 15}, "Transmit"},
    {Beside, {240, 222, 96, 15}, "Receive"},
    {Column, {452, 230, 82, 11}, "Current"},
    {Column, {554, 230, 82, 11}, "Global"},
    {Column, {432, 290, 122, 11}, "Preset (Favorites)"},
    {Column, {572, 290, 90, 11}, "Normal User"},
    {Column, {584, 323, 21, 11}, "1"},
    {Column, {607, 323, 21, 11}, "2"},
    {Column, {630, 323, 21, 11}, "3"},
    {Column, {664, 290, 66, 11}, "Drum User"},
};

// Initialising the current mixing: the common block, a template, the parts
// and the audio input.
constexpr PictureLabel MixInitLabels[] = {
    {Title, DialogPanel, "Initialize Current Mixing"},
    {Beside, {300, 245, 84, 13}, "Multi Common"},
    {Column, {390, 229, 124, 11}, "Initialize Template"},
    {Column, {278, 289, 457, 11}, "Part"},
    {Column, {277, 323, 23, 11}, "1"},
    {Column, {306, 323, 23, 11}, "2"},
    {Column, {335, 323, 23, 11}, "3"},
    {Column, {364, 323, 23, 11}, "4"},
    {Column, {393, 323, 23, 11}, "5"},
    {Column, {422, 323, 23, 11}, "6"},
    {Column, {451, 323, 23, 11}, "7"},
    {Column, {480, 323, 23, 11}, "8"},
    {Column, {509, 323, 23, 11}, "9"},
    {Column, {538, 323, 23, 11}, "10"},
    {Column, {567, 323, 23, 11}, "11"},
    {Column, {596, 323, 23, 11}, "12"},
    {Column, {625, 323, 23, 11}, "13"},
    {Column, {654, 323, 23, 11}, "14"},
    {Column, {683, 323, 23, 11}, "15"},
    {Column, {712, 323, 23, 11}, "16"},
    {Beside, {300, 367, 40, 13}, "AD"},
};

// Initialising the current part's voice: its common block with or without
// the wave assignment and its elements or drum keys (on panels of their own).
constexpr std::array VoiceInitBoxes{
    PictureLabel{Beside, {416, 245, 62, 13}, "Common"},
    PictureLabel{Beside, {503, 245, 150, 13}, "with Wave Assignment"},
};
// Puts a title of its own in front of the shared VoiceInitBoxes. Moving a caption there moves it
// in this dialog and in the one below, so the check boxes of both dialogs have to follow.
constexpr auto PartVoiceInitLabels = Pictures_vst_kelta_keltb::joined(
    std::array{PictureLabel{Title, DialogPanel, "Initialize Current Part Voice"}}, VoiceInitBoxes);
constexpr auto VoiceInitLabels = Pictures_vst_kelta_keltb::joined(
    std::array{PictureLabel{Title, DialogPanel, "Initialize Current Voice"}}, VoiceInitBoxes);
// The numbers step by 29 pixels: element 1 starts at 230 and element 8 at 230 + 7 x 29 = 433. The
// part numbers of MixInitLabels use the same step, from 277 to 277 + 15 x 29 = 712. The
// coordinates are those of the 689 by 105 panel.
constexpr PictureLabel ElementLabels[] = {
    {Caption, {150, 38, 76, 15}, "Element"},
    {Column, {230, 58, 23, 11}, "1"},
    {Column, {259, 58, 23, 11}, "2"},
    {Column, {288, 58, 23, 11}, "3"},
    {Column, {317, 58, 23, 11}, "4"},
    {Column, {346, 58, 23, 11}, "5"},
    {Column, {375, 58, 23, 11}, "6"},
    {Column, {404, 58, 23, 11}, "7"},
    {Column, {433, 58, 23, 11}, "8"},
};
// The drum keys lie where the keyboard over them finds its keys.
constexpr Pictures_vst_kelta_keltb::KeyBedLayout DrumKeys{21, 108, {13, 55}, {10, 32}, 91};
// The KeyBed entry gives just the area of the keyboard. The keys themselves come from DrumKeys,
// which this panel's row passes by address as its last value, so the area and the layout have to
// be changed together.
constexpr PictureLabel DrumKeyLabels[] = {
    {Column, {6, 14, 677, 11}, "Drum Key"},
    {LabelStyle::KeyBed, {6, 30, 677, 59}, ""},
};

// The instrument's system settings, each caption over its control (the
// master tune's over its knob, value and frequency).
constexpr PictureLabel UtilityLabels[] = {
    {Title, DialogPanel, "Hardware Utility"},
    {Caption, {150, 164, 96, 13}, "Master Note Shift"},
    {Caption, {255, 164, 141, 13}, "Master Tune"},
    {Caption, {436, 164, 110, 13}, "Power on Mode"},
    {Caption, {130, 264, 140, 13}, "Basic Receive Channel"},
    {Caption, {130, 308, 140, 13}, "Basic Transmit Channel"},
    {Caption, {334, 264, 120, 13}, "MIDI Sync"},
    {Caption, {321, 308, 120, 13}, "MIDI Clock Out"},
    {Caption, {460, 264, 111, 13}, "Bank Select"},
    {Caption, {460, 308, 111, 13}, "Program Change"},
    {Caption, {578, 264, 111, 13}, "Local Control"},
    {Caption, {716, 264, 120, 13}, "Controller Reset"},
};

// The type is written out in every row because std::array deduces its element type from them.
// After the path come the size of the whole strip and its number of bands: a bar of 571 by 105 in
// 3 bands gives 105 / 3 = 35 pixels a band, the height of the error banners, so a banner can take
// a band's place. A bar's words are split at "|", one part for each band, and the first part is
// blank because the idle band carries no word. Rows ending at their colour have neither words nor
// captions.
constexpr std::array rows{
    PictureRow{":/img/srdn_bak_sync.png", {1014, 655}, 1, 1, K::Background, Dialog, "", SyncLabels},
    PictureRow{":/img/srdn_bak_setup.png", {1014, 655}, 1, 1, K::Background, Dialog, "", SetupLabels},
    PictureRow{":/img/srdn_bak_set_vsti.png", {1014, 655}, 1, 1, K::Background, Dialog, "", VstiLabels},
    PictureRow{":/img/srdn_bak_mix_init.png", {1014, 655}, 1, 1, K::Background, Dialog, "", MixInitLabels},
    PictureRow{":/img/srdn_bak_voi_mul_init.png", {1014, 655}, 1, 1, K::Background, Dialog, "",
               PartVoiceInitLabels},
    PictureRow{":/img/srdn_bak_voi_voi_init.png", {1014, 655}, 1, 1, K::Background, Dialog, "", VoiceInitLabels},
    PictureRow{":/img/srdn_bak_hard_utility.png", {1014, 655}, 1, 1, K::Background, Dialog, "", UtilityLabels},
    PictureRow{":/img/srdn_bak_bulk.png", {1014, 655}, 1, 1, K::Background, Dialog, "", BulkLabels},
    PictureRow{":/img/srdn_bak_init_voi_key_1.png", {689, 105}, 1, 1, K::Background, Panel, "", DrumKeyLabels,
               &DrumKeys},
    PictureRow{":/img/srdn_bak_init_voi_element.png", {689, 105}, 1, 1, K::Background, Panel, "", ElementLabels},
    PictureRow{":/img/srdn_bak_set_and_sync.png", {564, 248}, 1, 1, K::Background, Panel, "", SetAndSyncLabels},
    PictureRow{":/img/srdn_vst_bak_set_and_sync.png", {564, 248}, 1, 1, K::Background, Panel},
    PictureRow{":/img/srdn_bak_usb.png", {329, 112}, 1, 1, K::Background, Panel, "", UsbLabels},
    PictureRow{":/img/srdn_bak_usb_detail.png", {329, 112}, 1, 1, K::Background, Panel, "", UsbDetailLabels},
    PictureRow{":/img/srdn_vst_bak_usb.png", {329, 112}, 1, 1, K::Background, Panel},
    PictureRow{":/img/srdn_vst_bak_usb_detail.png", {329, 112}, 1, 1, K::Background, Panel},
    PictureRow{":/img/srdn_bar_sending.png", {571, 105}, 3, 1, K::Meter, 0xffda7406, "|Sending|Complete"},
    PictureRow{":/img/srdn_bar_receiving.png", {571, 105}, 3, 1, K::Meter, 0xff0674da, "|Receiving|Complete"},
    PictureRow{":/img/srdn_bar_sync_rato.png", {571, 105}, 3, 1, K::Meter, 0xffcc3333, SyncBarWords},
    PictureRow{":/img/srdn_bar_alert_bulk.png", {571, 35}, 1, 1, K::Banner, 0xffa06000, TimeOutError},
    PictureRow{":/img/srdn_bar_alert_sync.png", {571, 35}, 1, 1, K::Banner, 0xffaa1414, SyncError},
    PictureRow{":/img/srdn_bar_alert_firm.png", {571, 35}, 1, 1, K::Banner, 0xff821e96, FirmwareError},
    PictureRow{":/img/srdn_bar_alert_port.png", {571, 35}, 1, 1, K::Banner, 0xff143caa, PortError},
    PictureRow{":/img/srdn_bar_alert_incorrect.png", {571, 35}, 1, 1, K::Banner, 0xff148282, HardwareError},
    PictureRow{":/img/srdn_txt_alert_setup.png", {406, 16}, 1, 1, K::Banner, Alert, PortMissing},
    PictureRow{":/img/srdn_txt_alert_2_setup.png", {406, 16}, 1, 1, K::Banner, Alert, NoPort},
    PictureRow{":/img/srdn_txt_alert_bulk.png", {406, 16}, 1, 1, K::Banner, Alert, NoConnection},
    PictureRow{":/img/srdn_txt_alert_2_bulk.png", {406, 16}, 1, 1, K::Banner, Alert, WrongMode},
    // The directions of the setup: from the computer to the instrument and back.
    PictureRow{":/img/srdn_nsw_set_icon_r.png", {76, 34}, 2, 1, K::Arrow, SwitchRed, "Right"},
    PictureRow{":/img/srdn_nsw_set_icon_l.png", {76, 34}, 2, 1, K::Arrow, SwitchRed, "Left"},
    PictureRow{":/img/srdn_arw_r_set.png", {23, 14}, 2, 1, K::Arrow, SwitchRed, "Right"},
    PictureRow{":/img/srdn_arw_l_set.png", {23, 14}, 2, 1, K::Arrow, SwitchRed, "Left"},
};

// Indexed by the value of BarLook, so the order must stay Sending, Receiving, Synchronizing. A new
// look needs its path at the matching position.
const char* const BarPictures[] = {":/img/srdn_bar_sending.png", ":/img/srdn_bar_receiving.png",
                                   ":/img/srdn_bar_sync_rato.png"};

// Indexed by the error number less one: error 1 takes the time-out banner, 2 and 3 the synchronise
// banner, 4 firmware, 5 port and 6 hardware. The repeated path is intended; without it the errors
// from 3 on would show their neighbour's picture. The upper limit in errorPicture must grow with
// this list.
const char* const ErrorPictures[] = {":/img/srdn_bar_alert_bulk.png", ":/img/srdn_bar_alert_sync.png",
                                     ":/img/srdn_bar_alert_sync.png", ":/img/srdn_bar_alert_firm.png",
                                     ":/img/srdn_bar_alert_port.png", ":/img/srdn_bar_alert_incorrect.png"};

} // namespace

// Paths are read as Latin-1, which suits the plain ASCII literals used here and in the dialogs.
// The path has to match a table entry letter for letter, as it serves as the key and not as a
// description.
QPixmap picture(const char* resource)
{
    return Pictures_vst_kelta_keltb::picture(QString::fromLatin1(resource), rows);
}

// Returns the whole strip of 571 by 105, not one band. A caller cuts its band out, as the tests do
// with extractPixmap(strip, band, 3).
QPixmap barStrip(BarLook look)
{
    return picture(BarPictures[int(look)]);
}

// The range is tested before the array is indexed, so 0 (no error) and numbers above 6 give a null
// pixmap instead of reading past the list. Error 4, for example, reads entry 3, the firmware
// banner. Callers have to test for isNull before they replace a picture with the result.
QPixmap errorPicture(int error)
{
    return error >= 1 && error <= 6 ? picture(ErrorPictures[error - 1]) : QPixmap();
}

// This path has no row in the table above; picture() finds it among the common rows.
QPixmap enterPicture()
{
    return picture(":/img/srdn_bak_enter.png");
}

// Both strips are 76 by 34 in two bands, so a caller can swap one for the other and cut out bands
// of 17 pixels without asking for the direction again.
QPixmap arrowStrip(bool towardsInstrument)
{
    return picture(towardsInstrument ? ":/img/srdn_nsw_set_icon_r.png" : ":/img/srdn_nsw_set_icon_l.png");
}

// The table lives at namespace scope for the whole run of the program, so a result that refers to
// it stays valid. The picture test walks through it, so a row added above is checked without
// further work.
Pictures_vst_kelta_keltb::PictureTable pictureRows()
{
    return rows;
}

} // namespace SyncInit_vst_kelta_keltb::SyncPictures
