#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwBerekening.h"

#include "calculation/costs/Notariskosten.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/maximum/KostenHulp.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/BladOverzicht.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/common/SituatieRekenen.h"

#include <algorithm>
#include <cmath>

using namespace aankoop;
using namespace nieuwbouw;

namespace {

// The interest loss counts in the estimated forced-sale value only up to
// this share of the purchase price.
constexpr double kRenteverliesAandeelExecutiewaarde = 0.03;

const HypInstellingenT &nieuwbouwInstellingen(const AankoopOmgevingT &o)
{
    return o.instellingen ? *o.instellingen : HypInstellingenT::getInstance();
}

} // namespace

// The kind's own fields in the order of its object (each purchase kind has
// its own prices and costs between the rows they share).
const std::vector<BladVeldT> &AankoopNieuwbouwBerekeningT::Velden()
{
    static const std::vector<BladVeldT> velden = {
        {kAanneemsom, QStringLiteral("AanneemsomNotDefault")},
        {kMeerwerk},
        {kVolumeMeerwerk},
        {kRenteverlies, QStringLiteral("RenteverliesNotDefault")},
        {kExtraBedrag, QStringLiteral("ExtraBedragNotDefault")},
        {kEigenGeld},
        {kInlosBedragVerplichtingen, QStringLiteral("InlosBedragVerplichtingenNotDefault")},
        {kEigenWoningReserve, QStringLiteral("EigenWoningReserveNotDefault")},
        {kEigenWoningReservePartner, QStringLiteral("EigenWoningReservePartnerNotDefault")},
        {kBedragAfkoopErfpacht},
        {kEnergieBesparend},
        {kBox3HuidigeHypotheek, QStringLiteral("Box3HuidigeHypotheekNotDefault")},
        {kInlosBox1Client},
        {kInlosBox1Partner},
        {kRestschuld, QStringLiteral("RestSchuldNotDefault")},
        {kMakelaarscourtage, QStringLiteral("MakelaarscourtageNotDefault")},
        {kNotariskostenLevering, QStringLiteral("NotariskostenLeveringNotDefault")},
        {kOverigeAankoopkosten},
        {kNotariskostenHypotheek, QStringLiteral("NotariskostenHypotheekNotDefault")},
        {kAfsluitprovisie},
        {kAfsluitprovisieBedrag},
        {kAdviesvergoedingBox3},
    };
    static const std::vector<BladVeldT> alle = AankoopBestaandeBouwBerekeningT::MetKostenVelden(velden);
    return alle;
}

AankoopNieuwbouwBerekeningT::AankoopNieuwbouwBerekeningT(NieuwbouwDataT *aNieuwbouw, AankoopOmgevingT anOmgeving)
    : fNieuwbouw(aNieuwbouw), fOmgeving(std::move(anOmgeving))
{
}

const OnderpandItemDataT *AankoopNieuwbouwBerekeningT::onderpand() const
{
    if (!fOmgeving.berekening)
        return nullptr;
    return fOmgeving.berekening->getScenariosVervolg().LinkedOnderpand.getOnderpandItem();
}

bool AankoopNieuwbouwBerekeningT::starterslening() const
{
    return fOmgeving.berekening && fOmgeving.berekening->getScenariosVervolg().Starterslening.getValue();
}

double AankoopNieuwbouwBerekeningT::startersleningBedrag() const
{
    if (!starterslening())
        return 0.0;
    return fOmgeving.berekening->getScenariosVervolg().StartersleningBedrag.getValue();
}

double AankoopNieuwbouwBerekeningT::startersleningNetto() const
{
    if (!starterslening())
        return 0.0;
    return fOmgeving.berekening->getScenariosVervolg().getStartersleningCorrectie();
}

double AankoopNieuwbouwBerekeningT::GetBasiskosten(const FinancieringsBladT &b) const
{
    double basis = b.waarde(kAanneemsom) + b.waarde(kInlosBedragVerplichtingen) + b.waarde(kInlosBox1Client) +
                   b.waarde(kInlosBox1Partner) + b.waarde(kExtraBedrag) + b.waarde(kMeerwerk) +
                   b.waarde(kVolumeMeerwerk) + b.waarde(kBox3HuidigeHypotheek) + b.waarde(kRestschuld) -
                   b.waarde(kEigenGeld) + b.waarde(kBedragAfkoopErfpacht) - b.waarde(kEigenWoningReserve) -
                   b.waarde(kEigenWoningReservePartner);
    if (keuzes.nhg)
        basis += b.waarde(kNHGStortingMeeFin);
    return basis;
}

