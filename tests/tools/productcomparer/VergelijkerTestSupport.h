#pragma once

// What the comparer's tests share: a product layer of their own (the
// demonstration product database with the test products marked for the
// comparer, the term-life test modules of the term-life pages' tests and
// capital test modules whose funds, fixed returns and failures each test
// sets), a fixed clock and a recorded desktop.

#include "tests/pages/products/termlife/RisicoTestSupport.h"

#include "tools/productcomparer/VerzekeringVergelijker.h"

#include <array>
#include <map>
#include <vector>

namespace vergelijker_test {

using InvoerT = VerzekeringBlackboxT::InvoerT;

// One capital test product.
struct KapitaalProductT
{
    QString naam = QStringLiteral("Testkapitaal");
    int maatschappijId = 320;
    std::vector<risico_test::DekkingRijT> dekkingen{{QStringLiteral("Gelijkblijvend"), 2, 0},
                                                    {QStringLiteral("Premierestitutie"), 2, 4}};
    // Fixed return choices 1 to 3 (none when empty).
    std::vector<double> keuzes;
    bool gooit = false;
    QString weigering;
    // The inputs and fund shares of every calculation.
    std::vector<InvoerT> gezien;
    std::vector<std::vector<double>> deelnames;
};

inline std::map<QString, KapitaalProductT> &kapitaalProducten()
{
    static std::map<QString, KapitaalProductT> theProducten;
    return theProducten;
}

inline const QStringList &kapitaalCodes()
{
    static const QStringList theCodes{QStringLiteral("TKAP1"), QStringLiteral("TKAP2"), QStringLiteral("TKAP3"),
                                      QStringLiteral("TKAP4"), QStringLiteral("TKAP5"), QStringLiteral("FOHH"),
                                      QStringLiteral("FABP+")};
    return theCodes;
}

// A capital module: the premium that reaches the capital at the return, a
// simple rule of its own: capital / months / (1 + return / 100).
class TestKapitaalBBT : public VerzekeringBlackboxT
{
public:
    TestKapitaalBBT(ProductDb &aDb, QString aCode) : VerzekeringBlackboxT(aDb), fCode(std::move(aCode)) {}
    KapitaalProductT &product() const { return kapitaalProducten()[fCode]; }

    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT i;
        i.code = fCode;
        i.naam = product().naam;
        i.maatschappijId = product().maatschappijId;
        i.vorm = 1;
        return i;
    }
    void Create() override
    {
        VerzekeringBlackboxT::Create();
        info().infoRisicoDekkingen.clear();
        for (const risico_test::DekkingRijT &d : product().dekkingen)
            info().infoRisicoDekkingen << d.naam;
        info().infoBeroepsKlassen = QStringList{QStringLiteral("1")};
        info().RendementKeuzeNietVrij = !product().keuzes.empty();
        UitgangsPositie() = BlackboxUitgangsPositieT::alleen({7});
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        for (const risico_test::DekkingRijT &d : product().dekkingen)
            if (d.naam == aNaam)
                return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, d.invoerSoort, d.type, 0, aNaam);
        return nullptr;
    }
    double getinfoRendementKeuze(int aKeuze, bool) override
    {
        const std::vector<double> &k = product().keuzes;
        return aKeuze >= 1 && aKeuze <= int(k.size()) ? k[aKeuze - 1] : 0;
    }
    int berekenPremie() override
    {
        KapitaalProductT &p = product();
        p.gezien.push_back(invoer());
        std::vector<double> delen;
        for (const BlackBoxFondsT &f : GetFondsController().fondsen())
            delen.push_back(f.Deelname);
        p.deelnames.push_back(delen);
        if (p.gooit)
            throw ETarvoError(QStringLiteral("Rekenkern niet gevonden"));
        if (!p.weigering.isEmpty())
            return weiger(p.weigering);
        const InvoerT &in = invoer();
        uitvoerDirect().uitvoerPremie =
            in.invoerKapitaal / std::max(1, in.invoerMaandenLooptijd) / (1 + in.invoerRendement / 100);
        return 0;
    }

private:
    QString fCode;
};

