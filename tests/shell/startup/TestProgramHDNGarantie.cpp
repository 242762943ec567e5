// The guarantee order in the running program: a new-build dossier whose
// collateral asks for a bank guarantee through Nationale Waarborg, with a
// passing notary. On page HDN.4 the panel "Nationale Waarborg" shows its
// button "Aanvragen"; the adviser confirms, gives the e-mail address, and
// the demonstration central service (standins/si-centraal) receives the
// order with the bank-guarantee message as its attachment.

#include "core/platform/Registry.h"
#include "model/ModelAdressen.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>

#include "tests/shell/startup/HDNPaginasWalk.h"
#include "tests/shell/startup/NieuwbouwWalk.h"

#include <gtest/gtest.h>

namespace program_hdn_garantie {

class ProgramHDNGarantie : public ProgramNieuwbouwTest
{
protected:
    ProgramHDNGarantie() : ProgramNieuwbouwTest(MakeDate(16, 12, 2026) + 0.4, MakeDate(1, 3, 2027)) {}

    void vulVerder(NewDossierDataT &d) override
    {
        d.HDNActief.setValue(true);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.getObjects(d.Scenarios.getCount() - 1));
        item.ArrangementId.setValue(QStringLiteral("KL"));
        NotarisDataT &notaris = item.NotarisID.getNotaris();
        notaris.BedrijfsNaam.setValue(QStringLiteral("Notariaat Almere Centrum"));
        notaris.AchterNaam.setValue(QStringLiteral("Bakker"));
        notaris.NotarisRol.setValue(1);
        HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
        OnderpandItemDataT &bouw = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        bouw.Postcode.setValue(QStringLiteral("1315 AB"));
        bouw.SoortWoning.setValue(1);
        bouw.BouwPlanNr.setValue(QStringLiteral("42"));
        bouw.SituatieNr.setValue(QStringLiteral("7"));
        bouw.Bankgarantie.setValue(true);
        bouw.BankgarantieWaarborg.setValue(true);
        bouw.Bankgarantiebedrag.setValue(38000.0);
        BankgarantieDataT &garantie = bouw.BankgarantieID.getBankgarantie();
        garantie.ProductID.setValue(4);
        garantie.AantalVerkopers.setValue(1);
        garantie.PersoonType1.setValue(1);
        garantie.Achternaam1.setValue(QStringLiteral("Bouwbedrijf Almere B.V."));
        garantie.Ingangsdatum.setValue(MakeDate(1, 2, 2027));
        PersoonsGegevensFieldT &client = hs.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.Straat.setValue(QStringLiteral("Stationsplein"));
        client.Huisnummer.setValue(QStringLiteral("3"));
        client.Postcode.setValue(QStringLiteral("1315 AA"));
        client.Plaats.setValue(QStringLiteral("Almere"));
        client.Sofinummer.setValue(QStringLiteral("123456782"));
        client.HOEMailAdres.setValue(QStringLiteral("klant@voorbeeld.nl"));
        client.HOTelefoonNrPrive.setValue(QStringLiteral("0612345678"));
        client.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
        client.LegitimatieType.setValue(1);
    }

    void naarVerzenden()
    {
        selectTab(tabHDN);
        for (int stap = 0; stap < 6 && !page<HDNVerzendenPageControllerT>(); ++stap) {
            ASSERT_TRUE(hdn_walk::vulHDNPagina(wizard->CurrentPage(), *wizard->GetDossierData()))
                << "stap " << stap << ": " << dialogs.texts().join(QLatin1Char('|')).toStdString();
            dialogs.clear();
            forward();
        }
        ASSERT_NE(page<HDNVerzendenPageControllerT>(), nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        dialogs.clear();
    }

    QString schermafdruk(const char *aAchtervoegsel) const
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        return file.isEmpty() ? QString()
                              : QString(file).replace(QStringLiteral(".png"), QString::fromLatin1(aAchtervoegsel));
    }
};

TEST_F(ProgramHDNGarantie, AanvragenSendsTheGuaranteeOrderToTheCentralService)
{
    QTemporaryDir vang;
    ASSERT_TRUE(vang.isValid());
    centraaltest::CentraalDienstT dienst(nullptr, QString(), vang.path());
    RegistryT centraal(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("TarvoWebservice"),
                       true);
    const QString vorigeHost = centraal.readString(QStringLiteral("Host")).value_or(QString());
    ASSERT_TRUE(centraal.writeString(QStringLiteral("Host"), dienst.host()));
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    const QString vorigeNaam = kantoor->bedrijfsnaam.getValue();
    kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
    kantoor->AFMNummer.setValue(QStringLiteral("12000345"));
    const auto herstel = qScopeGuard([&] {
        centraal.writeString(QStringLiteral("Host"), vorigeHost);
        kantoor->bedrijfsnaam.setValue(vorigeNaam);
    });

    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    HDNverzendenViewPlaneT &p = verzenden->Plane();
    auto *aanvragen =
        qobject_cast<QAbstractButton *>(p.Form().control(QStringLiteral("btnVerzendenNaarNationaleWaarborg")));
    ASSERT_NE(aanvragen, nullptr);
    ASSERT_TRUE(aanvragen->isVisible());
    ASSERT_TRUE(aanvragen->isEnabled());
    EXPECT_EQ(aanvragen->text(), QStringLiteral("Aanvragen"));

    dialogs.clear();
    dialogs.addAnswer(IDOK);
    dialogs.addInput(QStringLiteral("adviseur@toekomst.nl"));
    aanvragen->click();
    ASSERT_EQ(dialogs.count(), 2) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.texts().at(0).startsWith(QStringLiteral("LET OP:")));
    EXPECT_EQ(dialogs.texts().at(1), QStringLiteral("Geef a.u.b. uw e-mailadres"));

    const QStringList calls =
        QDir(vang.path()).entryList({QStringLiteral("centraal-SendBankgarantieNaarNationaleWaarborg-*.txt")});
    ASSERT_EQ(calls.size(), 1);
    QFile oproep(QDir(vang.path()).filePath(calls.first()));
    ASSERT_TRUE(oproep.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(oproep.readAll());
    EXPECT_TRUE(tekst.contains(QStringLiteral("adviseur@toekomst.nl")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Bouwnummer : 42")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Adviesbureau De Toekomst")));
    QFile bijlage(QDir(vang.path()).filePath(calls.first().chopped(4) + QStringLiteral("-bijlage.bin")));
    ASSERT_TRUE(bijlage.open(QIODevice::ReadOnly));
    QDomDocument bericht;
    ASSERT_TRUE(bericht.setContent(bijlage.readAll()));
    const QDomElement root = bericht.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("BankGarantieAanvraag"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("Bankgarantie")).firstChildElement(QStringLiteral("BankGarantieBedrag")).text(),
              QStringLiteral("38000.00"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("VerkopendePartij")).firstChildElement(QStringLiteral("BedrijfsNaam")).text(),
              QStringLiteral("Bouwbedrijf Almere B.V."));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("Object")).firstChildElement(QStringLiteral("BouwPlanNr")).text(),
              QStringLiteral("42"));

    if (const QString bestand = schermafdruk("-hdn4-garantie.png"); !bestand.isEmpty()) {
        p.Form().ScrollBox1()->ensureWidgetVisible(p.Form().control(QStringLiteral("pnlNationaleWaarborgBankgarantie")));
        EXPECT_TRUE(view.grab().save(bestand));
    }
}

} // namespace program_hdn_garantie
