// The amounts the validation engine derives from its input and the lender's
// rules, which the input filler, the checks, the maximum test and the current
// home also ask for.

#include "analysis/lenderrules/HypotheekValidatie.h"

#include "analysis/lenderrules/ValidatieCache.h"
#include "calculation/maximum/VerplichteRisicodekking.h"
#include "core/base/Clock.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Dates.h"
#include "products/constants/Constanten.h"

#include <algorithm>

namespace {

// Numbered values of the product database with their defaults. Values 386,
// 370, 287 and 285 take the one default every reader of them shares.
constexpr int kWaardeOpslagNieuwbouw = NormWaarde::KostenNHGNieuwbouw;
const double kOpslagNieuwbouw = NormWaarde::Standaard(NormWaarde::KostenNHGNieuwbouw);
constexpr int kWaardeOpslagBestaand = NormWaarde::KostenNHG;
const double kOpslagBestaand = NormWaarde::Standaard(NormWaarde::KostenNHG);
constexpr int kWaardeNHGGrens = NormWaarde::KostengrensNHG;
const int kNHGGrens = int(NormWaarde::Standaard(NormWaarde::KostengrensNHG));
constexpr int kWaardeNHGGrensZonderAankoop = NormWaarde::KostengrensNHGKostenKoper;
const int kNHGGrensZonderAankoop = int(NormWaarde::Standaard(NormWaarde::KostengrensNHGKostenKoper));
constexpr int kWaardeMaandenTotVerkoop = 26;
constexpr int kMaandenTotVerkoop = 3;
constexpr int kWaardePercentageLaterVerkocht = 27;
constexpr double kPercentageLaterVerkocht = 0.9;

// Bridging rules of the lender, fractions.
constexpr int kRegelVerkochtHypotheek = 90;
constexpr int kRegelNietVerkochtHypotheek = 91;
constexpr int kRegelVerkochtWaarde = 92;
constexpr int kRegelNietVerkochtWaarde = 93;
// Rule 93 as a code rather than a fraction.
constexpr double kNegentigProcentVanBedrag = -2;
constexpr double kHeelBedrag = -1;
constexpr double kNIBMaximumFactor = 1.35;

// Kinds of transaction (SoortTransactie).
enum SoortTransactieT { kNieuwbouw = 1, kBestaand = 2, kOversluiten = 3, kVerhogen = 4, kTweedeHypotheek = 5, kOmzetten = 7 };

// Switches the general rules off for the life of the object.
class EigenRegelsT
{
public:
    explicit EigenRegelsT(bool &aNHGRegels) : fNHGRegels(aNHGRegels), fWas(aNHGRegels) { fNHGRegels = false; }
    ~EigenRegelsT() { fNHGRegels = fWas; }
    EigenRegelsT(const EigenRegelsT &) = delete;
    EigenRegelsT &operator=(const EigenRegelsT &) = delete;

private:
    bool &fNHGRegels;
    bool fWas;
};

} // namespace

void BlackboxHypotheekValidatieT::berekenKosten(double aKosten, double anAfkoopErfpacht, double aKoopsom)
{
    switch (SoortTransactie) {
    case kNieuwbouw:
        Verwervingskosten = MarktwaardeHuidig + Meerwerk + anAfkoopErfpacht;
        Koopsom = aKoopsom;
        NHGKostengrens = (1 + waarde(kWaardeOpslagNieuwbouw, kOpslagNieuwbouw)) *
                         (anAfkoopErfpacht + std::min(aKoopsom, Marktwaarde) + Meerwerk);
        break;
    case kBestaand:
        Verwervingskosten = MarktwaardeHuidig + Verbouwing;
        Koopsom = aKoopsom;
        NHGKostengrens = (1 + waarde(kWaardeOpslagBestaand, kOpslagBestaand)) *
                         (anAfkoopErfpacht + std::min(aKoopsom, Marktwaarde) + Verbouwing);
        break;
    case kOversluiten:
        Verwervingskosten = MarktwaardeHuidig + Verbouwing;
        Koopsom = HuidigeHypotheek;
        NHGKostengrens = aKosten + std::min(HuidigeHypotheek, Marktwaarde) + Verbouwing + AfkoopExPartner +
                         Overdrachtsbelasting;
        break;
    case kVerhogen:
    case kTweedeHypotheek:
    case kOmzetten:
        Verwervingskosten = MarktwaardeHuidig + Verbouwing;
        Koopsom = Marktwaarde;
        NHGKostengrens = aKosten + Verbouwing + std::min(HuidigeHypotheek, Marktwaarde) + AfkoopExPartner;
        break;
    default:
        return;
    }

    const bool zonderAankoop = SoortTransactie == kOversluiten || SoortTransactie == kVerhogen ||
                               SoortTransactie == kTweedeHypotheek;
    const bool metAfkoopOfBelasting = AfkoopErfpacht > 0 || AfkoopExPartner > 0 || Overdrachtsbelasting > 0;
    const int grens = !zonderAankoop || metAfkoopOfBelasting
                          ? waardeInt(kWaardeNHGGrens, kNHGGrens)
                          : waardeInt(kWaardeNHGGrensZonderAankoop, kNHGGrensZonderAankoop);
    if (grens < NHGKostengrens)
        NHGKostengrens = grens;
}

double BlackboxHypotheekValidatieT::berekenVerplichteDekking(RegelTabellenT &aValidatieDB,
                                                           const VerplichteDekkingInvoerT &anInvoer)
{
    return BerekenVerplichteRisicodekking(aValidatieDB, anInvoer);
}

double BlackboxHypotheekValidatieT::getMaximaleOverbrugging(bool aVerkocht, double &aPercentage1,
                                                           double &aPercentage2, double aBedrag, TDateTime aDatum,
                                                           double aHuidigeHypotheek, double aMarktwaarde)
{
    EigenRegelsT eigen(NHGRegels);
    ConstantenT &constanten = ValidatieCacheT::instance().constanten(fDb);
    const int mij = fMaatschappijID;

    double maximum = 0;
    if (aVerkocht) {
        aPercentage2 = getRegelFloat(kRegelVerkochtWaarde);
        // Lenders that lend less on a sale that completes late.
        if (constanten.inGroep(QStringLiteral("ING"), mij) || mij == 13 || mij == 310) {
            const TDateTime grens = AddMonths(waardeInt(kWaardeMaandenTotVerkoop, kMaandenTotVerkoop), Today());
            if (aDatum >= grens)
                aPercentage2 = waarde(kWaardePercentageLaterVerkocht, kPercentageLaterVerkocht);
        }
        aPercentage1 = getRegelFloat(kRegelVerkochtHypotheek);
        maximum = aMarktwaarde * aPercentage2 - aHuidigeHypotheek * aPercentage1;
    } else {
        aPercentage1 = getRegelFloat(kRegelNietVerkochtHypotheek);
        aPercentage2 = getRegelFloat(kRegelNietVerkochtWaarde);
        if (aPercentage2 == kNegentigProcentVanBedrag)
            maximum = 0.9 * aBedrag - aHuidigeHypotheek;
        else if (aPercentage2 == kHeelBedrag)
            maximum = aBedrag - aHuidigeHypotheek;
        else
            maximum = aPercentage2 * aMarktwaarde - aHuidigeHypotheek * aPercentage1;
    }
    if (constanten.inGroep(QStringLiteral("NIB"), mij))
        maximum = std::min(maximum, kNIBMaximumFactor * aBedrag);
    return maximum;
}

double BlackboxHypotheekValidatieT::somKosten(bool aMetA, double aA, double aB, double aC)
{
    return aC + aB + (aMetA ? aA : 0.0);
}
