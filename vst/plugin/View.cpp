/*
 * Shows the bridge's editor inside the host's window and passes keys, wheel, focus and scale on to
 * it. The host's calls arrive through the static tables, which lead back to the View, and the
 * bridge is fetched from the controller anew for each call because it may be absent. The host
 * gives its frame before it attaches the view; the frame supplies the run loop, whose timer drives
 * the controller's tick. m_rect holds the editor's size, from which size, onSize and
 * setContentScale work.
 */
#include "vst/plugin/View.h"

#include "console/host/BridgeResults.h"
#include "vst/abi/Results.h"
#include "vst/plugin/Controller.h"

#include <cstdlib>
#include <cstring>

namespace VstPlugin_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace BridgeResults = BridgeResults_vst_kelta_keltb;

namespace {

View& self(void* s)
{
    return Object::of<View>(s);
}

// The entries stand in the interface's order, since the host calls by position. The view says it
// cannot be resized, and a size the host proposes is overwritten with the editor's own.
const v3_plugin_view_cpp kViewTable{
    Object::kUnknown,
    {
        [](void* s, const char* type) { return self(s).isPlatformTypeSupported(type); },
        [](void* s, void* parent, const char* type) { return self(s).attached(parent, type); },
        [](void* s) { return self(s).removed(); },
        [](void* s, float distance) { return self(s).onWheel(distance); },
        [](void* s, std::int16_t key, std::int16_t code, std::int16_t modifiers) {
            return self(s).onKey(true, key, code, modifiers);
        },
        [](void* s, std::int16_t key, std::int16_t code, std::int16_t modifiers) {
            return self(s).onKey(false, key, code, modifiers);
        },
        [](void* s, v3_view_rect* rect) { return self(s).size(rect); },
        [](void* s, v3_view_rect* rect) { return self(s).onSize(rect); },
        [](void* s, v3_bool state) { return self(s).onFocus(state != 0); },
        [](void* s, v3_plugin_frame** frame) { return self(s).setFrame(frame); },
        [](void*) { return Result::kFalse; },
        [](void* s, v3_view_rect* rect) { return self(s).size(rect); },
    }};

const v3_plugin_view_parameter_finder_cpp kFinderTable{
    Object::kUnknown,
    {[](void* s, std::int32_t x, std::int32_t y, v3_param_id* id) { return self(s).findParameter(x, y, id); }}};

const v3_timer_handler_cpp kTimerTable{Object::kUnknown, {[](void* s) { self(s).tick(); }}};

const v3_plugin_view_content_scale_cpp kScaleTable{
    Object::kUnknown, {[](void* s, float factor) { return self(s).setContentScale(factor); }}};

} // namespace

View::View(Controller& controller)
    : m_controller(controller), m_view(makeFace(&kViewTable)), m_finder(makeFace(&kFinderTable)),
      m_timer(makeFace(&kTimerTable)), m_scale(makeFace(&kScaleTable))
{
    // The controller is held until the destructor releases it, so m_controller stays valid even if
    // the host lets the controller go first.
    m_controller.addRef();
    readSize();
}

