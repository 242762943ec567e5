// The annuities of the current situation: the premiums and the capital while
// they build up, then the payout, of the payout phase when the annuity has
// one and otherwise bought with the capital on the life-annuity factors; and
// the payouts in payment with the survivor's share after the insured's
// death.

#include "analysis/factory/FactoryBouw.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/objects/InkomenCalculationObjects.h"
#include "calculation/objects/LijfrenteCalculationObjects.h"
#include "calculation/scenario/LijfrenteUitkeringCalculationObjects.h"
#include "model/ModelDossier.h"

#include "core/base/Dates.h"
#include "core/catalogue/SavingsInvestmentEnums.h"

#include <algorithm>

namespace {

bool isLijfrenteDatum(TDateTime aDatum)
{
    return aDatum >= 1.0 && aDatum != kGeenDatum;
}

// One annuity, whatever list of the existing provisions it comes from.
struct LijfrenteRegelT
{
    QString naam;
    // The annuity with both phases, for the follow-up's settings; none for
    // the lists of one phase.
    const LijfrenteDataT *model = nullptr;
    int persoon = 0; // on whose life (0 client, 1 partner)
    bool bancair = false;
    // The build-up: a purchase sum and premiums per term from the purchase
    // date until the end date, at the return; the premiums deductible under
    // the premium-deduction regime; the capital a box-3 asset for a box-3
    // annuity.
    bool opbouw = false;
    TDateTime aankoopDatum = 0.0;
    double koopsom = 0.0;
    double premie = 0.0;
    int termijnenPerJaar = 0;
    TDateTime premieTot = kGeenDatum;
    double rendement = 0.0;
    double eindkapitaal = 0.0;
    bool premieAftrekbaar = false;
    bool box3 = false;
    // The payout phase: the payout per year between its dates, taxed in
    // box 1 unless it is a box-3 annuity (as is the payout a build-up
    // without a payout phase buys); after the insured's death the survivor
    // keeps the transition percentage.
    bool uitkering = false;
    double uitkeringPerJaar = 0.0;
    TDateTime uitkeringVan = 0.0;
    TDateTime uitkeringTot = kGeenDatum;
    bool uitkeringBelast = true;
    double overgangPercentage = 0.0;

    double premiePerJaar() const { return premie * termijnenPerJaar; }
};

// Terms per year of a payout term ("Maand", "Kwartaal", "Half jaar", "Jaar").
int uitkeringTermijnenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case 1:
        return 4;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return 12;
    }
}

// The premium-deduction regime, and the regimes of a box-3 annuity.
constexpr int kLijfrentepremieAftrek = 0;
bool isBox3Regeling(int aRegeling)
{
    return aRegeling == 1 || aRegeling == 11;
}

int lijfrentePersoonVan(int aEigenaar)
{
    return aEigenaar == 1 ? 1 : 0;
}

// The years a capital pays out over when nothing else says so: the annuity
// payout page's standard duration.
constexpr int kStandaardUitkeringsjaren = 10;

// The survivor's percentage of a payout: the client's share when the
// partner is insured, else the partner's.
double overgangVoor(int aPersoon, double anOpClient, double anOpPartner)
{
    return aPersoon == 1 ? anOpClient : anOpPartner;
}

QString lijfrenteNaam(const QString &aProduct)
{
    return aProduct.trimmed().isEmpty() ? QStringLiteral("Lijfrente") : aProduct.trimmed();
}

// Whether the follow-up of the advice sets how the annuity pays out: the
// scenario calculations then pay it as the follow-up says.
bool vervolgKeertUit(const HypotheekBerekeningItemDataT *anAdvies, const LijfrenteDataT *aLijfrente)
{
    if (anAdvies == nullptr || aLijfrente == nullptr || !aLijfrente->isIngevuld())
        return false;
    const ScenarioInstellingenLijfrenteDataArrayFieldT &lijst =
        anAdvies->getScenariosVervolg().Lijfrentes;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const ScenarioInstellingenLijfrenteDataT &instelling = lijst.getLijfrentes(i);
        if (instelling.Valid.getValue() && instelling.LinkedObject.getLinkedObject() == aLijfrente)
            return true;
    }
    return false;
}

