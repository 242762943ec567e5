#pragma once

#include <QString>
#include <QStringList>

// What Delta Lloyd's calculation box needs on the machine: its installation
// under "DeltaLloyd/" (the library, its settings and the Java engine's
// files) and a Java runtime, whose paths the box reads from "ITM.ini".

// A Java runtime: its home folder and its runtime library.
struct JavaRuntimeT
{
    QString home;       // without a trailing separator
    QString runtimeLib; // <home>/lib/server/libjvm.so
    bool gevonden = false;
};

// The Java runtime of this machine: the home of JAVA_HOME when that is set,
// else the home of the "java" found on PATH (links followed). It counts as
// found when the home is not empty and holds "bin/java" and
// "lib/server/libjvm.so".
JavaRuntimeT ZoekJavaRuntime();

class DeltaLloydInstallatieT
{
public:
    // The seven groups of files the box needs, each a folder under the
    // installation folder followed by its files ("DeltaLloyd\\win32\\" ...).
    static const QList<QStringList> &vereisteBestanden();

    // Checks the installation under aMap (with a trailing separator): ITM.dll
    // and every required file exist (names without regard to case).
    static bool compleet(const QString &aMap);
    // The library's path under aMap; empty when absent.
    static QString bibliotheek(const QString &aMap);
    // The settings file "ITM.ini"; empty when absent.
    static QString instellingen(const QString &aMap);

    // Rewrites "jvm" and "javahome" of section "PRINTBOX" when they differ
    // from the runtime's paths (added to the section when missing; a missing
    // section is added at the end). Every other line stays as it stands.
    // True when the file holds the runtime's paths afterwards.
    static bool schrijfJavaPaden(const QString &anIni, const JavaRuntimeT &aJava);

    // The installation the box runs from: the one under aMap when its
    // "ITM.ini" takes this machine's Java paths; when it cannot (the
    // program folder of an installed program is read-only) a copy under
    // aWerkMap, refreshed from aMap, whose own "ITM.ini" takes them. Empty
    // when neither is complete and written.
    static QString werkMap(const QString &aMap, const QString &aWerkMap, const JavaRuntimeT &aJava);
    // Copies the "DeltaLloyd" folder under aMap to aWerkMap: a file that is
    // missing there, or differs in size or is older than the source, is
    // copied again; an "ITM.ini" already there is kept, as it holds the
    // machine's paths. False when a file cannot be copied.
    static bool kopieer(const QString &aMap, const QString &aWerkMap);
};
