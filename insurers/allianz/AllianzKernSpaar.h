#pragma once

#include "insurers/allianz/AllianzBase.h"

// The savings products that Allianz's calculation engine prices through the
// universal calculation service ("AANVRAAG_ALLIANZ"): the module writes one
// rkAPI command, the engine answers the term premium ("termijnpremie") and
// the value at each year-end ("waardeverloop").
//
// AllianzKernSpaarBBT holds the exchange and the reading of the answer; the
// two products add their command and their own rules:
// - AllianzDesignSpaarBBT ("AZDSP", "berekenSpaarHypotheek"): monthly
//   premium only, death cover and premium waiver per insured, checks of the
//   deposit and the ages first;
// - AllianzPlusBankSpaarBBT ("AZPHBS", "berekenScenarios"): a bank-savings
//   account whose command carries an administration cost of 8 a term, which
//   the premium read back includes.
//
// The command and the answer hold birth dates and amounts: they are kept
// only in the exchange log (with logging on, in the user's log folder).
class AllianzKernSpaarBBT : public AllianzVersionBaseBBT
{
public:
    using AllianzVersionBaseBBT::AllianzVersionBaseBBT;

    void Create() override;
    // Premium (7, 8) and free input (21).
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    // The version, the command, the service call and the answer: 0 done; 1
    // refused with foutmelding.
    int berekenPremie() override;

    // The command of the current inputs.
    virtual QString BouwCommando() const = 0;
    // Reads an answer into the outputs: 0 done; 1 without a premium or with
    // a premium below its term's minimum (uitvoerPremie stays set then).
    int LeesAntwoord(const QString &anAntwoord);

    QString CommandoTekst;
    QString AntwoordTekst;

    // The start of the command: the root element with the command's name.
    static QString commandoBegin(const QString &aCommando);
    // The person elements ("persoon", and "partner" when both are
    // insured); empty when nobody is insured.
    QString personen() const;
    static QString datum(TDateTime aDatum);
    static QString attribuut(const char *aNaam, const QString &aWaarde);

protected:
    // The premium terms the product offers.
    virtual std::vector<int> termijnen() const = 0;
    virtual const char *aanmaakTekst() const = 0;
    // What the engine adds to the premium it answers (the Plus account's
    // administration cost).
    virtual double premieOpslag() const { return 0; }
    // The product's own checks, before the command is sent; true when they
    // pass (the last failing one's text stays in foutmelding).
    virtual bool controleer() { return true; }
    // Sends the command and reads the answer; shared by the calculations.
    int wissel();
};

class AllianzDesignSpaarBBT : public AllianzKernSpaarBBT
{
public:
    using AllianzKernSpaarBBT::AllianzKernSpaarBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    int berekenPremieenpremieWissel() override { return berekenPremie(); }
    QString BouwCommando() const override;

protected:
    std::vector<int> termijnen() const override { return {1}; }
    const char *aanmaakTekst() const override { return "Allianz Designe Spaarverzekering created"; }
    bool controleer() override;
};

class AllianzPlusBankSpaarBBT : public AllianzKernSpaarBBT
{
public:
    using AllianzKernSpaarBBT::AllianzKernSpaarBBT;

    static constexpr double kAdministratieKosten = 8;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    // The same exchange; afterwards the engine's version is asked again.
    int berekenKapitaal() override;
    QString BouwCommando() const override;

protected:
    std::vector<int> termijnen() const override { return {1, 3, 4, 5, 0}; }
    const char *aanmaakTekst() const override { return "Allianz Bankspaar Spaarverzekering created"; }
    double premieOpslag() const override { return kAdministratieKosten; }
};
