#pragma once

// The shell's services as an add-on window meets them: a main widget in a
// shell window, holding another editor window with one enabled and one
// disabled action. The other editor counts the keys that reach it, so a
// test sees what a window that works alone takes from it and gives back.
#include "framework/memapi/tests/ClientServicesStub.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QAction>
#include <QMainWindow>
#include <QWidget>

namespace AddOnWindowTest {

class OtherEditor : public QWidget, public GenericEditor_vst_kelta_keltb::IEditorExtensions {
public:
    explicit OtherEditor(QWidget* parent) : QWidget(parent) {}
    int ppd_save(QVariant*) override { return 0; }
    int ppd_load(const QVariant*) override { return 0; }
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI*) override { return 0; }
    int EX_execute() override { return 0; }
    int EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface**) override { return 0; }
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class ShellWithOtherEditor : public MemAPITest::ClientServicesStub {
public:
    ShellWithOtherEditor()
    {
        main = new QWidget(&window);
        window.setCentralWidget(main);
        other = new OtherEditor(main);
        enabled = new QAction(QStringLiteral("enabled"), other);
        disabled = new QAction(QStringLiteral("disabled"), other);
        disabled->setEnabled(false);
        other->addAction(enabled);
        other->addAction(disabled);
    }
    int CS_mainWidget(QWidget** widget) override
    {
        *widget = main;
        return 0;
    }

    QMainWindow window;
    QWidget* main = nullptr;
    OtherEditor* other = nullptr;
    QAction* enabled = nullptr;
    QAction* disabled = nullptr;
};

} // namespace AddOnWindowTest
