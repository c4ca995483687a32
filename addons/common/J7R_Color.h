#pragma once

class QObject;

// Recolouring of a whole widget tree to the editor's colour hue, shared by
// the add-ons whose windows follow the hue.
namespace J7R_Color {

// Gives object and every object below it (depth first, the object before
// its children, in child-list order) the hue offset (hue + 360) % 360: each
// of the editor's hued classes that the object is an instance of gets its
// setColorConversionHue, in the order of the table in J7R_Color.cpp, and
// objects of any other class are passed through to reach their children.
// object must not be null. GUI thread.
void conversion(QObject* object, int hue);

} // namespace J7R_Color
