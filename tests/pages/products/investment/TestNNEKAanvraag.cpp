// The NN fund-mosaic application: the request built from the dossier, and
// page NNK.2 asking for the opening form with a fake service, with the
// demonstration service over TLS, refused and failing.

#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/ModelKantoorGeheimen.h"
#include "pages/products/investment/NNEKAanvraag.h"
#include "pages/products/investment/NNEKAanvraagRegels.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "tests/insurers/SoapTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include <gtest/gtest.h>

namespace {

// A service that records what it was asked.
struct NepMozaiekStaatT
{
    QString login = QStringLiteral("login-1");
    bool faalt = false;
    // Each saved request is a new application at the service.
    int volgendeAanvraag = 77;
    QStringList aanroepen;
    std::optional<Request> request;
};

class NepMozaiekT : public FMWebService3Soap
{
public:
    explicit NepMozaiekT(NepMozaiekStaatT &aStaat) : fStaat(aStaat) {}
    QString DoLogin(const QString &aKey, const QString &aName, const QString &aPassword) override
    {
        fStaat.aanroepen << QStringLiteral("DoLogin %1 %2 %3").arg(aKey, aName, aPassword);
        if (fStaat.faalt)
            throw soap::SoapFoutT(QStringLiteral("geen verbinding"));
        return fStaat.login;
    }
    int SaveRequest(const QString &, const QString &aGuid, const Request &aRequest) override
    {
        fStaat.aanroepen << QStringLiteral("SaveRequest ") + aGuid;
        fStaat.request = aRequest;
        return fStaat.volgendeAanvraag++;
    }
    QByteArray GetPDF(const QString &, const QString &aGuid, int anId) override
    {
        fStaat.aanroepen << QStringLiteral("GetPDF %1 %2").arg(aGuid).arg(anId);
        return QByteArray("%PDF-1.4 nep ") + QByteArray::number(anId);
    }

private:
    NepMozaiekStaatT &fStaat;
};

class NNEKAanvraagTest : public ::testing::Test
{
public:
    NNEKAanvraagTest()
    {
        AnalyseAlgemeenDataT &g = algemeen();
        g.BurgerlijkeStaat.setValue(2); // single
        g.PartnerAanwezig.setValue(false);
        PersoonsGegevensFieldT &c = g.ClientGegevens;
        c.Achternaam.setValue(QStringLiteral("Vries"));
        c.Voorvoegsel.setValue(QStringLiteral("de"));
        c.Voornaam.setValue(QStringLiteral("J."));
        c.Geslacht.setValue(0);
        c.GeboorteDatum.setValue(MakeDate(17, 5, 1980));
        c.Straat.setValue(QStringLiteral("Kerkstraat"));
        c.Huisnummer.setValue(QStringLiteral("12"));
        c.Huisnummertoevoeging.setValue(QStringLiteral("a"));
        c.Postcode.setValue(QStringLiteral("1234 AB"));
        c.Plaats.setValue(QStringLiteral("Utrecht"));
        c.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
        c.LegitimatieType.setValue(1);
        rekening.Product.setValue(QStringLiteral("BRNNEK"));
        rekening.IngangsDatum.setValue(MakeDate(1, 7, 2026));
        rekening.Looptijd.setValue(30);
        rekening.Einddoel.setValue(150000);
        rekening.Aankoopkosten.setValue(2);
        rekening.BeleggingProfiel.setValue(2);
        rekening.EigenBeleggingProfiel.setValue(2);
        rekening.BeleggingProfielGekozen.setValue(4);
        rekening.AntwoordenRisicoProfiel.setValue(QStringLiteral("Q1=12#Q2=3#"));
        kantoor.NNEKUsername.setValue(QStringLiteral("demonstratie"));
        kantoor.NNEKPassWord.setGeheim(QStringLiteral("Mozaiek-Demonstratie"));
        kantoor.ISO.setValue(QStringLiteral("Hypotheekshop"));
    }

    AnalyseAlgemeenDataT &algemeen() { return huidig.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen(); }

    void voegStortingToe(int aSoort, int aTermijn, double aBedrag)
    {
        ExtraStortingDataT &s = rekening.ExtraStortingen.addNew();
        s.OpnameStorting.setValue(aSoort);
        s.Termijn.setValue(TermijnT(aTermijn));
        s.Bedrag.setValue(aBedrag);
    }

