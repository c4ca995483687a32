/*
 * Answers each dialog request with the runner set for it, or with the modal Qt dialog where none
 * is set. The runners sit in one process-wide record behind one mutex, held just while a runner is
 * copied out or replaced, not while a dialog is up.
 */
#include "framework/utilities/DialogHooks.h"

#include <QMenu>
#include <QMessageBox>

#include <mutex>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

struct Runners {
    std::mutex lock;
    DialogHooks::MessageBoxRunner messageBox;
    DialogHooks::FileDialogRunner fileDialog;
    DialogHooks::MenuRunner menu;
};

Runners& runners()
{
    // Built on first use, and once even if several threads arrive together, so a runner can be set
    // during static initialisation.
    static Runners instance;
    return instance;
}

template <typename Runner> Runner current(Runner Runners::*which)
{
    // The caller gets a copy and calls it after the lock is released. Called under the lock, a
    // runner that opened another dialog or replaced a runner would deadlock on this non-recursive
    // mutex.
    std::lock_guard guard(runners().lock);
    return runners().*which;
}

template <typename Runner> void replace(Runner Runners::*which, Runner runner)
{
    std::lock_guard guard(runners().lock);
    runners().*which = std::move(runner);
}

} // namespace

int DialogHooks::runMessageBox(QMessageBox& box)
{
    if (const MessageBoxRunner runner = current(&Runners::messageBox))
        return runner(box);
    return box.exec();
}

FileDialogAnswer DialogHooks::runFileDialog(const FileDialogRequest& request)
{
    if (const FileDialogRunner runner = current(&Runners::fileDialog))
        return runner(request);
    FileDialogAnswer answer;
    answer.path = request.mode == FileDialogRequest::Save
                      ? QFileDialog::getSaveFileName(nullptr, request.caption, request.start, request.filter,
                                                     &answer.selectedFilter, request.options)
                      : QFileDialog::getOpenFileName(nullptr, request.caption, request.start, request.filter,
                                                     &answer.selectedFilter, request.options);
    return answer;
}

QAction* DialogHooks::runMenu(QMenu& menu, const QPoint& globalPos)
{
    if (const MenuRunner runner = current(&Runners::menu))
        return runner(menu, globalPos);
    return menu.exec(globalPos);
}

void DialogHooks::setMessageBoxRunner(MessageBoxRunner runner)
{
    replace(&Runners::messageBox, std::move(runner));
}

void DialogHooks::setFileDialogRunner(FileDialogRunner runner)
{
    replace(&Runners::fileDialog, std::move(runner));
}

void DialogHooks::setMenuRunner(MenuRunner runner)
{
    replace(&Runners::menu, std::move(runner));
}

} // namespace NS_Utilities_vst_kelta_keltb
