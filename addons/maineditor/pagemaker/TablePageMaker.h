#pragma once

// The trees' page maker over the rows of TreePageRows: it makes a page of
// a kind over the window port it owns, marks the page with its kind, and
// carries out the tab select, the library marker and the element rows'
// markers on the pages whose rows have them; on other pages they do
// nothing. The pages it made must go before it (the trees that own them
// hold the maker through their window). GUI thread only.

#include "addons/maineditor/tree/TreePageMaker.h"

#include "main_editor_addon_export.h"

#include <memory>
#include <optional>

class PartPageWindow;

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT TablePageMaker final : public TreePageMaker {
public:
    explicit TablePageMaker(std::unique_ptr<PartPageWindow> window);
    ~TablePageMaker() override;

    CEditor* makePage(TreePage kind) override;
    void setEffectSelect(CEditor& page, int select) override;
    int effectSelect(const CEditor& page) const override;
    void setLibraryMark(CEditor& page, bool on) override;
    // Selections outside EffectSelectA to EffectSelectVocoder and elements
    // outside 0 to 7 are ignored.
    void setWaveLibraryRow(CEditor& page, int element, bool open) override;

    // The kind of a page this maker made; none for any other page.
    static std::optional<TreePage> kindOf(const CEditor& page);

private:
    std::unique_ptr<PartPageWindow> m_window;
};

} // namespace MainEditor_vst_kelta_keltb
