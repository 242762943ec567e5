// The comparison document in the running program: on the new-dossier main
// page the adviser ticks two of the reference household's three
// calculations and compares them; in the dossier window that holds two
// calculations "Vergelijken" does the same for them. Either way the
// document is made from the shipped template in the dossier's folder and
// handed to the desktop's "open".

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierLijst.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "shell/advice/NewDossierMain.h"
#include "core/platform/Voortgang.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/controls/FormProgress.h"
#include "shell/dossier/DossierVenster.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "tests/ui/advice/DossierWizardTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramVergelijking : public ProgramWizardTest
{
protected:
    ProgramVergelijking() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    // The reference household, renting, with three calculations.
    static void vulReferentie(NewDossierDataT &aDossier, const QString &anOmschrijving)
    {
        const QString id = aDossier.HypotheekId.getValue();
        const QString kantoor = aDossier.TPKantoorId.getValue();
        aDossier.assign(referentie::referentieDossier());
        aDossier.HypotheekId.setValue(id);
        aDossier.TPKantoorId.setValue(kantoor);
        aDossier.BrowseOnlyOmschrijving.setValue(anOmschrijving);
        aDossier.HuidigeSituatie.getHuidigeSituatie()
            .OnderpandGegevens.getSpecificatiegegevens()
            .HuidigeWoonSituatieClient.setValue(2);
        for (const char *naam : {"Tweede advies", "Derde advies"}) {
            HypotheekBerekeningItemDataT &kopie = aDossier.Scenarios.addNew();
            kopie.assign(aDossier.Scenarios.getHypotheekBerekening(0));
            kopie.Omschrijving.setValue(QString::fromUtf8(naam));
        }
    }

    void SetUp() override
    {
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(metDossierTab);
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [this](NewDossierDataT &aDossier) {
            vulReferentie(aDossier, QStringLiteral("Referentie"));
            fId = aDossier.HypotheekId.getValue();
        });
    }

    // The document handed to the desktop, read back: in the dossier's
    // folder, named by the clock, its title in its text.
    void controleerDocument(const DesktopOpenRecorderT &aBureaublad, const QString &aMap)
    {
        ASSERT_EQ(aBureaublad.geopend.size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        const QFileInfo document(aBureaublad.geopend.first().toLocalFile());
        EXPECT_TRUE(document.isFile());
        EXPECT_TRUE(document.fileName().endsWith(QStringLiteral("    Hypotheek VergelijkingsDocument.docx")))
            << document.fileName().toStdString();
        EXPECT_EQ(document.absolutePath(), QDir::cleanPath(aMap));
        const QByteArray xml = docx_test::deel(document.filePath(), QStringLiteral("word/document.xml"));
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
        EXPECT_TRUE(docx_test::tekst(xml).contains(QStringLiteral("Vergelijking hypotheekadviezen")));
    }

    QString fId;
    // The browse window with the dossier manager on its "Dossier" tab.
    bool metDossierTab = false;
};

class ProgramVergelijkingDossier : public ProgramVergelijking
{
protected:
    ProgramVergelijkingDossier() { metDossierTab = true; }

