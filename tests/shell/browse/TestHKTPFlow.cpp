// The flow view of an application on a dossier of SQLite and PostgreSQL:
// the graph rules over histories, the head-office header and choice, sending
// and its errors, withdrawing, closing, editing through the opener, and the
// difference report of pressed snapshots.

#include "core/base/Dates.h"
#include "exchange/headoffice/HKTPHistorie.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierSchade.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/browse/GrafHistorie.h"
#include "shell/controls/SmallControls.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hypotheek_test;
using namespace HKTPFlowTeksten;

namespace {

const TDateTime kFlowDag = MakeDate(2, 3, 2026) + 0.5;

class HKTPFlowTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fDb = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("HypDatabase")),
                                                   mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        for (const auto &[id, naam] : {std::pair{"HK1", "Adviesgroep Noord"}, std::pair{"HK2", "Hypotheekhuis Midden"}}) {
            HKTPHoofdkantoorDataT &hk = fKantoor.Hoofdkantoren.addNew();
            hk.id.setValue(QString::fromLatin1(id));
            hk.displayNaam.setValue(QString::fromLatin1(naam));
        }
        fStorage = fDb->newDossier();
        dossier().initialiseNew(false, QStringLiteral("KANTOOR1"));
        dossier().BrowseOnlyNaamClient.setValue(QStringLiteral("Jansen"));
        dossier().Scenarios.addNew();
        achternaam().setValue(QStringLiteral("HUIDIG"));
    }
    void TearDown() override
    {
        fStorage.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    NewDossierDataT &dossier() const { return static_cast<NewDossierDataT &>(*fStorage->getObject()); }

    DataStringFieldT &achternaam() const
    {
        return dossier().HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam;
    }

    // A history item of the intermediary's side with these statuses; with a
    // snapshot the client's surname is aAchternaam at that moment.
    void item(int aTP, int aHK, int aDag, bool aSnapshot = false, const QString &aAchternaam = QString())
    {
        dossier().TPStatusTP.setValue(aTP);
        dossier().HKStatusTP.setValue(aHK);
        dossier().TPAcceptantTP.setValue(QStringLiteral("adviseur1"));
        dossier().HKAcceptantTP.setValue(QStringLiteral("acceptant7"));
        const QString huidig = achternaam().getValue();
        if (!aAchternaam.isEmpty())
            achternaam().setValue(aAchternaam);
        HKTPHandlerT().AddHistory(dossier(), QStringLiteral("info %1").arg(aDag), hmOngemoeid, kFlowDag + aDag, false,
                                  aSnapshot);
        achternaam().setValue(huidig);
    }

    HKTPFlowDienstenT diensten()
    {
        HKTPFlowDienstenT d;
        d.kantoor = [this] { return &fKantoor; };
        d.gekozenHoofdkantoor = [this](const HKTPDataT &) { return fGekozen; };
        d.aanvragen = [this](BDEObjectTreeStorageT &, const QString &aHKId) {
            verzonden << aHKId;
            if (fout)
                fout();
            dossier().TPStatusTP.setValue(TPStatus::Verstuurd);
            HKTPHandlerT().AddHistory(dossier(), QStringLiteral("verzonden"), hmOngemoeid, kFlowDag + 9, false, true);
        };
        d.afmelden = [this](BDEObjectTreeStorageT &) { afgemeld << dossier().HypotheekId.getValue(); };
        d.toonOfferte = [this](BDEObjectTreeStorageT &aStorage) { offertes << &aStorage; };
        d.volgAlleen = [this](const QString &anId) { volgen << QStringLiteral("alleen ") + anId; };
        d.volgLijst = [this] { volgen << QStringLiteral("lijst"); };
        d.bewerken = [this](const QString &anId) { bewerkt << anId; };
        d.toonVerschillen = [this](DiffItemListT aRijen, const QString &aLater, const QString &anEerder) {
            verschillen = std::move(aRijen);
            labels = {aLater, anEerder};
        };
        d.toonVenster = [this](QDialog &aVenster) {
            aVenster.show();
            if (inVenster)
                inVenster();
            const bool open = aVenster.isVisible();
            aVenster.hide();
            return open ? -1 : aVenster.result();
        };
        return d;
    }

    // Shows the flow view and runs aStap while it is open.
    std::unique_ptr<BaseHKTPFlowControllerT> toon(bool aSchade, const std::function<void(BaseHKTPFlowControllerT &)> &aStap,
                                                  BDEObjectTreeStorageT *aStorage = nullptr)
    {
        auto controller = NewFlowController(aSchade, diensten());
        BaseHKTPFlowControllerT *c = controller.get();
        inVenster = [&aStap, c] { aStap(*c); };
        controller->Show(aStorage ? *aStorage : *fStorage);
        inVenster = nullptr;
        return controller;
    }

    static QAbstractButton *knop(BaseHKTPFlowControllerT &aController, const QString &aNaam)
    {
        return aController.Venster().grafiek()->findChild<QAbstractButton *>(aNaam);
    }

    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<BDEObjectTreeStorageT> fStorage;
    KantoorDataT fKantoor;
    QString fGekozen;
    std::function<void()> fout;
    std::function<void()> inVenster;
    QStringList verzonden, afgemeld, volgen, bewerkt;
    QList<BDEObjectTreeStorageT *> offertes;
    DiffItemListT verschillen;
    QStringList labels;
    ScriptedDialogServiceT dialogs;
};

