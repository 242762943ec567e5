// The existing capital, savings and term-life policies and investment
// accounts of the household: one numbered set per item (at most four of
// each kind), filled and transferred at once.

#include "reports/generator/advice/BestaandeVoorzieningen.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <array>

namespace {

double polisDatum(TDateTime aDatum)
{
    return aDatum > 0 ? aDatum : -999.0;
}

// The owner variables every policy set has.
template <class SetT> void vulPolisEigenaar(SetT &s, int anEigenaar)
{
    s.Eigenaar = EigenaarTekst(anEigenaar);
    s.HeeftRisicodekkingClient = anEigenaar == 0 || anEigenaar == 2;
    s.HeeftRisicodekkingPartner = anEigenaar == 1 || anEigenaar == 2;
    s.HeeftPartner = anEigenaar == 2;
}

// Continued unchanged and not taken into the new construction.
bool polisVoortgezet(int aVerwerking, bool aGekoppeld)
{
    return IsOngewijzigdVoortgezet(aVerwerking) && !aGekoppeld;
}

// The risk cover of one person of a policy, whatever the policy calls its
// fields.
struct RisicoDekkingBronT
{
    const DataStringFieldT &Dekking;
    const DataFloatFieldT &Kapitaal;
    const DataFloatFieldT &DaaltNaar;
    const DataFloatFieldT &Percentage;
    const DataBooleanFieldT &AO;
};

// The cover variables of client and partner and their falling-cover flags,
// the same for every policy set that has them.
template <class SetT> void vulRisicoDekking(SetT &s, const RisicoDekkingBronT &c, const RisicoDekkingBronT &p)
{
    s.RisicoDekkingClient = c.Dekking.getValue();
    s.b_RisicoKapitaalClient = c.Kapitaal.getValue();
    s.b_RisicoKapitaalDaaltNaarClient = c.DaaltNaar.getValue();
    s.p2_RisicoPercentageDalingClient = c.Percentage.getValue();
    s.HeeftRisicoKapitaalDaaltNaarClient = c.DaaltNaar.getValue() > 0.0;
    s.HeeftRisicoPercentageDalingClient = c.Percentage.getValue() > 0.0;
    s.RisicoAOClient = c.AO.getValue();
    s.RisicoDekkingPartner = p.Dekking.getValue();
    s.b_RisicoKapitaalPartner = p.Kapitaal.getValue();
    s.b_RisicoKapitaalDaaltNaarPartner = p.DaaltNaar.getValue();
    s.p2_RisicoPercentageDalingPartner = p.Percentage.getValue();
    s.HeeftRisicoKapitaalDaaltNaarPartner = p.DaaltNaar.getValue() > 0.0;
    s.HeeftRisicoPercentageDalingPartner = p.Percentage.getValue() > 0.0;
    s.RisicoAOPartner = p.AO.getValue();
}

// What capital and savings policies share.
template <class SetT> void vulGemengd(SetT &s, const GemengdeVerzekeringDataT &p)
{
    vulPolisEigenaar(s, p.Verzekerden.getValue());
    s.b_Doelkapitaal = p.KapitaalBijLeven.getValue();
    s.Polisnummer = p.BestaandePolisNummer.getValue();
    s.VerzMaatschappij = p.VrijeMaatschappijNaam.getValue();
    s.VerzProductnaam = p.VrijeProduktnaam.getValue();
    s.b_Afkoopwaarde = p.BestaandePolisWaarde.getValue();
    s.d_Ingangsdatum = polisDatum(p.BestaandePolisDatum.getValue());
    s.Looptijd = p.Looptijd.getValue();
    s.LooptijdInMnd = p.LooptijdInMnd.getValue();
    s.TotaleLooptijdInMaanden = s.Looptijd * 12 + s.LooptijdInMnd;
    s.BelastingRegime = p.FiscaleBehandeling.getDisplayName();
    s.PremieTermijn = p.Termijn.getDisplayName();
    s.b_PremieBedrag = p.Premie.getValue();
    s.PremieLooptijd = p.LooptijdPremie.getValue();
    s.PremieLooptijdInMnd = p.LooptijdPremieInMnd.getValue();
    s.TotalePremieLooptijdInMaanden = s.PremieLooptijd * 12 + s.PremieLooptijdInMnd;
    s.b_LaagsteJaarpremie = p.BestaandePolisMinIngelegdeJaarpremie.getValue();
    s.b_HoogsteJaarpremie = p.BestaandePolisMaxIngelegdeJaarpremie.getValue();
    s.Jaaroverzicht = p.BestaandePolisOvergenomenvanJaaroverzicht.getValue();
    vulRisicoDekking(s,
                     {p.DekkingsmethodeClient, p.BedragClient, p.BedragClientDaaltNaar, p.PercentageClient,
                      p.PremievrijstellingAOClient},
                     {p.DekkingsmethodePartner, p.BedragPartner, p.BedragPartnerDaaltNaar, p.PercentagePartner,
                      p.PremievrijstellingAOPartner});
    s.NietVerpand = p.BestaandePolisNietVerpand.getValue();
    s.Voortzetten = polisVoortgezet(p.BestaandePolisVerwerking.getValue(), p.GekoppeldAanConstructie.getValue());
    s.Verwerking = p.BestaandePolisVerwerking.getDisplayName();
}

// The four funds and the returns of a capital policy or an account.
template <class SetT>
void vulFondsen(SetT &s, const std::array<const DataStringFieldT *, 4> &someNamen,
                const std::array<const DataIntegerFieldT *, 4> &somePercentages, const DataFloatFieldT &aBruto,
                const DataFloatFieldT &aNetto)
{
    const std::array<QString *, 4> namen{&s.Fondsnaam1, &s.Fondsnaam2, &s.Fondsnaam3, &s.Fondsnaam4};
    const std::array<int *, 4> percentages{&s.FondsPerc1, &s.FondsPerc2, &s.FondsPerc3, &s.FondsPerc4};
    const std::array<bool *, 4> heeft{&s.HeeftFonds1, &s.HeeftFonds2, &s.HeeftFonds3, &s.HeeftFonds4};
    for (std::size_t f = 0; f < 4; ++f) {
        *namen[f] = someNamen[f]->getValue();
        *percentages[f] = somePercentages[f]->getValue();
        *heeft[f] = !namen[f]->isEmpty();
    }
    s.p2_Brutorendement = aBruto.getValue();
    s.p2_Nettorendement = aNetto.getValue();
    s.HeeftBrutoRendement = !aBruto.isNull();
    s.HeeftNettoRendement = !aNetto.isNull();
}

void vulLeven(DocVarBestaandeLevenT &s, const GemengdeVerzekeringDataT &p)
{
    vulGemengd(s, p);
    s.b_DoelkapitaalGeschat = p.BestaandePolisGeschatDoelvermogen.getValue();
    vulFondsen(s,
               {&p.BestaandePolisFondsNaam1, &p.BestaandePolisFondsNaam2, &p.BestaandePolisFondsNaam3,
                &p.BestaandePolisFondsNaam4},
               {&p.BestaandePolisFondsPerc1, &p.BestaandePolisFondsPerc2, &p.BestaandePolisFondsPerc3,
                &p.BestaandePolisFondsPerc4},
               p.BestaandBrutoRendement, p.BestaandNettoRendement);
    s.b_Garantiekapitaal = p.Garantiekapitaalgedeelte.getValue();
}

void vulSpaar(DocVarBestaandeSpaarT &s, const GemengdeVerzekeringDataT &p)
{
    vulGemengd(s, p);
    s.IsBankspaar = p.IsBankspaar.getValue();
    s.p2_spaarrente = p.BestaandBrutoRendement.getValue();
}

void vulRisico(DocVarBestaandeRisicoT &s, const RisicoVerzekeringDataT &p)
{
    vulPolisEigenaar(s, p.Verzekerden.getValue());
    s.Polisnummer = p.BestaandPolisNr.getValue();
    s.VerzMaatschappij = p.BestaandMaatschappij.getValue();
    s.VerzProductnaam = p.VrijeProduktnaam.getValue();
    s.d_Ingangsdatum = polisDatum(p.BestaandBeginDatum.getValue());
    s.Looptijd = p.Looptijd.getValue();
    s.LooptijdInMnd = p.LooptijdInMnd.getValue();
    s.TotaleLooptijdInMaanden = s.Looptijd * 12 + s.LooptijdInMnd;
    s.PremieTermijn = p.Termijn.getDisplayName();
    s.b_PremieBedrag = p.Premie.getValue();
    s.PremieLooptijd = p.LooptijdPremie.getValue();
    s.PremieLooptijdInMnd = p.LooptijdPremieInMnd.getValue();
    s.TotalePremieLooptijdInMaanden = s.PremieLooptijd * 12 + s.PremieLooptijdInMnd;
    vulRisicoDekking(s, {p.DekkingClient, p.BedragClient, p.BedragDaaltNaarClient, p.PercentageClient, p.VrijAOClient},
                     {p.DekkingPartner, p.BedragPartner, p.BedragDaaltNaarPartner, p.PercentagePartner,
                      p.VrijAOPartner});
    s.Inbreng = IsOngewijzigdVoortgezet(p.BestaandePolisVerwerking.getValue());
    s.NietVerpand = p.BestaandePolisNietVerpand.getValue();
    s.Verwerking = p.BestaandePolisVerwerking.getDisplayName();
}

void vulBelRek(DocVarBestaandeBelRekT &s, const BeleggingsrekeningDataT &r)
{
    const int eigenaar = r.Eigenaar.getValue();
    s.Eigenaar = EigenaarTekst(eigenaar);
    s.HeeftPartner = eigenaar == 2;
    s.b_Doelkapitaal = r.Einddoel.getValue();
    s.b_DoelkapitaalGeschat = r.BestaandePolisGeschatDoelvermogen.getValue();
    s.Rekeningnummer = r.BestaandRekeningNummer.getValue();
    s.Maatschappij = r.VrijeMaatschappijNaam.getValue();
    s.Productnaam = r.VrijeProductNaam.getValue();
    s.b_Afkoopwaarde = r.BestaandePolisWaarde.getValue();
    s.d_Ingangsdatum = polisDatum(r.BestaandePolisDatum.getValue());
    s.Looptijd = r.Looptijd.getValue();
    s.LooptijdInMnd = r.LooptijdInMnd.getValue();
    s.TotaleLooptijdInMaanden = s.Looptijd * 12 + s.LooptijdInMnd;
    s.BelastingRegime = r.FiscaleBehandeling.getDisplayName();
    // The account's periodic deposit and its term.
    s.b_PremieBedrag = r.StortingPerTermijn.getValue();
    s.PremieTermijn = r.StortingTermijn.getDisplayName();
    s.b_LaagsteJaarpremie = r.BestaandePolisMinIngelegdeJaarpremie.getValue();
    s.b_HoogsteJaarpremie = r.BestaandePolisMaxIngelegdeJaarpremie.getValue();
    s.Jaaroverzicht = r.BestaandePolisOvergenomenvanJaaroverzicht.getValue();
    s.Voortzetten = polisVoortgezet(r.BestaandeRekeningVerwerking.getValue(), r.GekoppeldAanConstructie.getValue());
    s.NietVerpand = r.BestaandePolisNietVerpand.getValue();
    s.Verwerking = r.BestaandeRekeningVerwerking.getDisplayName();
    vulFondsen(s,
               {&r.BestaandeRekeningFondsNaam1, &r.BestaandeRekeningFondsNaam2, &r.BestaandeRekeningFondsNaam3,
                &r.BestaandeRekeningFondsNaam4},
               {&r.BestaandeRekeningFondsPerc1, &r.BestaandeRekeningFondsPerc2, &r.BestaandeRekeningFondsPerc3,
                &r.BestaandeRekeningFondsPerc4},
               r.BestaandBrutoRendement, r.BestaandNettoRendement);
}

// The first four items of a list (bounded by its counter), each into the
// set of its number.
template <class ItemT, class LijstT, class PrepareT, class VulT>
void vulPolisGroep(const LijstT &aLijst, int anAantal, PrepareT aPrepare, VulT aVul)
{
    const int n = std::min({anAantal, aLijst.getCount(), 4});
    for (int i = 0; i < n; ++i) {
        auto *s = aPrepare(i + 1);
        aVul(*s, static_cast<const ItemT &>(aLijst.getObjects(i)));
        s->Filled = true;
        s->FillAll();
    }
}

} // namespace

void FillBestaandePolissen(DocVarT &v, const AnalyseBestaandeVoorzieningenDataT &b)
{
    vulPolisGroep<GemengdeVerzekeringDataT>(b.BestaandeLevenPolissen, b.AantalBestaandeLevenPolissen.getValue(),
                                            [&](int n) { return v.PrepareBestaandeLeven(n); }, vulLeven);
    vulPolisGroep<GemengdeVerzekeringDataT>(b.BestaandeSpaarPolissen, b.AantalBestaandeSpaarPolissen.getValue(),
                                            [&](int n) { return v.PrepareBestaandeSpaar(n); }, vulSpaar);
    vulPolisGroep<RisicoVerzekeringDataT>(b.BestaandeRisicoPolissen, b.AantalBestaandeRisicoPolissen.getValue(),
                                          [&](int n) { return v.PrepareBestaandeRisico(n); }, vulRisico);
    vulPolisGroep<BeleggingsrekeningDataT>(b.BestaandeBeleggingsRekeningen,
                                           b.AantalBestaandeBeleggingsRekeningen.getValue(),
                                           [&](int n) { return v.PrepareBestaandeBelRek(n); }, vulBelRek);
}
