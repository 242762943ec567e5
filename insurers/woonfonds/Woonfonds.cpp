#include "insurers/woonfonds/Woonfonds.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "insurers/ModuleRij.h"
#include "insurers/TariefTabel.h"

#include <algorithm>
#include <cmath>

namespace {

const TariefBestandT &woonfondsTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("woonfonds.tarief"));
    return theBestand;
}

constexpr DekkingRijT kWoonfondsDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, true, false, 3, 1, 2},
    {"Annuitair dalend", true, true, true, 5, 2, 3},
};

// Never smoked (1), stopped more than two years ago (2) and non-smoker (5)
// price as non-smokers; every other behaviour (not applicable, stopped less
// than two years ago, smoker, stopped) as a smoker.
bool isWoonfondsRoker(int aRookgedrag)
{
    return !(aRookgedrag == 1 || aRookgedrag == 2 || aRookgedrag == 5);
}

struct KlasseT
{
    double trendBasis;
    double kortingAandeel;
};

constexpr KlasseT kNietRokerKlasse{0.64, 0.12};
constexpr KlasseT kRokerKlasse{0.82, 0};

} // namespace

VerzekeringModuleInfoT WoonfondsRisicoBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"WFORV", "Woonfonds Overlijdensrisicoverzekering", "Algemeen", 401, 4});
}

void WoonfondsRisicoBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = dekkingNamen(kWoonfondsDekkingen);
    i.infoTermijnen = {1};
    i.infoBeroepsKlassen.clear();
    i.VariabelePremieMogelijk = true;
    i.AantalMogelijkeVerzekerden = 1;
}

std::unique_ptr<BlackBoxRisicoDekkingT> WoonfondsRisicoBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kWoonfondsDekkingen, aNaam);
}

double WoonfondsRisicoBBT::tarief(int aLeeftijdIndex, bool aRoker)
{
    return woonfondsTarieven().tabel(aRoker ? QStringLiteral("roker") : QStringLiteral("nietroker")).waarde(aLeeftijdIndex);
}

WoonfondsRisicoBBT::MaandT WoonfondsRisicoBBT::prijsMaand(double aBedrag, int aLeeftijdIndex, double aJaar,
                                                          bool aRoker)
{
    const KlasseT &klasse = aRoker ? kRokerKlasse : kNietRokerKlasse;
    MaandT m;
    m.q = tarief(aLeeftijdIndex, aRoker) / 100 * aBedrag / 1000000;
    m.trend = std::max(std::pow(klasse.trendBasis, (aJaar - 2014) / 25), klasse.trendBasis);
    m.korting = 1 - klasse.kortingAandeel * (1 - std::exp(-0.02 * std::pow(aBedrag / 100000, 5)));
    m.risico = RoundHalfEven(m.q * m.trend * m.korting, 2);
    m.kosten1 = std::min(RoundHalfEven(aBedrag / 10000 * 0.135, 2), 2.70);
    m.kosten2 = std::min(RoundHalfEven(aBedrag / 10000 * 0.015, 2), 0.30);
    m.premie = RoundHalfEven(m.risico + 1 + m.kosten1 + m.kosten2, 2);
    return m;
}

int WoonfondsRisicoBBT::berekenPremie()
{
    ClearUitvoer();
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const auto weigerLeeg = [&](const QString &aTekst) {
        uit.uitvoerJaarPremies.clear();
        uit.uitvoerPremie = 0;
        return weiger(aTekst);
    };
    if (in.invoerClientBedrag < kMinimumBedrag)
        return weigerLeeg(QStringLiteral("Minimum verzekerd bedrag is € 10.000 ,-"));
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    if (WholeYearsBetween(einde, in.invoerGeboorteDatumClient) > kMaximumEindLeeftijd)
        return weigerLeeg(QStringLiteral("Eindleeftijd mag niet hoger dan 74 zijn"));

    int index = MonthsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumClient) - 1;
    // The tariff starts at 15 years: a younger insured has no price (the
    // look-up would give -1 and a negative premium).
    if (index < kEersteIndex)
        return weigerLeeg(QStringLiteral("De verzekerde moet bij aanvang minimaal 15 jaar oud zijn."));

    const bool roker = isWoonfondsRoker(in.invoerRookgedragClient);
    const QString &dekking = in.invoerClientDekkingMethode;
    const double B = in.invoerClientBedrag;
    const double E = in.invoerClientBedragDaaltNaar;
    const int T = in.invoerMaandenLooptijd;
    const double r = std::pow(1 + in.invoerClientPercentage / 100, 1.0 / 12) - 1;
    TDateTime datum = in.invoerAanvangstDatum;
    double bedrag = 0;
    double jaarSom = 0;
    std::vector<double> jaren;
    for (int i = 0; i < T; ++i) {
        if (dekking == QLatin1String("Gelijkblijvend")) {
            bedrag = B;
        } else if (dekking == QLatin1String("Lineair dalend")) {
            bedrag = RoundHalfEven((B - E) * (1 - double(i) / T) + E, 0);
        } else if (dekking == QLatin1String("Annuitair dalend")) {
            // Without interest an annuity runs down in a straight line (the
            // formula would divide 0 by 0).
            const double afgelost = r == 0 ? double(i) / T : (std::pow(1 + r, i) - 1) / (std::pow(1 + r, T) - 1);
            bedrag = RoundHalfEven(E + (1 - afgelost) * (B - E), 0);
        }
        const double jaar = YearOfDate(datum) + (MonthOfDate(datum) - 1) / 12.0;
        const MaandT m = prijsMaand(bedrag, index, jaar, roker);
        if (i == 0)
            uit.uitvoerPremie = m.premie;
        jaarSom += m.premie;
        datum = AddMonths(1, datum);
        ++index;
        if ((i + 1) % 12 == 0) {
            jaren.push_back(jaarSom);
            jaarSom = 0;
        }
    }
    uit.uitvoerJaarPremies = JaarPremieWrapperT(jaren).getTekst();
    return 0;
}

void registreerWoonfondsFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<WoonfondsRisicoBBT>();
}
