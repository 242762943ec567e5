#include "reports/generator/advice/SpaarHypotheekVariabelen.h"

#include "analysis/factory/PolisVuller.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace {

constexpr auto kSpaarSlimCode = "GDSSS";
// The commission code of the savings-mortgage documents.
constexpr auto kSpaarProvisiecode = "SH10";
// The policy-split cover type of a product module's risk cover.
constexpr int kDekkingPolissplitsing = 5;
// The marital status "Alleenstaand".
constexpr int kStaatAlleenstaand = 2;
constexpr auto kSpaarSlimKolomVraag = "DocVarSpaarSlimKolom1";
constexpr auto kSpaarSlimKolom = "DocVarSpaarSlimkolom";

QString spaarTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekstenT::Instance().Tekst(QString::fromLatin1(aSleutel), someWaarden);
}

// The SpaarSlim categories by age: below the first bound a health
// declaration (1), from the second bound the internist (3), in between the
// general practitioner (2). The bounds are equal where the age has no
// category 2.
struct SpaarSlimGrensT
{
    int vanLeeftijd;
    int totEnMetLeeftijd;
    double verklaringOnder;
    double internistVanaf;
};
constexpr SpaarSlimGrensT kSpaarSlimGrenzen[] = {
    {0, 54, 160000, 500000},
    {55, 64, 50000, 250000},
    {65, INT_MAX, 25000, 25000},
};

// The marital statuses with their code and text; an empty partner text
// means the same text with a partner.
struct SpaarStaatRijT
{
    int staat;
    int code;
    const char *tekst;
    const char *tekstMetPartner;
};
constexpr SpaarStaatRijT kSpaarStaten[] = {
    {0, 3, "spaar.staat.gehuwd", nullptr},
    {1, 2, "spaar.staat.gehuwd", nullptr},
    {2, 0, "spaar.staat.alleen", "spaar.staat.alleenmetpartner"},
    {3, 1, "spaar.staat.samen", nullptr},
    {4, 1, "spaar.staat.samen", nullptr},
    {5, 3, "spaar.staat.gehuwd", nullptr},
    {6, 2, "spaar.staat.gehuwd", nullptr},
    {8, 0, "spaar.staat.alleen", "spaar.staat.alleenmetpartner"},
};

QString spaarSlimZin(int aCategorie, const char *aWie)
{
    const char *const sleutels[] = {"spaarslim.waarborg.1", "spaarslim.waarborg.2", "spaarslim.waarborg.3"};
    return spaarTekst(sleutels[aCategorie - 1], {{"wie", spaarTekst(aWie)}});
}

bool spaarSlimHeeftCategorie(int aCategorie)
{
    return aCategorie >= 1 && aCategorie <= 3;
}

// A module for the policy, loaded as the calculation loads it and
// calculated from the policy's starting position; none when the product
// layer does not know the code or the module refuses (the adviser is then
// shown its text).
std::shared_ptr<VerzekeringBlackboxT> spaarBerekendeModule(ReportGeneratorT &aGenerator,
                                                           const GemengdeVerzekeringDataT &aPolis, TDateTime aStart)
{
    const auto &maak = aGenerator.Diensten().MaakVerzekeringModule;
    std::shared_ptr<VerzekeringBlackboxT> module = maak ? maak(aPolis.Product.getValue()) : nullptr;
    if (!module)
        return nullptr;
    FillBlackboxFromGemengdeVerzekering(*module, aGenerator.Situatie(), aGenerator.Item(), aPolis, aStart);
    if (module->bereken(aPolis.UitgangsSituatie.getValue()) == 1) {
        aGenerator.Meldingen().Melding(module->foutTekst(), spaarTekst("spaar.mededeling"));
        return nullptr;
    }
    return module;
}

TDateTime spaarStart(const ReportGeneratorT &aGenerator)
{
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    return item != nullptr ? item->getIngangsdatum() : FirstDayOfMonth(AddMonths(1, Today()));
}

// Revolving and personal loans that the person's income specification
// marks as obligations.
double spaarOverigeLeningen(const SpecificatieInkomenFieldT &aSpecificatie, const BijAfVerItemDataT &aBijAf)
{
    double som = 0;
    if (aSpecificatie.VerplichtingDK.getValue() && aBijAf.ConsumptiefKrediet1.Bedrag.getValue() > 0)
        som += aBijAf.ConsumptiefKrediet1.Bedrag.getValue();
    if (aSpecificatie.VerplichtingPL.getValue() && aBijAf.ConsumptiefKrediet2.Bedrag.getValue() > 0)
        som += aBijAf.ConsumptiefKrediet2.Bedrag.getValue();
    return som;
}

