// The line tables of the five kinds of financing specification and the
// dispatch on the kind of calculation.

#include "reports/generator/advice/FinancieringsSpecificatie.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "reports/generator/advice/FinancieringsSpecificatieRegels.h"
#include "reports/generator/advice/InventarisatieSecties.h"

namespace financieringsspecificatie {

namespace {

constexpr int kFstVet = AbstactLineT::kBold;
constexpr int kFstOnderstreept = AbstactLineT::kUnderline;

using RS = RegelSoortT;
using BV = BedragVormT;

// ---- What every kind reads alike

template <class F> double fstHypotheek(const KostenBronT<F> &b)
{
    return b.item.getHypotheekbedrag();
}

template <class F> double fstBox3(const KostenBronT<F> &b)
{
    return b.item.getBedragBox3(b.situatie, false);
}

template <class F> double fstBox1(const KostenBronT<F> &b)
{
    return fstHypotheek(b) - fstBox3(b);
}

template <class F> bool fstMetNHG(const KostenBronT<F> &b) { return b.f.NHG.getValue(); }
template <class F> bool fstZonderNHG(const KostenBronT<F> &b) { return !b.f.NHG.getValue(); }
template <class F> bool fstKostenKoper(const KostenBronT<F> &b)
{
    return b.f.Koopvoorwaarde.getValue() == 0;
}
template <class F> bool fstVrijOpNaam(const KostenBronT<F> &b)
{
    return b.f.Koopvoorwaarde.getValue() == 1;
}
template <class F> bool fstPremiestorting(const KostenBronT<F> &b)
{
    return b.f.NHG.getValue() && b.f.NHGStortingMeeFin.getValue() > 0;
}

// The heading totals, the need and what is brought in: the summary's.
template <class F> double fstAankoop(const KostenBronT<F> &b) { return b.overzicht.aankoop; }
template <class F> double fstFinancieringskosten(const KostenBronT<F> &b) { return b.overzicht.financieringskosten; }
template <class F> double fstOverigeKosten(const KostenBronT<F> &b) { return b.overzicht.overigeKosten; }
template <class F> bool fstOverig(const KostenBronT<F> &b) { return b.overzicht.overigeKosten != 0; }
template <class F> double fstBehoefte(const KostenBronT<F> &b) { return b.overzicht.behoefte(); }
// The funds the household brings in itself: a ported loan part is debt
// carried over and stands beside the new loan, not among them.
template <class F> double fstInbreng(const KostenBronT<F> &b) { return b.overzicht.ingebrachtVermogen(); }
template <class F> bool fstHeeftInbreng(const KostenBronT<F> &b) { return b.overzicht.ingebrachtVermogen() != 0; }
// Own money as the adviser typed it; the cents the mortgage amount drops
// have their line of their own, so that the funds still add up to the need
// less the loan.
template <class F> double fstEigenGeld(const KostenBronT<F> &b) { return b.overzicht.eigenGeld; }
template <class F> double fstAfronding(const KostenBronT<F> &b) { return b.overzicht.afronding; }
// The advice fee EDR Works pays, as the financing object took it off the
// mortgage amount: a line of the funds brought in.
template <class F> double fstEDR(const KostenBronT<F> &b) { return b.overzicht.edrGefinancierd; }
template <class F> bool fstMetEDR(const KostenBronT<F> &b) { return fstEDR(b) != 0; }
template <class F> double fstMeeverhuisd(const KostenBronT<F> &b) { return b.overzicht.meeverhuisd; }
template <class F> bool fstHeeftMeeverhuisd(const KostenBronT<F> &b) { return b.overzicht.meeverhuisd != 0; }
template <class F> double fstTotaleHypotheek(const KostenBronT<F> &b) { return b.overzicht.hypotheekMetMeeverhuisd(); }
template <class F> double fstStarter(const KostenBronT<F> &b) { return b.overzicht.startersleningCorrectie; }

const OnderpandItemDataT &fstOnderpand(const HuidigeSituatieFieldT &aSituatie)
{
    return aSituatie.getHuidigeSituatie().OnderpandGegevens.getOnderpand().getOnderpandItem();
}
template <class F> bool fstBankgarantie(const KostenBronT<F> &b)
{
    return fstOnderpand(b.situatie).Bankgarantie.getValue();
}
template <class F> double fstBankgarantiebedrag(const KostenBronT<F> &b)
{
    return fstOnderpand(b.situatie).Bankgarantiebedrag.getValue();
}

template <class F> double fstEWRClient(const KostenBronT<F> &b)
{
    return b.f.EigenWoningReserve.getValue();
}
template <class F> double fstEWRPartner(const KostenBronT<F> &b)
{
    return b.f.EigenWoningReservePartner.getValue();
}
template <class F> double fstInlossenBox1(const KostenBronT<F> &b)
{
    return b.f.InlosBox1KredietenClient.getValue() + b.f.InlosBox1KredietenPartner.getValue();
}
template <class F> double fstVerbouwing(const KostenBronT<F> &b) { return b.f.Verbouwingsbedrag.getValue(); }
template <class F> double fstErfpacht(const KostenBronT<F> &b) { return b.f.BedragAfkoopErfpacht.getValue(); }
template <class F> double fstInlossen(const KostenBronT<F> &b) { return b.f.InlosBedragVerplichtingen.getValue(); }
template <class F> double fstExPartner(const KostenBronT<F> &b) { return b.f.BedragAfkoopExPartner.getValue(); }
template <class F> double fstNotaris(const KostenBronT<F> &b) { return b.f.NotariskostenHypotheek.getValue(); }
template <class F> double fstTaxatie(const KostenBronT<F> &b) { return b.f.Taxatiekosten.getValue(); }
template <class F> double fstNHGFee(const KostenBronT<F> &b) { return b.f.BorgtochtprovisieNHG.getValue(); }
template <class F> double fstOverdracht(const KostenBronT<F> &b) { return b.f.Overdrachtsbelasting.getValue(); }
template <class F> double fstOverigeFin(const KostenBronT<F> &b) { return b.f.OverigeFinancieringskosten.getValue(); }
template <class F> double fstBereidstelling(const KostenBronT<F> &b) { return b.f.BereidstellingsProvisie.getValue(); }
template <class F> double fstBouwdepot(const KostenBronT<F> &b) { return b.f.KostenBouwDepot.getValue(); }
template <class F> double fstWoonAOV(const KostenBronT<F> &b) { return b.f.WoonAOVKoopsom.getValue(); }
template <class F> double fstSchade(const KostenBronT<F> &b) { return b.f.SchadeKoopsom.getValue(); }
template <class F> double fstInschrijving(const KostenBronT<F> &b) { return b.f.HypothecaireInschrijving.getValue(); }
template <class F> double fstExtraBox3(const KostenBronT<F> &b) { return b.f.ExtraBedragBox3.getValue(); }
template <class F> double fstPremiestortingBedrag(const KostenBronT<F> &b) { return b.f.NHGStortingMeeFin.getValue(); }

// The rows of a list, then those of the next: the tables splice the rows
// every kind shares between their own.
template <class F>
std::vector<KostRegelT<F>> fstAchterElkaar(std::initializer_list<std::vector<KostRegelT<F>>> someDelen)
{
    std::vector<KostRegelT<F>> regels;
    for (const std::vector<KostRegelT<F>> &deel : someDelen)
        regels.insert(regels.end(), deel.begin(), deel.end());
    return regels;
}

// The other costs every kind may borrow besides the premiums: the funeral
// premium, the extra borrowing for an investment mortgage and for the fund
// mix, and for the kinds that have them the investment part and the SNS
// extra-income principal.
template <class F> std::vector<KostRegelT<F>> fstMeerLenen(BedragVormT aVorm)
{
    using R = KostRegelT<F>;
    std::vector<R> regels;
    if constexpr (requires(const F &f) { f.ExtraGeleendVoorBeleggen; })
        regels.push_back(R::Bedrag("FinExtraGeleendVoorBeleggen",
                                   [](const KostenBronT<F> &b) { return b.f.ExtraGeleendVoorBeleggen.getValue(); }, aVorm));
    if constexpr (requires(const F &f) { f.SNSextraInkomenHoofdsom; })
        regels.push_back(R::Bedrag("FinSNSExtraInkomen",
                                   [](const KostenBronT<F> &b) { return b.f.SNSextraInkomenHoofdsom.getValue(); }, aVorm));
    regels.push_back(R::Bedrag("FinKoopsomUitvaart", [](const KostenBronT<F> &b) { return b.f.UitvaartKoopsom.getValue(); }, aVorm));
    regels.push_back(R::Bedrag("FinExtraLenenBeleggershypotheek",
                               [](const KostenBronT<F> &b) { return b.f.ExtraLenenBedragBH.getValue(); }, aVorm));
    regels.push_back(R::Bedrag("FinExtraLenenFondsenmix",
                               [](const KostenBronT<F> &b) { return b.f.ExtraLenenBedragFM.getValue(); }, aVorm));
    return regels;
}

// A purchase's costs of the sale of the current home: the debt left over
// and the penalty interest on the current mortgage.
template <class F> KostRegelT<F> fstRestschuld(BedragVormT aVorm)
{
    return KostRegelT<F>::Bedrag("FinRestschuld", [](const KostenBronT<F> &b) { return b.f.Restschuld.getValue(); }, aVorm);
}
template <class F> KostRegelT<F> fstBoeteVerkoop(BedragVormT aVorm)
{
    return KostRegelT<F>::Bedrag("FinBoeteRenteVanwegeVerkoop",
                                 [](const KostenBronT<F> &b) { return b.f.BoeteRenteVanwegeVerkoop.getValue(); }, aVorm);
}

// What a purchase brings in besides own money, reserves and the EDR fee.
template <class F> std::vector<KostRegelT<F>> fstAankoopInbreng()
{
    using R = KostRegelT<F>;
    return {R::Bedrag("FinExtraInbrengAfronding", fstAfronding<F>, BV::Centen),
            R::Bedrag("FinStarterslening", fstStarter<F>, BV::Centen)};
}

// A purchase that takes loan parts of the current home along: the whole
// loan after the advice, less the parts carried over, is the new loan.
template <class F> std::vector<KostRegelT<F>> fstAankoopMeeverhuisd()
{
    using R = KostRegelT<F>;
    return {R::Bedrag("FinTotaleHypotheekNaAdvies", fstTotaleHypotheek<F>, BV::Centen).Als(fstHeeftMeeverhuisd<F>),
            R::Bedrag("FinMeeverhuisdeLeningdelen", fstMeeverhuisd<F>, BV::Centen).Als(fstHeeftMeeverhuisd<F>),
            R::Lijn(RegelSoortT::RegelMinTab).Als(fstHeeftMeeverhuisd<F>)};
}

// ---- New build

using NbT = KostenBronT<NieuwbouwDataT>;
using NbR = KostRegelT<NieuwbouwDataT>;

const std::vector<NbR> &fstNieuwbouw()
{
    static const std::vector<NbR> regels = fstAchterElkaar<NieuwbouwDataT>({
        {
            NbR::Kop("FinAankoopNieuwbouw", kFstVet),
            NbR::Kop("FinAankoopkosten"),
            NbR::Bedrag("FinKoopsomKK", [](const NbT &b) { return b.f.Aanneemsom.getValue(); }, BV::Centen).Als(fstKostenKoper),
            NbR::Bedrag("FinKoopsomVON", [](const NbT &b) { return b.f.Aanneemsom.getValue(); }, BV::Centen).Als(fstVrijOpNaam),
            NbR::Bedrag("FinMakelaarscourtage", [](const NbT &b) { return b.f.Makelaarscourtage.getValue(); }, BV::HeelTab).Als(fstKostenKoper),
            NbR::Bedrag("FinNotariskostenLevering", [](const NbT &b) { return b.f.NotariskostenLevering.getValue(); }, BV::HeelTab).Als(fstKostenKoper),
            NbR::Bedrag("FinMeerwerk", [](const NbT &b) { return b.f.Meerwerk.getValue(); }, BV::HeelTab).Als(fstZonderNHG),
            NbR::Energie(RS::EnergieMeerwerk, "FinMeerwerk", [](const NbT &b) { return b.f.Meerwerk.getValue(); }).Als(fstMetNHG),
            NbR::Bedrag("FinVolumeMeerwerk", [](const NbT &b) { return b.f.VolumeMeerwerk.getValue(); }, BV::HeelTab)
                .Als([](const NbT &b) { return b.f.VolumeMeerwerk.getValue() > 0; }),
            NbR::Bedrag("FinAfkoopErfpacht", fstErfpacht<NieuwbouwDataT>, BV::HeelTab),
            NbR::Bedrag("FinInlossenVerplichtingen", fstInlossen<NieuwbouwDataT>, BV::HeelTab),
            NbR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
            NbR::Bedrag("FinBox3HuidigeHypotheek", [](const NbT &b) { return b.f.Box3HuidigeHypotheek.getValue(); }, BV::HeelTab),
            fstRestschuld<NieuwbouwDataT>(BV::HeelTab),
            NbR::Bedrag("FinOverigeAankoopkosten", [](const NbT &b) { return b.f.OverigeAankoopkosten.getValue(); }, BV::HeelTab),
            NbR::Lijn(RS::RegelPlus),
            NbR::Bedrag("FinTotaalAankoopkosten", fstAankoop<NieuwbouwDataT>, BV::HeelTab).Kort(),
            NbR::Lijn(RS::Blanco),
            NbR::Kop("FinFinancieringskosten"),
            NbR::Bedrag("FinNotariskostenHypotheek", fstNotaris<NieuwbouwDataT>, BV::HeelTab),
            NbR::Bedrag("FinBorgtochtprovisieNHG", fstNHGFee<NieuwbouwDataT>, BV::CentenTab).MetNul().Als(fstMetNHG),
            NbR::Lijn(RS::Adviesvergoeding),
            NbR::Bedrag("FinRenteverlies", [](const NbT &b) { return b.f.Renteverlies.getValue(); }, BV::HeelTab),
            NbR::Bedrag("FinKostenBankgarantie", [](const NbT &b) { return b.f.KostenBankgarantie.getValue(); }, BV::CentenTab),
            fstBoeteVerkoop<NieuwbouwDataT>(BV::CentenTab),
            NbR::Bedrag("FinOverigeFinancieringskosten", fstOverigeFin<NieuwbouwDataT>, BV::CentenTab),
            NbR::Bedrag("FinBereidstellingsprovisie", fstBereidstelling<NieuwbouwDataT>, BV::HeelTab),
            NbR::Bedrag("FinKostenBouwdepot", fstBouwdepot<NieuwbouwDataT>, BV::HeelTab),
            NbR::Lijn(RS::RegelPlus),
            NbR::Bedrag("FinTotaalFinancieringskosten", fstFinancieringskosten<NieuwbouwDataT>, BV::Centen),
            NbR::Lijn(RS::RegelPlus),
            NbR::Kop("FinOverigeKosten", kFstOnderstreept).Als(fstOverig),
            NbR::Bedrag("FinKoopsomWoonAOVStreep", fstWoonAOV<NieuwbouwDataT>, BV::CentenTab),
            NbR::Bedrag("FinKoopsomSchade", fstSchade<NieuwbouwDataT>, BV::CentenTab),
            NbR::Bedrag("FinExtraBedragConsumptief", [](const NbT &b) { return b.f.ExtraBedrag.getValue(); }, BV::CentenTab),
            NbR::Bedrag("FinPremiestorting", fstPremiestortingBedrag<NieuwbouwDataT>, BV::CentenTab).Als(fstPremiestorting),
        },
        fstMeerLenen<NieuwbouwDataT>(BV::CentenTab),
        {
            NbR::Lijn(RS::RegelPlus).Als(fstOverig),
            NbR::Bedrag("FinTotaalOverigeKosten", fstOverigeKosten<NieuwbouwDataT>, BV::Centen).Als(fstOverig),
            NbR::Lijn(RS::RegelPlus).Als(fstOverig),
            NbR::Bedrag("FinFinancieringsbehoefte", fstBehoefte<NieuwbouwDataT>, BV::Centen),
            NbR::Lijn(RS::Blanco),
            NbR::Bedrag("FinInbrengEigenVermogen", fstEigenGeld<NieuwbouwDataT>, BV::Centen).MetNul(),
        },
        fstAankoopInbreng<NieuwbouwDataT>(),
        {
            NbR::Bedrag("FinGefinancieerdViaEDR", fstEDR<NieuwbouwDataT>, BV::Centen).Als(fstMetEDR),
            NbR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::Centen),
            NbR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::Centen),
            NbR::Lijn(RS::RegelPlusSpatie).Als(fstHeeftInbreng),
            NbR::Bedrag("FinTotaalIngebrachtVermogen", fstInbreng<NieuwbouwDataT>, BV::Centen).Als(fstHeeftInbreng),
            NbR::Lijn(RS::RegelMin).Als(fstHeeftInbreng),
            NbR::Lijn(RS::Blanco).Als(fstHeeftInbreng),
        },
        fstAankoopMeeverhuisd<NieuwbouwDataT>(),
        {
            NbR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::Centen).MetNul().Stijl(kFstVet),
            NbR::Bedrag("FinHypothecaireInschrijving", fstInschrijving<NieuwbouwDataT>, BV::Centen),
            NbR::Lijn(RS::Blanco),
            NbR::Kop("FinFiscaleSplitsing"),
            NbR::Bedrag("FinBox1", fstBox1, BV::Centen),
            NbR::Bedrag("FinBox3", fstBox3, BV::Centen),
            NbR::Kop("FinBankgarantie", kFstVet).Als(fstBankgarantie),
            NbR::Bedrag("FinHoogteBankgarantie", fstBankgarantiebedrag, BV::Centen).Als(fstBankgarantie),
        },
    });
    return regels;
}

