#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QAbstractSlider>
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <utility>

class CVPopupPrivateSpin;
class CVPopupPrivatePopup_vst_kelta_keltb;

// The value selector of the pages and dialogs: the label of the current
// value in the select rectangle, a pair of spin arrows (a CSpinButton of its
// own), and on a press a popup list of every value, optionally grouped into
// categories (labels "category<categorySplit>name"). The list window is made
// at the first opening and kept; while it is open the spin sits in it at the
// same screen place. Every step made while the list is open writes the
// parameter at once; Escape writes back what the popup and its undo list
// held when the list opened, and closes it. Any other way of closing keeps
// the value reached, and the values saved at opening are dropped.
//
// Unbound, the popup works from its labels alone (range 0 .. labels − 1).
// The properties other than labels, undoNamedAddressList and the memory-API
// ones are only stored; they take effect at the next polish, opening or
// repaint. GUI thread only; process() may be called on any thread.
#ifdef Q_MOC_RUN
class CVPopup : public QAbstractSlider,
                public TMemProxy
#else
class WIDGETS_EXPORT CVPopup_vst_kelta_keltb
    : public Widgets_vst_kelta_keltb::DoubleBuffered<QAbstractSlider>,
      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment MEMBER m_alignment)
    Q_PROPERTY(Qt::Alignment itemAlignment MEMBER m_itemAlignment)
    Q_PROPERTY(Qt::Alignment categoryAlignment MEMBER m_categoryAlignment)
    Q_PROPERTY(Qt::Alignment trimAlignment MEMBER m_trimAlignment)
    Q_PROPERTY(bool autoRepeat MEMBER m_autoRepeat)
    Q_PROPERTY(bool loop MEMBER m_loop)
    Q_PROPERTY(bool trim MEMBER m_trim)
    Q_PROPERTY(double popupOpacity MEMBER m_popupOpacity)
    Q_PROPERTY(QPixmap spinImage READ spinImage WRITE setSpinImage)
    Q_PROPERTY(QRect selectRect MEMBER m_selectRect)
    Q_PROPERTY(QRect spinRect MEMBER m_spinRect)
    Q_PROPERTY(QPoint textOffset MEMBER m_textOffset)
    Q_PROPERTY(QPoint categoryTextOffset MEMBER m_categoryTextOffset)
    Q_PROPERTY(QRect popupGeometry MEMBER m_popupGeometry)
    Q_PROPERTY(int popupItems MEMBER m_popupItems)
    Q_PROPERTY(int popupItemVSpacer MEMBER m_popupItemVSpacer)
    Q_PROPERTY(int categoryWidth MEMBER m_categoryWidth)
    Q_PROPERTY(int categoryHSpacer MEMBER m_categoryHSpacer)
    Q_PROPERTY(int categorizeWidth MEMBER m_categorizeWidth)
    Q_PROPERTY(QColor foregroundColor MEMBER m_foregroundColor)
    Q_PROPERTY(QColor backgroundColor MEMBER m_backgroundColor)
    Q_PROPERTY(QPixmap popupBackgroundPixmap READ popupBackgroundPixmap WRITE setPopupBackgroundPixmap)
    Q_PROPERTY(QColor popupForegroundColor MEMBER m_popupForegroundColor)
    Q_PROPERTY(QColor popupBackgroundColor MEMBER m_popupBackgroundColor)
    Q_PROPERTY(QColor oddLineColor MEMBER m_oddLineColor)
    Q_PROPERTY(QColor evenLineColor MEMBER m_evenLineColor)
    Q_PROPERTY(QColor selectForegroundColor MEMBER m_selectForegroundColor)
    Q_PROPERTY(QColor selectBackgroundColor MEMBER m_selectBackgroundColor)
    Q_PROPERTY(QColor focusForegroundColor MEMBER m_focusForegroundColor)
    Q_PROPERTY(QColor focusBackgroundColor MEMBER m_focusBackgroundColor)
    Q_PROPERTY(QColor partitionColor MEMBER m_partitionColor)
    Q_PROPERTY(QColor categorizeColor MEMBER m_categorizeColor)
    Q_PROPERTY(QColor categorizeForegroundColor MEMBER m_categorizeForegroundColor)
    Q_PROPERTY(QColor categorizeBackgroundColor MEMBER m_categorizeBackgroundColor)
    Q_PROPERTY(QString labels READ labels WRITE setLabels)
    Q_PROPERTY(QString categorySplit MEMBER m_categorySplit)
    Q_PROPERTY(QString trimLabel MEMBER m_trimLabel)
    Q_PROPERTY(QPixmap itemUpImage READ itemUpImage WRITE setItemUpImage)
    Q_PROPERTY(QPixmap itemDownImage READ itemDownImage WRITE setItemDownImage)
    Q_PROPERTY(QPixmap categoryUpImage READ categoryUpImage WRITE setCategoryUpImage)
    Q_PROPERTY(QPixmap categoryDownImage READ categoryDownImage WRITE setCategoryDownImage)
    Q_PROPERTY(int tableId MEMBER m_tableId)
    KELTA_BOUND_UNDO_LIST_PROPERTY
    KELTA_BOUND_PROPERTIES

