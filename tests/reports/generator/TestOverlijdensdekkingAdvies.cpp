// The death cover in the policies chapter of the advice documents: the
// lender's figure with the lives it is asked on, and the reason when no
// cover is advised.

#include "reports/generator/advice/OverlijdensdekkingAdvies.h"

#include <gtest/gtest.h>

namespace {

const QString kVraag = QStringLiteral("Uw geldverstrekker vraagt bij deze hypotheek een overlijdensrisicodekking van ");

struct GevalT
{
    const char *wat;
    std::optional<VereisteOverlijdensdekkingT> vereist;
    bool partner;
    const char *reden;
    QString verwacht;
};

} // namespace

TEST(OverlijdensdekkingAdvies, TheLendersFigureStandsWithTheAdvisedCoverOrTheReasonForNone)
{
    const GevalT gevallen[] = {
        {"no check possible", std::nullopt, true, "", QString()},
        {"the lender asks nothing", VereisteOverlijdensdekkingT{0, false, 0, 0}, true, "Geen reden nodig.", QString()},
        {"both lives, no cover, the adviser's reason", VereisteOverlijdensdekkingT{62373, true, 0, 0}, true,
         "Uw pensioen dekt het tekort.",
         kVraag + QStringLiteral("€ 62.373 op beide levens. Wij adviseren u geen overlijdensrisicoverzekering. "
                                 "Onze reden: Uw pensioen dekt het tekort.")},
        {"both lives, no cover, no reason typed", VereisteOverlijdensdekkingT{70985, true, 0, 0}, true, "",
         kVraag + QStringLiteral("€ 70.985 op beide levens. Wij adviseren u geen overlijdensrisicoverzekering. "
                                 "Een reden daarvoor is in dit advies niet vastgelegd.")},
        {"a single client", VereisteOverlijdensdekkingT{40000, false, 0, 0}, false, "",
         kVraag + QStringLiteral("€ 40.000 op uw leven. Wij adviseren u geen overlijdensrisicoverzekering. "
                                 "Een reden daarvoor is in dit advies niet vastgelegd.")},
        {"a couple, the first applicant's life", VereisteOverlijdensdekkingT{40000, false, 0, 0}, true, "Kort.",
         kVraag + QStringLiteral("€ 40.000 op het leven van de eerste aanvrager. Wij adviseren u geen "
                                 "overlijdensrisicoverzekering. Onze reden: Kort.")},
        {"a cover in the advice, on the partner only", VereisteOverlijdensdekkingT{40000, true, 0, 40000}, true,
         "Ook niet gevraagd.",
         kVraag + QStringLiteral("€ 40.000 op beide levens. De overlijdensrisicoverzekering die wij u daarvoor "
                                 "adviseren, staat hieronder.")},
    };
    for (const GevalT &g : gevallen) {
        const OverlijdensdekkingAdviesT advies{g.vereist, g.partner, QString::fromUtf8(g.reden)};
        EXPECT_EQ(OverlijdensdekkingAdviesTekst(advies), g.verwacht) << g.wat;
    }
}
