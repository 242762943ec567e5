// The dossier window on a dossier database of its own: the caption, the tab
// rule, the calculations list with linking (letter case), unlinking,
// deleting (rights, the sent calculation that ends the loop), unlocking,
// comparing (loose scenarios), opening through the choice dialog and a new
// calculation from the dossier; the persons', housing and client-profile
// lists; the documents folder (newest first, renaming, dropped files); and
// the closing question.

#include "tests/shell/dossier/DossierVensterTestSupport.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/ui/advice/DossierWizardTestSupport.h"

#include "core/base/Clock.h"
#include "model/KlantProfielStand.h"
#include "model/ModelKlantProfiel.h"
#include "model/databases/HypotheekDatabase.h"
#include "reports/framework/DossierDocumenten.h"
#include "shell/dossier/DossierVenster.h"
#include "shell/dossier/HypBerekeningenSelect.h"
#include "shell/dossier/SynchroGegevensDialoog.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace dossier_wizard_test;
using namespace dossier_venster_test;
using namespace DossierVensterTeksten;

namespace {

class VergelijkerT : public BerekeningVergelijkerT
{
public:
    QString generate(const QStringList &aHypIds, const QString &aMap, const QString &aMotivatie, int anAantal) override
    {
        vragen << aHypIds.join(QLatin1Char(',')) + QLatin1Char('|') + aMotivatie + QLatin1Char('|')
                      + QString::number(anAantal);
        QFile document(aMap + QStringLiteral("vergelijking.docx"));
        document.open(QIODevice::WriteOnly);
        return {};
    }
    QStringList vragen;
};

// A comparison that cannot open the first calculation.
class WeigerendeVergelijkerT : public BerekeningVergelijkerT
{
public:
    QString generate(const QStringList &aHypIds, const QString &, const QString &, int) override
    {
        ++gevraagd;
        return QStringLiteral("Het dossier %1 kon niet worden geopend.").arg(aHypIds.value(0));
    }
    int gevraagd = 0;
};

class DossierVensterTest : public ::testing::Test
{
protected:
    DossierVensterTest() : storage(dossiers.nieuw()) {}
    ~DossierVensterTest() override { registry.clear(); }

    DossierVensterServicesT services()
    {
        DossierVensterServicesT s;
        s.openen.database = [this]() -> HypotheekDatabaseT & { return dossiers.database(); };
        s.openen.userName = [] { return QStringLiteral("Jan"); };
        s.openen.heeftBeheerderrechten = [this](const QString &) { return beheerder; };
        s.openen.openHypotheekWizard = [this](std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                                              std::shared_ptr<BerekeningSlotT> aSlot) {
            auto &b = static_cast<NewDossierDataT &>(*aStorage->getObject());
            geopend << alg(huishouden(b)).ClientGegevens.Achternaam.getValue();
            aSlot->vrijgeven();
        };
        s.kantoor = QStringLiteral("KANTOOR1");
        s.rapportUitvoerFolder = [this] { return rapporten.path(); };
        s.openBestand = [this](const QString &aPad) {
            geopendBestand << aPad;
            return openLukt;
        };
        s.wizard = [this](BDEObjectTreeStorageT &, DossierWizardSoortT aSoort) { wizards << int(aSoort); };
        s.vergelijker = vergelijker;
        s.registry = &registry;
        return s;
    }
    DossierDataT &dossier() const { return PersoonsDossiersT::dossier(*storage); }
    DossierControllerT &open()
    {
        dossier().updateSummary();
        storage->save();
        venster = new DossierControllerT(storage, services());
        venster->Show();
        return *venster;
    }
    TfrmDossier &f() const { return venster->Form(); }

    // A stored calculation of the office: description, lender, client name.
    QString berekening(const QString &anOmschrijving, const QString &aMij = QStringLiteral("Kustlicht"),
                       const std::function<void(NewDossierDataT &)> &aVul = {})
    {
        auto s = dossiers.database().newDossier();
        auto &b = static_cast<NewDossierDataT &>(*s->getObject());
        b.initialiseNew(false, QStringLiteral("KANTOOR1"));
        b.BrowseOnlyOmschrijving.setValue(anOmschrijving);
        b.BrowseOnlyMij.setValue(aMij);
        b.BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen"));
        b.BrowseOnlyGeboorteDatumClient.setValue(30000.0);
        vulBerekening(b);
        if (aVul)
            aVul(b);
        s->save();
        return b.HypotheekId.getValue();
    }
    void koppel(const QString &anId) { dossier().HypArrayID.addNew().HypID.setValue(anId); }
    QStringList links() const
    {
        QStringList ids;
        for (int i = 0; i < dossier().HypArrayID.getCount(); ++i)
            ids << dossier().HypArrayID.getItems(i).HypID.getValue();
        return ids;
    }
    void vink(const QList<int> &aRijen)
    {
        for (int r : aRijen)
            f().lstvwHyp->topLevelItem(r)->setCheckState(0, Qt::Checked);
    }
    QStringList items(QTreeWidget *aLijst) const
    {
        QStringList teksten;
        for (int i = 0; i < aLijst->topLevelItemCount(); ++i)
            teksten << aLijst->topLevelItem(i)->text(0);
        return teksten;
    }
    bool bestaat(const QString &anId) { return bool(dossiers.database().store().findStorageIdentifier(anId)); }

