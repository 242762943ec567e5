// The chapter contents of the personal financial advice: the sequence of
// FillChapters and the routines of the current situation, the maximum
// mortgage, the costs overview, the refinancing, the goal saving, the
// variable sets and the pictures. The after-advice parts are in
// PFANaAdvies.cpp.

#include "reports/pfa/PFAGenerator.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelDoelsparen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ScenarioHoofdstukken.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/afteradvice/AdviesMotivatie.h"
#include "reports/charts/LastenTabel.h"
#include "reports/charts/MyTimeLine.h"
#include "reports/charts/NBIvsGewenstNBITabel.h"
#include "reports/afteradvice/NaAdviesReportGenerator.h"
#include "reports/charts/ReportBaseChart.h"
#include "reports/charts/ReportChartStyler.h"
#include "reports/framework/ReportTable.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/BeleggersProfiel.h"
#include "reports/generator/advice/BrutoMaandlast.h"
#include "reports/generator/advice/BeleggingsrekeningVariabelen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/KlantProfielTeksten.h"
#include "reports/generator/advice/MaximumBlok.h"
#include "reports/generator/advice/OverigeKredieten.h"
#include "reports/generator/advice/ProductClausules.h"
#include "reports/generator/advice/ScenarioTabellen.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/pfa/PFAAdvieskosten.h"
#include "reports/pfa/PFAEigenVermogen.h"
#include "reports/pfa/PFAGedragscode.h"
#include "reports/pfa/PFAZonderVoorziening.h"
#include "reports/pfa/PFABreakEven.h"
#include "reports/pfa/PFAGebeurtenissen.h"
#include "reports/pfa/PFAMotivaties.h"
#include "reports/pfa/PFANamen.h"
#include "reports/pfa/PFAOnderwerpen.h"
#include "reports/pfa/PFAScenarioHoofdstukken.h"
#include "reports/pfa/PFAUitgangspunten.h"
#include "reports/tables/DoelsparenTabellen.h"
#include "reports/tables/DossierTabellen.h"
#include "reports/variables/DocVar.h"

#include <QChart>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcPfaInhoud, "tarvo.pfa", QtWarningMsg)

constexpr int kJa = 1;
// The goal-saving chart as the chapter template lays it out.
constexpr int kDoelsparenBreedte = 500;
constexpr int kDoelsparenHoogte = 1143;

QString tekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekst(QString::fromLatin1(aSleutel), someWaarden);
}

// The chapter a step makes, by its caption: "Aanmaken Oversluiten..." is
// "Oversluiten".
QString hoofdstukVanStap(QString aStap)
{
    for (const QString &begin : {QStringLiteral("Aanmaken "), QStringLiteral("Klaarzetten ")})
        if (aStap.startsWith(begin))
            aStap.remove(0, begin.size());
    while (aStap.endsWith(QLatin1Char('.')))
        aStap.chop(1);
    return aStap;
}

// Runs one chapter routine; an error leaves the chapter incomplete and the
// run goes on with the next one.
void vulHoofdstuk(PFAGeneratorT &aGenerator, const QString &aHoofdstuk, const std::function<void()> &aWerk)
{
    try {
        aWerk();
    } catch (const std::exception &e) {
        qCWarning(lcPfaInhoud) << "hoofdstuk" << aHoofdstuk << "niet volledig:" << e.what();
        aGenerator.MeldOnvolledig(aHoofdstuk, PFAOnvolledigFout(e));
    }
}

void plaatsDossierTabel(ReportT &aReport, const char *aBladwijzer, const NewDossierDataT &aDossier,
                        const HypotheekBerekeningItemDataT *anItem)
{
    if (const DossierTabelT *rij = ZoekDossierTabel(QString::fromLatin1(aBladwijzer)))
        PlaatsDossierTabel(aReport, *rij, aDossier, anItem);
}

