#pragma once

#include "widgets/graphs/CGraphEdit.h"
#include "widgets/graphs/FilterResponse.h"
#include "widgets_export.h"

#include <vector>

// The filter graph of an element: the magnitude response of the filter type
// over the cutoff steps across the width (60 dB above and below the middle
// line over the graph rectangle's height), with a cutoff (horizontal) and
// resonance (vertical) handle and, for the dual types, a distance handle on
// the bottom line. The addresses are resonance, cutoff and distance, in that
// order; their notifiers feed the curve's three values. GUI thread only.
#ifdef Q_MOC_RUN
class CFilterEdit : public CGraphEdit
#else
class WIDGETS_EXPORT CFilterEdit_vst_kelta_keltb : public CGraphEdit_vst_kelta_keltb
#endif
{
    Q_OBJECT
    Q_PROPERTY(QString graphCalculateAddress READ graphCalculateAddress WRITE setGraphCalculateAddress)

public:
    enum CALCULATE_VALUE { kCalcResonance = 0, kCalcFrequency = 1, kCalcDistance = 2 };

    using CGraphEdit_vst_kelta_keltb::CGraphEdit_vst_kelta_keltb;

    QString graphCalculateAddress() const
    {
        return m_calculateAddress;
    }
    void setGraphCalculateAddress(const QString& address)
    {
        m_calculateAddress = address;
    }
    int currentFilterType() const
    {
        return m_type;
    }
    int cutoffValue() const
    {
        return m_cutoff;
    }
    int resonanceValue() const
    {
        return m_resonance;
    }
    int distanceValue() const
    {
        return m_distance;
    }
    // The curve as last computed, one gain (1/512 dB) per column.
    const std::vector<int>& gains() const
    {
        return m_gains;
    }

    // Re-reads the value of the handle axis that carries which, and redraws.
    void getCalcValue(CALCULATE_VALUE which);

    void polish() override;
    void UpdatePoints(PointList& list) override;
    void DrawLines(QPainter& painter, PointList& list) override;
    QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress*> getAddressList() override;

public slots:
    // Selects the filter type and builds its handles (none for "Thru" and
    // types beyond the table).
    void setType(int type);
    void setFreq(int freq);
    void setReso(int q);
    void setDistance(int dist);

protected:
    void buildPoints() override
    {
        setType(m_type);
    }
    // Resonance, cutoff and distance feed the curve, not the base's re-read.
    void connectNotifier(CSimpleNotifier* notifier, int index) override;

private:
    void draw(QPainter& painter);

    int m_type = 0;
    quint16 m_cutoff = 0;
    quint8 m_resonance = 0;
    quint8 m_distance = 0;
    // The response buffer, one entry per column and one more; none before the polish.
    bool m_polished = false;
    std::vector<int> m_gains;
    QString m_calculateAddress;
};

using CFilterEdit = CFilterEdit_vst_kelta_keltb;
