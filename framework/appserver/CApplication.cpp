/*
 * Creates the pump once the QApplication base is built and destroys it before that base.
 */
#include "framework/appserver/CApplication.h"

namespace QtOptServer_vst_kelta_keltb {

CApplication::CApplication(int& argc, char** argv)
    : QApplication(argc, argv), m_pump(std::make_unique<CPostedEventPump>())
{
}

CApplication::~CApplication() = default;

} // namespace QtOptServer_vst_kelta_keltb
