#include "reports/generator/advice/GoudseFlexxVariabelen.h"

#include "analysis/factory/PolisVuller.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GemVerzekeringVariabelen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr auto kFlexxStandaardProvisiecode = "UL31";
constexpr auto kFlexxVRFFonds = "Verzekerd Rendement Fonds";

QString flexxTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekstenT::Instance().Tekst(QString::fromLatin1(aSleutel), someWaarden);
}

// Rounded to three significant digits, then written with a decimal comma.
QString flexxVast(double aWaarde, int aDecimalen)
{
    double waarde = aWaarde;
    if (waarde != 0.0) {
        const double orde = std::floor(std::log10(std::fabs(waarde))) + 1;
        const double factor = std::pow(10.0, 3 - orde);
        waarde = std::round(waarde * factor) / factor;
    }
    return QString::number(waarde, 'f', aDecimalen).replace(QLatin1Char('.'), QLatin1Char(','));
}

FlexxKostenBronT &flexxKostenBron()
{
    static FlexxKostenBronT bron;
    return bron;
}

// One insured: the person and his side of the policy.
struct FlexxVerzekerdeT
{
    const PersoonsGegevensFieldT &persoon;
    const InkomenArrayFieldT &loon;
    int aantalLoon;
    QString methode;
    double percentage;
    double bedrag;
};

FlexxVerzekerdeT flexxVerzekerde(HuidigeSituatieFieldT &aSituatie, const GemengdeVerzekeringDataT &aPolis,
                                 bool isClient)
{
    const AnalyseInkomenFieldT &inkomen = aSituatie.getInkomenGegevens();
    const InkomenArrayFieldT &loon = isClient ? inkomen.getLoonInkomensClient() : inkomen.getLoonInkomensPartner();
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getAlgemeneGegevens();
    return {isClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens(),
            loon,
            std::min(inkomen.getAantalLoonInkomens(isClient), loon.getCount()),
            (isClient ? aPolis.DekkingsmethodeClient : aPolis.DekkingsmethodePartner).getValue(),
            (isClient ? aPolis.PercentageClient : aPolis.PercentagePartner).getValue(),
            (isClient ? aPolis.BedragClient : aPolis.BedragPartner).getValue()};
}

// The variables of insured number 1 or 2.
struct FlexxPersoonVeldenT
{
    QString DocVarFlexxT::*naam;
    double DocVarFlexxT::*geboortedatum;
    bool DocVarFlexxT::*geslachtMan;
    QString DocVarFlexxT::*geslacht;
    QString DocVarFlexxT::*sofinummer;
    QString DocVarFlexxT::*beroep;
    QString DocVarFlexxT::*nationaliteit;
    double DocVarFlexxT::*risicoBedrag;
    double DocVarFlexxT::*risicoPercentage;
    QString DocVarFlexxT::*risicotekst;
};
const FlexxPersoonVeldenT kFlexxPersonen[2] = {
    {&DocVarFlexxT::Naam1, &DocVarFlexxT::d_Geboortedatum1, &DocVarFlexxT::GeslachtMan1, &DocVarFlexxT::Geslacht1,
     &DocVarFlexxT::Sofinummer1, &DocVarFlexxT::Beroep1, &DocVarFlexxT::Nationaliteit1,
     &DocVarFlexxT::b_RisicoBedrag1, &DocVarFlexxT::RisicoPercentage1, &DocVarFlexxT::Risicotekst1},
    {&DocVarFlexxT::Naam2, &DocVarFlexxT::d_Geboortedatum2, &DocVarFlexxT::GeslachtMan2, &DocVarFlexxT::Geslacht2,
     &DocVarFlexxT::Sofinummer2, &DocVarFlexxT::Beroep2, &DocVarFlexxT::Nationaliteit2,
     &DocVarFlexxT::b_RisicoBedrag2, &DocVarFlexxT::RisicoPercentage2, &DocVarFlexxT::Risicotekst2},
};

