/*
 * Runs the audio-input mixer as two selectable strips whose checked select button is the source of
 * the selection. A user's choice goes through partSelect to the host, while the host's own choice
 * arrives through setMultiCommon or setPart; both paths end in updateSelect, which derives the
 * highlights from the buttons. The base class holds this shared behaviour, and the two subclasses
 * supply a layout table, the strip and the binding. Construction has two stages: the subclass
 * constructor calls build(), and initialize later binds the finished widgets to the memory
 * interface.
 */
#include "addons/maineditor/mixer/MixerADFenlinkPanel.h"

#include "addons/maineditor/constants/HeaderConstants.h"
#include "addons/maineditor/mixer/CMixerPartSelect.h"
#include "addons/maineditor/mixer/MixerADFenlinkBar.h"
#include "addons/maineditor/mixer/MixerCompareMask.h"
#include "addons/maineditor/mixer/MixerForm.h"
#include "addons/maineditor/mixer/MixerForms.h"
#include "addons/maineditor/mixer/MixerHighlight.h"
#include "addons/maineditor/mixer/MixerPictures.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QLabel>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The mask leaves the bottom row free, where the mixing mixer's button lies.
constexpr QRect AudioInputMaskRect(0, 0, 805, 507);

constexpr int AudioInputStripX = 2;
constexpr int AudioInputStripY = 70;

constexpr const char* AudioInputLargeWideOnly[] = {"masterEffectType", "sliderLevel", "textLevel"};

} // namespace

// Creates no widgets: build() calls the pure virtual createStrip, which cannot reach the subclass
// while this constructor runs. The layout is copied, but its form is a reference and its names are
// pointers, so the tables behind them must outlive the panel.
MixerADFenlinkPanel::MixerADFenlinkPanel(QWidget* parent, MixerHost* host, const Layout& layout)
    : MixerPanel(parent), m_host(host), m_layout(layout), m_stretched(layout.stretched)
{
}

MixerADFenlinkPanel::~MixerADFenlinkPanel() = default;

void MixerADFenlinkPanel::build()
{
    m_mask = new QLabel(this);
    m_mask->hide();
    buildForm(this, m_layout.form);
    // One of each wide and narrow pair is hidden below to match the starting layout. The small
    // panel starts with stretched false, so backgroundOP and selectOP are hidden while backgroundS
    // and selectS are left alone.
    m_wideBackground = formWidget<CExpress>(this, m_layout.wideBackground.name);
    m_narrowBackground = formWidget<CExpress>(this, m_layout.narrowBackground.name);
    m_wideHighlight = formWidget<CExpress>(this, m_layout.wideHighlight);
    m_narrowHighlight = formWidget<CExpress>(this, m_layout.narrowHighlight);
    m_common = formWidget<QWidget>(this, "frameMultiCommon");
    (m_stretched ? m_narrowBackground : m_wideBackground)->hide();
    (m_stretched ? m_narrowHighlight : m_wideHighlight)->hide();

    // The common frame serves as the click area, and the button is a child of the panel rather
    // than of that frame, so its position is the frame's plus an offset. Being a sibling of the
    // mask also lets raise() lift it above the mask later.
    m_commonButton = new CMixerPartSelect(this, m_common, QStringLiteral("G"),
                                          QStringLiteral(":/img/mixer/srdn_nsw_mixr_select_s.png"), m_common->x() + 1,
                                          m_common->y() + 6);
    m_commonButton->setEditFlagType(CMixerPartSelect::FileEditFlag);
    connect(m_commonButton, &CMixerPartSelect::selectRequested, this, &MixerADFenlinkPanel::partSelect);
    m_strip = createStrip(AudioInputStripX, AudioInputStripY);
    m_partButton = new CMixerPartSelect(this, m_strip, QStringLiteral("AD"),
                                        QStringLiteral(":/img/mixer/srdn_nsw_mixr_select_l.png"), m_strip->x() + 1,
                                        m_strip->y() + 6);
    connect(m_partButton, &CMixerPartSelect::selectRequested, this, &MixerADFenlinkPanel::partSelect);
}

void MixerADFenlinkPanel::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    m_memapi = memapi;
    if (m_memapi == nullptr)
        return;
    bindPanel();
    m_strip->initialize(m_memapi);
    // This mixer has a single part, 0; the strip already has its memory interface from the line
    // before, so the binding is made here.
    m_strip->setPart(0);
    m_editFlagNotifier =
        CSimpleNotifier::Create(*m_memapi, this, QStringLiteral("FEkEditFlag/kAll"), 0, SLOT(updateEditFlag()));
    // Shows the flag's present value at once instead of waiting for its first change.
    updateEditFlag();
}

// Called for a selection made elsewhere, so unlike partSelect it does not report back to the host.
void MixerADFenlinkPanel::setMultiCommon()
{
    if (!m_commonButton->isChecked())
        m_commonButton->setChecked(true);
    updateSelect();
}

void MixerADFenlinkPanel::setPart(int part)
{
    if (part != 0)
        return;
    if (!m_partButton->isChecked())
        m_partButton->setChecked(true);
    updateSelect();
}

void MixerADFenlinkPanel::partSelect()
{
    // The host is told first and the highlights follow from the buttons afterwards, so they are
    // right whether or not the host calls back into this panel.
    if (m_commonButton->isChecked())
        m_host->selectMultiCommon(false);
    else if (m_partButton->isChecked())
        m_host->selectADFenlink(0, false);
    updateSelect();
}

void MixerADFenlinkPanel::updateSelect()
{
    const bool common = m_commonButton->isChecked();
    if (showHighlight(m_wideHighlight, m_narrowHighlight, m_stretched, common))
        m_common->repaint();
    // The common button takes precedence, so the two strips are never highlighted together, even
    // if both buttons were checked for a moment.
    m_strip->select(!common && m_partButton->isChecked());
}

