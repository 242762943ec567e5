#pragma once

// The start-up script: a small XML file named on the command line after "/i"
// (or "\i"), glued on or as the next argument, with which another program
// starts this one already logged in and, with command 4, opens a calculation.

#include <QString>
#include <QStringList>

class OpstartScriptReaderT
{
public:
    static inline const QString kNietAangetroffen = QStringLiteral(
        "Het opgegeven opstartbestand \"%1\" is niet aangetroffen.\rDit programma zal op een standaard manier opstarten.");
    static inline const QString kNietLeesbaar = QStringLiteral(
        "Het opgegeven opstartbestand \"%1\" kan niet worden gelezen.\rDit programma zal op een standaard manier opstarten.");

    // The program's reader: the first call reads the program's arguments and
    // the script they name.
    static OpstartScriptReaderT &getInstance();

    // Reads the script the arguments (without the program name) name; a
    // named file that is missing or cannot be read is reported and skipped.
    explicit OpstartScriptReaderT(const QStringList &anArguments);

    bool found() const { return fFound; }
    bool deleteAfterReading() const { return fDeleteAfterReading; }
    const QString &scriptFile() const { return fScriptFile; }
    const QString &loginName() const { return fLoginName; }
    const QString &password() const { return fPassword; }
    int command() const { return fCommand; }
    const QString &parameter() const { return fParameter; }

private:
    // False when the file is no script this reader understands.
    bool read(const QString &aFile);

    bool fFound = false;
    bool fDeleteAfterReading = false;
    QString fScriptFile;
    QString fLoginName;
    QString fPassword;
    int fCommand = 0;
    QString fParameter;
};