NHGGrensUitkomstT AankoopNieuwbouwBerekeningT::NHGGrenzen(const FinancieringsBladT &b, const NHGGrenzenT &aGrenzen) const
{
    NHGGrensInvoerT in;
    in.lening = financieringsbehoefte + startersleningBedrag() - b.waarde(kRestschuld) +
                (heeftMeeverhuisdeHypotheek ? meeverhuisdBedrag : 0.0);
    // The value the model gives once the sheet is stored; the sheet's own
    // sum before that.
    const double waarde = b.waarde(kAanneemsom) + b.waarde(kMeerwerk) + b.waarde(kVolumeMeerwerk);
    in.marktwaarde = fOmgeving.berekening && fOmgeving.huidig && !laden
                         ? fOmgeving.berekening->getMarktwaarde(*fOmgeving.huidig)
                         : waarde;
    in.energieBesteed = b.waarde(kEnergieBesparend);
    in.woningkosten = waarde + b.waarde(kBedragAfkoopErfpacht);
    in.woningkostenUitleg = QStringLiteral("de aanneemsom met het meerwerk en de afkoop van erfpacht");
    return ToetsNHGGrenzen(in, aGrenzen);
}

double AankoopNieuwbouwBerekeningT::GetGeschatteExecutiewaarde(const FinancieringsBladT &b) const
{
    double waarde = b.waarde(kOverigeAankoopkosten) + b.waarde(kOverigeFinancieringskosten) +
                    b.waarde(kNotariskostenHypotheek) + b.waarde(kAfsluitprovisieBedrag);
    if (!keuzes.von)
        waarde += b.waarde(kMakelaarscourtage) + b.waarde(kNotariskostenLevering);
    const double koopsom = b.waarde(kAanneemsom);
    waarde += koopsom + b.waarde(kMeerwerk);
    return waarde + std::min(b.waarde(kRenteverlies), kRenteverliesAandeelExecutiewaarde * koopsom);
}

void AankoopNieuwbouwBerekeningT::MaximaalAflossingsvrij(FinancieringsBladT &b) const
{
    b.zet(kVPH2Aflosvrij, GetGeschatteExecutiewaarde(b) *
                              situatie::Waarde(situatie::ExecutiewaardeAflossingsvrij, fOmgeving.productDb) / 100);
}

void AankoopNieuwbouwBerekeningT::VeldVerlaten(FinancieringsBladT &b, const QString &aNaam)
{
    // Own money and the extra box-3 amount exclude each other.
    if (aNaam == kEigenGeld && b.waarde(kEigenGeld) > 0)
        b.zet(kExtraBedrag, 0.0);
    else if (aNaam == kExtraBedrag && b.waarde(kExtraBedrag) > 0)
        b.zet(kEigenGeld, 0.0);
}

