#pragma once

// The client profile of a household, owned twice (by the general data of a
// calculation's current situation and by the dossier record): the current
// questionnaire (KlantProfielNewDataT) and the earlier profile with its memo
// (KlantProfielDataT, KlantProfielMemoDataT), still stored beside it. Fields
// are created in the order below, which is the order of the XML and of the
// field list; each is stored in the column of its own name (tables
// KLProfKlant, KlantProfiel and KlantProfielMemo). Fields start empty except
// where a constructor says otherwise.

#include "core/catalogue/BasicFields.h"
#include "core/catalogue/ClientProfileFields.h"
#include "model/ModelSupport.h"

// The adviser's explanations per advice topic, kept with the earlier
// profile: the quality-mark pages write them, the advice report prints them.
class KlantProfielMemoDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(KlantProfielMemoDataT, DataObjectT)
public:
    DataStringFieldT &KHBConstructie = addStringField("KHBConstructie");
    DataStringFieldT &KHBAanbieder = addStringField("KHBAanbieder");
    DataStringFieldT &KHBRentevastperiode = addStringField("KHBRentevastperiode");
    DataStringFieldT &KHBAflossingsvrijdeel = addStringField("KHBAflossingsvrijdeel");
    DataStringFieldT &KHBCCHFNorm = addStringField("KHBCCHFNorm");
    DataStringFieldT &KHBRiscoverz = addStringField("KHBRiscoverz");
    DataStringFieldT &KHBGeldverstrekker = addStringField("KHBGeldverstrekker");
    DataStringFieldT &KHBRenteVast = addStringField("KHBRenteVast");
    DataStringFieldT &KHBBreakEvenPoint = addStringField("KHBBreakEvenPoint");
    DataStringFieldT &KHBLangLeven = addStringField("KHBLangLeven");

    // The columns keep the names stored dossiers and exchange files carry,
    // though three of them long since hold the reason of a risk's cover
    // ("Motivering ..." on the results page); read them by what they hold.
    DataStringFieldT &motivatieArbeidsongeschiktheid() { return KHBAflossingsvrijdeel; }
    const DataStringFieldT &motivatieArbeidsongeschiktheid() const { return KHBAflossingsvrijdeel; }
    DataStringFieldT &motivatieOverlijden() { return KHBRentevastperiode; }
    const DataStringFieldT &motivatieOverlijden() const { return KHBRentevastperiode; }
    DataStringFieldT &motivatieWerkloosheid() { return KHBCCHFNorm; }
    const DataStringFieldT &motivatieWerkloosheid() const { return KHBCCHFNorm; }
};

class KlantProfielMemoFieldT : public TypedObjectFieldT<KlantProfielMemoDataT, "KlantProfielMemoFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    KlantProfielMemoDataT &getKlantProfielMemo() { return getObject(); }
    const KlantProfielMemoDataT &getKlantProfielMemo() const { return getObject(); }
};

