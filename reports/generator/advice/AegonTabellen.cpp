#include "reports/generator/advice/AegonTabellen.h"

#include "analysis/factory/PolisVuller.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/Constanten.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/AegonAVRVariabelen.h"
#include "reports/generator/advice/AegonAanvraag.h"
#include "reports/generator/advice/AegonBerekening.h"
#include "reports/generator/advice/AegonWaardeverloop.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/PolisKeuze.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kAtVormSpaar = 2;
constexpr int kAtCategorieRekening = 13;
constexpr int kAtCategorieHypotheek = 15;

void atZet(ReportGeneratorT &g, const QString &aBladwijzer, const QString &aTekst)
{
    if (g.Heeft(aBladwijzer))
        g.Report().SetBookmarkText(aBladwijzer, aTekst);
}

HypConstructieItemDataT *atConstructie(ReportGeneratorT &g)
{
    return g.Item() != nullptr ? &g.Item()->HypotheekConstructie.getHypConstructie() : nullptr;
}

// Loan part n (1 to 5) when it is filled in.
LeningdeelDataT *atDeel(HypConstructieItemDataT &c, int n)
{
    if (n < 1 || n > 5 || n > c.LeningDelen.getCount())
        return nullptr;
    LeningdeelDataT &deel = c.LeningDelen.getItems(n - 1);
    return deel.isLeeg() ? nullptr : &deel;
}

// Policy i of a loan part when it has a product.
GemengdeVerzekeringDataT *atPolis(LeningdeelDataT &aDeel, int i)
{
    if (i >= aDeel.GemengdeVerzekeringen.getCount())
        return nullptr;
    GemengdeVerzekeringDataT &p = aDeel.GemengdeVerzekeringen.getItems(i);
    return p.isLeeg() ? nullptr : &p;
}

bool atAegonRekening(const BeleggingsrekeningDataT &aRekening)
{
    return aRekening.Product.getValue() == ConstantenT::CodeBeleggingsRekeningAegon;
}

// What the advice holds, as the policies block records it: the loan parts
// of the capital and the savings policy and the presence flags. Before the
// block has run they are read from the construction: a first policy whose
// module is a savings product is a savings policy, any other one a capital
// policy (the last loan part counts).
struct AtStandT
{
    int kapitaalDeel = 0;
    int spaarDeel = 0;
    bool kapitaal = false;
    bool spaar = false;
    bool rekening = false;
    bool premiedepot = false;
};

AtStandT atStand(ReportGeneratorT &g, HypConstructieItemDataT &c)
{
    AtStandT s;
    s.kapitaalDeel = g.PolisTellers[0];
    s.spaarDeel = g.PolisTellers[1];
    s.kapitaal = g.PolisVlaggen[0];
    s.spaar = g.PolisVlaggen[1];
    s.rekening = g.PolisVlaggen[3];
    s.premiedepot = g.PolisVlaggen[4];
    const auto &maak = g.Diensten().MaakVerzekeringModule;
    s.kapitaal = s.kapitaal || !c.GemengdeVerzekering.getGemengdeVerzekering().isLeeg();
    for (int n = 1; n <= 5; ++n) {
        LeningdeelDataT *deel = atDeel(c, n);
        if (deel == nullptr)
            continue;
        s.rekening = s.rekening || !deel->BelegingsRekening.getBeleggingsrekening().isLeeg();
        for (int i = 0; i < deel->GemengdeVerzekeringen.getCount(); ++i)
            if (GemengdeVerzekeringDataT *p = atPolis(*deel, i); p && p->Premiedepot.getValue())
                s.premiedepot = true;
        GemengdeVerzekeringDataT *eerste = atPolis(*deel, 0);
        if (eerste == nullptr)
            continue;
        const std::unique_ptr<VerzekeringBlackboxT> module = maak ? maak(eerste->Product.getValue()) : nullptr;
        if (!module)
            continue;
        if (module->VerzekeringsVorm() == kAtVormSpaar) {
            s.spaar = true;
            if (g.PolisTellers[1] == 0)
                s.spaarDeel = n;
        } else {
            s.kapitaal = true;
            if (g.PolisTellers[0] == 0)
                s.kapitaalDeel = n;
        }
    }
    return s;
}

double atCategorie(const CalculationResultsT &r, int aJaar, int aCategorie)
{
    if (aJaar < 0 || aJaar >= r.getYearCount())
        return 0;
    return r.getYears(aJaar).getAmount(aCategorie, ResultaatPersoonT::Beide);
}

} // namespace

