// The client profile an adviser types in the new-dossier wizard reaches what
// the calculation reports of it. The wizard asks the standard profile's
// theme page and, with no theme ticked there, the general page; a new
// calculation made from the dossier takes the profile in; its summary says
// the profile was entered and the documents show the answers given, not "Er
// is geen klantprofiel ingevoerd in deze berekening.". The last test walks
// that calculation on to both documents of tab "Rapportage", as the walks on
// the installed program do.

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierPFA.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "pages/clientprofile/KlantProfielKeuzePage.h"
#include "pages/clientprofile/KlantProfielPagina.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/inventory/KeuzeKnoppen.h"
#include "pages/persons/PersoonPage.h"
#include "reports/tables/DossierTabellen.h"
#include "reports/tables/RisicoProfielTabellen.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/Samenvatting.h"
#include "shell/dossier/DossierVenster.h"
#include "shell/dossier/DossierWizards.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/FormRunner.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/WoningInvoer.h"
#include "tests/ui/advice/DossierWizardTestSupport.h"

#include <QApplication>
#include <QDomDocument>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using dossier_wizard_test::ModalScriptT;

const QString kGeenProfiel = QStringLiteral("Er is geen klantprofiel ingevoerd in deze berekening.");
const QString kAlgemeneKennis = QStringLiteral("Algemene Financiële productkennis");
// What the adviser types under "Waaruit blijkt dat?" of the general
// knowledge question.
const QString kWaaruitBlijktDat = QStringLiteral("Heeft nooit eerder een hypotheek of belegging gehad.");

// The texts of a table's cells, row by row.
QStringList cellen(const ReportTableT &aTabel)
{
    QStringList uit;
    for (int r = 0; r < aTabel.getRowCount(); ++r)
        for (int k = 0; k < aTabel.getColumnCount(); ++k)
            if (!aTabel.getCellTexts(k, r).isEmpty())
                uit << aTabel.getCellTexts(k, r);
    return uit;
}

TfrmDossier *dossierVenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *venster = qobject_cast<TfrmDossier *>(w); venster && venster->isVisible())
            return venster;
    return nullptr;
}

// The new-dossier wizard as the adviser walks it: the standard profile
// chosen on K.0, no theme ticked on page 0, the general page answered
// (alone, knows little of financial products), the client typed, closed
// on the name page.
void maakDossierMetProfiel(ProgramWizardTest &t)
{
    auto *nieuw = t.browse->form()->dossierPanel()->findChild<QPushButton *>(QStringLiteral("btnNewDossier"));
    ASSERT_NE(nieuw, nullptr);
    QPointer<DossierAanmakenWizardControllerT> aanmaken;
    auto profielPagina = [&]() { return dynamic_cast<KlantProfielPageNewControllerT *>(aanmaken->CurrentPage()); };
    auto kies = [&](const char *aGroep, const QString &aTekst) {
        auto *groep = qobject_cast<TRadioGroup *>(profielPagina()->Plane().Widget(QLatin1String(aGroep)));
        ASSERT_NE(groep, nullptr) << aGroep;
        const int at = groep->items().indexOf(aTekst);
        ASSERT_GE(at, 0) << aTekst.toStdString() << " in " << groep->items().join('|').toStdString();
        groep->button(at)->click();
    };
    ModalScriptT script;
    script
        .step([&] {
            aanmaken = dynamic_cast<DossierAanmakenWizardControllerT *>(ActiveWizardController());
            ASSERT_TRUE(aanmaken);
            script.setWizard(aanmaken);
            aanmaken->View()->resize(1400, 950);
            aanmaken->View()->ForwardButton()->click();
        })
        .step([&] {
            auto *k0 = dynamic_cast<KlantProfielKeuzePageControllerT *>(aanmaken->CurrentPage());
            ASSERT_NE(k0, nullptr);
            k0->Plane().Form().chkKlantprofielNew->click();
            aanmaken->View()->ForwardButton()->click();
        })
        .step([&] {
            ASSERT_NE(profielPagina(), nullptr);
            ASSERT_EQ(profielPagina()->Nummer(), 0);
            aanmaken->View()->ForwardButton()->click();
        })
        .step([&] {
            ASSERT_NE(profielPagina(), nullptr);
            ASSERT_EQ(profielPagina()->Nummer(), 1);
            kies("rgpQ1", QStringLiteral("Alleenstaand."));
            kies("rgpQ2", QStringLiteral("Daar weet ik weinig van."));
            auto *waaruit =
                qobject_cast<QPlainTextEdit *>(profielPagina()->Plane().Widget(QStringLiteral("edtWaaruitBlijkDat1")));
            ASSERT_NE(waaruit, nullptr) << "the memo under \"Waaruit blijkt dat?\"";
            waaruit->setPlainText(kWaaruitBlijktDat);
            aanmaken->View()->ForwardButton()->click();
        })
        .step([&] {
            auto *persoon = dynamic_cast<PersoonPageControllerT *>(aanmaken->CurrentPage());
            ASSERT_NE(persoon, nullptr) << t.dialogs.texts().join('|').toStdString();
            PersoonViewPlaneT &p = persoon->Plane();
            p.Achternaam->SetText(QStringLiteral("Bakker"));
            p.Voorletters->SetText(QStringLiteral("B."));
            p.Geslacht->SetValue(0);
            p.Geboortedatum->SetValue(MakeDate(1, 2, 1980));
            p.Sofinummer->SetText(QStringLiteral("123456782"));
            p.WoningSituatie->SetValue(2);
            aanmaken->View()->ForwardButton()->click();
        })
        .step([&] {
            auto *naam = dynamic_cast<DossierNaamPageControllerT *>(aanmaken->CurrentPage());
            ASSERT_NE(naam, nullptr) << t.dialogs.texts().join('|').toStdString();
            aanmaken->View()->CloseButton()->click();
        });
    script.run([&] { nieuw->click(); });
}

