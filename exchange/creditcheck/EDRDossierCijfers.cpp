#include "exchange/creditcheck/EDRDossierCijfers.h"

#include "calculation/engine/CalculationLening.h"
#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kKoopwoning = 1;
constexpr int kHuurwoning = 2;
constexpr int kAnnuiteit = 1;
constexpr int kLineair = 2;

const HuidigeSituatieDataT &situatie(const EDRBronT &aBron)
{
    return aBron.huidig().getHuidigeSituatie();
}

int woonsituatie(const HuidigeSituatieDataT &aSituatie, bool isClient)
{
    const SpecificatieOnderpandFieldT &s = aSituatie.getSpecificatie();
    return isClient ? s.HuidigeWoonSituatieClient.getValue() : s.HuidigeWoonSituatiePartner.getValue();
}

// Whether the person's current home is of this kind; the partner's only
// with a partner.
bool woontIn(const HuidigeSituatieDataT &aSituatie, bool isClient, int aSoort)
{
    return (isClient || aSituatie.heeftPartner()) && woonsituatie(aSituatie, isClient) == aSoort;
}

const HuidigeWoonsituatieFieldT &woning(const HuidigeSituatieDataT &aSituatie, bool isClient)
{
    return (isClient ? aSituatie.HuidigeWoonsituatieClient : aSituatie.HuidigeWoonsituatiePartner)
        .getHuidigeWoonsituatie();
}

// The sum over client and partner of a value of their owned homes.
template <class F>
double koopSom(const HuidigeSituatieDataT &aSituatie, F aWaarde)
{
    double som = 0.0;
    for (const bool isClient : {true, false})
        if (woontIn(aSituatie, isClient, kKoopwoning))
            som += aWaarde(woning(aSituatie, isClient).Koop);
    return som;
}

double canon(bool anErfpacht, double aCanon, const DataDateFieldT &aAfgekochtTot, TDateTime aNu)
{
    if (!anErfpacht)
        return 0.0;
    const bool afgekocht = !aAfgekochtTot.isNull() && aNu + 30.0 <= aAfgekochtTot.getValue();
    return afgekocht ? 0.0 : aCanon;
}

const OnderpandItemDataT &nieuwOnderpand(const HuidigeSituatieDataT &aSituatie)
{
    return aSituatie.OnderpandGegevens.getOnderpand().getOnderpandItem();
}

} // namespace

bool EDRIsBedrag(double aWaarde)
{
    return std::isfinite(aWaarde) && std::fabs(aWaarde) < 1e15;
}

qint64 EDRAfgekapt(double aBedrag)
{
    // A value no amount can be goes out as 0 rather than as whatever the
    // conversion makes of it.
    return EDRIsBedrag(aBedrag) ? static_cast<qint64>(std::trunc(aBedrag)) : 0;
}

const HuidigeSituatieFieldT &EDRBronT::huidig() const
{
    return dossier.HuidigeSituatie;
}

const HypotheekBerekeningVervolgItemDataT &EDRBronT::vervolg() const
{
    return berekening.getScenariosVervolg();
}

EDRBronT EDRBronVan(NewDossierDataT &aDossier)
{
    HypotheekBerekeningItemDataT *b = aDossier.getHypotheekBerekening();
    return EDRBronT{aDossier, b ? *b : aDossier.getTijdelijkAdvies()};
}

EDRBedragenT EDRBedragenVan(const EDRBronT &aBron)
{
    EDRBedragenT b;
    b.gefinancierd = aBron.berekening.getEDRgefinancieerdBox1() + aBron.berekening.getEDRgefinancieerdBox3();
    b.adviesFactuur = aBron.vervolg().EDRBedragLosseFactuur.getValue();
    b.bemiddelingsFactuur = aBron.vervolg().EDRBedragBemiddelingsFactuur.getValue();
    return b;
}

// ---- incomes ------------------------------------------------------------------------------

