// Speed of the planners offscreen, each opened on its window with
// a household of its own on the shipped 2026 figures (fixed clock):
//
// - Herberekenen/<planner>: one recalculation as an input change makes it:
//   the calculation, the chart specification, the chart built anew on the
//   planner's view and painted there. Goal: under 20 ms of CPU.
// - Afdrukken/<planner>: one print: the chart exported as a 600 × 300 JPEG
//   and the page written beside it in Windows-1252, handed to an opener that
//   only counts. Goal: under 200 ms of CPU.
//
// A planner that fails to recalculate or print stops the program with 1.

#include "bench/support/BenchEnvironment.h"
#include "bench/support/BenchStart.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "tools/planners/ANWHiaatPlanner.h"
#include "tools/planners/PensioenPlanner.h"
#include "tools/planners/WIAPlanner.h"
#include "tools/planners/WWPlanner.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

bool gFout = false;

// A planner: its controller, its window and its household.
struct PlannerGevalT
{
    const char *naam;
    std::unique_ptr<PlannerControllerT> (*maak)(PlannerControllerT::OpenerT);
    PlannerVensterT &(*venster)(PlannerControllerT &);
    void (*vul)(PlannerControllerT &);
};

template <class C> std::unique_ptr<PlannerControllerT> maak(PlannerControllerT::OpenerT anOpener)
{
    return std::make_unique<C>(std::move(anOpener));
}

template <class C> PlannerVensterT &vensterVan(PlannerControllerT &aPlanner)
{
    return static_cast<C &>(aPlanner).venster();
}

// A salaried man of 44 (3,500 a month with a thirteenth month) and his wife
// of 42 earning 1,000, with two children.
void vulANW(PlannerControllerT &aPlanner)
{
    TfrmANWHiaatCalculator &v = static_cast<ANWHiaatPlannerControllerT &>(aPlanner).venster();
    v.edtClientDate->setDatum(DateFromQDate(QDate(1982, 2, 10)));
    v.chkClientMan->click();
    v.edtClientInkomen->setValue(3500);
    v.chk13MaandC->setChecked(true);
    v.edtPartnerDate->setDatum(DateFromQDate(QDate(1984, 6, 1)));
    v.chkPartnerVrouw->click();
    v.edtPartnerInkomen->setValue(1000);
    v.edtKinderen->setValue(2);
}

// Born in 1962 (the AOW date falls within the five years), 4,000 a month,
// 50 % disabled and using half of the rest.
void vulWIA(PlannerControllerT &aPlanner)
{
    TfrmWIACalculator &v = static_cast<WIAHiaatPlannerControllerT &>(aPlanner).venster();
    v.edtGebDD->setDatum(DateFromQDate(QDate(1962, 9, 15)));
    v.edtBrutoInkomen->setValue(4000);
    v.edtJarenGewerkt->setValue(20);
    v.cmbInkomenBijAO->setCurrentIndex(0);
    v.tbAO->setValue(50);
    v.tbRestCapaciteit->setValue(50);
}

// Aged 62 with a partner earning 800 and children: the WW months, then the
// IOW until the AOW date.
void vulWW(PlannerControllerT &aPlanner)
{
    TfrmWWCalculator &v = static_cast<WWPlannerControllerT &>(aPlanner).venster();
    v.edtGebDD->setDatum(DateFromQDate(QDate(1964, 4, 20)));
    v.edtBrutoInkomen->setValue(3200);
    v.edtJarenGewerkt->setValue(35);
    v.chk26vd36wekengewerkt->setChecked(true);
    v.chk2JarenEis->setChecked(true);
    v.chkHeeftPartner->setChecked(true);
    v.edtBrutoInkomenPartner->setValue(800);
    v.chkHeeftKinderen->setChecked(true);
}

// The pension planner's opening household: client and partner, the partner
// counted.
void vulPensioen(PlannerControllerT &aPlanner)
{
    TfrmPensioenCalculator &v = static_cast<PensioenPlannerControllerT &>(aPlanner).venster();
    v.chkbxPartner->setChecked(true);
}

