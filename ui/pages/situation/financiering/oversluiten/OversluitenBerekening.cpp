#include "ui/pages/situation/financiering/oversluiten/OversluitenBerekening.h"

#include "calculation/engine/HypInstellingen.h"
#include "calculation/kosten/Notariskosten.h"
#include "calculation/kosten/Taxatiekosten.h"
#include "calculation/maximaal/KostenHulp.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/pages/situation/financiering/SituatieNormen.h"

#include <cmath>

namespace ov = oversluiten;

const std::vector<BladVeldT> &OversluitenBerekeningT::Velden()
{
    static const std::vector<BladVeldT> velden = {
        {ov::kSchuldrestBox1},
        {ov::kSchuldrestBox3},
        {ov::kInlosBedragVerplichtingen, QStringLiteral("InlosBedragVerplichtingenNotDefault")},
        {ov::kInlosBox1Client},
        {ov::kInlosBox1Partner},
        {ov::kExtraBedragBox3},
        {ov::kVerbouwingsbedrag},
        {ov::kEnergieBesparend},
        {ov::kBedragAfkoopExPartner},
        {ov::kBedragAfkoopErfpacht},
        {ov::kOverdrachtsbelasting},
        {ov::kEigenGeld, QStringLiteral("EigengeldNotDefault")},
        {ov::kEigenWoningReserve, QStringLiteral("EigenWoningReserveNotDefault")},
        {ov::kEigenWoningReservePartner, QStringLiteral("EigenWoningReservePartnerNotDefault")},
        {ov::kNHGStortingMeeFin},
        {ov::kNHGStortingEigenGeld},
        {ov::kBoeterente},
        {ov::kNotariskostenHypotheek, QStringLiteral("NotariskostenHypotheekNotDefault")},
        {ov::kTaxatiekosten, QStringLiteral("TaxatiekostenNotDefault")},
        {ov::kOverigeFinancieringskosten},
        {ov::kBereidstellingsProvisie},
        {ov::kBorgtochtprovisieNHG, QStringLiteral("BorgtochtprovisieNHGNotDefault")},
        {ov::kKostenBouwDepot},
        {ov::kWoonAOVKoopsom},
        {ov::kAfsluitprovisie},
        {ov::kAfsluitprovisieBedrag},
        {ov::kAdviesvergoedingBox3},
        {ov::kHypothecaireInschrijving, QStringLiteral("HypothecaireinschrijvingNotDefault")},
        {ov::kVPH2Aflosvrij},
        {ov::kVPH2Rendement},
        {ov::kVPH2Looptijd},
    };
    return velden;
}

OversluitenBerekeningT::OversluitenBerekeningT(OversluitenOmgevingT anOmgeving)
    : fOmgeving(std::move(anOmgeving))
{
}

SolverBedragenT OversluitenBerekeningT::solverBedragen() const
{
    return {ov::kEigenGeld, ov::kExtraBedragBox3};
}

double OversluitenBerekeningT::GetBasiskosten(const FinancieringsBladT &b) const
{
    double basis = b.waarde(ov::kSchuldrestBox1) + b.waarde(ov::kSchuldrestBox3) + b.waarde(ov::kInlosBedragVerplichtingen) +
                   b.waarde(ov::kInlosBox1Client) + b.waarde(ov::kInlosBox1Partner) + b.waarde(ov::kExtraBedragBox3) +
                   b.waarde(ov::kVerbouwingsbedrag) + b.waarde(ov::kBedragAfkoopExPartner) +
                   b.waarde(ov::kBedragAfkoopErfpacht) + b.waarde(ov::kOverdrachtsbelasting) - b.waarde(ov::kEigenGeld) -
                   b.waarde(ov::kEigenWoningReserve) - b.waarde(ov::kEigenWoningReservePartner);
    if (keuzes.nhg)
        basis += b.waarde(ov::kNHGStortingMeeFin);
    return basis;
}

double OversluitenBerekeningT::GetFinancieringskosten(const FinancieringsBladT &b) const
{
    double kosten = b.waarde(ov::kBoeterente) + b.waarde(ov::kNotariskostenHypotheek) + b.waarde(ov::kTaxatiekosten) +
                    b.waarde(ov::kOverigeFinancieringskosten) + b.waarde(ov::kBereidstellingsProvisie);
    if (keuzes.nhg)
        kosten += b.waarde(ov::kBorgtochtprovisieNHG);
    return kosten;
}