// The summary window of the browse list's calculation: its rows' texts.
QStringList samenvatting(ProgramWizardTest &t)
{
    TbrowseForm &form = *t.browse->form();
    form.pageController()->setCurrentIndex(form.listTabIndex());
    int kolom = -1;
    for (int c = 0; c < t.browse->model().columnCount(); ++c)
        if (t.browse->model().columnNumberAt(c) == 35)
            kolom = c;
    if (kolom < 0 || t.browse->model().rowCount() == 0)
        return {};
    QStringList teksten;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        if (auto *f = dynamic_cast<TfrmSamenvatting *>(&aForm))
            for (int i = 1; i <= f->rowCount(); ++i)
                teksten << f->item(i)->lblMain()->text() + f->item(i)->lblSub()->text();
        return int(QDialog::Accepted);
    });
    QTableView *grid = form.grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(t.browse->model().index(0, kolom)).center());
    return teksten;
}

class ProgramKlantProfielRapportage : public ProgramWizardTest
{
protected:
    ProgramKlantProfielRapportage() : ProgramWizardTest(MakeDate(17, 12, 2026) + 0.4) {}
};

TEST_F(ProgramKlantProfielRapportage, AProfileTypedInTheNewDossierWizardIsReportedByItsNewCalculation)
{
    EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
    ASSERT_NO_FATAL_FAILURE(startZonderDossier());
    ASSERT_NO_FATAL_FAILURE(maakDossierMetProfiel(*this));
    TfrmDossier *venster = dossierVenster();
    ASSERT_NE(venster, nullptr) << dialogs.texts().join('|').toStdString();
    dialogs.clear();

    // "Nieuwe berekening" in the dossier window: the advice wizard opens on
    // the new calculation.
    venster->actie(QStringLiteral("tlbrHyp|Nieuwe berekening"))->trigger();
    wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
    ASSERT_TRUE(wizard) << dialogs.texts().join('|').toStdString();
    run();
    const NewDossierDataT &berekening = *wizard->GetDossierData();
    const AnalyseAlgemeenDataT &algemeen =
        berekening.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    ASSERT_TRUE(algemeen.KlantProfiel.getKlantProfiel().KlantProfielOnNew.getValue())
        << "the calculation took the dossier's profile in";
    ASSERT_EQ(algemeen.KlantProfielNew.getKlantProfielNew().Algemeen1Vraag2.getDisplayName(),
              QStringLiteral("Daar weet ik weinig van."));
    // The calculation asks the profile: its inventory switch is on, so the
    // personal financial advice's profile chapters apply (they read that
    // switch, not the profile alone).
    EXPECT_TRUE(berekening.KlantprofielActief.getValue());
    const PFAToetsGegevensT pfa = maakPFAToetsGegevens(berekening, berekening.HuidigeSituatie, nullptr);
    EXPECT_TRUE(pfa.extraCheck[4]) << "the chapter on the standard profile";

    // The documents' profile tables of this calculation: the score names a
    // profile, the knowledge table the answer given, and they are placed.
    const QStringList score = cellen(*CreateRisicoProfielScore(berekening.HuidigeSituatie));
    EXPECT_FALSE(score.contains(kGeenProfiel)) << score.join('|').toStdString();
    EXPECT_TRUE(score.contains(QStringLiteral("Risico-score: 4"))) << score.join('|').toStdString();
    EXPECT_TRUE(cellen(*CreateRisicoProfielKennisTabel(berekening.HuidigeSituatie)).contains(kAlgemeneKennis));
    EXPECT_TRUE(IsIngeschakeld(TabelVoorwaardeT::HeeftKlantProfiel, berekening, nullptr));
    dialogs.clear();

    // The adviser walks the calculation's own profile: K.0 shows the
    // standard profile chosen and its pages the answers given, and passing
    // them loses nothing.
    pickAndGoForward(DossierNode::kKlantprofiel);
    auto *k0 = page<KlantProfielKeuzePageControllerT>();
    ASSERT_NE(k0, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(k0->Plane().Form().pnlKlantprofiel->isVisibleTo(&k0->Plane().Form()));
    EXPECT_TRUE(k0->Plane().Form().chkKlantprofielNew->isChecked());
    forward();
    for (int stap = 0; stap < 5 && page<KlantProfielPageNewControllerT>(); ++stap)
        forward();
    EXPECT_EQ(page<KlantProfielPageNewControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(algemeen.KlantProfiel.getKlantProfiel().KlantProfielOnNew.getValue());
    EXPECT_EQ(algemeen.KlantProfielNew.getKlantProfielNew().Algemeen1Vraag2.getValue(), 8);
    dialogs.clear();
    closeAnalysis();
    venster->close();
    dialogs.clear();

    const QStringList rijen = samenvatting(*this);
    ASSERT_FALSE(rijen.isEmpty()) << "the summary of the new calculation opens";
    EXPECT_TRUE(rijen.contains(QStringLiteral("Het (standaard) klantprofiel is ingevoerd")))
        << rijen.join('|').toStdString();
    EXPECT_FALSE(rijen.contains(kGeenProfiel));
}

// The documents of an advice whose profile was answered as the wizard above
// leaves it (the standard profile, no theme, the general page answered): the
// personal financial advice's appendix shows the answer, and neither
// document says there is no profile.
class ProgramKlantProfielDocumenten : public ProgramWizardTest
{
protected:
    ProgramKlantProfielDocumenten() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        services.startProductBuild();
        services.waitForProductBuild();
        startMetDossier(QStringLiteral("Profiel Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::aankoopHuishouden());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            aDossier.KlantprofielActief.setValue(true);
            AnalyseAlgemeenDataT &a = aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            a.KlantProfiel.getKlantProfiel().KlantProfielOnNew.setValue(true);
            KlantProfielNewDataT &p = a.KlantProfielNew.getKlantProfielNew();
            p.KlantProfielOn.setValue(true);
            p.Algemeen.setValue(true);
            p.Algemeen1Vraag1.setValue(0);
            p.Algemeen1Vraag2.setValue(8);
        });
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
};

TEST_F(ProgramKlantProfielDocumenten, TheAppendixShowsTheAnswersAndNoDocumentSaysThereIsNoProfile)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << dialogs.texts().join('|').toStdString();
    const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
    ASSERT_FALSE(advies.isEmpty()) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    const QByteArray pfaXml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
    const QStringList pfaTekst = pfa_document::alineas(pfaXml);
    const QStringList adviesTekst = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));

    const QStringList bijlage =
        pfa_document::hoofdstuk(pfaTekst, QStringLiteral("Bijlage: uw klantprofiel"), pfa_document::grenzenVan(pfaXml));
    ASSERT_FALSE(bijlage.isEmpty()) << pfa_document::koppenVan(pfaXml).join('|').toStdString();
    EXPECT_TRUE(bijlage.contains(kAlgemeneKennis)) << bijlage.join('\n').toStdString();
    EXPECT_FALSE(pfa_document::hoofdstukkenZonderInhoud(pfaXml).contains(QStringLiteral("Bijlage: uw klantprofiel")));
    EXPECT_FALSE(pfaTekst.contains(kGeenProfiel));
    EXPECT_FALSE(adviesTekst.contains(kGeenProfiel));
    // Nor the free profile's sentence under the advice report's filled
    // profile tables.
    for (const QStringList *tekst : {&pfaTekst, &adviesTekst})
        EXPECT_FALSE(tekst->contains(QStringLiteral("Er is binnen dit advies geen klantprofiel opgemaakt.")));
}

