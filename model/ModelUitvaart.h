#pragma once

// The funeral insurance of a dossier: the funeral-cost calculation
// (UitvaartDataT), a funeral policy (UitvaartVerzekeringDataT) and one
// insured person of a policy (UitvaartDekkingPerVerzekerdeDataT). The
// calculation hangs under a mortgage calculation (its Uitvaart) or under a
// policy (its UitvaartCalculator); policies hang under the separate products
// and under a follow-up item.

#include "core/base/Clock.h"
#include "core/base/Types.h"
#include "core/catalogue/PersonFields.h"
#include "core/catalogue/UitvaartFields.h"
#include "core/catalogue/UitvaartKostenFields.h"
#include "model/ModelSupport.h"

// The age at which the Yarden premiums price someone: whole years and the
// calendar months since the last birthday (days ignored), raised by the rule
// of the kind of premium.
struct YardenLeeftijdT
{
    int jaren = 0;
    int maanden = 0;

    enum class SoortT
    {
        Koopsom,  // 7 months or more count as the next year
        PerJaar,  // more than 6 months count as the next year
        PerMaand, // only a full 12 months count as the next year
    };

    static YardenLeeftijdT op(TDateTime aGeboortedatum, TDateTime aNu, SoortT aSoort);
};

// The funeral-cost calculation: one chosen value per cost list, the
// subtotals and total, the Yarden health answers and premium choice.
class UitvaartDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(UitvaartDataT, DataObjectT)
public:
    DataFloatFieldT &HuidigeUitvaartpremie = addFloatField("HuidigeUitvaartpremie");
    // The total cost; the capital of the Yarden premiums.
    DataFloatFieldT &Grafkosten = addFloatField("Grafkosten");
    UitvaartTypeFieldT &UitvaartType = addField<UitvaartTypeFieldT>("UitvaartType");
    UitvaartKeuzeFieldT &UitvaartKeuze = addField<UitvaartKeuzeFieldT>("UitvaartKeuze");
    DuurGrafrechtFieldT &DuurGrafrecht = addField<DuurGrafrechtFieldT>("DuurGrafrecht");
    OnderhoudGrafFieldT &OnderhoudGraf = addField<OnderhoudGrafFieldT>("OnderhoudGraf");
    OpbaringFieldT &Opbaring = addField<OpbaringFieldT>("Opbaring");
    ConsumptiesCondoleanceFieldT &ConsumptiesCondoleance =
        addField<ConsumptiesCondoleanceFieldT>("ConsumptiesCondoleance");
    AantalPersonenFieldT &AantalPersonen = addField<AantalPersonenFieldT>("AantalPersonen");
    AantalRouwkaartenFieldT &AantalRouwkaarten =
        addField<AantalRouwkaartenFieldT>("AantalRouwkaarten");
    ToeslagRouwkaartenFieldT &ToeslagRouwkaarten =
        addField<ToeslagRouwkaartenFieldT>("ToeslagRouwkaarten");
    AdvertentiesFieldT &Advertenties = addField<AdvertentiesFieldT>("Advertenties");
    DankbetuigingenFieldT &Dankbetuigingen = addField<DankbetuigingenFieldT>("Dankbetuigingen");
    UitvoeringKistFieldT &UitvoeringKist = addField<UitvoeringKistFieldT>("UitvoeringKist");
    LijkwadeFieldT &Lijkwade = addField<LijkwadeFieldT>("Lijkwade");
    ExtraFieldT &Extra = addField<ExtraFieldT>("Extra");
    BloemenbijdekistFieldT &Bloemenbijdekist = addField<BloemenbijdekistFieldT>("Bloemenbijdekist");
    RouwautoFieldT &Rouwauto = addField<RouwautoFieldT>("Rouwauto");
    VolgautoFieldT &Volgauto = addField<VolgautoFieldT>("Volgauto");
    DataIntegerFieldT &AantalVolgautoos = addIntegerField("AantalVolgautoos");
    SpeciaalVervoerFieldT &SpeciaalVervoer = addField<SpeciaalVervoerFieldT>("SpeciaalVervoer");
    PlechtigheidFieldT &Plechtigheid = addField<PlechtigheidFieldT>("Plechtigheid");
    ConsumptiesFieldT &Consumpties = addField<ConsumptiesFieldT>("Consumpties");
    VerstrooiingFieldT &Verstrooiing = addField<VerstrooiingFieldT>("Verstrooiing");
    NagedachtenisFieldT &Nagedachtenis = addField<NagedachtenisFieldT>("Nagedachtenis");
    PersoonlijkeHerinneringFieldT &PersoonlijkeHerinnering =
        addField<PersoonlijkeHerinneringFieldT>("PersoonlijkeHerinnering");
    BijzettingvandeasFieldT &Bijzettingvandeas =
        addField<BijzettingvandeasFieldT>("Bijzettingvandeas");
    GedenktekenFieldT &Gedenkteken = addField<GedenktekenFieldT>("Gedenkteken");
    BuitenlandsTransportFieldT &BuitenlandsTransport =
        addField<BuitenlandsTransportFieldT>("BuitenlandsTransport");
    AfscheidsceremonieFieldT &Afscheidsceremonie =
        addField<AfscheidsceremonieFieldT>("Afscheidsceremonie");
    RitueleBewassingFieldT &RitueleBewassing = addField<RitueleBewassingFieldT>("RitueleBewassing");
    AflegVerenigingFieldT &Aflegvereniging = addField<AflegVerenigingFieldT>("Aflegvereniging");
    RitueleAttributenFieldT &RitueleAttributen =
        addField<RitueleAttributenFieldT>("RitueleAttributen");
    SurinaamseRadioFieldT &SurinaamseRadio = addField<SurinaamseRadioFieldT>("SurinaamseRadio");
    VervoerBuitenlandFieldT &VervoerBuitenland =
        addField<VervoerBuitenlandFieldT>("VervoerBuitenland");
    BekistingMoslimgrafFieldT &BekistingMoslimgraf =
        addField<BekistingMoslimgrafFieldT>("BekistingMoslimgraf");
    DataFloatFieldT &GrafMeerkosten = addFloatField("GrafMeerkosten");
    CondoleanceBoxFieldT &CondoleanceBox = addField<CondoleanceBoxFieldT>("CondoleanceBox");
    // The cemetery as shown: its text, three blanks and the grave cost in brackets.
    DataStringFieldT &UitvaartGemeente = addStringField("UitvaartGemeente");
    JaNeeFieldT &Specialist = addField<JaNeeFieldT>("Specialist");
    JaNeeFieldT &Kanker = addField<JaNeeFieldT>("Kanker");
    JaNeeFieldT &Hartaanval = addField<JaNeeFieldT>("Hartaanval");
    DataFloatFieldT &Sup1 = addFloatField("Sup1");
    DataFloatFieldT &Sup2 = addFloatField("Sup2");
    UitvaartPremieTermijnFieldT &UitvaartPremieTermijn =
        addField<UitvaartPremieTermijnFieldT>("UitvaartPremieTermijn");
    UitvaartPremieTotLeeftijdFieldT &UitvaartPremieTotLeeftijd =
        addField<UitvaartPremieTotLeeftijdFieldT>("UitvaartPremieTotLeeftijd");

    // Not stored: whether the Yarden result shows the single premium (true)
    // or the periodic one. A freshly made or read object has it true.
    bool koopsomModus = true;

    // The Yarden single premium for the capital Grafkosten, at the age on
    // aNu (the program's clock unless a caller fixes the moment).
    double berekenKoopsom(TDateTime aGeboortedatum, TDateTime aNu = Now()) const;
    // The Yarden premium per month or per year, paid to 65 or to 85, for
    // the capital Grafkosten.
    double berekenPeriodiekePremie(bool aTot65, bool aPerJaar, TDateTime aGeboortedatum,
                                   TDateTime aNu = Now()) const;
};

