// tarquil-drive: plays one registration through the real library and its real form, with nobody at the keyboard.

#include "platform/Application.h"
#include "platform/Files.h"
#include "server/SqlServer.h"
#include "shell/ShellWindow.h"
#include "tools/Driver.h"

#include <QFileInfo>

#include <filesystem>
#include <iostream>

using namespace tarquil;

namespace {

// The values are the process's exit codes, 0, 1 and 2, as the help text promises, so their order
// matters.
enum ExitCode { clean, withErrors, refused };

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription("Genera un magnético sin que nadie use la forma. Termina con 0 si no hubo "
                                     "novedad, 1 si hubo errores o avisos, y 2 si el proceso no pudo empezar.");
    parser.addOptions({
        {"from", "Fecha inicial.", "AAAA-MM-DD"},
        {"to", "Fecha final.", "AAAA-MM-DD"},
        {"pay", "Fecha de abono.", "AAAA-MM-DD"},
        {"kind", "0 para inscripción (por omisión), 1 para retiro.", "0|1", "0"},
        {"type", "Tipo de entidad.", "texto"},
        {"entity", "Código de la entidad.", "número"},
        {"branch", "Código de la sucursal.", "número"},
        {"layout", "Código del magnético.", "número"},
        {"sequence", "Secuencial del primer empleado.", "número"},
        {"out", "Archivo para el banco. Si existe, se reemplaza.", "archivo"},
        {"errors", "Guarda el reporte de errores; si no lo hay, borra el anterior, salvo que sea un enlace.",
         "archivo"},
        {"pdf", "Guarda el listado de todas las clases de cuenta.", "archivo"},
        {"screenshot", "Guarda una imagen de la forma.", "archivo"},
    });
}

// Checks the dates, the kind and the output file, and passes the codes on as typed. The parser
// must have parsed the command line already.
Registration registrationOf(const QCommandLineParser& parser)
{
    const auto date = [&](const QString& option) {
        // The format wants two digits for month and day, so 2026-1-5 is refused, as is 2026-02-30.
        // An option left out gives an empty text, which is no date either, so all three dates are
        // required.
        const QDate value = QDate::fromString(parser.value(option), "yyyy-MM-dd");
        if (!value.isValid())
            throw Error(QString("--%1 debe ser una fecha AAAA-MM-DD").arg(option));
        return value;
    };
    if (parser.value("kind") != "0" && parser.value("kind") != "1")
        throw Error("--kind debe ser 0 o 1");
    if (parser.value("out").isEmpty())
        throw Error("Falta --out");
    // Filled by position, so this order must follow the fields of Registration.
    return {date("from"),
            date("to"),
            date("pay"),
            parser.value("kind") == "1",
            parser.value("type"),
            parser.value("entity"),
            parser.value("branch"),
            parser.value("layout"),
            parser.value("sequence")};
}

QString pathOf(const QCommandLineParser& parser, const QString& option)
{
    return QFileInfo(parser.value(option)).absoluteFilePath();
}

bool sameFile(const QString& a, const QString& b)
{
    const QString first = destinationOf(a), second = destinationOf(b);
    std::error_code missing;
    // Comparing the paths catches files that do not exist yet, and the file system catches two
    // names for one existing file, such as hard links. With the error code, a missing file counts
    // as different instead of throwing.
    return first == second || std::filesystem::equivalent(first.toStdString(), second.toStdString(), missing);
}

/// Whatever was written last would destroy the other, which may be the database.
void requireSeparateFiles(const QCommandLineParser& parser)
{
    QStringList options{"out", "errors", "pdf", "screenshot"};
    // Only with SQLite does the alias name a file that an output could overwrite.
    if (parser.value("protocol") == "sqlite")
        options.prepend("alias");
    options.removeIf([&](const QString& option) { return parser.value(option).isEmpty(); });

    // Each option is taken out and compared with those still left, so every pair is tried once:
    // four options make 3 + 2 + 1 comparisons.
    while (!options.isEmpty()) {
        const QString option = options.takeFirst();
        for (const QString& other : options) {
            if (sameFile(pathOf(parser, option), pathOf(parser, other)))
                throw Error(QString("--%1 y --%2 son el mismo archivo").arg(option, other));
        }
    }
}

/// Sets `result` as it goes, so that a failure counts for the stage at which it came.
void play(ExitCode& result)
{
    QCommandLineParser parser;
    describe(parser);
    const Options options = Options::parse(parser);
    const Registration registration = registrationOf(parser);
    // Comes before the server and the form are created, so a clash is refused with nothing
    // written.
    requireSeparateFiles(parser);

    SqlServer server(options.signOn, QCoreApplication::applicationDirPath());
    ShellWindow window(options, server);
    window.show();
    Driver driver(window);
    bool flawless = driver.select(registration);
    if (flawless) {
        // The selection was accepted, so from here on a failure ends with 1 instead of 2, even
        // when it comes as an exception.
        result = withErrors;
        flawless = driver.generate(pathOf(parser, "out"));
        // A flawed run still saves its report and listing, since &= calls the method whatever the
        // value so far.
        if (parser.isSet("errors"))
            flawless &= driver.saveErrorReport(pathOf(parser, "errors"));
        if (parser.isSet("pdf"))
            flawless &= driver.saveListing(pathOf(parser, "pdf"));
    }
    // Also taken after a refused selection, when it shows the form as it was left. It precedes the
    // clean result, so an image that cannot be saved turns an otherwise flawless run into a 1.
    if (parser.isSet("screenshot") && !window.grab().save(pathOf(parser, "screenshot")))
        throw Error("No se pudo guardar la imagen " + parser.value("screenshot"));
    if (flawless)
        result = clean;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, because Qt picks its platform when that is built. A
    // platform already set in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        useNoDisplay();
    const Application application(argc, argv);

    // Holds until the selection is accepted, so wrong options or a failed connection end with 2.
    ExitCode result = refused;
    try {
        play(result);
    } catch (const Error& failure) {
        std::cerr << failure.what() << '\n';
    }
    return result;
}
