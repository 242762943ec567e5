// The household's names inside a sentence.

#include "reports/pfa/PFANamen.h"

#include <gtest/gtest.h>

namespace {

TEST(PFANamen, TheSalutationIsWrittenAsWithinASentence)
{
    const struct
    {
        QStringList namen;
        const char *verwacht;
    } gevallen[] = {
        {{QStringLiteral("De heer P. Bakker"), QStringLiteral("mevrouw A. Bakker")}, "de heer P. Bakker en mevrouw A. Bakker"},
        {{QStringLiteral("mevrouw A. Bakker"), QStringLiteral("De heer P. Bakker")}, "mevrouw A. Bakker en de heer P. Bakker"},
        {{QStringLiteral("mevrouw S. Referentie")}, "mevrouw S. Referentie"},
        {{QStringLiteral("De heer P. Bakker"), QStringLiteral(" ")}, "de heer P. Bakker"},
        {{}, ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(PFANamenInZin(g.namen), QString::fromUtf8(g.verwacht)) << g.namen.join('|').toStdString();
}

} // namespace
