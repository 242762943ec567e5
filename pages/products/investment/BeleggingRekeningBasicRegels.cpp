#include "pages/products/investment/BeleggingRekeningBasicRegels.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelVermogen.h"
#include "products/contract/BlackboxContractRecords.h"
#include "pages/products/investment/BeleggingRekeningBasic.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/WizardPageController.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool basicSituatieIn(int aSituatie, std::initializer_list<int> someWaarden)
{
    return std::find(someWaarden.begin(), someWaarden.end(), aSituatie) != someWaarden.end();
}

bool basicProductIn(const QString &aProduct, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return aProduct == QLatin1String(c); });
}

BeleggingBevindingT basicFout(const QString &aTekst, BeleggingVeldT aVeld)
{
    return {aTekst, aVeld};
}

BeleggingBevindingT basicRegel(const QString &aRegel, const char *aNaam, BeleggingVeldT aVeld, double aGrens = 0)
{
    return {WizardRules::Format(aRegel, QString::fromUtf8(aNaam), aGrens), aVeld};
}

const QString kBasicGroterDanNul = QStringLiteral("Het veld [%s] moet groter dan nul zijn.");
const QString kBasicNietNegatief = QStringLiteral("Het veld [%s] mag niet kleiner dan nul zijn.");

bool basicNegatief(const std::optional<double> &aWaarde)
{
    return aWaarde && *aWaarde < 0;
}

std::optional<BeleggingBevindingT> basicFondsen(const BeleggingInvoerT &i)
{
    if (!i.heeftFondsen)
        return std::nullopt;
    const double rendement = i.rendement.value_or(0);
    if (rendement > i.gewogenRendement)
        return basicFout(QStringLiteral("Het maximaal toegestane bruto rekenrendement van de gekozen fonds(en) is ")
                             + FixedText(i.gewogenRendement, 2) + QStringLiteral("%."),
                         BeleggingVeldT::Rendement);
    if (rendement < i.gewogenKosten)
        return basicFout(QStringLiteral("Het minimaal toegestane bruto rekenrendement van de gekozen fonds(en) is ")
                             + FixedText(i.gewogenKosten, 2) + QStringLiteral("%."),
                         BeleggingVeldT::Rendement);
    if (i.product == QLatin1String("DBDE") && rendement > i.gewogenKosten + 8)
        return basicFout(QStringLiteral("Het maximaal toegestane bruto rekenrendement is ")
                             + FixedText(i.gewogenKosten + 8, 2) + QStringLiteral("%."),
                         BeleggingVeldT::Rendement);
    return std::nullopt;
}

std::optional<BeleggingBevindingT> basicDoel(const BeleggingInvoerT &i)
{
    const double doel = i.doel.value_or(0);
    const double minimumLening = i.leningBedrag * i.minimaleAflossingPerc / 100;
    if (doel < minimumLening)
        return basicFout(QStringLiteral("Het minimale doelvermogen is ") + FormatBedragKaal(minimumLening, false),
                         BeleggingVeldT::Doel);
    if (doel <= 0)
        return basicRegel(kBasicGroterDanNul, "Doelvermogen", BeleggingVeldT::Doel);
    if (i.maximaalDoel > 0 && doel > i.maximaalDoel)
        return basicFout(QStringLiteral("Het maximale doelvermogen is ") + FormatBedragKaal(i.maximaalDoel, false),
                         BeleggingVeldT::Doel);
    if (doel <= i.minimaalDoel - 0.5)
        return basicFout(QStringLiteral("Het minimale doelvermogen is ") + FormatBedragKaal(i.minimaalDoel, false),
                         BeleggingVeldT::Doel);
    return std::nullopt;
}

std::optional<BeleggingBevindingT> basicLooptijd(const BeleggingInvoerT &i)
{
    if (!i.looptijd)
        return basicRegel(WizardRules::kVeldIngevuld, "looptijd", BeleggingVeldT::Looptijd);
    const int jaren = *i.looptijd;
    if (i.maximaleDuurjaar > 0 && jaren > i.maximaleDuurjaar)
        return basicFout(QStringLiteral("De maximale looptijd is %1 jaar").arg(i.maximaleDuurjaar),
                         BeleggingVeldT::Looptijd);
    if (jaren < i.minimaleDuurjaar || jaren <= 0)
        return basicFout(QStringLiteral("De minimale looptijd is %1 jaar").arg(std::max(1, i.minimaleDuurjaar)),
                         BeleggingVeldT::Looptijd);
    if (jaren >= 100)
        return basicFout(QStringLiteral("De maximale looptijd is 99 jaar"), BeleggingVeldT::Looptijd);
    return std::nullopt;
}

