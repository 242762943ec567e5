// Speed of the product modules: every module the families register is
// created by its code through the controller and priced once for a standard
// case (a couple aged 40 and 38, non-smokers, 20 years from 1 January 2026,
// a monthly premium, 200,000 at 4 %; the module's first cover and first
// allowed starting position that calculates). The benchmark walks the registry, so a new
// family joins without a change here.
//
// Two groups: the modules that compute in the program's own code (goal: all
// of them together, creation included, well under 100 ms in Release), and
// the bridge modules, which hand the calculation to an insurer's component
// or the universal calculation service and here meet their stand-ins
// (reported, no goal). A module counts as a bridge module when pricing it
// loaded a component (RekenmoduleGeladen), called into a component library
// (RekenmoduleAangeroepen, also one loaded earlier in the run), ran an
// insurer's calculation program (RekenprogrammaAangeroepen) or called the
// service.

#include "core/base/Dates.h"
#include "insurers/ModuleFamilies.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "tests/products/ProductDbTestSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using InvoerT = VerzekeringBlackboxT::InvoerT;

BlackboxRegistryT alleFamilies()
{
    BlackboxRegistryT r;
    registreerAlleFamilies(r);
    return r;
}

ProductDb &productDb()
{
    static TestProductDbT theDb;
    return theDb.db();
}

BlackboxControllerT &controller()
{
    static BlackboxControllerT theController(productDb(), alleFamilies());
    return theController;
}

// The demonstration universal calculation service of the program folder
// (standins/si-uws) on a free loopback port, for as long as the benchmark
// runs; an empty address when it is not there.
class UwsStandinT
{
public:
    UwsStandinT()
    {
        const QString pad = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("standins/si-uws"));
        if (!QFileInfo::exists(pad))
            return;
        fProces.start(pad, {QStringLiteral("--poort"), QStringLiteral("0")});
        if (!fProces.waitForStarted(10000) || !fProces.waitForReadyRead(10000))
            return;
        const QByteArray regel = fProces.readLine().trimmed();
        if (regel.startsWith("POORT "))
            fAdres = QStringLiteral("http://127.0.0.1:%1/UWS.svc").arg(regel.mid(6).toInt());
    }
    ~UwsStandinT()
    {
        fProces.kill();
        fProces.waitForFinished(5000);
    }
    UwsStandinT(const UwsStandinT &) = delete;
    UwsStandinT &operator=(const UwsStandinT &) = delete;
    const QString &adres() const { return fAdres; }

private:
    QProcess fProces;
    QString fAdres;
};

// Calls of the universal calculation service, counted around the client.
int &dienstAanroepen()
{
    static int theAantal = 0;
    return theAantal;
}

void vulStandaardGeval(VerzekeringBlackboxT &aModule)
{
    const QStringList dekkingen = aModule.info().infoRisicoDekkingen;
    const QString dekking = dekkingen.isEmpty() ? QString() : dekkingen.first();
    const TDateTime start = MakeDate(1, 1, 2026);
    aModule.set(&InvoerT::invoerClientVerzekerd, true);
    aModule.set(&InvoerT::invoerGeslachtClient, 0);
    aModule.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    aModule.set(&InvoerT::invoerRookgedragClient, 5);
    aModule.set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("0"));
    aModule.set(&InvoerT::invoerClientDekkingMethode, dekking);
    aModule.set(&InvoerT::invoerClientBedrag, 200000.0);
    aModule.set(&InvoerT::invoerPartnerVerzekerd, true);
    aModule.set(&InvoerT::invoerGeslachtPartner, 1);
    aModule.set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(1, 1, 1988));
    aModule.set(&InvoerT::invoerRookgedragPartner, 5);
    aModule.set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("0"));
    aModule.set(&InvoerT::invoerPartnerDekkingMethode, dekking);
    aModule.set(&InvoerT::invoerPartnerBedrag, 200000.0);
    aModule.set(&InvoerT::invoerAanvangstDatum, start);
    aModule.set(&InvoerT::invoerMaandenLooptijd, 240);
    aModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    aModule.set(&InvoerT::invoerPremieTermijn, 1);
    aModule.set(&InvoerT::invoerPremie, 500.0);
    aModule.set(&InvoerT::invoerKapitaal, 200000.0);
    aModule.set(&InvoerT::invoerRendement, 4.0);
    aModule.set(&InvoerT::invoerHypotheekRente, 4.0);
    aModule.set(&InvoerT::invoerLeningBedrag, 200000.0);
    aModule.set(&InvoerT::invoerLeningLooptijdMaanden, 240);
    aModule.set(&InvoerT::invoerRentevastMaanden, 120);
    aModule.set(&InvoerT::invoerPremieDepotRente, 3.0);
}