    NNEKAanvraagBronT bron() const
    {
        NNEKAanvraagBronT b;
        for (int k = 1; k <= 12; ++k)
            b.vraagIds << QStringLiteral("Q%1").arg(k);
        return b;
    }

    NNEKAanvraagServicesT services()
    {
        NNEKAanvraagServicesT s;
        s.instellingen = [this] { return instellingen; };
        s.klant = [this](const FondsenMozaiekInstellingenT &) -> std::unique_ptr<FMWebService3Soap> {
            return std::make_unique<NepMozaiekT>(staat);
        };
        s.kantoor = [this] { return &kantoor; };
        s.hypotheekId = [this] { return hypotheekId; };
        s.rapportMap = [this] { return uitvoer.path(); };
        s.layoutMap = [this] { return uitvoer.path() + QStringLiteral("/layout/"); };
        s.nu = [] { return QDateTime(QDate(2026, 6, 26), QTime(10, 5, 9)); };
        s.vraag = [this](const QString &aVraag) {
            vragen << aVraag;
            return true;
        };
        s.vraagIds = [this](const QString &) { return bron().vraagIds; };
        s.geldverstrekker = [](const QString &) { return QStringLiteral("NNH"); };
        return s;
    }

    NNEKaanvraagViewPlaneT &open(NNEKAanvraagServicesT aServices)
    {
        page = std::make_unique<NNEKAanvraagPageControllerT>(std::move(aServices));
        page->SetHost(&host);
        page->SetData(&berekening, &huidig, &rekening, nullptr);
        page->Activate();
        return page->Plane();
    }
    NNEKaanvraagViewPlaneT &open() { return open(services()); }

