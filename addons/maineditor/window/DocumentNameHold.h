#pragma once

// The name the standalone host's document was last given (the memory API's
// setWindowTitleWithFileName: a file's path, "" for a new document), held
// from the add-on's start: a main window made or bound after the name was
// told titles itself after it all the same. GUI thread.

#include "main_editor_addon_export.h"

#include <QObject>
#include <QString>

#include <optional>

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT DocumentNameHold : public QObject {
    Q_OBJECT
public:
    explicit DocumentNameHold(QObject* parent = nullptr);

    // Hears the names memapi tells from now on; nothing for a null one.
    void watch(J7RIMemAPI_vst_kelta_keltb* memapi);
    // The last name told; none while none was.
    const std::optional<QString>& name() const { return m_name; }

private:
    std::optional<QString> m_name;
};

} // namespace MainEditor_vst_kelta_keltb
