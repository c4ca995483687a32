/*
 * Shows one effect parameter as a menu of named items and turns the item picked back into a
 * parameter value. The control leaves the item list, the current index and the pop-up to an
 * implementation object obtained from the editor's wrapper. UpdateParameterInfo fills the list
 * from the storage, SetValue selects and checks the item for a value, and an accepted LooseFocus
 * broadcasts the value of the current item. SetValue can select only an item already in the list,
 * so the list has to be filled first.
 */
#include "addons/effects/wlib/gui/MatrixMenu.h"

#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <algorithm>
#include <cstring>

namespace WLib_vst_kelta_keltb {

namespace {

// The platform object of a menu whose editor makes none: items only, no
// pop-up.
class ItemsOnlyMatrixMenuImp : public WMatrixMenuImp {
public:
    // Refusing the focus lets WPane::DoMouseDown go on to the MouseDown hook and keeps the menu
    // from becoming the editor's focus pane.
    bool TakeFocus(WEvent*, const WPoint&, long, long, unsigned long) override { return false; }
    bool LooseFocus(bool) override { return false; }
};

KVP_MatrixMenu_ItemInfo itemOf(const char* text)
{
    // The braces zero the whole name, so a text of 300 characters is cut to 255 and still ends in
    // a zero; null text gives an empty name. The item also starts unchecked.
    KVP_MatrixMenu_ItemInfo item{};
    if (text != nullptr)
        std::strncpy(item.name, text, sizeof item.name - 1);
    item.enabled = true;
    return item;
}

} // namespace

bool WMatrixMenuImp::AddItem(long index, const char* text)
{
    // With three items, index 1 inserts before the second one, while 3, 7 or −1 append.
    auto const at = valid(index) ? m_items.begin() + index : m_items.end();
    m_items.insert(at, itemOf(text));
    return true;
}

bool WMatrixMenuImp::RemoveItem(long index)
{
    if (!valid(index))
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

bool WMatrixMenuImp::RemoveAllItems()
{
    // The current index stays as it is, so a rebuild with the same items keeps the selection; the
    // check marks go with the old items.
    m_items.clear();
    return true;
}

void WMatrixMenuImp::ReserveItemBuffer(long count)
{
    // A negative count would turn into a huge size_t and make reserve throw.
    if (count > 0)
        m_items.reserve(static_cast<std::size_t>(count));
}

bool WMatrixMenuImp::SetItemName(long index, const char* text)
{
    if (!valid(index))
        return false;
    KVP_MatrixMenu_ItemInfo& item = m_items[index];
    // Clears the old name first: null text then leaves an empty name, and the last byte stays zero
    // because strncpy writes at most 255 of the 256.
    std::memset(item.name, 0, sizeof item.name);
    if (text != nullptr)
        std::strncpy(item.name, text, sizeof item.name - 1);
    return true;
}

bool WMatrixMenuImp::GetItemName(long index, char* buffer, long length) const
{
    if (!valid(index) || buffer == nullptr || length < 0)
        return false;
    copyText(m_items[index].name, buffer, length);
    return true;
}

void WMatrixMenuImp::CheckItem(long index, bool on)
{
    if (valid(index))
        m_items[index].checked = on;
}

void WMatrixMenuImp::CheckAllItems(bool on)
{
    for (KVP_MatrixMenu_ItemInfo& item : m_items)
        item.checked = on;
}

void WMatrixMenuImp::CheckItemAlone(long index)
{
    // Goes through the virtual CheckItem for each item, so an override there sees the whole
    // change. An index outside the list leaves nothing checked.
    for (long i = 0; i < GetNumItems(); ++i)
        CheckItem(i, i == index);
}

void WMatrixMenuImp::EnableItem(long index, bool on)
{
    if (valid(index))
        m_items[index].enabled = on;
}

void WMatrixMenuImp::EnableAllItems(bool on)
{
    for (KVP_MatrixMenu_ItemInfo& item : m_items)
        item.enabled = on;
}

// Example: with the mouse area (10, 20, 110, 40) and an editor offset of (5, 5), location 4 gives
// (110, 40) and then (115, 45), and location 5 gives (60, 20) and then (65, 25).
void WMatrixMenuImp::GetMenuPoint(const WPoint& point, WPoint& result) const
{
    if (m_menu == nullptr) {
        result = point;
        return;
    }
    WPoint offset;
    m_menu->GetEditorOffset(offset);
    WRect area;
    m_menu->GetMouseEnableRect_SuperViewOrigin(area);
    long const middle = (area.left + area.right) / 2;
    switch (m_location) {
    case 1:
        result = {area.left, area.top};
        break;
    case 2:
        result = {area.left, area.bottom};
        break;
    case 3:
        result = {area.right, area.top};
        break;
    case 4:
        result = {area.right, area.bottom};
        break;
    case 5:
        result = {middle, area.top};
        break;
    case 6:
        result = {middle, area.bottom};
        break;
    default:
        result = point;
        break;
    }
    // Applies to the default case too, so the point passed in has to be in the super view's
    // coordinates, like the area.
    result.x += offset.x;
    result.y += offset.y;
}

WMatrixMenu::WMatrixMenu(WGuiEditor* editor, const WRect& frame, long tag) : WControl(editor, frame, tag)
{
    WEditorWrapper* wrapper = editor ? editor->GetEditorWrapper() : nullptr;
    m_imp.reset(wrapper ? wrapper->KVP_CreateMatrixMenuImp() : nullptr);
    // Covers a missing editor, a missing wrapper and a wrapper that makes nothing. After this
    // m_imp is never null, which the forwarding methods rely on.
    if (!m_imp)
        m_imp = std::make_unique<ItemsOnlyMatrixMenuImp>();
    m_imp->SetMatrixMenu(this);
}

WMatrixMenu* WMatrixMenu::Create(WGuiEditor* editor, const WRect& rect, long tag, long itemsPerColumn, long location)
{
    auto* menu = new WMatrixMenu(editor, rect, tag);
    menu->SetItemsPerColumn(itemsPerColumn);
    menu->SetLocation(location);
    return menu;
}

// The tag doubles as the parameter index. A menu with a negative tag, or one past the last
// parameter, keeps the items added by hand.
bool WMatrixMenu::boundToItsParameter() const
{
    const WParameterStorageBase* storage = ParameterStorage();
    return storage != nullptr && GetTag() >= 0 && GetTag() < storage->GetNumParameters();
}

void WMatrixMenu::UpdateParameterInfo(long index)
{
    // Index −1 stands for all parameters.
    if (boundToItsParameter() && (index == -1 || index == GetTag())) {
        const WParameterStorageBase* storage = ParameterStorage();
        long const count = storage->GetNumItems(GetTag());
        m_imp->RemoveAllItems();
        m_imp->ReserveItemBuffer(count);
        for (long i = 0; i < count; ++i) {
            // One byte of the zeroed buffer is held back from the storage, so a text that fills
            // all 255 still ends in a zero.
            char buffer[256] = {};
            storage->GetItemName(GetTag(), i, buffer, 255);
            m_imp->AddItem(buffer);
        }
    }
    WControl::UpdateParameterInfo(index);
}

void WMatrixMenu::SetValue(float value)
{
    WControl::SetValue(value);
    // A position without an item, such as 4 in a list of four, makes the current index −1 and
    // unchecks every item.
    long const item = PositionOf(value);
    SetCurrentIndex(item);
    CheckItemAlone(item);
}

bool WMatrixMenu::TakeFocus(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    return m_imp->TakeFocus(event, point, buttons, modifiers, time);
}

bool WMatrixMenu::LooseFocus(bool accept)
{
    // Runs before the current index is read, so a choice the implementation stores while closing
    // is the one broadcast.
    bool const result = m_imp->LooseFocus(accept);
    if (accept) {
        long const current = GetCurrentIndex();
        // With no current item the value sent is 0, as there is no position to convert.
        Broadcast(current == -1 ? 0.0f : ValueOfPosition(current));
    }
    return result;
}

WDrawMatrixMenu* WDrawMatrixMenu::Create(WGuiEditor* editor, const WRect& rect, long tag, const WColor& textColor,
                                         const WColor& backColor, long alignment, long font, long size,
                                         long itemsPerColumn, long location)
{
    auto* menu = new WDrawMatrixMenu(editor, rect, tag);
    menu->SetItemsPerColumn(itemsPerColumn);
    menu->SetLocation(location);
    menu->SetTextInfo(textColor, alignment, font, size);
    menu->SetBackColor(backColor);
    return menu;
}

void WDrawMatrixMenu::GetDrawItemName(char* buffer, long length) const
{
    // A bound menu formats the value itself, so its text does not depend on the item list.
    if (boundToItsParameter())
        NormalizedToDisplay(GetValue(), buffer, length);
    else
        GetCurrentItemName(buffer, length);
}

void WDrawMatrixMenu::drawLook(WCanvas* canvas, unsigned long time, bool disabledLook)
{
    // Zeroed because GetCurrentItemName leaves the buffer untouched when no item is current; the
    // text is then empty.
    char name[256] = {};
    GetDrawItemName(name, 255);
    DrawBackAndText(*this, canvas, time, disabledLook, name);
}

void WDrawMatrixMenu::Draw(WCanvas* canvas, unsigned long time) { drawLook(canvas, time, false); }
void WDrawMatrixMenu::DisableDraw(WCanvas* canvas, unsigned long time) { drawLook(canvas, time, true); }

WAnimMatrixMenu* WAnimMatrixMenu::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip,
                                         long frameCount, long frameHeight, const WPoint& stripPoint,
                                         long itemsPerColumn, long location)
{
    auto* menu = new WAnimMatrixMenu(editor, rect, tag);
    menu->SetItemsPerColumn(itemsPerColumn);
    menu->SetLocation(location);
    menu->SetAnimBitmap(strip, frameCount, frameHeight, stripPoint);
    return menu;
}

void WAnimMatrixMenu::Draw(WCanvas* canvas, unsigned long time)
{
    // The item index serves as the frame number, so the strip's frames have to follow the order of
    // the items. It is −1 when no item is current.
    DrawBackAndFrame(*this, canvas, time, false, GetCurrentIndex());
}

void WAnimMatrixMenu::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, true, GetCurrentIndex());
}

} // namespace WLib_vst_kelta_keltb
