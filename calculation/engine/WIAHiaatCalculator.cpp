#include "calculation/engine/WIAHiaatCalculator.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <algorithm>

namespace {

// The WIA's threshold: a lower loss of earning capacity gives no benefit.
constexpr double kWIAGrens = 35.0;
// Salary continuation covers months 0..23; the benefits start in month 24.
constexpr int kEersteUitkeringsmaand = 24;
constexpr int kLaatsteMaand = WIAHiaatCalculatorT::kMaanden - 1;
// Work history before 1998 counts from age 18: the years up to 1980 of the birth year.
constexpr int kPeiljaarArbeidsverleden = 1980;
constexpr int kMaxArbeidsverleden = 60;
// The salary continuation's years count as worked for the benefit's duration.
constexpr int kZiekteJaren = 2;

struct VervolgSchaalT
{
    double vanafAO; // percent
    double aandeel; // of the (capped) monthly minimum wage
};
// From 80 % the follow-on benefit never applies: IVA or the wage supplement does.
constexpr VervolgSchaalT kVervolgSchalen[] = {
    {35, 0.28}, {45, 0.35}, {55, 0.42}, {65, 0.5075}, {80, 0.0},
};

} // namespace

WIAHiaatCalculatorT::CijfersT WIAHiaatCalculatorT::cijfersUitInstellingen()
{
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    const auto waarde = [&cijfers](const char *aSleutel) { return cijfers.getWaarde(QString::fromLatin1(aSleutel)); };
    CijfersT c{waarde(Cijfer::MAXDAGLOON), waarde(Cijfer::BrutoMinimumloon), {}};
    c.duur.minimumMaanden = waarde(Cijfer::WWDuurMinimumMaanden);
    c.duur.jarenVolleMaand = static_cast<int>(waarde(Cijfer::WWDuurJarenVolleMaand));
    c.duur.maandenPerJaarDaarna = waarde(Cijfer::WWDuurMaandenPerJaarDaarna);
    c.duur.maximumMaanden = waarde(Cijfer::WWDuurMaximumMaanden);
    return c;
}

WIAHiaatCalculatorT::WIAHiaatCalculatorT(bool aDertiendeMaand, TDateTime aGeboortedatum, double aBrutoMaandloon,
                                         int aJarenGewerkt, double aPercentageJaar1, double aPercentageJaar2,
                                         double anAOPercentage, bool aNietDuurzaam, double aBenutteRestcapaciteit,
                                         double aJaarloon)
    : WIAHiaatCalculatorT(aDertiendeMaand, aGeboortedatum, aBrutoMaandloon, aJarenGewerkt, aPercentageJaar1,
                          aPercentageJaar2, anAOPercentage, aNietDuurzaam, aBenutteRestcapaciteit, aJaarloon,
                          cijfersUitInstellingen())
{
}

WIAHiaatCalculatorT::WIAHiaatCalculatorT(bool aDertiendeMaand, TDateTime aGeboortedatum, double aBrutoMaandloon,
                                         int aJarenGewerkt, double aPercentageJaar1, double aPercentageJaar2,
                                         double anAOPercentage, bool aNietDuurzaam, double aBenutteRestcapaciteit,
                                         double aJaarloon, CijfersT aCijfers)
    : fDertiendeMaand(aDertiendeMaand), fGeboortedatum(aGeboortedatum), fBrutoMaandloon(aBrutoMaandloon),
      fJarenGewerkt(aJarenGewerkt), fPercentageJaar1(aPercentageJaar1), fPercentageJaar2(aPercentageJaar2),
      fAOPercentage(anAOPercentage), fNietDuurzaam(aNietDuurzaam), fBenutteRestcapaciteit(aBenutteRestcapaciteit),
      fJaarloon(aJaarloon), fCijfers(aCijfers), fZiekVanafJaar(CurrentYear())
{
}

double WIAHiaatCalculatorT::getJaarloon() const
{
    if (fJaarloon > 0.0)
        return fJaarloon;
    return fBrutoMaandloon * (fDertiendeMaand ? 13.0 : 12.0);
}

int WIAHiaatCalculatorT::getArbeidsverleden() const
{
    const int geboortejaar = YearOfDate(fGeboortedatum);
    const int voor1998 = geboortejaar <= kPeiljaarArbeidsverleden ? kPeiljaarArbeidsverleden - geboortejaar : 0;
    return std::clamp(voor1998 + fJarenGewerkt, 0, kMaxArbeidsverleden);
}

double WIAHiaatCalculatorT::getLoongerelateerdeMaanden() const
{
    // The years before 1998 lie before 2016; of those since, the most recent
    // ones are taken as worked.
    const int vanaf = fCijfers.duur.jarenVanaf(std::max(fJarenGewerkt, 0), fZiekVanafJaar - 1) + kZiekteJaren;
    return fCijfers.duur.maanden(getArbeidsverleden() + kZiekteJaren, vanaf);
}

