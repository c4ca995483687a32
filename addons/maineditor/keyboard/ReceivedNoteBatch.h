#pragma once

// The notes the instrument plays, on their way to the on-screen keyboard at
// most twice a second: the first note after a quiet half second goes on at
// once, later ones are kept (only the latest state of each note) and go on
// together half a second after the last batch. GUI thread only.

#include "main_editor_addon_export.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT ReceivedNoteBatch : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 500;
    // show(note, on) lights or darkens one key.
    explicit ReceivedNoteBatch(std::function<void(int note, bool on)> show, QObject* parent = nullptr);

    // Note 0 to 127; others are dropped.
    void note(int note, bool on);
    // Forgets what is kept.
    void clear();

private:
    void flush();

    static constexpr signed char Untouched = -1;
    std::function<void(int, bool)> m_show;
    std::array<signed char, 128> m_kept;
    bool m_anyKept = false;
    QElapsedTimer m_lastBatch;
    QTimer m_timer;
};

} // namespace MainEditor_vst_kelta_keltb
