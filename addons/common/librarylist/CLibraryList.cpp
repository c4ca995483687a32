#include "addons/common/librarylist/CLibraryList.h"

#include "widgets/binding/DevicePixels.h"

#include "addons/common/librarylist/LibraryListPictures.h"
#include "framework/utilities/BitmapFonts.h"
#include "framework/utilities/InstalledFamilies.h"
#include "widgets/buttons/COnOffButton.h"

#include <QMouseEvent>

using Widgets_vst_kelta_keltb::logicalSize;

namespace {

constexpr int libraryListFlashMs = 500;
constexpr int libraryListCommitMs = 550;
constexpr int libraryListRecommitMs = 110;
// Added to the size of the open-all and close-all buttons.
constexpr QPoint libraryListButtonOffset(1, 3);

// The instrument's bitmap family where it is installed, else its smoothed
// stand-in, which stays legible at the size of a line.
QFont libraryListFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::NoAntialias));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return NS_Utilities_vst_kelta_keltb::installedFamily(family) ? font : NS_Utilities_vst_kelta_keltb::bitmapFontStandIn(font);
}

COnOffButton_vst_kelta_keltb* libraryListButton(CLibraryList_vst_kelta_keltb* list, const QPixmap& strip,
                                                int y, const QString& name)
{
    auto* button = new COnOffButton_vst_kelta_keltb(list);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setnSubImages(2);
    button->setCombinedImage(strip);
    button->setCheckable(false);
    button->setFocusProxy(list);
    button->setGeometry(6, y, strip.width() + libraryListButtonOffset.x(),
                        strip.height() / 2 + libraryListButtonOffset.y());
    return button;
}

} // namespace

CLibraryList_vst_kelta_keltb::CLibraryList_vst_kelta_keltb(QWidget* parent, const QString& title,
                                                           int nameWidth, Qt::Alignment nameAlignment,
                                                           bool multiSelect, int sortColumn,
                                                           bool markCommitted, bool commitAtOnce)
    : QWidget(parent), m_title(title), m_nameWidth(nameWidth), m_nameAlignment(nameAlignment),
      m_sortColumn(sortColumn), m_lineImage(LibraryListPictures::lineImage()),
      m_folderImage(LibraryListPictures::folderImage()), m_checkImage(LibraryListPictures::checkImage()),
      m_allOpenImage(LibraryListPictures::allOpenImage()),
      m_allCloseImage(LibraryListPictures::allCloseImage()),
      m_titleFont(libraryListFont(QStringLiteral("SOREL VJ font 10"), 10)),
      m_folderFont(libraryListFont(QStringLiteral("SOREL VJ font 7 Bold"), 7)),
      m_itemFont(libraryListFont(QStringLiteral("SOREL VJ font 7 Reg"), 7)), m_multiSelect(multiSelect),
      m_markCommitted(markCommitted), m_commitAtOnce(commitAtOnce),
      m_folderImageWidth(logicalSize(m_folderImage).width()),
      m_folderImageStep(logicalSize(m_folderImage).height() / 4),
      m_checkImageWidth(logicalSize(m_checkImage).width() / 2),
      m_checkImageHeight(logicalSize(m_checkImage).height() / 2)
{
    setFocusPolicy(Qt::ClickFocus);
    m_allOpenButton = libraryListButton(this, m_allOpenImage, 5, tr("Open all folders"));
    m_allCloseButton = libraryListButton(this, m_allCloseImage, 17, tr("Close all folders"));
    connect(m_allOpenButton, &QAbstractButton::clicked, this, &CLibraryList_vst_kelta_keltb::allOpen);
    connect(m_allCloseButton, &QAbstractButton::clicked, this, &CLibraryList_vst_kelta_keltb::allClose);
    convertPictures();
}

CLibraryList_vst_kelta_keltb::~CLibraryList_vst_kelta_keltb() = default;

// ---- content

