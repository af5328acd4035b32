#pragma once

#include "platform/DateTime.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace tarquil {

struct Message {
    enum Kind { Information, Failure, WarningQuestion };

    Kind kind;
    QString text;
};

struct SaveDialog {
    QString title;
    QString filter;
    QString defaultExtension;
    QString folder = {};
    QString fileName = {};

    /// Asks for a path in front of `parent`, and for consent to overwrite it. Empty when the user cancels.
    QString execute(QWidget* parent) const;
};

/// Everything that reaches out of the program to the person or the machine. Tests and unattended runs replace these.
struct Desktop {
    std::function<DateTime()> clock;
    std::function<bool(const Message&)> messageBox; ///< True when a question is answered with yes.
    std::function<QString(const SaveDialog&, QWidget* parent)> saveDialog;
    std::function<void(const QString& program, const QStringList& arguments)> start;
};

Desktop& desktop();

DateTime now();
DateTime today();

void showMessage(const QString& text);
void showError(const QString& text);
/// A warning with the buttons yes and no.
bool confirmWarning(const QString& text);

/// Neither waits for the program, nor reports that it could not be started.
void openWithDefaultProgram(const QString& path);
void openInTextEditor(const QString& path);

bool debuggerPresent();

} // namespace tarquil
