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
template <class F> bool fstOverig(const KostenBronT<F> &b) { return HeeftOverigeKosten(b.f); }
template <class F> bool fstPremiestorting(const KostenBronT<F> &b)
{
    return b.f.NHG.getValue() && b.f.NHGStortingMeeFin.getValue() > 0;
}
// The advice fee EDR Works pays, as the financing object took it off the
// mortgage amount: a line of the funds brought in.
template <class F> double fstEDR(const KostenBronT<F> &b) { return GefinancierdViaEDR(b.f); }
template <class F> bool fstMetEDR(const KostenBronT<F> &b) { return fstEDR(b) != 0; }

template <class F> bool fstEigenGeldOfReserve(const KostenBronT<F> &b)
{
    return b.f.EigenGeld.getValue() != 0 || b.f.EigenWoningReserve.getValue() != 0 || fstMetEDR(b);
}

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

// ---- New build

using NbT = KostenBronT<NieuwbouwDataT>;
using NbR = KostRegelT<NieuwbouwDataT>;

bool fstMeeverhuizen(const NbT &b) { return b.item.getScenariosVervolg().HypotheekMeeverhuizen.getValue(); }
double fstMeeverhuisd(const NbT &b) { return fstMeeverhuizen(b) ? MeeverhuisdeLeningdelen(b.situatie) : 0.0; }