void flexxSchrijfPersoon(DocVarFlexxT &aSet, const FlexxPersoonVeldenT &aVelden, const FlexxVerzekerdeT &aWie,
                         const VerzekeringBlackboxT &aModule, bool aMetGeslachtTekst)
{
    const PersoonsGegevensFieldT &p = aWie.persoon;
    QStringList naam;
    for (const QString &deel : {p.Voornaam.getValue(), p.Voorvoegsel.getValue(), p.Achternaam.getValue()})
        if (!deel.trimmed().isEmpty())
            naam << deel.trimmed();
    aSet.*aVelden.naam = naam.join(QLatin1Char(' '));
    aSet.*aVelden.geboortedatum = p.GeboorteDatum.getValue();
    aSet.*aVelden.geslachtMan = p.Geslacht.getValue() == 0;
    if (aMetGeslachtTekst)
        aSet.*aVelden.geslacht = p.Geslacht.getValue() == 0 ? QStringLiteral("man") : QStringLiteral("vrouw");
    aSet.*aVelden.sofinummer = p.Sofinummer.getValue();
    QStringList beroepen;
    for (int i = 0; i < aWie.aantalLoon; ++i)
        beroepen << aWie.loon.getObjects(i).Beroep.getValue();
    aSet.*aVelden.beroep = beroepen.join(QStringLiteral(" / "));
    aSet.*aVelden.nationaliteit = p.HONationaliteit.getDisplayName();
    const std::unique_ptr<BlackBoxRisicoDekkingT> dekking =
        aWie.methode.isEmpty() ? nullptr : aModule.GetRisicoDekking(aWie.methode);
    const FlexxRisicoT risico = FlexxRisico(dekking.get(), aWie.methode, aWie.percentage, aWie.bedrag);
    aSet.*aVelden.risicoBedrag = risico.bedrag;
    aSet.*aVelden.risicoPercentage = risico.percentage;
    aSet.*aVelden.risicotekst = risico.tekst;
}

bool flexxDekkingType2(const VerzekeringBlackboxT &aModule, const QString &aMethode)
{
    const std::unique_ptr<BlackBoxRisicoDekkingT> dekking = aModule.GetRisicoDekking(aMethode);
    return dekking && dekking->dekkinginvoertype == 2;
}

// The insured persons, their premium waiver and their death cover.
void flexxSchrijfVerzekerden(DocVarFlexxT &s, const GemengdeVerzekeringDataT &aPolis, HuidigeSituatieFieldT &aSituatie,
                             const VerzekeringBlackboxT &aModule)
{
    s.PremieVrij = QStringLiteral("Nee");
    s.PremieVrij1 = QStringLiteral("Nee");
    s.PremieVrij2 = QStringLiteral("Nee");
    s.HeeftPremieVrijstellingAO = false;
    const int verzekerden = aPolis.Verzekerden.getValue();
    const bool vrijClient = aPolis.PremievrijstellingAOClient.getValue();
    const bool vrijPartner = aPolis.PremievrijstellingAOPartner.getValue();
    if (verzekerden != 2) {
        // One insured, the client or the partner, is insured 1.
        const bool isClient = verzekerden != 1;
        flexxSchrijfPersoon(s, kFlexxPersonen[0], flexxVerzekerde(aSituatie, aPolis, isClient), aModule, false);
        if (isClient ? vrijClient : vrijPartner) {
            s.PremieVrij = QStringLiteral("ja, voor verzekerde 1");
            s.PremieVrij1 = QStringLiteral("Ja");
            s.Beroepsklasse = (isClient ? aPolis.BeroepsklasseClient : aPolis.BeroepsklassePartner).getDisplayName();
            s.HeeftPremieVrijstellingAO = true;
        }
        s.AantalVerzekerden = 1;
        return;
    }
    flexxSchrijfPersoon(s, kFlexxPersonen[0], flexxVerzekerde(aSituatie, aPolis, true), aModule, true);
    flexxSchrijfPersoon(s, kFlexxPersonen[1], flexxVerzekerde(aSituatie, aPolis, false), aModule, true);
    if (vrijClient) {
        s.PremieVrij = QStringLiteral("ja, voor verzekerde 1");
        s.PremieVrij1 = QStringLiteral("ja");
        s.PremieVrij2 = QStringLiteral("nee");
        s.Beroepsklasse = aPolis.BeroepsklasseClient.getDisplayName();
    }
    if (vrijPartner) {
        s.PremieVrij = QStringLiteral("ja, voor verzekerde 2");
        s.PremieVrij1 = QStringLiteral("nee");
        s.PremieVrij2 = QStringLiteral("ja");
        s.Beroepsklasse = aPolis.BeroepsklassePartner.getDisplayName();
    }
    s.HeeftPremieVrijstellingAO = vrijClient || vrijPartner;
    s.AantalVerzekerden = 2;
}

