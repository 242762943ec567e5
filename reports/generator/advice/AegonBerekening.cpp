#include "reports/generator/advice/AegonBerekening.h"

#include "analysis/factory/PolisVuller.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/AegonPolisTeksten.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVarSets.h"

#include <vector>

namespace {

// The bookmarks take their texts as given; the template is asked first.
void abZet(ReportGeneratorT &g, const QString &aBladwijzer, const QString &aTekst)
{
    if (g.Heeft(aBladwijzer))
        g.Report().SetBookmarkText(aBladwijzer, aTekst);
}

// A column goes to its bookmark without its last line break.
QString abZonderLaatsteRegel(const QString &aKolom)
{
    return aKolom.isEmpty() ? aKolom : aKolom.chopped(1);
}

// The counting fund choices (a share of 1 or more) the module knows, in
// the policy's order; aGeteld says how many counted, found or not.
std::vector<AegonFondsRegelT> abFondsen(VerzekeringBlackboxT &aModule, const GemengdeVerzekeringDataT &aPolis,
                                        int &aGeteld)
{
    std::vector<AegonFondsRegelT> regels;
    aGeteld = 0;
    BlackBoxFondsControllerT &fondsen = aModule.GetFondsController();
    for (int i = 0; i < aPolis.Fondskeuze.getCount(); ++i) {
        const FondsDataT &keuze = aPolis.Fondskeuze.getItems(i);
        if (keuze.Verdeling.getValue() < 1)
            continue;
        ++aGeteld;
        const BlackBoxFondsT *f = fondsen.GetFondsByCode(keuze.FondsId.getValue());
        if (f == nullptr)
            continue;
        const RendementFormatT &historisch = f->FondsRendement[BlackBoxFondsT::Historisch];
        regels.push_back({keuze.FondsId.getValue(), f->Naam, double(keuze.Verdeling.getValue()), f->IsSpaarFonds,
                          historisch.bruto, historisch.netto, f->KapitaalGemiddeld});
    }
    return regels;
}

void abFondsenEnWaarden(ReportGeneratorT &g, DocVarAegonT &s, VerzekeringBlackboxT &aModule,
                        const AegonBerekeningInvoerT &in)
{
    if (!(in.llh || in.leven)) {
        s.bBelegging = false;
        return;
    }
    s.bBelegging = true;
    int geteld = 0;
    const std::vector<AegonFondsRegelT> fondsen = abFondsen(aModule, *in.polis, geteld);
    s.Fondstekst1 = AegonFondsTekst(fondsen);
    s.FondsHeader1 = GeneratorTekst(QStringLiteral("aegon.fonds.kop1"));
    s.FondsHeader2 = GeneratorTekst(QStringLiteral("aegon.fonds.kop2"));

    const double leningRente =
        in.leningdeel != nullptr ? in.leningdeel->Rente.getValue() - in.leningdeel->Korting.getValue() : 0.0;
    const QStringList kolommen = AegonFondsKolommen(fondsen, leningRente);
    for (int k = 0; k < kolommen.size(); ++k)
        abZet(g, QStringLiteral("AEtabel1kolom%1").arg(k + 1), kolommen[k]);
    double totaal = 0;
    for (const AegonFondsRegelT &f : fondsen)
        totaal += f.voorbeeldKapitaal;
    s.b_TotaalVoorbeeldKapitaal = totaal;

    const VerzekeringBlackboxT::UitvoerT &uit = aModule.uitvoer();
    const BlackBoxJaarResultaatT &eind = aModule.uitvoerTotaalResultaat();
    s.TotaalNettoRendement = uit.uitvoerProductRendementGemiddeld;
    s.NettoRendementPesEindDt = uit.uitvoerProductRendementPessimistisch;
    s.NettoRendement4EindDt = uit.uitvoerProductRendementStandaard;
    s.b_BrutoRendement4 = eind.KapitaalStandaard;
    s.b_VoorbeeldKapPes = eind.KapitaalPessimistisch;
    s.bLHR100 = in.llh ? in.fondsen.lhr100 : true;
    s.bHeeftHypoRekening = in.fondsen.heeft310;

    // The guarantee note precedes the historic row at its bookmark; both
    // go as one text, so that every medium keeps them.
    const double garantie = uit.uitvoerGarantieKapitaal;
    const QString noot =
        AegonGarantieNoot(garantie, eind.KapitaalStandaard, eind.KapitaalPessimistisch, eind.KapitaalGemiddeld);
    if (geteld == 0) {
        if (!noot.isEmpty())
            abZet(g, QStringLiteral("AEtabel1PercHist"), noot);
        return;
    }
    abZet(g, QStringLiteral("AEtabel1Perc4"),
          AegonWaardeRegel(GeneratorTekst(QStringLiteral("aegon.waarde.4")), eind.BasisBedrag, eind.KapitaalStandaard,
                           garantie, uit.uitvoerProductRendementStandaard));
    abZet(g, QStringLiteral("AEtabel1PercPess"),
          AegonWaardeRegel(GeneratorTekst(QStringLiteral("aegon.waarde.pess")), eind.BasisBedrag,
                           eind.KapitaalPessimistisch, garantie, uit.uitvoerProductRendementPessimistisch));
    abZet(g, QStringLiteral("AEtabel1PercHist"),
          noot + AegonWaardeRegel(GeneratorTekst(QStringLiteral("aegon.waarde.hist")), eind.BasisBedrag,
                                  eind.KapitaalGemiddeld, garantie, uit.uitvoerProductRendementGemiddeld));
}

// The years of a reference module: its result count and its last year.
struct AbJarenT
{
    int aantal = 0;
    int laatste = -1;
};

AbJarenT abJaren(const VerzekeringBlackboxT *aReferentie)
{
    if (aReferentie == nullptr)
        return {};
    return {static_cast<int>(aReferentie->uitvoerJaarResultaten().size()),
            aReferentie->invoer().invoerMaandenLooptijd / 12 - 1};
}

void abWaardetabellen(ReportGeneratorT &g, DocVarAegonT &s, VerzekeringBlackboxT &aModule,
                      const AegonBerekeningInvoerT &in)
{
    const UitvoerCacheT &cache = g.Cache();
    const std::vector<BlackBoxJaarResultaatT> &eigen = aModule.uitvoerJaarResultaten();
    if (in.llh || in.leven) {
        const AbJarenT jaren = abJaren(cache.KapitaalModule.get());
        const QStringList kolommen = AegonJaarKolommen(
            eigen, jaren.aantal, jaren.laatste,
            {[](const BlackBoxJaarResultaatT &j) { return j.BasisBedrag; },
             [](const BlackBoxJaarResultaatT &j) { return j.ExtraBedrag1; },
             [](const BlackBoxJaarResultaatT &j) { return j.KapitaalPessimistisch; },
             [](const BlackBoxJaarResultaatT &j) { return j.KapitaalStandaard; }});
        for (int k = 0; k < kolommen.size(); ++k)
            abZet(g, QStringLiteral("AEtabel2kolom%1").arg(2 * k + 1), abZonderLaatsteRegel(kolommen[k]));
    }
    if (in.llh && in.fondsen.heeft310) {
        s.heeftWaardeverlooptekstOfferte = true;
        s.WaardeverlooptekstOfferte = AegonWaardeverloopTekst();
    } else {
        s.heeftWaardeverlooptekstOfferte = false;
    }
    if (in.spaar) {
        const AbJarenT jaren = abJaren(cache.SpaarModule.get());
        const QStringList kolommen =
            AegonJaarKolommen(eigen, jaren.aantal, jaren.laatste,
                              {[](const BlackBoxJaarResultaatT &j) { return j.BasisBedrag; },
                               [](const BlackBoxJaarResultaatT &j) { return j.ExtraBedrag2; }});
        for (int k = 0; k < kolommen.size(); ++k)
            abZet(g, QStringLiteral("AESPtabel1kolom%1").arg(2 * k + 1), abZonderLaatsteRegel(kolommen[k]));
    }
}

} // namespace

