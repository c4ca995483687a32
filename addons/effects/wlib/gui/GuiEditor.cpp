#include "addons/effects/wlib/gui/GuiEditor.h"

#include "addons/effects/wlib/buffers/VuBuffer.h"
#include "addons/effects/wlib/facade/EffectProperties.h"
#include "addons/effects/wlib/gui/Control.h"
#include "addons/effects/wlib/gui/Dial.h"
#include "addons/effects/wlib/gui/Slider.h"
#include "addons/effects/wlib/gui/View.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <algorithm>
#include <cmath>

namespace WLib_vst_kelta_keltb {

namespace {

// Clears a flag when the scope ends, also by an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    ~FlagScope() { m_flag = false; }

private:
    bool& m_flag;
};

// Equal as the storage comparison sees it: a NaN never is.
bool sameValue(float a, float b)
{
    return a == b;
}

template <typename T> bool readProperty(const void* value, T& out)
{
    if (value == nullptr)
        return false;
    out = *static_cast<const T*>(value);
    return true;
}

} // namespace

WGuiEditor::WGuiEditor(WEditorWrapper* wrapper) : m_wrapper(wrapper) {}

WGuiEditor::~WGuiEditor()
{
    // Also frees what an Open that failed midway had made.
    closeDown(false);
}

void WGuiEditor::ListenToValueChanged(long tag, float value) { SetEffectParameter(tag, value); }

template <typename Each> void WGuiEditor::forEachControl(Each each)
{
    for (long i = 0; i < m_controls.GetNumObjects(); ++i)
        each(m_controls.GetObjectByIndex(i));
}

void WGuiEditor::SetOffset(const WPoint& offset)
{
    if (IsOpen())
        m_rootView->SetOffset(offset);
}

void WGuiEditor::SetSize(long width, long height)
{
    m_width = width;
    m_height = height;
    if (!IsOpen())
        return;
    WRect const frame = m_rootView->Frame();
    m_rootView->SetSize({frame.left, frame.top, frame.left + width, frame.top + height});
    if (m_wrapper)
        m_wrapper->KVP_SetSize(width, height);
}

void WGuiEditor::GetSize(long& width, long& height) const
{
    width = m_width;
    height = m_height;
}

void WGuiEditor::DoOpen(const WPoint& offset)
{
    if (IsOpen())
        return;
    GetEffectProperty(kKVP_PropParameterStorage, &m_storage);
    GetEffectProperty(kKVP_PropVuBuffer, &m_vuBuffer);
    m_rootView = new WView(this, kKVP_Rect0000);
    m_panes.AddObject(m_rootView);
    Open();
    m_rootView->AutoResize();
    m_rootView->SetOffset(offset);
    WRect const frame = m_rootView->Frame();
    m_width = RectWidth(frame);
    m_height = RectHeight(frame);
    if (m_storage) {
        m_storageValues = m_storage->GetNormalizedValueList();
        m_shownValues = m_storageValues;
        for (long i = 0; i < m_storage->GetNumParameters(); ++i)
            SetParameter(i, m_storage->GetNormalizedValue(i));
    }
    double sampleRate = 44100.0;
    long blockSize = 1024;
    bool bypass = false;
    long latency = 0;
    GetEffectProperty(kKVP_PropSampleRate, &sampleRate);
    GetEffectProperty(kKVP_PropBlockSize, &blockSize);
    GetEffectProperty(kKVP_PropBypass, &bypass);
    GetEffectProperty(kKVP_PropOutputLatency, &latency);
    SetEditorProperty_SampleRate(sampleRate);
    SetEditorProperty_BlockSize(blockSize);
    SetEditorProperty_Bypass(bypass);
    SetEditorProperty_OutputLatencyFrame(latency);
    m_open = true;
    WantUpdate(true);
}

void WGuiEditor::DoClose()
{
    if (IsOpen())
        closeDown(true);
}

void WGuiEditor::closeDown(bool callHook)
{
    m_open = false;
    if (callHook)
        Close();
    m_storage = nullptr;
    m_vuBuffer = nullptr;
    m_rootView = nullptr;
    m_focusPane = m_capturedPane = m_overPane = m_lastEditPane = nullptr;
    m_controls.RemoveAllObjects(false);
    m_meters.RemoveAllObjects(false);
    m_panes.RemoveAllObjects(true);
    m_bitmaps.RemoveAllObjects(true);
}

