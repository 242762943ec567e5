#include "reports/generator/advice/NIABasisPolisVariabelen.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/ClausuleOpmaak.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The excess on death: the accrued capital plus this percentage, for six
// months per year of the term plus one.
constexpr double kExcedentPerc = 10;
// The waiver runs to the 65th birthday.
constexpr int kPensioenMaanden = 65 * 12;

QString niaTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekst(QLatin1String(aSleutel), someWaarden);
}

// The guarantee funds by their name in the fund list: the set's flag, the
// cost line.
struct NiaGarantieFondsT
{
    const char *naam;
    bool NIABasisPolisVariabelenT::*vlag;
    const char *kostenregel;
};
const NiaGarantieFondsT kNiaGarantieFondsen[] = {
    {"SNS Garantie Obligatiefonds", &NIABasisPolisVariabelenT::AlleenSNSGarantieObligatiefonds,
     "NiaKostenObligatiefonds"},
    {"SNS Garantie Mixfonds", &NIABasisPolisVariabelenT::AlleenSNSGarantieMixfonds, "NiaKostenMixfonds"},
};

enum class NiaRolT
{
    Client,
    PartnerBeiden,
    PartnerAlleen
};

// The closing sentence after "verstreken " by person and cover form.
const char *niaSlot(NiaRolT aRol, int aVorm)
{
    switch (aRol) {
    case NiaRolT::Client: return "NiaSlotClient";
    case NiaRolT::PartnerBeiden: return aVorm == 1 ? "NiaSlotMetKomma" : "NiaSlotZonderKomma";
    case NiaRolT::PartnerAlleen: return "NiaSlotZonderKomma";
    }
    return "NiaSlotZonderKomma";
}

// The text of each cover form; other forms have none.
const char *niaDekkingSleutel(int aVorm)
{
    switch (aVorm) {
    case 0: return "NiaGelijkblijvend";
    case 1: return "NiaLineair";
    case 2: return "NiaAnnuitair";
    default: return nullptr;
    }
}

// The death cover of one person; empty for a cover form without a text.
QString niaOverlijdensTekst(const NIABronT &b, const NIAPersoonT &p, NiaRolT aRol, TDateTime anExcedentEinde)
{
    const char *sleutel = niaDekkingSleutel(p.dekkingsvorm);
    if (sleutel == nullptr)
        return QString();
    // The linear decrease per year over the whole term; a policy without a
    // term has no yearly decrease to tell.
    QString afname;
    const double jaren = b.looptijd + b.looptijdInMnd / 12.0;
    if (p.dekkingsvorm == 1 && jaren > 0)
        afname = niaTekst("NiaLineairAfname",
                          {{"perjaar", clausule_opmaak::Centen((p.bedrag - p.daaltNaar) / jaren)},
                           {"tot", clausule_opmaak::Centen(p.daaltNaar > 0 ? p.daaltNaar : 0.0)}});
    // The person's name last: what an adviser typed is never read as a
    // placeholder.
    return niaTekst(sleutel, {{"slot", niaTekst(niaSlot(aRol, p.dekkingsvorm))},
                              {"afname", afname},
                              {"rente", FloatToText(p.percentage)},
                              {"excedent", DateToText(anExcedentEinde)},
                              {"einde", DateToText(b.einddatum)},
                              {"perc", FloatToText(kExcedentPerc)},
                              {"bedrag", clausule_opmaak::Centen(p.bedrag)},
                              {"geboorte", DateToText(p.geboortedatum)},
                              {"naam", p.naam}});
}

QString niaVrijstellingTekst(const NIAPersoonT &p, TDateTime aPremieEinde)
{
    return niaTekst("NiaPremievrijstelling", {{"pensioen", DateToText(AddMonths(kPensioenMaanden, p.geboortedatum))},
                                              {"premie_einde", DateToText(aPremieEinde)},
                                              {"klasse", p.beroepsklasse},
                                              {"geboorte", DateToText(p.geboortedatum)},
                                              {"beroep", p.beroep},
                                              {"naam", p.naam}});
}

} // namespace

