// The intake of imported applications: the root check, finding the dossier
// by number within the office or making a new one, the header, the strict
// number format, the copy, and what a failure or a dossier in use leaves.

#include "tests/hdn/exchange/import/ImportToDoTestSupport.h"

#include "hdn/exchange/import/ImportToDoElementen.h"

#include <QLocale>

namespace importtodo_test {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

class ImportToDoBestandTest : public ImportToDoFixtureT
{
};

TEST_P(ImportToDoBestandTest, ADocumentOfTheOtherKindIsRefusedAndLeavesNoDossier)
{
    DocumentT hbs;
    DocumentT todo;
    todo.root = QStringLiteral("ToDoBestand");
    EXPECT_EQ(importeer(hbs, true), ImportToDoUitkomstT::Mislukt) << "a lead must be a ToDoBestand";
    EXPECT_EQ(importeer(todo, false), ImportToDoUitkomstT::Mislukt) << "an HBS file must be an HBSBestand";
    EXPECT_EQ(aantalDossiers(), 0);
    // Each refusal is told, naming what was expected and what came.
    ASSERT_EQ(fFouten.size(), 2) << fFouten.join('|').toStdString();
    EXPECT_TRUE(fFouten[0].startsWith(ImportToDoTeksten::kFout)) << fFouten[0].toStdString();
    EXPECT_TRUE(fFouten[0].contains(QStringLiteral("Het bestand is geen ToDoBestand: het hoofdelement is \"HBSBestand\".")))
        << fFouten[0].toStdString();
    EXPECT_TRUE(fFouten[1].contains(QStringLiteral("Het bestand is geen HBSBestand: het hoofdelement is \"ToDoBestand\".")))
        << fFouten[1].toStdString();
}

TEST_P(ImportToDoBestandTest, TheNumberOfAStoredDossierAddsACalculationThereWithItsCopy)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        d.BrowseOnlyNaamClient.setValue(QStringLiteral("Bestaand"));
        d.AanmaakDatum.setValue(45000.25);
    });
    DocumentT doc;
    doc.volgNr = QStringLiteral("<AanvraagVolgNr>") + id + QStringLiteral("</AanvraagVolgNr>");
    ASSERT_EQ(importeer(doc, false, QStringLiteral("hbs-1.xml")), ImportToDoUitkomstT::Geimporteerd);
    EXPECT_EQ(fHypotheekId, id);
    EXPECT_EQ(aantalDossiers(), 1);
    NewDossierDataT &d = geimporteerd();
    EXPECT_EQ(d.Scenarios.getCount(), 2);
    EXPECT_EQ(nieuwste(d).SoortScenario.getValue(), 1) << "AanvraagVersie 2";
    EXPECT_DOUBLE_EQ(d.AanmaakDatum.getValue(), 45000.25) << "the dossier keeps the date it was made";
    EXPECT_DOUBLE_EQ(d.WijzigingsDatum.getValue(), 46100.5);
    EXPECT_TRUE(d.LockedBy.getValue().isEmpty()) << "the import's lock is released";
    EXPECT_TRUE(nieuwste(d).getScenariosVervolg().OorspToDoAanvraagVolgNr.getValue().isEmpty());
    QFile kopie(uitvoer() + QLatin1Char('/') + id + QStringLiteral("/HBS/hbs-1.xml"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), doc.xml());
}

TEST_P(ImportToDoBestandTest, AnUnknownNumberMakesANewDossierThatRemembersIt)
{
    DocumentT doc;
    doc.volgNr = QStringLiteral("<AanvraagVolgNr>HBS-778</AanvraagVolgNr>");
    ASSERT_EQ(importeer(doc, true), ImportToDoUitkomstT::Mislukt) << "an HBSBestand handed over as a lead";
    doc.root = QStringLiteral("ToDoBestand");
    ASSERT_EQ(importeer(doc, true, QStringLiteral("190326120000.xml")), ImportToDoUitkomstT::Geimporteerd);
    NewDossierDataT &d = geimporteerd();
    EXPECT_NE(d.HypotheekId.getValue(), QStringLiteral("HBS-778"));
    EXPECT_EQ(d.TPKantoorId.getValue(), QStringLiteral("KANTOOR1"));
    EXPECT_EQ(d.Scenarios.getCount(), 1);
    EXPECT_EQ(nieuwste(d).getScenariosVervolg().OorspToDoAanvraagVolgNr.getValue(), QStringLiteral("HBS-778"));
    EXPECT_DOUBLE_EQ(d.AanmaakDatum.getValue(), 46100.5);
    EXPECT_TRUE(QFileInfo::exists(uitvoer() + QLatin1Char('/') + fHypotheekId + QStringLiteral("/ToDo/190326120000.xml")));

    // An empty number, or none at all: a new dossier without a number.
    for (const QString &volgNr : {QStringLiteral("<AanvraagVolgNr/>"), QString()}) {
        DocumentT leeg;
        leeg.volgNr = volgNr;
        ASSERT_EQ(importeer(leeg), ImportToDoUitkomstT::Geimporteerd) << volgNr.toStdString();
        EXPECT_TRUE(nieuwste(geimporteerd()).getScenariosVervolg().OorspToDoAanvraagVolgNr.getValue().isEmpty());
    }
    EXPECT_EQ(aantalDossiers(), 3);
}