bool WGuiEditor::IsOpen() const { return m_rootView != nullptr && m_open; }

bool WGuiEditor::SetEditorProperty(long id, const void* value)
{
    switch (id) {
    case kKVP_PropPluginCore:
        SetEditorProperty_PluginCore(static_cast<WPluginCore*>(const_cast<void*>(value)));
        return true;
    case kKVP_PropParameterStorage:
        SetEditorProperty_ParameterStorage(static_cast<WParameterStorageBase*>(const_cast<void*>(value)));
        return true;
    case kKVP_PropVuBuffer:
        SetEditorProperty_VuBuffer(static_cast<WVuBuffer*>(const_cast<void*>(value)));
        return true;
    case kKVP_PropMidiEvent:
        SetEditorProperty_MidiEvent(static_cast<WMidiEvent*>(const_cast<void*>(value)));
        return true;
    case kKVP_PropStartProcess:
        SetEditorProperty_StartProcess();
        return true;
    case kKVP_PropStopProcess:
        SetEditorProperty_StopProcess();
        return true;
    default:
        break;
    }
    double rate = 0.0;
    long number = 0;
    bool flag = false;
    if (id == kKVP_PropSampleRate && readProperty(value, rate)) {
        SetEditorProperty_SampleRate(rate);
        return true;
    }
    if (id == kKVP_PropBlockSize && readProperty(value, number)) {
        SetEditorProperty_BlockSize(number);
        return true;
    }
    if (id == kKVP_PropBypass && readProperty(value, flag)) {
        SetEditorProperty_Bypass(flag);
        return true;
    }
    if (id == kKVP_PropOutputLatency && readProperty(value, number)) {
        SetEditorProperty_OutputLatencyFrame(number);
        return true;
    }
    if (id == kKVP_PropParameterInfoChanged && readProperty(value, number)) {
        SetEditorProperty_ParameterInfoChanged(number);
        return true;
    }
    return false;
}

bool WGuiEditor::GetEditorProperty(long id, void* value)
{
    if (id != 5000 || value == nullptr)
        return false;
    *static_cast<WGuiEditor**>(value) = this;
    return true;
}

bool WGuiEditor::SetEffectProperty(long id, const void* value)
{
    return m_wrapper != nullptr && m_wrapper->KVP_SetEffectProperty(id, value);
}

bool WGuiEditor::GetEffectProperty(long id, void* value)
{
    return m_wrapper != nullptr && m_wrapper->KVP_GetEffectProperty(id, value);
}

void WGuiEditor::DoIdleStuff()
{
    if (m_wrapper)
        m_wrapper->KVP_DoIdleStuff();
}

void WGuiEditor::dropFocus()
{
    if (m_focusPane == nullptr)
        return;
    m_focusPane->DoLooseFocus(false);
    m_focusPane = nullptr;
}

void WGuiEditor::DoIdle(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    UpdateVuValue();
    UpdateControlValue();
    if (m_dropFocus) {
        dropFocus();
        m_dropFocus = false;
    }
    if (m_focusPane != nullptr || m_capturedPane != nullptr) {
        if (m_overPane != nullptr)
            m_overPane->DoEndMouseOver(event, point, buttons, modifiers, time);
        m_overPane = nullptr;
    } else if (m_rootView != nullptr) {
        WPane* const over = m_rootView->DoHitTest(event, point, buttons, modifiers, time);
        if (over != m_overPane) {
            if (m_overPane != nullptr)
                m_overPane->DoEndMouseOver(event, point, buttons, modifiers, time);
            m_overPane = over;
            if (over != nullptr)
                over->DoBeginMouseOver(event, point, buttons, modifiers, time);
        }
    }
    Idle(event, point, buttons, modifiers, time);
    for (long i = 0; i < m_panes.GetNumObjects(); ++i)
        m_panes.GetObjectByIndex(i)->DoIdle(event, point, buttons, modifiers, time);
}

bool WGuiEditor::HasIdleWork() const
{
    if (m_dropFocus || m_focusPane != nullptr || m_capturedPane != nullptr)
        return true;
    if (m_vuBuffer != nullptr && m_meters.GetNumObjects() > 0)
        return true;
    if (m_storage == nullptr || m_controls.GetNumObjects() == 0)
        return false;
    const std::vector<float>& values = m_storage->ConstGetNormalizedValueList();
    return !std::equal(values.begin(), values.end(), m_shownValues.begin(), m_shownValues.end(), sameValue);
}

