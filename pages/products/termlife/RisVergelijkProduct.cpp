#include "pages/products/termlife/RisVergelijkProduct.h"

#include "pages/products/termlife/RisicoModulePersoon.h"

#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "model/ModelHuidigeSituatie.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/BlackboxController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

namespace {

using InvoerT = VerzekeringBlackboxT::InvoerT;

// The starting situation that asks a module for the risk premium.
constexpr int kVergelijkRisicoPremie = 22;
// Premium kind 1: net, without commission.
constexpr int kVergelijkNettoPremie = 1;
constexpr int kVergelijkPerMaand = 1;
constexpr int kVergelijkRoker = 4;
constexpr int kVergelijkNietRoker = 5;
// Death-cover methods of the page.
constexpr int kVergelijkGelijkblijvend = 1;
constexpr int kVergelijkLineairTotNul = 4;
constexpr int kVergelijkAnnuitairTotNul = 6;
constexpr int kVergelijkPremierestitutie = 8;
// The insurer whose products share profits.
constexpr int kVergelijkWinstdelend = 396;
// What the comparison supposes of the loan a policy covers.
constexpr double kVergelijkHypotheekRente = 5.0;

bool vergelijkCodeIn(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(),
                       [&](const char *c) { return aCode == QLatin1String(c); });
}

bool vergelijkDalend(int aMethode)
{
    return aMethode == kVergelijkLineairTotNul || aMethode == kVergelijkAnnuitairTotNul;
}

// The decrease type of a module's cover that matches the page's method.
int vergelijkDekkingtype(int aMethode)
{
    switch (aMethode) {
    case kVergelijkLineairTotNul:
        return 1;
    case kVergelijkAnnuitairTotNul:
        return 2;
    case kVergelijkPremierestitutie:
        return 4;
    default:
        return 0;
    }
}

// The first cover of the module of that type; empty when it has none.
QString vergelijkDekking(VerzekeringBlackboxT &aModule, int aType)
{
    for (int i = 0; i < aModule.getAantalRisicoDekkingen(); ++i) {
        const QString naam = aModule.getInfoRisicoDekking(i);
        const auto dekking = aModule.GetRisicoDekking(naam);
        if (dekking && dekking->dekkingtype == aType)
            return naam;
    }
    return {};
}

// One insured person of the module, as the comparison gives it.
void vergelijkPersoon(VerzekeringBlackboxT &aModule, const RisicoModulePersoonT &in, const PersoonsGegevensFieldT &aPersoon,
                      bool aVerzekerd, int aLengte, int aGewicht, bool aLevensstijl, const RisVergelijkInvoerT &anInvoer)
{
    const int geslacht = aPersoon.Geslacht.getValue();
    const bool roker = aPersoon.Roker.getValue();
    aModule.set(in.verzekerd, aVerzekerd);
    aModule.set(in.geslacht, geslacht);
    aModule.set(in.geboorteDatum, aPersoon.GeboorteDatum.getValue());
    // Not a director-shareholder; the module's own income inputs keep their
    // defaults (employed).
    aModule.set(in.dga, false);
    aModule.set(in.rookgedrag, roker ? kVergelijkRoker : kVergelijkNietRoker);
    if (roker && vergelijkCodeIn(aModule.GetCode(), {"NNRIS", "REALRIS", "REALHYPRIS"}))
        aModule.set(in.rookAantal, 20);
    aModule.set(in.lengte, RisVergelijkLengte(aLengte, geslacht));
    aModule.set(in.gewicht, RisVergelijkGewicht(aGewicht, geslacht));
    aModule.set(in.levensstijl, aLevensstijl ? 1 : 0);
    aModule.set(in.premievrijstelling, false);
    aModule.set(in.extra, 0.0);
    aModule.set(in.bedragDaaltNaar, 0.0);
    aModule.set(in.bedrag, anInvoer.uitkering);
    aModule.set(in.beroepsklasse, aModule.getAantalBeroepsKlassen() > 0 ? aModule.getInfoBeroepsKlasse(0) : QString());
    aModule.set(in.percentage, anInvoer.annuitairPercentage);
}

// The remark on a refusal of the modules that need the premium term to
// equal the term for a level cover.
QString vergelijkWeigering(const VerzekeringBlackboxT &aModule, const RisVergelijkInvoerT &anInvoer)
{
    if (anInvoer.dekkingsmethode == kVergelijkGelijkblijvend && !aModule.foutTekst().isEmpty()
        && vergelijkCodeIn(aModule.GetCode(), {"AEGOVR", "ALIRNL", "MYR", "CRDLC", "FLRRN", "FLRR2L"})
        && anInvoer.looptijdPremie * 12 != aModule.invoer().invoerMaandenLooptijdPremieBetalen)
        return ris_vergelijk::kPremieduurGelijk;
    return aModule.foutTekst();
}

} // namespace

QString RisVergelijkDekking(VerzekeringBlackboxT &aModule, int aDekkingsmethode)
{
    return vergelijkDekking(aModule, vergelijkDekkingtype(aDekkingsmethode));
}

int RisVergelijkLengte(int aLengte, int aGeslacht)
{
    return aLengte != 0 ? aLengte : aGeslacht != 0 ? 171 : 185;
}

int RisVergelijkGewicht(int aGewicht, int aGeslacht)
{
    return aGewicht != 0 ? aGewicht : aGeslacht != 0 ? 70 : 85;
}

