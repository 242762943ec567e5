// The program's road to the client-profile questionnaire. In a dossier the
// adviser picks "Klantprofiel" on the main page: the tab "Klantprofiel"
// shows K.0; ticking the standard profile lets page 0 through, the themes
// ticked there their pages; the answers given with the pages' own controls
// are there again when the dossier is opened anew. A new dossier asks the
// profile as its second step, on the dossier record's profiles.

#include "core/base/Dates.h"
#include "model/ModelKlantProfiel.h"
#include "pages/clientprofile/KlantProfielKeuzePage.h"
#include "pages/clientprofile/KlantProfielPagina.h"
#include "pages/persons/PersoonForm.h"
#include "pages/persons/PersoonPage.h"
#include "shell/advice/NewDossierMain.h"
#include "shell/browse/BrowseForm.h"
#include "shell/dossier/DossierWizards.h"
#include "ui/adapters/AdapterWidgets.h"

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/ui/advice/DossierWizardTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using dossier_wizard_test::ModalScriptT;

class ProgramKlantProfiel : public ProgramWizardTest
{
protected:
    ProgramKlantProfiel() : ProgramWizardTest(MakeDate(17, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Profiel De Wit"), QStringLiteral("De Wit"), [](NewDossierDataT &aDossier) {
            aDossier.KlantprofielActief.setValue(true);
        });
    }

    KlantProfielKeuzePageControllerT *keuze() const { return page<KlantProfielKeuzePageControllerT>(); }
    KlantProfielPageNewControllerT *vragen() const { return page<KlantProfielPageNewControllerT>(); }

    // The adviser's click on a box or on an answer of a radio group.
    void klik(QAbstractButton *aKnop)
    {
        ASSERT_NE(aKnop, nullptr);
        ASSERT_TRUE(aKnop->isEnabled());
        aKnop->click();
        run();
    }
    QCheckBox *vak(const char *aNaam) const
    {
        return qobject_cast<QCheckBox *>(vragen()->Plane().Widget(QLatin1String(aNaam)));
    }
    // The radio button of the answer text in the group.
    QRadioButton *antwoord(const char *aGroep, const QString &aTekst) const
    {
        auto *groep = qobject_cast<TRadioGroup *>(vragen()->Plane().Widget(QLatin1String(aGroep)));
        if (!groep)
            return nullptr;
        const int at = groep->items().indexOf(aTekst);
        return at < 0 ? nullptr : groep->button(at);
    }
    QString gekozen(const char *aGroep) const
    {
        auto *groep = qobject_cast<TRadioGroup *>(vragen()->Plane().Widget(QLatin1String(aGroep)));
        return groep && groep->itemIndex() >= 0 ? groep->items().at(groep->itemIndex()) : QString();
    }
    void naarKlantprofiel()
    {
        openFromBrowse();
        wizard->View()->resize(1400, 950);
        pickAndGoForward(DossierNode::kKlantprofiel);
        ASSERT_NE(keuze(), nullptr) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(wizard->View()->GetSelectedTab(), tabKlantProfiel);
    }
};

