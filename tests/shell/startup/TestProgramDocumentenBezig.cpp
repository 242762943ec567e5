// The calculation window while the report documents are made: the run keeps
// the window painted with an event loop of its own, so the adviser's clicks
// reach it meanwhile. A forward click during the run does nothing; closing
// the window waits for the run and then asks as always; two forward clicks
// on the last page ask once, and "Nee" keeps the analysis open and working
// (the second click used to end the wizard under the open question, and the
// answer then ran on a freed wizard).

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "pages/reporting/PFAChapterSelectorPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "shell/controls/FormProgress.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "ui/wizard/WizardView.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The program's progress windows, for the test's life.
class MetVoortgangVenstersT
{
public:
    MetVoortgangVenstersT() : fVorige(InstalleerVoortgangDiensten({})) { InstalleerVoortgangVensters(); }
    ~MetVoortgangVenstersT() { InstalleerVoortgangDiensten(fVorige); }
    MetVoortgangVenstersT(const MetVoortgangVenstersT &) = delete;
    MetVoortgangVenstersT &operator=(const MetVoortgangVenstersT &) = delete;

private:
    VoortgangDienstenT fVorige;
};

// A message box as the program shows it: its own event loop runs while the
// adviser reads it, then she answers.
class VraagMetEigenLusT : public DialogServiceT
{
public:
    VraagMetEigenLusT() : fVorige(SetDialogService(this)) {}
    ~VraagMetEigenLusT() override { SetDialogService(fVorige); }
    VraagMetEigenLusT(const VraagMetEigenLusT &) = delete;
    VraagMetEigenLusT &operator=(const VraagMetEigenLusT &) = delete;

    void addAnswer(int anAntwoord) { fAntwoorden << anAntwoord; }
    // Called as the box opens.
    std::function<void()> bijOpenen;
    int execute(const DialogRequestT &aRequest) override
    {
        teksten << aRequest.text;
        if (bijOpenen)
            bijOpenen();
        QEventLoop lus;
        QTimer::singleShot(50, &lus, &QEventLoop::quit);
        lus.exec();
        return fAntwoorden.isEmpty() ? DefaultAnswerFor(aRequest) : fAntwoorden.takeFirst();
    }
    QStringList teksten;

private:
    QList<int> fAntwoorden;
    DialogServiceT *fVorige;
};

// The adviser's hand: once the run's progress window shows, it does what the
// test says, once.
class HandT
{
public:
    explicit HandT(std::function<void()> aDoe) : fDoe(std::move(aDoe))
    {
        fTimer.setInterval(0);
        QObject::connect(&fTimer, &QTimer::timeout, [this] {
            if (gedaan || !voortgangGetoond())
                return;
            gedaan = true;
            fDoe();
        });
        fTimer.start();
    }
    bool gedaan = false;

private:
    static bool voortgangGetoond()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<TfrmSimpleProgressBar *>(w) || qobject_cast<TfrmProgress *>(w) ||
                                   qobject_cast<QProgressDialog *>(w)))
                return true;
        return false;
    }
    std::function<void()> fDoe;
    QTimer fTimer;
};

class ProgramDocumentenBezig : public ProgramWizardTest
{
protected:
    ProgramDocumentenBezig() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [this](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::referentieDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            fId = id;
        });
    }

    // Tab "Rapportage", the reporting documents, every chapter ticked: the
    // page whose forward makes the documents.
    void naarHoofdstukken()
    {
        openFromBrowse();
        pickAndGoForward(DossierNode::kAdviesItem);
        dialogs.clear();
        selectTab(tabRapportage);
        auto *soort = page<SoortDocumentSelectorPageControllerT>();
        ASSERT_NE(soort, nullptr) << dialogs.texts().join('|').toStdString();
        soort->Plane().getForm().cxButton2->click();
        forward();
        auto *hoofdstukken = page<PFAChapterSelectorControllerT>();
        ASSERT_NE(hoofdstukken, nullptr) << dialogs.texts().join('|').toStdString();
        hoofdstukken->Plane().getForm().btnAlles->click();
        hoofdstukken->Plane().getForm().cmbxConfig->setEditText(QString());
        dialogs.clear();
    }

    // The personal financial advice documents in the dossier's folder.
    int persoonlijkeAdviezen() const
    {
        const QDir map(QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).filePath(fId));
        return int(map.entryList({QStringLiteral("*Persoonlijk Financieel Advies.docx")}, QDir::Files).size());
    }

    QString getoond() const
    {
        return wizard && wizard->CurrentPage() ? wizard->CurrentPage()->GetView().Plane().getPageCode() : QString();
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
    MetVoortgangVenstersT fVensters;
    QString fId;
};

