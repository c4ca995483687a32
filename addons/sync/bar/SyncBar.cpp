/*
 * Draws a progress bar for bulk transfers and synchronisation, with a picture and a text laid over
 * a coloured fill. The setters change percent, error, direction or message, and updateFront turns
 * percent and error into the front picture and text. It remembers the stage, picture and error
 * shown last, so the front changes only when one of them does. The fill is painted separately from
 * the current percent on each paint.
 */
#include "addons/sync/bar/SyncBar.h"

#include "addons/sync/bar/SyncPictures.h"

#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/HueConversion.h"
#include "framework/utilities/J7R_Utils.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QPainter>

namespace SyncInit_vst_kelta_keltb {

namespace {

const QColor kSyncBarColor(102, 26, 26, 255);
const QColor kBulkBarColor(109, 58, 3, 255);
// Light tints of the fills, at more than 4.5:1 on the fill and on the black
// rest of the bar.
const QColor kSyncTextColor(255, 204, 204, 255);
const QColor kBulkTextColor(255, 222, 173, 255);

constexpr int kBands = 3;

struct BarTypeRow {
    SyncBar::Type type;
    SyncPictures::BarLook look;
    const QColor* fill;
    const QColor* text;
    const char* mainText;
};

// The order counts: the constructor takes row 0 for TypeBulk and row 1 for any other type, and
// setDirection reads its "Sending" text from row 0.
const BarTypeRow barTypes[] = {
    {SyncBar::TypeBulk, SyncPictures::BarLook::Sending, &kBulkBarColor, &kBulkTextColor,
     QT_TRANSLATE_NOOP("syncBar", "Sending")},
    {SyncBar::TypeSync, SyncPictures::BarLook::Synchronizing, &kSyncBarColor, &kSyncTextColor,
     QT_TRANSLATE_NOOP("syncBar", "Synchronizing")},
};

const char* const ReceivingText = QT_TRANSLATE_NOOP("syncBar", "Receiving");

QFont barFont(const char* family, int pointSize)
{
    QFont font(QString::fromLatin1(family), pointSize, 50);
    font.setItalic(false);
    return font;
}

} // namespace

// The colours, strip and main text come first, since updateFront needs them, and setupUi must have
// created the label before its colour is set. The pictures of errors 1 to 6 are fetched here, so
// updateFront only has to look them up.
SyncBar::SyncBar(QWidget* parent, Type type) : QWidget(parent)
{
    const BarTypeRow& row = barTypes[type == TypeBulk ? 0 : 1];
    m_fillColour = row.fill;
    m_barPicture = SyncPictures::barStrip(row.look);
    m_mainText = tr(row.mainText);
    setupUi();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    m_text->setForegroundColor(*row.text);
    for (int error = 1; error <= 6; ++error)
        m_errorPictures.insert(error, SyncPictures::errorPicture(error));
    updateFront();
}

SyncBar::~SyncBar() = default;

void SyncBar::setupUi()
{
    setObjectName(QStringLiteral("syncBar"));
    resize(571, 35);
    setFont(barFont("SOREL VJ font 8", 6));
    setContextMenuPolicy(Qt::NoContextMenu);
    m_front = new CExpress(this);
    m_front->setObjectName(QStringLiteral("lblFront"));
    m_front->setGeometry(QRect(0, 0, 571, 35));
    m_text = new CLabelDisplay_vst_kelta_keltb(this);
    m_text->setObjectName(QStringLiteral("lblText"));
    m_text->setGeometry(QRect(0, 10, 571, 15));
    m_text->setFont(barFont("SOREL VJ font 10", 8));
    m_text->setText(QString());
    QMetaObject::connectSlotsByName(this);
}

QString SyncBar::shownText() const
{
    return m_text->text();
}

// Band 0 is the one the text is written on. It serves stage 0 and also stage 1 when there is text
// to show; otherwise the band number equals the stage.
int SyncBar::bandIndex() const
{
    return m_stage == 1 && !fullText().isEmpty() ? 0 : m_stage;
}

void SyncBar::showBand(int index)
{
    m_shownPicture = index;
    m_front->setBackgroundPixmap(J7R_Utils::extractPixmap(m_barPicture, index, kBands));
}

// An error from 1 to 6 shows its picture without text; any other non-zero error leaves the front
// as it is. Without an error the stage is 0 at 0 percent, 1 up to 99 and 2 above. Going from 40 to
// 41 thus changes nothing here, while 99 to 100 switches the band and clears the text.
void SyncBar::updateFront()
{
    if (m_error >= 1 && m_error <= 6) {
        if (m_shownError != m_error)
            m_front->setBackgroundPixmap(m_errorPictures.value(m_error));
        m_text->setText(QString());
    } else if (m_error == 0) {
        const int stage = m_percent == 0 ? 0 : (m_percent > 99 ? 2 : 1);
        if (m_shownError != 0 || m_stage != stage) {
            m_stage = stage;
            const int index = bandIndex();
            // After an error the band is set again even if its index is unchanged, because the
            // error picture replaced it without touching m_shownPicture.
            if (m_shownError != 0 || m_shownPicture != index)
                showBand(index);
            m_text->setText(m_stage == 1 && m_shownPicture == 0 ? fullText() : QString());
        }
    }
    m_shownError = m_error;
}

// Does not clear an error: while one is set, the percent is stored but neither front nor fill
// shows it. repaint() draws at once instead of waiting for the event loop, so the bar moves even
// during a long-running call.
void SyncBar::setPercent(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    updateFront();
    repaint();
}

// Also sets the percent back to 0, with error 0 as well, so a transfer that follows starts from an
// empty bar.
void SyncBar::setError(Bulk_vst_kelta_keltb::Error error)
{
    m_error = error;
    m_percent = 0;
    updateFront();
    repaint();
}

void SyncBar::setDirection(bool sending)
{
    m_barPicture =
        SyncPictures::barStrip(sending ? SyncPictures::BarLook::Sending : SyncPictures::BarLook::Receiving);
    m_mainText = sending ? tr(barTypes[0].mainText) : tr(ReceivingText);
    // Stage 3 and picture -1 match no real state, so updateFront has to choose the band from the
    // new strip again even though the percent is the same. Fill and text colours stay those of the
    // type.
    m_stage = 3;
    m_shownPicture = -1;
    updateFront();
    repaint();
}

// The message is stored with a leading space, and an empty one removes it. As the message can
// decide whether there is text at all, the band is chosen again before the label is set.
void SyncBar::setAdditionalMessage(const QString& message)
{
    if (!message.isEmpty())
        m_extraText = QStringLiteral(" ") + message;
    else if (!m_extraText.isNull())
        m_extraText = QString();
    const int index = bandIndex();
    if (index != m_shownPicture)
        showBand(index);
    m_text->setText(m_error == 0 && m_stage == 1 && m_shownPicture == 0 ? fullText() : QString());
}

void SyncBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_error != 0 || m_percent <= 0)
        return;
    // At 50 percent of a width of 571 this gives 285. A QRect made from two points includes both
    // corners, so columns 0 to 285 are filled; at 100 percent the one column beyond the edge is
    // clipped.
    const int right = int(width() * m_percent * 0.01);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(right, height() - 1)),
                     NS_Utilities_vst_kelta_keltb::createConversionColor(*m_fillColour, colorConversionHue));
}

} // namespace SyncInit_vst_kelta_keltb