TEST_F(ProgramKlantProfiel, TheAnswersGivenOnThePagesAreThereWhenTheDossierIsOpenedAgain)
{
    naarKlantprofiel();
    KlantKeuzeProfielViewPlaneT &k0 = keuze()->Plane();
    EXPECT_EQ(k0.getPageCode(), QStringLiteral("K.0"));
    EXPECT_EQ(k0.TitleCaption->GetCaption(), QStringLiteral("Klantprofiel"));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabKlantProfiel)->isAncestorOf(k0.Form().chkKlantprofielNew));
    klik(k0.Form().chkKlantprofielNew);
    schermafdruk(QStringLiteral("-k0"));
    forward();

    ASSERT_NE(vragen(), nullptr);
    EXPECT_EQ(vragen()->Nummer(), 0);
    EXPECT_EQ(vragen()->Plane().getPageCode(), QStringLiteral("KN.1.0"));
    klik(vak("chkRisicobereidheid"));
    schermafdruk(QStringLiteral("-pagina0"));
    forward();

    ASSERT_NE(vragen(), nullptr);
    ASSERT_EQ(vragen()->Nummer(), 1) << "page 1 follows page 0";
    klik(antwoord("rgpQ1", QStringLiteral("Gehuwd met huwelijkse voorwaarden.")));
    klik(antwoord("rgpQ2", QStringLiteral("Daar weet ik genoeg van.")));
    auto *toelichting = qobject_cast<QPlainTextEdit *>(vragen()->Plane().Widget(QStringLiteral("edtWaaruitBlijkDat1")));
    ASSERT_NE(toelichting, nullptr);
    QTest::keyClicks(toelichting, QStringLiteral("Eerder een hypotheek gehad"));
    schermafdruk(QStringLiteral("-pagina1"));
    forward();

    ASSERT_NE(vragen(), nullptr);
    ASSERT_EQ(vragen()->Nummer(), 7) << dialogs.texts().join('|').toStdString();
    // Question 16 left open (the walk's fifth, after page 1's three): the page stays and says so.
    klik(antwoord("rgpQ1", QStringLiteral("Ik waag wel eens een gokje, maar vermijd grote risico’s.")));
    dialogs.clear();
    forward();
    EXPECT_EQ(vragen()->Nummer(), 7);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Vraag 5 is nog niet beantwoord")});
    dialogs.clear();
    schermafdruk(QStringLiteral("-pagina7"));
    const QStringList opties16 = qobject_cast<TRadioGroup *>(vragen()->Plane().Widget(QStringLiteral("rgpQ2")))->items();
    const QStringList opties17 = qobject_cast<TRadioGroup *>(vragen()->Plane().Widget(QStringLiteral("rgpQ3")))->items();
    ASSERT_EQ(opties16.size(), 5);
    ASSERT_EQ(opties17.size(), 5);
    klik(antwoord("rgpQ2", opties16.last()));
    klik(antwoord("rgpQ3", opties17.at(1)));
    forward();
    ASSERT_NE(vragen(), nullptr);
    ASSERT_EQ(vragen()->Nummer(), 8) << dialogs.texts().join('|').toStdString();
    const QStringList opties18 = qobject_cast<TRadioGroup *>(vragen()->Plane().Widget(QStringLiteral("rgpQ1")))->items();
    klik(antwoord("rgpQ1", opties18.at(1)));
    forward();
    EXPECT_NE(wizard->View()->GetSelectedTab(), tabKlantProfiel) << "the questionnaire is done";
    dialogs.clear();
    closeAnalysis();

    // Opened anew from the browse window: what the adviser gave is stored.
    naarKlantprofiel();
    EXPECT_TRUE(keuze()->Plane().Form().chkKlantprofielNew->isChecked());
    forward();
    ASSERT_NE(vragen(), nullptr);
    EXPECT_TRUE(vak("chkRisicobereidheid")->isChecked());
    EXPECT_FALSE(vak("chkPensioen")->isChecked());
    forward();
    ASSERT_EQ(vragen()->Nummer(), 1);
    EXPECT_EQ(gekozen("rgpQ1"), QStringLiteral("Gehuwd met huwelijkse voorwaarden."));
    EXPECT_EQ(gekozen("rgpQ2"), QStringLiteral("Daar weet ik genoeg van."));
    EXPECT_EQ(qobject_cast<QPlainTextEdit *>(vragen()->Plane().Widget(QStringLiteral("edtWaaruitBlijkDat1")))->toPlainText(),
              QStringLiteral("Eerder een hypotheek gehad"));
    forward();
    ASSERT_EQ(vragen()->Nummer(), 7);
    EXPECT_EQ(gekozen("rgpQ1"), QStringLiteral("Ik waag wel eens een gokje, maar vermijd grote risico’s."));
    EXPECT_EQ(gekozen("rgpQ2"), opties16.last());
    EXPECT_EQ(gekozen("rgpQ3"), opties17.at(1));
    forward();
    ASSERT_EQ(vragen()->Nummer(), 8);
    EXPECT_EQ(gekozen("rgpQ1"), opties18.at(1));
    closeAnalysis();
}

