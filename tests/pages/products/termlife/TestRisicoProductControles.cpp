// The product rules of De Goudse, Cordares and Aegon that the term-life
// policy page checks: each case a policy and the messages it gives.

#include "pages/products/termlife/RisicoProductControles.h"

#include "core/base/Dates.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace risico_controle;

constexpr TDateTime kControleVandaag = 46199; // 26 June 2026

// Born aJaren years before today (birthday earlier this year).
TDateTime leeftijdVan(int aJaren)
{
    return MakeDate(1, 1, 2026 - aJaren);
}

// A client of 40 insured for 250,000 over 20 years; the partner 38.
RisicoControleInvoerT basisInvoer(int aVerzekerden = 0)
{
    RisicoControleInvoerT i;
    i.vandaag = kControleVandaag;
    i.verzekerden = aVerzekerden;
    i.looptijdMaanden = 240;
    i.premieMaanden = 240;
    i.client.geboorteDatum = leeftijdVan(40);
    i.client.bedrag = 250000;
    i.partner.geboorteDatum = leeftijdVan(38);
    i.partner.bedrag = 250000;
    return i;
}

RisicoControleInvoerT metInvoer(std::function<void(RisicoControleInvoerT &)> aZet, int aVerzekerden = 0)
{
    RisicoControleInvoerT i = basisInvoer(aVerzekerden);
    aZet(i);
    return i;
}

struct ControleGevalT
{
    const char *naam;
    std::function<QStringList()> regels;
    QStringList verwacht;
};

const QString kBedragMelding = QStringLiteral("Het verzekerd bedrag moet liggen tussen € 25.000 en € 500.000.");
const QString kGoudseEinde = QStringLiteral("De cliënt is op einddatum ouder dan 70. Verkort de looptijd van de polis.");
const QString kVerschil = QStringLiteral("Het leeftijdsverschil tussen de verzekerden is groter dan 20 jaar.\r\n"
                                         "Er kan geen Risico Polis op beide levens worden afgesloten.");

