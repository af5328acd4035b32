#include "platform/Desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <ctime>

namespace tarquil {
namespace {

// A run reads the clock several times for each employee; QDateTime would check the zone's file every time.
DateTime systemClock()
{
    std::timespec moment{};
    std::timespec_get(&moment, TIME_UTC);
    std::tm local{};
    localtime_r(&moment.tv_sec, &local);
    return {QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            QTime(local.tm_hour, local.tm_min, local.tm_sec, int(moment.tv_nsec / 1'000'000))};
}

bool runMessageBox(const Message& message)
{
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(message.text).replace("\r\n", "\n").replace(u'\r', u'\n'));
    switch (message.kind) {
    case Message::Information:
        box.setWindowTitle("Información");
        box.setIcon(QMessageBox::Information);
        break;
    case Message::Failure:
        box.setWindowTitle("Error");
        box.setIcon(QMessageBox::Critical);
        break;
    case Message::WarningQuestion:
        box.setWindowTitle("Advertencia");
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    return box.exec() == QMessageBox::Yes;
}

QString runSaveDialog(const SaveDialog& settings, QWidget* parent)
{
    QFileDialog dialog(parent, settings.title, settings.folder, settings.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(settings.defaultExtension);
    dialog.selectFile(settings.fileName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void startDetached(const QString& program, const QStringList& arguments)
{
    QProcess::startDetached(program, arguments);
}

void openWith(const QString& program, const QString& path)
{
    // An absolute path cannot be taken for an option or a web address.
    desktop().start(program, {QFileInfo(path).absoluteFilePath()});
}

} // namespace

QString SaveDialog::execute(QWidget* parent) const
{
    return desktop().saveDialog(*this, parent);
}

Desktop& desktop()
{
    static Desktop current{systemClock, runMessageBox, runSaveDialog, startDetached};
    return current;
}

DateTime now()
{
    return desktop().clock();
}

DateTime today()
{
    return now().date();
}

void showMessage(const QString& text)
{
    desktop().messageBox({Message::Information, text});
}

void showError(const QString& text)
{
    desktop().messageBox({Message::Failure, text});
}

bool confirmWarning(const QString& text)
{
    return desktop().messageBox({Message::WarningQuestion, text});
}

void openWithDefaultProgram(const QString& path)
{
    openWith("xdg-open", path);
}

void openInTextEditor(const QString& path)
{
    for (const char* editor :
         {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed", "featherpad"}) {
        if (!QStandardPaths::findExecutable(editor).isEmpty())
            return openWith(editor, path);
    }
    // The desktop's opener looks at the content of a file whose extension it does not know, and finds text.
    openWithDefaultProgram(path);
}

bool debuggerPresent()
{
    QFile status("/proc/self/status");
    return status.open(QIODevice::ReadOnly) &&
           QString(status.readAll()).contains(QRegularExpression(R"(TracerPid:\s*[1-9])"));
}

} // namespace tarquil