std::vector<LijfrenteRegelT> lijfrenteRegels(const AnalyseBestaandeVoorzieningenDataT &bv)
{
    std::vector<LijfrenteRegelT> regels;
    // The annuities with both phases side by side.
    for (int i = 0;
         i < bv.AantalBestaandeLijfrentesNew.getValue() && i < bv.BestaandeLijfrentesNew.getCount();
         ++i) {
        const LijfrenteDataT &l = bv.BestaandeLijfrentesNew.getItems(i);
        LijfrenteRegelT r;
        r.model = &l;
        r.bancair = l.isBancair.getValue();
        if (l.isOpbouw.getValue()) {
            r.opbouw = true;
            r.naam = lijfrenteNaam(l.OpbouwProductNaam.getValue());
            r.persoon = lijfrentePersoonVan(l.OpbouwVerzekerden.getValue());
            r.aankoopDatum = l.OpbouwAankoopDatum.getValue();
            r.koopsom = l.OpbouwAankoopBedrag.getValue();
            r.premie = l.OpbouwAankoopPremie.getValue();
            r.termijnenPerJaar = enumeration_tables::opbouwTermijnenPerJaar(l.OpbouwTermijn.getValue());
            r.premieTot = l.OpbouwEindDatum.getValue();
            r.rendement = l.OpbouwAankoopRendement.getValue();
            r.eindkapitaal = l.OpbouwEindkapitaal.getValue();
            r.box3 = l.OpbouwPremieBox3.getValue() || isBox3Regeling(l.OpbouwFiscaleRegeling.getValue());
            r.premieAftrekbaar = l.OpbouwFiscaleRegeling.getValue() == kLijfrentepremieAftrek &&
                                 !l.OpbouwPremieBox3.getValue();
            r.uitkeringBelast = !r.box3;
        }
        if (l.isUitkering.getValue()) {
            if (!r.opbouw) {
                r.naam = lijfrenteNaam(l.UitkeringProductNaam.getValue());
                r.persoon = lijfrentePersoonVan(l.UitkeringVerzekerden.getValue());
            }
            r.uitkering = true;
            r.uitkeringPerJaar = l.UitkeringBedrag.getValue() *
                                 uitkeringTermijnenPerJaar(l.UitkeringUitkeringsTermijn.getValue());
            r.uitkeringVan = l.UitkeringIngangsDatum.getValue();
            r.uitkeringTot = l.UitkeringEindeDatum.getValue();
            r.uitkeringBelast = !isBox3Regeling(l.UitkeringFiscaleRegelingUitkering.getValue());
            r.overgangPercentage = overgangVoor(
                lijfrentePersoonVan(l.UitkeringVerzekerden.getValue()),
                l.UitkeringOvergangOpClient.getValue(), l.UitkeringOvergangOpPartner.getValue());
        }
        regels.push_back(r);
    }
    // The build-up policies and accounts.
    const std::pair<const LijfrenteOpbouwArrayFieldT *, int> opbouw[] = {
        {&bv.BestaandeLijfrentes, bv.AantalBestaandeLijfrentes.getValue()},
        {&bv.BestaandeBancaireLijfrentes, bv.AantalBestaandeBancaireLijfrentes.getValue()}};
    for (const auto &[lijst, aantal] : opbouw)
        for (int i = 0; i < aantal && i < lijst->getCount(); ++i) {
            const LijfrenteOpbouwDataT &o = lijst->getItems(i);
            LijfrenteRegelT r;
            r.opbouw = true;
            r.naam = lijfrenteNaam(o.ProductNaam.getValue());
            r.persoon = lijfrentePersoonVan(o.Verzekerden.getValue());
            r.bancair = o.isBancair.getValue() || lijst == &bv.BestaandeBancaireLijfrentes;
            r.aankoopDatum = o.AankoopDatum.getValue();
            r.koopsom = o.AankoopBedrag.getValue();
            r.premie = o.AankoopPremie.getValue();
            r.termijnenPerJaar = enumeration_tables::opbouwTermijnenPerJaar(o.OpbouwTermijn.getValue());
            r.premieTot = o.EindDatum.getValue();
            r.rendement = o.AankoopRendement.getValue();
            r.eindkapitaal = o.Eindkapitaal.getValue();
            r.box3 = o.PremieBox3.getValue() || isBox3Regeling(o.FiscaleRegeling.getValue());
            r.premieAftrekbaar =
                o.FiscaleRegeling.getValue() == kLijfrentepremieAftrek && !o.PremieBox3.getValue();
            r.uitkeringBelast = !r.box3;
            regels.push_back(r);
        }
    // The deferred annuities.
    for (int i = 0; i < bv.AantalBestaandeUitgesteldeLijfrentes.getValue() &&
                    i < bv.BestaandeUitgesteldeLijfrentes.getCount();
         ++i) {
        const LijfrenteUitkeringDataT &u = bv.BestaandeUitgesteldeLijfrentes.getItems(i);
        LijfrenteRegelT r;
        r.naam = lijfrenteNaam(u.ProductNaam.getValue());
        r.persoon = lijfrentePersoonVan(u.Verzekerden.getValue());
        r.bancair = u.isBancair.getValue();
        r.uitkering = true;
        r.uitkeringPerJaar = u.UitkeringBedrag.getValue() *
                             uitkeringTermijnenPerJaar(u.UitkeringsTermijn.getValue());
        r.uitkeringVan = u.UitkeringIngangsDatum.getValue();
        r.uitkeringTot = u.UitkeringEindeDatum.getValue();
        r.uitkeringBelast = !isBox3Regeling(u.FiscaleRegelingUitkering.getValue());
        r.overgangPercentage = overgangVoor(r.persoon, u.UitkeringOvergangOpClient.getValue(),
                                            u.UitkeringOvergangOpPartner.getValue());
        regels.push_back(r);
    }
    return regels;
}

} // namespace

