#include "ui/wizard/VerplichtVeld.h"

#include "ui/wizard/WizardPageController.h"

#include <gtest/gtest.h>

namespace {

// The label as the page shows it, whose field it is, and what the adviser
// reads: one form, the label between brackets, the colon some labels end
// with left off, a label without text pointing at the cursor.
TEST(VerplichtVeldMelding, OneFormWhateverTheLabelLooksLike)
{
    const struct
    {
        const char *label;
        const char *van;
        const char *melding;
    } gevallen[] = {
        {"Beroep", "", "Het veld [Beroep] dient ingevuld te worden."},
        {"Beroep", "de partner", "Het veld [Beroep] van de partner dient ingevuld te worden."},
        {"Betalende opdrachtgever:", "", "Het veld [Betalende opdrachtgever] dient ingevuld te worden."},
        {"  Verbouwingsdepot : ", " de cliënt ", "Het veld [Verbouwingsdepot] van de cliënt dient ingevuld te worden."},
        {"Cliënt- EinddatumProeftijd", "", "Het veld [Cliënt- EinddatumProeftijd] dient ingevuld te worden."},
        {"", "", "Het veld waar de cursor zich in bevindt, dient ingevuld te worden."},
        {" : ", "de partner", "Het veld waar de cursor zich in bevindt, dient ingevuld te worden."},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.label);
        EXPECT_EQ(VerplichtVeldMelding(QString::fromUtf8(geval.label), QString::fromUtf8(geval.van)),
                  QString::fromUtf8(geval.melding));
    }
}

// The rule text the page checks name is the same message, so a page that
// formats the rule itself reads as the required-field check does.
TEST(VerplichtVeldMelding, TheFilledInRuleIsTheSameMessage)
{
    for (const char *label : {"Huur per maand", "Taxatie optie", "Soort onderneming:"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(WizardRules::Format(WizardRules::kVeldIngevuld, QString::fromUtf8(label)),
                  VerplichtVeldMelding(QString::fromUtf8(label)));
    }
    EXPECT_EQ(WizardRules::Format(WizardRules::kGroterDanNul, QStringLiteral("Rente")),
              QStringLiteral("Het veld [Rente] moet groter dan nul zijn."))
        << "the other rules keep their own text";
}

// A field's other rules name it as the required-field message does: the
// screen's label, whose it is, the colon left off.
TEST(VeldRegelMelding, NamesTheFieldAsTheRequiredFieldMessageDoes)
{
    using namespace WizardRules;
    const struct
    {
        QString regel;
        const char *label;
        const char *van;
        const char *melding;
    } gevallen[] = {
        {kGroterOfGelijkNul, "Inkomen per termijn", "de partner",
         "Het veld [Inkomen per termijn] van de partner dient groter of gelijk aan nul te zijn."},
        {kGroterOfGelijkNul, "Overwerk", "", "Het veld [Overwerk] dient groter of gelijk aan nul te zijn."},
        {QStringLiteral("Het veld [%s] moet in de toekomst liggen."), "Einddatum contract:", " de cliënt ",
         "Het veld [Einddatum contract] van de cliënt moet in de toekomst liggen."},
        {kGroterDanNul, " : ", "de partner", "Het veld waar de cursor zich in bevindt, moet groter dan nul zijn."},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.melding);
        EXPECT_EQ(VeldRegelMelding(geval.regel, QString::fromUtf8(geval.label), QString::fromUtf8(geval.van)),
                  QString::fromUtf8(geval.melding));
    }
}

} // namespace
