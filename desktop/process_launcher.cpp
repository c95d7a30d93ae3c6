/*
 * Checks that the game's program file exists and is executable, then starts it as a detached
 * process with its arguments and working directory. On either failure it writes a Czech reason
 * into `error`, when one is given, and returns false.
 */
#include "desktop/process_launcher.h"

#include "common/system_reason.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace kelmot {

bool ProcessGameLauncher::Start(const GameCommandLine& command, std::string* error) {
    const QString program = QString::fromStdString(command.program.string());
    const QFileInfo info(program);
    if (!info.exists() || !info.isExecutable()) {
        if (error != nullptr)
            *error =
                "Hru nelze spustit: program " + command.program.string() + " chybí nebo není spustitelný.";
        return false;
    }
    QStringList arguments;
    for (const std::string& a : command.arguments)
        arguments << QString::fromStdString(a);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QString::fromStdString(command.workingDir.string()));
    // startDetached leaves the child running after this QProcess object is destroyed at the end of
    // the method. When it fails, Qt's errorString goes through SystemReasonFromText before it is
    // put into the Czech message.
    if (!process.startDetached()) {
        if (error != nullptr)
            *error = "Hru nelze spustit: " + SystemReasonFromText(process.errorString().toStdString()) + ".";
        return false;
    }
    return true;
}

} // namespace kelmot
