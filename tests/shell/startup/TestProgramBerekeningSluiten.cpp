// Closing the calculation window, by its door button or by the window's
// own close box, as the adviser does it: a calculation just made from the
// list asks whether to save it, a saved one whose page holds changes asks
// whether to keep those changes, each with Ja / Nee / Annuleren, and the
// answer does what the question says, in the list and in the dossier
// database.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/ModelDossierLijst.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/dossier/DossierVenster.h"
#include "ui/controls/TarvoShowMessage.h"

#include "tests/shell/startup/NieuwAdviesWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/VeldInvoer.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTreeWidget>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

// A namespace of its own: the test files are compiled in batches.
namespace berekening_sluiten {

const QString kVraagNieuw = QStringLiteral("Deze nieuwe berekening is nog niet opgeslagen.");
const QString kVraagWijzigingen = QStringLiteral("De wijzigingen op deze pagina zijn nog niet opgeslagen.");
const QString kVerlorenGaan = QStringLiteral("verloren gaan");

enum class SluitenT { Deurknop, Venster };

const char *naam(int anAntwoord)
{
    return anAntwoord == IDYES ? "Ja" : anAntwoord == IDNO ? "Nee" : "Annuleren";
}

class ProgramBerekeningSluiten : public ProgramWizardTest
{
protected:
    ProgramBerekeningSluiten() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    // The adviser closes the window, the one question answered.
    void sluit(SluitenT aHoe, int anAntwoord)
    {
        dialogs.clear();
        dialogs.addAnswer(anAntwoord);
        if (aHoe == SluitenT::Deurknop)
            wizard->View()->CloseButton()->click();
        else
            wizard->View()->close();
        run();
        for (int i = 0; i < 200 && wizard; ++i)
            QTest::qWait(5);
    }
    // The one question the close asked, with its three buttons.
    QString vraag() const
    {
        EXPECT_GE(dialogs.count(), 1);
        if (dialogs.count() < 1)
            return {};
        EXPECT_EQ(dialogs.requests().at(0).flags & 0xF, MB_YESNO_CANCEL) << "Ja, Nee and Annuleren";
        return dialogs.requests().at(0).text;
    }

    // The rows of the list as it shows them now, and after "Beeld vernieuwen".
    int rijen() { return browse->model().rowCount(); }
    int rijenNaVernieuwen()
    {
        QAction *vernieuwen = browse->form()->action(kToolbar, QStringLiteral("Beeld vernieuwen"));
        auto *knop = vernieuwen ? qobject_cast<QToolButton *>(browse->form()->toolBar()->widgetForAction(vernieuwen))
                                : nullptr;
        EXPECT_TRUE(knop && knop->isEnabled());
        if (knop)
            QTest::mouseClick(knop, Qt::LeftButton);
        return browse->model().rowCount();
    }

    struct OpgeslagenT
    {
        int berekeningen = 0;
        QString omschrijving; // of the first calculation
        QString laatsteOmschrijving;
        int laatsteSoort = -1; // the last calculation's kind of advice; -1 none chosen
    };
    // The dossier as the dossier database holds it; none when it is not there.
    static std::optional<OpgeslagenT> opgeslagen(const QString &anId)
    {
        HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
        auto identifier = db.store().findStorageIdentifier(anId);
        if (!identifier)
            return std::nullopt;
        auto storage = db.openStorage(identifier.get(), true);
        auto *dossier = storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
        if (!dossier)
            return std::nullopt;
        OpgeslagenT result;
        result.berekeningen = dossier->Scenarios.getCount();
        if (result.berekeningen > 0) {
            result.omschrijving = dossier->Scenarios.getHypotheekBerekening(0).Omschrijving.getValue();
            const HypotheekBerekeningItemDataT &laatste =
                dossier->Scenarios.getHypotheekBerekening(result.berekeningen - 1);
            result.laatsteOmschrijving = laatste.Omschrijving.getValue();
            result.laatsteSoort = laatste.SoortScenario.isNull() ? -1 : int(laatste.SoortScenario.getValue());
        }
        return result;
    }
};

// --- a new calculation ----------------------------------------------------------

struct NieuwGevalT
{
    SluitenT hoe;
    int antwoord;
};

class NieuweBerekeningSluiten : public ProgramBerekeningSluiten,
                                public ::testing::WithParamInterface<NieuwGevalT>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startZonderDossier());
        ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
        id = wizard->GetDossierData()->HypotheekId.getValue();
        ASSERT_FALSE(id.isEmpty());
        ASSERT_TRUE(opgeslagen(id)) << "stored at once, so that the window holds its lock";
    }
    QString id;
};