const std::vector<NbR> &fstNieuwbouw()
{
    static const std::vector<NbR> regels{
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
        NbR::Bedrag("FinAfkoopErfpacht", [](const NbT &b) { return b.f.BedragAfkoopErfpacht.getValue(); }, BV::HeelTab),
        NbR::Bedrag("FinInlossenVerplichtingen", [](const NbT &b) { return b.f.InlosBedragVerplichtingen.getValue(); }, BV::HeelTab),
        NbR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
        NbR::Bedrag("FinBox3HuidigeHypotheek", [](const NbT &b) { return b.f.Box3HuidigeHypotheek.getValue(); }, BV::HeelTab),
        NbR::Bedrag("FinOverigeAankoopkosten", [](const NbT &b) { return b.f.OverigeAankoopkosten.getValue(); }, BV::HeelTab),
        NbR::Lijn(RS::RegelPlus),
        NbR::Bedrag("FinTotaalAankoopkosten", [](const NbT &b) { return Aankoopkosten(b.f); }, BV::HeelTab).Kort(),
        NbR::Lijn(RS::Blanco),
        NbR::Kop("FinFinancieringskosten"),
        NbR::Bedrag("FinNotariskostenHypotheek", [](const NbT &b) { return b.f.NotariskostenHypotheek.getValue(); }, BV::HeelTab),
        NbR::Bedrag("FinBorgtochtprovisieNHG", [](const NbT &b) { return b.f.BorgtochtprovisieNHG.getValue(); }, BV::CentenTab)
            .MetNul().Als(fstMetNHG),
        NbR::Lijn(RS::Adviesvergoeding),
        NbR::Bedrag("FinRenteverlies", [](const NbT &b) { return b.f.Renteverlies.getValue(); }, BV::HeelTab),
        NbR::Bedrag("FinKostenBankgarantie", [](const NbT &b) { return b.f.KostenBankgarantie.getValue(); }, BV::CentenTab)
            .Als([](const NbT &b) { return b.f.KostenBankgarantie.getValue() > 0; }),
        NbR::Bedrag("FinOverigeFinancieringskosten", [](const NbT &b) { return b.f.OverigeFinancieringskosten.getValue(); }, BV::CentenTab),
        NbR::Bedrag("FinBereidstellingsprovisie", [](const NbT &b) { return b.f.BereidstellingsProvisie.getValue(); }, BV::HeelTab),
        NbR::Bedrag("FinKostenBouwdepot", [](const NbT &b) { return b.f.KostenBouwDepot.getValue(); }, BV::HeelTab),
        NbR::Lijn(RS::RegelPlus),
        NbR::Bedrag("FinTotaalFinancieringskosten", [](const NbT &b) { return Financieringskosten(b.f, b.advies); }, BV::Centen),
        NbR::Lijn(RS::RegelPlus),
        NbR::Kop("FinOverigeKosten", kFstOnderstreept).Als(fstOverig),
        NbR::Bedrag("FinKoopsomWoonAOVStreep", [](const NbT &b) { return b.f.WoonAOVKoopsom.getValue(); }, BV::CentenTab),
        NbR::Bedrag("FinKoopsomSchade", [](const NbT &b) { return b.f.SchadeKoopsom.getValue(); }, BV::CentenTab),
        NbR::Bedrag("FinExtraBedragConsumptief", [](const NbT &b) { return ExtraBedragConsumptief(b.f); }, BV::CentenTab),
        NbR::Bedrag("FinPremiestorting", [](const NbT &b) { return b.f.NHGStortingMeeFin.getValue(); }, BV::CentenTab)
            .Als(fstPremiestorting),
        NbR::Lijn(RS::RegelPlus).Als(fstOverig),
        NbR::Bedrag("FinTotaalOverigeKosten", [](const NbT &b) { return OverigeKosten(b.f); }, BV::Centen).Als(fstOverig),
        NbR::Lijn(RS::RegelPlus).Als(fstOverig),
        NbR::Bedrag("FinFinancieringsbehoefte",
                    [](const NbT &b) { return Aankoopkosten(b.f) + Financieringskosten(b.f, b.advies) + OverigeKosten(b.f); },
                    BV::Centen),
        NbR::Lijn(RS::Blanco),
        NbR::Bedrag("FinInbrengEigenVermogen", [](const NbT &b) { return InbrengEigenGeld(b.f); }, BV::Centen).MetNul(),
        NbR::Bedrag("FinMeeverhuisdeLeningdelen", [](const NbT &b) { return MeeverhuisdeLeningdelen(b.situatie); }, BV::Centen)
            .Als(fstMeeverhuizen),
        NbR::Bedrag("FinGefinancieerdViaEDR", fstEDR<NieuwbouwDataT>, BV::Centen).Als(fstMetEDR),
        NbR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::Centen),
        NbR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::Centen),
        NbR::Lijn(RS::RegelPlusSpatie).Als(fstEigenGeldOfReserve),
        NbR::Bedrag("FinTotaalIngebrachtVermogen", [](const NbT &b) { return IngebrachtVermogen(b.f, fstMeeverhuisd(b)); }, BV::Centen)
            .Als(fstEigenGeldOfReserve),
        NbR::Lijn(RS::RegelMin).Als(fstEigenGeldOfReserve),
        NbR::Lijn(RS::Blanco).Als(fstEigenGeldOfReserve),
        NbR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::Centen).MetNul().Stijl(kFstVet),
        NbR::Bedrag("FinHypothecaireInschrijving", [](const NbT &b) { return b.f.HypothecaireInschrijving.getValue(); }, BV::Centen),
        NbR::Lijn(RS::Blanco),
        NbR::Kop("FinFiscaleSplitsing"),
        NbR::Bedrag("FinBox1", fstBox1, BV::Centen),
        NbR::Bedrag("FinBox3", fstBox3, BV::Centen),
        NbR::Kop("FinBankgarantie", kFstVet).Als(fstBankgarantie),
        NbR::Bedrag("FinHoogteBankgarantie", fstBankgarantiebedrag, BV::Centen).Als(fstBankgarantie),
    };
    return regels;
}

// ---- Existing home

using BbT = KostenBronT<BestaandeBouwDataT>;
using BbR = KostRegelT<BestaandeBouwDataT>;

double fstKoopsomWoning(const BbT &b) { return b.f.Koopsom.getValue() - b.f.KoopsomRoerend.getValue(); }
bool fstBestaandIngebracht(const BbT &b)
{
    return InbrengEigenGeld(b.f) != 0 || b.f.EigenWoningReserve.getValue() != 0 || fstMetEDR(b);
}

