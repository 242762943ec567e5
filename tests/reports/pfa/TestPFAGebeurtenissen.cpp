// The events of a time line in words under its picture.

#include "reports/pfa/PFAGebeurtenissen.h"

#include <gtest/gtest.h>

namespace {

TEST(PFAGebeurtenissen, EachEventIsALineWithTheDocumentsDate)
{
    const QStringList events = {QStringLiteral("2027%01-03-2027 - Start Hypotheek;1"),
                                QStringLiteral("2052%21-07-2052 - Sanne gaat met pensioen;0"),
                                QStringLiteral("2057%01-03-2057 - Theoretische looptijd leningdeel 1;2")};
    EXPECT_EQ(PFAGebeurtenissenTekst(events),
              QStringLiteral("De gebeurtenissen op een rij:\r01-03-2027 - Start Hypotheek\r21-07-2052 - Sanne gaat met "
                             "pensioen\r01-03-2057 - Theoretische looptijd leningdeel 1"));
}

TEST(PFAGebeurtenissen, NoEventsNoTextAndAnyOtherAsThePictureShowsIt)
{
    EXPECT_TRUE(PFAGebeurtenissenTekst({}).isEmpty());
    EXPECT_EQ(PFAGebeurtenissenTekst({QStringLiteral("2030%ooit - Iets;0")}),
              QStringLiteral("De gebeurtenissen op een rij:\rooit - Iets"));
}

} // namespace
