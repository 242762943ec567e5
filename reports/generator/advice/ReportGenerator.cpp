#include "reports/generator/advice/ReportGenerator.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Voortgang.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/charts/GrafiekPlotters.h"
#include "reports/charts/ReportBaseChart.h"
#include "reports/charts/ResultaatTabellen.h"
#include "reports/documents/OverzichtVerplichtingenComposer.h"
#include "reports/documents/comparison/ScenarioUitvoer.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/AdviesVariabelen.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorPlaatsingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/GoudseBeleggingVariabelen.h"
#include "reports/generator/advice/OverigeKredieten.h"
#include "reports/generator/advice/NIABasisPolisVariabelen.h"
#include "reports/generator/advice/ScenarioTabellen.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The years every run of a document covers at least.
constexpr int kRapportJaren = 30;

// A state pension further off than this is a birth date not filled in.
constexpr int kMaxJarenTotAOW = 70;

// The years a document's runs cover: also the advice's new loan to its last
// year and the year of the client's state pension, whose overview a
// document shows (a run of n years holds this year and the n years after
// it).
int rapportJaren(const HypotheekBerekeningItemDataT *anItem, int aJarenTotAOW)
{
    return std::max({kRapportJaren, ScenarioJarenTotEindeLening(anItem, CurrentYear()) - 1, aJarenTotAOW});
}
// The chart space of the scenario graphs.
constexpr int kGrafiekRuimteBreedte = 600;
constexpr int kGrafiekRuimteHoogte = 230;

// Fills what the caller left empty with the program's services.
ReportGeneratorDienstenT metProgrammaDiensten(ReportGeneratorDienstenT aDiensten, HypotheekWizardControllerT *aWizard)
{
    const ReportGeneratorDienstenT programma = ProgrammaGeneratorDiensten(aWizard);
    auto vul = [](auto &aDoel, const auto &aBron) {
        if (!aDoel)
            aDoel = aBron;
    };
    vul(aDiensten.Meldingen, programma.Meldingen);
    vul(aDiensten.Logo, programma.Logo);
    vul(aDiensten.MaakCalculator, programma.MaakCalculator);
    vul(aDiensten.Bereken, programma.Bereken);
    vul(aDiensten.PlaatsTijdlijn, programma.PlaatsTijdlijn);
    vul(aDiensten.Kantoor, programma.Kantoor);
    vul(aDiensten.ArrangementBekend, programma.ArrangementBekend);
    vul(aDiensten.ReferentieCode, programma.ReferentieCode);
    vul(aDiensten.MaakVerzekeringModule, programma.MaakVerzekeringModule);
    vul(aDiensten.BeleggingsProductNaam, programma.BeleggingsProductNaam);
    vul(aDiensten.BeleggingsProduct, programma.BeleggingsProduct);
    vul(aDiensten.LaadBeleggingsProfiel, programma.LaadBeleggingsProfiel);
    vul(aDiensten.MaximumBlok, programma.MaximumBlok);
    vul(aDiensten.Inventarisatie, programma.Inventarisatie);
    vul(aDiensten.ScenarioUitvoer, programma.ScenarioUitvoer);
    vul(aDiensten.VerzekeraarTabellen, programma.VerzekeraarTabellen);
    vul(aDiensten.AanvraagFormulier, programma.AanvraagFormulier);
    for (std::size_t i = 0; i < kAantalAdviesBlokken; ++i)
        vul(aDiensten.Blokken[i], programma.Blokken[i]);
    return aDiensten;
}

bool heeftEenVan(const ReportGeneratorT &aGenerator, const QStringList &someNamen)
{
    return someNamen.isEmpty() ||
           std::any_of(someNamen.begin(), someNamen.end(), [&](const QString &n) { return aGenerator.Heeft(n); });
}

} // namespace

