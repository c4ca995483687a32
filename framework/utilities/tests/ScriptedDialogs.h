#pragma once

// Stands in for the user at every message box and file dialog while it
// lives: answers come from queues, what was shown is recorded.
#include "framework/utilities/DialogHooks.h"

#include <QMessageBox>
#include <QStringList>

#include <deque>
#include <vector>

namespace UtilitiesTest {

struct ShownBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

class ScriptedDialogs {
public:
    using Hooks = NS_Utilities_vst_kelta_keltb::DialogHooks;
    using Request = NS_Utilities_vst_kelta_keltb::FileDialogRequest;
    using Answer = NS_Utilities_vst_kelta_keltb::FileDialogAnswer;

    ScriptedDialogs()
    {
        Hooks::setMessageBoxRunner([this](QMessageBox& box) {
            boxes.push_back({box.icon(), box.windowTitle(), box.text()});
            if (buttons.empty())
                return static_cast<int>(box.escapeButton() ? box.standardButton(box.escapeButton())
                                                           : QMessageBox::NoButton);
            const int button = buttons.front();
            buttons.pop_front();
            return button;
        });
        Hooks::setFileDialogRunner([this](const Request& request) {
            requests.push_back(request);
            if (files.empty())
                return Answer{};
            Answer answer = files.front();
            files.pop_front();
            return answer;
        });
    }

    ~ScriptedDialogs()
    {
        Hooks::setMessageBoxRunner({});
        Hooks::setFileDialogRunner({});
    }

    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Message boxes without a queued button answer their escape button.
    std::deque<int> buttons;
    // File dialogs without a queued answer are cancelled.
    std::deque<Answer> files;

    std::vector<ShownBox> boxes;
    std::vector<Request> requests;
};

} // namespace UtilitiesTest
