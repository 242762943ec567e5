#pragma once

// What the program's start-up installs for a document of an adviser's
// dossier, for the benches that make one: the lenders' validation engines
// and rule tables and the maximum test's capital rate (before the first
// lender is read), the product families, the state pension's monthly amount
// in the AOW year (a run of the current situation), the account calculators
// and the income-protection handlers, the dossier model's classes and the
// program's settings. The product layer is built here, before any
// measurement starts. Header only: a bench that includes it links the
// layers named below.

#include "analysis/accounts/BeleggingRekeningBasicObject.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/incomeprotection/AOVKoopsomController.h"
#include "analysis/lenderrules/ValidatieFactories.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "insurers/ModuleFamilies.h"
#include "model/ModelDossier.h"
#include "products/controller/MijDB.h"

#include <QString>

inline void installeerBenchRekendiensten()
{
    InstalleerValidatieFactories();
    InstalleerKapitaalrenteBron();
    installeerFamilieRegistratie(&registreerAlleFamilies);
    TMijDB::Instance().Controller();
    installeerMaandbedragInAOWJaar();
    installeerBasisBeleggingsrekening();
    installeerAOVHandlerBron();
    registerDossierModelClasses();
    InstellingenObjectT::herlaad(QString());
    HypInstellingenT::setMappen(QString(), QString());
}