// Opened and closed at once: Ja keeps it, Nee leaves no record behind (in
// the list as in the database), Annuleren stays in the window.
TEST_P(NieuweBerekeningSluiten, OpenedAndClosedAtOnce)
{
    const NieuwGevalT g = GetParam();
    sluit(g.hoe, g.antwoord);
    const QString tekst = vraag();
    EXPECT_EQ(dialogs.count(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.startsWith(kVraagNieuw)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Wilt u de berekening opslaan?"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(kVerlorenGaan)) << tekst.toStdString();
    switch (g.antwoord) {
    case IDYES:
        EXPECT_FALSE(wizard) << "closed";
        EXPECT_TRUE(opgeslagen(id));
        EXPECT_EQ(rijenNaVernieuwen(), 1);
        break;
    case IDNO:
        EXPECT_FALSE(wizard) << "closed";
        EXPECT_EQ(rijen(), 0) << "the list reads itself again: no empty row";
        EXPECT_FALSE(opgeslagen(id)) << "nothing kept";
        EXPECT_EQ(rijenNaVernieuwen(), 0);
        break;
    default:
        ASSERT_TRUE(wizard) << "still open";
        EXPECT_TRUE(wizard->View()->isVisible());
        EXPECT_TRUE(opgeslagen(id));
        EXPECT_EQ(rijen(), 1);
        // And the window still closes afterwards.
        sluit(g.hoe, IDNO);
        EXPECT_FALSE(wizard);
        EXPECT_FALSE(opgeslagen(id));
        break;
    }
}

// The adviser made the advice item on the main page and typed its
// description on the dashboard, and closes there: still a calculation
// nothing of which she saved. Ja stores the page as "Volgende" does: this
// one, of a household not entered yet, says what is missing and the window
// stays on it (the calculation is not removed). Nee keeps nothing, Annuleren
// keeps the text on the page.
TEST_P(NieuweBerekeningSluiten, WithADescriptionTypedOnTheDashboard)
{
    const NieuwGevalT g = GetParam();
    const QString omschrijving = QStringLiteral("Eerste woning Zwolle");
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, omschrijving));
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr);
    ASSERT_TRUE(dashboard->Modified());
    sluit(g.hoe, g.antwoord);
    const QString tekst = vraag();
    EXPECT_TRUE(tekst.startsWith(kVraagNieuw)) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(kVerlorenGaan)) << tekst.toStdString();
    switch (g.antwoord) {
    case IDYES:
        ASSERT_TRUE(wizard) << "a page that does not validate keeps the window open";
        EXPECT_EQ(page<InventarisatiePageControllerT>(), dashboard);
        ASSERT_EQ(dialogs.count(), 2) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.requests().at(1).text.startsWith(QStringLiteral("Er moet nog worden opgegeven")))
            << "the page says what is missing";
        EXPECT_TRUE(opgeslagen(id)) << "nothing removed";
        EXPECT_EQ(dashboard->Plane().edtOmschrijving->GetText(), omschrijving);
        break;
    case IDNO:
        EXPECT_FALSE(wizard) << "closed";
        EXPECT_FALSE(opgeslagen(id)) << "nothing kept, the advice item and its description neither";
        EXPECT_EQ(rijen(), 0);
        break;
    default:
        ASSERT_TRUE(wizard) << "still open";
        ASSERT_EQ(page<InventarisatiePageControllerT>(), dashboard);
        EXPECT_EQ(dashboard->Plane().edtOmschrijving->GetText(), omschrijving);
        EXPECT_EQ(rijen(), 1);
        break;
    }
}

std::string nieuwNaam(const ::testing::TestParamInfo<NieuwGevalT> &anInfo)
{
    return std::string(anInfo.param.hoe == SluitenT::Deurknop ? "Deur" : "Venster") + naam(anInfo.param.antwoord);
}