// ---- Existing home

using BbT = KostenBronT<BestaandeBouwDataT>;
using BbR = KostRegelT<BestaandeBouwDataT>;

double fstKoopsomWoning(const BbT &b) { return b.f.Koopsom.getValue() - b.f.KoopsomRoerend.getValue(); }

const std::vector<BbR> &fstBestaandeBouw()
{
    static const std::vector<BbR> regels = fstAchterElkaar<BestaandeBouwDataT>({
        {
            BbR::Kop("FinAankoopBestaandeBouw", kFstVet),
            BbR::Kop("FinAankoopkosten"),
            BbR::Bedrag("FinKoopsomKK", fstKoopsomWoning, BV::Centen).Als(fstKostenKoper),
            BbR::Bedrag("FinKoopsomVON", fstKoopsomWoning, BV::Centen).Als(fstVrijOpNaam),
            BbR::Bedrag("FinRoerendZaken", [](const BbT &b) { return b.f.KoopsomRoerend.getValue(); }, BV::Centen),
            BbR::Bedrag("FinVerbouwingskosten", [](const BbT &b) { return b.f.Verbouwingskosten.getValue(); }, BV::Centen).Als(fstZonderNHG),
            BbR::Energie(RS::EnergieVerbouwingTekst, "FinVerbouwingskosten", [](const BbT &b) { return b.f.Verbouwingskosten.getValue(); })
                .Als(fstMetNHG),
            BbR::Bedrag("FinOverdrachtsbelasting", fstOverdracht<BestaandeBouwDataT>, BV::Centen).Als(fstKostenKoper),
            BbR::Bedrag("FinMakelaarscourtage", [](const BbT &b) { return b.f.Makelaarscourtage.getValue(); }, BV::Centen).Als(fstKostenKoper),
            BbR::Bedrag("FinNotariskostenLevering", [](const BbT &b) { return b.f.NotariskostenLevering.getValue(); }, BV::Centen).Als(fstKostenKoper),
            BbR::Bedrag("FinAfkoopErfpacht", fstErfpacht<BestaandeBouwDataT>, BV::Centen),
            BbR::Bedrag("FinInlossenVerplichtingen", fstInlossen<BestaandeBouwDataT>, BV::Centen),
            BbR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
            BbR::Bedrag("FinBox3HuidigeHypotheek", [](const BbT &b) { return b.f.Box3HuidigeHypotheek.getValue(); }, BV::Centen),
            fstRestschuld<BestaandeBouwDataT>(BV::Centen),
            BbR::Bedrag("FinOverigeAankoopkosten", [](const BbT &b) { return b.f.OverigeAankoopkosten.getValue(); }, BV::Centen),
            BbR::Lijn(RS::RegelPlus),
            BbR::Bedrag("FinTotaalAankoopkosten", fstAankoop<BestaandeBouwDataT>, BV::Centen),
            BbR::Lijn(RS::Blanco),
            BbR::Kop("FinFinancieringskosten"),
            BbR::Bedrag("FinNotariskostenHypotheek", fstNotaris<BestaandeBouwDataT>, BV::Centen),
            BbR::Bedrag("FinTaxatiekosten", fstTaxatie<BestaandeBouwDataT>, BV::Centen),
            BbR::Bedrag("FinBorgtochtprovisieNHG", fstNHGFee<BestaandeBouwDataT>, BV::Centen).Als(fstMetNHG),
            BbR::Lijn(RS::Adviesvergoeding),
            BbR::Bedrag("FinKostenBankgarantieBestaand", [](const BbT &b) { return b.f.KostenBankgarantie.getValue(); }, BV::Centen),
            fstBoeteVerkoop<BestaandeBouwDataT>(BV::Centen),
            BbR::Bedrag("FinOverigeFinancieringskosten", fstOverigeFin<BestaandeBouwDataT>, BV::Centen),
            BbR::Bedrag("FinBereidstellingsprovisie", fstBereidstelling<BestaandeBouwDataT>, BV::Centen),
            BbR::Bedrag("FinKostenBouwdepot", fstBouwdepot<BestaandeBouwDataT>, BV::HeelTab),
            BbR::Lijn(RS::RegelPlus),
            BbR::Bedrag("FinTotaalFinancieringskosten", fstFinancieringskosten<BestaandeBouwDataT>, BV::Centen),
            BbR::Lijn(RS::RegelPlusTab),
            BbR::Kop("FinOverigeKosten").Als(fstOverig),
            BbR::Bedrag("FinKoopsomWoonAOV", fstWoonAOV<BestaandeBouwDataT>, BV::Centen),
            BbR::Bedrag("FinKoopsomSchade", fstSchade<BestaandeBouwDataT>, BV::Centen),
            BbR::Bedrag("FinExtraBedragConsumptief", [](const BbT &b) { return b.f.ExtraBedrag.getValue(); }, BV::Centen),
            BbR::Bedrag("FinPremiestorting", fstPremiestortingBedrag<BestaandeBouwDataT>, BV::Centen).Als(fstPremiestorting),
        },
        fstMeerLenen<BestaandeBouwDataT>(BV::Centen),
        {
            BbR::Lijn(RS::RegelPlus).Als(fstOverig),
            BbR::Bedrag("FinTotaalOverigeKostenHoofdletter", fstOverigeKosten<BestaandeBouwDataT>, BV::Centen).Als(fstOverig),
            BbR::Lijn(RS::RegelPlusTab).Als(fstOverig),
            BbR::Lijn(RS::Blanco),
            BbR::Bedrag("FinFinancieringsbehoefte", fstBehoefte<BestaandeBouwDataT>, BV::Centen),
            BbR::Lijn(RS::Blanco),
            BbR::Bedrag("FinEigenInbrengVermogen", fstEigenGeld<BestaandeBouwDataT>, BV::Centen).MetNul(),
        },
        fstAankoopInbreng<BestaandeBouwDataT>(),
        {
            BbR::Bedrag("FinGefinancieerdViaEDR", fstEDR<BestaandeBouwDataT>, BV::Centen).Als(fstMetEDR),
            BbR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::Centen),
            BbR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::Centen),
            BbR::Lijn(RS::RegelMinSpatie).Als(fstHeeftInbreng),
            BbR::Bedrag("FinTotaalIngebrachtVermogen", fstInbreng<BestaandeBouwDataT>, BV::Centen).Als(fstHeeftInbreng),
            BbR::Lijn(RS::RegelMinTab).Als(fstHeeftInbreng),
        },
        fstAankoopMeeverhuisd<BestaandeBouwDataT>(),
        {
            BbR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::Centen).MetNul().Stijl(kFstVet),
            BbR::Bedrag("FinHypothecaireInschrijving", fstInschrijving<BestaandeBouwDataT>, BV::Centen),
            BbR::Lijn(RS::Leeg),
            BbR::Kop("FinFiscaleSplitsing"),
            BbR::Bedrag("FinBox1", fstBox1, BV::Centen),
            BbR::Bedrag("FinBox3", fstBox3, BV::Centen),
            BbR::Kop("FinBankgarantie", kFstVet).Als(fstBankgarantie),
            BbR::Bedrag("FinHoogteBankgarantie", fstBankgarantiebedrag, BV::Centen).Als(fstBankgarantie),
        },
    });
    return regels;
}

