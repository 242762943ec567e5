// The rest of a build: the self-employed income and the other incomes,
// additions, deductions and credits of each person; the annuities of the
// current situation (premiums while they build up, payouts); and the
// advice's own loans beside its construction: the starter's loan, the
// bridging loan and the financed advice fee.

#include "analysis/factory/FactoryBouw.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/objects/InkomenCalculationObjects.h"
#include "model/ModelDossier.h"

#include "core/base/Dates.h"
#include "core/catalogue/SavingsInvestmentEnums.h"

#include <algorithm>

namespace {

bool isGeldigeDatum(TDateTime aDatum)
{
    return aDatum >= 1.0 && aDatum != kGeenDatum;
}

// The end of an amount that runs for the months given from the start (none
// or 0: it does not end).
TDateTime naMaanden(TDateTime aStart, int aMaanden)
{
    return aMaanden > 0 ? AddMonths(aMaanden, aStart) : kGeenDatum;
}

// An amount that only counts for the income tax (an addition to the
// income that is not paid, a deduction that is not a household expense):
// its yearly sum stands as the tax item alone.
class BelastingPostCalculationObjectT : public PeriodiekBedragCalculationObjectT
{
public:
    using PeriodiekBedragCalculationObjectT::PeriodiekBedragCalculationObjectT;

protected:
    void schrijfJaar(CalculationYearResultsT &aJaar, double aBedrag) override
    {
        aJaar.addIBelastingItem(getBedrag().belastingSoort, getNaam(), getBedrag().eigenaarAandeel,
                                aBedrag, getBedrag().kenmerk);
    }
};

// Premiums and payouts of an annuity, whatever list of the existing
// provisions it comes from.
struct LijfrenteRegelT
{
    QString naam;
    int persoon = 0; // on whose life (0 client, 1 partner)
    bool bancair = false;
    // The build-up: premium per year until the end date; deductible under
    // the premium-deduction regime.
    double premiePerJaar = 0.0;
    TDateTime premieTot = kGeenDatum;
    bool premieAftrekbaar = false;
    // The payout per year between its dates; taxed in box 1 unless it is a
    // box-3 annuity.
    double uitkeringPerJaar = 0.0;
    TDateTime uitkeringVan = 0.0;
    TDateTime uitkeringTot = kGeenDatum;
    bool uitkeringBelast = true;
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

int persoonVan(int aEigenaar)
{
    return aEigenaar == 1 ? 1 : 0;
}

QString wieVan(int aPersoon)
{
    return aPersoon == 0 ? QStringLiteral("client") : QStringLiteral("partner");
}

} // namespace

// ---- incomes, additions, deductions and credits of each person ---------------------------------

void CalculationArrayFromModelFactoryT::Bouw::voegOverigeInkomensToe()
{
    const AnalyseInkomenFieldT &inkomen = huidig().InkomenGegevens;
    const AnalyseInkomenDataT &data = inkomen.getAnalyseInkomen();
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    const TDateTime runStart = CalculationArrayFromModelFactoryT::getStartDatum();
    const bool partner = huidig().heeftPartner();

    for (int persoon = 0; persoon < (partner ? 2 : 1); ++persoon) {
        const bool isClient = persoon == 0;
        const QString wie = wieVan(persoon);
        const double aandeel = isClient ? 100.0 : 0.0;
        const SpecificatieInkomenFieldT &spec =
            isClient ? data.SpecInkomenClient : data.SpecInkomenPartner;
        const BijAfVerItemDataT &b =
            (isClient ? inkomen.getBijAfVersClient() : inkomen.getBijAfVersPartner())
                .getBijAfVerItem();
        const TDateTime geboren = geboorteDatum(persoon);
        const TDateTime aowDatum = isGeldigeDatum(geboren) ? cijfers.getAOWDatum(geboren) : kGeenDatum;

        auto voegToe = [&](PeriodiekBedragT aBedrag, bool aAlleenBelasting = false) {
            if (aBedrag.jaarbedrag <= 0.0)
                return;
            aBedrag.persoon = persoon;
            aBedrag.eigenaarAandeel = aandeel;
            if (aBedrag.startDatum < 1.0)
                aBedrag.startDatum = runStart;
            if (aAlleenBelasting)
                fRun.addObject(std::make_unique<BelastingPostCalculationObjectT>(aBedrag));
            else
                fRun.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(aBedrag));
        };

        // The profit of the enterprise: labour income until the person's
        // pension age as the enterprise's data gives it (else the AOW
        // date); from then the enterprise's pension.
        const double winst = inkomen.getZelfstandigInkomen(isClient);
        if (winst > 0.0) {
            const ZelfstandigInkomenGegevensFieldT &z =
                isClient ? inkomen.getZelfstandigInkomenGegevens().getClientGegevens()
                         : inkomen.getZelfstandigInkomenGegevens().getPartnerGegevens();
            const int pensioenLeeftijd = z.PensioenLeeftijd.getValue();
            const TDateTime pensioen = pensioenLeeftijd > 0 && isGeldigeDatum(geboren)
                                           ? AddMonths(12 * pensioenLeeftijd, geboren)
                                           : aowDatum;
            PeriodiekBedragT w;
            w.naam = QStringLiteral("Winst uit onderneming %1").arg(wie);
            w.categorie = Categorie::Arbeidsinkomen;
            w.belastingSoort = BelastingSoort::PersoonlijkInkomen;
            w.kenmerk = BelastingKenmerkT::Arbeidsinkomen;
            w.indexatie = IndexatieOnderdeelT::Inkomen;
            w.jaarbedrag = winst;
            w.eindDatum = pensioen;
            voegToe(w);
            if (z.PensioenInkomen.getValue() > 0.0 && isGeldigeDatum(pensioen)) {
                PeriodiekBedragT p;
                p.naam = QStringLiteral("Pensioen onderneming %1").arg(wie);
                p.categorie = Categorie::Ouderdomspensioen;
                p.belastingSoort = BelastingSoort::PersoonlijkInkomen;
                p.indexatie = IndexatieOnderdeelT::Pensioen;
                p.jaarbedrag = z.PensioenInkomen.getValue();
                p.startDatum = pensioen;
                voegToe(p);
            }
        }

        // Other incomes, each until its end date or for its duration; a
        // gift ("Schenking") is untaxed.
        if (spec.InkomenOverig.getValue()) {
            for (int i = 0; i < 3; ++i) {
                const OverigInkomenFieldT &o = b.getOverigInkomen(i);
                if (o.Soort.isNull() || o.Soort.getValue() == 0)
                    continue;
                PeriodiekBedragT ov = PeriodiekeBedragen::overigInkomen(
                    QStringLiteral("Overig inkomen %1 %2").arg(wie).arg(i + 1),
                    o.Soort.getValue() != 21);
                ov.jaarbedrag = o.Bedrag.getValue();
                ov.eindDatum = isGeldigeDatum(o.Einddatum.getValue())
                                   ? o.Einddatum.getValue()
                                   : naMaanden(runStart, o.Duur.getValue());
                voegToe(ov);
            }
        }

        // Additions taxed as income without being paid: the company car
        // (list price × percentage less the own contribution) and the
        // other additions for their remaining duration.
        auto bijtelling = [&](const QString &aNaam, double aJaarbedrag, TDateTime anEinde) {
            PeriodiekBedragT t;
            t.naam = aNaam;
            t.isInkomen = false;
            t.inUitgaven = false;
            t.belastingSoort = BelastingSoort::PersoonlijkInkomen;
            t.jaarbedrag = aJaarbedrag;
            t.eindDatum = anEinde;
            t.indexatie = IndexatieOnderdeelT::Geen;
            voegToe(t, true);
        };
        if (spec.BijtellingAuto.getValue())
            bijtelling(QStringLiteral("Bijtelling auto van de zaak %1").arg(wie),
                       b.AutoCatalogusWaarde.getValue() * b.AutoPercentage.getValue() / 100.0 -
                           12.0 * b.AutoEigenBijdrage.getValue(),
                       kGeenDatum);
        if (spec.BijtellingOverig.getValue())
            bijtelling(QStringLiteral("Overige bijtellingen %1").arg(wie),
                       b.OverigeBijtellingen.Bedrag.getValue(),
                       naMaanden(runStart, b.OverigeBijtellingen.Duur.getValue()));

        // Deductions: annuity premiums are paid by the household; the other
        // deductions count for the tax only.
        if (spec.AftrekpostLijfrente.getValue()) {
            PeriodiekBedragT l;
            l.naam = QStringLiteral("Lijfrentepremie %1").arg(wie);
            l.categorie = Categorie::PremieLijfrente;
            l.isInkomen = false;
            l.belastingSoort = BelastingSoort::PersoonlijkeAftrek;
            l.indexatie = IndexatieOnderdeelT::Geen;
            l.jaarbedrag = b.Lijfrentepremies.Bedrag.getValue();
            l.eindDatum = naMaanden(runStart, b.Lijfrentepremies.Duur.getValue());
            voegToe(l);
        }
        if (spec.AftrekpostOverig.getValue()) {
            PeriodiekBedragT a;
            a.naam = b.OverigeAftrekposten.Omschrijving.getValue().trimmed().isEmpty()
                         ? QStringLiteral("Overige aftrekposten %1").arg(wie)
                         : b.OverigeAftrekposten.Omschrijving.getValue().trimmed();
            a.isInkomen = false;
            a.inUitgaven = false;
            a.belastingSoort = BelastingSoort::PersoonlijkeAftrek;
            a.indexatie = IndexatieOnderdeelT::Geen;
            a.jaarbedrag = b.OverigeAftrekposten.Bedrag.getValue();
            a.eindDatum = naMaanden(runStart, b.OverigeAftrekposten.Duur.getValue());
            voegToe(a, true);
        }

        // The revolving credit and the instalment loan of the obligations
        // page: their monthly amount for their duration.
        const std::pair<bool, const VerplichtingFieldT *> kredieten[] = {
            {spec.VerplichtingDK.getValue(), &b.ConsumptiefKrediet1},
            {spec.VerplichtingPL.getValue(), &b.ConsumptiefKrediet2}};
        for (int k = 0; k < 2; ++k) {
            const auto &[aan, krediet] = kredieten[k];
            if (!aan)
                continue;
            PeriodiekBedragT last = PeriodiekeBedragen::kredietlast(
                k == 0 ? QStringLiteral("Doorlopend krediet %1").arg(wie)
                       : QStringLiteral("Persoonlijke lening %1").arg(wie));
            last.jaarbedrag = 12.0 * krediet->Bedrag.getValue();
            last.eindDatum = naMaanden(runStart, krediet->Duur.getValue());
            last.stoptBijOverlijden = krediet->VerplichtingAfgelostOverlijden.getValue();
            voegToe(last);
        }
    }
}

