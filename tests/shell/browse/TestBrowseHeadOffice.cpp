// The browse window's head-office and intermediary menus: the acceptant
// check, assigning an acceptant under the calculation's lock, the frames of
// the role commands, fetching documents, the snapshot, the periodic check
// kept with "AutoPollFlag", the view switch and the history dialog.

#include "tests/shell/browse/HeadOfficeTestSupport.h"

#include "shell/browse/BrowseDialogs.h"
#include "shell/browse/BrowseForm.h"
#include "shell/open/AanvraagToewijzen.h"
#include "ui/controls/FormRunner.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace head_office_test;

namespace {

const QString kMeldOfferte = QStringLiteral("Meld Offerte gereed...");

class HeadOfficeTest : public HeadOfficeBrowseTest
{
};

// ---- the acceptant ----------------------------------------------------------------------------

TEST_P(HeadOfficeTest, OnlyTheAcceptantInAnyCaseMayReport)
{
    const struct
    {
        const char *acceptant;
        const char *gebruiker;
        bool mag;
        QString melding;
    } cases[] = {
        {"JAN", "jan", true, {}},
        {"jan", "Jan", true, {}},
        {"piet", "jan", false, QStringLiteral("Deze actie is alleen mogelijk voor de acceptant (piet).")},
        {"", "jan", false, QStringLiteral("Deze actie is alleen mogelijk indien er een acceptant is toegewezen.")},
    };
    for (const auto &c : cases) {
        gebruiker = QString::fromLatin1(c.gebruiker);
        hk.calls.clear();
        dialogs.clear();
        const QString id = bewaar([&](NewDossierDataT &d) { d.HKAcceptantHK.setValue(QString::fromLatin1(c.acceptant)); });
        make();
        kiesRij(id);
        item(kHK, kMeldOfferte)->trigger();
        EXPECT_EQ(hk.calls, c.mag ? QStringList{QStringLiteral("MeldOfferteGereed ") + id} : QStringList())
            << c.acceptant << "/" << c.gebruiker;
        EXPECT_EQ(dialogs.texts(), c.mag ? QStringList() : QStringList{c.melding}) << c.acceptant;
    }
}

TEST_P(HeadOfficeTest, TheHeadOfficeReportsShowTheirFailureAsItIsAndRefresh)
{
    const QString id = bewaar([](NewDossierDataT &d) { d.HKAcceptantHK.setValue(QStringLiteral("jan")); });
    make();
    kiesRij(id);
    hk.failure = [] { throw ETarvoError(QStringLiteral("Server niet bereikbaar")); };
    for (const char *caption : {"Meld Afwijzen...", "Meld Aanvraag Aangepast...", "Documenten naar Tussenpersoon..."}) {
        dialogs.clear();
        item(kHK, QString::fromLatin1(caption))->trigger();
        ASSERT_EQ(dialogs.count(), 1) << caption;
        EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Server niet bereikbaar")) << "plain frame";
        EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Mededeling"));
    }
    EXPECT_EQ(hk.calls.size(), 3);
    EXPECT_EQ(controller->getSelectedKey(), id) << "the refresh keeps the row";
}

TEST_P(HeadOfficeTest, AnAssignmentWritesItsHistoryEntryAndLeavesNoLock)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        d.TPAcceptantHK.setValue(QStringLiteral("adviseur-tp"));
        d.HKStatusHK.setValue(1);
    });
    make();
    kiesRij(id);
    QStringList kandidaten;
    QString voorgekozen;
    {
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto &form = static_cast<TfrmAanvraagToewijzen &>(aForm);
            for (int i = 0; i < form.cmbxAcceptant()->count(); ++i)
                kandidaten << form.cmbxAcceptant()->itemText(i);
            voorgekozen = form.cmbxAcceptant()->currentText();
            EXPECT_EQ(form.lblAanvrager()->text(), QStringLiteral("de Vries"));
            form.cmbxAcceptant()->setCurrentIndex(2);
            return int(QDialog::Accepted);
        });
        item(kHK, QStringLiteral("Wijs aanvraag toe aan acceptant..."))->trigger();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmAanvraagToewijzen")});
    }
    EXPECT_EQ(kandidaten, (QStringList{QStringLiteral("piet"), QStringLiteral("JAN"), QStringLiteral("kees")}));
    EXPECT_EQ(voorgekozen, QStringLiteral("JAN")) << "the logged-in user while nobody is assigned";
    auto opnieuw = lees(id);
    ASSERT_NE(opnieuw, nullptr) << "not left locked";
    NewDossierDataT &d = dossier(*opnieuw);
    EXPECT_EQ(d.HKAcceptantHK.getValue(), QStringLiteral("kees"));
    EXPECT_DOUBLE_EQ(d.HKTPStatusDatumHK.getValue(), 46100.5);
    ASSERT_EQ(d.HistoryHK.getCount(), 1);
    auto &entry = static_cast<NewDossierHistoryDataT &>(d.HistoryHK.getHistories(0));
    EXPECT_EQ(entry.Info.getValue(), QStringLiteral("Acceptant toegewezen"));
    EXPECT_EQ(entry.HKAcceptant.getValue(), QStringLiteral("kees"));
    EXPECT_EQ(int(d.HKStatusHK.getValue()), 1) << "the status is the head office's own step";
    EXPECT_EQ(lockedBy(id), QString()) << "no lock left behind";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_P(HeadOfficeTest, AnAssignmentIsRefusedWhereItMayNotBeMade)
{
    // Not from an intermediary.
    const QString eigen = bewaar();
    make();
    kiesRij(eigen);
    ScopedFormRunnerT runner([](QDialog &aForm) {
        static_cast<TfrmAanvraagToewijzen &>(aForm).cmbxAcceptant()->setCurrentIndex(0);
        return int(QDialog::Accepted);
    });
    item(kHK, QStringLiteral("Wijs aanvraag toe aan acceptant..."))->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{HeadOfficeTeksten::kNietVanTussenpersoon});
    EXPECT_TRUE(runner.shown().isEmpty());

    // No administrator.
    const QString vanTP = bewaar([](NewDossierDataT &d) { d.TPAcceptantHK.setValue(QStringLiteral("adviseur-tp")); });
    beheerder = false;
    make();
    kiesRij(vanTP);
    dialogs.clear();
    controller->assignAcceptant();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Voor deze actie zijn beheerdersrechten vereist.")});
    EXPECT_TRUE(runner.shown().isEmpty());
    EXPECT_EQ(dossier(*lees(vanTP)).HistoryHK.getCount(), 0);
}

