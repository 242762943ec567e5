#include "reports/generator/advice/PolisStappen.h"

#include "reports/generator/advice/BankgarantieZonnepanelen.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/generator/advice/GemVerzekeringVariabelen.h"
#include "reports/generator/advice/GoudseFlexxVariabelen.h"

PolisStappenT ProgrammaPolisStappen()
{
    PolisStappenT s;
    s.GemVerzekering = FillGemVerzekeringVariables;
    s.Flexx = FillFlexxVariables;
    s.Bankgarantie = FillBankgarantieVariables;
    s.Starterslening = FillStarterslening;
    s.Zonnepanelen = FillZonnepaneelVariables;
    // Read at each document, so the lookup start-up installs is the one used.
    s.Provisie = [](const QString &aProductCode) { return GetPolisProvisieZoeker()(aProductCode); };
    return s;
}
