// The HDN send page in the running program: a new-build dossier with HDN
// validation on, opened from the browse window; from its mortgage page the
// adviser picks the tab "HDN" and finds page HDN.4 with its send group. The
// create button waits for the send checks, so it is shown but disabled.

#include "pages/hdn/HDNVerzendenPage.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QDir>
#include <QScrollArea>
#include <QTabWidget>

#include "tests/shell/startup/NieuwbouwWalk.h"

#include <gtest/gtest.h>

namespace {

class ProgramHDNVerzenden : public ProgramNieuwbouwTest
{
protected:
    ProgramHDNVerzenden() : ProgramNieuwbouwTest(MakeDate(16, 12, 2026) + 0.4, MakeDate(1, 3, 2027)) {}

    void vulVerder(NewDossierDataT &d) override { d.HDNActief.setValue(true); }
};

TEST_F(ProgramHDNVerzenden, TheSendPageWithItsSendGroupOnTheTabHDN)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_TRUE(wizard->GetRequiredCheck()) << "HDN validation is on";
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    ASSERT_TRUE(view.IsTabVisible(tabHDN)) << "HDN validation is on";
    selectTab(tabHDN);
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    HDNverzendenViewPlaneT &p = verzenden->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("HDN.4"));
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHDN);
    EXPECT_TRUE(view.Tabs()->widget(tabHDN)->isAncestorOf(p.Form().control(QStringLiteral("btnHDNAanmaken"))));
    EXPECT_TRUE(verzenden->Gevalideerd());
    EXPECT_TRUE(p.Verzenden->GetVisible());
    EXPECT_TRUE(p.HDNAanmaken->GetVisible());
    EXPECT_FALSE(p.HDNAanmaken->GetEnabled()) << "the send checks are not installed yet";
    EXPECT_FALSE(p.NoSend->GetVisible());
    EXPECT_TRUE(p.Doorgaan->GetVisible());
    EXPECT_EQ(p.Form().ZichtbarePanelen().first(), QStringLiteral("pnlVerzendenVUN"));
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(view.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4.png"))));
        // Scrolled to the send group.
        p.Form().ScrollBox1()->ensureWidgetVisible(p.Form().control(QStringLiteral("Panel11")));
        EXPECT_TRUE(
            view.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hdn4-verzenden.png"))));
    }
}

} // namespace