bool heeftVerplichtingen(const HuidigeSituatieFieldT &aSituatie)
{
    const AnalyseInkomenFieldT &inkomen = aSituatie.getHuidigeSituatie().InkomenGegevens;
    const auto krediet = [](const SpecificatieInkomenFieldT &aSpec) {
        return aSpec.VerplichtingDK.getValue() || aSpec.VerplichtingPL.getValue();
    };
    return inkomen.getVerplichtingen().getCount() > 0 || krediet(inkomen.getSpecInkomenClient()) ||
           krediet(inkomen.getSpecInkomenPartner());
}

} // namespace

// ---- Helpers of the chapters

ReportT::TablePtr CreateHistorischEigenwoningSchuldTable(const HuidigeSituatieFieldT &aSituatie, bool aClient)
{
    const HuidigeSituatieDataT &situatie = aSituatie.getHuidigeSituatie();
    const AnalyseHypotheekverledenDataT &verleden =
        (aClient ? situatie.HypVerledenClient : situatie.HypVerledenPartner).getAnalyseHypotheekverleden();
    const HypotheekAftrekArrayFieldT &lijst = verleden.HypotheekAftrekArray;
    // An entry without start date is a gap: the history is known up to it.
    int n = 0;
    while (n < lijst.getCount() && !lijst.getItems(n).Ingangsdatum.isNull() &&
           lijst.getItems(n).Ingangsdatum.getValue() > 0)
        ++n;
    auto tabel = std::make_unique<FilledInReportTableT>(n + 1, 2);
    tabel->setCellTexts(0, 0, tekst("pfa.historie.startdatum"));
    tabel->setCellTexts(1, 0, tekst("pfa.historie.schuld"));
    for (int i = 0; i < n; ++i) {
        const HypotheekAftrekVerledenDataT &rij = lijst.getItems(i);
        tabel->setCellTexts(0, i + 1, QDateTimeFromDate(rij.Ingangsdatum.getValue()).toString(QStringLiteral("dd-MM-yyyy")));
        tabel->setCellTexts(1, i + 1, FormatBedrag(rij.EigenwoningSchuld.getValue()));
    }
    return tabel;
}

QString PFADoelsparenLabel(const QString &aProductID)
{
    return tekst(IsOnderlingeDoelsparen(aProductID) ? "pfa.doelsparen.gegarandeerd" : "pfa.doelsparen.gelijkerente");
}

const std::vector<PFAPlaatjeT> &PFAPlaatjes()
{
    // The scenario pictures are written as PNG under the names the
    // chapters have always used.
    static const std::vector<PFAPlaatjeT> plaatjes = {
        {"LangLevenGrafisch", "pfa_temp/langleven_grafisch.png", false},
        {"NBIGrafisch", "pfa_temp/nbi_grafisch.png", false},
        {"GrafiekBEP2", "pfa_temp/GrafiekBEP2.png", false},
        {"ZAO1GrafischClient", "pfa_temp/zao1_client.png", false},
        {"ZAO1GrafischPartner", "pfa_temp/zao1_partner.png", false},
        {"ZAO2GrafischClient", "pfa_temp/zao2_client.png", false},
        {"ZAO2GrafischPartner", "pfa_temp/zao2_partner.png", false},
        {"ZAO3GrafischClient", "pfa_temp/zao3_client.png", false},
        {"ZAO3GrafischPartner", "pfa_temp/zao3_partner.png", false},
        {"ZAO4GrafischClient", "pfa_temp/zao4_client.png", false},
        {"ZAO4GrafischPartner", "pfa_temp/zao4_partner.png", false},
        {"OverlijdenGrafischClient", "pfa_temp/overlijden_client.png", false},
        {"OverlijdenGrafischPartner", "pfa_temp/overlijden_partner.png", false},
        {"WWGrafischClient", "pfa_temp/ww_client.png", false},
        {"WWGrafischPartner", "pfa_temp/ww_partner.png", false},
        {"ESGrafischClient", "pfa_temp/es_client.png", false},
        {"ESGrafischPartner", "pfa_temp/es_partner.png", false},
        {"ESGrafischSpaarOntspaar", "pfa_temp/ES_SpaarOntspaar.png", false},
        {"LLGrafischSpaarOntspaar", "pfa_temp/LL_SpaarOntspaar.png", false},
        {"OLGrafischSpaarOntspaar", "pfa_temp/OL_SpaarOntspaar.png", false},
        {"klheader1", "Algemenekennisenervaring.jpg", true},
        {"klheader2", "Algemenedoelstellingen.jpg", true},
        {"klheader3", "Algemeneinkomensvoorzieningen.jpg", true},
        {"klheader4", "Algemenerisicobereidheid.jpg", true},
        {"klheader5", "hypothekenbalk.jpg", true},
        {"klheader6", "vermogensopbouwbalk.jpg", true},
        {"klheader7", "Arbeidsongeschiktheidbalk.jpg", true},
        {"klheader8", "pensioenbalk.jpg", true},
        {"klheader9", "nabestaandenbalk.jpg", true},
        {"klheader10", "Werkloosheidbalk.jpg", true},
        {"HypotheekVorm1", "Aflosvrij596pix.bmp", true},
        {"HypotheekVorm2", "Annuiteiten596pix.bmp", true},
        {"HypotheekVorm3", "Belegging596pix.bmp", true},
        {"HypotheekVorm4", "Hybride596pix.bmp", true},
        {"HypotheekVorm5", "Lineair596pix.bmp", true},
        {"HypotheekVorm6", "Leven596pix.bmp", true},
        {"HypotheekVorm7", "Spaar596pix.bmp", true},
        {"HypotheekVorm8", "Bankspaar596pix.bmp", true},
        {"OudHypotheekVorm1", "kp0.jpg", true},
        {"OudHypotheekVorm2", "kp6.jpg", true},
        {"OudHypotheekVorm3", "kp1.jpg", true},
        {"OudHypotheekVorm4", "kp2.jpg", true},
        {"OudHypotheekVorm5", "kp3.jpg", true},
        {"OudHypotheekVorm6", "kp4.jpg", true},
        {"OudHypotheekVorm7", "kp5.jpg", true},
        {"OudHypotheekVorm8", "kp7.jpg", true},
    };
    return plaatjes;
}