// The road of the walks on the installed program, end to end: the profile
// typed in the new-dossier wizard as above, "Nieuwe berekening" in the
// dossier window, the single client's household typed on the calculation's
// tabs (her salary, her rented home), the purchase of an existing home from
// the dashboard to the construction, then both documents of tab
// "Rapportage". The personal financial advice's appendix and the advice
// report's profile chapter show the answers given: the general knowledge,
// answered "weinig", scores 4 in the column headed "Score" (not a column
// further, not 0), the appendix adds it up to a defensive profile of score
// 4 and the advice report prints "Risico-score: 4"; no risk question was
// asked, which both documents say in one sentence where a willingness table
// printed the ranges of no subject ("0 - 0", "1 - 0"); the personal advice
// has no chapter that is its introduction alone;
// no document says there is no profile, and the summary says it was entered.
class ProgramKlantProfielUitWizard : public ProgramVerscheeptTest
{
protected:
    ProgramKlantProfielUitWizard() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4) {}

    static persoon_invoer::HuishoudenT bakker()
    {
        using namespace persoon_invoer;
        persoon_invoer::HuishoudenT h;
        h.client = metAdres(persoon(QStringLiteral("B."), QStringLiteral("Bas"), QStringLiteral("Bakker"),
                                    GeslachtT::Man, MakeDate(1, 2, 1980)),
                            {QStringLiteral("3512 JE"), QStringLiteral("8"), QStringLiteral("Lange Nieuwstraat"),
                             QStringLiteral("Utrecht")},
                            {QStringLiteral("123456782"), QStringLiteral("bas@voorbeeld.nl"),
                             QStringLiteral("0612345678")});
        h.burgerlijkeStaat = QStringLiteral("Alleenstaand");
        h.woning = WoningT::Huurwoning;
        return h;
    }

    // The purchase walked from a new calculation of the dossier window,
    // both documents made: their bodies in fPfaXml and fAdviesXml.
    void beideDocumenten()
    {
        ASSERT_NO_FATAL_FAILURE(nieuweBerekeningInDossierVenster());
        ASSERT_NO_FATAL_FAILURE(vanNieuweBerekeningNaarResultaten());
        ASSERT_NO_FATAL_FAILURE(maakBeideDocumenten());
    }

    // The dossier made in the new-dossier wizard with its profile, and
    // "Nieuwe berekening" clicked in its window.
    void nieuweBerekeningInDossierVenster()
    {
        bouwProducten();
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
        ASSERT_NO_FATAL_FAILURE(startZonderDossier());
        ASSERT_NO_FATAL_FAILURE(maakDossierMetProfiel(*this));
        TfrmDossier *venster = dossierVenster();
        ASSERT_NE(venster, nullptr) << waar();
        dialogs.clear();
        venster->actie(QStringLiteral("tlbrHyp|Nieuwe berekening"))->trigger();
        wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
        ASSERT_TRUE(wizard) << waar();
        run();
        wizard->View()->resize(1366, 768);
    }

    // Both documents of tab "Rapportage", their bodies kept.
    void maakBeideDocumenten()
    {
        const QString pfa = pfa_document::maakPFA(*this);
        ASSERT_FALSE(pfa.isEmpty()) << waar();
        const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
        ASSERT_FALSE(advies.isEmpty()) << waar();
        fPfa = pfa;
        fAdvies = advies;
        fPfaXml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
        fAdviesXml = docx_test::deel(advies, QStringLiteral("word/document.xml"));
    }
    QString fPfa;
    QString fAdvies;
    QByteArray fPfaXml;
    QByteArray fAdviesXml;

    // The calculation and the dossier window closed, the summary of the
    // browse list's calculation.
    QStringList naarSamenvatting()
    {
        dialogs.clear();
        closeAnalysis();
        if (TfrmDossier *venster = dossierVenster())
            venster->close();
        dialogs.clear();
        return samenvatting(*this);
    }

    // From the dossier window's new calculation to the maximum page of a
    // purchase of € 320.000, with € 20.000 of her own money: the loan
    // stays within the value, where the lender's sheet quotes a rate.
    void vanNieuweBerekeningNaarMaximaal()
    {
        ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersonen(*this, bakker()));
        const inkomen_invoer::BaanT baan{QStringLiteral("loondienst fulltime vast"), 5400, QStringLiteral("Maand"),
                                         8.0, 38, QStringLiteral("Gemeente Utrecht"), QStringLiteral("Utrecht"),
                                         MakeDate(1, 3, 2010), QStringLiteral("Projectleider"),
                                         QStringLiteral("Nee"), std::nullopt};
        ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typInkomens(*this, {baan}, {}));
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typHuidigeWoning(*this, woning_invoer::huurwoningDeVries()));
        const QString omschrijving = QStringLiteral("Aankoop Kerkweg");
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, omschrijving));
        page<InventarisatiePageControllerT>()->KiesAdvies(QStringLiteral("btnBestaandeBouw"));
        forward();
        woning_invoer::GekochteWoningT gekocht;
        gekocht.straat = QStringLiteral("Kerkweg");
        gekocht.huisnummer = QStringLiteral("12");
        gekocht.postcode = QStringLiteral("3603 CL");
        gekocht.bouwjaar = 1975;
        gekocht.plaats = QStringLiteral("Maarssen");
        gekocht.marktwaarde = 320000;
        gekocht.wozWaarde = 320000;
        gekocht.eigendomspercentage = 100;
        ASSERT_NO_FATAL_FAILURE(woning_invoer::typGekochteWoning(*this, gekocht));
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << waar();
        dashboard_walk::kiesOnderpand(*keuze, QStringLiteral("Kerkweg"));
        forward();
        ASSERT_NO_FATAL_FAILURE(nieuw_advies::typPasseerdatum(*this, omschrijving, MakeDate(1, 3, 2027)));
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << waar();
        fee->Plane().VastBedrag1->SetValue(1500);
        forward();
        auto *aankoop = page<AankoopBestaandeBouwGegevensPageControllerT>();
        ASSERT_NE(aankoop, nullptr) << waar();
        aankoop->Plane().edtEigenGeld->SetValue(20000);
        aankoop->Plane().edtEigenGeld->DoChange();
        aankoop->Plane().edtEigenGeld->DoExit();
        ASSERT_NO_FATAL_FAILURE(constructie_walk::naarMaximaal(*this));
    }

    // On to the results with the lender's annuity, every loan part's page
    // passed.
    void vanNieuweBerekeningNaarResultaten()
    {
        ASSERT_NO_FATAL_FAILURE(vanNieuweBerekeningNaarMaximaal());
        ASSERT_NO_FATAL_FAILURE(constructie_walk::vanMaximaalNaarResultaten(*this));
    }
};