TEST_F(ProgramDocumentenBezig, TwoForwardClicksOnTheDocumentsPageAskOnceAndNeeKeepsTheAnalysis)
{
    naarHoofdstukken();
    forward();
    ASSERT_EQ(getoond(), QStringLiteral("R.2")) << dialogs.texts().join('|').toStdString();
    {
        VraagMetEigenLusT vraag;
        vraag.addAnswer(IDNO);
        bool zichtbaarBijVraag = false;
        vraag.bijOpenen = [&] { zichtbaarBijVraag = wizard && wizard->View()->isVisible(); };
        QTest::mouseClick(wizard->View()->ForwardButton(), Qt::LeftButton);
        QTest::mouseClick(wizard->View()->ForwardButton(), Qt::LeftButton);
        run();
        QTest::qWait(20);
        EXPECT_EQ(vraag.teksten, QStringList{QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?")});
        EXPECT_TRUE(zichtbaarBijVraag);
    }
    ASSERT_TRUE(wizard) << "\"Nee\" keeps the analysis";
    EXPECT_FALSE(wizard->Terminated());
    EXPECT_TRUE(wizard->View()->isVisible());
    EXPECT_EQ(getoond(), QStringLiteral("R.2"));
    // It works on: back to the chapter choice, and closed as always.
    wizard->View()->BackButton()->click();
    run();
    EXPECT_EQ(getoond(), QStringLiteral("PFA.1"));
    closeAnalysis();
}

TEST_F(ProgramDocumentenBezig, AForwardClickWhileTheDocumentsAreMadeDoesNothing)
{
    naarHoofdstukken();
    HandT hand([this] { QTest::mouseClick(wizard->View()->ForwardButton(), Qt::LeftButton); });
    forward();
    QTest::qWait(20);
    EXPECT_TRUE(hand.gedaan) << "the run showed its progress window";
    ASSERT_TRUE(wizard);
    EXPECT_EQ(getoond(), QStringLiteral("R.2")) << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(dialogs.texts().join('|').contains(QStringLiteral("afsluiten")))
        << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(persoonlijkeAdviezen(), 1) << "made once";
    closeAnalysis();
}

// The ways an adviser closes the window while the documents are made.
enum class SluitWegT { Sluitknop, Kruisje, AllesSluiten };

class ProgramDocumentenBezigSluiten : public ProgramDocumentenBezig, public ::testing::WithParamInterface<SluitWegT>
{
};

// The window's close box and the button "Berekening sluiten" wait for the
// run and then ask; the program's close of all its windows leaves the window
// and says why.
TEST_P(ProgramDocumentenBezigSluiten, ClosingWhileTheDocumentsAreMadeWaitsForThem)
{
    const SluitWegT weg = GetParam();
    naarHoofdstukken();
    bool gesloten = true;
    HandT hand([&] {
        if (weg == SluitWegT::Sluitknop)
            QTest::mouseClick(wizard->View()->CloseButton(), Qt::LeftButton);
        else if (weg == SluitWegT::Kruisje)
            wizard->View()->close();
        else
            gesloten = wizard->CloseNow();
    });
    dialogs.addAnswer(IDYES);
    forward();
    QTest::qWait(20);
    EXPECT_TRUE(hand.gedaan) << "the run showed its progress window";
    EXPECT_EQ(persoonlijkeAdviezen(), 1) << "the run went on to its end";
    if (weg == SluitWegT::AllesSluiten) {
        EXPECT_FALSE(gesloten);
        EXPECT_EQ(dialogs.texts(), QStringList{WizardControllerT::kNogBezig});
        ASSERT_TRUE(wizard);
        EXPECT_EQ(getoond(), QStringLiteral("R.2"));
        dialogs.clear();
        closeAnalysis();
        return;
    }
    // The question once the documents are there; "Ja" closes.
    for (int i = 0; i < 200 && wizard; ++i)
        QTest::qWait(5);
    EXPECT_FALSE(wizard) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Weet u zeker dat u deze analyse wilt afsluiten? ")});
}

INSTANTIATE_TEST_SUITE_P(Wegen, ProgramDocumentenBezigSluiten,
                         ::testing::Values(SluitWegT::Sluitknop, SluitWegT::Kruisje, SluitWegT::AllesSluiten));

} // namespace
