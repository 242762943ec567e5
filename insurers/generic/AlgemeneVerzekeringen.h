#pragma once

#include "products/contract/VerzekeringBlackbox.h"

// The general insurer's own products, priced with the general term-life
// tariff (AlgemeenRisicoPremieBBT). The tariff age is the whole calendar
// years between the birth year and the year of the start date (today's year
// when no start date is set), so that a policy starting later is priced at
// its entry age.

// The general term-life insurance ("ARIS"): a yearly premium from the tariff
// for the client and the partner, per premium term; the premium-deposit
// amount; and deposit year rows after a premium calculation. Its premium is
// asked through starting position 22.
class AlgemeenRisicoVerzBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    // A cover of the module's own list, described with an empty name; none
    // for any other name.
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // Nothing to compute: answers 0.
    int berekenKapitaal() override;
    // The tariff premium. A net premium (invoerPremieSoort 1) does not exist
    // for this tariff: premium 0, no message, answer 1. A refused insured
    // gives premium 0 with the tariff's message; a cover method other than the
    // module's two gives no premium for that insured. Term codes 2 and 6 give
    // premium 0.
    int berekenPremie() override;
    // The single sum that pays the periodic premium for the deposit's years
    // (its own term when given, else the policy's) at the deposit rate.
    int berekenPremieDepot() override;

private:
    void maakDepotJaren();
};

// The general mixed insurance ("AMENG"): the general term-life premium for
// the covers "Verzekerd gelijkblijvend Kapitaal" and "Lineair dalend" plus a
// savings part that grows at the mortgage interest rate without costs. A
// refused insured adds no risk premium. Starting positions 0 (capital from
// premium), 7 (premium from capital) and 21.
class AlgemeenGemengdeVerzBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // The capital the premium builds after the risk premium; refused when the
    // premium does not cover the risk premium.
    int berekenKapitaal() override;
    // The risk premium per term plus the savings premium for the target
    // capital.
    int berekenPremie() override;
    // As the term life, always over the policy's term.
    int berekenPremieDepot() override;

private:
    double jaarRisicoPremie() const;
    void schrijfInvoer() const;
};

// The description of a general cover by name (empty name on the record), or
// none for a name the general modules do not know.
std::unique_ptr<BlackBoxRisicoDekkingT> algemeneRisicoDekking(const QString &aNaam);

// The sum that, put in a deposit earning the deposit rate, pays the periodic
// premium for the given years: the premium of a year accumulated at the rate
// of its term, then the present value of the years, the first due at once.
// Sets the module's uitvoerDepotBedrag; 1 with foutmelding when there is no
// periodic premium to pay.
int berekenDepotBedrag(VerzekeringBlackboxT &aModule, int aJaren);
