/*
 * Paints the list from the folders and items as they stand, storing no layout between paints.
 * paintEvent() draws the header and columns, then walks the folders counting two numbers: the line
 * in the whole list and the row on screen. Rows give the position, while lines are compared with
 * the drop and flash marks. Colours are turned by the hue as they are used, whereas pictures are
 * converted beforehand by convertPictures(), which must run again after the hue or a source
 * picture changes.
 */
#include "addons/common/librarylist/CLibraryList.h"

#include "widgets/binding/DevicePixels.h"

#include "framework/utilities/HueConversion.h"
#include "framework/utilities/TextTrim.h"
#include "widgets/buttons/COnOffButton.h"

#include <QPainter>

using Widgets_vst_kelta_keltb::devicePart;

namespace {

const QColor libraryTextTitleColor(204, 204, 204, 255);
// Light grey, at more than 4.5:1 on the libraries' dark ground.
const QColor libraryTextNormalColor(178, 178, 178, 255);
const QColor libraryTextSelectColor(255, 255, 255, 255);
const QColor libraryFrameCursorColor(255, 102, 102, 128);
const QColor libraryFrameDragColor(255, 102, 102, 128);
const QColor libraryFrameFlashColor(255, 102, 102, 255);
const QColor libraryBackgroundCursorColor(255, 102, 102, 128);
const QColor libraryBackgroundSelectColor(255, 102, 102, 77);
// Put at the end of a text cut to fit: an ellipsis, in every font.
const QString libraryTrimLabel(QChar(0x2026));

// Takes a screen row, not a list line. Both corners are inclusive: row 2 covers y 55 to 65, 11
// pixels of the 13 pixel pitch, which leaves a gap of two between rows.
QRect libraryFillRect(int row, int width)
{
    return QRect(QPoint(3, 29 + 13 * row), QPoint(width - 4, 39 + 13 * row));
}

QRect libraryTextRect(int row, int left, int right)
{
    return QRect(QPoint(left, 29 + 13 * row), QPoint(right, 39 + 13 * row));
}

} // namespace

QColor CLibraryList_vst_kelta_keltb::converted(const QColor& color) const
{
    return NS_Utilities_vst_kelta_keltb::createConversionColor(color, m_colorHue);
}

// Starts from the unconverted pictures each time, so repeated hue changes do not add up. The
// buttons are held by QPointer, which turns null if one is destroyed, hence the checks.
void CLibraryList_vst_kelta_keltb::convertPictures()
{
    using NS_Utilities_vst_kelta_keltb::createConversionPixmap;
    m_shownLineImage = createConversionPixmap(m_lineImage, m_colorHue);
    m_shownFolderImage = createConversionPixmap(m_folderImage, m_colorHue);
    m_shownCheckImage = createConversionPixmap(m_checkImage, m_colorHue);
    if (m_allOpenButton)
        m_allOpenButton->setCombinedImage(createConversionPixmap(m_allOpenImage, m_colorHue));
    if (m_allCloseButton)
        m_allCloseButton->setCombinedImage(createConversionPixmap(m_allCloseImage, m_colorHue));
}

void CLibraryList_vst_kelta_keltb::paintEvent(QPaintEvent*)
{
    QPainter painter(this);

    painter.setFont(m_titleFont);
    painter.setPen(converted(libraryTextTitleColor));
    painter.drawText(QRect(QPoint(25, 3), QPoint(m_nameWidth + 24, 26)), Qt::AlignCenter, m_title);

    const QPixmap& separator = m_shownLineImage;
    const int separatorWidth = separator.width();
    // A gap of 7 pixels separates columns, and the separator is centred in it. With a name width
    // of 150 and a first column of 60, the texts start at 182 and 249; a separator 1 pixel wide
    // for the second lands at 245, in the middle of 242 to 248.
    int x = m_nameWidth + 32;
    for (const Column& column : std::as_const(m_columns)) {
        painter.drawText(QRect(QPoint(x, 3), QPoint(x + column.width - 1, 26)), Qt::AlignCenter, column.name);
        painter.drawTiledPixmap(x - (separatorWidth + 7) / 2, 3, separatorWidth, height() - 6, separator);
        x += column.width + 7;
    }
    // Closes the last column, if there is still room inside the right margin.
    if (!m_columns.isEmpty() && x < width() - 3)
        painter.drawTiledPixmap(x - (separatorWidth + 7) / 2, 3, separatorWidth, height() - 6, separator);

    // The numbering here must match what getLine() and getItem() report, or clicks would land on a
    // different entry from the one painted.
    int line = 0;
    int row = 0;
    for (int f = 0; f < m_folders.size() && row < m_visibleLines; ++f) {
        const Folder& folder = m_folders[f];
        // A folder without matched items takes up no line at all.
        if (folder.visibleCount <= 0)
            continue;
        const int folderLines = 1 + (folder.open ? folder.visibleCount : 0);
        if (line + folderLines <= m_scrollOffset) {
            line += folderLines;
            continue;
        }
        if (line >= m_scrollOffset)
            drawFolder(painter, row++, folder, line);
        ++line;
        if (!folder.open)
            continue;
        for (int index : folder.items) {
            if (row >= m_visibleLines)
                break;
            if (!m_items[index].matched)
                continue;
            if (line >= m_scrollOffset)
                drawItem(painter, row++, m_items[index], index, line);
            ++line;
        }
    }
}

