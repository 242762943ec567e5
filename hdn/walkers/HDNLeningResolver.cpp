#include "hdn/walkers/HDNLeningResolver.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/walkers/HDNLeningContext.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelVermogen.h"
#include "products/constants/Constanten.h"

#include <algorithm>
#include <array>

// ---- the context ---------------------------------------------------------------------

HDNLeningContextT::HDNLeningContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
    : veld(aVeld), aanroep(anAanroep), wandeling(anAanroep.wandeling),
      berekening(anAanroep.wandeling.Berekening()), huidig(anAanroep.wandeling.HuidigeSituatie()),
      soort(berekening.SoortScenario.getValue()), arrangementId(berekening.ArrangementId.getValue())
{
    const HDNWandelDienstenT &diensten = wandeling.Diensten();
    kantoor = diensten.kantoor ? diensten.kantoor(aVeld.KantoorId) : nullptr;
}

void HDNLeningContextT::laatWeg() const
{
    veld.Waarde = QString();
    veld.Weglaten = true;
}

void HDNLeningContextT::bedrag(double aBedrag) const
{
    zet(FloatToDotText(aBedrag));
}

void HDNLeningContextT::percentage(double aPercentage) const
{
    zet(FloatToDotText3(aPercentage));
}

void HDNLeningContextT::jaNee(bool aJa) const
{
    zet(aJa ? QStringLiteral("J Ja") : QStringLiteral("N Nee"));
}

void HDNLeningContextT::markeer(DataFieldT &aBron) const
{
    aBron.setState(veld.Verplicht);
}

QString HDNLeningContextT::code() const
{
    return mij() ? mij()->MaatspCode : QString();
}

bool HDNLeningContextT::isCode(std::initializer_list<const char *> aCodes) const
{
    if (!mij())
        return false;
    const QString eigen = mij()->MaatspCode;
    return std::any_of(aCodes.begin(), aCodes.end(),
                       [&eigen](const char *aCode) { return eigen == QLatin1String(aCode); });
}

bool HDNLeningContextT::isArrangementIn(std::span<const char *const> anIds) const
{
    return std::any_of(anIds.begin(), anIds.end(), [this](const char *anId) {
        return anId && arrangementId == QLatin1String(anId);
    });
}

int HDNLeningContextT::maatschappijId() const
{
    return arrangement() ? arrangement()->MaatschappijGUID : 0;
}

bool HDNLeningContextT::nhg() const
{
    return berekening.getNHG();
}

double HDNLeningContextT::afsluitPercentage() const
{
    return berekening.Adviesvergoedingen.getAfsluitPercentage();
}

bool HDNLeningContextT::kenmerk(int aNummer) const
{
    return berekening.heeftProductKenmerk(aNummer);
}

int HDNLeningContextT::kenmerkWaarde(int aNummer) const
{
    return berekening.getProductKenmerk(aNummer);
}

HypotheekBerekeningVervolgItemDataT &HDNLeningContextT::vervolg() const
{
    return berekening.getScenariosVervolg();
}

std::vector<LeningdeelDataT *> HDNLeningContextT::delenMetArrangement() const
{
    std::vector<LeningdeelDataT *> lijst;
    LeningdeelArrayFieldT &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i)
        if (!delen.getItems(i).Arrangement.getValue().isEmpty())
            lijst.push_back(&delen.getItems(i));
    return lijst;
}

namespace {

bool lenBevat(std::initializer_list<const char *> aLijst, const QString &aTekst)
{
    return std::any_of(aLijst.begin(), aLijst.end(),
                       [&aTekst](const char *t) { return aTekst == QLatin1String(t); });
}

} // namespace

bool HDNLeningContextT::deelHeeft(std::initializer_list<const char *> anArrangementen) const
{
    LeningdeelArrayFieldT &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i)
        if (lenBevat(anArrangementen, delen.getItems(i).Arrangement.getValue()))
            return true;
    return false;
}

