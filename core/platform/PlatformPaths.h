#pragma once

#include <QString>

// The folders the program reads from and writes to. Each can be overridden so
// that tests (and portable installs) never touch the real user profile. All
// answers end in "/".
class PlatformPathsT
{
public:
    // Folder of the program's components (the insurers' components, the
    // stand-ins and the files they find beside them): the folder of the
    // program file in a build tree, "<prefix>/libexec/tarvo/" when the
    // program runs installed.
    static QString programFolder();
    // Full name of the running program file.
    static QString programFile();
    // True when the program file lies in "<prefix>/bin/" beside
    // "<prefix>/libexec/tarvo/": an installed tree, which may be read-only,
    // so nothing is written into it.
    static bool isInstalled();
    // The shipped read-only data (rate files and the like): the program
    // folder in a build tree, "<prefix>/share/tarvo/" installed.
    static QString resourceFolder();
    // Folder of the local machine's settings file: the program folder in a
    // build tree; installed, the user's configuration folder, since the
    // program folder is not writable there.
    static QString machineSettingsFolder();
    // The user's configuration folder for this program (XDG config + "tarvo/").
    static QString userConfigFolder();
    // The user's folder for log files (XDG state + "tarvo/"); the program
    // folder is not writable for ordinary users.
    static QString logFolder();
    // The user's data folder for this program (XDG data + "tarvo/").
    static QString userDataFolder();

    static void setProgramFile(const QString &aFile);
    static void setUserConfigFolder(const QString &aFolder);
    static void setLogFolder(const QString &aFolder);
    static void setUserDataFolder(const QString &aFolder);
    // The local machine's settings from another folder (a test's own copy,
    // which processes running side by side cannot change under it).
    static void setMachineSettingsFolder(const QString &aFolder);
    // The running program's own local machine settings from another folder,
    // kept through resetOverrides() and used while no program file and no
    // machine folder are set: a test process's private copy of the file
    // beside the build tree's programs, which the test programs running side
    // by side would otherwise all read and write.
    static void setOwnMachineSettingsFolder(const QString &aFolder);
    // Back to the folders of the running program and the user's environment.
    static void resetOverrides();

    // The path with a trailing "/" ensured (empty stays empty).
    static QString withDelimiter(const QString &aPath);

    // True when the name can only name one entry inside a folder: no folder
    // separators, drive colon or control characters, not absolute and not
    // made of dots alone ("." and ".."). Names that come from outside (keys,
    // received files) are checked with this before a path is built of them.
    static bool isPlainFileName(const QString &aName);
};
