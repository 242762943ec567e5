#include "modules/restoration/HerstelRisicoPremies.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "products/constants/ProductInfo.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"

#include <QLocale>

#include <algorithm>
#include <exception>

namespace herstel {

namespace {

using V = VerzekeringBlackboxT::InvoerT;

constexpr int kSoortRisico = 4;
// The starting position that asks a module for the premium.
constexpr int kPremiePositie = 22;
constexpr int kMislukt = 1;
constexpr int kRoker = 4;
constexpr int kNietRoker = 5;
constexpr int kPerMaand = 1;
constexpr double kLeningRente = 5.0;

// OverlijdensdekkingMethode values.
constexpr int kGelijkblijvend = 1;
constexpr int kLineairDalend = 3;
constexpr int kLineairTotNul = 4;
constexpr int kAnnuitair = 5;
constexpr int kAnnuitairTotNul = 6;

bool telSigaretten(const QString &aCode)
{
    static const QStringList codes{QStringLiteral("NNRIS"), QStringLiteral("REALRIS"), QStringLiteral("REALHYPRIS")};
    return codes.contains(aCode.toUpper());
}

// Products whose premium term ends five years before a cover to zero does.
bool premieKorterBijTotNul(const QString &aCode)
{
    static const QStringList codes{QStringLiteral("AEGOVR"), QStringLiteral("ALIRNL"), QStringLiteral("MYR"),
                                   QStringLiteral("FLRRN"),  QStringLiteral("FLRR2L"), QStringLiteral("KBORV"),
                                   QStringLiteral("OLORV"),  QStringLiteral("CLSORV"), QStringLiteral("DGI")};
    return codes.contains(aCode.toUpper());
}

struct PersoonVeldenT
{
    bool V::*verzekerd;
    int V::*geslacht;
    TDateTime V::*geboorteDatum;
    int V::*lengte;
    int V::*gewicht;
    int V::*rookgedrag;
    int V::*sigaretten;
    QString V::*beroepsklasse;
    double V::*bedrag;
    double V::*daaltNaar;
    double V::*percentage;
    QString V::*dekkingMethode;
};

const PersoonVeldenT kClient{&V::invoerClientVerzekerd,     &V::invoerGeslachtClient,
                             &V::invoerGeboorteDatumClient, &V::invoerLengteClient,
                             &V::invoerGewichtClient,       &V::invoerRookgedragClient,
                             &V::invoerAantalSigarettenClient, &V::invoerBeroepsklasseClient,
                             &V::invoerClientBedrag,        &V::invoerClientBedragDaaltNaar,
                             &V::invoerClientPercentage,    &V::invoerClientDekkingMethode};
const PersoonVeldenT kPartner{&V::invoerPartnerVerzekerd,     &V::invoerGeslachtPartner,
                              &V::invoerGeboorteDatumPartner, &V::invoerLengtePartner,
                              &V::invoerGewichtPartner,       &V::invoerRookgedragPartner,
                              &V::invoerAantalSigarettenPartner, &V::invoerBeroepsklassePartner,
                              &V::invoerPartnerBedrag,        &V::invoerPartnerBedragDaaltNaar,
                              &V::invoerPartnerPercentage,    &V::invoerPartnerDekkingMethode};

void zetPersoon(VerzekeringBlackboxT &aModule, const PersoonVeldenT &v, const RisicoPersoonInvoerT &p,
                bool aVerzekerd, const QString &aDekking)
{
    aModule.set(v.verzekerd, aVerzekerd);
    aModule.set(v.dekkingMethode, aDekking);
    if (!aVerzekerd)
        return;
    const bool vrouw = p.geslacht != 0;
    aModule.set(v.geslacht, p.geslacht);
    aModule.set(v.geboorteDatum, p.geboorteDatum);
    aModule.set(v.beroepsklasse, aModule.getAantalBeroepsKlassen() > 0 ? aModule.getInfoBeroepsKlasse(0) : QString());
    aModule.set(v.rookgedrag, p.roker ? kRoker : kNietRoker);
    aModule.set(v.lengte, vrouw ? 171 : 185);
    aModule.set(v.gewicht, vrouw ? 70 : 85);
    if (p.roker && telSigaretten(aModule.GetCode()))
        aModule.set(v.sigaretten, 20);
    aModule.set(v.bedrag, p.bedrag);
    aModule.set(v.daaltNaar, p.daaltNaar);
    aModule.set(v.percentage, p.percentage);
}

// Money with two decimals, as "%m" writes it.
QString geld(double aBedrag)
{
    return QStringLiteral("€ ") + QLocale(QLocale::Dutch, QLocale::Netherlands).toString(RoundHalfEven(aBedrag, 2), 'f', 2);
}

} // namespace

bool IsUitgeslotenRisicoProduct(const QString &aCode)
{
    static const QStringList codes{QStringLiteral("ARIS"),   QStringLiteral("VRV"),   QStringLiteral("FLRR"),
                                   QStringLiteral("WUHORV"), QStringLiteral("DLORV"), QStringLiteral("WLRISBR")};
    return codes.contains(aCode.toUpper());
}

RisicoModuleBronT RisicoModuleBronT::van(BlackboxControllerT &aController)
{
    RisicoModuleBronT bron;
    bron.codes = [&aController] { return aController.GetVerzekeringCodes(kSoortRisico, true); };
    bron.maak = [&aController](const QString &aCode) { return aController.CreateVerzekeringBlackbox(aCode); };
    bron.vergelijkbaar = [&aController](const QString &aCode) {
        VerzekeringenLijstBBT producten(aController.db());
        const std::unique_ptr<VerzekeringInfoBBT> rij = producten.GetVerzekeringInfo(aCode);
        return rij && rij->CompatibelPremieVergelijker;
    };
    return bron;
}

QString DekkingVoorMethode(VerzekeringBlackboxT &aModule, int aMethode)
{
    int soort = -1;
    if (aMethode == kGelijkblijvend)
        soort = 0;
    else if (aMethode == kLineairTotNul)
        soort = 1;
    else if (aMethode == kAnnuitairTotNul)
        soort = 2;
    if (soort < 0)
        return {};
    for (int i = 0; i < aModule.getAantalRisicoDekkingen(); ++i) {
        const QString naam = aModule.getInfoRisicoDekking(i);
        const auto dekking = aModule.GetRisicoDekking(naam);
        if (dekking && dekking->dekkingtype == soort)
            return naam;
    }
    return {};
}

std::vector<int> ToegestaneDekkingsmethoden(VerzekeringBlackboxT &aModule)
{
    std::vector<int> methoden;
    const auto voegToe = [&methoden](int m) {
        if (std::find(methoden.begin(), methoden.end(), m) == methoden.end())
            methoden.push_back(m);
    };
    for (int i = 0; i < aModule.getAantalRisicoDekkingen(); ++i) {
        const auto dekking = aModule.GetRisicoDekking(aModule.getInfoRisicoDekking(i));
        if (!dekking)
            continue;
        switch (dekking->dekkinginvoertype) {
        case 2:
            voegToe(kGelijkblijvend);
            break;
        case 3:
            voegToe(kLineairDalend);
            break;
        case 4:
            voegToe(kAnnuitairTotNul);
            break;
        case 5:
            voegToe(kAnnuitair);
            break;
        default:
            break;
        }
    }
    std::sort(methoden.begin(), methoden.end());
    return methoden;
}

QString RisicoRegel(const RisInfoT &anInfo, bool aBerekend)
{
    const QString premie = aBerekend ? geld(anInfo.premie).rightJustified(7) : QStringLiteral("_").leftJustified(7);
    return premie + QStringLiteral("   ") + anInfo.productNaam.leftJustified(60) + QStringLiteral("   ")
        + anInfo.melding.leftJustified(50);
}

std::vector<RisInfoT> RisicoProductLijst(const RisicoModuleBronT &aBron)
{
    std::vector<RisInfoT> lijst;
    if (!aBron.codes || !aBron.maak)
        return lijst;
    for (const QString &code : aBron.codes()) {
        if (IsUitgeslotenRisicoProduct(code))
            continue;
        try {
            if (const auto module = aBron.maak(code))
                lijst.push_back({0, module->VerzekeringsNaam(), {}, code});
        } catch (const std::exception &) {
            // A product whose module cannot be made is not offered.
        }
    }
    return lijst;
}

RisicoPremieRegelsT berekenRisicoPremies(const RisicoModuleBronT &aBron, const RisicoPremieInvoerT &anInvoer,
                                         const QString &aProductNaam)
{
    RisicoPremieRegelsT uit;
    if (!aBron.codes || !aBron.maak)
        return uit;
    const bool alle = aProductNaam.isEmpty();
    std::vector<std::pair<QString, RisInfoT>> regels;
    const int eigenaar = anInvoer.eigenaar;
    for (const QString &code : aBron.codes()) {
        try {
            const std::unique_ptr<VerzekeringBlackboxT> module = aBron.maak(code);
            if (!module || IsUitgeslotenRisicoProduct(code))
                continue;
            if (!alle && module->VerzekeringsNaam() != aProductNaam)
                continue;
            const QString dekkingClient = DekkingVoorMethode(*module, anInvoer.client.dekkingsmethode);
            const QString dekkingPartner = DekkingVoorMethode(*module, anInvoer.partner.dekkingsmethode);
            const QString hoofd = code.toUpper();
            if (alle
                && ((eigenaar == 2 && hoofd == QLatin1String("FLRRN"))
                    || ((eigenaar == 0 || eigenaar == 1) && hoofd == QLatin1String("FLRR2L"))
                    || anInvoer.client.dekkingsmethode == 0 || dekkingClient.isEmpty()
                    || (module->info().AantalMogelijkeVerzekerden == 1 && eigenaar == 2)))
                continue;
            if (aBron.vergelijkbaar && !aBron.vergelijkbaar(code))
                continue;

            module->ResetInvoer();
            module->set(&V::invoerAanvangstDatum, FirstDayOfMonth(AddMonths(1, anInvoer.ingangsDatum)));
            module->set(&V::invoerPremieTermijn, kPerMaand);
            zetPersoon(*module, kClient, anInvoer.client, eigenaar == 0 || eigenaar == 2, dekkingClient);
            zetPersoon(*module, kPartner, anInvoer.partner, eigenaar == 1 || eigenaar == 2, dekkingPartner);
            const int maanden = 12 * anInvoer.looptijdJaren;
            const bool totNul = anInvoer.client.dekkingsmethode == kLineairTotNul
                || anInvoer.client.dekkingsmethode == kAnnuitairTotNul;
            module->set(&V::invoerMaandenLooptijd, maanden);
            module->set(&V::invoerMaandenLooptijdPremieBetalen,
                        totNul && premieKorterBijTotNul(code) ? maanden - 60 : maanden);
            module->set(&V::invoerLeningBedrag, anInvoer.client.bedrag);
            module->set(&V::invoerHypotheekRente, kLeningRente);
            module->set(&V::invoerVerpand, anInvoer.verpand);

            const bool berekend = module->bereken(kPremiePositie) != kMislukt;
            RisInfoT info{berekend ? module->GetUitvoerPremie() : 0.0, module->VerzekeringsNaam(),
                          module->foutTekst(), code};
            regels.emplace_back(RisicoRegel(info, berekend), std::move(info));
        } catch (const std::exception &) {
            // A module that fails this way is left out of the list.
        }
    }
    std::stable_sort(regels.begin(), regels.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[regel, info] : regels) {
        uit.regels << regel;
        uit.producten.push_back(std::move(info));
    }
    return uit;
}

} // namespace herstel
