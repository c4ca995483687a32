#pragma once

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QDir>
#include <QUuid>

#include <memory>

namespace GenericEditor_vst_kelta_keltb {

// Releases an add-on object once.
struct ReleaseAddOn {
    void operator()(IGenericEditorPluginInterface* addOn) const
    {
        if (addOn != nullptr)
            addOn->Release();
    }
};
using AddOnHandle = std::unique_ptr<IGenericEditorPluginInterface, ReleaseAddOn>;

// The shell's record of one loaded add-on. Its library stays loaded for the
// process's life (code of it may still run from posted events); the record
// holds the add-on object's reference and gives it back when it goes.
struct TAddOnDescriptor {
    // Zero when loaded; the class id of the add-on's editor records once
    // the menus were built.
    QUuid classId;
    // The canonical path of the library.
    QString library;
    AddOnHandle addOn;
    // The folder that holds the library.
    QDir folder;
};

} // namespace GenericEditor_vst_kelta_keltb