PFAHoofdstukDienstenT MetProgrammaHoofdstukken(PFAHoofdstukDienstenT h)
{
    const auto meld = [](PFAGeneratorT &g, const QStringList &someOnvolledig) {
        for (const QString &naam : someOnvolledig)
            g.MeldOnvolledig(naam);
    };
    if (!h.FillDisabilityScenario)
        h.FillDisabilityScenario = [meld](PFAGeneratorT &g, int aVariant) {
            meld(g, ::FillDisabilityScenario(g, aVariant));
        };
    if (!h.FillDeathScenario)
        h.FillDeathScenario = [meld](PFAGeneratorT &g) { meld(g, ::FillDeathScenario(g)); };
    if (!h.FillUnemploymentScenario)
        h.FillUnemploymentScenario = [meld](PFAGeneratorT &g) { meld(g, ::FillUnemploymentScenario(g)); };
    if (!h.FillRetirementScenario)
        h.FillRetirementScenario = [meld](PFAGeneratorT &g) { meld(g, ::FillRetirementScenario(g)); };
    if (!h.FillEarlyRetirementScenario)
        h.FillEarlyRetirementScenario = [meld](PFAGeneratorT &g) { meld(g, ::FillEarlyRetirementScenario(g)); };
    return h;
}

// ---- The sequence

void PFAGeneratorT::MeldOnvolledig(const QString &aHoofdstuk, const QString &aReden)
{
    if (!fOnvolledig.contains(aHoofdstuk))
        fOnvolledig << aHoofdstuk;
    if (fOnvolledigRedenen.value(aHoofdstuk).isEmpty() && !aReden.trimmed().isEmpty())
        fOnvolledigRedenen.insert(aHoofdstuk, aReden.trimmed());
}

