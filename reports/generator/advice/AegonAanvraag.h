#pragma once

// The fixed-layout blocks of the AEGON application forms: the commission
// codes, a policy's block of paragraph 7 and the cover block of a life
// policy, with tabs between labels and values and carriage returns between
// lines.

#include "core/base/Dates.h"

#include <QString>

#include <vector>

// The digits of the office's basic and running commission, in order
// ("1.5" and "0.25" give "15025").
QString AegonProvisieCode(const QString &aBasis, const QString &aDoorlopend);

// The policy's commission code: the digits 1 to 9 of both, after a "0"
// ("1.5" and "0.25" give "01525"); empty without such a digit.
QString AegonVerzProvisiecode(const QString &aBasis, const QString &aDoorlopend);

// The policy number by sub-product: 1 box 1 ("lev1pa" 3), 2 box 3 ("ovr3pa"
// 4), 0 otherwise.
int AegonPolisNummer(const QString &aSubproduct);

// A policy of a loan part, as paragraph 7 describes it.
struct AegonAanvraagPolisT
{
    QString subproduct;
    int verzekeringnemers = 0;
    int verzekerden = 0;
    double kapitaalBijLeven = 0;
    double bedragClient = 0;
    double bedragPartner = 0;
    int vermRechtVerdeling = 100; // the applicant's share of the target capital
};
QString AegonAanvraagPolisBlok(const AegonAanvraagPolisT &aPolis);

// A policy's premium block of paragraph 7: the premium per term, the
// premium deposit, the high/low construction and the premium months.
struct AegonAanvraagPremieT
{
    QString subproduct;
    double premie = 0;
    QString termijnNaam; // lower case
    bool premiedepot = false;
    double hoogLaagVerhouding = 1;
    double aanvangsstorting = 0;
    double premieHoog = 0;
    int aantalHoog = 0;
    int premieMaanden = 0;
};
QString AegonAanvraagPremieBlok(const AegonAanvraagPremieT &aPolis);

// A policy's fund block of paragraph 7: the fund names with their shares.
struct AegonAanvraagFondsT
{
    QString naam;
    int verdeling = 0;
};
QString AegonAanvraagFondsBlok(const QString &aSubproduct, const std::vector<AegonAanvraagFondsT> &someFondsen);

// The loan part's target capital with the end date and the term in months.
QString AegonAanvraagDoelRegel(double aDoelvermogen, TDateTime anEinddatum, int aMaanden);

// The premium-waiver block of a life-policy application: "Nee" without
// a waiver, else the cover, the occupational classes and the blank form
// lines.
struct AegonAanvraagAOT
{
    bool client = false;
    bool partner = false;
    TDateTime tot = 0;
    int beroepsklasse = 0;
};
QString AegonAanvraagAOBlok(const AegonAanvraagAOT &aWaiver);

// The cover block of a life-policy application; empty when the module has
// no cover description. Two different amounts split into the first-death
// amount (the smaller) and the survivor's extra (the difference).
QString AegonLLWDekking(bool aHeeftDekking, bool aBelegdeWaarde, double aBedragClient, double aBedragPartner);

// The occupational-class lines of the premium waiver: the number of classes
// and the class by the client's occupational class (7 "3 klassen, A", 8 "7
// klassen, A", 9 "3 klassen, B", 10 "7 klassen, B").
QString AegonBeroepsklasseRegels(int aBeroepsklasse);
