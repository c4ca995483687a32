/*
 * Runs a navigation tree with a single page that is made late. Part, compare mode and effect tab
 * may arrive before the page exists, so they are kept in members and handed over when selected()
 * first has the page made; from then on changes go straight to it. The window supplies the page
 * maker, the voice mode and the place where the page is edited. The page pointer is tested before
 * use because it stays null until then and clears itself if the page is deleted elsewhere.
 */
#include "addons/maineditor/tree/TreeADFenlink.h"

#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/pages/CPartEditor.h"
#include "addons/maineditor/tree/TreeFormParts.h"
#include "addons/maineditor/tree/TreePageMaker.h"
#include "addons/maineditor/tree/TreeSupport.h"
#include "addons/maineditor/tree/TreeWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/utilities/BitmapFonts.h"
#include "widgets/buttons/COnOffButton.h"

using namespace MainEditor_vst_kelta_keltb::TreeForm;

namespace {

// The tree's one tab and one entry are always the chosen ones: drawn lit,
// as the other trees draw their chosen tab and current page, and unlit
// only while pressed.
COnOffButton_vst_kelta_keltb* chosenButton(CBgFrame_vst_kelta_keltb* form, const char* name, const QRect& geometry,
                                           const char* strip)
{
    COnOffButton_vst_kelta_keltb* button = onOff(form, name, geometry);
    // Not checkable, so a click cannot leave the button in another state; the swapped pair of
    // sub-images gives the lit look at rest.
    button->setCheckable(false);
    button->setnSubImages(2);
    button->setimagesSwapped(true);
    button->setCombinedImage(picture(strip));
    return button;
}

} // namespace

void Ui_TreeADFenlink::setupUi(CBgFrame_vst_kelta_keltb* form)
{
    prepareForm(form, "TreeADFenlink", ":/img/center/srdn_bak_inf_ad_fenlink.png");
    selectADFenlink = chosenButton(form, "selectADFenlink", {23, 44, 28, 13}, ":/img/center/srdn_nsw_inf_tab_on_ad.png");
    selectADFenlinkEffect = chosenButton(form, "selectADFenlinkEffect", {64, 43, 139, 17},
                                         ":/img/center/srdn_txt_inf_effect_on.png");
    QMetaObject::connectSlotsByName(form);
}

namespace MainEditor_vst_kelta_keltb {

TreeADFenlink::TreeADFenlink(QWidget* parent, TreeWindow* window)
    : CBgFrame_vst_kelta_keltb(parent), m_window(window), m_filters(this, window)
{
    // Must come first: it sets the two button pointers used below.
    setupUi(this);
    for (QAbstractButton* button : {selectADFenlink, selectADFenlinkEffect})
        TreeSupport::slideOnPress(this, button, m_window);
    selectADFenlink->installEventFilter(m_filters.radio.get());
    selectADFenlinkEffect->installEventFilter(m_filters.radio.get());
}

// The QPointer does not own the page, so it is deleted by hand. The body runs before the members
// are destroyed, so the filters installed on the page are still alive when it goes. If the page is
// already gone the pointer is null and the delete does nothing.
TreeADFenlink::~TreeADFenlink()
{
    delete m_effectPage.data();
}

// Makes the page at most once while it lives; later calls return at the first test. With no window
// or page maker nothing is made, and the next selection tries again.
void TreeADFenlink::createADFenlinkEffect()
{
    if (m_effectPage != nullptr || m_window == nullptr || m_window->pageMaker() == nullptr)
        return;
    m_effectPage = m_window->pageMaker()->makePage(TreePage::ADFenlinkEffect);
    if (m_effectPage == nullptr)
        return;
    NS_Utilities_vst_kelta_keltb::adjustFont(m_effectPage);
    TreeSupport::installFilterBelow(m_effectPage, m_filters.edit.get());
    // Without a memory interface the page is made unbound, and initialize() binds it later.
    if (m_memapi != nullptr) {
        m_effectPage->initialize(m_memapi);
        if (auto* partPage = dynamic_cast<CPartEditor_vst_kelta_keltb*>(m_effectPage.data()))
            partPage->setPart(m_part);
    }
    updateEditFlag();
    // compareMode() passes on changes only, so a page made while compare is already on has to be
    // told here.
    if (m_compare)
        m_effectPage->compareMode(true);
    // Brings back the tab that loadState() or an earlier page left in m_effectSelect.
    m_window->pageMaker()->setEffectSelect(*m_effectPage, m_effectSelect);
}

void TreeADFenlink::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    using MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    m_memapi = memapi;
    if (memapi == nullptr)
        return;
    // Needed only when the page was made before the interface came; otherwise the page is bound as
    // it is made.
    if (m_effectPage != nullptr)
        m_effectPage->initialize(memapi);
    m_editFlags.create(*memapi, this);
    updateEditFlag();
}

void TreeADFenlink::updateEditFlag()
{
    m_editFlags.show(m_currentEditor, m_window->isVoiceMode());
}

void TreeADFenlink::refresh()
{
    if (m_effectPage != nullptr)
        m_effectPage->refresh();
}

void TreeADFenlink::setPart(int part)
{
    // m_part starts at -1, so a first setPart(0) gets through and a second one stops here.
    if (part == m_part)
        return;
    m_part = part;
    // With no page the cast gives null and the part is just remembered.
    if (auto* partPage = dynamic_cast<CPartEditor_vst_kelta_keltb*>(m_effectPage.data()))
        partPage->setPart(part);
}

void TreeADFenlink::compareMode(bool on)
{
    if (on == m_compare)
        return;
    m_compare = on;
    if (m_effectPage != nullptr)
        m_effectPage->compareMode(on);
}

// The argument is ignored: updateEditFlag() asks the window, which must already be in the new
// mode.
void TreeADFenlink::voiceMode(bool)
{
    updateEditFlag();
}

void TreeADFenlink::selected(bool checked)
{
    if (!checked) {
        // Takes the tab from the page before hiding, so the remembered value follows what was
        // chosen on the page.
        if (m_effectPage != nullptr && m_window->pageMaker() != nullptr)
            m_effectSelect = m_window->pageMaker()->effectSelect(*m_effectPage);
        hide();
        return;
    }
    show();
    repaint();
    // Until the window has finished starting up the tree is shown without a page; it takes another
    // selected(true) afterwards to make one.
    if (m_window != nullptr && m_window->isPostInitialized()) {
        createADFenlinkEffect();
        m_currentEditor = m_effectPage;
        m_window->edit(m_currentEditor);
    }
}

void TreeADFenlink::saveState(KeepState& state) const
{
    // A living page knows the current tab; the remembered one serves only when it cannot be asked.
    state.effectSelect = m_effectPage != nullptr && m_window->pageMaker() != nullptr
                             ? m_window->pageMaker()->effectSelect(*m_effectPage)
                             : m_effectSelect;
}

void TreeADFenlink::loadState(const KeepState& state)
{
    if (state.effectSelect == m_effectSelect)
        return;
    // Kept even without a page, for createADFenlinkEffect() to apply.
    m_effectSelect = state.effectSelect;
    if (m_effectPage != nullptr && m_window->pageMaker() != nullptr)
        m_window->pageMaker()->setEffectSelect(*m_effectPage, state.effectSelect);
}

} // namespace MainEditor_vst_kelta_keltb
