#pragma once

#include "framework/appserver/CPostedEventPump.h"

#include <QApplication>

#include <memory>

namespace QtOptServer_vst_kelta_keltb {

// The Qt application the application server makes when the process has
// none: it brings the pump that delivers posted events inside the host.
class CApplication : public QApplication {
    Q_OBJECT
public:
    CApplication(int& argc, char** argv);
    ~CApplication() override;

    CPostedEventPump& pump() { return *m_pump; }

private:
    std::unique_ptr<CPostedEventPump> m_pump;
};

} // namespace QtOptServer_vst_kelta_keltb