// The year figures of the last policy year and the cost figures of the
// calculated module.
void flexxSchrijfBerekening(DocVarFlexxT &s, const GemengdeVerzekeringDataT &aPolis, const VerzekeringBlackboxT *aModule)
{
    if (aModule == nullptr)
        return;
    const int maanden = aPolis.Looptijd.getValue() * 12 + aPolis.LooptijdInMnd.getValue();
    const int laatste = (maanden - 1) / 12;
    const auto &jaren = aModule->uitvoerJaarResultaten();
    if (maanden > 0 && laatste < int(jaren.size())) {
        const BlackBoxJaarResultaatT &jaar = jaren[std::size_t(laatste)];
        s.b_EindTotaalBetaaldeVerzPremie = jaar.CumRisicoPremieKeuze;
        s.C_EindTotaalBetaaldeVerzPremieopCent = jaar.CumRisicoPremieKeuze;
        s.b_EindTotaalOverigeKosten = jaar.CumOverigeKostenKeuze;
        s.C_EindTotaalOverigeKostenopCent = jaar.CumOverigeKostenKeuze;
        s.c_EindTotaalBetaaldeVerzPremieopCentMinusAanvang =
            jaar.CumRisicoPremieKeuze - aPolis.Aanvangsstorting.getValue();
        s.c_Som_Premies = jaar.SomBetaaldePremies;
    }
}

void flexxSchrijfKosten(DocVarFlexxT &s, const VerzekeringBlackboxT *aModule)
{
    const FlexxKostenBronT &bron = flexxKostenBron();
    const std::optional<FlexxKostenT> kosten = aModule && bron ? bron(*aModule) : std::nullopt;
    if (!kosten)
        return;
    const FlexxKostenT &k = *kosten;
    s.c_Som_Ek_Mij = k.sumInitCost_Temp + k.sumInitCost;
    s.c_Ont_Ek_Mij_Incl_IK = k.sumInitCost_Temp_M1;
    s.c_Ont_Ek_Mij_Excl_IK = k.sumInitCost_Temp_M1 - k.inspComm_M1;
    s.c_Som_DK_Mij = k.sumRenCost;
    s.c_Ont_DK_Mij = k.sumRenCost_M1;
    s.c_Som_EK_TP = k.sumInitComm;
    s.c_Ont_EK_TP = k.sumInitComm_M1;
    s.c_Som_DK_TP = k.sumRenComm;
    s.c_Ont_DK_TP = k.sumRenComm_M1;
    s.c_Ont_RIS_PREMIE = k.riskPremLife_M1;
    s.c_Ont_AO_PREMIE = k.wopPrem_M1;
    s.p2_PERC_KOST_EX_VERZ_PR = k.allInCostRate;
    s.p2_PERC_KOST_EX_VERZ_PR_MIN4 = 4 - k.allInCostRate;
}

} // namespace

void SetFlexxKostenBron(FlexxKostenBronT aBron)
{
    flexxKostenBron() = std::move(aBron);
}