void AankoopNieuwbouwBerekeningT::ZetStandaardwaarden(FinancieringsBladT &b)
{
    const HypInstellingenT &inst = nieuwbouwInstellingen(fOmgeving);
    const double koopsom = b.waarde(kAanneemsom);
    const double inschrijving = b.waarde(kHypothecaireInschrijving);
    const KostenBronnenT bronnen = kostenBronnen();
    if (!hoofdkantoor) {
        b.zetStandaard(kMakelaarscourtage, 0.0);
        if (keuzes.notarisService && fOmgeving.notarisService) {
            const auto [hypotheek, levering] =
                fOmgeving.notarisService(true, inschrijving, koopsom, keuzes.gedeeldPerceel);
            b.zetStandaard(kNotariskostenLevering, levering);
            b.zetStandaard(kNotariskostenHypotheek, hypotheek);
        } else {
            b.zetStandaard(kNotariskostenLevering,
                           keuzes.von ? 0.0
                                      : BerekenNotariskosten(NotariskostenT::Leveringsakte, keuzes.gedeeldPerceel,
                                                             keuzes.aktesOpEenDag, koopsom, &inst));
            b.zetStandaard(kNotariskostenHypotheek,
                           BerekenNotariskosten(NotariskostenT::Hypotheekakte, keuzes.gedeeldPerceel,
                                                keuzes.aktesOpEenDag, inschrijving, &inst));
        }
        double nhgKosten = 0;
        if (keuzes.nhg) {
            double bedrag =
                financieringsbehoefte - b.waarde(kNHGStortingMeeFin) - b.waarde(kNHGStortingEigenGeld);
            if (heeftMeeverhuisdeHypotheek && fOmgeving.huidig) {
                const HSKoopFieldT &koop = fOmgeving.huidig->getHuidigeSituatie().koop(true);
                if (!koop.NHGgarantie.getValue())
                    bedrag += meeverhuisdBedrag;
            }
            nhgKosten = BerekenBorgtochtprovisieNHG(1, bedrag, bronnen);
        }
        b.zetStandaard(kBorgtochtprovisieNHG, nhgKosten);
    }

    b.zetStandaard(kRenteverlies, Bouwrente(b).schatting);

    situatie::ZetInlosStandaarden(b, fOmgeving);
}

KostenBronnenT AankoopNieuwbouwBerekeningT::kostenBronnen() const
{
    KostenBronnenT bronnen;
    bronnen.productDb = fOmgeving.productDb;
    bronnen.hypInstellingen = fOmgeving.instellingen;
    return bronnen;
}

BouwrenteGrondslagT AankoopNieuwbouwBerekeningT::Bouwrente(const FinancieringsBladT &b) const
{
    const KostenBronnenT bronnen = kostenBronnen();
    BouwrenteGrondslagT g;
    g.percentage = PercentageRenteverlies(bronnen);
    g.grondslag = b.waarde(kAanneemsom) + b.waarde(kMeerwerk) + b.waarde(kVolumeMeerwerk);
    g.schatting = BerekenRenteverlies(g.grondslag, bronnen);
    g.bedrag = b.waarde(kRenteverlies);
    g.doorAdviseur = b.nietStandaard(kRenteverlies) && g.bedrag != g.schatting;
    if (fOmgeving.berekening)
        g.ingang = fOmgeving.berekening->getIngangsdatum();
    if (const OnderpandItemDataT *pand = onderpand(); pand && !pand->Opleverdatum.isNull())
        g.oplevering = pand->Opleverdatum.getValue();
    return g;
}