double EDRBrutoMaandInkomen(const InkomenItemDataT &i)
{
    const double p = i.getAantalTermijnenPerJaar();
    const double periodes = p * i.Inkomen.getValue();
    double jaar = periodes;
    if (i.Maand13.getValue())
        jaar += periodes / 12.0;
    if (i.Maand14.getValue())
        jaar += periodes / 12.0;
    jaar += i.VastEindeJaar.getValue() + p * i.OnregelmatigheidsToeslag.getValue() + i.VEBtoeslag.getValue();
    return jaar / 12.0;
}

std::vector<EDRInkomenT> EDRInkomensVan(const HuidigeSituatieFieldT &aHuidig, bool isClient)
{
    const AnalyseInkomenDataT &ink = aHuidig.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    const SpecificatieInkomenFieldT &spec = isClient ? ink.SpecInkomenClient : ink.SpecInkomenPartner;
    const InkomenArrayFieldT &lonen = isClient ? ink.LoonInkomensClient : ink.LoonInkomensPartner;
    std::vector<EDRInkomenT> r;

    const DataBooleanFieldT *loonVlaggen[] = {&spec.InkomenLoon, &spec.InkomenLoon1, &spec.InkomenLoon2};
    for (int n = 0; n < 3; ++n)
        if (loonVlaggen[n]->getValue() && n < lonen.getCount()) {
            EDRInkomenT i;
            i.loon = &lonen.getItems(n);
            i.brutoMaand = EDRBrutoMaandInkomen(*i.loon);
            i.jaar = 12.0 * i.brutoMaand;
            r.push_back(i);
        }
    if (spec.InkomenZelfstandige.getValue()) {
        const AnalyseZelfstandigInkomenFieldT &z = ink.ZelfstandigInkomenGegevens;
        const double jaar = (isClient ? z.getClientGegevens() : z.getPartnerGegevens()).Gemiddeld3jaar();
        r.push_back({EDRInkomenSoortT::Zelfstandig, nullptr, jaar / 12.0, jaar});
    }
    if (spec.InkomenOverig.getValue()) {
        const BijAfVerItemDataT &bij = (isClient ? ink.BijAfVersClient : ink.BijAfVersPartner).getBijAfVerItem();
        for (int n = 0; n < 3; ++n) {
            const OverigInkomenFieldT &o = bij.getOverigInkomen(n);
            if (o.Soort.isNull())
                continue;
            const double jaar = o.Bedrag.getValue();
            r.push_back({EDRInkomenSoortT::Overig, nullptr, jaar / 12.0, jaar});
        }
    }
    return r;
}

double EDRBelastingTarief(double x, const InstellingenObjectT &c)
{
    const auto w = [&](const char *aSleutel) { return c.getWaarde(QString::fromLatin1(aSleutel)); };
    const double b1 = w("_Schijf1BelastbareSom2001");
    const double b2 = w("_Schijf2BelastbareSom2001");
    const double b3 = w("_Schijf3BelastbareSom2001");
    const double p1 = w("_Schijf1BelastingPercentage2001") + w("_Schijf1AOWPercentage2001");
    const double p2 = w("_Schijf2BelastingPercentage2001") + w("_Schijf2AOWPercentage2001");
    const double p3 = w("_Schijf3BelastingPercentage2001");
    const double p4 = w("_Schijf4BelastingPercentage2001");
    if (x <= 0.0)
        return p1 / 100.0;
    double t = p1 * std::min(x, b1) / 100.0;
    if (x > b1)
        t += p2 * (std::min(x, b2) - b1) / 100.0;
    if (x > b2)
        t += p3 * (std::min(x, b3) - b2) / 100.0;
    if (x > b3)
        t += p4 * (x - b3) / 100.0;
    return t / x;
}

// ---- housing --------------------------------------------------------------------------------

