// The NHG choice and the HDN message's required marks in the running
// program: a new-build dossier with HDN validation on, opened from the browse
// window; with validation on, its advice item runs through the inventory's
// steps before "Hypotheek". Ticking NHG on page H.3 makes the wizard's HDN
// message object mark the dossier fields a lender's message then needs; back
// on the employment page of "Inkomen" the overtime of the client's first
// employment shows as required. Unticking gives the marks back.

#include "model/ModelInkomen.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QApplication>

#include "tests/shell/startup/NieuwbouwWalk.h"

#include <gtest/gtest.h>

namespace {

class ProgramHDNVeldStatus : public ProgramNieuwbouwTest
{
protected:
    ProgramHDNVeldStatus() : ProgramNieuwbouwTest(MakeDate(14, 6, 2026) + 0.4, MakeDate(1, 9, 2026)) {}

    // HDN validation on; the client works, with overtime.
    void vulVerder(NewDossierDataT &d) override
    {
        d.HDNActief.setValue(true);
        AnalyseInkomenDataT &inkomen = d.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        inkomen.maakStandaardLoonInkomens();
        inkomen.SpecInkomenClient.InkomenLoon.setValue(true);
        InkomenItemDataT &loon = inkomen.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(3500.0);
        loon.Overwerk.setValue(120.0);
    }

    AankoopNieuwbouwGegevensPageControllerT *naarNieuwbouw()
    {
        naarSituatiepagina();
        wizard->View()->resize(1280, 800);
        return page<AankoopNieuwbouwGegevensPageControllerT>();
    }

    static void kiesNHG(AankoopNieuwbouwGegevensPageControllerT &aPagina, bool aNHG)
    {
        BooleanControlAdapterT &nhg = *aPagina.Plane().chckbxNHG;
        nhg.SetValue(aNHG);
        nhg.DoChange();
    }

    const InkomenItemDataT &eersteDienstverband() const
    {
        return wizard->GetDossierData()
            ->HuidigeSituatie.getHuidigeSituatie()
            .InkomenGegevens.getAnalyseInkomen()
            .LoonInkomensClient.getItems(0);
    }

    // Back through the steps of the same advice item (the mortgage tab,
    // provisions, expenses, assets) to the employment page of "Inkomen".
    InkomenGegevensPageControllerT *naarDienstverband()
    {
        for (int i = 0; i < 20 && !page<InkomenGegevensPageControllerT>() && !page<SpecBox1Box3PageControllerT>(); ++i) {
            wizard->View()->BackButton()->click();
            run();
        }
        if (page<SpecBox1Box3PageControllerT>())
            forward();
        return page<InkomenGegevensPageControllerT>();
    }
};

TEST_F(ProgramHDNVeldStatus, TickingNHGMarksTheOvertimeOfTheFirstEmploymentAsRequired)
{
    AankoopNieuwbouwGegevensPageControllerT *h3 = naarNieuwbouw();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    ASSERT_TRUE(wizard->GetRequiredCheck()) << "HDN validation is on";
    ASSERT_NE(wizard->GetHDNObject(), nullptr) << "the program installs the wizard's HDN object";
    kiesNHG(*h3, false);
    kiesNHG(*h3, true);
    EXPECT_EQ(eersteDienstverband().Overwerk.getState(), 0);

    InkomenGegevensPageControllerT *i2 = naarDienstverband();
    ASSERT_NE(i2, nullptr) << dialogs.texts().join('|').toStdString();
    QApplication::processEvents();
    FloatControlAdapterT &overwerk = *i2->Plane().Kolom(0).overwerk;
    EXPECT_TRUE(overwerk.IsRequired());
    EXPECT_TRUE(overwerk.GetRequiredCheck());
    EXPECT_EQ(overwerk.StateColour(true), AdapterColours::required()) << "painted as required";
    EXPECT_FALSE(i2->Plane().Kolom(0).inkomen->IsRequired()) << "only the fields a lender's message needs";
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn-overwerk.png"))));
    }
}

TEST_F(ProgramHDNVeldStatus, UntickingGivesTheMarksBack)
{
    AankoopNieuwbouwGegevensPageControllerT *h3 = naarNieuwbouw();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    kiesNHG(*h3, true);
    kiesNHG(*h3, false);
    InkomenGegevensPageControllerT *i2 = naarDienstverband();
    ASSERT_NE(i2, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(i2->Plane().Kolom(0).overwerk->IsRequired());
    EXPECT_EQ(i2->Plane().Kolom(0).overwerk->StateColour(true), AdapterColours::window());
    EXPECT_EQ(eersteDienstverband().Overwerk.getState(), 3);
}

} // namespace
