// The program's road to the three request pages of the tab "Taxatie": a
// calculation that orders its valuation from NTS (2), the valuation
// platform (1) or Fitrex (8) shows that route's page on the tab, and its
// send reaches the service: the NTS file on a real FTP server (explicit
// FTPS, the password from the secret store), the platform's form and the
// Fitrex call on a loopback HTTPS server that trusts the test's own
// certificate.

#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "exchange/valuation/NTSBericht.h"
#include "exchange/valuation/TaxatieVerbinding.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelTaxatie.h"
#include "pages/valuation/FitrexPage.h"
#include "pages/valuation/NTSPage.h"
#include "pages/valuation/Vijfpunt20Page.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSslConfiguration>

#include <functional>
#include <memory>

#include "tests/hdn/exchange/FtpTestServer.h"
#include "tests/shell/LoopbackHttpServer.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/EigenMachineInstellingen.h"
#include "tests/shell/startup/KantoorInstellingenWalk.h"
#include "tests/shell/startup/ProgramVoorzieningenTest.h"
#include "tests/support/StandinDienst.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

// The adviser ticks a box.
void vink(BooleanControlAdapterT &aVak, bool aWaarde)
{
    aVak.SetValue(aWaarde);
    aVak.DoChange();
}

RegistryT taxatieInstellingen()
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Taxatie"), true);
}

class ProgramTaxatieAanvragen : public ProgramVoorzieningenTest
{
protected:
    // The administrator of the new office: the office settings are his.
    ProgramTaxatieAanvragen() { gebruiker = QStringLiteral("Admin"); }

    void SetUp() override
    {
        // The valuation hosts live in the local machine's settings: this
        // walk has a copy of its own.
        fMachine = std::make_unique<EigenMachineInstellingenT>();
        fVoor = QSslConfiguration::defaultConfiguration();
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(fVoor);
        SecretStoreT::instance().remove(TaxatieVerbinding::kNTSGeheim);
        RegistryT r = taxatieInstellingen();
        for (const char *naam : {"NTSHost", "NTSGebruiker", "NTSCABestand", "Vijfpunt20Host", "FitrexHost"})
            r.writeString(QString::fromLatin1(naam), QString());
        fMachine.reset();
        ProgramVoorzieningenTest::TearDown();
    }

    void vertrouw(const QSslCertificate &aCertificaat)
    {
        QSslConfiguration c = fVoor;
        c.addCaCertificate(aCertificaat);
        QSslConfiguration::setDefaultConfiguration(c);
    }

    // The reference purchase with the route, opened on the tab "Taxatie";
    // aInBrowse is what the adviser does in the browse window first.
    template <class P> P *naarTaxatie(int aTaxatieVia, const std::function<void()> &aInBrowse = {})
    {
        start(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"),
              [aTaxatieVia](NewDossierDataT &dossier) {
                  HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
                  item.Taxatieaanvraag.getTaxatie().TaxatieVia.setValue(aTaxatieVia);
                  PersoonsGegevensFieldT &klant = dossier.HuidigeSituatie.getHuidigeSituatie()
                                                      .AlgemeneGegevens.getAnalyseAlgemeen()
                                                      .ClientGegevens;
                  klant.HOTelefoonNrPrive.setValue(QStringLiteral("06-12345678"));
                  klant.HOEMailAdres.setValue(QStringLiteral("devries@example.nl"));
              });
        if (aInBrowse)
            aInBrowse();
        openFromBrowse();
        wizard->View()->resize(1280, 900);
        // The tab "Taxatie" comes with the adviser's HDN check, on the
        // dossier's main page.
        wizard->ToggleHDNValidation();
        run();
        dialogs.clear();
        pickAndGoForward(DossierNode::kAdviesItem);
        selectTab(tabNTS);
        EXPECT_EQ(wizard->View()->GetSelectedTab(), tabNTS);
        return page<P>();
    }

    // The adviser asks NTS for the valuation: the seller's broker, the kind
    // and the fee typed, then "Versturen"; whatever the office lacks is
    // asked or told first, every question yes.
    void vraagNTSAan(NTSViewPlaneT &p)
    {
        vink(*p.AanvragenNTS, true);
        typ(*p.NaamVerkMak, QStringLiteral("Makelaardij Noord"));
        typ(*p.PlaatsVerkMak, QStringLiteral("Zwolle"));
        typ(*p.TelVerkMak, QStringLiteral("038-1234567"));
        // The kind and the seller's fee as the lists show them: the fee's
        // list runs from "0,80" to "2,00" per mille.
        kies(QStringLiteral("cmbxNTSTypeTax"), QStringLiteral("Taxatie"));
        kies(QStringLiteral("cmbxNTSpromilageVerkMak"), QStringLiteral("1,00"));
        EXPECT_EQ(p.TypeTax->GetValue(), 0);
        EXPECT_EQ(p.Promillage->GetValue(), 4);
        ASSERT_TRUE(p.Form().btnVersturen->isEnabled());
        dialogs.clear();
        for (int i = 0; i < 6; ++i)
            dialogs.addAnswer(IDYES);
        p.Form().btnVersturen->click();
        run();
    }

