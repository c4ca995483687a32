/*
 * Moves a proxy to a given address in a fixed order: the old binding goes first, then the address
 * data is replaced, and the connection is applied last, when the whole address is in place.
 */
#include "widgets/binding/AssignedAddress.h"

#include <QWidget>

#include <algorithm>

namespace Widgets_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;

void assignAddress(TMemProxy& proxy, QWidget& widget, IMemAPI* memapi, short serverChannel,
                   const IMemAPI::TSingleAddress& single, const IMemAPI::TCompleteAddress& complete)
{
    proxy.m_memapi = memapi;
    if (proxy.m_bound)
        proxy.disconnectMemAPI();
    if (!proxy.m_filterInstalled && memapi != nullptr && memapi->MAPI_qself() != nullptr) {
        widget.installEventFilter(memapi->MAPI_qself());
        proxy.m_filterInstalled = true;
    }
    proxy.m_completeAddress.release();
    if (complete.count > 0) {
        // The proxy gets its own array, so it does not depend on the caller's. A count of 0
        // allocates nothing.
        proxy.m_completeAddress.address = new IMemAPI::TSingleAddress[complete.count];
        std::copy_n(complete.address, complete.count, proxy.m_completeAddress.address);
        proxy.m_completeAddress.count = complete.count;
    }
    static_cast<IMemAPI::TSingleAddress&>(proxy) = single;
    proxy.m_bound = true;
    proxy.applyConnection(serverChannel);
}

} // namespace Widgets_vst_kelta_keltb