// The first starting position the module allows that calculates: free input
// (21) only hands the inputs back, so a term-life module that allows nothing
// else is priced by its risk premium (22).
int eerstePositie(const VerzekeringBlackboxT &aModule)
{
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        if (p != 21 && aModule.UitgangsPositie().mogelijk(p))
            return p;
    return aModule.VerzekeringsVorm() == 4 ? 22 : 21;
}

struct UitkomstT
{
    bool brug = false;
    int antwoord = 0;
    QString melding;
};

// Creates the module of a code and prices it once.
UitkomstT maakEnPrijs(const QString &aCode)
{
    const int aanroepen = dienstAanroepen();
    std::unique_ptr<VerzekeringBlackboxT> module = controller().CreateVerzekeringBlackbox(aCode);
    if (!module)
        return {};
    vulStandaardGeval(*module);
    UitkomstT u;
    u.antwoord = module->bereken(eerstePositie(*module));
    u.brug = module->RekenmoduleGeladen || module->RekenmoduleAangeroepen || module->RekenprogrammaAangeroepen
             || dienstAanroepen() != aanroepen;
    u.melding = module->foutmelding;
    return u;
}

std::vector<QString> codes(bool aBrug)
{
    std::vector<QString> uit;
    for (const VerzekeringModuleInfoT &m : alleFamilies().modules())
        if (maakEnPrijs(m.code).brug == aBrug)
            uit.push_back(m.code);
    return uit;
}

// Every module of a group, created and priced once per iteration.
void Groep(benchmark::State &aState, bool aBrug)
{
    const std::vector<QString> groep = codes(aBrug);
    int geweigerd = 0;
    for (auto _ : aState) {
        geweigerd = 0;
        for (const QString &code : groep)
            geweigerd += maakEnPrijs(code).antwoord != 0;
    }
    aState.counters["modules"] = double(groep.size());
    aState.counters["geweigerd"] = geweigerd;
    aState.SetLabel(aBrug ? "bridge modules against their stand-ins" : "computed in the program's own code");
}

void EigenCode(benchmark::State &aState)
{
    Groep(aState, false);
}
BENCHMARK(EigenCode)->Unit(benchmark::kMillisecond);

void Bruggen(benchmark::State &aState)
{
    Groep(aState, true);
}
BENCHMARK(Bruggen)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each module on its own, for finding the slow one.
void EenModule(benchmark::State &aState, const QString &aCode)
{
    for (auto _ : aState)
        benchmark::DoNotOptimize(maakEnPrijs(aCode).antwoord);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const UwsStandinT uws;
    const QString adres = uws.adres();
    const ScopedKPRUitvoerderT teller([adres](const IKPRRequest &aRequest) {
        ++dienstAanroepen();
        return TQDWUniversalWebservice(adres).Execute(aRequest);
    });
    for (const VerzekeringModuleInfoT &m : alleFamilies().modules()) {
        const QString code = m.code;
        if (!maakEnPrijs(code).brug)
            benchmark::RegisterBenchmark(("Module/" + code).toStdString().c_str(),
                                         [code](benchmark::State &s) { EenModule(s, code); })
                ->Unit(benchmark::kMicrosecond);
    }
    // --lijst: each module's group, answer and message, instead of timing.
    if (argc > 1 && std::string(argv[1]) == "--lijst") {
        for (const VerzekeringModuleInfoT &m : alleFamilies().modules()) {
            const UitkomstT u = maakEnPrijs(m.code);
            std::printf("%-10s %-6s %d %s\n", qPrintable(m.code), u.brug ? "brug" : "eigen", u.antwoord,
                        qPrintable(u.melding.simplified()));
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
