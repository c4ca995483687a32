#pragma once

#include "utilities_export.h"

#include <QObject>

namespace NS_Utilities_vst_kelta_keltb {

// Tells whether a modal dialog is open and closes it, for an owner that is
// destroyed while one runs.
class UTILITIES_EXPORT TModalDialogObserver : public QObject {
    Q_OBJECT
public:
    explicit TModalDialogObserver(QObject* parent);

    // True while a Qt application exists and a modal widget is active.
    bool moreProcessingNeeded() const;

public slots:
    // On the GUI thread, rejects the active modal dialog when the event loop
    // next runs; elsewhere, or without one, nothing happens.
    void cancelAllDialogs();
};

} // namespace NS_Utilities_vst_kelta_keltb
