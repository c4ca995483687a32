#pragma once

#include "genericeditor/components/ShellParts.h"

#include "framework/memapi/ComInterfaces.h"

#include "genericeditor_export.h"

namespace GenericEditor_vst_kelta_keltb {

// The parts of a document in the product: the module folder's add-ons, the
// instrument library's memory-API factory, the editor's preferences and the
// shell's MIDI proxies over the MIDI service in use.
GENERICEDITOR_EXPORT DocumentParts productDocumentParts();

// A new page (for the page interface id) or document (for the document
// interface id) with a count of 1; null for any other id.
GENERICEDITOR_EXPORT void* MyFactoryFunction(void* allocator,
                                             const MemAPI_vst_kelta_keltb::CFUUIDBytes* typeId);

} // namespace GenericEditor_vst_kelta_keltb

// The library's entry for a loader: MyFactoryFunction for the type id.
extern "C" GENERICEDITOR_EXPORT void* MacLoaderFactory(void* allocator,
                                                       const MemAPI_vst_kelta_keltb::CFUUIDBytes* typeId);
