#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwBerekening.h"

#include "calculation/costs/Notariskosten.h"
#include "calculation/costs/Taxatiekosten.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/maximum/KostenHulp.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/BladOverzicht.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/common/SituatieRekenen.h"

#include <cmath>

using namespace aankoop;

namespace {

const HypInstellingenT &aankoopInstellingen(const AankoopOmgevingT &o)
{
    return o.instellingen ? *o.instellingen : HypInstellingenT::getInstance();
}

// The current home of one person when it counts (housing "Koopwoning").
const HSKoopFieldT *aankoopHuidigeKoop(const AankoopOmgevingT &o, bool isClient)
{
    if (!o.huidig)
        return nullptr;
    const HuidigeSituatieDataT &h = o.huidig->getHuidigeSituatie();
    const bool telt = isClient ? h.telWoningClient() : h.telWoningPartner();
    return telt ? &h.koop(isClient) : nullptr;
}

} // namespace

// The kind's own fields in the order of its object (each purchase kind has
// its own prices and costs between the rows they share).
const std::vector<BladVeldT> &AankoopBestaandeBouwBerekeningT::Velden()
{
    static const std::vector<BladVeldT> velden = {
        {kKoopsom, QStringLiteral("KoopsomNotDefault")},
        {kKoopsomRoerend},
        {kExtraBedrag, QStringLiteral("ExtraBedragNotDefault")},
        {kEigenGeld},
        {kInlosBedragVerplichtingen, QStringLiteral("InlosBedragVerplichtingenNotDefault")},
        {kEigenWoningReserve, QStringLiteral("EigenWoningReserveNotDefault")},
        {kEigenWoningReservePartner, QStringLiteral("EigenWoningReservePartnerNotDefault")},
        {kBedragAfkoopErfpacht},
        {kVerbouwingskosten},
        {kEnergieBesparend},
        {kBox3HuidigeHypotheek, QStringLiteral("Box3HuidigeHypotheekNotDefault")},
        {kInlosBox1Client},
        {kInlosBox1Partner},
        {kRestschuld, QStringLiteral("RestSchuldNotDefault")},
        {kMakelaarscourtage, QStringLiteral("MakelaarscourtageNotDefault")},
        {kOverdrachtsbelasting, QStringLiteral("OverdrachtsbelastingNotDefault")},
        {kNotariskostenLevering, QStringLiteral("NotariskostenLeveringNotDefault")},
        {kOverigeAankoopkosten},
        {kNotariskostenHypotheek, QStringLiteral("NotariskostenHypotheekNotDefault")},
        {kAfsluitprovisie},
        {kAfsluitprovisieBedrag},
        {kAdviesvergoedingBox3},
        {kTaxatiekosten, QStringLiteral("TaxatiekostenNotDefault")},
    };
    static const std::vector<BladVeldT> alle = MetKostenVelden(velden);
    return alle;
}

const std::vector<BladVeldT> &AankoopBestaandeBouwBerekeningT::KostenVelden()
{
    static const std::vector<BladVeldT> velden = {
        {kBorgtochtprovisieNHG, QStringLiteral("BorgtochtprovisieNHGNotDefault")},
        {kOverigeFinancieringskosten},
        {kWoonAOVKoopsom},
        {kHypothecaireInschrijving, QStringLiteral("HypothecaireinschrijvingNotDefault")},
        {kBereidstellingsProvisie},
        {kKostenBouwDepot},
        {kBoeteVerkoop},
        {kNHGStortingMeeFin},
        {kNHGStortingEigenGeld},
        {kVPH2Aflosvrij},
        {kVPH2Rendement},
        {kVPH2Looptijd},
    };
    return velden;
}

std::vector<BladVeldT> AankoopBestaandeBouwBerekeningT::MetKostenVelden(std::vector<BladVeldT> aVelden)
{
    const std::vector<BladVeldT> &kosten = KostenVelden();
    aVelden.insert(aVelden.end(), kosten.begin(), kosten.end());
    return aVelden;
}

AankoopBestaandeBouwBerekeningT::AankoopBestaandeBouwBerekeningT(AankoopOmgevingT anOmgeving)
    : fOmgeving(std::move(anOmgeving)), fOverdrachtNormen(OverdrachtsbelastingNormenT::uit(fOmgeving.productDb))
{
    // The own-home rate is the mortgage cost settings' (an installation may
    // set its own); the other figures are the year's law.
    fOverdrachtNormen.tariefEigenWoning = aankoopInstellingen(fOmgeving).Overdrachtsbelasting;
}