// An own-home investment right lasts 15 to 30 years and exactly as long as
// its loan part, both counted in months.
std::optional<BeleggingBevindingT> basicBewLooptijd(const BeleggingInvoerT &i)
{
    if (!i.isBEW)
        return std::nullopt;
    const int jaren = i.looptijd.value_or(0);
    if (jaren < 15)
        return basicFout(belegging_basic::kBewTeKort, BeleggingVeldT::Looptijd);
    if (jaren > 30)
        return basicFout(QStringLiteral("Een Beleggingsrecht Eigen Woning mag niet lanfer duren dan 30 jaar."),
                         BeleggingVeldT::Looptijd);
    if (jaren * 12 + i.looptijdMaanden != i.leningMaanden)
        return basicFout(QStringLiteral("Een Beleggingsrecht Eigen Woning moet even lang duren als het gekoppelde "
                                        "leningdeel (=%1 maanden).")
                             .arg(i.leningMaanden),
                         BeleggingVeldT::Looptijd);
    return std::nullopt;
}

std::optional<BeleggingBevindingT> basicKosten(const BeleggingInvoerT &i)
{
    if (basicNegatief(i.verkoopkosten))
        return basicRegel(kBasicNietNegatief, "Verkoopkosten", BeleggingVeldT::Verkoopkosten);
    if (basicNegatief(i.beheerskosten))
        return basicRegel(kBasicNietNegatief, "Beheerskosten", BeleggingVeldT::Beheerskosten);
    if (basicNegatief(i.onttrekking))
        return basicRegel(kBasicNietNegatief, "Periodieke onttrekking", BeleggingVeldT::Onttrekking);
    if (i.onttrekking.value_or(0) > 0 && !i.onttrekkingTermijn)
        return basicFout(QStringLiteral("De termijn van de periodieke onttrekking moet nog worden gekozen."),
                         BeleggingVeldT::OnttrekkingTermijn);
    return std::nullopt;
}

} // namespace

BeleggingUitgangsVlaggenT BeleggingUitgangsVlaggen(int s)
{
    BeleggingUitgangsVlaggenT v;
    v.periodiekInvoer = basicSituatieIn(s, {16, 18, 19});
    v.eenmaligInvoer = basicSituatieIn(s, {17, 18, 20});
    v.doelInvoer = basicSituatieIn(s, {19, 20, 27, 28});
    v.termijnGebruikt = basicSituatieIn(s, {16, 18, 19, 20, 27});
    v.eenmaligResultaat = basicSituatieIn(s, {19, 28});
    v.periodiekResultaat = basicSituatieIn(s, {20, 27});
    v.doelResultaat = basicSituatieIn(s, {16, 17, 18});
    return v;
}

std::vector<int> BeleggingAangebodenSituaties(bool anEersteStortingVerplicht, bool aPremieMogelijk, bool aBEW,
                                             bool aDoelIsLeningdeel)
{
    if (aBEW)
        return {16, 19, 20};
    if (aDoelIsLeningdeel)
        return {20};
    if (anEersteStortingVerplicht && aPremieMogelijk)
        return {17, 18, 19, 20, 28};
    if (aPremieMogelijk)
        return {16, 17, 18, 19, 20, 27, 28};
    return {17, 28};
}

std::optional<double> BeleggingInlegVerhouding(double anEenmalig, double anIngebracht, double aPeriodiek,
                                               int aTermijn)
{
    if (anEenmalig + anIngebracht == 0 || aPeriodiek == 0)
        return std::nullopt;
    int perJaar = 1;
    if (aTermijn == termijnMaand)
        perJaar = 12;
    else if (aTermijn == termijnKwartaal)
        perJaar = 4;
    else if (aTermijn == termijnHalfJaar)
        perJaar = 2;
    const double jaarInleg = aPeriodiek * perJaar;
    return (anEenmalig + anIngebracht + jaarInleg) / jaarInleg;
}

