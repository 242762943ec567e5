// The personal financial advice tells the household's own story: the
// purchase household of the documents check opened from the browse window,
// past M.1 (its maximum per lender kept), with the texts the adviser typed
// on the quality-mark motivation Km.1 and Km.3, then the tab
// "Rapportage" with every chapter of the office's list. The document is read
// from the .docx itself, as the client gets it by mail: the typed texts
// stand in it, the contents page lists the chapters, the rate printed is
// C.1's, the maximum that of the construction's own test (M.1's when the
// parts carry M.1's rate and period), and no chapter about a subject the
// dossier does not have (an enterprise, solar panels, a wish not entered)
// is printed.
//
// With TARVO_PDF_BEWAREN set to a folder, the document and its text are kept
// there.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/NormtoetsUitkomst.h"
#include "model/ModelAOV.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/clientprofile/CHFPages.h"
#include "pages/clientprofile/KeurmerkPages.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/justification/RapportageAdviesPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/reporting/PFAChapterSelectorPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// What the adviser types on Km.1 and Km.3, one text per memo in the
// pages' order.
const char *const kKm1[] = {
    "De maandlast past bij ons beider vaste inkomen, ook na tien jaar.",
    "Wij bouwen geen vermogen op: de annuïteit lost de lening zelf af.",
    "Eén annuïtair leningdeel houdt de lasten voorspelbaar.",
};
const char *const kKm3[] = {
    "Deze geldverstrekker bood de laagste rente met NHG.",
    "Tien jaar rentevast geeft zekerheid in de eerste jaren.",
};

const char *const kAfstandAOV = "U kiest bewust voor uw eigen buffer van zes maanden netto inkomen.";

// The risk scenarios on, each with the motivation typed on its tab of the
// results page ("Motivering Arbeidsongeschiktheid", "... Overlijden",
// "... Werkloosheid"): the chapter of the advice on that risk, its lead
// and the text.
struct RisicoMotivatieT
{
    const char *memo;
    const char *kop;
    const char *lead;
    const char *getypt;
};
const RisicoMotivatieT kRisico[] = {
    {"KHBAflossingsvrijdeel", "Ons advies bij arbeidsongeschiktheid", "Bij AO van ",
     "Bij ziekte vangt de woonlastenverzekering het eerste tekort op."},
    {"KHBRentevastperiode", "Ons advies bij overlijden", "Bij het overlijden van ",
     "Zonder nabestaanden is een overlijdensrisicoverzekering niet nodig."},
    {"KHBCCHFNorm", "Ons advies bij werkloosheid", "Bij WW van ",
     "Uw vaste aanstelling en uw buffer dragen de lasten bij werkloosheid."},
};

// The figures of one lender's row in the chapter "Maximaal leenbedrag", as
// a maximum test gave them.
QString alsProcent(double aRente) { return QLocale(QLocale::Dutch).toString(aRente, 'f', 2) + QLatin1Char('%'); }

struct MaximumRijT
{
    double maximum = 0;
    double maximumGHF = 0;
    double rente = 0; // tested on parts: their rates weighted by amount
    double toetsrente = 0;
    // Not in the row: what the test income falls short of the mortgage
    // asked, a year (0 when it carries it).
    double tekortPerJaar = 0;
    // The row's rate as printed: tested on the construction's parts, each
    // part's own rate once, a line apiece (read as one paragraph); else the
    // lender's.
    QString renteTekst;

    static MaximumRijT van(const MaximaalCalculationResultT &aResultaat)
    {
        QStringList rentes;
        for (double r : aResultaat.LeningdeelRentes)
            if (!rentes.contains(alsProcent(r)))
                rentes << alsProcent(r);
        return {aResultaat.MaxLening(),
                aResultaat.MaxLeningGHF(),
                aResultaat.AnnuiteitenRente(),
                aResultaat.ToetsRente(),
                aResultaat.TekortToetsinkomen().perJaar,
                rentes.isEmpty() ? alsProcent(aResultaat.AnnuiteitenRente()) : rentes.join(QString())};
    }
};

