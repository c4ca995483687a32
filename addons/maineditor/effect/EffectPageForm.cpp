/*
 * Lays out the effect page as one row table and fills the members of Ui_EffectSuperClass from the
 * widgets built out of it. setupUi passes the table to buildEffectForm, looks the widgets up by
 * object name and finally ties the focus frames to the chorus and reverb selectors; each step
 * needs the one before. The order of the rows matters, because it decides which of two overlapping
 * siblings lies on top. Both stacks are created empty, and no row here gives them a page.
 */
#include "addons/maineditor/effect/EffectPageForm.h"

#include "addons/maineditor/effect/EffectForm.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QStackedWidget>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Shared by all switch rows of the page: the current part, the numbered parts and the audio input.
constexpr const char* SwitchStrip = ":/img/common/srdn_nsw_1_l.png";

QString chorusParameters()
{
    // Serves as the undo list of the preset row and as the tail of the longer lists of the type
    // and category rows.
    return effectParameterList(QStringLiteral("00kMultiChorusParam16"));
}

QString reverbParameters()
{
    return effectParameterList(QStringLiteral("00kMultiReverbParam16"));
}

EffectFormSpec effectPageFormSpec()
{
    using S = EffectStyle;
    EffectFormSpec spec{"EffectSuperClass", {515, 540}, ":/img/editor/srdn_bak_par_com_efc.png", true, {}};
    auto& rows = spec.rows;
    rows.push_back({S::Stack, "stackElementOut", {}, {6, 17, 75, 221}});
    rows.push_back({S::PictureFrame, "insertionEffectSwBackground", {}, {82, 17, 139, 221},
                    ":/img/editor/srdn_bak_insoff_efc_par_com.png"});
    rows.push_back({S::Frame, "insertionEffectSwFrame", "insertionEffectSwBackground", {0, 0, 139, 221}});
    // This address starts with "FE" instead of a part number, unlike the numbered switches below,
    // which are each fixed to one part.
    rows.push_back({S::Switch, "insertionEffectSwCurrent", "insertionEffectSwFrame", {2, 14, 28, 11}, SwitchStrip,
                    "FEkMultiPartParam8/kInsertionSwitch"});
    // Names count from 1, but addresses and grid cells count from 0, four to a row. Part 5 becomes
    // "insertionEffectSw6" at x 5 + 35 * 1 = 40 and y 53 + 28 * 1 = 81, with the prefix "05".
    for (int part = 0; part < Ui_EffectSuperClass::PartCount; ++part)
        rows.push_back({S::Switch, QStringLiteral("insertionEffectSw%1").arg(part + 1), "insertionEffectSwFrame",
                        {5 + 35 * (part % 4), 53 + 28 * (part / 4), 28, 11}, SwitchStrip,
                        partPrefix(part) + QStringLiteral("kMultiPartParam8/kInsertionSwitch")});
    // The audio input has its own parameter block, so it stands outside the loop, below the grid
    // and aligned with its first column.
    rows.push_back({S::Switch, "insertionEffectSwAD", "insertionEffectSwFrame", {5, 175, 28, 11}, SwitchStrip,
                    "00kMultiAudioInputPartParam8/kInsertionSwitch"});
    rows.push_back({S::Frame, "upperRightBackground", {}, {224, 17, 285, 221}});
    // Comes before the chorus and reverb frames, whose area it spans; placed later in the table it
    // would lie above them.
    rows.push_back({S::Picture, "drumEffectBackground", "upperRightBackground", {0, 26, 285, 195},
                    ":/img/editor/srdn_bak_sys_efct_mul.png"});
    // The chorus controls are split over two frames. This one starts at x 173 while "chorus"
    // reaches up to 177, so they overlap by four pixels, and "chorus", created later, lies on top
    // there.
    rows.push_back({S::FocusFrame, "chorus2", "upperRightBackground", {173, 28, 112, 107}});
    // Each dial in the chorus and reverb frames has a text on the same address, so a pair always
    // stands for one value and both addresses must change together.
    rows.push_back({S::LevelDial, "dialChorusReturn", "chorus2", {10, 26, 23, 23}, {}, "00kMultiChorusParam8/kReturn"});
    rows.push_back({S::PanDial, "dialChorusPan", "chorus2", {61, 26, 23, 23}, {}, "00kMultiChorusParam8/kPan"});
    rows.push_back({S::LevelDial, "dialChorusSendToReverb", "chorus2", {10, 82, 23, 23}, {},
                    "00kMultiChorusParam8/kSendToReverb"});
    // Pan uses PanText instead of ValueText, so a value of 64 reads as 0, the centre.
    rows.push_back({S::PanText, "textChorusPan", "chorus2", {82, 26, 25, 10}, {}, "00kMultiChorusParam8/kPan"});
    rows.push_back({S::ValueText, "textChorusSendToReverb", "chorus2", {31, 82, 25, 10}, {},
                    "00kMultiChorusParam8/kSendToReverb"});
    rows.push_back({S::ValueText, "textChorusReturn", "chorus2", {31, 26, 25, 10}, {}, "00kMultiChorusParam8/kReturn"});
    rows.push_back({S::FocusFrame, "chorus", "upperRightBackground", {0, 28, 177, 85}});
    // The two sends differ in their source: this one belongs to the part's parameters, the "Ins"
    // send below to the voice's common parameters.
    rows.push_back({S::LevelDial, "dialChorusSend", "chorus", {4, 26, 23, 23}, {}, "FEkMultiPartParam8/kChorusSend"});
    rows.push_back({S::ValueText, "textChorusSend", "chorus", {25, 26, 25, 10}, {}, "FEkMultiPartParam8/kChorusSend"});
    rows.push_back({S::LevelDial, "dialInsChorusSend", "chorus", {4, 61, 23, 23}, {},
                    "FEkVoiceCommonParam8/kInsEfChorusSendLevel"});
    rows.push_back({S::ValueText, "textInsChorusSend", "chorus", {25, 61, 25, 10}, {},
                    "FEkVoiceCommonParam8/kInsEfChorusSendLevel"});
    // The undo list names what depends on the category: type, preset number and the sixteen
    // parameters. The type row drops the type from it, and the preset row keeps only the
    // parameters.
    rows.push_back({S::CategoryLabel, "chorusCategory", "chorus", {61, 25, 99, 12}, {},
                    "00kMultiChorusParam16/kCategoryIndex",
                    "00kMultiChorusParam16/kTypeIndex;00kMultiChorusParam16/kTemplateNumber;" + chorusParameters()});
    rows.push_back({S::TypeList, "chorusType", "chorus", {53, 44, 124, 17}, {}, "00kMultiChorusParam16/kTypeIndex",
                    "00kMultiChorusParam16/kTemplateNumber;" + chorusParameters()});
    rows.push_back({S::PresetList, "chorusPreset", "chorus", {53, 66, 124, 17}, {},
                    "00kMultiChorusParam16/kTemplateNumber", chorusParameters()});
    // A child of the panel, not of a chorus frame, as its 284 pixels run across both of them. It
    // follows them in the table so that it lies above both.
    rows.push_back({S::Selector, "selectChorus", "upperRightBackground", {1, 28, 284, 13},
                    ":/img/editor/srdn_nsw_efc_cho.png"});
    // Starts at y 135, where "chorus2" ends (28 + 107), and fills the panel down to its height of
    // 221. Unlike the chorus, a single frame holds sends, lists, return and pan.
    rows.push_back({S::FocusFrame, "reverb", "upperRightBackground", {0, 135, 285, 86}});
    rows.push_back({S::LevelDial, "dialReverbSend", "reverb", {4, 26, 23, 23}, {}, "FEkMultiPartParam8/kReverbSend"});
    rows.push_back({S::ValueText, "textReverbSend", "reverb", {25, 26, 25, 10}, {}, "FEkMultiPartParam8/kReverbSend"});
    rows.push_back({S::LevelDial, "dialInsReverbSend", "reverb", {4, 61, 23, 23}, {},
                    "FEkVoiceCommonParam8/kInsEfReverbSendLevel"});
    rows.push_back({S::ValueText, "textInsReverbSend", "reverb", {25, 61, 25, 10}, {},
                    "FEkVoiceCommonParam8/kInsEfReverbSendLevel"});
    rows.push_back({S::CategoryLabel, "reverbCategory", "reverb", {61, 25, 99, 12}, {},
                    "00kMultiReverbParam16/kCategoryIndex", "00kMultiReverbParam16/kTypeIndex;" + reverbParameters()});
    rows.push_back({S::TypeList, "reverbType", "reverb", {53, 44, 124, 17}, {}, "00kMultiReverbParam16/kTypeIndex",
                    reverbParameters()});
    rows.push_back({S::PresetList, "reverbPreset", "reverb", {53, 66, 124, 17}, {},
                    "00kMultiReverbParam16/kTemplateNumber", reverbParameters()});
    rows.push_back({S::LevelDial, "dialReverbReturn", "reverb", {183, 26, 23, 23}, {}, "00kMultiReverbParam8/kReturn"});
    rows.push_back({S::ValueText, "textReverbReturn", "reverb", {204, 26, 25, 10}, {}, "00kMultiReverbParam8/kReturn"});
    rows.push_back({S::PanDial, "dialReverbPan", "reverb", {234, 26, 23, 23}, {}, "00kMultiReverbParam8/kPan"});
    rows.push_back({S::PanText, "textReverbPan", "reverb", {255, 26, 25, 10}, {}, "00kMultiReverbParam8/kPan"});
    rows.push_back({S::Selector, "selectReverb", "upperRightBackground", {1, 135, 284, 13},
                    ":/img/editor/srdn_nsw_efc_rev.png"});
    // Sits on the root below the panels and ends at y 533, within the page height of 540.
    rows.push_back({S::Stack, "stackEffectParam", {}, {6, 339, 503, 194}});
    return spec;
}

