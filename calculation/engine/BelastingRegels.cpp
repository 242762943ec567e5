#include "calculation/engine/BelastingRegels.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using BelastingRegels::deelTussen;

namespace {

constexpr double kOneindig = std::numeric_limits<double>::infinity();

double afbouw(const BelastingCijfersT::AfbouwKortingT &k, double anInkomen)
{
    return std::max(k.max - k.afbouwPercentage / 100.0 * std::max(anInkomen - k.afbouwVanaf, 0.0),
                    0.0);
}

double mengAOW(double anOnder, double aBoven, double anAOWAandeel)
{
    const double a = std::clamp(anAOWAandeel, 0.0, 1.0);
    return (1.0 - a) * anOnder + a * aBoven;
}

double arbeidskortingVolgens(const BelastingCijfersT::ArbeidskortingT &k, double x)
{
    if (x <= 0.0)
        return 0.0;
    double korting;
    if (x < k.grens1)
        korting = k.percentage1 / 100.0 * x;
    else if (x < k.grens2)
        korting = k.basis2 + k.percentage2 / 100.0 * (x - k.grens1);
    else if (x < k.afbouwVanaf)
        korting = k.basis3 + k.percentage3 / 100.0 * (x - k.grens2);
    else
        korting = k.max - k.afbouwPercentage / 100.0 * (x - k.afbouwVanaf);
    return std::clamp(korting, 0.0, k.max);
}

struct SchijfT
{
    double van;
    double tot;
    double tarief;
};

// The brackets of one person: the AOW premium counts for the part of the
// year before the AOW age.
std::array<SchijfT, 4> schijven(const BelastingCijfersT &c, double anAOWAandeel,
                                bool aGeborenVoor1946)
{
    const double voorAOW = 1.0 - std::clamp(anAOWAandeel, 0.0, 1.0);
    const double grens1 =
        aGeborenVoor1946 && anAOWAandeel >= 1.0 ? c.schijfGrens1Voor1946 : c.schijfGrens1;
    const double grens2 = std::max(c.schijfGrens2, grens1);
    const double grens3 = std::max(c.schijfGrens3, grens2);
    return {SchijfT{0.0, grens1, c.tarief1AOW + voorAOW * c.aowPremie1},
            SchijfT{grens1, grens2, c.tarief2AOW + voorAOW * c.aowPremie2},
            SchijfT{grens2, grens3, c.tarief3}, SchijfT{grens3, kOneindig, c.tarief4}};
}

double getal(const InstellingenObjectT &aCijfers, const char *aSleutel)
{
    return aCijfers.getWaarde(QString::fromLatin1(aSleutel));
}

int heleEuros(double aBedrag)
{
    return static_cast<int>(RoundHalfEven(aBedrag));
}

} // namespace

double BelastingCijfersT::geringeSchuldPercentageIn(int aJaar) const
{
    if (aJaar <= jaar)
        return geringeSchuldPercentage;
    return std::max(geringeSchuldPercentage - geringeSchuldAfbouw * (aJaar - jaar), 0.0);
}

BelastingCijfersT BelastingCijfersT::inJaar(int aJaar) const
{
    BelastingCijfersT c = *this;
    c.geringeSchuldPercentage = geringeSchuldPercentageIn(aJaar);
    return c;
}

