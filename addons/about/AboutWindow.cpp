#include "addons/about/AboutWindow.h"

#include "console/memapi/J7RIMemAPI.h"

#include <QLayout>

namespace About_vst_kelta_keltb {

aboutIEditorExtensions::aboutIEditorExtensions(QWidget* parent, MemAPI_vst_kelta_keltb::IClientServices* services)
    : about(parent), m_services(services),
      m_exclusive(new EditorWindows_vst_kelta_keltb::ExclusiveWindow(this, [](QWidget* window) {
          return dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window) != nullptr;
      }))
{
}

int aboutIEditorExtensions::ppd_save(QVariant*)
{
    return MemAPI_vst_kelta_keltb::MemAPI_Success;
}

int aboutIEditorExtensions::ppd_load(const QVariant*)
{
    return MemAPI_vst_kelta_keltb::MemAPI_Success;
}

int aboutIEditorExtensions::EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi)
{
    setFixedSize(size());
    if (layout() != nullptr)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_memapi = J7RIMemAPI_vst_kelta_keltb::of(memapi);
    initialize();
    return MemAPI_vst_kelta_keltb::MemAPI_Success;
}

int aboutIEditorExtensions::EX_execute()
{
    return MemAPI_vst_kelta_keltb::MemAPI_NotImplemented;
}

int aboutIEditorExtensions::EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface** addOn)
{
    if (addOn != nullptr)
        *addOn = nullptr;
    return MemAPI_vst_kelta_keltb::MemAPI_Failure;
}

void aboutIEditorExtensions::showEvent(QShowEvent* event)
{
    about::showEvent(event);
    m_exclusive->begin(m_services, m_memapi);
}

void aboutIEditorExtensions::hideEvent(QHideEvent* event)
{
    about::hideEvent(event);
    if (!m_exclusive->active())
        return;
    m_exclusive->end(m_services, m_memapi);
    close();
}

} // namespace About_vst_kelta_keltb
