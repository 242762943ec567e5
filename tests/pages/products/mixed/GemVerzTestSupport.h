#pragma once

// What the tests of the mixed-insurance pages share: a product layer of
// their own (the demonstration product database, the general modules and
// test modules whose capabilities each test sets), and the advice wizard of
// the page tests with one loan part's mixed-insurance process on the
// construction tab.

#include "tests/pages/PageTestSupport.h"
#include "tests/products/ProductDbTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelHuidigeSituatie.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "insurers/generic/GeneriekeFamilie.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "pages/products/mixed/GemVerzProcess.h"
#include "pages/provisions/PolisProductBron.h"

#include <map>

namespace gemverz_test {

// What a test module offers; each test sets the capabilities of its codes.
struct MogelijkhedenT
{
    VerzekeringBlackboxT::InfoT info;
    std::vector<int> posities{0, 7};
};

inline std::map<QString, MogelijkhedenT> &mogelijkheden()
{
    static std::map<QString, MogelijkhedenT> theMogelijkheden;
    return theMogelijkheden;
}

// A mixed-insurance module of code N whose capabilities come from the table.
template <int N> class TestGemVerzBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    static VerzekeringModuleInfoT klasseInfo()
    {
        static const struct
        {
            const char *code, *naam;
            int vorm, maatschappij;
        } kProducten[] = {{"TSTGV", "Testpolis Gemengd", 1, 320},
                          {"TSTBS", "Testrekening Bankspaar", 8, 320},
                          {"TUUL", "De Goudse FlexxVermogensplan", 1, 4},
                          {"MGMWPP", "MGM \"With Profits Plan\"", 1, 243}};
        VerzekeringModuleInfoT info;
        info.code = QString::fromLatin1(kProducten[N].code);
        info.naam = QString::fromUtf8(kProducten[N].naam);
        info.maatschappijNaam = QStringLiteral("Polder Leven");
        info.maatschappijId = kProducten[N].maatschappij;
        info.vorm = kProducten[N].vorm;
        return info;
    }
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    void Create() override
    {
        VerzekeringBlackboxT::Create();
        const MogelijkhedenT &m = mogelijkheden()[klasseInfo().code];
        info() = m.info;
        // One cover to choose on the death-risk page unless a test sets its own.
        if (info().infoRisicoDekkingen.isEmpty())
            info().infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
        UitgangsPositie() = BlackboxUitgangsPositieT::alleen({});
        for (int p : m.posities)
            UitgangsPositie().zet(p);
    }
    // The test modules compute nothing and succeed, so the premium page can
    // be passed.
    int bereken(int) override { return 0; }
};

// The product layer of the tests, built once.
inline BlackboxControllerT &testController()
{
    static TestProductDbT theDb(QStringLiteral(
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, MagHDNLevenaanvragen) "
        "VALUES ('TSTGV', 'Testpolis Gemengd', 1, 320, 1, 1), ('TSTBS', 'Testrekening Bankspaar', 8, 320, 1, 0);"));
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerGeneriekeFamilie});
        registry.registreer<TestGemVerzBBT<0>>();
        registry.registreer<TestGemVerzBBT<1>>();
        registry.registreer<TestGemVerzBBT<2>>();
        registry.registreer<TestGemVerzBBT<3>>();
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

// The construction tab holding the mixed-insurance process of loan part 1's
// first policy.
class ProefStapT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    ProefStapT() { proces = static_cast<GemVerzProcessControllerT *>(AddChild(std::make_unique<GemVerzProcessControllerT>(1))); }
    void SetStapData(const HuidigeSituatieStapDataT &aData) override
    {
        berekening = aData.berekening;
        situatie = aData.huidigeSituatieField;
    }
    GemVerzProcessControllerT *proces;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *situatie = nullptr;

protected:
    void EnterChild(const WizardChildT &) override
    {
        LeningdeelDataT &deel = berekening->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
        proces->SetData(&deel.GemengdeVerzekeringen.getItems(0), &deel, situatie, berekening);
    }
};

class GemVerzWizardT : public page_test::PageWizardT
{
public:
    GemVerzWizardT()
    {
        extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            auto stap = std::make_unique<ProefStapT>();
            this->stap = stap.get();
            aSituatie.AddTab(tabConstructie, std::move(stap));
        };
    }
    HypotheekBerekeningItemDataT &berekening() const { return dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &deel() const
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    }
    GemengdeVerzekeringDataT &polis() const { return deel().GemengdeVerzekeringen.getItems(0); }
    void naarPolis() { openOnTab(dmHypotheekberekening, tabConstructie); }
    std::string meldingen() const { return dialogs.texts().join('|').toStdString(); }

    ProefStapT *stap = nullptr;

private:
    PolisControllerOverrideT fProducten{testController()};
};

} // namespace gemverz_test
