#include "calculation/engine/NieuwInkomstenBelastingCalculator.h"

#include "calculation/engine/BelastingRegels.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kClient = 0;
constexpr int kPartner = 1;

// What one person owns alone.
struct EigenDelenT
{
    double inkomen = 0.0;
    double arbeidsinkomen = 0.0;
    double aftrek = 0.0;
    double inkomenTarief45 = 0.0;
    double inkomenTarief20 = 0.0;
    double inkomenBox2 = 0.0;
    double erfenis = 0.0;
};

// The components fiscal partners divide between them.
struct GezamenlijkT
{
    double inkomen = 0.0;
    double aftrekEigenWoning = 0.0;
    double forfait = 0.0;
    double aftrek = 0.0;
    double banktegoeden = 0.0;
    double overigeBezittingen = 0.0;
    double schulden = 0.0;

    GezamenlijkT &operator+=(const GezamenlijkT &b)
    {
        inkomen += b.inkomen;
        aftrekEigenWoning += b.aftrekEigenWoning;
        forfait += b.forfait;
        aftrek += b.aftrek;
        banktegoeden += b.banktegoeden;
        overigeBezittingen += b.overigeBezittingen;
        schulden += b.schulden;
        return *this;
    }
    bool isLeeg() const
    {
        return inkomen == 0.0 && aftrekEigenWoning == 0.0 && forfait == 0.0 && aftrek == 0.0 &&
               banktegoeden == 0.0 && overigeBezittingen == 0.0 && schulden == 0.0;
    }
};

struct DelenT
{
    std::array<EigenDelenT, 2> eigen;
    std::array<GezamenlijkT, 2> gezamenlijk; // each person's own shares
};

void telDeelOp(DelenT &d, int aWie, const IBelastingResultItemT &anItem, double aBedrag)
{
    namespace S = BelastingSoort;
    EigenDelenT &e = d.eigen[aWie];
    GezamenlijkT &g = d.gezamenlijk[aWie];
    switch (anItem.getSoort()) {
    case S::PersoonlijkInkomen:
        e.inkomen += aBedrag;
        if (anItem.getKenmerk() == BelastingKenmerkT::Arbeidsinkomen)
            e.arbeidsinkomen += aBedrag;
        break;
    case S::PersoonlijkeAftrek:
        e.aftrek += aBedrag;
        break;
    case S::InkomenTarief45:
        e.inkomenTarief45 += aBedrag;
        break;
    case S::InkomenTarief20:
        e.inkomenTarief20 += aBedrag;
        break;
    case S::DividendAanmerkelijkBelang:
        e.inkomenBox2 += aBedrag;
        break;
    case S::Erfenis:
        e.erfenis += aBedrag;
        break;
    case S::AftrekErfenis:
        e.erfenis -= aBedrag;
        break;
    case S::GezamenlijkInkomen:
        g.inkomen += aBedrag;
        break;
    case S::AftrekEigenWoning:
        g.aftrekEigenWoning += aBedrag;
        break;
    case S::GezamenlijkeAftrek:
        g.aftrek += aBedrag;
        break;
    case S::Eigenwoningforfait:
        g.forfait += aBedrag;
        break;
    case S::BezitBox3:
        (anItem.getKenmerk() == BelastingKenmerkT::Banktegoed ? g.banktegoeden
                                                              : g.overigeBezittingen) += aBedrag;
        break;
    case S::SchuldBox3:
        g.schulden += aBedrag;
        break;
    default:
        break;
    }
}

// What a couple owns together: the home, its debt and deduction, joint
// income and deductions, box 3.
bool isGezamenlijkBezit(int aSoort)
{
    namespace S = BelastingSoort;
    switch (aSoort) {
    case S::GezamenlijkInkomen:
    case S::AftrekEigenWoning:
    case S::GezamenlijkeAftrek:
    case S::Eigenwoningforfait:
    case S::BezitBox3:
    case S::SchuldBox3:
        return true;
    default:
        return false;
    }
}

