/*
 * Gathers what the host program is started with, and settles whether Qt has a display to work on.
 * The sign-on comes from the command line, except for its password, which comes from the
 * environment. parse() needs the application object for its arguments, while the two display
 * functions touch only the environment and Qt's logging rules and so can run before it.
 */
#include "shell/Options.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace tarquil {

Options Options::parse(QCommandLineParser& parser)
{
    parser.addOptions({
        {"protocol", "Clase de base de datos: sqlite (por omisión) o postgresql.", "protocolo", "sqlite"},
        {"server", "Servidor de PostgreSQL.", "equipo[:puerto]"},
        {"alias", "Archivo de SQLite, o base de datos de PostgreSQL.", "base"},
        {"user", "Usuario. Su contraseña se toma de TARQUIL_PASSWORD.", "usuario", qEnvironmentVariable("USER")},
        {"company", "Código de la empresa; por omisión, la primera.", "código"},
        {"params", "Cadena de parámetros para el módulo.", "texto"},
        {{"h", "help"}, "Muestra esta ayuda."},
    });
    // parse() of the Qt class reports a bad option instead of ending the process, so the caller
    // can show it as an Error. It also leaves --help to be handled here.
    if (!parser.parse(QCoreApplication::arguments()))
        throw Error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw Error("Hay argumentos que no pertenecen a ninguna opción; vea --help");
    if (parser.isSet("help"))
        parser.showHelp();

    const QString password = qEnvironmentVariable("TARQUIL_PASSWORD");
    qunsetenv("TARQUIL_PASSWORD");
    return {{parser.value("protocol"), parser.value("server"), parser.value("alias"), parser.value("user"), password},
            parser.value("company"),
            parser.value("params")};
}

bool hasDisplay()
{
    // A platform named in QT_QPA_PLATFORM counts as a display, whichever it is.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void useNoDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would remark on everything that a desktop has and this one lacks.
    QLoggingCategory::setFilterRules("default.warning=false");
}

} // namespace tarquil
