// The send page's guarantee order (against the demonstration central
// service, standins/si-centraal) and the Vierlander questions: what is
// asked, what is refused, what the service receives, and that the message
// file does not outlive the call.

#include "products/constants/Constanten.h"
#include "pages/hdn/HDNVerzendenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/PrivateTempFiles.h"
#include "exchange/central/TarvoWebservice.h"
#include "exchange/investmentplatform/CommTotalGiro.h"
#include "hdn/exchange/messages/HDNBXBericht.h"
#include "model/ModelAdressen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hdn_garantie_test {

class GarantieHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

// What reached the sending of the order.
struct VerzondenT
{
    QString email;
    BankgarantieGegevensT gegevens;
    QString bestand;
    bool bestandBestond = false;
    QByteArray inhoud;
};

class GarantieOpdracht : public ::testing::Test
{
protected:
    GarantieOpdracht()
        : klok(MakeDate(16, 12, 2026) + 0.5), geregistreerd((registerDossierModelClasses(), true)), pagina(diensten())
    {
        pagina.SetHost(&host);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        dossier.initAdvies(item);
        dossier.setHuidigeBerekening(&item);
        item.SoortScenario.setValue(ssAankoopBestaandeBouw);
        auto &client = hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.Voornaam.setValue(QStringLiteral("Jan"));
        client.Achternaam.setValue(QStringLiteral("Jansen"));
        client.GeboorteDatum.setValue(MakeDate(4, 7, 1985));
        client.Straat.setValue(QStringLiteral("Stationsweg"));
        client.Huisnummer.setValue(QStringLiteral("8"));
        client.Plaats.setValue(QStringLiteral("Utrecht"));
        onderpand().Straat.setValue(QStringLiteral("Kerkstraat"));
        onderpand().Huisnummer.setValue(QStringLiteral("12"));
        onderpand().Postcode.setValue(QStringLiteral("3512 CD"));
        onderpand().Plaats.setValue(QStringLiteral("Utrecht"));
        onderpand().Bankgarantie.setValue(true);
        onderpand().BankgarantieWaarborg.setValue(true);
        onderpand().Bankgarantiebedrag.setValue(30000);
        item.NotarisID.getNotaris().NotarisRol.setValue(1);
        kantoor.bedrijfsnaam = QStringLiteral("Demonstratie Advies B.V.");
        kantoor.postcode = QStringLiteral("3581 CS");
        kantoor.plaatsnaam = QStringLiteral("Utrecht");
        kantoor.afmNummer = QStringLiteral("12345678");
        gebruiker.Voorletters.setValue(QStringLiteral("a."));
        gebruiker.Achternaam.setValue(QStringLiteral("Adviseur"));
        gebruiker.Email.setValue(QStringLiteral("adviseur@kantoor.nl"));
        StatusHDNDataT &hdn = dossier.Status.getObject().statusHDN.getObject();
        pagina.Enter(&hdn.HDN, &dossier, true, &hdn.HDNMX, nullptr, nullptr);
        pagina.Activate();
    }

    HDNVerzendDienstenT diensten()
    {
        HDNVerzendDienstenT d;
        d.kantoor = [this] { return kantoor; };
        d.arrangement = [](const QString &) { return std::optional<HDNArrangementT>{}; };
        d.hoofdkantoren = [] { return QList<HDNHoofdkantoorKeuzeT>{}; };
        d.bxOmgeving = [this](const HypotheekBerekeningItemDataT &) {
            HDNBXOmgevingT o;
            o.gebruiker = &gebruiker;
            o.nu = Now();
            o.pakketNaam = QStringLiteral("TARVO");
            return o;
        };
        d.garantieOpdracht = [this](const QString &anEmail, const BankgarantieGegevensT &g, const QString &aBestand) {
            VerzondenT v{anEmail, g, aBestand, QFileInfo::exists(aBestand), {}};
            QFile f(aBestand);
            if (f.open(QIODevice::ReadOnly))
                v.inhoud = f.readAll();
            verzonden << v;
            if (dienst)
                SendBankgarantie(anEmail, g, aBestand, QUrl(dienst->host() + QLatin1String(kTarvoWebservicePad)));
        };
        d.vraag = [](const QString &aTekst, const QString &aCaption) {
            return MessageBoxEx(aTekst, aCaption, MB_YESNO) == IDYES;
        };
        d.naarTab = [this](int aTab) { tabs << aTab; };
        return d;
    }

    HuidigeSituatieDataT &hs() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    OnderpandItemDataT &onderpand() { return hs().OnderpandGegevens.getObject().getOnderpand().getOnderpandItem(); }
    HDNverzendenViewPlaneT &p() { return pagina.Plane(); }
    void druk()
    {
        ActionControlAdapterT *knop = p().Kanaal(HDNKanaalT::NationaleWaarborg).knop;
        ASSERT_TRUE(knop->GetEnabled());
        knop->OnClick(knop);
    }

    ScopedClockOverrideT klok;
    bool geregistreerd;
    NewDossierDataT dossier;
    HDNKantoorGegevensT kantoor;
    GebruikerDataT gebruiker;
    QList<VerzondenT> verzonden;
    QList<int> tabs;
    std::unique_ptr<centraaltest::CentraalDienstT> dienst;
    ScriptedDialogServiceT dialogs;
    GarantieHostT host;
    HDNVerzendenPageControllerT pagina;
};

