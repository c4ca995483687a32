#pragma once

#include "addons/effects/wlib/graphics/Bitmap.h"
#include "addons/effects/wlib/gui/Broadcaster.h"
#include "addons/effects/wlib/gui/Collections.h"
#include "addons/effects/wlib/gui/EditorWrapper.h"
#include "addons/effects/wlib/gui/Pane.h"

#include <vector>

namespace WLib_vst_kelta_keltb {

class WControl;
class WView;
class WParameterStorageBase;
class WVuBuffer;
class WPluginCore;
class WMidiEvent;
class WBitmapPicture;

// The user interface of one effect editor window. It owns the pane tree
// (a root view with views and controls below it) and the bitmaps, listens
// to every parameter control and sends what the user changes to the effect
// through the editor wrapper, follows the effect's storage by comparing its
// values once per idle tick, routes input (capture on mouse down, hover,
// keyboard focus, the pane last edited) and decides what to redraw.
// GUI thread only; no locks.
class WGuiEditor : public WListener {
public:
    explicit WGuiEditor(WEditorWrapper* wrapper);
    // Frees its panes and bitmaps (without the Close hook), also those of an
    // Open that failed midway.
    ~WGuiEditor() override;

    void ListenToValueChanged(long tag, float value) override;

    virtual WEditorWrapper* GetEditorWrapper() const { return m_wrapper; }
    virtual void SetOffset(const WPoint& offset);
    virtual void SetSize(long width, long height);
    virtual void GetSize(long& width, long& height) const;
    virtual void DoOpen(const WPoint& offset);
    virtual void DoClose();
    virtual bool IsOpen() const;
    virtual bool SetEditorProperty(long id, const void* value);
    // Id 5000: the editor's own address.
    virtual bool GetEditorProperty(long id, void* value);
    virtual bool SetEffectProperty(long id, const void* value);
    virtual bool GetEffectProperty(long id, void* value);
    virtual void DoIdleStuff();
    virtual void DoIdle(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    // Whether an idle pass would do more than hover: a storage value not yet
    // shown, a focus to drop, a pane with focus or under drag, meters to
    // follow. A subclass whose Idle hook waits on time adds its own wait.
    // Reads without copying, so a host may ask on every timer tick.
    virtual bool HasIdleWork() const;
    virtual void DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region);
    virtual void DoDraw(WCanvas* canvas, unsigned long time);
    virtual WPane* DoHitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoMouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoMouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoMouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoMouseWheel(WEvent* event, const WPoint& point, long delta, unsigned long time);
    virtual bool DoKeyDown(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time);
    virtual bool DoKeyRepeat(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time);
    virtual bool DoKeyUp(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time);
    virtual void DoActivate();
    virtual void DoDeactivate();
    // Shows a value: every control of the tag takes it.
    virtual void SetParameter(long index, float value);
    virtual void WantUpdate(bool update);
    virtual bool GetUpdateFlag() const;
    virtual void SetFocusPane(WPane* pane) { m_focusPane = pane; }
    virtual WPane* GetFocusPane() const { return m_focusPane; }
    virtual WPane* GetPaneByMouseDragged() const { return m_capturedPane; }
    virtual WPane* GetPaneByMouseOver() const { return m_overPane; }
    virtual WPane* GetPaneByLastEdit() const { return m_lastEditPane; }
    virtual void SetValueByTag(long tag, float value);
    virtual void ShowByTag(long tag);
    virtual void HideByTag(long tag);
    virtual void WantUpdateByTag(long tag, bool update);
    virtual void SetCanvasEnabledByTag(long tag, bool enabled);
    virtual void SetMouseEnabledByTag(long tag, bool enabled);
    virtual void SetDialEditMode(long mode);
    virtual void SetSliderEditMode(long mode);
    virtual void Open() {}
    virtual void Close() {}
    virtual void Idle(WEvent*, const WPoint&, long, long, unsigned long) {}
    virtual bool MouseWheel(WEvent*, const WPoint&, long, unsigned long) { return false; }
    virtual bool KeyDown(WEvent*, char, long, long, unsigned long) { return false; }
    virtual bool KeyRepeat(WEvent*, char, long, long, unsigned long) { return false; }
    virtual bool KeyUp(WEvent*, char, long, long, unsigned long) { return false; }
    virtual void Activate() {}
    virtual void Deactivate() {}
    // Sends a value the user changed (clamped) to the effect, then shows it.
    virtual void SetEffectParameter(long index, float value);
    virtual void AddControl(WControl* control);
    virtual void AddControl(WView* parent, WControl* control);
    virtual void RemoveControl(WControl* control, bool dispose);
    virtual void AddView(WView* view);
    virtual void AddView(WView* parent, WView* view);
    virtual void RemoveView(WView* view, bool dispose);
    virtual void AddVuMeter(WControl* meter);
    virtual void AddVuMeter(WView* parent, WControl* meter);
    virtual void RemoveVuMeter(WControl* meter, bool dispose);
    virtual void AddPane(WView* parent, WPane* pane);
    virtual void RemovePane(WPane* pane, bool dispose);
    // Made once per resource id and shared.
    virtual WBitmap* GetBitmap(long resourceId);
    virtual void UpdateControlValue();
    virtual void UpdateVuValue();
    virtual void SetEditorProperty_PluginCore(WPluginCore*) {}
    virtual void SetEditorProperty_ParameterStorage(WParameterStorageBase* storage);
    virtual void SetEditorProperty_VuBuffer(WVuBuffer* buffer) { m_vuBuffer = buffer; }
    virtual void SetEditorProperty_MidiEvent(WMidiEvent*) {}
    virtual void SetEditorProperty_SampleRate(double) {}
    virtual void SetEditorProperty_BlockSize(long) {}
    virtual void SetEditorProperty_StartProcess() {}
    virtual void SetEditorProperty_StopProcess() {}
    virtual void SetEditorProperty_Bypass(bool) {}
    virtual void SetEditorProperty_OutputLatencyFrame(long) {}
    virtual void SetEditorProperty_ParameterInfoChanged(long index);