const std::vector<BbR> &fstBestaandeBouw()
{
    static const std::vector<BbR> regels{
        BbR::Kop("FinAankoopBestaandeBouw", kFstVet),
        BbR::Kop("FinAankoopkosten"),
        BbR::Bedrag("FinKoopsomKK", fstKoopsomWoning, BV::Centen).Als(fstKostenKoper),
        BbR::Bedrag("FinKoopsomVON", fstKoopsomWoning, BV::Centen).Als(fstVrijOpNaam),
        BbR::Bedrag("FinRoerendZaken", [](const BbT &b) { return b.f.KoopsomRoerend.getValue(); }, BV::Centen),
        BbR::Bedrag("FinVerbouwingskosten", [](const BbT &b) { return b.f.Verbouwingskosten.getValue(); }, BV::Centen).Als(fstZonderNHG),
        BbR::Energie(RS::EnergieVerbouwingTekst, "FinVerbouwingskosten", [](const BbT &b) { return b.f.Verbouwingskosten.getValue(); })
            .Als(fstMetNHG),
        BbR::Bedrag("FinOverdrachtsbelasting", [](const BbT &b) { return b.f.Overdrachtsbelasting.getValue(); }, BV::Centen).Als(fstKostenKoper),
        BbR::Bedrag("FinMakelaarscourtage", [](const BbT &b) { return b.f.Makelaarscourtage.getValue(); }, BV::Centen).Als(fstKostenKoper),
        BbR::Bedrag("FinNotariskostenLevering", [](const BbT &b) { return b.f.NotariskostenLevering.getValue(); }, BV::Centen).Als(fstKostenKoper),
        BbR::Bedrag("FinAfkoopErfpacht", [](const BbT &b) { return b.f.BedragAfkoopErfpacht.getValue(); }, BV::Centen),
        BbR::Bedrag("FinInlossenVerplichtingen", [](const BbT &b) { return b.f.InlosBedragVerplichtingen.getValue(); }, BV::Centen),
        BbR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
        BbR::Bedrag("FinBox3HuidigeHypotheek", [](const BbT &b) { return b.f.Box3HuidigeHypotheek.getValue(); }, BV::Centen),
        BbR::Bedrag("FinOverigeAankoopkosten", [](const BbT &b) { return b.f.OverigeAankoopkosten.getValue(); }, BV::Centen),
        BbR::Lijn(RS::RegelPlus),
        BbR::Bedrag("FinTotaalAankoopkosten", [](const BbT &b) { return Aankoopkosten(b.f); }, BV::Centen),
        BbR::Lijn(RS::Blanco),
        BbR::Kop("FinFinancieringskosten"),
        BbR::Bedrag("FinNotariskostenHypotheek", [](const BbT &b) { return b.f.NotariskostenHypotheek.getValue(); }, BV::Centen),
        BbR::Bedrag("FinTaxatiekosten", [](const BbT &b) { return b.f.Taxatiekosten.getValue(); }, BV::Centen),
        BbR::Bedrag("FinBorgtochtprovisieNHG", [](const BbT &b) { return b.f.BorgtochtprovisieNHG.getValue(); }, BV::Centen).Als(fstMetNHG),
        BbR::Lijn(RS::Adviesvergoeding),
        BbR::Bedrag("FinKostenBankgarantieBestaand", [](const BbT &b) { return b.f.KostenBankgarantie.getValue(); }, BV::Centen)
            .Als([](const BbT &b) { return b.f.KostenBankgarantie.getValue() > 0; }),
        BbR::Bedrag("FinOverigeFinancieringskosten", [](const BbT &b) { return b.f.OverigeFinancieringskosten.getValue(); }, BV::Centen),
        BbR::Bedrag("FinBereidstellingsprovisie", [](const BbT &b) { return b.f.BereidstellingsProvisie.getValue(); }, BV::Centen),
        BbR::Bedrag("FinKostenBouwdepot", [](const BbT &b) { return b.f.KostenBouwDepot.getValue(); }, BV::HeelTab),
        BbR::Lijn(RS::RegelPlus),
        BbR::Bedrag("FinTotaalFinancieringskosten", [](const BbT &b) { return Financieringskosten(b.f, b.advies); }, BV::Centen),
        BbR::Lijn(RS::RegelPlusTab),
        BbR::Kop("FinOverigeKosten").Als(fstOverig),
        BbR::Bedrag("FinKoopsomWoonAOV", [](const BbT &b) { return b.f.WoonAOVKoopsom.getValue(); }, BV::Centen),
        BbR::Bedrag("FinKoopsomSchade", [](const BbT &b) { return b.f.SchadeKoopsom.getValue(); }, BV::Centen),
        BbR::Bedrag("FinExtraBedragConsumptief", [](const BbT &b) { return ExtraBedragConsumptief(b.f); }, BV::Centen),
        BbR::Bedrag("FinPremiestorting", [](const BbT &b) { return b.f.NHGStortingMeeFin.getValue(); }, BV::Centen).Als(fstPremiestorting),
        BbR::Lijn(RS::RegelPlus).Als(fstOverig),
        BbR::Bedrag("FinTotaalOverigeKostenHoofdletter", [](const BbT &b) { return OverigeKosten(b.f); }, BV::Centen).Als(fstOverig),
        BbR::Lijn(RS::RegelPlusTab).Als(fstOverig),
        BbR::Lijn(RS::Blanco),
        BbR::Bedrag("FinFinancieringsbehoefte",
                    [](const BbT &b) { return Aankoopkosten(b.f) + Financieringskosten(b.f, b.advies) + OverigeKosten(b.f); },
                    BV::Centen),
        BbR::Lijn(RS::Blanco),
        BbR::Bedrag("FinEigenInbrengVermogen", [](const BbT &b) { return InbrengEigenGeld(b.f); }, BV::Centen).MetNul(),
        BbR::Bedrag("FinGefinancieerdViaEDR", fstEDR<BestaandeBouwDataT>, BV::Centen).Als(fstMetEDR),
        BbR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::Centen),
        BbR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::Centen),
        BbR::Lijn(RS::RegelMinSpatie).Als(fstBestaandIngebracht),
        BbR::Bedrag("FinTotaalIngebrachtVermogen", [](const BbT &b) { return IngebrachtVermogen(b.f); }, BV::Centen)
            .Als(fstBestaandIngebracht),
        BbR::Lijn(RS::RegelMinTab).Als(fstBestaandIngebracht),
        BbR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::Centen).MetNul().Stijl(kFstVet),
        BbR::Bedrag("FinHypothecaireInschrijving", [](const BbT &b) { return b.f.HypothecaireInschrijving.getValue(); }, BV::Centen),
        BbR::Lijn(RS::Leeg),
        BbR::Kop("FinFiscaleSplitsing"),
        BbR::Bedrag("FinBox1", fstBox1, BV::Centen),
        BbR::Bedrag("FinBox3", fstBox3, BV::Centen),
        BbR::Kop("FinBankgarantie", kFstVet).Als(fstBankgarantie),
        BbR::Bedrag("FinHoogteBankgarantie", fstBankgarantiebedrag, BV::Centen).Als(fstBankgarantie),
    };
    return regels;
}

