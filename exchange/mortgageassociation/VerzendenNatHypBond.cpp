#include "exchange/mortgageassociation/VerzendenNatHypBond.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"

#include <cmath>

using hypotheekbond::BerichtObjectT;

namespace {

// The construction's loan parts in use: from slot 0, at most five, up to the
// first without a loan product.
int aantalLeningdelen(const HypConstructieItemDataT &aConstructie)
{
    int n = 0;
    while (n < 5 && n < aConstructie.LeningDelen.getCount() && !aConstructie.LeningDelen.getItems(n).isLeeg())
        ++n;
    return n;
}

} // namespace

VerzendNatHypBondT::VerzendNatHypBondT(HuidigeSituatieDataT &aHuidig, QString aSleutel,
                                       HypotheekBerekeningItemDataT &aBerekening)
    : fHuidig(aHuidig), fSleutel(std::move(aSleutel)), fBerekening(aBerekening),
      fEigenBron(hypotheekbond::maakProductlaagBron()), fBron(*fEigenBron)
{
    maakVerzoek();
}

VerzendNatHypBondT::VerzendNatHypBondT(HuidigeSituatieDataT &aHuidig, QString aSleutel,
                                       HypotheekBerekeningItemDataT &aBerekening,
                                       const hypotheekbond::ProductlijstT &aLijst, hypotheekbond::ProductbronT &aBron)
    : fHuidig(aHuidig), fSleutel(std::move(aSleutel)), fBerekening(aBerekening), fLijst(&aLijst), fBron(aBron)
{
    maakVerzoek();
}

VerzendNatHypBondT::VerzendNatHypBondT(HuidigeSituatieDataT &aHuidig, QString aSleutel,
                                       HypotheekBerekeningItemDataT &aBerekening, hypotheekbond::ProductbronT &aBron)
    : fHuidig(aHuidig), fSleutel(std::move(aSleutel)), fBerekening(aBerekening), fBron(aBron)
{
    maakVerzoek();
}

VerzendNatHypBondT::~VerzendNatHypBondT() = default;

void VerzendNatHypBondT::maakVerzoek()
{
    fVerzoek = std::make_unique<BerichtObjectT>("insertUpdateClients");
    BerichtObjectT &klanten = fVerzoek->object("klanten");
    klanten.zetDecimaal("versie", hypotheekbond::kBerichtVersie);
    fKlant = &klanten.voegToe("klant");
}

const hypotheekbond::ProductlijstT &VerzendNatHypBondT::programmaLijst(QString &aMelding)
{
    // The first send of a run reads the list; later ones keep it as it came
    // out, also when it came out empty.
    if (!hypotheekbond::programmaProductlijstGelezen()) {
        hypotheekbond::markeerProgrammaProductlijstGelezen();
        hypotheekbond::LeesProductlijst(hypotheekbond::programmaProductlijst(),
                                        EnvironmentInstellingenObjectT::getInstance().getIniFolder(),
                                        hypotheekbond::productlijstAdres(), &aMelding);
    }
    return hypotheekbond::programmaProductlijst();
}

int VerzendNatHypBondT::ProductID(int aLabelId, int aSoortHypotheek)
{
    if (!fLijst)
        fLijst = &programmaLijst(fLijstMelding);
    return fLijst->productID(aLabelId, aSoortHypotheek);
}

double VerzendNatHypBondT::NieuwPercentage(double aMarktwaarde) const
{
    if (aMarktwaarde <= 0)
        return 80.0;
    double hypotheek = 0;
    switch (fBerekening.SoortScenario.getValue()) {
    case ssOmzetten:
        hypotheek = fBerekening.getHypotheekbedragInclBestaand(fHuidig);
        break;
    case ssAankoopNieuwbouw:
    case ssAankoopBestaandeBouw:
    case ssOversluiten:
        hypotheek = fBerekening.getTotaleHypotheek(fHuidig);
        break;
    default:
        hypotheek = fBerekening.getHypotheekbedrag() + fHuidig.getHuidigeWoonsituatie().Koop.getTotaalBedrag();
        break;
    }
    return hypotheek / aMarktwaarde * 100.0;
}

double VerzendNatHypBondT::HuidigPercentage(const HSKoopFieldT &aKoop)
{
    if (aKoop.NHGgarantie.getValue())
        return 0.0;
    // A home without a value has no ratio; its parts take the 80 the new
    // parts take in the same case instead of ending the send.
    if (aKoop.VVW.getValue() <= 0)
        return 80.0;
    return aKoop.getTotaalBedrag() / aKoop.VVW.getValue() * 100.0;
}

