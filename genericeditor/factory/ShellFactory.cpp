/*
 * Answers a loader's request for an object by type id and assembles the parts a new document is
 * built from. A request enters through the exported C entry, which hands it to the comparison of
 * ids; a request for a document also builds a fresh set of parts. Apart from the module folder the
 * parts are callables, so the instrument factory, the preferences and the ports are made when
 * these are called, not here.
 */
#include "genericeditor/factory/ShellFactory.h"

#include "genericeditor/components/ShellIds.h"
#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/page/CompIPropertyPage.h"
#include "genericeditor/parts/EditorShellPreferences.h"
#include "genericeditor/parts/TInputOutputPort.h"

#include "console/memapi/J7RFactory.h"

#include "framework/utilities/ModuleLocation.h"

namespace GenericEditor_vst_kelta_keltb {

DocumentParts productDocumentParts()
{
    DocumentParts parts;
    parts.moduleFolder = NS_Utilities_vst_kelta_keltb::moduleLocation();
    parts.instrumentFactory = []() -> MemAPI_vst_kelta_keltb::IUnknown* {
        return static_cast<MemAPI_vst_kelta_keltb::IUnknown*>(MemAPI_Factory());
    };
    parts.preferences = [](const PreferencesDocument& document) -> std::unique_ptr<ShellPreferences> {
        return std::make_unique<EditorShellPreferences>(document);
    };
    // The document's proxies share one service, made for its first: one
    // JACK client a document. Proxies are made on the GUI thread.
    auto service = std::make_shared<std::shared_ptr<Transport_vst_kelta_keltb::MidiDriver>>();
    // The captured outer pointer is a cell shared by all copies of this callable, so the driver
    // stored by the first call is found by the later ones.
    parts.midiPort = [service](int index) -> std::unique_ptr<ShellMidiPort> {
        if (!*service)
            *service = Transport_vst_kelta_keltb::MidiDrivers::current();
        return std::make_unique<TInputOutputPort>(index, *service);
    };
    return parts;
}

void* MyFactoryFunction(void*, const MemAPI_vst_kelta_keltb::CFUUIDBytes* typeId)
{
    if (typeId == nullptr)
        return nullptr;
    if (*typeId == ShellId::PropertyPage)
        return static_cast<IPropertyPage*>(new CompIPropertyPage);
    // The cast comes before the conversion to void*: the class has several bases, and the loader
    // must get the address of this interface.
    if (*typeId == ShellId::Document)
        return static_cast<IMPInitialise*>(new CompIMPInitialise(productDocumentParts()));
    return nullptr;
}

} // namespace GenericEditor_vst_kelta_keltb

void* MacLoaderFactory(void* allocator, const MemAPI_vst_kelta_keltb::CFUUIDBytes* typeId)
{
    return GenericEditor_vst_kelta_keltb::MyFactoryFunction(allocator, typeId);
}