    ScopedClockOverrideT klok{46000.5};
    PersoonsDossiersT dossiers;
    QTemporaryDir rapporten;
    TopLevelControllerManagerT registry{[] {}};
    ScriptedDialogServiceT dialogs;
    std::shared_ptr<BDEObjectTreeStorageT> storage;
    std::shared_ptr<VergelijkerT> vergelijker = std::make_shared<VergelijkerT>();
    DossierControllerT *venster = nullptr;
    bool beheerder = true;
    bool openLukt = true;
    QStringList geopend, geopendBestand;
    QList<int> wizards;
};

TEST_F(DossierVensterTest, TheCaptionIsTheNameOrTheTitleAndTheWindowIsRegistered)
{
    vulDossier(dossier(), true);
    dossier().DossierNaam.setValue(QStringLiteral("   "));
    open();
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Dossier van Dhr. J. Jansen en Mevr. P. Pietersen"));
    EXPECT_EQ(registry.getControllers(), 1);
    EXPECT_EQ(f().pgcntrlMain->currentIndex(), 0);
    EXPECT_FALSE(f().btnSave->isEnabled());
    EXPECT_FALSE(QDir(venster->DocumentenMap()).exists()) << "made only when something is put in it";
    EXPECT_TRUE(venster->DocumentenMap().endsWith(dossier().DossierID.getValue()));

    auto tweede = dossiers.nieuw();
    PersoonsDossiersT::dossier(*tweede).DossierNaam.setValue(QStringLiteral("Familie Jansen"));
    DossierControllerT met(std::move(tweede), services());
    EXPECT_EQ(met.Form().windowTitle(), QStringLiteral("Familie Jansen"));
}

// The dossier window opens wholly on its screen, its title bar and lower
// edge in view, wherever it was left; and it asks no more room than a
// laptop's 1366 x 768.
// On the adviser's laptop (1366 × 768), where the suite runs.
class DossierVensterLaptop : public DossierVensterTest
{
protected:
    page_layout::LaptopVenstersT fLaptop;
};

TEST_F(DossierVensterLaptop, TheWindowOpensWhollyOnTheScreen)
{
    vulDossier(dossier(), true);
    dossier().updateSummary();
    storage->save();
    venster = new DossierControllerT(storage, services());
    // Left where it last stood on a larger screen.
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    venster->Form().move(gebied.right() - 100, gebied.bottom() - 80);
    venster->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
    QCoreApplication::processEvents();
    EXPECT_EQ(page_layout::buitenScherm(f()).toStdString(), "");
    const QSize minimum = f().minimumSizeHint().expandedTo(f().minimumSize());
    EXPECT_LE(minimum.width() + 8, 1366);
    EXPECT_LE(minimum.height() + 34, 768);
    // At the size it opens with, no text of its tabs is cut off.
    for (int tab = 0; tab < f().pgcntrlMain->count(); ++tab) {
        f().pgcntrlMain->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        page_layout::expectTekstenHeel(f(), f().pgcntrlMain->tabText(tab));
    }
}

TEST_F(DossierVensterTest, TheTabRuleShowsOnlyTheMenusOfTheTab)
{
    open();
    auto zichtbaar = [this] {
        QStringList namen;
        for (QMenu *m : {f().mnuDossier, f().mnuPersonen, f().mnuWoonsituatie, f().mnuKlantprofiel,
                         f().mnuBerekeningen, f().mnuDocumenten})
            if (m->menuAction()->isVisible())
                namen << m->title();
        return namen;
    };
    const std::pair<int, QStringList> cases[] = {
        {0, {"Dossier", "Berekeningen"}},
        {1, {"Dossier", "Personen", "Woonsituatie", "Klantprofiel"}},
        {2, {"Dossier", "Documenten"}},
        {3, {"Dossier"}},
    };
    for (const auto &[tab, menus] : cases) {
        f().pgcntrlMain->setCurrentIndex(tab);
        EXPECT_EQ(zichtbaar(), menus) << tab;
    }
}

// The selected calculation's details name its client profile as the
// calculation holds it (read from its stored rows, not from the dossier's own
// profile): not entered, the free profile, or the standard one with its risk
// profile and score, which follow the questionnaire's answers.
TEST_F(DossierVensterTest, TheDetailsShowTheSelectedCalculationsClientProfile)
{
    using VulT = std::function<void(KlantProfielDataT &, KlantProfielNewDataT &)>;
    struct ProfielGevalT
    {
        const char *naam;
        VulT vul;
        // Empty: the text of the standard profile's score, checked below.
        const char *tekst;
    };
    const auto standaard = [](KlantProfielDataT &aKeuze, KlantProfielNewDataT &aVragen) {
        aKeuze.KlantProfielOnNew.setValue(true);
        aVragen.Risicobereidheid.setValue(true);
    };
    const ProfielGevalT gevallen[] = {
        {"none", [](KlantProfielDataT &, KlantProfielNewDataT &) {}, "Niet ingevoerd"},
        {"the standard one chosen, nothing asked",
         [](KlantProfielDataT &aKeuze, KlantProfielNewDataT &) { aKeuze.KlantProfielOnNew.setValue(true); },
         "Niet ingevoerd"},
        {"the free one", [](KlantProfielDataT &aKeuze, KlantProfielNewDataT &) { aKeuze.KlantprofielVrij.setValue(true); },
         "Ingevoerd (vrij klantprofiel)"},
        {"the standard one, its willingness asked, nothing answered", standaard,
         "Ingevoerd, risicoprofiel Zeer defensief (score 0)"},
        {"the standard one with answers",
         [standaard](KlantProfielDataT &aKeuze, KlantProfielNewDataT &aVragen) {
             standaard(aKeuze, aVragen);
             aVragen.Doelstellingen.setValue(true);
             aVragen.Inkomensvoorzieningen.setValue(true);
             // "Daar weet ik weinig van." on knowledge, the first answer on
             // a willingness question.
             aVragen.Algemeen1Vraag2.setValue(8);
             aVragen.Hypotheken2Vraag1.setValue(1);
             aVragen.RisicoVraag2.setValue(7);
         },
         ""},
    };
    QStringList ids;
    QStringList verwacht;
    for (const ProfielGevalT &geval : gevallen) {
        ids << berekening(QString::fromLatin1(geval.naam), QStringLiteral("Kustlicht"), [&](NewDossierDataT &b) {
            AnalyseAlgemeenDataT &a = alg(huishouden(b));
            geval.vul(a.KlantProfiel.getKlantProfiel(), a.KlantProfielNew.getKlantProfielNew());
            // The calculation's own reading of the same profile.
            verwacht << (*geval.tekst ? QString::fromLatin1(geval.tekst) : KlantProfielStandTekst(KlantProfielStand(a)));
        });
        koppel(ids.back());
    }
    // The dossier's own profile is another one, which the details do not show.
    dossier().KlantprofielID.getObject().KlantprofielVrij.setValue(true);
    open();
    ASSERT_EQ(f().lstvwHyp->topLevelItemCount(), int(std::size(gevallen)));
    for (int i = 0; i < f().lstvwHyp->topLevelItemCount(); ++i) {
        SCOPED_TRACE(gevallen[i].naam);
        f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(i));
        EXPECT_EQ(f().lblKlantprofiel->text(), verwacht[i]);
    }
    EXPECT_TRUE(verwacht.back().startsWith(QStringLiteral("Ingevoerd, risicoprofiel ")));
    EXPECT_NE(verwacht.back(), verwacht[3]) << "the answers count in the score";
    f().lstvwHyp->setCurrentItem(nullptr);
    EXPECT_TRUE(f().lblKlantprofiel->text().isEmpty()) << "no calculation selected";
}

TEST_F(DossierVensterTest, TheListShowsLinkedCalculationsWithDetailsAndTheCheckedCountDrivesTheButtons)
{
    const QString a = berekening(QStringLiteral("Aankoop"));
    const QString b = berekening(QStringLiteral("Verbouwing"), QStringLiteral("Havenbank"));
    koppel(a);
    koppel(QStringLiteral("ONBEKEND"));
    koppel(b);
    dossiers.database().lock(b, QStringLiteral("Piet"));
    open();
    ASSERT_EQ(items(f().lstvwHyp).size(), 2) << "a link without a calculation is passed over";
    EXPECT_TRUE(items(f().lstvwHyp)[0].startsWith(QStringLiteral("Aankoop - Kustlicht")));
    EXPECT_EQ(links().size(), 3) << "the dossier keeps its links";
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(1));
    EXPECT_EQ(f().lblOmschrijving->text(), QStringLiteral("Verbouwing"));
    EXPECT_EQ(f().lblGeopend->text(), QStringLiteral("Ja, door Piet"));
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(0));
    EXPECT_EQ(f().lblGeopend->text(), QStringLiteral("Nee"));

    QAction *vergelijk = f().actie(QStringLiteral("tlbrHyp|Vergelijken"));
    QAction *verwijder = f().actie(QStringLiteral("tlbrHyp|Verwijderen"));
    EXPECT_FALSE(vergelijk->isEnabled());
    EXPECT_FALSE(verwijder->isEnabled());
    vink({0});
    EXPECT_EQ(venster->AantalAangevinkt(), 1);
    EXPECT_FALSE(vergelijk->isEnabled());
    EXPECT_TRUE(verwijder->isEnabled());
    vink({1});
    EXPECT_TRUE(vergelijk->isEnabled());
}