// The product layer of the comparer's tests, built once.
inline BlackboxControllerT &vergelijkerController()
{
    static TestProductDbT theDb(QStringLiteral(
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, CompatibelPremieVergelijker) "
        "VALUES ('TSTRV', 'Testrisico', 4, 320, 1, 1), ('TKAP1', 'Kapitaal een', 1, 320, 1, 1), "
        "('TKAP2', 'Kapitaal twee', 1, 320, 1, 1), ('TKAP3', 'Kapitaal drie', 1, 320, 1, 1), "
        "('TKAP4', 'Kapitaal vier', 1, 320, 1, 1), ('TKAP5', 'Kapitaal vijf', 1, 320, 1, 1);\n"
        "UPDATE Verzekering SET CompatibelPremieVergelijker = 1 WHERE code IN ('GDSRIS', 'CHRP', 'AEGOVR', 'FLRRN', "
        "'FLRR2L', 'NNRIS', 'WFORV', 'OLORV', 'FOHH', 'FABP+');\n"
        "UPDATE Verzekering SET CompatibelPremieVergelijker = 0 WHERE code IN ('PLRIS', 'PLSPAAR');\n"
        "INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, Profiel, HistorischRendement, BeheerKostenPerc) VALUES "
        "('T1-A', 'TKAP1', 'Offensief A', 'T1A', 6, 6.0, 1.0), ('T1-B', 'TKAP1', 'Neutraal B', 'T1B', 4, 4.0, 0.5), "
        "('T2-A', 'TKAP2', 'Hoog rendement', 'T2A', 4, 8.5, 0.5), "
        "('T3-A', 'TKAP3', 'Drie A', 'T3A', 4, 5.0, 0.5), ('T4-A', 'TKAP4', 'Vier A', 'T4A', 4, 5.0, 0.5), "
        "('T5-A', 'TKAP5', 'Vijf A', 'T5A', 4, 5.0, 0.5), "
        "('TP-A', 'FABP+', 'Plus A', 'TPA', 4, 5.0, 0.5), ('TP-B', 'FABP+', 'Plus B', 'TPB', 4, 7.0, 0.5);"));
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerGeneriekeFamilie});
        for (const QString &code : risico_test::testCodes()) {
            VerzekeringModuleInfoT info;
            info.code = code;
            info.vorm = 4;
            registry.voegToe(info, [code](ProductDb &aDb) {
                return std::make_unique<risico_test::TestRisicoBBT>(aDb, code);
            });
        }
        for (const QString &code : kapitaalCodes()) {
            VerzekeringModuleInfoT info;
            info.code = code;
            info.vorm = 1;
            registry.voegToe(info, [code](ProductDb &aDb) { return std::make_unique<TestKapitaalBBT>(aDb, code); });
        }
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

// Today for the tests: 26 June 2026, 10:00; the policies start on 1 July.
inline TDateTime nu()
{
    return MakeDate(26, 6, 2026) + 10.0 / 24;
}

inline const QString kLogos = QStringLiteral("/logos/");

// The test products fresh for every test.
class VergelijkerTest : public ::testing::Test
{
protected:
    VergelijkerTest()
    {
        risico_test::producten().clear();
        for (const QString &code : risico_test::testCodes())
            risico_test::producten()[code] = risico_test::ProductT{};
        kapitaalProducten().clear();
        for (const QString &code : kapitaalCodes())
            kapitaalProducten()[code] = KapitaalProductT{};
    }
    VergelijkerBronT bron() { return VergelijkerBronT{vergelijkerController(), kLogos, MakeDate(1, 7, 2026)}; }
    // The comparer's services on the test products: a clock that moves a
    // second at every look, products drawn in list order.
    VergelijkerServicesT services()
    {
        VergelijkerServicesT s;
        s.producten = []() -> BlackboxControllerT & { return vergelijkerController(); };
        s.maatschappijMap = [] { return kLogos; };
        s.nu = [this] { return nu() + (klokTikken++) / 86400.0; };
        s.trek = [this](int n) { return (trekking++) % n; };
        s.openen = [this](const QString &aPad) {
            geopend << aPad;
            return true;
        };
        return s;
    }
    // The inputs the module of a term-life product got.
    InvoerT &volg(const QString &aCode)
    {
        InvoerT &in = gezien[aCode];
        risico_test::producten()[aCode].bijBerekenen = [&in](const InvoerT &anInvoer) { in = anInvoer; };
        return in;
    }

    std::map<QString, InvoerT> gezien;
    int klokTikken = 0;
    int trekking = 0;
    QStringList geopend;
    ScriptedDialogServiceT dialogs;
};

} // namespace vergelijker_test
