#pragma once

// The mixed insurance: a capital policy that pays a sum at the end of its
// term and usually a sum on death (endowment, savings policy, bank savings
// product or investment-linked policy). Advised with a loan part, or an
// existing policy of the client that is continued, brought in or stopped.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/InsuranceFields.h"
#include "core/catalogue/SavingsInvestmentFields.h"
#include "model/HDNEnums.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelSupport.h"

class HerstelAdviesItemDataT; // ModelHerstelAdvies.h
using HerstelAdviesArrayFieldT =
    FixedListFieldT<HerstelAdviesItemDataT, "HerstelAdviesArrayFieldT">;

class GemengdeVerzekeringDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(GemengdeVerzekeringDataT, DataObjectT)
public:
    // Defined with the restoration-advice classes, which hold policies too.
    GemengdeVerzekeringDataT();

    VerzekeringUitgangssituatieFieldT &UitgangsSituatie =
        addField<VerzekeringUitgangssituatieFieldT>("UitgangsSituatie");
    DataStringFieldT &Product = addStringField("Product");
    DataPercentageFieldT &Rendement = addPercentageField("Rendement");
    DataBooleanFieldT &RendementNotDefault = addBooleanField("RendementNotDefault");
    DataFloatFieldT &KapitaalBijLeven = addFloatField("KapitaalBijLeven");
    DataFloatFieldT &DoelKapitaal = addFloatField("DoelKapitaal");
    DataIntegerFieldT &Looptijd = addIntegerField("Looptijd");
    DataIntegerFieldT &LooptijdPremie = addIntegerField("LooptijdPremie");
    DataIntegerFieldT &LooptijdInMnd = addIntegerField("LooptijdInMnd");
    DataIntegerFieldT &LooptijdPremieInMnd = addIntegerField("LooptijdPremieInMnd");
    DataBooleanFieldT &PremievrijstellingAOClient = addBooleanField("PremievrijstellingAOClient");
    DataBooleanFieldT &PremievrijstellingAOPartner = addBooleanField("PremievrijstellingAOPartner");
    DataBooleanFieldT &PolisLooptdoorNaOverlijdenClient =
        addBooleanField("PolisLooptdoorNaOverlijdenClient");
    DataBooleanFieldT &PolisLooptdoorNaOverlijdenPartner =
        addBooleanField("PolisLooptdoorNaOverlijdenPartner");
    DataBooleanFieldT &PolislooptdoorNaEerststervende =
        addBooleanField("PolislooptdoorNaEerststervende");
    BBBeroepsKlasseFieldT &BeroepsklasseClient =
        addField<BBBeroepsKlasseFieldT>("BeroepsklasseClient");
    BBBeroepsKlasseFieldT &BeroepsklassePartner =
        addField<BBBeroepsKlasseFieldT>("BeroepsklassePartner");
    EigenaarFieldT &Verzekerden = addField<EigenaarFieldT>("Verzekerden");
    EigenaarFieldT &Verzekeringnemers = addField<EigenaarFieldT>("Verzekeringnemers");
    DataStringFieldT &DekkingsmethodeClient = addStringField("DekkingsmethodeClient");
    DataStringFieldT &DekkingsmethodePartner = addStringField("DekkingsmethodePartner");
    DataFloatFieldT &BedragClient = addFloatField("BedragClient");
    DataFloatFieldT &BedragPartner = addFloatField("BedragPartner");
    DataFloatFieldT &BedragClientDaaltNaar = addFloatField("BedragClientDaaltNaar");
    DataFloatFieldT &BedragPartnerDaaltNaar = addFloatField("BedragPartnerDaaltNaar");
    DataPercentageFieldT &PercentageClient = addPercentageField("PercentageClient");
    DataPercentageFieldT &PercentagePartner = addPercentageField("PercentagePartner");
    FiscaleBehandelingKVFieldT &FiscaleBehandeling =
        addField<FiscaleBehandelingKVFieldT>("FiscaleBehandeling");
    DataFloatFieldT &Premie = addFloatField("Premie");
    TermijnFieldT &Termijn = addField<TermijnFieldT>("Termijn");
    TermijnFieldT &TermijnHoog = addField<TermijnFieldT>("TermijnHoog");
    DataFloatFieldT &Aanvangsstorting = addFloatField("Aanvangsstorting");
    DataBooleanFieldT &HoogLaag = addBooleanField("HoogLaag");
    DataFloatFieldT &PremieHoog = addFloatField("PremieHoog");
    DataIntegerFieldT &AantalHoog = addIntegerField("AantalHoog");
    DataFloatFieldT &HoogLaagVerhouding = addFloatField("HoogLaagVerhouding");
    DataBooleanFieldT &Premiedemper = addBooleanField("Premiedemper");
    DataBooleanFieldT &AutoBeleggingWissel = addBooleanField("AutoBeleggingWissel");
    DataBooleanFieldT &Premiedepot = addBooleanField("Premiedepot");
    DataFloatFieldT &Depotbedrag = addFloatField("Depotbedrag");
    DepotTypeFieldT &DepotType = addField<DepotTypeFieldT>("DepotType");
    DataFloatFieldT &Depotpremie = addFloatField("Depotpremie");
    DataPercentageFieldT &Depotrente = addPercentageField("Depotrente");
    DataIntegerFieldT &Depotduur = addIntegerField("Depotduur");
    FondsArrayFieldT &Fondskeuze = addField<FondsArrayFieldT>("Fondskeuze");
    DataStringFieldT &VrijeProduktnaam = addStringField("VrijeProduktnaam");
    DataStringFieldT &VrijeMaatschappijNaam = addStringField("VrijeMaatschappijNaam");
    DataFloatFieldT &GarantieKapitaal = addFloatField("GarantieKapitaal");
    DataStringFieldT &BestaandePolisNummer = addStringField("BestaandePolisNummer");
    DataDateFieldT &BestaandePolisDatum = addDateField("BestaandePolisDatum");
    DataFloatFieldT &BestaandePolisGeschatDoelvermogen =
        addFloatField("BestaandePolisGeschatDoelvermogen");
    DataBooleanFieldT &BestaandePolisOvergenomenvanJaaroverzicht =
        addBooleanField("BestaandePolisOvergenomenvanJaaroverzicht");
    DataFloatFieldT &BestaandePolisMaxIngelegdeJaarpremie =
        addFloatField("BestaandePolisMaxIngelegdeJaarpremie");
    DataFloatFieldT &BestaandePolisMinIngelegdeJaarpremie =
        addFloatField("BestaandePolisMinIngelegdeJaarpremie");
    DataStringFieldT &BestaandePolisFondsNaam1 = addStringField("BestaandePolisFondsNaam1");
    DataStringFieldT &BestaandePolisFondsNaam2 = addStringField("BestaandePolisFondsNaam2");
    DataStringFieldT &BestaandePolisFondsNaam3 = addStringField("BestaandePolisFondsNaam3");
    DataStringFieldT &BestaandePolisFondsNaam4 = addStringField("BestaandePolisFondsNaam4");
    DataIntegerFieldT &BestaandePolisFondsPerc1 = addIntegerField("BestaandePolisFondsPerc1");
    DataIntegerFieldT &BestaandePolisFondsPerc2 = addIntegerField("BestaandePolisFondsPerc2");
    DataIntegerFieldT &BestaandePolisFondsPerc3 = addIntegerField("BestaandePolisFondsPerc3");
    DataIntegerFieldT &BestaandePolisFondsPerc4 = addIntegerField("BestaandePolisFondsPerc4");
    DataIntegerFieldT &BestaandOrigineleLooptijd = addIntegerField("BestaandOrigineleLooptijd");
    DataIntegerFieldT &BestaandOrigineleLooptijdInMnd =
        addIntegerField("BestaandOrigineleLooptijdInMnd");
    DataBooleanFieldT &BedrijfsSparen = addBooleanField("BedrijfsSparen");
    DataBooleanFieldT &InbrengInNieuweContructie = addBooleanField("InbrengInNieuweContructie");
    DataBooleanFieldT &VoortzettenInNieuweConstructie =
        addBooleanField("VoortzettenInNieuweConstructie");
    DataFloatFieldT &BestaandePolisWaarde = addFloatField("BestaandePolisWaarde");
    DataBooleanFieldT &jaarSubstitutieClient = addBooleanField("jaarSubstitutieClient");
    DataBooleanFieldT &jaarSubstitutiePartner = addBooleanField("jaarSubstitutiePartner");
    DataFloatFieldT &HypotheekBedragBox1 = addFloatField("HypotheekBedragBox1");
    DataFloatFieldT &HypotheekBedragBox3 = addFloatField("HypotheekBedragBox3");
    DataFloatFieldT &HypotheekRente = addFloatField("HypotheekRente");
    DataStringFieldT &Subproduct = addStringField("Subproduct");
    DataIntegerFieldT &VermogensdeelClient = addIntegerField("VermogensdeelClient");
    DataFloatFieldT &MaxOVRbedrag = addFloatField("MaxOVRbedrag");
    ExtraStortingenFieldT &ExtraStortingen = addField<ExtraStortingenFieldT>("ExtraStortingen");
    BeleggingProfielFieldT &BeleggingProfiel = addField<BeleggingProfielFieldT>("BeleggingProfiel");
    DataStringFieldT &AntwoordenRisicoProfiel = addStringField("AntwoordenRisicoProfiel");
    DataStringFieldT &BeleggingsProfielID = addStringField("BeleggingsProfielID");
    PremieSplitsingFieldT &PremieSplitsing = addField<PremieSplitsingFieldT>("PremieSplitsing");
    DataFloatFieldT &Spaarkapitaal = addFloatField("Spaarkapitaal");
    DataFloatFieldT &SpaarRisicoBedrag = addFloatField("SpaarRisicoBedrag");
    DataFloatFieldT &Spaarrente = addFloatField("Spaarrente");
    DataFloatFieldT &SpaarKoopsomdeel = addFloatField("SpaarKoopsomdeel");
    WinstdelingFieldT &Winstdeling = addField<WinstdelingFieldT>("Winstdeling");
    DataFloatFieldT &WinstdelingPct = addFloatField("WinstdelingPct");
    DataBooleanFieldT &SomWinstBijOverlijden = addBooleanField("SomWinstBijOverlijden");
    DataBooleanFieldT &VasteWinstBijOverlijden = addBooleanField("VasteWinstBijOverlijden");
    DataBooleanFieldT &LeenbedragBijOverlijden = addBooleanField("LeenbedragBijOverlijden");
    DataBooleanFieldT &IsBankspaar = addBooleanField("IsBankspaar");
    DataBooleanFieldT &HDNLevenaanvraag = addBooleanField("HDNLevenaanvraag");
    DataStringFieldT &HeaderHDNLevenaanvraag = addStringField("HeaderHDNLevenaanvraag");
    SoortAanvraagTypeFieldT &HDNSoortAanvraag =
        addField<SoortAanvraagTypeFieldT>("HDNSoortAanvraag");
    DataBooleanFieldT &HDNLXLopendePolisJN = addBooleanField("HDNLXLopendePolisJN");
    DataStringFieldT &HDNLXNaamPolis1 = addStringField("HDNLXNaamPolis1");
    DataStringFieldT &HDNLXNaamPolis2 = addStringField("HDNLXNaamPolis2");
    DataStringFieldT &HDNLXPolisnummer1 = addStringField("HDNLXPolisnummer1");
    DataStringFieldT &HDNLXPolisnummer2 = addStringField("HDNLXPolisnummer2");
    DataBooleanFieldT &HDNLXExtranetMijnREAAL = addBooleanField("HDNLXExtranetMijnREAAL");
    HDNStatusFieldT &HDNStatusGemVerz = addField<HDNStatusFieldT>("HDNStatusGemVerz");
    DataDateTimeFieldT &HDNGemVerzVerzenddatum = addDateTimeField("HDNGemVerzVerzenddatum");
    DataIntegerFieldT &HDNLXGemAanvraagVersieNr = addIntegerField("HDNLXGemAanvraagVersieNr");
    DataLinkFieldOfT<GemengdeVerzekeringDataT> &Linked =
        addLinkField<GemengdeVerzekeringDataT>("Linked");
    KoppelingBestaandFieldT &BestaandePolisVerwerking =
        addField<KoppelingBestaandFieldT>("BestaandePolisVerwerking");
    DataFloatFieldT &BestaandePolisAfkoopwaarde = addFloatField("BestaandePolisAfkoopwaarde");
    DataBooleanFieldT &AfkoopwaardeDoorVoortzetting =
        addBooleanField("AfkoopwaardeDoorVoortzetting");
    DataStringFieldT &VrijeProduktcode = addStringField("VrijeProduktcode");
    DataBooleanFieldT &GekoppeldAanConstructie = addBooleanField("GekoppeldAanConstructie");
    DataBooleanFieldT &GekoppeldeBestaandeVerzekering =
        addBooleanField("GekoppeldeBestaandeVerzekering");
    DataFloatFieldT &Garantiekapitaalgedeelte = addFloatField("Garantiekapitaalgedeelte");
    DataFloatFieldT &BestaandNettoRendement = addFloatField("BestaandNettoRendement");
    DataFloatFieldT &BestaandBrutoRendement = addFloatField("BestaandBrutoRendement");
    DataFloatFieldT &PremieRisicodeelClient = addFloatField("PremieRisicodeelClient");
    DataFloatFieldT &PremieRisicodeelPartner = addFloatField("PremieRisicodeelPartner");
    DataFloatFieldT &reedsGedektKapitaal = addFloatField("reedsGedektKapitaal");
    DataFloatFieldT &DepotPremieHoog = addFloatField("DepotPremieHoog");
    DataIntegerFieldT &DepotDuurHoog = addIntegerField("DepotDuurHoog");
    DataFloatFieldT &RisicoDeelSpaarPremie = addFloatField("RisicoDeelSpaarPremie");
    DataFloatFieldT &SpaarPremieNa1rvp = addFloatField("SpaarPremieNa1rvp");
    DataDateFieldT &DatumAfloop1rvp = addDateField("DatumAfloop1rvp");
    DataBooleanFieldT &Gebruik1rvp = addBooleanField("Gebruik1rvp");
    DataBooleanFieldT &SpaarPremieNa1rvpNotDefault = addBooleanField("SpaarPremieNa1rvpNotDefault");
    DataBooleanFieldT &BestaandePolisNietVerpand = addBooleanField("BestaandePolisNietVerpand");
    DataStringFieldT &BestaandePolisVerpandAanLeningdeel =
        addStringField("BestaandePolisVerpandAanLeningdeel");
    DataFloatFieldT &BestaandeCumulatievePremie = addFloatField("BestaandeCumulatievePremie");
    DataFloatFieldT &BestaandeBedragBetaaldLopendJaar =
        addFloatField("BestaandeBedragBetaaldLopendJaar");
    DataStringFieldT &BestaandeMaatschappijNaam = addStringField("BestaandeMaatschappijNaam");
    DataStringFieldT &BestaandeProduktnaam = addStringField("BestaandeProduktnaam");
    DataFloatFieldT &BestaandeLopendeDekkingClient = addFloatField("BestaandeLopendeDekkingClient");
    DataFloatFieldT &BestaandeLopendeDekkingPartner =
        addFloatField("BestaandeLopendeDekkingPartner");
    DataBooleanFieldT &BestaandeSpaarIsBancair = addBooleanField("BestaandeSpaarIsBancair");
    DataFloatFieldT &BestaandePolisDoelvermogen = addFloatField("BestaandePolisDoelvermogen");
    HerstelAdviesArrayFieldT &HerstelAdvies = addField<HerstelAdviesArrayFieldT>("HerstelAdvies");

    // No product chosen.
    bool isLeeg() const { return Product.getValue().isEmpty(); }
    // Premie times the payments per year of Termijn; 0 for a single payment,
    // premium-free and unknown terms.
    double getPremiePerJaar() const;
    // The same yearly premium under the name the maximum-mortgage reader uses.
    double getJaarpremie() const { return getPremiePerJaar(); }
    // Premie as a monthly amount (four-weekly: times 13 / 12); 0 for a single
    // payment, premium-free and unknown terms.
    double getPremiePerMaand() const;
    // Continued unchanged and linked to existing loan part 1 to 4.
    bool isGekoppeldAanBestaandLeningdeel() const;
    // Subproduct from its 4th character, at most 20 characters, trimmed.
    QString getSubproductNaam() const;
    // The yearly return in percent at which the premiums reach
    // KapitaalBijLeven; 6 when no return reaches it.
    double getBenodigdRendement() const;

    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;
};

// The policy a Linked field pairs with, or none; setting none unlinks.
GemengdeVerzekeringDataT *
getGekoppeldePolis(const DataLinkFieldOfT<GemengdeVerzekeringDataT> &aLink);
void setGekoppeldePolis(DataLinkFieldOfT<GemengdeVerzekeringDataT> &aLink,
                        GemengdeVerzekeringDataT *aPolis);

using GemengdeVerzekeringArrayFieldT =
    GrowingListFieldT<GemengdeVerzekeringDataT, "GemengdeVerzekeringArrayFieldT">;

class GemengdeVerzekeringItemFieldT
    : public TypedObjectFieldT<GemengdeVerzekeringDataT, "GemengdeVerzekeringItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    GemengdeVerzekeringDataT &getGemengdeVerzekering() { return getObject(); }
    const GemengdeVerzekeringDataT &getGemengdeVerzekering() const { return getObject(); }
};

// The restoration advice holds policies itself, so it is complete only after
// the policy classes; users of the policy's HerstelAdvies list get it here.
#include "model/ModelHerstelAdvies.h"
