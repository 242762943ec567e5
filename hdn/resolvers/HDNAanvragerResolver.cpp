// The applicant's own fields: a table from field name to its rule, with the
// code lists of the person's enumerations as data.

#include "hdn/resolvers/HDNAanvragerResolver.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "hdn/definitions/HDNBurgerlijkeStaat.h"
#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/definitions/HDNVeldPlaatsen.h"
#include "hdn/resolvers/HDNAanvragerContext.h"
#include "hdn/resolvers/HDNVeldNamen.h"
#include "hdn/walkers/HDNPartijen.h"
#include "model/ModelBerekeningItem.h"
#include "products/constants/Constanten.h"

#include <cmath>

namespace {

// The nationality "anders", whose description is sent.
constexpr int kAanvrNationaliteitAnders = 35;
// The arrangements that send "." for an empty private phone number.
constexpr const char *kAanvrPuntTelefoonArrangementen[] = {"GMT", "GMTP", "GMAC", "GMACV"};
// Employment kinds with an occupation.
constexpr std::initializer_list<int> kAanvrBeroepSoorten = {0,  1,  2,  3,  5,  7,  8,  12, 13, 14,
                                                            15, 16, 17, 18, 19, 20, 21, 26, 27};

const std::initializer_list<const char *> kAanvrOpleiding = {
    "01 Lager onderwijs",         "02 Voortgezet onderwijs (MAVO/HAVO)", "03 VWO",
    "04 Lager beroepsonderwijs",  "05 Middelbaar beroepsonderwijs",      "06 Hoger beroepsonderwijs",
    "07 (post)Academisch",        "08 Onbekend"};
const std::initializer_list<const char *> kAanvrKlantSegment = {
    "01 Private Banker", "02 Basis",                  "03 Top Kern",         "04 MKB",
    "05 Eigen Personeel", "06 Personeel tussenpersoon", "07 Personeel derden"};
const std::initializer_list<const char *> kAanvrVerblijfsVergunning = {
    "01 onbekend", "02 verblijfsvergunning onbepaalde tijd", "03 verblijfsvergunning bepaalde tijd",
    "04 verblijfsvergunning voor bepaalde tijd asiel (Document III)",
    "05 verblijfsvergunning voor onbepaalde tijd asiel (Document IV)"};
const std::initializer_list<const char *> kAanvrSoortOntbonden = {"01 Huwelijk", "02 Geregistreerd partnerschap",
                                                                  "03 Beide"};

using AanvrRegelT = void (*)(const HDNAanvragerContextT &);

void aanvrWeg(const HDNAanvragerContextT &c)
{
    c.laatWeg();
}

void aanvrReferentie(const HDNAanvragerContextT &c)
{
    if (!c.mij())
        return;
    // The party list says where the person's own party stands.
    const HDNPartijLijstT lijst = HDNPartijLijstT::van(c.wandeling, c.opties);
    c.veld.IsReferentie = true;
    c.zet(lijst.Referentie(c.isClient ? HDNPartijRolT::Client : HDNPartijRolT::Partner));
}

void aanvrTelefoonPrive(const HDNAanvragerContextT &c)
{
    const QString nummer = c.persoon.HOTelefoonNrPrive.getValue();
    c.markeer(c.persoon.HOTelefoonNrPrive);
    if (!nummer.isEmpty()) {
        c.zet(LeftChars(nummer, 25));
        return;
    }
    const QString arrangement = c.berekening.ArrangementId.getValue();
    for (const char *id : kAanvrPuntTelefoonArrangementen)
        if (arrangement == QLatin1String(id)) {
            c.zet(QStringLiteral("."));
            return;
        }
    c.laatWeg();
}
void aanvrTelefoonWerk(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.HOTelefoonNrWerk);
    c.tekst(c.persoon.HOTelefoonNrWerk.getValue(), 25);
}
void aanvrTelefoonMobiel(const HDNAanvragerContextT &c)
{
    const QString nummer = c.persoon.HOTelefoonNrPrive.getValue();
    if (c.mij() && ConstantenT::IsDeltaLloydMij(c.mij()->GUID) && !nummer.isEmpty()) {
        c.behoud();
        c.zet(LeftChars(nummer, 25));
    } else {
        c.laatWeg();
    }
}
void aanvrEmail(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.HOEMailAdres);
    c.tekst(c.persoon.HOEMailAdres.getValue(), 69);
}
void aanvrGeboortePlaats(const HDNAanvragerContextT &c)
{
    const QString plaats = c.persoon.HOGeboortePlaats.getValue();
    if (c.isMij({"BF", "BFV", "BFS", "BFVS", "FH", "MY"})) {
        c.verplicht(c.persoon.HOGeboortePlaats);
        c.zet(LeftChars(plaats, 24));
        return;
    }
    c.markeer(c.persoon.HOGeboortePlaats);
    if (c.heeftArrangement())
        c.tekst(plaats, 24);
    else
        c.laatWeg();
}
void aanvrNationaliteit(const HDNAanvragerContextT &c)
{
    QString tekst;
    if (!c.persoon.HONationaliteit.isNull())
        HDNLandCode(c.persoon.HONationaliteit.getValue(), tekst);
    if (tekst.isEmpty())
        c.laatWeg();
    else
        c.zet(tekst);
}
void aanvrNationaliteitOmschr(const HDNAanvragerContextT &c)
{
    if (!c.persoon.HONationaliteit.isNull() && c.persoon.HONationaliteit.getValue() == kAanvrNationaliteitAnders) {
        c.zet(LeftChars(c.persoon.HONationaliteitOmschr.getValue(), 69));
        c.verplicht(c.persoon.HONationaliteitOmschr);
    } else {
        c.markeer(c.persoon.HONationaliteitOmschr);
        c.laatWeg();
    }
}
// One marital status per household, for client and partner alike.
void aanvrBurgerlijkeStaat(const HDNAanvragerContextT &c)
{
    const QString code = HDNBurgerlijkeStaatCode(c.algemeen.BurgerlijkeStaat);
    if (code.isEmpty())
        c.laatWeg();
    else
        c.zet(code);
}
// A divorced client's marriage was dissolved, ticked or not.
void aanvrHuwelijkOntbonden(const HDNAanvragerContextT &c)
{
    c.jaNee(c.persoon.HOHuwelijkOntbondenscheiding.getValue() || c.spec.BijtellingAlimentatie.getValue()
            || (c.isClient && HDNIsGescheiden(c.algemeen.BurgerlijkeStaat)));
    c.verplicht(c.persoon.HOHuwelijkOntbondenscheiding);
}
// A code of an enumeration, given only when its display name is not empty.
void aanvrEnumCode(const HDNAanvragerContextT &c, DataEnumerationFieldT &aBron,
                   std::initializer_list<const char *> someCodes)
{
    const QString code = HDNAanvragerCode(someCodes, aBron.getValue());
    if (aBron.getDisplayName().isEmpty() || code.isEmpty())
        c.laatWeg();
    else
        c.zet(code);
}
void aanvrSoortOntbonden(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.HOSoortontbonden);
    aanvrEnumCode(c, c.persoon.HOSoortontbonden, kAanvrSoortOntbonden);
}
void aanvrLegitimatieSoort(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.LegitimatieType);
    QString tekst;
    if (c.mij() && c.versie() > 46 && !c.persoon.LegitimatieType.getDisplayName().isEmpty())
        HDNLegitimatieCode(c.persoon.LegitimatieType.getValue(), tekst);
    if (tekst.isEmpty())
        c.laatWeg();
    else
        c.zet(tekst);
}
void aanvrLegitimatieNr(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.LegitimatieNummer);
    const QString nummer = c.persoon.LegitimatieNummer.getValue();
    if (c.mij() && c.versie() > 46 && !nummer.isEmpty())
        c.zet(nummer);
    else
        c.laatWeg();
}
void aanvrKinderenAantal(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.HOKinderAantal);
    const int aantal = c.persoon.HOKinderAantal.getValue();
    if (aantal > 0)
        c.zet(LeftChars(QString::number(aantal), 35));
    else
        c.laatWeg();
}
// A code list whose field is required for lender code aVerplichtVoor (set to
// 0 there) and marked elsewhere; without arrangement untouched.
void aanvrCodeLijst(const HDNAanvragerContextT &c, DataEnumerationFieldT &aBron,
                    std::initializer_list<const char *> someCodes, std::initializer_list<const char *> someVerplicht)
{
    if (!c.heeftArrangement())
        return;
    if (c.isMij(someVerplicht)) {
        // Nothing chosen is no first code of the list: left out, the field
        // marked for the adviser.
        const QString code = aBron.isNull() ? QString() : HDNAanvragerCode(someCodes, aBron.getValue());
        if (code.isEmpty())
            c.laatWeg();
        else
            c.zet(code);
        c.verplicht(aBron);
        return;
    }
    aanvrEnumCode(c, aBron, someCodes);
    if (!aBron.getDisplayName().isEmpty())
        c.markeer(aBron);
}
void aanvrOpleidingsNiveau(const HDNAanvragerContextT &c)
{
    aanvrCodeLijst(c, c.persoon.HOOpleiding, kAanvrOpleiding, {"IN"});
}
void aanvrOpleiding(const HDNAanvragerContextT &c)
{
    if (!c.heeftArrangement())
        return;
    c.markeer(c.persoon.HOOpleiding);
    if ((c.mij() && c.mij()->HDNcode == QLatin1String("200006")) || c.isMij({"PB"})) {
        const QString code = c.persoon.HOOpleiding.isNull()
                                 ? QString()
                                 : HDNAanvragerCode(kAanvrOpleiding, c.persoon.HOOpleiding.getValue());
        if (code.isEmpty())
            c.laatWeg();
        else
            c.zet(code);
        c.verplicht(c.persoon.HOOpleiding);
        return;
    }
    aanvrEnumCode(c, c.persoon.HOOpleiding, kAanvrOpleiding);
}
void aanvrKlantSegment(const HDNAanvragerContextT &c)
{
    aanvrCodeLijst(c, c.persoon.HOKlantsegment, kAanvrKlantSegment, {"IN"});
}
void aanvrVerblijfsVergunning(const HDNAanvragerContextT &c)
{
    aanvrCodeLijst(c, c.persoon.HOVerblijfsVergunning, kAanvrVerblijfsVergunning, {"UC", "BN"});
}
void aanvrVerblijfsVergunningNr(const HDNAanvragerContextT &c)
{
    c.tekst(c.persoon.HOVerblijfsvergunningNummer.getValue(), 20);
}
void aanvrAlimenOntvJN(const HDNAanvragerContextT &c)
{
    c.jaNee(c.spec.BijtellingAlimentatie.getValue());
}
void aanvrAlimenOntv(const HDNAanvragerContextT &c)
{
    if (!c.spec.BijtellingAlimentatie.getValue()) {
        c.laatWeg();
        return;
    }
    c.bedrag(c.bijAfVer.AlimentatieOntvangsten.Bedrag.getValue());
    c.verplicht(c.bijAfVer.AlimentatieOntvangsten.Bedrag);
}
void aanvrPensioenLeeftijd(const HDNAanvragerContextT &c)
{
    if (c.mij() && (c.versie() > 46 || c.nhg()))
        c.zet(FloatToDotText(c.aowLeeftijd())); // a text of at most 10: 66.33, not 66.333...
    else
        c.laatWeg();
}
bool aanvrPensioenBinnenTienJaar(const HDNAanvragerContextT &c)
{
    return c.aowLeeftijd() - c.leeftijd() <= 10.0;
}
void aanvrPensioenTermijn(const HDNAanvragerContextT &c)
{
    if (c.heeftArrangement())
        c.jaNee(aanvrPensioenBinnenTienJaar(c));
}
double aanvrPensioenInk(const HDNAanvragerContextT &c)
{
    return c.vlag() ? c.pensioenJaarinkomen() : 0.0;
}
void aanvrPensioenInkNHG(const HDNAanvragerContextT &c)
{
    if (c.nhg())
        c.bedrag(aanvrPensioenInk(c));
    else
        c.laatWeg();
}
void aanvrPensioenInkomen(const HDNAanvragerContextT &c)
{
    const UPOArrayFieldT &upo = c.isClient ? c.inkomens.getUPOCL() : c.inkomens.getUPOPA();
    const double bedrag = aanvrPensioenInk(c) + upo.getTotaalOP();
    if (aanvrPensioenBinnenTienJaar(c))
        c.bedrag(bedrag);
    else if (c.heeftArrangement() && c.isMij({"OV"}) && c.nhg())
        c.bedrag(bedrag);
    else if (c.heeftArrangement())
        c.laatWeg();
}
void aanvrBSN(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.Sofinummer);
    QString nummer = c.persoon.Sofinummer.getValue();
    nummer.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    c.tekst(nummer, 25);
}
void aanvrSociaalFiscaalNr(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.Sofinummer);
    c.tekst(QString(c.persoon.Sofinummer.getValue()).remove(QLatin1Char(' ')), 25);
}
void aanvrHoofdAanspr(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.HOHoofdAansprakelijk);
    c.jaNee(c.persoon.HOHoofdAansprakelijk.getValue());
}
void aanvrJaNeeVeld(const HDNAanvragerContextT &c, const JaNeeFieldT &aBron)
{
    if (aBron.getValue() == 1)
        c.zet(QStringLiteral("J Ja"));
    else if (aBron.getValue() == 2)
        c.zet(QStringLiteral("N Nee"));
    else
        c.laatWeg();
}
void aanvrEersteHypotheekOoit(const HDNAanvragerContextT &c)
{
    aanvrJaNeeVeld(c, c.persoon.HOOoitHypotheekGehad);
}
void aanvrAfwKlantProfiel(const HDNAanvragerContextT &c)
{
    if (c.heeftArrangement())
        aanvrJaNeeVeld(c, c.berekening.AfwijkendKlantprofiel);
    else
        c.laatWeg();
}
void aanvrWerksituatieUitgefaseerd(const HDNAanvragerContextT &c)
{
    c.jaNee(c.heeftArrangement() && c.mij() && c.mij()->WerksituatieUitgefaseerdJN);
}
void aanvrBKRToestemming(const HDNAanvragerContextT &c)
{
    c.jaNee(c.persoon.ToestemmingBKR.getValue());
}
// Personnel of lenders IN (segment 4) and SN (segment 7).
void aanvrKlantSegmentMij(const HDNAanvragerContextT &c)
{
    const KlantsegmentTypeFieldT &segment = c.persoon.HOKlantsegment;
    if (!segment.isNull() && c.isMij({"IN"}) && segment.getValue() == 4)
        c.zet(QStringLiteral("IN005 Eigen personeel"));
    else if (!segment.isNull() && c.isMij({"SN"}) && segment.getValue() == 7)
        c.zet(QStringLiteral("SN001 Personeel SNS Reaal"));
    else
        c.laatWeg();
}
void aanvrKlantSegmentMijKenmerk(const HDNAanvragerContextT &c)
{
    if (c.isMij({"SN"}) && !c.persoon.HOKlantsegment.getDisplayName().isEmpty())
        c.tekst(c.persoon.HOPersoneelsnummer.getValue(), 69);
    else
        c.laatWeg();
}
// A person with a business income whose salary entry is neither ticked
// nor names an occupation: the entry is the list's empty default, and the
// business is what the person does.
bool aanvrAlleenZaak(const HDNAanvragerContextT &c)
{
    return c.spec.InkomenZelfstandige.getValue() && !c.vlag() &&
           (!c.inkomen || c.inkomen->Beroep.getValue().trimmed().isEmpty());
}
bool aanvrMetBeroep(const HDNAanvragerContextT &c)
{
    // The default kind of an untouched salary entry is an occupation kind;
    // without this test a self-employed person went out with "Geen beroep".
    return c.vlag() ||
           (c.isSoort(kAanvrBeroepSoorten) && c.spec.Inkomen.getValue() <= 0.0 && !aanvrAlleenZaak(c));
}
// The business is what the person does, and the adviser chose its
// occupation from the program's occupation table on the self-employed income page.
bool aanvrMetZaakBeroep(const HDNAanvragerContextT &c)
{
    return !aanvrMetBeroep(c) && (c.aanvrager.zelfstandig || aanvrAlleenZaak(c)) && !c.zaakBeroep().isEmpty();
}
void aanvrBeroep(const HDNAanvragerContextT &c)
{
    if (aanvrMetBeroep(c))
        c.zet(QStringLiteral("9999 overig"));
    else if (aanvrMetZaakBeroep(c))
        c.zet(QStringLiteral("9999 overig"));
    else if (c.spec.Inkomen.getValue() > 0.0 || c.aanvrager.zelfstandig || aanvrAlleenZaak(c))
        c.zet(QStringLiteral("X100 Beroep onbekend"));
    else
        c.laatWeg();
}
void aanvrBeroepsOmschr(const HDNAanvragerContextT &c)
{
    if (aanvrMetZaakBeroep(c)) {
        c.tekst(c.zaakBeroep(), 100);
        return;
    }
    if (!aanvrMetBeroep(c) || !c.inkomen) {
        c.laatWeg();
        return;
    }
    const QString beroep = c.inkomen->Beroep.getValue();
    c.zet(beroep.isEmpty() ? QStringLiteral("Geen beroep") : LeftChars(beroep, 100));
    c.verplicht(c.inkomen->Beroep);
}
void aanvrBrutoJaarInkVast(const HDNAanvragerContextT &c)
{
    c.bedrag(c.vastJaarinkomen());
}
void aanvrBrutoJaarInkVariabel(const HDNAanvragerContextT &c)
{
    if (c.heeftArrangement())
        c.bedrag(c.variabelJaarinkomen());
}
void aanvrOnregelmatigheidsToeslag(const HDNAanvragerContextT &c)
{
    const double toeslag = c.inkomen ? c.inkomen->getOnregelmatigheidsToeslagPerJaar() : 0.0;
    if (toeslag > 0.0)
        c.bedrag(toeslag);
    else if (c.isMij({"IN"}) || (c.isMij({"NN", "OV"}) && c.nhg()))
        c.bedrag(0.0);
    else
        c.laatWeg();
}
void aanvrVakantieGeld(const HDNAanvragerContextT &c)
{
    if (c.inkomen)
        c.markeer(c.inkomen->Vakantiegeld);
    c.bedrag(c.vlag() && c.inkomen ? c.inkomen->getVakantiegeld() : 0.0);
}
void aanvrOverwerkPerJaar(const HDNAanvragerContextT &c)
{
    if (!c.nhg()) {
        c.laatWeg();
        return;
    }
    if (c.inkomen)
        c.verplicht(c.inkomen->Overwerk);
    c.bedrag(c.vlag() && c.inkomen ? c.inkomen->getOverwerkPerJaar() : 0.0);
}
void aanvrVerminderdInk(const HDNAanvragerContextT &c)
{
    if (!c.heeftArrangement() || !c.mij() || !c.inkomen) {
        c.laatWeg();
        return;
    }
    const double bedrag =
        AOWBronT::standaard().getAOWPerMaand(c.persoon.KortingsjarenAOW.getValue(), c.samenwonend()) +
        c.inkomen->getPensioen();
    const int duur = c.inkomen->HOInkomenDuurInMnd.getValue();
    if ((duur > 0 && duur != 999) || (c.versie() > 40 && c.nhg())) {
        c.behoud();
        c.bedrag(bedrag);
    } else if (c.vlag() && c.wandeling.IsStater) {
        c.behoud();
        const int grens = HDNStaterRegelsT::programma().PensioenInkomenLeeftijd(*c.mij());
        c.bedrag(c.leeftijd() >= grens ? bedrag : 0.0);
    } else {
        c.laatWeg();
    }
}
void aanvrEigenMiddelen(const HDNAanvragerContextT &c)
{
    c.bedrag(c.isClient ? c.berekening.getEigenMiddelen() : 0.0);
}

