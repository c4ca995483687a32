// Shows the six effect editors at "Init1" as the shell makes them (each
// add-on library opened from Plugins/, editor id 1 created and shown) and
// saves each window as a picture, with one sheet of all six.
//
//   effects_editor_gallery <Plugins folder> <picture folder>

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using GenericEditor_vst_kelta_keltb::AddOnFactoryFunction;
using GenericEditor_vst_kelta_keltb::AddOnFactoryName;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;

constexpr const char* kAddOns[] = {"hvm_reverb_hall_addon", "hvm_reverb_room_addon", "hvm_phaser_stereo_addon",
                                   "hvm_phaser_mono_addon", "hvm_flanger_addon",     "hvm_eq501_addon"};

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Plugins folder> <picture folder>\n", argv[0]);
        return 2;
    }
    const QDir plugins(QString::fromLocal8Bit(argv[1]));
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(pictures.path());
    std::vector<QPixmap> shots;
    for (const char* name : kAddOns) {
        const QString path = plugins.filePath(QString::fromLatin1(name) + QStringLiteral(".so"));
        void* library = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        auto factory = library != nullptr ? reinterpret_cast<AddOnFactoryFunction>(dlsym(library, AddOnFactoryName))
                                          : nullptr;
        IGenericEditorPluginInterface* addOn = factory != nullptr ? factory() : nullptr;
        if (addOn == nullptr) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
            return 1;
        }
        std::unique_ptr<QWidget> editor(addOn->GP_create(1, nullptr));
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        settle(300);
        QPixmap shot = editor->grab();
        shot.save(pictures.filePath(QString::fromLatin1(name) + QStringLiteral(".png")), "PNG");
        shots.push_back(shot);
        editor.reset();
        addOn->Release();
    }
    // Two columns of three, 8 pixels apart.
    QPixmap sheet(2 * 312 + 24, 3 * 166 + 32);
    sheet.fill(QColor(24, 24, 24));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < shots.size(); ++i)
        painter.drawPixmap(8 + int(i % 2) * (312 + 8), 8 + int(i / 2) * (166 + 8), shots[i]);
    painter.end();
    return sheet.save(pictures.filePath(QStringLiteral("effect_editors.png")), "PNG") ? 0 : 1;
}
