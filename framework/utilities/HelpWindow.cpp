#include "framework/utilities/HelpWindow.h"

#include "framework/utilities/HelpPictures.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

const char* const WindowName = "helpWindow";
const char* const DocumentProperty = "helpDocument";
// Wide enough for a picture of the whole editor window (1014 pixels) beside
// the page's margins and scroll bar, so that pictures show at their size.
constexpr int InitialWidth = 1120;
constexpr int InitialHeight = 760;

// Closes itself on Ctrl+W: the key is claimed before any shortcut sees it,
// so that the editor's Windows → Close, which carries the same key and
// closes the editor's own window, never takes it from here.
class GuideWindow : public QDialog {
public:
    explicit GuideWindow(QWidget* owner) : QDialog(owner, Qt::Window) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && isCloseKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QDialog::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (isCloseKey(*event)) {
            close();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    static bool isCloseKey(const QKeyEvent& key)
    {
        return key.key() == Qt::Key_W && key.modifiers() == Qt::ControlModifier;
    }
};

QWidget* shownWindowOf(const QString& path)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(WindowName) &&
            window->property(DocumentProperty).toString() == path)
            return window;
    }
    return nullptr;
}

} // namespace

// Built of Qt's own classes but for the pictures, which this library draws
// while the window is open (HelpPictures), and its own close key: it
// closes with its owner.
QWidget* showHelpWindow(const QString& path, QWidget* owner)
{
    QWidget* window = shownWindowOf(path);
    if (window == nullptr) {
        auto* dialog = new GuideWindow(owner);
        dialog->setObjectName(QLatin1String(WindowName));
        dialog->setProperty(DocumentProperty, path);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* browser = new QTextBrowser(dialog);
        browser->setObjectName(QStringLiteral("helpBrowser"));
        browser->setOpenExternalLinks(true);
        HelpPictures::install(browser);
        browser->setSource(QUrl::fromLocalFile(path));
        auto* layout = new QVBoxLayout(dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        dialog->setWindowTitle(browser->documentTitle());
        dialog->resize(InitialWidth, InitialHeight);
        window = dialog;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace NS_Utilities_vst_kelta_keltb