void CLibraryList_vst_kelta_keltb::addColumn(const QString& name, int width, Qt::Alignment alignment)
{
    m_columns.append(Column{name, width, alignment});
}

void CLibraryList_vst_kelta_keltb::addFolder(const QString& name, bool flag)
{
    const auto found = m_folderIndex.constFind(name);
    if (found != m_folderIndex.cend()) {
        if (!flag)
            m_folders[*found].flag = false;
        return;
    }
    Folder folder;
    folder.name = name;
    folder.flag = flag;
    m_folderIndex.insert(name, int(m_folders.size()));
    m_folders.append(folder);
}

void CLibraryList_vst_kelta_keltb::addItem(const QString& folderName, const QString& name,
                                           const QStringList& texts, int group, bool folderFlag, bool checked,
                                           bool checkable)
{
    const int index = int(m_items.size());
    Item item;
    item.name = name;
    item.texts = texts;
    item.group = group;
    item.checked = checked;
    item.checkable = checkable;

    int folderNumber = m_folderIndex.value(folderName, -1);
    if (folderNumber < 0) {
        folderNumber = int(m_folders.size());
        Folder folder;
        folder.name = folderName;
        folder.flag = folderFlag;
        m_folderIndex.insert(folderName, folderNumber);
        m_folders.append(folder);
        ++m_lineCount;
    } else {
        if (!folderFlag)
            m_folders[folderNumber].flag = false;
        if (m_folders[folderNumber].items.isEmpty())
            ++m_lineCount;
    }
    Folder& folder = m_folders[folderNumber];
    ++folder.visibleCount;

    auto sortKey = [this](const Item& of) -> QString {
        return m_sortColumn == 0 ? of.name : of.texts.value(m_sortColumn - 1);
    };
    qsizetype at = folder.items.size();
    if (m_sortColumn >= 0 && m_sortColumn <= m_columns.size()) {
        const QString key = sortKey(item);
        for (qsizetype i = 0; i < folder.items.size(); ++i) {
            if (sortKey(m_items[folder.items[i]]) > key) {
                at = i;
                break;
            }
        }
    }
    folder.items.insert(at, index);
    item.folder = folderNumber;
    item.ordinal = int(folder.items.size()) - 1;
    m_items.append(item);
}

void CLibraryList_vst_kelta_keltb::updateItem(int index, const QString& name, const QStringList& texts,
                                              bool checked)
{
    if (!validItem(index))
        return;
    Item& item = m_items[index];
    item.name = name;
    item.texts = texts;
    item.checked = checked;
}

void CLibraryList_vst_kelta_keltb::clearItem()
{
    m_savedScrollOffset = m_scrollOffset;
    m_openFolders.clear();
    for (const Folder& folder : std::as_const(m_folders))
        if (folder.open)
            m_openFolders.insert(folder.name, true);
    m_folders.clear();
    m_items.clear();
    m_folderIndex.clear();
    m_lineCount = 0;
    m_scrollOffset = 0;
    release();
}

void CLibraryList_vst_kelta_keltb::restoreCondition()
{
    m_cursorLine = -1;
    m_anchorLine = -1;
    clearCursor();
    unselectAll();
    m_selectCount = 0;
    m_selectGroup = -1;
    m_committedItem = -1;
    execSearch();
    for (Folder& folder : m_folders)
        if (!folder.open && m_openFolders.value(folder.name, false))
            openFolder(folder);
    m_scrollOffset = clampedOffset(m_savedScrollOffset);
    update();
}

// ---- line model

CLibraryList_vst_kelta_keltb::LineTarget CLibraryList_vst_kelta_keltb::locate(int line) const
{
    if (line < 0 || line >= m_lineCount)
        return {};
    int at = 0;
    for (int f = 0; f < m_folders.size(); ++f) {
        const Folder& folder = m_folders[f];
        if (folder.visibleCount <= 0)
            continue;
        if (at == line)
            return {f, -1};
        ++at;
        if (!folder.open)
            continue;
        if (line < at + folder.visibleCount) {
            int k = line - at;
            for (int index : folder.items) {
                if (!m_items[index].matched)
                    continue;
                if (k-- == 0)
                    return {-1, index};
            }
            return {};
        }
        at += folder.visibleCount;
    }
    return {};
}