double BeleggingIngebrachteStorting(const AnalyseBestaandeVoorzieningenDataT &v, int aNummer)
{
    double som = 0;
    const auto telPolissen = [&](const GemengdeVerzekeringArrayFieldT &aLijst, int anAantal) {
        for (int k = 0; k < std::min({anAantal, 4, aLijst.getCount()}); ++k) {
            const GemengdeVerzekeringDataT &p = aLijst.getObjects(k);
            const int verwerking = p.BestaandePolisVerwerking.getValue();
            if (verwerking == 6 + aNummer || verwerking == 16 + aNummer)
                som += p.BestaandePolisWaarde.getValue();
        }
    };
    telPolissen(v.BestaandeLevenPolissen, v.AantalBestaandeLevenPolissen.getValue());
    telPolissen(v.BestaandeSpaarPolissen, v.AantalBestaandeSpaarPolissen.getValue());
    const BeleggingsrekeningArrayFieldT &rekeningen = v.BestaandeBeleggingsRekeningen;
    for (int k = 0; k < std::min({v.AantalBestaandeBeleggingsRekeningen.getValue(), 4, rekeningen.getCount()}); ++k) {
        const BeleggingsrekeningDataT &r = rekeningen.getObjects(k);
        if (r.BestaandeRekeningVerwerking.getValue() == 16 + aNummer)
            som += r.BestaandePolisWaarde.getValue();
    }
    return som;
}

BeleggingGewogenT BeleggingGewogenFondsen(const FondsArrayFieldT &aKeuze, const BlackBoxFondsControllerT &aFondsen,
                                          double aLeningRente,
                                          const std::function<double(const BlackBoxFondsT &)> &aRendement)
{
    double rendement = 0;
    double kosten = 0;
    for (int k = 0; k < aKeuze.getCount(); ++k) {
        const FondsDataT &keuze = aKeuze.getObjects(k);
        const int percentage = keuze.Verdeling.getValue();
        if (percentage <= 0)
            continue;
        for (const BlackBoxFondsT &f : aFondsen.fondsen()) {
            if (f.GUID != keuze.FondsId.getValue())
                continue;
            if (f.IsSpaarFonds) {
                // Weighted like any other fund, so the loan rate counts for
                // the fund's share only.
                rendement += RoundHalfEven(aLeningRente * percentage);
                continue;
            }
            const double c = f.GetBeheerskosten();
            rendement += RoundHalfEven(aRendement(f) * percentage) + RoundHalfEven(c * percentage);
            kosten += RoundHalfEven(c * percentage);
        }
    }
    return {RoundHalfEven(rendement) / 100, kosten / 100};
}

std::optional<BeleggingBevindingT> BeleggingControleerMinimumInleg(const BeleggingInvoerT &i)
{
    const double inleg = i.periodiek.value_or(0);
    if (i.product == QLatin1String("BRAXA"))
        for (const BeleggingFondsDeelT &f : i.fondsen) {
            if (f.percentage <= 0)
                continue;
            const double deel = inleg * f.percentage / 100;
            if (deel < i.minimalePremieMaand)
                return basicFout(
                    QStringLiteral("De minimale periodieke inleg per termijn per fonds is ")
                        + FormatBedragKaal(i.minimalePremieMaand, false) + QStringLiteral(".\n\nDe ingegeven inleg in fonds ")
                        + f.naam + QStringLiteral(" is slechts %1% van ").arg(f.percentage)
                        + FormatBedragKaal(inleg, false) + QStringLiteral(" = ") + FormatBedragKaal(deel, false)
                        + QStringLiteral(", en is dus te weinig.\nVerhoog de deelname in dit fonds of verhoog de totale premie."),
                    BeleggingVeldT::Periodiek);
        }
    const struct
    {
        int termijn;
        double minimum;
        const char *naam;
    } kMinima[] = {{termijnMaand, i.minimalePremieMaand, "maand"},
                   {termijnKwartaal, i.minimalePremieKwartaal, "kwartaal"},
                   {termijnHalfJaar, i.minimalePremieHalfjaar, "half jaar"},
                   {termijnJaar, i.minimalePremieJaar, "jaar"}};
    for (const auto &m : kMinima)
        if (i.termijn == m.termijn && inleg < m.minimum)
            return basicFout(QStringLiteral("De minimale periodieke inleg per %1 is ").arg(QLatin1String(m.naam))
                                 + FormatBedragKaal(m.minimum, false),
                             BeleggingVeldT::Periodiek);
    return std::nullopt;
}