void VulNIABasisPolisSet(NIABasisPolisVariabelenT &s, const NIABronT &b)
{
    // A guarantee fund counts only when it holds the whole of the premiums.
    for (const NIAFondsKeuzeT &keuze : b.fondsen) {
        if (!keuze.bekend || keuze.verdeling != 100)
            continue;
        for (const NiaGarantieFondsT &fonds : kNiaGarantieFondsen)
            s.*fonds.vlag = keuze.naam == QLatin1String(fonds.naam);
    }
    s.HeeftHonderdPercFonds = s.AlleenSNSGarantieObligatiefonds || s.AlleenSNSGarantieMixfonds;

    const TDateTime premieEinde = AddMonths(12 * b.looptijdPremie + b.looptijdPremieInMnd, b.start);
    s.b_ExcedentPerc = kExcedentPerc;
    s.d_ExcedentEindDatum = AddMonths(6 * b.looptijd + 1, b.start);

    const NIAPersoonT &client = b.personen[0];
    const NIAPersoonT &partner = b.personen[1];
    switch (b.verzekerden) {
    case 0: s.OverlijdensRisicotekst1 = niaOverlijdensTekst(b, client, NiaRolT::Client, s.d_ExcedentEindDatum); break;
    case 1:
        s.OverlijdensRisicotekst1 = niaOverlijdensTekst(b, partner, NiaRolT::PartnerAlleen, s.d_ExcedentEindDatum);
        break;
    case 2:
        s.OverlijdensRisicotekst1 = niaOverlijdensTekst(b, client, NiaRolT::Client, s.d_ExcedentEindDatum) +
                                    QStringLiteral("\r\r") +
                                    niaOverlijdensTekst(b, partner, NiaRolT::PartnerBeiden, s.d_ExcedentEindDatum);
        break;
    default: s.OverlijdensRisicotekst1.clear(); break;
    }

    QStringList vrijstellingen;
    for (const NIAPersoonT &persoon : b.personen)
        if (persoon.premievrijstelling)
            vrijstellingen << niaVrijstellingTekst(persoon, premieEinde);
    if (!vrijstellingen.isEmpty())
        s.OverlijdensRisicotekst2 = vrijstellingen.join(QStringLiteral("\r\r"));

    s.OverlijdensRisicotekst3 = niaTekst(b.fiscaleBehandeling == 2 ? "NiaFiscaalEigenWoning" : "NiaFiscaalOverig");

    for (const NiaGarantieFondsT &fonds : kNiaGarantieFondsen) {
        if (!(s.*fonds.vlag))
            continue;
        s.Fondstekst1 = niaTekst("NiaGarantiefonds", {{"kapitaal", clausule_opmaak::Centen(b.garantieKapitaal)},
                                                      {"fonds", QLatin1String(fonds.naam)}});
        s.Garantiekostentekst1 = niaTekst(fonds.kostenregel);
    }
}

std::array<QString, 5> NIABijsluiterKolommen(const NIABronT &b)
{
    bool alle5 = true;
    for (const NIAFondsKeuzeT &keuze : b.fondsen)
        if (keuze.verdeling > 0 && keuze.bekend)
            alle5 = alle5 && keuze.bestaat5jaar;

    static constexpr int kVasteJaren[] = {1, 3, 5, 10, 15, 20};
    const int laatste = b.looptijdMaandenModule / 12;
    std::array<QString, 5> kolommen;
    const auto voegToe = [&kolommen](int aKolom, const QString &aCel) {
        kolommen[std::size_t(aKolom)] += aCel + QLatin1Char('\r');
    };
    for (int i = 0; i < static_cast<int>(b.jaren.size()); ++i) {
        const int jaar = i + 1;
        const NIAJaarT &j = b.jaren[std::size_t(i)];
        const bool vast = std::find(std::begin(kVasteJaren), std::end(kVasteJaren), jaar) != std::end(kVasteJaren);
        if (!(vast || jaar == laatste) || !(j.premies > 0))
            continue;
        voegToe(0, QString::number(jaar));
        voegToe(1, clausule_opmaak::KolomBedrag(j.premies, 7, 11, true));
        voegToe(2, clausule_opmaak::KolomBedrag(j.pessimistisch, 7, 10, false));
        voegToe(3, clausule_opmaak::KolomBedrag(j.standaard, 7, 10, false));
        voegToe(4, alle5 ? clausule_opmaak::KolomBedrag(j.historisch, 7, 10, false) : niaTekst("NiaNietVanToepassing"));
    }
    for (QString &kolom : kolommen)
        kolom.chop(1);
    return kolommen;
}