INSTANTIATE_TEST_SUITE_P(Antwoorden, NieuweBerekeningSluiten,
                         ::testing::Values(NieuwGevalT{SluitenT::Deurknop, IDYES}, NieuwGevalT{SluitenT::Deurknop, IDNO},
                                           NieuwGevalT{SluitenT::Deurknop, IDCANCEL},
                                           NieuwGevalT{SluitenT::Venster, IDYES}, NieuwGevalT{SluitenT::Venster, IDNO},
                                           NieuwGevalT{SluitenT::Venster, IDCANCEL}),
                         nieuwNaam);

// --- a saved calculation --------------------------------------------------------

const QString kBewaard = QStringLiteral("Aankoop Dorpsstraat 21");
const QString kGetypt = QStringLiteral("Aankoop Kerkstraat 3");

class OpgeslagenBerekeningSluiten : public ProgramBerekeningSluiten,
                                    public ::testing::WithParamInterface<NieuwGevalT>
{
protected:
    void SetUp() override
    {
        startMetDossier(QStringLiteral("Dossier Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &aDossier) {
            // Living in (0): the household is complete enough for the page to be stored.
            auto &item = vulDossierJansen(aDossier, 0, kBewaard);
            item.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
        });
        id = browse->model().keyAt(0);
        ASSERT_NO_FATAL_FAILURE(openFromBrowse());
        ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kAdviesItem));
        dialogs.clear();
    }
    QString id;
};

// Nothing changed on the page: the window closes after the usual question,
// without the three choices.
TEST_F(ProgramBerekeningSluiten, ASavedCalculationWithoutChangesAsksTheUsualQuestion)
{
    startMetDossier(QStringLiteral("Dossier Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &aDossier) {
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.addNew());
        aDossier.initAdvies(item);
        item.Omschrijving.setValue(kBewaard);
    });
    const QString id = browse->model().keyAt(0);
    ASSERT_NO_FATAL_FAILURE(openFromBrowse());
    sluit(SluitenT::Deurknop, IDYES);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).flags & 0xF, MB_YESNO);
    EXPECT_EQ(dialogs.requests().at(0).text.trimmed(), QStringLiteral("Weet u zeker dat u deze analyse wilt afsluiten?"));
    EXPECT_FALSE(wizard);
    EXPECT_TRUE(opgeslagen(id));
    EXPECT_EQ(rijenNaVernieuwen(), 1);
}

