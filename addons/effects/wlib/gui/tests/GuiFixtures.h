#pragma once

// Fixtures of the pane, control and editor tests: a listener that records
// broadcasts, an editor wrapper that records what reaches the effect and
// makes recording platform objects, and a mouse that sends one input at a
// time through a recording platform event.

#include "addons/effects/wlib/graphics/tests/RecordingSurface.h"
#include "addons/effects/wlib/gui/Control.h"
#include "addons/effects/wlib/gui/EditorWrapper.h"
#include "addons/effects/wlib/gui/MatrixMenu.h"
#include "addons/effects/wlib/gui/TextEdit.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace WLib_vst_kelta_keltb::testing {

class RecordingListener : public WListener {
public:
    void ListenToValueChanged(long id, float value) override { values.emplace_back(id, value); }
    std::vector<std::pair<long, float>> values;
    float last() const { return values.empty() ? -1.0f : values.back().second; }
};

// The editor's part: what a control broadcasts comes back as its value.
class EchoListener : public RecordingListener {
public:
    explicit EchoListener(WControl& control) : m_control(control) { control.AddListener(this); }
    void ListenToValueChanged(long id, float value) override
    {
        RecordingListener::ListenToValueChanged(id, value);
        m_control.SetValue(value);
    }

private:
    WControl& m_control;
};

// A text field that opens on request and holds typed text.
class TypingField : public WTextEditImp {
public:
    bool opens = true;
    bool open = false;
    std::string text;
    void SetText(const char* t) override { text = t; }
    void GetText(char* buffer, long length) override
    {
        copyText(text.substr(0, static_cast<std::size_t>(length)), buffer, length);
    }
    bool TakeFocus(WEvent*, const WPoint&, long, long, unsigned long) override { return open = opens; }
    bool LooseFocus(bool) override
    {
        open = false;
        return true;
    }
    bool IsEdit() override { return open; }
};

// A pop-up whose pick the test sets as the current index.
class PickingMenu : public WMatrixMenuImp {
public:
    bool TakeFocus(WEvent*, const WPoint&, long, long, unsigned long) override { return true; }
    bool LooseFocus(bool) override { return true; }
};

class RecordingEditorWrapper : public WEditorWrapper {
public:
    std::map<long, const void*> properties; // answers of GetEffectProperty by id (pointer to the value)
    std::vector<std::pair<long, float>> sent;
    std::vector<std::pair<long, long>> sizes;
    int idleStuff = 0;
    int bitmapsMade = 0;

    bool KVP_SetEffectProperty(long, const void*) override { return false; }
    bool KVP_GetEffectProperty(long id, void* data) override;
    void KVP_SetEffectParameter(long index, float value) override { sent.emplace_back(index, value); }
    void KVP_SetSize(long width, long height) override { sizes.emplace_back(width, height); }
    void KVP_DoIdleStuff() override { ++idleStuff; }
    WBitmapImp* KVP_CreateBitmapImp(long id) override
    {
        ++bitmapsMade;
        return new RecordingBitmapImp(id, 100, 60);
    }
    WMatrixMenuImp* KVP_CreateMatrixMenuImp() override { return new PickingMenu; }
    WTextEditImp* KVP_CreateTextEditImp() override
    {
        lastField = new TypingField;
        return lastField;
    }
    TypingField* lastField = nullptr; // owned by its text edit
};

// Answers an id the test registered: a part pointer (ids 2, 3) or a value.
inline bool RecordingEditorWrapper::KVP_GetEffectProperty(long id, void* data)
{
    auto const found = properties.find(id);
    if (found == properties.end() || data == nullptr)
        return false;
    if (id == 2 || id == 3) {
        *static_cast<const void**>(data) = found->second;
        return true;
    }
    if (id == 5)
        *static_cast<double*>(data) = *static_cast<const double*>(found->second);
    else
        *static_cast<long*>(data) = *static_cast<const long*>(found->second);
    return true;
}

// One input at a time to a pane or an editor, in editor coordinates.
class Mouse {
public:
    RecordingEventImp imp;
    WEvent event{&imp};
    unsigned long time = 10000;
    long modifiers = 0;

    template <typename Target> bool down(Target& target, WPoint p, long buttons = kKVP_LeftButton)
    {
        at(p, buttons);
        return target.DoMouseDown(&event, p, buttons, modifiers, time);
    }
    template <typename Target> bool drag(Target& target, WPoint p, long buttons = kKVP_LeftButton)
    {
        at(p, buttons);
        return target.DoMouseDragged(&event, p, buttons, modifiers, time);
    }
    template <typename Target> bool up(Target& target, WPoint p)
    {
        at(p, 0);
        return target.DoMouseUp(&event, p, 0, modifiers, time);
    }
    // A press and release at one point, a second later than the last input.
    template <typename Target> void click(Target& target, WPoint p)
    {
        time += 1000;
        down(target, p);
        up(target, p);
    }

private:
    void at(WPoint p, long buttons)
    {
        imp.location = p;
        imp.buttons = buttons;
        imp.modifiers = modifiers;
        imp.time = time;
    }
};

} // namespace WLib_vst_kelta_keltb::testing
