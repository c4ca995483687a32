#pragma once

#include "widgets/binding/BoundWidgetMembers.h"
#include "widgets/binding/DoubleBuffered.h"
#include "widgets/binding/ParameterBinding.h"
#include "widgets/buttons/PictureCache.h"
#include "widgets_export.h"

#include "framework/memapi/TMemProxy.h"

#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <memory>

class QTimer;
namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

// A checkable picture button for a two-state parameter, or for one value of
// a multi-value parameter (boolClipValue n stands for the value n - 1; such
// a choice button cannot be switched off by a click unless it hasOffState).
// It shows the off, on, pressed or disabled picture, cut from a film strip
// of nSubImages rows (and nImageCategories columns, the shown one chosen by
// setCurrentImage), writes its parameter when the user toggles it and
// follows the parameter when it changes elsewhere. The triggers say whether
// switching on or off happens at the release (a click) or at the push.
//
// Without an address, a selection object (a notifier) may stand in for the
// parameter: its value is shown and user toggles set it. GUI thread only;
// process() may be called on any thread.
#ifdef Q_MOC_RUN
class COnOffButton : public QPushButton,
                     public TMemProxy
#else
class WIDGETS_EXPORT COnOffButton_vst_kelta_keltb
    : public Widgets_vst_kelta_keltb::DoubleBuffered<QPushButton>,
      public MemAPI_vst_kelta_keltb::TMemProxy
#endif
{
    Q_OBJECT
public:
    enum TOnOffStateTrigger { buttonRelease = 0, buttonPush = 1 };
    Q_ENUM(TOnOffStateTrigger)

private:
    Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
    Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
    Q_PROPERTY(bool hasOffState READ hasOffState WRITE setHasOffState)
    Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)
    Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
    Q_PROPERTY(bool hasDisableImage READ hasDisableImage WRITE setHasDisableImage)
    Q_PROPERTY(bool useTrackingImage READ useTrackingImage WRITE setUseTrackingImage)
    Q_PROPERTY(TOnOffStateTrigger offStateTrigger READ offStateTrigger WRITE setOffStateTrigger)
    Q_PROPERTY(TOnOffStateTrigger onStateTrigger READ onStateTrigger WRITE setOnStateTrigger)
    KELTA_BOUND_PROPERTIES
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(bool imagesSwapped READ imagesSwapped WRITE setimagesSwapped)
    Q_PROPERTY(QPoint widgetPicDrawPoint READ widgetPicDrawPoint WRITE setWidgetPicDrawPoint)

public:
    // The pictures and switches of a button, shareable through a picture cache.
    struct COnOffButton_PD : TCachedData {
        using TCachedData::TCachedData;
        TOnOffStateTrigger onStateTrigger = buttonRelease;
        TOnOffStateTrigger offStateTrigger = buttonRelease;
        int boolClipValue = 0;
        QPixmap combinedImage;
        QPixmap offPicture, onPicture, trackingPicture, disabledPicture;
        bool invertedLogic = false;
        bool disableAutoHide = false;
        bool hasDisableImage = false;
        bool useTrackingImage = true;
        bool imagesSwapped = false;
        bool hasOffState = false;
        quint8 nSubImages = 0;
        quint8 nImageCategories = 1;
        QPoint widgetPicDrawPoint;
    };

    explicit COnOffButton_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~COnOffButton_vst_kelta_keltb() override;

    bool invertedLogic() const
    {
        return m_pictures->invertedLogic;
    }
    int boolClipValue() const
    {
        return m_pictures->boolClipValue;
    }
    bool hasOffState() const
    {
        return m_pictures->hasOffState;
    }
    bool disableAutoHide() const override
    {
        return m_pictures->disableAutoHide;
    }
    bool hasDisableImage() const
    {
        return m_pictures->hasDisableImage;
    }
    bool useTrackingImage() const
    {
        return m_pictures->useTrackingImage;
    }
    virtual TOnOffStateTrigger offStateTrigger() const
    {
        return m_pictures->offStateTrigger;
    }
    virtual TOnOffStateTrigger onStateTrigger() const
    {
        return m_pictures->onStateTrigger;
    }
    QPixmap combinedImage() const
    {
        return m_pictures->combinedImage;
    }
    int nSubImages() const
    {
        return m_pictures->nSubImages;
    }
    int nImageCategories() const
    {
        return m_pictures->nImageCategories;
    }
    bool imagesSwapped() const
    {
        return m_pictures->imagesSwapped;
    }
    QPoint widgetPicDrawPoint() const
    {
        return m_pictures->widgetPicDrawPoint;
    }
    int currentImage() const
    {
        return m_currentImage;
    }
    // The parameter value that means on.
    int onValue() const;

    void connectMemAPI() override
    {
        m_binding.registerObserver();
    }
    void setDisabledUI(bool disabled) override;
    // The picture the button's state shows now.
    virtual QPixmap staticPixmap() const;
    // A derived button that blinks answers true: it then shows the memory
    // API's blink phase while not pressed.
    virtual bool blinkingMode() const
    {
        return false;
    }
    void repaintScreenPrimitive(QPainter& painter) override;
    void polish() override;
    // The double buffer becomes the current picture, recoloured by the hue.
    void updateErasePixmap();
    // Sets the pressed flag; answers the previous one.
    bool setClicked(bool pressed);
    // User toggles no longer write.
    void disconnectAutomaticObserver();
    bool isUseMacOffset() const;

