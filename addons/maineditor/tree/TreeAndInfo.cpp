/*
 * Holds three navigation trees in one place, of which the chosen area shows one, above an info
 * label that can be hidden. The setters for the areas meet in switchArea(), which selects one
 * tree, deselects the others and then updates the window's copy area and menu. Modes and refreshes
 * go to all three trees, hidden ones included, while copy and paste reach only the part tree.
 * Saving joins the area number and the trees' own states into one fixed record, and loading
 * restores the trees before it selects one.
 */
#include "addons/maineditor/tree/TreeAndInfo.h"

#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/tree/TreeADFenlink.h"
#include "addons/maineditor/tree/TreeFormParts.h"
#include "addons/maineditor/tree/TreeMultiCommon.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/tree/TreeWindow.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/IPrefsQuery.h"
#include "framework/utilities/EditorSettings.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/labels/CLabelDisplay.h"

#include <cstring>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Where each tree's saved state lies in the panel's record.
constexpr std::size_t AreaOffset = 0;
// Each offset is the one before plus that state's size: 0 + 4 = 4, 4 + 16 = 20, 20 + 28 = 48, and
// 48 + 4 = 52 is the whole record.
constexpr std::size_t CommonOffset = 4;
constexpr std::size_t PartOffset = 20;
constexpr std::size_t ADFenlinkOffset = 48;
// Stops the build when a tree's state changes size, since the offsets above and the records
// already saved would no longer fit.
static_assert(sizeof(TreeMultiCommon::KeepState) == 16 && sizeof(TreePart::KeepState) == 28 &&
              sizeof(TreeADFenlink::KeepState) == 4 &&
              ADFenlinkOffset + 4 == sizeof(TreeAndInfoPanel::KeepState));

// Copies bytes, so Record must be trivially copyable, and offset plus its size must stay within
// the state; neither is checked at run time.
template <class Record> Record readAt(const TreeAndInfoPanel::KeepState& state, std::size_t offset)
{
    Record record;
    std::memcpy(&record, state.data() + offset, sizeof record);
    return record;
}

template <class Record>
void writeAt(TreeAndInfoPanel::KeepState& state, std::size_t offset, const Record& record)
{
    std::memcpy(state.data() + offset, &record, sizeof record);
}

} // namespace

// The panel takes over the window, and the parameter is empty after the move, so the body uses
// m_window. The trees get only a bare pointer to it, and the window must outlive them.
TreeAndInfo::TreeAndInfo(QWidget* parent, std::unique_ptr<TreeWindow> window)
    : TreeAndInfoPanel(parent), m_window(std::move(window))
{
    using namespace TreeForm;
    setObjectName("TreeAndInfo");
    resize(203, 540);
    setFont(formFont("SOREL VJ font 8", 6));
    m_backdrop = subFrame(this, "backdrop", {0, 0, 203, 540});
    m_backdrop->setBackgroundPixmap(picture(":/img/center/srdn_bak_inf.png"));
    m_slideScreenButton = onOff(this, "slideScreenButton", {9, 4, 25, 25});
    m_slideScreenButton->setFocusPolicy(Qt::NoFocus);
    m_slideScreenButton->setCombinedImage(picture(":/img/center/srdn_psw_inf_slide.png"));
    m_slideScreenButton->setnSubImages(2);
    m_slideScreenButton->setnImageCategories(2);
    m_slideScreenButton->setCheckable(true);
    m_infoButton = onOff(this, "infoButton", {7, 451, 11, 13});
    m_infoButton->setFocusPolicy(Qt::NoFocus);
    m_infoButton->setCheckable(true);
    // Checked before toggled is connected below. Connected earlier, this would call infoVisible()
    // while m_info does not exist yet.
    m_infoButton->setChecked(true);
    m_infoButton->setCombinedImage(picture(":/img/center/srdn_nsw_inf_view.png"));
    m_infoButton->setnSubImages(2);
    m_info = new CLabelDisplay_vst_kelta_keltb(this, "info");
    m_info->setGeometry(21, 453, 173, 77);
    m_info->setFont(formFont("SOREL VJ font Ferrow 8", 6));
    m_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_info->setForegroundColor(QColor(255, 255, 255, 255));
    m_info->setLineSpace(1);

    // All three trees sit at the same spot, 31 pixels down, so no more than one should be visible.
    // They have the panel as parent and a unique_ptr as owner; the members go before the base
    // class deletes its children, so each tree is deleted once.
    m_treeMultiCommon = std::make_unique<TreeMultiCommon>(this, m_window.get());
    m_treeMultiCommon->move(0, 31);
    m_treePart = std::make_unique<TreePart>(this, m_window.get());
    m_treePart->move(0, 31);
    m_treeADFenlink = std::make_unique<TreeADFenlink>(this, m_window.get());
    m_treeADFenlink->move(0, 31);
    connect(m_infoButton, &QAbstractButton::toggled, this, &TreeAndInfo::infoVisible);
    // The filter is made in any case but installed only when the window has a target for it.
    m_otherEventFilter = std::make_unique<CTreeOtherEventFilter>(m_window->filterTarget(), nullptr);
    if (m_window->filterTarget() != nullptr)
        installEventFilter(m_otherEventFilter.get());
}

// Defaulted here, where the tree and window types are complete, as unique_ptr needs to delete
// them.
TreeAndInfo::~TreeAndInfo() = default;

QAbstractButton* TreeAndInfo::slideButton() const
{
    return m_slideScreenButton;
}