void MixerADFenlinkPanel::stretch(bool stretched)
{
    if (stretched == m_stretched)
        return;
    m_stretched = stretched;
    showLayout(m_wideBackground, m_narrowBackground, stretched);
    // The highlight pair is swapped only while the common strip is selected; otherwise a layout
    // change would bring up a highlight on an unselected strip.
    if (m_commonButton->isChecked())
        showLayout(m_wideHighlight, m_narrowHighlight, stretched);
    // These controls are looked up inside the common frame, not the whole panel: the large strip
    // has its own sliderLevel and textLevel, which its stretch() handles. The small panel's list
    // is empty.
    for (const char* name : m_layout.wideOnly)
        formWidget<QWidget>(m_common, name)->setVisible(stretched);
    m_strip->stretch(stretched);
    update();
}

void MixerADFenlinkPanel::voiceMode(bool on)
{
    m_voiceMode = on;
    // Both backgrounds get their new picture, the hidden one too, so a later stretch() needs no
    // knowledge of the voice mode. The lambda keeps only the path pointer, which refers to a
    // string literal and stays valid.
    for (const auto& [element, background] :
         {std::pair{m_wideBackground, m_layout.wideBackground}, std::pair{m_narrowBackground, m_layout.narrowBackground}})
        element->setBackgroundAtPaint([path = on ? background.voicePicture : background.multiPicture] {
            return MixerPictures::picture(QString::fromLatin1(path));
        });
    stripVoiceMode(on);
}

void MixerADFenlinkPanel::multiCompareMode(bool on)
{
    // Hidden first in both cases, so switching off needs no further step and switching on sets the
    // mask up before it is shown again.
    m_mask->hide();
    if (on) {
        coverWithCompareMask(m_mask, AudioInputMaskRect, MultiCompareColor,
                             formWidget<CExpress>(this, m_layout.maskHueFrom)->colorConversionHue());
        // The order matters: coverWithCompareMask has just raised the mask, so the buttons must be
        // raised after it to stay visible and clickable.
        m_commonButton->compareMode(true);
        m_commonButton->raise();
        m_partButton->compareMode(true);
        m_partButton->raise();
        m_mask->show();
    } else {
        m_commonButton->compareMode(false);
        m_partButton->compareMode(false);
    }
    m_host->disableKeyEvent(this, on, AudioInputMaskRect);
}

void MixerADFenlinkPanel::updateEditFlag()
{
    if (m_editFlagNotifier != nullptr)
        m_commonButton->setEditFlag(m_editFlagNotifier->getValue() != 0);
}

void MixerADFenlinkPanel::setFocusSelect()
{
    // With neither button checked, the focus stays where it is.
    if (m_commonButton->isChecked())
        m_commonButton->setFocus(Qt::OtherFocusReason);
    else if (m_partButton->isChecked())
        m_partButton->setFocus(Qt::OtherFocusReason);
}

// --- The two layouts ----------------------------------------------------------------

MixerADFenlinkS::MixerADFenlinkS(QWidget* parent, MixerHost* host)
    : MixerADFenlinkPanel(parent, host,
                          {MixerForms::ADFenlinkS,
                           {"backgroundOP", ":/img/mixer/srdn_bak_adfenlink_mix_op.png",
                            ":/img/mixer/srdn_bak_voi_adfenlink_mix_op.png"},
                           {"backgroundS", ":/img/mixer/srdn_bak_adfenlink_mix_s.png",
                            ":/img/mixer/srdn_bak_voi_adfenlink_mix_s.png"},
                           "selectOP",
                           "selectS",
                           "backgroundS",
                           false,
                           {}})
{
    // Called here rather than in the base constructor, so that createStrip resolves to this class.
    build();
}

MixerADFenlinkBar* MixerADFenlinkS::createStrip(int x, int y)
{
    return new MixerADFenlinkSBar(this, x, y);
}

void MixerADFenlinkS::bindPanel()
{
    memapi()->MAPI_assignServer(this, 0, -1, -1);
}

MixerADFenlinkL::MixerADFenlinkL(QWidget* parent, MixerHost* host)
    : MixerADFenlinkPanel(parent, host,
                          {MixerForms::ADFenlinkL,
                           {"backgroundL", ":/img/mixer/srdn_bak_adfenlink_mix_l.png",
                            ":/img/mixer/srdn_bak_voi_adfenlink_mix_l.png"},
                           {"backgroundM", ":/img/mixer/srdn_bak_adfenlink_mix_m.png",
                            ":/img/mixer/srdn_bak_voi_adfenlink_mix_m.png"},
                           "selectL",
                           "selectM",
                           "backgroundL",
                           true,
                           AudioInputLargeWideOnly})
{
    build();
}

MixerADFenlinkBar* MixerADFenlinkL::createStrip(int x, int y)
{
    return new MixerADFenlinkLBar(this, x, y);
}

void MixerADFenlinkL::bindPanel()
{
    // Only the common frame is bound here; the strip makes its own binding in setPart, which
    // initialize calls afterwards.
    memapi()->MAPI_assignServer(commonStrip(), -1, -1, -1);
    for (const char* name : {"chorusType", "reverbType", "masterEffectType"})
        host()->setEffectCategoryTypeList(formWidget<CVPopup_vst_kelta_keltb>(commonStrip(), name), memapi(), 0);
}

void MixerADFenlinkL::stripVoiceMode(bool on)
{
    // The cast holds because this class's createStrip makes nothing but a MixerADFenlinkLBar.
    static_cast<MixerADFenlinkLBar*>(strip())->voiceMode(on);
}

} // namespace MainEditor_vst_kelta_keltb