QString FlexxRokerTekst(int aVerzekerden, bool aClientRookt, bool aPartnerRookt)
{
    // Who is insured, who smokes (-1: not asked), and the declaration.
    struct RijT
    {
        int verzekerden;
        int clientRookt;
        int partnerRookt;
        const char *sleutel;
    };
    static constexpr RijT kRijen[] = {
        {0, 1, -1, nullptr},
        {0, 0, -1, "flexx.roker.verzekerde1"},
        {1, -1, 1, nullptr},
        {1, -1, 0, "flexx.roker.verzekerde1"},
        {2, 1, 1, nullptr},
        {2, 1, 0, "flexx.roker.verzekerde2"},
        {2, 0, 1, "flexx.roker.verzekerde1"},
        {2, 0, 0, "flexx.roker.beiden"},
    };
    const auto past = [](int aRij, bool aWaarde) { return aRij < 0 || aRij == int(aWaarde); };
    for (const RijT &rij : kRijen)
        if (rij.verzekerden == aVerzekerden && past(rij.clientRookt, aClientRookt) &&
            past(rij.partnerRookt, aPartnerRookt))
            return rij.sleutel ? flexxTekst(rij.sleutel) : QString();
    return QString();
}

FlexxKostenLooptijdT FlexxKostenLooptijd(int aLooptijd, int aLooptijdInMnd)
{
    FlexxKostenLooptijdT r;
    r.eersteKosten = std::min(5, aLooptijd) * 12 + aLooptijdInMnd;
    r.doorlopendeKosten = std::max(0, aLooptijd * 12 + aLooptijdInMnd - r.eersteKosten);
    return r;
}

FlexxRisicoT FlexxRisico(const BlackBoxRisicoDekkingT *aDekking, const QString &aMethode, double aPercentage,
                         double aBedrag)
{
    FlexxRisicoT r;
    if (aMethode.isEmpty() || aDekking == nullptr || aDekking->dekkingtype != 3) {
        r.bedrag = aBedrag;
        r.tekst = flexxTekst("flexx.risico.kapitaal", {{"bedrag", FormatBedragKaal(true, true, aBedrag)}});
        return r;
    }
    r.percentage = aPercentage;
    r.tekst = GemVerzRisicotekst(3, aMethode, aBedrag, 0, aPercentage, &r.percentage);
    return r;
}

QString FlexxKostenTekst(double aRendement, double aRisicoPremie, double aOverigeKosten)
{
    return flexxTekst(aRisicoPremie > 0 ? "flexx.kosten.premie" : "flexx.kosten.toegevoegd",
                      {{"rendement", flexxVast(aRendement, 2)},
                       {"premie", FormatBedragCenten(true, true, false, aRisicoPremie)},
                       {"kosten", FormatBedragCenten(true, true, false, aOverigeKosten)}});
}

QString FlexxOverlijdenKostenTekst(double aPercentage1, double aPercentage2, int anAantalVerzekerden)
{
    const bool twee = anAantalVerzekerden == 2;
    if (aPercentage1 == 0 || aPercentage1 == 110 || (twee && aPercentage2 == 0) || aPercentage2 == 110)
        return flexxTekst("flexx.ovr.premie");
    if ((twee && aPercentage1 == aPercentage2) || (anAantalVerzekerden == 1 && aPercentage1 > 0))
        return flexxTekst("flexx.ovr.bonus", {{"percentage", QString::number(std::trunc(aPercentage1), 'f', 0)}});
    return flexxTekst("flexx.ovr.bonusalgemeen");
}

