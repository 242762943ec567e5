// A couple's household kept as the adviser typed it, in the running program:
// a new calculation from the browse window, the client with her account on
// the tab "Persoon", the partner with an account of his own who presses
// " zelfde als cliënt" beside the account's place, and the client's job
// with its employer in "Zwolle" on the tab "Inkomen". Stored on closing:
// the partner's own account and holder, the client's place beside it, and
// the employer's place as typed.

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/databases/HypotheekDatabase.h"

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
    // The account's place is written in capitals as the page leaves it.
    EXPECT_EQ(p.BankPlaats->GetText().toStdString(), "ALMERE") << "the place beside the button is the client's";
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
    EXPECT_EQ(opgeslagen.BankgiroNummerPlaats.getValue().toStdString(), "ALMERE");
    const AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
    ASSERT_GE(inkomen.LoonInkomensClient.getCount(), 1);
    EXPECT_EQ(inkomen.LoonInkomensClient.getItems(0).PLaatsWerkgever.getValue().toStdString(), "Zwolle");
}

} // namespace