// The rows of the table of a document that holds aLabel: per row, its
// cells' texts.
QList<QStringList> tabelMet(const QByteArray &anXml, const QString &aLabel)
{
    QDomDocument doc;
    doc.setContent(anXml);
    const QDomNodeList tabellen = doc.elementsByTagName(QStringLiteral("w:tbl"));
    for (int i = 0; i < tabellen.count(); ++i) {
        QList<QStringList> rijen;
        bool gevonden = false;
        const QDomNodeList trs = tabellen.at(i).toElement().elementsByTagName(QStringLiteral("w:tr"));
        for (int r = 0; r < trs.count(); ++r) {
            QStringList cellen;
            const QDomNodeList tcs = trs.at(r).toElement().elementsByTagName(QStringLiteral("w:tc"));
            for (int c = 0; c < tcs.count(); ++c) {
                QString tekst;
                const QDomNodeList ts = tcs.at(c).toElement().elementsByTagName(QStringLiteral("w:t"));
                for (int k = 0; k < ts.count(); ++k)
                    tekst += ts.at(k).toElement().text();
                cellen << tekst.trimmed();
            }
            gevonden = gevonden || cellen.contains(aLabel);
            rijen << cellen;
        }
        if (gevonden)
            return rijen;
    }
    return {};
}

