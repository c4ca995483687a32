#pragma once

#include "qtoptserver_export.h"

#include <QObject>

namespace QtOptServer_vst_kelta_keltb {

// Runs the TMarshallEvents posted to it, on the GUI thread. Events of other
// types are answered as handled and otherwise ignored.
class QTOPTSERVER_EXPORT CMarshallDispatcher : public QObject {
    Q_OBJECT
public:
    bool event(QEvent* e) override;
};

} // namespace QtOptServer_vst_kelta_keltb