const ControleGevalT kControleGevallen[] = {
    // De Goudse.
    {"GoudseClient59For10YearsPasses",
     [] { return Goudse(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(59); i.looptijdMaanden = i.premieMaanden = 120; }), false); },
     {}},
    {"GoudseClient59For12YearsIsTooOldAtTheEnd",
     [] { return Goudse(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(59); i.looptijdMaanden = i.premieMaanden = 144; }), false); },
     {kGoudseEinde}},
    {"GoudseClient60IsTooOld",
     [] { return Goudse(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(60); i.looptijdMaanden = i.premieMaanden = 60; }), false); },
     {QStringLiteral("De cliënt is ouder dan 59. Er kan geen Risico Polis voor worden afgesloten.")}},
    {"GoudsePartner14IsTooYoung",
     [] { return Goudse(metInvoer([](auto &i) { i.partner.geboorteDatum = leeftijdVan(14); }, 1), false); },
     {QStringLiteral("De partner is jonger dan 15. Er kan geen Risico Polis voor worden afgesloten.")}},
    {"GoudseEndBelow25",
     [] { return Goudse(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(16); i.looptijdMaanden = i.premieMaanden = 60; }), false); },
     {QStringLiteral("De cliënt is op einddatum jonger dan 25. Verleng de looptijd van de polis.")}},
    {"GoudseAges30And51DifferTooMuch",
     [] { return Goudse(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(30); i.partner.geboorteDatum = leeftijdVan(51); i.looptijdMaanden = i.premieMaanden = 120; }, 2), false); },
     {kVerschil}},
    {"GoudseAges30And50Pass",
     [] { return Goudse(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(30); i.partner.geboorteDatum = leeftijdVan(50); i.looptijdMaanden = i.premieMaanden = 120; }, 2), false); },
     {}},
    {"GoudsePremiumTermLongerThanTheTerm",
     [] { return Goudse(metInvoer([](auto &i) { i.premieMaanden = 241; }), false); },
     {QStringLiteral("De duur premiebetalen moet kleiner of gelijk zijn aan de looptijd van de verzekering.")}},
    {"GoudseAmountJustBelow", [] { return Goudse(metInvoer([](auto &i) { i.client.bedrag = 24999.99; }), false); }, {kBedragMelding}},
    {"GoudseAmount500000Passes", [] { return Goudse(metInvoer([](auto &i) { i.client.bedrag = 500000; }), false); }, {}},
    {"GoudseAmountJustAbove", [] { return Goudse(metInvoer([](auto &i) { i.client.bedrag = 500000.01; }), false); }, {kBedragMelding}},
    {"GoudsePartnerAloneItsAmountCounts",
     [] { return Goudse(metInvoer([](auto &i) { i.client.bedrag = 0; i.partner.bedrag = 600000; }, 1), false); },
     {kBedragMelding}},
    {"GoudseAnnuityRateOutside1To30",
     [] { return Goudse(metInvoer([](auto &i) { i.client.annuitairAan = true; i.client.annuitairPercentage = 0.5; }), false); },
     {QStringLiteral("De annuitaire rekenrente moet liggen tussen 1 en 30%.")}},
    {"GoudseAmountAndRateAfterAnAgeRefusal",
     [] { return Goudse(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(59); i.client.bedrag = 10; i.client.annuitairAan = true; i.client.annuitairPercentage = 31; }), false); },
     {kGoudseEinde, kBedragMelding, QStringLiteral("De annuitaire rekenrente moet liggen tussen 1 en 30%.")}},
    {"GoudseAfterAFailedDurationOnlyAmountAndRate",
     [] { return Goudse(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(59); i.client.bedrag = 10; }), true); },
     {kBedragMelding}},
    // Cordares.
    {"CordaresAnnuity4Point5", [] { return Cordares(metInvoer([](auto &i) { i.client.annuitairPercentage = 4.5; i.looptijdMaanden = 120; })); },
     {QStringLiteral("Alleen gehele Annuitair dalende percentages zijn toegestaan.")}},
    {"CordaresAnnuity5Passes", [] { return Cordares(metInvoer([](auto &i) { i.client.annuitairPercentage = 5; i.looptijdMaanden = 120; })); }, {}},
    {"CordaresClient17", [] { return Cordares(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(17); })); },
     {QStringLiteral("De cliënt is jonger dan 18. Er kan geen HRP voor worden afgesloten.")}},
    {"CordaresClient58For17Years",
     [] { return Cordares(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(58); i.looptijdMaanden = 204; })); },
     {QStringLiteral("De cliënt is op einddatum ouder dan 74. Verkort de looptijd van de polis.")}},
    {"CordaresClient58For16YearsPasses",
     [] { return Cordares(metInvoer([](auto &i) { i.client.geboorteDatum = leeftijdVan(58); i.looptijdMaanden = 192; })); },
     {}},
    {"CordaresPartner60",
     [] { return Cordares(metInvoer([](auto &i) { i.partner.geboorteDatum = leeftijdVan(60); i.looptijdMaanden = 120; }, 2)); },
     {QStringLiteral("De partner is ouder dan 59. Er kan geen HRP voor worden afgesloten.")}},
    {"CordaresAmount", [] { return Cordares(metInvoer([](auto &i) { i.client.bedrag = 20000; i.looptijdMaanden = 120; })); }, {kBedragMelding}},
    // Aegon.
    {"AegonLinearUnderTheInvestmentMortgage",
     [] { return Aegon(metInvoer([](auto &i) { i.heeftLeningdeel = true; i.arrangement = QStringLiteral("AEGBEL"); i.client.dekkingAan = true; i.client.dekkingtype = 1; })); },
     {QStringLiteral("Een lineair dalende risicoverzekering (Cliënt) is niet toegestaan bij de AEGON beleggingshypotheek.")}},
    {"AegonAnnuityPartnerUnderTheOffVariant",
     [] { return Aegon(metInvoer([](auto &i) { i.heeftLeningdeel = true; i.arrangement = QStringLiteral("AEGBELoff"); i.partner.dekkingAan = true; i.partner.dekkingtype = 2; }, 2)); },
     {QStringLiteral("Een annuitair dalende risicoverzekering (Partner) is niet toegestaan bij de AEGON beleggingshypotheek.")}},
    {"AegonLinearUnderAnotherArrangement",
     [] { return Aegon(metInvoer([](auto &i) { i.heeftLeningdeel = true; i.arrangement = QStringLiteral("AEGANN"); i.client.dekkingAan = true; i.client.dekkingtype = 1; })); },
     {}},
    {"AegonAnnuityRateOfTheAegonLoan",
     [] { return Aegon(metInvoer([](auto &i) { i.heeftLeningdeel = true; i.leningVanAegon = true; i.leningRente = 4.3; i.client.dekkingAan = true; i.client.dekkingtype = 2; i.client.annuitairPercentage = 4; })); },
     {QStringLiteral("Het annuitair dalende percentage moet gelijk zijn aan de rente van de lening (4,3%).")}},
    {"AegonAnnuityRateEqualPasses",
     [] { return Aegon(metInvoer([](auto &i) { i.heeftLeningdeel = true; i.leningVanAegon = true; i.leningRente = 4.3; i.client.dekkingAan = true; i.client.dekkingtype = 2; i.client.annuitairPercentage = 4.3; })); },
     {}},
    {"AegonLifestyleBelow160000",
     [] { return Aegon(metInvoer([](auto &i) { i.client.dekkingAan = true; i.client.dekkingtype = 0; i.client.levensstijl = true; i.client.bedrag = 150000; })); },
     {QStringLiteral("De optie \"Goede gezondheid en levenstijl\" is niet mogelijk bij een verzekerd kapitaal kleiner dan 160.000 euro.")}},
    {"AegonRulesOnlyForEnabledCovers",
     [] { return Aegon(metInvoer([](auto &i) { i.heeftLeningdeel = true; i.arrangement = QStringLiteral("AEGBEL"); i.client.dekkingtype = 1; i.client.levensstijl = true; i.client.bedrag = 1; })); },
     {}},
};

class RisicoProductControles : public ::testing::TestWithParam<ControleGevalT>
{
};

TEST_P(RisicoProductControles, GiveTheirMessages)
{
    EXPECT_EQ(GetParam().regels(), GetParam().verwacht);
}

INSTANTIATE_TEST_SUITE_P(Producten, RisicoProductControles, ::testing::ValuesIn(kControleGevallen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

} // namespace
