#pragma once

#include "genericeditor_export.h"

#include <QDataStream>
#include <QRect>
#include <QString>
#include <QVariant>

#include <vector>

namespace GenericEditor_vst_kelta_keltb {

// One open editor window as the window state keeps it.
struct WindowStateRecord {
    // "<sub id>;<braced class id>"
    QString key;
    // Top-left: where the window's parent sits; size: the window's.
    QRect geometry;
    // The window's own state (ppd_save); invalid when it has none.
    QVariant privateState;
    // Qt::WindowStates of the window's parent.
    int windowState = 0;
};

// The window state in a stream: four QVariants per window (key, geometry,
// private state, window state), ended by four invalid ones.
GENERICEDITOR_EXPORT void writeWindowState(QDataStream& stream,
                                           const std::vector<WindowStateRecord>& records);
// The records up to the end mark, or up to where the stream ends or stops
// making sense (a key that is no text, a value of another kind than a
// number, text, bytes, rectangle, size or point): the groups read until then.
GENERICEDITOR_EXPORT std::vector<WindowStateRecord> readWindowState(QDataStream& stream);

// The key of a window: the editor sub id and the add-on's class id.
GENERICEDITOR_EXPORT QString makeUniqueEdKey(const QUuid& classId, int subId);

} // namespace GenericEditor_vst_kelta_keltb
