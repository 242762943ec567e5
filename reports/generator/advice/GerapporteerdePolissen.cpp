#include "reports/generator/advice/GerapporteerdePolissen.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/PolisKeuze.h"
#include "reports/generator/advice/PolisStappen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The generator's policy slots, counters and flags by meaning.
enum GpSlotT : std::size_t
{
    gpSlotFlexx = 0,
    gpSlotKapitaal = 1,
    gpSlotSpaar = 2,
};
enum GpTellerT : std::size_t
{
    gpTellerKapitaal = 0,
    gpTellerSpaar = 1,
    gpTellerBelegging = 2,
};
enum GpVlagT : std::size_t
{
    gpVlagKapitaal = 0,
    gpVlagSpaar = 1,
    gpVlagRisico = 2,
    gpVlagBelegging = 3,
    gpVlagPremiedepot = 4,
};

// The module kind of a savings policy.
constexpr int kGpVormSpaar = 2;
constexpr auto kGpCodeGoudseFlexx = "TUUL";
constexpr auto kGpCodeGoudseRisico = "GDSRIS";
constexpr auto kGpStandaardFlexxProvisiecode = "UL31";

// The AEGON document codes: a template holding one of them reports that
// item of the current loan part's mixed policies; later rows win.
struct GpAegonCodeT
{
    std::initializer_list<const char *> markers;
    int item;
};
const std::array<GpAegonCodeT, 4> kGpAegonKapitaalCodes{{
    {{"AEGllhovr3", "AEGllhovr3cl", "AEGlhvovr3", "AEGllhlevovr3", "AEGllhlevovr1", "AEGlhvlevovr3",
      "AEGlhvlevovr1"},
     0},
    {{"AEGllhlev1", "AEGllhlev1cl", "AEGlhvlev1"}, 1},
    {{"AEGllhovr3pa"}, 2},
    {{"AEGllhlev1pa"}, 3},
}};
const std::array<GpAegonCodeT, 2> kGpAegonSpaarCodes{{
    {{"AEGsprovr3", "AEGsprlevovr1", "AEGsprlevovr3"}, 0},
    {{"AEGsprlev1"}, 1},
}};

// The steps of the block over one generator, in the order they run.
class GpPolisBlokT
{
public:
    GpPolisBlokT(ReportGeneratorT &aGenerator, const PolisStappenT &someStappen, HypotheekBerekeningItemDataT &anItem)
        : g(aGenerator), s(someStappen), item(anItem), constructie(anItem.HypotheekConstructie.getHypConstructie()),
          v(aGenerator.DocVar())
    {
    }

    void run()
    {
        kapitaalPolis();
        spaarPolis();
        goudseFlexxPolis();
        flexxVariabelen();
        kapitaalRoutines();
        goudseFlexxSet();
        bankgarantie();
        if (s.Starterslening)
            s.Starterslening(g);
        zonnepanelen();
        const int risico = risicoPolis();
        aanwezigheid(risico);
        goudseRisicoPolis();
        lijfrente();
        beleggingsrekeningen();
        v.HeeftFondsen = g.PolisVlaggen[gpVlagKapitaal] || g.PolisVlaggen[gpVlagBelegging];
        v.HeeftAOV = false;
        aovPolis();
    }

private:
    bool heeft(std::initializer_list<const char *> someNamen) const
    {
        for (const char *naam : someNamen)
            if (g.Heeft(QString::fromUtf8(naam)))
                return true;
        return false;
    }

    // Loan part n (1..5) when it is in use; else none.
    LeningdeelDataT *leningdeel(int n)
    {
        if (n < 1 || n > 5 || n > constructie.LeningDelen.getCount())
            return nullptr;
        LeningdeelDataT &deel = constructie.LeningDelen.getItems(n - 1);
        return deel.isLeeg() ? nullptr : &deel;
    }

