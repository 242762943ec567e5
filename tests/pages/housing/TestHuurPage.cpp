// The rent page (O.3) in the advice wizard: the groups of the persons who
// rent, the rent checks with their messages, and the yearly increase that is
// always 3 %.

#include "pages/housing/HuurPage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelHuidigeSituatie.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace page_test;
using namespace Woonsituatie;

class HuurPage : public ::testing::Test
{
public:
    HuurPage()
    {
        algemeen().BurgerlijkeStaat.setValue(3);
        specificatie().HuidigeWoonSituatieClient.setValue(kHuurwoning);
        specificatie().HuidigeWoonSituatiePartner.setValue(kInwonend);
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    SpecificatieOnderpandFieldT &specificatie() { return t.hs().OnderpandGegevens.getSpecificatiegegevens(); }
    HSHuurFieldT &huur(bool isClient)
    {
        return (isClient ? t.hs().HuidigeWoonsituatieClient : t.hs().HuidigeWoonsituatiePartner)
            .getHuidigeWoonsituatie()
            .Huur;
    }
    HuurGegevensPageControllerT &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabOnderpand);
        auto *page = t.page<HuurGegevensPageControllerT>();
        if (!page)
            throw ETarvoError(QStringLiteral("de huurpagina is niet getoond"));
        return *page;
    }
    bool verder()
    {
        t.dialogs.clear();
        t.forward();
        return t.page<HuurGegevensPageControllerT>() == nullptr;
    }

    PageWizardT t;
};

TEST_F(HuurPage, TheHeaderTheExtraTextAndTheClientsGroupAlone)
{
    HuurGegevensPageControllerT &page = openPage();
    TfrmHuur &form = page.Plane().Form();
    EXPECT_EQ(form.lblFrmNummer()->text(), QStringLiteral("O.3"));
    EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Huidige woonsituatie"));
    EXPECT_EQ(form.descriptionLabel()->text(),
              QStringLiteral("Hier kunt u de gegevens over de huidige huurwoning invullen."));
    EXPECT_EQ(page.Plane().ExtraTekst().GetCaption(), HuurGegevensPageControllerT::kExtraTekst);
    EXPECT_TRUE(page.Plane().Groep(0).groep->GetVisible());
    EXPECT_FALSE(page.Plane().Groep(1).groep->GetVisible());
    EXPECT_TRUE(page.Plane().Groep(0).huur->IsHighlighted());
}

// The first failing rule of the client's group, by the rent typed.
TEST_F(HuurPage, TheRentMustBeFilledAndAboveZero)
{
    struct GevalT
    {
        std::optional<double> huur;
        QString melding;
    };
    const GevalT gevallen[] = {
        {std::nullopt, QStringLiteral("Het veld [Huur per maand] dient ingevuld te worden.")},
        {0.0, QStringLiteral("Het veld [Huur per maand] moet groter dan nul zijn.")},
        {-10.0, QStringLiteral("Het veld [Huur per maand] moet groter dan nul zijn.")},
    };
    HuurGegevensPageControllerT &page = openPage();
    FloatControlAdapterT &bedrag = *page.Plane().Groep(0).huur;
    for (const GevalT &geval : gevallen) {
        if (geval.huur)
            PageWizardT::type(bedrag, *geval.huur);
        else
            bedrag.Clear();
        EXPECT_FALSE(verder()) << geval.melding.toStdString();
        EXPECT_EQ(t.dialogs.texts(), QStringList{geval.melding});
    }
    PageWizardT::type(bedrag, 725.5);
    EXPECT_TRUE(verder());
    EXPECT_DOUBLE_EQ(huur(true).Huur.getValue(), 725.5);
}

TEST_F(HuurPage, AStoredIncreaseIsShownAndStoredAsThreePercent)
{
    huur(true).Huur.setValue(900);
    huur(true).Stijging.setValue(2.5);
    HuurGegevensPageControllerT &page = openPage();
    EXPECT_DOUBLE_EQ(page.Plane().Groep(0).stijging->GetValue(), 3.0);
    EXPECT_TRUE(page.Plane().Groep(0).stijging->IsReadOnly());
    EXPECT_TRUE(verder());
    EXPECT_DOUBLE_EQ(huur(true).Stijging.getValue(), 3.0);
}

// The fixed increase is not a riddle: under each increase field, and in its
// tooltip, the page says the program always reckons with 3 % a year and that
// it is set nowhere; the field reads as a Dutch number.
TEST_F(HuurPage, TheFixedIncreaseSaysItIsFixedUnderTheField)
{
    specificatie().HuidigeWoonSituatiePartner.setValue(kHuurwoning);
    HuurGegevensPageControllerT &page = openPage();
    const TfrmHuur &form = page.Plane().Form();
    for (int persoon = 0; persoon < 2; ++persoon) {
        const HuurGegevensViewPlaneT::GroepT &groep = page.Plane().Groep(persoon);
        ASSERT_TRUE(groep.groep->GetVisible()) << persoon;
        EXPECT_TRUE(groep.stijging->IsReadOnly());
        auto *veld = qobject_cast<QLineEdit *>(groep.stijging->GetControl());
        ASSERT_NE(veld, nullptr);
        EXPECT_EQ(veld->text(), QStringLiteral("3,0"));
        auto *vast = form.Controls().get<QLabel>(persoon == 0 ? QStringLiteral("lblStijgingVastCl")
                                                             : QStringLiteral("lblStijgingVastPa"));
        ASSERT_NE(vast, nullptr);
        EXPECT_TRUE(vast->isVisibleTo(&const_cast<TfrmHuur &>(form)));
        EXPECT_TRUE(vast->text().contains(QStringLiteral("3 % per jaar"))) << vast->text().toStdString();
        EXPECT_TRUE(vast->text().contains(QStringLiteral("nergens te wijzigen")));
        EXPECT_EQ(veld->toolTip(), vast->text());
    }
}

// Only the partner rents: the client's group is hidden, not checked and not
// written.
TEST_F(HuurPage, OnlyThePartnersGroupWhenOnlyThePartnerRents)
{
    specificatie().HuidigeWoonSituatieClient.setValue(kIdentiekAanClient);
    specificatie().HuidigeWoonSituatiePartner.setValue(kHuurwoning);
    huur(true).Huur.setValue(-5); // would fail, were it checked
    huur(false).Huur.setValue(1200);
    openPage();
    // The tab jump stops on the partner's rent page.
    HuurGegevensPageControllerT &page = *t.page<HuurGegevensPageControllerT>();
    EXPECT_FALSE(page.Plane().Groep(0).groep->GetVisible());
    EXPECT_TRUE(page.Plane().Groep(1).groep->GetVisible());
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(huur(true).Huur.getValue(), -5);
    EXPECT_DOUBLE_EQ(huur(false).Stijging.getValue(), 3.0);
}

} // namespace