TEST_F(DossierVensterTest, LinkingAddsOnlyCalculationsNotLinkedInAnyLetterCase)
{
    const QString a = berekening(QStringLiteral("Aankoop"));
    const QString b = berekening(QStringLiteral("Oversluiten"));
    koppel(a.toLower());
    open();
    QString titel;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TfrmHypBerekeningenSelect &>(aDialog);
        titel = d.windowTitle();
        d.rbNaam->click();
        d.btnZoeken->click();
        d.edtNaamClient->setText(QStringLiteral("jans"));
        d.btnZoeken->click();
        d.btnAlles->click();
        d.btnKoppelen->click();
        return d.result();
    });
    f().actie(QStringLiteral("tlbrHyp|Koppelen"))->trigger();
    EXPECT_EQ(titel, HypSelectTeksten::kKoppelenAan + f().windowTitle());
    EXPECT_EQ(dialogs.texts(), QStringList{HypSelectTeksten::kGeenZoekterm}) << "an empty name is asked for";
    EXPECT_EQ(links(), (QStringList{a.toLower(), b.toUpper()}));
    EXPECT_EQ(f().lstvwHyp->topLevelItemCount(), 2);
    auto gelezen = dossiers.personen().openDossier(dossier().DossierID.getValue());
    EXPECT_EQ(PersoonsDossiersT::dossier(*gelezen).HypArrayID.getCount(), 2) << "saved";
}

TEST_F(DossierVensterTest, UnlinkingAsksAndRemovesOnlyTheLinks)
{
    const QString a = berekening(QStringLiteral("A"));
    const QString b = berekening(QStringLiteral("B"));
    koppel(a);
    koppel(b);
    open();
    f().actie(QStringLiteral("Berekeningen|Verbreek koppeling met dossier"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kSelecteerOntkoppelen});
    dialogs.clear();
    vink({0, 1});
    dialogs.addAnswer(IDNO);
    f().actie(QStringLiteral("Berekeningen|Verbreek koppeling met dossier"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kOntkoppelMeer});
    EXPECT_EQ(links().size(), 2);
    dialogs.clear();
    vink({1});
    f().actie(QStringLiteral("Berekeningen|Verbreek koppeling met dossier"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kOntkoppelEen});
    EXPECT_EQ(links(), QStringList{a});
    EXPECT_TRUE(bestaat(b)) << "the calculation itself stays";
}