void WGuiEditor::DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region)
{
    if (m_rootView == nullptr || !GetUpdateFlag())
        return;
    WCanvasStateSt state(canvas);
    if (m_focusPane != nullptr)
        m_focusPane->DoDraw(canvas, time);
    else
        m_rootView->DoUpdate(canvas, time, region);
}

void WGuiEditor::DoDraw(WCanvas* canvas, unsigned long time)
{
    if (m_rootView == nullptr)
        return;
    WCanvasStateSt state(canvas);
    m_rootView->DoDraw(canvas, time);
    if (m_focusPane != nullptr)
        m_focusPane->DoDraw(canvas, time);
}

WPane* WGuiEditor::DoHitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    return m_rootView ? m_rootView->DoHitTest(event, point, buttons, modifiers, time) : nullptr;
}

template <typename Operation> bool WGuiEditor::mouseOperation(Operation operation)
{
    if (m_mouseBusy)
        return false;
    FlagScope busy(m_mouseBusy);
    return operation();
}

bool WGuiEditor::DoMouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    return mouseOperation([&] {
        if (m_capturedPane != nullptr)
            m_capturedPane->DoMouseUp(event, point, buttons, modifiers, time);
        m_capturedPane = nullptr;
        m_lastEditPane = nullptr;
        if (m_rootView == nullptr)
            return false;
        WPane* const hit = m_rootView->DoHitTest(event, point, buttons, modifiers, time);
        if (m_focusPane != nullptr && m_focusPane != hit)
            dropFocus();
        if (hit != nullptr && hit->DoMouseDown(event, point, buttons, modifiers, time)) {
            m_capturedPane = hit;
            m_lastEditPane = hit;
        }
        return m_capturedPane != nullptr;
    });
}

bool WGuiEditor::DoMouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    return mouseOperation([&] {
        if (m_capturedPane == nullptr)
            return false;
        if (!m_capturedPane->DoMouseDragged(event, point, buttons, modifiers, time))
            m_capturedPane = nullptr;
        return m_capturedPane != nullptr;
    });
}

bool WGuiEditor::DoMouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    return mouseOperation([&] {
        if (m_capturedPane != nullptr) {
            WPane* const captured = m_capturedPane;
            m_capturedPane = nullptr;
            captured->DoMouseUp(event, point, buttons, modifiers, time);
        }
        return false;
    });
}

bool WGuiEditor::DoMouseWheel(WEvent* event, const WPoint& point, long delta, unsigned long time)
{
    if (m_focusPane != nullptr && m_focusPane->DoMouseWheel(event, point, delta, time))
        return true;
    if (m_overPane != nullptr && m_overPane->DoMouseWheel(event, point, delta, time)) {
        m_lastEditPane = m_overPane;
        return true;
    }
    return MouseWheel(event, point, delta, time);
}

template <typename Handler>
bool WGuiEditor::dispatchKey(Handler handler, bool (WGuiEditor::*hook)(WEvent*, char, long, long, unsigned long),
                             WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    for (WPane* pane : {m_focusPane, m_lastEditPane}) {
        if (pane != nullptr && (pane->*handler)(event, key, modifiers, virtualKey, time))
            return true;
    }
    return (this->*hook)(event, key, modifiers, virtualKey, time);
}

bool WGuiEditor::DoKeyDown(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    return dispatchKey(&WPane::DoKeyDown, &WGuiEditor::KeyDown, event, key, modifiers, virtualKey, time);
}

bool WGuiEditor::DoKeyRepeat(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    return dispatchKey(&WPane::DoKeyRepeat, &WGuiEditor::KeyRepeat, event, key, modifiers, virtualKey, time);
}

bool WGuiEditor::DoKeyUp(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    return dispatchKey(&WPane::DoKeyUp, &WGuiEditor::KeyUp, event, key, modifiers, virtualKey, time);
}

void WGuiEditor::DoActivate()
{
    dropFocus();
    Activate();
}

void WGuiEditor::DoDeactivate()
{
    dropFocus();
    Deactivate();
}