    // Item i of the loan part's mixed policies when it is filled in; the
    // list is only read, never extended.
    static GemengdeVerzekeringDataT *gemVerz(LeningdeelDataT &aDeel, int i)
    {
        if (i >= aDeel.GemengdeVerzekeringen.getCount())
            return nullptr;
        GemengdeVerzekeringDataT &polis = aDeel.GemengdeVerzekeringen.getItems(i);
        return polis.isLeeg() ? nullptr : &polis;
    }

    // The module kind of a product code; none for a code the product layer
    // does not know. The module is made only to ask and freed at once.
    std::optional<int> moduleVorm(const QString &aCode) const
    {
        const auto &maak = g.Diensten().MaakVerzekeringModule;
        const std::unique_ptr<VerzekeringBlackboxT> module = maak ? maak(aCode) : nullptr;
        if (!module)
            return std::nullopt;
        return module->VerzekeringsVorm();
    }

    void kapitaalPolis()
    {
        auto &lijst = g.KapitaalPolissen;
        g.PolisSlots[gpSlotKapitaal] = nullptr;
        lijst.fill(nullptr);
        g.PolisVlaggen[gpVlagPremiedepot] = false;
        int aantal = 0;
        if (heeft({"DocVarKapVerz", "DocVarVrijeInvoerGemKap", "DocVarGoudseHypotheek", "DocVarHypotheek",
                   "DocVarGoudseFlexx", "DocVarGoudse"})) {
            GemengdeVerzekeringDataT &los = constructie.GemengdeVerzekering.getGemengdeVerzekering();
            if (!los.isLeeg()) {
                lijst[0] = &los;
                aantal = 1;
                premiedepot(los);
            }
            for (int n = 1; n <= 5; ++n) {
                LeningdeelDataT *deel = leningdeel(n);
                GemengdeVerzekeringDataT *polis = deel ? gemVerz(*deel, 0) : nullptr;
                if (!polis)
                    continue;
                premiedepot(*polis);
                const std::optional<int> vorm = moduleVorm(polis->Product.getValue());
                if (vorm && *vorm != kGpVormSpaar) {
                    lijst[std::size_t(n)] = polis;
                    ++aantal;
                }
            }
        }
        g.PolisVlaggen[gpVlagKapitaal] = aantal >= 1;
        if (aantal == 0) {
            v.KapitaalVerzAanwezig = false;
            for (int n = 1; n <= 5; ++n)
                if (LeningdeelDataT *deel = leningdeel(n);
                    deel && !deel->BelegingsRekening.getBeleggingsrekening().isLeeg())
                    huidigLeningdeel = deel;
            return;
        }
        const int index = KiesGerapporteerdePolis(g, std::span<GemengdeVerzekeringDataT *const>(lijst));
        laatsteIndex = index;
        GemengdeVerzekeringDataT *polis = lijst[std::size_t(index)];
        g.PolisSlots[gpSlotKapitaal] = polis;
        g.ToonVoortgang(QStringLiteral("VoortgangKapitaalverzekering"));
        if (polis && s.GemVerzekering)
            s.GemVerzekering(g, index, *polis);
        if (index != 0)
            huidigLeningdeel = leningdeel(index);
        g.PolisTellers[gpTellerKapitaal] = index;
        v.KapitaalVerzAanwezig = true;
        v.LeningdeelVerz = index;
    }

    void premiedepot(const GemengdeVerzekeringDataT &aPolis)
    {
        if (aPolis.Premiedepot.getValue())
            g.PolisVlaggen[gpVlagPremiedepot] = true;
    }

