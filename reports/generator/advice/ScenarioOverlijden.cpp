#include "reports/generator/advice/ScenarioOverlijden.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace {

constexpr QChar kSoTab = u'\t';
constexpr QChar kSoCr = u'\r';

constexpr int kSoVormGelijk = 0;
constexpr int kSoVormLineair = 1;
constexpr int kSoVormAnnuitair = 2;
constexpr int kSoVormVariabel = 3;
constexpr int kSoVormPremieRetour = 4;

// Verzekerden.
constexpr int kSoClient = 0;
constexpr int kSoPartner = 1;
constexpr int kSoBeiden = 2;
// UitgangsSituatie "Vrije Invoer": a policy the adviser typed in, which no
// product module describes.
constexpr int kSoVrijeInvoer = 21;
// A repayment form this long fills the label column by itself.
constexpr int kSoKorteVormLengte = 22;

QString soBedrag(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

QString soFormatDekking(const QString &aNaam, bool aOpNaam, const VerzekeringBlackboxT *aModule, double anEind,
                        double aPercentage, double aStart, const char *aLineair)
{
    switch (DekkingsVorm(aNaam, aOpNaam, aModule)) {
    case kSoVormLineair:
        return soBedrag(aStart) + QString::fromUtf8(aLineair) + soBedrag(anEind);
    case kSoVormAnnuitair:
        return soBedrag(aStart) + QStringLiteral(" annuitair dalend met ") + FloatToText3(aPercentage) +
               QStringLiteral("% tot ") + soBedrag(anEind);
    case kSoVormVariabel:
        return QStringLiteral("Variabele uitkering (") + aNaam + QStringLiteral(").");
    case kSoVormPremieRetour:
        return QStringLiteral("som betaalde premies retour(") + aNaam + QStringLiteral(").");
    default:
        // Level, and the forms the wording has no words for.
        return QStringLiteral("Gelijkblijvend (") + soBedrag(aStart) + u')';
    }
}

// One person's cover of a policy.
struct SoDekkingT
{
    QString naam;
    double start = 0.0;
    double eind = 0.0;
    double percentage = 0.0;
};

using SoFormatT = QString (*)(const QString &, bool, const VerzekeringBlackboxT *, double, double, double);

// Builds the insurance text in its fixed order.
class SoVerzekeringTekstT
{
public:
    explicit SoVerzekeringTekstT(const ReportGeneratorDienstenT &aDiensten) : fDiensten(aDiensten) {}

    QString tekst;

    std::unique_ptr<VerzekeringBlackboxT> module(const QString &aCode) const
    {
        return fDiensten.MaakVerzekeringModule && !aCode.isEmpty() ? fDiensten.MaakVerzekeringModule(aCode) : nullptr;
    }

    // A block: the title and the person lines of the insured.
    void blok(const QString &aTitel, int aVerzekerden, const SoDekkingT &aClient, const SoDekkingT &aPartner,
              SoFormatT aFormat, bool aOpNaam, const VerzekeringBlackboxT *aModule,
              const QString &aClientRegel = QStringLiteral("Uitkering indien cliënt overlijdt"))
    {
        tekst += aTitel + kSoCr;
        if (aVerzekerden == kSoClient || aVerzekerden == kSoBeiden)
            regel(aVerzekerden == kSoClient ? aClientRegel : QStringLiteral("Uitkering indien cliënt overlijdt"),
                  aClient, aFormat, aOpNaam, aModule);
        if (aVerzekerden == kSoPartner || aVerzekerden == kSoBeiden)
            regel(QStringLiteral("Uitkering indien partner overlijdt"), aPartner, aFormat, aOpNaam, aModule);
    }

    void gemengd(const GemengdeVerzekeringDataT &p, const QString &aTitel, bool aOpNaam,
                 const VerzekeringBlackboxT *aModule, SoFormatT aFormat)
    {
        blok(aTitel, p.Verzekerden.getValue(),
             {p.DekkingsmethodeClient.getValue(), p.BedragClient.getValue(), p.BedragClientDaaltNaar.getValue(),
              p.PercentageClient.getValue()},
             {p.DekkingsmethodePartner.getValue(), p.BedragPartner.getValue(), p.BedragPartnerDaaltNaar.getValue(),
              p.PercentagePartner.getValue()},
             aFormat, aOpNaam, aModule);
    }

    // A term-life insurance of the advice: worded through its own product
    // module, by name when the product layer has none for its code.
    void risico(const RisicoVerzekeringDataT &p, bool aConstructie = false)
    {
        const std::unique_ptr<VerzekeringBlackboxT> m = module(p.Product.getValue());
        blok(m ? m->VerzekeringsNaam() : p.Product.getValue(), p.Verzekerden.getValue(),
             {p.DekkingClient.getValue(), p.BedragClient.getValue(), p.BedragDaaltNaarClient.getValue(),
              p.AnnPercClient.getValue()},
             {p.DekkingPartner.getValue(), p.BedragPartner.getValue(), p.BedragDaaltNaarPartner.getValue(),
              p.AnnPercPartner.getValue()},
             &FormatDekkingRisico, !m, m.get(),
             aConstructie ? QStringLiteral("Uitkering indien cliënt overlijdt")
                          : QStringLiteral("Uitkering indien cliënt overlijdt"));
    }

    void bestaandRisico(const RisicoVerzekeringDataT &p)
    {
        blok(p.Product.getValue(), p.Verzekerden.getValue(),
             {p.DekkingClient.getValue(), p.BedragClient.getValue(), p.BedragDaaltNaarClient.getValue(),
              p.PercentageClient.getValue()},
             {p.DekkingPartner.getValue(), p.BedragPartner.getValue(), p.BedragDaaltNaarPartner.getValue(),
              p.PercentagePartner.getValue()},
             &FormatDekkingRisico, true, nullptr);
    }

    void scheiding()
    {
        if (!tekst.isEmpty())
            tekst += kSoCr;
    }

private:
    void regel(const QString &aTekst, const SoDekkingT &d, SoFormatT aFormat, bool aOpNaam,
               const VerzekeringBlackboxT *aModule)
    {
        tekst += aTekst + kSoTab + QStringLiteral(": ") +
                 aFormat(d.naam, aOpNaam, aModule, d.eind, d.percentage, d.start) + kSoCr;
    }

    const ReportGeneratorDienstenT &fDiensten;
};

// A mixed policy is described when it saves or builds capital: kinds 1
// (capital), 2 (savings) and 5 (bank savings); kind 8 and every other kind
// are not.
bool soGemengdBeschreven(int aVorm)
{
    return aVorm == 1 || aVorm == 2 || aVorm == 5;
}

template <class T, class Lijst> std::vector<const T *> soBestaand(const Lijst &aLijst, int anAantal)
{
    std::vector<const T *> polissen;
    const int aantal = std::min(anAantal, aLijst.getCount());
    for (int i = 0; i < aantal; ++i)
        polissen.push_back(&aLijst.getObjects(i));
    return polissen;
}

void soVerzekeringen(ReportGeneratorT &g, SoVerzekeringTekstT &t)
{
    const HypotheekBerekeningItemDataT *item = g.Item();
    if (item) {
        const HypConstructieItemDataT &c = item->HypotheekConstructie.getHypConstructie();
        for (int nummer = 1; nummer <= 5 && nummer <= c.LeningDelen.getCount(); ++nummer) {
            const LeningdeelDataT &deel = c.LeningDelen.getObjects(nummer - 1);
            if (deel.isLeeg())
                continue;
            const bool later = nummer >= 2;
            if (deel.GemengdeVerzekeringen.getCount() > 0) {
                const GemengdeVerzekeringDataT &p = deel.GemengdeVerzekeringen.getObjects(0);
                if (!p.isLeeg() && p.UitgangsSituatie.getValue() != kSoVrijeInvoer) {
                    if (later)
                        t.tekst += kSoCr;
                    const std::unique_ptr<VerzekeringBlackboxT> m = t.module(p.Product.getValue());
                    if (m && soGemengdBeschreven(m->VerzekeringsVorm())) {
                        if (later)
                            t.tekst += kSoCr;
                        t.gemengd(p, m->VerzekeringsNaam(), false, m.get(), &FormatDekkingGemengd);
                    }
                }
            }
            if (!deel.RisicoVerzekering.getRisicoVerzekering().isLeeg()) {
                if (later)
                    t.tekst += kSoCr;
                t.risico(deel.RisicoVerzekering.getRisicoVerzekering());
            }
        }
        if (!c.RisicoVerzekering.getRisicoVerzekering().isLeeg()) {
            t.tekst += kSoCr;
            t.risico(c.RisicoVerzekering.getRisicoVerzekering(), true);
        }
        const ScenarioOverlijdenDataT &scenario = item->ScenarioOverlijden.getScenarioOverlijden();
        if (g.Situatie().isHuidigeSituatie() && scenario.specGatenEnabled.getValue())
            for (const RisicoVerzekeringItemFieldT *f :
                 {&scenario.specGaten.ORVConstructieLening1, &scenario.specGaten.ORVConstructieLening2}) {
                if (f->getRisicoVerzekering().Product.getValue().isEmpty())
                    continue;
                t.tekst += kSoCr;
                t.risico(f->getRisicoVerzekering());
            }
    }

    const AnalyseBestaandeVoorzieningenDataT &b =
        g.Situatie().getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    const std::pair<const GemengdeVerzekeringArrayFieldT *, int> gemengdeLijsten[] = {
        {&b.BestaandeLevenPolissen, b.AantalBestaandeLevenPolissen.getValue()},
        {&b.BestaandeSpaarPolissen, b.AantalBestaandeSpaarPolissen.getValue()}};
    for (const auto &[lijst, aantal] : gemengdeLijsten)
        for (const GemengdeVerzekeringDataT *p : soBestaand<GemengdeVerzekeringDataT>(*lijst, aantal)) {
            if (!p->VoortzettenInNieuweConstructie.getValue())
                continue;
            t.scheiding();
            t.gemengd(*p, p->VrijeProduktnaam.getValue(), true, nullptr, &FormatDekkingRisico);
        }
    for (const RisicoVerzekeringDataT *p :
         soBestaand<RisicoVerzekeringDataT>(b.BestaandeRisicoPolissen, b.AantalBestaandeRisicoPolissen.getValue())) {
        if (!p->VoortzetteninNieuweContructie.getValue())
            continue;
        t.scheiding();
        t.bestaandRisico(*p);
    }
    if (t.tekst.isEmpty())
        t.tekst = QStringLiteral("Er zijn geen overlijdensrisicoverzekeringen afgesloten.") + kSoCr;
}

QString soLeningdelen(const HypotheekBerekeningItemDataT *anItem, const OverlijdenBronnenT &aBronnen)
{
    QString regels;
    double totaal = 0.0;
    if (anItem) {
        const HypConstructieItemDataT &c = anItem->HypotheekConstructie.getHypConstructie();
        for (int nummer = 1; nummer <= 5 && nummer <= c.LeningDelen.getCount(); ++nummer) {
            const LeningdeelDataT &deel = c.LeningDelen.getObjects(nummer - 1);
            if (deel.isLeeg())
                continue;
            const QString code = deel.Arrangement.getValue();
            const QString product = aBronnen.LeningProductNaam(code);
            regels += OverlijdenLeningdeelRegel(nummer, deel.Soort.getDisplayName(), deel.getBedrag(),
                                                product.isEmpty() ? code : product);
            totaal += deel.getBedrag();
        }
    }
    return QStringLiteral("Totale hypotheeksom: ") + QString(3, kSoTab) + soBedrag(totaal) + kSoCr + regels;
}

void soAOWTotalen(ReportGeneratorT &g, const OverlijdenBronnenT &aBronnen)
{
    const AnalyseAlgemeenFieldT &algemeen = g.Situatie().getHuidigeSituatie().AlgemeneGegevens;
    for (int persoon : {0, 1}) {
        DocVarPersoonT *set = persoon == 0 ? g.DocVar().ClientSet() : g.DocVar().PartnerSet();
        if (!set)
            continue;
        const int kortingsjaren = (persoon == 0 ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens())
                                      .KortingsjarenAOW.getValue();
        // Whole euros, halves to even.
        const double a = std::nearbyint(aBronnen.AOWPerMaand(kortingsjaren));
        const double m = std::nearbyint(aBronnen.MaandbedragInAOWJaar(persoon, g.Situatie()));
        set->b_AOWTotaal = 12 * m;
        set->b_UPOAOWTotaal = 12 * a + 12 * m;
    }
}

} // namespace

