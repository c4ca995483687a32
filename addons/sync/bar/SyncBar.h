#pragma once

// The progress bar of the synchronisation and bulk dialogs: a three-band
// picture (nothing done, running, complete) over a fill that grows with the
// percentage, the running text ("Synchronizing" and what is transferred)
// and, on a failure, the error's picture instead. Picture and text change
// only when the stage, band or error changes; setPercent and setError
// repaint at once, so the bar follows a transfer that keeps the GUI thread
// busy. GUI thread only.

#include "console/midi/BulkType.h"

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "sync_addon_export.h"

class CExpress;
class CLabelDisplay_vst_kelta_keltb;

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT SyncBar : public QWidget {
    Q_OBJECT
public:
    enum Type { TypeBulk = 0, TypeSync = 1 };

    SyncBar(QWidget* parent, Type type);
    ~SyncBar() override;

    // true: the sending picture and "Sending"; false: the receiving picture
    // and "Receiving". The colours stay as the type set them.
    void setDirection(bool sending);
    // What is transferred, shown after the main text; empty: nothing.
    void setAdditionalMessage(const QString& message);

    int percent() const { return m_percent; }
    Bulk_vst_kelta_keltb::Error error() const { return m_error; }
    // The text shown over the bar (empty outside a running transfer).
    QString shownText() const;

    // Hue offset in degrees for the fill; the owner copies its background's.
    int colorConversionHue = 0;

public slots:
    void setPercent(int percent);
    // 0 clears an error and restarts at 0 %.
    void setError(Bulk_vst_kelta_keltb::Error error);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setupUi();
    void updateFront();
    QString fullText() const { return m_mainText + m_extraText; }
    int bandIndex() const;
    void showBand(int index);

    CExpress* m_front = nullptr;
    CLabelDisplay_vst_kelta_keltb* m_text = nullptr;
    int m_stage = 3; // 0: 0 %; 1: running; 2: complete; 3: not yet shown
    int m_percent = 0;
    Bulk_vst_kelta_keltb::Error m_error = 0;
    Bulk_vst_kelta_keltb::Error m_shownError = 0;
    int m_shownPicture = -1;
    const QColor* m_fillColour;
    QPixmap m_barPicture;
    QMap<Bulk_vst_kelta_keltb::Error, QPixmap> m_errorPictures;
    QString m_mainText;
    QString m_extraText;
};

} // namespace SyncInit_vst_kelta_keltb
