#pragma once

// The running program for the tests of the office settings: a user of office
// "12" with or without administrator rights, logged in, the dossier list
// open; and its close as at the program's stop.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"

#include <QCoreApplication>

inline DossierBrowseControllerT *openKantoorProgramma(DefaultStartupServicesT &aServices, const QString &aGebruiker,
                                                      bool aBeheerder)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(aGebruiker);
    instellingen.setKantoornaam(QStringLiteral("12"));
    instellingen.setIntoNietMeerTonen(true);
    KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
    if (!kantoren)
        return nullptr;
    KantoorDataT *kantoor = kantoren->getKantoorData();
    if (!kantoor)
        return nullptr;
    GebruikerDataT &gebruiker = kantoor->Gebruikers.addNew();
    gebruiker.Inlognaam.setValue(aGebruiker);
    gebruiker.Beheerderrechten.setValue(aBeheerder);
    kantoren->saveKantoor();
    aServices.openDossierDatabase();
    aServices.startProductBuild();
    aServices.waitForProductBuild();
    aServices.openBrowse(std::nullopt);
    return dynamic_cast<DossierBrowseControllerT *>(aServices.browseController());
}

// The office database goes as at the program's stop: left to the exit
// handlers it would close its connection after Qt's SQL registry is gone.
inline void sluitKantoorProgramma()
{
    TopLevelControllerManagerT::getInstance().clear();
    QCoreApplication::processEvents();
    HypotheekDatabaseT::releaseInstance();
    KantoorDatabaseT::releaseInstance();
}
