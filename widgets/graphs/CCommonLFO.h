#pragma once

#include "widgets/graphs/CGraphEdit.h"
#include "widgets/graphs/LfoWaveShape.h"
#include "widgets_export.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QTimer>

#include <vector>

// The LFO graph: the wave (shape, phase, speed, play mode, the user's step
// wave) under an envelope of delay, fade-in, hold and fade-out whose times
// are handles on one horizontal axis each, bound in that order. The pages
// feed the wave through the slots; the handles follow their parameters.
// With four handles a hold time at its maximum hides the fade-out handle
// (three handles, the wave runs on to the right edge) until it is lowered.
// While a handle is dragged its value text stands beside it ("HOLD" for a
// hold at its maximum). GUI thread only.
#ifdef Q_MOC_RUN
class CCommonLFO : public CGraphEdit
#else
class WIDGETS_EXPORT CCommonLFO_vst_kelta_keltb : public CGraphEdit_vst_kelta_keltb
#endif
{
    Q_OBJECT
    Q_PROPERTY(HANDLEMODE handleCount READ handleCount WRITE setHandleCount)
    Q_PROPERTY(QColor lfoLineColor READ lfoLineColor WRITE setLfoLineColor)

public:
    enum HANDLEMODE { k2Handle = 2, k3Handle = 3, k4Handle = 4 };
    Q_ENUM(HANDLEMODE)

    static constexpr QColor defaultLfoLineColor{204, 102, 0};
    // The envelope's vertical half height in pixels.
    static constexpr int graphYLengthHalf = 20;

    explicit CCommonLFO_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);

    HANDLEMODE handleCount() const
    {
        return m_handleCount;
    }
    // Takes effect at the next InitGraph (the polish).
    void setHandleCount(HANDLEMODE mode)
    {
        m_handleCount = mode;
    }
    QColor lfoLineColor() const
    {
        return m_lfoLineColor;
    }
    void setLfoLineColor(const QColor& colour)
    {
        m_lfoLineColor = colour;
    }

    // Rebuilds the handles, one per address up to mode, and reads them.
    void InitGraph(HANDLEMODE mode);
    int wave() const
    {
        return m_shape.wave;
    }
    float interval() const
    {
        return m_shape.interval;
    }
    int phaseOffset() const
    {
        return m_phaseOffset;
    }
    int playMode() const
    {
        return m_shape.playMode;
    }
    int tempoSpeed() const
    {
        return m_tempoSpeed;
    }
    const Widgets_vst_kelta_keltb::Lfo::UserWave& userWave() const
    {
        return m_user;
    }
    int getHeightCenter() const
    {
        return graphHeight() / 2;
    }
    // The wave and the enveloped wave as drawn now.
    QPolygon wavePolygon() const;
    QPolygon envelopedPolygon() const;

    void polish() override;
    void UpdatePoints(PointList& list) override;
    void DrawLines(QPainter& painter, PointList& list) override;
    void createValueText(const GraphPoint& point, QString& text) override;
    void checkHandleValue() override;
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;

    // Written by the page; the graph does not read it.
    bool tempoSync = false;

public slots:
    void process(const quint8* data, int operation, quint32 extra) override;
    // With two handles (the element LFO) 0, 1, 2 select the element saw,
    // the element triangle and the square, other values change nothing.
    void changeWave(int wave);
    void changeInterval(int interval);
    // 0 to 5: the cycle starts at sample 0, 63, 84, 127, 169 or 191.
    void changePhase(int phase);
    void changePlaymode(int mode);
    // Step levels from the plural sliders (0..127 each; at most 16 used),
    // drawn once 10 ms after the first of a run.
    void userValues(QList<int>& values);
    void userSlope(int mode);
    // 0 to 5: 2, 3, 4, 6, 8 or 12 steps; other values 16.
    void userStep(int step);
    void graphUpdate();
    // true: the interval of the tempo speed last accepted (none accepted
    // yet: the interval stays); false: nothing.
    void changeSpeed(bool tempo);
    // 5 to 24: interval 32 / (speed - 4), at least 1; others are ignored.
    void changeTempoSpeed(int speed);

protected:
    void buildPoints() override
    {
        InitGraph(m_handleCount);
    }
    QRect valueTextRect(const GraphPoint& point, QSize size) const override;

private:
    // What the wave is drawn from.
    struct WaveState {
        Widgets_vst_kelta_keltb::Lfo::WaveShape shape;
        int phaseOffset = 0;
        Widgets_vst_kelta_keltb::Lfo::UserWave user;
        bool operator==(const WaveState&) const = default;
    };
    // What the curve (envelope lines and enveloped wave) is drawn from.
    struct CurveKey {
        WaveState wave;
        std::vector<QPoint> handles;
        QSize size;
        QRgb lineColor = 0;
        QRgb lfoLineColor = 0;
        bool antialiasing = false;
        bool operator==(const CurveKey&) const = default;
    };

    // Asks for the face again when the wave differs from the one asked for last.
    void redraw();
    WaveState waveState() const;
    std::vector<int> handleXs() const;
    void drawCurve(QPainter& painter, const PointList& list) const;

    Widgets_vst_kelta_keltb::Lfo::WaveShape m_shape;
    int m_phaseOffset = 0;
    Widgets_vst_kelta_keltb::Lfo::UserWave m_user;
    HANDLEMODE m_handleCount = k4Handle;
    QColor m_lfoLineColor = defaultLfoLineColor;
    int m_tempoSpeed = 0;
    QTimer m_graphUpdate;
    // Set while a reset holds all four handles, the hidden fade-out included.
    bool m_resetting = false;
    WaveState m_askedWave;
    // The curve as last drawn, redrawn only when its key changes.
    CurveKey m_curveKey;
    QPixmap m_curve;
};

using CCommonLFO = CCommonLFO_vst_kelta_keltb;