struct AanvrRijT
{
    const char *velden;
    AanvrRegelT regel;
};

const AanvrRijT kAanvrRijen[] = {
    {"RefPartijNAWData", &aanvrReferentie},
    {"TelefoonNrPrive", &aanvrTelefoonPrive},
    {"TelefoonNrWerk", &aanvrTelefoonWerk},
    {"TelefoonNrMobiel", &aanvrTelefoonMobiel},
    {"E-mailadres", &aanvrEmail},
    {"GeboortePlaats", &aanvrGeboortePlaats},
    {"GeboorteLand VoormaligWoonLand", &aanvrWeg},
    {"Nationaliteit", &aanvrNationaliteit},
    {"NationaliteitOmschr", &aanvrNationaliteitOmschr},
    {"BurgerlijkeStaat", &aanvrBurgerlijkeStaat},
    {"HuwelijkOntbonden", &aanvrHuwelijkOntbonden},
    {"SoortOntbonden", &aanvrSoortOntbonden},
    {"LegitimatieSoort", &aanvrLegitimatieSoort},
    {"LegitimatieNr", &aanvrLegitimatieNr},
    {"WeduweWeduwnaar KindAantalVijfJr OpleidingsRichting", &aanvrWeg},
    {"KinderenAantal", &aanvrKinderenAantal},
    {"OpleidingsNiveau", &aanvrOpleidingsNiveau},
    {"Opleiding", &aanvrOpleiding},
    {"AlimenOntvJN", &aanvrAlimenOntvJN},
    {"AlimenOntv", &aanvrAlimenOntv},
    {"BrutoJaarInkBoxTwee BrutoJaarInkBoxDrie VerpandVermogen", &aanvrWeg},
    {"PensioenLeeftijd", &aanvrPensioenLeeftijd},
    {"PensioenTermijn", &aanvrPensioenTermijn},
    {"PensioenInk", &aanvrPensioenInkNHG},
    {"PensioenInkomen", &aanvrPensioenInkomen},
    {"BSN", &aanvrBSN},
    {"SociaalFiscaalNr", &aanvrSociaalFiscaalNr},
    {"HoofdAanspr", &aanvrHoofdAanspr},
    {"MedeSchuldenaarJN UitkeringKapVerz EigenWonReserve VrijBesteedbaarInkVermogen", &aanvrWeg},
    {"EersteHypotheekOoit", &aanvrEersteHypotheekOoit},
    {"AfwKlantProfiel", &aanvrAfwKlantProfiel},
    {"LandFiscaleWoonstaat TIN", &aanvrWeg},
    {"WerksituatieUitgefaseerdJN", &aanvrWerksituatieUitgefaseerd},
    {"BKRToestemming", &aanvrBKRToestemming},
    {"BetalingsProblemen BetalingsProblemenOmschr FaillissementJN LoonBeslagJN LoonBeslagAantal", &aanvrWeg},
    {"KlantSegmentMij", &aanvrKlantSegmentMij},
    {"KlantSegmentMijKenmerk", &aanvrKlantSegmentMijKenmerk},
    {"KlantSegment", &aanvrKlantSegment},
    {"Beroep", &aanvrBeroep},
    {"BeroepsOmschr BeroepsOmschrijving", &aanvrBeroepsOmschr},
    {"BrutoJaarInkVast BrutoJaarInkBoxEen", &aanvrBrutoJaarInkVast},
    {"BrutoJaarInkVariabel", &aanvrBrutoJaarInkVariabel},
    {"OnregelmatigheidsToeslag", &aanvrOnregelmatigheidsToeslag},
    {"VakantieGeld", &aanvrVakantieGeld},
    {"ProvisiePerJaar", &aanvrWeg},
    {"OverwerkPerJaar", &aanvrOverwerkPerJaar},
    {"VerminderdInk", &aanvrVerminderdInk},
    {"EigenMiddelen", &aanvrEigenMiddelen},
    {"VerblijfsVergunning", &aanvrVerblijfsVergunning},
    {"VerblijfsVergunningNr", &aanvrVerblijfsVergunningNr},
};

} // namespace