int CLibraryList_vst_kelta_keltb::folderLineUnchecked(int folder) const
{
    int line = 0;
    for (int f = 0; f < folder; ++f) {
        const Folder& before = m_folders[f];
        if (before.visibleCount > 0)
            line += 1 + (before.open ? before.visibleCount : 0);
    }
    return line;
}

int CLibraryList_vst_kelta_keltb::matchedBefore(const Folder& folder, int index) const
{
    int count = 0;
    for (int entry : folder.items) {
        if (entry == index)
            break;
        if (m_items[entry].matched)
            ++count;
    }
    return count;
}

int CLibraryList_vst_kelta_keltb::getFolder(int line) const
{
    return locate(line).folder;
}

int CLibraryList_vst_kelta_keltb::getItem(int line) const
{
    return locate(line).item;
}

int CLibraryList_vst_kelta_keltb::getLine(const QPoint& pos) const
{
    if (pos.x() < 3 || pos.x() >= width() - 3 || pos.y() < firstLineY)
        return -1;
    const int row = (pos.y() - firstLineY) / linePitch;
    if (row >= m_visibleLines || m_scrollOffset + row >= m_lineCount)
        return -1;
    return m_scrollOffset + row;
}

int CLibraryList_vst_kelta_keltb::getItem(const QPoint& pos) const
{
    return getItem(getLine(pos));
}

int CLibraryList_vst_kelta_keltb::getCursorItem() const
{
    return getItem(m_cursorLine);
}

int CLibraryList_vst_kelta_keltb::getCursorFolder() const
{
    const int folder = getFolder(m_cursorLine);
    if (folder < 0 || m_folders[folder].items.isEmpty())
        return -1;
    return m_folders[folder].items.front();
}

int CLibraryList_vst_kelta_keltb::getFolderLine(int folder) const
{
    if (folder < 0 || folder >= m_folders.size() || m_folders[folder].visibleCount <= 0)
        return -1;
    const int line = folderLineUnchecked(folder);
    return line < m_lineCount ? line : -1;
}

int CLibraryList_vst_kelta_keltb::getItemLine(int index) const
{
    if (!validItem(index) || !m_items[index].matched)
        return -1;
    const Item& item = m_items[index];
    const int line = folderLineUnchecked(item.folder) + 1 + matchedBefore(m_folders[item.folder], index);
    return line < m_lineCount ? line : -1;
}

QRect CLibraryList_vst_kelta_keltb::getItemNameRect(int index) const
{
    const int line = getItemLine(index);
    if (line < 0 || line < m_scrollOffset || line >= m_scrollOffset + m_visibleLines ||
        !m_folders[m_items[index].folder].open)
        return {};
    const int row = line - m_scrollOffset;
    return QRect(QPoint(38, 29 + linePitch * row), QPoint(m_nameWidth + 24, 39 + linePitch * row));
}

QRect CLibraryList_vst_kelta_keltb::getLineRect(int line) const
{
    if (line < m_scrollOffset || line >= m_scrollOffset + m_visibleLines || line >= m_lineCount)
        return {};
    const int row = line - m_scrollOffset;
    return QRect(QPoint(3, firstLineY + linePitch * row), QPoint(width() - 4, 39 + linePitch * row));
}

QList<int> CLibraryList_vst_kelta_keltb::getSelectItemList() const
{
    QList<int> selected;
    for (const Folder& folder : m_folders) {
        if (!folder.open)
            continue;
        for (int index : folder.items)
            if (m_items[index].selected && m_items[index].matched)
                selected.append(index);
    }
    return selected;
}