// The row of aProduct in the chapter holds the figures of aVerwacht: the
// maximum, the maximum by the code of conduct, the rate and the test rate;
// and the chapter names aPeriode as the fixed-rate period tested.
void verwachtMaximumRij(const QStringList &aHoofdstuk, const QString &aProduct, const MaximumRijT &aVerwacht,
                        const QString &aPeriode)
{
    const std::string alles = aHoofdstuk.join('|').toStdString();
    const qsizetype rij = aHoofdstuk.indexOf(aProduct);
    ASSERT_GE(rij, 0) << aProduct.toStdString() << '\n' << alles;
    ASSERT_GT(aVerwacht.maximum, 0);
    EXPECT_EQ(aHoofdstuk.value(rij + 1), pfa_document::alsBedrag(aVerwacht.maximum)) << alles;
    EXPECT_EQ(aHoofdstuk.value(rij + 2), aVerwacht.renteTekst) << alles;
    EXPECT_EQ(aHoofdstuk.value(rij + 5), pfa_document::alsBedrag(aVerwacht.maximumGHF)) << alles;
    EXPECT_EQ(aHoofdstuk.value(rij + 7), alsProcent(aVerwacht.toetsrente)) << alles;
    EXPECT_TRUE(aHoofdstuk.contains(QStringLiteral("Rentevastperiode:") + aPeriode)) << alles;
}

