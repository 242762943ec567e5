// The attention points Ka.1 and the disclaimer Ka.2 entered directly: their
// fields in and out, an empty choice read as "Niet afdrukken", a memo open
// only for "Afdrukken, met aanvulling", and the explanations wrapped at 100
// characters.

#include "pages/justification/KlantProfielDisclaimerPages.h"

#include "tests/pages/housing/MeldingenHost.h"

#include "model/ModelKlantProfiel.h"

#include <gtest/gtest.h>

namespace {

using housing_test::MeldingenT;

TEST(KlantProfielDisclaimer, AnEmptyChoiceReadsNotPrintedAndAMemoOpensOnlyWithAnAddition)
{
    KlantProfielDataT profiel;
    profiel.DisclaimerAfdrukkenArbeidsOng.setValue(2);
    profiel.DisclaimerArbeidsOngTxt.setValue(QStringLiteral("Aanvulling van de adviseur"));
    KlantProfielDisclaimerPageControllerT pagina;
    pagina.LoadData(&profiel);
    pagina.Activate();
    KlantProfielDisclaimerViewPlaneT &p = pagina.Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("Ka.2"));
    EXPECT_FALSE(p.rgpAlgemeen->IsEmpty());
    EXPECT_EQ(p.rgpAlgemeen->GetValue(), 0);
    EXPECT_EQ(p.rgpAlgemeen->GetValueName(), QStringLiteral("Niet afdrukken"));
    EXPECT_FALSE(p.MemoAlgemeen->GetEnabled());
    EXPECT_TRUE(p.memoArbeidsOng->GetEnabled());
    EXPECT_FALSE(p.memoVrijeTxt->GetEnabled());

    p.rgpAlgemeen->SetValue(1);
    p.rgpAlgemeen->DoChange();
    EXPECT_FALSE(p.MemoAlgemeen->GetEnabled()) << "without addition";
    p.rgpAlgemeen->SetValue(2);
    p.rgpAlgemeen->DoChange();
    EXPECT_TRUE(p.MemoAlgemeen->GetEnabled());
    p.chkAfdrukkenVrijeTxt->SetValue(true);
    p.chkAfdrukkenVrijeTxt->DoChange();
    EXPECT_TRUE(p.memoVrijeTxt->GetEnabled());
    p.memoVrijeTxt->SetText(QStringLiteral("Eigen tekst"));
    pagina.StoreData();
    EXPECT_EQ(profiel.DisclaimerAfdrukkenAlgemeen.getValue(), 2);
    EXPECT_EQ(profiel.DisclaimerArbeidsOngTxt.getValue(), QStringLiteral("Aanvulling van de adviseur"));
    EXPECT_TRUE(profiel.DisclaimerAfdrukkenVrijeTxt.getValue());
    EXPECT_EQ(profiel.DisclaimerVrijeTekstTxt.getValue(), QStringLiteral("Eigen tekst"));
}

TEST(KlantProfielAandachtsPunten, TheEightPointsAndTheirWrappedExplanations)
{
    KlantProfielDataT profiel;
    profiel.DisclaimerAandacht3.setValue(true);
    MeldingenT meldingen;
    KlantProfielAandachtsPuntenPageControllerT pagina;
    pagina.SetHost(&meldingen);
    pagina.LoadData(&profiel);
    pagina.Activate();
    KlantProfielAandachtsPuntenViewPlaneT &p = pagina.Plane();
    EXPECT_TRUE(p.chkDisclaimerAandacht[2]->GetValue());
    EXPECT_EQ(p.Form().chkDisclaimerAandacht[7]->text(), QStringLiteral("Inkomen partner"));
    p.chkDisclaimerAandacht[7]->SetValue(true);
    pagina.StoreData();
    EXPECT_TRUE(profiel.DisclaimerAandacht8.getValue());
    EXPECT_TRUE(profiel.DisclaimerAandacht3.getValue());

    p.btnInfo[0]->Click();
    ASSERT_EQ(meldingen.teksten.size(), 1);
    const QStringList regels = meldingen.teksten[0].split(QLatin1Char('\n'));
    EXPECT_GT(regels.size(), 1);
    for (const QString &regel : regels)
        EXPECT_LE(regel.size(), 100) << regel.toStdString();
    EXPECT_EQ(regels.join(QLatin1Char(' ')), KlantProfielAandachtsPuntenPageControllerT::Uitleg(1));
}

TEST(KlantProfielTekstOmbreken, BreaksAfterSpacesCommasHyphensAndFullStops)
{
    EXPECT_EQ(KlantProfielTekstOmbreken(QStringLiteral("aaa bbb"), 5), QStringLiteral("aaa\nbbb"));
    EXPECT_EQ(KlantProfielTekstOmbreken(QStringLiteral("aa,bb-cc.dd"), 4), QStringLiteral("aa,\nbb-\ncc.\ndd"));
    EXPECT_EQ(KlantProfielTekstOmbreken(QStringLiteral("kort"), 100), QStringLiteral("kort"));
    EXPECT_EQ(KlantProfielTekstOmbreken(QStringLiteral("lantaarnpaal x"), 5), QStringLiteral("lantaarnpaal\nx"))
        << "a word longer than a line stays whole";
}

} // namespace