TEST_P(ImportToDoBestandTest, AnotherOfficesDossierIsNeverReached)
{
    const QString id = bewaar([](NewDossierDataT &d) { d.TPKantoorId.setValue(QStringLiteral("KANTOOR2")); });
    DocumentT doc;
    doc.volgNr = QStringLiteral("<AanvraagVolgNr>") + id + QStringLiteral("</AanvraagVolgNr>");
    ASSERT_EQ(importeer(doc), ImportToDoUitkomstT::Geimporteerd);
    EXPECT_NE(fHypotheekId, id);
    EXPECT_EQ(aantalDossiers(), 2);
    EXPECT_EQ(geimporteerd().TPKantoorId.getValue(), QStringLiteral("KANTOOR1"));
    auto ander = leesOpnieuw(id);
    ASSERT_NE(ander, nullptr);
    EXPECT_EQ(dossier(*ander).Scenarios.getCount(), 1) << "the other office's dossier is untouched";
}

TEST_P(ImportToDoBestandTest, TheHeaderSetsPartnerKindAndDescription)
{
    const struct
    {
        QString versie;
        int soort; // -1: the new calculation's own kind
        bool eersteHypotheek;
    } cases[] = {
        {QStringLiteral("1"), 0, false}, {QStringLiteral("2"), 1, false}, {QStringLiteral("3"), 4, false},
        {QStringLiteral("4"), 2, false}, {QStringLiteral("5"), 3, false}, {QStringLiteral("6"), 7, false},
        {QStringLiteral("7"), 7, true},  {QStringLiteral("8"), 9, false}, {QStringLiteral("0"), -1, false},
        {QStringLiteral("9"), -1, false},
    };
    for (const auto &c : cases) {
        DocumentT doc = tweeAanvragers();
        doc.versie = QStringLiteral("<AanvraagVersie>") + c.versie + QStringLiteral("</AanvraagVersie>");
        ASSERT_EQ(importeer(doc), ImportToDoUitkomstT::Geimporteerd) << c.versie.toStdString();
        NewDossierDataT &d = geimporteerd();
        EXPECT_TRUE(algemeen(d).PartnerAanwezig.getValue());
        if (c.soort < 0)
            EXPECT_TRUE(nieuwste(d).SoortScenario.isNull()) << c.versie.toStdString();
        else
            EXPECT_EQ(nieuwste(d).SoortScenario.getValue(), c.soort) << c.versie.toStdString();
        EXPECT_EQ(spec(d).EersteHypotheekBestaandeWoning.getValue(), c.eersteHypotheek) << c.versie.toStdString();
        EXPECT_EQ(d.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Import HBSBestand voor T42"));
    }

    DocumentT een;
    een.tussenpersoon = QStringLiteral("<TussenPersoon/>");
    ASSERT_EQ(importeer(een), ImportToDoUitkomstT::Geimporteerd);
    NewDossierDataT &d = geimporteerd();
    EXPECT_FALSE(algemeen(d).PartnerAanwezig.getValue());
    EXPECT_EQ(algemeen(d).Omschrijving.getValue(), QStringLiteral("Import HBSBestand"));
    EXPECT_EQ(d.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Import HBSBestand"));

    // Without TussenPersoon, or with an empty version, nothing is imported.
    const int voor = aantalDossiers();
    DocumentT zonder;
    zonder.tussenpersoon.clear();
    EXPECT_EQ(importeer(zonder), ImportToDoUitkomstT::Mislukt);
    DocumentT leeg;
    leeg.versie = QStringLiteral("<AanvraagVersie/>");
    EXPECT_EQ(importeer(leeg), ImportToDoUitkomstT::Mislukt);
    EXPECT_EQ(aantalDossiers(), voor);
}

TEST_P(ImportToDoBestandTest, NumbersTakeAPointWhateverTheLocalFormat)
{
    const QLocale eerder;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_DOUBLE_EQ(ImportToDoWizardControllerT::leesNummer(QStringLiteral("1234.50")), 1234.5);
    EXPECT_DOUBLE_EQ(ImportToDoWizardControllerT::leesNummer(QStringLiteral("-12")), -12.0);
    for (const char *fout : {"1.234,50", "1234,50", "", "12e3", "1 234"})
        EXPECT_THROW(ImportToDoWizardControllerT::leesNummer(QLatin1String(fout)), EImportToDoFout) << fout;

    DocumentT doc;
    doc.rest = QStringLiteral("<Object><MarktWaarde>1234.50</MarktWaarde></Object>");
    ASSERT_EQ(importeer(doc), ImportToDoUitkomstT::Geimporteerd);
    EXPECT_DOUBLE_EQ(hs(geimporteerd()).OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().VVW.getValue(),
                     1234.5);
    doc.rest = QStringLiteral("<Object><MarktWaarde>1.234,50</MarktWaarde></Object>");
    EXPECT_EQ(importeer(doc), ImportToDoUitkomstT::Mislukt);
    QLocale::setDefault(eerder);
}

TEST_P(ImportToDoBestandTest, AMappingFailingHalfWayWritesNothingAndSaysWhere)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        algemeen(d).ClientGegevens.Achternaam.setValue(QStringLiteral("Voor"));
    });
    DocumentT doc;
    doc.volgNr = QStringLiteral("<AanvraagVolgNr>") + id + QStringLiteral("</AanvraagVolgNr>");
    // The persons are mapped, then the loan's date does not exist.
    doc.rest = QStringLiteral("<Lening>") + datum("PasseerDt", 31, 2, 2026) + QStringLiteral("</Lening>");
    EXPECT_EQ(importeer(doc), ImportToDoUitkomstT::Mislukt);
    ASSERT_EQ(fFouten.size(), 1);
    EXPECT_TRUE(fFouten.at(0).startsWith(ImportToDoTeksten::kFout + QStringLiteral("Lening "))) << fFouten.at(0).toStdString();
    fHypotheekId = id;
    NewDossierDataT &d = geimporteerd();
    EXPECT_EQ(d.Scenarios.getCount(), 1) << "no calculation added";
    EXPECT_EQ(algemeen(d).ClientGegevens.Achternaam.getValue(), QStringLiteral("Voor")) << "nothing half-mapped";
    EXPECT_TRUE(d.LockedBy.getValue().isEmpty()) << "the lock is released";

    DocumentT nieuw;
    nieuw.rest = doc.rest;
    EXPECT_EQ(importeer(nieuw), ImportToDoUitkomstT::Mislukt);
    EXPECT_EQ(aantalDossiers(), 1) << "no new dossier either";
    EXPECT_FALSE(QDir(uitvoer()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(fHypotheekId));
}