// aTelt: who is taxed this year. When one of a couple has died, the
// survivor has inherited the other's share of what they owned together: the
// whole home, its whole debt and so its whole interest deduction are the
// survivor's from the year after the death. What the deceased owned alone
// is gone with him.
DelenT leesDelen(const CalculationYearResultsT &aJaar, const std::array<bool, 2> &aTelt,
                 bool aNaOverlijden)
{
    DelenT d;
    const bool eenOver = aNaOverlijden && aTelt[kClient] != aTelt[kPartner];
    for (int i = 0; i < aJaar.getIBelastingItemCount(); ++i) {
        const IBelastingResultItemT &item = aJaar.getIBelastingItems(i);
        for (int wie : {kClient, kPartner})
            if (aTelt[wie])
                telDeelOp(d, wie, item,
                          eenOver && isGezamenlijkBezit(item.getSoort())
                              ? item.getAmountForOwner(true, true)
                              : item.getAmountForOwner(wie == kClient, wie == kPartner));
    }
    for (int wie : {kClient, kPartner})
        if (aTelt[wie])
            d.gezamenlijk[wie].banktegoeden += aJaar.getAmount(
                Categorie::SpaarpotSparenOntsparen,
                wie == kClient ? ResultaatPersoonT::Client : ResultaatPersoonT::Partner);
    return d;
}

GezamenlijkT deelVan(const GezamenlijkT &g, double f)
{
    GezamenlijkT r;
    r.inkomen = g.inkomen * f;
    r.aftrekEigenWoning = g.aftrekEigenWoning * f;
    r.forfait = g.forfait * f;
    r.aftrek = g.aftrek * f;
    r.banktegoeden = g.banktegoeden * f;
    r.overigeBezittingen = g.overigeBezittingen * f;
    r.schulden = g.schulden * f;
    return r;
}

} // namespace

NieuwInkomstenBelastingCalculatorT::NieuwInkomstenBelastingCalculatorT(
    const CalculationYearResultsT &aJaar, double anAOWAandeelClient, bool aMetPartner,
    double anAOWAandeelPartner, bool aMetHeffingskortingen, const BelastingAlgemeenT &anAlgemeen,
    double aFactorClient, double aFactorPartner, bool /*aKindVanSoort8*/,
    int anAantalKinderenOnder18, bool /*aKindOnder12*/, int aLeeftijdClient, int aLeeftijdPartner,
    const InstellingenObjectT *aCijfers)
    : fJaar(aJaar), fCijfers(aCijfers != nullptr ? *aCijfers : InstellingenObjectT::getInstance()),
      fAOWAandeel{anAOWAandeelClient, aMetPartner ? anAOWAandeelPartner : 0.0},
      fMetPartner(aMetPartner), fMetHeffingskortingen(aMetHeffingskortingen),
      fAlgemeen(anAlgemeen), fFactor{aFactorClient, aFactorPartner},
      fKinderenOnder18(anAantalKinderenOnder18), fLeeftijd{aLeeftijdClient, aLeeftijdPartner}
{
}

void NieuwInkomstenBelastingCalculatorT::setOverleden(int aPersoon)
{
    if (aPersoon == kClient || aPersoon == kPartner)
        fOverleden[aPersoon] = true;
}