bool PFAGeneratorT::FillChapters(bool aHeeftPartner)
{
    PFAMode = true;
    if (!Report().HasDocument())
        return true;
    PrepareFill();
    // Which chapters of the typed motivations the document holds, before a
    // fill uses up their bookmarks.
    const PFAMotivatieHoofdstukkenT motivatieHoofdstukken =
        PFAEigenMotivatieHoofdstukken([this](const QString &aBladwijzer) { return Heeft(aBladwijzer); });
    vulHoofdstuk(*this, tekst("pfa.hoofdstuk.huidig"), [this] { FillCurrentSituation(); });
    // The time lines' events in words under their pictures: now, and with
    // the new mortgage.
    const std::pair<QString, bool> tijdlijnen[] = {{QStringLiteral("TimeLineHSGebeurtenissen"), false},
                                                   {QStringLiteral("TimeLineSCGebeurtenissen"), true}};
    for (const auto &[bladwijzer, metAdvies] : tijdlijnen) {
        if (!Heeft(bladwijzer) || (metAdvies && !Item()))
            continue;
        const HypotheekBerekeningItemDataT *item = metAdvies ? Item() : nullptr;
        vulHoofdstuk(*this, bladwijzer, [this, &bladwijzer, item] {
            const QString gebeurtenissen = PFAGebeurtenissenTekst(MyTimelineT(Situatie(), item).CollectEvents());
            if (!gebeurtenissen.isEmpty())
                Report().SetBookmarkText(bladwijzer, gebeurtenissen);
        });
    }

    const PFAHoofdstukDienstenT h = MetProgrammaHoofdstukken(Hoofdstukken);
    const auto scenario = [this](const std::function<void(PFAGeneratorT &)> &aHoofdstuk) {
        return [this, &aHoofdstuk] { aHoofdstuk(*this); };
    };
    const auto ao = [this, &h](int aVariant) {
        return [this, &h, aVariant] { h.FillDisabilityScenario(*this, aVariant); };
    };
    const std::pair<const char *, std::function<void()>> stappen[] = {
        {"pfa.stap.maximaal", [this] { FillMaximum(); }},
        {"pfa.stap.lasten", [this] { FillCostsOverview(); }},
        {"pfa.stap.oversluiten", [this] { FillRefinancing(); }},
        {"pfa.stap.ao1", ao(1)},
        {"pfa.stap.ao2", ao(2)},
        {"pfa.stap.ao3", ao(3)},
        {"pfa.stap.ao4", ao(4)},
        {"pfa.stap.overlijden", scenario(h.FillDeathScenario)},
        {"pfa.stap.werkloosheid", scenario(h.FillUnemploymentScenario)},
        {"pfa.stap.pensioen", scenario(h.FillRetirementScenario)},
        {"pfa.stap.eerderstoppen", scenario(h.FillEarlyRetirementScenario)},
        // A cancel inside the after-advice parts is seen by the next step.
        {"pfa.stap.motivatiehoofdstukken", [this, aHeeftPartner] { FillAfterAdvice(aHeeftPartner); }},
        {"pfa.stap.adviesmotivatie", [this] { FillAdviceMotivation(); }},
    };
    for (const auto &[sleutel, werk] : stappen) {
        const QString stap = tekst(sleutel);
        if (!StepProgress(stap))
            return false;
        vulHoofdstuk(*this, hoofdstukVanStap(stap), werk);
    }

    const NewDossierDataT *dossier = DossierRoot();
    if (dossier && dossier->DoelsparenArrayID.getCount() > 0)
        vulHoofdstuk(*this, tekst("pfa.hoofdstuk.doelsparen"), [this] { FillGoalSaving(); });
    // Chapters about a subject this dossier does not have leave out their
    // heading and text, or say so in one sentence.
    const std::vector<PFAOnderwerpT> onderwerpen =
        dossier ? PFAOnderwerpenVan(*dossier, Situatie(), Item()) : std::vector<PFAOnderwerpT>{};
    ZetPFAOnderwerpen(Report(), onderwerpen);
    // The advice fees in the loan and the loan itself as the financing
    // set-up shows them.
    if (const HypotheekBerekeningItemDataT *item = Item()) {
        ZetPFAAdvieskosten(Report(), item->getFinancieringsOverzicht());
        // The own money the set-up brings in and the savings it leaves.
        ZetPFAEigenVermogen(Report(), *item, Situatie().getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject());
        // What the household bears without each cover this advice adds; the
        // products are read only for a document with that chapter (their
        // names come from the product database). Its words point at the
        // risk chapters when the scenarios give them.
        if (Heeft(kPFAZonderVoorzieningMarker))
            ZetPFAZonderVoorziening(
                Report(), PFAGeadviseerdeDekkingen(Situatie(), *item),
                dossier && scenario_hoofdstukken::heeftRisicoHoofdstukken(
                               dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()));
        // The code of conduct's chapter sets the whole loan after the advice
        // beside the code's maximum, not the new part alone, and writes it as
        // that maximum is written.
        Report().SetVariable(QStringLiteral("PFAGedragscodeHypotheek"),
                             QVariant(DocVarBasisT::BedragTekst(GevraagdeHypotheek(*item, Situatie()))));
        // Its verdict and the limit it names: the norm test's limits at the
        // income and at the home's value beside that loan.
        ZetPFAGedragscode(Report(), Situatie(), *Item());
        // The mortgage chapter's current loan and the total it becomes.
        ZetHypotheekNaAdvies(Report(), *item, Situatie());
        // The new mortgage's summary states its monthly cost as the advice
        // report's comparison of the old and the new gross costs does.
        const double brutoMaandlast = GetNieuweBrutoMaandlast(*item, &Situatie());
        Report().SetVariable(QStringLiteral("PFANieuweBrutoMaandlast"),
                             QVariant(brutoMaandlast > 0.0 ? DocVarBasisT::BedragTekst(brutoMaandlast) : QString()));
    }
    {
        const DocVarT &v = DocVar();
        QStringList namen;
        for (const DocVarPersoonT *persoon : {v.ClientSet(), Situatie().heeftPartner() ? v.PartnerSet() : nullptr})
            if (persoon)
                namen << persoon->VolledigeNaam;
        Report().SetVariable(QStringLiteral("PFANamenInZin"), PFANamenInZin(namen));
    }
    if (const KlantProfielVariabelenT *profiel = DocVar().PrepareKlantProfiel())
        ZetPFAMotivatiePlaatsen(Report(), motivatieHoofdstukken, *profiel, onderwerpen);
    WriteVariableSets();
    InsertPictures();
    UpdateFields();
    return true;
}