// ---- Second mortgage and increase share their values; their lines differ
// in format.

template <class F> double fstX(const KostenBronT<F> &b) { return ExtraLeenbedragBox3(b.f); }
template <class F> double fstMinG(const KostenBronT<F> &b) { return -InbrengEigenGeld(b.f); }
template <class F> double fstK(const KostenBronT<F> &b) { return Basiskosten(b.f); }
template <class F> double fstF(const KostenBronT<F> &b) { return Financieringskosten(b.f, b.advies); }
template <class F> double fstO(const KostenBronT<F> &b) { return OverigeKosten(b.f); }
template <class F> double fstI(const KostenBronT<F> &b) { return IngebrachtVermogen(b.f); }
template <class F> bool fstHeeftI(const KostenBronT<F> &b) { return IngebrachtVermogen(b.f) != 0; }
template <class F> double fstBehoefteMinI(const KostenBronT<F> &b)
{
    return fstK(b) + fstF(b) + fstO(b) - fstI(b);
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

using ThT = KostenBronT<TweedeHypotheekDataT>;
using ThR = KostRegelT<TweedeHypotheekDataT>;

const std::vector<ThR> &fstTweedeHypotheek()
{
    static const std::vector<ThR> regels{
        ThR::Kop("FinEersteHypotheek", kFstVet).Als([](const ThT &b) { return b.item.SoortScenario.getValue() == 9; }),
        ThR::Kop("FinTweedeHypotheek", kFstVet).Als([](const ThT &b) { return b.item.SoortScenario.getValue() != 9; }),
        ThR::Kop("FinBasiskosten"),
        ThR::Bedrag("FinExtraLeenbedragBox3", fstX, BV::Centen),
        ThR::Bedrag("FinVerbouwingskosten", fstVerbouwing, BV::HeelTab).Als(fstZonderNHG),
        ThR::Energie(RS::EnergieVerbouwing, "FinVerbouwingskosten", fstVerbouwing).Als(fstMetNHG),
        ThR::Bedrag("FinAfkoopErfpacht", fstErfpacht, BV::HeelTab),
        ThR::Bedrag("FinInlossenVerplichtingen", fstInlossen, BV::HeelTab),
        ThR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
        ThR::Bedrag("FinAfkoopExPartner", fstExPartner, BV::HeelTab),
        ThR::Bedrag("FinIngebrachtEigenVermogen", fstMinG, BV::CentenTab),
        ThR::Lijn(RS::RegelPlus),
        ThR::Bedrag("FinTotaalBasiskosten", fstK, BV::CentenTab).Kort().MetNul(),
        ThR::Lijn(RS::Blanco),
        ThR::Kop("FinFinancieringskosten"),
        ThR::Bedrag("FinNotariskostenHypotheek", fstNotaris, BV::HeelTab),
        ThR::Bedrag("FinTaxatiekosten", fstTaxatie, BV::HeelTab),
        ThR::Bedrag("FinBorgtochtprovisieNHG", fstNHGFee, BV::CentenTab).Als(fstMetNHG),
        ThR::Lijn(RS::Adviesvergoeding),
        ThR::Bedrag("FinOverdrachtsbelastingAangekocht", fstOverdracht, BV::HeelTab),
        ThR::Bedrag("FinOverigeFinancieringskosten", fstOverigeFin, BV::HeelTab),
        ThR::Bedrag("FinBereidstellingsprovisie", fstBereidstelling, BV::HeelTab),
        ThR::Bedrag("FinKostenBouwdepot", fstBouwdepot, BV::HeelTab),
        ThR::Lijn(RS::RegelPlus),
        ThR::Bedrag("FinTotaalFinancieringskostenHoofdletter", fstF, BV::CentenTab).MetNul(),
        ThR::Lijn(RS::RegelPlusTab),
        ThR::Kop("FinOverigeKosten").Als(fstOverig),
        ThR::Bedrag("FinKoopsomWoonAOV", fstWoonAOV, BV::HeelTab),
        ThR::Bedrag("FinKoopsomSchade", fstSchade, BV::HeelTab),
        ThR::Lijn(RS::Blanco).Als(fstOverig),
        ThR::Lijn(RS::RegelPlus).Als(fstOverig),
        ThR::Bedrag("FinTotaalOverigeKostenHoofdletter", fstO, BV::HeelTab).Als(fstOverig),
        ThR::Lijn(RS::RegelPlusTab).Als(fstOverig),
        ThR::Bedrag("FinGefinancieerdViaEDR", fstEDR<TweedeHypotheekDataT>, BV::CentenTab).Als(fstMetEDR),
        ThR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::HeelTab),
        ThR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::HeelTab),
        ThR::Lijn(RS::RegelMinSpatie).Als(fstHeeftI),
        ThR::Bedrag("FinTotaalIngebrachtVermogen", fstI, BV::HeelTab).Als(fstHeeftI),
        ThR::Lijn(RS::RegelMinTab).Als(fstHeeftI),
        ThR::Bedrag("FinFinancieringsbehoefte", fstBehoefteMinI, BV::Centen),
        ThR::Lijn(RS::Leeg),
        ThR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::CentenTab).Kaal().MetNul().Stijl(kFstVet),
        ThR::Bedrag("FinHypothecaireInschrijving", fstInschrijving, BV::CentenTab),
        ThR::Lijn(RS::Blanco),
        ThR::Kop("FinFiscaleSplitsing"),
        ThR::Bedrag("FinBox1", fstBox1, BV::Centen),
        ThR::Bedrag("FinBox3", fstBox3, BV::Centen),
    };
    return regels;
}

