#include "addons/sync/bar/SyncPictures.h"

#include <QColor>
#include <QPainter>

namespace SyncInit_vst_kelta_keltb::SyncPictures {

namespace {

constexpr QSize BarSize(571, 35);

struct BarPictureRow {
    BarLook look;
    const char* resource;
    QColor edge; // the stand-in's top and bottom line; the band's inside stays clear
};

const BarPictureRow barPictures[] = {
    {BarLook::Sending, ":/img/srdn_bar_sending.png", QColor(218, 116, 6)},
    {BarLook::Receiving, ":/img/srdn_bar_receiving.png", QColor(6, 116, 218)},
    {BarLook::Synchronizing, ":/img/srdn_bar_sync_rato.png", QColor(204, 51, 51)},
};

struct ErrorPictureRow {
    int error;
    const char* resource;
    QColor colour;
    const char* standInText;
};

const ErrorPictureRow errorPictures[] = {
    {1, ":/img/srdn_bar_alert_bulk.png", QColor(160, 96, 0), "Bulk error"},
    {2, ":/img/srdn_bar_alert_sync.png", QColor(170, 20, 20), "Synchronization error"},
    {3, ":/img/srdn_bar_alert_sync.png", QColor(170, 20, 20), "Synchronization error"},
    {4, ":/img/srdn_bar_alert_firm.png", QColor(130, 30, 150), "Firmware not supported"},
    {5, ":/img/srdn_bar_alert_port.png", QColor(20, 60, 170), "No port"},
    {6, ":/img/srdn_bar_alert_incorrect.png", QColor(20, 130, 130), "Incorrect hardware"},
};

// Three bands, each clear inside an edge line whose brightness grows with the band.
QPixmap barStandIn(const QColor& edge)
{
    QPixmap strip(BarSize.width(), BarSize.height() * 3);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int band = 0; band < 3; ++band) {
        const QColor line = edge.lighter(100 + 40 * band);
        const int top = band * BarSize.height();
        painter.fillRect(0, top, BarSize.width(), 2, line);
        painter.fillRect(0, top + BarSize.height() - 2, BarSize.width(), 2, line);
    }
    return strip;
}

QPixmap flat(QSize size, const QColor& colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

} // namespace

QPixmap barStrip(BarLook look)
{
    for (const BarPictureRow& row : barPictures) {
        if (row.look != look)
            continue;
        QPixmap picture(QString::fromLatin1(row.resource));
        return picture.isNull() ? barStandIn(row.edge) : picture;
    }
    return {};
}

QPixmap errorPicture(int error)
{
    for (const ErrorPictureRow& row : errorPictures) {
        if (row.error != error)
            continue;
        QPixmap picture(QString::fromLatin1(row.resource));
        if (!picture.isNull())
            return picture;
        // The stand-in says which error it stands for; its left edge stays flat.
        picture = flat(BarSize, row.colour);
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.drawText(QRect(QPoint(20, 0), BarSize - QSize(20, 0)), Qt::AlignCenter,
                         QString::fromLatin1(row.standInText));
        return picture;
    }
    return {};
}

QPixmap enterPicture()
{
    QPixmap picture(QStringLiteral(":/img/srdn_bak_enter.png"));
    return picture.isNull() ? flat(QSize(45, 21), QColor(230, 200, 60)) : picture;
}

QPixmap alertLine(const char* resource, const char* text)
{
    QPixmap picture(QString::fromLatin1(resource));
    if (!picture.isNull())
        return picture;
    picture = flat(QSize(406, 16), QColor(90, 20, 20));
    QPainter painter(&picture);
    painter.setPen(QColor(255, 102, 102));
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::fromLatin1(text));
    return picture;
}

QPixmap arrowStrip(bool towardsInstrument)
{
    QPixmap strip(QString::fromLatin1(towardsInstrument ? ":/img/srdn_nsw_set_icon_r.png"
                                                        : ":/img/srdn_nsw_set_icon_l.png"));
    if (!strip.isNull())
        return strip;
    constexpr QSize Row(76, 17);
    strip = QPixmap(Row.width(), Row.height() * 2);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int row = 0; row < 2; ++row) {
        const QColor colour = row == 0 ? QColor(90, 90, 90) : QColor(255, 102, 102);
        const int middle = row * Row.height() + Row.height() / 2;
        painter.fillRect(8, middle - 1, Row.width() - 16, 3, colour);
        const int tip = towardsInstrument ? Row.width() - 8 : 8;
        const int back = towardsInstrument ? tip - 6 : tip + 6;
        const QPoint head[] = {{tip, middle}, {back, middle - 5}, {back, middle + 5}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(head, 3);
    }
    return strip;
}

QPixmap picture(const char* resource, QSize frame, int frames)
{
    QPixmap found(QString::fromLatin1(resource));
    if (!found.isNull())
        return found;
    QPixmap standIn(frame.width(), frame.height() * frames);
    QPainter painter(&standIn);
    for (int i = 0; i < frames; ++i) {
        const QRect cell(0, i * frame.height(), frame.width(), frame.height());
        const QColor fill = frames == 1 ? QColor(38, 38, 44)
                                        : QColor::fromHsv(20, 150, 90 + (255 - 90) * i / (frames - 1));
        painter.fillRect(cell, fill);
        painter.setPen(fill.lighter(150));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    return standIn;
}

} // namespace SyncInit_vst_kelta_keltb::SyncPictures
