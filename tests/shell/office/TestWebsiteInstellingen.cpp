// The website settings exchange: the office settings document both ways, and
// the settings command against a local settings service started here.

#include "core/model/ModelXml.h"
#include "shell/office/WebsiteInstellingen.h"
#include "tests/shell/office/KantoorTestSupport.h"
#include "tests/shell/office/PorlaTestServer.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kantoortest;
using porlatest::PorlaTestServerT;

namespace {

// A document of another office as the service keeps it.
QString documentVan(const std::function<void(KantoorDataT &)> &aVul)
{
    KantoorDataT ander;
    ander.kantoorId.setValue(QStringLiteral("99"));
    aVul(ander);
    return KantoorNaarXML(ander);
}

} // namespace

TEST(KantoorXml, TheDocumentHasTheRootTheVersionAndTheOfficeAndReadsBack)
{
    KantoorDataT kantoor;
    kantoor.bedrijfsnaam.setValue(QStringLiteral("Hypotheekhuis"));
    kantoor.WebserviceAdres.setValue(QStringLiteral("https://hk.example/ws"));
    const QString document = KantoorNaarXML(kantoor);
    const auto root = ModelXmlElementT::parseDocument(document.toUtf8());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), QStringLiteral("Dravelin"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0).name(), QStringLiteral("Versie"));
    EXPECT_NE(root->child(1).firstChildNamed(QStringLiteral("_Root")), nullptr);

    KantoorDataT gelezen;
    EXPECT_TRUE(KantoorVanXML(document, gelezen));
    EXPECT_EQ(gelezen.bedrijfsnaam.getValue(), QStringLiteral("Hypotheekhuis"));
    EXPECT_EQ(gelezen.WebserviceAdres.getValue(), QStringLiteral("https://hk.example/ws"));
}

TEST(KantoorXml, ADocumentWithOnlyTheVersionChangesNothing)
{
    KantoorDataT kantoor;
    kantoor.bedrijfsnaam.setValue(QStringLiteral("Hypotheekhuis"));
    EXPECT_FALSE(KantoorVanXML(QStringLiteral("<Dravelin><Versie>9.9</Versie></Dravelin>"), kantoor));
    EXPECT_EQ(kantoor.bedrijfsnaam.getValue(), QStringLiteral("Hypotheekhuis"));
    EXPECT_THROW(KantoorVanXML(QStringLiteral("<Dravelin><Versie>"), kantoor), EModelXmlError);
}

TEST(KantoorXml, OnlyTheOfficesOwnSettingsAreTakenNeverUsersRightsOrIdentity)
{
    GeheimenT geheimen;
    FakeOpslagT opslag;
    KantoorDataT &kantoor = standaardKantoor(opslag);
    kantoor.NNEKPassWord.setGeheim(QStringLiteral("eigen-geheim"));
    const QString document = documentVan([](KantoorDataT &k) {
        k.bedrijfsnaam.setValue(QStringLiteral("Overgenomen"));
        voegGebruikerToe(k, QStringLiteral("Indringer"), true);
        voegGebruikerToe(k, QStringLiteral("Jan"), false);
    });
    EXPECT_TRUE(KantoorVanXML(document, kantoor));
    EXPECT_EQ(kantoor.bedrijfsnaam.getValue(), QStringLiteral("Overgenomen"));
    EXPECT_EQ(kantoor.kantoorId.getValue(), QStringLiteral("12"));
    ASSERT_EQ(kantoor.Gebruikers.getCount(), 1);
    EXPECT_EQ(kantoor.Gebruikers.getGebruiker(0).Inlognaam.getValue(), QStringLiteral("Jan"));
    EXPECT_TRUE(kantoor.Gebruikers.getGebruiker(0).Beheerderrechten.getValue());
    EXPECT_EQ(kantoor.NNEKPassWord.getGeheim(), QStringLiteral("eigen-geheim"));
}

namespace {

struct WebsiteOmgevingT
{
    WebsiteOmgevingT()
    {
        instellingen = &standaardKantoor(opslag, QStringLiteral("1"));
        instellingen->bedrijfsnaam.setValue(QStringLiteral("Lokaal"));
        porla = CreatePorlaClient(false, server.adres(), 5000);
    }

    GeheimenT geheimen;
    FakeOpslagT opslag;
    DienstenSpionT spion;
    KantoorDataT *instellingen = nullptr;
    PorlaTestServerT server;
    std::unique_ptr<PorlaDienstT> porla;
};

} // namespace

