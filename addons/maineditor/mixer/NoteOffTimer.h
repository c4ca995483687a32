#pragma once

// The delay after a part's last note-off before its note LED goes dark: a
// port so tests can expire it at will. Started, stopped and expired on the
// GUI thread only.

#include "main_editor_addon_export.h"

#include <QTimer>

#include <functional>

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT NoteOffTimer {
public:
    virtual ~NoteOffTimer();
    // Calls expired once, interval ms after the last start, unless stopped.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The timer the buttons use: a single-shot QTimer of 100 ms.
class MAIN_EDITOR_ADDON_EXPORT QtNoteOffTimer : public NoteOffTimer {
public:
    static constexpr int IntervalMs = 100;

    explicit QtNoteOffTimer(std::function<void()> expired);
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace MainEditor_vst_kelta_keltb
