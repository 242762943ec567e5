#pragma once

// The savings and investment-account tabs' tests: a product database of
// their own (the demonstration database with its savings and bank-savings
// loans and its investment accounts switched off, and test loans, periods,
// rates and accounts in their place) and savings and bank-savings test
// modules that record what they were given.

#include "tests/tools/productcomparer/VergelijkerTestSupport.h"

#include "core/base/ProgramFormat.h"
#include "products/contract/BeleggingBlackbox.h"

namespace spaar_test {

using InvoerT = VerzekeringBlackboxT::InvoerT;

// One savings or bank-savings test module.
struct ModuleT
{
    int maatschappijId = 320;
    double storting = 300;
    QString weigering;
    bool gooit = false;
    // What each calculation was given, and its starting situation.
    std::vector<InvoerT> gezien;
    std::vector<int> situaties;
};

inline std::map<QString, ModuleT> &modules()
{
    static std::map<QString, ModuleT> theModules;
    return theModules;
}

inline const QStringList &spaarCodes()
{
    static const QStringList theCodes{QStringLiteral("TSPV1"), QStringLiteral("TSPV347")};
    return theCodes;
}

inline const QStringList &bankCodes()
{
    static const QStringList theCodes{QStringLiteral("TBSR1"), QStringLiteral("TBSRAZ")};
    return theCodes;
}

// A savings (vorm 2) or bank-savings (vorm 8) module: the savings module
// asks (capital - initial deposit) / months, the bank module its set deposit.
class TestSpaarBBT : public VerzekeringBlackboxT
{
public:
    TestSpaarBBT(ProductDb &aDb, QString aCode, int aVorm) : VerzekeringBlackboxT(aDb), fCode(std::move(aCode)), fVorm(aVorm)
    {
    }
    ModuleT &module() const { return modules()[fCode]; }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT i;
        i.code = fCode;
        i.naam = QStringLiteral("Module ") + fCode;
        i.maatschappijId = module().maatschappijId;
        i.vorm = fVorm;
        return i;
    }
    void Create() override
    {
        VerzekeringBlackboxT::Create();
        info().infoRisicoDekkingen = QStringList{QStringLiteral("Eerste dekking"), QStringLiteral("Tweede dekking")};
        info().infoBeroepsKlassen = QStringList{QStringLiteral("1")};
        UitgangsPositie() = BlackboxUitgangsPositieT::alleen({7, 8});
    }
    int berekenPremie() override
    {
        ModuleT &m = module();
        m.gezien.push_back(invoer());
        m.situaties.push_back(berekenUitgangspositie());
        if (m.gooit)
            throw ETarvoError(QStringLiteral("Rekenkern niet gevonden"));
        if (!m.weigering.isEmpty())
            return weiger(m.weigering);
        const InvoerT &in = invoer();
        uitvoerDirect().uitvoerPremie =
            fVorm == 8 ? m.storting
                       : (in.invoerKapitaal - in.invoerAanvangsStortingZonderInbreng) / std::max(1, in.invoerMaandenLooptijd);
        return 0;
    }

private:
    QString fCode;
    int fVorm;
};

// An investment account that remembers the start date it was given.
class TestBeleggingBBT : public BeleggingBlackboxT
{
public:
    using BeleggingBlackboxT::BeleggingBlackboxT;
    static TDateTime &laatsteAanvang()
    {
        static TDateTime theAanvang = 0;
        return theAanvang;
    }
    int Bereken() override
    {
        laatsteAanvang() = DatumAanvang;
        return BeleggingBlackboxT::Bereken();
    }
};

