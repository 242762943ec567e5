#pragma once

// Person dossiers (DossierDataT, table Dossier): the households that group
// mortgage dossiers, with their searches by name, birth date and citizen
// service number (BSN). They live in the dossier database and use its store.

#include "model/ModelDossierLijst.h"
#include "model/databases/HypotheekDatabase.h"

#include <QString>

#include <memory>
#include <vector>

// One row of a person-dossier search.
struct DossierInfoT
{
    QString DossierID;
    QString DossierNaam;
    QString clientNaam;  // "Achternaam1 voorletters1", trimmed
    QString BSN1;
    QString partnerNaam; // "Achternaam2 voorletters2", trimmed
    QString BSN2;
    TDateTime Aanmaakdatum = 0.0;
    TDateTime LaatstGeopendDatum = 0.0;
};

class DossierDatabaseT
{
public:
    explicit DossierDatabaseT(HypotheekDatabaseT &aDatabase) : fDatabase(aDatabase) {}

    // A new person dossier of the scope's office with one person (three
    // employments with 8 % holiday pay); nothing is written until saved.
    std::unique_ptr<BDEObjectTreeStorageT> newDossier();
    // None when unknown.
    std::unique_ptr<BDEObjectTreeStorageT> openDossier(const QString &aDossierID);
    // The person dossiers holding that calculation.
    std::vector<DossierInfoT> getDossiersForHypotheek(const QString &aHypotheekId);
    // Adds calculation aNieuwId to every person dossier holding aHypotheekId
    // and saves them; gives how many.
    int voegBerekeningToe(const QString &aHypotheekId, const QString &aNieuwId);
    // The first criterion given decides: birth date (above 0), BSN (as
    // typed, without dots, or with blanks for the dots), surname (part of
    // either person's), dossier name (part); none: every dossier of the
    // scope. NUL characters in the texts are left out (a text of nothing
    // else counts as not given). Only dossiers of the scope; none without
    // a scope.
    std::vector<DossierInfoT> searchDossiers(const QString &aBSN, const QString &anAchternaam,
                                             const QString &aDossierNaam, TDateTime aGeboortedatum);

private:
    HypotheekDatabaseT &fDatabase;
};