OverlijdenBronnenT MetProgrammaOverlijdenBronnen(OverlijdenBronnenT aBronnen)
{
    if (!aBronnen.LeningProductNaam)
        aBronnen.LeningProductNaam = [](const QString &aCode) -> QString {
            try {
                const std::unique_ptr<HypotheekBlackboxT> product =
                    TMijDB::Instance().Controller().GetHypotheekBlackbox(aCode);
                return product ? product->naam : QString();
            } catch (const std::exception &) {
                return {};
            }
        };
    if (!aBronnen.AOWPerMaand)
        aBronnen.AOWPerMaand = [](int aKortingsjaren) { return AOWCalculationObjectT::getAOWPerMaand(aKortingsjaren, false); };
    if (!aBronnen.MaandbedragInAOWJaar)
        aBronnen.MaandbedragInAOWJaar = [](int aPersoon, const HuidigeSituatieFieldT &aSituatie) {
            return AOWCalculationObjectT::getMaandbedragInAOWJaar(aPersoon, aSituatie);
        };
    return aBronnen;
}

int DekkingsVorm(const QString &aNaam, bool aOpNaam, const VerzekeringBlackboxT *aModule)
{
    if (aOpNaam) {
        const QString naam = aNaam.toLower();
        if (naam == QStringLiteral("lineair dalend"))
            return kSoVormLineair;
        if (naam == QStringLiteral("annuitair dalend"))
            return kSoVormAnnuitair;
        return kSoVormGelijk;
    }
    if (!aModule)
        return kSoVormGelijk;
    const std::unique_ptr<BlackBoxRisicoDekkingT> dekking = aModule->GetRisicoDekking(aNaam);
    return dekking ? dekking->dekkingtype : kSoVormGelijk;
}