    WView* RootView() const { return m_rootView; }
    // The controls added, in their order (meters apart).
    long GetNumControls() const { return m_controls.GetNumObjects(); }
    WControl* GetControl(long index) const { return m_controls.GetObjectByIndex(index); }
    WParameterStorageBase* ParameterStorage() const { return m_storage; }

private:
    void closeDown(bool callHook);
    void dropFocus();
    template <typename Each> void forEachControl(Each each);
    template <typename Handler>
    bool dispatchKey(Handler handler, bool (WGuiEditor::*hook)(WEvent*, char, long, long, unsigned long),
                     WEvent* event, char key, long modifiers, long virtualKey, unsigned long time);
    // Runs a mouse operation unless one is running already.
    template <typename Operation> bool mouseOperation(Operation operation);

    WEditorWrapper* m_wrapper;                 // not owned
    WParameterStorageBase* m_storage = nullptr; // not owned
    WVuBuffer* m_vuBuffer = nullptr;            // not owned
    WTemplatePaneCollection<WPane> m_panes;     // owns every pane added, root first
    WTemplateBitmapCollection<WBitmap> m_bitmaps; // owns the bitmaps
    WTemplatePaneCollection<WControl> m_controls;
    WTemplatePaneCollection<WControl> m_meters;
    WView* m_rootView = nullptr;
    WPane* m_focusPane = nullptr;
    WPane* m_capturedPane = nullptr;
    WPane* m_overPane = nullptr;
    WPane* m_lastEditPane = nullptr;
    std::vector<float> m_storageValues;
    std::vector<float> m_shownValues;
    bool m_open = false;
    long m_width = 0;
    long m_height = 0;
    bool m_mouseBusy = false;
    bool m_dropFocus = false;
};

// The editor the effect editors derive from: a main page and an about page,
// each a view over a background picture, made by MakeBackground.
class WOldGuiEditor : public WGuiEditor {
public:
    using WGuiEditor::WGuiEditor;
    using WGuiEditor::AddVuMeter;

    void SetSize(long width, long height) override;
    void DoClose() override;
    // Unknown ids go to DoCommand(id − 10000).
    bool SetEditorProperty(long id, const void* value) override;

    virtual void MakeBackground(long resourceId);
    virtual void MakeAboutBackground(long resourceId);
    virtual void SetBackground(long resourceId);
    virtual void SetDisableBackground(long resourceId);
    virtual void SetAboutBackground(long resourceId);
    virtual void SetDisableAboutBackground(long resourceId);
    virtual void ShowMain();
    virtual void ShowAbout();
    virtual WControl* AddEditorControl(WControl* control);
    virtual WView* AddEditorView(WView* view);
    virtual WControl* AddVuMeter(WControl* meter, long tag);
    virtual WControl* AddAboutEditorControl(WControl* control);
    virtual WView* AddAboutEditorView(WView* view);
    virtual WControl* AddAboutVuMeter(WControl* meter, long tag);
    virtual void DoCommand(long, const void*) {}

    WView* MainView() const { return m_mainView; }
    WView* AboutView() const { return m_aboutView; }

protected:
    // The view a page's background is made in.
    virtual WView* CreatePageView(const WRect& rect);
    // Where a page's controls, views and meters go.
    virtual WView* PageContent(WView* page) { return page; }

private:
    // A page view over a background picture of the bitmap.
    void makePage(long resourceId, WView*& view, WBitmapPicture*& picture, bool about);
    void setPageBackground(WBitmapPicture* picture, long resourceId, bool disabledLook);

    WView* m_mainView = nullptr;
    WBitmapPicture* m_mainPicture = nullptr;
    WView* m_aboutView = nullptr;
    WBitmapPicture* m_aboutPicture = nullptr;
};

// The same with hover views as pages: controls go to the base layer, hover
// controls to the hover layer.
class WOldHoverGuiEditor : public WOldGuiEditor {
public:
    using WOldGuiEditor::WOldGuiEditor;

    virtual WControl* AddHoverControl(WControl* control);
    virtual WView* AddHoverView(WView* view);
    virtual WControl* AddAboutHoverControl(WControl* control);
    virtual WView* AddAboutHoverView(WView* view);

protected:
    WView* CreatePageView(const WRect& rect) override;
    WView* PageContent(WView* page) override;

private:
    static WView* hoverLayer(WView* page);
};

} // namespace WLib_vst_kelta_keltb
