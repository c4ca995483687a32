#pragma once

#include "addons/effects/wlib/gui/MatrixMenu.h"
#include "addons/effects/wlib/gui/TextEdit.h"

namespace WLib_vst_kelta_keltb {

// Value displays keep the library's own typing and dragging: no Qt editor
// is opened and the focus is never taken.
class WJ7RTextEditImp : public WTextEditImp {
public:
    void SetText(const char*) override {}
    void GetText(char*, long) override {}
    bool TakeFocus(WEvent*, const WPoint&, long, long, unsigned long) override { return false; }
    bool LooseFocus(bool) override { return false; }
};

// Matrix menus keep their items and current index; no Qt pop-up is shown.
class WJ7RMatrixMenuImp : public WMatrixMenuImp {
public:
    bool TakeFocus(WEvent*, const WPoint&, long, long, unsigned long) override { return false; }
    bool LooseFocus(bool) override { return false; }
};

} // namespace WLib_vst_kelta_keltb