void OversluitenBerekeningT::ZetStandaardwaarden(FinancieringsBladT &b)
{
    const HypInstellingenT *inst = fOmgeving.instellingen;
    if (!fOmgeving.hoofdkantoorDossier) {
        const bool sns = fOmgeving.huidig && fOmgeving.huidig->isSNSPersoneel();
        b.zetStandaard(ov::kTaxatiekosten, sns ? 0.0 : berekenTaxatiekosten(fOmgeving.woningwaarde, inst));
        const double inschrijving = b.waarde(ov::kHypothecaireInschrijving);
        if (keuzes.notarisService && fOmgeving.notarisServiceHypotheekakte)
            b.zetStandaard(ov::kNotariskostenHypotheek, fOmgeving.notarisServiceHypotheekakte(inschrijving));
        else
            b.zetStandaard(ov::kNotariskostenHypotheek,
                           BerekenNotariskosten(NotariskostenT::Hypotheekakte, false, false, inschrijving, inst));
    }

    double nhgKosten = 0;
    if (keuzes.nhg) {
        KostenBronnenT bronnen;
        bronnen.productDb = fOmgeving.productDb;
        bronnen.hypInstellingen = fOmgeving.instellingen;
        nhgKosten = BerekenBorgtochtprovisieNHG(
            1, hypotheekbedrag - b.waarde(ov::kNHGStortingMeeFin) - b.waarde(ov::kNHGStortingEigenGeld), bronnen);
    }
    b.zetStandaard(ov::kBorgtochtprovisieNHG, nhgKosten);

    if (fOmgeving.inProces) {
        b.zetStandaard(ov::kInlosBox1Client, fOmgeving.box1KredietenClient);
        b.zetStandaard(ov::kInlosBox1Partner, fOmgeving.box1KredietenPartner);
        if (fOmgeving.heeftInTeLossen)
            b.zetStandaard(ov::kInlosBedragVerplichtingen, fOmgeving.inTeLossenBedrag);
    }
}

void OversluitenBerekeningT::BerekenTotalen(FinancieringsBladT &b)
{
    const HypotheekBerekeningItemDataT *item = fOmgeving.berekening;
    const double basis = GetBasiskosten(b);
    b.zetUitkomst(blad::kBasis, basis);
    b.zetUitkomst(blad::kAankoop, 0);
    double totaal = basis;

    const double financiering = GetFinancieringskosten(b) + b.waarde(ov::kKostenBouwDepot);
    const double koopsommen = b.waarde(ov::kWoonAOVKoopsom) + uitvaartKoopsom + schadeKoopsom;

    // The extra borrowed to invest, on the interest-only part the adviser
    // wants; with incomplete inputs the last amount stands.
    vph2Onvolledig = false;
    const bool beleggen = item && item->ExtraLenenVoorBeleggen.getValue();
    if (keuzes.nhg || !beleggen) {
        vph2Bedrag = 0;
    } else if (!b.isLeeg(ov::kVPH2Aflosvrij) && b.waarde(ov::kVPH2Aflosvrij) >= 0 && b.waarde(ov::kVPH2Rendement) > 0 &&
               b.waarde(ov::kVPH2Looptijd) > 9 && keuzes.fondsGekozen) {
        situatie::BeleggingsExtraInvoerT in;
        in.totaal = totaal;
        in.financiering = financiering;
        in.koopsommen = koopsommen;
        in.aflossingsvrij = b.waarde(ov::kVPH2Aflosvrij);
        in.rendement = b.waarde(ov::kVPH2Rendement);
        in.looptijd = int(std::lround(b.waarde(ov::kVPH2Looptijd)));
        in.afsluitprovisie = b.waarde(ov::kAfsluitprovisie);
        vph2Bedrag = situatie::BerekenBeleggingsExtra(in).bedrag;
    } else {
        vph2Onvolledig = true;
    }
    b.zetUitkomst(ov::kExtraLenen, vph2Bedrag);
    totaal += vph2Bedrag + snsHoofdsom;

    extraLenenBedrag = extraBeleggersHypotheek > 0 ? extraBeleggersHypotheek
                       : extraFondsenMix > 0       ? extraFondsenMix
                                                   : 0.0;
    if (extraLenenBedrag > 0) {
        b.zetUitkomst(ov::kExtraLenen, extraLenenBedrag);
        totaal += extraLenenBedrag;
    }

    double uren = 0;
    double vast = 0;
    const bool edr = item && item->getScenariosVervolg().EDRfinanciering.getValue();
    if (item) {
        uren = item->Adviesvergoedingen.getTotaalUren(false, koopsommen + totaal + financiering);
        vast = item->Adviesvergoedingen.getTotaalVast(false);
    }
    b.zet(ov::kAfsluitprovisieBedrag, uren);
    totaal += uren - (edr ? item->getEDRBedragBox1() : 0.0);
    b.zet(ov::kAdviesvergoedingBox3, vast);
    totaal += vast - (edr ? item->getEDRBedragBox3() : 0.0);
    b.zetUitkomst(blad::kFinanciering, financiering + uren + vast);

    totaal += koopsommen + financiering;

    if (!laden && fOmgeving.oversluiten && fOmgeving.huidig) {
        Bewaar(b);
        ++opslagen;
        volgEigenWoningReserve(b);
    }

    if (!fAfronden) {
        hypotheekbedrag = totaal;
        return;
    }
    const BehoefteAfrondingT afronding = VerdeelAfronding(totaal);
    b.zetUitkomst(blad::kAfronding, afronding.afronding);
    b.zet(blad::kBehoefte, afronding.behoefte);
    b.zetUitkomst(blad::kTotaal, afronding.totaal);
    const double opslag = fOmgeving.inschrijvingVerhogen ? fOmgeving.inschrijvingOpslag : 0.0;
    b.zetStandaard(ov::kHypothecaireInschrijving, std::trunc(afronding.behoefte + opslag));
    hypotheekbedrag = std::trunc(afronding.totaal);
    // The registration covers at least the need.
    if (afronding.behoefte > b.waarde(ov::kHypothecaireInschrijving))
        b.zet(ov::kHypothecaireInschrijving, afronding.behoefte);
}