TEST_F(DossierVensterTest, DeletingStopsAtASentCalculationAndNeedsRights)
{
    const QString a = berekening(QStringLiteral("A"));
    const QString b = berekening(QStringLiteral("B"), QStringLiteral("Kustlicht"),
                                 [](NewDossierDataT &d) { d.TPStatusTP.setValue(1); });
    const QString c = berekening(QStringLiteral("C"));
    for (const QString &id : {a, b, c})
        koppel(id);
    open();
    vink({0, 1, 2});

    beheerder = false;
    f().actie(QStringLiteral("tlbrHyp|Verwijderen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kGeenRechten});
    EXPECT_TRUE(bestaat(a));
    dialogs.clear();

    beheerder = true;
    f().actie(QStringLiteral("tlbrHyp|Verwijderen"))->trigger();
    const QStringList getoond = dialogs.texts();
    ASSERT_EQ(getoond.size(), 3) << getoond.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(getoond[0].startsWith(QStringLiteral("Wilt u deze berekening echt verwijderen?\r\rA - ")));
    EXPECT_TRUE(getoond[1].contains(QStringLiteral("\r\rB - ")));
    EXPECT_EQ(getoond[2], DossierVensterTeksten::kVerzonden);
    EXPECT_FALSE(bestaat(a));
    EXPECT_TRUE(bestaat(b));
    EXPECT_TRUE(bestaat(c)) << "the loop ended at the sent one";
    EXPECT_EQ(links(), (QStringList{b, c}));
    EXPECT_EQ(items(f().lstvwHyp).size(), 2);
    // The claim of the sent one is released.
    EXPECT_TRUE(dossiers.database().lock(b, QStringLiteral("Piet")));
}

TEST_F(DossierVensterTest, UnlockCountsTheLocksItRemoved)
{
    const QString a = berekening(QStringLiteral("A"));
    const QString b = berekening(QStringLiteral("B"));
    koppel(a);
    koppel(b);
    auto slotA = dossiers.database().lock(a, QStringLiteral("Piet"));
    auto slotB = dossiers.database().lock(b, QStringLiteral("Piet"));
    open();
    EXPECT_EQ(f().actie(QStringLiteral("tlbrHyp|Unlock"))->text(), QStringLiteral("Vergrendeling opheffen"))
        << "the toolbar speaks Dutch, as the menu does";
    f().actie(QStringLiteral("tlbrHyp|Unlock"))->setEnabled(true);
    f().actie(QStringLiteral("tlbrHyp|Unlock"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kSelecteerUnlock});
    dialogs.clear();
    vink({0, 1});
    f().actie(QStringLiteral("tlbrHyp|Unlock"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("2 locks zijn verwijderd.")});
    EXPECT_TRUE(dossiers.database().lock(a, QStringLiteral("Kees")));
    dialogs.clear();
    vink({});
    f().lstvwHyp->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    f().lstvwHyp->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(1));
    f().actie(QStringLiteral("Berekeningen|Vergrendeling opheffen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kLockVerwijderd});
}

TEST_F(DossierVensterTest, ExportAsksOneFileForEachCheckedCalculationAndChangesNoneOfThem)
{
    const QString a = berekening(QStringLiteral("A"));
    const QString b = berekening(QStringLiteral("B"));
    koppel(a);
    koppel(b);
    QStringList vragen;
    DossierVensterServicesT s = services();
    s.exchangeQuestions.askSaveFile = [&](const QString &aCaption, const QString &) {
        vragen << aCaption;
        return rapporten.filePath(QStringLiteral("export%1.xml").arg(vragen.size()));
    };
    dossier().updateSummary();
    storage->save();
    auto *met = new DossierControllerT(storage, std::move(s)); // the registry owns it once shown
    met->Show();
    met->Form().lstvwHyp->topLevelItem(0)->setCheckState(0, Qt::Checked);
    met->Form().lstvwHyp->topLevelItem(1)->setCheckState(0, Qt::Checked);
    met->Form().actie(QStringLiteral("tlbrHyp|Exporteren"))->trigger();
    EXPECT_EQ(vragen, QStringList(2, ExchangeFileTeksten::kSaveCaption));
    EXPECT_TRUE(QFile::exists(rapporten.filePath(QStringLiteral("export1.xml"))));
    EXPECT_TRUE(QFile::exists(rapporten.filePath(QStringLiteral("export2.xml"))));
    ASSERT_EQ(dialogs.count(), 2) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.texts()[0].startsWith(ExchangeFileTeksten::kLocatie));
    auto gelezen = dossiers.database().openDossier(a);
    ASSERT_TRUE(gelezen);
    EXPECT_EQ(static_cast<NewDossierDataT &>(*gelezen->getObject()).BrowseOnlyOmschrijving.getValue(),
              QStringLiteral("A"))
        << "the export's description is not saved";
}

TEST_F(DossierVensterTest, LooseScenariosAreComparedOnlyWithEachOther)
{
    const QString los1 = berekening(QStringLiteral("L1"), QStringLiteral("nvt"));
    const QString los2 = berekening(QStringLiteral("L2"), QStringLiteral("NVT"));
    const QString hyp = berekening(QStringLiteral("H"));
    for (const QString &id : {los1, hyp, los2})
        koppel(id);
    dossier().DossierMotivatie.setValue(QStringLiteral("Omdat het kan"));
    open();
    vink({0});
    f().actie(QStringLiteral("Berekeningen|Berekeningen vergelijken"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kMeerDanEen});
    dialogs.clear();
    vink({1});
    f().actie(QStringLiteral("tlbrHyp|Vergelijken"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kLosScenario});
    EXPECT_TRUE(vergelijker->vragen.isEmpty());
    dialogs.clear();
    f().lstvwHyp->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    vink({2});
    f().actie(QStringLiteral("tlbrHyp|Vergelijken"))->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vergelijker->vragen, QStringList{los1 + QLatin1Char(',') + los2 + QStringLiteral("|Omdat het kan|2")});
    EXPECT_EQ(f().pgcntrlMain->currentIndex(), 2) << "the document is shown";
    EXPECT_EQ(items(f().lstvwBestanden), QStringList{QStringLiteral("vergelijking.docx")});

    // A comparison that fails shows its text; the tab stays.
    DossierVensterServicesT falend = services();
    auto weigeraar = std::make_shared<WeigerendeVergelijkerT>();
    falend.vergelijker = weigeraar;
    auto *tweede = new DossierControllerT(storage, std::move(falend)); // the registry owns it once shown
    tweede->Show();
    tweede->Form().lstvwHyp->topLevelItem(0)->setCheckState(0, Qt::Checked);
    tweede->Form().lstvwHyp->topLevelItem(2)->setCheckState(0, Qt::Checked);
    dialogs.clear();
    tweede->Form().actie(QStringLiteral("tlbrHyp|Vergelijken"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het dossier %1 kon niet worden geopend.").arg(los1)});
    EXPECT_EQ(weigeraar->gevraagd, 1);
    EXPECT_EQ(tweede->Form().pgcntrlMain->currentIndex(), 0);
}

// The comparison's folder is made for it; one that brings no document
// leaves no empty folder behind.
TEST_F(DossierVensterTest, AComparisonThatFailsLeavesNoEmptyFolder)
{
    for (const QString &id : {berekening(QStringLiteral("L1"), QStringLiteral("nvt")),
                              berekening(QStringLiteral("L2"), QStringLiteral("nvt"))})
        koppel(id);
    dossier().updateSummary();
    storage->save();
    DossierVensterServicesT falend = services();
    auto weigeraar = std::make_shared<WeigerendeVergelijkerT>();
    falend.vergelijker = weigeraar;
    venster = new DossierControllerT(storage, std::move(falend)); // the registry owns it once shown
    venster->Show();
    vink({0, 1});
    f().actie(QStringLiteral("tlbrHyp|Vergelijken"))->trigger();
    EXPECT_EQ(weigeraar->gevraagd, 1);
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(venster->DocumentenMap()));
}

TEST_F(DossierVensterTest, OpeningWithEveryRowOnNeeCopiesNothingAndOpensTheCalculation)
{
    vulDossier(dossier(), false);
    const QString id = berekening(QStringLiteral("A"));
    koppel(id);
    open();
    f().actie(QStringLiteral("tlbrHyp|Openen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kSelecteerBerekening});
    dialogs.clear();
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(0));
    QString knop;
    bool partnerUit = false;
    QString partnerLabel;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TFrmSynchroGegevens &>(aDialog);
        knop = d.btnSynchro->text();
        for (QRadioButton *nee : {d.rijKlantprofiel.nee, d.rijClient.nee, d.rijPartner.nee, d.rijWoonsitu.nee})
            EXPECT_TRUE(nee->isChecked());
        partnerUit = !d.rijPartner.naarBerekening->isEnabled();
        partnerLabel = d.rijPartner.geenDossier->isHidden() ? QString() : d.rijPartner.geenDossier->text();
        d.btnSynchro->click();
        return d.result();
    });
    f().actie(QStringLiteral("Berekeningen|Openen"))->trigger();
    EXPECT_EQ(knop, SynchroTeksten::kDoorNaarBerekening);
    EXPECT_TRUE(partnerUit);
    EXPECT_EQ(partnerLabel, QStringLiteral("dossier bevat geen partnergegevens"));
    EXPECT_EQ(geopend, QStringList{QStringLiteral("Calc")}) << "opened, nothing copied";
    EXPECT_EQ(alg(dossier().personenID.getItems(0)).ClientGegevens.Achternaam.getValue(), QStringLiteral("Jansen"));
    EXPECT_TRUE(dossiers.database().lock(id, QStringLiteral("Piet"))) << "the opening's lock went with its wizard";
}

TEST_F(DossierVensterTest, SynchronisingCopiesTheChosenDirectionAndOneSideUnchecksTheOther)
{
    vulDossier(dossier(), true);
    const QString id = berekening(QStringLiteral("A"));
    koppel(id);
    open();
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(0));
    bool andereUit = false;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TFrmSynchroGegevens &>(aDialog);
        EXPECT_EQ(d.btnSynchro->text(), SynchroTeksten::kSluitAf);
        d.rijClient.ja->click();
        d.rijClient.naarDossier->click();
        d.rijClient.naarBerekening->click();
        andereUit = !d.rijClient.naarDossier->isChecked();
        d.btnSynchro->click();
        return d.result();
    });
    f().actie(QStringLiteral("tlbrHyp|Synchroniseer"))->trigger();
    EXPECT_TRUE(andereUit) << "one direction per row";
    EXPECT_TRUE(geopend.isEmpty()) << "not opened";
    auto gelezen = dossiers.database().openDossier(id);
    ASSERT_TRUE(gelezen) << "saved and released";
    auto &b = static_cast<NewDossierDataT &>(*gelezen->getObject());
    EXPECT_EQ(alg(huishouden(b)).ClientGegevens.Achternaam.getValue(), QStringLiteral("Jansen"));
    EXPECT_EQ(alg(huishouden(b)).PartnerGegevens.Achternaam.getValue(), QStringLiteral("Calcpartner"));
}