public slots:
    KELTA_BOUND_SLOTS
    void setInvertedLogic(bool inverted)
    {
        m_pictures->invertedLogic = inverted;
    }
    void setBoolClipValue(int value)
    {
        m_pictures->boolClipValue = value;
    }
    void setHasOffState(bool has)
    {
        m_pictures->hasOffState = has;
    }
    void setDisableAutoHide(bool disable)
    {
        m_pictures->disableAutoHide = disable;
    }
    void setHasDisableImage(bool has)
    {
        m_pictures->hasDisableImage = has;
    }
    void setUseTrackingImage(bool use)
    {
        m_pictures->useTrackingImage = use;
    }
    void setOffStateTrigger(TOnOffStateTrigger trigger)
    {
        m_pictures->offStateTrigger = trigger;
    }
    void setOnStateTrigger(TOnOffStateTrigger trigger)
    {
        m_pictures->onStateTrigger = trigger;
    }
    void setCombinedImage(const QPixmap& strip);
    void setnSubImages(int rows)
    {
        m_pictures->nSubImages = static_cast<quint8>(rows);
    }
    void setnImageCategories(int columns)
    {
        m_pictures->nImageCategories = static_cast<quint8>(columns);
    }
    void setimagesSwapped(bool swapped)
    {
        m_pictures->imagesSwapped = swapped;
    }
    void setWidgetPicDrawPoint(const QPoint& point)
    {
        m_pictures->widgetPicDrawPoint = point;
    }
    virtual void handleStateChanged(bool checked);
    void updateErasePixmapSlot()
    {
        updateErasePixmap();
    }
    // Cuts the pictures from the film strip.
    void reloadImage();
    // Shows the state of value as if the parameter held it (writes a change).
    void setNonBoolValue(int value);
    void setSelectionObject(MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* notifier);
    void setCurrentImage(int column);

signals:
    void valueChanged(int value);

protected:
    bool hitButton(const QPoint& position) const override;
    void mousePressEvent(QMouseEvent* event) override;
    // Return and Enter press the focused button as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void clickDelayDone();

private:
    void showValue(const Widgets_vst_kelta_keltb::ValueUpdate& update);
    // Sets the checked state inside the silence scope of the operation.
    void applyState(int operation, bool checked, bool force);
    // The parameter's value, or the selection object's.
    int parameterValue() const;
    bool isChoice() const
    {
        return boolClipValue() != 0 && !hasOffState();
    }
    // Whether a push (not a click) changes the state now.
    bool changesAtPush() const;
    QPoint pointerPoint(const QPoint& position) const;
    QRect judgeRect() const;
    void showPicture(const QPixmap& picture);
    QPixmap checkedPicture() const
    {
        return imagesSwapped() ? m_pictures->offPicture : m_pictures->onPicture;
    }
    QPixmap uncheckedPicture() const
    {
        return imagesSwapped() ? m_pictures->onPicture : m_pictures->offPicture;
    }

    std::shared_ptr<COnOffButton_PD> m_pictures;
    bool m_sharedPictures = false;
    bool m_pressed = false;
    qint16 m_currentImage = 0;
    QPointer<MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb> m_selection;
    QTimer* m_clickDelay = nullptr;
    Widgets_vst_kelta_keltb::ParameterBinding m_binding;
};
using COnOffButton = COnOffButton_vst_kelta_keltb;