// The earlier client profile. The questionnaire no longer asks its answers
// and nothing converts them into the current profile; the choice page still
// binds KlantProfielOnNew (the standard questionnaire), KlantprofielVrij (the
// self-composed profile) and KlantProfielKeuze. A new one has only
// KlantProfielOn on, so it chooses neither questionnaire.
class KlantProfielDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(KlantProfielDataT, DataObjectT)
public:
    KlantProfielDataT();

    KlantProfielMemoFieldT &KlantProfielMemo = addField<KlantProfielMemoFieldT>("KlantProfielMemo");
    // The flags: in use (on in a new profile), the choice page's three
    // (KlantProfielKeuze, KlantProfielOnNew, KlantprofielVrij), memberships
    // and the subjects of the advice.
    DataBooleanFieldT &KlantProfielOn = addBooleanField("KlantProfielOn");
    DataBooleanFieldT &KlantProfielKeuze = addBooleanField("KlantProfielKeuze");
    DataBooleanFieldT &KlantProfielOnNew = addBooleanField("KlantProfielOnNew");
    DataBooleanFieldT &LidKHB = addBooleanField("LidKHB");
    DataBooleanFieldT &LidGHF = addBooleanField("LidGHF");
    DataBooleanFieldT &LidSEH = addBooleanField("LidSEH");
    DataBooleanFieldT &WijzigingHypotheek4 = addBooleanField("WijzigingHypotheek4");
    DataBooleanFieldT &PensioenAdvies = addBooleanField("PensioenAdvies");
    DataBooleanFieldT &WijzigingHypotheek3 = addBooleanField("WijzigingHypotheek3");
    DataBooleanFieldT &WijzigingHypotheek1 = addBooleanField("WijzigingHypotheek1");
    DataBooleanFieldT &TweedeHypotheek = addBooleanField("TweedeHypotheek");
    DataBooleanFieldT &PensioenOpbouw = addBooleanField("PensioenOpbouw");
    DataBooleanFieldT &VermogensAdvies = addBooleanField("VermogensAdvies");
    DataBooleanFieldT &AankoopBestaandeBouw = addBooleanField("AankoopBestaandeBouw");
    DataBooleanFieldT &Echtscheiding = addBooleanField("Echtscheiding");
    DataBooleanFieldT &ArbeidsOngeschiktheidAdvies = addBooleanField("ArbeidsOngeschiktheidAdvies");
    DataBooleanFieldT &VermogensOpbouw = addBooleanField("VermogensOpbouw");
    DataBooleanFieldT &NabestaandeAdvies = addBooleanField("NabestaandeAdvies");
    DataBooleanFieldT &AankoopNieuwBouw = addBooleanField("AankoopNieuwBouw");
    DataBooleanFieldT &WijzigingHypotheek2 = addBooleanField("WijzigingHypotheek2");
    DataBooleanFieldT &HypotheekAdvies = addBooleanField("HypotheekAdvies");
    DataBooleanFieldT &VerbouwingWoning = addBooleanField("VerbouwingWoning");

    // The answers of the earlier questionnaire.
    DataBooleanFieldT &Algemeen1Vraag1Antw1 = addBooleanField("Algemeen1Vraag1Antw1");
    DataBooleanFieldT &Algemeen1Vraag1Antw2 = addBooleanField("Algemeen1Vraag1Antw2");
    DataBooleanFieldT &Algemeen1Vraag1Antw3 = addBooleanField("Algemeen1Vraag1Antw3");
    DataBooleanFieldT &Algemeen1Vraag1Antw4 = addBooleanField("Algemeen1Vraag1Antw4");
    DataBooleanFieldT &Algemeen1Vraag1Antw5 = addBooleanField("Algemeen1Vraag1Antw5");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen1Vraag1 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen1Vraag1");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen1Vraag2 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen1Vraag2");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen1Vraag3 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen1Vraag3");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen1Vraag4 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen1Vraag4");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen1exVraag4 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen1exVraag4");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen1Vraag5 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen1Vraag5");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen1Vraag6 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen1Vraag6");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen2Vraag1 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen2Vraag1");
    DataIntegerFieldT &Algemeen2Vraag2 = addIntegerField("Algemeen2Vraag2");
    DataIntegerFieldT &Algemeen2exVraag2 = addIntegerField("Algemeen2exVraag2");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen2Vraag3 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen2Vraag3");
    TypeKlantProfielAlgemeenVraagSoortFieldT &Algemeen2Vraag4 =
        addField<TypeKlantProfielAlgemeenVraagSoortFieldT>("Algemeen2Vraag4");
    TypeKlantProfielInkomenVraagSoortFieldT &InkomenVraag1 =
        addField<TypeKlantProfielInkomenVraagSoortFieldT>("InkomenVraag1");
    DataIntegerFieldT &InkomenVraag1a = addIntegerField("InkomenVraag1a");
    TypeKlantProfielInkomenVraagSoortFieldT &InkomenVraag2 =
        addField<TypeKlantProfielInkomenVraagSoortFieldT>("InkomenVraag2");
    DataIntegerFieldT &InkomenVraag2a = addIntegerField("InkomenVraag2a");
    DataIntegerFieldT &InkomenVraag2b = addIntegerField("InkomenVraag2b");
    TypeKlantProfielInkomenVraagSoortFieldT &InkomenVraag3 =
        addField<TypeKlantProfielInkomenVraagSoortFieldT>("InkomenVraag3");
    DataIntegerFieldT &InkomenVraag3a = addIntegerField("InkomenVraag3a");
    TypeKlantProfielInkomenVraagSoortFieldT &InkomenVraag4 =
        addField<TypeKlantProfielInkomenVraagSoortFieldT>("InkomenVraag4");
    DataIntegerFieldT &InkomenVraag4a = addIntegerField("InkomenVraag4a");
    DataIntegerFieldT &InkomenVraag4b = addIntegerField("InkomenVraag4b");
    TypeKlantProfielRisicoVraagSoortFieldT &AlgRisicoBVraag1 =
        addField<TypeKlantProfielRisicoVraagSoortFieldT>("AlgRisicoBVraag1");
    TypeKlantProfielRisicoVraagSoortFieldT &AlgRisicoBVraag2 =
        addField<TypeKlantProfielRisicoVraagSoortFieldT>("AlgRisicoBVraag2");
    TypeKlantProfielRisicoVraagSoortFieldT &AlgRisicoBVraag3 =
        addField<TypeKlantProfielRisicoVraagSoortFieldT>("AlgRisicoBVraag3");
    TypeKlantProfielRisicoVraagSoortFieldT &AlgRisicoBVraag4 =
        addField<TypeKlantProfielRisicoVraagSoortFieldT>("AlgRisicoBVraag4");
    DataBooleanFieldT &Hypotheek1Vorm1 = addBooleanField("Hypotheek1Vorm1");
    DataBooleanFieldT &Hypotheek1Vorm2 = addBooleanField("Hypotheek1Vorm2");
    DataBooleanFieldT &Hypotheek1Vorm3 = addBooleanField("Hypotheek1Vorm3");
    DataBooleanFieldT &Hypotheek1Vorm4 = addBooleanField("Hypotheek1Vorm4");
    DataBooleanFieldT &Hypotheek1Vorm5 = addBooleanField("Hypotheek1Vorm5");
    DataBooleanFieldT &Hypotheek1Vorm6 = addBooleanField("Hypotheek1Vorm6");
    DataBooleanFieldT &Hypotheek1Vorm7 = addBooleanField("Hypotheek1Vorm7");
    DataBooleanFieldT &Hypotheek1Vorm8 = addBooleanField("Hypotheek1Vorm8");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek2Vraag1 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek2Vraag1");
    DataIntegerFieldT &Hypotheek2Vraag2a = addIntegerField("Hypotheek2Vraag2a");
    DataBooleanFieldT &Hypotheek2Vraag2Antw1 = addBooleanField("Hypotheek2Vraag2Antw1");
    DataBooleanFieldT &Hypotheek2Vraag2Antw2 = addBooleanField("Hypotheek2Vraag2Antw2");
    DataBooleanFieldT &Hypotheek2Vraag2Antw3 = addBooleanField("Hypotheek2Vraag2Antw3");
    DataBooleanFieldT &Hypotheek2Vraag2Antw4 = addBooleanField("Hypotheek2Vraag2Antw4");
    DataBooleanFieldT &Hypotheek2Vraag2Antw5 = addBooleanField("Hypotheek2Vraag2Antw5");
    DataBooleanFieldT &Hypotheek2Vraag2Antw6 = addBooleanField("Hypotheek2Vraag2Antw6");
    DataBooleanFieldT &Hypotheek2Vraag2Antw7 = addBooleanField("Hypotheek2Vraag2Antw7");
    DataStringFieldT &Hypotheek2Vraag2Antw7a = addStringField("Hypotheek2Vraag2Antw7a");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek2Vraag2 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek2Vraag2");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek2Vraag3 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek2Vraag3");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek3Vraag1 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek3Vraag1");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek3Vraag2 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek3Vraag2");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek3Vraag3 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek3Vraag3");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek3Vraag4 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek3Vraag4");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek3Vraag5 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek3Vraag5");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek3Vraag6 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek3Vraag6");
    TypeKlantProfielHypothekenVraagSoortFieldT &Hypotheek4Vraag1 =
        addField<TypeKlantProfielHypothekenVraagSoortFieldT>("Hypotheek4Vraag1");
    TypeKlantProfielVermogenVraagSoortFieldT &Vermogen1Vraag1 =
        addField<TypeKlantProfielVermogenVraagSoortFieldT>("Vermogen1Vraag1");
    TypeKlantProfielVermogenVraagSoortFieldT &Vermogen1Vraag2 =
        addField<TypeKlantProfielVermogenVraagSoortFieldT>("Vermogen1Vraag2");
    TypeKlantProfielVermogenVraagSoortFieldT &Vermogen1Vraag3 =
        addField<TypeKlantProfielVermogenVraagSoortFieldT>("Vermogen1Vraag3");
    TypeKlantProfielVermogenVraagSoortFieldT &Vermogen1Vraag4 =
        addField<TypeKlantProfielVermogenVraagSoortFieldT>("Vermogen1Vraag4");
    TypeKlantProfielVermogenVraagSoortFieldT &Vermogen2Vraag1 =
        addField<TypeKlantProfielVermogenVraagSoortFieldT>("Vermogen2Vraag1");
    TypeKlantProfielVermogenVraagSoortFieldT &Vermogen2Vraag2 =
        addField<TypeKlantProfielVermogenVraagSoortFieldT>("Vermogen2Vraag2");
    TypeKlantProfielArbeidsOngVraagSoortFieldT &ArbeidsOngVraag1 =
        addField<TypeKlantProfielArbeidsOngVraagSoortFieldT>("ArbeidsOngVraag1");
    TypeKlantProfielArbeidsOngVraagSoortFieldT &ArbeidsOngVraag2 =
        addField<TypeKlantProfielArbeidsOngVraagSoortFieldT>("ArbeidsOngVraag2");
    TypeKlantProfielArbeidsOngVraagSoortFieldT &ArbeidsOngVraag3 =
        addField<TypeKlantProfielArbeidsOngVraagSoortFieldT>("ArbeidsOngVraag3");
    TypeKlantProfielArbeidsOngVraagSoortFieldT &ArbeidsOngVraag4 =
        addField<TypeKlantProfielArbeidsOngVraagSoortFieldT>("ArbeidsOngVraag4");
    TypeKlantProfielArbeidsOngVraagSoortFieldT &ArbeidsOngVraag5 =
        addField<TypeKlantProfielArbeidsOngVraagSoortFieldT>("ArbeidsOngVraag5");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen1Vraag1 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen1Vraag1");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen1Vraag2 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen1Vraag2");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen1Vraag3 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen1Vraag3");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen1Vraag4 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen1Vraag4");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen2Vraag1 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen2Vraag1");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen2Vraag2 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen2Vraag2");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen2Vraag3 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen2Vraag3");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen2Vraag4 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen2Vraag4");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen2Vraag5 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen2Vraag5");
    TypeKlantProfielPensioenVraagSoortFieldT &Pensioen3Vraag1 =
        addField<TypeKlantProfielPensioenVraagSoortFieldT>("Pensioen3Vraag1");
    TypeKlantProfielNabestaandenVraagSoortFieldT &NabestaandenVraag1 =
        addField<TypeKlantProfielNabestaandenVraagSoortFieldT>("NabestaandenVraag1");
    TypeKlantProfielNabestaandenVraagSoortFieldT &NabestaandenVraag2 =
        addField<TypeKlantProfielNabestaandenVraagSoortFieldT>("NabestaandenVraag2");
    TypeKlantProfielNabestaandenVraagSoortFieldT &NabestaandenVraag3 =
        addField<TypeKlantProfielNabestaandenVraagSoortFieldT>("NabestaandenVraag3");
    TypeKlantProfielNabestaandenVraagSoortFieldT &NabestaandenVraag4 =
        addField<TypeKlantProfielNabestaandenVraagSoortFieldT>("NabestaandenVraag4");

    // The disclaimer and attention-point pages of the advice justification.
    TypeKlantProfielDisclaimerVraagSoortFieldT &DisclaimerAfdrukkenAlgemeen =
        addField<TypeKlantProfielDisclaimerVraagSoortFieldT>("DisclaimerAfdrukkenAlgemeen");
    TypeKlantProfielDisclaimerVraagSoortFieldT &DisclaimerAfdrukkenArbeidsOng =
        addField<TypeKlantProfielDisclaimerVraagSoortFieldT>("DisclaimerAfdrukkenArbeidsOng");
    DataBooleanFieldT &DisclaimerAfdrukkenVrijeTxt = addBooleanField("DisclaimerAfdrukkenVrijeTxt");
    DataBooleanFieldT &DisclaimerAlgemeen = addBooleanField("DisclaimerAlgemeen");
    DataBooleanFieldT &DisclaimerArbeidsOng = addBooleanField("DisclaimerArbeidsOng");
    DataBooleanFieldT &DisclaimerVrijeTekst = addBooleanField("DisclaimerVrijeTekst");
    DataStringFieldT &DisclaimerAlgemeenTxt = addStringField("DisclaimerAlgemeenTxt");
    DataStringFieldT &DisclaimerArbeidsOngTxt = addStringField("DisclaimerArbeidsOngTxt");
    DataStringFieldT &DisclaimerVrijeTekstTxt = addStringField("DisclaimerVrijeTekstTxt");
    DataBooleanFieldT &DisclaimerAandacht1 = addBooleanField("DisclaimerAandacht1");
    DataBooleanFieldT &DisclaimerAandacht2 = addBooleanField("DisclaimerAandacht2");
    DataBooleanFieldT &DisclaimerAandacht3 = addBooleanField("DisclaimerAandacht3");
    DataBooleanFieldT &DisclaimerAandacht4 = addBooleanField("DisclaimerAandacht4");
    DataBooleanFieldT &DisclaimerAandacht5 = addBooleanField("DisclaimerAandacht5");
    DataBooleanFieldT &DisclaimerAandacht6 = addBooleanField("DisclaimerAandacht6");
    DataBooleanFieldT &DisclaimerAandacht7 = addBooleanField("DisclaimerAandacht7");
    DataBooleanFieldT &DisclaimerAandacht8 = addBooleanField("DisclaimerAandacht8");

    // Overview texts of the report.
    DataStringFieldT &OverzichtWaardering = addStringField("OverzichtWaardering");
    DataStringFieldT &OverzichtObligaties = addStringField("OverzichtObligaties");
    DataStringFieldT &OverzichtVormEx = addStringField("OverzichtVormEx");
    DataStringFieldT &OverzichtVorm = addStringField("OverzichtVorm");
    DataStringFieldT &OverzichtOverlijden = addStringField("OverzichtOverlijden");
    DataStringFieldT &OverzichtAandelen = addStringField("OverzichtAandelen");
    DataStringFieldT &OverzichtAflossingsvrij = addStringField("OverzichtAflossingsvrij");
    // Copied to the client's marital status by the new-dossier wizard.
    BurgerlijkeStaatFieldT &BurgerlijkeStaat = addField<BurgerlijkeStaatFieldT>("BurgerlijkeStaat");
    DataBooleanFieldT &KFDMotivatie = addBooleanField("KFDMotivatie");
    DataBooleanFieldT &KlantprofielVrij = addBooleanField("KlantprofielVrij");
};