// The pictures of the row of a document's table that holds aLabel, per
// cell the bytes of its picture (empty for a cell without one), read from
// the document's own media through its relationships.
QList<QByteArray> plaatjesVanRij(const QString &aDocx, const QByteArray &anXml, const QString &aLabel)
{
    QMap<QString, QString> doelen;
    for (const QDomElement &r : docx_test::elementen(
             docx_test::dom(docx_test::deel(aDocx, QStringLiteral("word/_rels/document.xml.rels"))).documentElement(),
             QStringLiteral("Relationship")))
        doelen.insert(r.attribute(QStringLiteral("Id")), r.attribute(QStringLiteral("Target")));
    const QDomDocument doc = docx_test::dom(anXml);
    for (const QDomElement &rij : docx_test::elementen(doc.documentElement(), QStringLiteral("w:tr"))) {
        const QList<QDomElement> cellen = docx_test::elementen(rij, QStringLiteral("w:tc"));
        if (cellen.isEmpty() || cellen.first().text().trimmed() != aLabel)
            continue;
        QList<QByteArray> uit;
        for (const QDomElement &cel : cellen) {
            const QList<QDomElement> blips = docx_test::elementen(cel, QStringLiteral("a:blip"));
            uit << (blips.isEmpty() ? QByteArray()
                                    : docx_test::deel(aDocx, QStringLiteral("word/") +
                                                                 doelen.value(blips.first().attribute(
                                                                     QStringLiteral("r:embed")))));
        }
        return uit;
    }
    return {};
}