    void spaarPolis()
    {
        auto &lijst = g.SpaarPolissen;
        g.PolisVlaggen[gpVlagSpaar] = false;
        lijst.fill(nullptr);
        int aantal = 0;
        if (heeft({"DocVarSpaar", "DocVarSpaarIfExist"})) {
            for (int n = 1; n <= 5; ++n) {
                LeningdeelDataT *deel = leningdeel(n);
                GemengdeVerzekeringDataT *polis = deel ? gemVerz(*deel, 0) : nullptr;
                if (!polis)
                    continue;
                const std::optional<int> vorm = moduleVorm(polis->Product.getValue());
                if (vorm && *vorm == kGpVormSpaar) {
                    lijst[std::size_t(n)] = polis;
                    ++aantal;
                }
            }
        }
        g.PolisVlaggen[gpVlagSpaar] = aantal >= 1;
        v.SpaarVerzAanwezig = aantal >= 1;
        if (aantal >= 1) {
            const int index = KiesGerapporteerdePolis(g, std::span<GemengdeVerzekeringDataT *const>(lijst));
            laatsteIndex = index;
            GemengdeVerzekeringDataT *polis = lijst[std::size_t(index)];
            g.PolisSlots[gpSlotSpaar] = polis;
            if (polis && s.SpaarHypotheek)
                s.SpaarHypotheek(g, *polis, index - 1);
            if (heeft({"DocVarABNAMRO"}))
                v.PrepareABNAMRO();
            if (index != 0)
                huidigLeningdeel = leningdeel(index);
            g.PolisTellers[gpTellerSpaar] = index;
        }
        v.LeningdeelSpaarNr = g.PolisTellers[gpTellerSpaar];
    }

    GemengdeVerzekeringDataT *kapitaal() const { return g.PolisSlots[gpSlotKapitaal]; }
    GemengdeVerzekeringDataT *flexx() const { return g.PolisSlots[gpSlotFlexx]; }

    void goudseFlexxPolis()
    {
        if (!kapitaal() || !heeft({"DocVarGoudseHypotheek", "DocVarHypotheek", "DocVarGoudseFlexx", "DocVarGoudse"}))
            return;
        g.PolisSlots[gpSlotFlexx] = nullptr;
        if (kapitaal()->Product.getValue() != QLatin1String(kGpCodeGoudseFlexx))
            return;
        g.PolisSlots[gpSlotFlexx] = kapitaal();
        g.ToonVoortgang(QStringLiteral("VoortgangKapitaalverzekering"));
        if (s.GemVerzekering)
            s.GemVerzekering(g, laatsteIndex, *kapitaal());
    }

    void flexxVariabelen()
    {
        if (!heeft({"DocVarGoudseFlexx", "DocVarGoudseHypotheek"}))
            return;
        v.HeeftFlexx = flexx() != nullptr;
        if (!flexx())
            return;
        g.ToonVoortgang(QStringLiteral("VoortgangKapitaalverzekering"));
        if (s.Flexx)
            s.Flexx(g);
    }

    // The item a table of AEGON codes selects from the current loan part's
    // mixed policies, or the policy given when no code matches.
    GemengdeVerzekeringDataT *aegonPolis(std::span<const GpAegonCodeT> someCodes, GemengdeVerzekeringDataT *aPolis)
    {
        if (!huidigLeningdeel)
            return aPolis;
        for (const GpAegonCodeT &code : someCodes)
            if (heeft(code.markers))
                aPolis = code.item < huidigLeningdeel->GemengdeVerzekeringen.getCount()
                             ? &huidigLeningdeel->GemengdeVerzekeringen.getItems(code.item)
                             : nullptr;
        return aPolis;
    }