class KlantProfielFieldT : public TypedObjectFieldT<KlantProfielDataT, "KlantProfielFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    KlantProfielDataT &getKlantProfiel() { return getObject(); }
    const KlantProfielDataT &getKlantProfiel() const { return getObject(); }
};

// The client profile of the current questionnaire: knowledge, experience,
// objectives, financial outlook and risk appetite, taken before the advice.
// Answers are values of the enumerations of ClientProfileEnums.h. A new
// profile has every field empty except DynVraag1PFA to DynVraag9PFA, which
// are on.
class KlantProfielNewDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(KlantProfielNewDataT, DataObjectT)
public:
    KlantProfielNewDataT();

    // Writes BurgerlijkeStaat from the answer to question 1, as page 1 does
    // whenever it is stored: 0 for "Alleenstaand." (0) or no answer, -1 for
    // any other answer.
    void zetBurgerlijkeStaatUitAntwoord();

    // General flags. BurgerlijkeStaat is not edited: page 1 writes it from
    // Algemeen1Vraag1 (zetBurgerlijkeStaatUitAntwoord).
    DataIntegerFieldT &BurgerlijkeStaat = addIntegerField("BurgerlijkeStaat");
    DataBooleanFieldT &KlantProfielOn = addBooleanField("KlantProfielOn");
    DataBooleanFieldT &KlantProfielKeuze = addBooleanField("KlantProfielKeuze");
    DataBooleanFieldT &LidKHB = addBooleanField("LidKHB");
    DataBooleanFieldT &LidGIDI = addBooleanField("LidGIDI");
    DataBooleanFieldT &LidGHF = addBooleanField("LidGHF");

    // The themes of the questionnaire; a theme's pages are shown only while
    // its flag is on.
    DataBooleanFieldT &Algemeen = addBooleanField("Algemeen");
    DataBooleanFieldT &Doelstellingen = addBooleanField("Doelstellingen");
    DataBooleanFieldT &Inkomensvoorzieningen = addBooleanField("Inkomensvoorzieningen");
    DataBooleanFieldT &Risicobereidheid = addBooleanField("Risicobereidheid");
    DataBooleanFieldT &Hypotheken1 = addBooleanField("Hypotheken1");
    DataBooleanFieldT &Hypotheken2 = addBooleanField("Hypotheken2");
    DataBooleanFieldT &Vermogensopbouw = addBooleanField("Vermogensopbouw");
    DataBooleanFieldT &Arbeidsongeschiktheid = addBooleanField("Arbeidsongeschiktheid");
    DataBooleanFieldT &Pensioen = addBooleanField("Pensioen");
    DataBooleanFieldT &Nabestaanden = addBooleanField("Nabestaanden");
    DataBooleanFieldT &Werkloosheid = addBooleanField("Werkloosheid");
    DataBooleanFieldT &Dynamisch1 = addBooleanField("Dynamisch1");
    DataBooleanFieldT &Dynamisch2 = addBooleanField("Dynamisch2");
    DataBooleanFieldT &Dynamisch3 = addBooleanField("Dynamisch3");

    // The answers, in the order of the questions. A text with the suffix "a"
    // or "b" holds what was typed under the answer before it (an explanation,
    // "Anders:", an age or a year); a flag with the suffix "_1", "_2" ... is one
    // check box of a multiple-choice question. Algemeen1Vraag3, its "a" text,
    // PensioenVraag9 and its "a" text are no longer asked.
    TypeKlantProfielNewAlgemeenVraagSoortFieldT &Algemeen1Vraag1 =
        addField<TypeKlantProfielNewAlgemeenVraagSoortFieldT>("Algemeen1Vraag1");
    TypeKlantProfielNewAlgemeenVraagSoortFieldT &Algemeen1Vraag2 =
        addField<TypeKlantProfielNewAlgemeenVraagSoortFieldT>("Algemeen1Vraag2");
    DataStringFieldT &Algemeen1Vraag2a = addStringField("Algemeen1Vraag2a");
    TypeKlantProfielNewAlgemeenVraagSoortFieldT &Algemeen1Vraag3 =
        addField<TypeKlantProfielNewAlgemeenVraagSoortFieldT>("Algemeen1Vraag3");
    DataStringFieldT &Algemeen1Vraag3a = addStringField("Algemeen1Vraag3a");
    TypeKlantProfielNewAlgemeenVraagSoortFieldT &Algemeen1Vraag4 =
        addField<TypeKlantProfielNewAlgemeenVraagSoortFieldT>("Algemeen1Vraag4");
    DataStringFieldT &Algemeen1Vraag4a = addStringField("Algemeen1Vraag4a");
    DataStringFieldT &Algemeen1Vraag5 = addStringField("Algemeen1Vraag5");
    // Objectives.
    TypeKlantProfielNew2VraagSoortFieldT &DoelstellingVraag1 =
        addField<TypeKlantProfielNew2VraagSoortFieldT>("DoelstellingVraag1");
    DataStringFieldT &DoelstellingVraag1a = addStringField("DoelstellingVraag1a");
    DataBooleanFieldT &DoelstellingVraag2_1 = addBooleanField("DoelstellingVraag2_1");
    DataBooleanFieldT &DoelstellingVraag2_2 = addBooleanField("DoelstellingVraag2_2");
    DataBooleanFieldT &DoelstellingVraag2_3 = addBooleanField("DoelstellingVraag2_3");
    DataBooleanFieldT &DoelstellingVraag2_4 = addBooleanField("DoelstellingVraag2_4");
    DataBooleanFieldT &DoelstellingVraag2_5 = addBooleanField("DoelstellingVraag2_5");
    DataStringFieldT &DoelstellingVraag2a = addStringField("DoelstellingVraag2a");
    DataStringFieldT &DoelstellingVraag3 = addStringField("DoelstellingVraag3");
    DataStringFieldT &DoelstellingVraag4 = addStringField("DoelstellingVraag4");
    DataStringFieldT &DoelstellingVraag5 = addStringField("DoelstellingVraag5");
    // The income outlook.
    TypeKlantProfielNew3VraagSoortFieldT &InkomenVraag1 =
        addField<TypeKlantProfielNew3VraagSoortFieldT>("InkomenVraag1");
    TypeKlantProfielNew3VraagSoortFieldT &InkomenVraag2 =
        addField<TypeKlantProfielNew3VraagSoortFieldT>("InkomenVraag2");
    DataStringFieldT &InkomenVraag2a = addStringField("InkomenVraag2a");
    TypeKlantProfielNew3VraagSoortFieldT &InkomenVraag3 =
        addField<TypeKlantProfielNew3VraagSoortFieldT>("InkomenVraag3");
    DataStringFieldT &InkomenVraag3a = addStringField("InkomenVraag3a");
    DataStringFieldT &InkomenVraag3b = addStringField("InkomenVraag3b");
    TypeKlantProfielNew3VraagSoortFieldT &InkomenVraag4 =
        addField<TypeKlantProfielNew3VraagSoortFieldT>("InkomenVraag4");
    DataStringFieldT &InkomenVraag4a = addStringField("InkomenVraag4a");
    TypeKlantProfielNew3VraagSoortFieldT &InkomenVraag5 =
        addField<TypeKlantProfielNew3VraagSoortFieldT>("InkomenVraag5");
    DataStringFieldT &InkomenVraag5a = addStringField("InkomenVraag5a");
    DataStringFieldT &InkomenVraag5b = addStringField("InkomenVraag5b");
    DataStringFieldT &InkomenVraag6 = addStringField("InkomenVraag6");
    // Risk appetite.
    TypeKlantProfielNew4VraagSoortFieldT &RisicoVraag1 = addField<TypeKlantProfielNew4VraagSoortFieldT>("RisicoVraag1");
    TypeKlantProfielNew4VraagSoortFieldT &RisicoVraag2 = addField<TypeKlantProfielNew4VraagSoortFieldT>("RisicoVraag2");
    TypeKlantProfielNew4VraagSoortFieldT &RisicoVraag3 = addField<TypeKlantProfielNew4VraagSoortFieldT>("RisicoVraag3");
    DataStringFieldT &RisicoVraag3a = addStringField("RisicoVraag3a");
    TypeKlantProfielNew4VraagSoortFieldT &RisicoVraag4 = addField<TypeKlantProfielNew4VraagSoortFieldT>("RisicoVraag4");
    DataStringFieldT &RisicoVraag4a = addStringField("RisicoVraag4a");
    // Mortgages: the forms known (page 9), then the questions.
    DataBooleanFieldT &Hypotheken1Vorm1 = addBooleanField("Hypotheken1Vorm1");
    DataBooleanFieldT &Hypotheken1Vorm2 = addBooleanField("Hypotheken1Vorm2");
    DataBooleanFieldT &Hypotheken1Vorm3 = addBooleanField("Hypotheken1Vorm3");
    DataBooleanFieldT &Hypotheken1Vorm4 = addBooleanField("Hypotheken1Vorm4");
    DataBooleanFieldT &Hypotheken1Vorm5 = addBooleanField("Hypotheken1Vorm5");
    DataBooleanFieldT &Hypotheken1Vorm6 = addBooleanField("Hypotheken1Vorm6");
    DataBooleanFieldT &Hypotheken1Vorm7 = addBooleanField("Hypotheken1Vorm7");
    DataBooleanFieldT &Hypotheken1Vorm8 = addBooleanField("Hypotheken1Vorm8");
    TypeKlantProfielNew6VraagSoortFieldT &Hypotheken2Vraag1 =
        addField<TypeKlantProfielNew6VraagSoortFieldT>("Hypotheken2Vraag1");
    DataStringFieldT &Hypotheken2Vraag1a = addStringField("Hypotheken2Vraag1a");
    TypeKlantProfielNew6VraagSoortFieldT &Hypotheken2Vraag2 =
        addField<TypeKlantProfielNew6VraagSoortFieldT>("Hypotheken2Vraag2");
    TypeKlantProfielNew6VraagSoortFieldT &Hypotheken2Vraag3 =
        addField<TypeKlantProfielNew6VraagSoortFieldT>("Hypotheken2Vraag3");
    TypeKlantProfielNew6VraagSoortFieldT &Hypotheken2Vraag4 =
        addField<TypeKlantProfielNew6VraagSoortFieldT>("Hypotheken2Vraag4");
    DataBooleanFieldT &Hypotheken2Vraag5_1 = addBooleanField("Hypotheken2Vraag5_1");
    DataBooleanFieldT &Hypotheken2Vraag5_2 = addBooleanField("Hypotheken2Vraag5_2");
    DataBooleanFieldT &Hypotheken2Vraag5_3 = addBooleanField("Hypotheken2Vraag5_3");
    DataBooleanFieldT &Hypotheken2Vraag5_4 = addBooleanField("Hypotheken2Vraag5_4");
    DataStringFieldT &Hypotheken2Vraag5a = addStringField("Hypotheken2Vraag5a");
    DataBooleanFieldT &Hypotheken2Vraag6_1 = addBooleanField("Hypotheken2Vraag6_1");
    DataBooleanFieldT &Hypotheken2Vraag6_2 = addBooleanField("Hypotheken2Vraag6_2");
    DataBooleanFieldT &Hypotheken2Vraag6_3 = addBooleanField("Hypotheken2Vraag6_3");
    DataBooleanFieldT &Hypotheken2Vraag6_4 = addBooleanField("Hypotheken2Vraag6_4");
    DataStringFieldT &Hypotheken2Vraag6a = addStringField("Hypotheken2Vraag6a");
    DataBooleanFieldT &Hypotheken2Vraag7_1 = addBooleanField("Hypotheken2Vraag7_1");
    DataBooleanFieldT &Hypotheken2Vraag7_2 = addBooleanField("Hypotheken2Vraag7_2");
    DataBooleanFieldT &Hypotheken2Vraag7_3 = addBooleanField("Hypotheken2Vraag7_3");
    DataBooleanFieldT &Hypotheken2Vraag7_4 = addBooleanField("Hypotheken2Vraag7_4");
    DataBooleanFieldT &Hypotheken2Vraag7_5 = addBooleanField("Hypotheken2Vraag7_5");
    DataBooleanFieldT &Hypotheken2Vraag7_6 = addBooleanField("Hypotheken2Vraag7_6");
    DataBooleanFieldT &Hypotheken2Vraag7_7 = addBooleanField("Hypotheken2Vraag7_7");
    DataStringFieldT &Hypotheken2Vraag7a = addStringField("Hypotheken2Vraag7a");
    TypeKlantProfielNew6VraagSoortFieldT &Hypotheken2Vraag8 =
        addField<TypeKlantProfielNew6VraagSoortFieldT>("Hypotheken2Vraag8");
    TypeKlantProfielNew6VraagSoortFieldT &Hypotheken2Vraag9 =
        addField<TypeKlantProfielNew6VraagSoortFieldT>("Hypotheken2Vraag9");
    TypeKlantProfielNew6VraagSoortFieldT &Hypotheken2Vraag10 =
        addField<TypeKlantProfielNew6VraagSoortFieldT>("Hypotheken2Vraag10");
    TypeKlantProfielNew6VraagSoortFieldT &Hypotheken2Vraag11 =
        addField<TypeKlantProfielNew6VraagSoortFieldT>("Hypotheken2Vraag11");
    DataStringFieldT &Hypotheken2Vraag12 = addStringField("Hypotheken2Vraag12");
    // Capital accumulation (VermogenVraag10 is the free text after 11).
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag1 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag1");
    DataStringFieldT &VermogenVraag1a = addStringField("VermogenVraag1a");
    DataBooleanFieldT &VermogenVraag2_1 = addBooleanField("VermogenVraag2_1");
    DataBooleanFieldT &VermogenVraag2_2 = addBooleanField("VermogenVraag2_2");
    DataBooleanFieldT &VermogenVraag2_3 = addBooleanField("VermogenVraag2_3");
    DataBooleanFieldT &VermogenVraag2_4 = addBooleanField("VermogenVraag2_4");
    DataBooleanFieldT &VermogenVraag2_5 = addBooleanField("VermogenVraag2_5");
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag3 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag3");
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag4 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag4");
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag5 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag5");
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag6 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag6");
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag7 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag7");
    DataStringFieldT &VermogenVraag7a = addStringField("VermogenVraag7a");
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag8 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag8");
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag9 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag9");
    DataStringFieldT &VermogenVraag10 = addStringField("VermogenVraag10");
    TypeKlantProfielNew7VraagSoortFieldT &VermogenVraag11 =
        addField<TypeKlantProfielNew7VraagSoortFieldT>("VermogenVraag11");
    DataStringFieldT &VermogenVraag11a = addStringField("VermogenVraag11a");
    // Disability.
    TypeKlantProfielNew8VraagSoortFieldT &ArbeidsongeschiktheidVraag1 =
        addField<TypeKlantProfielNew8VraagSoortFieldT>("ArbeidsongeschiktheidVraag1");
    DataStringFieldT &ArbeidsongeschiktheidVraag1a = addStringField("ArbeidsongeschiktheidVraag1a");
    TypeKlantProfielNew8VraagSoortFieldT &ArbeidsongeschiktheidVraag2 =
        addField<TypeKlantProfielNew8VraagSoortFieldT>("ArbeidsongeschiktheidVraag2");
    DataStringFieldT &ArbeidsongeschiktheidVraag2a = addStringField("ArbeidsongeschiktheidVraag2a");
    TypeKlantProfielNew8VraagSoortFieldT &ArbeidsongeschiktheidVraag3 =
        addField<TypeKlantProfielNew8VraagSoortFieldT>("ArbeidsongeschiktheidVraag3");
    TypeKlantProfielNew8VraagSoortFieldT &ArbeidsongeschiktheidVraag4 =
        addField<TypeKlantProfielNew8VraagSoortFieldT>("ArbeidsongeschiktheidVraag4");
    TypeKlantProfielNew8VraagSoortFieldT &ArbeidsongeschiktheidVraag5 =
        addField<TypeKlantProfielNew8VraagSoortFieldT>("ArbeidsongeschiktheidVraag5");
    TypeKlantProfielNew8VraagSoortFieldT &ArbeidsongeschiktheidVraag6 =
        addField<TypeKlantProfielNew8VraagSoortFieldT>("ArbeidsongeschiktheidVraag6");
    TypeKlantProfielNew8VraagSoortFieldT &ArbeidsongeschiktheidVraag7 =
        addField<TypeKlantProfielNew8VraagSoortFieldT>("ArbeidsongeschiktheidVraag7");
    DataStringFieldT &ArbeidsongeschiktheidVraag8 = addStringField("ArbeidsongeschiktheidVraag8");
    // Pension.
    TypeKlantProfielNew9VraagSoortFieldT &PensioenVraag1 =
        addField<TypeKlantProfielNew9VraagSoortFieldT>("PensioenVraag1");
    DataStringFieldT &PensioenVraag1a = addStringField("PensioenVraag1a");
    TypeKlantProfielNew9VraagSoortFieldT &PensioenVraag2 =
        addField<TypeKlantProfielNew9VraagSoortFieldT>("PensioenVraag2");
    DataStringFieldT &PensioenVraag2a = addStringField("PensioenVraag2a");
    TypeKlantProfielNew9VraagSoortFieldT &PensioenVraag3 =
        addField<TypeKlantProfielNew9VraagSoortFieldT>("PensioenVraag3");
    DataStringFieldT &PensioenVraag3a = addStringField("PensioenVraag3a");
    TypeKlantProfielNew9VraagSoortFieldT &PensioenVraag4 =
        addField<TypeKlantProfielNew9VraagSoortFieldT>("PensioenVraag4");
    TypeKlantProfielNew9VraagSoortFieldT &PensioenVraag5 =
        addField<TypeKlantProfielNew9VraagSoortFieldT>("PensioenVraag5");
    TypeKlantProfielNew9VraagSoortFieldT &PensioenVraag6 =
        addField<TypeKlantProfielNew9VraagSoortFieldT>("PensioenVraag6");
    TypeKlantProfielNew9VraagSoortFieldT &PensioenVraag7 =
        addField<TypeKlantProfielNew9VraagSoortFieldT>("PensioenVraag7");
    DataStringFieldT &PensioenVraag8 = addStringField("PensioenVraag8");
    TypeKlantProfielNew9VraagSoortFieldT &PensioenVraag9 =
        addField<TypeKlantProfielNew9VraagSoortFieldT>("PensioenVraag9");
    DataStringFieldT &PensioenVraag9a = addStringField("PensioenVraag9a");
    // Survivors.
    TypeKlantProfielNew10VraagSoortFieldT &NabestaandenVraag1 =
        addField<TypeKlantProfielNew10VraagSoortFieldT>("NabestaandenVraag1");
    DataStringFieldT &NabestaandenVraag1a = addStringField("NabestaandenVraag1a");
    DataBooleanFieldT &NabestaandenVraag2_1 = addBooleanField("NabestaandenVraag2_1");
    DataBooleanFieldT &NabestaandenVraag2_2 = addBooleanField("NabestaandenVraag2_2");
    DataBooleanFieldT &NabestaandenVraag2_3 = addBooleanField("NabestaandenVraag2_3");
    DataBooleanFieldT &NabestaandenVraag2_4 = addBooleanField("NabestaandenVraag2_4");
    DataBooleanFieldT &NabestaandenVraag2_5 = addBooleanField("NabestaandenVraag2_5");
    DataBooleanFieldT &NabestaandenVraag2_6 = addBooleanField("NabestaandenVraag2_6");
    DataBooleanFieldT &NabestaandenVraag2_7 = addBooleanField("NabestaandenVraag2_7");
    DataStringFieldT &NabestaandenVraag2a = addStringField("NabestaandenVraag2a");
    TypeKlantProfielNew10VraagSoortFieldT &NabestaandenVraag3 =
        addField<TypeKlantProfielNew10VraagSoortFieldT>("NabestaandenVraag3");
    TypeKlantProfielNew10VraagSoortFieldT &NabestaandenVraag4 =
        addField<TypeKlantProfielNew10VraagSoortFieldT>("NabestaandenVraag4");
    DataStringFieldT &NabestaandenVraag5 = addStringField("NabestaandenVraag5");
    // Unemployment (WerkloosheidVraag5 is the free text after 6).
    TypeKlantProfielNew11VraagSoortFieldT &WerkloosheidVraag1 =
        addField<TypeKlantProfielNew11VraagSoortFieldT>("WerkloosheidVraag1");
    DataStringFieldT &WerkloosheidVraag1a = addStringField("WerkloosheidVraag1a");
    TypeKlantProfielNew11VraagSoortFieldT &WerkloosheidVraag2 =
        addField<TypeKlantProfielNew11VraagSoortFieldT>("WerkloosheidVraag2");
    TypeKlantProfielNew11VraagSoortFieldT &WerkloosheidVraag3 =
        addField<TypeKlantProfielNew11VraagSoortFieldT>("WerkloosheidVraag3");
    TypeKlantProfielNew11VraagSoortFieldT &WerkloosheidVraag4 =
        addField<TypeKlantProfielNew11VraagSoortFieldT>("WerkloosheidVraag4");
    TypeKlantProfielNew11VraagSoortFieldT &WerkloosheidVraag6 =
        addField<TypeKlantProfielNew11VraagSoortFieldT>("WerkloosheidVraag6");
    DataStringFieldT &WerkloosheidVraag5 = addStringField("WerkloosheidVraag5");

    // The adviser's own questions 1 to 9: subject ("Onderwerp"), question and
    // answer each.
    DataStringFieldT &DynGroep1 = addStringField("DynGroep1");
    DataStringFieldT &DynVraag1 = addStringField("DynVraag1");
    DataStringFieldT &DynAntwoord1 = addStringField("DynAntwoord1");
    DataStringFieldT &DynGroep2 = addStringField("DynGroep2");
    DataStringFieldT &DynVraag2 = addStringField("DynVraag2");
    DataStringFieldT &DynAntwoord2 = addStringField("DynAntwoord2");
    DataStringFieldT &DynGroep3 = addStringField("DynGroep3");
    DataStringFieldT &DynVraag3 = addStringField("DynVraag3");
    DataStringFieldT &DynAntwoord3 = addStringField("DynAntwoord3");
    DataStringFieldT &DynGroep4 = addStringField("DynGroep4");
    DataStringFieldT &DynVraag4 = addStringField("DynVraag4");
    DataStringFieldT &DynAntwoord4 = addStringField("DynAntwoord4");
    DataStringFieldT &DynGroep5 = addStringField("DynGroep5");
    DataStringFieldT &DynVraag5 = addStringField("DynVraag5");
    DataStringFieldT &DynAntwoord5 = addStringField("DynAntwoord5");
    DataStringFieldT &DynGroep6 = addStringField("DynGroep6");
    DataStringFieldT &DynVraag6 = addStringField("DynVraag6");
    DataStringFieldT &DynAntwoord6 = addStringField("DynAntwoord6");
    DataStringFieldT &DynGroep7 = addStringField("DynGroep7");
    DataStringFieldT &DynVraag7 = addStringField("DynVraag7");
    DataStringFieldT &DynAntwoord7 = addStringField("DynAntwoord7");
    DataStringFieldT &DynGroep8 = addStringField("DynGroep8");
    DataStringFieldT &DynVraag8 = addStringField("DynVraag8");
    DataStringFieldT &DynAntwoord8 = addStringField("DynAntwoord8");
    DataStringFieldT &DynGroep9 = addStringField("DynGroep9");
    DataStringFieldT &DynVraag9 = addStringField("DynVraag9");
    DataStringFieldT &DynAntwoord9 = addStringField("DynAntwoord9");
    // "Afdrukken op PFA": question n goes into the personal-financial-advice
    // document; on in a new profile.
    DataBooleanFieldT &DynVraag1PFA = addBooleanField("DynVraag1PFA");
    DataBooleanFieldT &DynVraag2PFA = addBooleanField("DynVraag2PFA");
    DataBooleanFieldT &DynVraag3PFA = addBooleanField("DynVraag3PFA");
    DataBooleanFieldT &DynVraag4PFA = addBooleanField("DynVraag4PFA");
    DataBooleanFieldT &DynVraag5PFA = addBooleanField("DynVraag5PFA");
    DataBooleanFieldT &DynVraag6PFA = addBooleanField("DynVraag6PFA");
    DataBooleanFieldT &DynVraag7PFA = addBooleanField("DynVraag7PFA");
    DataBooleanFieldT &DynVraag8PFA = addBooleanField("DynVraag8PFA");
    DataBooleanFieldT &DynVraag9PFA = addBooleanField("DynVraag9PFA");

    // Written and read outside the questionnaire: the motivation chapter of the
    // report, the overview texts, the free texts of the self-composed profile
    // ("Aanleiding adviesgesprek", "Doelstellingen van de klant", "Kennis en
    // ervaring", "Financiële positie", "Risicobereidheid", "Conclusie
    // klantprofiel") and the subjects of the advice.
    DataBooleanFieldT &KFDMotivatie = addBooleanField("KFDMotivatie");
    DataStringFieldT &OverzichtWaardering = addStringField("OverzichtWaardering");
    DataStringFieldT &OverzichtObligaties = addStringField("OverzichtObligaties");
    DataStringFieldT &OverzichtVormEx = addStringField("OverzichtVormEx");
    DataStringFieldT &OverzichtVorm = addStringField("OverzichtVorm");
    DataStringFieldT &OverzichtOverlijden = addStringField("OverzichtOverlijden");
    DataStringFieldT &OverzichtAandelen = addStringField("OverzichtAandelen");
    DataStringFieldT &OverzichtAflossingsvrij = addStringField("OverzichtAflossingsvrij");
    DataStringFieldT &VrijVeld1 = addStringField("VrijVeld1");
    DataStringFieldT &VrijVeld2 = addStringField("VrijVeld2");
    DataStringFieldT &VrijVeld3 = addStringField("VrijVeld3");
    DataStringFieldT &VrijVeld4 = addStringField("VrijVeld4");
    DataStringFieldT &VrijVeld5 = addStringField("VrijVeld5");
    DataStringFieldT &VrijVeld6 = addStringField("VrijVeld6");
    DataBooleanFieldT &PensioenAdvies = addBooleanField("PensioenAdvies");
    DataBooleanFieldT &TweedeHyp = addBooleanField("TweedeHyp");
    DataBooleanFieldT &PensioenOpbouw = addBooleanField("PensioenOpbouw");
    DataBooleanFieldT &VermogensAdvies = addBooleanField("VermogensAdvies");
    DataBooleanFieldT &AankoopBestaandeBouw = addBooleanField("AankoopBestaandeBouw");
    DataBooleanFieldT &Echtscheiding = addBooleanField("Echtscheiding");
    DataBooleanFieldT &ArbeidsOngAdvies = addBooleanField("ArbeidsOngAdvies");
    DataBooleanFieldT &VermogensOpbouwAdvies = addBooleanField("VermogensOpbouwAdvies");
    DataBooleanFieldT &NabestaandeAdvies = addBooleanField("NabestaandeAdvies");
    DataBooleanFieldT &AankoopNieuwBouw = addBooleanField("AankoopNieuwBouw");
    DataBooleanFieldT &HypotheekAdvies = addBooleanField("HypotheekAdvies");
    DataBooleanFieldT &VerbouwingWoning = addBooleanField("VerbouwingWoning");
    // "ik wens gebruik te maken van een zelf samengesteld klantprofiel": the
    // self-composed profile replaces the standard questions.
    DataBooleanFieldT &KlantprofielVrij = addBooleanField("KlantprofielVrij");
};

class KlantProfielNewFieldT : public TypedObjectFieldT<KlantProfielNewDataT, "KlantProfielNewFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    KlantProfielNewDataT &getKlantProfielNew() { return getObject(); }
    const KlantProfielNewDataT &getKlantProfielNew() const { return getObject(); }
};

// Registers the three profile classes with the class registry. Idempotent.
void registerKlantProfielClasses();