    // The entry of one of the page's lists that shows the text, clicked.
    void kies(const QString &aLijst, const QString &aTekst)
    {
        auto *nts = page<NTSPageControllerT>();
        ASSERT_NE(nts, nullptr);
        auto *lijst = nts->Plane().Form().Controls().get<QComboBox>(aLijst);
        ASSERT_NE(lijst, nullptr) << aLijst.toStdString();
        const int index = lijst->findText(aTekst);
        ASSERT_GE(index, 0) << aLijst.toStdString() << ": " << aTekst.toStdString();
        lijst->setCurrentIndex(index);
    }

    bool opTabTaxatie(QWidget *aVeld) const
    {
        return wizard->View()->Tabs()->widget(tabNTS)->isAncestorOf(aVeld);
    }

    QSslConfiguration fVoor;
    std::unique_ptr<EigenMachineInstellingenT> fMachine;
};

} // namespace

TEST_F(ProgramTaxatieAanvragen, NTSRequestGoesToTheFtpServer)
{
    ftp_test::FtpTestServerT ftp;
    FTP_TEST_SERVER_OF_SKIP(ftp);
    RegistryT r = taxatieInstellingen();
    r.writeString(QStringLiteral("NTSHost"), QStringLiteral("127.0.0.1"));
    r.writeInteger(QStringLiteral("NTSPoort"), ftp.poort());
    r.writeString(QStringLiteral("NTSGebruiker"), ftp_test::kGebruiker);
    r.writeString(QStringLiteral("NTSCABestand"), ftp.caBestand());
    // The office's own server speaks FTPS, on this machine as well (the
    // demonstration server's registration allows it plain FTP).
    r.writeString(QStringLiteral("NTSOnversleuteld"), QStringLiteral("0"));
    ASSERT_TRUE(SecretStoreT::instance().put(TaxatieVerbinding::kNTSGeheim, ftp_test::kWachtwoord));

    auto *nts = naarTaxatie<NTSPageControllerT>(2);
    ASSERT_NE(nts, nullptr) << dialogs.texts().join('|').toStdString();
    NTSViewPlaneT &p = nts->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("T.2"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("NTS aanvraag"));
    EXPECT_TRUE(opTabTaxatie(p.Form().btnVersturen));
    EXPECT_FALSE(p.Form().btnVersturen->isEnabled()) << "not through NTS yet";
    schermafdruk(QStringLiteral("-nts"));

    ASSERT_NO_FATAL_FAILURE(vraagNTSAan(p));
    EXPECT_TRUE(dialogs.texts().contains(NTSTeksten::kBevestiging)) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(dialogs.texts().contains(NTSTeksten::kGelukt)) << dialogs.texts().join('|').toStdString();
    const QStringList op = QDir(ftp.root()).entryList(QDir::Files);
    ASSERT_EQ(op.size(), 1);
    EXPECT_TRUE(op[0].startsWith(QStringLiteral("Tarvo-")));
    // The fee the adviser chose, "1,00" per mille, is the list's value 4 in
    // the request.
    QFile verzoek(QDir(ftp.root()).filePath(op[0]));
    ASSERT_TRUE(verzoek.open(QIODevice::ReadOnly));
    const QByteArray inhoud = verzoek.readAll();
    EXPECT_TRUE(inhoud.contains("<NTSTypeTax>0</NTSTypeTax>"));
    EXPECT_TRUE(inhoud.contains("<NTSpromilageVerkMak>4</NTSpromilageVerkMak>"));
    EXPECT_EQ(p.Form().Controls().get<QComboBox>(QStringLiteral("cmbxNTSpromilageVerkMak"))->currentText(),
              QStringLiteral("1,00"));
    schermafdruk(QStringLiteral("-nts-verstuurd"));
}

// The demonstration office's request, as the first start left the office:
// to the demonstration FTP server (standins/si-ftp) its registration names,
// with the password it keeps in the secret store. Only the port is the
// adviser's: the server runs on a free one, which he types on the office
// settings' tab "Taxatie".
TEST_F(ProgramTaxatieAanvragen, TheDemonstrationOfficesNTSRequestLandsOnTheDemonstrationServer)
{
    standintest::StandinDienstT dienst(QStringLiteral("standins/si-ftp"));
    if (dienst.poort() == 0 && !tarvo::test::inCI())
        GTEST_SKIP() << "si-ftp did not start (python3-pyftpdlib?)";
    ASSERT_GT(dienst.poort(), 0);
    RegistryT r = taxatieInstellingen();
    EXPECT_EQ(r.readString(QStringLiteral("NTSHost")).value_or(QString()), QStringLiteral("127.0.0.1"))
        << "the registration names the demonstration server";

    auto *nts = naarTaxatie<NTSPageControllerT>(2, [&] {
        EXPECT_TRUE(kantoor_walk::typInKantoorInstellingen(
            *browse->form(), {{&TfrmKantoorInstellingen::edtNTSPoort, QString::number(dienst.poort())}}))
            << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(LeesNTSFtpServer(SecretStoreT::instance()).poort, dienst.poort());
    });
    ASSERT_NE(nts, nullptr) << dialogs.texts().join('|').toStdString();
    NTSViewPlaneT &p = nts->Plane();
    ASSERT_NO_FATAL_FAILURE(vraagNTSAan(p));
    EXPECT_TRUE(dialogs.texts().contains(NTSTeksten::kGelukt)) << dialogs.texts().join('|').toStdString();
    const QDir map(PlatformPathsT::userDataFolder() + QStringLiteral("demonstratie-ftp/NTS"));
    const QStringList op = map.entryList({QStringLiteral("Tarvo-*.xml")}, QDir::Files);
    ASSERT_EQ(op.size(), 1) << map.path().toStdString();
    QFile bestand(map.filePath(op[0]));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bestand.readAll().contains("<NTS>")) << "the request with its NTS block";
    schermafdruk(QStringLiteral("-nts-demonstratie"));
}

