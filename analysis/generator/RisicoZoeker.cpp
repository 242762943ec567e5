#include "analysis/generator/RisicoZoeker.h"

#include "analysis/generator/GeneratorRegels.h"
#include "products/constants/ProductInfo.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"

#include <exception>
#include <memory>

namespace {

using RisicoZoekerInvoerVeldenT = VerzekeringBlackboxT::InvoerT;

// The starting position that asks a module for the risk premium.
constexpr int kRisicoZoekerStartPositie = 22;
// Kind of product in the insurance list: term life.
constexpr int kRisicoZoekerSoortOverlijdensrisico = 4;
constexpr int kRisicoZoekerLineairDalend = 1;
constexpr int kRisicoZoekerRoker = 4;
constexpr int kRisicoZoekerNietRoker = 5;
constexpr int kRisicoZoekerPerMaand = 1;
// What the quote supposes of the loan the policy covers.
constexpr double kRisicoZoekerHypotheekRente = 5.0;

bool risicoZoekerTeltSigaretten(const QString &aCode)
{
    return aCode == QLatin1String("NNRIS") || aCode == QLatin1String("REALRIS") ||
           aCode == QLatin1String("REALHYPRIS");
}

struct RisicoZoekerPersoonVeldenT
{
    bool RisicoZoekerInvoerVeldenT::*verzekerd;
    int RisicoZoekerInvoerVeldenT::*geslacht;
    TDateTime RisicoZoekerInvoerVeldenT::*geboorteDatum;
    int RisicoZoekerInvoerVeldenT::*lengte;
    int RisicoZoekerInvoerVeldenT::*gewicht;
    int RisicoZoekerInvoerVeldenT::*rookgedrag;
    int RisicoZoekerInvoerVeldenT::*sigaretten;
    bool RisicoZoekerInvoerVeldenT::*premievrijstelling;
    QString RisicoZoekerInvoerVeldenT::*beroepsklasse;
    double RisicoZoekerInvoerVeldenT::*bedrag;
    double RisicoZoekerInvoerVeldenT::*daaltNaar;
    double RisicoZoekerInvoerVeldenT::*percentage;
    QString RisicoZoekerInvoerVeldenT::*dekkingMethode;
    int RisicoZoekerInvoerVeldenT::*levensstijl;
};

const RisicoZoekerPersoonVeldenT kRisicoZoekerClient{
    &RisicoZoekerInvoerVeldenT::invoerClientVerzekerd,       &RisicoZoekerInvoerVeldenT::invoerGeslachtClient,
    &RisicoZoekerInvoerVeldenT::invoerGeboorteDatumClient,   &RisicoZoekerInvoerVeldenT::invoerLengteClient,
    &RisicoZoekerInvoerVeldenT::invoerGewichtClient,         &RisicoZoekerInvoerVeldenT::invoerRookgedragClient,
    &RisicoZoekerInvoerVeldenT::invoerAantalSigarettenClient,
    &RisicoZoekerInvoerVeldenT::invoerPremievrijstellingAOClient,
    &RisicoZoekerInvoerVeldenT::invoerBeroepsklasseClient,   &RisicoZoekerInvoerVeldenT::invoerClientBedrag,
    &RisicoZoekerInvoerVeldenT::invoerClientBedragDaaltNaar, &RisicoZoekerInvoerVeldenT::invoerClientPercentage,
    &RisicoZoekerInvoerVeldenT::invoerClientDekkingMethode,  &RisicoZoekerInvoerVeldenT::invoerLevensstijlClient};

const RisicoZoekerPersoonVeldenT kRisicoZoekerPartner{
    &RisicoZoekerInvoerVeldenT::invoerPartnerVerzekerd,       &RisicoZoekerInvoerVeldenT::invoerGeslachtPartner,
    &RisicoZoekerInvoerVeldenT::invoerGeboorteDatumPartner,   &RisicoZoekerInvoerVeldenT::invoerLengtePartner,
    &RisicoZoekerInvoerVeldenT::invoerGewichtPartner,         &RisicoZoekerInvoerVeldenT::invoerRookgedragPartner,
    &RisicoZoekerInvoerVeldenT::invoerAantalSigarettenPartner,
    &RisicoZoekerInvoerVeldenT::invoerPremievrijstellingAOPartner,
    &RisicoZoekerInvoerVeldenT::invoerBeroepsklassePartner,   &RisicoZoekerInvoerVeldenT::invoerPartnerBedrag,
    &RisicoZoekerInvoerVeldenT::invoerPartnerBedragDaaltNaar, &RisicoZoekerInvoerVeldenT::invoerPartnerPercentage,
    &RisicoZoekerInvoerVeldenT::invoerPartnerDekkingMethode,  &RisicoZoekerInvoerVeldenT::invoerLevensstijlPartner};

// One insured: the module's first (client) or second (partner) inputs.
void risicoZoekerPersoon(VerzekeringBlackboxT &aModule, const RisicoZoekerPersoonVeldenT &v, const RisicoPersoonT &aPersoon,
                         bool aVerzekerd, double aDekking)
{
    const bool vrouw = aPersoon.geslacht != 0;
    aModule.set(v.verzekerd, aVerzekerd);
    aModule.set(v.geslacht, aPersoon.geslacht);
    aModule.set(v.geboorteDatum, aPersoon.geboorteDatum);
    aModule.set(v.lengte, vrouw ? 171 : 185);
    aModule.set(v.gewicht, vrouw ? 70 : 85);
    aModule.set(v.rookgedrag, aPersoon.roker ? kRisicoZoekerRoker : kRisicoZoekerNietRoker);
    if (aPersoon.roker && risicoZoekerTeltSigaretten(aModule.GetCode()))
        aModule.set(v.sigaretten, 20);
    aModule.set(v.premievrijstelling, false);
    aModule.set(v.beroepsklasse,
                aModule.getAantalBeroepsKlassen() > 0 ? aModule.getInfoBeroepsKlasse(0) : QString());
    aModule.set(v.bedrag, aDekking);
    aModule.set(v.daaltNaar, 0.0);
    aModule.set(v.percentage, 0.0);
}

} // namespace

