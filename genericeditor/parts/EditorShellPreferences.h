#pragma once

#include "genericeditor/components/ShellParts.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"

namespace GenericEditor_vst_kelta_keltb {

// The editor's preferences as a document's part: the document hands the
// memory API to them (PreferencesDocument) and uses them through
// ShellPreferences. Threads as EditorIPrefsQuery.
class EditorShellPreferences final : public ShellPreferences {
public:
    explicit EditorShellPreferences(const PreferencesDocument& document) : m_query(document) {}

    EditorIPrefsQuery& query() override { return m_query; }
    void setDefaults() override { m_query.setDefaults(); }
    QUuid portId(bool output) const override { return m_query.getGUID(output); }

private:
    EditorIPrefsQuery m_query;
};

} // namespace GenericEditor_vst_kelta_keltb