QString flowKnopTekst(const HKTPFlowKnopT &aKnop)
{
    return QStringLiteral("%1 %2 %3@%4").arg(aKnop.hoofdkantoor ? "HK" : "TP").arg(aKnop.caption).arg(aKnop.left).arg(aKnop.top);
}

} // namespace

TEST_P(HKTPFlowTest, TheGraphFollowsTheHistoryByItsRules)
{
    struct CaseT
    {
        const char *naam;
        QList<std::array<int, 2>> historie; // TP, HK per item
        QStringList knoppen;
        int verzendTop; // -1: no send button
    };
    const QList<CaseT> cases = {
        {"never sent", {}, {}, 50},
        {"sent and received", {{1, 1}}, {"TP Verstuurd 10@50", "HK Ontvangen 260@50"}, -1},
        {"adjusted last: the send button again",
         {{1, 1}, {4, 5}},
         {"TP Verstuurd 10@50", "HK Ontvangen 260@50", "TP Aangepast 10@120", "HK Aangepast 260@120"},
         190},
        {"equal statuses: a snapshot",
         {{1, 1}, {1, 1}, {1, 2}},
         {"TP Verstuurd 10@50", "HK Ontvangen 260@50", "TP (Snapshot) 10@120", "HK In Behandeling 260@190"},
         -1},
        {"offer", {{1, 1}, {3, 4}}, {"TP Verstuurd 10@50", "HK Ontvangen 260@50", "TP Offerte binnen 10@120", "HK Offerte Gereed 260@120"}, -1},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        dossier().HistoryTP.clear();
        dossier().TPStatusTP.setNull();
        int dag = 0;
        for (const auto &i : c.historie)
            item(i[0], i[1], ++dag);
        const HKTPFlowGrafiekT g = BouwFlowGrafiek(dossier(), dossier().HistoryTP);
        QStringList knoppen;
        for (const HKTPFlowKnopT &k : g.knoppen)
            knoppen << flowKnopTekst(k);
        EXPECT_EQ(knoppen, c.knoppen);
        EXPECT_EQ(g.verzendKnop, c.verzendTop >= 0);
        EXPECT_EQ(g.nietVerstuurd, c.verzendTop >= 0);
        if (c.verzendTop >= 0) {
            EXPECT_EQ(g.verzendTop, c.verzendTop);
        }
        EXPECT_EQ(g.titel, QStringLiteral("Aanvraag voor Jansen"));
    }
}

TEST_P(HKTPFlowTest, LabelsHintsAndArrowsOfAButton)
{
    item(TPStatus::Verstuurd, HKStatus::Ontvangen, 1);
    item(TPStatus::Verstuurd, HKStatus::InBehandeling, 2);
    const HKTPFlowGrafiekT g = BouwFlowGrafiek(dossier(), dossier().HistoryTP);
    ASSERT_EQ(g.knoppen.size(), 3);
    const HKTPFlowKnopT &tp = g.knoppen[0];
    EXPECT_EQ(tp.hint, QStringLiteral("info 1"));
    EXPECT_EQ(tp.datumLabel, QStringLiteral("Datum: ") + DateTimeToText(kFlowDag + 1));
    EXPECT_EQ(tp.acceptantLabel, QStringLiteral("Acceptant: adviseur1"));
    EXPECT_TRUE(tp.pijlRechts);
    EXPECT_FALSE(tp.pijlOmlaag);
    const HKTPFlowKnopT &ontvangen = g.knoppen[1];
    EXPECT_TRUE(ontvangen.hint.isEmpty()) << "no hint for a received status";
    EXPECT_TRUE(ontvangen.datumLabel.isEmpty()) << "no date under \"Ontvangen\"";
    EXPECT_EQ(ontvangen.acceptantLabel, QStringLiteral("Acceptant: acceptant7"));
    EXPECT_TRUE(ontvangen.pijlOmlaag);
    const HKTPFlowKnopT &behandeling = g.knoppen[2];
    EXPECT_EQ(behandeling.hint, QStringLiteral("info 2"));
    EXPECT_FALSE(behandeling.datumLabel.isEmpty());
}