TEST_P(HeadOfficeTest, AnAssignmentWaitsForTheAdviserWhoHoldsTheCalculation)
{
    const QString id = bewaar([](NewDossierDataT &d) { d.TPAcceptantHK.setValue(QStringLiteral("adviseur-tp")); });
    make();
    kiesRij(id);
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        // Meanwhile another adviser opened it.
        vergrendel(id, QStringLiteral("Anna"));
        static_cast<TfrmAanvraagToewijzen &>(aForm).cmbxAcceptant()->setCurrentIndex(0);
        return int(QDialog::Accepted);
    });
    controller->assignAcceptant();
    EXPECT_EQ(lockedBy(id), QStringLiteral("Anna")) << "her lock stays hers";
    fDb->unlock(id);
    EXPECT_EQ(dossier(*lees(id)).HistoryHK.getCount(), 0) << "nothing written under her lock";
    EXPECT_EQ(dossier(*lees(id)).HKAcceptantHK.getValue(), QString());
}

// ---- accompanying information, documents and the snapshot ------------------------------------

TEST_P(HeadOfficeTest, TheAccompanyingInformationIsTheLastItemsInfo)
{
    const QString leeg = bewaar();
    const QString met = bewaar([](NewDossierDataT &d) {
        for (const char *info : {"eerste", "Graag de loonstrook meesturen"}) {
            auto &item = static_cast<NewDossierHistoryDataT &>(d.HistoryHK.addNew());
            item.Info.setValue(QString::fromLatin1(info));
        }
    });
    make();
    kiesRij(leeg);
    item(kHK, QStringLiteral("Toon Begeleidende Informatie"))->trigger();
    kiesRij(met);
    item(kHK, QStringLiteral("Toon Begeleidende Informatie"))->trigger();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("Geen begeleidende informatie gevonden."),
                           QStringLiteral("Meegestuurde begeleidende informatie bij laatste statuswijziging: Graag de "
                                          "loonstrook meesturen")}));
}