// The room of the current registration mended in the dossier reaches the
// calculation when it is opened again with only "Ja" chosen on the housing
// row: the choice ticks the direction from the dossier, and OK copies it.
TEST_F(DossierVensterTest, OpeningWithOnlyJaOnTheHousingRowCopiesTheDossiersHome)
{
    vulDossier(dossier(), false);
    dossier().HuidigWoonSituID.getObject().HuidigeWoonsituatie.Koop.HypothecaireInschrijving.setValue(61600.0);
    const QString id = berekening(QStringLiteral("A"), QStringLiteral("Kustlicht"), [](NewDossierDataT &b) {
        HuidigeSituatieDataT &h = huishouden(b);
        h.OnderpandGegevens.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        h.HuidigeWoonsituatieClient.getObject().HuidigeWoonsituatie.Koop.HypothecaireInschrijving.setValue(0.0);
    });
    koppel(id);
    open();
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(0));
    bool richtingGevinkt = false;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TFrmSynchroGegevens &>(aDialog);
        d.rijWoonsitu.ja->click();
        richtingGevinkt = d.rijWoonsitu.naarBerekening->isChecked() && !d.rijWoonsitu.naarDossier->isChecked();
        d.btnSynchro->click();
        return d.result();
    });
    f().actie(QStringLiteral("Berekeningen|Openen"))->trigger();
    EXPECT_TRUE(richtingGevinkt);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(geopend.size(), 1);
    auto gelezen = dossiers.database().openDossier(id);
    ASSERT_TRUE(gelezen);
    auto &b = static_cast<NewDossierDataT &>(*gelezen->getObject());
    EXPECT_EQ(huishouden(b).HuidigeWoonsituatieClient.getObject().HuidigeWoonsituatie.Koop.HypothecaireInschrijving
                  .getValue(),
              61600.0);
}

// A row on "Ja" whose direction the adviser took away again is not copied
// in silence: OK names the row and the dialog stays open; a direction
// ticked on a row on "Nee" chooses "Ja".
TEST_F(DossierVensterTest, JaWithoutADirectionIsRefusedAndADirectionChoosesJa)
{
    vulDossier(dossier(), false);
    const QString id = berekening(QStringLiteral("A"));
    koppel(id);
    open();
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(0));
    bool bleefOpen = false;
    bool clientJa = false;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &d = static_cast<TFrmSynchroGegevens &>(aDialog);
        d.rijWoonsitu.ja->click();
        d.rijWoonsitu.naarBerekening->click(); // unticked again
        d.btnSynchro->click();
        bleefOpen = d.result() != QDialog::Accepted;
        d.rijClient.naarBerekening->click();
        clientJa = d.rijClient.ja->isChecked();
        d.btnAnnuleren->click();
        return d.result();
    });
    f().actie(QStringLiteral("tlbrHyp|Synchroniseer"))->trigger();
    EXPECT_TRUE(bleefOpen);
    EXPECT_EQ(dialogs.texts(), QStringList{TFrmSynchroGegevens::GeenRichtingTekst(QStringLiteral("Huidige woonsituatie"))});
    EXPECT_TRUE(clientJa);
}

TEST_F(DossierVensterTest, ANewCalculationCarriesPartnerProfileAndHomeAndIsLinked)
{
    vulDossier(dossier(), true);
    open();
    f().actie(QStringLiteral("tlbrHyp|Nieuwe berekening"))->trigger();
    EXPECT_EQ(geopend, QStringList{QStringLiteral("Jansen")});
    ASSERT_EQ(links().size(), 1);
    EXPECT_EQ(links()[0], links()[0].toUpper());
    auto gelezen = dossiers.database().openDossier(links()[0]);
    ASSERT_TRUE(gelezen);
    auto &b = static_cast<NewDossierDataT &>(*gelezen->getObject());
    HuidigeSituatieDataT &h = huishouden(b);
    EXPECT_EQ(alg(h).PartnerGegevens.Achternaam.getValue(), QStringLiteral("Pietersen"));
    EXPECT_TRUE(alg(h).KlantProfiel.getObject().KlantprofielVrij.getValue());
    EXPECT_EQ(h.HuidigeWoonsituatieClient.getObject().HuidigeWoonsituatie.Koop.VVW.getValue(), 250000.0);
    EXPECT_TRUE(h.OnderpandGegevens.getObject().Specificatiegegevens.ToekomstigeSituatie.getValue());
    EXPECT_EQ(verplichtingen(ink(h)), (QStringList{"D1", "D2", "D3"}));
    EXPECT_EQ(f().lstvwHyp->topLevelItemCount(), 1);
}

// A new calculation starts jointly liable, also when it is made from the
// dossier window, whose persons never hold that choice: the HDN applicant
// page then shows the tick, and the application says "J Ja" unless the
// adviser takes it away.
TEST_F(DossierVensterTest, ANewCalculationFromTheDossierStartsJointlyLiable)
{
    vulDossier(dossier(), false);
    open();
    f().actie(QStringLiteral("tlbrHyp|Nieuwe berekening"))->trigger();
    ASSERT_EQ(links().size(), 1);
    auto gelezen = dossiers.database().openDossier(links()[0]);
    ASSERT_TRUE(gelezen);
    const AnalyseAlgemeenDataT &a = alg(huishouden(static_cast<NewDossierDataT &>(*gelezen->getObject())));
    EXPECT_EQ(a.ClientGegevens.Achternaam.getValue(), QStringLiteral("Jansen")) << "the dossier's client came over";
    EXPECT_TRUE(a.ClientGegevens.HOHoofdAansprakelijk.getValue());
    EXPECT_TRUE(a.PartnerGegevens.HOHoofdAansprakelijk.getValue());
}

// The adviser makes a calculation from the dossier window, describes it
// there and closes it: back in the dossier window the list shows its
// description without "Verversen", and her tick stays.
TEST_F(DossierVensterTest, ACalculationClosedShowsItsDescriptionWhenTheWindowIsActiveAgain)
{
    const QString a = berekening(QStringLiteral("Aankoop"));
    koppel(a);
    vulDossier(dossier(), true);
    open();
    f().actie(QStringLiteral("tlbrHyp|Nieuwe berekening"))->trigger();
    ASSERT_EQ(f().lstvwHyp->topLevelItemCount(), 2);
    const QString nieuw = links().value(1);
    vink({0});
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(1));
    {
        // What the calculation's window stores when it closes.
        auto s = dossiers.database().openDossier(nieuw);
        ASSERT_TRUE(s);
        auto &b = static_cast<NewDossierDataT &>(*s->getObject());
        b.BrowseOnlyOmschrijving.setValue(QStringLiteral("Oversluiten 2027"));
        b.BrowseOnlyMij.setValue(QStringLiteral("Havenbank"));
        s->save();
    }
    EXPECT_FALSE(items(f().lstvwHyp)[1].startsWith(QStringLiteral("Oversluiten 2027")));
    ASSERT_TRUE(f().weerActief);
    f().weerActief();
    EXPECT_TRUE(items(f().lstvwHyp)[1].startsWith(QStringLiteral("Oversluiten 2027 - Havenbank")))
        << items(f().lstvwHyp).join('|').toStdString();
    EXPECT_EQ(f().lblOmschrijving->text(), QStringLiteral("Oversluiten 2027"));
    EXPECT_EQ(f().lstvwHyp->topLevelItem(0)->checkState(0), Qt::Checked) << "the tick stays";
    EXPECT_EQ(f().lstvwHyp->currentItem(), f().lstvwHyp->topLevelItem(1)) << "and so does the selection";
    EXPECT_EQ(venster->AantalAangevinkt(), 1);
    // The page as the adviser sees it, beside TARVO_PAGES_SCREENSHOT when set.
    if (const QString bestand = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !bestand.isEmpty())
        f().grab().save(QString(bestand).replace(QStringLiteral(".png"), QStringLiteral("-dossiervenster.png")));
}