std::optional<BeleggingBevindingT> BeleggingControleerInvoer(const BeleggingInvoerT &i)
{
    // 1. The return within what the chosen funds allow.
    if (auto f = basicFondsen(i))
        return f;
    // 2.
    if (basicProductIn(i.product, {"WUFF", "WUFFBEW"}) && i.rendement.value_or(0) > 6)
        return basicFout(QStringLiteral("Het maximaal toegestane rekenrendement is ") + FixedText(6, 2)
                             + QStringLiteral("%."),
                         BeleggingVeldT::Rendement);
    // 3.
    if (!i.situatie)
        return basicRegel(WizardRules::kVeldIngevuld, "Uitgangspositie", BeleggingVeldT::Uitgangssituatie);
    const BeleggingUitgangsVlaggenT v = BeleggingUitgangsVlaggen(*i.situatie);
    // 4.
    if (v.periodiekInvoer) {
        if (i.periodiek.value_or(0) <= 0)
            return basicRegel(kBasicGroterDanNul, "Periodieke inleg", BeleggingVeldT::Periodiek);
        if (!i.termijn)
            return basicFout(WizardRules::kDitVeldIngevuld, BeleggingVeldT::Termijn);
        if (v.termijnGebruikt)
            if (auto f = BeleggingControleerMinimumInleg(i))
                return f;
    }
    // 5.
    if (*i.situatie == 20 && !i.termijn)
        return basicFout(WizardRules::kDitVeldIngevuld, BeleggingVeldT::Termijn);
    // 6.
    if (v.eenmaligInvoer) {
        if (!i.eenmalig || *i.eenmalig < 0)
            return basicRegel(kBasicNietNegatief, "Eenmalige storting", BeleggingVeldT::Eenmalig);
        if ((i.eersteStortingVerplicht || *i.eenmalig > 0) && *i.eenmalig < i.minimaleEersteStorting)
            return basicRegel(QStringLiteral("Het veld [%s] moet tenminste %g zijn."), "Eenmalige storting",
                              BeleggingVeldT::Eenmalig, i.minimaleEersteStorting);
    }
    if (*i.situatie == 17 && i.eenmalig.value_or(0) <= 0)
        return basicRegel(kBasicGroterDanNul, "Eenmalige storting", BeleggingVeldT::Eenmalig);
    // 7.
    if (v.doelInvoer)
        if (auto f = basicDoel(i))
            return f;
    // 8. with the own-home investment right's durations.
    if (auto f = basicLooptijd(i))
        return f;
    if (auto f = basicBewLooptijd(i))
        return f;
    // 9.
    if (!i.profielIngevuld && i.profielCode != QLatin1String("DLPT"))
        return basicRegel(WizardRules::kVeldIngevuld, "Beleggingsprofiel", BeleggingVeldT::Profiel);
    // 10. A product with a purchase-cost limit skips the further cost,
    // withdrawal and return checks.
    if (basicNegatief(i.aankoopkosten))
        return basicRegel(kBasicNietNegatief, "Aankoopkosten", BeleggingVeldT::Aankoopkosten);
    if (i.maximaleAankoopkosten > 0) {
        if (i.aankoopkosten.value_or(0) > i.maximaleAankoopkosten)
            return basicRegel(WizardRules::kMaximaal, "Aankoopkosten", BeleggingVeldT::Aankoopkosten,
                              i.maximaleAankoopkosten);
        return std::nullopt;
    }
    // 11. and 12.
    if (auto f = basicKosten(i))
        return f;
    // 13.
    if (!i.rendement)
        return basicFout(QStringLiteral("Het gewenste rekenrendement moet ingevuld zijn."), BeleggingVeldT::Rendement);
    if (*i.rendement > 10)
        return basicFout(QStringLiteral("Het maximale rendement is 10%."), BeleggingVeldT::Rendement);
    return std::nullopt;
}

// --- the providers' account pages on the basic form ---------------------------------

BeleggingUitgangsVlaggenT BeleggingPasStartsituatieToe(BeleggingRekeningBasicViewPlaneT &p, int aSituatie)
{
    const BeleggingUitgangsVlaggenT v = BeleggingUitgangsVlaggen(aSituatie);
    for (FloatControlAdapterT *a : {p.edtEenmaligeInleg, p.edtPeriodiekeInleg, p.edtEindkapitaal}) {
        a->SetRequired(false);
        a->SetReadOnly(true);
    }
    p.cmbxTermijn->SetRequired(false);
    p.cmbxTermijn->SetReadOnly(true);
    if (aSituatie == 16) {
        p.edtEenmaligeInleg->SetEnabled(false);
        p.edtEenmaligeInleg->SetValue(0);
    }
    if (basicSituatieIn(aSituatie, {17, 20, 28})) {
        p.edtPeriodiekeInleg->SetEnabled(false);
        p.edtPeriodiekeInleg->SetValue(0);
        p.cmbxTermijn->SetEnabled(false);
    }
    if (aSituatie == 20)
        p.edtPeriodiekeInleg->SetEnabled(true);
    const auto open = [](SimpleDataControlAdapterT &anAdapter) {
        anAdapter.SetEnabled(true);
        anAdapter.SetReadOnly(false);
        anAdapter.SetRequired(true);
    };
    if (v.termijnGebruikt)
        open(*p.cmbxTermijn);
    if (v.periodiekInvoer)
        open(*p.edtPeriodiekeInleg);
    else
        p.edtPeriodiekeInleg->SetValue(0);
    if (v.eenmaligInvoer) {
        open(*p.edtEenmaligeInleg);
        if (p.edtEenmaligeInleg->IsEmpty())
            p.edtEenmaligeInleg->SetValue(0);
    } else {
        p.edtEenmaligeInleg->SetValue(0);
    }
    if (v.doelInvoer)
        open(*p.edtEindkapitaal);
    return v;
}

