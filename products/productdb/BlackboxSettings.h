#pragma once

#include <QString>

class RegistryT;

// Switches of the product layer, read once when the product controller
// starts, from the values "debug" and "logging" under the key
// "\SOFTWARE\dravelin\TarvoBlackbox\" of the product settings.
//
// BlackboxDebug: show load failures of insurers' components in a dialog.
// BlackboxLogging: write "bblog.txt" and the insurers' exchange files.
// BlackboxUitwisselingLog: write exchange logs; set from "logging" and
// cleared when writing a log file fails.
class BlackboxSettingsT
{
public:
    static constexpr const char *kKeyPath = "\\SOFTWARE\\dravelin\\TarvoBlackbox\\";

    // Reads the product settings' key; a missing key or value means off.
    static void load();
    // Reads the values from an opened key (tests use their own file).
    static void load(const RegistryT &aKey);

    static bool debug();
    static bool logging();
    static bool uitwisselingLog();
    static void setDebug(bool aFlag);
    static void setLogging(bool aFlag);
    static void setUitwisselingLog(bool aFlag);
};

bool BlackboxDebug();
bool BlackboxLogging();
bool BlackboxUitwisselingLog();

// The product-module log "bblog.txt" in the user's log folder (never the
// program folder, which ordinary users cannot write).
class BlackboxLogT
{
public:
    static constexpr const char *kFileName = "bblog.txt";

    // The file written to: the user's log folder + "bblog.txt", or the folder
    // set for tests.
    static QString fileName();
    static void setFolderForTests(const QString &aFolder);

    // The line for a moment: the seconds of the day, a blank and the text.
    static QString line(double aMoment, const QString &aTekst);
};

// Appends "seconds-of-the-day text" to the blackbox log when blackbox logging
// is on; a write that fails switches logging (and exchange logging) off.
void BlackboxLog(const QString &aTekst);
