/*
 * Spreads calls over one queue of timed levels per meter channel. A call that names a channel
 * ignores an out-of-range number, while the others reach the whole vector.
 */
#include "addons/effects/wlib/buffers/VuBuffer.h"

#include <algorithm>

namespace WLib_vst_kelta_keltb {

// A negative count is taken as 0, since the cast to size_t would turn it into a huge size.
WVuBuffer::WVuBuffer(long channels, float level)
    : m_channels(static_cast<std::size_t>(std::max(channels, 0L)), WTemplateVuBufferInfo<float, 256>(level))
{
}

bool WVuBuffer::validChannel(long channel) const
{
    return channel >= 0 && channel < GetNumVuChannels();
}

void WVuBuffer::SetValue(long channel, float level, long frame)
{
    if (validChannel(channel))
        m_channels[channel].SetValue(level, frame);
}

float WVuBuffer::GetValue(long channel) const
{
    return validChannel(channel) ? m_channels[channel].Current() : 0.0f;
}

// Applies to levels written from now on; pending ones keep the position they were stored with.
void WVuBuffer::SetOffsetFrame(long frames)
{
    for (auto& channel : m_channels)
        channel.SetOffsetFrame(frames);
}

void WVuBuffer::DecFrame(long frames)
{
    for (auto& channel : m_channels)
        channel.DecFrame(frames);
}

void WVuBuffer::Update()
{
    for (auto& channel : m_channels)
        channel.Update();
}

void WVuBuffer::ResetValue(long channel, float level)
{
    if (validChannel(channel))
        m_channels[channel].Reset(level);
}

void WVuBuffer::ResetAllValue(float level)
{
    for (auto& channel : m_channels)
        channel.Reset(level);
}

long WVuBuffer::GetNumVuChannels() const { return static_cast<long>(m_channels.size()); }

} // namespace WLib_vst_kelta_keltb
