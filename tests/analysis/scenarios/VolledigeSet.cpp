#include "tests/analysis/scenarios/VolledigeSet.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosCalculator.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"
#include "core/base/Dates.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include <stdexcept>

namespace volledige_set {

using namespace referentie;

namespace {

// Capitals growing evenly to the target over the term.
class VasteKapitaalModuleT : public VerzekeringBlackboxT
{
public:
    int bereken(int) override
    {
        uitvoerJaarResultaten().clear();
        const int jaren = invoer().invoerMaandenLooptijd / 12;
        for (int j = 1; j <= jaren; ++j) {
            BlackBoxJaarResultaatT rij;
            rij.Jaar = j;
            rij.KapitaalKeuze = invoer().invoerKapitaal * j / jaren;
            uitvoerJaarResultaten().push_back(rij);
        }
        return 0;
    }
};

class VasteHandlerT : public AOVUitkeringHandlerT
{
public:
    double GetUitkeringAO(int, double anAOPercentage, TDateTime, TDateTime) const override
    {
        return 10.0 * anAOPercentage;
    }
    double GetUitkeringWW(int, double, TDateTime, TDateTime) const override { return 500.0; }
};

QString bedrag(double aWaarde)
{
    return QString::number(aWaarde, 'f', 2);
}

} // namespace

const ScenarioT kSet[5] = {
    {ScenarioSoort::Geen, 0, 0, 100},
    {ScenarioSoort::Overlijden, 0, kOverlijdenJaar, 100},
    {ScenarioSoort::AO, 0, kAOJaar, kAOPercentage},
    {ScenarioSoort::WW, 0, kWWJaar, 100},
    {ScenarioSoort::EerderStoppen, kEerderStoppenPersoon, kEerderStoppenJaar, 100},
};

OmgevingT::OmgevingT()
    : fKlok(referentieVandaag()),
      fCache([](const QString &) { return std::make_unique<VasteKapitaalModuleT>(); }),
      fDossier(kopieReferentieDossier()), fAdvies(&referentieAdvies(*fDossier))
{
    InstellingenObjectT::herlaad(QString());
    HypInstellingenT::setMappen(QString(), QString());
    fExtensies.setAOVHandlerBron([](const AOVHandlerVraagT &) { return std::make_shared<VasteHandlerT>(); });
    breidUit();
}

// A savings part with its policy and an investment account beside the
// reference's two parts.
void OmgevingT::breidUit()
{
    HypConstructieItemDataT &c = fAdvies->HypotheekConstructie.getHypConstructie();
    LeningdeelDataT &spaar = c.LeningDelen.addNew();
    spaar.Arrangement.setValue(QStringLiteral("REF"));
    spaar.Soort.setValue(shSpaarHypotheek);
    spaar.Looptijd.setValue(30);
    spaar.BedragBox1.setValue(100000.0);
    spaar.Rente.setValue(3.8);
    GemengdeVerzekeringDataT &polis = spaar.GemengdeVerzekeringen.getItems(0);
    polis.Product.setValue(QStringLiteral("BENCHKAP"));
    polis.Premie.setValue(180.0);
    polis.Termijn.setValue(termijnMaand);
    polis.Looptijd.setValue(30);
    polis.DoelKapitaal.setValue(100000.0);
    BeleggingsrekeningDataT &rekening = c.BelegingsRekening.getObject();
    rekening.Product.setValue(QStringLiteral("BENCHBEL"));
    rekening.Aanvangststorting.setValue(10000.0);
    rekening.StortingPerTermijn.setValue(100.0);
    rekening.StortingTermijn.setValue(termijnMaand);
    rekening.Koerswinst.setValue(4.0);
    rekening.Looptijd.setValue(20);
}

void OmgevingT::zetExtraObjecten(int anAantal)
{
    AnalyseBestaandeVoorzieningenDataT &bv =
        fDossier->HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    while (bv.BestaandeSpaartegoeden.getCount() < anAantal) {
        AnalyseHuidigVermogenDataT &v = bv.BestaandeSpaartegoeden.getItems(bv.BestaandeSpaartegoeden.getCount());
        v.HuidigeWaarde.setValue(1000.0);
        v.Rendement.setValue(1.5);
    }
    bv.AantalBestaandeSpaartegoeden.setValue(anAantal);
}

std::unique_ptr<CalculationArrayT> OmgevingT::bouw(CalculationArrayFromModelFactoryT &aFabriek)
{
    aFabriek.setExtensies(&fExtensies);
    aFabriek.setBlackboxCache(&fCache);
    return aFabriek.build(fDossier->HuidigeSituatie, fAdvies, 0, 100.0, 70.0, 100.0, 0.0, ScenarioSoort::Geen,
                          nullptr);
}

int OmgevingT::draai(const ScenarioT &aScenario, bool aHuidigeSituatie, QString *aJaarrijen)
{
    ScenariosCalculatorT c(*fDossier, fDossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(),
                           fDossier->HuidigeSituatie, fAdvies, CalculationArrayFromModelFactoryT::getStartDatum(),
                           aHuidigeSituatie, nullptr, nullptr, false);
    c.setExtensies(&fExtensies);
    c.setBlackboxCache(&fCache);
    c.parameters().aoPercentage = aScenario.aoPercentage;
    c.parameters().minderWerken = kMinderWerkenPercentage;
    const TDateTime datum = aScenario.jaar > 0 ? FirstDayOfYearOf(aScenario.jaar) : 0.0;
    if (!c.BerekenScenario(aScenario.soort, aScenario.persoon, datum, kScenarioDuur, 0))
        throw std::runtime_error(c.getFout().toStdString());
    if (aJaarrijen)
        *aJaarrijen += jaarrijen(c.getResults());
    return c.getResults().getYearCount();
}

QString jaarrijen(const CalculationResultsT &aResultaten)
{
    QString uit;
    for (int j = 0; j < aResultaten.getYearCount(); ++j) {
        const CalculationYearResultsT &jaar = aResultaten.getYears(j);
        uit += QStringLiteral("jaar %1\n").arg(jaar.getJaar());
        for (int i = 0; i < jaar.getResultItemCount(); ++i) {
            const CalculationResultItemT &post = jaar.getResultItems(i);
            uit += QStringLiteral("  post %1 %2 %3 %4\n")
                       .arg(post.getCategorie())
                       .arg(post.getTekst(), bedrag(post.getEigenaarAandeel()), bedrag(post.getBedrag()));
        }
        for (int i = 0; i < jaar.getIBelastingItemCount(); ++i) {
            const IBelastingResultItemT &post = jaar.getIBelastingItems(i);
            uit += QStringLiteral("  belasting %1 %2 %3 %4\n")
                       .arg(post.getSoort())
                       .arg(post.getTekst(), bedrag(post.getEigenaarAandeel()), bedrag(post.getBedrag()));
        }
        for (int categorie = 0; categorie <= 107; ++categorie) {
            const double client = jaar.getAmount(categorie, ResultaatPersoonT::Client);
            const double partner = jaar.getAmount(categorie, ResultaatPersoonT::Partner);
            if (client != 0.0 || partner != 0.0)
                uit += QStringLiteral("  som %1 %2 %3\n").arg(categorie).arg(bedrag(client), bedrag(partner));
        }
    }
    return uit;
}

} // namespace volledige_set