TEST_F(GarantieOpdracht, AnnulerenOrACancelledInputBoxBuildsNothing)
{
    dialogs.addAnswer(IDCANCEL);
    druk();
    EXPECT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts().at(0).startsWith(QStringLiteral("LET OP: U dient een getekende kopie")));
    dialogs.clear();
    dialogs.addAnswer(IDOK);
    dialogs.addAnswer(IDCANCEL);
    druk();
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.requests().at(1).kind, DialogKindT::InputBox);
    EXPECT_EQ(dialogs.requests().at(1).caption,
              QStringLiteral("Versturen van een garantie opdracht naar Nationale Waarborg"));
    EXPECT_TRUE(verzonden.isEmpty());
    EXPECT_TRUE(host.meldingen.isEmpty());
}

TEST_F(GarantieOpdracht, AnAddressOfBlanksIsRefusedAndLeadingBlanksAreSentAsTyped)
{
    dialogs.addInput(QStringLiteral("   "));
    druk();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Een geldig emailadres is verplicht"));
    EXPECT_TRUE(verzonden.isEmpty());
    dialogs.addInput(QStringLiteral("  klant@voorbeeld.nl"));
    druk();
    ASSERT_EQ(verzonden.size(), 1);
    EXPECT_EQ(verzonden.at(0).email, QStringLiteral("  klant@voorbeeld.nl"));
    // Confirmed as offered: the user's own address.
    druk();
    ASSERT_EQ(verzonden.size(), 2);
    EXPECT_EQ(verzonden.at(1).email, QStringLiteral("adviseur@kantoor.nl"));
}

TEST_F(GarantieOpdracht, TheServiceReceivesTheOrderWithItsAttachmentAndTheFileIsGone)
{
    QTemporaryDir vang;
    dienst = std::make_unique<centraaltest::CentraalDienstT>(nullptr, QString(), vang.path());
    druk();
    ASSERT_EQ(verzonden.size(), 1);
    const VerzondenT &v = verzonden.at(0);
    EXPECT_TRUE(v.bestandBestond);
    EXPECT_FALSE(QFileInfo::exists(v.bestand)) << "removed after the call";
    EXPECT_TRUE(v.bestand.endsWith(QStringLiteral(".xml")));
    // Names and BSN: only in this run's private folder, never the shared one.
    EXPECT_TRUE(v.bestand.startsWith(PrivateTempFiles::runFolder())) << v.bestand.toStdString();
    EXPECT_TRUE(v.inhoud.contains("<BankGarantieAanvraag>"));
    // Kind 1: the reply text ends with the collateral's line, no build numbers.
    EXPECT_TRUE(BankgarantieTerugbericht(v.gegevens).endsWith(QStringLiteral("Woning     : Kerkstraat 12\r")));
    EXPECT_EQ(v.gegevens.adviseur, gebruiker.getVolledigeNaam());
    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join('|').toStdString();
    const QStringList calls =
        QDir(vang.path()).entryList({QStringLiteral("centraal-SendBankgarantieNaarNationaleWaarborg-*.txt")});
    ASSERT_EQ(calls.size(), 1);
    QFile bijlage(QDir(vang.path()).filePath(calls.first().chopped(4) + QStringLiteral("-bijlage.bin")));
    ASSERT_TRUE(bijlage.open(QIODevice::ReadOnly));
    EXPECT_EQ(bijlage.readAll(), v.inhoud);
}

TEST_F(GarantieOpdracht, AFailingServiceIsReportedAndTheFileIsGoneToo)
{
    dienst = std::make_unique<centraaltest::CentraalDienstT>(nullptr, QStringLiteral("soap-fout"));
    druk();
    ASSERT_EQ(verzonden.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(verzonden.at(0).bestand));
    EXPECT_EQ(host.meldingen.size(), 1);
}

TEST_F(GarantieOpdracht, AnIncompleteOrderIsRefusedBeforeAnythingIsAsked)
{
    hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setNull();
    druk();
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("De garantieopdracht kan niet worden verstuurd. Ontbreekt: "
                                                         "de geboortedatum van de klant.")});
    EXPECT_TRUE(verzonden.isEmpty());
}

// ---- the Vierlander questions ----

TEST_F(GarantieOpdracht, VierlanderWithoutAnAccountAsksAndJaGoesToConstructie)
{
    p().Doorgaan->SetValue(false);
    dialogs.addAnswer(IDYES);
    p().TotalGiro->OnClick(p().TotalGiro);
    EXPECT_EQ(dialogs.texts(), QStringList{VierlanderTeksten::kGeenRekening});
    EXPECT_EQ(tabs, QList<int>{tabConstructie});
    EXPECT_TRUE(p().Doorgaan->GetValue());
}

TEST_F(GarantieOpdracht, VierlanderSentBeforeAndNoSendsNothingButTicksDoorgaan)
{
    auto &delen = dossier.getHypotheekBerekening()->HypotheekConstructie.getObject().LeningDelen;
    while (delen.getCount() < 1)
        delen.addNew();
    BeleggingsrekeningDataT &rekening = delen.getObjects(0).BelegingsRekening.getObject();
    rekening.Product.setValue(ConstantenT::CodeBeleggingsRekeningVierlander);
    rekening.GiroIsVerstuurd.setValue(true);
    p().Doorgaan->SetValue(false);
    dialogs.addAnswer(IDNO);
    p().TotalGiro->OnClick(p().TotalGiro);
    EXPECT_EQ(dialogs.texts(), QStringList{VierlanderTeksten::kReedsVerstuurd});
    EXPECT_EQ(dialogs.requests().at(0).caption, VierlanderTeksten::kReedsVerstuurdCaption);
    EXPECT_TRUE(host.meldingen.isEmpty());
    EXPECT_TRUE(p().Doorgaan->GetValue());
}

} // namespace hdn_garantie_test