QList<int> CLibraryList_vst_kelta_keltb::getFolderItemList(int index) const
{
    if (!validItem(index))
        return {};
    return m_folders[m_items[index].folder].items;
}

QList<int> CLibraryList_vst_kelta_keltb::getSinceItemList(int index) const
{
    if (!validItem(index))
        return {};
    const QList<int>& items = m_folders[m_items[index].folder].items;
    return items.mid(items.indexOf(index));
}

// ---- cursor and selection

void CLibraryList_vst_kelta_keltb::release()
{
    m_cursorLine = -1;
    m_anchorLine = -1;
    clearCursor();
    unselectAll();
    m_selectCount = 0;
    m_selectGroup = -1;
    m_committedItem = -1;
    update();
}

void CLibraryList_vst_kelta_keltb::clearCursor()
{
    for (Item& item : m_items)
        item.cursor = false;
    for (Folder& folder : m_folders) {
        folder.cursor = false;
        folder.cursorOrdinal = -1;
    }
}

void CLibraryList_vst_kelta_keltb::clearSelect()
{
    for (Item& item : m_items)
        item.selected = false;
}

void CLibraryList_vst_kelta_keltb::unselectAll()
{
    clearSelect();
}

void CLibraryList_vst_kelta_keltb::putCursorOn(int index)
{
    clearCursor();
    Item& item = m_items[index];
    item.cursor = true;
    m_folders[item.folder].cursorOrdinal = item.ordinal;
}

void CLibraryList_vst_kelta_keltb::putCursorOnFolder(int folder, int line)
{
    clearCursor();
    m_folders[folder].cursor = true;
    m_cursorLine = line;
    emit moved();
}

void CLibraryList_vst_kelta_keltb::openFolder(Folder& folder)
{
    if (folder.open)
        return;
    folder.open = true;
    if (folder.visibleCount > 0)
        m_lineCount += folder.visibleCount;
}

void CLibraryList_vst_kelta_keltb::closeFolder(Folder& folder)
{
    if (!folder.open)
        return;
    folder.open = false;
    if (folder.visibleCount > 0)
        m_lineCount -= folder.visibleCount;
}

void CLibraryList_vst_kelta_keltb::toggleFolder(int folder)
{
    if (m_folders[folder].open)
        closeFolder(m_folders[folder]);
    else
        openFolder(m_folders[folder]);
}

void CLibraryList_vst_kelta_keltb::moveCursor(int index)
{
    if (!validItem(index) || !m_items[index].matched)
        return;
    Item& item = m_items[index];
    openFolder(m_folders[item.folder]);
    putCursorOn(index);
    m_cursorLine = folderLineUnchecked(item.folder) + 1 + matchedBefore(m_folders[item.folder], index);
    emit moved();
    if (m_committedItem < 0)
        m_committedItem = index;
    unselectAll();
    item.selected = true;
    m_selectCount = 1;
    m_anchorLine = m_cursorLine;
    m_visibleLines = (height() - firstLineY) / linePitch;
    adjustLine();
    if (scrollCursorIntoView())
        emit scrollChanged();
    emit scrollChanged();
    update();
}

void CLibraryList_vst_kelta_keltb::select(const QPoint& pos)
{
    const int line = getLine(pos);
    moveBefore(line, false, false);
    moveAfter(line, false, false, false);
}

