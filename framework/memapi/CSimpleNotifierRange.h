#pragma once

#include "framework/memapi/CSimpleNotifier.h"

namespace MemAPI_vst_kelta_keltb {

// A notifier that observes a run of channels: channel to channel + count - 1
// of its element and param.
class MEMAPI_EXPORT CSimpleNotifierRange : public CSimpleNotifier {
    Q_OBJECT
public:
    CSimpleNotifierRange(QObject* parent, const char* name, int channelCount);

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    int channelCount() const { return m_channelCount; }

public slots:
    void setChannelCount(int chCount) { m_channelCount = chCount; }

private:
    int m_channelCount;
};

// The same behaviour under a name of its own.
class MEMAPI_EXPORT CProxyNotifier : public CSimpleNotifierRange {
    Q_OBJECT
public:
    using CSimpleNotifierRange::CSimpleNotifierRange;
};

} // namespace MemAPI_vst_kelta_keltb
