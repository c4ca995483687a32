/*
 * Makes pages and runs their special actions from the table of page rows. makePage builds the page
 * and stores its kind on it as a property; the other calls read that back through kindOf, look up
 * the row and act only if it offers the feature. Pages therefore need no common interface for tabs
 * or markers.
 */
#include "addons/maineditor/pagemaker/TablePageMaker.h"

#include "addons/maineditor/effect/EffectSuperClass.h"
#include "addons/maineditor/pagemaker/TreePageRows.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/partcommon/PartPageWindow.h"

#include "widgets/frames/CExpress.h"

#include <QVariant>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The dynamic property that carries a made page's kind.
constexpr const char* KindProperty = "treePageKind";
constexpr int ElementRows = 8;

} // namespace

TablePageMaker::TablePageMaker(std::unique_ptr<PartPageWindow> window) : m_window(std::move(window)) {}

// Defined here, where PartPageWindow is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TablePageMaker::~TablePageMaker() = default;

CEditor* TablePageMaker::makePage(TreePage kind)
{
    const TreePageRow& row = treePageRow(kind);
    // A kind without a make function gives null, so callers must be ready for no page.
    if (row.make == nullptr)
        return nullptr;
    CEditor* page = row.make(m_window.get());
    page->setProperty(KindProperty, int(kind));
    return page;
}

std::optional<TreePage> TablePageMaker::kindOf(const CEditor& page)
{
    bool ok = false;
    const int kind = page.property(KindProperty).toInt(&ok);
    // A page without the property leaves ok false; its value alone would read as 0, a valid kind.
    // The range check keeps the later table lookup inside its bounds.
    if (!ok || kind < 0 || kind >= TreePageCount)
        return std::nullopt;
    return TreePage(kind);
}

void TablePageMaker::setEffectSelect(CEditor& page, int select)
{
    const auto kind = kindOf(page);
    // The row is checked before the cast below, which is valid only for pages built on
    // EffectSuperClass.
    if (!kind || !treePageRow(*kind).effectTabs || select < EffectSelectA || select > EffectSelectVocoder)
        return;
    static_cast<EffectSuperClass&>(page).effectSelect(EffectSelect(select));
}

int TablePageMaker::effectSelect(const CEditor& page) const
{
    const auto kind = kindOf(page);
    if (!kind || !treePageRow(*kind).effectTabs)
        return 0;
    return static_cast<const EffectSuperClass&>(page).currentSelection();
}

void TablePageMaker::setLibraryMark(CEditor& page, bool on)
{
    const auto kind = kindOf(page);
    const char* marker = kind ? treePageRow(*kind).libraryMarker : nullptr;
    // The marker is found by its object name among the page's children, so renaming it in the page
    // breaks the link without a compile error.
    CExpress* mark = marker != nullptr ? page.findChild<CExpress*>(QLatin1String(marker)) : nullptr;
    if (mark == nullptr)
        return;
    mark->setVisible(on);
    // Draws the marker at once instead of at the next pass of the event loop.
    if (on)
        mark->repaint();
}

void TablePageMaker::setWaveLibraryRow(CEditor& page, int element, bool open)
{
    const auto kind = kindOf(page);
    if (!kind || treePageRow(*kind).waveLibraryRow == nullptr || element < 0 || element >= ElementRows)
        return;
    treePageRow(*kind).waveLibraryRow(page, element, open);
}

} // namespace MainEditor_vst_kelta_keltb
