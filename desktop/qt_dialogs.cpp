/*
 * Shows the Dialogs requests as modal Qt boxes with Czech button captions over the current parent,
 * which may be null, and maps the user's choice back to a DialogAnswer. Message and Input both
 * take the parent's font when there is a parent. Both use the application's display name when the
 * title is empty.
 */
#include "desktop/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kelmot {

namespace {

// An empty title falls back to the application's display name, so callers may pass "" for the
// usual caption.
QString Title(const std::string& title) {
    if (!title.empty())
        return QString::fromStdString(title);
    return QApplication::applicationDisplayName();
}

QMessageBox::Icon BoxIcon(DialogIcon icon) {
    switch (icon) {
    case DialogIcon::Critical:
        return QMessageBox::Critical;
    case DialogIcon::Exclamation:
        return QMessageBox::Warning;
    case DialogIcon::Question:
        return QMessageBox::Question;
    case DialogIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only for a DialogIcon value outside the four cases, which gives a box without an
    // icon.
    return QMessageBox::NoIcon;
}

} // namespace

DialogAnswer QtDialogs::Message(const std::string& text, const std::string& title, DialogIcon icon,
                                DialogButtons buttons) {
    QString body = QString::fromStdString(text);
    // Message texts are built with \r\n between lines. They are reduced to \n before the box shows
    // them as plain text.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(BoxIcon(icon), Title(title), body, QMessageBox::NoButton, parent_);
    if (parent_ != nullptr)
        box.setFont(parent_->font());
    box.setTextFormat(Qt::PlainText);
    if (buttons == DialogButtons::YesNo) {
        box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
        // Escape or closing the box leaves clickedButton as the "Ne" button or null, and both of
        // these give No below.
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() != no && box.clickedButton() != nullptr ? DialogAnswer::Yes
                                                                           : DialogAnswer::No;
    }
    box.addButton(QMessageBox::Ok);
    box.exec();
    return DialogAnswer::Ok;
}

std::string QtDialogs::Input(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    QInputDialog dialog(parent_);
    if (parent_ != nullptr)
        dialog.setFont(parent_->font());
    dialog.setWindowTitle(Title(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Zrušit"));
    // A cancelled dialog returns an empty string, the same as an accepted empty entry.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

} // namespace kelmot