// ---- the context --------------------------------------------------------------------

namespace {

AnalyseAlgemeenDataT &aanvrAlgemeen(const HDNResolveAanroepT &a)
{
    return a.wandeling.HuidigeSituatie().getAlgemeneGegevens().getAnalyseAlgemeen();
}
AnalyseInkomenFieldT &aanvrInkomens(const HDNResolveAanroepT &a)
{
    return a.wandeling.HuidigeSituatie().getInkomenGegevens();
}

} // namespace

HDNAanvragerContextT::HDNAanvragerContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                           const HDNAanvragerInvoerT &anAanvrager)
    : HDNAanvragerContextT(aVeld, anAanroep, anAanvrager, anAanroep.invoer.anIndex == 0)
{
}

HDNAanvragerContextT::HDNAanvragerContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                           const HDNAanvragerInvoerT &anAanvrager, bool aIsClient)
    : HDNHeaderContextT(aVeld, anAanroep), aanvrager(anAanvrager), pad(anAanroep.invoer.aPad),
      isClient(aIsClient), algemeen(aanvrAlgemeen(anAanroep)),
      inkomens(aanvrInkomens(anAanroep)),
      persoon(isClient ? algemeen.ClientGegevens : algemeen.PartnerGegevens),
      spec(isClient ? inkomens.getAnalyseInkomen().SpecInkomenClient : inkomens.getAnalyseInkomen().SpecInkomenPartner),
      bijAfVer(isClient ? inkomens.getAnalyseInkomen().BijAfVersClient.getBijAfVerItem()
                        : inkomens.getAnalyseInkomen().BijAfVersPartner.getBijAfVerItem()),
      zelfstandigData(isClient
                          ? inkomens.getAnalyseInkomen().ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen().ClientGegevens
                          : inkomens.getAnalyseInkomen().ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen().PartnerGegevens),
      inkomen(nullptr), vandaag(anAanroep.wandeling.Diensten().vandaag())
{
    InkomenArrayFieldT &lijst = isClient ? inkomens.getAnalyseInkomen().LoonInkomensClient
                                         : inkomens.getAnalyseInkomen().LoonInkomensPartner;
    if (anAanvrager.inkomenIndex >= 0 && anAanvrager.inkomenIndex < lijst.getCount())
        inkomen = &lijst.getItems(anAanvrager.inkomenIndex);
    if (!wandeling.HuidigArrangement)
        ZetHeaderWandelWaarden(*this);
    wandeling.HuidigPersoon = &persoon;
    wandeling.HuidigInkomen = inkomen;
    wandeling.HuidigeBijAfVer = &bijAfVer;
    wandeling.HuidigeInkomenSpecificatie = &spec;
    wandeling.HuidigeZelfstandigeGegevens = &zelfstandigData;
}