// A description typed over the saved one and the window closed on its page:
// Ja saves it, Nee keeps the saved one (and the calculation), Annuleren
// stays with the typed text.
TEST_P(OpgeslagenBerekeningSluiten, ChangesOnThePage)
{
    const NieuwGevalT g = GetParam();
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dashboard->Plane().edtOmschrijving->GetText(), kBewaard);
    veld_invoer::typ(*dashboard->Plane().edtOmschrijving, kGetypt);
    ASSERT_TRUE(dashboard->Modified());
    sluit(g.hoe, g.antwoord);
    const QString tekst = vraag();
    EXPECT_EQ(dialogs.count(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tekst.startsWith(kVraagWijzigingen)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Wilt u deze wijzigingen opslaan?"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(kVerlorenGaan)) << tekst.toStdString();
    const auto bewaard = opgeslagen(id);
    ASSERT_TRUE(bewaard) << "a saved calculation is never removed by closing";
    ASSERT_EQ(bewaard->berekeningen, 1);
    switch (g.antwoord) {
    case IDYES:
        EXPECT_FALSE(wizard) << "closed: " << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(bewaard->omschrijving, kGetypt);
        break;
    case IDNO:
        EXPECT_FALSE(wizard) << "closed";
        EXPECT_EQ(bewaard->omschrijving, kBewaard) << "the typed text is not kept";
        break;
    default:
        ASSERT_TRUE(wizard) << "still open";
        ASSERT_EQ(page<InventarisatiePageControllerT>(), dashboard);
        EXPECT_EQ(dashboard->Plane().edtOmschrijving->GetText(), kGetypt);
        EXPECT_EQ(bewaard->omschrijving, kBewaard);
        break;
    }
    EXPECT_EQ(rijenNaVernieuwen(), 1);
}

INSTANTIATE_TEST_SUITE_P(Antwoorden, OpgeslagenBerekeningSluiten,
                         ::testing::Values(NieuwGevalT{SluitenT::Deurknop, IDYES}, NieuwGevalT{SluitenT::Deurknop, IDNO},
                                           NieuwGevalT{SluitenT::Deurknop, IDCANCEL},
                                           NieuwGevalT{SluitenT::Venster, IDYES}, NieuwGevalT{SluitenT::Venster, IDNO},
                                           NieuwGevalT{SluitenT::Venster, IDCANCEL}),
                         nieuwNaam);

// --- a new advice item made with the main page's calculator icon ----------------

// A saved calculation opened from the list, the calculator icon ("Nieuwe
// hypotheekberekening") pressed on its main page: the new advice item is a
// new calculation as well, until a page of it is kept. Closing on its
// dashboard asks the new calculation's question; Nee leaves the dossier as
// it was (the item that the main page stored at once goes again), Ja keeps
// the item with the kind the dashboard shows and the typed description.
TEST_P(OpgeslagenBerekeningSluiten, ANewAdviceItemMadeWithTheCalculatorIcon)
{
    const NieuwGevalT g = GetParam();
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, kGetypt));
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr);
    ASSERT_EQ(dashboard->GekozenKnop(), QStringLiteral("btnBestaandeBouw")) << "what the page shows";
    ASSERT_EQ(opgeslagen(id)->berekeningen, 2) << "the main page stored the new item at once";
    sluit(g.hoe, g.antwoord);
    const QString tekst = vraag();
    EXPECT_TRUE(tekst.startsWith(kVraagNieuw)) << tekst.toStdString();
    const auto bewaard = opgeslagen(id);
    ASSERT_TRUE(bewaard) << "the saved calculation is never removed";
    EXPECT_EQ(bewaard->omschrijving, kBewaard);
    switch (g.antwoord) {
    case IDYES:
        EXPECT_FALSE(wizard) << "closed: " << dialogs.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(bewaard->berekeningen, 2);
        EXPECT_EQ(bewaard->laatsteOmschrijving, kGetypt);
        EXPECT_EQ(bewaard->laatsteSoort, int(ssAankoopBestaandeBouw)) << "the kind the dashboard showed";
        break;
    case IDNO:
        EXPECT_FALSE(wizard) << "closed";
        EXPECT_EQ(bewaard->berekeningen, 1) << "nothing of the new item kept";
        break;
    default:
        ASSERT_TRUE(wizard) << "still open";
        EXPECT_EQ(page<InventarisatiePageControllerT>(), dashboard);
        EXPECT_EQ(bewaard->berekeningen, 2);
        break;
    }
    EXPECT_EQ(rijenNaVernieuwen(), 1);
}

// --- a new calculation made in the dossier window --------------------------------

// The person dossier of Eva Jansen, renting, with one calculation; its
// window opened from that calculation's row of the list. The window's
// "Nieuwe berekening" makes a calculation of the dossier's household and
// opens it; the adviser presses the calculator icon, types the description
// on the dashboard and closes. Closing asks as for a calculation made from
// the list: Nee keeps nothing of it and the dossier window lists only the
// first calculation again, Ja lists the new one with its own description and
// the kind of advice its dashboard shows.
class DossierVensterNieuweBerekeningSluiten : public ProgramBerekeningSluiten,
                                             public ::testing::WithParamInterface<NieuwGevalT>
{
protected:
    void SetUp() override
    {
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
        QString eerste;
        ASSERT_NO_FATAL_FAILURE(startMetDossier(kBewaard, QStringLiteral("Jansen"), [&eerste](NewDossierDataT &aDossier) {
            eerste = aDossier.HypotheekId.getValue();
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.addNew());
            aDossier.initAdvies(item);
            item.Omschrijving.setValue(kBewaard);
            item.SoortScenario.setValue(ssAankoopBestaandeBouw);
        }));
        DossierDatabaseT personen(HypotheekDatabaseT::getInstance());
        auto storage = personen.newDossier();
        auto &d = static_cast<DossierDataT &>(*storage->getObject());
        d.KantoorID.setValue(EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
        auto &client = d.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.Achternaam.setValue(QStringLiteral("Jansen"));
        client.Voornaam.setValue(QStringLiteral("Eva"));
        client.Geslacht.setValue(1);
        client.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        d.HuidigWoonSituID.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
        d.HuidigWoonSituID.getObject().HuidigeWoonsituatie.Huur.Huur.setValue(875.0);
        d.HypArrayID.addNew().HypID.setValue(eerste);
        d.updateSummary();
        DossierDataT::saveOpened(*storage);

        TbrowseForm &form = *browse->form();
        form.pageController()->setCurrentIndex(form.listTabIndex());
        form.selectRow(0);
        form.action(kPopup, QStringLiteral("Open dossier"))->trigger();
        QApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<TfrmDossier *>(w); v && v->isVisible())
                venster = v;
        ASSERT_NE(venster, nullptr);
        const QStringList eerst = regels();
        ASSERT_EQ(eerst.size(), 1);
        eersteRegel = eerst.first();
        ASSERT_TRUE(eersteRegel.startsWith(kBewaard)) << eersteRegel.toStdString();
        dialogs.clear();
        venster->actie(QStringLiteral("tlbrHyp|Nieuwe berekening"))->trigger();
        wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
        ASSERT_TRUE(wizard) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        run();
        id = wizard->GetDossierData()->HypotheekId.getValue();
        ASSERT_NE(id, eerste);
        ASSERT_TRUE(opgeslagen(id));
    }
    // The dossier window's rows of calculations, after its "Verversen".
    QStringList regels()
    {
        venster->actie(QStringLiteral("tlbrHyp|Verversen"))->trigger();
        QStringList uit;
        for (int i = 0; i < venster->lstvwHyp->topLevelItemCount(); ++i)
            uit << venster->lstvwHyp->topLevelItem(i)->text(0);
        return uit;
    }

    QPointer<TfrmDossier> venster;
    QString eersteRegel;
    QString id;
};

