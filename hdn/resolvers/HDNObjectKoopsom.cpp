// The price of the property and the costs around it: the purchase price
// with and without the buyer's costs, the cost items (notary, broker,
// transfer tax), the buy-out of an ex-partner, service costs, the starter's
// loan and purchase subsidy, and the dates of the deed and of the subsidy's
// end.

#include "hdn/resolvers/HDNObjectContext.h"
#include "model/ModelFinanciering.h"
#include "products/constants/Constanten.h"

namespace {

// The lenders that are sent the market value of the home lived in as its
// price (list V), and those that are sent it on a renovation (list S).
const std::initializer_list<const char *> kKpsPrijsLijst = {
    "DB", "RG", "PB", "SN", "EQ", "BL", "BO", "AR", "EL", "GO", "DL", "UC", "ZL", "AA", "NI", "GM",
    "BN", "IN", "AV", "HT", "AU", "NN", "OV", "AE", "WU", "MN", "FL", "WF", "SY", "MT", "LL",
};
const std::initializer_list<const char *> kKpsVerbouwLijst = {
    "SN", "DL", "AV", "AR", "BL", "BO", "RG", "LL", "DB", "ZL", "WF", "IN",
};
// The arrangements of one insurer's product lines that count as list V and
// as list S.
const std::initializer_list<const char *> kKpsPrijsArrangementen = {"ZLBV", "ZLP", "ZLRV"};
const std::initializer_list<const char *> kKpsVerbouwArrangementen = {"ZLBV", "ZLP", "ZLRV", "ZLBH", "ZLBHA"};

BestaandeBouwDataT &kpsAankoop(const HDNObjectContextT &c) { return c.berekening.AankoopBestaandeBouw.getBestaandeBouw(); }
NieuwbouwDataT &kpsNieuwbouw(const HDNObjectContextT &c) { return c.berekening.AankoopNieuwbouw.getNieuwbouw(); }
bool kpsArrangement(const HDNObjectContextT &c, std::initializer_list<const char *> someIds)
{
    return HDNCodeIn(c.berekening.ArrangementId.getValue(), someIds);
}
bool kpsStarterslening(const HDNObjectContextT &c)
{
    return c.berekening.getScenariosVervolg().Starterslening.getValue();
}

void kpsPositief(const HDNObjectContextT &c, double aBedrag)
{
    if (aBedrag > 0.0)
        c.bedrag(aBedrag);
    else
        c.laatWeg();
}

// ---- the property record -------------------------------------------------------------------

void kpsOnderpandKoopsom(const HDNObjectContextT &c)
{
    DataFloatFieldT &som = c.nieuwbouw ? kpsNieuwbouw(c).Aanneemsom : kpsAankoop(c).Koopsom;
    c.markeer(som);
    c.bedrag(som.getValue());
}

void kpsOnderpandExclKK(const HDNObjectContextT &c)
{
    kpsPositief(c, c.nieuwbouw ? kpsNieuwbouw(c).Aanneemsom.getValue() : kpsAankoop(c).Koopsom.getValue());
}

void kpsOnderpandServiceKosten(const HDNObjectContextT &c) { kpsPositief(c, c.onderpand.ServiceKosten.getValue()); }

void kpsSubsidieRegeling(const HDNObjectContextT &c)
{
    if (kpsStarterslening(c))
        c.tekst(QStringLiteral("02 Starterslening"));
    else
        c.laatWeg();
}

void kpsSubsidieBedrag(const HDNObjectContextT &c)
{
    if (!kpsStarterslening(c))
        c.laatWeg();
    else if (c.kind == 1)
        c.bedrag(kpsAankoop(c).BedragStarterslening.getValue());
    else
        c.bedrag(kpsNieuwbouw(c).BedragStarterslening.getValue());
}

// The purchase subsidy goes with NHG; aSturen: the status allows it.
void kpsKoopsubsidie(const HDNObjectContextT &c, DataFloatFieldT &aBron, bool aSturen)
{
    if (!aSturen) {
        c.markeer(aBron);
        c.laatWeg();
        return;
    }
    c.verplicht(aBron);
    c.bedrag(aBron.getValue());
}

void kpsOnderpandKoopsubsidie(const HDNObjectContextT &c)
{
    kpsKoopsubsidie(c, c.onderpand.HOKoopSubsidieBedrag, c.nhg() && (c.nieuwbouw || c.bestaand));
}

const HDNObjectRijT kKpsOnderpand[] = {
    {{"Koopsom"}, &kpsOnderpandKoopsom},
    {{"KoopsomExclKK"}, &kpsOnderpandExclKK},
    {{"AfkoopExPartner"}, &HDNObjWeg},
    {{"ServiceKosten"}, &kpsOnderpandServiceKosten},
    {{"SubsidieRegeling"}, &kpsSubsidieRegeling},
    {{"SubsidieRegelingBedrag"}, &kpsSubsidieBedrag},
    {{"KoopsubsidieBedrag"}, &kpsOnderpandKoopsubsidie},
};

// ---- the current home ---------------------------------------------------------------------

void kpsMarktwaardePerPersoon(const HDNObjectContextT &c)
{
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { c.bedrag(koop.VVW.getValue()); });
}

