/*
 * Builds two views from tables of form rows and swaps the arrow pictures on their output buttons.
 * A constructor hands its rows to buildEffectForm, which creates the widgets, then finds the
 * buttons by object name and gives them the off arrows. Afterwards setElementSw compares the new
 * switch state with the stored one and changes the pictures when they differ. Rows and lookups are
 * linked by object name, so a name changed in a table has to change in the lookup too.
 */
#include "addons/maineditor/effect/EffectElementOutViews.h"

#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/effect/EffectPictures.h"

#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"

namespace MainEditor_vst_kelta_keltb {

namespace {

constexpr const char* GreenOff = ":/img/editor/srdn_efc_arw_gre_off.png";
constexpr const char* BlueOff = ":/img/editor/srdn_efc_arw_blu_off.png";

struct OutputColumn {
    const char* suffix;
    int x;
    int value;
    const char* formPicture; // the form gives only A and B a picture
};

// The position in this table is the column index that outputRow and OutputArrows use, so the order
// must match the paths there. The value is separate from it: Thru is column 2 but has the value 0.
constexpr OutputColumn OutputColumns[] = {{"A", 2, 1, GreenOff}, {"B", 16, 2, BlueOff}, {"Thru", 30, 0, nullptr}};

// The three buttons share one address and differ in their on value. The group's frame row has to
// be appended first, since buildEffectForm puts a row whose parent name it has not met yet on the
// root.
void appendOutputButtons(std::vector<EffectFormRow>& rows, const QString& group, const QString& stem,
                         const QString& address)
{
    for (const OutputColumn& column : OutputColumns)
        rows.push_back({EffectStyle::OutputButton, stem + QLatin1String(column.suffix), group, {column.x, 1, 11, 13},
                        column.formPicture != nullptr ? QString::fromLatin1(column.formPicture) : QString(),
                        address, {}, false, column.value});
}

EffectFormSpec normalFormSpec()
{
    EffectFormSpec spec{"EffectElementOutNormal", {71, 221}, ":/img/editor/srdn_bak_efc_out_par_com.png", true, {}};
    QStringList switches;
    // The eight addresses run from FE00 to FE07 and are joined with semicolons, because one widget
    // holds all eight switches.
    for (int element = 0; element < EffectElementOutNormal::ElementCount; ++element)
        switches << QStringLiteral("FE0%1kVoiceElementParam8/kElementAssign").arg(element);
    spec.rows.push_back({EffectStyle::ElementSwitches, "btnsElementSw", {}, {3, 50, 15, 140}, {},
                         switches.join(QLatin1Char(';'))});
    // Names count from 1 and addresses from 0: n = 3 gives the frame elementOutBtnGroup3 at y 50 +
    // 18 * 2 = 86 and the button btnElementOut3A, whose address starts with FE02.
    for (int n = 1; n <= EffectElementOutNormal::ElementCount; ++n) {
        const QString group = QStringLiteral("elementOutBtnGroup%1").arg(n);
        spec.rows.push_back({EffectStyle::Frame, group, {}, {27, 50 + 18 * (n - 1), n == 1 ? 47 : 43, 22}});
        appendOutputButtons(spec.rows, group, QStringLiteral("btnElementOut%1").arg(n),
                            QStringLiteral("FE0%1kVoiceElementParam8/kInsertionEffectSwitch").arg(n - 1));
    }
    return spec;
}

EffectFormSpec drumFormSpec()
{
    using S = EffectStyle;
    EffectFormSpec spec{"EffectElementOutDrum", {71, 221}, ":/img/editor/srdn_bak_efc_out_drum.png", true, {}};
    auto& rows = spec.rows;
    rows.push_back({S::ElementSwitch, "btnElementSw", {}, {3, 50, 15, 15}, ":/img/editor/srdn_nsw_efc_element.png",
                    "FCkVoiceElementParam8/kElementAssign"});
    rows.push_back({S::Frame, "elementOutBtnGroup", {}, {27, 50, 47, 15}});
    appendOutputButtons(rows, QStringLiteral("elementOutBtnGroup"), QStringLiteral("btnElementOut"),
                        QStringLiteral("FCkVoiceElementParam8/kInsertionEffectSwitch"));
    rows.push_back({S::DrumKeyText, "textDrumKey", {}, {18, 76, 52, 10}, {}, "00kEditorState/kSelectElement"});
    rows.push_back({S::LevelDial, "dialChorusSend", {}, {11, 118, 23, 23}, {}, "FCkVoiceElementParam8/kChorusSendLevel"});
    rows.push_back({S::LevelDial, "dialReverbSend", {}, {11, 161, 23, 23}, {}, "FCkVoiceElementParam8/kReverbSendLevel"});
    rows.push_back({S::ValueText, "textChorusSend", {}, {32, 118, 25, 10}, {}, "FCkVoiceElementParam8/kChorusSendLevel"});
    rows.push_back({S::ValueText, "textReverbSend", {}, {32, 161, 25, 10}, {}, "FCkVoiceElementParam8/kReverbSendLevel"});
    return spec;
}

// findChild searches the whole subtree, which it has to, as the buttons are children of the group
// frame and not of the view. A stem that matches no row leaves null entries, and apply uses the
// entries without a check.
std::array<CRadioButton_vst_kelta_keltb*, 3> outputRow(const QWidget* view, const QString& stem)
{
    std::array<CRadioButton_vst_kelta_keltb*, 3> row{};
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] =
            view->findChild<CRadioButton_vst_kelta_keltb*>(stem + QLatin1String(OutputColumns[column].suffix));
    return row;
}

} // namespace