TEST_F(ProgramTaxatieAanvragen, PlatformFormIsPostedAndMarked)
{
    loopbacktest::LoopbackHttpServerT server;
    vertrouw(server.certificate());
    server.answer(QStringLiteral("/content/taxatieaanvraag/mailer_aanvraag.asp"), 302, "",
                  "Location: /content/taxatieaanvraag/bedankt.asp\r\n");
    taxatieInstellingen().writeString(QStringLiteral("Vijfpunt20Host"), server.base());

    auto *v = naarTaxatie<Vijfpunt20PageControllerT>(1);
    ASSERT_NE(v, nullptr) << dialogs.texts().join('|').toStdString();
    Vijfpunt20ViewPlaneT &p = v->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("T.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("5punt20 aanvraag"));
    EXPECT_TRUE(opTabTaxatie(p.Form().btnAanvragen));
    vink(*p.TaxatieAanvraag, true);
    typ(*p.NaamVerkMak, QStringLiteral("Makelaardij Noord"));
    typ(*p.PlaatsVerkMak, QStringLiteral("Zwolle"));
    typ(*p.TelVerkMak, QStringLiteral("038-1234567"));
    typ(*p.Contactpersoon, QStringLiteral("P. de Vries"));
    p.TaxOptie->SetValue(1);
    p.TaxOptie->DoChange();
    schermafdruk(QStringLiteral("-5punt20"));
    dialogs.clear();
    for (int i = 0; i < 6; ++i)
        dialogs.addAnswer(IDYES);
    p.Form().btnAanvragen->click();
    run();
    ASSERT_EQ(server.requests.size(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(server.bodies[0].contains("name=\"Naam_makelaar\""));
    EXPECT_TRUE(dialogs.texts().contains(Vijfpunt20PageControllerT::kGelukt))
        << dialogs.texts().join('|').toStdString();
}

TEST_F(ProgramTaxatieAanvragen, FitrexCallIsTakenAndTheButtonCloses)
{
    loopbacktest::LoopbackHttpServerT server;
    vertrouw(server.certificate());
    server.answer(QStringLiteral("/XmlRpc"), 200, "<methodResponse/>");
    taxatieInstellingen().writeString(QStringLiteral("FitrexHost"), server.base());

    auto *f = naarTaxatie<FitrexPageControllerT>(8);
    ASSERT_NE(f, nullptr) << dialogs.texts().join('|').toStdString();
    FitrexViewPlaneT &p = f->Plane();
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Fitrex aanvraag"));
    EXPECT_TRUE(opTabTaxatie(p.Form().btnVersturen));
    EXPECT_FALSE(p.KlantNaam->GetCaption().isEmpty());
    const std::pair<EnumerationControlAdapterT *, int> keuzes[] = {{p.DoelTax, 0}, {p.Verbouwing, 1}, {p.TypeTax, 0}};
    for (const auto &[a, w] : keuzes) {
        a->SetValue(w);
        a->DoChange();
    }
    bedrag(*p.Executiewaarde, 300000);
    p.NotarisDatum->SetValue(MakeDate(1, 9, 2024));
    p.NotarisDatum->DoChange();
    for (StringControlAdapterT *a : {p.NaamEigenaar, p.TelefoonEigenaar, p.ContactIntermediair, p.Makelaar,
                                     p.MakelaarContact, p.MakelaarAdres, p.MakelaarPostcode, p.MakelaarPlaats,
                                     p.MakelaarTelefoon})
        typ(*a, QStringLiteral("Demonstratie 1"));
    schermafdruk(QStringLiteral("-fitrex"));
    dialogs.clear();
    p.Form().btnVersturen->click();
    run();
    ASSERT_EQ(server.requests.size(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.texts(), QStringList{FitrexTeksten::kGelukt});
    EXPECT_FALSE(p.Form().btnVersturen->isEnabled());
    schermafdruk(QStringLiteral("-fitrex-verstuurd"));
}
