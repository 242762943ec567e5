// An HDN application placed from page HDN.4 on the shipped data, as a new
// adviser walks it in a fresh home from a new dossier: Jeroen (€ 46.000 a
// year) and Lotte (€ 31.000), renting, buy a new build in Almere of
// € 425.000 with NHG and € 20.000 of their own money. Logged in as the
// office's administrator, the adviser types the office's details and her
// own name in the office settings, presses "Nieuwe berekening aanmaken",
// types the household on its tabs, walks the calculation from the dashboard
// through o.4, H.1, H.3, M.1, C.1 and C.2 to the results, switches the HDN
// validation on in the dossier page's menu "HDN", goes through the HDN
// data pages to HDN.4 and presses "Aanmaken HDN Hypotheek bericht". The
// send asks for the new build's number, situation number and completion
// date: "Ja" jumps to tab "Onderpand", where they are typed; "Volgende"
// leads back to HDN.4, where they are kept. The AX then stands in the
// demonstration installation's out folder, valid against the schema the
// installation generated (checked here again with libxml2), carrying what
// was typed, and the history says it was made.
//
// With TARVO_PAGES_SCREENSHOT set, HDN.4 leaves a picture beside it.

#include "core/platform/PlatformPaths.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "hdn/exchange/incoming/HDNCommunicatieProgramma.h"
#include "hdn/exchange/transport/HDNKanaal.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelKantoor.h"
#include "model/databases/DemonstratieKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/hdn/HDNHeaderPage.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/justification/RapportageAdviesPage.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/persons/PersoonAdapters.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "ui/controls/FormRunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/HDNNieuwbouwWalk.h"
#include "tests/shell/startup/HDNPaginasWalk.h"
#include "tests/shell/startup/HDNSchemaControle.h"

#include <gtest/gtest.h>

namespace {

class ProgramHDNAanvraagNieuwbouw : public ProgramHDNNieuwbouwWalk
{
protected:
    ProgramHDNAanvraagNieuwbouw() : ProgramHDNNieuwbouwWalk(MakeDate(15, 12, 2026) + 0.4) {}

    // The household typed, the calculation to M.1, C.1 with its annuity
    // part, C.2 ten years fixed.
    void construeer()
    {
        ASSERT_NO_FATAL_FAILURE(typHuishouden());
        ASSERT_NO_FATAL_FAILURE(naarMaximaal());
        forward();
        ASSERT_NO_FATAL_FAILURE(kiesAnnuiteit());
        // The lender may turn the loan down: the adviser goes on.
        dialogs.addAnswer(IDYES);
        forward();
    }

    // The road to HDN.4 and the first press of "Aanmaken HDN Hypotheek bericht": the new
    // build's numbers and date are not there yet, "Ja" to the first question
    // takes the adviser to tab "Onderpand", where they are typed on o.4.
    // Nothing is placed in the out folder meanwhile.
    void typNieuwbouwNummersNaEersteAanmaak(const QDir &anOutMap)
    {
        const QStringList voor = anOutMap.entryList({QStringLiteral("*.xml")}, QDir::Files);
        ASSERT_NO_FATAL_FAILURE(construeer());
        ASSERT_NO_FATAL_FAILURE(totResultaten());
        ASSERT_NO_FATAL_FAILURE(naarTabHDN());
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));

