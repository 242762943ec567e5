#pragma once

// The first blocks of the advice-variable pass: the general and fiscal
// variables (FillAlgemeneVariabelen), the office, adviser, lender and
// intermediary variables (FillKantoorVariabelen) and the household's
// situation: pension-statement employers, life-insurance history, budget
// choice, housing, kind of calculation, notary and purchase subsidy
// (FillHuishoudenVariabelen). They write the main set DocVarT of the
// generator's output cache and keep the scenario kind and the housing in the
// cache's household figures (HuishoudenStand.h) for the blocks after them.
//
// The blocks are installed in the generator's services at their place in
// the pass (AdviesBlokT::Algemeen, Kantoor, Woning); the office block gets
// its product-layer and login lookups as a KantoorBronT, so tests give their
// own arrangements and user. The collateral, current-dwelling and
// mortgage-history variables of the Woning block run after
// FillHuishoudenVariabelen and read the scenario kind and housing it keeps
// in the cache (UitvoerCacheT::Huishouden).

#include "products/records/BlackboxRecords.h"

#include <QString>

#include <functional>

class ReportGeneratorT;

// What the office block looks up outside the dossier.
struct KantoorBronT
{
    // The arrangement of an id, or none.
    std::function<ArrangementBlackboxP(const QString &anId)> Arrangement;
    // The company id of a name (-1: unknown).
    std::function<int(const QString &aNaam)> MaatschappijId;
    // The login name of the current user.
    std::function<QString()> Gebruikersnaam;
};

// The program's lookups: the product database and the login.
KantoorBronT ProgrammaKantoorBron();

// The general variables, the figures of the tax year, marital status,
// partner and children, and the scenario-kind flags of the cache.
void FillAlgemeneVariabelen(ReportGeneratorT &aGenerator);
// The office, adviser, lender-arrangement and intermediary variables.
void FillKantoorVariabelen(ReportGeneratorT &aGenerator, const KantoorBronT &aBron);
// The household and situation variables; runs after the person sets.
void FillHuishoudenVariabelen(ReportGeneratorT &aGenerator);

// The text of a marital status for "BurgerlijkeStaat"; empty for 7
// ("Onveranderd") and unknown values, which leave the variable as it was.
QString BurgerlijkeStaatTekst(int aStaat);
// The text of the household-budget choice: 0 "n.v.t.", 1, 2; else empty.
QString NIBUDkeuzeTekst(int aKeuze);
// Which of the code of conduct's limits the advised loan goes beyond, as
// the sentence "gaat uit boven wat de Gedragscode ... verantwoord noemt"
// names it: "bij uw inkomen", "bij de waarde van uw woning", or both when
// both are exceeded or a limit is not known (0).
QString GedragscodeBovenGrensTekst(double aLening, double anInkomensGrens, double aWaardeGrens);
// The reason for going beyond the norm as the client reads it: a reason
// that is only the page's label for "explain it yourself" ("Overige reden
// (toelichting verplicht)") is the explanation typed with it.
struct CHFRedenT
{
    QString reden;
    QString toelichting;
};
CHFRedenT CHFRedenVoorKlant(const QString &aLabel, const QString &aToelichting);
// The purchase-subsidy text for a monthly contribution and the gross
// present value of the subsidy.
QString KoopsubsidieTekst(double aMaandBijdrage, double aBrutoContanteWaarde);