ReportGeneratorT::ReportGeneratorT(HypotheekWizardControllerT *aWizard, ReportMediumT &aMedium,
                                   const QString &aSjabloon, std::uint8_t aValuta, HuidigeSituatieFieldT &aSituatie,
                                   HypotheekBerekeningItemDataT *anItem, int aGereserveerd1, UitvoerCacheT *aCache,
                                   const QString &aTussenpersoonNummer, HDNHeaderItemFieldT *aHDNKop,
                                   const QString &aDocumentWeergaveNaam, int aGereserveerd2,
                                   bool aGereserveerdeVlag, ReportGeneratorDienstenT aDiensten)
    : BaseReportGeneratorT(aMedium, aSjabloon, [this] { return fDiensten.Logo ? fDiensten.Logo() : QImage(); }),
      fWizard(aWizard), fTussenpersoonNummer(aTussenpersoonNummer), fGereserveerd1(aGereserveerd1),
      fGereserveerd2(aGereserveerd2), fGereserveerdeVlag(aGereserveerdeVlag), fItem(anItem), fCache(aCache),
      fDocumentWeergaveNaam(aDocumentWeergaveNaam), fHDNKop(aHDNKop), fSituatie(aSituatie), fValuta(aValuta),
      fDiensten(metProgrammaDiensten(std::move(aDiensten), aWizard))
{
    const QFileInfo sjabloon(aSjabloon);
    fDocumentNaam = sjabloon.completeBaseName();
    fSjabloonExtensie = sjabloon.suffix().left(3).toUpper();
    fPdfMode = fSjabloonExtensie == QStringLiteral("PDF");
}

ReportBaseChartT &ReportGeneratorT::Grafiek() const
{
    if (!fGrafiek)
        fGrafiek = std::make_unique<ReportBaseChartT>();
    return *fGrafiek;
}

ReportBaseChartT &ReportGeneratorT::GrafiekRuimte() const
{
    if (!fGrafiekRuimte) {
        fGrafiekRuimte = std::make_unique<ReportBaseChartT>();
        fGrafiekRuimte->resize(kGrafiekRuimteBreedte, kGrafiekRuimteHoogte);
    }
    return *fGrafiekRuimte;
}

ReportGeneratorT::~ReportGeneratorT()
{
    // The maximum calculation, the chart, the chart space; the cache this
    // generator made; the base then frees the report.
    Maximaal.reset();
    fGrafiek.reset();
    fGrafiekRuimte.reset();
    fEigenCache.reset();
}

UitvoerCacheT &ReportGeneratorT::Cache()
{
    if (!fCache) {
        fEigenCache = std::make_unique<UitvoerCacheT>();
        fCache = fEigenCache.get();
    }
    return *fCache;
}

DocVarT &ReportGeneratorT::DocVar()
{
    return Cache().DocVar();
}

NewDossierDataT *ReportGeneratorT::DossierRoot()
{
    if (!fDossierRoot && fWizard)
        fDossierRoot = fWizard->GetDossierData();
    if (!fDossierRoot)
        fDossierRoot = dynamic_cast<NewDossierDataT *>(fSituatie.getOwnerObject());
    return fDossierRoot;
}

bool ReportGeneratorT::Heeft(const QString &aNaam) const
{
    return Report().Contains(aNaam);
}

void ReportGeneratorT::ToonVoortgang(const QString &aTekstSleutel) const
{
    if (Progress)
        Progress->SetDetailTitle(aTekstSleutel.isEmpty() ? QString() : GeneratorTekst(aTekstSleutel));
}

const CalculationResultsT &ReportGeneratorT::ScenarioResultaten()
{
    static const CalculationResultsT geenResultaten;
    UitvoerCacheT &cache = Cache();
    if (!cache.ScenarioCalculator) {
        if (!fItem)
            return geenResultaten;
        cache.ScenarioCalculator = fDiensten.MaakCalculator(fSituatie, DossierRoot(), fItem);
    }
    if (!cache.ScenarioBerekend) {
        fDiensten.Bereken(*cache.ScenarioCalculator, rapportJaren(fItem, JarenTotAOW));
        cache.ScenarioBerekend = true;
    }
    return cache.ScenarioCalculator->getResults();
}

KantoorDataT *ReportGeneratorT::GetKantoor() const
{
    // The advice wizard's office: that of its dossier (another office of the
    // same firm when an adviser works on its dossier); without a wizard or a
    // dossier office the current user's office.
    const NewDossierDataT *dossier = fWizard ? fWizard->GetDossierData() : nullptr;
    return fDiensten.Kantoor(dossier ? dossier->TPKantoorId.getValue().trimmed() : QString());
}

