/*
 * Registers and unregisters a run of channels from one stored count, which must stay unchanged
 * between connecting and disconnecting to cover the same ids.
 */
#include "framework/memapi/CSimpleNotifierRange.h"

namespace MemAPI_vst_kelta_keltb {

CSimpleNotifierRange::CSimpleNotifierRange(QObject* parent, const char* name, int channelCount)
    : CSimpleNotifier(parent, name), m_channelCount(channelCount)
{
}

void CSimpleNotifierRange::connectMemAPI()
{
    registerChannels(m_channelCount);
}

void CSimpleNotifierRange::disconnectMemAPI()
{
    unregisterChannels(m_channelCount);
}

} // namespace MemAPI_vst_kelta_keltb
