// Message boxes and the input box of the menu and the editor, as one small interface: the
// programs call it with the exact texts, the desktop build shows Qt dialogs, and tests answer
// with a scripted fake, without a modal loop.
#pragma once

#include <string>

namespace kelmot {

enum class DialogIcon { Critical, Exclamation, Question, Information };
enum class DialogButtons { Ok, YesNo };
enum class DialogAnswer { Ok, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box. An empty title shows the program's name, as a box "with no title
    // of its own" does. Texts are UTF-8; lines are separated by "\r\n".
    virtual DialogAnswer Message(const std::string& text, const std::string& title, DialogIcon icon,
                                 DialogButtons buttons) = 0;
    // A modal input box; Cancel (or closing it) gives the empty text.
    virtual std::string Input(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) = 0;
};

} // namespace kelmot