        dialogs.clear();
        dialogs.addAnswer(IDYES);
        for (int i = 0; i < 4; ++i)
            dialogs.addAnswer(IDNO);
        ASSERT_NE(hdn_aanvraag::aanmaakKnop(*this), nullptr);
        hdn_aanvraag::aanmaakKnop(*this)->click();
        run();
        EXPECT_TRUE(meldingen().contains(
            QStringLiteral("Bij nieuwbouw is voor HDN het Situatienummer een verplicht veld.")))
            << meldingen().toStdString();
        EXPECT_EQ(anOutMap.entryList({QStringLiteral("*.xml")}, QDir::Files), voor);
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabOnderpand);
        for (int i = 0; i < 6 && !page<OnderpandItemPageControllerT>(); ++i) {
            if (auto *o6 = page<HypotheekAftrekVerledenPageControllerT>();
                o6 && o6->Plane().HeeftAftrek->IsEmpty()) {
                o6->Plane().HeeftAftrek->SetValue(2);
                o6->Plane().HeeftAftrek->DoChange();
            }
            forward();
        }
        auto *woning = page<OnderpandItemPageControllerT>();
        ASSERT_NE(woning, nullptr) << code().toStdString() << ": " << meldingen().toStdString();
        OnderpandViewPlaneT &o = woning->Plane();
        for (auto [adapter, tekst] :
             {std::pair{o.Bouwnummer, "42"}, std::pair{o.Situatienummer, "7"}}) {
            ASSERT_TRUE(adapter->GetVisible());
            adapter->SetText(QString::fromLatin1(tekst));
            adapter->DoChange();
            adapter->DoExit();
        }
        o.Opleverdatum->SetValue(MakeDate(1, 2, 2027));
        o.Opleverdatum->DoChange();
        o.Opleverdatum->DoExit();
    }

    // The office as a fresh installation makes it: a walk before this one in
    // the same program may have typed numbers of its own, so the record gets
    // the values and rows a new one starts with, and her user is the one the
    // installation makes, without initials. aContactpersoon names her when
    // the send asks for the contact person.
    void kantoorAlsVers(std::unique_ptr<hdn_walk::ContactpersoonAntwoordT> &aContactpersoon)
    {
        KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
        ASSERT_NE(kantoor, nullptr);
        while (kantoor->TPIDs.getCount() > 0)
            kantoor->TPIDs.removeAt(0);
        DemonstratieKantoor::Vul(*kantoor);
        const QString ik = EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam();
        GebruikerDataT *gebruiker = kantoor->getGebruiker(ik);
        ASSERT_NE(gebruiker, nullptr) << ik.toStdString();
        gebruiker->Achternaam.setValue(QStringLiteral("Administrator"));
        gebruiker->Voorvoegsel.setValue(QString());
        gebruiker->Voorletters.setValue(QString());
        KantoorDatabaseT::getInstance()->saveKantoor();
        aContactpersoon = hdn_walk::noemContactpersoon(*kantoor, ik);
    }

    OnderpandItemDataT &nieuwbouw() const
    {
        return wizard->GetDossierData()
            ->HuidigeSituatie.getHuidigeSituatie()
            .OnderpandGegevens.getAnalyseOnderpand()
            .Onderpand.getOnderpandItem();
    }
};

TEST_F(ProgramHDNAanvraagNieuwbouw, TheNewBuildsApplicationIsPlacedFromHDN4AndPassesTheSchema)
{
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    const QString demonstratie = kantoor->HDNLiteMap.getValue();
    ASSERT_TRUE(QFileInfo(QDir(demonstratie).filePath(QStringLiteral("etc/hdn.prm"))).isFile())
        << demonstratie.toStdString();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);

    ASSERT_NO_FATAL_FAILURE(typNieuwbouwNummersNaEersteAanmaak(outdir));
    dialogs.clear();

    // "Volgende" leads back through the calculation to HDN.4; what was
    // typed is kept, and the second press makes the application.
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    EXPECT_EQ(nieuwbouw().SituatieNr.getValue(), QStringLiteral("7"));
    EXPECT_EQ(nieuwbouw().BouwPlanNr.getValue(), QStringLiteral("42"));
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const int historie =
        dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount();
    // The copy the writer keeps in the dossier's own HDN folder goes with
    // the walk, as the placed file does.
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(dossier));
    dialogs.clear();
    hdn_aanvraag::aanmaakKnop(*this)->click();
    run();
    EXPECT_FALSE(meldingen().contains(QStringLiteral("Situatienummer")))
        << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    EXPECT_TRUE(hdn->Bevindingen().isEmpty())
        << hdn->Bevindingen().join(QLatin1Char('|')).toStdString();

    // One AX more in the out folder, valid against the installation's schema.
    hdn_aanvraag::GeplaatstBerichtT geplaatst;
    ASSERT_NO_FATAL_FAILURE(
        hdn_aanvraag::leesGeplaatstBericht(demonstratie, voor, *hdn, geplaatst));
    const QByteArray &bytes = geplaatst.bytes;
    EXPECT_TRUE(bytes.contains("<OfferteAanvraag"));
    EXPECT_TRUE(bytes.contains(
        ("<AanvraagVolgNr>" + dossier.HypotheekId.getValue() + "</AanvraagVolgNr>").toUtf8()));
    // The household as typed on its tabs, and the adviser as she typed
    // herself in the office settings.
    for (const char *getypt :
         {"<VoorNaam>Jeroen</VoorNaam>", "<VoorNaam>Lotte</VoorNaam>", "<BSN>123456782</BSN>",
          "<Werkgever>Kustlicht Zorg</Werkgever>", "<BrutoJaarSalaris>46000.00</BrutoJaarSalaris>",
          "<Werkgever>Gemeente Almere</Werkgever>", "<BrutoJaarSalaris>31000.00</BrutoJaarSalaris>",
          "<StraatNaam>Stationsplein</StraatNaam>", "<Koopsom>425000.00</Koopsom>",
          "<AchterNaam>Visser</AchterNaam>", "<TussenpersoonNr>TP-4711</TussenpersoonNr>"})
        EXPECT_TRUE(bytes.contains(getypt)) << getypt;
    // The new build's numbers as typed on tab "Onderpand".
    EXPECT_TRUE(bytes.contains("<SituatieNr>7</SituatieNr>")) << bytes.left(3000).toStdString();
    // Nothing was chosen on the persons' lists of segment and education:
    // nothing of them goes, not the lists' first codes.
    for (const char *nietGekozen : {"<KlantSegment>", "<OpleidingsNiveau>", "<Opleiding>"})
        EXPECT_FALSE(bytes.contains(nietGekozen)) << nietGekozen;
    EXPECT_TRUE(bytes.contains("<BouwPlanNr>42</BouwPlanNr>"));
    EXPECT_TRUE(geplaatst.schemaFouten.isEmpty())
        << geplaatst.schemaFouten.join(QLatin1Char('\n')).toStdString();

    // The history says it was made.
    const HDNStatusHistoryArrayFieldT &rijen =
        dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory;
    ASSERT_GT(rijen.getCount(), historie);
    const HDNStatusHistoryItemDataT &rij = rijen.getStatusHistory(rijen.getCount() - 1);
    EXPECT_EQ(rij.Status.getDisplayName(), QStringLiteral("Offerte aanvraag klaargezet"));
    EXPECT_EQ(rij.Persoon.getValue(), QStringLiteral("Admin"));
    EXPECT_TRUE(rij.Document.getValue().contains(QFileInfo(geplaatst.naam).completeBaseName()))
        << rij.Document.getValue().toStdString();
    EXPECT_EQ(dossier.getHypotheekBerekening()->getScenariosVervolg().AXHDNStatus.getValue(), 1);

    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        // Scrolled to the send group, as it stands after the creation.
        HDNverzendenViewPlaneT &p = page<HDNVerzendenPageControllerT>()->Plane();
        p.Form().ScrollBox1()->ensureWidgetVisible(p.Form().control(QStringLiteral("Panel11")));
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4-aangemaakt.png"))));
    }
}

