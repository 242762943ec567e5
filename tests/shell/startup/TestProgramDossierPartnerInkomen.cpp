// The create-dossier wizard asks each person's salaried job on a page with
// one column. On a fresh office the adviser makes a couple's dossier with
// their finances ticked and leaves the partner's salary empty: the page
// stays and its message asks for the partner's "Inkomen per termijn", not
// the client's. With the salary typed the walk goes on to the name page.

#include "core/base/Dates.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/SpecBox1Box3Page.h"

#include "tests/shell/startup/DossierAanmakenWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

namespace aanmaken = dossier_aanmaken_walk;

class ProgramDossierPartnerInkomen : public ProgramWizardTest
{
protected:
    ProgramDossierPartnerInkomen() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override { aanmaken::startOpDossiers(*this); }
};

TEST_F(ProgramDossierPartnerInkomen, AnEmptySalaryOnThePartnersPageNamesThePartner)
{
    aanmaken::HuishoudenT h;
    h.vinkjes = {"chkbxPartner", "chkbxClientFinancien", "chkbxPartnerFinancien"};
    h.client = aanmaken::bakker(2);
    h.client.burgerlijkeStaat = QStringLiteral("Gehuwd met huwelijkse voorwaarden");
    h.partner = aanmaken::PersoonT{.achternaam = QStringLiteral("Dekker"),
                                   .voorletters = QStringLiteral("S."),
                                   .geslacht = 0,
                                   .geboortedatum = MakeDate(23, 9, 1986),
                                   .sofinummer = QStringLiteral("111222333"),
                                   .woningSituatie = 2,
                                   .burgerlijkeStaat = {}};
    // No job for the walk to type: this test types both persons' own.
    QStringList kolommen;   // the title of each job page's column, as shown
    QStringList meldingen;  // what the job pages said on "Volgende"
    int leegGelaten = 0;
    h.anderePagina = [&](WizardPageControllerT &aPagina) {
        if (auto *spec = dynamic_cast<SpecBox1Box3PageControllerT *>(&aPagina)) {
            ASSERT_NO_FATAL_FAILURE(inkomen_invoer::specificeer(*spec, 0, {inkomen_invoer::eva()}));
            return;
        }
        auto *loon = dynamic_cast<InkomenGegevensPageControllerT *>(&aPagina);
        if (!loon)
            return;
        meldingen << dialogs.texts().filter(QStringLiteral("Inkomen per termijn"));
        const QGroupBox *groep = loon->Plane().Form().Controls().group(QStringLiteral("grpClient"));
        ASSERT_NE(groep, nullptr);
        kolommen << groep->title();
        ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typBaan(*loon, 0, inkomen_invoer::eva()));
        // The partner's salary is left empty the first time the page shows.
        if (groep->title() == QStringLiteral("Partner") && leegGelaten++ == 0) {
            FloatControlAdapterT &salaris = *loon->Plane().Kolom(0).inkomen;
            salaris.Clear();
            salaris.DoChange();
            salaris.DoExit();
        }
        dialogs.clear();
    };
    aanmaken::AanmakenT gedaan;
    ASSERT_NO_FATAL_FAILURE(aanmaken::maakDossier(*this, h, gedaan));
    ASSERT_TRUE(gedaan.keuzes.partner);
    EXPECT_EQ(leegGelaten, 2) << "the partner's page stayed once: " << kolommen.join('|').toStdString();
    EXPECT_EQ(kolommen.filter(QStringLiteral("Cliënt")).size(), 1) << kolommen.join('|').toStdString();
    EXPECT_EQ(meldingen,
              QStringList{QStringLiteral("Het veld [Inkomen per termijn] van de partner dient ingevuld te worden.")});
    EXPECT_NE(aanmaken::dossierVenster(), nullptr) << "the walk reached the name page and closed it";
}

} // namespace