void CalculationArrayFromModelFactoryT::Bouw::voegLijfrentesToe()
{
    const TDateTime runStart = CalculationArrayFromModelFactoryT::getStartDatum();
    const bool partner = huidig().heeftPartner();
    // The advice whose follow-up may set the payouts: the run's own, or
    // the one a current-situation run is compared with.
    const HypotheekBerekeningItemDataT *vervolgAdvies = fAdvies != nullptr ? fAdvies : fReferentie;
    for (LijfrenteRegelT &r : lijfrenteRegels(
             huidig().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen())) {
        if (r.persoon == 1 && !partner)
            continue;
        const double aandeel = r.persoon == 0 ? 100.0 : 0.0;
        const int categorie =
            r.bancair ? Categorie::LijfrenteUitkeringBancair : Categorie::LijfrenteUitkering;
        auto voegUitkeringToe = [&](const QString &aNaam, double aJaarbedrag, TDateTime aVan,
                                    TDateTime aTot, double anOvergang) {
            PeriodiekBedragT u = PeriodiekeBedragen::overigInkomen(aNaam, r.uitkeringBelast);
            u.categorie = categorie;
            u.indexatie = IndexatieOnderdeelT::Geen;
            u.persoon = r.persoon;
            u.eigenaarAandeel = aandeel;
            u.jaarbedrag = aJaarbedrag;
            u.startDatum = aVan;
            u.eindDatum = aTot;
            fRun.addObject(std::make_unique<LijfrenteUitkeringCalculationObjectT>(
                u, partner ? anOvergang : 0.0));
        };

        if (r.opbouw && r.premiePerJaar() > 0.0) {
            PeriodiekBedragT p;
            p.naam = QStringLiteral("Premie ") + r.naam;
            p.categorie = Categorie::PremieLijfrente;
            p.isInkomen = false;
            p.belastingSoort = r.premieAftrekbaar ? BelastingSoort::PersoonlijkeAftrek : -1;
            p.indexatie = IndexatieOnderdeelT::Geen;
            p.persoon = r.persoon;
            p.eigenaarAandeel = aandeel;
            p.jaarbedrag = r.premiePerJaar();
            // An annuity bought later pays its premiums from its purchase.
            p.startDatum = isLijfrenteDatum(r.aankoopDatum) ? std::max(runStart, r.aankoopDatum)
                                                            : runStart;
            p.eindDatum = isLijfrenteDatum(r.premieTot) ? r.premieTot : kGeenDatum;
            fRun.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(p));
        }

        if (r.opbouw && (r.premiePerJaar() > 0.0 || r.koopsom > 0.0 || r.eindkapitaal > 0.0)) {
            // The capital stands from the run's start until the payout
            // begins: the payout phase's start, else the end of the
            // premiums.
            LijfrenteOpbouwT o;
            o.naam = r.naam;
            o.persoon = r.persoon;
            o.eigenaarAandeel = aandeel;
            o.aankoopDatum = isLijfrenteDatum(r.aankoopDatum) ? r.aankoopDatum : runStart;
            o.koopsom = r.koopsom;
            o.premie = r.premie;
            o.termijnenPerJaar = r.termijnenPerJaar;
            o.premieTot = isLijfrenteDatum(r.premieTot) ? r.premieTot : kGeenDatum;
            o.rendementPercentage = r.rendement;
            o.eindkapitaal = r.eindkapitaal;
            o.box3 = r.box3;
            o.eindDatum = o.premieTot;
            if (r.uitkering && isLijfrenteDatum(r.uitkeringVan) &&
                (o.premieTot == kGeenDatum || r.uitkeringVan > o.premieTot))
                o.eindDatum = r.uitkeringVan;
            // Without a payout phase the capital buys a life annuity at the
            // insured's age on the end date, unless the advice's follow-up
            // pays it out (the scenario calculations then do).
            if (!r.uitkering && isLijfrenteDatum(o.eindDatum) &&
                !vervolgKeertUit(vervolgAdvies, r.model)) {
                const TDateTime geboren = geboorteDatum(r.persoon);
                const int leeftijd =
                    isLijfrenteDatum(geboren) ? WholeYearsBetween(o.eindDatum, geboren) : 0;
                const double jaarbedrag = LijfrenteUitkeringBedrag::getJaarbedragUitKapitaal(
                    LijfrenteOpbouw::eindkapitaal(o), kStandaardUitkeringsjaren,
                    HypInstellingenT::getInstance().LijfRekenRente * 100.0, r.bancair, leeftijd,
                    LijfrenteOvergangT::Geen);
                if (jaarbedrag > 0.0)
                    voegUitkeringToe(QStringLiteral("Uitkering ") + r.naam, jaarbedrag, o.eindDatum,
                                     AddMonths(12 * kStandaardUitkeringsjaren, o.eindDatum), 0.0);
            }
            fRun.addObject(std::make_unique<LijfrenteOpbouwCalculationObjectT>(std::move(o)));
        }

        if (r.uitkering && r.uitkeringPerJaar > 0.0)
            voegUitkeringToe(QStringLiteral("Uitkering ") + r.naam, r.uitkeringPerJaar,
                             isLijfrenteDatum(r.uitkeringVan) ? r.uitkeringVan : runStart,
                             isLijfrenteDatum(r.uitkeringTot) ? r.uitkeringTot : kGeenDatum,
                             r.overgangPercentage);
    }
}
