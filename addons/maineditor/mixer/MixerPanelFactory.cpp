/*
 * Builds the main window's panels together with the objects that link them to the window. For a
 * mixer or keyboard the host is created first, passed to the panel's constructor, then made the
 * panel's child, so that Qt deletes the two together. The tree panel instead receives its host as
 * a unique_ptr.
 */
#include "addons/maineditor/mixer/MixerPanelFactory.h"

#include "addons/maineditor/keyboard/Keyboard.h"
#include "addons/maineditor/keyboard/WindowKeyboardHost.h"
#include "addons/maineditor/mixer/MixerADFenlinkPanel.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/MixerVoicePanel.h"
#include "addons/maineditor/mixer/WindowMixerHost.h"
#include "addons/maineditor/pagemaker/TablePageMaker.h"
#include "addons/maineditor/pagemaker/WindowPartPageHost.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/WindowTreeHost.h"

namespace MainEditor_vst_kelta_keltb {

namespace {

MixerPanel* makeMixer(MixerKind kind, QWidget* parent, MixerHost* host)
{
    switch (kind) {
    case MixerKind::PartS: return new MixerPartS(parent, host);
    case MixerKind::PartL: return new MixerPartL(parent, host);
    case MixerKind::VoiceS: return new MixerVoiceS(parent, host);
    case MixerKind::VoiceL: return new MixerVoiceL(parent, host);
    case MixerKind::ADFenlinkS: return new MixerADFenlinkS(parent, host);
    case MixerKind::ADFenlinkL: return new MixerADFenlinkL(parent, host);
    }
    // Reached only when kind holds none of the listed values; createMixer then passes the null on
    // to its caller.
    return nullptr;
}

} // namespace

MixerPanel* MixerPanelFactory::createMixer(MixerKind kind, QWidget* parent,
                                           MainEditorIEditorExtensions_vst_kelta_keltb* window)
{
    auto* host = new WindowMixerHost(window);
    MixerPanel* panel = makeMixer(kind, parent, host);
    // The host has no parent until the panel exists, so without a panel it must be deleted here or
    // it would leak.
    if (panel == nullptr)
        delete host;
    else
        host->setParent(panel);
    return panel;
}

TreeAndInfoPanel* MixerPanelFactory::createTreeAndInfo(QWidget* parent,
                                                       MainEditorIEditorExtensions_vst_kelta_keltb* window)
{
    // Ownership is nested: the maker owns the page host, the tree host takes the maker, and the
    // panel takes the tree host.
    auto maker = std::make_unique<TablePageMaker>(std::make_unique<WindowPartPageHost>(window));
    return new TreeAndInfo(parent, std::make_unique<WindowTreeHost>(window, std::move(maker)));
}

KeyboardPanel* MixerPanelFactory::createKeyboard(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* window)
{
    auto* host = new WindowKeyboardHost(window);
    auto* panel = new Keyboard(parent, host);
    host->setParent(panel);
    return panel;
}

} // namespace MainEditor_vst_kelta_keltb
