/*
 * Builds the two insertion views from row tables, then fetches the created widgets by object name
 * into members, so a name in a table and the name looked up must agree. Blocks A and B of both
 * views go through the same helpers and differ in address prefix, and the part view adds a second
 * stack page for the vocoder. The selectors do not simply follow their view: setVisible, and in
 * the part view a page change too, shows or hides them explicitly. The members stay null until the
 * lookups in the constructor have run, so setVisible relies on a fully constructed view.
 */
#include "addons/maineditor/effect/EffectInsertionViews.h"

#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/effect/EffectPictures.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <QStackedWidget>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Rows of one insertion block: frame, selector, category, type and preset
// on the block prefix.
void appendBlockRows(std::vector<EffectFormRow>& rows, const QString& parent, QChar letter, const QRect& frame,
                     const QString& block, const char* selectorPicture, bool checked)
{
    using S = EffectStyle;
    // The frame name is also the stem of its children's names: letter A gives "insertionEffectA",
    // "insertionEffectACategory" and so on, which takeBlocks spells out in full.
    const QString frameName = QStringLiteral("insertionEffect") + letter;
    const QString parameters = effectParameterList(block);
    // The frame comes first, as the following rows name it as their parent.
    rows.push_back({S::FocusFrame, frameName, parent, frame});
    rows.push_back({S::Selector, QStringLiteral("selectInsertionEffect") + letter, frameName, {1, 0, 138, 13},
                    selectorPicture, {}, {}, checked});
    // The undo lists run down the chain: the category covers type, preset number and parameters,
    // the type covers preset number and parameters, the preset only the parameters.
    rows.push_back({S::CategoryLabel, frameName + QStringLiteral("Category"), frameName, {9, 25, 99, 12}, {},
                    block + QStringLiteral("/kCategoryIndex"),
                    block + QStringLiteral("/kTypeIndex;") + block + QStringLiteral("/kTemplateNumber;") + parameters});
    rows.push_back({S::TypeList, frameName + QStringLiteral("Type"), frameName, {1, 44, 124, 17}, {},
                    block + QStringLiteral("/kTypeIndex"), block + QStringLiteral("/kTemplateNumber;") + parameters});
    rows.push_back({S::PresetList, frameName + QStringLiteral("Preset"), frameName, {1, 66, 124, 17}, {},
                    block + QStringLiteral("/kTemplateNumber"), parameters});
}

void appendBlocks(std::vector<EffectFormRow>& rows, const QString& parent, const QString& blockA, const QString& blockB)
{
    // Block A ends at y 86 and block B starts at 109; the connection list that each form adds at y
    // 88 with height 17 ends at 105 and so fits the gap.
    appendBlockRows(rows, parent, QLatin1Char('A'), {0, 2, 139, 84}, blockA, ":/img/editor/srdn_nsw_efc_ins_a.png",
                    true);
    appendBlockRows(rows, parent, QLatin1Char('B'), {0, 109, 139, 86}, blockB, ":/img/editor/srdn_nsw_efc_ins_b.png",
                    false);
}

QString vocoderParameters()
{
    QStringList addresses;
    // effectParameterList stops at sixteen, so this list of 32 is built here; the bound is
    // inclusive and the join leaves no trailing semicolon.
    for (int n = 1; n <= 32; ++n)
        addresses << QStringLiteral("FEkVoiceInsertionParam16/kParameter%1").arg(n);
    return addresses.join(QLatin1Char(';'));
}