BelastingCijfersT BelastingCijfersT::uit(const InstellingenObjectT &x)
{
    namespace K = Cijfer;
    BelastingCijfersT c;
    c.jaar = static_cast<int>(getal(x, K::Belastingjaar));
    c.schijfGrens1 = getal(x, K::Schijf1BelastbareSom);
    c.schijfGrens2 = getal(x, K::Schijf2BelastbareSom);
    c.schijfGrens3 = getal(x, K::Schijf3BelastbareSom);
    c.schijfGrens1Voor1946 = getal(x, K::Schijf1BelastbareSomVoor1946);
    c.tarief1AOW = getal(x, K::Schijf1AOWPercentage);
    c.tarief2AOW = getal(x, K::Schijf2AOWPercentage);
    c.aowPremie1 = getal(x, K::Schijf1BelastingPercentage);
    c.aowPremie2 = getal(x, K::Schijf2BelastingPercentage);
    c.tarief3 = getal(x, K::Schijf3BelastingPercentage);
    c.tarief4 = getal(x, K::Schijf4BelastingPercentage);
    c.bijzonderTarief45 = getal(x, K::BijzonderTarief45Percentage);
    c.bijzonderTarief20 = getal(x, K::BijzonderTarief20Percentage);
    c.maxAftrekPercentage = getal(x, K::MaxAftrekPercentageEigenWoning);
    c.geringeSchuldPercentage = getal(x, K::AftrekGeringeEigenWoningSchuldPercentage);
    c.geringeSchuldAfbouw = x.getWaarde(QString::fromLatin1(K::AftrekGeringeEigenWoningSchuldAfbouw), 0.0);

    c.algemeneHeffingskorting = {getal(x, K::AlgemeneHeffingskortingMax),
                                 getal(x, K::AlgemeneHeffingskortingAfbouwVanaf),
                                 getal(x, K::AlgemeneHeffingskortingAfbouwPercentage)};
    c.algemeneHeffingskortingAOW = {getal(x, K::AlgemeneHeffingskortingMaxAOW),
                                    getal(x, K::AlgemeneHeffingskortingAfbouwVanaf),
                                    getal(x, K::AlgemeneHeffingskortingAfbouwPercentageAOW)};
    c.arbeidskorting = {
        getal(x, K::ArbeidskortingOpbouwGrens1),      getal(x, K::ArbeidskortingOpbouwPercentage1),
        getal(x, K::ArbeidskortingOpbouwGrens2),      getal(x, K::ArbeidskortingOpbouwBasis2),
        getal(x, K::ArbeidskortingOpbouwPercentage2), getal(x, K::ArbeidskortingOpbouwBasis3),
        getal(x, K::ArbeidskortingOpbouwPercentage3), getal(x, K::ArbeidskortingMax),
        getal(x, K::ArbeidskortingAfbouwVanaf),       getal(x, K::ArbeidskortingAfbouwPercentage)};
    c.arbeidskortingAOW = {c.arbeidskorting.grens1,
                           getal(x, K::ArbeidskortingOpbouwPercentage1AOW),
                           c.arbeidskorting.grens2,
                           getal(x, K::ArbeidskortingOpbouwBasis2AOW),
                           getal(x, K::ArbeidskortingOpbouwPercentage2AOW),
                           getal(x, K::ArbeidskortingOpbouwBasis3AOW),
                           getal(x, K::ArbeidskortingOpbouwPercentage3AOW),
                           getal(x, K::ArbeidskortingMaxAOW),
                           c.arbeidskorting.afbouwVanaf,
                           getal(x, K::ArbeidskortingAfbouwPercentageAOW)};
    c.ouderenkorting = {getal(x, K::OuderenkortingMax), getal(x, K::OuderenkortingAfbouwVanaf),
                        getal(x, K::OuderenkortingAfbouwPercentage)};
    c.alleenstaandeOuderenkorting = getal(x, K::AlleenstaandeOuderenkorting);
    const int geborenVoor = static_cast<int>(getal(x, K::IACKKindGeborenVoor));
    c.combinatiekorting = {getal(x, K::IACKDrempel),
                           getal(x, K::IACKPercentage),
                           getal(x, K::IACKMax),
                           getal(x, K::IACKPercentageAOW),
                           getal(x, K::IACKMaxAOW),
                           geborenVoor > 0 ? MakeDate(geborenVoor % 100, geborenVoor / 100 % 100,
                                                      geborenVoor / 10000)
                                           : 0.0,
                           static_cast<int>(getal(x, K::IACKKindJongerDan))};

    c.box2Grens = getal(x, K::Box2Grens);
    c.box2Percentage1 = getal(x, K::Box2Percentage1);
    c.box2Percentage2 = getal(x, K::Box2Percentage2);

    c.box3Vrijstelling = getal(x, K::VrijstellingForfaitairRendement);
    c.box3VrijstellingKind = getal(x, K::VrijstellingBox3Kinderen);
    c.box3Schuldendrempel = getal(x, K::Box3Schuldendrempel);
    c.box3RendementBank = getal(x, K::Box3RendementBanktegoeden);
    c.box3RendementOverig = getal(x, K::Box3RendementOverigeBezittingen);
    c.box3RendementSchulden = getal(x, K::Box3RendementSchulden);
    c.box3Tarief = getal(x, K::BelastPercentageVermogen);

    c.erfVrijstellingPartner = getal(x, K::ErfbelastingVrijstellingPartner);
    c.erfSchijfGrens = getal(x, K::ErfbelastingSchijf1Grens);
    c.erfPercentage1 = getal(x, K::ErfbelastingPercentage1);
    c.erfPercentage2 = getal(x, K::ErfbelastingPercentage2);
    return c;
}

