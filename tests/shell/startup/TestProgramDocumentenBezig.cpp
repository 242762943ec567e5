// The calculation window while the report documents are made: the run keeps
// the window painted with an event loop of its own, so the adviser's clicks
// reach it meanwhile. A forward click during the run does nothing, and the
// run's window says why; closing the window waits for the run and then asks
// as always; two forward clicks on the last page ask once, and "Nee" keeps
// the analysis open and working (the second click used to end the wizard
// under the open question, and the answer then ran on a freed wizard).
// LibreOffice is played by a stand-in on the search path that takes its
// time: the PDF step lets the event loop turn, names the document it
// converts, and "Afbreken" stops it at once with no half PDF and a message.

#include "core/platform/EnvironmentInstellingen.h"
#include "pages/reporting/RapportageProcess.h"
#include "reports/framework/LibreOffice.h"
#include "reports/pfa/PFAGenerator.h"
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
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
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

// LibreOffice as a stand-in on the search path, for the test's life: each
// conversion writes part of its PDF, takes aSeconden, then writes the rest.
class TrageOfficeT
{
public:
    explicit TrageOfficeT(int aSeconden) : fPad(qgetenv("PATH"))
    {
        QFile script(fMap.filePath(QStringLiteral("soffice")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncase \"$4\" in macro:*) printf half > \"$TARVO_PDF_DOEL\"; sleep "
                     + QByteArray::number(aSeconden) + "; printf '%%PDF' > \"$TARVO_PDF_DOEL\";; esac\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", fMap.path().toLocal8Bit() + ':' + fPad);
    }
    ~TrageOfficeT() { qputenv("PATH", fPad); }
    TrageOfficeT(const TrageOfficeT &) = delete;
    TrageOfficeT &operator=(const TrageOfficeT &) = delete;

private:
    QTemporaryDir fMap;
    QByteArray fPad;
};

// The window of the PDF step while it shows.
TfrmSimpleProgressBar *pdfVenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *venster = qobject_cast<TfrmSimpleProgressBar *>(w);
            venster && venster->isVisible() && venster->windowTitle() == RapportagePdfTeksten::kPdfMaken)
            return venster;
    return nullptr;
}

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
    int persoonlijkeAdviezen() const { return int(bestanden(QStringLiteral("*Persoonlijk Financieel Advies.docx")).size()); }
    QStringList bestanden(const QString &aPatroon) const
    {
        return QDir(dossierMap()).entryList({aPatroon}, QDir::Files);
    }
    QString dossierMap() const
    {
        return QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).filePath(fId);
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
    // The window in front says why the click waits and what to do.
    QString regel;
    QString status;
    HandT hand([this, &regel, &status] {
        QTest::mouseClick(wizard->View()->ForwardButton(), Qt::LeftButton);
        status = wizard->StatusText();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *venster = qobject_cast<TfrmSimpleProgressBar *>(w); venster && venster->isVisible())
                regel = venster->wachtRegel()->text();
    });
    forward();
    QTest::qWait(20);
    EXPECT_TRUE(hand.gedaan) << "the run showed its progress window";
    EXPECT_TRUE(regel.contains(QStringLiteral("Wacht tot dit klaar is, of kies Afbreken"))) << regel.toStdString();
    EXPECT_EQ(status, RapportageTeksten::kWachtRegel) << "the window's status bar says it too";
    ASSERT_TRUE(wizard);
    EXPECT_NE(wizard->StatusText(), RapportageTeksten::kWachtRegel) << "and no more once the run is over";
    EXPECT_EQ(getoond(), QStringLiteral("R.2")) << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(dialogs.texts().join('|').contains(QStringLiteral("afsluiten")))
        << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(persoonlijkeAdviezen(), 1) << "made once";
    closeAnalysis();
}

// The PDFs take LibreOffice a second each: meanwhile the program's event
// loop turns (a timer of the program fires, the windows paint), and the
// window in front names the document with a busy bar and says why the
// others wait.
TEST_F(ProgramDocumentenBezig, ThePdfStepLetsTheProgramRunWhileLibreOfficeConverts)
{
    const TrageOfficeT office(1);
    naarHoofdstukken();
    int tikkenTijdensPdf = 0;
    QStringList teksten;
    QString regel;
    bool bezigBalk = false;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, [&] {
        TfrmSimpleProgressBar *venster = pdfVenster();
        if (!venster)
            return;
        ++tikkenTijdensPdf;
        if (!teksten.contains(venster->tekst()->text()))
            teksten << venster->tekst()->text();
        regel = venster->wachtRegel()->text();
        bezigBalk = bezigBalk || venster->cxProgressBar->maximum() == 0;
    });
    tik.start(100);
    forward();
    tik.stop();
    ASSERT_EQ(getoond(), QStringLiteral("R.2")) << dialogs.texts().join('|').toStdString();
    EXPECT_GE(tikkenTijdensPdf, 10) << "two conversions of a second each, the event loop turning";
    EXPECT_TRUE(teksten.contains(RapportagePdfTeksten::kPdfMakenVan.arg(
        QFileInfo(bestanden(QStringLiteral("*Persoonlijk Financieel Advies.docx")).value(0)).completeBaseName())))
        << teksten.join('|').toStdString();
    EXPECT_TRUE(bezigBalk);
    EXPECT_EQ(regel, RapportageTeksten::kWachtRegel);
    EXPECT_EQ(bestanden(QStringLiteral("*.pdf")).size(), bestanden(QStringLiteral("*.docx")).size())
        << bestanden(QStringLiteral("*")).join('|').toStdString();
    closeAnalysis();
}