void WGuiEditor::SetParameter(long index, float value)
{
    forEachControl([&](WControl* control) { control->SetValueByTag(index, value); });
    if (index >= 0 && index < static_cast<long>(m_shownValues.size()))
        m_shownValues[index] = value;
    m_dropFocus = true;
}

void WGuiEditor::WantUpdate(bool update)
{
    if (m_rootView)
        m_rootView->WantUpdate(update);
}

bool WGuiEditor::GetUpdateFlag() const
{
    if (m_rootView != nullptr && m_rootView->IsShow() && m_rootView->GetUpdateFlag())
        return true;
    for (long i = 0; i < m_panes.GetNumObjects(); ++i) {
        const WPane* pane = m_panes.GetObjectByIndex(i);
        if (pane->IsShow() && pane->GetUpdateFlag())
            return true;
    }
    return false;
}

void WGuiEditor::SetValueByTag(long tag, float value)
{
    forEachControl([&](WControl* control) { control->SetValueByTag(tag, value); });
}

void WGuiEditor::ShowByTag(long tag)
{
    forEachControl([&](WControl* control) { control->ShowByTag(tag); });
}

void WGuiEditor::HideByTag(long tag)
{
    forEachControl([&](WControl* control) { control->HideByTag(tag); });
}

void WGuiEditor::WantUpdateByTag(long tag, bool update)
{
    forEachControl([&](WControl* control) { control->WantUpdateByTag(tag, update); });
}

void WGuiEditor::SetCanvasEnabledByTag(long tag, bool enabled)
{
    forEachControl([&](WControl* control) { control->SetCanvasEnabledByTag(tag, enabled); });
}

void WGuiEditor::SetMouseEnabledByTag(long tag, bool enabled)
{
    forEachControl([&](WControl* control) { control->SetMouseEnabledByTag(tag, enabled); });
}

void WGuiEditor::SetDialEditMode(long mode)
{
    forEachControl([&](WControl* control) {
        if (auto* dial = dynamic_cast<WDial_vst_kelta_keltb*>(control))
            dial->SetEditMode(mode);
    });
}

void WGuiEditor::SetSliderEditMode(long mode)
{
    forEachControl([&](WControl* control) {
        if (auto* slider = dynamic_cast<WSlider_vst_kelta_keltb*>(control))
            slider->SetEditMode(mode);
    });
}

void WGuiEditor::SetEffectParameter(long index, float value)
{
    if (m_storage != nullptr && index >= 0 && index < m_storage->GetNumParameters()) {
        value = std::clamp(value, 0.0f, 1.0f);
        if (m_wrapper)
            m_wrapper->KVP_SetEffectParameter(index, value);
    }
    SetParameter(index, value);
}

void WGuiEditor::AddControl(WControl* control) { AddControl(m_rootView, control); }

void WGuiEditor::AddControl(WView* parent, WControl* control)
{
    AddPane(parent, control);
    control->SetParameterStorage(m_storage);
    control->AddListener(this);
    m_controls.AddObject(control);
}

void WGuiEditor::RemoveControl(WControl* control, bool dispose)
{
    m_controls.RemoveObject(control, false);
    RemovePane(control, dispose);
}

void WGuiEditor::AddView(WView* view) { AddView(m_rootView, view); }
void WGuiEditor::AddView(WView* parent, WView* view) { AddPane(parent, view); }
void WGuiEditor::RemoveView(WView* view, bool dispose) { RemovePane(view, dispose); }
void WGuiEditor::AddVuMeter(WControl* meter) { AddVuMeter(m_rootView, meter); }

void WGuiEditor::AddVuMeter(WView* parent, WControl* meter)
{
    AddPane(parent, meter);
    meter->SetMouseEnabled(false);
    m_meters.AddObject(meter);
}

void WGuiEditor::RemoveVuMeter(WControl* meter, bool dispose)
{
    m_meters.RemoveObject(meter, false);
    RemovePane(meter, dispose);
}

void WGuiEditor::AddPane(WView* parent, WPane* pane)
{
    if (parent != nullptr)
        parent->AddSubPane(pane);
    m_panes.AddObject(pane);
}

void WGuiEditor::RemovePane(WPane* pane, bool dispose)
{
    for (WPane** remembered : {&m_focusPane, &m_capturedPane, &m_overPane, &m_lastEditPane}) {
        if (dispose && *remembered == pane)
            *remembered = nullptr;
    }
    m_panes.RemoveObject(pane, dispose);
}

