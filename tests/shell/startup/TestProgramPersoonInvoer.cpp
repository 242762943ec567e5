// A new calculation from the browse window with nothing stored before it,
// its household typed on the tab "Persoon" through the pages' own controls:
// what the stored dossier holds once the analysis is closed, for the couple
// of the new-build walk and the single client of the purchase walk (whose
// postcodes the shipped postcode data does not hold), and the single client
// at one it does; and the page's refusal of a citizen service number that
// fails the 11-test.

#include "tests/shell/startup/PersoonInvoer.h"

#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace persoon_invoer;

class ProgramPersoonInvoer : public ProgramWizardTest
{
protected:
    ProgramPersoonInvoer() : ProgramWizardTest(MakeDate(29, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startZonderDossier());
        ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
        // The window an adviser may have: the pictures show whole pages.
        wizard->View()->resize(1280, 800);
        fId = wizard->GetDossierData()->HypotheekId.getValue();
        ASSERT_FALSE(fId.isEmpty());
    }

    // The analysis closed (it saves), the dossier read back as stored.
    std::unique_ptr<BDEObjectTreeStorageT> sluitEnLees()
    {
        closeAnalysis();
        return HypotheekDatabaseT::getInstance().openDossier(fId);
    }

    QString fId;
};

void verwachtPersoon(const PersoonsGegevensFieldT &aOpgeslagen, const PersoonInvoerT &aGetypt,
                     const QString &aPostcode)
{
    EXPECT_EQ(aOpgeslagen.Voornaam.getValue(), aGetypt.voorletters);
    EXPECT_EQ(aOpgeslagen.vnmVoluit.getValue(), aGetypt.voornamen);
    EXPECT_EQ(aOpgeslagen.Achternaam.getValue(), aGetypt.achternaam);
    EXPECT_EQ(aOpgeslagen.Geslacht.getValue(), int(aGetypt.geslacht));
    EXPECT_EQ(aOpgeslagen.GeboorteDatum.getValue(), aGetypt.geboortedatum);
    EXPECT_EQ(aOpgeslagen.Sofinummer.getValue(), aGetypt.bsn);
    EXPECT_EQ(aOpgeslagen.HOEMailAdres.getValue(), aGetypt.email);
    EXPECT_EQ(aOpgeslagen.HOTelefoonNrPrive.getValue(), aGetypt.telefoonPrive);
    if (aGetypt.adresAlsClient)
        return;
    EXPECT_EQ(aOpgeslagen.Straat.getValue(), aGetypt.straat);
    EXPECT_EQ(aOpgeslagen.Huisnummer.getValue(), aGetypt.huisnummer);
    EXPECT_EQ(aOpgeslagen.Postcode.getValue(), aPostcode);
    EXPECT_EQ(aOpgeslagen.Plaats.getValue(), aGetypt.plaats);
}

// The single client at an address the shipped postcode data holds: street
// and place come from the lookup, not from her keys.
HuishoudenT alleenstaandOpDeDam()
{
    HuishoudenT h = alleenstaandeJansen();
    h.client = metAdres(h.client, {QStringLiteral("1012 JS"), QStringLiteral("1"), QStringLiteral("Dam"),
                                   QStringLiteral("Amsterdam")},
                        {h.client.bsn, h.client.email, h.client.telefoonPrive});
    return h;
}

struct HuishoudenGevalT
{
    const char *naam;
    HuishoudenT (*huishouden)();
    int burgerlijkeStaat;
    // The postcode as the page keeps it, typed key by key.
    const char *postcode;
};

class ProgramPersoonInvoerHuishouden : public ProgramPersoonInvoer,
                                       public ::testing::WithParamInterface<HuishoudenGevalT>
{
};