// The current loan at what it owes on aStart, the debt the other documents
// name for the advice's start.
void spaarHuishouden(DocVarSpaarHypotheekT &s, HuidigeSituatieFieldT &aSituatie, bool aMetPartner, TDateTime aStart)
{
    const HSKoopFieldT &koop = aSituatie.getHuidigeWoonsituatie().Koop;
    s.b_SaldoHuidigeHypotheek = koop.getSchuldOp(aStart);
    s.b_VerkoopprijsHuidigeWoning = koop.VVW.getValue();
    const AnalyseInkomenFieldT &inkomen = aSituatie.getInkomenGegevens();
    const BijAfVerItemDataT &client = inkomen.getBijAfVersClient().getBijAfVerItem();
    const BijAfVerItemDataT &partner = inkomen.getBijAfVersPartner().getBijAfVerItem();
    s.b_OverigeLeningen = spaarOverigeLeningen(inkomen.getSpecInkomenClient(), client);
    s.b_AlimentatieBedrag = client.AlimentatieVerplichtingen.Bedrag.getValue();
    if (aMetPartner) {
        s.b_OverigeLeningen += spaarOverigeLeningen(inkomen.getSpecInkomenPartner(), partner);
        s.b_AlimentatieBedrag += partner.AlimentatieVerplichtingen.Bedrag.getValue();
    }
}

// The insured persons' risk capitals, cover methods and percentages.
void spaarRisico(DocVarSpaarHypotheekT &s, const GemengdeVerzekeringDataT &p, const VerzekeringBlackboxT &aModule,
                 bool aMetPartner)
{
    const QString methodeClient = p.DekkingsmethodeClient.getValue();
    const std::unique_ptr<BlackBoxRisicoDekkingT> dekking = aModule.GetRisicoDekking(methodeClient);
    s.RisicoPercentage2 = 0;
    if (dekking && dekking->percentage) {
        s.RisicoPercentage1 = p.PercentageClient.getValue();
        if (aMetPartner)
            s.RisicoPercentage2 = p.PercentagePartner.getValue();
    }
    s.b_RisicoKapitaal1 = p.BedragClient.getValue();
    s.b_RisicoKapitaal2 = aMetPartner ? p.BedragPartner.getValue() : 0.0;
    s.DekkingMethode1 = methodeClient;
    if (aMetPartner)
        s.DekkingMethode2 = p.DekkingsmethodePartner.getValue();
    // This product insures the target capital itself on each life.
    if (p.Product.getValue() == QLatin1String("WUHSPX")) {
        s.b_RisicoKapitaal1 = p.KapitaalBijLeven.getValue();
        s.b_RisicoKapitaal2 = aMetPartner ? p.KapitaalBijLeven.getValue() : 0.0;
    }
    s.b_RisicoKapitaalTotaal = s.b_RisicoKapitaal1 + s.b_RisicoKapitaal2;
    s.b_RisicoKapitaalMax = std::max(s.b_RisicoKapitaal1, s.b_RisicoKapitaal2);
}

void spaarLeningdeel(DocVarSpaarHypotheekT &s, HypotheekBerekeningItemDataT *anItem, int aLeningdeel)
{
    if (anItem == nullptr)
        return;
    auto &delen = anItem->HypotheekConstructie.getHypConstructie().LeningDelen;
    if (aLeningdeel < 0 || aLeningdeel >= delen.getCount())
        return;
    const LeningdeelDataT &deel = delen.getItems(aLeningdeel);
    if (!deel.VerzekeringRente.isNull())
        s.VerzRenteVergoedingPct = deel.VerzekeringRente.getValue();
    if (!deel.VerzekeringRVP.isNull())
        s.VerzRenteGarantieDuur = deel.VerzekeringRVP.getValue();
}