void FillAegonVOTable(ReportGeneratorT &aGenerator, const CalculationResultsT &someResultaten, TDateTime aStart)
{
    HypConstructieItemDataT *c = atConstructie(aGenerator);
    if (c == nullptr)
        return;
    AegonVOInvoerT in;
    in.start = aStart;

    // The gross return of the last AEGON account of the loan parts.
    const BeleggingsrekeningDataT *rekening = nullptr;
    for (int n = 1; n <= 5; ++n)
        if (LeningdeelDataT *deel = atDeel(*c, n)) {
            const BeleggingsrekeningDataT &r = deel->BelegingsRekening.getBeleggingsrekening();
            if (!r.isLeeg() && atAegonRekening(r))
                rekening = &r;
        }
    if (rekening != nullptr)
        atZet(aGenerator, QStringLiteral("DocVarAegonBrutoRente"), AegonVOBrutoRenteZin(rekening->Rente.getValue()));

    const AtStandT stand = atStand(aGenerator, *c);
    in.kapitaalPolis = stand.kapitaal;
    in.spaarPolis = stand.spaar;
    in.premiedepot = stand.premiedepot;

    // Every policy of the loan parts, calculated by its own module.
    std::vector<std::unique_ptr<VerzekeringBlackboxT>> modules;
    if (stand.kapitaal || stand.spaar)
        for (int n = 1; n <= 5; ++n)
            if (LeningdeelDataT *deel = atDeel(*c, n))
                for (int i = 0; i < std::min(4, deel->GemengdeVerzekeringen.getCount()); ++i)
                    if (GemengdeVerzekeringDataT *p = atPolis(*deel, i)) {
                        if (p->Premiedepot.getValue())
                            in.premiedepot = true;
                        if (auto module = AegonBerekendeModule(aGenerator, *p))
                            modules.push_back(std::move(module));
                    }

    // The account column needs an AEGON account with deposits.
    bool avr = false;
    for (int n = 1; n <= 5; ++n)
        if (LeningdeelDataT *deel = atDeel(*c, n)) {
            const BeleggingsrekeningDataT &r = deel->BelegingsRekening.getBeleggingsrekening();
            avr = avr || (atAegonRekening(r) && r.ExtraStortingen.getCount() >= 1);
        }
    in.rekening = stand.rekening && avr;

    int jaren = 0;
    for (int n = 1; n <= 5; ++n)
        if (LeningdeelDataT *deel = atDeel(*c, n))
            jaren = std::max(jaren, AegonVOJaren(deel->Looptijd.getValue(), deel->LooptijdInMnd.getValue()));
    in.jaren = jaren;
    for (int i = 0; i < jaren; ++i) {
        AegonVOJaarT jaar;
        // Every figure of a line belongs to the same calculation year.
        jaar.hypotheek = atCategorie(someResultaten, i, kAtCategorieHypotheek);
        jaar.rekening = atCategorie(someResultaten, i, kAtCategorieRekening);
        for (const auto &m : modules) {
            const std::vector<BlackBoxJaarResultaatT> &r = m->uitvoerJaarResultaten();
            if (i < static_cast<int>(r.size())) {
                jaar.polissen += r[static_cast<std::size_t>(i)].PolisWaarde;
                jaar.depot += r[static_cast<std::size_t>(i)].RestantDepot;
            }
        }
        in.perJaar.push_back(jaar);
    }

    const AegonVOTabelT tabel = AegonVOTabel(in);
    for (int k = 0; k < tabel.titels.size(); ++k) {
        atZet(aGenerator, QStringLiteral("DocVarAegonVOtitel%1").arg(k + 1), tabel.titels[k]);
        atZet(aGenerator, QStringLiteral("DocVarAegonVOkolom%1").arg(k + 1), tabel.kolommen[k]);
    }
}

