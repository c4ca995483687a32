/*
 * Builds the fixed part of the page from a one-row table, then looks the switch column up by its
 * object name to give it its picture, direction and spacing.
 */
#include "addons/maineditor/element/scaleall/ElementAllForm.h"

#include "addons/maineditor/partcommon/PageForm.h"
#include "addons/maineditor/partcommon/PagePictures.h"

#include "widgets/buttonrows/CPluralButtons.h"

#include <array>

namespace ElementScaleAll_vst_kelta_keltb::ElementAllForm {

namespace {

using PartCommon_vst_kelta_keltb::PageFormRow;
using P = PartCommon_vst_kelta_keltb::Preset;

// The gap between two buttons: with buttons 9 high it gives a step of 62, so button 5 starts 310
// below button 0.
constexpr int SwitchInterval = 53;

// Eight addresses joined by semicolons, one per button from the top. The height of 449 holds 7
// steps of 62, one button of 9 and 3 spare at each end.
const std::array pageTable{
    PageFormRow{.preset = P::ElementSwitchRow, .name = "btnsElementSw", .geometry = {7, 60, 15, 449},
                .address = "FE00kVoiceElementParam8/kElementAssign;FE01kVoiceElementParam8/kElementAssign;"
                           "FE02kVoiceElementParam8/kElementAssign;FE03kVoiceElementParam8/kElementAssign;"
                           "FE04kVoiceElementParam8/kElementAssign;FE05kVoiceElementParam8/kElementAssign;"
                           "FE06kVoiceElementParam8/kElementAssign;FE07kVoiceElementParam8/kElementAssign"},
};

} // namespace

void build(QWidget* page)
{
    PartCommon_vst_kelta_keltb::buildPageForm(page, {"ElementAll", ":/img/editor/srdn_bak_efc_elementall.png", pageTable});
    // The element switches stand in a column with their own picture.
    auto* switches = PartCommon_vst_kelta_keltb::formControl<CPluralButtons_vst_kelta_keltb>(page, "btnsElementSw");
    switches->setButtonImage(
        PartCommon_vst_kelta_keltb::PagePictures::picture(QStringLiteral(":/img/editor/srdn_nsw_efc_element.png")));
    // The interval lays the buttons out, so the column comes first.
    switches->setVertical(true);
    switches->setButtonInterval(SwitchInterval);
}

} // namespace ElementScaleAll_vst_kelta_keltb::ElementAllForm