// A new build of € 340.000 with € 12.000 of extra work typed on H.3: the
// application names the collateral at the value the advice tested it
// against, € 352.000, not the bare price, and at the street, house number
// and postcode typed for it on o.4.
TEST_F(ProgramHDNAanvraagNieuwbouw, TheApplicationNamesTheNewBuildAtItsPriceWithTheExtraWorkAndItsAddress)
{
    fNieuwbouw.marktwaarde = 340000;
    fNieuwbouw.wozWaarde = 340000;
    fMeerwerk = 12000;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    const QString demonstratie = KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);

    ASSERT_NO_FATAL_FAILURE(typNieuwbouwNummersNaEersteAanmaak(outdir));
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    const HypotheekBerekeningItemDataT *berekening = wizard->GetDossierData()->getHypotheekBerekening();
    ASSERT_NE(berekening, nullptr);
    EXPECT_DOUBLE_EQ(berekening->AankoopNieuwbouw.getNieuwbouw().Meerwerk.getValue(), 12000.0);
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(*wizard->GetDossierData()));
    dialogs.clear();
    hdn_aanvraag::aanmaakKnop(*this)->click();
    run();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    hdn_aanvraag::GeplaatstBerichtT geplaatst;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::leesAangemaaktBericht(*this, demonstratie, voor, geplaatst));
    const QByteArray &bytes = geplaatst.bytes;
    for (const char *getypt : {"<MarktWaarde>352000.00</MarktWaarde>", "<StraatNaam>Bouwkavel</StraatNaam>",
                               "<HuisNr>7</HuisNr>", "<Postcode>1315AB</Postcode>"})
        EXPECT_TRUE(bytes.contains(getypt)) << getypt << '\n' << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("<MarktWaarde>340000.00</MarktWaarde>"));
    EXPECT_TRUE(geplaatst.schemaFouten.isEmpty())
        << geplaatst.schemaFouten.join(QLatin1Char('\n')).toStdString();
}