// ---- Second mortgage and increase share their values; their lines differ
// in format. Both show the need before what is brought in, as a purchase
// does, and the own money among the funds brought in.

using ThT = KostenBronT<TweedeHypotheekDataT>;
using ThR = KostRegelT<TweedeHypotheekDataT>;

const std::vector<ThR> &fstTweedeHypotheek()
{
    using F = TweedeHypotheekDataT;
    static const std::vector<ThR> regels = fstAchterElkaar<F>({
        {
            ThR::Kop("FinEersteHypotheek", kFstVet).Als([](const ThT &b) { return b.item.SoortScenario.getValue() == 9; }),
            ThR::Kop("FinTweedeHypotheek", kFstVet).Als([](const ThT &b) { return b.item.SoortScenario.getValue() != 9; }),
            ThR::Kop("FinBasiskosten"),
            ThR::Bedrag("FinExtraLeenbedragBox3", fstExtraBox3<F>, BV::Centen),
            ThR::Bedrag("FinVerbouwingskosten", fstVerbouwing<F>, BV::HeelTab).Als(fstZonderNHG),
            ThR::Energie(RS::EnergieVerbouwing, "FinVerbouwingskosten", fstVerbouwing<F>).Als(fstMetNHG),
            ThR::Bedrag("FinAfkoopErfpacht", fstErfpacht<F>, BV::HeelTab),
            ThR::Bedrag("FinInlossenVerplichtingen", fstInlossen<F>, BV::HeelTab),
            ThR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
            ThR::Bedrag("FinAfkoopExPartner", fstExPartner<F>, BV::HeelTab),
            ThR::Lijn(RS::RegelPlus),
            ThR::Bedrag("FinTotaalBasiskosten", fstAankoop<F>, BV::CentenTab).Kort().MetNul(),
            ThR::Lijn(RS::Blanco),
            ThR::Kop("FinFinancieringskosten"),
            ThR::Bedrag("FinNotariskostenHypotheek", fstNotaris<F>, BV::HeelTab),
            ThR::Bedrag("FinTaxatiekosten", fstTaxatie<F>, BV::HeelTab),
            ThR::Bedrag("FinBorgtochtprovisieNHG", fstNHGFee<F>, BV::CentenTab).Als(fstMetNHG),
            ThR::Lijn(RS::Adviesvergoeding),
            ThR::Bedrag("FinOverdrachtsbelastingAangekocht", fstOverdracht<F>, BV::HeelTab),
            ThR::Bedrag("FinOverigeFinancieringskosten", fstOverigeFin<F>, BV::HeelTab),
            ThR::Bedrag("FinBereidstellingsprovisie", fstBereidstelling<F>, BV::HeelTab),
            ThR::Bedrag("FinKostenBouwdepot", fstBouwdepot<F>, BV::HeelTab),
            ThR::Lijn(RS::RegelPlus),
            ThR::Bedrag("FinTotaalFinancieringskostenHoofdletter", fstFinancieringskosten<F>, BV::CentenTab).MetNul(),
            ThR::Lijn(RS::RegelPlusTab),
            ThR::Kop("FinOverigeKosten").Als(fstOverig),
            ThR::Bedrag("FinKoopsomWoonAOV", fstWoonAOV<F>, BV::HeelTab),
            ThR::Bedrag("FinKoopsomSchade", fstSchade<F>, BV::HeelTab),
            ThR::Bedrag("FinPremiestorting", fstPremiestortingBedrag<F>, BV::HeelTab).Als(fstPremiestorting),
        },
        fstMeerLenen<F>(BV::HeelTab),
        {
            ThR::Lijn(RS::Blanco).Als(fstOverig),
            ThR::Lijn(RS::RegelPlus).Als(fstOverig),
            ThR::Bedrag("FinTotaalOverigeKostenHoofdletter", fstOverigeKosten<F>, BV::HeelTab).Als(fstOverig),
            ThR::Lijn(RS::RegelPlusTab).Als(fstOverig),
            ThR::Bedrag("FinFinancieringsbehoefte", fstBehoefte<F>, BV::Centen),
            ThR::Lijn(RS::Blanco),
            ThR::Bedrag("FinIngebrachtEigenVermogen", fstEigenGeld<F>, BV::CentenTab),
            ThR::Bedrag("FinExtraInbrengAfronding", fstAfronding<F>, BV::CentenTab),
            ThR::Bedrag("FinGefinancieerdViaEDR", fstEDR<F>, BV::CentenTab).Als(fstMetEDR),
            ThR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::HeelTab),
            ThR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::HeelTab),
            ThR::Lijn(RS::RegelMinSpatie).Als(fstHeeftInbreng),
            ThR::Bedrag("FinTotaalIngebrachtVermogen", fstInbreng<F>, BV::HeelTab).Als(fstHeeftInbreng),
            ThR::Lijn(RS::RegelMinTab).Als(fstHeeftInbreng),
            ThR::Lijn(RS::Leeg),
            ThR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::CentenTab).Kaal().MetNul().Stijl(kFstVet),
            ThR::Bedrag("FinHypothecaireInschrijving", fstInschrijving<F>, BV::CentenTab),
            ThR::Lijn(RS::Blanco),
            ThR::Kop("FinFiscaleSplitsing"),
            ThR::Bedrag("FinBox1", fstBox1, BV::Centen),
            ThR::Bedrag("FinBox3", fstBox3, BV::Centen),
        },
    });
    return regels;
}