QString KiesLineairDalendeDekking(VerzekeringBlackboxT &aModule)
{
    for (int i = 0; i < aModule.getAantalRisicoDekkingen(); ++i) {
        const QString naam = aModule.getInfoRisicoDekking(i);
        const auto dekking = aModule.GetRisicoDekking(naam);
        if (dekking && dekking->dekkingtype == kRisicoZoekerLineairDalend)
            return naam;
    }
    return {};
}

void ZetRisicoInvoer(VerzekeringBlackboxT &aModule, const QString &aDekking, const RisicoZoekInvoerT &anInvoer)
{
    using V = RisicoZoekerInvoerVeldenT;
    aModule.set(&V::invoerAanvangstDatum, anInvoer.aanvang);
    aModule.set(&V::invoerPremieTermijn, kRisicoZoekerPerMaand);
    risicoZoekerPersoon(aModule, kRisicoZoekerClient, anInvoer.client, true, anInvoer.dekking);
    risicoZoekerPersoon(aModule, kRisicoZoekerPartner, anInvoer.partner, anInvoer.heeftPartner, anInvoer.dekking);
    // The client's lifestyle is the ordinary one, the partner's the healthy one.
    aModule.set(kRisicoZoekerClient.levensstijl, 0);
    aModule.set(kRisicoZoekerPartner.levensstijl, 1);
    aModule.set(kRisicoZoekerClient.dekkingMethode, aDekking);
    aModule.set(kRisicoZoekerPartner.dekkingMethode, aDekking);
    aModule.set(&V::invoerMaandenLooptijd, anInvoer.looptijdJaren * 12);
    aModule.set(&V::invoerMaandenLooptijdPremieBetalen,
                GeneratorPremieLooptijdMaanden(aModule.GetCode().toUpper(), anInvoer.looptijdJaren));
    aModule.set(&V::invoerHypotheekRente, kRisicoZoekerHypotheekRente);
    aModule.set(&V::invoerLeningBedrag, anInvoer.dekking);
}

std::optional<RisInfoT> ZoekGoedkoopsteRisicoverzekering(BlackboxControllerT &aController,
                                                         const RisicoZoekInvoerT &anInvoer)
{
    std::optional<RisInfoT> beste;
    VerzekeringenLijstBBT producten(aController.db());
    for (const QString &code : aController.GetVerzekeringCodes(kRisicoZoekerSoortOverlijdensrisico, true)) {
        try {
            const std::unique_ptr<VerzekeringBlackboxT> module = aController.CreateVerzekeringBlackbox(code);
            if (!module)
                continue;
            const QString dekking = KiesLineairDalendeDekking(*module);
            if (dekking.isEmpty() || GeneratorSlaVerzekeringOver(code.toUpper(), anInvoer.heeftPartner))
                continue;
            if (anInvoer.heeftPartner && module->info().AantalMogelijkeVerzekerden == 1)
                continue;
            const std::unique_ptr<VerzekeringInfoBBT> record = producten.GetVerzekeringInfo(code);
            if (!record || !record->CompatibelPremieVergelijker)
                continue;
            ZetRisicoInvoer(*module, dekking, anInvoer);
            if (module->bereken(kRisicoZoekerStartPositie) == 1 || !module->foutTekst().isEmpty())
                continue;
            const double premie = module->GetUitvoerPremie();
            if (premie > 0 && (!beste || premie < beste->premie))
                beste = RisInfoT{premie, module->VerzekeringsNaam(), dekking, code};
        } catch (const std::exception &) {
            // One module's failure passes over that module only.
        }
    }
    return beste;
}
