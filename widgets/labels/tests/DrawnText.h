#pragma once

// Whether a value label draws a text, judged from its pixels as a person
// sees them: the label's face must be the face of a label made
// like it (size, font, palette, alignment, colours, pictures, lines,
// trimming, hue, enabled state) that was given the text through its own
// setText, and must differ from the face of one given no text.

#include "widgets/binding/tests/WidgetFace.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QImage>
#include <QMetaProperty>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace WidgetTest {

// The face of a label made like `like` that shows `text`.
inline QImage labelFaceShowing(const CLabelDisplay_vst_kelta_keltb& like, const QString& text)
{
    CLabelDisplay_vst_kelta_keltb label;
    const QMetaObject& meta = CLabelDisplay_vst_kelta_keltb::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // The binding's properties would bind the copy to the instrument.
        const char* name = property.name();
        if (!property.isWritable() || std::strcmp(name, "namedAddress") == 0 ||
            std::strcmp(name, "undoNamedAddressList") == 0)
            continue;
        property.write(&label, property.read(&like));
    }
    label.setPalette(like.palette());
    label.setFont(like.font());
    label.setAlignment(like.alignment());
    label.resize(like.size());
    label.setEnabled(like.isEnabled());
    label.setColorConversionHue(like.colorConversionHue());
    label.setText(text);
    return faceOf(label);
}

// Whether `label` shows `text` on its face (a text of blanks draws nothing
// and cannot be told from none).
inline testing::AssertionResult drawsText(CLabelDisplay_vst_kelta_keltb& label, const QString& text)
{
    const QImage face = faceOf(label);
    const QImage expected = labelFaceShowing(label, text);
    if (face != expected)
        return testing::AssertionFailure() << "the label \"" << label.objectName().toStdString()
                                           << "\" is not drawn as a label showing \"" << text.toStdString() << '"';
    if (!text.trimmed().isEmpty() && face == labelFaceShowing(label, QString()))
        return testing::AssertionFailure() << "the label \"" << label.objectName().toStdString()
                                           << "\" draws no text where \"" << text.toStdString() << "\" should be";
    return testing::AssertionSuccess();
}

} // namespace WidgetTest