void CLibraryList_vst_kelta_keltb::moveBefore(int line, bool shift, bool command)
{
    if (m_multiSelect && shift && (isFolderLine(m_cursorLine) || m_selectCount > 0) && m_anchorLine >= 0) {
        if (!command) {
            unselectAll();
            m_selectCount = 0;
            m_selectGroup = -1;
        } else if (m_selectCount <= 0) {
            m_selectGroup = -1;
        }
        const int step = line > m_anchorLine ? 1 : -1;
        for (int walked = m_anchorLine; walked != line && walked >= 0 && walked < m_lineCount;
             walked += step) {
            const int index = getItem(walked);
            if (index < 0 || m_items[index].selected || !fitsSelectGroup(m_items[index]))
                continue;
            m_items[index].selected = true;
            ++m_selectCount;
            if (m_selectGroup == -1)
                m_selectGroup = m_items[index].group;
        }
    }

    const LineTarget target = locate(line);
    if (target.item >= 0) {
        Item& item = m_items[target.item];
        if (m_multiSelect && shift && (isFolderLine(m_anchorLine) || m_selectCount > 0)) {
            if (!item.selected && fitsSelectGroup(item)) {
                item.selected = true;
                ++m_selectCount;
                m_selectGroup = item.group;
            }
        } else if (m_multiSelect && !shift && command) {
            return;
        } else if (!item.selected) {
            unselectAll();
            item.selected = true;
            m_selectCount = 1;
            m_selectGroup = item.group;
            m_anchorLine = line;
        }
        putCursorOn(target.item);
        m_cursorLine = line;
        emit moved();
        intoViewSignalled();
        update();
        emit selectChanged();
    } else if (target.folder >= 0 && !command) {
        putCursorOnFolder(target.folder, line);
        if (!(shift && m_selectCount > 0)) {
            unselectAll();
            m_selectCount = 0;
            m_selectGroup = -1;
            m_anchorLine = line;
        }
        intoViewSignalled();
        update();
        emit selectChanged();
    }
}

void CLibraryList_vst_kelta_keltb::moveAfter(int line, bool shift, bool command, bool delay)
{
    const LineTarget target = locate(line);
    if (target.item >= 0) {
        Item& item = m_items[target.item];
        if (m_multiSelect && !shift) {
            if (command) {
                if (item.selected) {
                    item.selected = false;
                    if (--m_selectCount <= 0)
                        m_selectGroup = -1;
                } else if (fitsSelectGroup(item)) {
                    item.selected = true;
                    ++m_selectCount;
                }
                m_anchorLine = line;
                putCursorOn(target.item);
                m_cursorLine = line;
                emit moved();
            } else {
                unselectAll();
                item.selected = true;
                m_selectCount = 1;
                m_selectGroup = item.group;
                m_anchorLine = line;
            }
        }
        if (!delay || m_commitAtOnce) {
            stopTimer(m_commitTimer);
            m_committedItem = target.item;
            emit committed(target.item);
        } else {
            m_pendingCommit = target.item;
            restartTimer(m_commitTimer, m_commitTimer != 0 ? libraryListRecommitMs : libraryListCommitMs);
        }
        update();
        emit selectChanged();
    } else if (target.folder >= 0 && command) {
        putCursorOnFolder(target.folder, line);
        if (m_selectCount <= 0)
            m_anchorLine = line;
        intoViewSignalled();
        update();
        emit selectChanged();
    }
}

void CLibraryList_vst_kelta_keltb::selectFolder(int index)
{
    if (!validItem(index))
        return;
    clearCursor();
    unselectAll();
    m_selectCount = 0;
    m_selectGroup = -1;
    m_committedItem = -1;
    const int folder = m_items[index].folder;
    m_folders[folder].cursor = true;
    m_cursorLine = getFolderLine(folder);
    update();
}

void CLibraryList_vst_kelta_keltb::selectItems(const QList<int>& indexes)
{
    bool first = true;
    for (int index : indexes) {
        if (!validItem(index))
            continue;
        if (first) {
            first = false;
            clearCursor();
            unselectAll();
            m_selectCount = 0;
            m_selectGroup = m_items[index].group;
            m_committedItem = index;
            moveCursor(index);
        }
        m_items[index].selected = true;
    }
    if (first)
        return;
    m_selectCount = 0;
    for (const Item& item : std::as_const(m_items))
        m_selectCount += item.selected ? 1 : 0;
    update();
}

void CLibraryList_vst_kelta_keltb::cursorCommit()
{
    m_committedItem = getCursorItem();
    if (m_committedItem < 0)
        return;
    stopTimer(m_commitTimer);
    emit committed(m_committedItem);
    update();
}