    QStringList bestanden() const
    {
        QStringList uit;
        QDirIterator it(uitvoer.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            uit << QDir(uitvoer.path()).relativeFilePath(it.next());
        return uit;
    }
    std::string meldingen() const { return host.teksten.join(QLatin1Char('|')).toStdString(); }

    soaptest::InstellingenT omgeving;
    HuidigeSituatieFieldT huidig{QStringLiteral("HuidigeSituatie")};
    BeleggingsrekeningDataT rekening;
    HypotheekBerekeningItemDataT berekening;
    KantoorDataT kantoor;
    FondsenMozaiekInstellingenT instellingen{QStringLiteral("urn:nn"), QStringLiteral("https://test.invalid/x"),
                                             QStringLiteral("https://live.invalid/x"), QStringLiteral("Demo26")};
    NepMozaiekStaatT staat;
    QTemporaryDir uitvoer;
    QString hypotheekId = QStringLiteral("H-2026-0001");
    QStringList vragen;
    housing_test::MeldingenT host;
    std::unique_ptr<NNEKAanvraagPageControllerT> page;
};

TEST_F(NNEKAanvraagTest, TheRequestCarriesTheClientTheDepositsAndTheProfile)
{
    voegStortingToe(0, termijnEenmalig, 3000);
    voegStortingToe(0, termijnMaand, 100);
    voegStortingToe(0, termijnKwartaal, 300); // overwrites the monthly one
    voegStortingToe(1, termijnJaar, 1200);
    const Request r = NNEKBouwRequest(algemeen(), rekening, bron());
    EXPECT_EQ(r.Belegger1.Achternaam, QStringLiteral("Vries"));
    EXPECT_EQ(r.Belegger1.Geslacht, QStringLiteral("M"));
    EXPECT_EQ(r.Belegger1.LegitimatieSoort, QStringLiteral("PP"));
    EXPECT_EQ(r.Belegger1.Land, QStringLiteral("NL"));
    EXPECT_EQ(r.Belegger1.GeboorteDt, QDate(1980, 5, 17));
    EXPECT_FALSE(r.Belegger2.has_value());
    EXPECT_EQ(r.Identificatierekening1Nummer, QStringLiteral("NL91ABNA0417164300"));
    EXPECT_EQ(r.EinddatumGeldlening, QDate(2056, 7, 1));
    EXPECT_DOUBLE_EQ(r.BedragEersteStorting, 3000);
    EXPECT_EQ(r.DatumEersteStorting, QDate(2026, 7, 1));
    EXPECT_DOUBLE_EQ(r.BedragPeriodiekeStorting, 300);
    EXPECT_EQ(r.TermijnPeriodiekeStorting, 4);
    EXPECT_EQ(r.IdentificatierekeningPeriodiekeStorting, 1);
    EXPECT_DOUBLE_EQ(r.BedragPeriodiekeOnttrekking, 1200);
    EXPECT_EQ(r.TermijnPeriodiekeOnttrekking, 1);
    EXPECT_DOUBLE_EQ(r.Instapkosten, 2);
    // "Q1=12#" sends 12, not 1.
    EXPECT_EQ(r.ProfielBepaler.ArrAnswers[0], 12);
    EXPECT_EQ(r.ProfielBepaler.ArrAnswers[1], 3);
    EXPECT_EQ(r.ProfielBepaler.ArrAnswers[2], 0);
    EXPECT_EQ(r.ProfielBepaler.Profielstap1, 4);
    EXPECT_EQ(r.ProfielBepaler.Profielstap2, 4);
    EXPECT_EQ(r.ProfielBepaler.Profielstap3, 3);
}

TEST_F(NNEKAanvraagTest, APartnerAtTheClientsAddressCarriesTheClientsAddress)
{
    AnalyseAlgemeenDataT &g = algemeen();
    g.PartnerAanwezig.setValue(true);
    g.BurgerlijkeStaat.setValue(0);
    PersoonsGegevensFieldT &p = g.PartnerGegevens;
    p.Achternaam.setValue(QStringLiteral("Jansen"));
    p.Geslacht.setValue(1);
    p.Straat.setValue(QStringLiteral("Elders"));
    p.Huisnummer.setValue(QStringLiteral("1"));
    p.Postcode.setValue(QStringLiteral("9999 ZZ"));
    p.Plaats.setValue(QStringLiteral("Groningen"));
    p.BankgiroNummer.setValue(QStringLiteral("1234567"));
    for (bool bijClient : {true, false}) {
        g.PartnerHeeftAdresClient.setValue(bijClient);
        const Request r = NNEKBouwRequest(g, rekening, bron());
        ASSERT_TRUE(r.Belegger2.has_value());
        const Belegger &b = *r.Belegger2;
        EXPECT_EQ(b.Achternaam, QStringLiteral("Jansen"));
        EXPECT_EQ(b.Geslacht, QStringLiteral("V"));
        const QStringList adres{b.Straatnaam, b.HuisNr, b.HuisNrToevoeging, b.Postcode, b.Plaatsnaam};
        const QStringList verwacht = bijClient ? QStringList{"Kerkstraat", "12", "a", "1234 AB", "Utrecht"}
                                               : QStringList{"Elders", "1", "", "9999 ZZ", "Groningen"};
        EXPECT_EQ(adres, verwacht) << bijClient;
        EXPECT_EQ(r.Identificatierekening2Nummer, QStringLiteral("1234567"));
    }
}

TEST_F(NNEKAanvraagTest, AnIdentificationAccountIsRequiredOfTheClientOrThePartner)
{
    struct GevalT
    {
        const char *naam;
        bool partner;
        const char *partnerRekening;
        bool verstuurd;
    } gevallen[] = {
        {"no partner, no account", false, "", false},
        {"partner without account", true, "", false},
        {"partner with account", true, "NL02RABO0123456789", true},
    };
    algemeen().ClientGegevens.IBAN.setValue(QString());
    for (const GevalT &g : gevallen) {
        algemeen().PartnerAanwezig.setValue(g.partner);
        algemeen().PartnerGegevens.IBAN.setValue(QLatin1String(g.partnerRekening));
        staat.aanroepen.clear();
        host.teksten.clear();
        open();
        EXPECT_EQ(page->VraagOpeningsformulierAan(), g.verstuurd) << g.naam;
        EXPECT_EQ(!staat.aanroepen.isEmpty(), g.verstuurd) << g.naam;
        EXPECT_EQ(host.teksten.value(0) == QStringLiteral("Een identificatierekening is verplicht !"), !g.verstuurd)
            << g.naam << meldingen();
    }
}

TEST_F(NNEKAanvraagTest, SuccessWritesThePdfInTheDossierFolderAndTicksTheBox)
{
    auto &p = open();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("NNK.2"));
    EXPECT_EQ(p.getForm().windowTitle(), QStringLiteral("Aanvragen NNEK"));
    EXPECT_FALSE(p.cbDoorgaan->GetValue());
    EXPECT_EQ(p.edtISO->GetText(), QStringLiteral("Hypotheekshop"));
    EXPECT_FALSE(p.edtISO->GetEnabled());
    EXPECT_FALSE(p.grpPartner->GetEnabled());
    EXPECT_TRUE(p.getForm().imgNNEKlogo->text().startsWith(QStringLiteral("Het bestand \"")))
        << "no kenn.bmp in the layout folder";
    EXPECT_FALSE(page->Validate());
    host.teksten.clear();