// The same application from an office as a fresh installation makes it:
// the adviser types no number in the office settings. Only her own name
// as the lender's contact person is asked, once. The AX stands in the
// demonstration installation's out folder, valid against its schema, with
// the office's demonstration HDN number as its sender, the demonstration
// office as the intermediary and its demonstration number at the lender.
TEST_F(ProgramHDNAanvraagNieuwbouw,
       AFreshInstallationsOfficePlacesTheApplicationWithoutATypedNumber)
{
    std::unique_ptr<hdn_walk::ContactpersoonAntwoordT> contactpersoon;
    ASSERT_NO_FATAL_FAILURE(kantoorAlsVers(contactpersoon));
    const QString demonstratie =
        KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue();
    ASSERT_TRUE(QFileInfo(QDir(demonstratie).filePath(QStringLiteral("etc/hdn.prm"))).isFile())
        << demonstratie.toStdString();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);

    ASSERT_NO_FATAL_FAILURE(typNieuwbouwNummersNaEersteAanmaak(outdir));
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(dossier));
    dialogs.clear();
    hdn_aanvraag::aanmaakKnop(*this)->click();
    run();
    for (const char *nummer : {"HDN-nummer", "TP-nummer", "SHS-nummer", "AFM"})
        EXPECT_FALSE(meldingen().contains(QString::fromUtf8(nummer)))
            << nummer << ": " << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    hdn_aanvraag::GeplaatstBerichtT geplaatst;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::leesAangemaaktBericht(*this, demonstratie, voor, geplaatst));
    const QByteArray &bytes = geplaatst.bytes;
    // Oranjebank's number in the demonstration office's table is 900272,
    // the office's HDN number 900000.
    for (const char *demonstratieWaarde : {"<VerzenderNrHDN>900000</VerzenderNrHDN>",
                                           "<BedrijfsNaam>Demonstratiekantoor</BedrijfsNaam>",
                                           "<TussenpersoonNr>900272</TussenpersoonNr>",
                                           "<AFMRegistratieNr>90000001</AFMRegistratieNr>"})
        EXPECT_TRUE(bytes.contains(demonstratieWaarde)) << demonstratieWaarde << "\n"
                                                        << bytes.left(4000).toStdString();
    EXPECT_TRUE(geplaatst.schemaFouten.isEmpty())
        << geplaatst.schemaFouten.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contactpersoon->gevraagd(), 1);
    // The lender's contact person, the party the intermediary refers to, is
    // named as she typed herself in the question, not as the installation
    // made her user.
    EXPECT_TRUE(bytes.contains("<RefContactPersoonData IDREF=\"ref1\"/>")) << bytes.toStdString();
    const qsizetype van = bytes.indexOf("<PartijNAWData Volgnummer=\"1\" ID=\"ref1\">");
    ASSERT_GE(van, 0) << bytes.toStdString();
    const QByteArray contact = bytes.mid(van, bytes.indexOf("</PartijNAWData>", van) - van);
    for (const char *getypt : {"<AchterNaam>Visser</AchterNaam>", "<VoorLetters>A</VoorLetters>"})
        EXPECT_TRUE(contact.contains(getypt)) << getypt << "\n" << contact.toStdString();
    for (const char *gemaakt : {"Administrator", "XXX"})
        EXPECT_FALSE(contact.contains(gemaakt)) << gemaakt << "\n" << contact.toStdString();
    EXPECT_EQ(dossier.getHypotheekBerekening()->getScenariosVervolg().AXHDNStatus.getValue(), 1);
}

// The fresh office has no notaries: the adviser picks the role "Passerend"
// on H.1 and goes on without one, as the line beside the empty list says
// she may. The application is made without a notary; nothing asks for the
// initials of a notary that was never chosen.
TEST_F(ProgramHDNAanvraagNieuwbouw, ARoleWithoutANotaryOnAFreshOfficeIsAppliedWithoutANotary)
{
    fNotarisRol = 1;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    const QString demonstratie = KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);

    ASSERT_NO_FATAL_FAILURE(typNieuwbouwNummersNaEersteAanmaak(outdir));
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    const NotarisDataT &notaris = wizard->GetDossierData()->getHypotheekBerekening()->NotarisID.getNotaris();
    ASSERT_EQ(notaris.NotarisRol.getDisplayName(), QStringLiteral("Passerend"));
    ASSERT_TRUE(notaris.NotarisGUID.getValue().isEmpty());
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(*wizard->GetDossierData()));
    dialogs.clear();
    hdn_aanvraag::aanmaakKnop(*this)->click();
    run();
    EXPECT_FALSE(meldingen().contains(QStringLiteral("voorletters"))) << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    hdn_aanvraag::GeplaatstBerichtT geplaatst;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::leesAangemaaktBericht(*this, demonstratie, voor, geplaatst));
    EXPECT_FALSE(geplaatst.bytes.contains("<Notaris ")) << geplaatst.bytes.toStdString();
    EXPECT_TRUE(geplaatst.schemaFouten.isEmpty())
        << geplaatst.schemaFouten.join(QLatin1Char('\n')).toStdString();
}