template <class T> void take(const QObject* page, T*& member, const QString& name)
{
    // Searches the whole subtree, so widgets deep inside the frames are found from the page. A
    // missing name or another widget class gives null.
    member = page->findChild<T*>(name);
}

} // namespace

void Ui_EffectSuperClass::setupUi(CBgFrame_vst_kelta_keltb* page)
{
    buildEffectForm(page, effectPageFormSpec());
// The macro derives the object name from the member's own name, so the two cannot drift apart
// here; the row's name still has to match. A new widget needs a row, a member and a line below.
#define EFFECT_PAGE_MEMBER(name) take(page, name, QStringLiteral(#name))
    EFFECT_PAGE_MEMBER(stackElementOut);
    EFFECT_PAGE_MEMBER(insertionEffectSwBackground);
    EFFECT_PAGE_MEMBER(insertionEffectSwFrame);
    EFFECT_PAGE_MEMBER(insertionEffectSwCurrent);
    // The macro cannot serve the array, since it would turn the index expression into part of the
    // name. Index 0 takes "insertionEffectSw1", matching the numbering in the table.
    for (int part = 0; part < PartCount; ++part)
        take(page, insertionEffectSw[part], QStringLiteral("insertionEffectSw%1").arg(part + 1));
    EFFECT_PAGE_MEMBER(insertionEffectSwAD);
    EFFECT_PAGE_MEMBER(upperRightBackground);
    EFFECT_PAGE_MEMBER(drumEffectBackground);
    EFFECT_PAGE_MEMBER(chorus2);
    EFFECT_PAGE_MEMBER(dialChorusReturn);
    EFFECT_PAGE_MEMBER(dialChorusPan);
    EFFECT_PAGE_MEMBER(dialChorusSendToReverb);
    EFFECT_PAGE_MEMBER(textChorusPan);
    EFFECT_PAGE_MEMBER(textChorusSendToReverb);
    EFFECT_PAGE_MEMBER(textChorusReturn);
    EFFECT_PAGE_MEMBER(chorus);
    EFFECT_PAGE_MEMBER(dialChorusSend);
    EFFECT_PAGE_MEMBER(textChorusSend);
    EFFECT_PAGE_MEMBER(dialInsChorusSend);
    EFFECT_PAGE_MEMBER(textInsChorusSend);
    EFFECT_PAGE_MEMBER(chorusCategory);
    EFFECT_PAGE_MEMBER(chorusType);
    EFFECT_PAGE_MEMBER(chorusPreset);
    EFFECT_PAGE_MEMBER(selectChorus);
    EFFECT_PAGE_MEMBER(reverb);
    EFFECT_PAGE_MEMBER(dialReverbSend);
    EFFECT_PAGE_MEMBER(textReverbSend);
    EFFECT_PAGE_MEMBER(dialInsReverbSend);
    EFFECT_PAGE_MEMBER(textInsReverbSend);
    EFFECT_PAGE_MEMBER(reverbCategory);
    EFFECT_PAGE_MEMBER(reverbType);
    EFFECT_PAGE_MEMBER(reverbPreset);
    EFFECT_PAGE_MEMBER(dialReverbReturn);
    EFFECT_PAGE_MEMBER(textReverbReturn);
    EFFECT_PAGE_MEMBER(dialReverbPan);
    EFFECT_PAGE_MEMBER(textReverbPan);
    EFFECT_PAGE_MEMBER(selectReverb);
    EFFECT_PAGE_MEMBER(stackEffectParam);
#undef EFFECT_PAGE_MEMBER
    // The connections need the members filled in above. The signal's bool is dropped because
    // click() takes no argument, so each emission clicks the selector.
    QObject::connect(chorus, SIGNAL(hadFocus(bool)), selectChorus, SLOT(click()));
    QObject::connect(reverb, SIGNAL(hadFocus(bool)), selectReverb, SLOT(click()));
    // The second chorus frame has no selector of its own, so focus in either frame selects the
    // same chorus block.
    QObject::connect(chorus2, SIGNAL(hadFocus(bool)), selectChorus, SLOT(click()));
}

} // namespace MainEditor_vst_kelta_keltb
