// Test double of Dialogs: records every box and answers from a script, never blocking.
#pragma once

#include "common/dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace kelmot {

class ScriptedDialogs : public Dialogs {
public:
    struct Box {
        std::string text;  // the message or the input prompt
        std::string title; // as given; empty for "no title of its own"
        DialogIcon icon = DialogIcon::Information;
        DialogButtons buttons = DialogButtons::Ok;
        bool input = false; // an input box rather than a message box
    };

    std::vector<Box> boxes;           // every box shown, in order
    std::deque<DialogAnswer> answers; // answers for Yes/No boxes; No when empty
    std::deque<std::string> inputs;   // texts typed into input boxes; "" (Cancel) when empty

    DialogAnswer Message(const std::string& text, const std::string& title, DialogIcon icon,
                         DialogButtons buttons) override {
        boxes.push_back({text, title, icon, buttons, false});
        if (buttons == DialogButtons::Ok)
            return DialogAnswer::Ok;
        if (answers.empty())
            return DialogAnswer::No;
        const DialogAnswer a = answers.front();
        answers.pop_front();
        return a;
    }

    std::string Input(const std::string& prompt, const std::string& title,
                      const std::string& /*defaultText*/) override {
        boxes.push_back({prompt, title, DialogIcon::Question, DialogButtons::Ok, true});
        if (inputs.empty())
            return {};
        std::string text = inputs.front();
        inputs.pop_front();
        return text;
    }
};

} // namespace kelmot