TEST_F(ProgramKlantProfielUitWizard, BothDocumentsReportTheProfileTypedInTheNewDossierWizard)
{
    ASSERT_NO_FATAL_FAILURE(beideDocumenten());
    const QByteArray &pfaXml = fPfaXml;
    const QByteArray &adviesXml = fAdviesXml;
    const QStringList pfaTekst = pfa_document::alineas(pfaXml);
    const QStringList adviesTekst = pfa_document::alineas(adviesXml);

    // The personal financial advice: the appendix with the answer given.
    const QStringList bijlage =
        pfa_document::hoofdstuk(pfaTekst, QStringLiteral("Bijlage: uw klantprofiel"), pfa_document::grenzenVan(pfaXml));
    ASSERT_FALSE(bijlage.isEmpty()) << pfa_document::koppenVan(pfaXml).join('|').toStdString();
    EXPECT_FALSE(pfa_document::hoofdstukkenZonderInhoud(pfaXml).contains(QStringLiteral("Bijlage: uw klantprofiel")));
    EXPECT_TRUE(bijlage.contains(kAlgemeneKennis)) << bijlage.join('\n').toStdString();
    // Only the knowledge was asked: the score is told as its alone, not as
    // "0 voor uw risicobereidheid".
    EXPECT_TRUE(bijlage.contains(QStringLiteral("Uw antwoorden op de vragen over uw kennis en ervaring geven een "
                                                "risico-score van 4. Daarmee is uw risicoprofiel defensief.")))
        << bijlage.join('\n').toStdString();

    // No risk question was asked: both documents say so in one sentence
    // where the willingness table printed the ranges of no subject ("0 - 0",
    // "1 - 0"); the knowledge table keeps its ranges.
    for (const QStringList *tekst : {&bijlage, &adviesTekst}) {
        EXPECT_TRUE(tekst->contains(kBereidheidNietGevraagd)) << tekst->join('\n').toStdString();
        EXPECT_FALSE(tekst->contains(QStringLiteral("Wat is uw risicobereidheid"))) << tekst->join('\n').toStdString();
        EXPECT_FALSE(tekst->contains(QStringLiteral("1 - 0"))) << tekst->join('\n').toStdString();
        EXPECT_EQ(tekst->count(QStringLiteral("Berekende score-range")), 1) << tekst->join('\n').toStdString();
    }

    // The answer's cell of the knowledge row is marked, in both documents
    // alike: "Weinig" holds a picture of its own, the other answers the one
    // empty mark.
    for (const auto &[docx, xml] : {std::pair{&fPfa, &pfaXml}, std::pair{&fAdvies, &adviesXml}}) {
        const QList<QByteArray> plaatjes = plaatjesVanRij(*docx, *xml, kAlgemeneKennis);
        ASSERT_GE(plaatjes.size(), 5) << docx->toStdString();
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(plaatjes[k].isEmpty()) << "column " << k;
        EXPECT_NE(plaatjes[2], plaatjes[1]) << "the answer \"weinig\" marked";
        EXPECT_EQ(plaatjes[1], plaatjes[3]);
        EXPECT_EQ(plaatjes[1], plaatjes[4]);
    }

    // The results pages ask the quality-mark motivation, so the mortgage's
    // argument is among the chapters; with nothing typed for it, it once
    // printed only its introduction. The contents list only the chapters
    // the body has.
    EXPECT_EQ(pfa_document::hoofdstukkenZonderInhoud(pfaXml).join('|').toStdString(),
              "");
    EXPECT_EQ(pfa_document::inhoudsopgave(pfaXml), pfa_document::koppenVan(pfaXml));

    // Both documents' knowledge table: "weinig" scores 4, in the column the
    // header names "Score", right of "Veel".
    for (const QByteArray *xml : {&pfaXml, &adviesXml}) {
        const QList<QStringList> kennis = tabelMet(*xml, kAlgemeneKennis);
        ASSERT_FALSE(kennis.isEmpty()) << "the knowledge table";
        qsizetype kolom = -1;
        qsizetype veel = -1;
        QStringList rij;
        for (const QStringList &cellen : kennis) {
            if (cellen.contains(QStringLiteral("Veel"))) {
                kolom = cellen.indexOf(QStringLiteral("Score"));
                veel = cellen.indexOf(QStringLiteral("Veel"));
            }
            if (cellen.contains(kAlgemeneKennis))
                rij = cellen;
        }
        ASSERT_GE(kolom, 0) << kennis.first().join('|').toStdString();
        EXPECT_EQ(kolom, veel + 1);
        // "Score" is the last column: an empty one after it put the score
        // under the willingness table's "Hoog".
        for (const QStringList &cellen : kennis)
            EXPECT_EQ(cellen.size(), kolom + 1) << cellen.join('|').toStdString();
        ASSERT_GT(rij.size(), kolom) << rij.join('|').toStdString();
        EXPECT_EQ(rij.at(kolom), QStringLiteral("4")) << rij.join('|').toStdString();
    }

    // Both documents' profile chapters print what was typed under "Waaruit
    // blijkt dat?", with its question, after the knowledge table: the advice
    // report's chapter and the personal advice's appendix alike.
    for (const QStringList *tekst : {&adviesTekst, &bijlage}) {
        const qsizetype waaruit =
            tekst->indexOf(QStringLiteral("Wat weet u van financiële producten in het algemeen? ") + kWaaruitBlijktDat);
        EXPECT_GE(waaruit, 0) << tekst->join('\n').toStdString();
        EXPECT_GT(waaruit, tekst->indexOf(QStringLiteral("Berekende score-range")));
        EXPECT_LT(waaruit, tekst->indexOf(kBereidheidNietGevraagd));
    }

    // The advice report's profile chapter names the profile and its score.
    const qsizetype profiel = adviesTekst.indexOf(QStringLiteral("Risico-score: 4"));
    EXPECT_GE(profiel, 0) << adviesTekst.join('\n').toStdString();
    for (const QStringList *tekst : {&pfaTekst, &adviesTekst}) {
        EXPECT_FALSE(tekst->contains(kGeenProfiel));
        EXPECT_FALSE(tekst->contains(QStringLiteral("Er is binnen dit advies geen klantprofiel opgemaakt.")));
    }

    // The summary on the main list says the same.
    const QStringList rijen = naarSamenvatting();
    ASSERT_FALSE(rijen.isEmpty());
    EXPECT_TRUE(rijen.contains(QStringLiteral("Het (standaard) klantprofiel is ingevoerd")))
        << rijen.join('|').toStdString();
}