    ASSERT_TRUE(page->VraagOpeningsformulierAan()) << meldingen();
    const QStringList verwacht{QStringLiteral("DoLogin Demo26 demonstratie Mozaiek-Demonstratie"),
                               QStringLiteral("SaveRequest login-1"), QStringLiteral("GetPDF login-1 77")};
    EXPECT_EQ(staat.aanroepen, verwacht);
    ASSERT_TRUE(staat.request.has_value());
    EXPECT_EQ(staat.request->ISONaam, QStringLiteral("Hypotheekshop"));
    EXPECT_EQ(staat.request->GeldverstrekkerCode, QStringLiteral("NNH"));
    const QString naam = QStringLiteral("H-2026-0001/2026-06-26   10-05-09     Openingsformulier Fondsenmozaïek.pdf");
    EXPECT_EQ(bestanden(), QStringList{naam});
    QFile pdf(QDir(uitvoer.path()).filePath(naam));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), QByteArray("%PDF-1.4 nep 77"));
    EXPECT_EQ(host.teksten, QStringList{nnek::kOpenenGelukt});
    EXPECT_TRUE(p.cbDoorgaan->GetValue());
    EXPECT_TRUE(page->Validate());
}

// Mended: the name carries the second only; a second form of the same
// second went over the first. Now each gets a file of its own, whole.
TEST_F(NNEKAanvraagTest, TwoFormsOfTheSameSecondEachKeepAFileOfTheirOwn)
{
    open();
    ASSERT_TRUE(page->VraagOpeningsformulierAan()) << meldingen();
    const QString eerste = page->LaatstePdf();
    ASSERT_TRUE(page->VraagOpeningsformulierAan()) << meldingen();
    const QString tweede = page->LaatstePdf();
    EXPECT_NE(eerste, tweede);
    const QString map = QStringLiteral("H-2026-0001/2026-06-26   10-05-09     Openingsformulier Fondsenmozaïek");
    QStringList namen = bestanden();
    namen.sort();
    EXPECT_EQ(namen, (QStringList{map + QStringLiteral(" (2).pdf"), map + QStringLiteral(".pdf")}));
    const std::pair<QString, QByteArray> verwacht[] = {{eerste, "%PDF-1.4 nep 77"}, {tweede, "%PDF-1.4 nep 78"}};
    for (const auto &[pad, inhoud] : verwacht) {
        QFile pdf(pad);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pad.toStdString();
        EXPECT_EQ(pdf.readAll(), inhoud) << pad.toStdString();
    }
    EXPECT_EQ(QDir(uitvoer.path()).relativeFilePath(eerste), map + QStringLiteral(".pdf"))
        << "the first keeps the name the folder's readers know";
}

