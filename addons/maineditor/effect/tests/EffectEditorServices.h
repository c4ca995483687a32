#pragma once

// Client services that open stand-in effect editors: an editor is a widget
// of a chosen size with sixteen parameter notifiers as its children, bound
// to the block prefix of its add-on's editor id as the effect add-ons bind
// theirs. The services record every opening and can refuse them (as the
// shell does while its main widget is hidden).

#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <vector>

namespace EffectPanelTest {

struct OpenedEditor {
    QUuid addOn;
    int editorId;
    QPointer<QWidget> editor;
};

class EffectEditorServices : public MainEditorTest::FakeClientServices {
public:
    // The block prefix of an editor id as the flanger and phaser add-ons
    // have them (the EQ's id 2 is the audio-input block, as their id 3).
    static QString blockOf(const QUuid& addOn, int editorId)
    {
        const bool eq = addOn == QUuid(QStringLiteral("{6e42f66c-074b-3c45-af0d-f36444049e2f}"));
        const bool reverb = addOn == QUuid(QStringLiteral("{3f80c4b0-d3a6-0345-b7ed-5ea18b21ea4a}")) ||
                            addOn == QUuid(QStringLiteral("{72e76dfe-6c98-8141-aec5-9773aa39ea08}"));
        if (reverb)
            return QStringLiteral("00kMultiReverbParam16");
        if (editorId == 1)
            return QStringLiteral("FCkVoiceInsertionBlockParam16");
        if (editorId == 3 || (eq && editorId == 2))
            return QStringLiteral("FDkMultiInsertionBlockParam16");
        return QStringLiteral("00kMultiChorusParam16");
    }

    int CS_openEditor(const QUuid& addOn, int editorId, QWidget** widget, const QRect*, bool) override
    {
        if (widget == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        *widget = nullptr;
        if (refuse)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        auto* editor = new QWidget;
        editor->resize(editorSize);
        editor->setFocusPolicy(Qt::StrongFocus);
        const QString block = blockOf(addOn, editorId);
        for (int n = 1; n <= 16; ++n) {
            auto* notifier = new MemAPI_vst_kelta_keltb::CSimpleNotifier(editor, nullptr);
            notifier->setObjectName(QStringLiteral("parameter%1").arg(n));
            notifier->setNamedAddress(block + QStringLiteral("/kParameter%1").arg(n));
        }
        opened.push_back({addOn, editorId, editor});
        *widget = editor;
        return 0;
    }

    int CS_reparent(QWidget* editor, QWidget* parent, const QPoint& position, bool show) override
    {
        if (editor == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        editor->setParent(parent, editor->windowFlags() & ~Qt::WindowType_Mask);
        editor->move(position);
        if (show)
            editor->show();
        return 0;
    }

    QSize editorSize{200, 100};
    bool refuse = false;
    std::vector<OpenedEditor> opened;
};

} // namespace EffectPanelTest
