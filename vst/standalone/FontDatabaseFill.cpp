#include "vst/standalone/FontDatabaseFill.h"

#include <QFontDatabase>

namespace VstStandalone_vst_kelta_keltb {

FontDatabaseFill::FontDatabaseFill()
    : m_thread([] {
          // Asking for the families fills the whole database.
          QFontDatabase::families();
      })
{
}

FontDatabaseFill::~FontDatabaseFill()
{
    wait();
}

void FontDatabaseFill::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace VstStandalone_vst_kelta_keltb