TEST_F(NNEKAanvraagTest, NothingIsSentOrTickedWhenTheRequestCannotGoOut)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(NNEKAanvraagTest &)> zet;
        QString melding;
        bool verstuurd;
    } gevallen[] = {
        {"no login name", [](NNEKAanvraagTest &t) { t.kantoor.NNEKUsername.setValue(QString()); },
         QStringLiteral("Er moet nog een inlognaam en wachtwoord te worden opgegeven om aan te kunnen vragen bij NNEK."
                        "\r\nDit kunt u invullen bij de kantoorinstellingen, tabblad NNEK.\r\nDe kantoorinstelling "
                        "vindt u via het menu \"Instellingen\" op het hoofdscherm."),
         false},
        {"not configured", [](NNEKAanvraagTest &t) { t.instellingen.sleutel.clear(); }, nnek::kNietGeconfigureerd,
         false},
        {"refused login", [](NNEKAanvraagTest &t) { t.staat.login.clear(); },
         QStringLiteral("Waarschijnlijk is de ingevoerde inlognaam en/of wachtwoord, om aan te kunnen vragen bij NNEK, "
                        "niet correct.\r\nControleer de gegevens en probeer opnieuw. Als het nog steeds niet lukt, neem "
                        "dan contact op met NNEK over uw inschrijving.\r\n\r\nDe inlognaam en het wachtwoord kunt u "
                        "invullen bij de kantoorinstellingen, tabblad NNEK.\r\nDe kantoorinstelling vindt u via het "
                        "menu \"Instellingen\" op het hoofdscherm."),
         true},
        {"failing service", [](NNEKAanvraagTest &t) { t.staat.faalt = true; }, nnek::kOpenenMislukt, true},
        {"dossier id that leaves the folder", [](NNEKAanvraagTest &t) { t.hypotheekId = QStringLiteral("../weg"); },
         nnek::kOpenenMislukt, true},
    };
    for (const GevalT &g : gevallen) {
        NNEKAanvraagTest &t = *this;
        const auto vorigKantoor = kantoor.NNEKUsername.getValue();
        const auto vorigeInstellingen = instellingen;
        staat = {};
        hypotheekId = QStringLiteral("H-2026-0001");
        g.zet(t);
        host.teksten.clear();
        auto &p = open();
        EXPECT_FALSE(page->VraagOpeningsformulierAan()) << g.naam;
        EXPECT_EQ(host.teksten.value(0).toStdString(), g.melding.toStdString()) << g.naam;
        EXPECT_EQ(!staat.aanroepen.isEmpty(), g.verstuurd) << g.naam;
        EXPECT_FALSE(p.cbDoorgaan->GetValue()) << g.naam;
        EXPECT_TRUE(bestanden().isEmpty()) << g.naam << bestanden().join(u',').toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(uitvoer.path()).filePath(QStringLiteral("../weg")))) << g.naam;
        kantoor.NNEKUsername.setValue(vorigKantoor);
        instellingen = vorigeInstellingen;
    }
}

TEST_F(NNEKAanvraagTest, WithoutAnIsoTheAdviserIsAskedFirst)
{
    kantoor.ISO.setValue(QString());
    NNEKAanvraagServicesT s = services();
    s.vraag = [this](const QString &aVraag) {
        vragen << aVraag;
        return false;
    };
    open(s);
    EXPECT_FALSE(page->VraagOpeningsformulierAan());
    EXPECT_EQ(vragen, QStringList{QStringLiteral("Er is geen ISO/franchiseketen/inkoopcombinatie bij "
                                                 "kantoorinstellingen ingegeven!\rWilt u toch doorgaan?")});
    EXPECT_TRUE(staat.aanroepen.isEmpty());
}

// The real client against the demonstration service over TLS: trusted, the
// form arrives; with a certificate the program does not trust, it fails.
TEST_F(NNEKAanvraagTest, TheDemonstrationServiceOverTls)
{
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    soaptest::TlsDienstT dienst(ca);
    instellingen.liveAdres = dienst.https("/FMWebService3.asmx");
    NNEKAanvraagServicesT s = services();
    s.klant = {};
    {
        auto &p = open(s);
        EXPECT_FALSE(page->VraagOpeningsformulierAan());
        EXPECT_EQ(host.teksten.value(0), nnek::kOpenenMislukt);
        EXPECT_FALSE(p.cbDoorgaan->GetValue());
        EXPECT_TRUE(bestanden().isEmpty());
    }
    soaptest::TestCaT::VertrouwT vertrouw(ca);
    host.teksten.clear();
    auto &p = open(s);
    ASSERT_TRUE(page->VraagOpeningsformulierAan()) << meldingen();
    EXPECT_TRUE(p.cbDoorgaan->GetValue());
    QFile pdf(page->LaatstePdf());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhoud = pdf.readAll();
    EXPECT_TRUE(inhoud.startsWith("%PDF-"));
    EXPECT_TRUE(inhoud.contains("Demonstratie"));
}

} // namespace