// ---- The chapters

void PFAGeneratorT::FillCurrentSituation()
{
    HuidigeSituatieFieldT &situatie = Situatie();
    const HuidigeSituatieDataT &hs = situatie.getHuidigeSituatie();
    const auto historie = [&](const AnalyseHypotheekverledenFieldT &aVeld, bool aClient, const QString &aBladwijzer) {
        if (aVeld.getAnalyseHypotheekverleden().HeeftHypotheekverleden.getValue() == kJa)
            Report().InsertTableFromField(true, aBladwijzer, situatie, [aClient](const HuidigeSituatieFieldT &s) {
                return CreateHistorischEigenwoningSchuldTable(s, aClient);
            });
    };
    historie(hs.HypVerledenClient, true, QStringLiteral("HistorischEigenwoningSchuldClient"));
    historie(hs.HypVerledenPartner, false, QStringLiteral("HistorischEigenwoningSchuldPartner"));

    FillAdviceVariables(false);
    FillKlantProfielVariables(*this);
    FillProductVariables(*this);
    FillBeleggingsrekeningVariables(*this);
    FillPFAScenarioUitgangspunten(*this);

    if (DocVar().HuidigeWoningIsKoophuis || heeftVerplichtingen(situatie))
        FillOverigeKredieten(*this);

    NewDossierDataT *dossier = DossierRoot();
    if (!dossier)
        return;
    const RisicoEnLifeCycleScenarioDataT &instellingen = dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
    // Each wish beside the NBI the scenario after this advice gives and the
    // shortfall, from the runs the charts against the wish draw.
    Report().InsertTableFromField(true, QStringLiteral("NBIvsGewenstNBI"), instellingen,
                                  [&](const RisicoEnLifeCycleScenarioDataT &s) -> ReportT::TablePtr {
                                      return CreateNBIvsGewenstNBITabel(
                                          s, situatie, Item(), situatie.heeftPartner(),
                                          NaAdviesNBIBron(StandaardNaAdviesBron(), *dossier, s, situatie, Item()));
                                  },
                                  false, 1);
    plaatsDossierTabel(Report(), "TabelWensenDoelstellingen", *dossier, Item());
    plaatsDossierTabel(Report(), "TabelWensenDoelstellingenToelichting", *dossier, Item());
    plaatsDossierTabel(Report(), "TabelAFMChecklisten", *dossier, Item());
}

