// A couple's household kept as the adviser typed it, in the running program:
// a new calculation from the browse window, the client with her account on
// the tab "Persoon", the partner with an account of his own who presses
// " zelfde als cliënt" beside the account's place, and the client's job
// with its employer in "Zwolle" on the tab "Inkomen". Stored on closing:
// the partner's own account and holder, the client's place beside it as she
// typed it ("Almere", not "ALMERE"), and the employer's place as typed.

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/databases/HypotheekDatabase.h"
#include "ui/controls/DateEdit.h"

#include <QPushButton>

#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/PersoonInvoer.h"

#include <gtest/gtest.h>

namespace {

const QString kIbanClient = QStringLiteral("NL91ABNA0417164300");
const QString kIbanPartner = QStringLiteral("NL20INGB0001234567");

class ProgramHuishoudenAlsGetypt : public ProgramWizardTest
{
protected:
    ProgramHuishoudenAlsGetypt() : ProgramWizardTest(MakeDate(29, 12, 2026) + 0.4) {}

    static persoon_invoer::HuishoudenT huishouden()
    {
        persoon_invoer::HuishoudenT h = persoon_invoer::echtparenDeVries();
        h.client.iban = kIbanClient;
        h.partner->iban = kIbanPartner;
        return h;
    }
};

TEST_F(ProgramHuishoudenAlsGetypt, ThePartnersOwnAccountAndTheEmployersPlaceAreKeptAsTyped)
{
    using persoon_invoer::persoonPagina;
    using veld_invoer::typ;
    ASSERT_NO_FATAL_FAILURE(startZonderDossier());
    ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
    const QString id = wizard->GetDossierData()->HypotheekId.getValue();
    const persoon_invoer::HuishoudenT h = huishouden();

    ASSERT_NO_FATAL_FAILURE(persoon_invoer::naarClientPagina(*this));
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typClientPagina(*this, h));
    {
        PersoonViewPlaneT &c = persoonPagina(*this)->Plane();
        ASSERT_NO_FATAL_FAILURE(typ(*c.Form().edtBankgironummerTnv, *c.Tnv, QStringLiteral("J. de Vries")));
        ASSERT_NO_FATAL_FAILURE(typ(*c.Form().edtBankgironummerPlaats, *c.BankPlaats, QStringLiteral("Almere")));
    }
    dialogs.clear();
    forward();
    PersoonPageControllerT *partner = persoonPagina(*this);
    ASSERT_NE(partner, nullptr) << dialogs.texts().join('|').toStdString();
    ASSERT_FALSE(partner->IsClient());
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typPersoon(*this, *partner, *h.partner));
    PersoonViewPlaneT &p = partner->Plane();
    ASSERT_NO_FATAL_FAILURE(typ(*p.Form().edtBankgironummerTnv, *p.Tnv, QStringLiteral("L. de Vries")));
    QTest::mouseClick(p.Form().btnKopieer, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(p.IBAN->GetText().toStdString(), kIbanPartner.toStdString()) << "the partner's own account";
    EXPECT_EQ(p.Tnv->GetText().toStdString(), "L. de Vries");
    // The account's place stays as the client typed it, not in capitals.
    EXPECT_EQ(p.BankPlaats->GetText().toStdString(), "Almere") << "the place beside the button is the client's";
    dialogs.clear();
    forward();
    if (page<KinderenPageControllerT>())
        forward();
    ASSERT_EQ(persoonPagina(*this), nullptr) << dialogs.texts().join('|').toStdString();

    inkomen_invoer::BaanT baan = inkomen_invoer::eva();
    baan.werkgever = QStringLiteral("Gemeente Zwolle");
    baan.plaats = QStringLiteral("Zwolle");
    inkomen_invoer::BaanT baanPartner = inkomen_invoer::eva();
    baanPartner.plaats = QStringLiteral("Almere");
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typInkomens(*this, {baan}, {baanPartner}));
    closeAnalysis();

    auto storage = HypotheekDatabaseT::getInstance().openDossier(id);
    ASSERT_NE(storage, nullptr);
    const auto &dossier = static_cast<const NewDossierDataT &>(*storage->getObject());
    const HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    const PersoonsGegevensFieldT &opgeslagen = hs.AlgemeneGegevens.getAnalyseAlgemeen().PartnerGegevens;
    EXPECT_EQ(opgeslagen.IBAN.getValue().toStdString(), kIbanPartner.toStdString());
    EXPECT_EQ(opgeslagen.BankgiroNummerTnv.getValue().toStdString(), "L. de Vries");
    EXPECT_EQ(opgeslagen.BankgiroNummerPlaats.getValue().toStdString(), "Almere");
    const AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
    ASSERT_GE(inkomen.LoonInkomensClient.getCount(), 1);
    EXPECT_EQ(inkomen.LoonInkomensClient.getItems(0).PLaatsWerkgever.getValue().toStdString(), "Zwolle");
}

} // namespace

