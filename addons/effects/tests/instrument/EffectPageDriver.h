#pragma once

// Stands in for an effect page: it has an add-on make the editor of an
// editor id, binds it to the memory API, embeds it, assigns it to its block
// (or a part's) and holds it by a guarded pointer, deleting it when the
// page goes unless it was closed first.

#include "addons/effects/addon/EffectAddOn.h"

#include "console/memapi/J7RIMemAPI.h"

#include <QPointer>
#include <QWidget>

namespace EffectEditorInstrumentTest {

using namespace HvmAddOn_vst_kelta_keltb;

class EffectPageDriver : public QWidget {
public:
    EffectPageDriver(const EffectAddOnSpec& spec, int editorId, J7RIMemAPI& memapi) : m_addOn(new EffectAddOn(spec))
    {
        resize(375, 180);
        m_editor = m_addOn->GP_create(editorId, nullptr);
        m_addOn->GP_extension(m_editor, nullptr)->EX_postInitialize(&memapi);
        m_editor->setParent(this);
        m_editor->move(0, 0);
        m_editor->show();
    }
    ~EffectPageDriver() override
    {
        delete m_editor.data();
        m_addOn->Release();
    }

    HvmEditor& editor() { return *static_cast<HvmEditor*>(m_editor.data()); }
    bool editorAlive() const { return !m_editor.isNull(); }

private:
    EffectAddOn* m_addOn;
    QPointer<QWidget> m_editor;
};

} // namespace EffectEditorInstrumentTest