void FillFlexxVariables(ReportGeneratorT &aGenerator)
{
    const GemengdeVerzekeringDataT *polis = aGenerator.PolisSlots[0];
    if (polis == nullptr)
        return;
    DocVarFlexxT *set = aGenerator.DocVar().PrepareFlexx();
    if (set == nullptr || set->Filled)
        return;
    const auto &maak = aGenerator.Diensten().MaakVerzekeringModule;
    const std::unique_ptr<VerzekeringBlackboxT> module = maak ? maak(polis->Product.getValue()) : nullptr;
    if (!module)
        return;
    const VerzekeringBlackboxT *berekend = aGenerator.Cache().FlexxModule.get();
    DocVarFlexxT &s = *set;
    const GemengdeVerzekeringDataT &p = *polis;

    s.b_Doelkapitaal = p.KapitaalBijLeven.getValue();
    s.Rendement = p.Rendement.getValue();
    // The funds with a share add their management costs to the return.
    double bruto = p.Rendement.getValue();
    s.HeeftVRFFonds = false;
    BlackBoxFondsControllerT &fondsen = module->GetFondsController();
    for (int i = 0; i < p.Fondskeuze.getCount(); ++i) {
        const FondsDataT &keuze = p.Fondskeuze.getItems(i);
        if (keuze.Verdeling.getValue() <= 0)
            continue;
        if (const BlackBoxFondsT *fonds = fondsen.GetFondsByGUID(keuze.FondsId.getValue())) {
            bruto += keuze.Verdeling.getValue() * fonds->GetBeheerskosten() / 100.0;
            if (fonds->Naam == QLatin1String(kFlexxVRFFonds))
                s.HeeftVRFFonds = true;
        }
    }
    s.BrutoRendement = bruto;
    s.c_Premie = p.Premie.getValue();
    s.Termijn = p.Termijn.getDisplayName();
    const QString product = GetPolisProvisieZoeker()(p.Product.getValue()).goudseFlexxProductId.trimmed();
    s.VerzProvisiecode = product.isEmpty() ? QString::fromLatin1(kFlexxStandaardProvisiecode) : product;
    s.bbversie = module->GetVersie();
    s.c_Aanvangststorting = p.Aanvangsstorting.getValue();
    s.HeeftAanvangststorting = p.Aanvangsstorting.getValue() > 0;
    s.HeeftPremie = p.Premie.getValue() > 0;
    flexxSchrijfBerekening(s, p, berekend);
    s.KostenTekst = FlexxKostenTekst(s.Rendement, s.C_EindTotaalBetaaldeVerzPremieopCent, s.C_EindTotaalOverigeKostenopCent);

    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    const AnalyseAlgemeenFieldT &algemeen = situatie.getAlgemeneGegevens();
    const bool partnerRookt = algemeen.getPartnerGegevens().Roker.getValue();
    s.RokerTekst =
        FlexxRokerTekst(p.Verzekerden.getValue(), algemeen.getClientGegevens().Roker.getValue(), partnerRookt);
    if (!partnerRookt)
        s.RokerTekstToelichting = !(flexxDekkingType2(*module, p.DekkingsmethodeClient.getValue()) &&
                                    flexxDekkingType2(*module, p.DekkingsmethodePartner.getValue()));

    GemVerzSchrijfFondsen(s, fondsen, p.Fondskeuze);
    s.Looptijd = p.Looptijd.getValue();
    s.LooptijdMaanden = p.LooptijdInMnd.getValue();
    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    s.d_ingangsdatum = item != nullptr ? item->getIngangsdatum() : FirstDayOfMonth(AddMonths(1, Today()));
    s.Verzekerden = p.Verzekerden.getDisplayName();
    flexxSchrijfVerzekerden(s, p, situatie, *module);

    s.Depot = p.Premiedepot.getValue();
    if (s.Depot) {
        s.b_DepotBedrag = p.Depotbedrag.getValue();
        s.DepotRente = p.Depotrente.getValue();
        s.Depotlooptijd = p.Depotduur.getValue();
        // 5: a fixed rate.
        s.DepotVast = p.DepotType.getValue() == 5;
    }
    s.OVRKostenTekst = FlexxOverlijdenKostenTekst(s.RisicoPercentage1, s.RisicoPercentage2, s.AantalVerzekerden);
    flexxSchrijfKosten(s, berekend);
    const FlexxKostenLooptijdT looptijd = FlexxKostenLooptijd(p.Looptijd.getValue(), p.LooptijdInMnd.getValue());
    s.LooptijdEerstekosten = looptijd.eersteKosten;
    s.LooptijdDoorlopendekosten = looptijd.doorlopendeKosten;
    s.Filled = true;
}