using VhR = KostRegelT<VerhogenDataT>;

const std::vector<VhR> &fstVerhogen()
{
    using F = VerhogenDataT;
    static const std::vector<VhR> regels = fstAchterElkaar<F>({
        {
            VhR::Kop("FinVerhogen", kFstVet),
            VhR::Kop("FinBasiskosten"),
            VhR::Bedrag("FinExtraLeenbedragBox3", fstExtraBox3<F>, BV::Centen),
            VhR::Bedrag("FinVerbouwingskosten", fstVerbouwing<F>, BV::Centen).Als(fstZonderNHG),
            VhR::Energie(RS::EnergieVerbouwing, "FinVerbouwingskosten", fstVerbouwing<F>).Als(fstMetNHG),
            VhR::Bedrag("FinAfkoopErfpacht", fstErfpacht<F>, BV::Centen),
            VhR::Bedrag("FinInlossenVerplichtingen", fstInlossen<F>, BV::Centen),
            VhR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
            VhR::Bedrag("FinAfkoopExPartner", fstExPartner<F>, BV::Centen),
            VhR::Lijn(RS::RegelPlus),
            VhR::Bedrag("FinTotaalBasiskosten", fstAankoop<F>, BV::Centen).Kort(),
            VhR::Lijn(RS::Blanco),
            VhR::Kop("FinFinancieringskosten"),
            VhR::Lijn(RS::Blanco),
            VhR::Bedrag("FinNotariskostenHypotheek", fstNotaris<F>, BV::Centen),
            VhR::Bedrag("FinNotariskostenLevering", [](const KostenBronT<F> &b) { return b.f.NotariskostenLevering.getValue(); },
                        BV::Centen),
            VhR::Bedrag("FinTaxatiekosten", fstTaxatie<F>, BV::Centen),
            VhR::Bedrag("FinBorgtochtprovisieNHG", fstNHGFee<F>, BV::Centen).Als(fstMetNHG),
            VhR::Lijn(RS::Adviesvergoeding),
            VhR::Bedrag("FinOverdrachtsbelastingAangekocht", fstOverdracht<F>, BV::Centen),
            VhR::Bedrag("FinOverigeFinancieringskosten", fstOverigeFin<F>, BV::Centen),
            VhR::Bedrag("FinBereidstellingsprovisie", fstBereidstelling<F>, BV::Centen),
            VhR::Bedrag("FinKostenBouwdepot", fstBouwdepot<F>, BV::HeelTab),
            VhR::Lijn(RS::RegelPlus),
            VhR::Bedrag("FinTotaalFinancieringskostenHoofdletter", fstFinancieringskosten<F>, BV::Centen),
            VhR::Lijn(RS::RegelPlusTab),
            VhR::Lijn(RS::Blanco).Als(fstOverig),
            VhR::Kop("FinOverigeKosten", kFstOnderstreept).Als(fstOverig),
            VhR::Bedrag("FinKoopsomWoonAOV", fstWoonAOV<F>, BV::Centen),
            VhR::Bedrag("FinKoopsomSchade", fstSchade<F>, BV::Centen),
            VhR::Bedrag("FinPremiestorting", fstPremiestortingBedrag<F>, BV::Centen).Als(fstPremiestorting),
        },
        fstMeerLenen<F>(BV::Centen),
        {
            VhR::Lijn(RS::Blanco).Als(fstOverig),
            VhR::Lijn(RS::RegelPlus).Als(fstOverig),
            VhR::Bedrag("FinTotaalOverigeKostenHoofdletter", fstOverigeKosten<F>, BV::Centen).Als(fstOverig),
            VhR::Lijn(RS::RegelPlusTab).Als(fstOverig),
            VhR::Lijn(RS::Blanco),
            VhR::Bedrag("FinFinancieringsbehoefte", fstBehoefte<F>, BV::Centen),
            VhR::Lijn(RS::Blanco),
            VhR::Bedrag("FinIngebrachtEigenVermogen", fstEigenGeld<F>, BV::CentenTab),
            VhR::Bedrag("FinExtraInbrengAfronding", fstAfronding<F>, BV::CentenTab),
            VhR::Bedrag("FinGefinancieerdViaEDR", fstEDR<F>, BV::Centen).Als(fstMetEDR),
            VhR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::Centen),
            VhR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::Centen),
            VhR::Lijn(RS::RegelMinSpatie).Als(fstHeeftInbreng),
            VhR::Bedrag("FinTotaalIngebrachtVermogen", fstInbreng<F>, BV::Centen).Als(fstHeeftInbreng),
            VhR::Lijn(RS::RegelMinTab).Als(fstHeeftInbreng),
            VhR::Lijn(RS::Blanco).Als(fstHeeftInbreng),
            VhR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::Centen).Kaal().MetNul().Stijl(kFstVet),
            VhR::Lijn(RS::Blanco),
            VhR::Kop("FinFiscaleSplitsing"),
            VhR::Bedrag("FinBox1", fstBox1, BV::Centen),
            VhR::Bedrag("FinBox3", fstBox3, BV::Centen),
        },
    });
    return regels;
}

