#pragma once

// One run of the outside portfolio program Opal for an investment account:
// the import or project file is written, Opal is started on it with its
// fixed command line and waited for, and what it stored is read back. Opal
// is found through "InstallLocation" under its uninstall key in the
// system's settings; that value must name a folder that holds "opal.exe".
// The program is started as a path with a list of arguments, never through
// a shell.
//
// Exit codes: 0 Opal stored its project (read back; a message when the
// project cannot be used); 200 and 201 the adviser closed Opal without a
// result (no message); 302 Opal is not installed; any other code is
// reported. After every code but 0 the report copies in the dossier folder
// are removed. The deposits list of the account changes only through a
// complete, successful read of the project.

#include "exchange/opal/CommOpalExport.h"
#include "exchange/opal/OpalBestanden.h"

#include <QString>
#include <QStringList>

#include <functional>

class BeleggingsrekeningDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;

// What a run asks outside itself; an empty member takes the program's
// default (the settings store and a process waited for under the program's
// progress window).
struct OpalRunServicesT
{
    std::function<QString()> installLocation;
    // Starts the program with the arguments and answers its exit code when
    // it ended (-1 when it could not start or crashed).
    std::function<int(const QString &aProgramma, const QStringList &anArgumenten)> start;
    // The exchange folder of the account's dossier (the page asks it; the
    // default finds the dossier's HypotheekId and the report folder).
    std::function<OpalMapT(const BeleggingsrekeningDataT &aRekening)> map;
};

struct OpalRunUitkomstT
{
    int exitCode = 0;
    // For the page, empty when there is nothing to report.
    QString melding;
};

class OpalRunT
{
public:
    explicit OpalRunT(OpalMapT aMap, OpalRunServicesT aServices = {});

    OpalRunUitkomstT voerUit(const LeningdeelDataT &aLeningdeel, BeleggingsrekeningDataT &aRekening,
                             const HuidigeSituatieFieldT &aHuidig, const HypotheekBerekeningItemDataT &aBerekening,
                             OpalInlegT &anInleg);

    // Opal's uninstall key under the system's settings root.
    static const QString kUninstallSleutel;
    static const QString kProgramma; // "opal.exe"
    static const QString kNietGeinstalleerd;
    static const QString kFoutcode;
    static constexpr int kCodeNietGeinstalleerd = 302;

    // The defaults.
    static QString leesInstallLocation();
    static int startEnWacht(const QString &aProgramma, const QStringList &anArgumenten);

private:
    void verwijderRapportKopieen() const;

    OpalMapT fMap;
    OpalRunServicesT fServices;
};
