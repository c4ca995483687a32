#pragma once

#include <cstddef>

namespace WLib_vst_kelta_keltb {

// A ring of values with frame positions inside the current audio block.
// Writers append at the end; at the start of a block MarkerToEndPos closes
// what was written so far, and readers see the entries from the begin
// position up to the marker; at the block's end BeginPosToMarker drops them.
// A write past Size unread entries overwrites the oldest.
template <typename T, long Size> class WTemplateMidiBufferInfo {
public:
    explicit WTemplateMidiBufferInfo(const T& initial = T()) { Initialize(initial); }
    virtual ~WTemplateMidiBufferInfo() = default;

    virtual void Initialize(const T& value)
    {
        m_beginValue = m_endValue = m_markerValue = value;
        m_beginPos = m_endPos = m_markerPos = 0;
    }

    virtual void SetValue(const T& value, long frame)
    {
        m_entries[m_endPos] = {value, frame};
        m_endValue = value;
        m_endPos = next(m_endPos);
    }

    virtual T& GetBeginValue() { return m_beginValue; }
    virtual T& GetEndValue() { return m_endValue; }
    virtual T& GetMarkerValue() { return m_markerValue; }
    virtual void GetValueByFrame(T& value, long frame) const { value = ConstGetValueByFrame(frame); }
    virtual const T& ConstGetBeginValue() const { return m_beginValue; }
    virtual const T& ConstGetEndValue() const { return m_endValue; }
    virtual const T& ConstGetMarkerValue() const { return m_markerValue; }

    // The value of the last entry of the block at or before the frame: the
    // begin value before the first, the marker value once all qualify.
    virtual const T& ConstGetValueByFrame(long frame) const
    {
        const T* found = &m_beginValue;
        for (long pos = m_beginPos; pos != m_markerPos; pos = next(pos)) {
            if (m_entries[pos].frame > frame)
                return *found;
            found = &m_entries[pos].value;
        }
        return m_markerValue;
    }

    virtual long GetNumValues() const { return (m_markerPos - m_beginPos + Size) % Size; }

    // The first frame of the block after the given one, or -1.
    virtual long GetNextFrame(long frame) const
    {
        for (long pos = m_beginPos; pos != m_markerPos; pos = next(pos)) {
            if (m_entries[pos].frame > frame)
                return m_entries[pos].frame;
        }
        return -1;
    }

    virtual void MarkerToEndPos()
    {
        bool const written = m_markerPos != m_endPos;
        m_markerPos = m_endPos;
        m_beginValue = m_markerValue;
        if (written)
            m_markerValue = m_entries[(m_endPos - 1 + Size) % Size].value;
    }

    virtual void BeginPosToMarker() { m_beginPos = m_markerPos; }

private:
    static long next(long pos) { return (pos + 1) % Size; }

    struct Entry {
        T value{};
        long frame = 0;
    };
    Entry m_entries[Size];
    T m_beginValue{};
    T m_endValue{};
    T m_markerValue{};
    long m_beginPos = 0;
    long m_endPos = 0;
    long m_markerPos = 0;
};

} // namespace WLib_vst_kelta_keltb