void ReportGeneratorT::FillPFAVariables()
{
    if (!fItem || !Heeft(QStringLiteral("DocVarPersoonlijkFinancieelAdvies")))
        return;
    SchrijfPFAVariabelen(fItem->RapportageAdvies.getRapportageAdvies(), DocVar());
}

void ReportGeneratorT::FillOverzichtVerplichtingen()
{
    // The charges as they are when the advice starts, as the debts chapter
    // of the personal advice names them.
    const TDateTime start = fItem ? fItem->getIngangsdatum() : TDateTime(0.0);
    OverzichtVerplichtingenComposerT composer(fSituatie, *this, start > 0 ? start : Today());
    composer.compose();
}

// ---- Fill

bool ReportGeneratorT::Fill(int anAOWLeeftijd, int anOngebruikt, const QString &aVergelijkTekst)
{
    Q_UNUSED(anOngebruikt);
    fVergelijkTekst = aVergelijkTekst;
    Report().DocumentName = fDocumentNaam;
    Cache();
    if (!Report().HasDocument()) {
        Meldingen().Waarschuwing(GeneratorTekst(QStringLiteral("GeenDocument"), {{"sjabloon", TemplateFileName()}}));
        return false;
    }

    if (!fPdfMode)
        InsertLogo(false);
    if (!PFAMode && !fPdfMode && Heeft(QStringLiteral("TabelMaximaalOverzicht")) && fDiensten.MaximumBlok)
        fDiensten.MaximumBlok(*this);
    if (!fPdfMode) {
        ToonVoortgang(QStringLiteral("VoortgangTeksten"));
        if (fDiensten.Inventarisatie)
            fDiensten.Inventarisatie(*this);
    }

    // The current situation over 30 years (or to the new loan's last year,
    // or to the state pension's year when that is later): the state-pension
    // year's overview is that year's, not the last of 30 years.
    const TDateTime geboorte = fSituatie.getHuidigeSituatie().AlgemeneGegevens.getClientGegevens().GeboorteDatum.getValue();
    const int geboortejaar = YearOfDate(geboorte);
    // The client's own state-pension age is read in the year of his AOW date:
    // 67 years and 3 months from a birthday in the autumn fall in the year
    // after his 67th birthday. Another age (the comparison's horizon) is
    // read in the year of that birthday.
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    const int horizonJaar = geboorte >= 1.0 && int(cijfers.getAOWLeeftijd(geboorte)) == anAOWLeeftijd
                                ? YearOfDate(cijfers.getAOWDatum(geboorte))
                                : geboortejaar + anAOWLeeftijd;
    const int jarenTotAOW = std::clamp(horizonJaar - CurrentYear(), 0, kMaxJarenTotAOW);
    DocVar().Leeftijd = anAOWLeeftijd + CurrentYear() + jarenTotAOW - horizonJaar;
    JarenTotAOW = jarenTotAOW;

    const std::unique_ptr<HypotheekCalculatorT> huidig = fDiensten.MaakCalculator(fSituatie, DossierRoot(), nullptr);
    // The current debt the documents name is the debt as typed, when the
    // advice starts.
    huidig->setHuidigeSchuldTot(HuidigeSchuldTot(fItem));
    fDiensten.Bereken(*huidig, rapportJaren(fItem, JarenTotAOW));
    struct LosT
    {
        const CalculationResultsT *&resultaten;
        ~LosT() { resultaten = nullptr; }
    } los{fHuidigeResultaten};
    fHuidigeResultaten = &huidig->getResults();

    if (!fPdfMode)
        plaatsHuidigeSituatie(*fHuidigeResultaten);
    if (fItem)
        vulAdviesberekening();

    bool resultaat = true;
    if (!PFAMode)
        resultaat = vulVariabelen();
    Report().UpdateFields();
    return resultaat;
}

void ReportGeneratorT::plaatsHuidigeSituatie(const CalculationResultsT &aResultaten)
{
    fDiensten.PlaatsTijdlijn(Report(), QStringLiteral("TimeLineHS"), fSituatie, nullptr);
    const PlaatsingBronnenT bronnen{fSituatie, DossierRoot(), fItem, aResultaten};
    for (const GeneratorPlaatsingT &rij : GeneratorPlaatsingen())
        PlaatsGeneratorRij(Report(), rij, bronnen);
}

