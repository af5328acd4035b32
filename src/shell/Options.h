#pragma once

#include "server/Database.h"

#include <QCommandLineParser>

namespace tarquil {

/// What a program that hosts the module is started with.
struct Options {
    SignOn signOn;
    QString company = {}; ///< Empty for the first.
    QString params = {};

    /// Adds the sign-on options to the program's own, and reads the command line. Ends the process after --help.
    /// The password comes from TARQUIL_PASSWORD, which is then removed so that no program started later inherits it.
    static Options parse(QCommandLineParser& parser);
};

// These two are for before the application object is made.
bool hasDisplay();
/// Makes windows work without being shown anywhere.
void useNoDisplay();

} // namespace tarquil