TEST_P(HeadOfficeTest, DocumentsAreFetchedInListOrderAfterYes)
{
    const QString id = bewaar();
    make();
    kiesRij(id);
    QAction *ophalen = item(kTP, QStringLiteral("Documenten van Hoofdkantoor..."));

    tp.documents.clear();
    ophalen->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Er zijn geen documenten op het hoofdkantoor aanwezig voor deze aanvraag.")});

    tp.documents = QStringLiteral("taxatie, deel 1.pdf####offerte.pdf");
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    ophalen->trigger();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text,
              QStringLiteral("Documenten op het hoofdkantoor voor deze aanvraag zijn: \r\n\r\ntaxatie, deel 1.pdf\r\n"
                             "offerte.pdf\r\n\r\nWilt u deze documenten ophalen?"));
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Bevestiging"));
    EXPECT_FALSE(tp.calls.contains(QStringLiteral("GetDocument ") + id + QStringLiteral(" offerte.pdf")));

    dialogs.clear();
    dialogs.addAnswer(IDYES);
    tp.calls.clear();
    ophalen->trigger();
    EXPECT_EQ(tp.calls, (QStringList{QStringLiteral("ListDocuments ") + id,
                                     QStringLiteral("GetDocument ") + id + QStringLiteral(" taxatie, deel 1.pdf"),
                                     QStringLiteral("GetDocument ") + id + QStringLiteral(" offerte.pdf")}));

    tp.failure = [] { throw TPExceptionT(QStringLiteral("Geen verbinding met het hoofdkantoor")); };
    dialogs.clear();
    ophalen->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Geen verbinding met het hoofdkantoor")});
}

TEST_P(HeadOfficeTest, ASnapshotAsksTheInformationAndKeepsTheCalculation)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        d.TPStatusTP.setValue(1);
        d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Zandbergen"));
    });
    make();
    kiesRij(id);
    item(kTP, QStringLiteral("Momentopname van gegevens maken..."))->trigger();
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("Maak Snapshot")});
    auto opnieuw = lees(id);
    ASSERT_NE(opnieuw, nullptr) << "not left locked";
    ASSERT_EQ(dossier(*opnieuw).HistoryTP.getCount(), 1);
    auto &entry = static_cast<NewDossierHistoryDataT &>(dossier(*opnieuw).HistoryTP.getHistories(0));
    EXPECT_EQ(entry.Info.getValue(), QStringLiteral("Snapshot voor de acceptant"));
    EXPECT_EQ(entry.TPStatus.getDisplayName(), QStringLiteral("Verstuurd"));
    EXPECT_DOUBLE_EQ(entry.Datum.getValue(), 46100.5);
    EXPECT_EQ(entry.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam
                  .getValue(),
              QStringLiteral("Zandbergen"))
        << "the calculation as it was";
    EXPECT_EQ(lockedBy(id), QString());

    antwoord.reset();
    item(kTP, QStringLiteral("Momentopname van gegevens maken..."))->trigger();
    EXPECT_EQ(dossier(*lees(id)).HistoryTP.getCount(), 1) << "cancelled: nothing added";
}

// ---- the periodic check and the offer process --------------------------------------------------

TEST_P(HeadOfficeTest, ThePeriodicCheckFollowsItsCheckMarkAndAutoPollFlag)
{
    make();
    EXPECT_FALSE(controller->isPolling()) << "no flag: off";
    QAction *periodiek = item(kTP, QStringLiteral("Controle hoofdkantoor (periodiek)"));
    QAction *eenmalig = item(kTP, QStringLiteral("Controle hoofdkantoor (eenmalig)"));
    EXPECT_TRUE(eenmalig->isEnabled());
    periodiek->trigger();
    EXPECT_TRUE(periodiek->isChecked());
    EXPECT_TRUE(tp.polling);
    EXPECT_FALSE(eenmalig->isEnabled()) << "no single check while the periodic one runs";
    EXPECT_EQ(controller->readAutoPollFlag(), true);
    EXPECT_EQ(fSettings->readBool(BrowseSettingsT::productKey() + QStringLiteral("/TP"), QStringLiteral("AutoPollFlag")),
              true);

    // A new window starts the check the adviser left on.
    controller.reset();
    tp.calls.clear();
    make();
    EXPECT_TRUE(controller->isPolling());
    EXPECT_TRUE(item(kTP, QStringLiteral("Controle hoofdkantoor (periodiek)"))->isChecked());
    EXPECT_TRUE(tp.calls.contains(QStringLiteral("StartPolling")));
    item(kTP, QStringLiteral("Controle hoofdkantoor (periodiek)"))->trigger();
    EXPECT_FALSE(tp.polling);
    EXPECT_TRUE(tp.calls.contains(QStringLiteral("PausePollingIfRunning"))) << "switched off: paused, not ended";
    EXPECT_FALSE(tp.calls.contains(QStringLiteral("StopPolling")));
    EXPECT_TRUE(item(kTP, QStringLiteral("Controle hoofdkantoor (eenmalig)"))->isEnabled());
    EXPECT_EQ(controller->readAutoPollFlag(), false);

    // Closing the window ends the poll thread.
    item(kTP, QStringLiteral("Controle hoofdkantoor (periodiek)"))->trigger();
    tp.calls.clear();
    controller->form()->close();
    EXPECT_TRUE(tp.calls.contains(QStringLiteral("StopPolling")));
    EXPECT_FALSE(tp.polling);
}

