#pragma once

#include "widgets/graphs/CGraphEdit.h"
#include "widgets_export.h"

#include <memory>

// The envelope graph of an element: segments whose widths follow the time
// parameters and whose heights follow the levels, one handle per segment
// end. The type picks the handles from the address list:
// - pitch and filter (0, 3): five (time, level) pairs, hold to release, a
//   flat line at the release level to the right edge;
// - amplitude (1, and 2 with the half damper on): the initial level on the
//   left edge, attack, decay 1 and decay 2 (time, level), the release time
//   on the bottom line and, in type 2, the sustain time with the triangle
//   between the sustain end, the release end and the sustain-time end filled
//   at alpha. The list's last address is the half-damper switch, which
//   switches between types 1 and 2 itself;
// - drum amplitude (4): attack time, decay 1 (time, level), decay 2 time.
// A fixed 45-pixel sustain segment follows the decay 2 handle. GUI thread only.
#ifdef Q_MOC_RUN
class CEnvelopeEdit : public CGraphEdit
#else
class WIDGETS_EXPORT CEnvelopeEdit_vst_kelta_keltb : public CGraphEdit_vst_kelta_keltb
#endif
{
    Q_OBJECT
    Q_PROPERTY(int envelopeType READ envelopeTypeValue WRITE setEnvelopeTypeValue)
    Q_PROPERTY(int alpha READ alpha WRITE setAlpha)

public:
    enum EnvType {
        kPitchEnv = 0,
        kAmplitudeEnv = 1,
        kAmplitudeHalfDamperEnv = 2,
        kFilterEnv = 3,
        kDrumAmplitudeEnv = 4,
    };
    // The fixed width of the sustain segment after the decay 2 handle.
    static constexpr int sustainWidth = 45;

    explicit CEnvelopeEdit_vst_kelta_keltb(QWidget* parent = nullptr, const char* name = nullptr);
    ~CEnvelopeEdit_vst_kelta_keltb() override;

    EnvType envelopeType() const
    {
        return m_type;
    }
    // Types 1 and 2 with a half-damper switch take the switch's kind; every
    // other call rebuilds the handles of the type.
    void setEnvelopeType(EnvType type);
    int envelopeTypeValue() const
    {
        return m_type;
    }
    void setEnvelopeTypeValue(int type)
    {
        setEnvelopeType(static_cast<EnvType>(type));
    }
    int alpha() const
    {
        return m_alpha;
    }
    void setAlpha(int alpha)
    {
        m_alpha = alpha;
    }
    MemAPI_vst_kelta_keltb::CSimpleNotifier* kindNotifier() const
    {
        return m_kindNotifier.get();
    }

    // Rebuilds the handles of the current type.
    void readyGraph();

    void polish() override
    {
        readyGraph();
    }
    void UpdatePoints(PointList& list) override;
    void DrawLines(QPainter& painter, PointList& list) override;
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;

public slots:
    // The half-damper switch: on gives type 2, off type 1.
    void setAmplituedKind(int halfDamper);
    void setNamedAddress(const QString& list) override;

protected:
    void buildPoints() override
    {
        readyGraph();
    }

private:
    void buildPitchFilter();
    void buildAmplitude();
    void buildDrum();
    bool isAmplitude() const
    {
        return m_type == kAmplitudeEnv || m_type == kAmplitudeHalfDamperEnv;
    }

    EnvType m_type = kFilterEnv;
    int m_alpha = 0;
    std::unique_ptr<MemAPI_vst_kelta_keltb::CSimpleNotifier> m_kindNotifier;
};

using CEnvelopeEdit = CEnvelopeEdit_vst_kelta_keltb;
