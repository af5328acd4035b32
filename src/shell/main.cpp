/*
 * Starts the application, signs on to the server and shows the module's window until it is closed.
 * main() settles the display first, then run() reads the options, asks for a missing password and
 * builds the server and the window. Errors from run() come back to main(), which prints them and
 * makes the exit code a failure.
 */
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Error.h"
#include "server/SqlServer.h"
#include "shell/ShellWindow.h"

#include <QInputDialog>

#include <iostream>

using namespace tarquil;

namespace {

void askForPassword(SignOn& signOn)
{
    bool given = false;
    signOn.password = QInputDialog::getText(nullptr, "Tarquil", QString("Contraseña de %1:").arg(signOn.user),
                                            QLineEdit::Password, {}, &given);
    // Only cancelling the dialog stops the sign-on; an empty password that was accepted goes on to
    // the server.
    if (!given)
        throw Error("No se inició la sesión: falta la contraseña");
}

int run(bool onScreen)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Inscribe o retira en un banco las cuentas de los empleados de una empresa.");
    Options options = Options::parse(parser);
    // A SQLite file has no login: what guards it is who may read it.
    if (onScreen && options.signOn.protocol == "postgresql" && options.signOn.password.isEmpty())
        askForPassword(options.signOn);

    // The server is declared before the window so that it is destroyed after it, once the module
    // has been unloaded.
    SqlServer server(options.signOn, QCoreApplication::applicationDirPath());
    ShellWindow window(options, server);
    // The missing screen is reported only now, so a failure to sign on or to load the module is
    // reported in its place.
    if (!onScreen)
        throw Error("No hay una pantalla en la que mostrar la ventana");
    window.show();
    return Application::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // This must come before the application object, whose constructor chooses the platform.
    const bool onScreen = hasDisplay();
    if (!onScreen)
        useNoDisplay();
    const Application application(argc, argv);

    try {
        return run(onScreen);
    } catch (const Error& failure) {
        std::cerr << failure.what() << '\n';
        // Offscreen, a message box would wait for a click that nobody can give. The platform's
        // name is asked for because the user may have chosen offscreen too.
        if (Application::platformName() != "offscreen")
            showError(failure.message());
        return EXIT_FAILURE;
    }
}
