#include "pages/mortgage/addon/ZachteCriteriaPage.h"

#include "core/platform/Utility.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/AdapterValueTransfer.h"

#include <QLabel>

namespace {

template <class A>
EnumerationControlAdapterT *lijst(ViewPlaneT &aPlane, QWidget *aControl, QWidget *aLabel)
{
    return aPlane.AddControl(
        EnumerationControlAdapterDecoratorT::make<A>(aControl, aLabel, nullptr));
}

QString lijstNaam(const ZachtCriteriumT &aCriterium)
{
    return QStringLiteral("cmbx") + QLatin1String(aCriterium.veld);
}

const PageFormSpecT &criteriaSpec()
{
    static const PageFormSpecT spec = [] {
        PageFormSpecT groepen;
        for (const ZachtCriteriumT &c : ZachteCriteriaTabel()) {
            PageGroupSpecT g;
            g.name = QStringLiteral("grpbx") + QLatin1String(c.veld);
            g.caption = QString::fromUtf8(c.groep);
            g.rows = {{QString::fromUtf8(c.vraag),
                       {PageControlKindT::List, lijstNaam(c), 380},
                       {},
                       {},
                       {}}};
            groepen << g;
        }
        return groepen;
    }();
    return spec;
}

constexpr int kOrvVerplicht = 7;
constexpr int kAflossingsVrij = 8;

} // namespace

const std::array<ZachtCriteriumT, kZachteCriteria> &ZachteCriteriaTabel()
{
    static const std::array<ZachtCriteriumT, kZachteCriteria> tabel = {{
        {"VerlengingOfferte",
         "Mogelijkheid verlenging offerte",
         "Indien de offerte verlengd moet worden, onder welke voorwaarden moet dit dan kunnen?",
         1,
         {1, 4, 5, 6, 7}},
        {"RenteOpslag",
         "Renteopslag bij ingaan van nieuwe rentevastperiode",
         "Mag er een rente-opslag berekend worden na de eerste rentevastperiode?",
         1,
         {1, 2}},
        {"PasseerRente",
         "Passeerrente",
         "Welke renteopties op de passeerdatum moeten mogelijk zijn?",
         1,
         {1, 4, 5, 6, 7, 8, 9, 10}},
        {"EuriborRente",
         "Variabele rente",
         "Moet de variabele rente gekoppeld zijn aan de Euribor-rente?",
         1,
         {1, 3}},
        {"BoetevrijAflossen",
         "Boetevrij aflossen",
         "Welke boetevrije aflosmogelijkheid moet er jaarlijks aanwezig zijn?",
         1,
         {1, 4, 5, 6, 7}},
        {"VerhuisRegeling",
         "Verhuisregeling",
         "Moet de bank een verhuis- of meeneemregeling bieden?",
         1,
         {1, 3}},
        {"DoorgeefRegeling",
         "Doorgeefregeling",
         "Moet de bank een doorgeefregeling bieden?",
         1,
         {1, 3}},
        {"OrvVerplicht",
         "Verplichting overlijdensrisico-dekking",
         "Mag de bank een overlijdensrisico-dekking verplicht stellen voor het afsluiten van een "
         "hypotheek?",
         1,
         {1, 4, 5, 6, 7, 8, 9}},
        {"AflossingsVrij",
         "Percentage aflossingsvrij",
         "Welk percentage aflossingsvrij moet minimaal mogelijk zijn?",
         1,
         {1, 4, 5, 6, 7, 8, 9, 10}},
        {"RenteMiddeling",
         "RenteMiddeling",
         "Moet de bank aan rentemiddeling doen?",
         4,
         {0, 1, 2, 3, 4}},
    }};
    return tabel;
}

DataEnumerationFieldT &ZachtCriteriumVeld(ZachteCriteriaDataT &aData, int anIndex)
{
    switch (anIndex) {
    case 0:
        return aData.VerlengingOfferte;
    case 1:
        return aData.RenteOpslag;
    case 2:
        return aData.PasseerRente;
    case 3:
        return aData.EuriborRente;
    case 4:
        return aData.BoetevrijAflossen;
    case 5:
        return aData.VerhuisRegeling;
    case 6:
        return aData.DoorgeefRegeling;
    case 7:
        return aData.OrvVerplicht;
    case 8:
        return aData.AflossingsVrij;
    default:
        return aData.RenteMiddeling;
    }
}

const QString ZachteCriteriaInventarisatiePage1ControllerT::kTitel =
    QStringLiteral("Selectiecriteria");
const QString ZachteCriteriaInventarisatiePage1ControllerT::kOmschrijving =
    QStringLiteral("Maak hier uw wensen kenbaar voor uw nieuwe hypotheek");

// --- form ---------------------------------------------------------------------------

TfrmZachteCriteriaInventarisatiePage1::TfrmZachteCriteriaInventarisatiePage1(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, criteriaSpec()))
{
    setObjectName(QStringLiteral("frmZachteCriteriaInventarisatiePage1"));
    setWindowTitle(QStringLiteral("Zachte Criteria"));
}

// --- view ---------------------------------------------------------------------------

