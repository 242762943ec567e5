// The rest of a build: the self-employed income with the enterprise's own
// disability insurance, the other incomes, additions, deductions and credits
// of each person; the alimony for each child; and the advice's own loans
// beside its construction: the starter's loan, the bridging loan and the
// financed advice fee.

#include "analysis/factory/FactoryBouw.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/objects/InkomenCalculationObjects.h"
#include "calculation/objects/MaandDatum.h"
#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"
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

int persoonVan(int aEigenaar)
{
    return aEigenaar == 1 ? 1 : 0;
}

QString wieVan(int aPersoon)
{
    return aPersoon == 0 ? QStringLiteral("cliënt") : QStringLiteral("partner");
}

// The benefit of an enterprise's own disability insurance: the insured
// monthly amount at the degree of disability, for the benefit's duration
// in months from its first day (0: as long as the policy runs); nothing for
// anyone else, and nothing on unemployment.
class OndernemingsAOVHandlerT : public AOVUitkeringHandlerT
{
public:
    OndernemingsAOVHandlerT(int aPersoon, double aMaandbedrag, int aDuurMaanden)
        : fPersoon(aPersoon), fMaandbedrag(aMaandbedrag), fDuurMaanden(aDuurMaanden)
    {
    }

    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override
    {
        if (aPersoon != fPersoon ||
            (fDuurMaanden > 0 && aDatum >= AddMonths(fDuurMaanden, anUitkeringStart)))
            return 0.0;
        return fMaandbedrag * std::clamp(anAOPercentage, 0.0, 100.0) / 100.0;
    }
    double GetUitkeringWW(int, double, TDateTime, TDateTime) const override { return 0.0; }

private:
    int fPersoon;
    double fMaandbedrag;
    int fDuurMaanden;
};

// The cover forms (AOVVormEnumerationT) with a disability benefit.
bool dektArbeidsongeschiktheid(int aDekking)
{
    return aDekking == 0 || aDekking == 1 || aDekking == 2 || aDekking == 3 || aDekking == 6 ||
           aDekking == 7;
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

        enum class SoortT
        {
            Bedrag,
            AlleenBelasting,
            Winst,
        };
        auto voegToe = [&](PeriodiekBedragT aBedrag, SoortT aSoort = SoortT::Bedrag) {
            if (aBedrag.jaarbedrag <= 0.0)
                return;
            aBedrag.persoon = persoon;
            aBedrag.eigenaarAandeel = aandeel;
            if (aBedrag.startDatum < 1.0)
                aBedrag.startDatum = runStart;
            switch (aSoort) {
            case SoortT::AlleenBelasting:
                fRun.addObject(std::make_unique<BelastingPostCalculationObjectT>(aBedrag));
                break;
            case SoortT::Winst:
                fRun.addObject(std::make_unique<WinstUitOndernemingCalculationObjectT>(aBedrag));
                break;
            default:
                fRun.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(aBedrag));
            }
        };

        // The profit of the enterprise: labour income until the person's
        // pension age as the enterprise's data gives it (else the AOW
        // date); from then the enterprise's pension. The person's
        // disability lowers it and losing work ends it; the enterprise's
        // own disability insurance pays instead (voegAOVOndernemingToe).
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
            voegToe(w, SoortT::Winst);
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
            voegToe(t, SoortT::AlleenBelasting);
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
            voegToe(a, SoortT::AlleenBelasting);
        }

        // The revolving credit and the instalment loan of the obligations
        // page: their monthly amount for their duration. One the advice pays
        // off before the deed or takes into the mortgage (H.1) costs nothing
        // from the advice's start on, as a registered obligation does.
        const struct
        {
            bool aan;
            const VerplichtingFieldT *krediet;
            const VerplichtingAflossenFieldT *aflossen;
        } kredieten[] = {
            {spec.VerplichtingDK.getValue(), &b.ConsumptiefKrediet1,
             fAdvies ? &(isClient ? fAdvies->AflVerplClient1 : fAdvies->AflVerplPartner1) : nullptr},
            {spec.VerplichtingPL.getValue(), &b.ConsumptiefKrediet2,
             fAdvies ? &(isClient ? fAdvies->AflVerplClient2 : fAdvies->AflVerplPartner2) : nullptr}};
        for (int k = 0; k < 2; ++k) {
            const auto &[aan, krediet, aflossen] = kredieten[k];
            if (!aan)
                continue;
            PeriodiekBedragT last = PeriodiekeBedragen::kredietlast(
                k == 0 ? QStringLiteral("Doorlopend krediet %1").arg(wie)
                       : QStringLiteral("Persoonlijke lening %1").arg(wie));
            last.jaarbedrag = 12.0 * krediet->Bedrag.getValue();
            last.eindDatum = naMaanden(runStart, krediet->Duur.getValue());
            if (aflossen && aflossen->getValue() != 0 && isGeldigeDatum(adviesStart()))
                last.eindDatum = isGeldigeDatum(last.eindDatum) ? std::min(last.eindDatum, adviesStart())
                                                                : adviesStart();
            last.stoptBijOverlijden = krediet->VerplichtingAfgelostOverlijden.getValue();
            voegToe(last);
        }
    }
}

// ---- the enterprise's own disability insurance -------------------------------------------------