// The medical text, the end totals and the value table of De Goudse's
// SpaarSlim; the set holds the policy's variables already.
void fillSpaarSlimVariables(ReportGeneratorT &aGenerator, DocVarSpaarHypotheekT &s,
                            const GemengdeVerzekeringDataT &aPolis)
{
    const AnalyseAlgemeenFieldT &algemeen = aGenerator.Situatie().getAlgemeneGegevens();
    const TDateTime ingang = s.d_Ingangsdatum;
    const auto categorie = [&](bool isClient) {
        const PersoonsGegevensFieldT &persoon = isClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
        const double bedrag = (isClient ? aPolis.BedragClient : aPolis.BedragPartner).getValue();
        return SpaarSlimCategorie(WholeYearsBetween(ingang, persoon.GeboorteDatum.getValue()), bedrag);
    };
    if (s.AantalVerzekerden == 2)
        s.SlimMedischWaarborg = SpaarSlimWaarborg(2, categorie(true), categorie(false), s.SlimMedischWaarborg);
    else
        s.SlimMedischWaarborg =
            SpaarSlimWaarborg(1, categorie(aPolis.Verzekerden.getValue() == 0), 0, s.SlimMedischWaarborg);

    // The end totals and the table come from a calculation of their own.
    const std::shared_ptr<VerzekeringBlackboxT> module = spaarBerekendeModule(aGenerator, aPolis, spaarStart(aGenerator));
    if (!module)
        return;
    const VerzekeringBlackboxT::UitvoerT &uit = module->uitvoer();
    s.bbversie = module->GetVersie();
    s.C_Premie = uit.uitvoerPremie;
    s.C_TotaalEersteStorting = uit.uitvoerPremie + uit.uitvoerAanvangsStorting;

    // The year the term ends in; a term with extra months asks for a year
    // the module has no row for, and then no totals are written.
    const int maanden = aPolis.Looptijd.getValue() * 12 + aPolis.LooptijdInMnd.getValue();
    const auto &jaren = module->uitvoerJaarResultaten();
    const int laatste = (maanden - 1) / 12;
    if (maanden > 0 && laatste < int(jaren.size())) {
        const BlackBoxJaarResultaatT &jaar = jaren[std::size_t(laatste)];
        s.b_EindTotaalBetaaldeVerzPremie = jaar.CumRisicoPremieKeuze;
        s.c_EindTotaalBetaaldeVerzPremieopCent = jaar.CumRisicoPremieKeuze;
        s.EindNettoRendement = jaar.NettoRendPercCum;
        s.b_EindTotaalOverigeKosten = jaar.CumOverigeKostenKeuze;
        s.c_EindTotaalOverigeKostenopCent = jaar.CumOverigeKostenKeuze;
    }

    if (!aGenerator.Heeft(QString::fromLatin1(kSpaarSlimKolomVraag)))
        return;
    const std::array<QString, 3> kolommen =
        SpaarSlimKolommen(module->invoer().invoerAanvangstDatum, uit.uitvoerAanvangsStorting, uit.uitvoerPremie,
                          module->invoer().invoerPremieTermijn, jaren);
    for (std::size_t k = 0; k < kolommen.size(); ++k)
        aGenerator.Report().SetBookmarkText(QString::fromLatin1(kSpaarSlimKolom) + QString::number(k + 1), kolommen[k]);
}

} // namespace

int SpaarSlimCategorie(int aLeeftijd, double aBedrag)
{
    for (const SpaarSlimGrensT &g : kSpaarSlimGrenzen) {
        if (aLeeftijd < g.vanLeeftijd || aLeeftijd > g.totEnMetLeeftijd)
            continue;
        if (aBedrag < g.verklaringOnder)
            return 1;
        return aBedrag >= g.internistVanaf ? 3 : 2;
    }
    return 0;
}

QString SpaarSlimWaarborg(int aAantalVerzekerden, int aCategorie1, int aCategorie2, const QString &aHuidig)
{
    if (aAantalVerzekerden != 2)
        return spaarSlimHeeftCategorie(aCategorie1) ? spaarSlimZin(aCategorie1, "spaarslim.wie.een") : aHuidig;
    if (aCategorie1 == aCategorie2)
        return spaarSlimHeeftCategorie(aCategorie1) ? spaarSlimZin(aCategorie1, "spaarslim.wie.beiden") : aHuidig;
    QString tekst = spaarSlimHeeftCategorie(aCategorie1) ? spaarSlimZin(aCategorie1, "spaarslim.wie.1") : aHuidig;
    if (spaarSlimHeeftCategorie(aCategorie2))
        tekst += QLatin1Char(' ') + spaarSlimZin(aCategorie2, "spaarslim.wie.2");
    return tekst;
}