bool AankoopBestaandeBouwBerekeningT::StarterStandaard(bool isClient) const
{
    if (!fOmgeving.huidig || !fOmgeving.berekening)
        return false;
    const HuidigeSituatieDataT &h = fOmgeving.huidig->getHuidigeSituatie();
    if (!isClient && !h.heeftPartner())
        return false;
    const AnalyseAlgemeenDataT &algemeen = h.AlgemeneGegevens.getAnalyseAlgemeen();
    const DataDateFieldT &geboren =
        (isClient ? algemeen.ClientGegevens : algemeen.PartnerGegevens).GeboorteDatum;
    if (geboren.isNull())
        return false;
    // The transfer is the day the mortgage starts.
    return StartersleeftijdOpOverdracht(geboren.getValue(), fOmgeving.berekening->getIngangsdatum(),
                                        fOverdrachtNormen);
}

void AankoopBestaandeBouwBerekeningT::ZetStarterStandaard()
{
    if (keuzes.starterGekozen)
        return;
    keuzes.starterClient = StarterStandaard(true);
    keuzes.starterPartner = StarterStandaard(false);
}

OverdrachtsbelastingUitkomstT AankoopBestaandeBouwBerekeningT::BerekenOverdracht(const FinancieringsBladT &b) const
{
    const double grondslag = b.waarde(kKoopsom) - b.waarde(kKoopsomRoerend);
    const OnderpandItemDataT *pand = onderpand();
    const double marktwaarde = pand ? pand->VVW.getValue() : 0.0;
    const VerkrijgingT verkrijging =
        VerkrijgingVanBewoning(pand ? pand->Bewoning.DataEnumerationFieldT::getValue() : 0);
    const std::vector<KoperT> kopers =
        OverdrachtKopers(SituatieHeeftPartner(fOmgeving.huidig), pand, keuzes.starterClient, keuzes.starterPartner);
    return BerekenOverdrachtsbelasting(grondslag, marktwaarde, verkrijging, kopers, fOverdrachtNormen);
}

const OnderpandItemDataT *AankoopBestaandeBouwBerekeningT::onderpand() const
{
    if (!fOmgeving.berekening)
        return nullptr;
    return fOmgeving.berekening->getScenariosVervolg().LinkedOnderpand.getOnderpandItem();
}

bool AankoopBestaandeBouwBerekeningT::starterslening() const
{
    return fOmgeving.berekening && fOmgeving.berekening->getScenariosVervolg().Starterslening.getValue();
}

double AankoopBestaandeBouwBerekeningT::startersleningBedrag() const
{
    return starterslening() ? fOmgeving.berekening->getScenariosVervolg().StartersleningBedrag.getValue() : 0.0;
}

double AankoopBestaandeBouwBerekeningT::startersleningNetto() const
{
    return starterslening() ? fOmgeving.berekening->getScenariosVervolg().getStartersleningCorrectie() : 0.0;
}

double AankoopBestaandeBouwBerekeningT::GetBasiskosten(const FinancieringsBladT &b) const
{
    double basis = b.waarde(kKoopsom) + b.waarde(kInlosBedragVerplichtingen) + b.waarde(kInlosBox1Client) +
                   b.waarde(kInlosBox1Partner) + b.waarde(kExtraBedrag) - b.waarde(kEigenGeld) -
                   b.waarde(kEigenWoningReserve) - b.waarde(kEigenWoningReservePartner) + b.waarde(kRestschuld) +
                   b.waarde(kBedragAfkoopErfpacht) + b.waarde(kBox3HuidigeHypotheek) + b.waarde(kVerbouwingskosten);
    if (keuzes.nhg)
        basis += b.waarde(kNHGStortingMeeFin);
    return basis;
}

