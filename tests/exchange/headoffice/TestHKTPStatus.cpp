// The statuses of the exchange: the composed refusal over either side's
// names, and the wire names of THKStatus.

#include "exchange/headoffice/HKTPStatus.h"

#include <gtest/gtest.h>

TEST(HKTPStatusRefusal, NamesTheAllowedStatusesInOrderAndTheCurrentOne)
{
    const struct
    {
        int huidig;
        QList<int> toegestaan;
        QString prefix;
        QString tekst;
    } cases[] = {
        {TPStatus::Verstuurd,
         {TPStatus::Aangepast, TPStatus::Geen, TPStatus::Gestopt},
         QStringLiteral("De aanvraag kan alleen maar (opnieuw) worden gedaan indien de status "),
         QStringLiteral("De aanvraag kan alleen maar (opnieuw) worden gedaan indien de status  \"\", \"Gestopt\" of "
                        "\"Aangepast\" is. De huidige status van deze hypotheekberekening is \"Verstuurd\"")},
        {TPStatus::Gestopt,
         {TPStatus::Verstuurd, TPStatus::Aangepast},
         QStringLiteral("De aanvraag kan alleen maar worden afgemeld indien de status "),
         QStringLiteral("De aanvraag kan alleen maar worden afgemeld indien de status  \"Verstuurd\" of \"Aangepast\" "
                        "is. De huidige status van deze hypotheekberekening is \"Gestopt\"")},
        {TPStatus::Geen,
         {TPStatus::Afgewezen},
         QStringLiteral("X"),
         QStringLiteral("X \"Afgewezen\" is. De huidige status van deze hypotheekberekening is \"\"")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPStatusWeigering(c.huidig, c.toegestaan, c.prefix), c.tekst);
    // The head office's names for the same numbers.
    EXPECT_EQ(HKStatusWeigering(HKStatus::Ontvangen, {HKStatus::InBehandeling}, QStringLiteral("Y")),
              QStringLiteral("Y \"In Behandeling\" is. De huidige status van deze hypotheekberekening is \"Ontvangen\""));
}

TEST(THKStatus, WireNamesHaveTheHeadOfficeOrdinals)
{
    const char *namen[] = {"hksNone",          "hksInitieel",          "hksInBenadeling", "hksAfgewezen",
                           "hksOfferteGereed", "hksAanvraagAangepast", "hksVerwerkt"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(THKStatusNaam(i), QString::fromLatin1(namen[i]));
        EXPECT_EQ(THKStatusVanNaam(QString::fromLatin1(namen[i])), i);
    }
    EXPECT_FALSE(THKStatusVanNaam(QStringLiteral("hksOnbekend")).has_value());
    EXPECT_FALSE(THKStatusVanNaam(QStringLiteral("HKSNONE")).has_value());
}