void NieuwInkomstenBelastingCalculatorT::Bereken(TDateTime aDatum)
{
    const BelastingCijfersT &cijfers = fCijfers.getBelastingCijfers();
    const int jaar = aDatum >= 1.0         ? YearOfDate(aDatum)
                     : fJaar.getJaar() > 0 ? fJaar.getJaar()
                                           : cijfers.jaar;
    // A later year keeps this year's figures but for what the law fixes
    // already: the own-home deduction for a small debt is gone by the 2040s.
    const BelastingCijfersT c = cijfers.inJaar(jaar);

    const std::array<bool, 2> telt = {!fOverleden[kClient], fMetPartner && !fOverleden[kPartner]};
    const bool fiscaal = telt[kClient] && telt[kPartner] && fAlgemeen.fiscaalPartners;
    const DelenT delen = leesDelen(fJaar, telt, fOverleden[kClient] || fOverleden[kPartner]);
    GezamenlijkT samen = delen.gezamenlijk[kClient];
    samen += delen.gezamenlijk[kPartner];

    // Box 3 does not depend on the split: fiscal partners have one box 3
    // with two exemptions, whose tax follows the split.
    std::array<Box3ResultaatT, 2> box3eigen;
    Box3ResultaatT box3samen;
    if (fBox3) {
        const auto grondslag = [](const GezamenlijkT &g, int aPersonen, int aKinderen) {
            return Box3GrondslagT{g.banktegoeden, g.overigeBezittingen, g.schulden, aPersonen,
                                  aKinderen};
        };
        if (fiscaal) {
            box3samen = BelastingRegels::box3(c, grondslag(samen, 2, fKinderenOnder18));
        } else {
            for (int wie : {kClient, kPartner})
                if (telt[wie])
                    box3eigen[wie] = BelastingRegels::box3(
                        c, grondslag(delen.gezamenlijk[wie], 1,
                                     wie == kClient || !telt[kClient] ? fKinderenOnder18 : 0));
        }
    }

    // The combination credit: a child of the year gives it to one of fiscal
    // partners, to anyone else who is taxed.
    std::array<bool, 2> combinatiekorting = {false, false};
    const bool kindMetKorting =
        std::any_of(fKinderenThuis.begin(), fKinderenThuis.end(), [&](TDateTime aGeboren) {
            return BelastingRegels::kindGeeftCombinatiekorting(c, aGeboren, jaar);
        });
    if (kindMetKorting) {
        if (fiscaal)
            combinatiekorting[static_cast<std::size_t>(BelastingRegels::combinatiekortingVoor(
                delen.eigen[kClient].arbeidsinkomen, delen.eigen[kPartner].arbeidsinkomen,
                fLeeftijd[kClient], fLeeftijd[kPartner]))] = true;
        else
            combinatiekorting = telt;
    }

    const auto persoon = [&](int wie, double aFractie) {
        BelastingPersoonT p;
        if (!telt[wie])
            return p;
        const EigenDelenT &e = delen.eigen[wie];
        const GezamenlijkT g = fiscaal ? deelVan(samen, aFractie) : delen.gezamenlijk[wie];
        p.aowAandeel = fAOWAandeel[wie];
        p.geborenVoor1946 = jaar - fLeeftijd[wie] < 1946;
        p.alleenstaand = !telt[1 - wie];
        p.metHeffingskortingen = fMetHeffingskortingen;
        p.kortingFactor = fFactor[wie];
        p.combinatiekorting = combinatiekorting[static_cast<std::size_t>(wie)];
        p.inkomen = e.inkomen + g.inkomen;
        p.arbeidsinkomen = e.arbeidsinkomen;
        p.eigenwoningforfait = g.forfait;
        p.aftrekEigenWoning = g.aftrekEigenWoning;
        p.aftrek = e.aftrek + g.aftrek;
        p.inkomenTarief45 = e.inkomenTarief45;
        p.inkomenTarief20 = e.inkomenTarief20;
        p.inkomenBox2 = e.inkomenBox2;
        p.box3 = fiscaal ? box3samen.deel(aFractie) : box3eigen[wie];
        p.erfenis = std::max(e.erfenis, 0.0);
        return p;
    };
    const auto huishouden = [&](int aVerdeling, bool aToelichting) {
        const double f = aVerdeling / 100.0;
        InkomstenBelastingenResultT r;
        r.client = BelastingRegels::berekenPersoon(c, persoon(kClient, f), aToelichting);
        r.partner = BelastingRegels::berekenPersoon(c, persoon(kPartner, 1.0 - f), aToelichting);
        r.fiscaleVerdeling = aVerdeling;
        if ((fOverleden[kClient] || fOverleden[kPartner]) && telt[kClient] != telt[kPartner])
            r.overledene = telt[kClient] ? kPartner : kClient;
        return r;
    };

    int verdeling = 100;
    if (fiscaal && fAlgemeen.belastingAftrekClient > 0.0) {
        verdeling = static_cast<int>(std::lround(std::min(fAlgemeen.belastingAftrekClient, 100.0)));
    } else if (fiscaal && !samen.isLeeg()) {
        const InkomstenBelastingenResultT allesClient = huishouden(verdeling, false);
        double laagste = allesClient.client.totaal + allesClient.partner.totaal;
        for (int kandidaat = 99; kandidaat >= 0; --kandidaat) {
            const InkomstenBelastingenResultT r = huishouden(kandidaat, false);
            const double totaal = r.client.totaal + r.partner.totaal;
            if (totaal < laagste - 1e-9) {
                laagste = totaal;
                verdeling = kandidaat;
            }
        }
    } else if (!fiscaal && telt[kPartner]) {
        // Each keeps the owner shares; the split stored is the client's share
        // of the own-home costs, as readers of the year apportion those.
        const double totaal = delen.gezamenlijk[kClient].aftrekEigenWoning +
                              delen.gezamenlijk[kPartner].aftrekEigenWoning;
        if (totaal != 0.0)
            verdeling = static_cast<int>(
                std::lround(100.0 * delen.gezamenlijk[kClient].aftrekEigenWoning / totaal));
    }
    fResultaat = huishouden(verdeling, true);
}
