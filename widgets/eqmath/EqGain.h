#pragma once

// The magnitude response of an equaliser of up to 16 bands on a curve of one
// point per pixel column.

#include "widgets/eqmath/EqCurveTypes.h"
#include "widgets_export.h"

extern "C" {

// Replaces every value of the curve by the sum of the bands' responses.
// Consecutive bands with the same group number form a group (a later run of
// a number replaces its earlier one); groups are drawn in the order 0, 1, 2
// ... up to the first number without bands. A group of one band adds that
// band's table curve; the bands of a larger group are summed as linear
// amplitudes (2^(v / 3072)), a member with `parallel` 0 adding its amplitude
// minus 1, and the sum comes back in dB (-65536 where it is not above 0,
// unless `foldNegative` takes its magnitude).
//
// Answers 1, or 0 when a band of type above 7 stopped the calculation (the
// curve keeps the groups before it) or when the curve cannot be drawn: fewer
// than 2 or more than 571 points, or lastStep not above firstStep (the curve
// is then cleared). Only the first 16 bands count; a band whose group is
// above 15, or whose q, kind or gain lies outside its type's tables, draws
// nothing.
//
// GUI thread only: the parallel groups work in static scratch curves, so the
// function is not reentrant.
WIDGETS_EXPORT int Calc_EQGain(T_GAINGRAPH_AREA* curve, const T_EQ_BAND_LIST* bands);

} // extern "C"
