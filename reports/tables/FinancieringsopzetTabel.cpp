// The dispatcher and the two purchase variants of the financing set-up.

#include "reports/tables/FinancieringsopzetTabel.h"

#include "analysis/maximum/OverdrachtsbelastingAankoop.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "reports/tables/FinancieringsopzetOpbouw.h"

#include <optional>
#include <type_traits>

namespace {

using namespace financieringsopzet;

constexpr int kKostenKoperOpzet = 0;  // "k.k."
constexpr int kVrijOpNaamOpzet = 1;   // "v.o.n."

template <class F> bool isKostenKoperOpzet(const F &f)
{
    return static_cast<int>(f.Koopvoorwaarde.getValue()) == kKostenKoperOpzet;
}

// The purchase-price row under the label of the purchase condition.
OpzetRijT koopsomRij(int aKoopvoorwaarde, double aBedrag)
{
    return BedragRij(aKoopvoorwaarde == kVrijOpNaamOpzet ? QStringLiteral("Koopsom woning v.o.n.")
                                                          : QStringLiteral("Koopsom woning k.k."),
                     aBedrag, aKoopvoorwaarde == kKostenKoperOpzet || aKoopvoorwaarde == kVrijOpNaamOpzet);
}

// Rows after the building work, shared by both purchases.
template <class F> void voegAankoopRestToe(std::vector<OpzetRijT> &aRijen, const F &f)
{
    // A negative rest debt has no row, but the summary counts it as the
    // loan does: the total is lower by it.
    aRijen.push_back(BedragRij(QStringLiteral("Restschuld"), f.Restschuld.getValue()));
    aRijen.push_back(BedragRij(QStringLiteral("Afkoop erfpachtcanon*"), f.BedragAfkoopErfpacht.getValue()));
    aRijen.push_back(BedragRij(QStringLiteral("Inlossen verplichtingen"), f.InlosBedragVerplichtingen.getValue()));
    aRijen.push_back(BedragRij(QStringLiteral("Inlossen box 1 krediet"),
                               f.InlosBox1KredietenClient.getValue() + f.InlosBox1KredietenPartner.getValue()));
    aRijen.push_back(BedragRij(QStringLiteral("Box3-deel huidige hypotheek"), f.Box3HuidigeHypotheek.getValue()));
    aRijen.push_back(BedragRij(QStringLiteral("Overige aankoopkosten"), f.OverigeAankoopkosten.getValue()));
}

std::vector<OpzetRijT> aankoopkostenNieuwbouw(const NieuwbouwDataT &f)
{
    const bool kk = isKostenKoperOpzet(f);
    const double aanneemsom = f.Aanneemsom.getValue();
    std::vector<OpzetRijT> rijen{koopsomRij(static_cast<int>(f.Koopvoorwaarde.getValue()), aanneemsom)};
    rijen.push_back(BedragRij(QStringLiteral("Makelaarscourtage"), f.Makelaarscourtage.getValue(), kk));
    rijen.push_back(BedragRij(QStringLiteral("Notariskosten levering"), f.NotariskostenLevering.getValue(), kk));
    VoegBouwwerkToe(rijen, QStringLiteral("Meerwerk"), f.Meerwerk.getValue(), f.NHG.getValue(),
                    f.EnergieBesparendeVoorzieningen.getValue());
    rijen.push_back(BedragRij(QStringLiteral("Volumevergrotend meerwerk"), f.VolumeMeerwerk.getValue()));
    voegAankoopRestToe(rijen, f);
    return rijen;
}

// The transfer tax of a purchase at costs to the buyer, also when it is 0:
// under it what the starter exemption took off (or why it took nothing), as
// the purchase page says it, unless the adviser typed the tax over.
void voegOverdrachtsbelastingToe(std::vector<OpzetRijT> &aRijen, const BestaandeBouwDataT &f,
                                 const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie)
{
    aRijen.push_back({QStringLiteral("Overdrachtsbelasting"), f.Overdrachtsbelasting.getValue(), true});
    if (f.OverdrachtsbelastingNotDefault.getValue())
        return;
    const OverdrachtsbelastingNormenT normen = OverdrachtsbelastingNormenVanInstellingen();
    if (const std::optional<OverdrachtsbelastingUitkomstT> uitkomst =
            OverdrachtsbelastingVanAankoop(anItem, aSituatie, normen)) {
        const bool starter = f.StartersvrijstellingClient.getValue() ||
                             (aSituatie.heeftPartner() && f.StartersvrijstellingPartner.getValue());
        if (const QString toelichting = OverdrachtsbelastingToelichting(*uitkomst, normen, starter);
            !toelichting.isEmpty())
            aRijen.push_back({toelichting, std::nullopt, true});
    }
}

std::vector<OpzetRijT> aankoopkostenBestaandeBouw(const BestaandeBouwDataT &f, const HypotheekBerekeningItemDataT &anItem,
                                                  const HuidigeSituatieFieldT &aSituatie)
{
    const bool kk = isKostenKoperOpzet(f);
    const double koopsom = f.Koopsom.getValue();
    const double roerend = f.KoopsomRoerend.getValue();
    // The movable goods are part of the price: shown apart, counted in it.
    std::vector<OpzetRijT> rijen{koopsomRij(static_cast<int>(f.Koopvoorwaarde.getValue()), koopsom - roerend)};
    rijen.push_back(BedragRij(QStringLiteral("Waarvan Roerende zaken"), roerend));
    if (kk)
        voegOverdrachtsbelastingToe(rijen, f, anItem, aSituatie);
    rijen.push_back(BedragRij(QStringLiteral("Makelaarscourtage"), f.Makelaarscourtage.getValue(), kk));
    rijen.push_back(BedragRij(QStringLiteral("Notariskosten levering"), f.NotariskostenLevering.getValue(), kk));
    VoegBouwwerkToe(rijen, QStringLiteral("Verbouwingskosten"), f.Verbouwingskosten.getValue(), f.NHG.getValue(),
                    f.EnergieBesparendeVoorzieningen.getValue());
    voegAankoopRestToe(rijen, f);
    return rijen;
}

template <class F>
std::vector<OpzetRijT> financieringskostenAankoop(const F &f, const HypotheekBerekeningItemDataT &anItem,
                                                 const FinancieringsOverzichtT &anOverzicht)
{
    constexpr bool nieuwbouw = std::is_same_v<F, NieuwbouwDataT>;
    const bool nhg = f.NHG.getValue();
    std::vector<OpzetRijT> rijen{BedragRij(QStringLiteral("Notariskosten hypotheek*"),
                                           f.NotariskostenHypotheek.getValue())};
    if constexpr (!nieuwbouw)
        rijen.push_back(BedragRij(QStringLiteral("Taxatiekosten*"), f.Taxatiekosten.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Boeterente vanwege verkoop*"), f.BoeteRenteVanwegeVerkoop.getValue()));
    rijen.push_back(NHGProvisieRij(f.BorgtochtprovisieNHG.getValue(), nhg));
    for (OpzetRijT &rij : AdviesvergoedingRijen(anItem.Adviesvergoedingen, anOverzicht))
        rijen.push_back(std::move(rij));
    if constexpr (nieuwbouw)
        rijen.push_back(BedragRij(QStringLiteral("Renteverlies tijdens de bouw*"), f.Renteverlies.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Kosten bankgarantie"), f.KostenBankgarantie.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Overige financieringskosten"), f.OverigeFinancieringskosten.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Bereidstellingsprovisie*"), f.BereidstellingsProvisie.getValue()));
    rijen.push_back(BedragRij(QStringLiteral("Kosten bouwdepot*"), f.KostenBouwDepot.getValue()));
    return rijen;
}

template <class F> std::vector<OpzetRijT> overigeKostenAankoop(const F &f)
{
    std::vector<OpzetRijT> rijen{
        BedragRij(QStringLiteral("Koopsom woon-AOV"), f.WoonAOVKoopsom.getValue()),
        BedragRij(QStringLiteral("Koopsom schade"), f.SchadeKoopsom.getValue()),
        BedragRij(QStringLiteral("Extra bedrag consumptief"), f.ExtraBedrag.getValue()),
        BedragRij(QStringLiteral("Meegefinancierde premiestorting"), f.NHGStortingMeeFin.getValue(), f.NHG.getValue())};
    VoegMeerLenenToe(rijen, f);
    return rijen;
}

template <class F> std::vector<OpzetRijT> eigenMiddelenAankoop(const F &f, const FinancieringsOverzichtT &o)
{
    std::vector<OpzetRijT> rijen;
    // Own money as typed, split by what it pays; the cents the mortgage
    // amount drops are a row of their own: the rows add up to what the
    // summary brings in.
    const double eigenGeld = o.eigenGeld;
    if (eigenGeld != 0) {
        const double restschuld = f.RestSchuldUitEigenVermogen.getValue();
        const double finKosten = f.FinKostenUitEigenVermogen.getValue();
        const double advieskosten = f.AdvieskostenUitEigenVermogen.getValue();
        const double verlaging = eigenGeld - restschuld - finKosten - advieskosten;
        rijen.push_back(BedragRij(QStringLiteral("Restschuld uit eigen vermogen"), restschuld));
        rijen.push_back(BedragRij(QStringLiteral("Fin. kosten uit eigen vermogen"), finKosten));
        rijen.push_back(BedragRij(QStringLiteral("Advieskosten uit eigen vermogen"), advieskosten));
        rijen.push_back({QStringLiteral("Verlaging door eigen vermogen"), verlaging, RoundHalfEven(verlaging) > 0});
    }
    rijen.push_back({QStringLiteral("Extra inbreng vanwege afronding"), o.afronding, o.afronding != 0, true});
    rijen.push_back(NietNulRij(QStringLiteral("Gefinancieerd via EDR Works"), o.edrGefinancierd));
    // A starter loan keeps its row even when its costs leave nothing of it.
    rijen.push_back({QStringLiteral("Starterslening (minus kosten)"), o.startersleningCorrectie,
                     f.BedragStarterslening.getValue() > 0});
    rijen.push_back(NietNulRij(QStringLiteral("Eigenwoningreserve cliënt"), f.EigenWoningReserve.getValue()));
    rijen.push_back(NietNulRij(QStringLiteral("Eigenwoningreserve partner"), f.EigenWoningReservePartner.getValue()));
    return rijen;
}

template <class F>
ReportT::TablePtr bouwAankoop(const F &f, const QString &aTitel, std::vector<OpzetRijT> anAankoopkosten,
                              const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie)
{
    OpzetInvoerT invoer;
    VulAfsluiting(invoer, anItem, aSituatie);
    const FinancieringsOverzichtT &o = invoer.overzicht;
    invoer.titel = MetOfZonderNHG(aTitel, f.NHG.getValue());
    invoer.eersteKop = QStringLiteral("Aankoopkosten");
    invoer.eersteSectie = std::move(anAankoopkosten);
    invoer.eersteTotaal = QStringLiteral("Totaal aankoopkosten");
    invoer.financieringskosten = financieringskostenAankoop(f, anItem, o);
    invoer.overigeKop = o.overigeKosten != 0;
    invoer.overigeKosten = overigeKostenAankoop(f);
    invoer.eigenMiddelen = eigenMiddelenAankoop(f, o);
    invoer.eigenTotaal = o.ingebrachtVermogen() != 0;
    invoer.inschrijving = f.HypothecaireInschrijving.getValue();
    const OnderpandItemDataT &onderpand =
        aSituatie.getHuidigeSituatie().OnderpandGegevens.getOnderpand().getOnderpandItem();
    if (onderpand.Bankgarantie.getValue())
        invoer.bankgarantie = onderpand.Bankgarantiebedrag.getValue();
    return BouwOpzet(invoer);
}

} // namespace

ReportT::TablePtr CreateFinancieringsopzetNieuwbouw(const HypotheekBerekeningItemDataT &anItem,
                                                    const HuidigeSituatieFieldT &aSituatie)
{
    const NieuwbouwDataT &f = anItem.AankoopNieuwbouw.getNieuwbouw();
    return bouwAankoop(f, QStringLiteral("Aankoop nieuwbouw"), aankoopkostenNieuwbouw(f), anItem, aSituatie);
}

ReportT::TablePtr CreateFinancieringsopzetBestaandeBouw(const HypotheekBerekeningItemDataT &anItem,
                                                        const HuidigeSituatieFieldT &aSituatie)
{
    const BestaandeBouwDataT &f = anItem.AankoopBestaandeBouw.getBestaandeBouw();
    return bouwAankoop(f, QStringLiteral("Aankoop bestaande bouw"), aankoopkostenBestaandeBouw(f, anItem, aSituatie),
                       anItem, aSituatie);
}

ReportT::TablePtr CreateTabelFinancieringsopzet(const HuidigeSituatieFieldT &aSituatie,
                                                const HypotheekBerekeningItemDataT &anItem)
{
    ReportT::TablePtr tabel;
    switch (static_cast<int>(anItem.SoortScenario.getValue())) {
    case ssAankoopNieuwbouw:
        tabel = CreateFinancieringsopzetNieuwbouw(anItem, aSituatie);
        break;
    case ssAankoopBestaandeBouw:
    case ssUitponden:
        tabel = CreateFinancieringsopzetBestaandeBouw(anItem, aSituatie);
        break;
    case ssTweedeHypotheek:
    case ssEersteHypotheekOnbelast:
        tabel = CreateFinancieringsopzetTweedeHypotheek(anItem, aSituatie);
        break;
    case ssVerhogen:
    case ssOmzetten:
        tabel = CreateFinancieringsopzetVerhogen(anItem, aSituatie);
        break;
    case ssOversluiten:
        tabel = CreateFinancieringsopzetOversluiten(anItem, aSituatie);
        break;
    default:
        return nullptr;
    }
    tabel->width = 70;
    return tabel;
}