EffectFormSpec partInsertionFormSpec()
{
    using S = EffectStyle;
    EffectFormSpec spec{"EffectPartInsertion", {139, 195}, nullptr, true, {}};
    auto& rows = spec.rows;
    // The two picture frames below must keep their order: showSelectors takes page 0 for the
    // blocks and page 1 for the vocoder.
    rows.push_back({S::Stack, "stackInsertionVocoder", {}, {0, 0, 139, 195}});
    rows.push_back({S::PictureFrame, "insertionBackground", "stackInsertionVocoder", {0, 0, 139, 195},
                    ":/img/editor/srdn_bak_ins_efc_par_com.png"});
    appendBlocks(rows, QStringLiteral("insertionBackground"), QStringLiteral("FE00kVoiceInsertionBlockParam16"),
                 QStringLiteral("FE01kVoiceInsertionBlockParam16"));
    rows.push_back({S::PictureFrame, "vocoderBackground", "stackInsertionVocoder", {0, 0, 139, 195},
                    ":/img/editor/srdn_bak_ins_vcd_par_com.png"});
    rows.push_back({S::FocusFrame, "vocoder", "vocoderBackground", {0, 2, 139, 84}});
    rows.push_back({S::Selector, "selectVocoder", "vocoder", {1, 0, 138, 13}, ":/img/editor/srdn_nsw_efc_voco.png", {},
                    {}, true});
    rows.push_back({S::VocoderList, "vocoderType", "vocoder", {1, 44, 124, 17}, {},
                    "FEkVoiceInsertionParam16/kTypeIndex", vocoderParameters()});
    // An empty parent puts the connection list on the root, outside the stack, so switching pages
    // does not hide it.
    rows.push_back({S::ConnectList, "insertionEffectConnectType", {}, {45, 88, 94, 17}, {},
                    "FEkVoiceInsertionParam8/kConnectType"});
    return spec;
}

EffectFormSpec adInsertionFormSpec()
{
    // No stack here: the picture belongs to the form itself and the blocks sit directly on the
    // root.
    EffectFormSpec spec{"EffectADInsertion", {139, 195}, ":/img/editor/srdn_bak_ins_efc_ad_fenlink_com.png", true, {}};
    appendBlocks(spec.rows, {}, QStringLiteral("0000kMultiInsertionBlockParam16"),
                 QStringLiteral("0001kMultiInsertionBlockParam16"));
    spec.rows.push_back({EffectStyle::ConnectList, "insertionEffectConnectType", {}, {45, 88, 94, 17}, {},
                         "00kMultiCommonParam8/kAnalogInsertionConnectType"});
    return spec;
}

template <class T> void takeChild(const QWidget* view, T*& member, const char* name)
{
    // The member's type selects the class to search for, so both the name and the widget class of
    // the row's style must match; otherwise findChild yields null. The search covers nested
    // children too.
    member = view->findChild<T*>(QLatin1String(name));
}

void setShown(QWidget* widget, bool shown, bool raise)
{
    // Raising applies only to a widget being shown; a hidden one keeps its place among its
    // siblings.
    widget->setVisible(shown);
    if (shown && raise)
        widget->raise();
}

} // namespace

void InsertionBlocksForm::takeBlocks(QWidget* view)
{
    takeChild(view, insertionEffectA, "insertionEffectA");
    takeChild(view, selectInsertionEffectA, "selectInsertionEffectA");
    takeChild(view, insertionEffectACategory, "insertionEffectACategory");
    takeChild(view, insertionEffectAType, "insertionEffectAType");
    takeChild(view, insertionEffectAPreset, "insertionEffectAPreset");
    takeChild(view, insertionEffectB, "insertionEffectB");
    takeChild(view, selectInsertionEffectB, "selectInsertionEffectB");
    takeChild(view, insertionEffectBCategory, "insertionEffectBCategory");
    takeChild(view, insertionEffectBType, "insertionEffectBType");
    takeChild(view, insertionEffectBPreset, "insertionEffectBPreset");
    takeChild(view, insertionEffectConnectType, "insertionEffectConnectType");
    // click() takes no argument, so the signal's bool is dropped and each emission clicks,
    // whatever value it carries.
    QObject::connect(insertionEffectA, SIGNAL(hadFocus(bool)), selectInsertionEffectA, SLOT(click()));
    QObject::connect(insertionEffectB, SIGNAL(hadFocus(bool)), selectInsertionEffectB, SLOT(click()));
}