void CLibraryList_vst_kelta_keltb::flushCommit()
{
    if (m_commitTimer == 0)
        return;
    stopTimer(m_commitTimer);
    m_committedItem = m_pendingCommit;
    emit committed(m_pendingCommit);
    update();
}

// ---- view

int CLibraryList_vst_kelta_keltb::clampedOffset(int offset) const
{
    if (offset > m_lineCount - m_visibleLines)
        offset = m_lineCount < m_visibleLines ? 0 : m_lineCount - m_visibleLines;
    return offset < 0 ? 0 : offset;
}

void CLibraryList_vst_kelta_keltb::adjustLine()
{
    m_scrollOffset = clampedOffset(m_scrollOffset);
}

bool CLibraryList_vst_kelta_keltb::scrollCursorIntoView()
{
    const int before = m_scrollOffset;
    if (m_cursorLine < m_scrollOffset)
        m_scrollOffset = m_cursorLine;
    else if (m_cursorLine >= m_scrollOffset + m_visibleLines)
        m_scrollOffset = m_cursorLine + 1 - m_visibleLines;
    return m_scrollOffset != before;
}

void CLibraryList_vst_kelta_keltb::intoViewSignalled()
{
    if (scrollCursorIntoView())
        emit scrollChanged();
}

void CLibraryList_vst_kelta_keltb::setScrollOffset(int position)
{
    m_scrollOffset = clampedOffset(position);
    update();
}

void CLibraryList_vst_kelta_keltb::announceLayout()
{
    emit moved();
    adjustLine();
    emit scrollChanged();
    update();
    emit selectChanged();
}

int CLibraryList_vst_kelta_keltb::matchedCursorRow(const Folder& folder) const
{
    int row = 0;
    for (int index : folder.items) {
        if (!m_items[index].matched)
            continue;
        if (m_items[index].cursor)
            return row;
        ++row;
    }
    return -1;
}

void CLibraryList_vst_kelta_keltb::allOpen()
{
    m_cursorLine = -1;
    int line = 0;
    for (Folder& folder : m_folders) {
        if (folder.visibleCount <= 0) {
            folder.open = true;
            continue;
        }
        if (folder.cursor)
            m_cursorLine = line;
        openFolder(folder);
        ++line;
        if (const int row = folder.cursorOrdinal >= 0 ? matchedCursorRow(folder) : -1; row >= 0)
            m_cursorLine = line + row;
        line += folder.visibleCount;
    }
    announceLayout();
}

void CLibraryList_vst_kelta_keltb::allClose()
{
    m_cursorLine = -1;
    int line = 0;
    for (Folder& folder : m_folders) {
        if (folder.visibleCount <= 0) {
            folder.open = false;
            continue;
        }
        if (folder.cursor)
            m_cursorLine = line;
        ++line;
        closeFolder(folder);
    }
    announceLayout();
}

void CLibraryList_vst_kelta_keltb::skipFolder(int folder)
{
    if (folder < 0 || folder >= m_folders.size() || m_folders[folder].visibleCount <= 0)
        return;
    m_scrollOffset = clampedOffset(folderLineUnchecked(folder));
    emit scrollChanged();
    update();
}

void CLibraryList_vst_kelta_keltb::folderUp()
{
    if (m_scrollOffset <= 0)
        return;
    const LineTarget top = locate(m_scrollOffset);
    int start = -1;
    if (top.folder >= 0)
        start = top.folder - 1;
    else if (top.item >= 0)
        start = m_items[top.item].folder;
    for (int f = start; f >= 0; --f) {
        if (m_folders[f].visibleCount > 0) {
            skipFolder(f);
            return;
        }
    }
}