TEST_F(DossierVensterTest, PersonsHousingAndProfileListsWithTheirActions)
{
    vulDossier(dossier(), true);
    open();
    f().pgcntrlMain->setCurrentIndex(1);
    EXPECT_EQ(items(f().lstvwPersonen), (QStringList{"J. Jansen", "P. Pietersen"}));
    EXPECT_EQ(items(f().lstvwKlantprofiel), QStringList{"Het klantprofiel"});
    ASSERT_EQ(items(f().lstvwWoonSituatie).size(), 1) << "the partner shares the client's home";

    f().actie(QStringLiteral("Personen|Openen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kSelecteerPersoon});
    dialogs.clear();
    f().lstvwPersonen->setCurrentItem(f().lstvwPersonen->topLevelItem(1));
    f().actie(QStringLiteral("tlbrPersonen|Openen"))->trigger();
    f().actie(QStringLiteral("Personen|Nieuw"))->trigger();
    EXPECT_EQ(wizards, QList<int>{int(DossierWizardSoortT::Partner)});
    EXPECT_EQ(dialogs.texts(), QStringList{kMaxTweePersonen});
    dialogs.clear();

    f().lstvwPersonen->setCurrentItem(f().lstvwPersonen->topLevelItem(0));
    f().lstvwPersonen->topLevelItem(0)->setSelected(true);
    f().actie(QStringLiteral("Personen|Verwijderen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kAlleenPartner});
    dialogs.clear();
    f().lstvwPersonen->clearSelection();
    f().lstvwPersonen->topLevelItem(1)->setSelected(true);
    f().actie(QStringLiteral("Personen|Verwijderen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kPersoonVerwijderVraag});
    EXPECT_EQ(items(f().lstvwPersonen), QStringList{"J. Jansen"});
    EXPECT_TRUE(dossier().BSN2.getValue().isEmpty());

    f().actie(QStringLiteral("Personen|Nieuw"))->trigger();
    EXPECT_EQ(dossier().personenID.getCount(), 2) << "the partner stays, whatever the wizard did";

    f().actie(QStringLiteral("Woonsituatie|Verwijderen"))->trigger();
    EXPECT_EQ(items(f().lstvwWoonSituatie), QStringList{"Cliënt heeft geen woning"});
    f().actie(QStringLiteral("Klantprofiel|Verwijderen"))->trigger();
    EXPECT_EQ(items(f().lstvwKlantprofiel), QStringList{"Geen klantprofiel opgeven"});
    dialogs.clear();
    f().lstvwKlantprofiel->setCurrentItem(f().lstvwKlantprofiel->topLevelItem(0));
    f().actie(QStringLiteral("Klantprofiel|Openen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{kKlantprofielNietBeschikbaar});
}

TEST_F(DossierVensterTest, DocumentsAreListedNewestFirstRenamedWithTheirExtensionAndDroppedInAsCopies)
{
    open();
    const QString map = venster->DocumentenMap();
    ASSERT_TRUE(QDir().mkpath(map)); // as a document made on tab "Rapportage" does
    const std::pair<const char *, int> bestanden[] = {{"oud.pdf", 3600 * 48}, {"rapport.docx", 60}, {"midden.txt", 3600}};
    for (const auto &[naam, leeftijd] : bestanden) {
        QFile bestand(map + QLatin1Char('/') + QString::fromLatin1(naam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("x");
        bestand.flush();
        bestand.setFileTime(QDateTime::currentDateTime().addSecs(-leeftijd), QFileDevice::FileModificationTime);
    }
    f().pgcntrlMain->setCurrentIndex(2);
    EXPECT_EQ(items(f().lstvwBestanden), (QStringList{"rapport.docx", "midden.txt", "oud.pdf"}));
    EXPECT_FALSE(f().actie(QStringLiteral("tlbrDocumenten|Hernoemen"))->isEnabled());

    f().lstvwBestanden->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(f().actie(QStringLiteral("tlbrDocumenten|Hernoemen"))->isEnabled());
    QString invoer = QStringLiteral("nieuw");
    QStringList voorgesteld;
    ScopedFormRunnerT runner([&](QDialog &aDialog) {
        auto &vraag = static_cast<QInputDialog &>(aDialog);
        voorgesteld << vraag.textValue();
        // Its whole title beside the title bar's buttons, never "Hernoe…estand".
        EXPECT_EQ(vraag.windowTitle(), QStringLiteral("Hernoemen bestand"));
        EXPECT_GE(vraag.sizeHint().width(), InvoerVensterMinimumBreedte(vraag.fontMetrics(), vraag.windowTitle()));
        vraag.setTextValue(invoer);
        return int(QDialog::Accepted);
    });
    f().actie(QStringLiteral("Documenten|Hernoemen"))->trigger();
    EXPECT_EQ(voorgesteld, QStringList{QStringLiteral("rapport.docx")}) << "the current name is proposed";
    EXPECT_TRUE(QFile::exists(map + QStringLiteral("/nieuw.docx")));
    EXPECT_EQ(items(f().lstvwBestanden).size(), 3);

    // A name that would leave the folder is refused.
    invoer = QStringLiteral("../weg");
    f().lstvwBestanden->topLevelItem(0)->setSelected(true);
    f().actie(QStringLiteral("Documenten|Hernoemen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{DossierDocumentTeksten::kHernoemenMislukt});
    EXPECT_FALSE(QFile::exists(QFileInfo(map).path() + QStringLiteral("/weg.docx")));
    dialogs.clear();

    f().lstvwBestanden->selectAll();
    f().actie(QStringLiteral("Documenten|Hernoemen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{DossierDocumentTeksten::kEenTegelijk});
    dialogs.clear();

    // Dropped files: copied in, the one already there left alone.
    QTemporaryDir elders;
    const QString nieuw = elders.filePath(QStringLiteral("bijlage.pdf"));
    const QString dubbel = elders.filePath(QStringLiteral("oud.pdf"));
    for (const QString &pad : {nieuw, dubbel}) {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("nieuw");
    }
    venster->bestandenToevoegen({nieuw, dubbel, elders.path()});
    EXPECT_EQ(dialogs.texts(), (QStringList{DossierDocumentTeksten::kKopieMislukt.arg(dubbel),
                                            QStringLiteral("1 bestanden zijn aan het dossier toegevoegd.")}));
    EXPECT_TRUE(QFile::exists(nieuw)) << "copied, not moved";
    QFile oud(map + QStringLiteral("/oud.pdf"));
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    EXPECT_EQ(oud.readAll(), QByteArray("x")) << "never overwritten";
    EXPECT_EQ(items(f().lstvwBestanden).size(), 4);
}

// A dossier made, named and saved without a document leaves no folder in
// the output folder: the first file put in makes it, and the explorer opens
// it (made then, so there is something to open).
TEST_F(DossierVensterTest, ADossierWithoutDocumentsLeavesNoFolderUntilAFileIsPutIn)
{
    vulDossier(dossier(), false);
    open();
    const QString map = venster->DocumentenMap();
    f().pgcntrlMain->setCurrentIndex(2);
    f().actie(QStringLiteral("Documenten|Verversen"))->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "a folder not made yet is no fault to tell";
    EXPECT_TRUE(items(f().lstvwBestanden).isEmpty());
    f().edtDossierNaam->setText(QStringLiteral("Familie Jansen"));
    f().btnSave->click();
    f().memoDossierMotivatie->setPlainText(QStringLiteral("Eerste woning"));
    f().btnBewaren->click();
    EXPECT_EQ(dossier().DossierNaam.getValue(), QStringLiteral("Familie Jansen")) << "the name was saved";
    EXPECT_FALSE(QFileInfo::exists(map)) << "saving puts nothing in the folder";
    EXPECT_TRUE(QDir(rapporten.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    venster->bestandenToevoegen({});
    EXPECT_FALSE(QFileInfo::exists(map)) << "nothing to add makes no folder";

    QTemporaryDir elders;
    const QString bijlage = elders.filePath(QStringLiteral("bijlage.pdf"));
    {
        QFile bestand(bijlage);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("x");
    }
    venster->bestandenToevoegen({bijlage});
    EXPECT_TRUE(QFile::exists(map + QStringLiteral("/bijlage.pdf"))) << "the first file makes the folder";
    EXPECT_EQ(items(f().lstvwBestanden), QStringList{QStringLiteral("bijlage.pdf")});
}

// A document of a calculation where tab "Rapportage" puts it: the folder of
// the calculation's id.
QString maakDocument(const QString &aMap, const QString &aNaam)
{
    QDir().mkpath(aMap);
    const QString pad = QDir(aMap).filePath(aNaam);
    QFile bestand(pad);
    if (bestand.open(QIODevice::WriteOnly))
        bestand.write("x");
    return pad;
}

// The explorer opens the folder that holds the documents the tab lists
// (a calculation's own folder), never a folder made empty to be shown;
// where it cannot choose, or nothing can show the folder, it says so.
TEST_F(DossierVensterTest, TheExplorerOpensTheFolderThatHoldsTheDossiersDocuments)
{
    const QString a = berekening(QStringLiteral("Aankoop"));
    const QString b = berekening(QStringLiteral("Oversluiten"));
    koppel(a);
    koppel(b);
    open();
    QAction *verkenner = f().actie(QStringLiteral("Documenten|Verkenner openen"));
    verkenner->trigger();
    EXPECT_TRUE(geopendBestand.isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList{DossierDocumentTeksten::kNogGeenDocumenten});
    EXPECT_TRUE(QDir(rapporten.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "no folder is made just to show it";

    dialogs.clear();
    maakDocument(rapporten.filePath(a), QStringLiteral("adviesrapport.docx"));
    f().actie(QStringLiteral("Dossier|Verkenner openen"))->trigger();
    EXPECT_EQ(geopendBestand, QStringList{rapporten.filePath(a)}) << "the one folder with documents";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(venster->DocumentenMap())) << "the dossier's own folder stays unmade";

    geopendBestand.clear();
    const QString tweede = maakDocument(rapporten.filePath(b), QStringLiteral("vergelijking.docx"));
    f().pgcntrlMain->setCurrentIndex(2);
    f().actie(QStringLiteral("tlbrDocumenten|Verkenner"))->trigger();
    EXPECT_TRUE(geopendBestand.isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList{DossierDocumentTeksten::kKiesDocumentVoorMap.arg(2)});
    dialogs.clear();
    QTreeWidget &lijst = *f().lstvwBestanden;
    for (int i = 0; i < lijst.topLevelItemCount(); ++i)
        lijst.topLevelItem(i)->setSelected(lijst.topLevelItem(i)->text(0) == QStringLiteral("vergelijking.docx"));
    verkenner->trigger();
    EXPECT_EQ(geopendBestand, QStringList{QFileInfo(tweede).absolutePath()}) << "the selected document's folder";

    openLukt = false;
    verkenner->trigger();
    EXPECT_EQ(dialogs.texts(),
              QStringList{DossierDocumentTeksten::kMapNietGeopend.arg(QDir::toNativeSeparators(rapporten.filePath(b)))});
}

// A dossier key from an import that is no plain name gives the dossier no
// folder: nothing is written beside the output folder, or at the root as an
// empty folder's name would, and the adviser reads why.
TEST_F(DossierVensterTest, AKeyThatIsNoFolderNameTakesNoFileAndMakesNoComparison)
{
    const QString h1 = berekening(QStringLiteral("H1"));
    const QString h2 = berekening(QStringLiteral("H2"));
    koppel(h1);
    koppel(h2);
    dossier().DossierID.setValue(QStringLiteral("../buiten"));
    open();
    EXPECT_TRUE(venster->DocumentenMap().isEmpty());
    QTemporaryDir elders;
    const QString bijlage = maakDocument(elders.path(), QStringLiteral("bijlage.pdf"));
    venster->bestandenToevoegen({bijlage});
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(DossierDocumentTeksten::kGeenGeldigeMap.arg(QStringLiteral("../buiten"))))
        << dialogs.texts().first().toStdString();
    dialogs.clear();
    vink({0, 1});
    f().actie(QStringLiteral("tlbrHyp|Vergelijken"))->trigger();
    EXPECT_TRUE(vergelijker->vragen.isEmpty());
    EXPECT_EQ(dialogs.texts(),
              QStringList{kNietGegenereerd + DossierDocumentTeksten::kGeenGeldigeMap.arg(QStringLiteral("../buiten"))});
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(rapporten.path()).absolutePath() + QStringLiteral("/buiten")));
    EXPECT_TRUE(QDir(rapporten.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A document no program on this computer can show is not met with
// silence: the adviser reads so, with the folder where it is.
TEST_F(DossierVensterTest, ADocumentNoProgramCanShowIsExplainedWithItsFolder)
{
    const QString a = berekening(QStringLiteral("Aankoop"));
    koppel(a);
    const QString pad = maakDocument(rapporten.filePath(a), QStringLiteral("Persoonlijk Financieel Advies.pdf"));
    open();
    f().pgcntrlMain->setCurrentIndex(2);
    f().lstvwBestanden->topLevelItem(0)->setSelected(true);
    f().actie(QStringLiteral("Documenten|Openen"))->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "a desktop program took it";
    openLukt = false;
    f().actie(QStringLiteral("tlbrDocumenten|Openen"))->trigger();
    EXPECT_EQ(geopendBestand, (QStringList{pad, pad}));
    ASSERT_EQ(dialogs.texts(), QStringList{DossierDocumentTeksten::NietGeopendTekst(pad)});
    EXPECT_TRUE(dialogs.texts().first().contains(QDir::toNativeSeparators(rapporten.filePath(a))));
}

// On a laptop's screen the documents list shows the documents' whole names
// (the program names them after the date, the kind and the household) and
// their sizes in kilobytes under the caption "Grootte".
TEST_F(DossierVensterTest, TheDocumentsListShowsWholeNamesAndSizesOnALaptop)
{
    open();
    const QString naam = QStringLiteral("2026-12-30 Adviesrapport Mevr. A. de Boer en Dhr. G. de Boer.docx");
    ASSERT_TRUE(QDir().mkpath(venster->DocumentenMap()));
    QFile bestand(venster->DocumentenMap() + QLatin1Char('/') + naam);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(QByteArray(1339923, 'x'));
    bestand.close();
    f().resize(QSize(1366, 768).shrunkBy(QMargins(4, 30, 4, 4)));
    f().pgcntrlMain->setCurrentIndex(2);
    f().actie(QStringLiteral("tlbrDocumenten|Verversen"))->trigger();
    QApplication::processEvents();
    QTreeWidget &lijst = *f().lstvwBestanden;
    ASSERT_EQ(items(&lijst), QStringList{naam});
    EXPECT_EQ(lijst.headerItem()->text(2), QStringLiteral("Grootte"));
    EXPECT_EQ(lijst.topLevelItem(0)->text(2), QStringLiteral("1.309 kB"));
    EXPECT_EQ(page_layout::afgekapteCellen(lijst).join(QLatin1Char('|')).toStdString(), "");
    // A picture for whoever looks at it (TARVO_DOSSIER_SCREENSHOT).
    if (const QString file = qEnvironmentVariable("TARVO_DOSSIER_SCREENSHOT"); !file.isEmpty()) {
        EXPECT_TRUE(f().grab().save(file));
    }
}

TEST_F(DossierVensterTest, ACalculationShowsWhatItHasAndTheDocumentsMadeForIt)
{
    const QString a = berekening(QStringLiteral("Aankoop"), QString());
    const QString zonder = berekening(QString(), QString());
    koppel(a);
    koppel(zonder);
    // Tab "Rapportage" writes a calculation's documents to the folder of its id.
    ASSERT_TRUE(QDir().mkpath(rapporten.filePath(a)));
    QFile rapport(rapporten.filePath(a + QStringLiteral("/adviesrapport.docx")));
    ASSERT_TRUE(rapport.open(QIODevice::WriteOnly));
    rapport.write("x");
    rapport.close();
    open();

    const QStringList regels = items(f().lstvwHyp);
    ASSERT_EQ(regels.size(), 2);
    for (const QString &regel : regels) {
        EXPECT_FALSE(regel.startsWith(QStringLiteral(" - "))) << regel.toStdString();
        EXPECT_FALSE(regel.contains(QStringLiteral(" -  - "))) << regel.toStdString();
        EXPECT_FALSE(regel.endsWith(QStringLiteral(" - "))) << regel.toStdString();
    }
    EXPECT_TRUE(regels[0].startsWith(QStringLiteral("Aankoop")));
    f().lstvwHyp->setCurrentItem(f().lstvwHyp->topLevelItem(0));
    EXPECT_EQ(f().lblOmschrijving->text(), QStringLiteral("Aankoop"));

    f().pgcntrlMain->setCurrentIndex(2);
    EXPECT_EQ(items(f().lstvwBestanden), QStringList{QStringLiteral("adviesrapport.docx")});
    f().lstvwBestanden->topLevelItem(0)->setSelected(true);
    f().actie(QStringLiteral("Documenten|Openen"))->trigger();
    EXPECT_EQ(geopendBestand, QStringList{rapporten.filePath(a + QStringLiteral("/adviesrapport.docx"))});
}

TEST_F(DossierVensterTest, PrintingRefusesPrnFilesAndHandsTheRestToThePrinter)
{
    struct PrinterT : DocumentPrinterT
    {
        bool print(const QString &aPad) override
        {
            paden << QFileInfo(aPad).fileName();
            return true;
        }
        QStringList paden;
    };
    auto printer = std::make_shared<PrinterT>();
    open();
    DossierVensterServicesT s = services();
    s.printer = printer;
    ASSERT_TRUE(QDir().mkpath(venster->DocumentenMap()));
    for (const char *naam : {"a.prn", "b.pdf"}) {
        QFile bestand(venster->DocumentenMap() + QLatin1Char('/') + QString::fromLatin1(naam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    }
    auto *met = new DossierControllerT(storage, std::move(s)); // the registry owns it once shown
    met->Show();
    met->Form().pgcntrlMain->setCurrentIndex(2);
    met->Form().lstvwBestanden->selectAll();
    met->Form().actie(QStringLiteral("Documenten|Printen"))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{DossierDocumentTeksten::kPrnNiet});
    EXPECT_EQ(printer->paden, QStringList{QStringLiteral("b.pdf")});
}

TEST_F(DossierVensterTest, ANameChangedButNotSavedIsAskedForWhenClosing)
{
    vulDossier(dossier(), false);
    dossier().DossierNaam.setValue(QStringLiteral("Oud"));
    open();
    f().edtDossierNaam->setText(QStringLiteral("Nieuw"));
    EXPECT_TRUE(f().btnSave->isEnabled());
    dialogs.addAnswer(IDCANCEL);
    EXPECT_FALSE(f().close());
    EXPECT_EQ(dialogs.texts(), QStringList{kNaamNietBewaard});
    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(f().close());
    QCoreApplication::processEvents();
    EXPECT_EQ(registry.getControllers(), 0) << "unregistered and freed";
    auto gelezen = dossiers.personen().openDossier(dossier().DossierID.getValue());
    EXPECT_EQ(PersoonsDossiersT::dossier(*gelezen).DossierNaam.getValue(), QStringLiteral("Nieuw"));
}

TEST(DossierDocumenten, ANewNameKeepsTheExtensionAndNeverLeavesTheFolder)
{
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"rapport.docx", "nieuw", "nieuw.docx"},
        {"rapport.docx", "nieuw.docx", "nieuw.docx"},
        {"rapport.docx", "nieuw.pdf", "nieuw.docx"},
        {"notities", "nieuw.txt", "nieuw.txt"},
        {"rapport.docx", "../nieuw", ""},
        {"rapport.docx", "map/nieuw", ""},
        {"rapport.docx", "map\\nieuw", ""},
        {"rapport.docx", "  ", ""},
    };
    for (const auto &[oud, invoer, verwacht] : cases)
        EXPECT_EQ(DossierDocumentenT::nieuweNaam(QString::fromLatin1(oud), QString::fromLatin1(invoer)),
                  QString::fromLatin1(verwacht))
            << oud << " -> " << invoer;
}

} // namespace