void CalculationArrayFromModelFactoryT::Bouw::voegAOVOndernemingToe(const AOVDataT &aPolis)
{
    if (!dektArbeidsongeschiktheid(aPolis.Dekking.getValue()))
        return;
    const TDateTime runStart = CalculationArrayFromModelFactoryT::getStartDatum();
    const TDateTime begin = aPolis.BestaandBegindatum.getValue();
    const int looptijd =
        12 * aPolis.BestaandLooptijd.getValue() + aPolis.BestaandLooptijdInMnd.getValue();
    const int verzekerden = aPolis.Verzekerden.getValue();
    bool geregistreerd = false;
    for (int persoon = 0; persoon < (huidig().heeftPartner() ? 2 : 1); ++persoon) {
        if (verzekerden != persoon && verzekerden != 2)
            continue;
        const double maandbedrag = persoon == 0 ? aPolis.getVerzekerdBedragClient(true)
                                                : aPolis.getVerzekerdBedragPartner(true);
        if (maandbedrag <= 0.0)
            continue;
        // It pays until the policy ends; without a duration until the AOW.
        const TDateTime geboren = geboorteDatum(persoon);
        TDateTime einde = isGeldigeDatum(begin) && looptijd > 0 ? AddMonths(looptijd, begin)
                                                                : kGeenDatum;
        if (einde == kGeenDatum && isGeldigeDatum(geboren))
            einde = InstellingenObjectT::getInstance().getAOWDatum(geboren);
        auto object = std::make_unique<WoonAOVUitkeringCalculationObjectT>(
            QStringLiteral("AOV onderneming %1").arg(wieVan(persoon)),
            std::make_shared<OndernemingsAOVHandlerT>(persoon, maandbedrag,
                                                      aPolis.UitkeringsduurAO.getValue()),
            persoon, 100.0, false, persoon == 0 ? 100.0 : 0.0, runStart, einde);
        object->wachtOpGebeurtenis(aPolis.EigenRisicoDuur.getValue());
        // A deducted premium makes the benefit taxed income.
        object->setBelast(aPolis.AOaftrekken.getValue());
        auto *toegevoegd = fRun.addObject(std::move(object));
        if (!geregistreerd)
            fFabriek.registreer(&aPolis, toegevoegd, nullptr);
        geregistreerd = true;
    }
}

// ---- alimony for each child --------------------------------------------------------------------

void CalculationArrayFromModelFactoryT::Bouw::voegKinderalimentatieToe()
{
    const AnalyseInkomenDataT &data = huidig().InkomenGegevens.getAnalyseInkomen();
    const bool partner = huidig().heeftPartner();
    const TDateTime runStart = CalculationArrayFromModelFactoryT::getStartDatum();
    // Whether a person's specification counts the children's rows.
    auto telt = [&](int anEigenaar, bool aOntvangen) {
        auto vlag = [&](int aPersoon) {
            if (aPersoon == 1 && !partner)
                return false;
            const SpecificatieInkomenFieldT &spec =
                aPersoon == 0 ? data.SpecInkomenClient : data.SpecInkomenPartner;
            return aOntvangen ? spec.bijKinderAli.getValue() : spec.VerplichtingAliKind.getValue();
        };
        return anEigenaar == 2 ? vlag(0) || vlag(1) : vlag(persoonVan(anEigenaar));
    };
    const KinderenArrayFieldT &kinderen = algemeen().KinderenGegevens;
    for (int i = 0; i < kinderen.getCount(); ++i) {
        const KindDataT &kind = kinderen.getKind(i);
        const QString roepnaam = kind.Roepnaam.getValue().trimmed();
        const QString naam = QStringLiteral("Kinderalimentatie %1")
                                 .arg(roepnaam.isEmpty() ? QStringLiteral("kind %1").arg(i + 1)
                                                         : roepnaam);
        const TDateTime geboren = kind.GeboorteDatum.getValue();
        // Received until the end date given, else the 18th birthday; paid
        // until the one given, else the 21st; either through the month the
        // end falls in. Neither is taxed nor deductible.
        const struct
        {
            bool ontvangen;
            double maandbedrag;
            int eigenaar;
            TDateTime einde;
            int eindLeeftijd;
        } rijen[] = {{true, kind.AlimentatieInkomstenBedrag.getValue(),
                      kind.AlimentatieInkomstenOntvanger.getValue(),
                      kind.AlimentatieInkomstenEinddatum.getValue(), 18},
                     {false, kind.AlimentatieBedrag.getValue(), kind.AlimentatieBetaler.getValue(),
                      kind.AlimentatieEinddatum.getValue(), 21}};
        for (const auto &rij : rijen) {
            if (rij.maandbedrag <= 0.0 || !telt(rij.eigenaar, rij.ontvangen))
                continue;
            PeriodiekBedragT b = rij.ontvangen ? PeriodiekeBedragen::overigInkomen(naam, false)
                                               : PeriodiekeBedragen::alimentatieBetaald(naam);
            b.indexatie = IndexatieOnderdeelT::Alimentatie;
            b.belastingSoort = -1;
            b.jaarbedrag = 12.0 * rij.maandbedrag;
            // A parent's death ends what that parent pays or receives.
            b.persoon = rij.eigenaar == 2 ? -1 : persoonVan(rij.eigenaar);
            b.stoptBijOverlijden = b.persoon >= 0;
            b.eigenaarAandeel = aandeelVan(rij.eigenaar);
            b.startDatum = runStart;
            const TDateTime einde = isGeldigeDatum(rij.einde)
                                        ? rij.einde
                                        : (isGeldigeDatum(geboren)
                                               ? AddMonths(12 * rij.eindLeeftijd, geboren)
                                               : kGeenDatum);
            b.eindDatum = einde == kGeenDatum ? kGeenDatum : EersteVanMaandNa(einde);
            fRun.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(b));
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
