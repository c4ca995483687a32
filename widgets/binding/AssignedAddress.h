#pragma once

#include "widgets_export.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMemProxy.h"

class QWidget;

namespace Widgets_vst_kelta_keltb {

// Binds a proxy that no server assignment reaches (a popup window, a child
// control moved into one) to an address another proxy resolved already: the
// memory API is stored, an earlier binding dropped, the memory API's event
// filter installed on the widget once, the single and complete address
// copied and the connection applied for serverChannel (the proxy shows its
// widget and registers as its connectMemAPI says). GUI thread only.
WIDGETS_EXPORT void assignAddress(MemAPI_vst_kelta_keltb::TMemProxy& proxy, QWidget& widget,
                                  MemAPI_vst_kelta_keltb::IMemAPI* memapi, short serverChannel,
                                  const MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress& single,
                                  const MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress& complete);

} // namespace Widgets_vst_kelta_keltb