// The arrows and the pin are the program's own drawings: a fresh layout
// folder gets each as a BMP at first use, and the view shows them.
TEST_P(HKTPFlowTest, TheArrowsAndThePinAreThePictureFilesTheProgramInstalls)
{
    item(TPStatus::Verstuurd, HKStatus::Ontvangen, 1, true, QStringLiteral("EERSTE"));
    item(TPStatus::Verstuurd, HKStatus::InBehandeling, 2);
    QTemporaryDir layout;
    ASSERT_TRUE(layout.isValid());
    HKTPFlowDienstenT d = diensten();
    d.layoutMap = [&layout] { return layout.path(); };
    auto controller = NewFlowController(false, d);
    BaseHKTPFlowControllerT *c = controller.get();
    inVenster = [&] {
        QWidget *grafiek = c->Venster().grafiek();
        for (const QString &naam : {QStringLiteral("LeftRightArrow.bmp"), QStringLiteral("downArrow.bmp")}) {
            SCOPED_TRACE(naam.toStdString());
            const QLabel *pijl = grafiek->findChild<QLabel *>(naam);
            ASSERT_NE(pijl, nullptr);
            EXPECT_FALSE(pijl->pixmap().isNull());
            EXPECT_FALSE(QImage(QDir(layout.path()).filePath(naam)).isNull()) << "installed as a readable picture";
        }
        QAbstractButton *snapshot = knop(*c, QStringLiteral("btnHistorieTP0"));
        ASSERT_NE(snapshot, nullptr);
        snapshot->click();
        EXPECT_FALSE(snapshot->icon().isNull()) << "a pressed snapshot wears the pin";
        // A picture of the view for whoever looks at it.
        if (const QString foto = qEnvironmentVariable("TARVO_FLOW_SCREENSHOT"); !foto.isEmpty()) {
            EXPECT_TRUE(c->Venster().grab().save(foto));
        }
        EXPECT_TRUE(QFileInfo::exists(QDir(layout.path()).filePath(QStringLiteral("pinned.bmp"))));
        snapshot->click();
        EXPECT_TRUE(snapshot->icon().isNull());
    };
    controller->Show(*fStorage);
    inVenster = nullptr;
    // The drawing back the other way exists too, for a head office's answer.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(":/flow/afbeeldingen/RightLeftArrow.svg")));
}

TEST_P(HKTPFlowTest, StopIsEnabledForSentAdjustedAndSettledOnly)
{
    for (int s = TPStatus::Geen; s <= TPStatus::Afgerond; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(FlowStopToegestaan(s), s == TPStatus::Verstuurd || s == TPStatus::Aangepast || s == TPStatus::Afgerond);
        EXPECT_EQ(FlowBewerkenToegestaan(s), s == TPStatus::Geen || s == TPStatus::Aangepast);
    }
    item(TPStatus::Verstuurd, HKStatus::Ontvangen, 1);
    auto c = toon(false, [](BaseHKTPFlowControllerT &aFlow) {
        EXPECT_TRUE(aFlow.Venster().btnStopAanvraag()->isEnabled());
        EXPECT_FALSE(aFlow.Venster().btnBewerken()->isEnabled());
        EXPECT_FALSE(aFlow.Venster().btnToonVerschil()->isEnabled()) << "no snapshot in the history";
        aFlow.StopAanvraag();
    });
    EXPECT_EQ(afgemeld, QStringList{dossier().HypotheekId.getValue()});
    EXPECT_EQ(volgen, (QStringList{QStringLiteral("alleen ") + dossier().HypotheekId.getValue(), QStringLiteral("lijst")}))
        << "the poll watches only this dossier while the window is open";
}