EffectPartInsertion::EffectPartInsertion(QWidget* parent) : CBgFrame_vst_kelta_keltb(parent)
{
    buildEffectForm(this, partInsertionFormSpec());
    takeBlocks(this);
    takeChild(this, stackInsertionVocoder, "stackInsertionVocoder");
    takeChild(this, insertionBackground, "insertionBackground");
    takeChild(this, vocoderBackground, "vocoderBackground");
    takeChild(this, vocoder, "vocoder");
    takeChild(this, selectVocoder, "selectVocoder");
    takeChild(this, vocoderType, "vocoderType");
    connect(vocoder, SIGNAL(hadFocus(bool)), selectVocoder, SLOT(click()));
    // The page is chosen before the connection is made, so this call cannot run
    // updateInsertionVocoder during construction.
    stackInsertionVocoder->setCurrentIndex(0);
    connect(stackInsertionVocoder, &QStackedWidget::currentChanged, this, &EffectPartInsertion::updateInsertionVocoder,
            Qt::DirectConnection);
}

// The stack goes with the view's children; its last page changes must not
// reach this half-destroyed view.
EffectPartInsertion::~EffectPartInsertion()
{
    // Child widgets are deleted by the QWidget destructor, after this body, so the stack still
    // exists here.
    disconnect(stackInsertionVocoder, nullptr, this, nullptr);
}

void EffectPartInsertion::setVisible(bool visible)
{
    CBgFrame_vst_kelta_keltb::setVisible(visible);
    // Passes on the requested state rather than isVisible(), which stays false while a parent is
    // hidden.
    showSelectors(visible, true);
}

void EffectPartInsertion::updateInsertionVocoder()
{
    // A page change keeps the stacking order, hence no raise. With the view hidden, isVisible() is
    // false and the new page's selectors stay hidden as well.
    showSelectors(isVisible(), false);
}

void EffectPartInsertion::showSelectors(bool visible, bool raise)
{
    // Selectors of the page not in front are hidden whatever the view's state. Showing the view on
    // page 1, for example, hides A and B and raises the vocoder selector. Any other index, such as
    // -1 for an empty stack, changes nothing.
    switch (stackInsertionVocoder->currentIndex()) {
    case 1:
        selectInsertionEffectA->hide();
        selectInsertionEffectB->hide();
        setShown(selectVocoder, visible, raise);
        break;
    case 0:
        setShown(selectInsertionEffectA, visible, raise);
        setShown(selectInsertionEffectB, visible, raise);
        selectVocoder->hide();
        break;
    default:
        break;
    }
}

void EffectPartInsertion::voiceMode(bool voice)
{
    // Only the vocoder page's picture changes; the table starts it with the picture used when
    // voice is false.
    vocoderBackground->setBackgroundPixmap(EffectPictures::picture(
        voice ? QStringLiteral(":/img/editor/srdn_bak_ins_vcd_voi_com.png")
              : QStringLiteral(":/img/editor/srdn_bak_ins_vcd_par_com.png")));
}

EffectADInsertion::EffectADInsertion(QWidget* parent) : CBgFrame_vst_kelta_keltb(parent)
{
    buildEffectForm(this, adInsertionFormSpec());
    takeBlocks(this);
}

void EffectADInsertion::setVisible(bool visible)
{
    // Without pages both selectors take the view's state directly. They are raised only after the
    // base class has shown the view, B last, so B lies above A if they are siblings.
    selectInsertionEffectA->setVisible(visible);
    selectInsertionEffectB->setVisible(visible);
    CBgFrame_vst_kelta_keltb::setVisible(visible);
    if (visible) {
        selectInsertionEffectA->raise();
        selectInsertionEffectB->raise();
    }
}

} // namespace MainEditor_vst_kelta_keltb