bool HDNLeningContextT::deelOpHeeft(int aPositie,
                                    std::initializer_list<const char *> anArrangementen) const
{
    LeningdeelArrayFieldT &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    return aPositie >= 1 && aPositie <= delen.getCount() &&
           lenBevat(anArrangementen, delen.getItems(aPositie - 1).Arrangement.getValue());
}

HSKoopFieldT &HDNLeningContextT::koop() const
{
    return huidig.getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
}

QString HDNLeningContextT::huidigeMijCode() const
{
    const HDNProductGegevensT &producten = wandeling.Producten();
    return producten.hdnMaatschappijCode
               ? producten.hdnMaatschappijCode(koop().Geldverstrekker.getValue())
               : QStringLiteral("ZZ");
}

OnderpandItemDataT &HDNLeningContextT::onderpand() const
{
    return huidig.getOnderpandGegevens().getAnalyseOnderpand().getOnderpand().getOnderpandItem();
}

bool HDNLeningPasToe(std::span<const HDNLeningVeldRegelT> aRegels, const HDNLeningContextT &c)
{
    for (const HDNLeningVeldRegelT &regel : aRegels)
        if (c.veld.Naam == QLatin1String(regel.veld)) {
            regel.regel(c);
            return true;
        }
    return false;
}

void HDNComplexProductRegel(const HDNLeningContextT &c)
{
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    if (!producten.leningProduct)
        return;
    for (LeningdeelDataT *deel : c.delenMetArrangement()) {
        c.wandeling.HuidigLeningProduct = producten.leningProduct(deel->Arrangement.getValue());
        if (!c.wandeling.HuidigLeningProduct)
            continue;
        if (c.wandeling.HuidigLeningProduct->IsComplexProduct) {
            c.jaNee(true);
            return;
        }
        c.jaNee(false);
    }
}