void OversluitenBerekeningT::volgEigenWoningReserve(FinancieringsBladT &b)
{
    // Storing worked out the reserves each person can apply; they become
    // the defaults, and the values too unless the tax situation is special.
    const FinancieringBoxverdelingT box = fOmgeving.oversluiten->berekenBoxverdeling(*fOmgeving.huidig);
    const bool vrij = fOmgeving.berekening && fOmgeving.berekening->BijzondereFiscaleSituatie.getValue();
    auto volg = [&](const QString &aNaam, double aReserve) {
        if (!vrij)
            b.zetNietStandaard(aNaam, false);
        b.zetStandaard(aNaam, aReserve);
    };
    volg(ov::kEigenWoningReserve, box.EWRGebruiktClient);
    volg(ov::kEigenWoningReservePartner, fOmgeving.huidig->heeftPartner() ? box.EWRGebruiktPartner : 0.0);
}

void OversluitenBerekeningT::Laad(FinancieringsBladT &b)
{
    OversluitenDataT &o = *fOmgeving.oversluiten;
    LaadBlad(b, o, Velden());
    keuzes.nhg = o.NHG.getValue();
    keuzes.notarisService = o.NIAnotaris.getValue();
    keuzes.fondsGekozen = !o.ING_VPH2_Fondskeuze.isNull() && o.ING_VPH2_Fondskeuze.DataEnumerationFieldT::getValue() > 0;
    schadeKoopsom = o.SchadeKoopsom.getValue();
    uitvaartKoopsom = o.UitvaartKoopsom.getValue();
}

void OversluitenBerekeningT::Bewaar(const FinancieringsBladT &b)
{
    OversluitenDataT &o = *fOmgeving.oversluiten;
    const HypotheekBerekeningItemDataT *item = fOmgeving.berekening;
    const bool vrij = item && item->BijzondereFiscaleSituatie.getValue();
    const bool reserveClient = o.EigenWoningReserveNotDefault.getValue();
    const bool reservePartner = o.EigenWoningReservePartnerNotDefault.getValue();
    BewaarBlad(b, o, Velden());
    if (vrij) {
        o.EigenWoningReserveNotDefault.setValue(reserveClient);
        o.EigenWoningReservePartnerNotDefault.setValue(reservePartner);
    }
    o.NHG.setValue(keuzes.nhg);
    o.NIAnotaris.setValue(keuzes.notarisService);
    o.SchadeKoopsom.setValue(schadeKoopsom);
    o.UitvaartKoopsom.setValue(uitvaartKoopsom);
    o.SNSextraInkomenHoofdsom.setValue(snsHoofdsom);
    o.ExtraGeleendVoorBeleggen.setValue(vph2Bedrag);
    const bool edr = item && item->getScenariosVervolg().EDRfinanciering.getValue();
    o.EDRgefinancieerdBox1.setValue(edr ? item->getEDRBedragBox1() : 0.0);
    o.EDRgefinancieerdBox3.setValue(edr ? item->getEDRBedragBox3() : 0.0);
    if (item) {
        const ScenarioSpecialDataT &s = item->ScenarioSpecialsID.getScenarioSpecial();
        o.ExtraLenenBedragBH.setValue(s.ExtraLenenBeleggersHypotheek.getValue() ? extraBeleggersHypotheek : 0.0);
        o.ExtraLenenBedragFM.setValue(s.ExtraLenenFondsenMix.getValue() ? extraFondsenMix : 0.0);
    }
}