// A second press after the application was made: the refusal says when it
// was made and what to do for a changed one. The adviser does what it
// says: the menu item it names in the wizard's menu "HDN", "Ja", and the
// button it names; the changed application is made, under a new version.
TEST_F(ProgramHDNAanvraagNieuwbouw, AnApplicationMadeBeforeSaysHowAChangedOneIsSent)
{
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    const QString demonstratie = KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    ASSERT_NO_FATAL_FAILURE(typNieuwbouwNummersNaEersteAanmaak(outdir));
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(dossier));
    const auto druk = [this] {
        dialogs.clear();
        hdn_aanvraag::aanmaakKnop(*this)->click();
        run();
    };
    druk();
    ASSERT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    const HypotheekBerekeningVervolgItemDataT &vervolg = dossier.getHypotheekBerekening()->getScenariosVervolg();
    const int versie = vervolg.HDNAXAanvraagVersieNr.getValue();

    druk();
    QAction *opnieuw = wizard->View()->MenuItem(QStringLiteral("&HDN"), QStringLiteral("&Status naar opnieuw versturen"));
    ASSERT_NE(opnieuw, nullptr);
    ASSERT_TRUE(opnieuw->isVisible());
    const QString knop = hdn_aanvraag::aanmaakKnop(*this)->text();
    const QString refusal = meldingen();
    EXPECT_TRUE(refusal.contains(QStringLiteral("is reeds op "))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("menu HDN \"") + QString(opnieuw->text()).remove(QLatin1Char('&')) +
                                 QLatin1Char('"')))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QLatin1Char('"') + knop + QLatin1Char('"'))) << refusal.toStdString();
    EXPECT_EQ(vervolg.HDNAXAanvraagVersieNr.getValue(), versie);

    // The first message's copy in the dossier's own HDN folder, beside
    // which every later one is kept.
    const QDir hdnMap(QDir(hdn_aanvraag::dossierMap(dossier)).filePath(QStringLiteral("HDN")));
    const QStringList eerste = hdnMap.entryList({QStringLiteral("AX*.xml")}, QDir::Files);
    ASSERT_EQ(eerste.size(), 1) << hdnMap.entryList(QDir::Files).join(QLatin1Char('|')).toStdString();

    // Oranjebank is reached through the HDN client, not over FTP: the
    // program asks first, and then says what it did and what comes next.
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    opnieuw->trigger();
    run();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("LET OP ! De functie HDN"))) << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(
        QStringLiteral("De HDN status van de hypotheekberekening is op \"Gereed voor opnieuw aanvragen\" gezet.")))
        << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De aanvraag staat klaar om opnieuw te versturen; druk op ")))
        << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(QLatin1Char('"') + knop + QStringLiteral("\" om een nieuwe versie te maken.")))
        << meldingen().toStdString();
    // The tab and the page it names, as the window shows them.
    const QString titel = page<HDNVerzendenPageControllerT>()->Plane().TitleCaption->GetCaption();
    ASSERT_FALSE(titel.isEmpty());
    EXPECT_TRUE(meldingen().contains(QStringLiteral("tabblad \"") + wizard->View()->TabCaption(tabHDN).trimmed() +
                                     QStringLiteral("\", op de pagina \"") + titel + QLatin1Char('"')))
        << meldingen().toStdString() << " / " << titel.toStdString();
    // Readying changes no version.
    EXPECT_EQ(vervolg.HDNAXAanvraagVersieNr.getValue(), versie);
    EXPECT_EQ(hdnMap.entryList({QStringLiteral("AX*.xml")}, QDir::Files), eerste);
    druk();
    EXPECT_FALSE(meldingen().contains(QStringLiteral("is reeds op "))) << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    EXPECT_EQ(vervolg.AXHDNStatus.getValue(), 1);
    // One version for each message made, no gap between them; both
    // messages kept side by side, each carrying its own version.
    EXPECT_EQ(vervolg.HDNAXAanvraagVersieNr.getValue(), versie + 1);
    const QStringList beide = hdnMap.entryList({QStringLiteral("AX*.xml")}, QDir::Files);
    ASSERT_EQ(beide.size(), 2) << beide.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(beide.contains(eerste.first()));
    // Two sound messages: no validator's file beside them, and no file
    // there is empty.
    for (const QFileInfo &bestand : hdnMap.entryInfoList(QDir::Files)) {
        EXPECT_FALSE(bestand.fileName().startsWith(QStringLiteral("VX_"))) << bestand.fileName().toStdString();
        EXPECT_GT(bestand.size(), 0) << bestand.fileName().toStdString();
    }
    QStringList versies;
    for (const QString &naam : beide) {
        QFile bericht(hdnMap.filePath(naam));
        ASSERT_TRUE(bericht.open(QIODevice::ReadOnly)) << naam.toStdString();
        const QByteArray bytes = bericht.readAll();
        const qsizetype van = bytes.indexOf("<AanvraagVersie>");
        ASSERT_GE(van, 0) << naam.toStdString();
        versies << QString::fromUtf8(bytes.mid(van + 16, bytes.indexOf("</AanvraagVersie>", van) - van - 16));
    }
    versies.sort();
    EXPECT_EQ(versies, (QStringList{QString::number(versie), QString::number(versie + 1)}));
}

