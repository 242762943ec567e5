// Every financing page greys its own money (it is put together on the
// specification beside the field): a line below the field says so on the
// page itself, read whole at a 1366 x 768 screen, and the specification's
// button beside the field stays at hand.

#include "pages/mortgage/financing/common/SituatieTeksten.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct PaginaT
{
    const char *naam;
    std::function<std::unique_ptr<TfrmSituatie>()> maak;
    const char *veld;
};

const PaginaT kPaginas[] = {
    {"aankoop bestaande bouw", [] { return std::make_unique<TfrmAankoopBestaandeBouw>(); }, "edtEigenGeld"},
    {"aankoop nieuwbouw", [] { return std::make_unique<TfrmAankoopNieuwbouw>(); }, "edtEigenGeld"},
    {"tweede hypotheek", [] { return std::make_unique<TfrmTweedeHypotheek>(); }, "edtEigenGeld"},
    {"oversluiten", [] { return std::make_unique<TfrmOversluiten>(OversluitenVariantT::Oversluiten()); },
     "edtEigenvermogen"},
    {"verhogen", [] { return std::make_unique<TfrmOversluiten>(OversluitenVariantT::Verhoging()); },
     "edtEigenGeld"},
};

// The page's room in the advice window on a laptop screen of 1366 wide,
// less the window's frame, the page's margins and its scroll bar.
constexpr int kPaginaBreedte = 1366 - 80;

TEST(EigenGeldUitleg, EveryFinancingPageSaysBelowTheOwnMoneyWhereItIsPutTogether)
{
    for (const PaginaT &pagina : kPaginas) {
        SCOPED_TRACE(pagina.naam);
        std::unique_ptr<TfrmSituatie> form = pagina.maak();
        form->resize(kPaginaBreedte, 700);
        form->show();
        QApplication::processEvents();

        QWidget *veld = form->Controls().find(QString::fromLatin1(pagina.veld));
        ASSERT_NE(veld, nullptr);
        QLabel *uitleg = form->lblEigenGeldUitleg;
        ASSERT_NE(uitleg, nullptr);
        EXPECT_EQ(uitleg->text(), situatietekst::kEigenGeldUitleg);
        EXPECT_TRUE(uitleg->text().contains(QStringLiteral("tabblad \"Vermogen\"")));
        EXPECT_TRUE(uitleg->isVisible());
        EXPECT_EQ(veld->toolTip(), situatietekst::kEigenGeldUitleg);

        // Right below the field, starting where it starts, in the field's group.
        ASSERT_EQ(uitleg->parentWidget(), veld->parentWidget());
        EXPECT_EQ(uitleg->x(), veld->x());
        EXPECT_GE(uitleg->y(), veld->geometry().bottom());
        EXPECT_LT(uitleg->y(), veld->geometry().bottom() + veld->height());
        // Read whole: wrapped within the group, as high as its lines need.
        EXPECT_LE(uitleg->geometry().right(), uitleg->parentWidget()->width());
        EXPECT_GE(uitleg->height(), uitleg->heightForWidth(uitleg->width()));
        // The next row stands below the line, not under it.
        for (QWidget *ander : veld->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (ander == uitleg || !ander->isVisible() || ander->y() <= veld->y())
                continue;
            EXPECT_GE(ander->y(), uitleg->geometry().bottom()) << ander->objectName().toStdString();
        }
        // The specification's button beside the field opens what the line names.
        auto *knop = form->findChild<QPushButton *>(QStringLiteral("btnSpecEigenInbreng"));
        ASSERT_NE(knop, nullptr);
        EXPECT_TRUE(knop->isVisible());
        // A glyph alone: its tooltip says what it opens, in Dutch.
        EXPECT_EQ(knop->toolTip(), situatietekst::kSpecEigenInbrengKnop);
        EXPECT_TRUE(knop->toolTip().contains(QStringLiteral("Specificatie Eigen Inbreng")));
        EXPECT_LT(std::abs(knop->geometry().center().y() - veld->geometry().center().y()), veld->height());

        // The page as a picture beside the file TARVO_PAGES_SCREENSHOT names.
        if (const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !file.isEmpty()) {
            const QString naam = QString::fromLatin1(pagina.naam).replace(u' ', u'-');
            EXPECT_TRUE(form->grab().save(QString(file).replace(QStringLiteral(".png"),
                                                                QLatin1Char('-') + naam + QStringLiteral(".png"))));
        }
    }
}

} // namespace