namespace {

// A divorced single client: "Gescheiden" among the marital states of the
// client's page ticks the dissolved marriage and asks its date beside it;
// the page does not go on without the date, and says where it goes. No
// partner page follows, and the status, the divorce and its date are
// stored.
TEST_F(ProgramHuishoudenAlsGetypt, ADivorcedClientIsAskedTheDateOfHerDivorceAndStaysSingle)
{
    using persoon_invoer::persoonPagina;
    ASSERT_NO_FATAL_FAILURE(startZonderDossier());
    ASSERT_NO_FATAL_FAILURE(nieuweBerekening());
    const QString id = wizard->GetDossierData()->HypotheekId.getValue();
    persoon_invoer::HuishoudenT h = persoon_invoer::alleenstaandeJansen();
    h.burgerlijkeStaat = QStringLiteral("Gescheiden");

    ASSERT_NO_FATAL_FAILURE(persoon_invoer::naarClientPagina(*this));
    PersoonPageControllerT *client = persoonPagina(*this);
    PersoonViewPlaneT &c = client->Plane();
    EXPECT_FALSE(c.Form().edtDatumOntbonden->isVisible()) << "no divorce: no date asked";
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typClientPagina(*this, h));
    EXPECT_TRUE(c.Form().chkbxEerderHuwelijkOntbonden->isChecked());
    EXPECT_EQ(c.Form().cmbxSoortontbonden->currentText(), QStringLiteral("Huwelijk"));
    ASSERT_TRUE(c.Form().edtDatumOntbonden->isVisible());
    EXPECT_TRUE(c.Form().cmbxBurgerlijkeStaatToekomst->isEnabled()) << "she may live together later";

    dialogs.clear();
    forward();
    ASSERT_EQ(persoonPagina(*this), client) << "the page stays without the date";
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Vul bij \"Datum ontbonden\" de datum van de scheiding in.")});
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(persoon_invoer::typDatum(*c.DatumOntbonden, MakeDate(1, 3, 2022)));
    forward();
    if (page<KinderenPageControllerT>())
        forward();
    ASSERT_EQ(persoonPagina(*this), nullptr) << "no partner page: " << dialogs.texts().join('|').toStdString();
    closeAnalysis();

    auto storage = HypotheekDatabaseT::getInstance().openDossier(id);
    ASSERT_NE(storage, nullptr);
    const auto &dossier = static_cast<const NewDossierDataT &>(*storage->getObject());
    const HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    const AnalyseAlgemeenDataT &alg = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    EXPECT_EQ(alg.BurgerlijkeStaat.getValue(), 8);
    EXPECT_FALSE(alg.PartnerAanwezig.getValue());
    EXPECT_FALSE(hs.heeftPartner());
    EXPECT_TRUE(alg.ClientGegevens.HOHuwelijkOntbondenscheiding.getValue());
    EXPECT_DOUBLE_EQ(alg.ClientGegevens.HOHuwelijkOntbondenDatum.getValue(), MakeDate(1, 3, 2022));
}

} // namespace
