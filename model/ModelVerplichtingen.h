#pragma once

// The running credit obligations of a household as registered at the credit
// registry or declared by the client, one record per contract.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/ObligationFields.h"
#include "model/ModelSupport.h"

class VerplichtingBKRDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(VerplichtingBKRDataT, DataObjectT)
public:
    SoortVerplichtingFieldT &Soort = addField<SoortVerplichtingFieldT>("Soort");
    EigenaarFieldT &Contractant = addField<EigenaarFieldT>("Contractant");
    DataStringFieldT &Contractnummer = addStringField("Contractnummer");
    DataFloatFieldT &Limiet = addFloatField("Limiet");
    DataFloatFieldT &UitstaandSaldo = addFloatField("UitstaandSaldo");
    DataFloatFieldT &Maandtermijn = addFloatField("Maandtermijn");
    DataFloatFieldT &Rente = addFloatField("Rente");
    VerplichtingAfloswijzeFieldT &Afloswijze = addField<VerplichtingAfloswijzeFieldT>("Afloswijze");
    VerplichtingBKRCodeFieldT &BKRCode = addField<VerplichtingBKRCodeFieldT>("BKRCode");
    VerplichtingOntstaanFieldT &Ontstaan = addField<VerplichtingOntstaanFieldT>("Ontstaan");
    VerplichtingAfgelostFieldT &Afgelost = addField<VerplichtingAfgelostFieldT>("Afgelost");
    VerplichtingAflossenFieldT &Aflossen = addField<VerplichtingAflossenFieldT>("Aflossen");
    DataFloatFieldT &AflossenTot = addFloatField("AflossenTot");
    DataStringFieldT &TypeVerstrekker = addStringField("TypeVerstrekker");
    DataStringFieldT &NaamVerstrekker = addStringField("NaamVerstrekker");
    DataDateFieldT &Ingangsdatum = addDateField("Ingangsdatum");
    FiscaleBehandelingKVFieldT &Box1Box3 = addField<FiscaleBehandelingKVFieldT>("Box1Box3");
    DataBooleanFieldT &VerplichtingAfgelostOverlijden = addBooleanField("VerplichtingAfgelostOverlijden");
    DataDateFieldT &Einddatum = addDateField("Einddatum");
    SoortHypotheekFieldT &SoortLening = addField<SoortHypotheekFieldT>("SoortLening");
    // A student loan's repayment system and the first month of repayment
    // (empty: not known; the system then follows the start of the loan).
    StudieAflossysteemFieldT &StudieAflossysteem = addField<StudieAflossysteemFieldT>("StudieAflossysteem");
    DataDateFieldT &StartAflossing = addDateField("StartAflossing");

    // Monthly repayment fraction of the repayment method (0.03 for 3 %).
    double getAflossingsPercentage() const;
    // Months until the balance is repaid; -1 for revolving credit, negative
    // mortgage registrations and contracts not repaid within 359 months.
    int getResterendeLooptijd() const;
    // False for the kinds no instalment repays: revolving credit and a
    // negative mortgage registration.
    bool isAflopend() const;
    // What one month's charge repays at a balance: the instalment plus the
    // repayment method's percentage of the balance (or of the limit), less
    // the month's interest on the balance; never below 0.
    double aflossingInMaand(double aSaldo) const;
};

class VerplichtingenBKRFieldT : public FixedListFieldT<VerplichtingBKRDataT, "VerplichtingenBKRFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    VerplichtingBKRDataT &getVerplichtingenBKR(int anIndex) { return getObjects(anIndex); }
    const VerplichtingBKRDataT &getVerplichtingenBKR(int anIndex) const { return getObjects(anIndex); }

    // No running registration with a code, and no code above "A1".
    bool isBKRAcceptabel() const;
};