Box3ResultaatT Box3ResultaatT::deel(double aFractie) const
{
    Box3ResultaatT r;
    r.rendementsgrondslag = rendementsgrondslag * aFractie;
    r.heffingvrijVermogen = heffingvrijVermogen * aFractie;
    r.vrijstellingKinderen = vrijstellingKinderen * aFractie;
    r.schuldendrempel = schuldendrempel * aFractie;
    r.grondslag = grondslag * aFractie;
    r.voordeel = voordeel * aFractie;
    r.belasting = belasting * aFractie;
    return r;
}

std::vector<double> BelastingRegels::aftrekTarieven(const BelastingCijfersT &c)
{
    std::vector<double> tarieven{0.0};
    for (double aow : {0.0, 1.0})
        for (const SchijfT &s : schijven(c, aow, false))
            tarieven.push_back(std::min(s.tarief, c.maxAftrekPercentage));
    std::sort(tarieven.begin(), tarieven.end());
    tarieven.erase(std::unique(tarieven.begin(), tarieven.end(),
                               [](double a, double b) { return std::abs(a - b) < 1e-9; }),
                   tarieven.end());
    return tarieven;
}

double BelastingRegels::box1Heffing(const BelastingCijfersT &c, double anInkomen,
                                    double anAOWAandeel, bool aGeborenVoor1946)
{
    double heffing = 0.0;
    for (const SchijfT &s : schijven(c, anAOWAandeel, aGeborenVoor1946))
        heffing += s.tarief / 100.0 * deelTussen(anInkomen, s.van, s.tot);
    return heffing;
}

double BelastingRegels::aftrekBeperking(const BelastingCijfersT &c, double anInkomenNaAftrek,
                                        double aBeperkteAftrek, double anAOWAandeel,
                                        bool aGeborenVoor1946)
{
    if (aBeperkteAftrek <= 0.0)
        return 0.0;
    const double van = std::max(anInkomenNaAftrek, 0.0);
    const double tot = anInkomenNaAftrek + aBeperkteAftrek;
    double extra = 0.0;
    for (const SchijfT &s : schijven(c, anAOWAandeel, aGeborenVoor1946)) {
        const double overlap = std::max(std::min(tot, s.tot) - std::max(van, s.van), 0.0);
        extra += std::max(s.tarief - c.maxAftrekPercentage, 0.0) / 100.0 * overlap;
    }
    return extra;
}

double BelastingRegels::eigenWoningInkomen(const BelastingCijfersT &c, double aForfait,
                                           double anAftrek)
{
    const double saldo = aForfait - anAftrek;
    return saldo > 0.0 ? saldo * (1.0 - c.geringeSchuldPercentage / 100.0) : saldo;
}

double BelastingRegels::algemeneHeffingskorting(const BelastingCijfersT &c, double anInkomen,
                                                double anAOWAandeel)
{
    const double inkomen = std::max(anInkomen, 0.0);
    return mengAOW(afbouw(c.algemeneHeffingskorting, inkomen),
                   afbouw(c.algemeneHeffingskortingAOW, inkomen), anAOWAandeel);
}

double BelastingRegels::arbeidskorting(const BelastingCijfersT &c, double anArbeidsinkomen,
                                       double anAOWAandeel)
{
    return mengAOW(arbeidskortingVolgens(c.arbeidskorting, anArbeidsinkomen),
                   arbeidskortingVolgens(c.arbeidskortingAOW, anArbeidsinkomen), anAOWAandeel);
}

double BelastingRegels::ouderenkorting(const BelastingCijfersT &c, double aVerzamelinkomen)
{
    return afbouw(c.ouderenkorting, std::max(aVerzamelinkomen, 0.0));
}

double BelastingRegels::combinatiekorting(const BelastingCijfersT &c, double anArbeidsinkomen,
                                          double anAOWAandeel)
{
    const BelastingCijfersT::CombinatiekortingT &k = c.combinatiekorting;
    const double boven = std::max(anArbeidsinkomen - k.drempel, 0.0);
    return mengAOW(std::min(k.percentage / 100.0 * boven, k.max),
                   std::min(k.percentageAOW / 100.0 * boven, k.maxAOW), anAOWAandeel);
}