    void kapitaalRoutines()
    {
        if (kapitaal() && !g.PolisVlaggen[gpVlagSpaar]) {
            if (heeft({"DocVarOL"})) {
                g.ToonVoortgang(QStringLiteral("VoortgangKapitaalverzekering"));
                if (s.Onderlinge)
                    s.Onderlinge(g, *kapitaal());
            }
            if (heeft({"DocVarNIABasisPolis"}) && s.NIABasisPolis)
                s.NIABasisPolis(g, *kapitaal());
            if (heeft({"DocVarAegon", "DocVarAegonHypotheek", "DocVarAegonIfExists"})) {
                g.PolisSlots[gpSlotKapitaal] = aegonPolis(kGpAegonKapitaalCodes, kapitaal());
                g.ToonVoortgang(QStringLiteral("VoortgangKapitaalverzekering"));
                if (kapitaal() && s.Aegon)
                    s.Aegon(g, *kapitaal(), huidigLeningdeel);
            }
            return;
        }
        GemengdeVerzekeringDataT *spaar = g.PolisSlots[gpSlotSpaar];
        if (spaar && heeft({"DocVarAegon", "DocVarAegonHypotheek"}) && heeft({"DocVarSpaar", "DocVarSpaarIfExist"})) {
            g.PolisSlots[gpSlotSpaar] = spaar = aegonPolis(kGpAegonSpaarCodes, spaar);
            g.ToonVoortgang(QStringLiteral("VoortgangKapitaalverzekering"));
            if (spaar && s.Aegon)
                s.Aegon(g, *spaar, huidigLeningdeel);
        }
    }

    void goudseFlexxSet()
    {
        if (!flexx() || !heeft({"DocVarGoudse"}))
            return;
        DocVarFlexxT *set = v.PrepareFlexx();
        if (!set)
            return;
        const QString code = flexx()->Product.getValue();
        const auto &maak = g.Diensten().MaakVerzekeringModule;
        if (const std::unique_ptr<VerzekeringBlackboxT> module = maak ? maak(code) : nullptr)
            set->bbversie = module->GetVersie();
        // The office is only read: its commission record of the code.
        const PolisProvisieT provisie = s.Provisie ? s.Provisie(code) : PolisProvisieT{};
        set->SetVariable(QStringLiteral("bbversie"), QStringLiteral("goudse"));
        set->SetVariable(QStringLiteral("VerzProvisiecode"), QStringLiteral("flexx"));
        const QString product = provisie.goudseFlexxProductId.trimmed();
        set->VerzProvisiecode = product.isEmpty() ? QString::fromLatin1(kGpStandaardFlexxProvisiecode) : product;
        set->VerzProvisiePerc = provisie.basis.trimmed();
    }

    void bankgarantie()
    {
        if (!heeft({"DocVarBankgarantie"}) || !s.Bankgarantie)
            return;
        const OnderpandItemDataT &onderpand = g.Situatie().getOnderpandGegevens().getOnderpand().getOnderpandItem();
        if (!onderpand.Bankgarantie.getValue() || !onderpand.BankgarantieWaarborg.getValue())
            return;
        s.Bankgarantie(g);
        if (DocVarBankgarantieT *set = v.PrepareBankgarantie())
            set->FillAll();
    }

    void zonnepanelen()
    {
        NewDossierDataT *dossier = g.DossierRoot();
        if (!dossier || !dossier->ZonnePanelenSpecificatie.getValue() || !s.Zonnepanelen)
            return;
        if (!s.Zonnepanelen(g))
            return;
        if (DocVarZonnepaneelT *set = v.PrepareZonnepaneel())
            set->FillAll();
    }

