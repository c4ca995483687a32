#pragma once

#include "genericeditor/addons/TAddOnDescriptor.h"

#include "genericeditor_export.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace GenericEditor_vst_kelta_keltb {

// What a scan of the add-on folder found: the add-ons that loaded, in
// listing order, and one message per refused library naming the file and
// the reason.
struct AddOnScan {
    std::vector<std::unique_ptr<TAddOnDescriptor>> addOns;
    QStringList refusals;
};

// Loads the add-ons below moduleFolder + "Plugins/": every file whose name
// ends in ".so" in any case, sub-folders included. Each library is opened
// by its absolute canonical path (never looked up on a search path), its
// symbols bound at once and kept local, each real file once however it is
// reached. A library that does not load, lacks j7r_factory or whose factory
// answers null is refused; the others load. Up to four passes, until one
// loads something (the refusals are the last pass's).
GENERICEDITOR_EXPORT AddOnScan loadAddOns(const QString& moduleFolder);

} // namespace GenericEditor_vst_kelta_keltb
