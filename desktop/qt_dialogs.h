// The Dialogs of the menu and the editor as Qt message boxes and input boxes.
#pragma once

#include "common/dialogs.h"

class QWidget;

namespace kelmot {

class QtDialogs : public Dialogs {
public:
    // Boxes are modal over `parent` (which may be null) and take the font and palette it has.
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    DialogAnswer Message(const std::string& text, const std::string& title, DialogIcon icon,
                         DialogButtons buttons) override;
    std::string Input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;

private:
    QWidget* parent_;
};

} // namespace kelmot