QString RisVergelijkPremieTekst(double aPremie)
{
    const double grootte = std::abs(aPremie);
    const int heleCijfers = grootte >= 1 ? int(std::floor(std::log10(grootte))) + 1 : 1;
    const double bedrag = RoundHalfEven(aPremie, std::clamp(5 - heleCijfers, 0, 2));
    const QString ruimte = aPremie < 10 ? QStringLiteral("   ") : aPremie < 100 ? QStringLiteral("  ") : QStringLiteral(" ");
    return QStringLiteral("€") + ruimte + ProgramFormatT().vast(bedrag, 2);
}

std::optional<RisVergelijkRijT> VergelijkRisicoProduct(const QString &aCode, const RisVergelijkInvoerT &anInvoer,
                                                       const RisVergelijkPersonenT &aPersonen,
                                                       const RisVergelijkBronT &aBron)
{
    const int v = anInvoer.verzekerden;
    const std::unique_ptr<VerzekeringBlackboxT> module = aBron.producten.CreateVerzekeringBlackbox(aCode);
    if (!module || vergelijkCodeIn(aCode, {"FLRR", "WUHORV", "DLORV", "WLRISBR"})
        || (aCode == QLatin1String("FLRRN") && v == 2) || (aCode == QLatin1String("FLRR2L") && v != 2))
        return std::nullopt;
    const std::unique_ptr<VerzekeringInfoBBT> record = VerzekeringenLijstBBT(aBron.producten.db()).GetVerzekeringInfo(aCode);
    if (!record
        || (anInvoer.vergelijker
            && (!record->CompatibelPremieVergelijker || vergelijkCodeIn(module->GetCode(), {"ARIS", "VRV"}))))
        return std::nullopt;
    VerzekeringBlackboxT &m = *module;
    RisVergelijkRijT rij;
    rij.code = aCode;
    rij.product = m.VerzekeringsNaam();
    m.set(&InvoerT::invoerPremieSoort, kVergelijkNettoPremie);
    m.set(&InvoerT::invoerAanvangstDatum, aBron.aanvang);
    // The first insured is the client.
    vergelijkPersoon(m, risico_module::kEerste, aPersonen.client, v == 0 || v == 2, anInvoer.lengteClient,
                     anInvoer.gewichtClient, false, anInvoer);
    // The insurer.
    if (const BlackboxMaatschappijP maatschappij = aBron.producten.GetMaatschappij(m.MaatschappijID())) {
        rij.icoon = aBron.maatschappijMap + maatschappij->getIconNaam();
        rij.verzekering = maatschappij->Naam;
    } else {
        rij.verzekering = m.MaatschappijNaam();
    }
    // The cover of the chosen method.
    const QString dekking = vergelijkDekking(m, vergelijkDekkingtype(anInvoer.dekkingsmethode));
    if (dekking.isEmpty()) {
        rij.opmerking = ris_vergelijk::kDekkingsmethodeNiet;
        return rij;
    }
    m.set(&InvoerT::invoerClientDekkingMethode, dekking);
    if (m.info().AantalMogelijkeVerzekerden == 1 && v == 2) {
        rij.opmerking = ris_vergelijk::kEenVerzekerde;
        return rij;
    }
    // The second insured is the partner, with the healthy lifestyle.
    vergelijkPersoon(m, risico_module::kTweede, aPersonen.partner, v == 1 || v == 2, anInvoer.lengtePartner,
                     anInvoer.gewichtPartner, true, anInvoer);
    m.set(&InvoerT::invoerExtraBedrag, 0.0);
    m.set(&InvoerT::invoerPartnerDekkingMethode, dekking);
    // The term and premium term in months, paid monthly; decreasing covers
    // of some products pay premium five years less.
    m.set(&InvoerT::invoerMaandenLooptijd, anInvoer.looptijd * 12);
    m.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, anInvoer.looptijdPremie * 12);
    m.set(&InvoerT::invoerPremieTermijn, kVergelijkPerMaand);
    if (vergelijkDalend(anInvoer.dekkingsmethode)
        && vergelijkCodeIn(aCode, {"AEGOVR", "ALIRNL", "MYR", "FLRRN", "FLRR2L", "KBORV", "KBORVXPV", "OLORV", "CLSORV",
                                   "DGI"}))
        m.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, anInvoer.looptijd * 12 - 60);
    // The policy covers a loan of the benefit.
    m.set(&InvoerT::invoerLeningBedrag, anInvoer.uitkering);
    m.set(&InvoerT::invoerHypotheekRente, kVergelijkHypotheekRente);
    if (!anInvoer.vergelijker)
        m.set(&InvoerT::invoerVerpand, true);
    try {
        if (m.bereken(kVergelijkRisicoPremie) == 1)
            rij.opmerking = vergelijkWeigering(m, anInvoer);
        else
            rij.premie = RisVergelijkPremieTekst(m.GetUitvoerPremie());
        rij.versie = m.GetVersie();
        // A later remark takes the place of an earlier one.
        if (vergelijkCodeIn(m.GetCode(), {"LDVRISSL", "WFORV"}))
            rij.opmerking = ris_vergelijk::kVariabelePremie;
        if (m.MaatschappijID() == kVergelijkWinstdelend)
            rij.opmerking = vergelijkDalend(anInvoer.dekkingsmethode) ? ris_vergelijk::kWinstdelendVerkort
                                                                     : ris_vergelijk::kWinstdelend;
    } catch (const std::exception &) {
        rij.premie.clear();
        rij.opmerking = ris_vergelijk::kGeenRekenkern;
    }
    return rij;
}