TEST_P(ImportToDoBestandTest, ADossierInUseMakesTheDocumentWait)
{
    const QString id = bewaar([](NewDossierDataT &) {});
    const SlotPogingT slot = kantoorDb().neemSlot(id, QStringLiteral("Anne"));
    ASSERT_TRUE(slot.slot);
    DocumentT doc;
    doc.volgNr = QStringLiteral("<AanvraagVolgNr>") + id + QStringLiteral("</AanvraagVolgNr>");
    EXPECT_EQ(importeer(doc), ImportToDoUitkomstT::Wacht);
    EXPECT_EQ(fHypotheekId, id);
    EXPECT_EQ(aantalDossiers(), 1) << "no duplicate";

    ASSERT_TRUE(kantoorDb().unlock(*slot.slot));
    EXPECT_EQ(importeer(doc), ImportToDoUitkomstT::Geimporteerd);
    EXPECT_EQ(geimporteerd().Scenarios.getCount(), 2);
}

TEST_P(ImportToDoBestandTest, TheCopysNameMustBeAPlainFileName)
{
    for (const char *naam : {"../buiten.xml", "map/aanvraag.xml", "..", ""}) {
        EXPECT_EQ(importeer(DocumentT(), false, QLatin1String(naam)), ImportToDoUitkomstT::Mislukt) << naam;
    }
    EXPECT_EQ(aantalDossiers(), 0);
    EXPECT_FALSE(QFileInfo::exists(path("buiten.xml")));
}

TEST_P(ImportToDoBestandTest, HostileTextIsRefused)
{
    const QByteArray entiteit = "<?xml version=\"1.0\"?><!DOCTYPE HBSBestand [<!ENTITY x \"y\">]><HBSBestand/>";
    ImportToDoWizardControllerT controller(omgeving());
    EXPECT_EQ(controller.ImportToDoBestand(entiteit, false, QStringLiteral("a.xml")), ImportToDoUitkomstT::Mislukt);
    EXPECT_EQ(controller.ImportToDoBestand("<HBSBestand>", false, QStringLiteral("a.xml")), ImportToDoUitkomstT::Mislukt);
    EXPECT_EQ(aantalDossiers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ImportToDoBestandTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace importtodo_test