    // The reported term-life policy; the number of candidates.
    int risicoPolis()
    {
        if (!heeft({"DocVarRisico"}))
            return 0;
        std::array<RisicoVerzekeringDataT *, 8> lijst{};
        int aantal = 0;
        auto neem = [&](std::size_t aPositie, RisicoVerzekeringDataT &aPolis) {
            lijst[aPositie] = &aPolis;
            ++aantal;
        };
        if (RisicoVerzekeringDataT &los = constructie.RisicoVerzekering.getRisicoVerzekering(); !los.isLeeg())
            neem(0, los);
        if (!g.IsHuidigeSituatie) {
            for (int n = 1; n <= 5; ++n)
                if (LeningdeelDataT *deel = leningdeel(n))
                    if (RisicoVerzekeringDataT &p = deel->RisicoVerzekering.getRisicoVerzekering(); !p.isLeeg())
                        neem(std::size_t(n), p);
        } else if (ScenarioOverlijdenDataT &overlijden = item.ScenarioOverlijden.getScenarioOverlijden();
                   overlijden.specGatenEnabled.getValue()) {
            RisicoVerzekeringDataT &gat1 = overlijden.specGaten.ORVConstructieLening1.getRisicoVerzekering();
            RisicoVerzekeringDataT &gat2 = overlijden.specGaten.ORVConstructieLening2.getRisicoVerzekering();
            if (!gat1.Product.getValue().trimmed().isEmpty())
                neem(6, gat1);
            if (!gat2.Product.getValue().trimmed().isEmpty())
                neem(7, gat2);
        }
        if (aantal == 0)
            return 0;
        const int index = KiesGerapporteerdePolis(g, std::span<RisicoVerzekeringDataT *const>(lijst));
        laatsteIndex = index;
        if (index >= 1 && index <= 5)
            huidigLeningdeel = leningdeel(index);
        g.ToonVoortgang(QStringLiteral("VoortgangRisicoverzekering"));
        if (RisicoVerzekeringDataT *polis = lijst[std::size_t(index)])
            ReportRisicoVerzekering(g, s, *polis, huidigLeningdeel);
        return aantal;
    }

    void aanwezigheid(int aRisicoAantal)
    {
        g.PolisVlaggen[gpVlagRisico] = aRisicoAantal >= 1;
        v.HeeftRisicoVerzekering = aRisicoAantal >= 1;
        v.HeeftGeenVerzekering =
            !g.PolisVlaggen[gpVlagKapitaal] && !g.PolisVlaggen[gpVlagSpaar] && !g.PolisVlaggen[gpVlagRisico];
        v.AOVIsAanwezig = false;
        v.TekstAfstandAOV = item.RapportageAdvies.getRapportageAdvies().TekstAfstandAOV.getValue();
        v.TekstAfstandAOVIsAanwezig = !v.TekstAfstandAOV.isEmpty();
        if (!aovAanwezig())
            return;
        v.HeeftGeenVerzekering = false;
        v.AOVIsAanwezig = true;
        v.TekstAfstandAOV.clear();
        v.TekstAfstandAOVIsAanwezig = false;
    }

    bool aovAanwezig()
    {
        const bool meeFinancieren = item.AOVKoopsomMeeFinancieren.getValue();
        if ((meeFinancieren && !item.WoonAOVKoopsomPolis1.getAOV().isLeeg()) ||
            (meeFinancieren && !item.WoonAOVKoopsomPolis2.getAOV().isLeeg()) || !constructie.WoonAOV.getAOV().isLeeg() ||
            !constructie.WoonAOV2.getAOV().isLeeg())
            return true;
        AnalyseBestaandeVoorzieningenDataT &bestaand =
            g.Situatie().getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
        const int aantal = std::min(bestaand.AantalBestaandeAOVPolissen.getValue(), bestaand.BestaandeAOVPolissen.getCount());
        for (int i = 0; i < aantal; ++i)
            if (bestaand.BestaandeAOVPolissen.getItems(i).VoortzetteninNieuweContructie.getValue())
                return true;
        return false;
    }

    void goudseRisicoPolis()
    {
        if (!heeft({"DocVarGoudseRisico"}))
            return;
        g.HuidigeRisicoPolis = nullptr;
        auto bekijk = [&](RisicoVerzekeringDataT &aPolis) {
            if (aPolis.isLeeg() || aPolis.Product.getValue() != QLatin1String(kGpCodeGoudseRisico))
                return;
            if (!g.HuidigeRisicoPolis)
                g.HuidigeRisicoPolis = &aPolis;
            else
                g.Meldingen().Waarschuwing(QString::fromUtf8(kTweeRisicoPolissenWaarschuwing));
        };
        bekijk(constructie.RisicoVerzekering.getRisicoVerzekering());
        for (int n = 1; n <= 5; ++n)
            if (LeningdeelDataT *deel = leningdeel(n))
                bekijk(deel->RisicoVerzekering.getRisicoVerzekering());
        if (!g.HuidigeRisicoPolis)
            return;
        g.ToonVoortgang(QStringLiteral("VoortgangRisicoverzekering"));
        if (s.GoudseRisicoPolis)
            s.GoudseRisicoPolis(g);
    }