TEST_P(DossierVensterNieuweBerekeningSluiten, ClosedOnTheDashboardOfItsFirstAdvice)
{
    const NieuwGevalT g = GetParam();
    const QString omschrijving = QStringLiteral("Eerste woning Zwolle");
    ASSERT_NO_FATAL_FAILURE(nieuw_advies::naarDashboard(*this, omschrijving));
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr);
    ASSERT_EQ(dashboard->GekozenKnop(), QStringLiteral("btnBestaandeBouw")) << "what the page shows";
    sluit(g.hoe, g.antwoord);
    const QString tekst = vraag();
    EXPECT_TRUE(tekst.startsWith(kVraagNieuw)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Wilt u de berekening opslaan?"))) << tekst.toStdString();
    ASSERT_TRUE(venster);
    switch (g.antwoord) {
    case IDYES: {
        EXPECT_FALSE(wizard) << "closed: " << dialogs.texts().join(QLatin1Char('|')).toStdString();
        const auto bewaard = opgeslagen(id);
        ASSERT_TRUE(bewaard);
        EXPECT_EQ(bewaard->laatsteOmschrijving, omschrijving);
        EXPECT_EQ(bewaard->laatsteSoort, int(ssAankoopBestaandeBouw));
        EXPECT_EQ(regels().join(QLatin1Char('|')),
                  eersteRegel + QStringLiteral("|") + omschrijving + QStringLiteral(" - Aankoop bestaande bouw"))
            << "its own description and kind";
        break;
    }
    case IDNO:
        EXPECT_FALSE(wizard) << "closed";
        EXPECT_FALSE(opgeslagen(id)) << "nothing kept";
        EXPECT_EQ(regels().join(QLatin1Char('|')), eersteRegel) << "no empty row";
        break;
    default:
        ASSERT_TRUE(wizard) << "still open";
        EXPECT_EQ(page<InventarisatiePageControllerT>(), dashboard);
        EXPECT_TRUE(opgeslagen(id));
        // And the window still closes afterwards, keeping nothing.
        sluit(g.hoe, IDNO);
        EXPECT_FALSE(wizard);
        EXPECT_FALSE(opgeslagen(id));
        EXPECT_EQ(regels().join(QLatin1Char('|')), eersteRegel);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Antwoorden, DossierVensterNieuweBerekeningSluiten,
                         ::testing::Values(NieuwGevalT{SluitenT::Deurknop, IDYES}, NieuwGevalT{SluitenT::Deurknop, IDNO},
                                           NieuwGevalT{SluitenT::Deurknop, IDCANCEL},
                                           NieuwGevalT{SluitenT::Venster, IDNO}),
                         nieuwNaam);

} // namespace berekening_sluiten