    // A second calculation of the household, a person dossier holding both,
    // opened from the browse window with both ticked.
    TfrmDossier *openMetTweeBerekeningen()
    {
        QString tweede;
        {
            auto storage = HypotheekDatabaseT::getInstance().newDossier();
            auto &b = static_cast<NewDossierDataT &>(*storage->getObject());
            b.initialiseNew(false, EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
            vulReferentie(b, QStringLiteral("Referentie verbouwing"));
            b.BrowseOnlyNaamClient.setValue(QStringLiteral("Referentie"));
            storage->save();
            tweede = b.HypotheekId.getValue();
        }
        DossierDatabaseT personen(HypotheekDatabaseT::getInstance());
        {
            auto storage = personen.newDossier();
            auto &d = static_cast<DossierDataT &>(*storage->getObject());
            d.DossierNaam.setValue(QStringLiteral("Dossier Referentie"));
            d.HypArrayID.addNew().HypID.setValue(fId);
            d.HypArrayID.addNew().HypID.setValue(tweede);
            d.DossierMotivatie.setValue(QStringLiteral("Verbouwen of niet"));
            d.KantoorID.setValue(EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
            d.updateSummary();
            DossierDataT::saveOpened(*storage);
        }

        TbrowseForm &form = *browse->form();
        form.pageController()->setCurrentIndex(form.listTabIndex());
        form.selectRow(0);
        form.action(kPopup, QStringLiteral("Open dossier"))->trigger();
        QApplication::processEvents();
        TfrmDossier *venster = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<TfrmDossier *>(w); v && v->isVisible())
                venster = v;
        if (!venster || venster->lstvwHyp->topLevelItemCount() != 2)
            return nullptr;
        dialogs.clear();
        for (int r = 0; r < 2; ++r)
            venster->lstvwHyp->topLevelItem(r)->setCheckState(0, Qt::Checked);
        return venster;
    }
};

// The program's progress window as the comparison drives it: what it shows,
// and the adviser's "Afbreken" pressed on the window itself after a number
// of steps (never when negative).
class KijkendeVoortgangT : public VoortgangT
{
public:
    struct LogT
    {
        QStringList titels;
        bool zichtbaar = false;
        int stappen = 0;
        bool afgebroken = false;
    };
    KijkendeVoortgangT(std::unique_ptr<VoortgangT> anEcht, LogT &aLog, int anAfbrekenNa)
        : fEcht(std::move(anEcht)), fLog(aLog), fAfbrekenNa(anAfbrekenNa)
    {
    }
    void SetCaption(const QString &aText) override { fEcht->SetCaption(aText); }
    void SetTopTitle(const QString &aText) override { fEcht->SetTopTitle(aText); }
    void StartMain(int aMax) override { fEcht->StartMain(aMax); }
    void SetMainMax(int aMax) override { fEcht->SetMainMax(aMax); }
    void StartDetail(int aMax, const QString &aTitle) override { fEcht->StartDetail(aMax, aTitle); }
    void SetDetailMax(int aMax) override { fEcht->SetDetailMax(aMax); }
    void SetDetailTitle(const QString &aText) override { fEcht->SetDetailTitle(aText); }
    void StepDetail() override { fEcht->StepDetail(); }
    void ShowAndRepaint() override { fEcht->ShowAndRepaint(); }
    bool Afgebroken() const override { return fEcht->Afgebroken(); }
    void StepMain() override
    {
        fEcht->StepMain();
        ++fLog.stappen;
        auto *venster = dynamic_cast<TfrmSimpleProgressBar *>(fEcht.get());
        if (!venster)
            return;
        fLog.zichtbaar = fLog.zichtbaar || venster->isVisible();
        fLog.titels << venster->windowTitle();
        if (fLog.stappen == 1) {
            const QString pad = qEnvironmentVariable("TARVO_BROWSE_SCREENSHOT");
            if (!pad.isEmpty())
                venster->grab().save(QString(pad).replace(QStringLiteral(".png"), QStringLiteral("-vergelijken-voortgang.png")));
        }
        if (fLog.stappen == fAfbrekenNa) {
            venster->cxButton1->click();
            fLog.afgebroken = true;
        }
    }

private:
    std::unique_ptr<VoortgangT> fEcht;
    LogT &fLog;
    int fAfbrekenNa;
};

// Puts the watcher around the program's cancellable progress window for the
// lifetime of the object.
class KijkNaarVoortgangT
{
public:
    explicit KijkNaarVoortgangT(int anAfbrekenNa) : fVorige(InstalleerVoortgangDiensten({}))
    {
        VoortgangDienstenT eigen = fVorige;
        eigen.maakAfbreekbaarVenster = [this, anAfbrekenNa, maak = fVorige.maakAfbreekbaarVenster]()
            -> std::unique_ptr<VoortgangT> {
            ++vensters;
            std::unique_ptr<VoortgangT> echt = maak ? maak() : nullptr;
            if (!echt)
                return nullptr;
            return std::make_unique<KijkendeVoortgangT>(std::move(echt), log, anAfbrekenNa);
        };
        InstalleerVoortgangDiensten(eigen);
    }
    ~KijkNaarVoortgangT() { InstalleerVoortgangDiensten(fVorige); }