// Indexed by switch state, then by column. The off arrow of Thru reaches its button through this
// table, as the form row carries no picture for it.
OutputArrows::OutputArrows()
{
    const char* paths[2][3] = {{GreenOff, BlueOff, ":/img/editor/srdn_efc_arw_ore_off.png"},
                               {":/img/editor/srdn_efc_arw_gre_on.png", ":/img/editor/srdn_efc_arw_blu_on.png",
                                ":/img/editor/srdn_efc_arw_ore_on.png"}};
    for (int on = 0; on < 2; ++on)
        for (int column = 0; column < 3; ++column)
            m_arrows[on][column] = EffectPictures::picture(QString::fromLatin1(paths[on][column]));
}

void OutputArrows::apply(const std::array<CRadioButton_vst_kelta_keltb*, 3>& row, bool on) const
{
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column]->setCombinedImage(m_arrows[on][column]);
}

EffectElementOutNormal::EffectElementOutNormal(QWidget* parent) : CBgFrame_vst_kelta_keltb(parent)
{
    buildEffectForm(this, normalFormSpec());
    // The form must exist before this lookup. The off arrows agree with m_switches, which starts
    // all false, so the first switch-on counts as a change.
    for (int element = 0; element < ElementCount; ++element) {
        m_outputs[element] = outputRow(this, QStringLiteral("btnElementOut%1").arg(element + 1));
        m_arrows.apply(m_outputs[element], false);
    }
}

void EffectElementOutNormal::setElementSw(int element, bool on)
{
    if (element < 0 || element >= ElementCount || m_switches[element] == on)
        return;
    m_switches[element] = on;
    m_arrows.apply(m_outputs[element], on);
}

EffectElementOutDrum::EffectElementOutDrum(QWidget* parent) : CBgFrame_vst_kelta_keltb(parent)
{
    buildEffectForm(this, drumFormSpec());
    m_outputs = outputRow(this, QStringLiteral("btnElementOut"));
    m_arrows.apply(m_outputs, false);
    textDrumKey = findChild<CTextSlider_vst_kelta_keltb*>(QStringLiteral("textDrumKey"));
    dialChorusSend = findChild<CPopupDial_vst_kelta_keltb*>(QStringLiteral("dialChorusSend"));
    textChorusSend = findChild<CTextSlider_vst_kelta_keltb*>(QStringLiteral("textChorusSend"));
    dialReverbSend = findChild<CPopupDial_vst_kelta_keltb*>(QStringLiteral("dialReverbSend"));
    textReverbSend = findChild<CTextSlider_vst_kelta_keltb*>(QStringLiteral("textReverbSend"));
}

void EffectElementOutDrum::setElementSw(bool on)
{
    if (m_switch == on)
        return;
    m_switch = on;
    m_arrows.apply(m_outputs, on);
}

void EffectElementOutDrum::setEffectSendVisible(bool visible)
{
    // The list type is spelled out because dials and texts are different classes, from which a
    // plain braced list could not deduce one type.
    for (QWidget* send : std::initializer_list<QWidget*>{dialChorusSend, textChorusSend, dialReverbSend, textReverbSend})
        send->setVisible(visible);
}

} // namespace MainEditor_vst_kelta_keltb