double WIAHiaatCalculatorT::getBedrag(int aMaand, int aKolom) const
{
    if (aMaand < 0 || aMaand >= kMaanden || aKolom < 0 || aKolom >= kKolommen)
        return 0.0;
    return fTabel[static_cast<std::size_t>(aMaand)][static_cast<std::size_t>(aKolom)];
}

void WIAHiaatCalculatorT::vul(int aKolom, int aVanMaand, int aTotMaand, double aBedrag)
{
    for (int maand = std::max(aVanMaand, 0); maand <= std::min(aTotMaand, kLaatsteMaand); ++maand)
        fTabel[static_cast<std::size_t>(maand)][static_cast<std::size_t>(aKolom)] = aBedrag;
}

double WIAHiaatCalculatorT::vervolgPercentage(double anAOPercentage)
{
    double aandeel = 0.0;
    for (const VervolgSchaalT &schaal : kVervolgSchalen)
        if (anAOPercentage >= schaal.vanafAO)
            aandeel = schaal.aandeel;
    return aandeel;
}

bool WIAHiaatCalculatorT::Bereken()
{
    fTabel = {};
    const double W = getJaarloon();
    if (W == 0.0)
        return false;

    const double restVerdienCapaciteit = W * (1.0 - fAOPercentage / 100.0);
    const double restVerdiensten = restVerdienCapaciteit * fBenutteRestcapaciteit / 100.0;
    const double maxDagloon = fCijfers.maxDagloon;
    const double afkap = W > maxDagloon ? maxDagloon / W : 1.0;
    const double gemistLoon = afkap * (W - restVerdiensten);
    const bool volledigDuurzaam = fAOPercentage >= 80.0 && !fNietDuurzaam;
    const bool volledigNietDuurzaam = fAOPercentage >= 80.0 && fNietDuurzaam;

    vul(BenutteRestcapaciteit, kEersteUitkeringsmaand, kLaatsteMaand, restVerdiensten / 12.0);
    // The continued salary tops the earnings up to its percentage; earnings
    // above it leave nothing to continue, never a salary below zero.
    vul(LoondoorbetalingJaar1, 0, 11, std::max(0.0, W * fPercentageJaar1 / 100.0 - restVerdiensten) / 12.0);
    vul(LoondoorbetalingJaar2, 12, 23, std::max(0.0, W * fPercentageJaar2 / 100.0 - restVerdiensten) / 12.0);

    // Below 35 % the WIA pays nothing: after the salary continuation the
    // person has the earnings of the capacity used, no benefit beside them.
    if (fAOPercentage < kWIAGrens)
        return true;

    if (volledigDuurzaam) {
        const double iva = 0.75 * std::min(W, maxDagloon) - 0.7 * afkap * restVerdiensten;
        vul(IVA, kEersteUitkeringsmaand, kLaatsteMaand, iva / 12.0);
        return true;
    }

    // The wage-related benefit: two months at 75 %, then at 70 % up to its
    // duration; a last half month pays half, what follows the other half.
    const double duur = getLoongerelateerdeMaanden();
    const int heel = static_cast<int>(duur);
    const double rest = duur - heel;
    const int naLoongerelateerd = kEersteUitkeringsmaand + heel;
    vul(LoongerelateerdEerste2, kEersteUitkeringsmaand, kEersteUitkeringsmaand + 1, 0.75 * gemistLoon / 12.0);
    vul(LoongerelateerdNa2, kEersteUitkeringsmaand + 2, naLoongerelateerd - 1, 0.70 * gemistLoon / 12.0);
    if (rest > 0.0)
        vul(LoongerelateerdNa2, naLoongerelateerd, naLoongerelateerd, rest * 0.70 * gemistLoon / 12.0);

    // Then the wage supplement for who uses at least half the residual
    // capacity (or is fully but not durably disabled), else the follow-on
    // benefit. Every month up to the table's last is written.
    const bool benutHelft = restVerdienCapaciteit > 0.0 && fBenutteRestcapaciteit >= 50.0;
    if (benutHelft || volledigNietDuurzaam) {
        const double loonaanvulling = volledigNietDuurzaam ? 0.7 * std::min(W, maxDagloon)
                                                           : 0.7 * afkap * (W - restVerdienCapaciteit);
        vul(Loonaanvulling, naLoongerelateerd, kLaatsteMaand, loonaanvulling / 12.0);
        if (rest > 0.0)
            vul(Loonaanvulling, naLoongerelateerd, naLoongerelateerd, (1.0 - rest) * loonaanvulling / 12.0);
    } else {
        const double vervolg = 12.0 * std::min(fCijfers.brutoMinimumloon / 12.0, fBrutoMaandloon) *
                               vervolgPercentage(fAOPercentage);
        vul(Vervolguitkering, naLoongerelateerd, kLaatsteMaand, vervolg / 12.0);
        if (rest > 0.0)
            vul(Vervolguitkering, naLoongerelateerd, naLoongerelateerd, (1.0 - rest) * vervolg / 12.0);
    }
    return true;
}
