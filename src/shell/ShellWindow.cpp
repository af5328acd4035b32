/*
 * Hosts the module's main window inside a window of the shell. The constructor resolves the
 * library's functions, registers the server, has the module sign on and takes its form as a child.
 * Later resizes and close requests are passed on to the module, and the destructor undoes the
 * loading in the reverse direction.
 */
#include "shell/ShellWindow.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "suite/Glifos.h"

#include <QCloseEvent>
#include <QScopeGuard>

namespace tarquil {
namespace {

constexpr char16_t clientVersionAndDate[] = u"20.0.0.0;2026-12-26";

} // namespace

ShellWindow::ShellWindow(const Options& options, AppServer& server, const QString& libraryName)
    : m_library(QCoreApplication::applicationDirPath() + u'/' + libraryName),
      m_unload(resolve<decltype(VOpUnLoadDll)>("VOpUnLoadDll")),
      m_resize(resolve<decltype(CambiarTamano)>("CambiarTamano"))
{
    const auto load = resolve<decltype(VOpLoadDllW)>("VOpLoadDllW");
    // The pointers lead into the strings of the options, which outlive the call, so nothing is
    // copied here.
    const auto wide = [](const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); };
    const SignOn& signOn = options.signOn;

    // The server is registered before the load because the module's connections look for it there.
    registeredServer = &server;
    auto halfLoaded = qScopeGuard([this] { release(); });
    m_form = Application::windowOf(load(nullptr, wide(signOn.protocol), wide(signOn.alias), wide(signOn.server),
                                        wide(signOn.user), wide(signOn.password), wide(options.company),
                                        wide(options.params), clientVersionAndDate));
    if (!m_form)
        throw Error("El módulo no entregó su ventana");
    halfLoaded.dismiss();

    setWindowTitle(m_form->windowTitle());
    QApplication::setWindowIcon(LogoVormel());
    setMinimumSize(m_form->minimumSizeHint());
    resize(m_form->size());
    m_form->setParent(this);
    m_form->setFocus();
}

ShellWindow::~ShellWindow()
{
    // This runs before QWidget's destructor deletes the children, so the module is told to unload
    // while its form still exists.
    Application::guard([this] { release(); });
}

void ShellWindow::resizeEvent(QResizeEvent* event)
{
    Application::guard([&] { m_resize(event->size().width(), event->size().height()); });
}

void ShellWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_form->close());
}

template <class Function>
Function* ShellWindow::resolve(const char* name)
{
    const QFunctionPointer function = m_library.resolve(name);
    if (!function)
        throw Error("No se pudo cargar el módulo: " + m_library.errorString());
    return reinterpret_cast<Function*>(function);
}

void ShellWindow::release()
{
    // The order matters: m_unload points into the library, so it must be called before the library
    // goes, and the server stays registered until the module has finished.
    m_unload();
    m_library.unload();
    registeredServer = nullptr;
}

} // namespace tarquil