// On HDN.1 the adviser classifies the loan "Complex" in "Classificeer uw
// lening", then "Niet Complex" after all, in the page's own lists: the
// payout follows the class ("Niet Complex"), not the "Complex" the first
// class forced on it; ticking "Lening complex uitbetalen" pays it out as
// complex, clearing it as not complex again. What she leaves is kept.
TEST_F(ProgramHDNAanvraagNieuwbouw, ALoanClassifiedAsNotComplexIsPaidOutSoUntilTheComplexPayoutIsTicked)
{
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    ASSERT_NO_FATAL_FAILURE(construeer());
    ASSERT_NO_FATAL_FAILURE(totResultaten());
    ASSERT_NO_FATAL_FAILURE(naarTabHDN());
    auto *h1 = page<HDNHeaderPageControllerT>();
    ASSERT_NE(h1, nullptr) << code().toStdString() << ": " << meldingen().toStdString();
    TfrmHDNHeader &form = h1->Plane().Form();
    auto *klasse = qobject_cast<QComboBox *>(form.Controls().find(QStringLiteral("cmbxAdviesmatch")));
    auto *uitbetaling = qobject_cast<QComboBox *>(form.Controls().find(QStringLiteral("cmbxUitbetaling")));
    auto *complex = qobject_cast<QCheckBox *>(form.Controls().find(QStringLiteral("chkbxAdviesmatchOverule")));
    ASSERT_TRUE(klasse && uitbetaling && complex);
    ASSERT_TRUE(klasse->isVisibleTo(&form) && klasse->isEnabled());
    const auto kies = [](QComboBox *aLijst, const QString &aTekst) {
        const int i = aLijst->findText(aTekst);
        ASSERT_GE(i, 0) << aTekst.toStdString();
        aLijst->setCurrentIndex(i);
    };
    ASSERT_NO_FATAL_FAILURE(kies(klasse, QStringLiteral("Complex")));
    run();
    EXPECT_EQ(uitbetaling->currentText(), QStringLiteral("Complex"));
    EXPECT_FALSE(uitbetaling->isEnabled());
    ASSERT_NO_FATAL_FAILURE(kies(klasse, QStringLiteral("Niet Complex")));
    run();
    EXPECT_EQ(uitbetaling->currentText(), QStringLiteral("Niet Complex"));
    ASSERT_TRUE(complex->isEnabled());
    complex->click();
    run();
    EXPECT_EQ(uitbetaling->currentText(), QStringLiteral("Complex"));
    complex->click();
    run();
    EXPECT_EQ(uitbetaling->currentText(), QStringLiteral("Niet Complex"));

    // "Volgende" keeps it with the calculation.
    ASSERT_NO_FATAL_FAILURE(hdn_walk::vulHDNPagina(wizard->CurrentPage(), *wizard->GetDossierData()));
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    forward();
    ASSERT_EQ(page<HDNHeaderPageControllerT>(), nullptr) << meldingen().toStdString();
    const HypotheekBerekeningVervolgItemDataT &vervolg =
        wizard->GetDossierData()->getHypotheekBerekening()->getScenariosVervolg();
    EXPECT_EQ(vervolg.AdviesMatch.getValue(), 1);
    EXPECT_EQ(vervolg.UitbetalingSoort.getValue(), 1);
    EXPECT_FALSE(vervolg.AdviesmatchOveruleAanwezig.getValue());
}

