#pragma once

#include "genericeditor_export.h"

#include <vector>

class QStyle;

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
}

namespace GenericEditor_vst_kelta_keltb {

class CUserInterfaceServer;
struct TAddOnDescriptor;

// Builds the add-ons' menus on the window manager's menu bar from their
// editor records (GP_rawInformation of sub ids 1 to GP_editorCount), in
// the order of menu rank, item rank, then menu path. A path "Menu[/]Item"
// puts the item into the menu of that title (made once and shared by every
// add-on that names it); "A[/]B[/]Item" puts it into sub-menu B of A; a
// path of one part makes nothing. Every record's class id becomes its
// add-on's; window-control names are registered with the memory API.
// Under the document's lock, on the GUI thread.
GENERICEDITOR_EXPORT void buildAddOnMenus(CUserInterfaceServer& ui,
                                          const std::vector<TAddOnDescriptor*>& addOns,
                                          MemAPI_vst_kelta_keltb::IMemAPI* memapi, QStyle* menuStyle);

} // namespace GenericEditor_vst_kelta_keltb
