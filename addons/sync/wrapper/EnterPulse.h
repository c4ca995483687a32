#pragma once

// The pulse of the frame behind a dialog's default button: every 100 ms
// the tick advances (0 to 19 and round again); tick 0 shows the whole
// picture, 1 to 9 fade it out, 10 shows nothing, 11 to 19 fade it back in.
// One cycle lasts 2 s. GUI thread only.

#include <QBasicTimer>
#include <QObject>
#include <QPixmap>

#include <array>

#include "sync_addon_export.h"

class CExpress;

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT EnterPulse : public QObject {
public:
    static constexpr int TickMilliseconds = 100;
    static constexpr int Ticks = 20;

    // Pulses frame (owned by the dialog, which owns this pulse too) from now on.
    EnterPulse(CExpress& frame, QObject* parent);

    // The picture the frame shows at a tick.
    QPixmap pictureAt(int tick) const;
    int tick() const { return m_tick; }

    // The alpha level of faded copy k (0 to 8): 23, 46 ... 209.
    static int fadeLevel(int copy) { return 256 * (copy + 1) / 11; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    CExpress& m_frame;
    QPixmap m_picture;
    std::array<QPixmap, 9> m_faded;
    QBasicTimer m_timer;
    int m_tick = 0;
};

} // namespace SyncInit_vst_kelta_keltb
