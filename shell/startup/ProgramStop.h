#pragma once

// The end of the program, after the event loop. Everything that holds a
// database connection is freed here, in one order, while Qt's SQL drivers
// still exist. Left to the clean-up at exit the order would be that of first
// use, and a connection closed after its driver has gone crashes the process
// (in an optimised build, on every exit).

#include <QStringList>

class StartupServicesT;

// Waits for the background build of the product modules, closes and frees
// the top-level windows, then releases the dossier, non-life and office
// databases, the shared direct connections and this thread's product-database
// connection. Returns the names of the connections still open afterwards
// (none when every holder was released; the smoke run fails otherwise).
QStringList StopProgram(StartupServicesT &aServices);

// The part of the stop after the background work has ended: the windows,
// then every holder of a connection in the order above. The program's tests
// end their process through this as well.
QStringList ReleaseProgramConnections();