// The first HDN page with the loan not yet classified: "Volgende" stays on
// the page and says which field to fill, every time it is pressed.
TEST_F(ProgramHDNAanvraagNieuwbouw, NextOnTheUnclassifiedLoanSaysWhatToFill)
{
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    ASSERT_NO_FATAL_FAILURE(construeer());
    ASSERT_NO_FATAL_FAILURE(totResultaten());
    ASSERT_NO_FATAL_FAILURE(naarTabHDN());
    auto *h1 = page<HDNHeaderPageControllerT>();
    ASSERT_NE(h1, nullptr) << code().toStdString() << ": " << meldingen().toStdString();
    ASSERT_TRUE(h1->Plane().Adviesmatch->IsEmpty());
    for (int keer = 0; keer < 2; ++keer) {
        dialogs.clear();
        forward();
        EXPECT_EQ(page<HDNHeaderPageControllerT>(), h1) << meldingen().toStdString();
        EXPECT_TRUE(meldingen().contains(QStringLiteral("Classificeer uw lening")))
            << keer << ": " << meldingen().toStdString();
    }
}

// The adviser who typed the numbers on o.4 clicks tab "HDN" in the tab bar
// instead of walking back with "Volgende": the tab's first page shows with
// "Volgende" open, what was typed is kept, and the second press of
// "Aanmaken HDN Hypotheek bericht" does not ask for it again.
TEST_F(ProgramHDNAanvraagNieuwbouw, ClickingTabHDNFromTheCollateralKeepsTheTypedSituationNumber)
{
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    const QDir outdir(QDir(KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue())
                          .filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    ASSERT_NO_FATAL_FAILURE(typNieuwbouwNummersNaEersteAanmaak(outdir));
    dialogs.clear();
    QTabBar *tabs = wizard->View()->Tabs()->tabBar();
    ASSERT_TRUE(tabs->isTabVisible(tabHDN));
    auto klikHDN = [&] {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabHDN).center());
        run();
    };

    // The valuation question on o.4 is still open: the click is refused with
    // the field's Dutch label and the adviser stays on o.4, free to go on.
    OnderpandViewPlaneT &o = page<OnderpandItemPageControllerT>()->Plane();
    ASSERT_TRUE(o.TaxatieVia->GetVisible() && o.TaxatieVia->IsEmpty());
    klikHDN();
    EXPECT_TRUE(meldingen().contains(
        QStringLiteral("Het veld [Taxatie aanvragen via] dient ingevuld te worden.")))
        << meldingen().toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabOnderpand);
    EXPECT_EQ(wizard->View()->GetSelectedTab(), tabOnderpand);
    EXPECT_NE(page<OnderpandItemPageControllerT>(), nullptr) << code().toStdString();
    EXPECT_TRUE(wizard->View()->ForwardButton()->isEnabled());

    o.TaxatieVia->SetValue(0);
    o.TaxatieVia->DoChange();
    dialogs.clear();
    klikHDN();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHDN);
    EXPECT_NE(page<HDNHeaderPageControllerT>(), nullptr)
        << code().toStdString() << ": " << meldingen().toStdString();
    EXPECT_TRUE(wizard->View()->ForwardButton()->isEnabled());
    EXPECT_FALSE(meldingen().contains(QStringLiteral("niet opgeslagen")))
        << meldingen().toStdString();
    EXPECT_EQ(nieuwbouw().SituatieNr.getValue(), QStringLiteral("7"));
    EXPECT_EQ(nieuwbouw().BouwPlanNr.getValue(), QStringLiteral("42"));
    EXPECT_EQ(nieuwbouw().Opleverdatum.getValue(), MakeDate(1, 2, 2027));
    if (const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(QString(file).replace(
            QStringLiteral(".png"), QStringLiteral("-tab-hdn-na-onderpand.png"))));
    }

    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    EXPECT_EQ(nieuwbouw().SituatieNr.getValue(), QStringLiteral("7"));
    dialogs.clear();
    hdn_aanvraag::aanmaakKnop(*this)->click();
    run();
    EXPECT_FALSE(meldingen().contains(QStringLiteral("Situatienummer")))
        << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
}

// The demonstration HDN channel as the program starts it beside itself, on a
// free port of its own here; the installation's file names that port for
// the test's life and its own address again afterwards.
class DemonstratieKanaalT
{
public:
    explicit DemonstratieKanaalT(const QString &anHDNMap)
        : fBestand(QDir(anHDNMap).filePath(HDNKanaalTeksten::kInstallatieBestand))
    {
        fProces.setProgram(PlatformPathsT::programFolder() +
                           QStringLiteral("standins/si-hdnkanaal"));
        fProces.setArguments({QStringLiteral("--poort"), QStringLiteral("0")});
        fProces.start();
        if (!fProces.waitForStarted(5000) || !fProces.waitForReadyRead(5000))
            return;
        const QByteArray regel = fProces.readLine().trimmed();
        if (regel.startsWith("POORT "))
            fPoort = regel.mid(6).toInt();
        fVorig = adres();
        QSettings(fBestand, QSettings::IniFormat)
            .setValue(QStringLiteral("HDNKanaal/Adres"),
                      QStringLiteral("http://127.0.0.1:%1/hdn/bericht").arg(fPoort));
    }
    ~DemonstratieKanaalT()
    {
        // The program's exchange accepted the demonstration folders.
        VergeetProgramHDNCommunicatie();
        if (fPoort > 0)
            QSettings(fBestand, QSettings::IniFormat)
                .setValue(QStringLiteral("HDNKanaal/Adres"), fVorig);
        fProces.kill();
        fProces.waitForFinished(2000);
    }
    int poort() const { return fPoort; }
    QString adres() const
    {
        return QSettings(fBestand, QSettings::IniFormat)
            .value(QStringLiteral("HDNKanaal/Adres"))
            .toString();
    }

private:
    QString fBestand;
    QProcess fProces;
    int fPoort = 0;
    QString fVorig;
};

