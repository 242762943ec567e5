#pragma once

// The program's version in one place: the one the build names, and the one
// the running program presents (the package version of its HDN messages,
// the log, the about box). The program installs the build's at start; a
// test whose expected output must not follow every release installs a
// version of its own through the same call and puts the former back.

#include <QString>

// "major.minor.patch" of the build.
QString ProgramVersion();

// Makes aVersion the version the program presents (the application's).
void InstallProgramVersion(const QString &aVersion = ProgramVersion());

// The version the program presents; empty while none was installed.
QString PresentedProgramVersion();
