#pragma once

// Shows or hides a group of a form's controls, named by object name, in
// the order given.

#include <QObject>

#include <initializer_list>

namespace ElementPages_vst_kelta_keltb {

void setControlsVisible(const QObject* form, std::initializer_list<const char*> names, bool visible);

} // namespace ElementPages_vst_kelta_keltb