void PFAGeneratorT::FillGoalSaving()
{
    NewDossierDataT *dossier = DossierRoot();
    if (!dossier || dossier->DoelsparenArrayID.getCount() == 0)
        return;
    plaatsDossierTabel(Report(), "TabelDoelDoelsparen", *dossier, Item());
    plaatsDossierTabel(Report(), "TabelProductDoelsparen", *dossier, Item());

    const QString bladwijzer = QStringLiteral("GrafiekDoelsparen");
    if (!Heeft(bladwijzer))
        return;
    const DoelsparenDataT &doel = dossier->DoelsparenArrayID.getItems(0);
    const QString label = PFADoelsparenLabel(doel.ProductID.getValue());
    // A product code without module: no chart.
    const std::unique_ptr<VerzekeringBlackboxT> module =
        Diensten().MaakVerzekeringModule ? Diensten().MaakVerzekeringModule(doel.ProductID.getValue()) : nullptr;
    if (!module || !Hoofdstukken.TekenDoelsparen)
        return;
    ReportBaseChartT grafiek;
    if (!Hoofdstukken.TekenDoelsparen(doel, Situatie(), *grafiek.chart(), label))
        return;
    StyleReportChart(grafiek, false, {}, kDoelsparenBreedte, kDoelsparenHoogte);
    QChart &chart = *grafiek.chart();
    chart.setPlotAreaBackgroundVisible(false);
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundPen(Qt::NoPen);
    grafiek.setBackgroundBrush(Qt::white);
    Report().InsertChart(bladwijzer, grafiek, false);
}

void PFAGeneratorT::FillMaximum()
{
    // The paragraph and the table come from one calculation over every
    // lender; the table shows the lender of the advice's arrangement.
    if (!Heeft(QStringLiteral("MaximaalBerekeningGegevens")) && !Heeft(QStringLiteral("TabelMaximaalOverzicht")))
        return;
    InsertMaximumMortgage(*this, nullptr, ProgrammaMaximumBron());
}

void PFAGeneratorT::vulLastenScenario(bool aPersoonTabel)
{
    NewDossierDataT *dossier = DossierRoot();
    if (!Item() || !dossier)
        return;
    const ScenarioInstellingenDataT *instellingen =
        dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario().InstGeenScenario.getScenarioInstellingen();
    DocVarT &v = DocVar();
    const bool duurGegeven =
        instellingen && !instellingen->ScenarioDuur.isNull() && instellingen->ScenarioDuur.getValue() > 0;
    v.ScenarioDuurClient = duurGegeven ? instellingen->ScenarioDuur.getValue() : 30;
    v.NettoBrutoClient = GeneratorTekst(instellingen && instellingen->BrutoMode.getValue()
                                            ? QStringLiteral("BrutoBedragen")
                                            : QStringLiteral("NettoBedragen"));
    v.scenjaarClient = YearOfDate(Item()->getIngangsdatum());
    ScenarioTabelVerzoekT verzoek;
    verzoek.soort = 8;
    verzoek.samenvatting = aPersoonTabel;
    verzoek.titel = HuishoudenNamen(v.ClientSet(), v.PartnerSet());
    InsertScenarioTables(*this, verzoek);
}

// The chapter promises the gross and net costs per year; its table gives
// them from the same run as the appendix's, beside the income chart.
void PFAGeneratorT::FillCostsOverview()
{
    if (Item() && Heeft(QStringLiteral("ScenarioLasten")))
        vulLastenScenario(true);
    NewDossierDataT *dossier = DossierRoot();
    if (!Item() || !dossier || !Heeft(QStringLiteral("TabelLastenoverzicht")))
        return;
    const ScenariosGeneratorT lasten(ScenarioVerzoekT::voor(*dossier, Item(), ScenarioSoort::Geen, 0));
    // The engine's rows hold the lender's monthly administration cost, as
    // the year appendix and the results page show it.
    Report().InsertTableFromResults(true, QStringLiteral("TabelLastenoverzicht"), lasten.getEngine(),
                                    [](const ResultaatScenarioBaseEngineT &e) -> ReportT::TablePtr {
                                        return CreateLastenTabel(e);
                                    },
                                    false, 1);
}

