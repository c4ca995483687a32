/*
 * Picks the library's menu table when the filter is built, then asks the library panel afresh each
 * time a menu needs its state. The row numbers passed to isCreateAction() and isMaskMenu() index
 * the table, so the two subclasses decide by row which entries exist and which are greyed. A right
 * click moves the library's selection in beforeMenu(), and chosen rows go to the panel's slots.
 */
#include "addons/maineditor/filters/CLibraryEventFilter.h"

#include "addons/maineditor/filters/ContextMenuLibrary.h"

#include "console/memapi/J7RIMemAPI.h"

#include <QWidget>

namespace {

constexpr int standaloneHostType = 1;

// The order must match MenuRow, because the filters compare row numbers with that enum. The
// leading 1 is what Qt's SLOT() puts before a signature, so a misspelt slot still compiles.
const CEventFilter::Row libraryRowsWithPreset[] = {
    {"All &Open", "1allOpen()", ""},
    {"All C&lose", "1allClose()", ""},
    {"", "", ""},
    {"C&ategory", "1doCategory()", ""},
    {"&Bank", "1doBank()", ""},
    {"", "", ""},
    {"&Copy", "1doCopy()", ""},
    {"&Paste", "1doPaste()", ""},
    {"", "", ""},
    {"&Rename", "1doRename()", ""},
    {"", "", ""},
    {"Clear All &Favorites", "1doClearAllFavorites()", ""},
    {"", "", ""},
    {"&Save VST Preset", "1doSaveVSTPreset()", ""},
};
// The standalone host saves no presets: the same rows without the last two.
constexpr std::size_t libraryRowsWithoutPreset = CLibraryEventFilter::PresetSeparator;

} // namespace

CLibraryEventFilter::CLibraryEventFilter(J7RIMemAPI_vst_kelta_keltb* memapi, QWidget* target, QObject* parent)
    : CEventFilter(target, parent), m_memapi(memapi)
{
    // A null memapi counts as a plug-in host. PresetSeparator is 12, so the standalone host gets
    // rows 0 to 11 and others all 14.
    const bool standalone = memapi != nullptr && memapi->MAPI_getVSTHostType() == standaloneHostType;
    setMenuList(std::span<const Row>(libraryRowsWithPreset)
                    .first(standalone ? libraryRowsWithoutPreset : std::size(libraryRowsWithPreset)));
}

ContextMenuLibrary* CLibraryEventFilter::library() const
{
    // The panel inherits QWidget and ContextMenuLibrary side by side, so only a dynamic cast gets
    // from one to the other. It yields null for a foreign or null target, which callers must
    // check.
    return dynamic_cast<ContextMenuLibrary*>(target());
}

bool CLibraryEventFilter::viewsIn(int viewMode) const
{
    const ContextMenuLibrary* const shown = library();
    return shown != nullptr && shown->viewMode() == viewMode;
}

bool CLibraryEventFilter::isMaskMenu(QWidget*, int)
{
    return false;
}

void CLibraryEventFilter::createMenu(const QPoint& globalPos)
{
    if (isActivePopupWidget())
        return;
    showMenu(globalPos, library() != nullptr ? target() : nullptr);
}

bool CLibraryEventFilter::isCreateAction(QWidget*, int)
{
    return true;
}

void CLibraryEventFilter::beforeMenu(const QPoint& globalPos)
{
    if (ContextMenuLibrary* const shown = library())
        shown->selectGlobalPos(globalPos);
}

bool CWaveARPLibraryEventFilter::isMaskMenu(QWidget*, int row)
{
    const ContextMenuLibrary* const shown = library();
    if (shown == nullptr || shown->libraryKind() == ContextMenuLibrary::VoiceLibrary)
        return false;
    // With BankView shown, Bank is greyed and Category stays usable, so the menu offers just the
    // switch to the other view.
    return (row == Category && viewsIn(ContextMenuLibrary::CategoryView)) ||
           (row == Bank && viewsIn(ContextMenuLibrary::BankView));
}

bool CWaveARPLibraryEventFilter::isCreateAction(QWidget*, int row)
{
    // Separators are let through here although the rows between them are gone.
    return row != Copy && row != Paste && row != Rename && row != ClearAllFavorites && row != SaveVSTPreset;
}

bool CVoiceLibraryEventFilter::isMaskMenu(QWidget*, int row)
{
    const ContextMenuLibrary* const shown = library();
    if (shown == nullptr || shown->libraryKind() != ContextMenuLibrary::VoiceLibrary)
        return false;
    switch (row) {
    case Category:
        return viewsIn(ContextMenuLibrary::CategoryView);
    case Bank:
        return viewsIn(ContextMenuLibrary::BankView);
    case Copy:
        return !shown->canCopy();
    case Paste:
        return !shown->canPaste();
    case Rename:
        return !shown->canRename(menuPosition());
    case SaveVSTPreset:
        return !shown->canSaveVSTPreset();
    // Opening, closing, clearing favorites and the separators are not subject to a question.
    default:
        return false;
    }
}
