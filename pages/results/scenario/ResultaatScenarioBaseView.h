#pragma once

// The view of the scenario result page (page code "RSB.1"): owns the form
// and one adapter for every control the page reads, writes, enables or
// hides, registered in a fixed order (the result grid, the chart, the
// scenario settings, the three income periods, the disability scenarios,
// the motivations, the checklists, the second title). It binds nothing to
// the dossier and handles no events: the page does that through these
// adapters. The profile questions' adapters are added by the page that binds
// the client profile (AddProfielAdapters), in their place after the death
// cover.

#include "pages/results/incomeplanning/PeriodeHandlers.h"
#include "pages/results/scenario/ResultaatScenarioForm.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <functional>

class ChartControlAdapterT;
class QChart;
class ScenarioGridControlAdapterT;

class ResultaatScenarioBaseViewPlaneT : public ViewPlaneT
{
public:
    static inline const QString kPageCode = QStringLiteral("RSB.1");

    // aProfielAdapters, when given, registers the profile questions' adapters
    // on the form in their place in the order.
    explicit ResultaatScenarioBaseViewPlaneT(
        const std::function<void(ResultaatScenarioBaseViewPlaneT &)> &aProfielAdapters = {});

    TfrmResultaatScenarioBase &getForm() const { return *fForm; }
    QChart &Grafiek() const;

    // The layout control with the grid, and the grid adapter, shown or hidden.
    void SetGridVisible(bool aVisible);
    // The waiver's group and memo together.
    void SetMotivatieAfstandAOVVisible(bool aVisible);
    // The tabs of the scenario's starting points beside "Uitgangspunten
    // scenario", by the object name of their page.
    static inline const QString kTabBreakEven = QStringLiteral("TabBep");
    static inline const QString kTabGewenstNBI = QStringLiteral("tbshtNBI");
    static inline const QString kTabScenariosAO = QStringLiteral("tbshtWGAHiaat");
    void SetScenarioTabVisible(const QString &aTab, bool aVisible);
    bool IsScenarioTabVisible(const QString &aTab) const;
    // Question n (from 1) of a checklist; none outside its questions.
    JaNeeNVTControlAdapterT *GetChecklistAOAdapter(int aVraag) const;
    JaNeeNVTControlAdapterT *GetChecklistWWAdapter(int aVraag) const;
    JaNeeNVTControlAdapterT *GetChecklistORVAdapter(int aVraag) const;

    // person and refresh
    ScenarioCategorieControlAdapterT *cmbxPersoon;
    ActionControlAdapterT *btnUpdate;
    ContainerControlAdapterT *MiddenInput;
    ChartControlAdapterT *ChartSpace;
    // view buttons
    ActionControlAdapterT *btnSamenvatting;
    ActionControlAdapterT *btnGrafisch;
    ActionControlAdapterT *btnGetallen;
    ActionControlAdapterT *btnVergelijk;
    ActionControlAdapterT *btnReset;
    ActionControlAdapterT *btnHelp;
    ContainerControlAdapterT *rechtInput;
    // scenario settings
    StringControlAdapterT *cbScenarioJaar;
    StringControlAdapterT *cmbResterendeUitgave;
    StringControlAdapterT *cmbScenarioKeuze;
    FloatControlAdapterT *edtGewenstInkomen;
    StringControlAdapterT *cmbxNettoBruto;
    StringControlAdapterT *cmbxLooptijd;
    FloatControlAdapterT *edtMutatieLoon;
    StringControlAdapterT *cmbxGraphSelectie;
    BooleanControlAdapterT *chkbxGaten;
    BooleanControlAdapterT *chkbxSparenOntsparen;
    // the income periods of the saving/dissaving solution (the short form)
    std::array<PeriodeAdaptersT, 3> Perioden;
    // disability scenario
    StringControlAdapterT *cmbxAO;
    BooleanControlAdapterT *chkBtnNietDuurzaam;
    StringControlAdapterT *cmbxBRVC;
    ZAOHiaatExcedentControlAdapterT *cmbxVerzekering;
    ZAO1e2ejaarsalarisControlAdapterT *cbAOEersteTweedeJaar;
    ContainerControlAdapterT *pnlAO;
    ActionControlAdapterT *btnPrint;
    InflatieControlAdapterT *cmbxInflatie;
    IntegerControlAdapterT *edtPercentageMinderwerken;
    // the disability variants: rows 1 to 3 (AO and RVC), rows 1 to 4 (amount, term, shown)
    std::array<StringControlAdapterT *, 3> cmbxWGAAO;
    std::array<StringControlAdapterT *, 3> cmbxWGARV;
    std::array<FloatControlAdapterT *, 4> edtWGAbedrag;
    std::array<StringControlAdapterT *, 4> cmbxWGAduur;
    std::array<BooleanControlAdapterT *, 4> cbToonAO;
    ScenarioOverlijdenVerzekeringControlAdapterT *cmbxORV;
    // break-even point
    CaptionControlAdapterT *lblBesparingPerMaand;
    CaptionControlAdapterT *lblBesparingTotaal;
    CaptionControlAdapterT *lblTerugVerdientijdInMaanden;
    CaptionControlAdapterT *lblBepUitleg;
    ContainerControlAdapterT *pnlBep;
    // motivations
    ContainerControlAdapterT *grpbxMotivatieAfstandAOV;
    StringControlAdapterT *memoMotivatieAfstandAOV;
    StringControlAdapterT *memoOnderbouwingAflossingsvrijdeel;
    StringControlAdapterT *memoOnderbouwingCHFnorm;
    ContainerControlAdapterT *grpAflossingsvrij;
    ContainerControlAdapterT *grpCHF;
    StringControlAdapterT *memoOnderbouwingRentevastperiode;
    ContainerControlAdapterT *grpRentevastperiode;
    StringControlAdapterT *memoOnderbouwingBreakEven;
    ContainerControlAdapterT *grpBreakEven;
    StringControlAdapterT *memoOnderbouwingLangLeven;
    ContainerControlAdapterT *grpLangLeven;
    // second title
    ContainerControlAdapterT *pnlTweedeTitel;
    CaptionControlAdapterT *lblTweedeTitel;

    ScenarioGridControlAdapterT *Grid;

private:
    QWidget *control(const char *aNaam) const;

    TfrmResultaatScenarioBase *fForm;
    std::array<JaNeeNVTControlAdapterT *, TfrmResultaatScenarioBase::kChecklistAOVragen> fChecklistAO{};
    std::array<JaNeeNVTControlAdapterT *, TfrmResultaatScenarioBase::kChecklistWWVragen> fChecklistWW{};
    std::array<JaNeeNVTControlAdapterT *, TfrmResultaatScenarioBase::kChecklistORVVragen> fChecklistORV{};
};