TEST_P(ProgramPersoonInvoerHuishouden, TheTypedHouseholdIsWhatTheStoredDossierHolds)
{
    const HuishoudenGevalT &geval = GetParam();
    const HuishoudenT huishouden = geval.huishouden();
    // A fresh dossier has no calculation item yet: its tree shows the
    // current situation, no advice.
    ASSERT_EQ(wizard->GetDossierData()->Scenarios.getCount(), 0);

    ASSERT_NO_FATAL_FAILURE(typPersonen(*this, huishouden));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), int(tabInkomen)) << "the household's income step follows";

    auto storage = sluitEnLees();
    ASSERT_NE(storage, nullptr);
    const auto &dossier = static_cast<const NewDossierDataT &>(*storage->getObject());
    const HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    const AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    {
        SCOPED_TRACE("client");
        verwachtPersoon(h.ClientGegevens, huishouden.client, QString::fromUtf8(geval.postcode));
    }
    EXPECT_EQ(h.BurgerlijkeStaat.getValue(), geval.burgerlijkeStaat);
    EXPECT_EQ(h.heeftPartner(), huishouden.partner.has_value());
    EXPECT_EQ(h.PartnerAanwezig.getValue(), huishouden.partner.has_value());
    EXPECT_EQ(hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.getValue(),
              int(huishouden.woning));
    EXPECT_EQ(h.ClientGegevens.HOKinderAantal.getValue(), 0);
    EXPECT_EQ(h.KinderenGegevens.getCount(), 0);
    if (huishouden.partner) {
        SCOPED_TRACE("partner");
        verwachtPersoon(h.PartnerGegevens, *huishouden.partner, QString());
        EXPECT_TRUE(h.PartnerHeeftAdresClient.getValue());
    }
    EXPECT_EQ(dossier.BrowseOnlyNaamClient.getValue().toStdString(),
              (huishouden.client.achternaam + QStringLiteral(", ") + huishouden.client.voorletters).toStdString())
        << "the list shows the client";
}

INSTANTIATE_TEST_SUITE_P(Huishoudens, ProgramPersoonInvoerHuishouden,
                         ::testing::Values(HuishoudenGevalT{"EchtparenDeVries", echtparenDeVries, 0, "1315 AA"},
                                           HuishoudenGevalT{"AlleenstaandeJansen", alleenstaandeJansen, 2, "3511 AB"},
                                           HuishoudenGevalT{"AlleenstaandOpDeDam", alleenstaandOpDeDam, 2, "1012 JS"}),
                         [](const ::testing::TestParamInfo<HuishoudenGevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

// A citizen service number that fails the 11-test keeps the adviser on the
// client's page with the page's own text; corrected, she goes on to the
// partner's page.
TEST_F(ProgramPersoonInvoer, ACitizenServiceNumberThatFailsTheElevenTestIsRefused)
{
    HuishoudenT huishouden = echtparenDeVries();
    const QString goed = huishouden.client.bsn;
    huishouden.client.bsn = QStringLiteral("123456789");
    ASSERT_NO_FATAL_FAILURE(naarClientPagina(*this));
    ASSERT_NO_FATAL_FAILURE(typClientPagina(*this, huishouden));
    dialogs.clear();
    forward();
    PersoonPageControllerT *client = persoonPagina(*this);
    ASSERT_NE(client, nullptr) << "the page stays";
    EXPECT_TRUE(client->IsClient());
    EXPECT_TRUE(meldingen(*this).contains(QStringLiteral("Het burgerservicenummer is niet geldig.")))
        << meldingen(*this).toStdString();
    schermafdruk(QStringLiteral("-client-bsn-geweigerd"));

    ASSERT_NO_FATAL_FAILURE(typ(*client->Plane().Form().edtSofinummer, *client->Plane().Sofinummer, goed));
    dialogs.clear();
    forward();
    PersoonPageControllerT *partner = persoonPagina(*this);
    ASSERT_NE(partner, nullptr) << meldingen(*this).toStdString();
    EXPECT_FALSE(partner->IsClient());
    schermafdruk(QStringLiteral("-partner"));
    EXPECT_EQ(wizard->GetDossierData()->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getClientGegevens().Sofinummer.getValue(),
              goed);
}

} // namespace