// The price of the home lived in: its market value for the lenders that ask
// it, 0.00 for most of them outside the servicers' lines.
void kpsHuidigKoopsom(const HDNObjectContextT &c)
{
    const BlackboxMaatschappijT *m = c.mij();
    if (!m) {
        c.laatWeg();
        return;
    }
    const bool prijsLender = c.isMij(kKpsPrijsLijst) || kpsArrangement(c, kKpsPrijsArrangementen) ||
                             ConstantenT::IsMijGroep115(m->GUID) || ConstantenT::IsMijGroep13(m->GUID);
    if ((c.bestaand || c.nieuwbouw) && prijsLender) {
        if (!c.wandeling.IsStater && !c.wandeling.IsABN && !c.isMij({"AA", "MT"}))
            c.bedrag(0.0);
        else
            kpsMarktwaardePerPersoon(c);
        return;
    }
    if (c.verbouw && (c.isMij(kKpsVerbouwLijst) || kpsArrangement(c, kKpsVerbouwArrangementen)))
        kpsMarktwaardePerPersoon(c);
    else
        c.laatWeg();
}

// A valuation request never carries it.
void kpsHuidigExclKK(const HDNObjectContextT &c)
{
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { kpsPositief(c, koop.VVW.getValue()); });
    if (c.tx)
        c.laatWeg();
}

void kpsHuidigAfkoopExPartner(const HDNObjectContextT &c)
{
    const auto object = c.verbouwObject();
    kpsPositief(c, object ? object->afkoopExPartner.getValue() : 0.0);
}

void kpsHuidigServiceKosten(const HDNObjectContextT &c, HSKoopFieldT &koop)
{
    kpsPositief(c, koop.ServiceKosten.getValue());
}

void kpsHuidigKoopsubsidie(const HDNObjectContextT &c)
{
    kpsKoopsubsidie(c, c.huidig.HOKoopSubsidieBedrag, c.nhg() && c.bestaand);
}

const HDNObjectRijT kKpsHuidig[] = {
    {{"Koopsom"}, &kpsHuidigKoopsom},
    {{"KoopsomExclKK"}, &kpsHuidigExclKK},
    {{"AfkoopExPartner"}, &kpsHuidigAfkoopExPartner},
    {{"ServiceKosten"}, &HDNObjPerPersoon<&kpsHuidigServiceKosten>},
    {{"SubsidieRegeling", "SubsidieRegelingBedrag"}, &HDNObjWeg},
    {{"KoopsubsidieBedrag"}, &kpsHuidigKoopsubsidie},
};

// ---- both sources -------------------------------------------------------------------------

void kpsKostenKoper(const HDNObjectContextT &c) { c.jaNee(c.berekening.isKostenKoper()); }

void kpsKoopsomAov(const HDNObjectContextT &c)
{
    if (c.nhg())
        c.bedrag(c.berekening.getAOVKoopsom());
    else
        c.laatWeg();
}

// A cost item of the calculation: with NHG, or for one lender without.
template <double (HypotheekBerekeningItemDataT::*Kosten)() const> void kpsKostenSpec(const HDNObjectContextT &c)
{
    const std::optional<QString> code = c.arrangementCode();
    if (!code)
        return;
    if (c.nhg() || *code == QLatin1String("OV"))
        c.bedrag((c.berekening.*Kosten)());
    else
        c.laatWeg();
}

void kpsKostenInEigendom(const HDNObjectContextT &c)
{
    const std::optional<QString> code = c.arrangementCode();
    if (!code)
        return;
    if (!HDNCodeIn(*code, {"IN", "OV"}) || !c.nhg())
        c.laatWeg();
    else
        c.bedrag(c.kind == 1 ? kpsAankoop(c).getKostenInEigendom() : 0.0);
}

const HDNObjectRijT kKpsGemeen[] = {
    {{"RoerendeZaken", "KoopsomGrond", "AfkoopsomToekOhd", "SubsidieRegelingPeriodiekJaarBedrag"}, &HDNObjWeg},
    {{"KostenKoper"}, &kpsKostenKoper},
    {{"KoopsomAov"}, &kpsKoopsomAov},
    {{"KostenLeveringsAkteSpec"}, &kpsKostenSpec<&HypotheekBerekeningItemDataT::getNotariskostenLevering>},
    {{"MakelaarsKostenSpec"}, &kpsKostenSpec<&HypotheekBerekeningItemDataT::getMakelaarscourtage>},
    {{"OverdrachtsBelastingSpec"}, &kpsKostenSpec<&HypotheekBerekeningItemDataT::getOverdrachtsbelasting>},
    {{"KostenInEigendom"}, &kpsKostenInEigendom},
};

// ---- the dates of the deed and of the subsidy --------------------------------------------------

// The passing of the deed is the calculation's start, which the message
// then requires.
void kpsPasseerDt(const HDNObjectContextT &c)
{
    c.verplicht(c.berekening.Ingangsdatum);
    c.datumDeel(c.berekening.Ingangsdatum);
}

// The starter's loan runs its term in years from the start.
void kpsSubsidieEindDt(const HDNObjectContextT &c)
{
    const TDateTime begin = HDNObjectContextT::datumWaarde(c.berekening.Ingangsdatum);
    const int jaren = c.berekening.getScenariosVervolg().StartersleningLooptijd.getValue();
    HDNDatumDeel(c, begin > 0.0 ? AddMonths(12 * jaren, begin) : 0.0, QStringLiteral("het onderpand"));
}

const HDNObjectRijT kKpsPasseerDt[] = {{{"Dag", "Maand", "Jaar"}, &kpsPasseerDt}};
const HDNObjectRijT kKpsSubsidieEindDt[] = {{{"Dag", "Maand", "Jaar"}, &kpsSubsidieEindDt}};

const HDNObjectSubRijT kKpsSubs[] = {
    {"Object.PasseerDt", kKpsPasseerDt},
    {"Object.SubsidieRegelingEindDt", kKpsSubsidieEindDt},
};

} // namespace

const HDNObjectFamilieT &HDNObjectKoopsomFamilie()
{
    static const HDNObjectFamilieT familie{kKpsOnderpand, kKpsHuidig, kKpsGemeen, kKpsSubs};
    return familie;
}