// ---- the annuities of the current situation ----------------------------------------------------

void CalculationArrayFromModelFactoryT::Bouw::voegLijfrentesToe()
{
    const AnalyseBestaandeVoorzieningenDataT &bv =
        huidig().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    std::vector<LijfrenteRegelT> regels;

    auto naamVan = [](const QString &aProduct, const QString &aStandaard) {
        return aProduct.trimmed().isEmpty() ? aStandaard : aProduct.trimmed();
    };
    // The annuities with both phases side by side.
    for (int i = 0;
         i < bv.AantalBestaandeLijfrentesNew.getValue() && i < bv.BestaandeLijfrentesNew.getCount();
         ++i) {
        const LijfrenteDataT &l = bv.BestaandeLijfrentesNew.getItems(i);
        LijfrenteRegelT r;
        r.bancair = l.isBancair.getValue();
        if (l.isOpbouw.getValue()) {
            r.naam = naamVan(l.OpbouwProductNaam.getValue(), QStringLiteral("Lijfrente"));
            r.persoon = persoonVan(l.OpbouwVerzekerden.getValue());
            r.premiePerJaar = l.OpbouwAankoopPremie.getValue() *
                              enumeration_tables::opbouwTermijnenPerJaar(l.OpbouwTermijn.getValue());
            r.premieTot = l.OpbouwEindDatum.getValue();
            r.premieAftrekbaar = l.OpbouwFiscaleRegeling.getValue() == kLijfrentepremieAftrek &&
                                 !l.OpbouwPremieBox3.getValue();
        }
        if (l.isUitkering.getValue()) {
            if (r.naam.isEmpty()) {
                r.naam = naamVan(l.UitkeringProductNaam.getValue(), QStringLiteral("Lijfrente"));
                r.persoon = persoonVan(l.UitkeringVerzekerden.getValue());
            }
            r.uitkeringPerJaar = l.UitkeringBedrag.getValue() *
                                 uitkeringTermijnenPerJaar(l.UitkeringUitkeringsTermijn.getValue());
            r.uitkeringVan = l.UitkeringIngangsDatum.getValue();
            r.uitkeringTot = l.UitkeringEindeDatum.getValue();
            r.uitkeringBelast = !isBox3Regeling(l.UitkeringFiscaleRegelingUitkering.getValue());
        }
        regels.push_back(r);
    }
    // The build-up policies and accounts, and the deferred annuities.
    const std::pair<const LijfrenteOpbouwArrayFieldT *, int> opbouw[] = {
        {&bv.BestaandeLijfrentes, bv.AantalBestaandeLijfrentes.getValue()},
        {&bv.BestaandeBancaireLijfrentes, bv.AantalBestaandeBancaireLijfrentes.getValue()}};
    for (const auto &[lijst, aantal] : opbouw)
        for (int i = 0; i < aantal && i < lijst->getCount(); ++i) {
            const LijfrenteOpbouwDataT &o = lijst->getItems(i);
            LijfrenteRegelT r;
            r.naam = naamVan(o.ProductNaam.getValue(), QStringLiteral("Lijfrente"));
            r.persoon = persoonVan(o.Verzekerden.getValue());
            r.bancair = o.isBancair.getValue() || lijst == &bv.BestaandeBancaireLijfrentes;
            r.premiePerJaar =
                o.AankoopPremie.getValue() *
                enumeration_tables::opbouwTermijnenPerJaar(o.OpbouwTermijn.getValue());
            r.premieTot = o.EindDatum.getValue();
            r.premieAftrekbaar =
                o.FiscaleRegeling.getValue() == kLijfrentepremieAftrek && !o.PremieBox3.getValue();
            regels.push_back(r);
        }
    for (int i = 0; i < bv.AantalBestaandeUitgesteldeLijfrentes.getValue() &&
                    i < bv.BestaandeUitgesteldeLijfrentes.getCount();
         ++i) {
        const LijfrenteUitkeringDataT &u = bv.BestaandeUitgesteldeLijfrentes.getItems(i);
        LijfrenteRegelT r;
        r.naam = naamVan(u.ProductNaam.getValue(), QStringLiteral("Lijfrente"));
        r.persoon = persoonVan(u.Verzekerden.getValue());
        r.bancair = u.isBancair.getValue();
        r.uitkeringPerJaar = u.UitkeringBedrag.getValue() *
                             uitkeringTermijnenPerJaar(u.UitkeringsTermijn.getValue());
        r.uitkeringVan = u.UitkeringIngangsDatum.getValue();
        r.uitkeringTot = u.UitkeringEindeDatum.getValue();
        r.uitkeringBelast = !isBox3Regeling(u.FiscaleRegelingUitkering.getValue());
        regels.push_back(r);
    }

    const TDateTime runStart = CalculationArrayFromModelFactoryT::getStartDatum();
    const bool partner = huidig().heeftPartner();
    for (const LijfrenteRegelT &r : regels) {
        if (r.persoon == 1 && !partner)
            continue;
        const double aandeel = r.persoon == 0 ? 100.0 : 0.0;
        if (r.premiePerJaar > 0.0) {
            PeriodiekBedragT p;
            p.naam = QStringLiteral("Premie ") + r.naam;
            p.categorie = Categorie::PremieLijfrente;
            p.isInkomen = false;
            p.belastingSoort = r.premieAftrekbaar ? BelastingSoort::PersoonlijkeAftrek : -1;
            p.indexatie = IndexatieOnderdeelT::Geen;
            p.persoon = r.persoon;
            p.eigenaarAandeel = aandeel;
            p.jaarbedrag = r.premiePerJaar;
            p.startDatum = runStart;
            p.eindDatum = isGeldigeDatum(r.premieTot) ? r.premieTot : kGeenDatum;
            fRun.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(p));
        }
        if (r.uitkeringPerJaar > 0.0) {
            PeriodiekBedragT u = PeriodiekeBedragen::overigInkomen(
                QStringLiteral("Uitkering ") + r.naam, r.uitkeringBelast);
            u.categorie =
                r.bancair ? Categorie::LijfrenteUitkeringBancair : Categorie::LijfrenteUitkering;
            u.indexatie = IndexatieOnderdeelT::Geen;
            u.persoon = r.persoon;
            u.eigenaarAandeel = aandeel;
            u.jaarbedrag = r.uitkeringPerJaar;
            u.startDatum = isGeldigeDatum(r.uitkeringVan) ? r.uitkeringVan : runStart;
            u.eindDatum = isGeldigeDatum(r.uitkeringTot) ? r.uitkeringTot : kGeenDatum;
            fRun.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(u));
        }
    }
}