class ProgramPFAVerhaal : public ProgramWizardTest
{
protected:
    ProgramPFAVerhaal() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        ASSERT_NE(kantoren->getKantoorData(), nullptr);
        services.startProductBuild();
        services.waitForProductBuild();
        startMetDossier(QStringLiteral("Aankoop"), QStringLiteral("Aankoop"), [this](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::aankoopHuishouden());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            // The client profile asks the quality-mark motivation, as an
            // office that is a member does.
            AnalyseAlgemeenDataT &algemeen = aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            algemeen.KlantProfielNew.getKlantProfielNew().KFDMotivatie.setValue(true);
            // The texts as Km.1 and Km.3 store them (the pages' own storing
            // is walked by the norm test's walk): this household's
            // construction stops at its own check before the motivation.
            KlantProfielMemoDataT &memo = algemeen.KlantProfiel.getKlantProfiel().KlantProfielMemo.getKlantProfielMemo();
            const std::vector<KeurmerkMemoT> km1 = KeurmerkMemoTabel(1);
            const std::vector<KeurmerkMemoT> km3 = KeurmerkMemoTabel(3);
            const auto zet = [&memo](const char *aVeld, const char *aTekst) {
                auto *veld = dynamic_cast<DataStringFieldT *>(memo.getFieldForPath(QString::fromLatin1(aVeld)));
                ASSERT_NE(veld, nullptr) << aVeld;
                veld->setValue(KeurmerkEscape(QString::fromUtf8(aTekst)));
            };
            for (size_t i = 0; i < km1.size(); ++i)
                zet(km1[i].veld, kKm1[i]);
            for (size_t i = 0; i < km3.size(); ++i)
                zet(km3[i].veld, kKm3[i]);
            // The scenario pages of disability, death and unemployment on,
            // as they store them, an income-protection policy chosen on the
            // disability page, and each risk's motivation typed on the
            // results page.
            RisicoEnLifeCycleScenarioDataT &risico = aDossier.RisicoEnLifeCycleScenario.getObject();
            for (auto [heeft, scenario] : {std::pair{&risico.HeeftScenarioAO, &risico.InstScenarioArbeidsongeschiktheid},
                                           std::pair{&risico.HeeftScenarioOoverlijden, &risico.InstScenarioOverlijden},
                                           std::pair{&risico.HeeftScenarioWW, &risico.InstScenarioWerkloosheid}}) {
                heeft->setValue(true);
                ScenarioInstellingenDataT &s = *scenario->getScenarioInstellingen();
                s.ScenarioJaar.setValue(2029);
                s.client.getScenarioInstellingenPersoon()->PercentageUitgaveTabel.setValue(80);
            }
            // The disability scenario's first row: 80 % disabled, no
            // remaining earning capacity used.
            ScenarioInstellingenPersoonDataT &ao =
                *risico.InstScenarioArbeidsongeschiktheid.getScenarioInstellingen()->client.getScenarioInstellingenPersoon();
            ao.toonHiaatAO1.setValue(true);
            ao.HIAATAO1.setValue(80);
            ao.HIAATRV1.setValue(0);
            AOVDataT &aov = referentie::referentieAdvies(aDossier)
                                .ScenarioZAO.getScenarioZAO()
                                .specGaten.AOVConstructieLos1.getAOV();
            aov.Product.setValue(8);
            aov.VerzekerdBedrag.setValue(1000.0);
            aov.Contractduur.setValue(10);
            aov.EigenRisicoDuur.setValue(3);
            aov.Premie.setValue(40.0);
            // The same policy insures the charges at unemployment.
            aov.BestaandUitkeringduurWWClient.setValue(24);
            aov.ContractduurWW.setValue(5);
            aov.VerzekerdBedragWW.setValue(800.0);
            aov.PremieWW.setValue(15.0);
            fAOVNaam = aov.Product.getDisplayName();
            fClientNaam = aDossier.HuidigeSituatie.getAlgemeneGegevens().getClientGegevens().getVolledigeNaam();
            for (const RisicoMotivatieT &r : kRisico)
                zet(r.memo, r.getypt);
            // The calculation was walked: its collateral choice (the
            // dossier's property) was made, so the tab returns to M.1.
            referentie::referentieAdvies(aDossier).getScenariosVervolg().onderpandKeuze.setValue(3);
            // The waiver of income-protection cover, as RSB.1 stores it.
            referentie::referentieAdvies(aDossier).RapportageAdvies.getRapportageAdvies().TekstAfstandAOV.setValue(
                QString::fromUtf8(kAfstandAOV));
        });
    }

    QString code() const
    {
        WizardPageControllerT *p = wizard ? wizard->CurrentPage() : nullptr;
        return p ? p->GetView().Plane().getPageCode() : QString();
    }

    // The tab "Hypotheek" forward to M.1 and past it; keeps M.1's row of
    // the calculation's lender and the months of the period it tested.
    void langsMaximaal()
    {
        selectTab(tabHypotheek);
        for (int i = 0; i < 10 && !page<MaximaalPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << dialogs.texts().join('|').toStdString();
        }
        auto *maximaal = page<MaximaalPageControllerT>();
        ASSERT_NE(maximaal, nullptr) << dialogs.texts().join('|').toStdString();
        const MaximaalCalculationResultT *res = maximaal->Resultaat(QString::fromLatin1(referentie::kArrangement));
        ASSERT_NE(res, nullptr);
        fProduct = res->ProductNaam();
        ASSERT_NE(wizard->GetBerekeningItem(), nullptr);
        fM1 = MaximumRijT::van(*res);
        fM1Maanden = wizard->GetBerekeningItem()->MaximaalRenteVastPeriode.getMaanden();
        forward();
    }

    // The new parts of the construction, each with its rate and its
    // fixed-rate period in months.
    std::vector<LeningdeelDataT *> nieuweDelen() const
    {
        std::vector<LeningdeelDataT *> uit;
        LeningdeelArrayFieldT &delen = wizard->GetBerekeningItem()->HypotheekConstructie.getHypConstructie().LeningDelen;
        for (int i = 0; i < delen.getCount(); ++i)
            if (!delen.getObjects(i).isLeeg())
                uit.push_back(&delen.getObjects(i));
        return uit;
    }

    // The construction's own test at the lender of the arrangement, the
    // test the norm-test pages show.
    MaximumRijT constructieToets() const
    {
        const std::unique_ptr<MaximaalCalculationResultT> r =
            NormtoetsUitkomst(wizard->GetDossierData()->HuidigeSituatie, *wizard->GetBerekeningItem(),
                              QString::fromLatin1(referentie::kArrangement));
        EXPECT_NE(r, nullptr);
        return r ? MaximumRijT::van(*r) : MaximumRijT{};
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
    QString fAOVNaam;
    QString fClientNaam;
    QString fProduct;
    MaximumRijT fM1;
    int fM1Maanden = 0;
};

