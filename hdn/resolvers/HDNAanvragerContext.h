#pragma once

// What the applicant resolver reads of one field's call: the header context
// with the person being filled and that person's income data, the walker's
// working values, the lender tests and the ways a value is given.

#include "hdn/resolvers/HDNAanvragerResolver.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"

#include <initializer_list>

struct HDNAanvragerContextT : HDNHeaderContextT
{
    HDNAanvragerContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const HDNAanvragerInvoerT &anAanvrager);
    // The same for the person a caller names (an insured person or
    // policyholder) rather than the one of the applicant index.
    HDNAanvragerContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const HDNAanvragerInvoerT &anAanvrager,
                         bool aIsClient);

    const HDNAanvragerInvoerT &aanvrager;
    const QString &pad;
    bool isClient;
    AnalyseAlgemeenDataT &algemeen;
    AnalyseInkomenFieldT &inkomens;
    PersoonsGegevensFieldT &persoon;
    SpecificatieInkomenFieldT &spec;
    BijAfVerItemDataT &bijAfVer;
    ZelfstandigInkomenGegevensFieldT &zelfstandigData;
    // The employment entry at the income index; none beyond the list.
    InkomenItemDataT *inkomen;
    TDateTime vandaag;
    // Whom a finding names ("de aanvrager").
    QString wie = QStringLiteral("de aanvrager");

    // ---- lender tests ----------------------------------------------------------
    bool heeftArrangement() const { return bool(wandeling.HuidigArrangement); }
    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    // The lender code with an arrangement; empty otherwise.
    QString mijCode() const { return heeftArrangement() && mij() ? mij()->MaatspCode : QString(); }
    bool isMij(std::initializer_list<const char *> someCodes) const;
    int versie() const { return mij() ? mij()->HDNversie : 0; }
    bool nhg() const { return berekening.getNHG(); }
    // "Hypotheekgever" with a lender record of a version after 46, else
    // "Aanvrager".
    QString entiteitNaam() const;

    // ---- the person's income -----------------------------------------------------
    // The employment flag at the income index.
    bool vlag() const { return aanvrager.inkomenIndex >= 0 && aanvrager.inkomenIndex <= 2 && spec.getInkLoon(aanvrager.inkomenIndex).getValue(); }
    // The employment kind of the current income; -1 without one.
    int soort() const { return inkomen ? inkomen->SoortDienstverband.getValue() : -1; }
    bool isSoort(std::initializer_list<int> someSoorten) const;
    bool geenInkomensbescheiden() const { return spec.GeenInkomensbescheiden.getValue(); }
    // The description of the occupation chosen for the person's business
    // ("Timmerman"); empty without a business or a choice. It goes out under
    // the code "9999 overig", as a salary's occupation does: the program's
    // occupation table holds no codes of the lenders' list.
    QString zaakBeroep() const
    {
        return spec.InkomenZelfstandige.getValue() ? zelfstandigData.getBeroepOmschrijving() : QString();
    }
    int leeftijd() const;
    bool samenwonend() const { return wandeling.HuidigeSituatie().heeftPartner(); }
    double aowLeeftijd() const;
    // The person's yearly pension income at today's age.
    double pensioenJaarinkomen() const;
    double brutoJaarinkomen() const { return inkomens.getBrutoJaarinkomen(isClient); }
    // The fixed and variable gross yearly income of the current entry.
    // The current entry is one of the three employments; the work
    // situations after them stand for the business and the unspecified
    // income, which have no employment income.
    bool loonEntry() const { return aanvrager.inkomenIndex >= 0 && aanvrager.inkomenIndex <= 2; }
    double vastJaarinkomen() const
    {
        return loonEntry() ? inkomens.getVastJaarinkomen(isClient, aanvrager.inkomenIndex) : 0.0;
    }
    double variabelJaarinkomen() const
    {
        return loonEntry() ? inkomens.getVariabelInkomen(isClient, aanvrager.inkomenIndex) : 0.0;
    }
    // The salary with the thirteenth and fourteenth month alone (the
    // unspecified "Inkomen" instead when it is filled), as lenders AU and WU
    // take the fixed income.
    double vastExtraJaarinkomen() const;
    // The household's yearly income: the pension incomes of client and
    // partner at the person's age when the current entry is a pension (7, 20,
    // 27) and its flag is set, else the gross incomes of both.
    double huishoudInkomen() const;

    // ---- giving a value -----------------------------------------------------------
    void behoud() const { veld.Weglaten = false; }
    void bedrag(double aBedrag) const;
    void jaNee(bool aJa) const { zet(aJa ? QStringLiteral("J Ja") : QStringLiteral("N Nee")); }
    // A text cut to aLengte; an empty one gives no value.
    void tekst(const QString &aTekst, int aLengte) const;
    void verplicht(DataFieldT &aBron) const { aBron.setState(hdnVerplicht); }
    // Day, month or year of the field's name of a date; a date never
    // entered leaves the date's element out, and a required one is reported.
    void datumDeel(TDateTime aDatum) const;
};

// The code text at a value of a list of codes; empty outside the list.
QString HDNAanvragerCode(std::initializer_list<const char *> someCodes, int aWaarde);

// The fields of the applicant's sub-entities, by path; false when the path
// is none of them.
bool ResolveAanvragerSubEntiteit(const HDNAanvragerContextT &c);