TEST_P(HKTPFlowTest, ANeverSentDossierShowsOnlyTheSendButtonAndClosingAsks)
{
    dossier().HKId.setValue(QStringLiteral("HK1"));
    auto c = toon(false, [this](BaseHKTPFlowControllerT &aFlow) {
        EXPECT_EQ(aFlow.Knoppen().size(), 0);
        ASSERT_NE(aFlow.VerzendKnop(), nullptr);
        EXPECT_EQ(aFlow.VerzendKnop()->text(), QStringLiteral("Aanvraag naar hoofdkantoor"));
        EXPECT_EQ(aFlow.VerzendKnop()->color(), RGBColor(255, 160, 160));
        EXPECT_EQ(aFlow.VerzendKnop()->geometry(), QRect(10, 50, 175, 30));
        EXPECT_TRUE(aFlow.Venster().lblHoofdkantoor()->isVisibleTo(&aFlow.Venster()));
        EXPECT_EQ(aFlow.Venster().lblHoofdkantoor()->text(), QStringLiteral("Adviesgroep Noord"));
        EXPECT_FALSE(aFlow.Venster().cbHoofdkantoren()->isVisibleTo(&aFlow.Venster()));
        dialogs.addAnswer(IDNO);
        aFlow.Sluiten();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Aanvraag is nog niet verstuurd, wilt u dit scherm toch sluiten?"));
        EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Bevestiging"));
        EXPECT_TRUE(aFlow.Venster().isVisible()) << "No keeps the window";
        dialogs.addAnswer(IDYES);
        aFlow.Sluiten();
        EXPECT_FALSE(aFlow.Venster().isVisible());
    });
    EXPECT_TRUE(verzonden.isEmpty());
}

TEST_P(HKTPFlowTest, WithTheDropDownShownNothingChosenSendsNothing)
{
    auto c = toon(false, [this](BaseHKTPFlowControllerT &aFlow) {
        QComboBox *lijst = aFlow.Venster().cbHoofdkantoren();
        ASSERT_TRUE(lijst->isVisibleTo(&aFlow.Venster()));
        EXPECT_FALSE(aFlow.Venster().lblHoofdkantoor()->isVisibleTo(&aFlow.Venster()));
        EXPECT_EQ(lijst->count(), 2);
        aFlow.AanvraagNaarHK();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Selecteer eerst het juiste hoofdkantoor"));
        EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Mededeling"));
        EXPECT_TRUE(verzonden.isEmpty());

        // A service error: shown, and the view stays as it was.
        lijst->setCurrentIndex(1);
        fout = [] { throw ETarvoError(QStringLiteral("Server niet bereikbaar")); };
        dialogs.clear();
        aFlow.AanvraagNaarHK();
        EXPECT_EQ(verzonden, QStringList{QStringLiteral("HK2")});
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests().at(0).text,
                  QStringLiteral("Het hoofdkantoor retourneert de volgende foutmelding: Server niet bereikbaar"));
        EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Mededeling"));
        EXPECT_TRUE(dossier().HKId.getValue().isEmpty()) << "a failed send chose no head office";
        EXPECT_NE(aFlow.VerzendKnop(), nullptr);
        EXPECT_TRUE(lijst->isVisibleTo(&aFlow.Venster()));

        // Sent: the graph shows it and the head office by name.
        fout = nullptr;
        dialogs.clear();
        aFlow.AanvraagNaarHK();
        EXPECT_EQ(dialogs.count(), 0);
        EXPECT_EQ(dossier().HKId.getValue(), QStringLiteral("HK2"));
        EXPECT_EQ(aFlow.VerzendKnop(), nullptr);
        EXPECT_EQ(aFlow.Knoppen().size(), 1);
        EXPECT_EQ(aFlow.Venster().lblHoofdkantoor()->text(), QStringLiteral("Hypotheekhuis Midden"));
        EXPECT_TRUE(aFlow.Venster().btnToonVerschil()->isEnabled());
        aFlow.Sluiten();
    });
    EXPECT_FALSE(c->Venster().isVisible());
}

TEST_P(HKTPFlowTest, TheHeaderNamesTheHeadOfficeOrNone)
{
    struct CaseT
    {
        const char *naam;
        QString hkId;
        int tp;
        QString gekozen;
        bool label, lijst;
        QString tekst;
    };
    const QList<CaseT> cases = {
        {"own head office, any case", QStringLiteral("hk2"), 1, {}, true, false, QStringLiteral("Hypotheekhuis Midden")},
        {"unknown head office", QStringLiteral("HK9"), 0, {}, true, false, QStringLiteral("Onbekend hoofdkantoor")},
        {"sent without head office", {}, 1, QStringLiteral("Adviesgroep Noord"), false, false, {}},
        {"the channel choice's", {}, 0, QStringLiteral("Adviesgroep Noord"), true, false, QStringLiteral("Adviesgroep Noord")},
        {"nothing known: the choice", {}, 0, {}, false, true, {}},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        dossier().HKId.setValue(c.hkId);
        dossier().TPStatusTP.setValue(c.tp);
        const HKTPFlowHoofdkantoorT h = BepaalFlowHoofdkantoor(dossier(), &fKantoor, [&] { return c.gekozen; });
        EXPECT_EQ(h.toonLabel, c.label);
        EXPECT_EQ(h.toonLijst, c.lijst);
        EXPECT_EQ(h.label, c.tekst);
    }
}

