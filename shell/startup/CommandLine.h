#pragma once

// What the program answers on its command line without starting: the
// switches it accepts ("--help", "-h", "/?") and its version ("--version",
// "-v"). Both are answered before the application object exists, so they
// need no display and open no window.

#include "core/platform/ProgramVersion.h"

#include <QString>
#include <QStringList>

#include <optional>

// The switches the program accepts, in Dutch, one per line.
QString CommandLineHelpText();

// The text to print for a help or version switch among the arguments
// (without the program's name); none when the program is to start.
std::optional<QString> CommandLineAnswer(const QStringList &anArguments);
