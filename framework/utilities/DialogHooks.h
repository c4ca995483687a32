#pragma once

#include "utilities_export.h"

#include <QFileDialog>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMessageBox;
class QPoint;

namespace NS_Utilities_vst_kelta_keltb {

// What a file dialog is asked and what it answers (an empty path: cancelled).
struct FileDialogRequest {
    enum Mode { Open, Save } mode = Open;
    QString caption;
    QString start;
    QString filter;
    QFileDialog::Options options;
};

struct FileDialogAnswer {
    QString path;
    QString selectedFilter;
};

// Every modal message box, file dialog and popup menu of the utilities runs
// through here:
// by default the real dialog, modally; a runner put in place (by tests, or a
// host that must not block) answers instead. Runners are process-wide and
// may be replaced from any thread; an empty function restores the dialogs.
class UTILITIES_EXPORT DialogHooks {
public:
    using MessageBoxRunner = std::function<int(QMessageBox&)>;
    using FileDialogRunner = std::function<FileDialogAnswer(const FileDialogRequest&)>;
    using MenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;

    // Runs box and returns the button that closed it (a StandardButton).
    static int runMessageBox(QMessageBox& box);
    static FileDialogAnswer runFileDialog(const FileDialogRequest& request);
    // Runs menu at the global position and returns the action chosen, if any.
    static QAction* runMenu(QMenu& menu, const QPoint& globalPos);

    static void setMessageBoxRunner(MessageBoxRunner runner);
    static void setFileDialogRunner(FileDialogRunner runner);
    static void setMenuRunner(MenuRunner runner);
};

} // namespace NS_Utilities_vst_kelta_keltb
