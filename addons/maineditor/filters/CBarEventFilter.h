#pragma once

#include "addons/maineditor/filters/CMainEditorEventFilter.h"

#include <QPointer>

// The mixers' filters: strips, the common and voice strip frames and the
// part-select buttons share one choice of rows; a right click on a strip
// first selects what the strip shows.
class CBarEventFilter : public CMainEditorEventFilter {
public:
    CBarEventFilter(QWidget* target, QObject* parent);

    // The strip frame that the multi and voice filters select by (set by
    // the owner; not owned).
    void setStripFrame(QWidget* frame) { m_stripFrame = frame; }
    QWidget* stripFrame() const { return m_stripFrame; }

protected:
    // True when object or one of its parents is the strip frame.
    bool liesInStripFrame(QObject* object) const;

private:
    QPointer<QWidget> m_stripFrame;
};

// Each strip of a mixing mixer: a right click selects the strip's part
// while the part tab is active.
class CPartBarEventFilter : public CBarEventFilter {
public:
    using CBarEventFilter::CBarEventFilter;

protected:
    void selectBeforeMenu(QObject* object) override;
};

// The audio-input strip: a right click selects its part while the audio
// input tab is active.
class CADFenlinkBarEventFilter : public CBarEventFilter {
public:
    using CBarEventFilter::CBarEventFilter;

protected:
    void selectBeforeMenu(QObject* object) override;
};

// The common strip frame: a right click selects the multi common.
class CMultiBarEventFilter : public CBarEventFilter {
public:
    using CBarEventFilter::CBarEventFilter;

protected:
    void selectBeforeMenu(QObject* object) override;
};

// The voice strip frame: a right click selects the voice's part.
class CVoiceBarEventFilter : public CBarEventFilter {
public:
    using CBarEventFilter::CBarEventFilter;

protected:
    void selectBeforeMenu(QObject* object) override;
};

// The part-select buttons: the rows of a strip, and a right click selects
// the button first.
class CMixerRadioEventFilter : public CBarEventFilter {
public:
    using CBarEventFilter::CBarEventFilter;

protected:
    void selectBeforeMenu(QObject* object) override;
};
