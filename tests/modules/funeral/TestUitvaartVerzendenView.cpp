// The send page UVZ.1's view: its groups and texts, the tick unticked on
// every creation, and a shown group moving to the top of the page.

#include "modules/funeral/UitvaartVerzendenViews.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(UitvaartVerzendenView, TheGroupsTheirTextsAndTheTick)
{
    UitvaartVerzendenViewPlaneT view;
    TfrmUitvaartVerzenden &f = view.getForm();
    EXPECT_EQ(view.getPageCode(), QStringLiteral("UVZ.1"));
    EXPECT_EQ(f.NorthWest.pnl->title(), QStringLiteral(" Aanvraag versturen naar NorthWest"));
    EXPECT_EQ(f.Caelesta.pnl->title(), QStringLiteral(" Aanvraag versturen naar Caelesta"));
    EXPECT_EQ(f.NorthWest.pnl->size(), QSize(487, 122));
    EXPECT_EQ(f.NorthWest.btnVerstuur->text(), QStringLiteral("Verstuur !"));
    EXPECT_EQ(f.NorthWest.btnVerstuur->size(), QSize(85, 45));
    EXPECT_TRUE(f.Caelesta.btnVerstuur->isDefault());
    EXPECT_EQ(f.NorthWest.lblVerstuurd->text(),
              QStringLiteral("U heeft deze aanvraag al verzonden naar NorthWest. U kunt deze aanvraag geen tweede keer "
                             "versturen. Om een gewijzigde aanvraag te versturen, moet u een kopie maken van deze "
                             "aanvraag en de kopie versturen."));
    EXPECT_TRUE(f.Caelesta.lblVerstuurd->text().contains(QStringLiteral("verzonden naar Caelesta.")));
    EXPECT_EQ(f.Caelesta.lblVersturenOnmogelijk->text(),
              QStringLiteral("Ga naar het begin van deze aanvraag (Gegevens Cliënt) en doorloop de hele aanvraag en "
                             "vul alle ontbrekende gegevens in."));
    EXPECT_EQ(f.NorthWest.lblVerstuurd->geometry(), f.NorthWest.lblVersturenOnmogelijk->geometry());
    // The status texts are read whole: each fits its place, inside its
    // group and beside the insurer's mark.
    for (const TfrmUitvaartVerzenden::GroepT *g : {&f.NorthWest, &f.Caelesta})
        for (QLabel *tekst : {g->lblVerstuurd, g->lblVersturenOnmogelijk}) {
            EXPECT_LE(tekst->heightForWidth(tekst->width()), tekst->height()) << tekst->objectName().toStdString();
            EXPECT_TRUE(g->pnl->rect().contains(tekst->geometry())) << tekst->objectName().toStdString();
            EXPECT_FALSE(tekst->geometry().intersects(g->imgLogo->geometry())) << tekst->objectName().toStdString();
        }
    EXPECT_EQ(f.NorthWest.lblInternet->text(), QStringLiteral("Voor versturen is toegang tot het internet benodigd !"));
    EXPECT_EQ(f.chkbxDoorgaan->text(), QStringLiteral("Doorgaan naar de volgende pagina"));
    EXPECT_FALSE(view.chkbxDoorgaan->GetValue());
    // NorthWest stands above Caelesta until one is shown alone.
    EXPECT_LT(f.NorthWest.pnl->y(), f.Caelesta.pnl->y());

    view.chkbxDoorgaan->SetValue(true);
    UitvaartVerzendenViewPlaneT weer;
    EXPECT_FALSE(weer.chkbxDoorgaan->GetValue());
    EXPECT_FALSE(weer.getForm().chkbxDoorgaan->isChecked());
}

TEST(UitvaartVerzendenView, AShownGroupStandsAtTheTop)
{
    UitvaartVerzendenViewPlaneT view;
    view.setNorthWestVisible(false);
    view.setCaelestaVisible(true);
    EXPECT_FALSE(view.pnlVerzendenNW->GetVisible());
    EXPECT_TRUE(view.pnlVerzendenCaelesta->GetVisible());
    EXPECT_EQ(view.getForm().Caelesta.pnl->y(), 8);
    EXPECT_TRUE(view.getForm().Caelesta.pnl->isVisibleTo(&view.getForm()));
    EXPECT_FALSE(view.getForm().NorthWest.pnl->isVisibleTo(&view.getForm()));

    view.setCaelestaVisible(false);
    view.setNorthWestVisible(true);
    EXPECT_EQ(view.getForm().NorthWest.pnl->y(), 8);
    EXPECT_FALSE(view.pnlVerzendenCaelesta->GetVisible());
}

} // namespace