class UitvaartFieldT : public TypedObjectFieldT<UitvaartDataT, "UitvaartFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    UitvaartDataT &getUitvaart() { return getObject(); }
    const UitvaartDataT &getUitvaart() const { return getObject(); }
};

// One insured person of a funeral policy with cover and premiums.
class UitvaartDekkingPerVerzekerdeDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(UitvaartDekkingPerVerzekerdeDataT, DataObjectT)
public:
    UitvaartDekkingPerVerzekerdeDataT();

    DataStringFieldT &Achternaam = addStringField("Achternaam");
    DataDateFieldT &GeboorteDatum = addDateField("GeboorteDatum");
    uitvaart::GeslachtFieldT &Geslacht = addField<uitvaart::GeslachtFieldT>("Geslacht");
    DataStringFieldT &Voorletters = addStringField("Voorletters");
    JaNeeFieldT &GezondheidA = addField<JaNeeFieldT>("GezondheidA");
    JaNeeFieldT &GezondheidB = addField<JaNeeFieldT>("GezondheidB");
    JaNeeFieldT &GezondheidC = addField<JaNeeFieldT>("GezondheidC");
    DataBooleanFieldT &Acceptatie = addBooleanField("Acceptatie");
    DataFloatFieldT &Gewenst = addFloatField("Gewenst");
    DataFloatFieldT &Geregeld = addFloatField("Geregeld");
    DataFloatFieldT &TeDoen = addFloatField("TeDoen");
    DataBooleanFieldT &Diensten = addBooleanField("Diensten");
    DataFloatFieldT &PremiePM65 = addFloatField("PremiePM65");
    DataFloatFieldT &PremiePM85 = addFloatField("PremiePM85");
    DataFloatFieldT &Koopsom = addFloatField("Koopsom");
    DataBooleanFieldT &Kinderpolis = addBooleanField("Kinderpolis");
    DataBooleanFieldT &tot65polis = addBooleanField("tot65polis");
    DataBooleanFieldT &tot85polis = addBooleanField("tot85polis");
    DataBooleanFieldT &eenmaligpolis = addBooleanField("eenmaligpolis");
    UitvaartPremieTotLeeftijdFieldT &PremieTotLeeftijd =
        addField<UitvaartPremieTotLeeftijdFieldT>("PremieTotLeeftijd");
    UitvaartPremieduurFieldT &Premieduur = addField<UitvaartPremieduurFieldT>("Premieduur");

    // "Achternaam, Voorletters"; a surname with a comma ("Berg, van den")
    // gets the initials after its first part ("Berg, J.P., van den"); no
    // initials leave the surname as it is.
    QString getNaam() const;
};

