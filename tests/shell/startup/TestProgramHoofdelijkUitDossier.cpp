// A couple's debtors are jointly liable unless the adviser says otherwise on
// the HDN applicant page. The road a new adviser takes on a fresh office
// makes the dossier first: "Nieuw dossier maken" with the partner ticked,
// the client's and the partner's person pages typed, the name page; then
// "Nieuwe hypotheekberekening" from the dossier window. The calculation that
// opens holds both persons ticked "Hoofdelijk aansprakelijk" (what HDN.1
// shows and the application sends), and so does the dossier's partner.

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

#include "tests/shell/startup/DossierAanmakenWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

namespace aanmaken = dossier_aanmaken_walk;

class ProgramHoofdelijkUitDossier : public ProgramWizardTest
{
protected:
    ProgramHoofdelijkUitDossier() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override { aanmaken::startOpDossiers(*this); }

    QString waar() const { return aanmaken::meldingen(*this); }

    // A married couple, the partner ticked and no client profile: the two
    // person pages typed, every other page left as it comes.
    static aanmaken::HuishoudenT stel()
    {
        aanmaken::HuishoudenT h;
        h.vinkjes = {"chkbxPartner"};
        h.client = {.achternaam = QStringLiteral("Lankhorst"),
                    .voorletters = QStringLiteral("R."),
                    .geslacht = 0,
                    .geboortedatum = MakeDate(12, 3, 1982),
                    .sofinummer = QStringLiteral("123456782"),
                    .woningSituatie = 2,
                    .burgerlijkeStaat = QStringLiteral("Gehuwd met huwelijkse voorwaarden")};
        h.partner = aanmaken::PersoonT{.achternaam = QStringLiteral("Dekker"),
                                       .voorletters = QStringLiteral("S."),
                                       .geslacht = 1,
                                       .geboortedatum = MakeDate(23, 9, 1986),
                                       .sofinummer = QStringLiteral("111222333"),
                                       .woningSituatie = 2,
                                       .burgerlijkeStaat = {}};
        return h;
    }
};

TEST_F(ProgramHoofdelijkUitDossier, ACalculationMadeFromTheNewDossierHoldsBothPersonsJointlyLiable)
{
    aanmaken::AanmakenT gedaan;
    ASSERT_NO_FATAL_FAILURE(aanmaken::maakDossier(*this, stel(), gedaan));
    ASSERT_TRUE(gedaan.keuzes.partner);
    ASSERT_NO_FATAL_FAILURE(aanmaken::nieuweBerekening(*this));
    const AnalyseAlgemeenDataT &a =
        wizard->GetDossierData()->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    ASSERT_EQ(a.PartnerGegevens.Achternaam.getValue(), QStringLiteral("Dekker")) << "the dossier's partner came over";
    EXPECT_TRUE(a.ClientGegevens.HOHoofdAansprakelijk.getValue());
    EXPECT_TRUE(a.PartnerGegevens.HOHoofdAansprakelijk.getValue()) << "both debtors of a couple are jointly liable";
}

} // namespace