void AankoopNieuwbouwBerekeningT::BerekenTotalen(FinancieringsBladT &b)
{
    const HypotheekBerekeningItemDataT *item = fOmgeving.berekening;
    const double basis = GetBasiskosten(b);
    b.zetUitkomst(blad::kBasis, basis);
    double totaal = basis;

    double aankoopkosten = b.waarde(kOverigeAankoopkosten);
    if (!keuzes.von)
        aankoopkosten += b.waarde(kMakelaarscourtage) + b.waarde(kNotariskostenLevering);
    b.zetUitkomst(blad::kAankoop, aankoopkosten);
    totaal += aankoopkosten + b.waarde(kBoeteVerkoop);

    double financiering = b.waarde(kNotariskostenHypotheek) + b.waarde(kBereidstellingsProvisie) +
                          (keuzes.nhg ? b.waarde(kBorgtochtprovisieNHG) : 0.0) +
                          b.waarde(kOverigeFinancieringskosten) + b.waarde(kRenteverlies) +
                          b.waarde(kWoonAOVKoopsom) + b.waarde(kKostenBouwDepot);

    vph2Bedrag = 0;
    totaal += situatie::NeemExtraLenenOp(b, *this);

    const OnderpandItemDataT *pand = onderpand();
    bankgarantie = pand && pand->Bankgarantie.getValue() ? pand->Bankgarantiekosten.getValue() : 0.0;
    b.zetUitkomst(kBankgarantie, bankgarantie);
    totaal += bankgarantie;

    if (heeftMeeverhuisdeHypotheek)
        totaal -= meeverhuisdBedrag;

    const bool edr = item && item->getScenariosVervolg().EDRfinanciering.getValue();
    const double koopsommen = uitvaartKoopsom + schadeKoopsom;
    const double vast = item ? item->Adviesvergoedingen.getTotaalVast(false) : 0.0;
    b.zet(kAdviesvergoedingBox3, vast);
    totaal += vast;
    // The fee EDR Works finances is not borrowed: both its parts leave the
    // base of the percentage fees before they are computed.
    if (edr)
        totaal -= item->getEDRBedragBox3() + item->getEDRBedragBox1();
    const double uren =
        item ? item->Adviesvergoedingen.getTotaalUren(true, financiering + totaal + koopsommen) : 0.0;
    b.zet(kAfsluitprovisieBedrag, uren);
    totaal += uren;

    const bool beleggen = item && item->ExtraLenenVoorBeleggen.getValue();
    if (!keuzes.nhg && beleggen && !b.isLeeg(kVPH2Aflosvrij) && b.waarde(kVPH2Aflosvrij) >= 0 &&
        b.waarde(kVPH2Rendement) > 0 && b.waarde(kVPH2Looptijd) >= 10 && keuzes.fondsGekozen) {
        if (maximaalAflossingsvrij)
            MaximaalAflossingsvrij(b);
        const situatie::BeleggingsExtraT extra = situatie::BeleggingsExtraVanBlad(b, totaal, financiering, koopsommen);
        b.zet(kAfsluitprovisieBedrag, uren + extra.provisie);
        vph2Bedrag = extra.bedrag;
        financiering += extra.provisie;
    }

    b.zetUitkomst(blad::kFinanciering, b.waarde(kBoeteVerkoop) + financiering + bankgarantie + uren + vast);
    // The need to the cent, its rounding and the registration are the
    // financing summary's, over the object as this sheet stores it.
    const FinancieringsOverzichtT overzicht = Overzicht(b);
    const double behoefte = overzicht.hypotheek + overzicht.afronding;
    ongerondeBehoefte = behoefte;

    financieringsbehoefte = situatie::RondBehoefteAf(b, behoefte, startersleningBedrag());

    double inschrijving = behoefte + startersleningBedrag() + (heeftMeeverhuisdeHypotheek ? meeverhuisdBedrag : 0.0);
    if (fOmgeving.inschrijvingVerhogen)
        inschrijving += fOmgeving.inschrijvingOpslag;
    b.zetStandaard(kHypothecaireInschrijving, std::trunc(inschrijving));

    if (!laden && fNieuwbouw && fOmgeving.huidig) {
        Bewaar(b);
        ++opslagen;
        volgEigenWoningReserve(b);
    }
}

void AankoopNieuwbouwBerekeningT::volgEigenWoningReserve(FinancieringsBladT &b)
{
    // The box computation of the stored object gives each person's reserve
    // and the negative equity of selling the present home, which is
    // financed as residual debt.
    const FinancieringBoxverdelingT box = fNieuwbouw->berekenBoxverdeling(*fOmgeving.huidig);
    const bool vrij = fOmgeving.berekening && fOmgeving.berekening->BijzondereFiscaleSituatie.getValue();
    const OnderpandItemDataT *pand = onderpand();
    const double eigendom = pand && !pand->Eigendomspercentage.isNull() ? pand->Eigendomspercentage.getValue() : 100.0;
    double restschuld = 0;
    auto volg = [&](const QString &aNaam, double aReserve, double aTekort, std::optional<double> aGrens) {
        if (aReserve != 0) {
            b.zetStandaard(aNaam, aGrens ? std::min(aReserve, *aGrens) : aReserve);
            if (!vrij)
                b.zet(aNaam, aReserve);
        } else if (aTekort < 0) {
            b.zetStandaard(aNaam, 0.0);
            restschuld -= aTekort;
        } else {
            b.zetStandaard(aNaam, 0.0);
            if (!vrij)
                b.zet(aNaam, 0.0);
        }
    };
    volg(kEigenWoningReserve, box.EWRGebruiktClient, box.EWRTekortClient,
         (financieringsbehoefte - box.BedragBox3) * eigendom / 100);
    if (fOmgeving.huidig->heeftPartner())
        volg(kEigenWoningReservePartner, box.EWRGebruiktPartner, box.EWRTekortPartner, std::nullopt);
    b.zetStandaard(kRestschuld, restschuld);
}

