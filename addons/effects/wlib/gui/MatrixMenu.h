#pragma once

#include "addons/effects/wlib/gui/Control.h"
#include "addons/effects/wlib/gui/DrawMixins.h"

#include <memory>
#include <vector>

namespace WLib_vst_kelta_keltb {

class WMatrixMenu;

struct KVP_MatrixMenu_ItemInfo {
    char name[256];
    bool checked;
    bool enabled;
};

// The item list, current index and pop-up layout of a matrix menu; the
// platform implementation shows the pop-up (or none). An index is valid
// when 0 <= i < GetNumItems().
class WMatrixMenuImp {
public:
    virtual ~WMatrixMenuImp() = default;
    virtual void SetMatrixMenu(WMatrixMenu* menu) { m_menu = menu; }
    virtual bool AddItem(const char* text) { return AddItem(GetNumItems(), text); }
    // Before item i when valid, else at the end.
    virtual bool AddItem(long index, const char* text);
    virtual bool RemoveItem(long index);
    virtual bool RemoveAllItems();
    virtual void ReserveItemBuffer(long count);
    virtual long GetNumItems() const { return static_cast<long>(m_items.size()); }
    // −1 for an invalid index.
    virtual void SetCurrentIndex(long index) { m_current = valid(index) ? index : -1; }
    virtual long GetCurrentIndex() const { return m_current; }
    virtual void SetItemsPerColumn(long count) { m_itemsPerColumn = count; }
    virtual long GetItemsPerColumn() const { return m_itemsPerColumn; }
    virtual void SetLocation(long location) { m_location = location; }
    virtual long GetLocation() const { return m_location; }
    virtual bool SetCurrentItemName(const char* text) { return SetItemName(GetCurrentIndex(), text); }
    virtual bool GetCurrentItemName(char* buffer, long length) const
    {
        return GetItemName(GetCurrentIndex(), buffer, length);
    }
    virtual bool SetItemName(long index, const char* text);
    virtual bool GetItemName(long index, char* buffer, long length) const;
    virtual void CheckItem(long index, bool on);
    virtual void CheckAllItems(bool on);
    virtual void CheckItemAlone(long index);
    virtual bool IsCheckItem(long index) const { return valid(index) && m_items[index].checked; }
    virtual void EnableItem(long index, bool on);
    virtual void EnableAllItems(bool on);
    virtual bool IsEnableItem(long index) const { return valid(index) && m_items[index].enabled; }
    virtual bool TakeFocus(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) = 0;
    virtual bool LooseFocus(bool accept) = 0;
    // The pop-up's anchor in editor coordinates: a corner or edge middle of
    // the menu's mouse area by location (1 … 6), else the point.
    virtual void GetMenuPoint(const WPoint& point, WPoint& result) const;

protected:
    WMatrixMenu* MatrixMenu() const { return m_menu; }

private:
    bool valid(long index) const { return index >= 0 && index < GetNumItems(); }

    WMatrixMenu* m_menu = nullptr; // the owner
    long m_current = -1;
    long m_itemsPerColumn = 0;
    long m_location = 4;
    std::vector<KVP_MatrixMenu_ItemInfo> m_items;
};

// A control for itemized parameters that shows the current item and lets
// the user pick another from a pop-up of items in columns.
class WMatrixMenu : public WControl {
public:
    WMatrixMenu(WGuiEditor* editor, const WRect& frame, long tag);
    static WMatrixMenu* Create(WGuiEditor* editor, const WRect& rect, long tag, long itemsPerColumn, long location);

    bool TakeFocus(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    // With accept, broadcasts the value of the current item.
    bool LooseFocus(bool accept) override;
    // Rebuilds the items from the storage's item texts.
    void UpdateParameterInfo(long index) override;
    // Also selects and checks the item of the value's position.
    void SetValue(float value) override;

    bool AddItem(const char* text) { return m_imp->AddItem(text); }
    bool AddItem(long index, const char* text) { return m_imp->AddItem(index, text); }
    bool RemoveItem(long index) { return m_imp->RemoveItem(index); }
    bool RemoveAllItems() { return m_imp->RemoveAllItems(); }
    long GetNumItems() const { return m_imp->GetNumItems(); }
    void SetCurrentIndex(long index) { m_imp->SetCurrentIndex(index); }
    long GetCurrentIndex() const { return m_imp->GetCurrentIndex(); }
    void SetItemsPerColumn(long count) { m_imp->SetItemsPerColumn(count); }
    long GetItemsPerColumn() const { return m_imp->GetItemsPerColumn(); }
    void SetLocation(long location) { m_imp->SetLocation(location); }
    long GetLocation() const { return m_imp->GetLocation(); }
    bool SetCurrentItemName(const char* text) { return m_imp->SetCurrentItemName(text); }
    bool GetCurrentItemName(char* buffer, long length) const { return m_imp->GetCurrentItemName(buffer, length); }
    bool SetItemName(long index, const char* text) { return m_imp->SetItemName(index, text); }
    bool GetItemName(long index, char* buffer, long length) const { return m_imp->GetItemName(index, buffer, length); }
    void CheckItem(long index, bool on) { m_imp->CheckItem(index, on); }
    void CheckAllItems(bool on) { m_imp->CheckAllItems(on); }
    void CheckItemAlone(long index) { m_imp->CheckItemAlone(index); }
    bool IsCheckItem(long index) const { return m_imp->IsCheckItem(index); }
    void EnableItem(long index, bool on) { m_imp->EnableItem(index, on); }
    void EnableAllItems(bool on) { m_imp->EnableAllItems(on); }
    bool IsEnableItem(long index) const { return m_imp->IsEnableItem(index); }

protected:
    bool boundToItsParameter() const;

private:
    std::unique_ptr<WMatrixMenuImp> m_imp;
};

// The current item's text (the value's display text when bound) over a
// background.
class WDrawMatrixMenu : public WMatrixMenu, public WDrawBack, public WDrawText {
public:
    using WMatrixMenu::WMatrixMenu;
    static WDrawMatrixMenu* Create(WGuiEditor* editor, const WRect& rect, long tag, const WColor& textColor,
                                   const WColor& backColor, long alignment, long font, long size,
                                   long itemsPerColumn, long location);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
    virtual void GetDrawItemName(char* buffer, long length) const;

private:
    void drawLook(WCanvas* canvas, unsigned long time, bool disabledLook);
};

// A film-strip frame per item.
class WAnimMatrixMenu : public WMatrixMenu, public WDrawBack, public WDrawAnim {
public:
    using WMatrixMenu::WMatrixMenu;
    static WAnimMatrixMenu* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip, long frameCount,
                                   long frameHeight, const WPoint& stripPoint, long itemsPerColumn, long location);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
};

} // namespace WLib_vst_kelta_keltb
