#pragma once

// The package insurer's (Unigarant) calculator: prices home, contents,
// liability, legal aid and accident at once, gives the package discount by
// the number of covers chosen, converts to the payment term and adds the
// insurance tax (not on the accident cover). The callers show the total
// before tax plus the tax. The duration ("1 jaar", "3 jaar", "5 jaar") and
// the single-premium flag are the base's (setVerzDuur, setKoopsom).

#include "modules/nonlife/premiums/SchadeMelding.h"
#include "modules/nonlife/premiums/SchadeUnigarantConstants.h"
#include "modules/nonlife/premiums/Schadeverzekering.h"

// The inputs of the package page; classes are the values of the package's
// enumerations.
struct UnigarantInvoerT
{
    int herbouwwaardeKlasse = 0;
    int postcodeNummer = 0;
    int inboedelwaardeKlasse = 0;
    // The extra contents amounts ("ExtraInbA" to "ExtraInbD") as classes.
    int extraA = 0;
    int extraB = 0;
    int extraC = 0;
    int extraD = 0;
    // The client has no partner.
    bool alleenstaand = false;
    // The cover level of each cover ("Brons", "Zilver", "Goud"); every
    // caller asks "Goud".
    int niveauWoonhuis = unigarant::kNiveauGoud;
    int niveauInboedel = unigarant::kNiveauGoud;
    int niveauAansprakelijkheid = unigarant::kNiveauGoud;
    int niveauRechtsbijstand = unigarant::kNiveauGoud;
    int niveauOngevallen = unigarant::kNiveauGoud;
    // The covers chosen.
    bool woonhuis = false;
    bool inboedel = false;
    bool aansprakelijkheid = false;
    bool rechtsbijstand = false;
    bool ongevallen = false;
    // Insured in part elsewhere, with the amount insured there.
    bool coAssWoonhuis = false;
    double coAssWoonhuisBedrag = 0;
    bool coAssInboedel = false;
    double coAssInboedelBedrag = 0;
    int woningSoort = 0;
    // Kept with the inputs; no premium depends on it.
    int bouwAard = 0;
    bool vloerBeton = false;
    // "Maand", "Kwartaal", "Half jaar", "Jaar" as 0..3.
    int termijn = 0;
    // The home and traffic modules of the legal-aid cover.
    bool rechtWoonhuis = false;
    bool rechtVerkeer = false;
};

// The premiums per cover after the package discount and per term, their
// total and the insurance tax.
struct UnigarantUitkomstT
{
    double woonhuis = 0;
    double inboedel = 0;
    double rechtsbijstand = 0;
    double aansprakelijkheid = 0;
    double ongevallen = 0;
    double assurantiebelasting = 0;
    double totaal = 0;
    double totaalVoorBelasting = 0;

    // What the callers show: the total before tax plus the tax.
    double getTotaalMetBelasting() const { return totaalVoorBelasting + assurantiebelasting; }
};

class TUnigarantSchade : public TSchadeverzekering
{
public:
    // "De Postcode is onjuist" goes to aMelding once for each chosen home or
    // contents cover whose postcode has no zone, on every bereken.
    TUnigarantSchade(const SchadeDataT *aSchade, SchadeMeldingT aMelding);

    UnigarantInvoerT invoer;

    // The inputs as the calculation holds them: payment kind, duration,
    // term, covers chosen, the package's classes and options, the postcode
    // number and the household; every level "Goud". Without a calculation
    // nothing changes.
    void vulUitSchade();

    void bereken();
    const UnigarantUitkomstT &getUitkomst() const { return fUitkomst; }

    // The covers chosen in the calculation (0..5); without a calculation
    // those of the inputs.
    int getAantalUnigarantDekkingen() const;

private:
    double berekenWoonhuis() const;
    double berekenInboedel() const;
    double berekenAansprakelijkheid() const;
    double berekenRechtsbijstand() const;
    double berekenOngevallen() const;
    // A cover premium after the package discount.
    double getPakketKortingBedrag(double aPremie) const;
    // A cover premium per payment term; a single premium stays whole.
    double getTermijnBedrag(double aPremie) const;

    // The home and contents steps share their shape.
    double woonhuisOfInboedelBasis(double aPremie, double aKoopsom, bool aCoAss,
                                   double aCoAssBedrag, double aKlasseBedrag) const;
    double zoneEnLooptijd(double aPremie,
                          const double (&aZoneFactor)[unigarant::kAantalZones]) const;
    double looptijdKorting(double aPremie) const;

    SchadeMeldingT fMelding;
    UnigarantUitkomstT fUitkomst;
};