TEST_F(ProgramPFAVerhaal, TheDocumentHoldsTheAdvisersTextsAndTheChaptersThatApply)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(langsMaximaal());
    ASSERT_GT(fM1.maximumGHF, 0);
    dialogs.clear();
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << code().toStdString() << ' ' << dialogs.texts().join('|').toStdString();
    // Every chapter routine filled its chapter.
    EXPECT_FALSE(pfa_document::meldtOnvolledig(dialogs.texts())) << dialogs.texts().join('|').toStdString();
    ASSERT_NE(wizard->GetBerekeningItem(), nullptr);
    const QStringList c1 = pfa_document::c1Renten(*wizard->GetBerekeningItem());
    // The parts are typed at 4,0 % and 4,2 %, ten years fixed, above the
    // lender's sheet rate M.1 tests its own ten years with (the run read
    // 3,55 %, € 260.086 against the parts' 4,04 % and € 255.999): the
    // document's maximum is the construction's, not M.1's.
    const MaximumRijT constructie = constructieToets();
    for (const LeningdeelDataT *d : nieuweDelen()) {
        EXPECT_NE(d->Rente.getValue(), fM1.rente);
        EXPECT_EQ(d->DuurRVPMaanden.getValue(), fM1Maanden);
    }
    // Read before the advice report of the office's NBI set is made: it is
    // made at the same moment under the same name.
    const QByteArray xml = docx_test::deel(docx, QStringLiteral("word/document.xml"));
    if (const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN"); !bewaren.isEmpty())
        QFile::copy(docx, QDir(bewaren).filePath(QFileInfo(docx).fileName()));
    dialogs.clear();
    const QString nbiDocx = pfa_document::maakPFA(*this, pfa_document::kNBIRapport);
    ASSERT_FALSE(nbiDocx.isEmpty()) << code().toStdString() << ' ' << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(pfa_document::meldtOnvolledig(dialogs.texts())) << dialogs.texts().join('|').toStdString();
    const QByteArray nbiXml = docx_test::deel(nbiDocx, QStringLiteral("word/document.xml"));
    if (const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN"); !bewaren.isEmpty())
        QFile::copy(nbiDocx, QDir(bewaren).filePath(QStringLiteral("nbi-") + QFileInfo(nbiDocx).fileName()));
    closeAnalysis();

    ASSERT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
    const QStringList tekst = pfa_document::alineas(xml);
    const QStringList koppen = pfa_document::koppenVan(xml);
    const QStringList grenzen = pfa_document::grenzenVan(xml);
    if (const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN"); !bewaren.isEmpty()) {
        QFile uit(QDir(bewaren).filePath(QStringLiteral("pfa-tekst.txt")));
        if (uit.open(QIODevice::WriteOnly))
            uit.write(tekst.join(QLatin1Char('\n')).toUtf8());
    }

    // The typed texts stand in the motivation chapters, each once.
    const QStringList motivatie =
        pfa_document::hoofdstuk(tekst, QStringLiteral("Motivatie van het hypotheekadvies"), grenzen)
        + pfa_document::hoofdstuk(tekst, QStringLiteral("Onderbouwing van de hypotheek"), grenzen);
    for (const char *getypt : kKm1)
        EXPECT_EQ(motivatie.count(QString::fromUtf8(getypt)), 1) << getypt << '\n'
                                                                 << motivatie.join('\n').toStdString();
    for (const char *getypt : kKm3)
        EXPECT_EQ(motivatie.count(QString::fromUtf8(getypt)), 1) << getypt << '\n'
                                                                 << motivatie.join('\n').toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("niet beantwoord")));
    // Each risk chapter argues this household's advice: the maximum the
    // remaining income carries for the client by name, in euros; the
    // disability chapter names the policy chosen; and the motivation typed
    // for the risk stands there, once in the whole document.
    const QString client = fClientNaam;
    ASSERT_FALSE(client.isEmpty());
    for (const RisicoMotivatieT &r : kRisico) {
        const QStringList hoofdstuk = pfa_document::hoofdstuk(tekst, QString::fromUtf8(r.kop), grenzen);
        const QString inhoud = hoofdstuk.join('\n');
        ASSERT_FALSE(hoofdstuk.isEmpty()) << r.kop << '\n' << koppen.join('|').toStdString();
        EXPECT_TRUE(inhoud.contains(QString::fromUtf8(r.lead) + client +
                                    QStringLiteral(" is op basis van het resterende inkomen de maximale hypotheek")))
            << r.kop << '\n' << inhoud.toStdString();
        EXPECT_TRUE(inhoud.contains(QStringLiteral("de GHF norm € "))) << inhoud.toStdString();
        EXPECT_FALSE(inhoud.contains(QStringLiteral("partner"))) << "a single client" << inhoud.toStdString();
        EXPECT_EQ(hoofdstuk.count(QString::fromUtf8(r.getypt)), 1) << inhoud.toStdString();
        EXPECT_EQ(tekst.count(QString::fromUtf8(r.getypt)), 1) << r.memo;
    }
    const QString ao =
        pfa_document::hoofdstuk(tekst, QString::fromUtf8(kRisico[0].kop), grenzen).join('\n');
    EXPECT_TRUE(ao.contains(QStringLiteral("Wij adviseren u de arbeidsongeschiktheidsverzekering ") + fAOVNaam +
                            QStringLiteral(", met een contractduur van 10 jaar en een eigen risico van 3 maanden.")))
        << fAOVNaam.toStdString() << '\n' << ao.toStdString();
    const QString ww = pfa_document::hoofdstuk(tekst, QString::fromUtf8(kRisico[2].kop), grenzen).join('\n');
    EXPECT_TRUE(ww.contains(QStringLiteral("De premie voor de geadviseerde dekking, van € 800,-, bedraagt voor ") +
                            client + QStringLiteral(" € 15,-.")))
        << ww.toStdString();
    // Disabled or unemployed she keeps an income, her disability benefit
    // (the chapter reads six years on) or the WW benefit of 2029: the
    // maximum it carries is no € 0. The free-entry policy names no insurer
    // rather than "Onbekend".
    for (const QString &h : {ao, ww})
        EXPECT_FALSE(h.contains(QStringLiteral("de GHF norm € 0,-"))) << h.toStdString();
    EXPECT_FALSE(tekst.join('\n').contains(QStringLiteral("verzekeraar Onbekend")));

    // The advice report of the office's set "... op basis van NBI": the four
    // answers typed about the mortgage in its motivation, each once; each
    // risk's chapter as in the full advice, with this household's figures
    // and its motivation once; the code of conduct as in the full advice;
    // no chapter without content of its own.
    {
        const QStringList nbi = pfa_document::alineas(nbiXml);
        const QStringList nbiGrenzen = pfa_document::grenzenVan(nbiXml);
        const QStringList nbiMotivatie =
            pfa_document::hoofdstuk(nbi, QStringLiteral("Motivatie van het hypotheekadvies"), nbiGrenzen);
        for (const char *getypt : {kKm1[0], kKm1[2], kKm3[0], kKm3[1]}) {
            EXPECT_EQ(nbiMotivatie.count(QString::fromUtf8(getypt)), 1) << getypt << '\n'
                                                                        << nbiMotivatie.join('\n').toStdString();
            EXPECT_EQ(nbi.count(QString::fromUtf8(getypt)), 1) << getypt;
        }
        for (const RisicoMotivatieT &r : kRisico) {
            const QStringList risico = pfa_document::hoofdstuk(nbi, QString::fromUtf8(r.kop), nbiGrenzen);
            EXPECT_FALSE(risico.isEmpty()) << r.kop;
            EXPECT_EQ(risico, pfa_document::hoofdstuk(tekst, QString::fromUtf8(r.kop), grenzen)) << r.kop;
            EXPECT_EQ(risico.count(QString::fromUtf8(r.getypt)), 1) << r.memo;
            EXPECT_EQ(nbi.count(QString::fromUtf8(r.getypt)), 1) << r.memo;
        }
        EXPECT_EQ(pfa_document::hoofdstuk(nbi, QStringLiteral("Gedragscode Hypothecaire Financieringen"), nbiGrenzen),
                  pfa_document::hoofdstuk(tekst, QStringLiteral("Gedragscode Hypothecaire Financieringen"), grenzen));
        EXPECT_TRUE(pfa_document::hoofdstuk(nbi, QStringLiteral("Terugverdientijd van het oversluiten"), nbiGrenzen)
                        .isEmpty())
            << "a purchase has no break-even point";
        EXPECT_EQ(pfa_document::hoofdstukkenZonderInhoud(nbiXml).join('|').toStdString(), "");
        // Its maximum is the personal advice's: the construction's test.
        verwachtMaximumRij(pfa_document::hoofdstuk(nbi, QStringLiteral("Maximaal leenbedrag"), nbiGrenzen), fProduct,
                           constructie, QStringLiteral("10 jaar vast"));
    }

    // The waiver's motivation stands with the chapter on provisions not
    // taken.
    const QStringList afstand = pfa_document::hoofdstuk(tekst, QStringLiteral("Als u een voorziening niet afsluit"), grenzen);
    EXPECT_EQ(afstand.count(QString::fromUtf8(kAfstandAOV)), 1) << afstand.join('\n').toStdString();

    // The maximum table's row of the calculation's lender holds the figures
    // of the construction's test: the maximum, the maximum by the code of
    // conduct, the parts' rate and test rate, on the parts' period. At a
    // rate above M.1's the income carries less than M.1 showed.
    const QStringList maximaal = pfa_document::hoofdstuk(tekst, QStringLiteral("Maximaal leenbedrag"), grenzen);
    ASSERT_GT(constructie.rente, fM1.rente);
    EXPECT_LT(constructie.maximum, fM1.maximum);
    EXPECT_LT(constructie.maximumGHF, fM1.maximumGHF);
    verwachtMaximumRij(maximaal, fProduct, constructie, QStringLiteral("10 jaar vast"));

    // Every rate printed for a loan part is that part's rate on C.1: part by
    // part its construction line and its "Rente (%)".
    QStringList verwacht;
    for (const QString &rente : c1)
        verwacht << rente << rente;
    const QStringList renten = pfa_document::gedrukteRenten(tekst);
    EXPECT_EQ(renten.join('|').toStdString(), verwacht.join('|').toStdString());

    // The chapters of the calculation show the household's figures: a table
    // or a chart each.
    const QMap<QString, int> figuren = pfa_document::figurenPerHoofdstuk(xml);
    for (const char *kop : {"Lastenoverzicht", "Toetsinkomen", "Belangrijke gebeurtenissen met de nieuwe hypotheek",
                            "Maximaal leenbedrag", "De nieuwe hypotheek", "Eigen vermogen na het advies"}) {
        ASSERT_TRUE(figuren.contains(QString::fromUtf8(kop))) << kop;
        EXPECT_GT(figuren.value(QString::fromUtf8(kop)), 0) << kop;
    }

    // Under each time line its events in words, with the documents' dates.
    for (const char *kop : {"Belangrijke gebeurtenissen nu", "Belangrijke gebeurtenissen met de nieuwe hypotheek"}) {
        // One paragraph, a line per event.
        const QString h = pfa_document::hoofdstuk(tekst, QString::fromUtf8(kop), grenzen).join('\n');
        EXPECT_TRUE(QRegularExpression(QStringLiteral("De gebeurtenissen op een rij:\\d\\d-\\d\\d-20\\d\\d - ")).match(h).hasMatch())
            << kop << '\n' << h.toStdString();
    }
    EXPECT_TRUE(pfa_document::hoofdstuk(tekst, QStringLiteral("Belangrijke gebeurtenissen met de nieuwe hypotheek"), grenzen)
                    .join('\n')
                    .contains(QStringLiteral(" - Start Hypotheek")));

    // The test-income chapter tells its chart's test income of the
    // mortgage's first year, and then whether it is enough or by how much a
    // year (and a month) it falls short.
    const QString toets = pfa_document::hoofdstuk(tekst, QStringLiteral("Toetsinkomen"), grenzen).join('\n');
    EXPECT_TRUE(QRegularExpression(QStringLiteral("In 20\\d\\d, het eerste jaar van de nieuwe hypotheek, is uw toetsinkomen "
                                                  "€ [1-9][0-9.]* per maand\\.\n(Uw toetsinkomen is voldoende voor deze "
                                                  "hypotheek\\.|Om de gevraagde hypotheek te kunnen lenen, zou uw "
                                                  "toetsinkomen € [1-9][0-9.]* per jaar hoger moeten zijn \\(€ [1-9][0-9.]* "
                                                  "per maand, bij gelijke woonquote\\)\\.)\n"))
                    .match(toets)
                    .hasMatch())
        << toets.toStdString();
    // One test, one story: the shortfall told is that of the test whose
    // maximum the table prints (below the € 280.000 asked).
    ASSERT_GT(constructie.tekortPerJaar, 0);
    EXPECT_TRUE(toets.contains(QStringLiteral("zou uw toetsinkomen ") + pfa_document::alsBedrag(constructie.tekortPerJaar) +
                               QStringLiteral(" per jaar hoger moeten zijn")))
        << toets.toStdString();

    // The own capital after the advice is no table of zeros.
    const QStringList vermogen = pfa_document::hoofdstuk(tekst, QStringLiteral("Eigen vermogen na het advies"), grenzen);
    const qsizetype bezit = vermogen.indexOf(QStringLiteral("Bezit"));
    ASSERT_GE(bezit, 0) << vermogen.join('|').toStdString();
    for (int i : {1, 3, 5})
        EXPECT_NE(vermogen.value(bezit + i), QStringLiteral("€ 0")) << vermogen.join('|').toStdString();

    // No chapter about a subject the dossier does not have: two employees
    // without solar panels; without any product one sentence says so.
    const QStringList polissen = pfa_document::hoofdstuk(tekst, QStringLiteral("Polissen"), grenzen);
    EXPECT_EQ(polissen, QStringList{QStringLiteral("U heeft geen verzekeringen of andere producten die bij dit advies "
                                                   "horen.")})
        << polissen.join('\n').toStdString();
    // The parts with chapters have their title pages, also in the first
    // document of a fresh office.
    for (const char *deel : {"Huidige situatie", "Advies", "Resultaat advies"})
        EXPECT_TRUE(grenzen.contains(QString::fromUtf8(deel))) << deel << '\n' << grenzen.join('|').toStdString();
    // The wish table shows the wishes entered, no year 0 and no wish of 0.
    // The household's wish has one chapter: the couple's of both, or the
    // client's own for a client alone.
    const QString wensBeiden = QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens, van u beiden");
    const QString wensKop = grenzen.contains(wensBeiden)
                                ? wensBeiden
                                : QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens");
    EXPECT_LE(grenzen.count(wensBeiden) + grenzen.count(QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens")), 1)
        << grenzen.join('|').toStdString();
    const QStringList wens = pfa_document::hoofdstuk(tekst, wensKop, grenzen);
    EXPECT_FALSE(wens.isEmpty());
    EXPECT_FALSE(wens.contains(QStringLiteral("0"))) << wens.join('|').toStdString();
    EXPECT_FALSE(wens.contains(QStringLiteral("€ 0"))) << wens.join('|').toStdString();
    // Beside each wish the NBI after the advice and the shortfall.
    EXPECT_TRUE(wens.contains(QStringLiteral("NBI na advies"))) << wens.join('|').toStdString();
    EXPECT_TRUE(wens.contains(QStringLiteral("Tekort"))) << wens.join('|').toStdString();

    // No chapter is its heading and introduction alone.
    EXPECT_EQ(pfa_document::hoofdstukkenZonderInhoud(xml).join('|').toStdString(), "");

    // The contents page of the .docx itself lists the chapters.
    pfa_document::verwachtHoofdstukkenVanDitDossier(xml, koppen);
}

// With the parts at the rate and fixed period M.1 tested, the construction's
// test is M.1's and the document's row of the lender holds M.1's figures;
// the period is named as C.2 names the parts'.
TEST_F(ProgramPFAVerhaal, TheLendersRowIsM1sWhenThePartsHaveM1sRateAndPeriod)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(langsMaximaal());
    ASSERT_GT(fM1.rente, 0);
    const std::vector<LeningdeelDataT *> delen = nieuweDelen();
    ASSERT_FALSE(delen.empty());
    for (LeningdeelDataT *d : delen) {
        ASSERT_EQ(d->DuurRVPMaanden.getValue(), fM1Maanden);
        d->Rente.setValue(fM1.rente);
    }
    const MaximumRijT constructie = constructieToets();
    EXPECT_DOUBLE_EQ(constructie.maximum, fM1.maximum);
    EXPECT_DOUBLE_EQ(constructie.maximumGHF, fM1.maximumGHF);
    dialogs.clear();
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << code().toStdString() << ' ' << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    const QByteArray xml = docx_test::deel(docx, QStringLiteral("word/document.xml"));
    const QStringList maximaal = pfa_document::hoofdstuk(pfa_document::alineas(xml), QStringLiteral("Maximaal leenbedrag"),
                                                         pfa_document::grenzenVan(xml));
    verwachtMaximumRij(maximaal, fProduct, fM1, QStringLiteral("10 jaar vast"));
}

} // namespace