// "Afbreken" while LibreOffice converts stops it, leaves no half PDF and says
// what there is.
TEST_F(ProgramDocumentenBezig, AfbrekenDuringThePdfsStopsLibreOfficeAtOnceAndSaysWhatWasKept)
{
    const TrageOfficeT office(30);
    naarHoofdstukken();
    QElapsedTimer sindsAfbreken;
    qint64 totGesloten = -1;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        TfrmSimpleProgressBar *venster = pdfVenster();
        if (venster && !sindsAfbreken.isValid()) {
            QTest::mouseClick(venster->cxButton1, Qt::LeftButton);
            sindsAfbreken.start();
        } else if (!venster && sindsAfbreken.isValid() && totGesloten < 0) {
            totGesloten = sindsAfbreken.elapsed();
        }
    });
    hand.start(20);
    QElapsedTimer run;
    run.start();
    forward();
    hand.stop();
    ASSERT_TRUE(sindsAfbreken.isValid()) << "the PDF step showed its window";
    // Gone before the hand looked again: the run is over by now.
    if (totGesloten < 0)
        totGesloten = sindsAfbreken.elapsed();
    // Not a stopwatch (a busy machine may take a second): the stand-in
    // takes half a minute, so a run over well before it was stopped.
    EXPECT_LT(totGesloten, 15000) << "Afbreken stopped LibreOffice";
    EXPECT_LT(run.elapsed(), 30000) << "LibreOffice was stopped, not waited for";
    EXPECT_TRUE(bestanden(QStringLiteral("*.pdf")).isEmpty()) << bestanden(QStringLiteral("*")).join('|').toStdString();
    EXPECT_EQ(persoonlijkeAdviezen(), 1) << "the Word documents are kept";
    EXPECT_EQ(dialogs.texts(),
              QStringList{RapportagePdfTeksten::kPdfAfgebroken.arg(QDir::toNativeSeparators(dossierMap()))});
    EXPECT_EQ(getoond(), QStringLiteral("R.2"));
    dialogs.clear();
    closeAnalysis();
}

// "Afbreken" while the personal advice is put together, halfway through its
// chapters or in its last step (the document being composed, which used to
// make the document all the same): nothing new is made, and the list of the last run's documents is not taken for this
// run's.
class ProgramDocumentenBezigAfbreken : public ProgramDocumentenBezig, public ::testing::WithParamInterface<QString>
{
};

TEST_P(ProgramDocumentenBezigAfbreken, AfbrekenDuringThePersonalAdviceSaysNoNewDocumentsWereMade)
{
    const QString bijStap = GetParam();
    naarHoofdstukken();
    const QStringList voor = bestanden(QStringLiteral("*"));
    QElapsedTimer sindsAfbreken;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *venster = qobject_cast<TfrmSimpleProgressBar *>(w);
                !sindsAfbreken.isValid() && venster && venster->isVisible() && venster->windowTitle() == bijStap) {
                // The click reaches the window after the step has begun its
                // work, as a click made during the step does.
                sindsAfbreken.start();
                QPointer<QPushButton> knop = venster->cxButton1;
                QMetaObject::invokeMethod(
                    venster,
                    [knop] {
                        if (knop)
                            QTest::mouseClick(knop, Qt::LeftButton);
                    },
                    Qt::QueuedConnection);
            }
    });
    hand.start(0);
    forward();
    hand.stop();
    QTest::qWait(20);
    ASSERT_TRUE(sindsAfbreken.isValid()) << "the run showed its step " << bijStap.toStdString();
    // The last step used to make the document all the same: no new file and
    // the message tell, not a stopwatch (a busy machine may take a second).
    EXPECT_EQ(dialogs.texts(), QStringList{RapportageTeksten::kAfgebroken});
    EXPECT_EQ(bestanden(QStringLiteral("*")), voor) << "no new or half file";
    dialogs.clear();
    closeAnalysis();
}

INSTANTIATE_TEST_SUITE_P(Stappen, ProgramDocumentenBezigAfbreken,
                         ::testing::Values(PFATeksten::kTabellen, PFATeksten::kSamenstellen));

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