namespace {

// ---- amounts ---------------------------------------------------------------------------

void lenHypotheekBedrag(const HDNLeningContextT &c)
{
    if (c.soort == 7) {
        double bedrag = c.berekening.getHypotheekbedrag();
        for (LeningdeelDataT *deel : c.delenMetArrangement())
            bedrag += deel->BedragBox1.getValue() + deel->BedragBox3.getValue();
        c.bedrag(bedrag);
    } else if (c.vervolg().HypotheekMeeverhuizen.getValue()) {
        c.bedrag(c.berekening.getTotaleHypotheekFT(c.huidig));
    } else {
        c.bedrag(c.berekening.getHypotheekbedrag());
    }
}

void lenHypothecaireInschrijving(const HDNLeningContextT &c)
{
    // A purchase or refinancing carries its own new deed; the other kinds
    // stay on the current home's deed, which must hold the debt after the
    // advice (what is owed now plus what is asked).
    double schuldNaAdvies = c.berekening.getHypotheekbedrag();
    switch (c.berekening.SoortScenario.getValue()) {
    case ssAankoopNieuwbouw:
    case ssAankoopBestaandeBouw:
    case ssTweedeHypotheek:
    case ssOversluiten: break;
    default: schuldNaAdvies += c.huidig.getHuidigeSituatie().getHuidigeWoonsituatie().Koop.getTotaalBedrag(); break;
    }
    c.bedrag(std::max(c.berekening.getHypothecaireInschrijvingFT(c.huidig), schuldNaAdvies));
    // The registration of each purchase and refinancing kind (not of the
    // increase) shows what the lender needs.
    c.markeer(c.berekening.AankoopNieuwbouw.getNieuwbouw().HypothecaireInschrijving);
    c.markeer(c.berekening.AankoopBestaandeBouw.getBestaandeBouw().HypothecaireInschrijving);
    c.markeer(c.berekening.TweedeHypotheek.getTweedeHypotheek().HypothecaireInschrijving);
    c.markeer(c.berekening.Oversluiten.getOversluiten().HypothecaireInschrijving);
}

void lenBankGarantieBedrag(const HDNLeningContextT &c)
{
    const OnderpandItemDataT &onderpand = c.onderpand();
    if (onderpand.Bankgarantie.getValue() && onderpand.Bankgarantiebedrag.getValue() > 0)
        c.bedrag(onderpand.Bankgarantiebedrag.getValue());
    else
        c.laatWeg();
}

void lenIngebEigenMiddelen(const HDNLeningContextT &c)
{
    const double eigenMiddelen = c.berekening.getEigenMiddelen();
    if (eigenMiddelen > 0)
        c.bedrag(eigenMiddelen);
    else if (!c.mij())
        return;
    else if (c.isCode({"IN"}))
        c.bedrag(0);
    else
        c.laatWeg();
}

// The penalty interest of a sale, by kind: 0 new build, 1 existing home.
double lenBoeteVanwegeVerkoop(const HDNLeningContextT &c)
{
    return c.soort == 0
               ? c.berekening.AankoopNieuwbouw.getNieuwbouw().BoeteRenteVanwegeVerkoop.getValue()
               : c.berekening.AankoopBestaandeBouw.getBestaandeBouw()
                     .BoeteRenteVanwegeVerkoop.getValue();
}

void lenBoeteRente(const HDNLeningContextT &c)
{
    if (c.soort == 4) {
        const double boete = c.berekening.Oversluiten.getOversluiten().Boeterente.getValue();
        // NN asks for the penalty of an NHG refinancing from another lender,
        // also when there is none.
        if (boete > 0 || (c.isCode({"NN"}) && c.nhg() && c.huidigeMijCode() != QLatin1String("NN")))
            c.bedrag(boete);
        else
            c.laatWeg();
    } else if (c.soort == 0 || c.soort == 1) {
        const double boete = lenBoeteVanwegeVerkoop(c);
        if (boete > 0)
            c.bedrag(boete);
        else
            c.laatWeg();
    } else {
        c.laatWeg();
    }
}

void lenHypotheekAkteKosten(const HDNLeningContextT &c)
{
    const double kosten = c.berekening.getNotariskostenHypotheek();
    if (!c.mij())
        c.laatWeg();
    else if (c.isCode({"IN", "NN"}) ? c.nhg() : kosten > 0)
        c.bedrag(kosten);
    else
        c.laatWeg();
}

void lenNHGKosten(const HDNLeningContextT &c)
{
    if (c.nhg())
        c.bedrag(c.berekening.getBorgtochtprovisieNHG());
    else
        c.laatWeg();
}

// ---- costs, fees and offer --------------------------------------------------------------

void lenProvisieBedrag(const HDNLeningContextT &c)
{
    if (c.isCode({"AV", "WF", "BN"})) {
        const double provisie = c.berekening.getAfsluitprovisieBedrag();
        c.bedrag(provisie > 0 ? provisie : 0.0);
    } else if (c.isCode({"OV"}) && c.afsluitPercentage() > 0) {
        c.bedrag(0);
    } else {
        c.laatWeg();
    }
}

void lenBemiddelingsKosten(const HDNLeningContextT &c)
{
    if ((c.isCode({"NN"}) && c.nhg()) || c.isCode({"RG"}))
        c.bedrag(0);
    else
        c.laatWeg();
}

void lenBetalingsmethode(const HDNLeningContextT &c)
{
    c.zet(c.berekening.Adviesvergoedingen.heeftGeenProvisie()
              ? QStringLiteral("01 Voldoen uit eigen middelen")
              : QStringLiteral("02 Meefinancieren in de hypotheek"));
}

void lenAdvieskosten(const HDNLeningContextT &c)
{
    const AdviesVergoedingArrayFieldT &vergoedingen = c.berekening.Adviesvergoedingen;
    if (!vergoedingen.heeftGeenProvisie()) {
        c.bedrag(c.berekening.getAfsluitprovisieBedrag());
        return;
    }
    const double totaal = vergoedingen.getTotaal(true, 0);
    if (totaal > 0)
        c.bedrag(totaal);
    else if (!c.mij())
        return;
    else if (c.isCode({"NN", "FH", "AA", "MT", "AE", "AU", "DL", "TL", "SY"}))
        c.bedrag(0);
    else
        c.laatWeg();
}

bool lenVoorlopigeOfferte(const HDNLeningContextT &c)
{
    return c.vervolg().VoorlopigeOfferteJN.getValue() == 1;
}

// ---- kind of loan -------------------------------------------------------------------------

void lenRegeling(const HDNLeningContextT &c)
{
    const auto zet = [&c](const char *aTekst) { c.zet(QString::fromUtf8(aTekst)); };
    if (c.soort == 7)
        zet("05 omzetting");
    else if (c.vervolg().HypotheekMeeverhuizen.getValue())
        zet("10 meeneemhypotheek");
    else if (c.soort == 0 || c.soort == 1)
        zet("01 eerste hypotheek (nieuw)");
    else if (c.soort == 4)
        zet(c.arrangement() && c.mij() && c.huidigeMijCode() == c.code()
                ? "07 interne oversluiting"
                : "08 oversluiting andere geldgever");
    else if (!c.arrangement())
        zet("09 tweede of hoger in rang hypotheek");
    else if (!c.mij())
        return;
    else if (c.soort == 3)
        zet("04 onderhands");
    else if (c.soort == 9)
        zet("01 eerste hypotheek (nieuw)");
    else
        zet("09 tweede of hoger in rang hypotheek");
}

void lenRangOrde(const HDNLeningContextT &c)
{
    if (c.soort == 7)
        c.zet(2);
    else if (!c.arrangement() || !c.mij())
        c.laatWeg();
    else if (c.isCode({"AV", "WF"}) || c.mij()->HDNversie > 91)
        c.zet(c.soort == 2 ? 2 : 1);
    else
        c.laatWeg();
}

// The mutation codes by the value of the source; row 1 is spelled
// differently for the collateral.
constexpr std::array<const char *, 29> kLenMutaties = {
    "01 Aankoop woning",
    "02 Echtscheiding, ontslag uit hoofdelijke aansprakelijkheid",
    "03 Echtscheiding: nieuwe lening",
    "04 Verwerving uit onverdeelde boedel",
    "05 Oversluiting bij huidige financier",
    "06 Oversluiting bij nieuwe financier",
    "07 Afkoop erfpacht",
    "08 Kwaliteitsverbetering: nieuwe lening",
    "09 Kwaliteitsverbetering: aanvullende lening",
    "10 Aankoop woning onder voorwaarden(NHG)",
    "11 Grond-aankoop",
    "12 Opname kredietruimte",
    "13 Lening met consumptieve doeleinden",
    "14 Verhoging bestaande lening",
    "15 Verbouw van eigen woning",
    "16 Krediet- of PL-aflossing",
    "17 Ontbinding geregistreerd partnerschap, ontslag uit hoofdelijke aansprakelijkheid",
    "18 Ontbinding geregistreerd partnerschap, nieuwe lening",
    "19 Aankoop bestaande woning",
    "20 Aankoop huurwoning",
    "21 Afkoop erfpacht: aanvullende lening",
    "22 Echtscheiding: aanvullende lening",
    "23 Verkrijgen volle eigendom van de grond: aanvullende lening",
    "24 Verkrijgen volle eigendom van de grond: nieuwe lening",
    "25 Verwerving van onverdeelde boedel: aanvullende lening",
    "26 Zelfbouw",
    "27 Echtscheiding",
    "28 Kwaliteitsverbetering",
    "29 Verwerving volle eigendom",
};
constexpr const char *kLenMutatieOnderpandRij1 =
    "02 Echtscheiding, ontslag uit hoofdelijke aansprakelijk";

// Kinds on an existing home read the mutation of the current home.
bool lenOpHuidigeWoning(int aSoort)
{
    return aSoort == 2 || aSoort == 3 || aSoort == 4 || aSoort == 7 || aSoort == 9;
}

void lenMutatie(const HDNLeningContextT &c)
{
    const bool huidigeWoning = lenOpHuidigeWoning(c.soort);
    OnderpandMutatieMeldingTypeFieldT &bron =
        huidigeWoning ? c.koop().HOCodeSoortMutatie : c.onderpand().HOCodeSoortMutatie;
    bron.setState(hdnVerplicht);
    if (bron.getDisplayName().isEmpty()) {
        c.laatWeg();
        return;
    }
    const int waarde = bron.getValue();
    if (waarde < 0 || waarde >= int(kLenMutaties.size()))
        return;
    c.zet(QString::fromUtf8(waarde == 1 && !huidigeWoning ? kLenMutatieOnderpandRij1
                                                          : kLenMutaties[std::size_t(waarde)]));
}

void lenNrBestaandeHyp(const HDNLeningContextT &c)
{
    const QString nummer = c.koop().HypotheekNummer.getValue().left(20);
    const QString ofOnbekend = nummer.isEmpty() ? QStringLiteral("onbekend") : nummer;
    switch (c.soort) {
    case 3:
    case 7:
        c.zet(ofOnbekend);
        break;
    case 2: {
        if (!c.arrangement() || !c.mij()) {
            c.laatWeg();
            break;
        }
        const QString huidigeCode = c.huidigeMijCode();
        if (!huidigeCode.isEmpty() && huidigeCode != c.code()) {
            c.laatWeg();
        } else if (nummer.isEmpty()) {
            c.zet(QStringLiteral("Onbekend"));
        } else {
            c.zet(nummer);
            c.koop().HypotheekNummer.setState(hdnVerplicht);
        }
        break;
    }
    case 4:
        if (!c.arrangement())
            c.laatWeg();
        else if (!c.mij())
            return;
        else if (c.huidigeMijCode() == c.code())
            c.zet(ofOnbekend);
        else
            c.laatWeg();
        break;
    default:
        if (nummer.isEmpty())
            c.laatWeg();
        else
            c.zet(nummer);
    }
}

// ---- yes/no fields ---------------------------------------------------------------------------

void lenMaatwerkOplossing(const HDNLeningContextT &c)
{
    c.jaNee(!(c.berekening.CHFoke.getValue() || c.nhg() || !c.mij() ||
              ConstantenT::IsMijGroep10(c.mij()->GUID)));
}

void lenBespreekZaak(const HDNLeningContextT &c)
{
    if (c.isCode({"IN"})) {
        const AnalyseInkomenFieldT &inkomen = c.huidig.getInkomenGegevens();
        const bool zelfstandig = inkomen.getSpecInkomenClient().InkomenZelfstandige.getValue() ||
                                 (inkomen.getSpecInkomenPartner().InkomenZelfstandige.getValue() &&
                                  c.huidig.getAlgemeneGegevens().heeftPartner());
        c.jaNee(zelfstandig || !(c.berekening.CHFoke.getValue() || c.nhg()));
    } else if (c.isCode({"BL"})) {
        c.jaNee(false);
    } else {
        c.laatWeg();
    }
}

// The income-protection policies financed with the mortgage: policy k
// counts when the lump sums are financed and it is not empty.
const AOVDataT *lenTellendePolis(const HDNLeningContextT &c, int k)
{
    if (!c.berekening.AOVKoopsomMeeFinancieren.getValue())
        return nullptr;
    const AOVDataT &polis =
        (k == 1 ? c.berekening.WoonAOVKoopsomPolis1 : c.berekening.WoonAOVKoopsomPolis2).getAOV();
    return polis.isLeeg() ? nullptr : &polis;
}

// Some existing income-protection policy is continued unchanged (and,
// with aDekkingen, covers one of them).
bool lenBestaandeVoortgezet(const HDNLeningContextT &c, std::span<const int> aDekkingen,
                            bool aOpDekking)
{
    AnalyseBestaandeVoorzieningenDataT &bestaand =
        c.huidig.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    const int aantal = std::min(bestaand.AantalBestaandeAOVPolissen.getValue(),
                                bestaand.BestaandeAOVPolissen.getCount());
    for (int i = 0; i < aantal; ++i) {
        if (!bestaand.isAOVOngewijzigdVoortgezet(i))
            continue;
        const int dekking = bestaand.BestaandeAOVPolissen.getItems(i).Dekking.getValue();
        if (!aOpDekking ||
            std::find(aDekkingen.begin(), aDekkingen.end(), dekking) != aDekkingen.end())
            return true;
    }
    return false;
}

void lenDekkingsRegel(const HDNLeningContextT &c, std::span<const int> aDekkingen)
{
    const auto dekt = [aDekkingen](const AOVDataT &aPolis) {
        return std::find(aDekkingen.begin(), aDekkingen.end(), aPolis.Dekking.getValue()) !=
               aDekkingen.end();
    };
    const AOVDataT *polis1 = lenTellendePolis(c, 1);
    const AOVDataT *polis2 = lenTellendePolis(c, 2);
    bool ja = polis1 && dekt(*polis1);
    if (!ja && polis2)
        ja = dekt(*polis2);
    if (!ja)
        ja = lenBestaandeVoortgezet(c, aDekkingen, true);
    c.jaNee(ja);
}

constexpr int kLenAOVDekkingen[] = {0};
constexpr int kLenWoonlastenDekkingen[] = {1, 2, 3, 4, 6, 7};

void lenAOV(const HDNLeningContextT &c)
{
    if (!c.mij())
        return;
    if (c.isCode({"NN", "BL", "SN", "RG"}))
        c.jaNee(false);
    else if (c.isCode({"AR", "DL", "BN", "BO", "HT"}))
        c.jaNee(lenTellendePolis(c, 1) || lenTellendePolis(c, 2) ||
                lenBestaandeVoortgezet(c, {}, false));
    else
        lenDekkingsRegel(c, kLenAOVDekkingen);
}

void lenWoonlastenVerzekering(const HDNLeningContextT &c)
{
    if (!c.mij())
        return;
    if (c.isCode({"AR", "DL", "BN", "BO", "LL", "MT", "NN", "BL", "SN", "RG", "HT"}))
        c.jaNee(false);
    else
        lenDekkingsRegel(c, kLenWoonlastenDekkingen);
}

void lenGeenWaarde(const HDNLeningContextT &c)
{
    c.laatWeg();
}

// Rules that give no value without a lender record: the rule itself is
// only asked with one.
template <HDNLeningRegelT R> void lenMetGeldverstrekker(const HDNLeningContextT &c)
{
    if (c.mij())
        R(c);
    else
        c.laatWeg();
}

constexpr HDNLeningVeldRegelT kLenBedragRegels[] = {
    // Always left out.
    {"SoortAdvies", &lenGeenWaarde},
    {"OpnameLimiet", &lenGeenWaarde},
    {"AanvraagBijHypOfferteJN", &lenGeenWaarde},
    {"LeningNr", &lenGeenWaarde},
    {"BedragConsumptief", &lenGeenWaarde},
    {"GeldigOfferteMnd", &lenGeenWaarde},
    {"Afhandelingskosten", &lenGeenWaarde},
    {"IngebrachtVermPct", &lenGeenWaarde},
    {"BankGarantieKosten", &lenGeenWaarde},
    {"AfsluitKosten", &lenGeenWaarde},
    {"BespreekZaakKenmerk", &lenGeenWaarde},
    {"OverwaardeBeschermingsPct", &lenGeenWaarde},
    {"KlantGeenAdviesJN", &lenGeenWaarde},
    // Amounts.
    {"HypotheekBedrag", &lenHypotheekBedrag},
    {"HypothecaireInschrijving", &lenHypothecaireInschrijving},
    {"BankGarantieBedrag", &lenBankGarantieBedrag},
    {"IngebEigenMiddelen", &lenIngebEigenMiddelen},
    {"BoeteRente", &lenBoeteRente},
    {"HypotheekAkteKostenSpec", &lenHypotheekAkteKosten},
    {"NHGKostenSpec", &lenNHGKosten},
    // Costs, fees and offer.
    {"ProvisieBedrag", &lenMetGeldverstrekker<&lenProvisieBedrag>},
    {"BemiddelingsKosten", &lenMetGeldverstrekker<&lenBemiddelingsKosten>},
    {"BetalingsmethodeAdvieskosten", &lenBetalingsmethode},
    {"BrutoAdvieskosten", &lenAdvieskosten},
    {"NettoAdvieskosten", &lenAdvieskosten},
    {"VoorlopigeOfferte", [](const HDNLeningContextT &c) { c.jaNee(lenVoorlopigeOfferte(c)); }},
    {"VoorlopigeOfferteNr",
     [](const HDNLeningContextT &c) {
         if (lenVoorlopigeOfferte(c))
             c.zet(c.vervolg().VoorlopigeOfferteNummer.getValue().left(35));
         else
             c.laatWeg();
     }},
    {"OfferteRente",
     [](const HDNLeningContextT &c) {
         c.zet(c.kenmerk(75) ? QStringLiteral("02 offerterente") : QStringLiteral("04 dagrente"));
     }},
    // Kind of loan.
    {"Regeling", &lenRegeling},
    {"RangOrde", &lenRangOrde},
    {"InschrVolgNrAkteHypReg",
     [](const HDNLeningContextT &c) {
         if (c.wandeling.IsABN && (c.soort == 2 || c.soort == 3 || c.soort == 4))
             c.zet(QStringLiteral("2"));
         else
             c.laatWeg();
     }},
    {"Mutatie", &lenMutatie},
    {"NrBestaandeHyp", &lenNrBestaandeHyp},
    // Yes/no fields.
    {"NhgJN", [](const HDNLeningContextT &c) { c.jaNee(c.nhg()); }},
    {"NHG", [](const HDNLeningContextT &c) { c.jaNee(c.nhg()); }},
    {"MaatwerkOplossing", &lenMaatwerkOplossing},
    {"BespreekZaakJN", &lenMetGeldverstrekker<&lenBespreekZaak>},
    {"ComplexProductJN", &HDNComplexProductRegel},
    {"AOVJN", &lenAOV},
    {"WoonlastenVerzekeringJN", &lenWoonlastenVerzekering},
};

// ---- the sub-entities -------------------------------------------------------------------------

void lenDatumDeel(const HDNLeningContextT &c, TDateTime aDatum)
{
    const QString &naam = c.veld.Naam;
    if (naam == QLatin1String("Dag"))
        c.zet(DayOfDate(aDatum));
    else if (naam == QLatin1String("Maand"))
        c.zet(MonthOfDate(aDatum));
    else if (naam == QLatin1String("Jaar"))
        c.zet(YearOfDate(aDatum));
}

// The start of the mortgage: every field of these dates marks it required.
void lenIngangsdatum(const HDNLeningContextT &c)
{
    c.berekening.Ingangsdatum.setState(hdnVerplicht);
    lenDatumDeel(c, c.berekening.Ingangsdatum.getValue());
}

void lenVoorlopigeOfferteDatum(const HDNLeningContextT &c)
{
    lenDatumDeel(c, c.vervolg().VoorlopigeOfferteDatum.getValue());
}

constexpr HDNLeningVeldRegelT kLenKortingsRegels[] = {
    {"KortingsSoort", [](const HDNLeningContextT &c) { c.zet(QStringLiteral("1")); }},
    {"KortingsCode",
     [](const HDNLeningContextT &c) { c.zet(c.vervolg().INGCalculatiecode.getValue().left(20)); }},
};

// The tailor-made solution's code comes from the motivation of the
// calculation being sent, whatever is open on the screen.
void lenMaatwerkOplCode(const HDNLeningContextT &c)
{
    QString code;
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    if (producten.maatwerkOplCode)
        producten.maatwerkOplCode(c.berekening.MotivatieReden.getValue(), code);
    c.zet(code.left(100));
}

constexpr HDNLeningVeldRegelT kLenMaatwerkRegels[] = {
    {"MaatwerkOplCodeMij", &lenMaatwerkOplCode},
    {"MaatwerkOplToelichting",
     [](const HDNLeningContextT &c) {
         const QString toelichting = c.vervolg().RedenMotivatieToelichtingTekst.getValue();
         if (toelichting.isEmpty())
             c.laatWeg();
         else
             c.zet(toelichting.left(100));
     }},
    {"RefPartijNAWData",
     [](const HDNLeningContextT &c) {
         c.veld.IsReferentie = true;
         c.zet(QStringLiteral("ref2"));
     }},
};

// A sub-entity path and how its fields are filled: by the rule for every
// field, or by the rows of a table.
struct HDNLeningPadT
{
    const char *pad;
    HDNLeningRegelT elkVeld;
    std::span<const HDNLeningVeldRegelT> (*regels)();
};

std::span<const HDNLeningVeldRegelT> lenKortingsRegels()
{
    return kLenKortingsRegels;
}
std::span<const HDNLeningVeldRegelT> lenMaatwerkRegels()
{
    return kLenMaatwerkRegels;
}

const HDNLeningPadT kLenPaden[] = {
    {"Lening.IngangsDtHypotheek", &lenIngangsdatum, nullptr},
    {"Lening.PasseerDt", &lenIngangsdatum, nullptr},
    {"Lening.IngangMutatieDt", &lenIngangsdatum, nullptr},
    {"Lening.VoorlopigeVerstDt", &lenIngangsdatum, nullptr},
    {"Lening.VoorlopigeOfferteDt", &lenVoorlopigeOfferteDatum, nullptr},
    {"Lening.KortingsRegeling", nullptr, &lenKortingsRegels},
    {"Lening.MaatwerkOplSpec", nullptr, &lenMaatwerkRegels},
    {"Lening.ProvisieKeuze", nullptr, &HDNProvisieKeuzeRegels},
    {"Lening.ProvisieKeuze.ProvisieKeuzeSpec", nullptr, &HDNProvisieKeuzeSpecRegels},
};

} // namespace

std::span<const HDNLeningVeldRegelT> HDNLeningBedragRegels()
{
    return kLenBedragRegels;
}

void ResolveLening(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    aVeld.Entiteit = &anAanroep.entiteit;
    aVeld.Berekening = &anAanroep.wandeling.Berekening();
    aVeld.HuidigeSituatie = &anAanroep.wandeling.HuidigeSituatie();
    const HDNLeningContextT c(aVeld, anAanroep);

    if (anAanroep.entiteit.Naam == QLatin1String("Lening") &&
        !HDNLeningPasToe(HDNLeningBedragRegels(), c))
        HDNLeningPasToe(HDNLeningCodeRegels(), c);

    const QString &pad = anAanroep.invoer.aPad;
    for (const HDNLeningPadT &p : kLenPaden) {
        if (pad != QLatin1String(p.pad))
            continue;
        if (p.elkVeld)
            p.elkVeld(c);
        else
            HDNLeningPasToe(p.regels(), c);
    }
}