std::optional<SpaarBurgerlijkeStaatT> SpaarHypotheekBurgerlijkeStaat(int aStaat, bool aHeeftPartner)
{
    for (const SpaarStaatRijT &rij : kSpaarStaten)
        if (rij.staat == aStaat)
            return SpaarBurgerlijkeStaatT{
                rij.code, spaarTekst(aHeeftPartner && rij.tekstMetPartner ? rij.tekstMetPartner : rij.tekst)};
    return std::nullopt;
}

int SpaarHypotheekJaren(int aJaren, int aMaanden)
{
    return aJaren + std::min(1, aMaanden);
}

int SpaarSlimBetalingenPerJaar(int aTermijn)
{
    const bool perTermijn = aTermijn == termijnMaand || aTermijn == termijnKwartaal || aTermijn == termijnHalfJaar;
    return perTermijn ? TermijnEnumerationT::getTermijnenPerJaar(aTermijn) : 1;
}

std::array<QString, 3> SpaarSlimKolommen(TDateTime aStart, double aAanvangsStorting, double aPremie, int aTermijn,
                                         const std::vector<BlackBoxJaarResultaatT> &someJaren)
{
    std::array<QString, 3> kolommen;
    const int perJaar = SpaarSlimBetalingenPerJaar(aTermijn);
    double gestort = aAanvangsStorting;
    for (const BlackBoxJaarResultaatT &jaar : someJaren) {
        gestort += aPremie * perJaar;
        kolommen[0] += FormatDateTimeWith(QStringLiteral("d mmmm yyyy"), QLatin1Char(' '),
                                          AddMonths(jaar.Jaar * 12, aStart)) + QLatin1Char('\r');
        kolommen[1] += FormatBedragCenten(gestort, true) + QLatin1Char('\r');
        kolommen[2] += FormatBedragKaal(jaar.AfkoopWaarde, true) + QLatin1Char('\r');
    }
    return kolommen;
}

void FillSpaarHypotheekVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis,
                                 int aLeningdeel)
{
    const TDateTime start = spaarStart(aGenerator);
    const std::shared_ptr<VerzekeringBlackboxT> module = spaarBerekendeModule(aGenerator, aPolis, start);
    if (!module)
        return;
    aGenerator.Cache().SpaarModule = module;
    DocVarSpaarHypotheekT *set = aGenerator.DocVar().PrepareSpaarHypotheek();
    if (set == nullptr)
        return;
    DocVarSpaarHypotheekT &s = *set;
    const GemengdeVerzekeringDataT &p = aPolis;
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    const bool metPartner = situatie.heeftPartner();
    const AnalyseAlgemeenDataT &algemeen = situatie.getAlgemeneGegevens().getAnalyseAlgemeen();
    // An unknown status is written as none.
    const int staat = algemeen.BurgerlijkeStaat.isNull() ? -1 : algemeen.BurgerlijkeStaat.getValue();
    const int looptijd = SpaarHypotheekJaren(p.Looptijd.getValue(), p.LooptijdInMnd.getValue());

    s.d_IngangsDatumLV = start;
    s.b_LVbedrag = p.KapitaalBijLeven.getValue();
    s.LVDuur = looptijd;
    s.b_LVAanvangststorting = p.Aanvangsstorting.getValue();
    s.b_LVPremie = p.Premie.getValue();
    s.LVPremieDuur = SpaarHypotheekJaren(p.LooptijdPremie.getValue(), p.LooptijdPremieInMnd.getValue());
    s.LVRekeningNummer.clear();
    s.LVRekeningHouder.clear();
    s.LVRekening.clear();
    s.LVPremieSplit = staat != kStaatAlleenstaand;
    s.VoortzettenVanPolisNr.clear();
    s.b_VoortzettenVanPolisWaarde = DocVarBasisT::kEmpty;
    // 2: box 1, the own home.
    s.IsEWBox1 = p.FiscaleBehandeling.getValue() == 2;
    s.IsBox3 = !s.IsEWBox1;
    s.BegunstigStandaard = true;
    s.Verzekeringnaam = module->VerzekeringsNaam();
    s.b_AanvangstStorting = p.Aanvangsstorting.getValue();

    spaarHuishouden(s, situatie, metPartner, start);

    s.b_VerzekerdBedrag = p.KapitaalBijLeven.getValue();
    s.b_VerschuldigdeNotarisPremie = 0;
    s.BankGiroNummer1.clear();
    s.BankGiroNummer2.clear();
    s.LV2Levens = p.Verzekerden.getValue() == 2;
    s.LV2Levens1Polis = true;
    s.b_LVPolisBedrag1 = p.KapitaalBijLeven.getValue();
    s.b_LVPolisBedrag2 = 0;
    s.VrijstellingAO1 = p.PremievrijstellingAOClient.getValue();
    s.VrijstellingAO2 = p.PremievrijstellingAOPartner.getValue();

    spaarRisico(s, p, *module, metPartner);

    s.Depot = p.Premiedepot.getValue();
    s.b_LVPremieDepot = s.Depot ? p.Depotbedrag.getValue() : 0.0;
    if (s.Depot) {
        s.b_DepotBedrag = p.Depotbedrag.getValue();
        s.DepotRente = p.Depotrente.getValue();
        s.Depotlooptijd = p.Depotduur.getValue();
    }

    if (const std::optional<SpaarBurgerlijkeStaatT> bs = SpaarHypotheekBurgerlijkeStaat(staat, algemeen.heeftPartner())) {
        s.burgerlijkestaat = bs->code;
        s.BurgerlijkestaatTekst = bs->tekst;
    }

    s.AantalVerzekerden = p.Verzekerden.getValue() == 2 ? 2 : 1;
    QString verzekerden = p.Verzekerden.getDisplayName();
    if (const qsizetype client = verzekerden.indexOf(QStringLiteral("Client")); client >= 0)
        verzekerden.replace(client, 6, QStringLiteral("Cliënt"));
    s.Verzekerden = verzekerden;
    s.InbrengInNieuweContructie = p.InbrengInNieuweContructie.getValue();
    s.b_Doelkapitaal = p.KapitaalBijLeven.getValue();

    spaarLeningdeel(s, aGenerator.Item(), aLeningdeel);

    s.FondsRendement = p.Rendement.getValue();
    s.VerzProvisiecode = QString::fromLatin1(kSpaarProvisiecode);
    s.d_TaxatieDatum = start;
    // The partner's class wins when both have the waiver.
    if (p.PremievrijstellingAOClient.getValue())
        s.Beroepsklasse = p.BeroepsklasseClient.getDisplayName();
    if (p.PremievrijstellingAOPartner.getValue())
        s.Beroepsklasse = p.BeroepsklassePartner.getDisplayName();
    s.BetalingsTermijn = p.Termijn.getDisplayName();

    s.d_Ingangsdatum = start;
    s.d_Einddatum = AddMonths(p.Looptijd.getValue() * 12 + p.LooptijdInMnd.getValue(), start);
    s.d_EinddatumPremie = AddMonths(p.LooptijdPremie.getValue() * 12 + p.LooptijdPremieInMnd.getValue(), start);
    s.Looptijd = looptijd;
    s.IsPremieVrij = p.PremievrijstellingAOClient.getValue() ||
                             (p.PremievrijstellingAOPartner.getValue() && s.AantalVerzekerden > 1)
                         ? QStringLiteral("Ja")
                         : QStringLiteral("Nee");

    s.C_Premie = p.Premie.getValue();
    s.HeeftAanvangststorting = p.Aanvangsstorting.getValue() > 0;
    s.C_TotaalEersteStorting = p.Aanvangsstorting.getValue() + s.C_Premie;
    s.HooglaagVerhouding = p.HoogLaagVerhouding.getValue();
    s.PremieWisselAantal = p.AantalHoog.getValue();
    s.b_PremieWissel = p.PremieHoog.getValue();

    const std::unique_ptr<BlackBoxRisicoDekkingT> partnerDekking =
        module->GetRisicoDekking(p.DekkingsmethodePartner.getValue());
    s.IsPolissplitsing = partnerDekking && partnerDekking->dekkingtype == kDekkingPolissplitsing;

    if (p.Product.getValue() == QLatin1String(kSpaarSlimCode))
        fillSpaarSlimVariables(aGenerator, s, p);
}