double EDRBrutoHypotheekPerJaar(const EDRBronT &aBron)
{
    double y = aBron.berekening.getRentelastenPerJaar(aBron.huidig());
    const LeningdeelArrayFieldT &delen = aBron.berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const LeningdeelDataT &deel = delen.getItems(i);
        const int soort = deel.Soort.getValue();
        if (!deel.isLeeg() && (soort == kAnnuiteit || soort == kLineair)) {
            const double a = std::trunc(deel.getBedrag());
            const double r = deel.Rente.getValue() / 100.0;
            const int n = deel.Looptijd.getValue() * 12;
            if (soort == kAnnuiteit)
                y += 12.0 * AnnuiteitCalculationT(n, r / 12.0, a).getAflossing(1);
            else
                y += 12.0 * LineairCalculationT(n, r, a).getAflossing(1);
        }
        // The first mixed insurance is read, never made: an empty list adds
        // nothing and the dossier stays as it is.
        if (deel.GemengdeVerzekeringen.getCount() > 0) {
            const GemengdeVerzekeringDataT &g = deel.GemengdeVerzekeringen.getItems(0);
            if (!g.Product.getValue().isEmpty())
                y += CalculationUtilsT::getBedragPerJaar(g.Termijn.getValue(), g.Premie.getValue());
        }
    }
    return y;
}

EDRWoonlastenT EDRWoonlastenVan(const EDRBronT &aBron, bool aPreCheck)
{
    const HuidigeSituatieDataT &s = situatie(aBron);
    EDRWoonlastenT w;
    if (s.isHuidigeSituatie()) {
        double huur = 0.0;
        for (const bool isClient : {true, false})
            if (woontIn(s, isClient, kHuurwoning))
                huur += woning(s, isClient).Huur.Huur.getValue();
        w.huur = EDRAfgekapt(huur / 12.0);
        double rente = s.getRenteHuidigeHypotheekClient();
        if (s.heeftPartner())
            rente += s.getRenteHuidigeHypotheekPartner();
        w.brutoHypotheek = EDRAfgekapt(rente / 12.0);
        w.vve = EDRAfgekapt(koopSom(s, [](const HSKoopFieldT &k) { return k.ServiceKosten.getValue(); }));
        double restant = s.getHypotheekBox1(true) + s.getHypotheekBox3(true);
        if (s.heeftPartner())
            restant += s.getHypotheekBox1(false) + s.getHypotheekBox3(false);
        w.restantHypotheekSchuld = EDRAfgekapt(restant);
        w.waardeOnroerendGoed = EDRAfgekapt(koopSom(s, [](const HSKoopFieldT &k) { return k.VVW.getValue(); }));
    } else {
        w.brutoHypotheek = aPreCheck ? 0 : EDRAfgekapt(EDRBrutoHypotheekPerJaar(aBron) / 12.0);
        w.vve = EDRAfgekapt(nieuwOnderpand(s).ServiceKosten.getValue());
        if (!aPreCheck) {
            double restant = 0.0;
            const LeningdeelArrayFieldT &delen = aBron.berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
            for (int i = 0; i < delen.getCount(); ++i)
                if (!delen.getItems(i).isLeeg())
                    restant += delen.getItems(i).getBedrag();
            w.restantHypotheekSchuld = EDRAfgekapt(restant);
        }
        w.waardeOnroerendGoed = EDRAfgekapt(aBron.berekening.getVOVWaardeNaVerbouwing(aBron.huidig()));
    }
    const AnalyseUitgavenDataT &u = s.UitgavenGegevens.getAnalyseUitgaven();
    if (u.NIBUDkeuze.getValue() != 0)
        w.gasWaterLicht = EDRAfgekapt((u.Gas.getValue() + u.Electriciteit.getValue() + u.Water.getValue()) / 12.0);
    return w;
}

qint64 EDRErfpachtcanon(const EDRBronT &aBron, TDateTime aNu)
{
    const HuidigeSituatieDataT &s = situatie(aBron);
    double r = 0.0;
    if (s.isHuidigeSituatie()) {
        r = koopSom(s, [aNu](const HSKoopFieldT &k) {
            return canon(k.Erfpacht.getValue(), k.Erfpachtcanon.getValue(), k.ErfpachtAfgekochtTot, aNu);
        });
    } else {
        const OnderpandItemDataT &o = nieuwOnderpand(s);
        r = canon(o.Erfpacht.getValue(), o.Erfpachtcanon.getValue(), o.ErfpachtAfgekochtTot, aNu);
    }
    return EDRAfgekapt(RoundHalfEven(r));
}