ZachteCriteriaInventarisatiePage1ViewPlaneT::ZachteCriteriaInventarisatiePage1ViewPlaneT()
    : ViewPlaneT(new TfrmZachteCriteriaInventarisatiePage1, true, QStringLiteral("ZC.1"))
{
    fForm = static_cast<TfrmZachteCriteriaInventarisatiePage1 *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    using MakerT = EnumerationControlAdapterT *(*)(ViewPlaneT &, QWidget *, QWidget *);
    static constexpr MakerT makers[kZachteCriteria] = {
        &lijst<VerlengingOfferteControlAdapterT>, &lijst<RenteOpslagControlAdapterT>,
        &lijst<PasseerRenteControlAdapterT>,      &lijst<EuriborRenteControlAdapterT>,
        &lijst<BoetevrijAflossenControlAdapterT>, &lijst<VerhuisRegelingControlAdapterT>,
        &lijst<DoorgeefRegelingControlAdapterT>,  &lijst<OrvVerplichtControlAdapterT>,
        &lijst<AflossingsVrijControlAdapterT>,    &lijst<RenteMiddelingControlAdapterT>,
    };
    for (int i = 0; i < kZachteCriteria; ++i) {
        const QString naam = lijstNaam(ZachteCriteriaTabel()[size_t(i)]);
        Lijsten[size_t(i)] = makers[i](*this, c.find(naam), c.label(naam));
    }
}

EnumerationControlAdapterT *
ZachteCriteriaInventarisatiePage1ViewPlaneT::Lijst(const QString &aVeld) const
{
    for (int i = 0; i < kZachteCriteria; ++i)
        if (aVeld == QLatin1String(ZachteCriteriaTabel()[size_t(i)].veld))
            return Lijsten[size_t(i)];
    return nullptr;
}

// --- page ---------------------------------------------------------------------------

ZachteCriteriaInventarisatiePage1ControllerT::ZachteCriteriaInventarisatiePage1ControllerT()
    : PlanePageControllerT(kTitel, kOmschrijving)
{
}

std::unique_ptr<WizardPageViewT> ZachteCriteriaInventarisatiePage1ControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(
        std::make_unique<ZachteCriteriaInventarisatiePage1ViewPlaneT>());
}

void ZachteCriteriaInventarisatiePage1ControllerT::SetData(
    ZachteCriteriaDataT *aCriteria, HypotheekBerekeningItemDataT *aBerekening)
{
    GetView();
    fBerekening = aBerekening;
    if (!aCriteria)
        return;
    for (int i = 0; i < kZachteCriteria; ++i) {
        DataEnumerationFieldT &veld = ZachtCriteriumVeld(*aCriteria, i);
        if (veld.isNull())
            veld.setValue(ZachteCriteriaTabel()[size_t(i)].nvt);
    }
    fLaden = true;
    ZachteCriteriaInventarisatiePage1ViewPlaneT &p = Plane();
    for (int i = 0; i < kZachteCriteria; ++i)
        TransferAdapterValue(*p.Lijsten[size_t(i)], ZachtCriteriumVeld(*aCriteria, i),
                             TransferDirectionT::FieldToControl);
    fLaden = false;
    fCriteria = aCriteria;
}

void ZachteCriteriaInventarisatiePage1ControllerT::StoreData(ZachteCriteriaDataT *aCriteria)
{
    if (!aCriteria || !HasView())
        return;
    ZachteCriteriaInventarisatiePage1ViewPlaneT &p = Plane();
    for (int i = 0; i < kZachteCriteria; ++i)
        TransferAdapterValue(*p.Lijsten[size_t(i)], ZachtCriteriumVeld(*aCriteria, i),
                             TransferDirectionT::ControlToField);
    SetModified(false);
}

void ZachteCriteriaInventarisatiePage1ControllerT::Activate()
{
    PlanePageControllerT::Activate();
    SetModified(false);
    ZachteCriteriaInventarisatiePage1ViewPlaneT &p = Plane();
    for (int i = 0; i < kZachteCriteria; ++i) {
        const ZachtCriteriumT &c = ZachteCriteriaTabel()[size_t(i)];
        ValueSetT aangeboden;
        for (int waarde : c.aangeboden)
            aangeboden.include(waarde);
        p.Lijsten[size_t(i)]->SetAllowedValues(aangeboden);
        p.Lijsten[size_t(i)]->SetReadOnly(false);
    }
    if (fBerekening && fBerekening->getNHG()) {
        for (int i : {kOrvVerplicht, kAflossingsVrij}) {
            p.Lijsten[size_t(i)]->SetValue(ZachteCriteriaTabel()[size_t(i)].nvt);
            p.Lijsten[size_t(i)]->SetReadOnly(true);
        }
    }
}

// --- process ------------------------------------------------------------------------

ZachteCriteriaProcessControllerT::ZachteCriteriaProcessControllerT()
{
    fPagina = static_cast<ZachteCriteriaInventarisatiePage1ControllerT *>(
        AddChild(std::make_unique<ZachteCriteriaInventarisatiePage1ControllerT>()));
}

void ZachteCriteriaProcessControllerT::SetData(ZachteCriteriaDataT *aCriteria,
                                               HuidigeSituatieFieldT *aHuidigeSituatie,
                                               HypotheekBerekeningItemDataT *aBerekening)
{
    fCriteria = aCriteria;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
}

void ZachteCriteriaProcessControllerT::ClearData()
{
    fCriteria = nullptr;
    fHuidigeSituatie = nullptr;
    fBerekening = nullptr;
}

QString ZachteCriteriaProcessControllerT::GetCaption() const
{
    QString naam;
    if (fHuidigeSituatie)
        naam = fHuidigeSituatie->getHuidigeSituatie()
                   .AlgemeneGegevens.getClientGegevens()
                   .getVolledigeNaam();
    return HYPApplicationT::getTitle() + QStringLiteral(" (Selectiecriteria) - ") + naam;
}

void ZachteCriteriaProcessControllerT::AppendCaption(QString &aCaption) const
{
    aCaption = GetCaption();
}

void ZachteCriteriaProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fPagina)
        fPagina->SetData(fCriteria, fBerekening);
}

void ZachteCriteriaProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() == fPagina)
        fPagina->StoreData(fCriteria);
}