public:
    explicit CVPopup_vst_kelta_keltb(QWidget* parent = nullptr);
    ~CVPopup_vst_kelta_keltb() override;

    // The pictures (stored only; QPixmap has no comparison for MEMBER).
    QPixmap spinImage() const
    {
        return m_spinImage;
    }
    void setSpinImage(const QPixmap& picture)
    {
        m_spinImage = picture;
    }
    // The list's background and item arrows: given at once by their setters,
    // or by give() (which calls them) just before the list first opens or one
    // of them is asked for, so that a list never opened draws none. A setter
    // called while give() is awaited runs it first, so that its own picture
    // wins; a later give replaces one still awaited.
    QPixmap popupBackgroundPixmap() const
    {
        giveListPictures();
        return m_popupBackgroundPixmap;
    }
    void setPopupBackgroundPixmap(const QPixmap& picture)
    {
        giveListPictures();
        m_popupBackgroundPixmap = picture;
    }
    QPixmap itemUpImage() const
    {
        giveListPictures();
        return m_itemUpImage;
    }
    void setItemUpImage(const QPixmap& picture)
    {
        giveListPictures();
        m_itemUpImage = picture;
    }
    QPixmap itemDownImage() const
    {
        giveListPictures();
        return m_itemDownImage;
    }
    void setItemDownImage(const QPixmap& picture)
    {
        giveListPictures();
        m_itemDownImage = picture;
    }
    void setListPicturesAtOpen(std::function<void()> give)
    {
        m_listPicturesAtOpen = std::move(give);
    }
    QPixmap categoryUpImage() const
    {
        return m_categoryUpImage;
    }
    void setCategoryUpImage(const QPixmap& picture)
    {
        m_categoryUpImage = picture;
    }
    QPixmap categoryDownImage() const
    {
        return m_categoryDownImage;
    }
    void setCategoryDownImage(const QPixmap& picture)
    {
        m_categoryDownImage = picture;
    }
    QString labels() const
    {
        return m_labels;
    }
    void setLabels(const QString& text);
    QStringList labelList() const
    {
        return m_labelList;
    }
    QString undoNamedAddressList() const
    {
        return m_binding.undoNamedAddressList();
    }
    void setUndoNamedAddressList(const QString& list)
    {
        m_binding.setUndoNamedAddressList(list);
    }
    // The text drawn in the select rectangle (trimmed when trim is on),
    // trimmed when drawn or asked for, by the font and rectangle of then.
    QString shownText() const;
    void setText(const QString& text);

    // The list window: null until the first opening.
    CVPopupPrivatePopup_vst_kelta_keltb* listWindow() const;
    CVPopupPrivateSpin* spin() const;
    bool isListOpen() const;
    // The parameters whose values Escape writes back while the list is open.
    int savedValueCount() const
    {
        return static_cast<int>(m_savedValues.size());
    }

    // The list's step direction, when the list exists.
    void setUpward();
    void setDownward();
    // Emits selected(value()); with an index, first moves to minimum + index.
    void popupSelected();
    void popupSelected(int index);
    // One undo step around steps the memory API's event filter does not see.
    void beginGesture()
    {
        m_binding.beginGesture();
    }
    void endGesture()
    {
        m_binding.endGesture();
    }
    // The undo list's records, for the copy made through the list window.
    void writeUndoRecords(QDataStream& stream) const
    {
        m_binding.writeUndoRecords(stream);
    }
    bool isBound() const
    {
        return m_binding.isBound();
    }

    QSize sizeHint() const override
    {
        return {100, 100};
    }
    QSize minimumSizeHint() const override
    {
        return {0, 0};
    }

    virtual void popupOpen(bool openFromSpin, bool containsSelectRect);
    virtual void popupClose();
    // Registers, then binds the spin to the same address.
    void connectMemAPI() override;
    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    KELTA_BOUND_SLOTS
    void valueChange(int val);
    // Writes back the values saved when the list opened, while it is open.
    void selectCancel();