// ---- Refinancing

using OsT = KostenBronT<OversluitenDataT>;
using OsR = KostRegelT<OversluitenDataT>;

const std::vector<OsR> &fstOversluiten()
{
    using F = OversluitenDataT;
    static const std::vector<OsR> regels = fstAchterElkaar<F>({
        {
            OsR::Kop("FinOversluiten", kFstVet),
            OsR::Kop("FinBasiskosten"),
            OsR::Bedrag("FinSchuldrestBox1", [](const OsT &b) { return b.f.SchuldrestBox1.getValue(); }, BV::Centen),
            OsR::Bedrag("FinSchuldrestBox3", [](const OsT &b) { return b.f.SchuldrestBox3.getValue(); }, BV::Centen),
            OsR::Bedrag("FinExtraLeenbedragBox3", fstExtraBox3<F>, BV::Centen),
            OsR::Bedrag("FinVerbouwingskosten", fstVerbouwing<F>, BV::Centen).Als(fstZonderNHG),
            OsR::Energie(RS::EnergieVerbouwing, "FinVerbouwingskosten", fstVerbouwing<F>).Als(fstMetNHG),
            OsR::Bedrag("FinAfkoopErfpacht", fstErfpacht<F>, BV::Centen),
            OsR::Bedrag("FinInlossenVerplichtingen", fstInlossen<F>, BV::Centen),
            OsR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
            // A negative buy-out is not among the costs (the summary leaves
            // it out), so the line shows what the total counts.
            OsR::Bedrag("FinAfkoopExPartner", [](const OsT &b) { return b.overzicht.post(QStringLiteral("BedragAfkoopExPartner")); },
                        BV::Centen),
            OsR::Lijn(RS::RegelPlus),
            OsR::Bedrag("FinTotaalAankoopkosten", fstAankoop<F>, BV::Centen).Kort(),
            OsR::Lijn(RS::Blanco),
            OsR::Kop("FinFinancieringskosten"),
            OsR::Bedrag("FinNotariskostenHypotheek", fstNotaris<F>, BV::Centen),
            OsR::Bedrag("FinBoeterente", [](const OsT &b) { return b.f.Boeterente.getValue(); }, BV::CentenTab),
            OsR::Bedrag("FinTaxatiekosten", fstTaxatie<F>, BV::Centen),
            OsR::Bedrag("FinBorgtochtprovisieNHG", fstNHGFee<F>, BV::Centen).Als(fstMetNHG),
            OsR::Lijn(RS::Adviesvergoeding),
            OsR::Bedrag("FinOverdrachtsbelastingGekocht", fstOverdracht<F>, BV::Centen),
            OsR::Bedrag("FinOverigeFinancieringskosten", fstOverigeFin<F>, BV::Centen),
            OsR::Bedrag("FinBereidstellingsprovisie", fstBereidstelling<F>, BV::Centen),
            OsR::Bedrag("FinKostenBouwdepot", fstBouwdepot<F>, BV::HeelTab),
            OsR::Lijn(RS::RegelPlus),
            OsR::Bedrag("FinTotaalFinancieringskosten", fstFinancieringskosten<F>, BV::Centen),
            OsR::Lijn(RS::RegelPlus),
            OsR::Lijn(RS::Blanco).Als(fstOverig),
            OsR::Kop("FinOverigeKosten").Als(fstOverig),
            OsR::Bedrag("FinKoopsomWoonAOV", fstWoonAOV<F>, BV::Centen),
            OsR::Bedrag("FinKoopsomSchade", fstSchade<F>, BV::Centen),
            OsR::Bedrag("FinPremiestorting", fstPremiestortingBedrag<F>, BV::Centen).Als(fstPremiestorting),
        },
        fstMeerLenen<F>(BV::Centen),
        {
            OsR::Lijn(RS::RegelPlus).Als(fstOverig),
            OsR::Bedrag("FinTotaalOverigeKosten", fstOverigeKosten<F>, BV::Centen).Als(fstOverig),
            OsR::Lijn(RS::RegelPlus).Als(fstOverig),
            OsR::Lijn(RS::Blanco),
            OsR::Bedrag("FinFinancieringsbehoefte", fstBehoefte<F>, BV::Centen),
            OsR::Lijn(RS::Blanco),
            OsR::Bedrag("FinEigenInbrengVermogen", fstEigenGeld<F>, BV::Centen),
            OsR::Bedrag("FinExtraInbrengAfronding", fstAfronding<F>, BV::Centen),
            OsR::Bedrag("FinGefinancieerdViaEDR", fstEDR<F>, BV::Centen).Als(fstMetEDR),
            OsR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::Centen),
            OsR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::Centen),
            OsR::Lijn(RS::RegelPlusSpatie).Als(fstHeeftInbreng),
            OsR::Bedrag("FinTotaalIngebrachtVermogen", fstInbreng<F>, BV::Centen).Als(fstHeeftInbreng),
            OsR::Lijn(RS::RegelMin).Als(fstHeeftInbreng),
            OsR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::Centen).Kaal().MetNul().Stijl(kFstVet),
            OsR::Bedrag("FinHypothecaireInschrijving", fstInschrijving<F>, BV::Centen),
            OsR::Lijn(RS::Blanco),
            OsR::Kop("FinFiscaleSplitsing"),
            OsR::Bedrag("FinBox1", fstBox1, BV::Centen),
            OsR::Bedrag("FinBox3", fstBox3, BV::Centen),
        },
    });
    return regels;
}