bool HDNAanvragerContextT::isMij(std::initializer_list<const char *> someCodes) const
{
    const QString code = mijCode();
    if (code.isEmpty())
        return false;
    for (const char *c : someCodes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

QString HDNAanvragerContextT::entiteitNaam() const
{
    return heeftArrangement() && mij() && versie() > 46 ? QStringLiteral("Hypotheekgever") : QStringLiteral("Aanvrager");
}

bool HDNAanvragerContextT::isSoort(std::initializer_list<int> someSoorten) const
{
    const int s = soort();
    for (int x : someSoorten)
        if (s == x)
            return true;
    return false;
}

int HDNAanvragerContextT::leeftijd() const
{
    return WholeYearsBetween(vandaag, persoon.GeboorteDatum.getValue());
}

double HDNAanvragerContextT::aowLeeftijd() const
{
    return AOWBronT::standaard().getAOWLeeftijd(leeftijd());
}

double HDNAanvragerContextT::pensioenJaarinkomen() const
{
    return inkomens.getPensioenInkomen(isClient, samenwonend(), leeftijd(), persoon.KortingsjarenAOW.getValue());
}

double HDNAanvragerContextT::vastExtraJaarinkomen() const
{
    const double vast = vastJaarinkomen();
    if (spec.Inkomen.getValue() > 0.0 || !inkomen || !vlag())
        return vast;
    return vast - inkomen->VastEindeJaar.getValue() - inkomen->getOnregelmatigheidsToeslagPerJaar() -
           inkomen->getOverwerkPerJaar();
}

double HDNAanvragerContextT::huishoudInkomen() const
{
    if (vlag() && isSoort({7, 20, 27})) {
        const int jaren = leeftijd();
        const bool samen = samenwonend();
        return inkomens.getPensioenInkomen(true, samen, jaren, algemeen.ClientGegevens.KortingsjarenAOW.getValue()) +
               inkomens.getPensioenInkomen(false, samen, jaren, algemeen.PartnerGegevens.KortingsjarenAOW.getValue());
    }
    return inkomens.getBrutoJaarinkomen(true) + inkomens.getBrutoJaarinkomen(false);
}

void HDNAanvragerContextT::bedrag(double aBedrag) const
{
    zet(FloatToDotText(aBedrag));
}

void HDNAanvragerContextT::tekst(const QString &aTekst, int aLengte) const
{
    if (aTekst.isEmpty())
        laatWeg();
    else
        zet(LeftChars(aTekst, aLengte));
}

void HDNAanvragerContextT::datumDeel(TDateTime aDatum) const
{
    HDNDatumDeel(*this, aDatum, wie);
}

void HDNDatumDeel(const HDNHeaderContextT &c, TDateTime aDatum, const QString &aWie)
{
    static const std::pair<const char *, int (*)(TDateTime)> kDelen[] = {
        {"Dag", &DayOfDate}, {"Maand", &MonthOfDate}, {"Jaar", &YearOfDate}};
    for (const auto &[naam, deel] : kDelen) {
        if (c.veld.Naam != QLatin1String(naam))
            continue;
        const TDateTime datum = std::floor(aDatum);
        if (datum > 0.0) {
            c.zet(deel(datum));
            return;
        }
        // 30-12-1899 is no date anyone entered: the date's element is left
        // out rather than sent as that day.
        c.laatWeg();
        c.aanroep.entiteit.Opnemen = false;
        if (c.veld.Verplicht == hdnVerplicht)
            c.wandeling.Bevinding(
                HDNMetPlaats(QStringLiteral("De verplichte datum \"%1\" van %2 is niet ingevuld.")
                                 .arg(c.aanroep.entiteit.Naam, aWie),
                             {c.aanroep.entiteit.Naam}));
        return;
    }
}

QString HDNAanvragerCode(std::initializer_list<const char *> someCodes, int aWaarde)
{
    if (aWaarde < 0 || aWaarde >= int(someCodes.size()))
        return QString();
    return QString::fromUtf8(someCodes.begin()[aWaarde]);
}

int HDNStaterRegelsT::PensioenInkomenLeeftijd(const BlackboxMaatschappijT &aMij) const
{
    const int leeftijd = pensioenInkomenLeeftijd ? pensioenInkomenLeeftijd(aMij) : 0;
    return leeftijd > 0 ? leeftijd : kStandaardPensioenInkomenLeeftijd;
}

HDNStaterRegelsT &HDNStaterRegelsT::programma()
{
    static HDNStaterRegelsT theRegels;
    return theRegels;
}

void ResolveHypotheekgever(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const HDNAanvragerInvoerT &anAanvrager)
{
    const HDNAanvragerContextT c(aVeld, anAanroep, anAanvrager);
    if (c.pad != c.entiteitNaam()) {
        ResolveAanvragerSubEntiteit(c);
        return;
    }
    for (const AanvrRijT &rij : kAanvrRijen)
        if (HDNVeldNaamIn(rij.velden, aVeld.Naam)) {
            rij.regel(c);
            return;
        }
}

void ResolveHypotheekgever(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    ResolveHypotheekgever(aVeld, anAanroep, HDNAanvragerInvoerT{});
}