void AankoopBestaandeBouwBerekeningT::ZetStandaardwaarden(FinancieringsBladT &b)
{
    const HypInstellingenT &inst = aankoopInstellingen(fOmgeving);
    const double koopsom = b.waarde(kKoopsom);
    const double inschrijving = b.waarde(kHypothecaireInschrijving);
    if (!fOmgeving.alleenLezen) {
        if (keuzes.notarisService && fOmgeving.notarisService) {
            const auto [hypotheek, levering] =
                fOmgeving.notarisService(true, inschrijving, koopsom, keuzes.gedeeldPerceel);
            b.zetStandaard(kNotariskostenLevering, levering);
            b.zetStandaard(kNotariskostenHypotheek, hypotheek);
        } else {
            b.zetStandaard(kNotariskostenHypotheek,
                           BerekenNotariskosten(NotariskostenT::Hypotheekakte, keuzes.gedeeldPerceel,
                                                keuzes.aktesOpEenDag, inschrijving, &inst));
            b.zetStandaard(kNotariskostenLevering,
                           BerekenNotariskosten(NotariskostenT::Leveringsakte, keuzes.gedeeldPerceel,
                                                keuzes.aktesOpEenDag, koopsom, &inst));
        }
        const bool sns = fOmgeving.huidig && fOmgeving.huidig->isSNSPersoneel();
        b.zetStandaard(kTaxatiekosten, sns ? 0.0 : berekenTaxatiekosten(koopsom, &inst));
        b.zetStandaard(kMakelaarscourtage, 0.0);
    }

    if (keuzes.von) {
        overdracht = {};
        b.zetNietStandaard(kOverdrachtsbelasting, false);
        b.zetStandaard(kOverdrachtsbelasting, 0.0);
    } else {
        overdracht = BerekenOverdracht(b);
        b.zetStandaard(kOverdrachtsbelasting, overdracht.bedrag);
    }

    double nhgKosten = 0;
    if (keuzes.nhg) {
        double bedrag = financieringsbehoefte - b.waarde(kNHGStortingMeeFin) - b.waarde(kNHGStortingEigenGeld);
        if (heeftMeeverhuisdeHypotheek) {
            const HSKoopFieldT *koop = aankoopHuidigeKoop(fOmgeving, true);
            if (!koop || !koop->NHGgarantie.getValue())
                bedrag += meeverhuisdBedrag;
        }
        KostenBronnenT bronnen;
        bronnen.productDb = fOmgeving.productDb;
        bronnen.hypInstellingen = fOmgeving.instellingen;
        nhgKosten = BerekenBorgtochtprovisieNHG(1, bedrag, bronnen);
    }
    b.zetStandaard(kBorgtochtprovisieNHG, nhgKosten);

    situatie::ZetInlosStandaarden(b, fOmgeving);
}

void AankoopBestaandeBouwBerekeningT::BerekenTotalen(FinancieringsBladT &b)
{
    const HypotheekBerekeningItemDataT *item = fOmgeving.berekening;
    const double basis = GetBasiskosten(b);
    b.zetUitkomst(blad::kBasis, basis);

    double aankoopkosten = b.waarde(kOverigeAankoopkosten);
    if (!keuzes.von)
        aankoopkosten += b.waarde(kMakelaarscourtage) + b.waarde(kOverdrachtsbelasting) +
                         b.waarde(kNotariskostenLevering);
    b.zetUitkomst(blad::kAankoop, aankoopkosten);
    double totaal = basis + aankoopkosten;

    double financiering = b.waarde(kNotariskostenHypotheek) + b.waarde(kBereidstellingsProvisie) +
                          (keuzes.nhg ? b.waarde(kBorgtochtprovisieNHG) : 0.0) +
                          b.waarde(kOverigeFinancieringskosten) + b.waarde(kTaxatiekosten) +
                          b.waarde(kWoonAOVKoopsom) + b.waarde(kKostenBouwDepot) + b.waarde(kBoeteVerkoop);

    const OnderpandItemDataT *pand = onderpand();
    bankgarantie = pand && pand->Bankgarantie.getValue() ? pand->Bankgarantiekosten.getValue() : 0.0;
    b.zetUitkomst(kBankgarantie, bankgarantie);
    totaal += bankgarantie;

    vph2Bedrag = 0;
    totaal += situatie::NeemExtraLenenOp(b, *this);

    if (heeftMeeverhuisdeHypotheek)
        totaal -= meeverhuisdBedrag;

    const double koopsommen = uitvaartKoopsom + schadeKoopsom;
    // The fee EDR Works finances is not borrowed: both its parts leave the
    // base of the percentage fees before they are computed, as on the
    // new-build page and in the documents' fee lines.
    if (item)
        totaal -= item->getEDRBedragBox1() + item->getEDRBedragBox3();
    double vast = 0;
    double uren = 0;
    if (item) {
        vast = item->Adviesvergoedingen.getTotaalVast(true);
        uren = item->Adviesvergoedingen.getTotaalUren(true, totaal + vast + financiering + koopsommen);
    }
    b.zet(kAdviesvergoedingBox3, vast);
    b.zet(kAfsluitprovisieBedrag, uren);
    totaal += vast;
    totaal += uren;

    const bool beleggen = item && item->ExtraLenenVoorBeleggen.getValue();
    if (!keuzes.nhg && beleggen && b.waarde(kVPH2Aflosvrij) >= 0 && b.waarde(kVPH2Rendement) > 0 &&
        b.waarde(kVPH2Looptijd) >= 10 && keuzes.fondsGekozen) {
        const situatie::BeleggingsExtraT extra = situatie::BeleggingsExtraVanBlad(b, totaal, financiering, koopsommen);
        b.zet(kAfsluitprovisieBedrag, uren + extra.provisie);
        vph2Bedrag = extra.bedrag;
        financiering += extra.provisie;
    }

    b.zetUitkomst(blad::kFinanciering, financiering + uren + vast);

    // The need to the cent, its rounding and the registration are the
    // financing summary's, over the object as this sheet stores it.
    const FinancieringsOverzichtT overzicht = Overzicht(b);
    const double netto = overzicht.hypotheek + overzicht.afronding;
    double inschrijving = netto + (heeftMeeverhuisdeHypotheek ? meeverhuisdBedrag : 0.0) + startersleningBedrag();
    if (fOmgeving.inschrijvingVerhogen)
        inschrijving += fOmgeving.inschrijvingOpslag;
    b.zetStandaard(kHypothecaireInschrijving, std::trunc(inschrijving));

    financieringsbehoefte = situatie::RondBehoefteAf(b, netto, startersleningBedrag());

    if (!laden && fOmgeving.aankoop && fOmgeving.huidig) {
        Bewaar(b);
        ++opslagen;
        volgEigenWoningReserve(b);
    }
}