    void lijfrente()
    {
        if (!heeft({"DocVarLijfrente"}) || !s.Lijfrente)
            return;
        const LijfrenteDataT &lijfrente = item.getScenariosVervolg().Lijfrente.getLijfrente();
        if (lijfrente.isIngevuld())
            s.Lijfrente(g, lijfrente);
    }

    void beleggingsrekeningen()
    {
        int aantal = constructie.BelegingsRekening.getBeleggingsrekening().isLeeg() ? 0 : 1;
        for (int n = 1; n <= 5; ++n)
            if (LeningdeelDataT *deel = leningdeel(n); deel && !deel->BelegingsRekening.getBeleggingsrekening().isLeeg()) {
                ++aantal;
                g.PolisTellers[gpTellerBelegging] = n;
            }
        g.PolisVlaggen[gpVlagBelegging] = aantal >= 1;
        if (aantal == 0)
            return;
        const int deelNummer = g.PolisTellers[gpTellerBelegging];
        huidigLeningdeel = deelNummer != 0 ? leningdeel(deelNummer) : nullptr;
        g.ToonVoortgang(QStringLiteral("VoortgangBeleggingsrekening"));
        if (s.AegonAVR)
            s.AegonAVR(g, laatsteIndex, huidigLeningdeel, kapitaal());
    }

    void aovPolis()
    {
        if (!heeft({"DocVarGoudseAOV", "DocVarAOVifExist"}))
            return;
        g.ToonVoortgang(QStringLiteral("VoortgangWoonbeschermer"));
        std::array<AOVDataT *, 6> lijst{};
        bool aanwezig = false;
        auto neem = [&](std::size_t aPositie, AOVDataT &aPolis) {
            if (aPolis.isLeeg())
                return;
            lijst[aPositie] = &aPolis;
            aanwezig = true;
        };
        if (item.AOVKoopsomMeeFinancieren.getValue()) {
            neem(0, item.WoonAOVKoopsomPolis1.getAOV());
            neem(1, item.WoonAOVKoopsomPolis2.getAOV());
        }
        neem(2, constructie.WoonAOV.getAOV());
        neem(3, constructie.WoonAOV2.getAOV());
        SpecificatieAOVGatenFieldT &gaten = item.ScenarioZAO.getScenarioZAO().specGaten;
        neem(4, gaten.AOVConstructieLos1.getAOV());
        neem(5, gaten.AOVConstructieLos2.getAOV());
        if (!aanwezig)
            return;
        const int index = KiesGerapporteerdePolis(g, std::span<AOVDataT *const>(lijst));
        laatsteIndex = index;
        v.HeeftAOV = true;
        v.PrepareAOVVerzekering();
        if (AOVDataT *polis = lijst[std::size_t(index)]; polis && s.AOVVerzekering)
            s.AOVVerzekering(g, *polis);
    }

    ReportGeneratorT &g;
    const PolisStappenT &s;
    HypotheekBerekeningItemDataT &item;
    HypConstructieItemDataT &constructie;
    DocVarT &v;
    // Carried through the block: the loan part of the latest choice and the
    // position chosen last.
    LeningdeelDataT *huidigLeningdeel = nullptr;
    int laatsteIndex = 0;
};

} // namespace

void FillGerapporteerdePolissen(ReportGeneratorT &aGenerator, const PolisStappenT &someStappen)
{
    // Without an advice there are no policies to report.
    if (HypotheekBerekeningItemDataT *item = aGenerator.Item())
        GpPolisBlokT(aGenerator, someStappen, *item).run();
}