void FillAegonAanvraagPar7(ReportGeneratorT &aGenerator)
{
    if (!aGenerator.Heeft(QStringLiteral("DocVarAEGONAanvraagPar7")))
        return;
    const QString par7 = QStringLiteral("DocVarAEGONAanvraagPar7");
    const QString par7a = QStringLiteral("DocVarAEGONAanvraagPar7a");
    const QString par7b = QStringLiteral("DocVarAEGONAanvraagPar7b");
    HypConstructieItemDataT *c = atConstructie(aGenerator);
    LeningdeelDataT *lp = nullptr;
    bool spaar = false;
    if (c != nullptr) {
        const AtStandT stand = atStand(aGenerator, *c);
        if (stand.kapitaalDeel > 0) {
            lp = atDeel(*c, stand.kapitaalDeel);
        } else if (stand.spaarDeel > 0) {
            lp = atDeel(*c, stand.spaarDeel);
            spaar = lp != nullptr;
        }
        // Several loan parts with a policy: the adviser chooses (a form
        // takes the last).
        std::array<GemengdeVerzekeringDataT *, 6> kandidaten{};
        int aantal = 0;
        for (int n = 1; n <= 5; ++n) {
            LeningdeelDataT *deel = atDeel(*c, n);
            kandidaten[std::size_t(n)] = deel != nullptr ? atPolis(*deel, 0) : nullptr;
            if (kandidaten[std::size_t(n)] != nullptr)
                ++aantal;
        }
        if (aantal >= 2) {
            int keuze = 0;
            if (aGenerator.PdfMode()) {
                for (int n = 1; n <= 5; ++n)
                    if (kandidaten[std::size_t(n)] != nullptr)
                        keuze = n;
            } else {
                keuze = ChooseGemengdeVerzekering(aGenerator, kandidaten, 5);
            }
            if (keuze >= 1 && keuze <= 5 && kandidaten[std::size_t(keuze)] != nullptr) {
                lp = atDeel(*c, keuze);
                spaar = kandidaten[std::size_t(keuze)]->Product.getValue() == QLatin1String("AEGSPR");
            }
        }
    }
    if (lp == nullptr) {
        const QString nvt = GeneratorTekst(QStringLiteral("aegon.aanvraag.nvt"));
        for (const QString &b : {par7, par7a, par7b})
            atZet(aGenerator, b, nvt);
        return;
    }

    const QString product = lp->GemengdeVerzekeringen.getCount() > 0
                                ? lp->GemengdeVerzekeringen.getItems(0).Product.getValue()
                                : QString();
    const PolisProvisieZoekerT zoeker = GetPolisProvisieZoeker();
    const PolisProvisieT provisie = zoeker ? zoeker(product) : PolisProvisieT{};
    const QString code = AegonProvisieCode(provisie.basis, provisie.doorlopend);

    // The funds are the product's: the capital policy's module when the
    // policies block has calculated it, else the product's own list.
    std::unique_ptr<VerzekeringBlackboxT> eigenModule;
    VerzekeringBlackboxT *fondsModule = aGenerator.Cache().KapitaalModule.get();
    if (fondsModule == nullptr && !spaar && aGenerator.Diensten().MaakVerzekeringModule) {
        eigenModule = aGenerator.Diensten().MaakVerzekeringModule(product);
        fondsModule = eigenModule.get();
    }

    std::array<QString, 4> polis, premie, fondsen;
    for (int s = 0; s < std::min(4, lp->GemengdeVerzekeringen.getCount()); ++s) {
        const GemengdeVerzekeringDataT &p = lp->GemengdeVerzekeringen.getItems(s);
        const QString sub = p.getSubproductNaam();
        if (sub.isEmpty())
            continue;
        AegonAanvraagPolisT blok;
        blok.subproduct = sub;
        blok.verzekeringnemers = p.Verzekeringnemers.getValue();
        blok.verzekerden = p.Verzekerden.getValue();
        blok.kapitaalBijLeven = p.KapitaalBijLeven.getValue();
        blok.bedragClient = p.BedragClient.getValue();
        blok.bedragPartner = p.BedragPartner.getValue();
        blok.vermRechtVerdeling = lp->BoxenSplitsingInfo.VermRechtVerdeling.getValue();
        polis[std::size_t(s)] = AegonAanvraagPolisBlok(blok);

        AegonAanvraagPremieT pr;
        pr.subproduct = sub;
        pr.premie = p.Premie.getValue();
        pr.termijnNaam = p.Termijn.getDisplayName().toLower();
        pr.premiedepot = p.DepotType.getValue() != 0;
        pr.hoogLaagVerhouding = p.HoogLaagVerhouding.getValue();
        pr.aanvangsstorting = p.Aanvangsstorting.getValue();
        pr.premieHoog = p.PremieHoog.getValue();
        pr.aantalHoog = p.AantalHoog.getValue();
        pr.premieMaanden = 12 * p.LooptijdPremie.getValue() + p.LooptijdPremieInMnd.getValue();
        premie[std::size_t(s)] = AegonAanvraagPremieBlok(pr);

        std::vector<AegonAanvraagFondsT> keuzes;
        if (fondsModule != nullptr)
            for (int f = 0; f < p.Fondskeuze.getCount(); ++f) {
                const FondsDataT &keuze = p.Fondskeuze.getItems(f);
                if (keuze.Verdeling.getValue() <= 0)
                    continue;
                for (const BlackBoxFondsT &fonds : fondsModule->GetFondsController().fondsen())
                    if (fonds.Code == keuze.FondsId.getValue()) {
                        keuzes.push_back({fonds.Naam, keuze.Verdeling.getValue()});
                        break;
                    }
            }
        fondsen[std::size_t(s)] = AegonAanvraagFondsBlok(sub, keuzes);
    }

    // Each bookmark gets its blocks as one text, so that every medium shows
    // them all; the box-3 policies come first.
    static constexpr std::array<int, 4> kVolgorde{2, 3, 0, 1};
    const auto opVolgorde = [&](const std::array<QString, 4> &someBlokken) {
        QString t;
        for (int s : kVolgorde)
            t += someBlokken[std::size_t(s)];
        return t;
    };
    QString tekst7;
    if (!polis[0].isEmpty()) {
        const QString sleutel = QStringLiteral("aegon.aanvraag.productcode.") + product;
        if (GeneratorTekstenT::Instance().Bevat(sleutel))
            tekst7 += GeneratorTekst(sleutel, {{"code", code}});
    }
    tekst7 += opVolgorde(polis);
    if (!polis[0].isEmpty()) {
        HypotheekBerekeningItemDataT *item = aGenerator.Item();
        const int maanden = 12 * lp->Looptijd.getValue() + lp->LooptijdInMnd.getValue();
        tekst7 += AegonAanvraagDoelRegel(lp->BoxenSplitsingInfo.TotaalDoelvermogen.getValue(),
                                         AddMonths(maanden, item->getIngangsdatum()), maanden);
    }
    if (!tekst7.isEmpty())
        atZet(aGenerator, par7, tekst7);
    if (const QString tekst7a = opVolgorde(premie); !tekst7a.isEmpty())
        atZet(aGenerator, par7a, tekst7a);
    if (spaar)
        atZet(aGenerator, par7b, GeneratorTekst(QStringLiteral("aegon.aanvraag.nvt")));
    else if (const QString tekst7b = opVolgorde(fondsen); !tekst7b.isEmpty())
        atZet(aGenerator, par7b, tekst7b);
}