namespace {

NIAPersoonT niaPersoon(const DocVarPersoonT *aSet, const VerzekeringBlackboxT &aModule, const QString &aDekking)
{
    NIAPersoonT p;
    if (aSet != nullptr) {
        p.naam = aSet->Naam;
        p.geboortedatum = aSet->d_Geboortedatum;
        p.beroep = aSet->Beroep;
    }
    if (const std::unique_ptr<BlackBoxRisicoDekkingT> dekking = aModule.GetRisicoDekking(aDekking))
        p.dekkingsvorm = dekking->dekkingtype;
    return p;
}

// Everything the clauses and the leaflet are written from: the policy, the
// document's person sets and mixed-policy set 1, and the module.
NIABronT niaBron(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis, VerzekeringBlackboxT &aModule)
{
    NIABronT b;
    BlackBoxFondsControllerT &fondsen = aModule.GetFondsController();
    for (int i = 0; i < aPolis.Fondskeuze.getCount(); ++i) {
        const FondsDataT &keuze = aPolis.Fondskeuze.getItems(i);
        NIAFondsKeuzeT k;
        k.verdeling = keuze.Verdeling.getValue();
        if (const BlackBoxFondsT *fonds = fondsen.GetFondsByGUID(keuze.FondsId.getValue())) {
            k.bekend = true;
            k.naam = fonds->Naam;
            k.bestaat5jaar = fonds->Bestaat5jaar;
        }
        b.fondsen.push_back(k);
    }
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    b.start = item != nullptr ? item->getIngangsdatum() : FirstDayOfMonth(AddMonths(1, Today()));
    b.looptijd = aPolis.Looptijd.getValue();
    b.looptijdInMnd = aPolis.LooptijdInMnd.getValue();
    b.looptijdPremie = aPolis.LooptijdPremie.getValue();
    b.looptijdPremieInMnd = aPolis.LooptijdPremieInMnd.getValue();
    b.verzekerden = aPolis.Verzekerden.getValue();
    DocVarT &docVar = aGenerator.DocVar();
    NIAPersoonT &client = b.personen[0] = niaPersoon(docVar.ClientSet(), aModule, aPolis.DekkingsmethodeClient.getValue());
    client.bedrag = aPolis.BedragClient.getValue();
    client.daaltNaar = aPolis.BedragClientDaaltNaar.getValue();
    client.percentage = aPolis.PercentageClient.getValue();
    client.premievrijstelling = aPolis.PremievrijstellingAOClient.getValue();
    client.beroepsklasse = aPolis.BeroepsklasseClient.getDisplayName();
    NIAPersoonT &partner = b.personen[1] =
        niaPersoon(docVar.PartnerSet(), aModule, aPolis.DekkingsmethodePartner.getValue());
    partner.bedrag = aPolis.BedragPartner.getValue();
    partner.daaltNaar = aPolis.BedragPartnerDaaltNaar.getValue();
    partner.percentage = aPolis.PercentagePartner.getValue();
    partner.premievrijstelling = aPolis.PremievrijstellingAOPartner.getValue();
    partner.beroepsklasse = aPolis.BeroepsklassePartner.getDisplayName();
    b.fiscaleBehandeling = aPolis.FiscaleBehandeling.getValue();
    if (const auto *verz1 = docVar.SubSetAs<DocVarGemVerzekeringT>(DocVarT::kSlotGemVerzekering))
        b.einddatum = verz1->d_einddatum;
    b.garantieKapitaal = aModule.uitvoer().uitvoerGarantieKapitaal;
    b.looptijdMaandenModule = aModule.invoer().invoerMaandenLooptijd;
    for (const BlackBoxJaarResultaatT &r : aModule.uitvoerJaarResultaten())
        b.jaren.push_back({r.SomBetaaldePremies, r.KapitaalGemiddeld, r.KapitaalStandaard, r.KapitaalPessimistisch});
    return b;
}

} // namespace

void FillNIABasisPolisVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis)
{
    VerzekeringBlackboxT *module = aGenerator.Cache().KapitaalModule.get();
    if (module == nullptr)
        return;
    NIABasisPolisVariabelenT *set = aGenerator.DocVar().PrepareNIABasisPolis();
    if (set == nullptr)
        return;
    VulNIABasisPolisSet(*set, niaBron(aGenerator, aPolis, *module));
}

void FillBijsluiterKolommen(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis)
{
    VerzekeringBlackboxT *module = aGenerator.Cache().KapitaalModule.get();
    if (module == nullptr)
        return;
    NIABasisPolisVariabelenT *set = aGenerator.DocVar().PrepareNIABasisPolis();
    if (set == nullptr)
        return;
    const std::array<QString, 5> kolommen = NIABijsluiterKolommen(niaBron(aGenerator, aPolis, *module));
    for (std::size_t k = 0; k < kolommen.size(); ++k)
        aGenerator.Report().SetBookmarkText(QStringLiteral("TabelBijsluiterkolom") + QString::number(k + 1),
                                            kolommen[k]);
    set->Filled = true;
    aGenerator.BijsluiterGeschreven = true;
}

void NIABasisPolisStap(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis)
{
    FillNIABasisPolisVariables(aGenerator, aPolis);
    if (!aGenerator.BijsluiterGeschreven)
        FillBijsluiterKolommen(aGenerator, aPolis);
}
