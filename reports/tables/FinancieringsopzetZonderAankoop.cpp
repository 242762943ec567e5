// The financing set-up of the calculations without a purchase: a second
// (or first) mortgage, an increase or conversion, and a refinancing. They
// share the purchase frame; their base costs, some cost rows and their own
// funds differ.

#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/tables/FinancieringsopzetOpbouw.h"
#include "reports/tables/FinancieringsopzetTabel.h"

#include <type_traits>

namespace {

using namespace financieringsopzet;

template <class F> constexpr bool isTweedeOpzet = std::is_same_v<F, TweedeHypotheekDataT>;
template <class F> constexpr bool isVerhogenOpzet = std::is_same_v<F, VerhogenDataT>;
template <class F> constexpr bool isOversluitenOpzet = std::is_same_v<F, OversluitenDataT>;

// The extra box-3 amount less the cents the mortgage amount drops; counts
// only when shown.
template <class F> OpzetRijT extraBox3Rij(const F &f)
{
    const double extra = f.ExtraBedragBox3.getValue();
    const double netto = extra - f.getAfronding();
    return {QStringLiteral("Extra leenbedrag (box3)"), netto, extra > 0, extra > 0 ? netto : 0.0};
}

template <class F> std::vector<OpzetRijT> basiskosten(const F &f)
{
    std::vector<OpzetRijT> rijen;
    if constexpr (isOversluitenOpzet<F>) {
        rijen.push_back(BedragRij(QStringLiteral("Schuldrest oude hypotheek  (box1)"), f.SchuldrestBox1.getValue()));
        rijen.push_back(BedragRij(QStringLiteral("Schuldrest oude hypotheek  (box3)"), f.SchuldrestBox3.getValue()));
    } else {
        rijen.push_back(extraBox3Rij(f));
    }
    VoegBouwwerkToe(rijen, QStringLiteral("Verbouwingskosten"), f.Verbouwingsbedrag.getValue(), f.NHG.getValue(),
                    f.EnergieBesparendeVoorzieningen.getValue());
    rijen.push_back(BedragRij(QStringLiteral("Afkoop erfpachtcanon*"), f.BedragAfkoopErfpacht.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Inlossen verplichtingen"), f.InlosBedragVerplichtingen.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Inlossen box 1 krediet"),
                              f.InlosBox1KredietenClient.getValue() + f.InlosBox1KredietenPartner.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Bedrag Afkoop ex-partner"), f.BedragAfkoopExPartner.getValue()));
    if constexpr (!isTweedeOpzet<F>)
        rijen.push_back(
            BedragRij(QStringLiteral("Overdrachtsbelasting aangekocht deel"), f.Overdrachtsbelasting.getValue()));
    if constexpr (isVerhogenOpzet<F>)
        rijen.push_back(BedragRij(QStringLiteral("Notariskosten levering"), f.NotariskostenLevering.getValue()));
    return rijen;
}

template <class F>
std::vector<OpzetRijT> financieringskostenZonderAankoop(const F &f, const HypotheekBerekeningItemDataT &anItem)
{
    const bool nhg = f.NHG.getValue();
    std::vector<OpzetRijT> rijen{
        BedragRij(QStringLiteral("Notariskosten hypotheek*"), f.NotariskostenHypotheek.getValue())};
    if constexpr (isOversluitenOpzet<F>)
        rijen.push_back(BedragRij(QStringLiteral("Boeterente*"), f.Boeterente.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Taxatiekosten*"), f.Taxatiekosten.getValue()));
    OpzetRijT borgtocht = BedragRij(QStringLiteral("Borgtochtprovisie NHG(*/***)"), f.BorgtochtprovisieNHG.getValue(), nhg);
    rijen.push_back(nhg ? borgtocht : TeltNiet(borgtocht));
    for (OpzetRijT &rij : AdviesvergoedingRijen(anItem.Adviesvergoedingen, f.getBenodigdBedrag()))
        rijen.push_back(std::move(rij));
    if constexpr (isTweedeOpzet<F>)
        rijen.push_back(
            BedragRij(QStringLiteral("Overdrachtsbelasting aangekocht deel"), f.Overdrachtsbelasting.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Overige financieringskosten"), f.OverigeFinancieringskosten.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Bereidstellingsprovisie*"), f.BereidstellingsProvisie.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Kosten bouwdepot*"), f.KostenBouwDepot.getValue()));
    return rijen;
}

template <class F> std::vector<OpzetRijT> overigeKostenZonderAankoop(const F &f)
{
    std::vector<OpzetRijT> rijen{BedragRij(QStringLiteral("Koopsom woon-AOV"), f.WoonAOVKoopsom.getValue()),
                                 BedragRij(QStringLiteral("Koopsom schade"), f.SchadeKoopsom.getValue())};
    if constexpr (isOversluitenOpzet<F>)
        rijen.push_back(extraBox3Rij(f));
    rijen.push_back(AlsGetoond(BedragRij(QStringLiteral("Meegefinancierde premiestorting"),
                                         f.NHGStortingMeeFin.getValue(), f.NHG.getValue())));
    return rijen;
}

template <class F>
std::vector<OpzetRijT> eigenMiddelenZonderAankoop(const F &f, const HypotheekBerekeningItemDataT &anItem)
{
    std::vector<OpzetRijT> rijen;
    const double eigenGeld = f.EigenGeld.getValue();
    if (eigenGeld > 0) {
        const double inbreng = eigenGeld + f.getAfronding();
        rijen.push_back({QStringLiteral("Inbreng eigen vermogen"), inbreng, true, inbreng});
    }
    if (auto edr = EDRRij(anItem, f.AfsluitprovisieBedrag.getValue() + f.AdviesvergoedingBox3.getValue()))
        rijen.push_back(*edr);
    rijen.push_back(NietNulRij(QStringLiteral("Eigenwoningreserve cliënt"), f.EigenWoningReserve.getValue()));
    rijen.push_back(NietNulRij(QStringLiteral("Eigenwoningreserve partner"), f.EigenWoningReservePartner.getValue()));
    return rijen;
}

template <class F>
ReportT::TablePtr bouwZonderAankoop(const F &f, const QString &aTitel, const HypotheekBerekeningItemDataT &anItem,
                                    const HuidigeSituatieFieldT &aSituatie)
{
    OpzetInvoerT invoer;
    invoer.titel = MetOfZonderNHG(aTitel, f.NHG.getValue());
    invoer.eersteKop = QStringLiteral("Basiskosten");
    invoer.eersteSectie = basiskosten(f);
    invoer.eersteTotaal =
        isOversluitenOpzet<F> ? QStringLiteral("Totaal aankoopkosten") : QStringLiteral("Totaal basiskosten");
    invoer.financieringskosten = financieringskostenZonderAankoop(f, anItem);
    invoer.overigeKop = f.WoonAOVKoopsom.getValue() > 0 || f.SchadeKoopsom.getValue() > 0 ||
                        f.ExtraBedragBox3.getValue() > 0 || f.NHGStortingMeeFin.getValue() > 0;
    invoer.overigeKosten = overigeKostenZonderAankoop(f);
    invoer.eigenMiddelen = eigenMiddelenZonderAankoop(f, anItem);
    invoer.eigenTotaal = f.EigenGeld.getValue() != 0 || f.EigenWoningReserve.getValue() != 0;
    VulAfsluiting(invoer, anItem, aSituatie);
    if constexpr (!isVerhogenOpzet<F>)
        invoer.inschrijving = f.HypothecaireInschrijving.getValue();
    return BouwOpzet(invoer);
}

} // namespace

ReportT::TablePtr CreateFinancieringsopzetTweedeHypotheek(const HypotheekBerekeningItemDataT &anItem,
                                                          const HuidigeSituatieFieldT &aSituatie)
{
    const bool eerste = static_cast<int>(anItem.SoortScenario.getValue()) == ssEersteHypotheekOnbelast;
    return bouwZonderAankoop(anItem.TweedeHypotheek.getTweedeHypotheek(),
                             eerste ? QStringLiteral("Eerste hypotheek") : QStringLiteral("Tweede hypotheek"), anItem,
                             aSituatie);
}

ReportT::TablePtr CreateFinancieringsopzetVerhogen(const HypotheekBerekeningItemDataT &anItem,
                                                   const HuidigeSituatieFieldT &aSituatie)
{
    const bool omzetten = static_cast<int>(anItem.SoortScenario.getValue()) == ssOmzetten;
    return bouwZonderAankoop(anItem.Verhogen.getVerhogen(),
                             omzetten ? QStringLiteral("Omzetten") : QStringLiteral("Verhogen"), anItem, aSituatie);
}

ReportT::TablePtr CreateFinancieringsopzetOversluiten(const HypotheekBerekeningItemDataT &anItem,
                                                      const HuidigeSituatieFieldT &aSituatie)
{
    return bouwZonderAankoop(anItem.Oversluiten.getOversluiten(), QStringLiteral("Oversluiten"), anItem, aSituatie);
}
