#pragma once

#include <vector>

namespace WLib_vst_kelta_keltb {

// The levels of one meter channel: pending levels with frame positions and
// the level current now. A write past Size pending levels drops the oldest.
template <typename T, long Size> class WTemplateVuBufferInfo {
public:
    explicit WTemplateVuBufferInfo(T level = T()) { Reset(level); }

    void Reset(T level)
    {
        m_current = level;
        m_read = m_write = 0;
    }
    void SetOffsetFrame(long frames) { m_offset = frames; }
    void SetValue(T level, long frame)
    {
        m_entries[m_write] = {level, frame + m_offset};
        m_write = next(m_write);
        if (m_write == m_read)
            m_read = next(m_read);
    }
    void DecFrame(long frames)
    {
        for (long pos = m_read; pos != m_write; pos = next(pos))
            m_entries[pos].frame -= frames;
        Update();
    }
    // Makes current, in order, every pending level whose frame has come.
    void Update()
    {
        while (m_read != m_write && m_entries[m_read].frame <= 0) {
            m_current = m_entries[m_read].level;
            m_read = next(m_read);
        }
    }
    T Current() const { return m_current; }

private:
    static long next(long pos) { return (pos + 1) % Size; }

    struct Entry {
        T level{};
        long frame = 0;
    };
    Entry m_entries[Size];
    T m_current{};
    long m_offset = 0;
    long m_read = 0;
    long m_write = 0;
};

// Meter levels of an effect's channels.
class WVuBuffer {
public:
    WVuBuffer(long channels, float level);
    virtual ~WVuBuffer() = default;
    virtual void SetValue(long channel, float level, long frame);
    // The current level; 0.0 for a channel the buffer does not have.
    virtual float GetValue(long channel) const;
    virtual void SetOffsetFrame(long frames);
    virtual void DecFrame(long frames);
    virtual void Update();
    virtual void ResetValue(long channel, float level);
    virtual void ResetAllValue(float level);
    virtual long GetNumVuChannels() const;

private:
    bool validChannel(long channel) const;

    std::vector<WTemplateVuBufferInfo<float, 256>> m_channels;
};

} // namespace WLib_vst_kelta_keltb