    KijkendeVoortgangT::LogT log;
    int vensters = 0;

private:
    VoortgangDienstenT fVorige;
};

TEST_F(ProgramVergelijking, TwoTickedCalculationsOfTheMainPageAreCompared)
{
    openFromBrowse();
    auto *main = page<NewDossierMainPageControllerT>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->FindNode(DossierNode::kAdviesItem + 2), nullptr);
    main->SelectNodes({DossierNode::kAdviesItem, DossierNode::kAdviesItem + 2});
    main->ApplySelection();
    run();
    QAction *vergelijk = main->Plane().Form().tlbtnDiff;
    ASSERT_TRUE(vergelijk->isEnabled());
    schermafdruk(QStringLiteral("-vergelijken"));

    DesktopOpenRecorderT bureaublad;
    vergelijk->trigger();
    run();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    controleerDocument(bureaublad,
                       QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).filePath(fId));
    closeAnalysis();
}

TEST_F(ProgramVergelijkingDossier, TheDossierWindowComparesItsTwoCalculations)
{
    TfrmDossier *venster = openMetTweeBerekeningen();
    ASSERT_NE(venster, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    QAction *vergelijken = venster->actie(QStringLiteral("tlbrHyp|Vergelijken"));
    ASSERT_NE(vergelijken, nullptr);
    ASSERT_TRUE(vergelijken->isEnabled());

    DesktopOpenRecorderT bureaublad;
    KijkNaarVoortgangT voortgang(-1);
    vergelijken->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // The runs went under the program's progress window, shown and titled.
    EXPECT_EQ(voortgang.vensters, 1);
    EXPECT_TRUE(voortgang.log.zichtbaar);
    EXPECT_GE(voortgang.log.stappen, 5);
    EXPECT_TRUE(voortgang.log.titels.contains(QStringLiteral("Voortgang...")));
    // Made in the dossier's documents folder, which the window now shows.
    ASSERT_EQ(bureaublad.geopend.size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const QFileInfo document(bureaublad.geopend.first().toLocalFile());
    controleerDocument(bureaublad, document.absolutePath());
    EXPECT_EQ(venster->pgcntrlMain->currentWidget(), venster->tbshtDoc);
    QStringList bestanden;
    for (int i = 0; i < venster->lstvwBestanden->topLevelItemCount(); ++i)
        bestanden << venster->lstvwBestanden->topLevelItem(i)->text(0);
    EXPECT_TRUE(bestanden.contains(document.fileName())) << bestanden.join(QLatin1Char('|')).toStdString();

    const QString pad = qEnvironmentVariable("TARVO_BROWSE_SCREENSHOT");
    QTemporaryDir fotoMap;
    EXPECT_TRUE(venster->grab().save(pad.isEmpty() ? fotoMap.filePath(QStringLiteral("dossier-vergelijken.png"))
                                                   : QString(pad).replace(QStringLiteral(".png"),
                                                                          QStringLiteral("-dossier-vergelijken.png"))));
    venster->close();
}

} // namespace

namespace {

// "Afbreken" on the progress window stops the comparison: no document is
// opened or made, nothing is reported, the dossier window stays usable.
TEST_F(ProgramVergelijkingDossier, AfbrekenOnTheProgressWindowStopsTheComparison)
{
    TfrmDossier *venster = openMetTweeBerekeningen();
    ASSERT_NE(venster, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    QAction *vergelijken = venster->actie(QStringLiteral("tlbrHyp|Vergelijken"));
    ASSERT_NE(vergelijken, nullptr);

    DesktopOpenRecorderT bureaublad;
    KijkNaarVoortgangT voortgang(2);
    vergelijken->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(voortgang.log.afgebroken);
    EXPECT_EQ(voortgang.log.stappen, 2) << "no run after the stop";
    EXPECT_TRUE(voortgang.log.zichtbaar);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(bureaublad.geopend.isEmpty());
    QStringList documenten;
    for (int i = 0; i < venster->lstvwBestanden->topLevelItemCount(); ++i)
        documenten << venster->lstvwBestanden->topLevelItem(i)->text(0);
    EXPECT_FALSE(documenten.join(QLatin1Char('|')).contains(QStringLiteral("Hypotheek VergelijkingsDocument")))
        << documenten.join(QLatin1Char('|')).toStdString();
    // A second comparison, not stopped, makes its document.
    KijkNaarVoortgangT opnieuw(-1);
    vergelijken->trigger();
    QApplication::processEvents();
    EXPECT_EQ(bureaublad.geopend.size(), 1);
    venster->close();
}

} // namespace