WBitmap* WGuiEditor::GetBitmap(long resourceId)
{
    if (WBitmap* found = m_bitmaps.GetObjectByID(resourceId))
        return found;
    WBitmapImp* imp = m_wrapper ? m_wrapper->KVP_CreateBitmapImp(resourceId) : nullptr;
    if (imp == nullptr)
        return nullptr;
    auto* bitmap = new WBitmap(imp);
    m_bitmaps.AddObject(bitmap);
    return bitmap;
}

void WGuiEditor::UpdateControlValue()
{
    if (m_controls.GetNumObjects() == 0 || m_storage == nullptr)
        return;
    // Copied into the kept list, whose room is reused: no allocation a tick.
    m_storageValues = m_storage->ConstGetNormalizedValueList();
    if (std::equal(m_storageValues.begin(), m_storageValues.end(), m_shownValues.begin(), m_shownValues.end(),
                   sameValue))
        return;
    for (long i = 0; i < static_cast<long>(m_storageValues.size()); ++i) {
        bool const beyond = i >= static_cast<long>(m_shownValues.size());
        if (beyond || !sameValue(m_storageValues[i], m_shownValues[i]))
            SetParameter(i, m_storageValues[i]);
    }
    m_shownValues = m_storageValues;
}

void WGuiEditor::UpdateVuValue()
{
    if (m_vuBuffer == nullptr || m_meters.GetNumObjects() == 0)
        return;
    for (long channel = 0; channel < m_vuBuffer->GetNumVuChannels(); ++channel) {
        for (long i = 0; i < m_meters.GetNumObjects(); ++i)
            m_meters.GetObjectByIndex(i)->SetValueByTag(channel, m_vuBuffer->GetValue(channel));
    }
}

void WGuiEditor::SetEditorProperty_ParameterStorage(WParameterStorageBase* storage)
{
    m_storage = storage;
    forEachControl([&](WControl* control) { control->SetParameterStorage(storage); });
}

void WGuiEditor::SetEditorProperty_ParameterInfoChanged(long index)
{
    forEachControl([&](WControl* control) { control->UpdateParameterInfo(index); });
    if (m_storage != nullptr && index >= 0 && index < m_storage->GetNumParameters())
        SetParameter(index, m_storage->GetNormalizedValue(index));
}

WView* WOldGuiEditor::CreatePageView(const WRect& rect) { return new WOffscreenView(this, rect); }

void WOldGuiEditor::SetSize(long width, long height)
{
    WGuiEditor::SetSize(width, height);
    for (WPane* pane : {static_cast<WPane*>(m_mainView), static_cast<WPane*>(m_mainPicture),
                        static_cast<WPane*>(m_aboutView), static_cast<WPane*>(m_aboutPicture)}) {
        if (pane == nullptr)
            continue;
        WRect const frame = pane->Frame();
        pane->SetSize({frame.left, frame.top, frame.left + width, frame.top + height});
    }
}

void WOldGuiEditor::DoClose()
{
    WGuiEditor::DoClose();
    m_mainView = m_aboutView = nullptr;
    m_mainPicture = m_aboutPicture = nullptr;
}

bool WOldGuiEditor::SetEditorProperty(long id, const void* value)
{
    if (WGuiEditor::SetEditorProperty(id, value))
        return true;
    DoCommand(id - kKVP_PropEditorCommand, value);
    return false;
}

void WOldGuiEditor::makePage(long resourceId, WView*& view, WBitmapPicture*& picture, bool about)
{
    WBitmap* bitmap = GetBitmap(resourceId);
    WRect const rect{0, 0, bitmap ? bitmap->GetWidth() : 0, bitmap ? bitmap->GetHeight() : 0};
    view = CreatePageView(rect);
    picture = new WBitmapPicture(this, rect, -2);
    picture->SetBackBitmap(bitmap, kKVP_Point00);
    picture->SetDisableBackBitmap(bitmap, kKVP_Point00);
    AddView(RootView(), view);
    if (about)
        AddAboutEditorControl(picture);
    else
        AddEditorControl(picture);
    WantUpdate(true);
}