// Read at existing positions only.
class UitvaartDekkingPerVerzekerdeArrayFieldT
    : public FixedListFieldT<UitvaartDekkingPerVerzekerdeDataT,
                             "UitvaartDekkingPerVerzekerdeArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    UitvaartDekkingPerVerzekerdeDataT &getUitvaartDekkingPerVerzekerde(int anIndex)
    {
        return getItems(anIndex);
    }
    const UitvaartDekkingPerVerzekerdeDataT &getUitvaartDekkingPerVerzekerde(int anIndex) const
    {
        return getItems(anIndex);
    }
};

// A funeral policy: insurer, premium settings and totals, the insured and
// the policy's own cost calculation.
class UitvaartVerzekeringDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(UitvaartVerzekeringDataT, DataObjectT)
public:
    UitvaartVerzekeraarFieldT &Maatschappij = addField<UitvaartVerzekeraarFieldT>("Maatschappij");
    // The insurer's code ("YUV" ...); also the key of its page picture.
    DataStringFieldT &Product = addStringField("Product");
    DataFloatFieldT &totaalKoopsom = addFloatField("totaalKoopsom");
    DataFloatFieldT &totaalPremie = addFloatField("totaalPremie");
    UitvaartPremieTotLeeftijdFieldT &PremieTotLeeftijd =
        addField<UitvaartPremieTotLeeftijdFieldT>("PremieTotLeeftijd");
    UitvaartPremieTermijnFieldT &termijn = addField<UitvaartPremieTermijnFieldT>("termijn");
    UitvaartBetalingswijzeFieldT &betalingswijze =
        addField<UitvaartBetalingswijzeFieldT>("betalingswijze");
    DataBooleanFieldT &indexatie = addBooleanField("indexatie");
    UitvaartDekkingPerVerzekerdeArrayFieldT &UitvaartDekkingPerVerzekerde =
        addField<UitvaartDekkingPerVerzekerdeArrayFieldT>("UitvaartDekkingPerVerzekerde");
    DataStringFieldT &provisiePremie = addStringField("provisiePremie");
    DataStringFieldT &provisieKoopsom = addStringField("provisieKoopsom");
    DataDateFieldT &IngangsDatum = addDateField("IngangsDatum");
    DataFloatFieldT &hoogsteDekking = addFloatField("hoogsteDekking");
    DataBooleanFieldT &pva = addBooleanField("pva");
    DataBooleanFieldT &verzorgingsclausule = addBooleanField("verzorgingsclausule");
    UitvaartPremieduurFieldT &premieduur = addField<UitvaartPremieduurFieldT>("premieduur");
    UitvaartFieldT &UitvaartCalculator = addField<UitvaartFieldT>("UitvaartCalculator");
    // The application went to the insurer (NorthWest), with the id it gave;
    // a sent application is never sent a second time.
    DataBooleanFieldT &AanvraagVerzonden = addBooleanField("AanvraagVerzonden");
    DataStringFieldT &AanvraagID = addStringField("AanvraagID");
};

class UitvaartVerzekeringFieldT
    : public TypedObjectFieldT<UitvaartVerzekeringDataT, "UitvaartVerzekeringFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    UitvaartVerzekeringDataT &getUitvaartVerzekering() { return getObject(); }
    const UitvaartVerzekeringDataT &getUitvaartVerzekering() const { return getObject(); }
};

// getItems(i) appends empty policies until the list holds item i.
using UitvaartVerzekeringArrayFieldT =
    GrowingListFieldT<UitvaartVerzekeringDataT, "UitvaartVerzekeringArrayFieldT">;
