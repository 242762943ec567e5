#include "tests/pages/reporting/RapportageTestSupport.h"

#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "pages/reporting/PFAChapterSelectorPage.h"
#include "pages/reporting/RapportageProcess.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The reporting step in a wizard of its own over the reference dossier; the
// office record and the document run recorded.
class RapportageProcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        dossier = referentie::kopieReferentieDossier();
        PFAKeuzeDienstenT d;
        d.pfa.kantoor = [this] { return &kantoor; };
        d.pfa.bewaarKantoor = [this](KantoorDataT &) { ++bewaard; };
        d.bezitEnSchuld = [](const HuidigeSituatieFieldT &, const NewDossierDataT *,
                             const HypotheekBerekeningItemDataT *) { return std::pair{false, false}; };
        d.genereer = [this](HypotheekWizardControllerT *, HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT *,
                            const QString &aNaam) {
            gemaakt << aNaam;
            return PFAUitkomstT{};
        };
        d.meld = [](const QString &) {};
        proces = std::make_unique<RapportageProcessControllerT>(
            d, nullptr, nullptr, [this] { return root.path(); });
        HuidigeSituatieStapDataT data;
        data.dossier = dossier.get();
        data.huidigeSituatieField = &dossier->HuidigeSituatie;
        data.berekening = &referentie::referentieAdvies(*dossier);
        proces->SetStapData(data);
    }
    void TearDown() override
    {
        if (wizard.ProcessCount() > 0)
            wizard.TerminateProcess(false);
        run();
    }
    void run()
    {
        for (int guard = 0; wizard.PendingCommands() > 0 && guard < 1000; ++guard)
            QCoreApplication::processEvents();
    }
    void start(bool aSprong)
    {
        wizard.SetTabJumpMode(aSprong);
        wizard.StartProcess(proces.get());
        run();
    }
    void stap(int anActie)
    {
        wizard.PostAction(anActie);
        run();
    }
    WizardPageControllerT *toont() const { return wizard.CurrentPage(); }
    TfrmSoortUitvoerSelector &soort() { return proces->Soort().Plane().getForm(); }

    QTemporaryDir root;
    std::unique_ptr<NewDossierDataT> dossier;
    KantoorDataT kantoor;
    int bewaard = 0;
    QStringList gemaakt;
    ScriptedDialogServiceT dialogs;
    WizardControllerT wizard;
    std::unique_ptr<RapportageProcessControllerT> proces;
};

TEST_F(RapportageProcesTest, TheChoiceOfTheKindOfDocumentsDecidesTheNextPage)
{
    for (const bool sprong : {false, true}) {
        start(sprong);
        EXPECT_EQ(toont(), &proces->Soort()) << sprong;
        EXPECT_FALSE(wizard.TabJumpMode()) << "the jump ends once the step has started";
        wizard.TerminateProcess(false);
        run();
    }
    start(false);
    soort().cxButton3->click();
    stap(waForward);
    EXPECT_EQ(toont(), &proces->Overzicht()) << "the view choice skips the chapters and the document list";
    stap(waBack);
    ASSERT_EQ(toont(), &proces->Soort());
    soort().cxButton2->click();
    stap(waForward);
    EXPECT_EQ(toont(), &proces->Keuze());
    EXPECT_TRUE(gemaakt.isEmpty());
}

TEST_F(RapportageProcesTest, OnlyMovingForwardFromTheChapterChoiceMakesTheDocument)
{
    start(false);
    stap(waForward);
    ASSERT_EQ(toont(), &proces->Keuze());
    TfrmPFAChapterSelector &form = proces->Keuze().Plane().getForm();
    form.btnAlles->click();
    const int bewaardVoor = bewaard;
    stap(waBack);
    ASSERT_EQ(toont(), &proces->Soort());
    EXPECT_TRUE(gemaakt.isEmpty()) << "moving back makes no document";
    EXPECT_GT(bewaard, bewaardVoor) << "the office record is saved on the way back";
    int mee = 0;
    for (int i = 0; i < kantoor.PFAChapter.getCount(); ++i)
        mee += kantoor.PFAChapter.getObjects(i).Mee.getValue() ? 1 : 0;
    EXPECT_EQ(mee, proces->Keuze().AantalHoofdstukken() + proces->Keuze().AantalBijlagen()) << "the choice is stored";

    stap(waForward);
    ASSERT_EQ(toont(), &proces->Keuze());
    form.cmbxConfig->setEditText(QStringLiteral("Advies Jansen"));
    stap(waForward);
    EXPECT_EQ(gemaakt, QStringList{QStringLiteral("Advies Jansen")});
    EXPECT_EQ(toont(), &proces->Overzicht());
}

} // namespace

namespace {

// "Aangemaakte documenten inzien" reads as available once the dossier has a
// document made, whichever choice is down; without one it stays greyed.
TEST_F(RapportageProcesTest, TheViewChoiceReadsAsAvailableOnceADocumentExists)
{
    start(false);
    ASSERT_EQ(toont(), &proces->Soort());
    EXPECT_TRUE(proces->Soort().RapportageGekozen());
    EXPECT_FALSE(soort().cxLabel1->isEnabled()) << "no document made yet";
    const QString map = proces->Overzicht().RapportMap();
    ASSERT_FALSE(map.isEmpty());
    wizard.TerminateProcess(false);
    run();

    ASSERT_TRUE(QDir().mkpath(map));
    QFile document(QDir(map).filePath(QStringLiteral("Advies.docx")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("x");
    document.close();
    start(false);
    ASSERT_EQ(toont(), &proces->Soort());
    EXPECT_TRUE(soort().cxLabel1->isEnabled());
    EXPECT_TRUE(soort().cxLabel2->isEnabled()) << "the chosen kind stays marked";
    EXPECT_FALSE(soort().cxLabel3->isEnabled());
    soort().cxButton1->click();
    EXPECT_TRUE(soort().cxLabel1->isEnabled());
    EXPECT_FALSE(soort().cxLabel2->isEnabled());
}

} // namespace