void TreeAndInfo::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    // Stored before the button is set below, because that can call infoVisible(), which looks up
    // the preferences through it.
    m_memapi = memapi;
    if (memapi == nullptr)
        return;
    memapi->MAPI_assignServer(m_slideScreenButton, -1, -1, -1);
    m_treeMultiCommon->initialize(memapi);
    m_treePart->initialize(memapi);
    m_treeADFenlink->initialize(memapi);
    if (MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = memapi->MAPI_prefs())
        m_infoButton->setChecked(prefs->getProperty(InfoVisiblePreference).toInt() != 0);
}

// Selects one tree and hides the other two. A number that is no area leaves all three as they are.
void TreeAndInfo::selectTree(int area)
{
    switch (area) {
    case CommonArea:
        m_treeMultiCommon->selected(true);
        m_treePart->selected(false);
        m_treeADFenlink->selected(false);
        break;
    case PartArea:
        m_treePart->selected(true);
        m_treeMultiCommon->selected(false);
        m_treeADFenlink->selected(false);
        break;
    case ADFenlinkArea:
        m_treeADFenlink->selected(true);
        m_treeMultiCommon->selected(false);
        m_treePart->selected(false);
        break;
    default:
        break;
    }
}

void TreeAndInfo::switchArea(Area target)
{
    // Choosing the current area again does not select its tree a second time.
    if (m_area == target)
        return;
    selectTree(target);
    // Set before the menu update, as canCopy() and canPaste() answer by the area.
    m_area = target;
    m_window->claimCopyArea();
    m_window->updateMenuEnable();
}

void TreeAndInfo::setMultiCommon()
{
    switchArea(CommonArea);
}

void TreeAndInfo::setPart(int part)
{
    // Coming from another area (or none, as made) the part tree takes its
    // part deselected: the area's selection then shows it once.
    if (m_area != PartArea)
        m_treePart->selected(false);
    m_treePart->setPart(part);
    // Within the part area this returns at once, and the setPart() above is the whole change.
    switchArea(PartArea);
}

void TreeAndInfo::setADFenlink(int part)
{
    // Given before the switch, so that a page made on selection starts with the right part.
    m_treeADFenlink->setPart(part);
    switchArea(ADFenlinkArea);
}

// Hidden trees are told as well, because selectTree() hands over no modes when it shows one later.
void TreeAndInfo::compareMode(bool on)
{
    m_treeMultiCommon->compareMode(on);
    m_treePart->compareMode(on);
    m_treeADFenlink->compareMode(on);
}

void TreeAndInfo::voiceMode(bool on)
{
    m_treeMultiCommon->voiceMode(on);
    m_treePart->voiceMode(on);
    m_treeADFenlink->voiceMode(on);
}

void TreeAndInfo::arpeggioLibraryOpen(bool on)
{
    m_treePart->arpeggioLibraryOpen(on);
}

void TreeAndInfo::waveLibraryOpen(bool on, int element)
{
    m_treePart->waveLibraryOpen(on, element);
}

void TreeAndInfo::forceUpdatesEnabled()
{
    m_treeMultiCommon->setUpdatesEnabled(true);
    m_treePart->setUpdatesEnabled(true);
    m_treeADFenlink->setUpdatesEnabled(true);
}

void TreeAndInfo::refresh()
{
    m_treeMultiCommon->refresh();
    m_treePart->refresh();
    m_treeADFenlink->refresh();
}

// The area test comes first: a part tree hidden behind another area never offers a copy.
bool TreeAndInfo::canCopy()
{
    return m_area == PartArea && m_treePart->canCopy();
}

bool TreeAndInfo::canPaste()
{
    return m_area == PartArea && m_treePart->canPaste();
}

void TreeAndInfo::doCopy()
{
    if (m_area == PartArea)
        m_treePart->doCopy();
}

void TreeAndInfo::doPaste()
{
    if (m_area == PartArea)
        m_treePart->doPaste();
}

// Each tree fills a zeroed state of its own, which is then copied to its place, so a field a tree
// left alone would be stored as 0.
void TreeAndInfo::saveState(KeepState& state) const
{
    writeAt(state, AreaOffset, std::int32_t(m_area));
    TreeMultiCommon::KeepState common{};
    m_treeMultiCommon->saveState(common);
    writeAt(state, CommonOffset, common);
    TreePart::KeepState part{};
    m_treePart->saveState(part);
    writeAt(state, PartOffset, part);
    TreeADFenlink::KeepState audio{};
    m_treeADFenlink->saveState(audio);
    writeAt(state, ADFenlinkOffset, audio);
}

// The trees take their states first, so a page made by the selection opens on its restored tab.
// selectTree() is called directly, not through switchArea(): it runs even when the area is
// unchanged, and the copy area and menu are not touched.
void TreeAndInfo::loadState(const KeepState& state)
{
    m_treeMultiCommon->loadState(readAt<TreeMultiCommon::KeepState>(state, CommonOffset));
    m_treePart->loadState(readAt<TreePart::KeepState>(state, PartOffset));
    m_treeADFenlink->loadState(readAt<TreeADFenlink::KeepState>(state, ADFenlinkOffset));
    m_area = readAt<std::int32_t>(state, AreaOffset);
    selectTree(m_area);
}

// The label follows the button even without a memory interface; the preference is stored only when
// it really changes. Any nonzero stored value counts as visible, so a 2 is left as it is when the
// label is switched on.
void TreeAndInfo::infoVisible(bool on)
{
    m_info->setVisible(on);
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs = m_memapi != nullptr ? m_memapi->MAPI_prefs() : nullptr;
    if (prefs == nullptr || (prefs->getProperty(InfoVisiblePreference).toInt() != 0) == on)
        return;
    prefs->setProperty(InfoVisiblePreference, QVariant(on ? 1 : 0));
    NS_Utilities_vst_kelta_keltb::EditorSettings store;
    prefs->setDefaultPreferences(store);
}

} // namespace MainEditor_vst_kelta_keltb