TEST_F(ProgramKlantProfiel, TheMortgageFormsPageShowsThePicturesOfTheProgram)
{
    naarKlantprofiel();
    klik(keuze()->Plane().Form().chkKlantprofielNew);
    forward();
    ASSERT_NE(vragen(), nullptr);
    klik(vak("chkHypotheken1"));
    forward();
    ASSERT_EQ(vragen()->Nummer(), 1);
    klik(antwoord("rgpQ1", QStringLiteral("Alleenstaand.")));
    klik(antwoord("rgpQ2", QStringLiteral("Daar weet ik niets van.")));
    forward();
    auto *vormen = dynamic_cast<KlantProfielPageNew9ControllerT *>(wizard->CurrentPage());
    ASSERT_NE(vormen, nullptr) << dialogs.texts().join('|').toStdString();
    for (const char *vorm : {"chkVorm1", "chkVorm3", "chkVorm5", "chkVorm7"})
        klik(vak(vorm));
    EXPECT_FALSE(vak("chkVorm1")->isChecked()) << "at most three forms";
    KlantProfielNewView9PlaneT &p9 = vormen->Plane9();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(p9.Image(i)->pixmap().isNull()) << i;
    schermafdruk(QStringLiteral("-pagina9"));
    closeAnalysis();
}

TEST_F(ProgramKlantProfiel, ANewDossierAsksTheClientProfileAsItsSecondStep)
{
    EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
    services.openBrowse(std::nullopt);
    browse = dynamic_cast<BaseBrowseControllerT *>(services.browseController());
    ASSERT_NE(browse, nullptr);
    auto *nieuw = browse->form()->dossierPanel()->findChild<QPushButton *>(QStringLiteral("btnNewDossier"));
    ASSERT_NE(nieuw, nullptr);
    QPointer<DossierAanmakenWizardControllerT> aanmaken;
    auto opname = [&](const QString &aSuffix) {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(aanmaken->View()->grab().save(QString(file).replace(QStringLiteral(".png"), aSuffix + ".png")));
        }
    };
    auto profielPagina = [&]() { return dynamic_cast<KlantProfielPageNewControllerT *>(aanmaken->CurrentPage()); };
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
            ASSERT_NE(k0, nullptr) << "the questionnaire's choice page is the second step";
            EXPECT_FALSE(k0->Plane().Form().grpbxToelichtingInventarisatie->isVisibleTo(&k0->Plane().Form()))
                << "no calculation: no PFA text";
            k0->Plane().Form().chkKlantprofielNew->click();
            opname(QStringLiteral("-nieuwdossier-k0"));
            aanmaken->View()->ForwardButton()->click();
        })
        .step([&] {
            ASSERT_NE(profielPagina(), nullptr);
            EXPECT_EQ(profielPagina()->Nummer(), 0);
            aanmaken->View()->ForwardButton()->click();
        })
        .step([&] {
            ASSERT_NE(profielPagina(), nullptr);
            ASSERT_EQ(profielPagina()->Nummer(), 1);
            auto *groep = qobject_cast<TRadioGroup *>(profielPagina()->Plane().Widget(QStringLiteral("rgpQ1")));
            groep->button(groep->items().indexOf(QStringLiteral("Gehuwd (gemeenschap van goederen).")))->click();
            auto *q2 = qobject_cast<TRadioGroup *>(profielPagina()->Plane().Widget(QStringLiteral("rgpQ2")));
            q2->button(0)->click();
            opname(QStringLiteral("-nieuwdossier-pagina1"));
            aanmaken->View()->ForwardButton()->click();
        })
        .step([&] {
            auto *persoon = dynamic_cast<PersoonPageControllerT *>(aanmaken->CurrentPage());
            ASSERT_NE(persoon, nullptr) << dialogs.texts().join('|').toStdString();
            auto *root = dynamic_cast<DossierAanmakenProcessControllerT *>(aanmaken->RootProcess());
            ASSERT_NE(root, nullptr);
            const KlantProfielNewDataT &profiel = root->Dossier()->KlantprofielNewID.getKlantProfielNew();
            EXPECT_TRUE(profiel.KlantProfielOn.getValue());
            EXPECT_EQ(profiel.Algemeen1Vraag1.getValue(), 1);
            EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), -1) << "written when page 1 was stored";
            // The answer is the client's civil status on the person page.
            EXPECT_EQ(persoon->Plane().Form().cmbxBurgerlijkeStaat->currentText(),
                      QStringLiteral("Gehuwd (gemeenschap van goederen)"));
            opname(QStringLiteral("-nieuwdossier-persoon"));
            EXPECT_TRUE(root->Dossier()->KlantprofielID.getKlantProfiel().KlantProfielOnNew.getValue());
            dialogs.addAnswer(IDYES);
            aanmaken->View()->CloseButton()->click();
        });
    script.run([&] { nieuw->click(); });
    dialogs.clear();
}

} // namespace
