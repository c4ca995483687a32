/*
 * Turns the add-ons' editor records into menu actions in two passes. The first asks the add-ons
 * for their records, registers window-control names and gathers the records that have a menu path.
 * After sorting, the second places the items whose path has at least two parts and gives the
 * gathered records back. Gathered records therefore stay borrowed between the passes, while a
 * triggered action keeps the descriptor and sub id, with which it calls editor_helper.
 */
#include "genericeditor/ui/AddOnMenus.h"

#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "genericeditor/ui/ShellPictures.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/utilities/InputState.h"
#include "framework/utilities/MenuStyle.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace GenericEditor_vst_kelta_keltb {

namespace {

// One collected menu item.
struct TInfoPair {
    TGP_Information* info;
    TAddOnDescriptor* addOn;
    int subId;
};

// Ranks (1, 5) come before (2, 0), since the item rank counts just between equal menu ranks; the
// path decides when both are equal.
bool SInfoPairSorter(const TInfoPair& a, const TInfoPair& b)
{
    if (a.info->menuRank != b.info->menuRank)
        return a.info->menuRank < b.info->menuRank;
    if (a.info->itemRank != b.info->itemRank)
        return a.info->itemRank < b.info->itemRank;
    return QString::compare(*a.info->menuPath, *b.info->menuPath, Qt::CaseSensitive) < 0;
}

const QString pathSeparator = QStringLiteral("[/]");

void styleMenuBar(QMenuBar& bar, QStyle* style)
{
    NS_Utilities_vst_kelta_keltb::setMenuStyle(style, &bar);
    QPalette palette = bar.palette();
    palette.setBrush(QPalette::Window, QBrush(menuBarBackground()));
    bar.setPalette(palette);
    bar.setFixedSize(1014, 24);
}

// One item under its menus (parts: the menus' titles, then the item's),
// making and attaching the menus that are new.
void placeItem(CUserInterfaceServer& ui, QMenuBar& bar, const TInfoPair& pair, const QStringList& parts,
               QStyle* style)
{
    QMenu* target = nullptr;
    // Leaves the last part for the action: for "A[/]B[/]Item", A goes on the bar, B into A, and
    // target ends as B. With fewer than two parts target would still be null below.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        QMenu* menu = ui.UI_menuObjectFromID(parts[i], pair.info->menuId);
        if (!ui.menuAttached(parts[i])) {
            menu->setFont(bar.font());
            NS_Utilities_vst_kelta_keltb::setMenuStyle(style, menu);
            if (target == nullptr)
                bar.addMenu(menu);
            else
                target->addMenu(menu);
            ui.setMenuAttached(parts[i]);
        }
        target = menu;
    }
    // A separator needs something above it, so none is added to a menu that is still empty.
    if ((pair.info->flags & EditorFlag::Separator) && !target->actions().isEmpty())
        target->addSeparator();
    auto* action = target->addAction(parts.last());
    if (pair.info->shortcut != nullptr)
        action->setShortcuts(NS_Utilities_vst_kelta_keltb::CMenuStyle::shortcutKeys(*pair.info->shortcut));
    action->setData(pair.info->actionId);
    // The slot captures the descriptor and sub id, not the record, because buildAddOnMenus
    // releases the record right after this call.
    TAddOnDescriptor* addOn = pair.addOn;
    const unsigned int subId = unsigned(pair.subId);
    QObject::connect(action, &QAction::triggered, &ui, [&ui, addOn, subId] {
        ui.editor_helper(true, subId, addOn, nullptr, nullptr,
                         unsigned(NS_Utilities_vst_kelta_keltb::modifierState().toInt()), false);
    });
}

} // namespace

void buildAddOnMenus(CUserInterfaceServer& ui, const std::vector<TAddOnDescriptor*>& addOns,
                     MemAPI_vst_kelta_keltb::IMemAPI* memapi, QStyle* menuStyle)
{
    std::vector<TInfoPair> pairs;
    for (TAddOnDescriptor* descriptor : addOns) {
        IGenericEditorPluginInterface* addOn = descriptor->addOn.get();
        const int count = addOn->GP_editorCount(nullptr);
        for (int subId = 1; subId <= count; ++subId) {
            TGP_Information* info = addOn->GP_rawInformation(subId, nullptr);
            if (info == nullptr)
                continue;
            if (info->windowControlName[0] != '\0' && memapi != nullptr) {
                // The name can use all eight characters without a closing zero, so the copy adds a
                // ninth as terminator.
                const char name[9] = {
                    info->windowControlName[0], info->windowControlName[1], info->windowControlName[2],
                    info->windowControlName[3], info->windowControlName[4], info->windowControlName[5],
                    info->windowControlName[6], info->windowControlName[7], '\0'};
                memapi->MAPI_registerWindowControl(name, info->classId, info->windowControlId);
            }
            descriptor->classId = info->classId;
            if (info->menuPath != nullptr)
                pairs.push_back({info, descriptor, subId});
            else
                addOn->GP_releaseInformation(info);
        }
    }
    // Stability keeps items of equal ranks and path in add-on order, then by rising sub id.
    std::stable_sort(pairs.begin(), pairs.end(), SInfoPairSorter);
    // The bar takes its style once, before its first menu: each restyling
    // makes it measure all the items it holds again.
    bool barStyled = false;
    for (const TInfoPair& pair : pairs) {
        const QStringList parts = pair.info->menuPath->split(pathSeparator, Qt::SkipEmptyParts);
        if (QMenuBar* bar = ui.menuBar(); bar != nullptr && parts.size() >= 2) {
            if (!barStyled)
                styleMenuBar(*bar, menuStyle);
            barStyled = true;
            placeItem(ui, *bar, pair, parts, menuStyle);
        }
        // Reached for unplaced items too, so a missing bar or a one-part path still returns the
        // record.
        pair.addOn->addOn->GP_releaseInformation(pair.info);
    }
}

} // namespace GenericEditor_vst_kelta_keltb
