#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class COnOffButton_vst_kelta_keltb;
class QMimeData;

// The list of the libraries: folders (categories or banks) of items (voices,
// arpeggios, waves) drawn as lines of a name and text columns, with a line
// cursor, single or multiple selection, a search word, a checked-only
// filter, flashing lines, a commit of the chosen item, and drag and drop
// through functions the owner sets. Items and folders are known by their
// index in order of addition until clearItem(). Lines are not stored: every
// line query walks the folders. The owner fills it with clearItem(),
// addFolder()/addItem() and restoreCondition().
//
// GUI thread only: the owner's calls, the widget events and the list's Qt
// timers (flash 500 ms, delayed commit 550/110 ms, single click, auto-scroll
// 100 ms). No locks.
class CLibraryList_vst_kelta_keltb : public QWidget {
    Q_OBJECT

public:
    struct Column {
        QString name;
        int width = 0;
        Qt::Alignment alignment;
    };

    struct Folder {
        QString name;
        bool flag = false; // kept for the owner; the list never reads it
        bool open = false;
        bool cursor = false;
        int cursorOrdinal = -1; // ordinal of the item holding the cursor
        int visibleCount = 0;   // matched items
        QList<int> items;       // item indexes in display order
    };

    struct Item {
        QString name;
        QStringList texts;
        int group = 0;
        bool matched = true;
        bool cursor = false;
        bool selected = false;
        bool checked = false;
        bool checkable = false;
        int folder = -1;
        int ordinal = 0;
    };

    using DragStartFunction = void (*)(CLibraryList_vst_kelta_keltb* list);
    // Judges a drag over, or performs a drop on, a folder (given as its
    // first item) or an item; sets the drop action.
    using DropFunction = bool (*)(CLibraryList_vst_kelta_keltb* list, int index, const QMimeData* data,
                                  Qt::DropAction* action);

    // Geometry: the header band is y 3-26, line r covers y 27 + 13r to 39 + 13r.
    static constexpr int firstLineY = 27;
    static constexpr int linePitch = 13;

    CLibraryList_vst_kelta_keltb(QWidget* parent, const QString& title, int nameWidth,
                                 Qt::Alignment nameAlignment, bool multiSelect, int sortColumn,
                                 bool markCommitted, bool commitAtOnce);
    ~CLibraryList_vst_kelta_keltb() override;

    // Set by the owner after construction; null switches the feature off.
    DragStartFunction dragStartFunc = nullptr;
    DropFunction folderDragFunc = nullptr;
    DropFunction itemDragFunc = nullptr;
    DropFunction folderDropFunc = nullptr;
    DropFunction itemDropFunc = nullptr;

    // Content.
    void addColumn(const QString& name, int width, Qt::Alignment alignment);
    void addFolder(const QString& name, bool flag);
    void addItem(const QString& folderName, const QString& name, const QStringList& texts, int group,
                 bool folderFlag, bool checked, bool checkable);
    void updateItem(int index, const QString& name, const QStringList& texts, bool checked);
    // Keeps the scroll offset and the open folders' names, then empties the list.
    void clearItem();
    // Ends a refill: search and filter again, reopen the folders open
    // before, restore the scroll offset. Cursor and selection are dropped.
    void restoreCondition();

    // Cursor, selection, commit.
    void clearCursor();
    void clearSelect();
    void moveCursor(int index);
    void select(const QPoint& pos);
    void moveBefore(int line, bool shift, bool command);
    void moveAfter(int line, bool shift, bool command, bool delay);
    void selectFolder(int index);
    void selectItems(const QList<int>& indexes);
    void cursorCommit();
    void flushCommit();

    // Queries.
    int getFolder(int line) const;
    int getItem(int line) const;
    int getItem(const QPoint& pos) const;
    int getLine(const QPoint& pos) const;
    int getCursorItem() const;
    int getCursorFolder() const;
    int getFolderLine(int folder) const;
    int getItemLine(int index) const;
    QRect getItemNameRect(int index) const;
    QRect getLineRect(int line) const;
    QList<int> getSelectItemList() const;
    QList<int> getFolderItemList(int index) const;
    QList<int> getSinceItemList(int index) const;

    // View.
    void adjustLine();
    void skipFolder(int folder);
    void execSearch();
    void setColorConversionHue(int hue);
    void flashFolder(int index);
    void flashItems(const QList<int>& indexes);
    void flashSelect();