TEST(WebsiteInstellingen, LockedByUsAsksFirstAndNoKeepsTheLocalSettingsCancelUnlocks)
{
    ScriptedDialogServiceT dialogs;
    WebsiteOmgevingT o;
    o.server.antwoorden[QStringLiteral("isLockedBy")] = QStringLiteral("true");
    o.server.antwoorden[QStringLiteral("readInstellingenXML")] =
        documentVan([](KantoorDataT &k) { k.bedrijfsnaam.setValue(QStringLiteral("Van de dienst")); });
    dialogs.addAnswer(IDNO);
    QString getoond;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        if (auto *f = qobject_cast<TfrmKantoorInstellingen *>(&aForm)) {
            getoond = f->edtBedrijfsnaam->text();
            f->reject();
        }
        return aForm.result();
    });
    EXPECT_FALSE(WijzigWebsiteInstellingen(o.spion.diensten(o.opslag), *o.porla, QStringLiteral("K-42")));
    EXPECT_EQ(getoond, QStringLiteral("Lokaal"));
    EXPECT_EQ(o.server.operaties(), (QStringList{QStringLiteral("isLockedBy"), QStringLiteral("unlockInstellingen")}));
    EXPECT_EQ(o.server.aanroepen.front().argumenten.value(QStringLiteral("aLicentieCode")), QStringLiteral("K-42"));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().front().text, WebsiteTeksten::kAlGelocked);
    EXPECT_EQ(dialogs.requests().front().caption, QStringLiteral("Bevestig"));
    EXPECT_TRUE(o.opslag.bewaard.isEmpty());
}

TEST(WebsiteInstellingen, FetchedSettingsAreEditedAndOkWritesThemAndUnlocks)
{
    ScriptedDialogServiceT dialogs;
    WebsiteOmgevingT o;
    o.server.antwoorden[QStringLiteral("isLockedBy")] = QStringLiteral("false");
    o.server.antwoorden[QStringLiteral("readInstellingenXML")] = documentVan([](KantoorDataT &k) {
        k.bedrijfsnaam.setValue(QStringLiteral("Van de dienst"));
        voegGebruikerToe(k, QStringLiteral("Ander"), true);
    });
    QString getoond;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        if (auto *f = qobject_cast<TfrmKantoorInstellingen *>(&aForm)) {
            getoond = f->edtBedrijfsnaam->text();
            f->edtBedrijfsnaam->setText(QStringLiteral("Gewijzigd"));
            for (QLineEdit *agent : {f->edtWelkeFDagentnummer, f->edtIFNagentnummer, f->edtVUNagentnummer})
                agent->setText(QStringLiteral("AG-12"));
            f->btnOK->click();
        }
        return aForm.result();
    });
    EXPECT_TRUE(WijzigWebsiteInstellingen(o.spion.diensten(o.opslag), *o.porla, QStringLiteral("K-42")))
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(getoond, QStringLiteral("Van de dienst"));
    EXPECT_EQ(o.server.operaties(), (QStringList{QStringLiteral("isLockedBy"), QStringLiteral("readInstellingenXML"),
                                                 QStringLiteral("writeInstellingenXML")}))
        << o.server.operaties().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(o.server.aanroepen[1].argumenten.value(QStringLiteral("UseLocking")), QStringLiteral("true"));
    const auto &schrijf = o.server.aanroepen[2].argumenten;
    EXPECT_EQ(schrijf.value(QStringLiteral("UseLocking")), QStringLiteral("true"));
    KantoorDataT teruggestuurd;
    ASSERT_TRUE(KantoorVanXML(schrijf.value(QStringLiteral("aInstellingenXML")), teruggestuurd));
    EXPECT_EQ(teruggestuurd.bedrijfsnaam.getValue(), QStringLiteral("Gewijzigd"));
    ASSERT_EQ(o.instellingen->Gebruikers.getCount(), 1) << "the users stay as they were";
    EXPECT_EQ(o.instellingen->Gebruikers.getGebruiker(0).Inlognaam.getValue(), QStringLiteral("Jan"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST(WebsiteInstellingen, ADocumentWithOnlyTheVersionChangesNothingAndAFaultReachesTheCaller)
{
    ScriptedDialogServiceT dialogs;
    WebsiteOmgevingT o;
    o.server.antwoorden[QStringLiteral("readInstellingenXML")] = QStringLiteral("<Dravelin><Versie>1</Versie></Dravelin>");
    QString getoond;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        if (auto *f = qobject_cast<TfrmKantoorInstellingen *>(&aForm)) {
            getoond = f->edtBedrijfsnaam->text();
            f->reject();
        }
        return aForm.result();
    });
    EXPECT_FALSE(WijzigWebsiteInstellingen(o.spion.diensten(o.opslag), *o.porla, QStringLiteral("K-42")));
    EXPECT_EQ(getoond, QStringLiteral("Lokaal"));
    EXPECT_TRUE(o.opslag.bewaard.isEmpty());

    o.server.fouten << QStringLiteral("readInstellingenXML");
    EXPECT_THROW(WijzigWebsiteInstellingen(o.spion.diensten(o.opslag), *o.porla, QStringLiteral("K-42")), ETarvoError);
    // Nothing listens at the address: the failure reaches the caller too.
    auto weg = CreatePorlaClient(false, QStringLiteral("http://127.0.0.1:1/soap/IPorlaWebservice"), 2000);
    EXPECT_THROW(weg->isLocked(), ETarvoError);
}

TEST(WebsiteInstellingen, TheLicenceCodeNeverGoesInTheClearToAnotherComputer)
{
    const std::unique_ptr<PorlaDienstT> porla =
        CreatePorlaClient(false, QStringLiteral("http://kantoor.demonstratie.invalid:33876/soap/IPorlaWebservice"));
    try {
        porla->isLockedBy(QStringLiteral("LIC-1"));
        ADD_FAILURE() << "the call went out";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("gegevens gaan alleen versleuteld (https)")))
            << e.message().toStdString();
    }
}