TEST_P(HKTPFlowTest, AnOfferReceivedOpensTheOffer)
{
    dossier().HKId.setValue(QStringLiteral("HK1"));
    item(TPStatus::Verstuurd, HKStatus::Ontvangen, 1);
    item(TPStatus::OfferteBinnen, HKStatus::OfferteGereed, 2);
    auto c = toon(false, [this](BaseHKTPFlowControllerT &aFlow) {
        QAbstractButton *offerte = knop(aFlow, QStringLiteral("btnHistorieTP1"));
        ASSERT_NE(offerte, nullptr);
        EXPECT_EQ(offerte->text(), QStringLiteral("Offerte binnen"));
        offerte->click();
        EXPECT_FALSE(offerte->isChecked());
        knop(aFlow, QStringLiteral("btnHistorieTP0"))->click();
        aFlow.Sluiten();
    });
    EXPECT_EQ(offertes.size(), 1) << "only the offer's button opens it";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "a sent application closes without question";
}

TEST_P(HKTPFlowTest, ThreePressedSnapshotsCompareTheFirstWithTheLast)
{
    dossier().HKId.setValue(QStringLiteral("HK1"));
    item(TPStatus::Verstuurd, HKStatus::Ontvangen, 1, true, QStringLiteral("EERSTE"));
    item(TPStatus::Verstuurd, HKStatus::Ontvangen, 2, true, QStringLiteral("TWEEDE"));
    item(TPStatus::Verstuurd, HKStatus::InBehandeling, 3, true, QStringLiteral("DERDE"));
    item(TPStatus::Aangepast, HKStatus::Aangepast, 4, false);
    auto c = toon(false, [this](BaseHKTPFlowControllerT &aFlow) {
        ASSERT_TRUE(aFlow.Venster().btnToonVerschil()->isEnabled());
        for (const char *naam : {"btnHistorieTP0", "btnHistorieTP1", "btnHistorieHK2", "btnHistorieTP3"}) {
            QAbstractButton *b = knop(aFlow, QString::fromLatin1(naam));
            ASSERT_NE(b, nullptr) << naam;
            b->click();
        }
        EXPECT_EQ(aFlow.IngedrukteSnapshots(), 3) << "the button without snapshot does not stay down";
        aFlow.ToonVerschil();
        EXPECT_EQ(labels, (QStringList{QStringLiteral("Datum: ") + DateTimeToText(kFlowDag + 1),
                                       QStringLiteral("Datum: ") + DateTimeToText(kFlowDag + 3)}));
        bool gevonden = false;
        for (const DiffItemT &r : verschillen)
            gevonden = gevonden || (r.ownValue == QStringLiteral("EERSTE") && r.otherValue == QStringLiteral("DERDE"));
        EXPECT_TRUE(gevonden) << "the first pressed is the later version, the last pressed the earlier";

        // One pressed: the current data against it; equal versions: the message.
        knop(aFlow, QStringLiteral("btnHistorieTP0"))->click();
        knop(aFlow, QStringLiteral("btnHistorieTP1"))->click();
        labels.clear();
        aFlow.ToonVerschil();
        EXPECT_EQ(labels.value(0), QStringLiteral("Huidige waarde"));
        EXPECT_EQ(labels.value(1), QStringLiteral("Datum: ") + DateTimeToText(kFlowDag + 3));

        knop(aFlow, QStringLiteral("btnHistorieHK2"))->click();
        achternaam().setValue(QStringLiteral("DERDE"));
        knop(aFlow, QStringLiteral("btnHistorieHK2"))->click();
        labels.clear();
        aFlow.ToonVerschil();
        EXPECT_TRUE(labels.isEmpty());
        EXPECT_EQ(dialogs.texts(),
                  QStringList{QStringLiteral("Er zijn geen verschillen gevonden in de door u geselecteerde versies")});
        EXPECT_EQ(dialogs.requests().value(0).caption, QStringLiteral("Verschillenraport"));
        EXPECT_TRUE(aFlow.Venster().btnBewerken()->isEnabled()) << "adjusted: editable";
        EXPECT_NE(aFlow.VerzendKnop(), nullptr) << "adjusted last: send again";
        EXPECT_EQ(aFlow.VerzendKnop()->geometry().top(), 50 + 3 * 70 + 70);
        dialogs.addAnswer(IDYES);
        aFlow.Sluiten();
    });
}

