#pragma once

// The trees' port over the real main window: the pages the trees hand over
// go to the window's edit slot, which places them in its page frame, and
// the keep-library flag is the window's. GUI thread only.

#include "main_editor_addon_export.h"

#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/tree/TreeWindow.h"
#include "console/jobs/LateSynchronizer.h"

#include <QPointer>

#include <memory>

class MainEditorIEditorExtensions_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT WindowTreeHost final : public TreeWindow {
public:
    // maker: the pages' maker, kept until the host goes (after the trees
    // and their pages); null: the trees open no page.
    WindowTreeHost(MainEditorIEditorExtensions_vst_kelta_keltb* window, std::unique_ptr<TreePageMaker> maker);
    ~WindowTreeHost() override;

    int compareKind() const override;
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override;
    void explain(const QString& text) override;
    QWidget* filterTarget() const override;
    TreePageMaker* pageMaker() const override { return m_maker.get(); }
    void edit(CEditor* page) override;
    void setKeepLibraryOpen(bool keep) override;
    void slideToEditArea() override;
    bool isVoiceMode() const override;
    bool isPostInitialized() const override;
    void claimCopyArea() override;
    void updateMenuEnable() override;
    ConsoleJobs_vst_kelta_keltb::LateSyncHost* lateSyncHost() override;
    void flushScreen() override;
    void warnNoMorePages() override;

private:
    QPointer<MainEditorIEditorExtensions_vst_kelta_keltb> m_window;
    const std::unique_ptr<TreePageMaker> m_maker;
    std::unique_ptr<ConsoleJobs_vst_kelta_keltb::LateSyncHost> m_lateSync;
};

} // namespace MainEditor_vst_kelta_keltb