QString FormatDekkingGemengd(const QString &aNaam, bool aOpNaam, const VerzekeringBlackboxT *aModule,
                             double aEindBedrag, double aPercentage, double aStartBedrag)
{
    return soFormatDekking(aNaam, aOpNaam, aModule, aEindBedrag, aPercentage, aStartBedrag, " lineairdalend tot ");
}

QString FormatDekkingRisico(const QString &aNaam, bool aOpNaam, const VerzekeringBlackboxT *aModule,
                            double aEindBedrag, double aPercentage, double aStartBedrag)
{
    return soFormatDekking(aNaam, aOpNaam, aModule, aEindBedrag, aPercentage, aStartBedrag, " lineair dalend tot ");
}

QString OverlijdenLeningdeelRegel(int aNummer, const QString &aVorm, double aBedrag, const QString &aProduct)
{
    QString regel = kSoTab + QString::number(aNummer) + QStringLiteral(") ") + aVorm + kSoTab;
    if (aVorm.length() <= kSoKorteVormLengte)
        regel += kSoTab;
    return regel + QStringLiteral("€ ") + FormatBedragKaal(true, false, aBedrag) + kSoTab + aProduct + kSoCr;
}

void FillScenarioOverlijdenUitgangspunten(ReportGeneratorT &aGenerator, const OverlijdenBronnenT &aBronnen)
{
    const OverlijdenBronnenT bronnen = MetProgrammaOverlijdenBronnen(aBronnen);
    soAOWTotalen(aGenerator, bronnen);
    aGenerator.Report().SetBookmarkText(QStringLiteral("TabelSOUitgangspuntenLeningdelen"),
                                        soLeningdelen(aGenerator.Item(), bronnen));
    SoVerzekeringTekstT verzekeringen(aGenerator.Diensten());
    soVerzekeringen(aGenerator, verzekeringen);
    aGenerator.Report().SetBookmarkText(QStringLiteral("TabelSOUitgangspuntenVerzekeringen"), verzekeringen.tekst);
}