void PFAGeneratorT::FillRefinancing()
{
    if (DocVar().IsOversluiting && Item()) {
        const GemengdeVerzekeringDataT &polis =
            Item()->HypotheekConstructie.getHypConstructie().GemengdeVerzekering.getGemengdeVerzekering();
        FillBelegProfielVariables(*this, polis);
    }
    // The break-even chapter tells the figures of the results page's own
    // tab, from the same engine (the scenario cache keeps it for the charts).
    NewDossierDataT *dossier = DossierRoot();
    if (dossier && Item() && Item()->SoortScenario.getValue() == ssOversluiten && Heeft(QStringLiteral("GrafiekBEP2"))) {
        const ScenariosGeneratorT basis(ScenarioVerzoekT::voor(*dossier, Item(), ScenarioSoort::Geen, 0));
        ZetPFABreakEven(Report(), basis.getEngine().getOversluiten());
    }
    vulLastenScenario(false);
}

void PFAGeneratorT::FillAdviceMotivation()
{
    NewDossierDataT *dossier = DossierRoot();
    if (!dossier || !Item())
        return;
    // The death motivation knows whether the policies chapter lists a new
    // term-life cover, and whether the adviser's reason stands below it.
    // Products that cannot be read (no product layer) leave it untold: it
    // keeps its own text.
    adviesMotivatieGeneratorT motivatie;
    std::optional<bool> overlijden;
    try {
        const QList<PFAGeadviseerdeDekkingT> dekkingen = PFAGeadviseerdeDekkingen(Situatie(), *Item());
        overlijden = std::any_of(dekkingen.begin(), dekkingen.end(), [](const PFAGeadviseerdeDekkingT &d) {
            return d.dekking == PFADekkingT::Overlijden;
        });
    } catch (const std::exception &) {
    }
    const QString reden = CleanMemoText(Situatie()
                                            .getHuidigeSituatie()
                                            .AlgemeneGegevens.getAnalyseAlgemeen()
                                            .KlantProfiel.getKlantProfiel()
                                            .KlantProfielMemo.getKlantProfielMemo()
                                            .motivatieOverlijden()
                                            .getValue());
    if (overlijden)
        motivatie.ZetOverlijdensdekking(*overlijden, !reden.isEmpty());
    // A calamity without its figures leaves its chapter at the introduction:
    // the adviser is told which, with the other incomplete chapters.
    for (const QString &hoofdstuk : motivatie.Fill(*dossier, dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(),
                                                   Report(), Cache(), *Item(), Situatie()))
        MeldOnvolledig(hoofdstuk, motivatie.OnvolledigReden(hoofdstuk));
}

void PFAGeneratorT::WriteVariableSets()
{
    DocVarT &v = DocVar();
    v.Attach(&Report(), Progress);
    v.FillAll();
    if (DocVarPersoonT *client = v.ClientSet())
        client->FillAll();
    if (DocVarPersoonT *partner = v.PartnerSet())
        partner->FillAll();
    for (int slot = 0; slot < DocVarT::kSlotCount; ++slot)
        if (DocVarBasisT *set = v.SubSet(slot))
            set->FillAll();
}

void PFAGeneratorT::InsertPictures()
{
    const QString layout =
        PlatformPathsT::withDelimiter(EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder());
    for (const PFAPlaatjeT &p : PFAPlaatjes()) {
        const QString bladwijzer = QString::fromLatin1(p.bladwijzer);
        if (!Heeft(bladwijzer))
            continue;
        const QString map = p.inLayoutMap ? layout : OutputFolder;
        if (map.isEmpty())
            continue;
        const QString bestand = map + QString::fromLatin1(p.bestand);
        if (QFileInfo(bestand).isFile())
            Report().InsertPictureFile(bestand, bladwijzer);
    }
}