void AankoopBestaandeBouwBerekeningT::volgEigenWoningReserve(FinancieringsBladT &b)
{
    // The box computation of the stored object gives each person's reserve
    // applied and the shortfall a negative reserve leaves, which is financed
    // as residual debt.
    const FinancieringBoxverdelingT box = fOmgeving.aankoop->berekenBoxverdeling(*fOmgeving.huidig);
    const bool vrij = fOmgeving.berekening && fOmgeving.berekening->BijzondereFiscaleSituatie.getValue();
    const bool partner = fOmgeving.huidig->heeftPartner();
    double restschuld = 0;
    auto volg = [&](const QString &aNaam, double aBeschikbaar, double aTekort) {
        double standaard = 0;
        if (aTekort < 0)
            restschuld += -aTekort;
        else if (aBeschikbaar != 0)
            standaard = aBeschikbaar;
        if (vrij) {
            b.zetStandaard(aNaam, standaard);
        } else {
            b.zetNietStandaard(aNaam, false);
            b.zetStandaard(aNaam, standaard);
        }
    };
    volg(kEigenWoningReserve, box.EWRGebruiktClient, box.EWRTekortClient);
    if (partner)
        volg(kEigenWoningReservePartner, box.EWRGebruiktPartner, box.EWRTekortPartner);
    b.zetStandaard(kRestschuld, restschuld);
}

void AankoopBestaandeBouwBerekeningT::Laad(FinancieringsBladT &b)
{
    BestaandeBouwDataT &a = *fOmgeving.aankoop;
    LaadBlad(b, a, Velden());
    keuzes.nhg = a.NHG.getValue();
    keuzes.von = a.Koopvoorwaarde.DataEnumerationFieldT::getValue() == 1;
    keuzes.gedeeldPerceel = a.GedeeldPerceel.getValue();
    keuzes.aktesOpEenDag = a.AktesOpEenDag.getValue();
    keuzes.notarisService = a.NIAnotaris.getValue();
    keuzes.fondsGekozen = !a.ING_VPH2_Fondskeuze.isNull() && a.ING_VPH2_Fondskeuze.DataEnumerationFieldT::getValue() > 0;
    keuzes.starterGekozen = a.StartersvrijstellingNotDefault.getValue();
    keuzes.starterClient = a.StartersvrijstellingClient.getValue();
    keuzes.starterPartner = a.StartersvrijstellingPartner.getValue();
    ZetStarterStandaard();
    schadeKoopsom = a.SchadeKoopsom.getValue();
    uitvaartKoopsom = a.UitvaartKoopsom.getValue();
}

void AankoopBestaandeBouwBerekeningT::Bewaar(const FinancieringsBladT &b)
{
    VulObject(b, *fOmgeving.aankoop);
}