void VerzendNatHypBondT::VoegNieuweLeningdelenToe(BerichtObjectT &aHypotheek, int aLabelId, double aMarktwaarde,
                                                 const QString &anHdnLeningMijType)
{
    HypConstructieItemDataT &constructie = fBerekening.HypotheekConstructie.getHypConstructie();
    const int aantal = aantalLeningdelen(constructie);
    if (aLabelId >= 1)
        aHypotheek.zetLong("banken_labelID", aLabelId);
    else
        aHypotheek.zetTekst("hdn_leningmijtype", anHdnLeningMijType);
    aHypotheek.maakLijstLeeg("leningdelen");

    const bool nhg = fBerekening.getNHG();
    const double percentage = nhg ? 0.0 : NieuwPercentage(aMarktwaarde);
    const TDateTime ingang = fBerekening.Ingangsdatum.getValue();
    for (int i = 0; i < aantal; ++i) {
        LeningdeelDataT &deel = constructie.LeningDelen.getItems(i);
        BerichtObjectT &ld = aHypotheek.voegToe("leningdelen");
        const int soort = deel.Soort.getValue();
        const int product = ProductID(aLabelId, soort);
        const QString id = fSleutel + QStringLiteral("_nl") + QString::number(i);
        ld.zetTekst("externID", id);
        ld.zetLong("productID", product);
        if (product == hypotheekbond::kOnbekendProduct)
            ld.zetLong("product_anders_aflosvorm", hypotheekbond::aflosvormCode(soort).value_or(99));
        ld.zetDecimaal("bedrag", deel.getBedrag());
        ld.zetLong("bedrag_deel_box3", qint64(std::trunc(deel.BedragBox3.getValue())));
        ld.zetDecimaal("tarief", percentage);
        if (!nhg)
            ld.zetEnumeratie("tarief_op_basis_van", QStringLiteral("MW"));
        ld.zetDecimaal("percentage", deel.Rente.getValue());
        ld.zetDecimaal("procentpunt_korting", 0);
        ld.zetDatum("rvp_ingangsdatum", ingang);
        ld.zetDatum("looptijd_begindatum", ingang);
        ld.zetLong("rvp_jaren", fBron.rvpMaanden(deel.Arrangement.getValue(), deel.RentevastPeriode.getValue(), 1) / 12);
        ld.zetLong("looptijd", deel.Looptijd.getValue());
        if (soort == 9 && deel.GemengdeVerzekeringen.getCount() > 0) {
            const GemengdeVerzekeringDataT &polis = deel.GemengdeVerzekeringen.getItems(0);
            if (!polis.GekoppeldeBestaandeVerzekering.getValue())
                VoegRekeningToe(polis, id, false);
        }
    }
}

void VerzendNatHypBondT::VoegHuidigeLeningdelenToe(BerichtObjectT &aHypotheek, int aLabelId, bool aZonderOmgezet,
                                                  bool aAlleenMeeverhuizend, HSKoopFieldT &aKoop)
{
    const double percentage = HuidigPercentage(aKoop);
    const TDateTime maandBegin = FirstDayOfMonth(Today());
    // Extends the list: parts already in it stay in front.
    aHypotheek.zetLijst("leningdelen");
    for (int k = 1; k <= 4; ++k) {
        HuidigLeningdeelT &deel = aKoop.GetLeningdeel(k);
        const KoopLeningdeelVeldenT &v = deel.velden;
        if (!(deel.getBedrag() > 0))
            continue;
        if (aZonderOmgezet ? deel.Omzetten->getValue() : aAlleenMeeverhuizend && !v.Meeverhuizen->getValue())
            continue;
        BerichtObjectT &ld = aHypotheek.voegToe("leningdelen");
        const int soort = v.SoortHypotheek->getValue();
        const int product = ProductID(aLabelId, soort);
        ld.zetTekst("externID", fSleutel + QStringLiteral("_hl") + QString::number(k));
        ld.zetLong("productID", product);
        if (product == hypotheekbond::kOnbekendProduct)
            ld.zetLong("product_anders_aflosvorm", hypotheekbond::aflosvormCode(soort).value_or(99));
        ld.zetDecimaal("bedrag", deel.getBedrag());
        ld.zetLong("bedrag_deel_box3", qint64(std::trunc(v.BedragBox3->getValue())));
        ld.zetDecimaal("tarief", percentage);
        ld.zetEnumeratie("tarief_op_basis_van", QStringLiteral("MW"));
        ld.zetDecimaal("percentage", v.Rente->getValue());
        ld.zetDecimaal("procentpunt_korting", 0);
        ld.zetLong("rvp_jaren", v.OorsprRVP->getValue() / 12);
        ld.zetDatum("rvp_ingangsdatum", AddMonths(-(v.OorsprRVP->getValue() - v.RVP->getValue()), maandBegin));
        ld.zetLong("looptijd", v.Looptijd->getValue() / 12);
        ld.zetDatum("looptijd_begindatum", v.IngangsDatum->getValue());
    }
}
