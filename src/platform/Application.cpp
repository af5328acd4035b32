#include "platform/Application.h"

#include "platform/Desktop.h"
#include "platform/Error.h"
#include "platform/Formats.h"

#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace tarquil {
namespace {

int currentTag = 0;
QList<QPointer<QWidget>> windows;

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    formats() = Formats::of(QLocale::system());
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Colombia));

    auto* translator = new QTranslator(this);
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

int Application::tag()
{
    return currentTag;
}

void Application::setTag(int company)
{
    currentTag = company;
}

quint32 Application::handleOf(QWidget& window)
{
    if (!windows.contains(&window))
        windows.append(&window);
    return quint32(windows.indexOf(&window) + 1);
}

QWidget* Application::windowOf(quint32 handle)
{
    return windows.value(qsizetype(handle) - 1);
}

void Application::guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& failure) {
        showError(failure.message());
    } catch (const std::exception& failure) {
        showError(QString("Error inesperado: ") + failure.what());
    }
}

} // namespace tarquil