bool BelastingRegels::kindGeeftCombinatiekorting(const BelastingCijfersT &c,
                                                 TDateTime aGeboorteDatum, int aJaar)
{
    const BelastingCijfersT::CombinatiekortingT &k = c.combinatiekorting;
    if (aGeboorteDatum < 1.0)
        return false;
    const TDateTime geboren = std::floor(aGeboorteDatum);
    // Younger than the age on 1 January: that birthday falls after it.
    const bool jongGenoeg = geboren > MakeDate(1, 1, aJaar - k.kindJongerDan);
    const bool halfJaarThuis = geboren <= MakeDate(1, 7, aJaar);
    const bool voorGrens = k.kindGeborenVoor < 1.0 || geboren < k.kindGeborenVoor;
    return jongGenoeg && halfJaarThuis && voorGrens;
}

int BelastingRegels::combinatiekortingVoor(double anArbeidsinkomenClient,
                                           double anArbeidsinkomenPartner, int aLeeftijdClient,
                                           int aLeeftijdPartner)
{
    if (anArbeidsinkomenClient != anArbeidsinkomenPartner)
        return anArbeidsinkomenClient < anArbeidsinkomenPartner ? 0 : 1;
    return aLeeftijdPartner > aLeeftijdClient ? 1 : 0;
}

double BelastingRegels::box2Heffing(const BelastingCijfersT &c, double anInkomen)
{
    return c.box2Percentage1 / 100.0 * deelTussen(anInkomen, 0.0, c.box2Grens) +
           c.box2Percentage2 / 100.0 * deelTussen(anInkomen, c.box2Grens, kOneindig);
}

Box3ResultaatT BelastingRegels::box3(const BelastingCijfersT &c, const Box3GrondslagT &g)
{
    Box3ResultaatT r;
    const int personen = std::max(g.personen, 1);
    r.heffingvrijVermogen = c.box3Vrijstelling * personen;
    r.vrijstellingKinderen = c.box3VrijstellingKind * std::max(g.kinderen, 0);
    r.schuldendrempel = c.box3Schuldendrempel * personen;

    const double bank = std::max(g.banktegoeden, 0.0);
    const double overig = std::max(g.overigeBezittingen, 0.0);
    const double schulden = std::max(g.schulden - r.schuldendrempel, 0.0);
    r.rendementsgrondslag = bank + overig - schulden;
    r.grondslag =
        std::max(r.rendementsgrondslag - r.heffingvrijVermogen - r.vrijstellingKinderen, 0.0);
    if (r.rendementsgrondslag <= 0.0 || r.grondslag <= 0.0)
        return r;
    const double rendement = (bank * c.box3RendementBank + overig * c.box3RendementOverig -
                              schulden * c.box3RendementSchulden) /
                             100.0;
    r.voordeel = std::max(r.grondslag * rendement / r.rendementsgrondslag, 0.0);
    r.belasting = r.voordeel * c.box3Tarief / 100.0;
    return r;
}

double BelastingRegels::erfbelasting(const BelastingCijfersT &c, double aVerkrijging)
{
    const double belast = std::max(aVerkrijging - c.erfVrijstellingPartner, 0.0);
    return c.erfPercentage1 / 100.0 * deelTussen(belast, 0.0, c.erfSchijfGrens) +
           c.erfPercentage2 / 100.0 * deelTussen(belast, c.erfSchijfGrens, kOneindig);
}