TEST_P(HeadOfficeTest, TheOfferProcessRunsWithThePeriodicCheckAndLeavesItAsItWas)
{
    const QString id = bewaar();
    make();
    kiesRij(id);
    QAction *traject = item(kTP, QStringLiteral("Offertetraject..."));

    // Off: on while the process runs, off again afterwards, the flag off.
    traject->trigger();
    EXPECT_EQ(tp.pollingDuringOffer, QList<bool>{true});
    EXPECT_FALSE(controller->isPolling());
    EXPECT_FALSE(tp.polling);
    EXPECT_EQ(controller->readAutoPollFlag(), false);

    // Already on: left on, the flag unchanged.
    controller->togglePeriodicPolling();
    tp.calls.clear();
    traject->trigger();
    EXPECT_EQ(tp.pollingDuringOffer, (QList<bool>{true, true}));
    EXPECT_TRUE(controller->isPolling());
    EXPECT_TRUE(tp.polling);
    EXPECT_FALSE(tp.calls.contains(QStringLiteral("PausePollingIfRunning")));
    EXPECT_EQ(controller->readAutoPollFlag(), true);
    controller->togglePeriodicPolling();

    // A failure of the process: the head office's words, the check off again.
    tp.failure = [] { throw ETarvoError(QStringLiteral("time-out")); };
    dialogs.clear();
    traject->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het hoofdkantoor retourneert de volgende foutmelding: time-out")});
    EXPECT_FALSE(tp.polling);
    tp.failure = [] { throw TPExceptionT(QStringLiteral("Aanvraag is al afgerond")); };
    dialogs.clear();
    traject->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Aanvraag is al afgerond")});
}

TEST_P(HeadOfficeTest, TheOfferProcessStopsWithoutAcceptantOrWithThePurchaseCombination)
{
    const QString zonder = bewaar([](NewDossierDataT &d) { d.HKStatusHK.setValue(1); });
    const QString inkoop = bewaar([](NewDossierDataT &d) {
        auto &b = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew());
        b.VerzendenNaarInkoopCombinatievinkje.setValue(true);
    });
    make();
    kiesRij(zonder);
    item(kTP, QStringLiteral("Offertetraject..."))->trigger();
    kiesRij(inkoop);
    item(kTP, QStringLiteral("Offertetraject..."))->trigger();
    EXPECT_EQ(dialogs.texts(), (QStringList{HeadOfficeTeksten::kEerstAcceptant, HeadOfficeTeksten::kInkoopcombinatie}));
    EXPECT_TRUE(tp.pollingDuringOffer.isEmpty());
}

// ---- the view switch, the messages and the items without a side -------------------------------

TEST_P(HeadOfficeTest, SwitchingTheViewMovesTheListAndShowsOnlyThatRolesMenu)
{
    make();
    TbrowseForm *form = controller->form();
    QMenu *hkMenu = form->topMenu(kHK);
    QMenu *tpMenu = form->topMenu(kTP);
    EXPECT_TRUE(hkMenu->menuAction()->isVisible()) << "the window starts in the head-office view";
    EXPECT_FALSE(tpMenu->menuAction()->isVisible());

    controller->switchView(kViewTussenpersoon);
    EXPECT_EQ(form->pageController()->currentIndex(), form->tussenpersoonTabIndex());
    EXPECT_TRUE(form->tussenpersoonPanel()->isAncestorOf(form->grid()));
    EXPECT_EQ(controller->columns().view(), int(kViewTussenpersoon));
    EXPECT_FALSE(hkMenu->menuAction()->isVisible());
    EXPECT_TRUE(tpMenu->menuAction()->isVisible());

    form->action(QStringLiteral("B&eeld"), QStringLiteral("Weergave &hoofdkantoor"))->trigger();
    EXPECT_EQ(form->pageController()->currentIndex(), form->listTabIndex());
    EXPECT_FALSE(form->tussenpersoonPanel()->isAncestorOf(form->grid()));
    EXPECT_EQ(controller->columns().view(), int(kViewHoofdkantoor));
    EXPECT_TRUE(hkMenu->menuAction()->isVisible());
    EXPECT_FALSE(tpMenu->menuAction()->isVisible());

    controller->switchView(kViewAlgemeen);
    EXPECT_EQ(controller->columns().view(), int(kViewAlgemeen));
    EXPECT_FALSE(hkMenu->menuAction()->isVisible());
    EXPECT_FALSE(tpMenu->menuAction()->isVisible());
}

