// Page M.1: entering it runs the pass over all lenders for the reference
// dossier and lists the arrangements with lender, maximum, status and
// explanation.

#include "pages/mortgage/MaximaalOverzichtPage.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "tests/analysis/maximum/MaximaalDossierTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include <QLabel>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The shipped lenders 86, 272 and 290 accept the reference dossier.
class MaximaalPagina : public ReferentieDossierT, public ::testing::Test
{
protected:
    MaximaalPagina()
    {
        for (int id : {272, 290, 167})
            accepteerAlles(regels(id));
    }
    MaximaalOverzichtPageControllerT &open()
    {
        MaximaalOverzichtPageControllerT::DienstenT diensten;
        diensten.productDb = &productDb;
        page = std::make_unique<MaximaalOverzichtPageControllerT>(diensten);
        page->SetHost(&host);
        page->SetData(&berekening, &H);
        page->Activate();
        return *page;
    }
    TfrmMaximaalOverzicht &form() { return page->Plane().Form(); }

    housing_test::MeldingenT host;
    std::unique_ptr<MaximaalOverzichtPageControllerT> page;
};

} // namespace


TEST_F(MaximaalPagina, EnteringListsEveryArrangementThatOffersThePurchase)
{
    open();
    EXPECT_EQ(page->Plane().getPageCode(), QStringLiteral("M.1"));
    const MaximaalCalculationResultInfoT *info = page->Resultaten();
    ASSERT_NE(info, nullptr);
    QTreeWidget &lijst = *form().lstResultaten;
    ASSERT_EQ(lijst.topLevelItemCount(), info->Count());
    QStringList arrangementen;
    for (int i = 0; i < lijst.topLevelItemCount(); ++i)
        arrangementen << lijst.topLevelItem(i)->text(TfrmMaximaalOverzicht::kolArrangement);
    // Lender 355 (Veluwe) never takes part.
    EXPECT_EQ(arrangementen, (QStringList{QStringLiteral("Kustlicht Woonhypotheek"), QStringLiteral("Oranjebank Hypotheek"),
                                          QStringLiteral("Zuiderbank Hypotheek"), QStringLiteral("Delta Noval Hypotheek")}));

    const QTreeWidgetItem &kl = *lijst.topLevelItem(0);
    const MaximaalCalculationResultT &r = *info->GetResult(0);
    EXPECT_EQ(kl.text(TfrmMaximaalOverzicht::kolGeldverstrekker), QStringLiteral("Test 86"));
    EXPECT_EQ(kl.text(TfrmMaximaalOverzicht::kolStatus), QString::number(r.Status));
    EXPECT_EQ(kl.text(TfrmMaximaalOverzicht::kolInformatie), r.StatusTekst);
    EXPECT_EQ(r.Status, 0) << r.StatusTekst.toStdString();
    EXPECT_GT(r.MaxHypotheek, 0);
    EXPECT_TRUE(kl.text(TfrmMaximaalOverzicht::kolMaximaal).startsWith(QStringLiteral("€ ")));
    EXPECT_FALSE(form().lblMelding->isVisibleTo(&form()));

    // The first row is selected and explained.
    EXPECT_EQ(lijst.currentItem(), &kl);
    EXPECT_FALSE(form().txtToelichting->toPlainText().isEmpty());
    EXPECT_TRUE(form().txtToelichting->toPlainText().contains(QStringLiteral("Kustlicht Woonhypotheek")));
}

TEST_F(MaximaalPagina, RecalculatingFollowsTheDossier)
{
    open();
    EXPECT_GT(form().lstResultaten->topLevelItemCount(), 0);
    // A non-conforming case for "ELQ Welqom": the shipped database has none
    // of its arrangements.
    H.getHuidigeSituatie().AlgemeneGegevens.getObject().NonConforming.setValue(true);
    berekening.BKRproduct.setValue(decltype(berekening.BKRproduct.getValue())(1));
    page->Plane().btnHerberekenen->Click();
    EXPECT_EQ(form().lstResultaten->topLevelItemCount(), 0);
    EXPECT_EQ(form().lblMelding->text(), MaximaalOverzichtPageControllerT::kGeenResultaten);
    EXPECT_TRUE(form().txtToelichting->toPlainText().isEmpty());
}

TEST_F(MaximaalPagina, WithoutArrangementsThePageSaysSo)
{
    page = std::make_unique<MaximaalOverzichtPageControllerT>();
    page->SetHost(&host);
    page->Activate();
    EXPECT_EQ(form().lstResultaten->topLevelItemCount(), 0);
    EXPECT_EQ(form().lblMelding->text(), MaximaalOverzichtPageControllerT::kGeenResultaten);
}
