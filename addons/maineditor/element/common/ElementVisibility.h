#pragma once

// Shows or hides a group of a form's controls, named by object name, in
// the order given: a braced list or a table of names.

#include <QObject>

#include <initializer_list>
#include <span>

namespace ElementPages_vst_kelta_keltb {

void setControlsVisible(const QObject* form, std::span<const char* const> names, bool visible);
void setControlsVisible(const QObject* form, std::initializer_list<const char*> names, bool visible);

} // namespace ElementPages_vst_kelta_keltb