void ReportGeneratorT::vulAdviesberekening()
{
    UitvoerCacheT &cache = Cache();
    if (!cache.ScenarioCalculator)
        cache.ScenarioCalculator = fDiensten.MaakCalculator(fSituatie, DossierRoot(), fItem);
    // The column overview reads every year: run now. Otherwise the
    // calculator runs when a later step first reads its results.
    if (Heeft(QStringLiteral("DocVarKolommen")))
        ScenarioResultaten();
    if (fPdfMode)
        return;
    fDiensten.PlaatsTijdlijn(Report(), QStringLiteral("TimeLineSC"), fSituatie, fItem);
    // The credits and student loans stay debts after the advice: the year
    // table and the debts chart owe each at its balance of the year, as its
    // charges repay it.
    const std::unique_ptr<CalculationResultsT> metSchulden = MetOverigeSchulden(
        ScenarioResultaten(), fSituatie, fItem, OverigeSchuldDatums(fItem ? fItem->getIngangsdatum() : TDateTime(0.0)));
    Report().InsertTableFromResults(true, QStringLiteral("TabelOverzichtScenario"), metSchulden.get(),
                                    [](const CalculationResultsT *r) { return CreateTableFromCalculationResults(*r); });
    // These two are placed without asking the template.
    Report().InsertChart(QStringLiteral("GrafiekBezittingenSchuldenScenario"),
                         *CreateBezittingenSchuldenGrafiek(*metSchulden), false);
    Report().InsertChart(QStringLiteral("GrafiekInkomstenUitgavenScenario"),
                         *CreateInkomstenUitgavenGrafiek(ScenarioResultaten()), false);
    if (Heeft(QStringLiteral("TabelKolomOverzicht")))
        vulKolommenoverzicht();
    // The leaflet of the policy chosen so far (a later document over the
    // same cache); otherwise the pass's NIA step writes it.
    if (Heeft(QStringLiteral("DocVarNIABasisPolis")) && PolisSlots[1] != nullptr)
        FillBijsluiterKolommen(*this, *PolisSlots[1]);
    if (fDiensten.ScenarioUitvoer)
        fDiensten.ScenarioUitvoer(*this);
    if (Heeft(OverzichtVerplichtingenComposerT::kBookmark))
        FillOverzichtVerplichtingen();
    if (fDiensten.VerzekeraarTabellen)
        fDiensten.VerzekeraarTabellen(*this);
}

void ReportGeneratorT::vulKolommenoverzicht()
{
    // The scenario settings are the dossier's: without it, no overview.
    NewDossierDataT *dossier = DossierRoot();
    if (!dossier)
        return;
    ToonVoortgang(QStringLiteral("VoortgangKolommenoverzicht"));
    const ScenarioInstellingenDataT *instellingen =
        dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario().InstGeenScenario.getScenarioInstellingen();
    DocVarT &v = DocVar();
    // "Scenario's over n jaar vanaf j" names the overview's own table: its
    // rows (which reach the new loan's last year and the state pension
    // whatever shorter duration is set) and the year of its first row, the
    // year the advice starts. The engine is the one the table shows
    // (the cache hands it on); without rows, what it was set to run.
    const ScenariosGeneratorT tabel(ScenarioVerzoekT::voor(*dossier, fItem, ScenarioSoort::Geen, 0));
    const ResultaatScenarioBaseEngineT &rijen = tabel.getEngine();
    v.ScenarioDuurClient = rijen.getRowCount() > 0 ? rijen.getRowCount() : tabel.getConfiguratie().engine.jaren;
    v.NettoBrutoClient = GeneratorTekst(instellingen && instellingen->BrutoMode.getValue()
                                            ? QStringLiteral("BrutoBedragen")
                                            : QStringLiteral("NettoBedragen"));
    v.scenjaarClient = rijen.getRowCount() > 0 ? rijen.getRowItems(0).getJaar() : ScenarioEersteJaar(fItem);
    ScenarioTabelVerzoekT lastenOverzicht;
    lastenOverzicht.samenvatting = true;
    const DocVarPersoonT *client = v.ClientSet();
    const DocVarPersoonT *partner = v.PartnerSet();
    lastenOverzicht.titel = HuishoudenNamen(client, partner);
    InsertScenarioTables(*this, lastenOverzicht);
}