void CLibraryList_vst_kelta_keltb::folderDown()
{
    if (m_scrollOffset >= m_lineCount - m_visibleLines)
        return;
    const LineTarget top = locate(m_scrollOffset);
    const int reference = top.folder >= 0 ? top.folder : (top.item >= 0 ? m_items[top.item].folder : -1);
    if (reference < 0)
        return;
    for (int f = reference + 1; f < m_folders.size(); ++f) {
        if (m_folders[f].visibleCount > 0) {
            skipFolder(f);
            return;
        }
    }
}

void CLibraryList_vst_kelta_keltb::decision()
{
    const int folder = getFolder(m_cursorLine);
    if (folder < 0) {
        emit requestClose();
        return;
    }
    toggleFolder(folder);
    adjustLine();
    intoViewSignalled();
    emit scrollChanged();
    update();
}

void CLibraryList_vst_kelta_keltb::search(QString word)
{
    m_searchText = word.trimmed();
    execSearch();
}

void CLibraryList_vst_kelta_keltb::narrowChecked(bool on)
{
    m_checkedOnly = on;
    execSearch();
}

void CLibraryList_vst_kelta_keltb::execSearch()
{
    m_cursorLine = -1;
    m_lineCount = 0;
    int line = 0;
    for (Folder& folder : m_folders) {
        folder.visibleCount = 0;
        for (int index : std::as_const(folder.items)) {
            Item& item = m_items[index];
            item.matched = false;
            if (m_checkedOnly && !item.checked)
                continue;
            item.matched = m_searchText.isEmpty() || item.name.contains(m_searchText, Qt::CaseInsensitive);
            for (qsizetype t = 0; !item.matched && t < item.texts.size(); ++t)
                item.matched = item.texts[t].contains(m_searchText, Qt::CaseInsensitive);
            if (item.matched)
                ++folder.visibleCount;
        }
        if (folder.visibleCount <= 0) {
            folder.cursor = false;
            continue;
        }
        if (folder.cursor)
            m_cursorLine = line;
        ++line;
        if (folder.open) {
            if (const int row = matchedCursorRow(folder); row >= 0)
                m_cursorLine = line + row;
            line += folder.visibleCount;
        }
    }
    m_lineCount = line;
    announceLayout();
}

void CLibraryList_vst_kelta_keltb::setColorConversionHue(int hue)
{
    if (hue == m_colorHue)
        return;
    m_colorHue = hue;
    convertPictures();
    update();
}

// ---- flash

void CLibraryList_vst_kelta_keltb::flashFolder(int index)
{
    m_flashLines.clear();
    if (validItem(index)) {
        const int line = getFolderLine(m_items[index].folder);
        if (line >= 0)
            m_flashLines.append(line);
    }
    startFlash();
}

void CLibraryList_vst_kelta_keltb::flashItems(const QList<int>& indexes)
{
    m_flashLines.clear();
    for (int index : indexes) {
        const int line = getItemLine(index);
        if (line >= 0)
            m_flashLines.append(line);
    }
    startFlash();
}

void CLibraryList_vst_kelta_keltb::flashSelect()
{
    m_flashLines.clear();
    if (m_selectCount > 0) {
        for (int line = 0; line < m_lineCount; ++line) {
            const int index = getItem(line);
            if (index >= 0 && m_items[index].selected)
                m_flashLines.append(line);
        }
    } else {
        const int folder = getFolder(m_cursorLine);
        if (folder >= 0 && m_folders[folder].cursor)
            m_flashLines.append(m_cursorLine);
    }
    startFlash();
}

void CLibraryList_vst_kelta_keltb::startFlash()
{
    if (m_flashLines.isEmpty())
        return;
    repaint();
    restartTimer(m_flashTimer, libraryListFlashMs);
}

void CLibraryList_vst_kelta_keltb::restartTimer(int& id, int milliseconds)
{
    stopTimer(id);
    id = startTimer(milliseconds);
}

void CLibraryList_vst_kelta_keltb::stopTimer(int& id)
{
    if (id != 0)
        killTimer(id);
    id = 0;
}