// The adviser chooses the lender's annuity on the loan parts' overview and
// clicks tab "Rapportage" without opening the part's page: the part has a
// product but neither the rate nor the term its page proposes, and a
// document made of it printed the part at 0 % with an empty cost overview.
// No document is made; the message names the part and where to complete
// it. Completed there with "Volgende", the part holds the rate its page
// proposed and both documents are made with every chapter filled.
TEST_F(ProgramKlantProfielUitWizard, NoDocumentIsMadeOfALoanPartWhosePageWasNeverShown)
{
    ASSERT_NO_FATAL_FAILURE(nieuweBerekeningInDossierVenster());
    ASSERT_NO_FATAL_FAILURE(vanNieuweBerekeningNaarMaximaal());
    dashboard_walk::kiesArrangement(*this);
    forward();
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << waar();
    ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty());
    // The tab clicked as the adviser clicks it: the overview is stored.
    dialogs.clear();
    wizard->View()->Tabs()->setCurrentIndex(tabRapportage);
    run();
    const LeningdeelDataT &deel =
        wizard->GetBerekeningItem()->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    ASSERT_FALSE(deel.Arrangement.getValue().isEmpty()) << waar();
    const QString melding = QStringLiteral(
        "Leningdeel 1 heeft nog geen rente: open op het tabblad \"Constructie\" leningdeel 1 en kies \"Volgende\".");
    const QString zonderRente = pfa_document::maakPFA(*this);
    EXPECT_TRUE(zonderRente.isEmpty()) << zonderRente.toStdString();
    EXPECT_EQ(dialogs.texts().count(melding), 1) << waar();
    // The results say the same on their first page.
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(selectTab(tabResultaten));
    EXPECT_EQ(dialogs.texts().count(melding), 1) << waar();

    // As the message says: the construction's tab, on to the part's page,
    // "Volgende" there.
    ASSERT_NO_FATAL_FAILURE(selectTab(tabConstructie));
    for (int i = 0; i < 4 && !page<LeningdeelPageControllerT>(); ++i)
        forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    const double voorgesteld = c2->Plane().edtRente->GetValue();
    EXPECT_GT(voorgesteld, 0);
    forward();
    constructie_walk::voorbijNormtoets(*this);
    if (auto *validatie = page<ConstructieValidatiePageControllerT>()) {
        veld_invoer::vink(*validatie->Plane().chkNegeerValidatie, true);
        forward();
    }
    EXPECT_DOUBLE_EQ(deel.Rente.getValue(), voorgesteld);
    EXPECT_GT(deel.Looptijd.getValue() * 12 + deel.LooptijdInMnd.getValue(), 0);
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(maakBeideDocumenten());
    EXPECT_FALSE(dialogs.texts().join('|').contains(QStringLiteral("heeft nog geen"))) << waar();
    EXPECT_EQ(pfa_document::hoofdstukkenZonderInhoud(fPfaXml).join('|').toStdString(), "");
}

} // namespace
