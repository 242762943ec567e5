#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/allianz/AllianzBase.h"

// The capital insurances of Universal Leven (Allianz): unit-linked savings
// with optional death cover for one or two insured and optional premium
// waiver. They price in the program's own code: the term premium is the one
// whose monthly projection (TAllianzBB) reaches the target capital. None of
// Allianz's program, version query or input checks is used; the members
// differ only in their costs and minimums, so they are rows.
struct UniversalLevenRijT
{
    ModuleRijT module;
    double eersteJaarKosten = 0;
    double minimumPremie = 50;
    // 0: no minimum target capital.
    double minimumDoel = 0;
};

class UniversalLevenAllianzBaseBBT : public AllianzBaseBBT
{
public:
    UniversalLevenAllianzBaseBBT(ProductDb &aDb, const UniversalLevenRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override;
    // Premium (7) and free input (21).
    void InitUitgangsPositie() override;
    // 0 with uitvoerPremie set; 1 with the reason in foutmelding, or with
    // foutmelding empty when no premium between 1 and 10,000 meets the
    // target.
    int berekenPremie() override;

    // "Doelvermogen moet minimaal 75.000 euro bedragen" for a minimum of
    // 75,000.
    static QString minimumDoelTekst(double aMinimum);
    static QString minimumPremieTekst(double aMinimum);
    // An insured whose age during the term leaves the tables (0..80).
    static QString leeftijdBuitenTabelTekst(bool aPartner);

protected:
    // The projection does not use the program's request or answer.
    QString RisicoAttributen() const override { return QString(); }
    int VerwerkUitvoer() override { return 1; }

private:
    const UniversalLevenRijT &fRij;
};

// "ALC", "IFNWC" and "HHLV".
void registreerUniversalLevenFamilie(BlackboxRegistryT &aRegistry);
