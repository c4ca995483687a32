#pragma once

#include "addons/effects/wlib/host/HvmEditor.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

#include <QString>

namespace HvmAddOn_vst_kelta_keltb {

using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;

// The add-on that made an editor widget, kept without a reference (the
// shell keeps its add-ons longer than any editor).
class EditorModule {
public:
    void setModule(IGenericEditorPluginInterface* module) { m_module = module; }

protected:
    ~EditorModule() = default;
    IGenericEditorPluginInterface* m_module = nullptr;
};

// The block prefixes of the sixteen named addresses an editor binds.
inline constexpr char kReverbBlock[] = "00kMultiReverbParam16";
inline constexpr char kInsertionBlock[] = "FCkVoiceInsertionBlockParam16";
inline constexpr char kChorusBlock[] = "00kMultiChorusParam16";
inline constexpr char kAdInsertionBlock[] = "FDkMultiInsertionBlockParam16";

// An effect editor widget T with the editor-extension interface through
// which the shell binds it: EX_postInitialize hands it the memory API and
// makes its sixteen notifiers, Qt children of the widget, on the block's
// addresses Prefix/kParameter1 … 16. "FC" and "FD" prefixes stay open until
// the effect page assigns the widget to its part and block. A memory API
// other than the one bound releases the former notifiers; one that is not
// the instrument's leaves the editor unbound and inert. GUI thread only.
template <class T, HvmEditor::EAssignBlock Block, const char* Prefix>
class HvmEditorIEditorExtensions final : public T,
                                         public GenericEditor_vst_kelta_keltb::IEditorExtensions,
                                         public EditorModule {
public:
    HvmEditorIEditorExtensions() : T(nullptr, nullptr, Qt::WindowFlags(), Block) {}

    int ppd_save(QVariant*) override { return 0; }
    int ppd_load(const QVariant*) override { return 0; }
    int EX_execute() override { return MemAPI_vst_kelta_keltb::MemAPI_NotImplemented; }
    int EX_module(IGenericEditorPluginInterface** out) override
    {
        if (out == nullptr || m_module == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        *out = m_module;
        return 0;
    }
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi) override
    {
        if (static_cast<MemAPI_vst_kelta_keltb::IMemAPI*>(this->memAPI()) == memapi)
            return 0;
        this->releaseParameterNotifiers();
        this->setMemAPI(memapi);
        this->bindParameterNotifiers(QString::fromLatin1(Prefix));
        return 0;
    }
    // The instrument memory API the editor holds; null before binding.
    J7RIMemAPI* memapi() const { return this->memAPI(); }
};

template <class T> using HvmReverbEditorIEditorExtensions =
    HvmEditorIEditorExtensions<T, HvmEditor::kReverb, kReverbBlock>;
template <class T> using HvmInsertionEditorIEditorExtensions =
    HvmEditorIEditorExtensions<T, HvmEditor::kInsertion, kInsertionBlock>;
template <class T> using HvmChorusEditorIEditorExtensions =
    HvmEditorIEditorExtensions<T, HvmEditor::kChorus, kChorusBlock>;
template <class T> using HvmAdInsertionEditorIEditorExtensions =
    HvmEditorIEditorExtensions<T, HvmEditor::kAdInsertion, kAdInsertionBlock>;

// A new editor widget of the template over T, as a plain widget.
template <template <class> class Extensions, class T> QWidget* newEditor()
{
    return new Extensions<T>();
}

} // namespace HvmAddOn_vst_kelta_keltb
