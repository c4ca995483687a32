#pragma once

#include "framework/memapi/CSimpleNotifier.h"

namespace MemAPI_vst_kelta_keltb {

// A notifier with a value range and stepping. Until setRange, the range is
// read from the model (channel 0) at each connection. While not active it
// neither reads nor writes the model.
class MEMAPI_EXPORT CValueRangeProxy : public CSimpleNotifier {
    Q_OBJECT
public:
    CValueRangeProxy(QObject* parent, const char* name);

    void connectMemAPI() override;
    int clipWithinRange(int v) const override;
    bool inActiveMode() const override { return m_active; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

public slots:
    void enableActiveMode() { m_active = true; }
    void disableActiveMode() { m_active = false; }
    void incValue();
    void decValue();
    // minimum to end - 1; later connections keep it.
    void setRange(int minimum, int end);

private:
    int m_minimum = 0;
    int m_maximum = 0;
    bool m_active = true;
    bool m_rangeSet = false;
};

} // namespace MemAPI_vst_kelta_keltb
