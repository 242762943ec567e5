// The program's road to the valuation request: a calculation that orders
// its valuation from Marmer through HDN shows, with the HDN check switched
// on, the tab "Taxatie" with the HDN valuation page T.4, its valuer in the
// description and the lenders of the product database in its list.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelTaxatie.h"
#include "pages/valuation/TaxatieViaHDNPage.h"
#include "shell/advice/NewDossierMain.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

constexpr int kMarmerViaHDN = 5;

class ProgramTaxatie : public ProgramVoorzieningenTest
{
protected:
    void SetUp() override
    {
        start(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"),
              [](NewDossierDataT &dossier) {
                  HypotheekBerekeningItemDataT &item =
                      constructie_walk::vulAankoopKerkstraat(dossier);
                  item.Taxatieaanvraag.getTaxatie().TaxatieVia.setValue(kMarmerViaHDN);
              });
    }
};

TEST_F(ProgramTaxatie, MarmerViaHDNShowsT4OnTheTabTaxatie)
{
    openFromBrowse();
    wizard->View()->resize(1280, 900);
    // The adviser's HDN check, on the dossier's main page.
    wizard->ToggleHDNValidation();
    run();
    dialogs.clear();
    pickAndGoForward(DossierNode::kAdviesItem);
    selectTab(tabNTS);
    auto *t4 = page<TaxatieViaHDNPageControllerT>();
    ASSERT_NE(t4, nullptr) << dialogs.texts().join('|').toStdString();
    TaxatieViaHDNViewPlaneT &p = t4->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("T.4"));
    EXPECT_EQ(wizard->View()->GetSelectedTab(), tabNTS);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("HDN Taxatie aanvraag"));
    EXPECT_EQ(p.DescriptionCaption->GetCaption(),
              QStringLiteral(
                  "Hier kunt u extra gegevens invullen voor de taxatieaanvraag Marmer via HDN."));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabNTS)->isAncestorOf(p.Form().btnAanvragen));
    EXPECT_FALSE(p.Financier->GetItems().isEmpty()) << "the HDN lenders of the product database";
    schermafdruk(QStringLiteral("-t4"));
}

} // namespace
