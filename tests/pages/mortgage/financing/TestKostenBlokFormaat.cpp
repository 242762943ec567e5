// The financing costs of each situation page read in one format: a block
// that showed the NHG fee as "€ 1.754,39" beside the valuation as "€ 764"
// mixed two kinds of figures under one heading.

#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"
#include "ui/controls/DravelinControls.h"

#include <QGroupBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct KostenBlokPaginaT
{
    const char *naam;
    std::function<std::unique_ptr<ViewPlaneT>()> maak;
};

const KostenBlokPaginaT kKostenBlokPaginas[] = {
    {"aankoop bestaande bouw", [] { return std::make_unique<AankoopBestaandeBouwViewPlaneT>(); }},
    {"aankoop nieuwbouw", [] { return std::make_unique<AankoopNieuwbouwViewPlaneT>(); }},
    {"tweede hypotheek", [] { return std::make_unique<TweedeHypotheekViewPlaneT>(); }},
    {"oversluiten", [] { return std::make_unique<OversluitenViewPlaneT>(); }},
    {"verhogen", [] { return std::make_unique<OversluitenViewPlaneT>(OversluitenVariantT::Verhoging()); }},
};

TEST(FinancieringskostenBlok, EveryAmountOfTheBlockShowsEurosAndCentsAlike)
{
    for (const KostenBlokPaginaT &pagina : kKostenBlokPaginas) {
        const std::unique_ptr<ViewPlaneT> plane = pagina.maak();
        auto *blok = plane->Form()->findChild<QGroupBox *>(QStringLiteral("grpbxFinancieringskosten"));
        ASSERT_NE(blok, nullptr) << pagina.naam;
        const QList<TQDWCustomNumEdit *> bedragen = blok->findChildren<TQDWCustomNumEdit *>();
        ASSERT_GE(bedragen.size(), 4) << pagina.naam;
        for (const TQDWCustomNumEdit *bedrag : bedragen) {
            const std::string veld = std::string(pagina.naam) + " " + bedrag->objectName().toStdString();
            if (!bedrag->ShowCurrency())
                continue; // the percentage of the closing fee is no amount
            // The computed fee keeps its cents, a typed cost shows them too.
            EXPECT_EQ(bedrag->formatValue(1754.39, false), QStringLiteral("€ 1.754,39")) << veld;
            EXPECT_EQ(bedrag->formatValue(764, false), QStringLiteral("€ 764,00")) << veld;
        }
    }
}

} // namespace
