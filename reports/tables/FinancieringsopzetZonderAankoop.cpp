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

template <class F> constexpr bool isVerhogenOpzet = std::is_same_v<F, VerhogenDataT>;
template <class F> constexpr bool isOversluitenOpzet = std::is_same_v<F, OversluitenDataT>;

template <class F> std::vector<OpzetRijT> basiskosten(const F &f)
{
    std::vector<OpzetRijT> rijen;
    if constexpr (isOversluitenOpzet<F>) {
        rijen.push_back(BedragRij(QStringLiteral("Schuldrest oude hypotheek  (box1)"), f.SchuldrestBox1.getValue()));
        rijen.push_back(BedragRij(QStringLiteral("Schuldrest oude hypotheek  (box3)"), f.SchuldrestBox3.getValue()));
    }
    rijen.push_back(BedragRij(QStringLiteral("Extra leenbedrag (box3)"), f.ExtraBedragBox3.getValue()));
    VoegBouwwerkToe(rijen, QStringLiteral("Verbouwingskosten"), f.Verbouwingsbedrag.getValue(), f.NHG.getValue(),
                    f.EnergieBesparendeVoorzieningen.getValue());
    rijen.push_back(BedragRij(QStringLiteral("Afkoop erfpachtcanon*"), f.BedragAfkoopErfpacht.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Inlossen verplichtingen"), f.InlosBedragVerplichtingen.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Inlossen box 1 krediet"),
                              f.InlosBox1KredietenClient.getValue() + f.InlosBox1KredietenPartner.getValue()));
    // BedragRij shows only amounts above 0: a negative buy-out, which the
    // summary of a refinancing leaves out, has no row either.
    rijen.push_back(BedragRij(QStringLiteral("Bedrag Afkoop ex-partner"), f.BedragAfkoopExPartner.getValue()));
    return rijen;
}

template <class F>
std::vector<OpzetRijT> financieringskostenZonderAankoop(const F &f, const HypotheekBerekeningItemDataT &anItem,
                                                        const FinancieringsOverzichtT &anOverzicht)
{
    const bool nhg = f.NHG.getValue();
    std::vector<OpzetRijT> rijen{
        BedragRij(QStringLiteral("Notariskosten hypotheek*"), f.NotariskostenHypotheek.getValue())};
    if constexpr (isVerhogenOpzet<F>)
        rijen.push_back(BedragRij(QStringLiteral("Notariskosten levering"), f.NotariskostenLevering.getValue()));
    if constexpr (isOversluitenOpzet<F>)
        rijen.push_back(BedragRij(QStringLiteral("Boeterente*"), f.Boeterente.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Taxatiekosten*"), f.Taxatiekosten.getValue()));
    rijen.push_back(NHGProvisieRij(f.BorgtochtprovisieNHG.getValue(), nhg));
    for (OpzetRijT &rij : AdviesvergoedingRijen(anItem.Adviesvergoedingen, anOverzicht))
        rijen.push_back(std::move(rij));
    rijen.push_back(
        BedragRij(QStringLiteral("Overdrachtsbelasting aangekocht deel"), f.Overdrachtsbelasting.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Overige financieringskosten"), f.OverigeFinancieringskosten.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Bereidstellingsprovisie*"), f.BereidstellingsProvisie.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Kosten bouwdepot*"), f.KostenBouwDepot.getValue()));
    return rijen;
}

template <class F> std::vector<OpzetRijT> overigeKostenZonderAankoop(const F &f)
{
    std::vector<OpzetRijT> rijen{
        BedragRij(QStringLiteral("Koopsom woon-AOV"), f.WoonAOVKoopsom.getValue()),
        BedragRij(QStringLiteral("Koopsom schade"), f.SchadeKoopsom.getValue()),
        BedragRij(QStringLiteral("Meegefinancierde premiestorting"), f.NHGStortingMeeFin.getValue(), f.NHG.getValue())};
    VoegMeerLenenToe(rijen, f);
    return rijen;
}

template <class F> std::vector<OpzetRijT> eigenMiddelenZonderAankoop(const F &f, const FinancieringsOverzichtT &o)
{
    // Own money as typed and the cents the mortgage amount drops, each on
    // its row: together what the summary brings in.
    return {NietNulRij(QStringLiteral("Inbreng eigen vermogen"), o.eigenGeld),
            {QStringLiteral("Extra inbreng vanwege afronding"), o.afronding, o.afronding != 0, true},
            NietNulRij(QStringLiteral("Gefinancieerd via EDR Works"), o.edrGefinancierd),
            NietNulRij(QStringLiteral("Eigenwoningreserve cliënt"), f.EigenWoningReserve.getValue()),
            NietNulRij(QStringLiteral("Eigenwoningreserve partner"), f.EigenWoningReservePartner.getValue())};
}

template <class F>
ReportT::TablePtr bouwZonderAankoop(const F &f, const QString &aTitel, const HypotheekBerekeningItemDataT &anItem,
                                    const HuidigeSituatieFieldT &aSituatie)
{
    OpzetInvoerT invoer;
    VulAfsluiting(invoer, anItem, aSituatie);
    const FinancieringsOverzichtT &o = invoer.overzicht;
    invoer.titel = MetOfZonderNHG(aTitel, f.NHG.getValue());
    invoer.eersteKop = QStringLiteral("Basiskosten");
    invoer.eersteSectie = basiskosten(f);
    invoer.eersteTotaal =
        isOversluitenOpzet<F> ? QStringLiteral("Totaal aankoopkosten") : QStringLiteral("Totaal basiskosten");
    invoer.financieringskosten = financieringskostenZonderAankoop(f, anItem, o);
    invoer.overigeKop = o.overigeKosten != 0;
    invoer.overigeKosten = overigeKostenZonderAankoop(f);
    invoer.eigenMiddelen = eigenMiddelenZonderAankoop(f, o);
    invoer.eigenTotaal = o.ingebrachtVermogen() != 0;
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