void View::readSize()
{
    tagRECT rect{};
    // Only the size is kept, with the origin at 0: a window from 100,50 to 900,650 gives
    // 0,0,800,600. Without a bridge, or if it fails, the earlier size stays.
    if (Bridge* bridge = m_controller.bridge(); bridge != nullptr && bridge->getEditorWindowRect(&rect) == 0)
        m_rect = {0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

View::~View()
{
    // The run loop must stop calling the timer face before the view is gone, and tick needs the
    // controller, so this comes before the release.
    stopTimer();
    m_controller.release();
}

bool View::displayAvailable()
{
    // An empty DISPLAY counts as no display, just like an unset one.
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0';
}

Face* View::faceFor(const v3_tuid iid)
{
    return find({{v3_plugin_view_iid, &m_view},
                 {v3_funknown_iid, &m_view},
                 {v3_plugin_view_parameter_finder_iid, &m_finder},
                 {v3_timer_handler_iid, &m_timer},
                 {v3_plugin_view_content_scale_iid, &m_scale}},
                iid);
}

v3_result View::isPlatformTypeSupported(const char* type) const
{
    return type != nullptr && std::strcmp(type, kPlatformType) == 0 ? Result::kTrue : Result::kNotImplemented;
}

v3_result View::attached(void* parent, const char* type)
{
    if (isPlatformTypeSupported(type) != Result::kTrue)
        return Result::kFalse;
    // A run loop already held means the timer is registered, so attaching again does not register
    // it twice.
    if (m_frame && !m_runLoop) {
        m_runLoop = m_frame.query<v3_run_loop_cpp>(v3_run_loop_iid);
        if (m_runLoop)
            m_runLoop->loop.register_timer(m_runLoop.get(), pointer<v3_timer_handler>(m_timer), kTickMilliseconds);
    }
    Bridge* bridge = m_controller.bridge();
    // Without a bridge the attachment succeeds with no window: m_attached stays false, but the
    // timer keeps ticking.
    if (bridge == nullptr)
        return Result::kOk;
    // A window the bridge refuses (no views on its platform) or cannot
    // make (the host's window is not there) is the host's to know.
    tagRECT rect{};
    // The order counts: the bridge is made ready, then asked for the rectangle, and the window is
    // created with that rectangle. The first failure skips the rest.
    if (bridge->readyCreateEditorWindow() != BridgeResults::kOk ||
        bridge->getEditorWindowRect(&rect) != BridgeResults::kOk ||
        bridge->createEditorWindow(parent, rect) != BridgeResults::kOk) {
        stopTimer();
        return Result::kFalse;
    }
    m_rect = {0, 0, rect.right - rect.left, rect.bottom - rect.top};
    m_attached = true;
    bridge->showEditorWindow();
    return Result::kOk;
}

void View::stopTimer()
{
    // Uses the same timer face as the registration, as the run loop knows the timer by it. Calling
    // this with no run loop held does nothing.
    if (m_runLoop)
        m_runLoop->loop.unregister_timer(m_runLoop.get(), pointer<v3_timer_handler>(m_timer));
    m_runLoop.reset();
}

v3_result View::removed()
{
    // A close the editor refuses (the standalone host's, while a
    // synchronisation runs) leaves the view shown: it keeps its tick, which
    // carries the editor's changes to the host.
    Bridge* bridge = m_controller.bridge();
    // Without a bridge there is nothing to close, and the removal goes through.
    if (bridge != nullptr && bridge->closeEditorWindow() != BridgeResults::kOk)
        return Result::kFalse;
    m_attached = false;
    stopTimer();
    return Result::kOk;
}

char View::keyCharacter(std::int16_t key)
{
    // Only ASCII from 1 to 127 is passed as a character; for other keys the editor gets '\0' and
    // must go by the key code.
    return key > 0 && key < 0x80 ? static_cast<char>(key) : '\0';
}

float View::wheelDistance(float distance)
{
    // A movement of less than one step becomes a whole step in its direction, so fine scrolling is
    // not lost: 0.25 becomes 1 and -0.5 becomes -1, while 0 and 2.5 stay as they are.
    if (distance > 0.0f && distance < 1.0f)
        return 1.0f;
    if (distance < 0.0f && distance > -1.0f)
        return -1.0f;
    return distance;
}

v3_result View::onWheel(float distance)
{
    Bridge* bridge = m_controller.bridge();
    if (bridge == nullptr)
        return Result::kFalse;
    return bridge->sendWheelEventToEditor(wheelDistance(distance)) ? Result::kTrue : Result::kFalse;
}

v3_result View::onKey(bool down, std::int16_t key, std::int16_t keyCode, std::int16_t modifiers)
{
    Bridge* bridge = m_controller.bridge();
    if (bridge == nullptr)
        return Result::kFalse;
    char const character = keyCharacter(key);
    bool const used = down ? bridge->sendKeyDownEventToEditor(character, keyCode, modifiers)
                           : bridge->sendKeyUpEventToEditor(character, keyCode, modifiers);
    return used ? Result::kTrue : Result::kFalse;
}

v3_result View::onFocus(bool state)
{
    if (Bridge* bridge = m_controller.bridge())
        bridge->setActiveEditor(state);
    return Result::kOk;
}

v3_result View::size(v3_view_rect* rect) const
{
    if (rect == nullptr)
        return Result::kInvalidArgument;
    *rect = m_rect;
    return Result::kOk;
}

v3_result View::onSize(const v3_view_rect* rect) const
{
    // Width and height are compared, not the position: for an editor of 800 by 600, a rectangle
    // from 10,10 to 810,610 is accepted.
    if (rect == nullptr)
        return Result::kInvalidArgument;
    // The editor keeps its own size: the host's window fitted to it is
    // taken, any other size is not the view's.
    bool const own = rect->right - rect->left == m_rect.right - m_rect.left &&
                     rect->bottom - rect->top == m_rect.bottom - m_rect.top;
    return own ? Result::kOk : Result::kFalse;
}

v3_result View::setFrame(v3_plugin_frame** frame)
{
    // The timer belongs to the old frame's run loop, so it is taken off before the frame changes;
    // the next attached registers it with the new one.
    stopTimer();
    m_frame = Ref<v3_plugin_frame_cpp>::share(frame);
    return Result::kOk;
}

v3_result View::findParameter(std::int32_t x, std::int32_t y, v3_param_id* id)
{
    Bridge* bridge = m_controller.bridge();
    // The bridge writes to a local, so the host's id is untouched unless a parameter was found.
    unsigned found = 0;
    if (bridge == nullptr || id == nullptr || bridge->findParameter(x, y, found) != BridgeResults::kOk)
        return Result::kFalse;
    *id = found;
    return Result::kTrue;
}

v3_result View::setContentScale(float factor)
{
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
    if (!(factor >= kLeastContentScale && factor <= kGreatestContentScale))
        return Result::kInvalidArgument;
    Bridge* bridge = m_controller.bridge();
    if (bridge == nullptr || bridge->setEditorScale(factor) != BridgeResults::kOk)
        return Result::kFalse;
    // The bridge has taken the new scale by now, so readSize gets the scaled size. Comparing right
    // and bottom is enough, as left and top stay 0.
    const v3_view_rect before = m_rect;
    readSize();
    const bool resized = before.right != m_rect.right || before.bottom != m_rect.bottom;
    // m_rect already holds the new size, so if the host calls size or onSize from within
    // resize_view it gets matching answers. A view with no window yet only remembers the size.
    if (m_attached && resized && m_frame)
        m_frame->frame.resize_view(m_frame.get(), view(), &m_rect);
    return Result::kOk;
}

void View::tick()
{
    // Runs for as long as the timer is registered, with or without an editor window.
    m_controller.tick();
}

} // namespace VstPlugin_vst_kelta_keltb
