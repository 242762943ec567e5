#pragma once

#include "insurers/generic/AlgemeneVerzekeringen.h"

// The general annuity insurance ("ALIJF"): a capital built from a deposit
// and yearly premiums at the chosen return (invoerRendement) until the
// payout start, then an annuity bought with it at the annuity rate
// (invoerLijfrenteRekenrente). The annuity factors work in guilders, so
// amounts are converted before and after each factor. Ages are whole years
// at the payout start.
class AlgemeenLijfrenteVerzBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;
    // Any name: no amount asked, order 1.
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // The periodic premium that, with the deposit, builds the capital that
    // buys the wanted annuity.
    int berekenPremie() override;
    // The capital that buys the wanted annuity, and the deposit that grows
    // into it.
    int berekenPremieEenmalig() override;
    int berekenPremieDepot() override;
    // The annuity the built-up capital buys.
    int berekenLijfrenteKoopsom() override;
    // Starting positions 0 and 14 (capital from the premium or the deposit):
    // the same calculation.
    int berekenKapitaal() override { return berekenLijfrenteKoopsom(); }
    int berekenLijfrentePremie() override;

    // The build-up and payout starts, an empty one filled in as the
    // calculations do (the build-up from the start date, the payout the
    // term's whole years later).
    TDateTime OpbouwStart() const;
    TDateTime UitkeringStart() const;
    // Build-up years: the payout start's year minus the build-up start's.
    int OpbouwJaren() const;

private:
    // The capital needed for the wanted annuity on the client's life.
    double benodigdKapitaal(int aLeeftijd) const;
    // The yearly premium accumulated over the build-up years.
    double opgebouwd(double aJaarPremie) const;
};

// The general savings insurance ("ASP"): the general term-life premium plus
// the savings premium that builds the target capital at the mortgage rate.
class AlgemeenSpaarVerzekeringBBT : public AlgemeenRisicoVerzBBT
{
public:
    using AlgemeenRisicoVerzBBT::AlgemeenRisicoVerzBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    void Create() override;
    void InitUitgangsPositie() override;

    // Not offered: the contract's "not available" answer.
    int berekenKapitaal() override;
    int berekenPremieDepot() override;
    // The risk premium R and the savings premium E per term (R + E), with
    // the savings build-up year by year.
    int berekenPremie() override;
};