FinancieringsOverzichtT AankoopBestaandeBouwBerekeningT::Overzicht(const FinancieringsBladT &b) const
{
    return BladOverzicht<BestaandeBouwDataT>(fOmgeving.aankoop, [&](BestaandeBouwDataT &k) { VulObject(b, k); });
}

void AankoopBestaandeBouwBerekeningT::VulObject(const FinancieringsBladT &b, BestaandeBouwDataT &a) const
{
    const HypotheekBerekeningItemDataT *item = fOmgeving.berekening;
    a.SchadeKoopsom.setValue(schadeKoopsom);
    a.UitvaartKoopsom.setValue(uitvaartKoopsom);
    const bool vrij = item && item->BijzondereFiscaleSituatie.getValue();
    const bool reserveClient = a.EigenWoningReserveNotDefault.getValue();
    const bool reservePartner = a.EigenWoningReservePartnerNotDefault.getValue();
    BewaarBlad(b, a, Velden());
    if (vrij) {
        // The reserves stay as the adviser set them.
        a.EigenWoningReserveNotDefault.setValue(reserveClient);
        a.EigenWoningReservePartnerNotDefault.setValue(reservePartner);
    }
    a.NHG.setValue(keuzes.nhg);
    a.Koopvoorwaarde.DataEnumerationFieldT::setValue(keuzes.von ? 1 : 0);
    a.GedeeldPerceel.setValue(keuzes.gedeeldPerceel);
    a.AktesOpEenDag.setValue(keuzes.aktesOpEenDag);
    a.NIAnotaris.setValue(keuzes.notarisService);
    a.StartersvrijstellingNotDefault.setValue(keuzes.starterGekozen);
    a.StartersvrijstellingClient.setValue(keuzes.starterClient);
    a.StartersvrijstellingPartner.setValue(keuzes.starterPartner);
    // The stored loan takes the starter loan off as the sheet does; without
    // it the loan of the messages and documents kept the starter loan's part.
    a.BedragStarterslening.setValue(startersleningBedrag());

    if (heeftMeeverhuisdeHypotheek && item && fOmgeving.huidig) {
        a.MeeverhuisdBox1.setValue(item->getMeeverhuisBedrag(fOmgeving.huidig->getHuidigeSituatie(), true));
        a.MeeverhuisdBox3.setValue(item->getMeeverhuisBedrag(fOmgeving.huidig->getHuidigeSituatie(), false));
    } else {
        a.MeeverhuisdBox1.setValue(0.0);
        a.MeeverhuisdBox3.setValue(0.0);
    }
    if (item && item->getScenariosVervolg().EDRfinanciering.getValue()) {
        a.EDRgefinancieerdBox1.setValue(item->getEDRBedragBox1());
        a.EDRgefinancieerdBox3.setValue(item->getEDRBedragBox3());
    } else {
        a.EDRgefinancieerdBox1.setValue(0.0);
        a.EDRgefinancieerdBox3.setValue(0.0);
    }
    a.ExtraGeleendVoorBeleggen.setValue(vph2Bedrag);
    a.KostenBankgarantie.setValue(bankgarantie);
    if (item) {
        const ScenarioSpecialDataT &s = item->ScenarioSpecialsID.getScenarioSpecial();
        a.ExtraLenenBedragBH.setValue(s.ExtraLenenBeleggersHypotheek.getValue() ? extraBeleggersHypotheek : 0.0);
        a.ExtraLenenBedragFM.setValue(s.ExtraLenenFondsenMix.getValue() ? extraFondsenMix : 0.0);
    }
    // The values after renovation: an empty one, or all four without a
    // renovation, come from the home bought. Left empty without a
    // renovation they gave the lenders' checks no forced-sale value, and
    // every maximum stopped on the unusable collateral.
    const OnderpandItemDataT *pand = onderpand();
    if (pand) {
        const bool geenVerbouwing = !(a.Verbouwingskosten.getValue() > 0);
        const struct
        {
            DataFloatFieldT &na;
            const DataFloatFieldT &van;
        } naVerbouwing[] = {{a.WOZWaardeNaVerbouwing, pand->WOZwaarde},
                            {a.EWWaardeNaVerbouwing, pand->Executiewaarde},
                            {a.OZBWaardeNaVerbouwing, pand->OZB},
                            {a.VOVWaardeNaVerbouwing, pand->VVW}};
        for (const auto &n : naVerbouwing)
            if (geenVerbouwing || n.na.isNull() || n.na.getValue() == 0)
                n.na.setValue(n.van.getValue());
    }
}
