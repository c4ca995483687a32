#pragma once

#include <thread>

namespace VstStandalone_vst_kelta_keltb {

// Qt's font database filled on a thread of its own while the GUI thread
// loads the plug-in: else the first text the editor lays out (its menu
// bar's) fills it on the GUI thread, before the window's first paint.
//
// Qt fills the database and finds every font under one lock of its own
// (QFontDatabase's functions are thread-safe), so a font used on the GUI
// thread while the fill runs waits for the fill, no more. The database is
// the platform's: made after the QApplication, on the GUI thread, and
// waited for before the editor's view is made (PluginHost::open), and in
// any case before the application goes.
class FontDatabaseFill {
public:
    FontDatabaseFill();
    // Waits for the fill.
    ~FontDatabaseFill();
    FontDatabaseFill(const FontDatabaseFill&) = delete;
    FontDatabaseFill& operator=(const FontDatabaseFill&) = delete;

    // Returns once the database is filled. GUI thread; again at once.
    void wait();

private:
    std::thread m_thread;
};

} // namespace VstStandalone_vst_kelta_keltb
