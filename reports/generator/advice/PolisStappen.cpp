#include "reports/generator/advice/PolisStappen.h"

#include "reports/generator/advice/AOVVerzekeringVariabelen.h"
#include "reports/generator/advice/AegonAVRVariabelen.h"
#include "reports/generator/advice/AegonVariabelen.h"
#include "reports/generator/advice/BankgarantieZonnepanelen.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/generator/advice/GemVerzekeringVariabelen.h"
#include "reports/generator/advice/GoudseFlexxVariabelen.h"
#include "reports/generator/advice/GoudseRisicoPolisVariabelen.h"
#include "reports/generator/advice/NIABasisPolisVariabelen.h"
#include "reports/generator/advice/LijfrenteVariabelen.h"
#include "reports/generator/advice/OnderlingeVariabelen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/RisicoVerzekeringVariabelen.h"
#include "reports/generator/advice/SpaarHypotheekVariabelen.h"

PolisStappenT ProgrammaPolisStappen()
{
    PolisStappenT s;
    s.GemVerzekering = FillGemVerzekeringVariables;
    s.SpaarHypotheek = FillSpaarHypotheekVariables;
    s.Aegon = FillAegonVariables;
    s.AegonAVR = FillAegonAVRVariables;
    s.Flexx = FillFlexxVariables;
    s.Bankgarantie = FillBankgarantieVariables;
    s.Starterslening = FillStarterslening;
    s.Zonnepanelen = FillZonnepaneelVariables;
    s.RisicoVerzekering = [](ReportGeneratorT &g, RisicoVerzekeringDataT &p, LeningdeelDataT *l) {
        FillRisicoVerzekeringVariables(g, p, l, GetPolisProvisieZoeker());
    };
    s.Onderlinge = FillOnderlingeVariables;
    s.GoudseRisicoPolis = FillRisicoPolisVariables;
    s.NIABasisPolis = NIABasisPolisStap;
    s.AOVVerzekering = [bron = ProgrammaAOVBron()](ReportGeneratorT &g, AOVDataT &p) {
        FillAOVVerzekeringVariables(g, p, bron);
    };
    s.Lijfrente = [](ReportGeneratorT &g, const LijfrenteDataT &l) {
        FillDocVarLijfrente(g.Situatie(), g.Report(), l, g.DocVar());
    };
    // Read at each document, so the lookup start-up installs is the one used.
    s.Provisie = [](const QString &aProductCode) { return GetPolisProvisieZoeker()(aProductCode); };
    return s;
}