template <class F>
void fstSchrijf(LineListT &aLijst, const std::vector<KostRegelT<F>> &someRegels, const F &f,
                const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie)
{
    const KostenBronT<F> bron{f, anItem, aSituatie, BerekenFinancieringsOverzicht(f)};
    SchrijfRegels(aLijst, someRegels, bron);
}

template <class F> void fstSleutels(QStringList &aSleutels, const std::vector<KostRegelT<F>> &someRegels)
{
    for (const KostRegelT<F> &r : someRegels)
        if (r.sleutel)
            aSleutels << QString::fromLatin1(r.sleutel);
}

} // namespace

LineListT BuildInventarisatieKosten(const HuidigeSituatieFieldT &aSituatie,
                                    const HypotheekBerekeningItemDataT *anItem)
{
    LineListT lijst;
    if (!anItem)
        return lijst;
    const HypotheekBerekeningItemDataT &item = *anItem;
    switch (item.SoortScenario.getValue()) {
    case ssAankoopNieuwbouw:
        fstSchrijf(lijst, fstNieuwbouw(), item.AankoopNieuwbouw.getNieuwbouw(), item, aSituatie);
        break;
    case ssAankoopBestaandeBouw:
        fstSchrijf(lijst, fstBestaandeBouw(), item.AankoopBestaandeBouw.getBestaandeBouw(), item, aSituatie);
        break;
    case ssTweedeHypotheek:
    case ssEersteHypotheekOnbelast:
        fstSchrijf(lijst, fstTweedeHypotheek(), item.TweedeHypotheek.getTweedeHypotheek(), item, aSituatie);
        break;
    case ssVerhogen:
    case ssOmzetten:
        fstSchrijf(lijst, fstVerhogen(), item.Verhogen.getVerhogen(), item, aSituatie);
        break;
    case ssOversluiten:
        fstSchrijf(lijst, fstOversluiten(), item.Oversluiten.getOversluiten(), item, aSituatie);
        break;
    default:
        break;
    }
    return lijst;
}

QStringList GebruikteTekstSleutels()
{
    QStringList sleutels{"FinAfsluitprovisie", "FinAdviesvergoeding", "FinAdviesvergoedingBox3",
                         "FinAdviesvergoedingUren", "FinUren", "FinEnergieIncl", "FinEnergieGeen"};
    fstSleutels(sleutels, fstNieuwbouw());
    fstSleutels(sleutels, fstBestaandeBouw());
    fstSleutels(sleutels, fstTweedeHypotheek());
    fstSleutels(sleutels, fstVerhogen());
    fstSleutels(sleutels, fstOversluiten());
    sleutels.removeDuplicates();
    return sleutels;
}

} // namespace financieringsspecificatie

LineListT InventarisatieSectiesT::BuildInventarisatieKosten() const
{
    return financieringsspecificatie::BuildInventarisatieKosten(Bron().Situatie, Bron().Item);
}
