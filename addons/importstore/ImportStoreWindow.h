#pragma once

// The import and store-voice dialogs as editor windows of the shell. The
// wrapper hands the dialog the instrument memory API (null for another
// kind: the dialog then stays inert), recolours it by the editor's hue and
// binds its memory-bound widgets. While it is shown the user works in it
// alone (ExclusiveWindow), and a running compare and an open library end;
// hiding it closes it. GUI thread only.

#include "addons/common/ExclusiveWindow.h"
#include "addons/common/J7R_Color.h"
#include "addons/importstore/ImportStoreAddresses.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

#include <QLayout>

namespace ImportStore_vst_kelta_keltb {

// T: the dialog, with a virtual memapi() and an initialize().
template <typename T>
class ImportStoreIEditorExtensions final : public T, public GenericEditor_vst_kelta_keltb::IEditorExtensions {
public:
    ImportStoreIEditorExtensions(QWidget* parent, MemAPI_vst_kelta_keltb::IClientServices* services)
        : T(parent), m_services(services),
          m_exclusive(new EditorWindows_vst_kelta_keltb::ExclusiveWindow(this, [](QWidget* window) {
              return dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window) != nullptr;
          }))
    {
    }

    int ppd_save(QVariant*) override { return MemAPI_vst_kelta_keltb::MemAPI_Success; }
    int ppd_load(const QVariant*) override { return MemAPI_vst_kelta_keltb::MemAPI_Success; }

    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi) override
    {
        this->setFixedSize(this->size());
        if (this->layout() != nullptr)
            this->layout()->setSizeConstraint(QLayout::SetFixedSize);
        m_memapi = J7RIMemAPI_vst_kelta_keltb::of(memapi);
        this->initialize();
        if (m_memapi == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Success;
        J7R_Color::conversion(this, m_memapi->MAPI_getIndParam(Addresses::EditorState, Addresses::ColourHue, 0, false, nullptr));
        m_memapi->MAPI_assignServer(this, -1, -1, -1);
        return MemAPI_vst_kelta_keltb::MemAPI_Success;
    }

    int EX_execute() override { return MemAPI_vst_kelta_keltb::MemAPI_NotImplemented; }

    int EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface** addOn) override
    {
        if (addOn != nullptr)
            *addOn = nullptr;
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }

protected:
    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return m_memapi; }

    void showEvent(QShowEvent* event) override
    {
        T::showEvent(event);
        if (m_exclusive->active())
            return;
        m_exclusive->begin(m_services, m_memapi);
        if (m_memapi != nullptr) {
            m_memapi->MAPI_cancelCompare();
            m_memapi->MAPI_cancelLibrary();
        }
    }

    void hideEvent(QHideEvent* event) override
    {
        T::hideEvent(event);
        if (!m_exclusive->active())
            return;
        m_exclusive->end(m_services, m_memapi);
        this->close();
    }

private:
    MemAPI_vst_kelta_keltb::IClientServices* const m_services;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    EditorWindows_vst_kelta_keltb::ExclusiveWindow* const m_exclusive;
};

} // namespace ImportStore_vst_kelta_keltb
