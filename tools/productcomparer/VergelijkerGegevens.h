#pragma once

// What every tab of the product comparer starts from: the household's two
// persons (from the selected dossier, or a man and a woman born 1-1-1980
// when there is none) and the general start values of the tabs (who is
// insured, the benefits, the cover method, the term and premium term).

#include "core/base/Types.h"

#include <QList>

class NewDossierDataT;
class PersoonsGegevensFieldT;

struct VergelijkerPersoonT
{
    // 0 "Man", 1 "Vrouw".
    int geslacht = 0;
    TDateTime geboorteDatum = 0;
    bool roker = false;
    // Centimetres and kilograms; 0 when not known.
    int lengte = 0;
    int gewicht = 0;
};

struct VergelijkerGegevensT
{
    VergelijkerPersoonT client;
    VergelijkerPersoonT partner;
    bool heeftPartner = false;
    // The general start values ("Standaard waarden" and "Algemeen").
    int verzekerden = 0; // 0 "Cliënt", 1 "Partner", 2 "Beiden"
    double uitkeringBijOverlijden = 200000;
    double uitkeringBijLeven = 200000;
    int dekkingsmethode = 1; // "Gelijkblijvend"
    int looptijd = 30;       // years
    int looptijdPremie = 30; // years
};

// The birth date of a person whose dossier has none.
TDateTime VergelijkerStandaardGeboortedatum();

// Without a dossier: client "Man", partner "Vrouw", both born 1-1-1980, no
// partner. With one: the persons of its current situation, a missing birth
// date read as 1-1-1980.
VergelijkerGegevensT VergelijkerGegevens(const NewDossierDataT *aDossier);

// The insured-persons choices of a tab: with a partner "Cliënt", "Partner"
// and "Beiden" ("Beiden" chosen), without one only "Cliënt".
QList<int> VergelijkerVerzekerdenKeuzes(bool aHeeftPartner);
int VergelijkerVerzekerdenStandaard(bool aHeeftPartner);

// A person as the model's person fields, for the parts of the program that
// take those.
void VergelijkerNaarPersoon(const VergelijkerPersoonT &aPersoon, PersoonsGegevensFieldT &aVeld);