signals:
    void valueChanged(const QString& text);
    void categoryChanged(const QString& text);
    void selected(int value);

protected slots:
    // Opens the list unless it is shown already.
    void openConfirm(bool openFromSpin = true, bool containsSelectRect = false);

protected:
    // Keys and the wheel go to the spin; without one they are dropped.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class CVPopupPrivatePopup_vst_kelta_keltb;

    // A parameter's address, the key of the values saved at opening.
    struct SavedAddress {
        short element;
        short param;
        short channel;
        friend bool operator==(const SavedAddress&, const SavedAddress&) = default;
        friend size_t qHash(const SavedAddress& a, size_t seed = 0)
        {
            return ::qHash((quint64(quint16(a.element)) << 32) | (quint32(quint16(a.param)) << 16) |
                               quint16(a.channel),
                           seed);
        }
    };

    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    // The label for v, or the memory API's display string when the labels do
    // not cover the range.
    QString labelFor(int v) const;
    bool labelsCoverRange() const;
    QStringList listItems() const;
    QFont listFont() const;
    void saveValues();

    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment m_itemAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment m_categoryAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment m_trimAlignment = Qt::AlignRight;
    bool m_autoRepeat = true;
    bool m_loop = false;
    bool m_trim = false;
    double m_popupOpacity = 1.0;
    QPixmap m_spinImage;
    QRect m_selectRect;
    QRect m_spinRect;
    QPoint m_textOffset;
    QPoint m_categoryTextOffset;
    QRect m_popupGeometry;
    int m_popupItems = 13;
    int m_popupItemVSpacer = 1;
    int m_categoryWidth = 0;
    int m_categoryHSpacer = 0;
    int m_categorizeWidth = 0;
    QColor m_foregroundColor;
    QColor m_backgroundColor;
    QPixmap m_popupBackgroundPixmap;
    QColor m_popupForegroundColor;
    QColor m_popupBackgroundColor;
    QColor m_oddLineColor;
    QColor m_evenLineColor;
    QColor m_selectForegroundColor;
    QColor m_selectBackgroundColor;
    QColor m_focusForegroundColor;
    QColor m_focusBackgroundColor;
    QColor m_partitionColor;
    QColor m_categorizeColor;
    QColor m_categorizeForegroundColor;
    QColor m_categorizeBackgroundColor;
    QString m_labels;
    QString m_categorySplit;
    QString m_trimLabel = QStringLiteral("...");
    QPixmap m_itemUpImage;
    QPixmap m_itemDownImage;
    // Runs the awaited give of the list's pictures, if any (const for the
    // getters: the pictures are what the popup shows, made late).
    void giveListPictures() const;
    mutable std::function<void()> m_listPicturesAtOpen;
    QPixmap m_categoryUpImage;
    QPixmap m_categoryDownImage;
    int m_tableId = 0;

    QStringList m_labelList{QString()};
    QString m_text;
    int m_labelIndex = 0;
    QHash<SavedAddress, int> m_savedValues;
    QPointer<CVPopupPrivateSpin> m_spin;
    QPointer<CVPopupPrivatePopup_vst_kelta_keltb> m_list;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using CVPopup = CVPopup_vst_kelta_keltb;