std::unique_ptr<VerzekeringBlackboxT> AegonBerekendeModule(ReportGeneratorT &aGenerator,
                                                           const GemengdeVerzekeringDataT &aPolis)
{
    const auto &maak = aGenerator.Diensten().MaakVerzekeringModule;
    std::unique_ptr<VerzekeringBlackboxT> module = maak ? maak(aPolis.Product.getValue()) : nullptr;
    if (!module)
        return nullptr;
    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    const TDateTime start = item != nullptr ? item->Ingangsdatum.getValue() : 0;
    FillBlackboxFromGemengdeVerzekering(*module, aGenerator.Situatie(), item, aPolis, start);
    if (module->bereken(aPolis.UitgangsSituatie.getValue()) == 1) {
        aGenerator.Meldingen().Melding(module->foutTekst(), GeneratorTekst(QStringLiteral("gemverz.mededeling")));
        return nullptr;
    }
    return module;
}

void FillAegonBerekening(ReportGeneratorT &aGenerator, DocVarAegonT &aSet, VerzekeringBlackboxT &aModule,
                         const AegonBerekeningInvoerT &in)
{
    const GemengdeVerzekeringDataT &p = *in.polis;
    const VerzekeringBlackboxT::UitvoerT &uit = aModule.uitvoer();

    AegonPremieZinInvoerT premie;
    premie.spaar = in.spaar;
    premie.hoogLaag = p.HoogLaag.getValue();
    premie.aantalHoog = p.AantalHoog.getValue();
    premie.aanvangsstorting = p.Aanvangsstorting.getValue();
    premie.termijn = p.Termijn.getValue();
    premie.termijnNaam = p.Termijn.getDisplayName().toLower();
    premie.looptijdPremieMaanden = 12 * p.LooptijdPremie.getValue() + p.LooptijdPremieInMnd.getValue();
    premie.start = in.start;
    premie.premie = uit.uitvoerPremie;
    premie.aanvangsStortingModule = uit.uitvoerAanvangsStorting;
    premie.premieWissel = uit.uitvoerPremieWissel;
    aSet.Premietekst1 = AegonPremieZin(premie);

    AegonKostenInvoerT kosten;
    kosten.llh = in.llh;
    kosten.leven = in.leven;
    kosten.spaar = in.spaar;
    kosten.box1 = in.box1;
    kosten.doorlopend = in.doorlopend;
    kosten.kapitaalModule = aGenerator.Cache().KapitaalModule != nullptr;
    kosten.extraAfsluitkosten = uit.uitvoerKostenEKS;
    kosten.afsluitkosten = uit.uitvoerKostenPRK;
    kosten.administratiekosten = uit.uitvoerKostenDLA;
    kosten.looptijdPremie = p.LooptijdPremie.getValue();
    const QString kostenTekst = AegonKostenTekst(kosten);
    if (!kostenTekst.isNull())
        aSet.KostenTekst = kostenTekst;

    abFondsenEnWaarden(aGenerator, aSet, aModule, in);
    abWaardetabellen(aGenerator, aSet, aModule, in);
}