void FillAegonLLWDekking(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis)
{
    DocVarT &v = aGenerator.DocVar();
    const PolisProvisieZoekerT zoeker = GetPolisProvisieZoeker();
    const PolisProvisieT provisie = zoeker ? zoeker(aPolis.Product.getValue()) : PolisProvisieT{};
    v.VerzProvisiecode = AegonVerzProvisiecode(provisie.basis, provisie.doorlopend);

    const VerzekeringBlackboxT *module = aGenerator.Cache().KapitaalModule.get();
    const std::unique_ptr<BlackBoxRisicoDekkingT> dekking =
        module != nullptr ? module->GetRisicoDekking(aPolis.DekkingsmethodeClient.getValue()) : nullptr;
    // A cover by the share of the invested value.
    constexpr int kDekkingBelegdeWaarde = 3;
    const QString blok = AegonLLWDekking(dekking != nullptr, dekking && dekking->dekkingtype == kDekkingBelegdeWaarde,
                                         aPolis.BedragClient.getValue(), aPolis.BedragPartner.getValue());
    if (!blok.isEmpty())
        atZet(aGenerator, QStringLiteral("DocVarAegonLLWdekking"), blok);

    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    const TDateTime start = item != nullptr ? item->Ingangsdatum.getValue() : 0;
    AegonAanvraagAOT ao;
    ao.client = aPolis.PremievrijstellingAOClient.getValue();
    ao.partner = aPolis.PremievrijstellingAOPartner.getValue();
    ao.tot = AddMonths(12 * aPolis.LooptijdPremie.getValue() + aPolis.LooptijdPremieInMnd.getValue(), start);
    ao.beroepsklasse = aPolis.BeroepsklasseClient.getValue();
    atZet(aGenerator, QStringLiteral("DocVarAegonLLWdekkingAO"), AegonAanvraagAOBlok(ao));

    if (aPolis.Aanvangsstorting.getValue() > 0)
        if (DocVarGemVerzekeringT *eerste = v.PrepareGemVerzekering(1))
            eerste->d_PremieLaagStartdatum = start;
}

void FillAegonTabellen(ReportGeneratorT &aGenerator)
{
    if (aGenerator.Item() == nullptr)
        return;
    if (aGenerator.Heeft(QStringLiteral("DocVarAegonVOkolom1")))
        FillAegonVOTable(aGenerator, aGenerator.ScenarioResultaten(), aGenerator.Item()->Ingangsdatum.getValue());
    if (aGenerator.Heeft(QStringLiteral("AEAVRtabel2kolom1")))
        FillAegonAVRTable(aGenerator, aGenerator.ScenarioResultaten());
    if (aGenerator.Heeft(QStringLiteral("DocVarAegonAanvraag")))
        FillAegonAanvraagPar7(aGenerator);
}
