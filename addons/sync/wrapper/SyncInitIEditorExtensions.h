#pragma once

// The window wrapper of every dialog of the sync and setup add-on: makes
// dialog class T an editor window of the shell, hands it the memory API and
// blocks the rest of the editor while it is shown (ExclusiveWindow, with
// received note-ons held back and no focus taken from another
// application). A
// handled hide unblocks, calls T's terminate() and closes the dialog; the
// blocking is applied once per shown period and undone once, also when the
// dialog is destroyed while shown. Tab goes through the dialog's controls
// in reading order. The destructor hands the dialog to the add-on's store
// of kept settings when one is given. GUI thread only.

#include "addons/sync/wrapper/KeptSettingsStore.h"

#include "addons/common/ExclusiveWindow.h"
#include "addons/common/J7R_Color.h"
#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/MemAPIResults.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "widgets/binding/ReadingOrder.h"

#include <QEvent>
#include <QLayout>

namespace SyncInit_vst_kelta_keltb {

template <class T>
class SyncInitIEditorExtensions final : public T, public GenericEditor_vst_kelta_keltb::IEditorExtensions {
public:
    // services: the shell's, for the main widget; store: where the
    // dialog's settings go when it is destroyed, or null.
    SyncInitIEditorExtensions(QWidget* parent, MemAPI_vst_kelta_keltb::IClientServices* services,
                              KeptSettingsStore* store)
        : T(parent), m_store(store), m_services(services),
          m_exclusive(new EditorWindows_vst_kelta_keltb::ExclusiveWindow(
              this,
              [](QWidget* window) {
                  return dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window) != nullptr;
              },
              {.holdNoteOns = true, .focusOnlyInFocusedApplication = true}))
    {
    }
    ~SyncInitIEditorExtensions() override
    {
        m_exclusive->end(m_services, m_memapi);
        if (m_store != nullptr)
            m_store->saveState(this);
    }

    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return m_memapi; }

    int ppd_save(QVariant*) override { return MemAPI_vst_kelta_keltb::MemAPI_Success; }
    int ppd_load(const QVariant*) override { return MemAPI_vst_kelta_keltb::MemAPI_Success; }
    // Fixes the size, keeps the memory API, lets T initialise, turns the
    // widget tree to the editor's hue and binds it.
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi) override
    {
        this->setFixedSize(this->width(), this->height());
        if (this->layout() != nullptr)
            this->layout()->setSizeConstraint(QLayout::SetFixedSize);
        m_memapi = J7RIMemAPI_vst_kelta_keltb::of(memapi);
        if (m_memapi == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        T::initialize();
        J7R_Color::conversion(this, m_memapi->MAPI_getIndParam(
                                        ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                        ConsoleAddresses_vst_kelta_keltb::EditorState::kColorHue, 0, false));
        m_memapi->MAPI_assignServer(this, -1, -1, -1);
        return MemAPI_vst_kelta_keltb::MemAPI_Success;
    }
    int EX_execute() override { return MemAPI_vst_kelta_keltb::MemAPI_NotImplemented; }
    // Never saved in the shell's window layout.
    int EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface** out) override
    {
        if (out != nullptr)
            *out = nullptr;
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Tab follows the dialog as it is read, its button rows in order.
        Widgets_vst_kelta_keltb::arrangeInReadingOrder(*this);
        T::showEvent(event);
        if (m_shown)
            return;
        m_shown = true;
        m_exclusive->begin(m_services, m_memapi);
        if (m_memapi != nullptr) {
            m_memapi->MAPI_cancelCompare();
            m_memapi->MAPI_cancelLibrary();
        }
    }
    // Tab and Shift+Tab follow the reading order as the dialog stands now,
    // with the controls a setting showed meanwhile.
    bool focusNextPrevChild(bool next) override
    {
        Widgets_vst_kelta_keltb::arrangeInReadingOrder(*this);
        return T::focusNextPrevChild(next);
    }
    void hideEvent(QHideEvent* event) override
    {
        T::hideEvent(event);
        if (!m_shown)
            return;
        m_shown = false;
        m_exclusive->end(m_services, m_memapi);
        T::terminate();
        this->close();
    }

private:
    KeptSettingsStore* const m_store;
    MemAPI_vst_kelta_keltb::IClientServices* const m_services;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    bool m_shown = false;
    EditorWindows_vst_kelta_keltb::ExclusiveWindow* const m_exclusive;
};

} // namespace SyncInit_vst_kelta_keltb
