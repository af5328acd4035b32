/*
 * Works the form by its widgets' names and judges each step by whether a message box came up
 * meanwhile. The constructor puts its own handlers into the shared desktop, and they pass what
 * they see through members: the message count, the path to hand to a save dialog and the path of
 * the last document opened. Every public method ends in a press that reads or fills these, so the
 * path to save must be set before the button is pressed.
 */
#include "tools/Driver.h"

#include "platform/Files.h"
#include "platform/Formats.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>

#include <iostream>

namespace tarquil {

Driver::Driver(QWidget& window) : m_window(window)
{
    desktop().messageBox = [this](const Message& message) {
        std::cout << message.text.simplified().toStdString() << std::endl;
        ++m_messages;
        return false;
    };
    desktop().saveDialog = [this](const SaveDialog&, QWidget*) {
        m_askedForPath = true;
        return QFileInfo(m_pathToSave).absoluteFilePath();
    };
    desktop().start = [this](const QString&, const QStringList& arguments) { m_pathOpened = arguments.last(); };
}

bool Driver::select(const Registration& registration)
{
    const std::pair<const char*, QString> inputs[] = {
        {"EdtFecInic", formatDate(registration.from)},
        {"EdtFecFina", formatDate(registration.to)},
        {"EdtFecAbon", formatDate(registration.pay)},
        {"EdtSecEmpl", registration.sequence},
        {"EdtTipEnti", registration.type},
        {"EdtCodenti", registration.entity},
        {"EdtCodSucu", registration.branch},
        {"EdtCodMagn", registration.layout},
    };
    // Stops at the first step that raises a message, so a refused date leaves the later fields,
    // the radio button and the selection untouched. The last press accepts the dialog it opens.
    return std::ranges::all_of(inputs, [this](const auto& input) { return type(input.first, input.second); }) &&
           press(registration.withdrawal ? "RadRetiro" : "RadInscripcion") && press("SpdBtnSeleccion") &&
           press("VLDBQbe1", {&QDialog::accept});
}

bool Driver::generate(const QString& path)
{
    m_pathToSave = path;
    return press("BitBtnAcepta");
}

bool Driver::saveErrorReport(const QString& path)
{
    // Forgets any document opened before, so that a path found after the press can only come from
    // this one.
    m_pathOpened.clear();
    const bool quiet = press("BitBtnRptErr");
    if (!m_pathOpened.isEmpty())
        replaceFile(path, readFile(m_pathOpened));
    else if (const QFileInfo earlier(path); earlier.isFile() && !earlier.isSymLink() && !QFile::remove(path))
        throw Error("No se pudo borrar el reporte de errores anterior " + path);
    return quiet;
}

bool Driver::saveListing(const QString& pdfPath)
{
    // A run that was refused before its save dialog left the listing of an earlier one.
    if (!m_askedForPath)
        return false;
    m_pathToSave = pdfPath;
    return previewListing([](QDialog& preview) { component<QAbstractButton>(preview, "pdfButton").click(); });
}

bool Driver::previewListing(const Answer& inPreview)
{
    // Two dialogs come in turn: the first is accepted as it stands, and the second goes to the
    // caller.
    return press("BitBtnListado", {&QDialog::accept, inPreview});
}

bool Driver::type(const QString& edit, const QString& text)
{
    const int before = m_messages;
    // A disabled field is skipped and counts as accepted. Inserting over the selection replaces
    // the old text and passes through the field's validator, as typing does.
    if (auto& input = component<QLineEdit>(m_window, edit); input.isEnabled()) {
        input.selectAll();
        input.insert(text);
    }
    return m_messages == before;
}

bool Driver::press(const QString& button, const std::vector<Answer>& answers)
{
    const int before = m_messages;
    const auto click = [&] { component<QAbstractButton>(m_window, button).click(); };
    if (answers.empty())
        click();
    else
        answering(click, answers);
    return m_messages == before;
}

} // namespace tarquil