TEST_P(HKTPFlowTest, EditingClosesTheViewAndOpensTheWizardThroughTheOpener)
{
    dossier().HKId.setValue(QStringLiteral("HK1"));
    item(TPStatus::Verstuurd, HKStatus::Ontvangen, 1);
    // Sent: editing asks first; "No" stops.
    auto c = toon(false, [this](BaseHKTPFlowControllerT &aFlow) {
        dialogs.addAnswer(IDNO);
        aFlow.Bewerken();
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral(
                                       "De berekening heeft niet de juiste status om te bewerken, wilt u toch doorgaan?")});
        EXPECT_EQ(dialogs.requests().value(0).caption, QStringLiteral("Bewerken gegevens"));
        EXPECT_TRUE(aFlow.Venster().isVisible());
        dialogs.addAnswer(IDYES);
        aFlow.Bewerken();
        EXPECT_FALSE(aFlow.Venster().isVisible()) << "the view gives way to the wizard";
        EXPECT_TRUE(bewerkt.isEmpty()) << "the wizard opens once the modal view is gone";
    });
    EXPECT_EQ(bewerkt, QStringList{dossier().HypotheekId.getValue()});
    EXPECT_TRUE(dossier().LockedBy.getValue().isEmpty()) << "the view itself takes no lock";
}

TEST_P(HKTPFlowTest, ANonLifeApplicationHasNoDifferenceListAndCannotBeEditedHereYet)
{
    BDEObjectTreeStorageT schade(fDb->store(), SchadeDataT::staticDataClass());
    auto &s = static_cast<SchadeDataT &>(*schade.getObject());
    s.BrowseOnlyNaamClient.setValue(QStringLiteral("Pietersen"));
    s.HKId.setValue(QStringLiteral("HK2"));
    auto c = toon(
        true,
        [this](BaseHKTPFlowControllerT &aFlow) {
            EXPECT_EQ(aFlow.Venster().lblTitel()->text(), QStringLiteral("Aanvraag voor Pietersen"));
            aFlow.ToonVerschil();
            EXPECT_EQ(dialogs.texts(),
                      QStringList{QStringLiteral("Er is (nog) geen verschillenlijst op te vragen voor schadeaanvragen")});
            EXPECT_EQ(dialogs.requests().value(0).caption, QStringLiteral("Verschillenraport"));
            dialogs.clear();
            aFlow.Bewerken();
            EXPECT_EQ(dialogs.texts(), QStringList{HKTPFlowTeksten::kSchadeBewerkenNietMogelijk});
            EXPECT_TRUE(aFlow.Venster().isVisible());
            dialogs.addAnswer(IDYES);
            aFlow.Sluiten();
        },
        &schade);
    EXPECT_TRUE(bewerkt.isEmpty());
}

TEST_P(HKTPFlowTest, TheOfferProcessOfTheHandlerShowsTheFlowView)
{
    HKTPTussenpersoonDienstenT d;
    QStringList getoond;
    d.toonFlow = [&](HKTPTussenpersoonHandlerT &aHandler, BDEObjectTreeStorageT &aStorage) {
        getoond << (aHandler.IsSchade() ? QStringLiteral("schade ") : QStringLiteral("hypotheek ")) +
                       static_cast<HKTPDataT *>(aStorage.getObject())->BrowseOnlyNaamClient.getValue();
    };
    HypotheekHKTPTussenpersoonHandlerT hypotheek(QString(), QStringLiteral("TP-1"), d);
    hypotheek.RunOfferteTraject(*fStorage);
    EXPECT_EQ(getoond, QStringList{QStringLiteral("hypotheek Jansen")});
    HypotheekHKTPTussenpersoonHandlerT zonder(QString(), QStringLiteral("TP-1"), HKTPTussenpersoonDienstenT{});
    EXPECT_THROW(zonder.RunOfferteTraject(*fStorage), TPExceptionT) << "without the view it says so";
}

INSTANTIATE_TEST_SUITE_P(Engines, HKTPFlowTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);
