#pragma once

// What the construction tests share: the demonstration product database
// with a few loan products of the lenders the rate rules name, the
// construction's products read on a fixed day, stand-in pages for the
// loan-part slots, a construction step whose totals the test sets, and a
// scripted ING rate client.

#include "tests/pages/PageTestSupport.h"
#include "tests/products/ProductDbTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/clientprofile/CHFPages.h"
#include "pages/construction/ConstructieVragen.h"
#include "pages/construction/INGRenteService.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/construction/LeningdeelProcess.h"
#include "pages/construction/LeningdeelProducten.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace constructie_test {

// Loan products of Aegon (128) and of ING (272) beside the demonstration
// ones, staff mortgages of ASR (374), AMEV (377) and SNS (283), the SNS
// extra-income loan product, the SpaarSlim arrangement with
// its savings and interest-only parts, and rate texts with markup an adviser must never see run.
inline const QString kExtraSql = QStringLiteral(R"(
INSERT INTO Lening VALUES ('AEGAN', 'Aegon Annuiteitenhypotheek', 128, 1, 2, 46350,
  0, 0, 0, 0, 'AE', 'Annuiteit', 'AEGAN', 0, 0, 0);
INSERT INTO RVP VALUES ('AEGAN-V', 'AEGAN', 'Variabel', 2, 0, 1, 0, 0, 0, 0, 20);
INSERT INTO RVP VALUES ('AEGAN-10', 'AEGAN', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('AEGAN-V', 4.6, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('AEGAN-V', 4.9, 0, 125, 0, 46023);
INSERT INTO Rentes VALUES ('AEGAN-10', 3.9, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('AEGAN-10', 4.2, 0, 125, 0, 46023);
INSERT INTO Lening VALUES ('INGVPH2BEL', 'ING Beleggingshypotheek VPH2', 272, 1, 6, 46350,
  0, 0, 0, 0, 'OB', 'Belegging', 'INGVPH2BEL', 0, 0, 0);
INSERT INTO RVP VALUES ('INGVPH2BEL-10', 'INGVPH2BEL', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('INGVPH2BEL-10', 4.0, 0, 125, 0, 46023);
INSERT INTO Lening VALUES ('SNSEIH', 'SNS Extra Inkomen Hypotheek', 167, 1, 1, 46350,
  0, 0, 0, 0, 'ZB', 'Aflossingsvrij', 'SNSEIH', 0, 0, 0);
INSERT INTO RVP VALUES ('SNSEIH-12', 'SNSEIH', '12 jaar vast', 1, 0, 144, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('SNSEIH-12', 5.0, 0, 125, 0, 46023);
INSERT INTO Lening VALUES ('SNSBEIH', 'SNS Extra Inkomen Hypotheek (beleggen)', 167, 1, 1, 46350,
  0, 0, 0, 0, 'ZB', 'Aflossingsvrij', 'SNSBEIH', 0, 0, 0);
INSERT INTO RVP VALUES ('SNSBEIH-10', 'SNSBEIH', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('SNSBEIH-20', 'SNSBEIH', '20 jaar vast', 1, 0, 240, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('SNSBEIH-10', 4.6, 0, 75, 0, 46023);
INSERT INTO Rentes VALUES ('SNSBEIH-10', 4.9, 75, 100, 0, 46023);
INSERT INTO Rentes VALUES ('SNSBEIH-20', 5.2, 0, 75, 0, 46023);
INSERT INTO Rentes VALUES ('SNSBEIH-20', 5.5, 75, 100, 0, 46023);
INSERT INTO Arrangement VALUES ('GDSSS', 'Goudse SpaarSlim Hypotheek', 355, 355, 1, 'TP-GDSSS', '',
  'GDSSS', 'Goudse SpaarSlim Hypotheek', 'VH', 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ArrangementLening VALUES ('GDSSS', 'GDSSP', 1);
INSERT INTO ArrangementLening VALUES ('GDSSS', 'GDSAF', 2);
INSERT INTO Lening VALUES ('GDSSP', 'SpaarSlim spaardeel', 355, 1, 3, 46330,
  0, 0, 0, 0, 'VH', 'Spaar', 'GDSSP', 0, 0, 0);
INSERT INTO Lening VALUES ('GDSAF', 'SpaarSlim aflossingsvrij deel', 355, 1, 1, 46330,
  0, 0, 0, 0, 'VH', 'Aflossingsvrij', 'GDSAF', 0, 0, 0);
INSERT INTO RVP VALUES ('GDSSP-10', 'GDSSP', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('GDSAF-10', 'GDSAF', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('GDSSP-10', 4.1, 0, 125, 0, 46023);
INSERT INTO Rentes VALUES ('GDSAF-10', 4.3, 0, 125, 0, 46023);
INSERT INTO Lening VALUES ('ASRPH', 'ASR Personeelshypotheek', 374, 1, 2, 46350,
  0, 0, 0, 0, 'AS', 'Annuiteit', 'ASRPH', 0, 0, 0);
INSERT INTO RVP VALUES ('ASRPH-10', 'ASRPH', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO RVP VALUES ('ASRPH-119', 'ASRPH', '119 maanden vast', 1, 0, 119, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('ASRPH-119', 4.5, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('ASRPH-10', 4.6, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('ASRPH-10', 4.6, 0, 999, 0, 46023);
INSERT INTO Lening VALUES ('AMEVPH', 'AMEV Personeelshypotheek', 377, 1, 2, 46350,
  0, 0, 0, 0, 'AM', 'Annuiteit', 'AMEVPH', 0, 0, 0);
INSERT INTO RVP VALUES ('AMEVPH-10', 'AMEVPH', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('AMEVPH-10', 4.6, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('AMEVPH-10', 4.8, 0, 999, 0, 46023);
INSERT INTO Arrangement VALUES ('AEG', 'Aegon Hypotheek', 128, 128, 1, 'TP-AEG', '',
  'AEG', 'Aegon Hypotheek', 'AE', 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ArrangementLening VALUES ('AEG', 'AEGAN', 1);
INSERT INTO Arrangement VALUES ('SNSPB', 'SNS Personeelshypotheek', 283, 283, 1, 'TP-SNSPB', '',
  'SNSPB', 'SNS Personeelshypotheek', 'ZB', 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ArrangementLening VALUES ('SNSPB', 'SNSPB_AN', 1);
INSERT INTO Lening VALUES ('SNSPB_AN', 'SNS Personeelshypotheek', 283, 1, 2, 46350,
  0, 0, 0, 0, 'ZB', 'Annuiteit', 'SNSPB_AN', 0, 0, 0);
INSERT INTO RVP VALUES ('SNSPB_AN-10', 'SNSPB_AN', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('SNSPB_AN-10', 4.27, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('SNSPB_AN-10', 4.2, 0, 999, 0, 46023);
INSERT INTO LeningRenteTekst VALUES ('AEGAN', 1, '<script>document.location%3D%22https%3A//kwaad.example/%22</script>Rente+per+1+juli');
INSERT INTO LeningRenteTekst VALUES ('AEGAN', 2, '<a+href%3D%22https%3A//kwaad.example/%22>Voorwaarden</a>');
)");

// Built once; the program's product database is this one too, so what the
// wizard looks up through the product layer (the arrangement's lender) is
// found.
inline TestProductDbT &productDb()
{
    static TestProductDbT theDb(kExtraSql);
    static const bool alsProgramma = [] {
        zetProductDbPadNaBouw(theDb.path());
        return true;
    }();
    (void)alsProgramma;
    return theDb;
}

// The products as read on the test day (rates of 2026 in force).
inline LeningdeelProductenT &producten()
{
    static LeningdeelProductenT theProducten(productDb().db(), [] { return TDateTime(kTestVandaag); });
    return theProducten;
}

// The services of a construction step on the test's products: no investment
// module is known.
inline LeningdeelProcessServicesT constructieServices(LeningdeelProductenT &aProducten)
{
    LeningdeelProcessServicesT services;
    services.producten = &aProducten;
    services.beleggingModule = [](const QString &, LeningdeelProcessServicesT::BeleggingModuleT &) { return false; };
    return services;
}

// A mortgage of aBedrag on the existing-home purchase (its extra amount),
// held in box 1 by loan part aNummer, so that page C.2's amount checks pass
// on the way through the construction.
inline void zetHypotheek(HypotheekBerekeningItemDataT &aBerekening, double aBedrag, int aNummer = 1)
{
    aBerekening.AankoopBestaandeBouw.getBestaandeBouw().ExtraBedrag.setValue(aBedrag);
    LeningdeelArrayFieldT &delen = aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    while (delen.getCount() < aNummer)
        delen.addNew();
    delen.getItems(aNummer - 1).BedragBox1.setValue(aBedrag);
    delen.getItems(aNummer - 1).BedragBox3.setValue(0);
}

// A stand-in for a product page in a loan part's slot.
class NepKindT : public WizardPageControllerT, public LeningdeelKindT
{
public:
    NepKindT(int aSlot, std::vector<int> &aLog) : fSlot(aSlot), fLog(aLog) {}
    void BindLeningdeel(const LeningdeelKindDataT &aData) override
    {
        fLog.push_back(fSlot);
        data = aData;
    }
    void VerlaatLeningdeel(const LeningdeelKindDataT &) override { ++verlaten; }
    int Slot() const { return fSlot; }
    LeningdeelKindDataT data;
    int verlaten = 0;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(
            std::make_unique<ViewPlaneT>(new TbaseForm, true, QStringLiteral("P%1").arg(fSlot)));
    }

private:
    int fSlot;
    std::vector<int> &fLog;
};

inline LeningdeelKinderenT nepKinderen(std::vector<int> &aLog)
{
    LeningdeelKinderenT kinderen;
    for (int slot = slotGemVerz1; slot <= kLeningdeelSlots; ++slot)
        kinderen.zetPagina(LeningdeelSlotT(slot),
                           [&aLog, slot](int) { return std::make_unique<NepKindT>(slot, aLog); });
    return kinderen;
}

// A construction step of the five loan-part processes whose totals the
// test sets; a loan part without Arrangement is passed over.
class ProefConstructieT : public SerialProcessControllerT, public HuidigeSituatieStapT, public ConstructieVragenT
{
public:
    ProefConstructieT(const LeningdeelKinderenT &aKinderen, LeningdeelProcessServicesT aServices)
    {
        for (int n = 1; n <= 5; ++n)
            processen.push_back(static_cast<LeningdeelProcessControllerT *>(
                AddChild(std::make_unique<LeningdeelProcessControllerT>(n, aKinderen, aServices))));
    }
    void SetStapData(const HuidigeSituatieStapDataT &aData) override
    {
        berekening = aData.berekening;
        situatie = aData.huidigeSituatieField;
    }
    bool isLaatsteLeningdeel(const LeningdeelDataT &aDeel) const override
    {
        return berekening && berekening->isLaatsteLeningdeel(aDeel);
    }
    double getHypotheekTotaal() const override { return totaal; }
    double getBox3Totaal() const override { return box3; }
    double getBedragBox3() const override { return box3; }
    double getSomBox1() const override { return somBox1; }
    double getSomBox3() const override { return somBox3; }

    LeningdeelDataT &deel(int aNummer)
    {
        return berekening->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }

    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *situatie = nullptr;
    double totaal = 300000;
    double box3 = 0;
    double somBox1 = 0;
    double somBox3 = 0;
    std::vector<LeningdeelProcessControllerT *> processen;

protected:
    bool SkipChild(const WizardChildT &aChild) const override
    {
        for (size_t i = 0; i < processen.size(); ++i)
            if (aChild.process() == processen[i])
                return !berekening
                       || berekening->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(int(i)).isLeeg();
        return false;
    }
    void EnterChild(const WizardChildT &aChild) override
    {
        for (size_t i = 0; i < processen.size(); ++i)
            if (aChild.process() == processen[i])
                processen[i]->SetData(&deel(int(i) + 1), situatie, 80, 70, berekening);
    }
    void LeaveChild(const WizardChildT &aChild, bool) override
    {
        for (LeningdeelProcessControllerT *p : processen)
            if (aChild.process() == p)
                p->ClearData();
    }
};

// A scripted ING rate client: answers with the list the test gives and
// records what the page asked.
class NepINGT : public INGrenteWS
{
public:
    struct StandT
    {
        INGRentelijstT antwoord;
        std::vector<INGRenteAanvraagT> aanvragen;
        int verzoeken = 0;
        std::vector<int> leningdelenMaanden;
        double overbruggingsRente = 0;
        // The rate information the tool answers, and what it was asked.
        INGRenteInfoT renteInfo;
        int loyaliteitskortingen = 0;
        std::vector<std::tuple<int, double, double>> renteInfoVragen;
        std::vector<int> leningdelenSoorten;
    };
    explicit NepINGT(StandT &aStand) : fStand(aStand) {}
    void StartVerzoek(double) override { ++fStand.verzoeken; }
    void VoegLeningdeelToe(int aSoort, int aMaanden, double, double, bool, int, int, int) override
    {
        fStand.leningdelenMaanden.push_back(aMaanden);
        fStand.leningdelenSoorten.push_back(aSoort);
    }
    void VoegLBSRKortingToe() override {}
    INGRentelijstT GetRentelijst(double) override { return fStand.antwoord; }
    double GetOverbruggingsRente() override { return fStand.overbruggingsRente; }
    void VoegLoyaliteitskortingToe() override { ++fStand.loyaliteitskortingen; }
    INGRenteInfoT GetRenteInfo(int aMaanden, double aMiddelrente, double aBonus) override
    {
        fStand.renteInfoVragen.emplace_back(aMaanden, aMiddelrente, aBonus);
        return fStand.renteInfo;
    }

    // Installs the scripted client for the life of the object.
    class InstallatieT
    {
    public:
        explicit InstallatieT(StandT &aStand)
        {
            INGrenteWS::installeer([&aStand](const INGRenteAanvraagT &anAanvraag) -> std::unique_ptr<INGrenteWS> {
                aStand.aanvragen.push_back(anAanvraag);
                return std::make_unique<NepINGT>(aStand);
            });
            INGrenteWS::zetInGebruik(true);
        }
        ~InstallatieT()
        {
            INGrenteWS::installeer({});
            INGrenteWS::zetInGebruik(true);
        }
    };

private:
    StandT &fStand;
};

inline INGRentePeriodeT ingPeriode(const QString &aNaam, int aMaanden, double aRente)
{
    INGRentePeriodeT p;
    p.naam = aNaam;
    p.maanden = aMaanden;
    p.soort = 1;
    p.rente = aRente;
    return p;
}

// Page C.2 in the advice wizard, inside a construction step whose totals the
// test sets.
class LeningdeelPaginaTestT : public ::testing::Test
{
protected:
    LeningdeelPaginaTestT()
    {
        berekening().SoortScenario.setValue(1);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &deel(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }
    void open()
    {
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            LeningdeelProcessServicesT services;
            services.producten = &producten();
            services.beleggingModule = [](const QString &, LeningdeelProcessServicesT::BeleggingModuleT &) {
                return false;
            };
            services.restschuldWoonlast = restschuldWoonlast;
            services.kapitaalrente = [this] { return kapitaalrente; };
            auto stap = std::make_unique<ProefConstructieT>(geenKinderen, services);
            stap->box3 = box3;
            constructie = stap.get();
            aSituatie.AddTab(tabConstructie, std::move(stap));
        };
        t.openAndEnter(dmHypotheekberekening);
    }
    LeningdeelPageControllerT *pagina() { return t.page<LeningdeelPageControllerT>(); }
    LeningdeelViewPlaneT &plane() { return pagina()->Plane(); }
    std::string meldingen() const { return t.dialogs.texts().join('|').toStdString(); }

    LeningdeelKinderenT geenKinderen;
    // The construction's box-3 total; without one box 3 is disabled.
    double box3 = 0;
    // What the residual-debt help is told: none unless a test sets it.
    RestschuldWoonlastBronT restschuldWoonlast = [](HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, int) {
        return std::optional<RestschuldWoonlastT>();
    };
    double kapitaalrente = 5.3;
    page_test::PageWizardT t;
    ProefConstructieT *constructie = nullptr;
};

// The norm test after the loan parts, when the construction shows it: C.01
// as it is, C.00 with the first reason that needs no explanation (or the
// explanation when the lender has no reasons).
inline void voorbijNormtoets(page_test::PageWizardT &t)
{
    if (auto *c00 = t.page<MotivatieCHFPageControllerT>()) {
        MotivatieCHFViewPlaneT &p = c00->Plane();
        const std::vector<TMotivatie> &redenen = c00->Redenen();
        const auto zonderTekst =
            std::find_if(redenen.begin(), redenen.end(), [](const TMotivatie &m) { return !m.extraTekstNodig; });
        if (zonderTekst != redenen.end()) {
            p.CmbxMotivatie->SetItemIndex(int(zonderTekst - redenen.begin()));
            p.CmbxMotivatie->DoChange();
        } else {
            p.edtRedenMotivatieToelichting->SetText(QStringLiteral("Toelichting"));
            p.edtRedenMotivatieToelichting->DoChange();
        }
    } else if (!t.page<CHFPageControllerT>()) {
        return;
    }
    t.forward();
}

} // namespace constructie_test