TEST_P(HeadOfficeTest, TheHeadOfficesMessagesShowOnceAtTheFirstShow)
{
    make();
    controller->show();
    controller->show();
    EXPECT_EQ(tp.calls.count(QStringLiteral("ShowMededelingen opstart")), 1);
    item(kTP, QStringLiteral("Mededelingen van het hoofdkantoor"))->trigger();
    EXPECT_EQ(tp.calls.count(QStringLiteral("ShowMededelingen")), 1) << "the menu's: not at start-up";
    controller->form()->hide();
}

TEST_P(HeadOfficeTest, WithoutTheExchangeItsItemsStayDisabledWithTheirTip)
{
    metHandlers = false;
    make();
    controller->switchView(kViewTussenpersoon);
    for (const char *caption : {"Offertetraject...", "Aanvraag afgehandeld", "Documenten van Hoofdkantoor...",
                                "Controle hoofdkantoor (eenmalig)", "Controle hoofdkantoor (periodiek)"}) {
        QAction *a = item(kTP, QString::fromLatin1(caption));
        EXPECT_FALSE(a->isEnabled()) << caption;
        EXPECT_EQ(a->statusTip(), BaseBrowseControllerT::kNotBuiltTip) << caption;
    }
    for (const char *caption : {"Historie offertetraject", "Documentenverkenner", "Momentopname van gegevens maken...",
                                "Verschil met vorige momentopname tonen"})
        EXPECT_TRUE(item(kTP, QString::fromLatin1(caption))->isEnabled()) << caption;
    controller->switchView(kViewHoofdkantoor);
    for (const char *caption : {"Meld Offerte gereed...", "Documenten van Tussenpersoon...", "Toon Management Informatie"})
        EXPECT_FALSE(item(kHK, QString::fromLatin1(caption))->isEnabled()) << caption;
    for (const char *caption : {"Wijs aanvraag toe aan acceptant...", "Toon Historie", "Toon Begeleidende Informatie",
                                "TP-aanvraaginformatie afdrukken"})
        EXPECT_TRUE(item(kHK, QString::fromLatin1(caption))->isEnabled()) << caption;
}

TEST_P(HeadOfficeTest, TheHistoryDialogListsTheSidesItemsNewestFirst)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        const struct
        {
            double datum;
            const char *info;
            int hk;
        } items[] = {{46001, "oud", 1}, {46003, "nieuw", 4}, {46002, "midden", 2}};
        for (const auto &i : items) {
            auto &item = static_cast<NewDossierHistoryDataT &>(d.HistoryHK.addNew());
            item.Datum.setValue(i.datum);
            item.Info.setValue(QString::fromLatin1(i.info));
            item.HKStatus.setValue(i.hk);
            item.HKAcceptant.setValue(QStringLiteral("JAN"));
        }
        static_cast<NewDossierHistoryDataT &>(d.HistoryTP.addNew()).Info.setValue(QStringLiteral("tp"));
    });
    make();
    kiesRij(id);
    QString titel;
    QStringList infos;
    QStringList statussen;
    const BrowseDialogRunnerT vorige = BrowseDialogRunner();
    BrowseDialogRunner() = [&](QDialog &aDialog) {
        auto &dlg = static_cast<TGeschiedenisDlg &>(aDialog);
        titel = dlg.windowTitle();
        for (int i = 0; i < dlg.list()->topLevelItemCount(); ++i) {
            infos << dlg.list()->topLevelItem(i)->text(TGeschiedenisDlg::colInfo);
            statussen << dlg.list()->topLevelItem(i)->text(TGeschiedenisDlg::colHKStatus);
        }
        return int(QDialog::Accepted);
    };
    item(kHK, QStringLiteral("Toon Historie"))->trigger();
    EXPECT_EQ(titel, QStringLiteral("Historie  de Vries, Aankoop"));
    EXPECT_EQ(infos, (QStringList{QStringLiteral("nieuw"), QStringLiteral("midden"), QStringLiteral("oud")}));
    EXPECT_EQ(statussen,
              (QStringList{QStringLiteral("Offerte Gereed"), QStringLiteral("In Behandeling"), QStringLiteral("Ontvangen")}));
    infos.clear();
    controller->switchView(kViewTussenpersoon);
    kiesRij(id);
    item(kTP, QStringLiteral("Historie offertetraject"))->trigger();
    EXPECT_EQ(infos, QStringList{QStringLiteral("tp")});
    BrowseDialogRunner() = vorige;
}

INSTANTIATE_TEST_SUITE_P(Engines, HeadOfficeTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);

} // namespace
