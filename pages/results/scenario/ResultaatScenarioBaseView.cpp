#include "pages/results/scenario/ResultaatScenarioBaseView.h"

#include "pages/results/incomeplanning/SpaarOntspaarPage.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include "ui/adapters/ChartControlAdapter.h"
#include "ui/controls/QuantumGridComponents.h"

#include <QChartView>
#include <QFrame>
#include <QTabWidget>

namespace {

// Question n (from 1) of a checklist's adapters; none outside them.
template <std::size_t N>
JaNeeNVTControlAdapterT *rsvChecklistVraag(const std::array<JaNeeNVTControlAdapterT *, N> &someVragen, int aVraag)
{
    return aVraag >= 1 && aVraag <= int(N) ? someVragen[std::size_t(aVraag - 1)] : nullptr;
}

} // namespace

ResultaatScenarioBaseViewPlaneT::ResultaatScenarioBaseViewPlaneT(
    const std::function<void(ResultaatScenarioBaseViewPlaneT &)> &aProfielAdapters)
    : ViewPlaneT(new TfrmResultaatScenarioBase, true, kPageCode)
{
    fForm = static_cast<TfrmResultaatScenarioBase *>(ViewPlaneT::Form());
    TfrmResultaatScenarioBase &f = *fForm;
    const auto c = [this](const char *aNaam) { return control(aNaam); };
    const auto tekst = [&](const char *aNaam, const char *aLabel = nullptr) {
        return AddString(c(aNaam), aLabel ? c(aLabel) : nullptr);
    };
    const auto bedrag = [&](const char *aNaam, const char *aLabel = nullptr) {
        return AddFloat(c(aNaam), aLabel ? c(aLabel) : nullptr);
    };
    const auto keuze = [&]<class A>(const char *aNaam, const char *aLabel) {
        return AddControl(
            EnumerationControlAdapterDecoratorT::make<A>(c(aNaam), aLabel ? c(aLabel) : nullptr, nullptr));
    };

    // The grid: the root level shows no tabs.
    Grid = AddControl(std::make_unique<ScenarioGridControlAdapterT>(f.lcLayoutControl, f.dxComponentPrinter1,
                                                                    f.cxGridStyleRep, f.cxScenarioGrid));
    f.cxScenarioGrid->Tabs()->hide();
    // Moving a column is the drag over the table: the adviser may refresh.
    Grid->OnKolomVerplaatst = [&f] { f.cxScenarioGridDragOver(); };

    // person and refresh
    cmbxPersoon = keuze.operator()<ScenarioCategorieControlAdapterT>("cmbxPersoon", "lblPersoon");
    btnUpdate = AddAction(f.btnUpdate);
    MiddenInput = AddContainer(f.MiddenInput);
    ChartSpace = AddControl(std::make_unique<ChartControlAdapterT>(f.ChartSpace, false, false, false));
    // view buttons
    btnSamenvatting = AddAction(f.btnSamenvatting);
    btnGrafisch = AddAction(f.btnGrafisch);
    btnGetallen = AddAction(f.btnGetallen);
    btnVergelijk = AddAction(f.btnVergelijk);
    btnReset = AddAction(f.btnReset);
    btnHelp = AddAction(f.btnHelp);
    rechtInput = AddContainer(f.rechtInput);
    // scenario settings
    cbScenarioJaar = tekst("cbScenarioJaar", "lblScenarioJaar");
    cmbResterendeUitgave = tekst("cmbResterendeUitgave", "lblResterendeUitgave");
    cmbScenarioKeuze = tekst("cmbScenarioKeuze", "Label2");
    edtGewenstInkomen = bedrag("edtGewenstInkomen", "lblGewenstinkomen");
    cmbxNettoBruto = tekst("cmbxNettoBruto");
    cmbxLooptijd = tekst("cmbxLooptijd", "lblLooptijd");
    edtMutatieLoon = bedrag("edtMutatieLoon", "lblMutatieLoon");
    cmbxGraphSelectie = tekst("cmbxGraphSelectie", "lblGraphSelectie");
    // shortfall solutions
    chkbxGaten = AddBoolean(c("chkbxGaten"));
    chkbxSparenOntsparen = AddBoolean(c("chkbxSparenOntsparen"));
    // the three periods
    for (int p = 1; p <= 3; ++p) {
        const auto periode = [&](const char *aNaam) {
            return fForm->Controls().find(TfrmSpaarOntspaarBronnen::PeriodeNaam(QLatin1String(aNaam), p));
        };
        PeriodeAdaptersT &a = Perioden[std::size_t(p - 1)];
        a.aan = AddBoolean(periode("cmbxPeriode"));
        a.omschrijving = AddString(periode("edtSOoms"));
        a.beginJaar = AddString(periode("cbSOstartjaar"));
        a.eindJaar = AddString(periode("cbSOeindjaar"));
        a.gewenstOnder = AddFloat(periode("edtSOnbiMin"));
    }

    // The right-hand buttons are on; negative amounts show red with their
    // minus and a zero amount as an amount.
    rechtInput->SetVisible(true);
    btnSamenvatting->SetEnabled(true);
    btnGrafisch->SetEnabled(true);
    Grid->ShowNegativeAmounts = true;

    // disability scenario
    cmbxAO = tekst("cmbxAO");
    chkBtnNietDuurzaam = AddBoolean(c("chkBtnNietDuurzaam"));
    cmbxBRVC = tekst("cmbxBRVC");
    cmbxVerzekering = keuze.operator()<ZAOHiaatExcedentControlAdapterT>("cmbxVerzekering", nullptr);
    cbAOEersteTweedeJaar =
        keuze.operator()<ZAO1e2ejaarsalarisControlAdapterT>("cbAOEersteTweedeJaar", "lblAOEersteTweedeJaar");
    pnlAO = AddControl(
        std::make_unique<PanelControlAdapterT>(fForm->Controls().get<QFrame>(QStringLiteral("pnlAO")), nullptr));
    // print and indexation
    btnPrint = AddAction(f.btnPrint);
    cmbxInflatie = keuze.operator()<InflatieControlAdapterT>("cmbxInflatie", "lblInflatie");
    edtPercentageMinderwerken = AddInteger(c("edtPercentageMinderwerken"), c("lblPercentageMinderwerken"));
    // disability variants
    const auto genummerd = [&](const QString &aPatroon, int aRij) {
        return fForm->Controls().find(aPatroon.arg(aRij));
    };
    for (int r = 1; r <= 3; ++r)
        cmbxWGAAO[std::size_t(r - 1)] = AddString(genummerd(QStringLiteral("cmbxWGAAO%1"), r));
    for (int r = 1; r <= 3; ++r)
        cmbxWGARV[std::size_t(r - 1)] = AddString(genummerd(QStringLiteral("cmbxWGARV%1"), r));
    for (int r = 1; r <= 4; ++r)
        edtWGAbedrag[std::size_t(r - 1)] = AddFloat(genummerd(QStringLiteral("edtWGAbedrag%1"), r));
    for (int r = 1; r <= 4; ++r)
        cmbxWGAduur[std::size_t(r - 1)] = AddString(genummerd(QStringLiteral("cmbxWGAduur%1"), r));
    for (int r = 1; r <= 4; ++r)
        cbToonAO[std::size_t(r - 1)] = AddBoolean(genummerd(QStringLiteral("cbToonAO%1"), r));
    // death cover
    cmbxORV = keuze.operator()<ScenarioOverlijdenVerzekeringControlAdapterT>("cmbxORV", "lblORV");
    // the client's profile questions
    if (aProfielAdapters)
        aProfielAdapters(*this);
    // break-even point
    lblBesparingPerMaand = AddCaption(c("lblBesparingPerMaand"));
    lblBesparingTotaal = AddCaption(c("lblBesparingTotaal"));
    lblTerugVerdientijdInMaanden = AddCaption(c("lblTerugVerdientijdInMaanden"));
    lblBepUitleg = AddCaption(c("lblBepUitleg"));
    pnlBep = AddContainer(c("pnlBep"));
    // motivations
    grpbxMotivatieAfstandAOV = AddContainer(c("grpbxMotivatieAfstandAOV"));
    memoMotivatieAfstandAOV = tekst("memoMotivatieAfstandAOV");
    memoOnderbouwingAflossingsvrijdeel = tekst("memoOnderbouwingAflossingsvrijdeel");
    memoOnderbouwingCHFnorm = tekst("memoOnderbouwingCHFnorm");
    grpAflossingsvrij = AddContainer(c("grpAflossingsvrij"));
    grpCHF = AddContainer(c("grpCHF"));
    memoOnderbouwingRentevastperiode = tekst("memoOnderbouwingRentevastperiode");
    grpRentevastperiode = AddContainer(c("grpRentevastperiode"));
    memoOnderbouwingBreakEven = tekst("memoOnderbouwingBreakEven");
    grpBreakEven = AddContainer(c("grpBreakEven"));
    memoOnderbouwingLangLeven = tekst("memoOnderbouwingLangLeven");
    grpLangLeven = AddContainer(c("grpLangLeven"));
    // checklists
    const auto checklist = [&](auto &someVragen, const QString &aThema) {
        for (std::size_t v = 0; v < someVragen.size(); ++v)
            someVragen[v] = AddControl(EnumerationControlAdapterDecoratorT::make<JaNeeNVTControlAdapterT>(
                fForm->Controls().find(TfrmResultaatScenarioBase::ChecklistNaam(aThema, int(v) + 1)), nullptr,
                nullptr));
    };
    checklist(fChecklistAO, QStringLiteral("Arbeidsongeschiktheidsverzekering"));
    checklist(fChecklistWW, QStringLiteral("Werkeloosheidsverzekering"));
    checklist(fChecklistORV, QStringLiteral("Overlijdensrisicoverzekering"));
    // second title
    pnlTweedeTitel = AddContainer(f.pnlTweedeTitel);
    lblTweedeTitel = AddCaption(f.lblTweedeTitel);

    pnlTweedeTitel->SetVisible(false);
    f.ApplySkin(f.pgCtrl);
}