inline const char *const kSpaarSql =
    "UPDATE Lening SET actief = 0 WHERE hypotheekvorm IN (4, 10);\n"
    "UPDATE Beleggingrekening SET actief = 0;\n"
    "INSERT INTO Lening (GUID, naam, MaatschappijGUID, actief, hypotheekvorm) VALUES "
    "('TSPL1', 'Test Spaarhypotheek', 320, 1, 4), ('TSPL347', 'Spaarhypotheek 347', 320, 1, 4), "
    "('TBSL1', 'Test Bankspaarhypotheek', 167, 1, 10), ('AZPHSEW', 'AZ Bankspaarhypotheek', 167, 1, 10), "
    "('TBSOUD', 'Oude Bankspaarhypotheek', 167, 0, 10), ('Q''UOTE', 'Aanhalingstekens', 167, 1, 2);\n"
    "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, CompatibelPremieVergelijker, "
    "LeningGUID) VALUES ('TSPV1', 'Test spaarverzekering', 2, 320, 1, 1, 'TSPL1'), "
    "('TSPV347', 'Spaarverzekering 347', 2, 347, 1, 1, 'TSPL347'), "
    "('TBSR1', 'Test bankspaarrekening', 8, 167, 1, 0, 'TBSL1'), ('TBSRAZ', 'AZ bankspaarrekening', 8, 167, 1, 0, "
    "'AZPHSEW');\n"
    "INSERT INTO RVP (GUID, LeningGUID, Naam, vorm, inactief, LooptijdInMaanden) VALUES "
    "('TSPL1-120OUD', 'TSPL1', '10 jaar vast (oud)', 1, 1, 120), ('TSPL1-60', 'TSPL1', '5 jaar vast', 1, 0, 60), "
    "('TSPL1-120', 'TSPL1', '10 jaar vast', 1, 0, 120), ('TBSL1-120', 'TBSL1', '10 jaar vast', 1, 0, 120), "
    "('Q''UOTE-120', 'Q''UOTE', '10 jaar vast', 1, 0, 120);\n"
    "INSERT INTO Rentes (RVPGUID, Rente, MinimumTovEW, MaximumTovEW, NHG) VALUES "
    "('TSPL1-120OUD', 9.9, 0, 999, 1), ('TSPL1-120OUD', 9.8, 0, 60, 0), ('TSPL1-60', 3.9, 0, 999, 1), "
    "('TSPL1-120', 4.1, 0, 999, 1), ('TSPL1-120', 4.6, 60, 80, 0), "
    "('TSPL1-120', 4.3, 0, 60, 0), ('TSPL1-120', 4.8, 80, 125, 0), ('TBSL1-120', 3.5, 0, 999, 1), "
    "('Q''UOTE-120', 6.1, 0, 999, 1);\n"
    "INSERT OR REPLACE INTO Beleggingrekening (code, Naam, MaatschappijID, heeftfondsen) VALUES "
    "('BR4LAND', 'Vierland rekening', 320, 0), ('BRLMBF', 'Lombard rekening', 320, 0), "
    "('INGVPH2', 'ING rekening', 320, 0), ('TBVRIJ', 'Vrije rekening', 320, 0), "
    "('TBFONDS', 'Fondsen twee en zes', 320, 1), ('TBMIX', 'Neutrale mix', 320, 1), "
    "('BRALG', 'Algemene rekening', 320, 0);\n"
    "INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, Profiel, HistorischRendement, BeheerKostenPerc) VALUES "
    "('TBF-2', 'TBFONDS', 'Defensief fonds', 'TBF2', 2, 3.0, 0.5), "
    "('TBF-6', 'TBFONDS', 'Offensief fonds', 'TBF6', 6, 7.0, 0.5), "
    "('TBM-A', 'TBMIX', 'Mix A', 'TBMA', 4, 5.0, 0.5), ('TBM-B', 'TBMIX', 'Mix B', 'TBMB', 4, 4.0, 0.5), "
    "('TBM-C', 'TBMIX', 'Mix C', 'TBMC', 6, 8.0, 0.5);";

// A product layer with the savings test modules on a database.
inline std::unique_ptr<BlackboxControllerT> maakSpaarController(ProductDb &aDb)
{
    BlackboxRegistryT registry;
    registry.registreerFamilies({&registreerGeneriekeFamilie});
    for (const auto &[codes, vorm] : {std::pair{spaarCodes(), 2}, std::pair{bankCodes(), 8}})
        for (const QString &code : codes) {
            VerzekeringModuleInfoT info;
            info.code = code;
            info.vorm = vorm;
            registry.voegToe(info, [code, vorm](ProductDb &aDb) { return std::make_unique<TestSpaarBBT>(aDb, code, vorm); });
        }
    auto controller = std::make_unique<BlackboxControllerT>(aDb, std::move(registry));
    controller->registreerBelegging(QStringLiteral("TBMIX"),
                                    [](ProductDb &aDb) { return std::make_unique<TestBeleggingBBT>(aDb); });
    return controller;
}

// The product layer of the savings tests, built once.
inline BlackboxControllerT &spaarController()
{
    static TestProductDbT theDb(QString::fromUtf8(kSpaarSql));
    static const std::unique_ptr<BlackboxControllerT> theController = maakSpaarController(theDb.db());
    return *theController;
}

class SpaarTest : public vergelijker_test::VergelijkerTest
{
protected:
    SpaarTest()
    {
        modules().clear();
        for (const QStringList *codes : {&spaarCodes(), &bankCodes()})
            for (const QString &code : *codes)
                modules()[code] = ModuleT{};
        modules()[QStringLiteral("TSPV347")].maatschappijId = 347;
    }
    VergelijkerBronT spaarBron() { return VergelijkerBronT{spaarController(), vergelijker_test::kLogos, MakeDate(1, 7, 2026)}; }
    VergelijkerServicesT spaarServices()
    {
        VergelijkerServicesT s = services();
        s.producten = []() -> BlackboxControllerT & { return spaarController(); };
        s.meld = [this](const QString &aTekst) { meldingen << aTekst; };
        return s;
    }
    QStringList meldingen;
};

} // namespace spaar_test
