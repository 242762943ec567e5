#pragma once

// The HDN exchange as the program's browse window drives it: the send log of
// the HDN communication software and the watchdog on its client log. The
// HDN in folder and the servicers' FTP folders are not read here yet: their
// passes do nothing.

#include "hdn/exchange/HDNCommunicatie.h"

#include <QString>

#include <functional>

class HypotheekDatabaseT;

struct HDNCommunicatieDienstenT
{
    std::function<HypotheekDatabaseT *()> database;
    // The office's HDN data folder ("HDNLiteMap").
    std::function<QString()> hdnMap;
    // The HDN software helpdesk's telephone number.
    std::function<QString()> helpdeskTelefoon;
    // The logged-in user.
    std::function<QString()> gebruiker;

    // The program's: its dossier database, its office, its settings.
    static HDNCommunicatieDienstenT programma();
};

class HDNCommunicatieProgrammaT : public HDNCommunicatieT
{
public:
    explicit HDNCommunicatieProgrammaT(
        HDNCommunicatieDienstenT aDiensten = HDNCommunicatieDienstenT::programma());

    void checkStatusses() override {}
    bool processIndir() override { return false; }
    void processFTPindir() override {}
    QStringList processVerzendLog() override;
    TDateTime clientRunStart(const QString &aLogFolder) override;

private:
    HDNCommunicatieDienstenT fDiensten;
};

// The program's one instance, for the browse window.
HDNCommunicatieT &ProgramHDNCommunicatie();