QWidget *ResultaatScenarioBaseViewPlaneT::control(const char *aNaam) const
{
    return fForm->Controls().find(QLatin1String(aNaam));
}

QChart &ResultaatScenarioBaseViewPlaneT::Grafiek() const
{
    return *fForm->ChartSpace->chart();
}

void ResultaatScenarioBaseViewPlaneT::SetGridVisible(bool aVisible)
{
    fForm->lcLayoutControl->setVisible(aVisible);
    Grid->SetVisible(aVisible);
}

void ResultaatScenarioBaseViewPlaneT::SetMotivatieAfstandAOVVisible(bool aVisible)
{
    grpbxMotivatieAfstandAOV->SetVisible(aVisible);
    memoMotivatieAfstandAOV->SetVisible(aVisible);
}

void ResultaatScenarioBaseViewPlaneT::SetScenarioTabVisible(const QString &aTab, bool aVisible)
{
    QTabWidget &tabs = *fForm->pgScenControl;
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.widget(i)->objectName() == aTab)
            tabs.setTabVisible(i, aVisible);
}

bool ResultaatScenarioBaseViewPlaneT::IsScenarioTabVisible(const QString &aTab) const
{
    const QTabWidget &tabs = *fForm->pgScenControl;
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.widget(i)->objectName() == aTab)
            return tabs.isTabVisible(i);
    return false;
}

JaNeeNVTControlAdapterT *ResultaatScenarioBaseViewPlaneT::GetChecklistAOAdapter(int aVraag) const
{
    return rsvChecklistVraag(fChecklistAO, aVraag);
}

JaNeeNVTControlAdapterT *ResultaatScenarioBaseViewPlaneT::GetChecklistWWAdapter(int aVraag) const
{
    return rsvChecklistVraag(fChecklistWW, aVraag);
}

JaNeeNVTControlAdapterT *ResultaatScenarioBaseViewPlaneT::GetChecklistORVAdapter(int aVraag) const
{
    return rsvChecklistVraag(fChecklistORV, aVraag);
}
