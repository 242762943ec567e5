#pragma once

// Annuities (lijfrente): one class with the build-up and the payout phase side
// by side, and one class per phase, which a calculation holds once for a bank
// product and once for an insurance product. The phase classes repeat the
// identifying fields of the other phase.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/SavingsInvestmentFields.h"
#include "model/ModelSupport.h"

class LijfrenteDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(LijfrenteDataT, DataObjectT)
public:
    DataBooleanFieldT &isBancair = addBooleanField("isBancair");
    DataBooleanFieldT &isOpbouw = addBooleanField("isOpbouw");
    DataBooleanFieldT &isUitkering = addBooleanField("isUitkering");
    DataStringFieldT &OpbouwGUID = addStringField("OpbouwGUID");
    DataStringFieldT &OpbouwMaatschappij = addStringField("OpbouwMaatschappij");
    DataStringFieldT &OpbouwProduct = addStringField("OpbouwProduct");
    DataStringFieldT &OpbouwProductID = addStringField("OpbouwProductID");
    DataStringFieldT &OpbouwProductNaam = addStringField("OpbouwProductNaam");
    DataStringFieldT &OpbouwPolisnummer = addStringField("OpbouwPolisnummer");
    EigenaarFieldT &OpbouwVerzekerden = addField<EigenaarFieldT>("OpbouwVerzekerden");
    DataBooleanFieldT &OpbouwPremieBox3 = addBooleanField("OpbouwPremieBox3");
    FiscaleRegelingFieldT &OpbouwFiscaleRegeling =
        addField<FiscaleRegelingFieldT>("OpbouwFiscaleRegeling");
    HerkomstKoopsomFieldT &OpbouwHerkomstKoopsom =
        addField<HerkomstKoopsomFieldT>("OpbouwHerkomstKoopsom");
    LijfrenteOverlijdenDekkingFieldT &OpbouwDekkingBijOverlijden =
        addField<LijfrenteOverlijdenDekkingFieldT>("OpbouwDekkingBijOverlijden");
    OpbouwTermijnFieldT &OpbouwTermijn = addField<OpbouwTermijnFieldT>("OpbouwTermijn");
    DataFloatFieldT &OpbouwKapitaalBijOverlijden = addFloatField("OpbouwKapitaalBijOverlijden");
    DataFloatFieldT &OpbouwPercentageBijOverlijden = addFloatField("OpbouwPercentageBijOverlijden");
    DataDateFieldT &OpbouwAankoopDatum = addDateField("OpbouwAankoopDatum");
    DataFloatFieldT &OpbouwAankoopBedrag = addFloatField("OpbouwAankoopBedrag");
    DataFloatFieldT &OpbouwAankoopPremie = addFloatField("OpbouwAankoopPremie");
    DataFloatFieldT &OpbouwAankoopRendement = addFloatField("OpbouwAankoopRendement");
    DataFloatFieldT &OpbouwGewenstProvisiebedrag = addFloatField("OpbouwGewenstProvisiebedrag");
    DataDateFieldT &OpbouwEindDatum = addDateField("OpbouwEindDatum");
    DataFloatFieldT &OpbouwEindkapitaal = addFloatField("OpbouwEindkapitaal");
    LijfrenteRekenmethodeFieldT &OpbouwRekenMethode =
        addField<LijfrenteRekenmethodeFieldT>("OpbouwRekenMethode");
    DataStringFieldT &UitkeringGUID = addStringField("UitkeringGUID");
    DataStringFieldT &UitkeringMaatschappij = addStringField("UitkeringMaatschappij");
    DataStringFieldT &UitkeringProduct = addStringField("UitkeringProduct");
    DataStringFieldT &UitkeringProductID = addStringField("UitkeringProductID");
    DataStringFieldT &UitkeringProductNaam = addStringField("UitkeringProductNaam");
    DataStringFieldT &UitkeringPolisnummer = addStringField("UitkeringPolisnummer");
    EigenaarFieldT &UitkeringVerzekerden = addField<EigenaarFieldT>("UitkeringVerzekerden");
    HerkomstKoopsomFieldT &UitkeringHerkomstKoopsom =
        addField<HerkomstKoopsomFieldT>("UitkeringHerkomstKoopsom");
    UitkeringsTermijnFieldT &UitkeringUitkeringsTermijn =
        addField<UitkeringsTermijnFieldT>("UitkeringUitkeringsTermijn");
    FiscaleRegelingFieldT &UitkeringFiscaleRegelingUitkering =
        addField<FiscaleRegelingFieldT>("UitkeringFiscaleRegelingUitkering");
    SoortLijfrenteFieldT &UitkeringSoortLijfrente =
        addField<SoortLijfrenteFieldT>("UitkeringSoortLijfrente");
    DataDateFieldT &UitkeringIngangsDatum = addDateField("UitkeringIngangsDatum");
    DataDateFieldT &UitkeringVerzekeringIngangsDatum =
        addDateField("UitkeringVerzekeringIngangsDatum");
    DataDateFieldT &UitkeringEindeDatum = addDateField("UitkeringEindeDatum");
    DataFloatFieldT &UitkeringStijging = addFloatField("UitkeringStijging");
    DataFloatFieldT &UitkeringOvergangOpClient = addFloatField("UitkeringOvergangOpClient");
    DataFloatFieldT &UitkeringOvergangOpPartner = addFloatField("UitkeringOvergangOpPartner");
    DataFloatFieldT &UitkeringBedrag = addFloatField("UitkeringBedrag");
    DataFloatFieldT &UitkeringKoopsom = addFloatField("UitkeringKoopsom");
    LijfrenteRekenmethodeFieldT &UitkeringRekenMethode =
        addField<LijfrenteRekenmethodeFieldT>("UitkeringRekenMethode");

    // A product is chosen for a phase and a chosen phase has an amount: the
    // build-up with a final capital above 0 or the payout with an amount
    // above 0.
    bool isIngevuld() const;
};

class LijfrenteOpbouwDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(LijfrenteOpbouwDataT, DataObjectT)
public:
    DataStringFieldT &ProductID = addStringField("ProductID");
    DataStringFieldT &ProductNaam = addStringField("ProductNaam");
    EigenaarFieldT &Verzekerden = addField<EigenaarFieldT>("Verzekerden");
    DataBooleanFieldT &PremieBox3 = addBooleanField("PremieBox3");
    FiscaleRegelingFieldT &FiscaleRegeling = addField<FiscaleRegelingFieldT>("FiscaleRegeling");
    HerkomstKoopsomFieldT &HerkomstKoopsom = addField<HerkomstKoopsomFieldT>("HerkomstKoopsom");
    LijfrenteOverlijdenDekkingFieldT &DekkingBijOverlijden =
        addField<LijfrenteOverlijdenDekkingFieldT>("DekkingBijOverlijden");
    OpbouwTermijnFieldT &OpbouwTermijn = addField<OpbouwTermijnFieldT>("OpbouwTermijn");
    DataFloatFieldT &KapitaalBijOverlijden = addFloatField("KapitaalBijOverlijden");
    DataFloatFieldT &PercentageBijOverlijden = addFloatField("PercentageBijOverlijden");
    DataDateFieldT &AankoopDatum = addDateField("AankoopDatum");
    DataFloatFieldT &AankoopBedrag = addFloatField("AankoopBedrag");
    DataFloatFieldT &AankoopPremie = addFloatField("AankoopPremie");
    DataFloatFieldT &AankoopRendement = addFloatField("AankoopRendement");
    DataFloatFieldT &GewenstProvisiebedrag = addFloatField("GewenstProvisiebedrag");
    DataFloatFieldT &Eindkapitaal = addFloatField("Eindkapitaal");
    DataDateFieldT &EindDatum = addDateField("EindDatum");
    LijfrenteRekenmethodeFieldT &rmOpbouw = addField<LijfrenteRekenmethodeFieldT>("rmOpbouw");
    DataStringFieldT &OpbouwProductNaam = addStringField("OpbouwProductNaam");
    DataStringFieldT &OpbouwMaatschappij = addStringField("OpbouwMaatschappij");
    DataStringFieldT &OpbouwProduct = addStringField("OpbouwProduct");
    DataStringFieldT &OpbouwPolisnummer = addStringField("OpbouwPolisnummer");
    DataBooleanFieldT &isBancair = addBooleanField("isBancair");
    DataStringFieldT &GUID = addStringField("GUID");
};

class LijfrenteUitkeringDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(LijfrenteUitkeringDataT, DataObjectT)
public:
    DataStringFieldT &ProductID = addStringField("ProductID");
    DataStringFieldT &ProductNaam = addStringField("ProductNaam");
    EigenaarFieldT &Verzekerden = addField<EigenaarFieldT>("Verzekerden");
    HerkomstKoopsomFieldT &HerkomstKoopsomUitkering =
        addField<HerkomstKoopsomFieldT>("HerkomstKoopsomUitkering");
    UitkeringsTermijnFieldT &UitkeringsTermijn =
        addField<UitkeringsTermijnFieldT>("UitkeringsTermijn");
    FiscaleRegelingFieldT &FiscaleRegelingUitkering =
        addField<FiscaleRegelingFieldT>("FiscaleRegelingUitkering");
    SoortLijfrenteFieldT &SoortLijfrente = addField<SoortLijfrenteFieldT>("SoortLijfrente");
    EigenaarFieldT &VerzekerdenUitkering = addField<EigenaarFieldT>("VerzekerdenUitkering");
    DataDateFieldT &VerzekeringIngangsDatum = addDateField("VerzekeringIngangsDatum");
    DataDateFieldT &UitkeringIngangsDatum = addDateField("UitkeringIngangsDatum");
    DataDateFieldT &UitkeringEindeDatum = addDateField("UitkeringEindeDatum");
    DataFloatFieldT &UitkeringStijging = addFloatField("UitkeringStijging");
    DataFloatFieldT &UitkeringOvergangOpClient = addFloatField("UitkeringOvergangOpClient");
    DataFloatFieldT &UitkeringOvergangOpPartner = addFloatField("UitkeringOvergangOpPartner");
    DataFloatFieldT &UitkeringBedrag = addFloatField("UitkeringBedrag");
    DataFloatFieldT &Koopsom = addFloatField("Koopsom");
    LijfrenteRekenmethodeFieldT &rmUitkering = addField<LijfrenteRekenmethodeFieldT>("rmUitkering");
    DataStringFieldT &UitkeringProductNaam = addStringField("UitkeringProductNaam");
    DataStringFieldT &UitkeringMaatschappij = addStringField("UitkeringMaatschappij");
    DataStringFieldT &UitkeringProduct = addStringField("UitkeringProduct");
    DataStringFieldT &UitkeringPolisnummer = addStringField("UitkeringPolisnummer");
    DataBooleanFieldT &isBancair = addBooleanField("isBancair");
    DataStringFieldT &GUID = addStringField("GUID");
};

class LijfrenteFieldT : public TypedObjectFieldT<LijfrenteDataT, "LijfrenteFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    LijfrenteDataT &getLijfrente() { return getObject(); }
    const LijfrenteDataT &getLijfrente() const { return getObject(); }
};

using LijfrenteArrayFieldT = GrowingListFieldT<LijfrenteDataT, "LijfrenteArrayFieldT">;
using LijfrenteOpbouwFieldT = TypedObjectFieldT<LijfrenteOpbouwDataT, "LijfrenteOpbouwFieldT">;
using LijfrenteUitkeringFieldT =
    TypedObjectFieldT<LijfrenteUitkeringDataT, "LijfrenteUitkeringFieldT">;
using LijfrenteOpbouwArrayFieldT =
    FixedListFieldT<LijfrenteOpbouwDataT, "LijfrenteOpbouwArrayFieldT">;
using LijfrenteUitkeringArrayFieldT =
    FixedListFieldT<LijfrenteUitkeringDataT, "LijfrenteUitkeringArrayFieldT">;
