#pragma once

#include "genericeditor/components/Component.h"
#include "genericeditor/components/FrameworkLifetime.h"
#include "genericeditor/page/IPropertyPage.h"

#include "framework/appserver/CForeignWindowWrapper.h"

#include "genericeditor_export.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace GenericEditor_vst_kelta_keltb {

class CompIMPInitialise;
class CUserInterfaceServer;

// One document on screen in the host's view: activated with the host's X11
// window, it places a CForeignWindowWrapper there (1014 by 679, its menu
// bar 1014 by 24), puts the document's main widget in it, hands the menu
// bar to the window manager and builds the menus; the wrapper stays hidden.
// A host's Show takes effect one event round later as Show(5), which
// reopens the saved editor windows and shows the wrapper once they have
// built all they show (on a later round when one builds over several);
// Deactivate before that round cancels it, Hide or Deactivate before the
// wrapper shows keeps it hidden.
//
// All work runs on the GUI thread: Activate, Move and removeUI from another
// thread, or while the document is busy with an earlier host call, are
// posted there and answer 0 at once (Show is posted while busy).
class GENERICEDITOR_EXPORT CompIPropertyPage final : public Component<IPropertyPage> {
public:
    static constexpr int PageWidth = 1014;
    static constexpr int PageHeight = 679;

    CompIPropertyPage();

    int SetPageSite(void*) override;
    // parentView: the host's X11 window id.
    int Activate(void** parentView, const tagRECT* rect, bool modal) override;
    int Deactivate() override;
    int GetPageInfo(tagPROPPAGEINFO* info) override;
    int SetObjects(unsigned int count, MemAPI_vst_kelta_keltb::IUnknown** objects) override;
    // 0 hides; 1 and 5 show; anything else is 0x80000003.
    int Show(unsigned int command) override;
    int Move(const tagRECT* rect) override;
    int IsPageDirty() override;
    int Apply() override;
    int Help(const unsigned short*) override;
    int TranslateAccelerator(void**) override;

    int VST_SetObjects(CompIMPInitialise* document);
    int VST_SetEditorPosition(int x, int y);
    CUserInterfaceServer* ui() const;
    void removeUI();
    QtOptServer_vst_kelta_keltb::CForeignWindowWrapper* wrapper() const { return m_wrapper; }
    // Shows the wrapper if the editor windows are built, else looks again
    // on the next event round; nothing unless Show(5) asked for it.
    void showWrapperWhenBuilt();

private:
    ~CompIPropertyPage() override;
    void destroy() override;
    bool mustPost() const;
    void createUI(QtOptServer_vst_kelta_keltb::CForeignWindowWrapper& wrapper);
    void do_removeUI();

    FrameworkUse m_framework;
    QPointer<QtOptServer_vst_kelta_keltb::CForeignWindowWrapper> m_wrapper;
    CompIMPInitialise* m_document = nullptr;
    bool m_removing = false;
    bool m_firstShowPosted = false;
    bool m_showPending = false;
    bool m_wrapperShowPending = false;
    // Target of the posted first show; goes with the page.
    std::unique_ptr<QObject> m_pageWrapperObject;
};

} // namespace GenericEditor_vst_kelta_keltb