const PlannerGevalT kPlanners[] = {
    {"ANW", &maak<ANWHiaatPlannerControllerT>, &vensterVan<ANWHiaatPlannerControllerT>, &vulANW},
    {"WIA", &maak<WIAHiaatPlannerControllerT>, &vensterVan<WIAHiaatPlannerControllerT>, &vulWIA},
    {"WW", &maak<WWPlannerControllerT>, &vensterVan<WWPlannerControllerT>, &vulWW},
    {"Pensioen", &maak<PensioenPlannerControllerT>, &vensterVan<PensioenPlannerControllerT>, &vulPensioen},
};

// The planner opened as the menu opens it (its opening values, then the
// household put in), its window then left shown offscreen.
class GeopendePlannerT
{
public:
    explicit GeopendePlannerT(const PlannerGevalT &aGeval)
        : fPlanner(aGeval.maak([this](const QString &) {
              ++geopend;
              return true;
          })),
          fVenster(aGeval.venster(*fPlanner))
    {
        ScopedFormRunnerT runner([&](QDialog &) {
            aGeval.vul(*fPlanner);
            return int(QDialog::Rejected);
        });
        fPlanner->show();
        fVenster.show();
        QApplication::processEvents();
    }
    ~GeopendePlannerT() { fVenster.hide(); }
    GeopendePlannerT(const GeopendePlannerT &) = delete;
    GeopendePlannerT &operator=(const GeopendePlannerT &) = delete;

    PlannerControllerT &planner() { return *fPlanner; }

    // Recalculates and paints the chart as the shown window does.
    bool herbereken()
    {
        if (!fPlanner->recalculate())
            return false;
        fVenster.grafiek->repaint();
        return true;
    }

    // Prints and removes the pair of files again, so a long run does not
    // fill the folder; false when a file is missing.
    bool drukAf()
    {
        if (!fPlanner->writeHtmlPage())
            return false;
        const bool beide = QFile::remove(fPlanner->LaatstePagina()) && QFile::remove(fPlanner->LaatsteAfbeelding());
        return beide;
    }

    int geopend = 0;

private:
    std::unique_ptr<PlannerControllerT> fPlanner;
    PlannerVensterT &fVenster;
};

bool fout(benchmark::State &aState, const char *aTekst)
{
    gFout = true;
    aState.SkipWithError(aTekst);
    return false;
}

void Herberekenen(benchmark::State &aState, const PlannerGevalT *aGeval)
{
    GeopendePlannerT p(*aGeval);
    if (!p.herbereken()) {
        fout(aState, "de grafiek is niet berekend");
        return;
    }
    for (auto _ : aState)
        if (!p.herbereken()) {
            fout(aState, "de grafiek is niet berekend");
            break;
        }
    aState.counters["series"] = double(p.planner().LaatsteGrafiek().series.size());
}

void Afdrukken(benchmark::State &aState, const PlannerGevalT *aGeval)
{
    GeopendePlannerT p(*aGeval);
    if (!p.herbereken()) {
        fout(aState, "de grafiek is niet berekend");
        return;
    }
    for (auto _ : aState)
        if (!p.drukAf()) {
            fout(aState, "geen afdruk");
            break;
        }
    if (p.geopend != int(aState.iterations()) && !gFout)
        fout(aState, "niet elke pagina is geopend");
}

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<BenchEnvironmentT, QApplication> start(argc, argv);
    if (!start.isReady())
        return 1;
    // The shipped figures of 2026.
    const ScopedClockOverrideT klok(MakeDate(15, 6, 2026) + 0.4);
    InstellingenObjectT::herlaad(QString());
    for (const PlannerGevalT &p : kPlanners) {
        const std::string naam = p.naam;
        benchmark::RegisterBenchmark(("Herberekenen/" + naam).c_str(), Herberekenen, &p)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(("Afdrukken/" + naam).c_str(), Afdrukken, &p)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gFout ? 1 : 0;
}