void WOldGuiEditor::MakeBackground(long resourceId) { makePage(resourceId, m_mainView, m_mainPicture, false); }
void WOldGuiEditor::MakeAboutBackground(long resourceId) { makePage(resourceId, m_aboutView, m_aboutPicture, true); }

void WOldGuiEditor::setPageBackground(WBitmapPicture* picture, long resourceId, bool disabledLook)
{
    WBitmap* bitmap = GetBitmap(resourceId);
    picture->SetSize({0, 0, bitmap ? bitmap->GetWidth() : 0, bitmap ? bitmap->GetHeight() : 0});
    if (disabledLook)
        picture->SetDisableBackBitmap(bitmap, kKVP_Point00);
    else
        picture->SetBackBitmap(bitmap, kKVP_Point00);
    WantUpdate(true);
}

void WOldGuiEditor::SetBackground(long resourceId)
{
    if (m_mainPicture && m_mainView)
        setPageBackground(m_mainPicture, resourceId, false);
    else
        MakeBackground(resourceId);
}

void WOldGuiEditor::SetDisableBackground(long resourceId)
{
    if (m_mainPicture && m_mainView)
        setPageBackground(m_mainPicture, resourceId, true);
    else
        MakeBackground(resourceId);
}

void WOldGuiEditor::SetAboutBackground(long resourceId)
{
    if (m_aboutPicture && m_aboutView)
        setPageBackground(m_aboutPicture, resourceId, false);
    else
        MakeAboutBackground(resourceId);
}

void WOldGuiEditor::SetDisableAboutBackground(long resourceId)
{
    if (m_aboutPicture && m_aboutView)
        setPageBackground(m_aboutPicture, resourceId, true);
    else
        MakeAboutBackground(resourceId);
}

void WOldGuiEditor::ShowMain()
{
    if (m_mainView)
        m_mainView->Show();
    if (m_aboutView)
        m_aboutView->Hide();
    WantUpdate(true);
}

void WOldGuiEditor::ShowAbout()
{
    if (m_mainView)
        m_mainView->Hide();
    if (m_aboutView)
        m_aboutView->Show();
    WantUpdate(true);
}

WControl* WOldGuiEditor::AddEditorControl(WControl* control)
{
    AddControl(PageContent(m_mainView), control);
    return control;
}

WView* WOldGuiEditor::AddEditorView(WView* view)
{
    AddView(PageContent(m_mainView), view);
    return view;
}

WControl* WOldGuiEditor::AddVuMeter(WControl* meter, long tag)
{
    meter->SetTag(tag);
    AddVuMeter(PageContent(m_mainView), meter);
    return meter;
}

WControl* WOldGuiEditor::AddAboutEditorControl(WControl* control)
{
    AddControl(PageContent(m_aboutView), control);
    return control;
}

WView* WOldGuiEditor::AddAboutEditorView(WView* view)
{
    AddView(PageContent(m_aboutView), view);
    return view;
}

WControl* WOldGuiEditor::AddAboutVuMeter(WControl* meter, long tag)
{
    meter->SetTag(tag);
    AddVuMeter(PageContent(m_aboutView), meter);
    return meter;
}

WView* WOldHoverGuiEditor::CreatePageView(const WRect& rect) { return new WHoverView(this, rect); }

WView* WOldHoverGuiEditor::PageContent(WView* page)
{
    auto* hover = dynamic_cast<WHoverView*>(page);
    return hover ? hover->GetBaseView() : page;
}

WView* WOldHoverGuiEditor::hoverLayer(WView* page)
{
    auto* hover = dynamic_cast<WHoverView*>(page);
    return hover ? hover->GetHoverView() : page;
}

WControl* WOldHoverGuiEditor::AddHoverControl(WControl* control)
{
    AddControl(hoverLayer(MainView()), control);
    return control;
}

WView* WOldHoverGuiEditor::AddHoverView(WView* view)
{
    AddView(hoverLayer(MainView()), view);
    return view;
}

WControl* WOldHoverGuiEditor::AddAboutHoverControl(WControl* control)
{
    AddControl(hoverLayer(AboutView()), control);
    return control;
}

WView* WOldHoverGuiEditor::AddAboutHoverView(WView* view)
{
    AddView(hoverLayer(AboutView()), view);
    return view;
}

} // namespace WLib_vst_kelta_keltb