bool ReportGeneratorT::vulVariabelen()
{
    FillAdviceVariables(false);
    const bool overzetten = fDiensten.AanvraagFormulier ? fDiensten.AanvraagFormulier(*this) : true;
    if (!overzetten)
        return true;
    QString melding;
    if (DocVar().FillForTemplate(melding))
        return true;
    Meldingen().Waarschuwing(GeneratorTekst(QStringLiteral("Validatiefout"),
                                            {{"document", Report().DocumentName}, {"melding", melding}}));
    return false;
}

// ---- The advice-variable pass

bool ReportGeneratorT::blokMagLopen(const AdviesBlokRijT &aRij) const
{
    if (aRij.Pdf == PdfRegelT::NietInPdf && fPdfMode)
        return false;
    if (aRij.Pdf == PdfRegelT::AlleenInPdf && !fPdfMode)
        return false;
    return heeftEenVan(*this, aRij.Markers) && heeftEenVan(*this, aRij.OokMarkers);
}

bool ReportGeneratorT::arrangementOnbekend() const
{
    return !IsHuidigeSituatie && fItem && !fDiensten.ArrangementBekend(fItem->ArrangementId.getValue());
}

bool ReportGeneratorT::FillAdviceVariables(bool anOnlyBase)
{
    for (const AdviesBlokRijT &rij : AdviesBlokken()) {
        if (!blokMagLopen(rij))
            continue;
        if (*rij.Voortgang && (rij.VoortgangInPdf || !fPdfMode))
            ToonVoortgang(QString::fromUtf8(rij.Voortgang));
        switch (rij.Blok) {
        case AdviesBlokT::Start:
            MaximaalParagraafGeschreven = false;
            MaximaalTabelGeschreven = false;
            IsHuidigeSituatie = fSituatie.isHuidigeSituatie();
            DossierRoot();
            DocVar().Attach(&Report(), Progress);
            break;
        case AdviesBlokT::Algemeen:
            DocVar().OmbrelLastUpdate = fDiensten.ReferentieCode();
            if (!fPdfMode && Heeft(QStringLiteral("DocVarABNAMRO")))
                DocVar().PrepareABNAMRO();
            break;
        case AdviesBlokT::AlleenBasis:
            if (anOnlyBase) {
                DocVar().FillAll();
                return true;
            }
            break;
        case AdviesBlokT::PFAVariabelen:
            FillPFAVariables();
            // The financing chapter's total after an increase, as the
            // personal advice states it; other roads leave the sentence's
            // fields unset, and the sentence goes.
            if (fItem && (fItem->SoortScenario.getValue() == ssVerhogen ||
                          fItem->SoortScenario.getValue() == ssTweedeHypotheek))
                ZetHypotheekNaAdvies(Report(), *fItem, fSituatie);
            break;
        case AdviesBlokT::GeldverstrekkerNaam:
            DocVar().Filled = true;
            break;
        case AdviesBlokT::Beleggingsrekening:
            // De Goudse's account first; the block's own routine follows.
            if (!fPdfMode)
                FillGoudseBeleggingVariables(*this);
            DocVar().GoudseBelegrekening = GeneratorTekst(QStringLiteral("goudse.belegging.rekening"));
            break;
        case AdviesBlokT::AegonHerinnering:
            Meldingen().Melding(GeneratorTekst(QStringLiteral("AegonGezondheidsWaarborg")),
                                GeneratorTekst(QStringLiteral("TitelMelding")));
            break;
        default:
            break;
        }
        if (const auto &blok = fDiensten.Blok(rij.Blok))
            blok(*this);
        if (rij.EindeBijOnbekendArrangement && arrangementOnbekend()) {
            const QString id = fItem->ArrangementId.getValue();
            Meldingen().Waarschuwing(GeneratorTekst(
                QStringLiteral("OnbekendArrangement"),
                {{"arrangement", id.isEmpty() ? GeneratorTekst(QStringLiteral("GeenArrangement")) : id},
                 {"document", fDocumentNaam}}));
            return true;
        }
    }
    return true;
}