std::optional<BeleggingBevindingT> BeleggingControleerStartInvoer(const BeleggingInvoerT &i)
{
    if (!i.situatie)
        return basicRegel(WizardRules::kVeldIngevuld, "Uitgangspositie", BeleggingVeldT::Uitgangssituatie);
    const int s = *i.situatie;
    const BeleggingUitgangsVlaggenT v = BeleggingUitgangsVlaggen(s);
    if (v.periodiekInvoer) {
        if (i.periodiek.value_or(0) <= 0)
            return basicRegel(kBasicGroterDanNul, "Periodieke inleg", BeleggingVeldT::Periodiek);
        if (!i.termijn)
            return basicFout(WizardRules::kDitVeldIngevuld, BeleggingVeldT::Termijn);
    }
    if (s == 20 && !i.termijn)
        return basicFout(WizardRules::kDitVeldIngevuld, BeleggingVeldT::Termijn);
    if (v.eenmaligInvoer && (!i.eenmalig || *i.eenmalig < 0))
        return basicRegel(kBasicNietNegatief, "Eenmalige storting", BeleggingVeldT::Eenmalig);
    if (s == 17 && i.eenmalig.value_or(0) <= 0)
        return basicRegel(kBasicGroterDanNul, "Eenmalige storting", BeleggingVeldT::Eenmalig);
    if (v.doelInvoer && i.doel.value_or(0) <= 0)
        return basicRegel(kBasicGroterDanNul, "Doelvermogen", BeleggingVeldT::Doel);
    return std::nullopt;
}

std::optional<BeleggingBevindingT>
BeleggingControleerRekenInvoer(const BeleggingInvoerT &i, double aMaximumRendement,
                               const std::function<std::optional<QString>(int aJaren)> &aTegenLening)
{
    if (!i.looptijd)
        return basicRegel(WizardRules::kVeldIngevuld, "looptijd", BeleggingVeldT::Looptijd);
    if (*i.looptijd >= 100)
        return basicFout(QStringLiteral("De maximale looptijd is 99 jaar"), BeleggingVeldT::Looptijd);
    if (aTegenLening)
        if (const std::optional<QString> tekst = aTegenLening(*i.looptijd))
            return basicFout(*tekst, BeleggingVeldT::Looptijd);
    if (!i.profielIngevuld)
        return basicRegel(WizardRules::kVeldIngevuld, "Beleggingsprofiel", BeleggingVeldT::Profiel);
    if (basicNegatief(i.aankoopkosten))
        return basicRegel(kBasicNietNegatief, "Aankoopkosten", BeleggingVeldT::Aankoopkosten);
    if (basicNegatief(i.verkoopkosten))
        return basicRegel(kBasicNietNegatief, "Verkoopkosten", BeleggingVeldT::Verkoopkosten);
    if (basicNegatief(i.beheerskosten))
        return basicRegel(kBasicNietNegatief, "Beheerskosten", BeleggingVeldT::Beheerskosten);
    if (i.onttrekking.value_or(0) > 0 && !i.onttrekkingTermijn)
        return basicFout(QStringLiteral("Het termijn van de periodieke onttrekking moet nog worden gekozen."),
                         BeleggingVeldT::OnttrekkingTermijn);
    if (!i.rendement)
        return basicFout(QStringLiteral("Het gewenste rekenrendement moet ingevuld zijn."), BeleggingVeldT::Rendement);
    if (*i.rendement > aMaximumRendement)
        return basicFout(QStringLiteral("Het maximale rendement is %1%.").arg(aMaximumRendement),
                         BeleggingVeldT::Rendement);
    return std::nullopt;
}
