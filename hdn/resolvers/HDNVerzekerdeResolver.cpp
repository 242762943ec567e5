// The insured person of a cover: the fields of the entity in one table with a
// column per product family, and the sub-entities by path in another.

#include "hdn/resolvers/HDNVerzekerdeResolver.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNVeldNamen.h"
#include "hdn/resolvers/HDNVerzekerdeContext.h"
#include "hdn/walkers/HDNPartijen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"

namespace {

// The product kind of a bank-savings module.
constexpr int kVerzdBankSparen = 8;
// The occupation classes of the premium waiver: without and with manual labour.
constexpr int kVerzdGeenHandenarbeid = 0;
constexpr int kVerzdHandenarbeid = 1;

// ---- the person and the product -------------------------------------------------------

GemengdeVerzekeringDataT &verzdGemengd(const HDNVerzekerdeContextT &c)
{
    return *c.dekking.gemengd;
}
RisicoVerzekeringDataT &verzdRisico(const HDNVerzekerdeContextT &c)
{
    return *c.dekking.risico;
}
// The premium waiver on disability of the person's side of a term-life
// policy, and whether it covers at all (the waiver or a disability cover).
bool verzdVrijAO(const HDNVerzekerdeContextT &c)
{
    const RisicoVerzekeringDataT &r = verzdRisico(c);
    return c.isClient ? r.VrijAOClient.getValue() : r.VrijAOPartner.getValue();
}
bool verzdPVIDekking(const HDNVerzekerdeContextT &c)
{
    const RisicoVerzekeringDataT &r = verzdRisico(c);
    return (c.isClient ? r.PVIdekkingClient.getValue() : r.PVIdekkingPartner.getValue()) != 0;
}
int verzdBeroepsKlasse(const HDNVerzekerdeContextT &c)
{
    const RisicoVerzekeringDataT &r = verzdRisico(c);
    return c.isClient ? r.BeroepklasClient.getValue() : r.BeroepklasPartner.getValue();
}
bool verzdGemengdVrijstelling(const HDNVerzekerdeContextT &c)
{
    const GemengdeVerzekeringDataT &g = verzdGemengd(c);
    return c.isClient ? g.PremievrijstellingAOClient.getValue()
                      : g.PremievrijstellingAOPartner.getValue();
}
std::optional<HDNProductModuleT> verzdModule(const HDNVerzekerdeContextT &c)
{
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    return producten.productModule ? producten.productModule(c.product()) : std::nullopt;
}
// A statement on earlier cover counts for the person when it names the
// person or both.
bool verzdTelt(const HDNVerzekerdeContextT &c, const VerzekerdeTypeFieldT &anAntwoord)
{
    const int wie = anAntwoord.getValue();
    return wie == 2 || wie == (c.isClient ? 0 : 1);
}
bool verzdGeweigerd(const HDNVerzekerdeContextT &c)
{
    return verzdTelt(c, c.berekening.AntwoordRedenGeweigerd) &&
           c.berekening.VerzekeringGeweigerd.getValue() == QLatin1String("Ja");
}
bool verzdUitsluiting(const HDNVerzekerdeContextT &c)
{
    return verzdTelt(c, c.berekening.AntwoordRedenUitsluiting) &&
           c.berekening.VerzekeringMetUitsluiting.getValue() == QLatin1String("Ja");
}
bool verzdAndereOVR(const HDNVerzekerdeContextT &c)
{
    return verzdTelt(c, c.berekening.AntwoordOVR) && c.berekening.AndereOVR.isJa();
}

// ---- the entity's fields ------------------------------------------------------------------

void verzdWeg(const HDNVerzekerdeContextT &c)
{
    c.laatWeg();
}
void verzdNee(const HDNVerzekerdeContextT &c)
{
    c.jaNee(false);
}
void verzdReferentie(const HDNVerzekerdeContextT &c)
{
    c.referentie();
}
void verzdBurgerlijkeStaat(const HDNVerzekerdeContextT &c)
{
    const QString code = HDNBurgerlijkeStaatCode(c.algemeen.BurgerlijkeStaat);
    if (code.isEmpty())
        c.laatWeg();
    else
        c.zet(code);
}
bool verzdEnigeVlag(const HDNVerzekerdeContextT &c)
{
    for (int i = 0; i <= 2; ++i)
        if (c.spec.getInkLoon(i).getValue())
            return true;
    return false;
}
void verzdBeroep(const HDNVerzekerdeContextT &c)
{
    if (c.spec.Inkomen.getValue() > 0.0)
        c.zet(QStringLiteral("X100 Beroep onbekend"));
    else if (verzdEnigeVlag(c))
        c.zet(QStringLiteral("9999 overig"));
    else
        c.laatWeg();
}
void verzdBeroepsOmschr(const HDNVerzekerdeContextT &c)
{
    if (!c.vlag() || !c.inkomen) {
        c.laatWeg();
        return;
    }
    c.verplicht(c.inkomen->Beroep);
    const QString beroep = c.inkomen->Beroep.getValue();
    c.zet(beroep.isEmpty() ? QStringLiteral("Geen beroep") : LeftChars(beroep, 35));
}
void verzdPremieVrijstellingGemengd(const HDNVerzekerdeContextT &c)
{
    c.jaNee(!c.isProduct({"AZPHBS"}) && verzdGemengdVrijstelling(c));
}
void verzdPremieVrijstellingRisico(const HDNVerzekerdeContextT &c)
{
    c.jaNee(verzdVrijAO(c));
}
void verzdSchalenGemengd(const HDNVerzekerdeContextT &c)
{
    const std::optional<HDNProductModuleT> module = verzdModule(c);
    if (!module || module->verzekeringsVorm == kVerzdBankSparen)
        c.laatWeg();
    else
        c.zet(module->aantalBeroepsKlassen);
}
void verzdSchalenRisico(const HDNVerzekerdeContextT &c)
{
    const std::optional<HDNProductModuleT> module = verzdModule(c);
    if (!module)
        c.laatWeg();
    else
        c.zet(module->aantalBeroepsKlassen);
}
void verzdRoker(const HDNVerzekerdeContextT &c)
{
    c.jaNee(c.persoon.Roker.getValue());
}
void verzdPremieVrijstellingJNGemengd(const HDNVerzekerdeContextT &c)
{
    c.jaNee(!(c.verzekerde.aLevenAanvraag && c.isProduct({"AEGVBW", "AEGVBWG", "DELALDP"})) &&
            verzdGemengdVrijstelling(c));
}
void verzdPremieVrijstellingJNRisico(const HDNVerzekerdeContextT &c)
{
    c.jaNee(!(c.verzekerde.aLevenAanvraag && c.isProduct({"DELALDP", "DLORVWS"})) &&
            (verzdVrijAO(c) || verzdPVIDekking(c)));
}
void verzdAfwKlantProfiel(const HDNVerzekerdeContextT &c)
{
    if (!c.heeftArrangement()) {
        c.laatWeg();
        return;
    }
    const int antwoord = c.berekening.AfwijkendKlantprofiel.getValue();
    if (antwoord == 1 || antwoord == 2)
        c.jaNee(antwoord == 1);
    else if (!c.isMij({"IN"}))
        c.laatWeg();
}
void verzdRelatieGemengd(const HDNVerzekerdeContextT &c)
{
    static const QString kIsNemer = QStringLiteral("07 Verzekerde is verzekeringnemer");
    if (!c.verzekerde.aLevenAanvraag) {
        if (c.isProduct({"OBVSEW"}))
            c.zet(QStringLiteral("07 Verzekeringnemer is verzekerde"));
        else
            c.laatWeg();
        return;
    }
    if (c.isClient || !c.isProduct({"OLGEM"})) {
        c.zet(kIsNemer);
        return;
    }
    if (c.algemeen.BurgerlijkeStaat.getValue() <= 1)
        c.zet(c.algemeen.PartnerGegevens.Geslacht.getValue() == 0
                  ? QStringLiteral("02 Echtgenoot")
                  : QStringLiteral("01 Echtgenote"));
    else
        c.zet(QStringLiteral("04 Partner/samenwonend/geregistreerd partnerschap"));
}
void verzdRelatieRisico(const HDNVerzekerdeContextT &c)
{
    if (c.verzekerde.aLevenAanvraag)
        c.zet(QStringLiteral("07 Verzekerde is verzekeringnemer"));
    else
        c.laatWeg();
}
void verzdAndereOVRJN(const HDNVerzekerdeContextT &c)
{
    c.jaNee(verzdAndereOVR(c));
}
void verzdGeweigerdJN(const HDNVerzekerdeContextT &c)
{
    c.jaNee(verzdGeweigerd(c));
}
void verzdUitsluitingJN(const HDNVerzekerdeContextT &c)
{
    c.jaNee(verzdUitsluiting(c));
}
void verzdVoorlopigeDekkingRisico(const HDNVerzekerdeContextT &c)
{
    if (c.verzekerde.aLevenAanvraag && c.isProduct({"DLORVWS", "LGORV"}))
        c.jaNee(false);
    else
        c.laatWeg();
}
void verzdOoitGerookt(const HDNVerzekerdeContextT &c)
{
    c.jaNee(c.persoon.Ooitgerookt.isJa());
}
// Lender NN asks how many a day; the mixed and account resolvers have no
// count and send one.
void verzdRokenAantalEen(const HDNVerzekerdeContextT &c)
{
    if (c.isMij({"NN"}))
        c.zet(1);
    else
        c.laatWeg();
}
void verzdRokenAantalRisico(const HDNVerzekerdeContextT &c)
{
    const int aantal = c.persoon.RookAantal.getValue();
    if (c.isMij({"NN"}))
        c.zet(aantal != 0 ? aantal : 1);
    else
        c.laatWeg();
}
void verzdLevensstijlRisico(const HDNVerzekerdeContextT &c)
{
    if (c.isProduct({"AEGOVR", "AEGOVRWS", "LGORV"}))
        c.jaNee(c.persoon.Levensstijl.getValue());
    else
        c.laatWeg();
}
void verzdPositief(const HDNVerzekerdeContextT &c, int aWaarde)
{
    if (aWaarde > 0)
        c.zet(aWaarde);
    else
        c.laatWeg();
}
void verzdLengteRisico(const HDNVerzekerdeContextT &c)
{
    verzdPositief(c, c.persoon.Lengte.getValue());
}
void verzdGewichtRisico(const HDNVerzekerdeContextT &c)
{
    verzdPositief(c, c.persoon.Gewicht.getValue());
}

// The premium as the policy has it; a lender administered by Stater takes a
// monthly amount (a mixed policy with a premium deposit excepted).
void verzdPremie(const HDNVerzekerdeContextT &c, double aPremie, int aTermijn, bool aDepot)
{
    // Months per term: 1 Maand, 3 Kwartaal, 4 Halfjaar, 5 Jaar; any other
    // term is written as it is.
    static const std::pair<int, int> kMaandenPerTermijn[] = {{1, 1}, {3, 3}, {4, 6}, {5, 12}};
    double bedrag = aPremie;
    if (c.heeftArrangement() && c.wandeling.IsStater && !aDepot)
        for (const auto &[termijn, maanden] : kMaandenPerTermijn)
            if (termijn == aTermijn)
                bedrag /= maanden;
    c.bedrag(bedrag);
}
void verzdPremieGemengd(const HDNVerzekerdeContextT &c)
{
    const GemengdeVerzekeringDataT &g = verzdGemengd(c);
    verzdPremie(c, g.Premie.getValue(), int(g.Termijn.getValue()), g.Premiedepot.getValue());
}
void verzdPremieRisico(const HDNVerzekerdeContextT &c)
{
    const RisicoVerzekeringDataT &r = verzdRisico(c);
    verzdPremie(c, r.Premie.getValue(), int(r.Termijn.getValue()), false);
}

const HDNVerzekerdeRijT kVerzdRijen[] = {
    {"RefPartijNAWData", {&verzdReferentie, &verzdReferentie, &verzdReferentie}},
    {"RefDebiteurNAWData", {&verzdReferentie, nullptr, &verzdReferentie}},
    {"BurgerlijkeStaat", {&verzdBurgerlijkeStaat, &verzdBurgerlijkeStaat, &verzdBurgerlijkeStaat}},
    {"Beroep", {&verzdBeroep, &verzdBeroep, &verzdBeroep}},
    {"BeroepsOmschr BeroepsOmschrijving",
     {&verzdBeroepsOmschr, &verzdBeroepsOmschr, &verzdBeroepsOmschr}},
    {"PremieVrijstelling",
     {&verzdPremieVrijstellingGemengd, &verzdPremieVrijstellingRisico, &verzdNee}},
    {"SchalenSysteemklasse SchalenSysteemKlasse",
     {&verzdSchalenGemengd, &verzdSchalenRisico, &verzdWeg}},
    {"WachttijdInWeken NaturaDekkingJN RokenVanafLeeftijd", {&verzdWeg, &verzdWeg, &verzdWeg}},
    {"Roker", {&verzdRoker, &verzdRoker, &verzdRoker}},
    {"RokerJN", {&verzdRoker, &verzdRoker, nullptr}},
    {"PremieVrijstellingJN",
     {&verzdPremieVrijstellingJNGemengd, &verzdPremieVrijstellingJNRisico, nullptr}},
    {"AfwKlantProfielJN", {&verzdAfwKlantProfiel, &verzdAfwKlantProfiel, nullptr}},
    {"RelTotVerzNemer", {&verzdRelatieGemengd, &verzdRelatieRisico, &verzdWeg}},
    {"AOVJN AfspraakKeuringJN", {&verzdNee, &verzdNee, nullptr}},
    {"AndereOVRJN", {&verzdAndereOVRJN, &verzdAndereOVRJN, nullptr}},
    {"GeweigerdJN", {&verzdGeweigerdJN, &verzdGeweigerdJN, nullptr}},
    {"UitsluitingJN", {&verzdUitsluitingJN, &verzdUitsluitingJN, nullptr}},
    {"VoorlopigeDekkingJN", {&verzdWeg, &verzdVoorlopigeDekkingRisico, &verzdWeg}},
    {"OoitGerooktJN", {&verzdOoitGerookt, &verzdOoitGerookt, &verzdOoitGerookt}},
    {"RokenAantalPerDag", {&verzdRokenAantalEen, &verzdRokenAantalRisico, &verzdRokenAantalEen}},
    {"GoedeGezondheidJN GezondeLevensstijlJN", {&verzdWeg, &verzdLevensstijlRisico, &verzdWeg}},
    {"LengteInCm", {&verzdWeg, &verzdLengteRisico, &verzdWeg}},
    {"GewichtInKg", {&verzdWeg, &verzdGewichtRisico, &verzdWeg}},
    {"PremieBedrag", {&verzdPremieGemengd, &verzdPremieRisico, &verzdWeg}},
};

// ---- the sub-entities -------------------------------------------------------------------

void verzdSubGeboorteDt(const HDNVerzekerdeContextT &c)
{
    c.datumVeld(c.persoon.GeboorteDatum);
    if (c.dekking.soort == HDNDekkingSoortT::Gemengd && c.veld.Naam == QLatin1String("Dag"))
        c.markeer(c.persoon.GeboorteDatum);
}
void verzdSubRokenTotGemengd(const HDNVerzekerdeContextT &c)
{
    c.datumVeld(c.persoon.GerooktTotDatum);
}
void verzdSubRokenTotRisico(const HDNVerzekerdeContextT &c)
{
    c.datumVeld(c.product().isEmpty() ? c.persoon.RookStop : c.persoon.GerooktTotDatum);
}
// The account has no smoking end date of its own: no date is sent rather
// than an invented one.
void verzdSubRokenTotRekening(const HDNVerzekerdeContextT &c)
{
    if (HDNVeldNaamIn("Dag Maand Jaar", c.veld.Naam)) {
        c.laatWeg();
        c.aanroep.entiteit.Opnemen = false;
    }
}

// The work situation's code: the person's own business first, then by the
// household's income and the employment's kind.
void verzdSubDienstVerband(const HDNVerzekerdeContextT &c)
{
    static const QString kGeenBeroep = QStringLiteral("11 geen beroep");
    static const QString kZonderBescheiden = QStringLiteral("20 Zonder Inkomens bescheiden");
    if (c.aanvrager.zelfstandig) {
        c.zet(QStringLiteral("05 zelfstandig"));
        return;
    }
    const double inkomen = c.vlag() ? c.huishoudInkomen() : 0.0;
    if (inkomen <= 0.0) {
        c.zet(kGeenBeroep);
        return;
    }
    if (c.spec.Inkomen.getValue() > 0.0) {
        c.zet(c.geenInkomensbescheiden() ? kZonderBescheiden : kGeenBeroep);
        return;
    }
    // A kind without code (student, unknown, benefits) keeps the value it had.
    const QString code =
        c.geenInkomensbescheiden() ? kZonderBescheiden : HDNDienstVerbandCode(c.soort());
    if (!code.isEmpty())
        c.zet(code);
}
// The work situation of the business, whose occupation the adviser chose
// from the program's occupation table, names it as the applicant's does.
bool verzdSubMetZaakBeroep(const HDNVerzekerdeContextT &c)
{
    return !c.vlag() && c.aanvrager.zelfstandig && !c.zaakBeroep().isEmpty();
}
void verzdSubBeroep(const HDNVerzekerdeContextT &c)
{
    if (c.vlag())
        c.zet(QStringLiteral("9999 overig"));
    else if (verzdSubMetZaakBeroep(c))
        c.zet(QStringLiteral("9999 overig"));
    else if (c.spec.Inkomen.getValue() > 0.0 || c.aanvrager.zelfstandig)
        c.zet(QStringLiteral("X100 Beroep onbekend"));
    else
        c.laatWeg();
}
void verzdSubBeroepsOmschrijving(const HDNVerzekerdeContextT &c)
{
    if (verzdSubMetZaakBeroep(c))
        c.tekst(c.zaakBeroep(), 35);
    else
        verzdBeroepsOmschr(c);
}
void verzdSubWerksituatie(const HDNVerzekerdeContextT &c)
{
    static const std::pair<const char *, HDNVerzekerdeRegelT> kVelden[] = {
        {"DienstVerband", &verzdSubDienstVerband},
        {"Beroep", &verzdSubBeroep},
        {"SoortBedrijf", &verzdWeg},
        {"BeroepsOmschrijving", &verzdSubBeroepsOmschrijving},
    };
    for (const auto &[velden, regel] : kVelden)
        if (HDNVeldNaamIn(velden, c.veld.Naam))
            regel(c);
}
void verzdSubIngangsDtDienstVerband(const HDNVerzekerdeContextT &c)
{
    if (c.aanvrager.zelfstandig) {
        c.datumVeld(c.zelfstandigData.StartDatumOnderneming);
        c.markeer(c.zelfstandigData.StartDatumOnderneming);
        return;
    }
    if (!c.inkomen) {
        c.datumDeel(0.0);
        return;
    }
    c.datumVeld(c.inkomen->DatumInDienst);
    if (c.veld.Naam == QLatin1String("Dag"))
        c.markeer(c.inkomen->DatumInDienst);
}

// The manual-labour answer of the person's occupation class, given only when
// the policy covers the person (aDekking) and the class is one of the two.
void verzdHandenArbeid(const HDNVerzekerdeContextT &c, bool aDekking)
{
    if (!aDekking)
        return;
    const int klasse = verzdBeroepsKlasse(c);
    if (klasse == kVerzdGeenHandenarbeid || klasse == kVerzdHandenarbeid)
        c.jaNee(klasse == kVerzdHandenarbeid);
}
void verzdSubPremieVrijstelling(const HDNVerzekerdeContextT &c)
{
    if (c.veld.Naam == QLatin1String("HandenArbeidJN"))
        verzdHandenArbeid(c, verzdVrijAO(c) || verzdPVIDekking(c));
    else if (c.veld.Naam == QLatin1String("CodePremieVrijstelling"))
        c.zet(QStringLiteral("02 3-klassen "));
}
void verzdSubAOV(const HDNVerzekerdeContextT &c)
{
    static const std::pair<const char *, const char *> kVast[] = {
        {"SoortAOV", "02 RenteAOV"}, {"UitBetalingsTermijn", "12 per jaar"}};
    for (const auto &[veld, waarde] : kVast)
        if (c.veld.Naam == QLatin1String(veld)) {
            c.zet(waarde);
            return;
        }
    if (c.veld.Naam == QLatin1String("SchalenSysteemKlasse"))
        c.zet(3);
    else if (c.veld.Naam == QLatin1String("HandenArbeidJN"))
        verzdHandenArbeid(c, verzdVrijAO(c));
    else if (
        HDNVeldNaamIn(
            "PremieSoort AanvangNaIngangsDtInMnd DuurInMnd PremieBedrag BetalingsTermijn Uitkering "
            "AORentebedrag1steJaar AORentebedragNa1steJaar HandenArbeidOmschr WachttijdInweken "
            "Beoordeling",
            c.veld.Naam))
        c.laatWeg();
}

// The HDN company code of an insurer's name: "Anders" is no company; a name
// the table does not give leaves the field as it is.
void verzdMaatschappijCode(const HDNVerzekerdeContextT &c, const QString &aNaam)
{
    if (aNaam == QLatin1String("Anders")) {
        c.zet(QStringLiteral("ZZ Anders"));
        return;
    }
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    const QString code = producten.hdnMaatschappijCodeEnNaam
                             ? producten.hdnMaatschappijCodeEnNaam(aNaam)
                             : QString();
    if (!code.isEmpty())
        c.zet(code);
}

// A refusal or exclusion of earlier cover: the insurer (code and name) and,
// when the statement counts for the person, the reason.
using VerzdTekstT = QString (*)(const HypotheekBerekeningItemDataT &);
struct VerzdVerklaringT
{
    const char *codeVeld;
    const char *naamVeld;
    const char *redenVeld;
    VerzdTekstT verzekeraar;
    VerzdTekstT naam;
    VerzdTekstT reden;
    bool (*telt)(const HDNVerzekerdeContextT &);
};

void verzdSubVerklaring(const HDNVerzekerdeContextT &c, const VerzdVerklaringT &v)
{
    if (c.veld.Naam == QLatin1String(v.codeVeld))
        verzdMaatschappijCode(c, v.verzekeraar(c.berekening));
    else if (c.veld.Naam == QLatin1String(v.naamVeld))
        c.tekst(v.naam(c.berekening), 100);
    else if (v.redenVeld && c.veld.Naam == QLatin1String(v.redenVeld))
        c.tekst(v.telt(c) ? v.reden(c.berekening) : QString(), 500);
}
void verzdSubGeweigerd(const HDNVerzekerdeContextT &c)
{
    static const VerzdVerklaringT kGeweigerd = {
        "CodeWelkeVerzekeraar",
        "WelkeVerzekeraarOmschr",
        "GeweigerdRedenOmschr",
        [](const HypotheekBerekeningItemDataT &b) {
            return b.getScenariosVervolg().VerzekeraarGeweigerd.getValue();
        },
        [](const HypotheekBerekeningItemDataT &b) { return b.NaamVerzekeraarGeweigerd.getValue(); },
        [](const HypotheekBerekeningItemDataT &b) { return b.RedenGeweigerd.getValue(); },
        &verzdGeweigerd};
    verzdSubVerklaring(c, kGeweigerd);
}
void verzdSubUitsluiting(const HDNVerzekerdeContextT &c)
{
    static const VerzdVerklaringT kUitsluiting = {
        "CodeWelkeVerzekeraar",
        "WelkeVerzekeraarOmschr",
        "UitsluitingRedenOmschr",
        [](const HypotheekBerekeningItemDataT &b) {
            return b.getScenariosVervolg().VerzekeraarUitsluiting.getValue();
        },
        [](const HypotheekBerekeningItemDataT &b) {
            return b.NaamVerzekeraarUitsluiting.getValue();
        },
        [](const HypotheekBerekeningItemDataT &b) { return b.RedenUitsluiting.getValue(); },
        &verzdUitsluiting};
    verzdSubVerklaring(c, kUitsluiting);
}
void verzdSubAndereOVR(const HDNVerzekerdeContextT &c)
{
    static const VerzdVerklaringT kAndereOVR = {
        "CodeMaatschappijAndereOVR",
        "MaatschappijAndereOVROmschr",
        nullptr,
        [](const HypotheekBerekeningItemDataT &b) {
            return b.getScenariosVervolg().VerzekeraarOVR.getValue();
        },
        [](const HypotheekBerekeningItemDataT &b) { return b.NaamVerzekeraarOVR.getValue(); },
        nullptr,
        &verzdAndereOVR};
    if (c.veld.Naam == QLatin1String("AndereOVRBedrag"))
        c.bedrag(c.berekening.OVRBedrag.getValue());
    else
        verzdSubVerklaring(c, kAndereOVR);
}
void verzdSubOVRIngangsDt(const HDNVerzekerdeContextT &c)
{
    c.datumVeld(c.berekening.getScenariosVervolg().ORVIngangsDt);
}
void verzdSubGeweigerdDt(const HDNVerzekerdeContextT &c)
{
    c.datumVeld(c.berekening.WanneerGeweigerd);
}
void verzdSubUitsluitingDt(const HDNVerzekerdeContextT &c)
{
    c.datumVeld(c.berekening.WanneerUitsluiting);
}

// The sub-entities by their path below the entity.
const HDNVerzekerdeRijT kVerzdPaden[] = {
    {"GeboorteDt", {&verzdSubGeboorteDt, &verzdSubGeboorteDt, &verzdSubGeboorteDt}},
    {"RokenDtTotWanneer",
     {&verzdSubRokenTotGemengd, &verzdSubRokenTotRisico, &verzdSubRokenTotRekening}},
    {"Werksituatie", {&verzdSubWerksituatie, &verzdSubWerksituatie, nullptr}},
    {"Werksituatie.IngangsDtDienstVerband", {&verzdSubIngangsDtDienstVerband, nullptr, nullptr}},
    {"PremieVrijstelling", {nullptr, &verzdSubPremieVrijstelling, nullptr}},
    {"AOV", {nullptr, &verzdSubAOV, nullptr}},
    {"AndereOVR", {&verzdSubAndereOVR, &verzdSubAndereOVR, nullptr}},
    {"AndereOVR.IngangsDt", {&verzdSubOVRIngangsDt, &verzdSubOVRIngangsDt, nullptr}},
    {"Geweigerd", {&verzdSubGeweigerd, &verzdSubGeweigerd, nullptr}},
    {"Geweigerd.GeweigerdDt", {&verzdSubGeweigerdDt, &verzdSubGeweigerdDt, nullptr}},
    {"Uitsluiting", {&verzdSubUitsluiting, &verzdSubUitsluiting, nullptr}},
    {"Uitsluiting.UitsluitingDt", {&verzdSubUitsluitingDt, &verzdSubUitsluitingDt, nullptr}},
};

void verzdResolve(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                  const HDNVerzekerdeInvoerT &anInvoer,
                  const HDNVerzekerdeContextT::ProductT &aProduct, const char *someEntiteiten)
{
    const HDNVerzekerdeContextT c(aVeld, anAanroep, anInvoer, aProduct, someEntiteiten,
                                  QStringLiteral("de verzekerde"));
    HDNVerzekerdeVul(c, kVerzdRijen, kVerzdPaden);
}

} // namespace

bool HDNVerzekerdeIsClient(int aVerzekerden, int anIndex)
{
    if (aVerzekerden == hdnVerzekerdenClient)
        return true;
    if (aVerzekerden == hdnVerzekerdenPartner)
        return false;
    return anIndex == 0;
}

void ResolveVerzekerdeDebiteur(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                               GemengdeVerzekeringDataT &aDekking,
                               const HDNVerzekerdeInvoerT &anInvoer)
{
    verzdResolve(aVeld, anAanroep, anInvoer,
                 {HDNDekkingSoortT::Gemengd, &aDekking, nullptr, nullptr}, "Verzekerde Debiteur");
}

void ResolveVerzekerde(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                       RisicoVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &anInvoer)
{
    verzdResolve(aVeld, anAanroep, anInvoer,
                 {HDNDekkingSoortT::Risico, nullptr, &aDekking, nullptr}, "Verzekerde");
}

void ResolveVerzekerdeKort(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                           BeleggingsrekeningDataT &aDekking, const HDNVerzekerdeInvoerT &anInvoer)
{
    verzdResolve(aVeld, anAanroep, anInvoer,
                 {HDNDekkingSoortT::Rekening, nullptr, nullptr, &aDekking}, "Verzekerde Debiteur");
}