InkomstenBelastingPersoonlijkResultT BelastingRegels::berekenPersoon(const BelastingCijfersT &c,
                                                                     const BelastingPersoonT &p,
                                                                     bool aToelichting)
{
    InkomstenBelastingPersoonlijkResultT r;

    // Box 1: income less deductions; a negative own-home income is a
    // deduction too, and all of them save at most the highest deductible
    // rate.
    const double eigenWoning = eigenWoningInkomen(c, p.eigenwoningforfait, p.aftrekEigenWoning);
    const double belastbaar = p.inkomen + eigenWoning - p.aftrek;
    const double beperkteAftrek = p.aftrek + std::max(-eigenWoning, 0.0);
    r.belastbaarInkomen = std::max(belastbaar, 0.0);
    r.belastbareSom = r.belastbaarInkomen;
    r.inkomenTarief45 = p.inkomenTarief45;
    r.inkomenTarief20 = p.inkomenTarief20;
    r.belastingBox1 =
        box1Heffing(c, r.belastbaarInkomen, p.aowAandeel, p.geborenVoor1946) +
        aftrekBeperking(c, belastbaar, beperkteAftrek, p.aowAandeel, p.geborenVoor1946) +
        c.bijzonderTarief45 / 100.0 * std::max(p.inkomenTarief45, 0.0) +
        c.bijzonderTarief20 / 100.0 * std::max(p.inkomenTarief20, 0.0);

    r.inkomenBox2 = p.inkomenBox2;
    r.belastingBox2 = box2Heffing(c, p.inkomenBox2);

    r.belastVermogen = p.box3.grondslag;
    r.belastingBox3 = p.box3.belasting;
    r.heffingvrijVermogen = p.box3.heffingvrijVermogen;
    r.vrijstellingKinderen = p.box3.vrijstellingKinderen;
    r.schuldendrempel = p.box3.schuldendrempel;

    // The credits, each used only as far as tax is left. The general and
    // the elderly credit are phased out on the aggregate income of the three
    // boxes, the labour credit on the labour income.
    const double verzamelinkomen = p.kortingGrondslag >= 0.0
                                       ? p.kortingGrondslag
                                       : r.belastbaarInkomen + r.inkomenBox2 + p.box3.voordeel;
    const double heffing = r.belastingBox1 + r.belastingBox2 + r.belastingBox3;
    double over = heffing;
    const auto gebruik = [&over, &p](double aKorting) {
        const double korting =
            p.metHeffingskortingen ? std::min(aKorting * p.kortingFactor, over) : 0.0;
        const double gebruikt = std::max(korting, 0.0);
        over -= gebruikt;
        return gebruikt;
    };
    r.algemeneHeffingskorting = gebruik(algemeneHeffingskorting(c, verzamelinkomen, p.aowAandeel));
    r.arbeidskorting = gebruik(arbeidskorting(c, p.arbeidsinkomen, p.aowAandeel));
    if (p.combinatiekorting)
        r.inkomensafhankelijkeCombinatiekorting =
            gebruik(combinatiekorting(c, p.arbeidsinkomen, p.aowAandeel));
    if (p.aowAandeel > 0.0) {
        r.ouderenkorting = gebruik(ouderenkorting(c, verzamelinkomen));
        if (p.alleenstaand)
            r.alleenstaandeOuderenkorting1 = gebruik(c.alleenstaandeOuderenkorting);
    }
    r.totaal = over;

    r.erfbelasting = erfbelasting(c, p.erfenis);
    if (!aToelichting)
        return r;

    const auto correctie = [&r](const char *aNaam, double aBedrag) {
        if (heleEuros(aBedrag) != 0)
            r.box1Correcties.append({QString::fromUtf8(aNaam), heleEuros(aBedrag)});
    };
    correctie("Eigenwoningforfait", p.eigenwoningforfait);
    correctie("Aftrekbare kosten eigen woning", -p.aftrekEigenWoning);
    if (p.eigenwoningforfait > p.aftrekEigenWoning)
        correctie("Aftrek wegens geen of geringe eigenwoningschuld",
                  eigenWoning - (p.eigenwoningforfait - p.aftrekEigenWoning));
    correctie("Overige aftrekposten", -p.aftrek);

    if (p.erfenis > 0.0) {
        const double vrijstelling = std::min(p.erfenis, c.erfVrijstellingPartner);
        r.erfbelastingToelichting
            << QStringLiteral("Verkrijging: %1").arg(FormatBedrag(true, true, false, p.erfenis))
            << QStringLiteral("Vrijstelling partner: %1")
                   .arg(FormatBedrag(true, true, false, vrijstelling))
            << QStringLiteral("Belaste verkrijging: %1")
                   .arg(FormatBedrag(true, true, false, p.erfenis - vrijstelling))
            << QStringLiteral("Erfbelasting: %1")
                   .arg(FormatBedrag(true, true, false, r.erfbelasting));
    }
    return r;
}

double BelastingRegels::voordeelEigenWoning(const BelastingCijfersT &c,
                                            const BelastingPersoonT &aPersoon)
{
    BelastingPersoonT zonder = aPersoon;
    zonder.eigenwoningforfait = 0.0;
    zonder.aftrekEigenWoning = 0.0;
    const InkomstenBelastingPersoonlijkResultT r = berekenPersoon(c, zonder, false);
    BelastingPersoonT met = aPersoon;
    if (met.kortingGrondslag < 0.0)
        met.kortingGrondslag = r.belastbaarInkomen + r.inkomenBox2 + aPersoon.box3.voordeel;
    return r.totaal - berekenPersoon(c, met, false).totaal;
}

double BelastingRegels::deelTussen(double aBedrag, double aVan, double aTot)
{
    return std::max(std::min(aBedrag, aTot) - aVan, 0.0);
}
