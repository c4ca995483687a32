#pragma once

// Client services that open the real effect editors instead of stand-ins:
// the add-on libraries are loaded from <module folder>/Plugins/ by the
// shell's loader, and an editor is opened as the shell opens one: the
// add-on whose record of the editor id carries the asked class id creates
// the widget, whose extensions are initialised with the memory API.
// Single-window editors are kept by class id and editor id, so asking again
// for one still alive answers the same widget, as the shell does; opened
// records each editor created.

#include "addons/maineditor/effect/tests/EffectEditorServices.h"

#include "genericeditor/addons/AddOnLoader.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <map>
#include <utility>

namespace EffectPanelTest {

class AddOnEditorServices : public EffectEditorServices {
public:
    AddOnEditorServices(const QString& moduleFolder, MemAPI_vst_kelta_keltb::IMemAPI* memapi)
        : m_scan(GenericEditor_vst_kelta_keltb::loadAddOns(moduleFolder)), m_memapi(memapi)
    {
    }

    int addOnCount() const { return int(m_scan.addOns.size()); }

    int CS_openEditor(const QUuid& addOn, int editorId, QWidget** widget, const QRect*, bool) override
    {
        if (widget == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        *widget = nullptr;
        if (refuse)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        const std::pair<QUuid, int> key(addOn, editorId);
        if (const auto open = m_open.find(key); open != m_open.end() && open->second != nullptr) {
            *widget = open->second;
            return 0;
        }
        GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* creator = creatorOf(addOn, editorId);
        QWidget* editor = creator != nullptr ? creator->GP_create(editorId, nullptr) : nullptr;
        if (editor == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        if (GenericEditor_vst_kelta_keltb::IEditorExtensions* extensions = creator->GP_extension(editor, nullptr))
            extensions->EX_postInitialize(m_memapi);
        m_open[key] = editor;
        opened.push_back({addOn, editorId, editor});
        *widget = editor;
        return 0;
    }

private:
    GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* creatorOf(const QUuid& addOn, int editorId) const
    {
        for (const auto& loaded : m_scan.addOns) {
            GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* candidate = loaded->addOn.get();
            GenericEditor_vst_kelta_keltb::TGP_Information* record = candidate->GP_inforamtion(editorId, nullptr);
            if (record == nullptr)
                continue;
            const bool match = record->classId == addOn;
            candidate->GP_releaseInformation(record);
            if (match)
                return candidate;
        }
        return nullptr;
    }

    GenericEditor_vst_kelta_keltb::AddOnScan m_scan;
    MemAPI_vst_kelta_keltb::IMemAPI* m_memapi;
    std::map<std::pair<QUuid, int>, QPointer<QWidget>> m_open;
};

} // namespace EffectPanelTest