    // State the owner and the tests read.
    int scrollOffset() const { return m_scrollOffset; }
    int lineCount() const { return m_lineCount; }
    int visibleLines() const { return m_visibleLines; }
    int cursorLine() const { return m_cursorLine; }
    int selectCount() const { return m_selectCount; }
    int committedItem() const { return m_committedItem; }
    int colorHue() const { return m_colorHue; }
    const QList<int>& flashLines() const { return m_flashLines; }
    int dropLine() const { return m_dropLine; }
    const QList<Item>& items() const { return m_items; }
    const QList<Folder>& folders() const { return m_folders; }
    const QList<Column>& columns() const { return m_columns; }
    int nameWidth() const { return m_nameWidth; }

signals:
    void moved();
    void scrollChanged();
    void selectChanged();
    void committed(int index);
    void nameSelected(int index);
    void requestClose();
    void toggled(int index, bool on);

public slots:
    void setScrollOffset(int position);
    void allOpen();
    void allClose();
    void folderUp();
    void folderDown();
    void decision();
    void search(QString word);
    void narrowChecked(bool on);
    void release();

protected:
    // A left click that no double click followed.
    virtual void mouseSingleClickEvent(QMouseEvent* event);
    // The drop action for a drag at pos; marks the drop line and scrolls at the edges.
    Qt::DropAction dragMove(const QPoint& pos, const QMimeData* data);

    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What a line shows: a folder line (item -1), an item line, or neither.
    struct LineTarget {
        int folder = -1;
        int item = -1;
    };

    LineTarget locate(int line) const;
    // The folder's line as the line model counts it, whatever its state.
    int folderLineUnchecked(int folder) const;
    int matchedBefore(const Folder& folder, int index) const;
    bool validItem(int index) const { return index >= 0 && index < m_items.size(); }
    bool isFolderLine(int line) const { return getFolder(line) >= 0; }
    bool fitsSelectGroup(const Item& item) const
    {
        return m_selectGroup == -1 || item.group == m_selectGroup;
    }
    void unselectAll();
    void putCursorOn(int index);
    void putCursorOnFolder(int folder, int line);
    // Scrolls the cursor into view; true when the offset changed.
    bool scrollCursorIntoView();
    void intoViewSignalled();
    void toggleFolder(int folder);
    void openFolder(Folder& folder);
    void closeFolder(Folder& folder);
    int clampedOffset(int offset) const;
    void startFlash();
    void restartTimer(int& id, int milliseconds);
    void stopTimer(int& id);
    void keyMove(int target, bool shift, bool command);
    // Tells the owner that lines, cursor and selection may have changed.
    void announceLayout();
    // Among the folder's matched items, the row of the one holding the cursor; -1 when none.
    int matchedCursorRow(const Folder& folder) const;

    void drawFolder(QPainter& painter, int row, const Folder& folder, int line);
    void drawItem(QPainter& painter, int row, const Item& item, int index, int line);
    void drawFrames(QPainter& painter, int row, int line);
    QColor converted(const QColor& color) const;
    // The pictures as painted, turned by the hue.
    void convertPictures();

    QString m_title;
    int m_nameWidth;
    Qt::Alignment m_nameAlignment;
    int m_sortColumn;
    QPixmap m_lineImage;
    QPixmap m_folderImage;
    QPixmap m_checkImage;
    QPixmap m_allOpenImage;
    QPixmap m_allCloseImage;
    QPixmap m_shownLineImage;
    QPixmap m_shownFolderImage;
    QPixmap m_shownCheckImage;
    QFont m_titleFont;
    QFont m_folderFont;
    QFont m_itemFont;
    QPointer<COnOffButton_vst_kelta_keltb> m_allOpenButton;
    QPointer<COnOffButton_vst_kelta_keltb> m_allCloseButton;
    bool m_multiSelect;
    int m_flashTimer = 0;
    int m_scrollOffset = 0;
    int m_cursorLine = -1;
    int m_lineCount = 0;
    int m_visibleLines = 0;
    int m_anchorLine = -1;
    int m_pressLine = -1;
    int m_dropLine = -1;
    QList<int> m_flashLines;
    int m_selectCount = 0;
    int m_selectGroup = -1;
    bool m_pressWasSelected = false;
    bool m_shiftHeld = false;
    bool m_commandHeld = false;
    bool m_markCommitted;
    bool m_commitAtOnce;
    int m_committedItem = -1;
    int m_pendingCommit = -1;
    int m_commitTimer = 0;
    int m_folderImageWidth = 0;
    int m_folderImageStep = 0;
    int m_checkImageWidth = 0;
    int m_checkImageHeight = 0;
    QList<Column> m_columns;
    QList<Folder> m_folders;
    QList<Item> m_items;
    QHash<QString, int> m_folderIndex;
    QString m_searchText;
    bool m_checkedOnly = false;
    int m_savedScrollOffset = 0;
    QHash<QString, bool> m_openFolders;
    int m_dragFolder = -1;
    QList<int> m_dragItems;
    QPoint m_dragStartPos;
    bool m_dragArmed = false;
    bool m_clickConsumed = false;
    int m_autoScrollTimer = 0;
    bool m_autoScrollUp = false;
    bool m_singleClickPending = false;
    int m_singleClickTimer = 0;
    std::unique_ptr<QMouseEvent> m_singleClickEvent;
    bool m_droppedOnItem = false;
    int m_colorHue = 0;
};