// The road on from the placed application, as the adviser of a fresh
// installation walks it: the success text names the browse window's menu
// item; she closes the calculation and chooses that item; the application
// goes to the demonstration HDN channel, the lender's offer comes back into
// the in folder and is processed in the same pass, she reads what was done,
// the application has left the out folder and the list says "Offerte
// ontvangen".
TEST_F(ProgramHDNAanvraagNieuwbouw, TheMenuItemSendsTheApplicationAndProcessesTheLendersAnswer)
{
    std::unique_ptr<hdn_walk::ContactpersoonAntwoordT> contactpersoon;
    ASSERT_NO_FATAL_FAILURE(kantoorAlsVers(contactpersoon));
    const QString demonstratie =
        KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue();
    // The installation names its own stand-in, on the port the program
    // starts it on.
    ASSERT_EQ(HDNKanaalAdres(demonstratie), QUrl(HDNDemonstratie::kKanaalAdres));
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(demonstratie);
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    auto *dossierBrowse = dynamic_cast<DossierBrowseControllerT *>(browse);
    ASSERT_NE(dossierBrowse, nullptr);
    QAction *commando = dossierBrowse->form()->action(
        QStringLiteral("&HDN"), QStringLiteral("&Ontvangen en verwerken HDN-berichten"));
    ASSERT_NE(commando, nullptr);

    ASSERT_NO_FATAL_FAILURE(typNieuwbouwNummersNaEersteAanmaak(outdir));
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    const QString id = wizard->GetDossierData()->HypotheekId.getValue();
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(
        hdn_aanvraag::dossierMap(*wizard->GetDossierData()));
    dialogs.clear();
    hdn_aanvraag::aanmaakKnop(*this)->click();
    run();
    ASSERT_TRUE(meldingen().contains(QStringLiteral("De offerteaanvraag is met succes aangemaakt")))
        << meldingen().toStdString();
    EXPECT_TRUE(meldingen().contains(
        QLatin1Char('"') + QString(commando->text()).remove(QLatin1Char('&')) + QLatin1Char('"')))
        << meldingen().toStdString();
    ASSERT_EQ(outdir.entryList({QStringLiteral("*.xml")}, QDir::Files).size(), voor.size() + 1);
    ASSERT_NO_FATAL_FAILURE(closeAnalysis());

    const DemonstratieKanaalT kanaal(demonstratie);
    ASSERT_GT(kanaal.poort(), 0);
    dialogs.clear();
    ASSERT_TRUE(commando->isEnabled());
    commando->trigger();
    EXPECT_TRUE(dialogs.texts()
                    .join(QLatin1Char('|'))
                    .contains(QStringLiteral(
                        "HDN: 1 bericht(en) verzonden, 1 ontvangen bericht(en) verwerkt.")))
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(outdir.entryList({QStringLiteral("*.xml")}, QDir::Files), voor)
        << outdir.entryList(QDir::Files).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QDir(QDir(demonstratie).filePath(HDNDemonstratie::kInMap))
                    .entryList({QStringLiteral("*.xml")}, QDir::Files)
                    .isEmpty());

    ASSERT_NE(dossierBrowse->jobs().refreshOnceTimer(), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(dossierBrowse->jobs().refreshOnceTimer(), "timeout",
                                          Qt::DirectConnection));
    BrowseTableModelT &lijst = dossierBrowse->model();
    int rij = -1;
    for (int i = 0; i < lijst.rowCount(); ++i)
        if (lijst.keyAt(i) == id)
            rij = i;
    ASSERT_GE(rij, 0);
    EXPECT_EQ(lijst.cellText(8, *lijst.rowAt(rij)).toStdString(), "Offerte ontvangen");
}

} // namespace