void CLibraryList_vst_kelta_keltb::drawFolder(QPainter& painter, int row, const Folder& folder, int line)
{
    painter.setFont(m_folderFont);
    const QRect fill = libraryFillRect(row, width());
    if (folder.cursor) {
        // While items are selected the folder's cursor is just an outline, so that it does not
        // look like part of the selection.
        if (m_selectCount > 0) {
            painter.setPen(converted(libraryFrameCursorColor));
            painter.setBrush(Qt::NoBrush);
            // A one pixel pen draws one pixel beyond the rectangle's width and height, so the size
            // is reduced to keep the outline inside the fill area.
            painter.drawRect(fill.adjusted(0, 0, -1, -1));
        } else {
            painter.fillRect(fill, converted(libraryBackgroundCursorColor));
        }
    }
    // The picture holds four states stacked downwards: closed, open, then the same two for a
    // folder that holds the cursor itself or through one of its items. An open folder with the
    // cursor on an item gives 1 + 2 = 3, the lowest.
    const int state = (folder.open ? 1 : 0) + (folder.cursor || folder.cursorOrdinal >= 0 ? 2 : 0);
    painter.drawPixmap(QPoint(5, 29 + 13 * row + (11 - m_folderImageStep) / 2), m_shownFolderImage,
                       devicePart(m_shownFolderImage, QRect(0, state * m_folderImageStep, m_folderImageWidth,
                                                            m_folderImageStep)));
    painter.setPen(converted(folder.cursor ? libraryTextSelectColor : libraryTextNormalColor));
    // Trimmed with the painter's current font, so the font must be set before this measurement.
    const QString name = NS_Utilities_vst_kelta_keltb::trimText(
        this, painter.font(), folder.name, m_nameWidth, libraryTrimLabel, Qt::AlignRight);
    painter.drawText(libraryTextRect(row, 25, m_nameWidth + 24), int(m_nameAlignment), name);
    drawFrames(painter, row, line);
}

void CLibraryList_vst_kelta_keltb::drawItem(QPainter& painter, int row, const Item& item, int index, int line)
{
    painter.setFont(m_itemFont);
    const QRect fill = libraryFillRect(row, width());
    QColor text = libraryTextNormalColor;
    // The order sets the precedence: cursor with selection fills strongly, cursor alone gets an
    // outline, selection alone a fainter fill. The committed item changes only its text colour,
    // and only when neither of the others applies.
    if (item.cursor && item.selected) {
        painter.fillRect(fill, converted(libraryBackgroundCursorColor));
        text = libraryTextSelectColor;
    } else if (item.cursor) {
        painter.setPen(converted(libraryFrameCursorColor));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(fill.adjusted(0, 0, -1, -1));
        text = libraryTextSelectColor;
    } else if (item.selected) {
        painter.fillRect(fill, converted(libraryBackgroundSelectColor));
        text = libraryTextSelectColor;
    } else if (m_markCommitted && index == m_committedItem) {
        text = libraryTextSelectColor;
    }
    if (item.checkable) {
        // The sheet is two by two: the right half is for the cursor, the lower half for a checked
        // box.
        painter.drawPixmap(QPoint(25, 29 + 13 * row + (11 - m_checkImageHeight) / 2), m_shownCheckImage,
                           devicePart(m_shownCheckImage, QRect(item.cursor ? m_checkImageWidth : 0,
                                                               item.checked ? m_checkImageHeight : 0,
                                                               m_checkImageWidth, m_checkImageHeight)));
    }
    painter.setPen(converted(text));
    // Item names start 13 pixels to the right of folder names but share their right edge, hence
    // the narrower trim: for a name width of 150, x 38 to 174 is 137 pixels.
    painter.drawText(libraryTextRect(row, 38, m_nameWidth + 24), int(m_nameAlignment),
                     NS_Utilities_vst_kelta_keltb::trimText(this, painter.font(), item.name, m_nameWidth - 13,
                                                            libraryTrimLabel, Qt::AlignRight));
    int x = m_nameWidth + 32;
    for (qsizetype k = 0; k < m_columns.size(); ++k) {
        const Column& column = m_columns[k];
        // value() returns an empty string past the end, so an item with fewer texts than columns
        // leaves the rest blank.
        painter.drawText(libraryTextRect(row, x, x + column.width - 1), int(column.alignment),
                         NS_Utilities_vst_kelta_keltb::trimText(this, painter.font(), item.texts.value(k),
                                                                column.width, libraryTrimLabel,
                                                                Qt::AlignRight));
        x += column.width + 7;
    }
    drawFrames(painter, row, line);
}

// Called last for a row, so the frames lie over its fill and text. When a line is both drop target
// and flashing, the opaque flash frame is drawn second and covers the other.
void CLibraryList_vst_kelta_keltb::drawFrames(QPainter& painter, int row, int line)
{
    const QRect frame = libraryFillRect(row, width()).adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    if (m_dropLine == line) {
        painter.setPen(converted(libraryFrameDragColor));
        painter.drawRect(frame);
    }
    if (m_flashLines.contains(line)) {
        painter.setPen(converted(libraryFrameFlashColor));
        painter.drawRect(frame);
    }
}