using VhR = KostRegelT<VerhogenDataT>;

const std::vector<VhR> &fstVerhogen()
{
    static const std::vector<VhR> regels{
        VhR::Kop("FinVerhogen", kFstVet),
        VhR::Kop("FinBasiskosten"),
        VhR::Bedrag("FinExtraLeenbedragBox3", fstX, BV::Centen),
        VhR::Bedrag("FinVerbouwingskosten", fstVerbouwing, BV::Centen).Als(fstZonderNHG),
        VhR::Energie(RS::EnergieVerbouwing, "FinVerbouwingskosten", fstVerbouwing).Als(fstMetNHG),
        VhR::Bedrag("FinAfkoopErfpacht", fstErfpacht, BV::Centen),
        VhR::Bedrag("FinInlossenVerplichtingen", fstInlossen, BV::Centen),
        VhR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
        VhR::Bedrag("FinAfkoopExPartner", fstExPartner, BV::Centen),
        VhR::Bedrag("FinIngebrachtEigenVermogen", fstMinG, BV::CentenTab),
        VhR::Lijn(RS::RegelPlus),
        VhR::Bedrag("FinTotaalBasiskosten", fstK, BV::Centen).Kort(),
        VhR::Lijn(RS::Blanco),
        VhR::Kop("FinFinancieringskosten"),
        VhR::Lijn(RS::Blanco),
        VhR::Bedrag("FinNotariskostenHypotheek", fstNotaris, BV::Centen),
        VhR::Bedrag("FinTaxatiekosten", fstTaxatie, BV::Centen),
        VhR::Bedrag("FinBorgtochtprovisieNHG", fstNHGFee, BV::Centen).Als(fstMetNHG),
        VhR::Lijn(RS::Adviesvergoeding),
        VhR::Bedrag("FinOverdrachtsbelastingAangekocht", fstOverdracht, BV::Centen),
        VhR::Bedrag("FinOverigeFinancieringskosten", fstOverigeFin, BV::Centen),
        VhR::Bedrag("FinBereidstellingsprovisie", fstBereidstelling, BV::Centen),
        VhR::Bedrag("FinKostenBouwdepot", fstBouwdepot, BV::HeelTab),
        VhR::Lijn(RS::RegelPlus),
        VhR::Bedrag("FinTotaalFinancieringskostenHoofdletter", fstF, BV::Centen),
        VhR::Lijn(RS::RegelPlusTab),
        VhR::Lijn(RS::Blanco).Als(fstOverig),
        VhR::Kop("FinOverigeKosten", kFstOnderstreept).Als(fstOverig),
        VhR::Bedrag("FinKoopsomWoonAOV", fstWoonAOV, BV::Centen),
        VhR::Bedrag("FinKoopsomSchade", fstSchade, BV::Centen),
        VhR::Lijn(RS::Blanco).Als(fstOverig),
        VhR::Lijn(RS::RegelPlus).Als(fstOverig),
        VhR::Bedrag("FinTotaalOverigeKostenHoofdletter", fstO, BV::Centen).Als(fstOverig),
        VhR::Lijn(RS::RegelPlusTab).Als(fstOverig),
        VhR::Bedrag("FinGefinancieerdViaEDR", fstEDR<VerhogenDataT>, BV::Centen).Als(fstMetEDR),
        VhR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::Centen),
        VhR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::Centen),
        VhR::Lijn(RS::RegelMinSpatie).Als(fstHeeftI),
        VhR::Bedrag("FinTotaalIngebrachtVermogen", fstI, BV::Centen).Als(fstHeeftI),
        VhR::Lijn(RS::RegelMinTab).Als(fstHeeftI),
        VhR::Lijn(RS::Blanco).Als(fstHeeftI),
        VhR::Lijn(RS::Blanco),
        VhR::Bedrag("FinFinancieringsbehoefte", fstBehoefteMinI, BV::Centen),
        VhR::Lijn(RS::Blanco),
        VhR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::Centen).Kaal().MetNul().Stijl(kFstVet),
        VhR::Lijn(RS::Blanco),
        VhR::Kop("FinFiscaleSplitsing"),
        VhR::Bedrag("FinBox1", fstBox1, BV::Centen),
        VhR::Bedrag("FinBox3", fstBox3, BV::Centen),
    };
    return regels;
}

