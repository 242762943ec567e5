#pragma once

// Investment accounts (an advised new account, or an existing one that is
// continued or brought into the new construction), their deposit and
// withdrawal records, which mixed policies use too, and the chosen funds of
// an account or policy.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/InsuranceFields.h"
#include "core/catalogue/SavingsInvestmentFields.h"
#include "model/ModelSupport.h"

#include <memory>
#include <optional>

// The names of products by their identifier in the product database; the
// product layer installs the real one. Without one a fund's caption in a
// comparison is its identifier.
class ProductNaamBronT
{
public:
    virtual ~ProductNaamBronT() = default;
    virtual QString getProductNaam(const QString &aProductId) const = 0;
};
void SetProductNaamBron(std::shared_ptr<const ProductNaamBronT> aBron);
QString GetProductNaam(const QString &aProductId);

// One deposit into or withdrawal from an account or policy. Termijn 0 is a
// single payment on BeginDatum; any other term repeats from BeginDatum to
// EindDatum.
class ExtraStortingDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(ExtraStortingDataT, DataObjectT)
public:
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    OpnameStortingFieldT &OpnameStorting = addField<OpnameStortingFieldT>("OpnameStorting");
    DataDateFieldT &BeginDatum = addDateField("BeginDatum");
    DataDateFieldT &EindDatum = addDateField("EindDatum");
    DataFloatFieldT &Bedrag = addFloatField("Bedrag");
    TermijnFieldT &Termijn = addField<TermijnFieldT>("Termijn");
    DataLinkFieldOfT<DataObjectT> &OpnameStortingObject =
        addLinkField<DataObjectT>("OpnameStortingObject");

    // Bedrag times the payments per year of Termijn; 0 for a single payment,
    // premium-free and unknown terms.
    double getBedragPerJaar() const;
};

class ExtraStortingenFieldT : public FixedListFieldT<ExtraStortingDataT, "ExtraStortingenFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;

    ExtraStortingDataT &getExtraStortingen(int anIndex) { return getObjects(anIndex); }
    const ExtraStortingDataT &getExtraStortingen(int anIndex) const { return getObjects(anIndex); }

    // Records are compared pairwise by position; lists of different lengths
    // differ (with a list: an entry with the last record of the longer one).
    bool differs(const DataFieldT &anOther, DataDiffListT *aList) const override;
};

// One chosen fund: its product identifier and its share in whole percent.
class FondsDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(FondsDataT, DataObjectT)
public:
    DataStringFieldT &FondsId = addStringField("FondsId");
    DataIntegerFieldT &Verdeling = addIntegerField("Verdeling");

    // Only the share is compared; a difference is reported under a caption
    // with the fund's product name.
    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;
};

// Funds are matched by FondsId, not by position.
class FondsArrayFieldT : public FixedListFieldT<FondsDataT, "FondsArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    bool differs(const DataFieldT &anOther, DataDiffListT *aList) const override;
};

// The deposit amounts and terms as the page of an account holds them. An
// empty value is an amount or term the page does not offer: it is not read,
// and the account fills in only what it has.
struct StortingInvoerT
{
    std::optional<double> Aanvangsstorting;
    std::optional<double> PeriodiekeStorting;
    std::optional<double> PeriodiekeOnttrekking;
    std::optional<double> StortingAfkoopwaarde;
    std::optional<int> StortingTermijn;
    std::optional<int> OnttrekkingTermijn;
};

class BeleggingsrekeningDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(BeleggingsrekeningDataT, DataObjectT)
public:
    BeleggingsrekeningDataT();

    DataStringFieldT &Product = addStringField("Product");
    EigenaarFieldT &Eigenaar = addField<EigenaarFieldT>("Eigenaar");
    SoortBeleggenFieldT &Soort = addField<SoortBeleggenFieldT>("Soort");
    DataPercentageFieldT &Dividend = addPercentageField("Dividend");
    DataPercentageFieldT &Rente = addPercentageField("Rente");
    DataPercentageFieldT &StockDividend = addPercentageField("StockDividend");
    DataBooleanFieldT &StockdividendBelast = addBooleanField("StockdividendBelast");
    DataPercentageFieldT &Koerswinst = addPercentageField("Koerswinst");
    DataBooleanFieldT &DividendHerbeleggen = addBooleanField("DividendHerbeleggen");
    DataBooleanFieldT &AankoopkostenHerbeleggen = addBooleanField("AankoopkostenHerbeleggen");
    DataPercentageFieldT &Aankoopkosten = addPercentageField("Aankoopkosten");
    DataPercentageFieldT &Verkoopkosten = addPercentageField("Verkoopkosten");
    DataPercentageFieldT &JaarlijkseKosten = addPercentageField("JaarlijkseKosten");
    DataFloatFieldT &Einddoel = addFloatField("Einddoel");
    DataIntegerFieldT &Looptijd = addIntegerField("Looptijd");
    DataIntegerFieldT &LooptijdInMnd = addIntegerField("LooptijdInMnd");
    DataStringFieldT &RisicoProfielGekozen = addStringField("RisicoProfielGekozen");
    DataStringFieldT &AntwoordenRisicoProfiel = addStringField("AntwoordenRisicoProfiel");
    DataStringFieldT &RisicoProfielWizard = addStringField("RisicoProfielWizard");
    DataFloatFieldT &Aanvangststorting = addFloatField("Aanvangststorting");
    DataFloatFieldT &MinimaalDoelKapitaal = addFloatField("MinimaalDoelKapitaal");
    ExtraStortingenFieldT &ExtraStortingen = addField<ExtraStortingenFieldT>("ExtraStortingen");
    BeleggingProfielFieldT &BeleggingProfiel = addField<BeleggingProfielFieldT>("BeleggingProfiel");
    DataFloatFieldT &ProvisieAanvangsstorting = addFloatField("ProvisieAanvangsstorting");
    DataStringFieldT &BeleggingsProfielID = addStringField("BeleggingsProfielID");
    VerzekeringUitgangssituatieFieldT &UitgangsSituatie =
        addField<VerzekeringUitgangssituatieFieldT>("UitgangsSituatie");
    ING_VPHfondsenFieldT &Fondskeuze = addField<ING_VPHfondsenFieldT>("Fondskeuze");
    DataFloatFieldT &StortingPerTermijn = addFloatField("StortingPerTermijn");
    TermijnFieldT &StortingTermijn = addField<TermijnFieldT>("StortingTermijn");
    DataFloatFieldT &OnttrekkingPerTermijn = addFloatField("OnttrekkingPerTermijn");
    TermijnFieldT &OnttrekkingTermijn = addField<TermijnFieldT>("OnttrekkingTermijn");
    DataDateFieldT &IngangsDatum = addDateField("IngangsDatum");
    DataFloatFieldT &OpalInlegEWR = addFloatField("OpalInlegEWR");
    DataFloatFieldT &OpalInlegVVM = addFloatField("OpalInlegVVM");
    DataStringFieldT &OpalProfiel = addStringField("OpalProfiel");
    DataBooleanFieldT &GiroIsVerstuurd = addBooleanField("GiroIsVerstuurd");
    DataIntegerFieldT &AegonRisicoKlasse = addIntegerField("AegonRisicoKlasse");
    BeleggingProfielFieldT &BeleggingProfielGekozen =
        addField<BeleggingProfielFieldT>("BeleggingProfielGekozen");
    DataBooleanFieldT &isBEW = addBooleanField("isBEW");
    DataStringFieldT &OpalProjectData = addStringField("OpalProjectData");
    DataStringFieldT &OpalResultData = addStringField("OpalResultData");
    FondsArrayFieldT &Fondsenkeuze = addField<FondsArrayFieldT>("Fondsenkeuze");
    FondsArrayFieldT &FondsenkeuzeAanvang = addField<FondsArrayFieldT>("FondsenkeuzeAanvang");
    BeleggingProfielFieldT &EigenBeleggingProfiel =
        addField<BeleggingProfielFieldT>("EigenBeleggingProfiel");
    DataStringFieldT &VrijeMaatschappijNaam = addStringField("VrijeMaatschappijNaam");
    DataStringFieldT &VrijeProductNaam = addStringField("VrijeProductNaam");
    DataStringFieldT &BestaandRekeningNummer = addStringField("BestaandRekeningNummer");
    DataDateFieldT &BestaandePolisDatum = addDateField("BestaandePolisDatum");
    DataFloatFieldT &BestaandePolisWaarde = addFloatField("BestaandePolisWaarde");
    DataFloatFieldT &BestaandePolisGeschatDoelvermogen =
        addFloatField("BestaandePolisGeschatDoelvermogen");
    DataBooleanFieldT &BestaandePolisOvergenomenvanJaaroverzicht =
        addBooleanField("BestaandePolisOvergenomenvanJaaroverzicht");
    DataFloatFieldT &BestaandePolisMaxIngelegdeJaarpremie =
        addFloatField("BestaandePolisMaxIngelegdeJaarpremie");
    DataFloatFieldT &BestaandePolisMinIngelegdeJaarpremie =
        addFloatField("BestaandePolisMinIngelegdeJaarpremie");
    FiscaleBehandelingKVFieldT &FiscaleBehandeling =
        addField<FiscaleBehandelingKVFieldT>("FiscaleBehandeling");
    DataBooleanFieldT &VoortzettenInNieuweConstructie =
        addBooleanField("VoortzettenInNieuweConstructie");
    DataBooleanFieldT &BestaandeRekening1Ingebracht =
        addBooleanField("BestaandeRekening1Ingebracht");
    DataBooleanFieldT &BestaandeRekening2Ingebracht =
        addBooleanField("BestaandeRekening2Ingebracht");
    DataBooleanFieldT &BestaandeRekening3Ingebracht =
        addBooleanField("BestaandeRekening3Ingebracht");
    DataFloatFieldT &IngebrachtVermogen = addFloatField("IngebrachtVermogen");
    KoppelingBestaandFieldT &BestaandeRekeningVerwerking =
        addField<KoppelingBestaandFieldT>("BestaandeRekeningVerwerking");
    DataBooleanFieldT &GekoppeldAanConstructie = addBooleanField("GekoppeldAanConstructie");
    DataBooleanFieldT &GekoppeldeBestaandeRekening = addBooleanField("GekoppeldeBestaandeRekening");
    DataStringFieldT &BestaandeRekeningFondsNaam1 = addStringField("BestaandeRekeningFondsNaam1");
    DataStringFieldT &BestaandeRekeningFondsNaam2 = addStringField("BestaandeRekeningFondsNaam2");
    DataStringFieldT &BestaandeRekeningFondsNaam3 = addStringField("BestaandeRekeningFondsNaam3");
    DataStringFieldT &BestaandeRekeningFondsNaam4 = addStringField("BestaandeRekeningFondsNaam4");
    DataIntegerFieldT &BestaandeRekeningFondsPerc1 = addIntegerField("BestaandeRekeningFondsPerc1");
    DataIntegerFieldT &BestaandeRekeningFondsPerc2 = addIntegerField("BestaandeRekeningFondsPerc2");
    DataIntegerFieldT &BestaandeRekeningFondsPerc3 = addIntegerField("BestaandeRekeningFondsPerc3");
    DataIntegerFieldT &BestaandeRekeningFondsPerc4 = addIntegerField("BestaandeRekeningFondsPerc4");
    DataFloatFieldT &BestaandNettoRendement = addFloatField("BestaandNettoRendement");
    DataFloatFieldT &BestaandBrutoRendement = addFloatField("BestaandBrutoRendement");
    DataIntegerFieldT &BestaandOrigineleLooptijd = addIntegerField("BestaandOrigineleLooptijd");
    DataIntegerFieldT &BestaandOrigineleLooptijdInMnd =
        addIntegerField("BestaandOrigineleLooptijdInMnd");
    DataBooleanFieldT &BestaandePolisNietVerpand = addBooleanField("BestaandePolisNietVerpand");
    DataStringFieldT &BestaandePolisVerpandAanLeningdeel =
        addStringField("BestaandePolisVerpandAanLeningdeel");

    // No product chosen.
    bool isLeeg() const;
    // The yearly rate when Rente is compounded monthly, in percent.
    double getEffectieveRente() const;
    // Dividend + Koerswinst + StockDividend + Rente - JaarlijkseKosten.
    double getNettoRendement() const;
    // The first single deposit that is not the interest-discount deposit of
    // an insurer's account calculation; 0 when there is none.
    double getAanvangsstorting() const;
    // The first periodic deposit (a term other than single and premium-free);
    // its term goes to aTermijn. 0, aTermijn untouched, when there is none.
    double getPeriodiekeStorting(int &aTermijn) const;
    // The yearly return in percent at which the periodic deposit reaches
    // Einddoel over the term; 6 when no return reaches it.
    double getBenodigdRendement() const;
    // aNaarPagina false: the page's amounts become the mutation records and
    // the plain deposit fields are emptied. True: the fields and records are
    // shown on the page; more than one record of a kind is warned about.
    void verwerkMutaties(bool aNaarPagina, StortingInvoerT &aPagina);

    bool differs(const DataObjectT &anOther, DataDiffListT *aList) const override;

    // The description of the deposit that an insurer's interest-discount
    // account calculation adds; it is no initial deposit of the client.
    static QString rentekortingOmschrijving()
    {
        return QStringLiteral("Storting voor Rentekorting");
    }

private:
    void mutatiesVanPagina(const StortingInvoerT &aPagina);
    void mutatiesNaarPagina(StortingInvoerT &aPagina) const;
};

using BeleggingsrekeningArrayFieldT =
    GrowingListFieldT<BeleggingsrekeningDataT, "BeleggingsrekeningArrayFieldT">;

class BeleggingsrekeningItemFieldT
    : public TypedObjectFieldT<BeleggingsrekeningDataT, "BeleggingsrekeningItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    BeleggingsrekeningDataT &getBeleggingsrekening() { return getObject(); }
    const BeleggingsrekeningDataT &getBeleggingsrekening() const { return getObject(); }
};