void AankoopNieuwbouwBerekeningT::Laad(FinancieringsBladT &b)
{
    NieuwbouwDataT &n = *fNieuwbouw;
    LaadBlad(b, n, Velden());
    keuzes.nhg = n.NHG.getValue();
    keuzes.von = n.Koopvoorwaarde.DataEnumerationFieldT::getValue() == 1;
    keuzes.gedeeldPerceel = n.GedeeldPerceel.getValue();
    keuzes.aktesOpEenDag = n.AktesOpEenDag.getValue();
    keuzes.notarisService = n.NIAnotaris.getValue();
    keuzes.fondsGekozen = !n.ING_VPH2_Fondskeuze.isNull() && n.ING_VPH2_Fondskeuze.DataEnumerationFieldT::getValue() > 0;
    maximaalAflossingsvrij = n.ING_VPH2_75EWaan.getValue();
    schadeKoopsom = n.SchadeKoopsom.getValue();
    uitvaartKoopsom = n.UitvaartKoopsom.getValue();
}

void AankoopNieuwbouwBerekeningT::Bewaar(const FinancieringsBladT &b)
{
    VulObject(b, *fNieuwbouw);
}

FinancieringsOverzichtT AankoopNieuwbouwBerekeningT::Overzicht(const FinancieringsBladT &b) const
{
    return BladOverzicht<NieuwbouwDataT>(fNieuwbouw, [&](NieuwbouwDataT &k) { VulObject(b, k); });
}

void AankoopNieuwbouwBerekeningT::VulObject(const FinancieringsBladT &b, NieuwbouwDataT &n) const
{
    const HypotheekBerekeningItemDataT *item = fOmgeving.berekening;
    n.SchadeKoopsom.setValue(schadeKoopsom);
    n.UitvaartKoopsom.setValue(uitvaartKoopsom);
    BewaarBlad(b, n, Velden());
    n.NHG.setValue(keuzes.nhg);
    n.Koopvoorwaarde.DataEnumerationFieldT::setValue(keuzes.von ? 1 : 0);
    n.GedeeldPerceel.setValue(keuzes.gedeeldPerceel);
    n.AktesOpEenDag.setValue(keuzes.aktesOpEenDag);
    n.NIAnotaris.setValue(keuzes.notarisService);
    n.ING_VPH2_75EWaan.setValue(maximaalAflossingsvrij);
    n.BedragStarterslening.setValue(startersleningBedrag());

    if (heeftMeeverhuisdeHypotheek && item && fOmgeving.huidig) {
        n.MeeverhuisdBox1.setValue(item->getMeeverhuisBedrag(fOmgeving.huidig->getHuidigeSituatie(), true));
        n.MeeverhuisdBox3.setValue(item->getMeeverhuisBedrag(fOmgeving.huidig->getHuidigeSituatie(), false));
    } else {
        n.MeeverhuisdBox1.setValue(0.0);
        n.MeeverhuisdBox3.setValue(0.0);
    }
    const bool edr = item && item->getScenariosVervolg().EDRfinanciering.getValue();
    n.EDRgefinancieerdBox1.setValue(edr ? item->getEDRBedragBox1() : 0.0);
    n.EDRgefinancieerdBox3.setValue(edr ? item->getEDRBedragBox3() : 0.0);
    n.ExtraGeleendVoorBeleggen.setValue(vph2Bedrag);
    n.KostenBankgarantie.setValue(bankgarantie);
    if (item) {
        const ScenarioSpecialDataT &s = item->ScenarioSpecialsID.getScenarioSpecial();
        n.ExtraLenenBedragBH.setValue(s.ExtraLenenBeleggersHypotheek.getValue() ? extraBeleggersHypotheek : 0.0);
        n.ExtraLenenBedragFM.setValue(s.ExtraLenenFondsenMix.getValue() ? extraFondsenMix : 0.0);
    }
}