// ---- the advice's loans beside its construction ------------------------------------------------

void CalculationArrayFromModelFactoryT::Bouw::voegAdviesLeningenToe()
{
    const HypotheekBerekeningItemDataT &advies = *fAdvies;
    const HypotheekBerekeningVervolgItemDataT &vervolg = advies.getScenariosVervolg();
    const TDateTime start = adviesStart();

    // The starter's loan: free of interest and repayment until the test
    // moment chosen for interest, interest only until the one chosen for
    // repayment, then an annuity over the years left. Its costs (the
    // allocated amount less what the correction leaves) are deductible
    // once.
    if (const double bedrag = advies.getStartersleningBedrag(); bedrag > 0.0) {
        LeningdeelT s;
        s.naam = QStringLiteral("Starterslening");
        s.soort = shAnnuiteitenHypotheek;
        s.ingangsDatum = start;
        const int jaren = vervolg.StartersleningLooptijd.getValue();
        s.looptijdMaanden = 12 * (jaren > 0 ? std::min(jaren, 30) : 30);
        s.bedragBox1 = bedrag;
        s.rentePercentage = vervolg.StartersleningRente.getValue();
        s.renteVrijeMaanden =
            std::min(12 * vervolg.StartersleningRenteBetaling.getValue(), s.looptijdMaanden);
        s.aflossingsVrijeMaanden = std::min(
            std::max(12 * vervolg.StartersleningAflossingBetaling.getValue(), s.renteVrijeMaanden),
            s.looptijdMaanden);
        s.schuldCategorie = Categorie::Starterslening;
        s.aftrekbareKosten = std::max(bedrag - vervolg.getStartersleningCorrectie(), 0.0);
        s.eigenaarAandeel = adviesAandeel();
        voegLeningdeelToe(s, &vervolg, nullptr);
    }

    // The bridging loan: interest only until the current home is sold,
    // when the sale repays it (no expense of the household).
    if (advies.Overbrugging.getValue() && advies.OverbruggingBedrag.getValue() > 0.0) {
        LeningdeelT o;
        o.naam = QStringLiteral("Overbruggingskrediet");
        o.soort = shAflossingsvrijeHypotheek;
        o.ingangsDatum = start;
        // One month beyond the sale, so the term itself never ends it (a
        // repayment by the household).
        o.looptijdMaanden = overbruggingMaanden() + 1;
        o.bedragBox1 = advies.OverbruggingBedrag.getValue();
        o.rentePercentage = advies.OverbruggingRente.getValue();
        o.schuldCategorie = Categorie::Overbruggingskrediet;
        o.aftrekbareKosten = advies.OverbruggingKosten.getValue();
        o.eigenaarAandeel = adviesAandeel();
        LeningdeelCalculationObjectT *object = voegLeningdeelToe(o, nullptr, nullptr);
        voegAflossingBijVerkoopToe(*object, verkoopDatum());
    }

    // The advice fee financed through the credit check: paid off in equal
    // monthly terms (the agreed term amount, else the financed amount over
    // the term; 36 months when none is given).
    const double gefinancierd = advies.getEDRBedragBox1() + advies.getEDRBedragBox3();
    if (vervolg.EDRfinanciering.getValue() && gefinancierd > 0.0) {
        const int termijnen =
            vervolg.EDRtermijn.getValue() > 0 ? vervolg.EDRtermijn.getValue() : 36;
        PeriodiekBedragT last =
            PeriodiekeBedragen::kredietlast(QStringLiteral("Financiering advieskosten"));
        const double perMaand = vervolg.EDRtermijnbetaling.getValue() > 0.0
                                    ? vervolg.EDRtermijnbetaling.getValue()
                                    : gefinancierd / termijnen;
        last.jaarbedrag = 12.0 * perMaand;
        last.persoon = -1;
        last.stoptBijOverlijden = false;
        last.eigenaarAandeel = adviesAandeel();
        last.startDatum = start;
        last.eindDatum = AddMonths(termijnen, start);
        last.indexatie = IndexatieOnderdeelT::Geen;
        fRun.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(last));
    }
}

int CalculationArrayFromModelFactoryT::Bouw::overbruggingMaanden() const
{
    if (fAdvies == nullptr || !fAdvies->Overbrugging.getValue() ||
        fAdvies->OverbruggingBedrag.getValue() <= 0.0)
        return 0;
    // A bridging loan without a duration runs the usual two years.
    const int duur = fAdvies->OverbruggingDuur.getValue();
    return duur > 0 ? duur : 24;
}

TDateTime CalculationArrayFromModelFactoryT::Bouw::verkoopDatum() const
{
    const TDateTime start = adviesStart();
    const int maanden = overbruggingMaanden();
    return maanden > 0 ? AddMonths(maanden, start) : start;
}