// ---- Refinancing

using OsT = KostenBronT<OversluitenDataT>;
using OsR = KostRegelT<OversluitenDataT>;

double fstOversluitenAankoop(const OsT &b) { return b.f.Verbouwingsbedrag.getValue() + Basiskosten(b.f); }

const std::vector<OsR> &fstOversluiten()
{
    static const std::vector<OsR> regels{
        OsR::Kop("FinOversluiten", kFstVet),
        OsR::Kop("FinBasiskosten"),
        OsR::Bedrag("FinSchuldrestBox1", [](const OsT &b) { return b.f.SchuldrestBox1.getValue(); }, BV::Centen),
        OsR::Bedrag("FinSchuldrestBox3", [](const OsT &b) { return b.f.SchuldrestBox3.getValue(); }, BV::Centen),
        OsR::Bedrag("FinExtraLeenbedragBox3", fstX, BV::Centen),
        OsR::Bedrag("FinVerbouwingskosten", fstVerbouwing, BV::Centen).Als(fstZonderNHG),
        OsR::Energie(RS::EnergieVerbouwing, "FinVerbouwingskosten", fstVerbouwing).Als(fstMetNHG),
        OsR::Bedrag("FinAfkoopErfpacht", fstErfpacht, BV::Centen),
        OsR::Bedrag("FinInlossenVerplichtingen", fstInlossen, BV::Centen),
        OsR::Bedrag("FinInlossenBox1Krediet", fstInlossenBox1, BV::Centen),
        OsR::Bedrag("FinAfkoopExPartner", fstExPartner, BV::Centen),
        OsR::Lijn(RS::RegelPlus),
        OsR::Bedrag("FinTotaalAankoopkosten", fstOversluitenAankoop, BV::Centen).Kort(),
        OsR::Lijn(RS::Blanco),
        OsR::Kop("FinFinancieringskosten"),
        OsR::Bedrag("FinNotariskostenHypotheek", fstNotaris, BV::Centen),
        OsR::Bedrag("FinBoeterente", [](const OsT &b) { return b.f.Boeterente.getValue(); }, BV::CentenTab),
        OsR::Bedrag("FinTaxatiekosten", fstTaxatie, BV::Centen),
        OsR::Bedrag("FinBorgtochtprovisieNHG", fstNHGFee, BV::Centen).Als(fstMetNHG),
        OsR::Lijn(RS::Adviesvergoeding),
        OsR::Bedrag("FinOverdrachtsbelastingGekocht", fstOverdracht, BV::Centen),
        OsR::Bedrag("FinOverigeFinancieringskosten", fstOverigeFin, BV::Centen),
        OsR::Bedrag("FinBereidstellingsprovisie", fstBereidstelling, BV::Centen),
        OsR::Bedrag("FinKostenBouwdepot", fstBouwdepot, BV::HeelTab),
        OsR::Lijn(RS::RegelPlus),
        OsR::Bedrag("FinTotaalFinancieringskosten", fstF, BV::Centen),
        OsR::Lijn(RS::RegelPlus),
        OsR::Lijn(RS::Blanco).Als(fstOverig),
        OsR::Kop("FinOverigeKosten").Als(fstOverig),
        OsR::Bedrag("FinKoopsomWoonAOV", fstWoonAOV, BV::Centen),
        OsR::Bedrag("FinKoopsomSchade", fstSchade, BV::Centen),
        OsR::Lijn(RS::RegelPlus).Als(fstOverig),
        OsR::Bedrag("FinTotaalOverigeKosten", fstO, BV::Centen).Als(fstOverig),
        OsR::Lijn(RS::RegelPlus).Als(fstOverig),
        OsR::Lijn(RS::Blanco),
        OsR::Bedrag("FinFinancieringsbehoefte", [](const OsT &b) { return fstOversluitenAankoop(b) + fstF(b) + fstO(b); },
                    BV::Centen),
        OsR::Lijn(RS::Blanco),
        OsR::Bedrag("FinEigenInbrengVermogen", [](const OsT &b) { return InbrengEigenGeld(b.f); }, BV::Centen),
        OsR::Bedrag("FinGefinancieerdViaEDR", fstEDR<OversluitenDataT>, BV::Centen).Als(fstMetEDR),
        OsR::Bedrag("FinEigenwoningreserveClient", fstEWRClient, BV::Centen),
        OsR::Bedrag("FinEigenwoningreservePartner", fstEWRPartner, BV::Centen),
        OsR::Lijn(RS::RegelPlusSpatie).Als(fstEigenGeldOfReserve),
        OsR::Bedrag("FinTotaalIngebrachtVermogen", fstI, BV::Centen).Als(fstEigenGeldOfReserve),
        OsR::Lijn(RS::RegelMin).Als(fstEigenGeldOfReserve),
        OsR::Bedrag("FinGewenstHypotheekbedrag", fstHypotheek, BV::Centen).Kaal().MetNul().Stijl(kFstVet),
        OsR::Bedrag("FinHypothecaireInschrijving", fstInschrijving, BV::Centen),
        OsR::Lijn(RS::Blanco),
        OsR::Kop("FinFiscaleSplitsing"),
        OsR::Bedrag("FinBox1", fstBox1, BV::Centen),
        OsR::Bedrag("FinBox3", fstBox3, BV::Centen),
    };
    return regels;
}

template <class F>
void fstSchrijf(LineListT &aLijst, const std::vector<KostRegelT<F>> &someRegels, const F &f,
                const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie)
{
    const KostenBronT<F> bron{f, anItem, aSituatie,
                              AdviesTotaal(anItem.Adviesvergoedingen, HypotheekbedragExclProvisie(f))};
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
