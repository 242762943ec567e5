#include "pages/provisions/AantallenPages.h"

#include "model/ModelVermogen.h"
#include "ui/adapters/AdapterValueTransfer.h"

#include <QComboBox>
#include <QLabel>

namespace {

using Voorzieningen = AnalyseBestaandeVoorzieningenDataT;

// The form's rows: a caption and a drop-down list each.
PageFormSpecT aantallenFormulier(const AantallenPaginaT &aPagina)
{
    PageGroupSpecT groep;
    groep.name = QStringLiteral("grpAantallen");
    groep.caption = aPagina.groep;
    for (const AantalRijT &rij : aPagina.rijen)
        groep.rows << PageRowSpecT{rij.label, {PageControlKindT::List, rij.lijst, 80}};
    return {groep};
}

} // namespace

// --- form and view ----------------------------------------------------------------------

TfrmAantallen::TfrmAantallen(const AantallenPaginaT &aPagina, QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aantallenFormulier(aPagina)))
{
    setObjectName(aPagina.formulier);
    for (int i = 1; i < aPagina.tabVolgorde.size(); ++i)
        setTabOrder(fControls.get<QComboBox>(aPagina.tabVolgorde.at(i - 1)),
                    fControls.get<QComboBox>(aPagina.tabVolgorde.at(i)));
}

AantallenViewPlaneT::AantallenViewPlaneT(const AantallenPaginaT &aPagina)
    : ViewPlaneT(new TfrmAantallen(aPagina), true, aPagina.code)
{
    fForm = static_cast<TfrmAantallen *>(ViewPlaneT::Form());
    for (const AantalRijT &rij : aPagina.rijen) {
        auto adapter = EnumerationControlAdapterDecoratorT::make<AantallenControlAdapterT>(
            fForm->Controls().get<QComboBox>(rij.lijst), fForm->Controls().label(rij.lijst), nullptr);
        adapter->Name = rij.lijst;
        fAantallen.push_back(AddControl(std::move(adapter)));
    }
}

AantallenControlAdapterT &AantallenViewPlaneT::Aantal(const QString &aLijst) const
{
    for (AantallenControlAdapterT *adapter : fAantallen)
        if (adapter->Name == aLijst)
            return *adapter;
    throw ETarvoError(QStringLiteral("De pagina heeft geen lijst \"%1\".").arg(aLijst));
}

// --- page -------------------------------------------------------------------------------

AantallenPageControllerT::AantallenPageControllerT(const AantallenPaginaT &aPagina)
    : PlanePageControllerT(aPagina.titel, aPagina.omschrijving), fPagina(aPagina)
{
}

std::unique_ptr<WizardPageViewT> AantallenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<AantallenViewPlaneT>(fPagina));
}

void AantallenPageControllerT::transfer(bool aLaden)
{
    if (!fField)
        return;
    Voorzieningen &voorzieningen = fField->getAnalyseBestaandeVoorzieningen();
    AantallenViewPlaneT &plane = Plane();
    for (int i = 0; i < fPagina.rijen.size(); ++i)
        TransferAdapterValue(plane.Aantal(i), fPagina.rijen.at(i).veld(voorzieningen),
                             aLaden ? TransferDirectionT::FieldToControl
                                    : TransferDirectionT::ControlToField);
}

void AantallenPageControllerT::LoadData(AnalyseBestaandeVoorzieningenFieldT &aField)
{
    GetView();
    fField = &aField;
    transfer(true);
}

void AantallenPageControllerT::StoreData()
{
    transfer(false);
    SetModified(false);
}

void AantallenPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    AantallenViewPlaneT &plane = Plane();
    for (int i = 0; i < fPagina.rijen.size(); ++i) {
        AantallenControlAdapterT &aantal = plane.Aantal(i);
        aantal.setAllowedValues(ValueSetT::range(0, fPagina.rijen.at(i).maximum));
        if (aantal.IsEmpty())
            aantal.SetValue(0);
    }
    SetModified(false);
}

// --- BV.1 ---------------------------------------------------------------------------------

BestaandeVoorzieningenGegevensPageControllerT::BestaandeVoorzieningenGegevensPageControllerT()
    : AantallenPageControllerT(Pagina())
{
}

const AantallenPaginaT &BestaandeVoorzieningenGegevensPageControllerT::Pagina()
{
    static const AantallenPaginaT pagina{
        QStringLiteral("BV.1"),
        QStringLiteral("frmHSBestaandeVoorzieningen"),
        QStringLiteral(" Opgave van bestaande voorzieningen "),
        QStringLiteral("Bestaande voorzieningen"),
        QStringLiteral("Hier kunt u de gegevens van uw bestaande voorzieningen opgeven."),
        {
            {QStringLiteral("Kapitaalverzekeringen:"), QStringLiteral("cmbNrLevenVerz"),
             [](Voorzieningen &v) -> DataIntegerFieldT & { return v.AantalBestaandeLevenPolissen; }},
            {QStringLiteral("Spaarverzekeringen/Sew's:"), QStringLiteral("cmbNrSpaarVerz"),
             [](Voorzieningen &v) -> DataIntegerFieldT & { return v.AantalBestaandeSpaarPolissen; }},
            {QStringLiteral("Beleggingsrekeningen / Bew's:"), QStringLiteral("cmbNrBelRek"),
             [](Voorzieningen &v) -> DataIntegerFieldT & {
                 return v.AantalBestaandeBeleggingsRekeningen;
             }},
            {QStringLiteral("Risicoverzekeringen:"), QStringLiteral("cmbNrRisicoVerz"),
             [](Voorzieningen &v) -> DataIntegerFieldT & { return v.AantalBestaandeRisicoPolissen; }},
            {QStringLiteral("Woonlast- en AO-verzekeringen:"), QStringLiteral("cmbNrAOVVerz"),
             [](Voorzieningen &v) -> DataIntegerFieldT & { return v.AantalBestaandeAOVPolissen; }, 2},
            {QStringLiteral("Lijfrentes:"), QStringLiteral("cmbNrLijfrentes"),
             [](Voorzieningen &v) -> DataIntegerFieldT & { return v.AantalBestaandeLijfrentesNew; }},
        },
        {QStringLiteral("cmbNrLevenVerz"), QStringLiteral("cmbNrSpaarVerz"),
         QStringLiteral("cmbNrAOVVerz"), QStringLiteral("cmbNrRisicoVerz"),
         QStringLiteral("cmbNrBelRek"), QStringLiteral("cmbNrLijfrentes")},
    };
    return pagina;
}

// --- BL.1 ---------------------------------------------------------------------------------

const QString BestaandeLijfrenteInventarisatiePageControllerT::kTelNietOp = QStringLiteral(
    "De specificatie van de lijfrentes komt niet overeen met het totaal aantal opgegeven lijfrentes.");

BestaandeLijfrenteInventarisatiePageControllerT::BestaandeLijfrenteInventarisatiePageControllerT()
    : AantallenPageControllerT(Pagina())
{
}

const AantallenPaginaT &BestaandeLijfrenteInventarisatiePageControllerT::Pagina()
{
    static const AantallenPaginaT pagina{
        QStringLiteral("BL.1"),
        QStringLiteral("frmBestaandeLijfrenteInventarisatie"),
        QStringLiteral(" Opgave van bestaande lijfrentes"),
        QStringLiteral("Bestaande lijfrentes"),
        QStringLiteral("Hier kunt u de gegevens van uw bestaande lijfrentes opgeven."),
        {
            {QStringLiteral("Bancaire lijfrentes:"), QStringLiteral("cmbNrBancaireLijfrentes"),
             [](Voorzieningen &v) -> DataIntegerFieldT & {
                 return v.AantalBestaandeBancaireLijfrentes;
             }},
            {QStringLiteral("Lijfrente verzekeringen:"), QStringLiteral("cmbNrLijfrenteverzekeringen"),
             [](Voorzieningen &v) -> DataIntegerFieldT & { return v.AantalBestaandeLijfrentes; }},
            {QStringLiteral("Uitgestelde lijfrente uitkeringen:"),
             QStringLiteral("cmbNrUitgesteldeLijfrenteuitkeringen"),
             [](Voorzieningen &v) -> DataIntegerFieldT & {
                 return v.AantalBestaandeUitgesteldeLijfrentes;
             }},
        },
        {QStringLiteral("cmbNrLijfrenteverzekeringen"),
         QStringLiteral("cmbNrUitgesteldeLijfrenteuitkeringen"),
         QStringLiteral("cmbNrBancaireLijfrentes")},
    };
    return pagina;
}

bool BestaandeLijfrenteInventarisatiePageControllerT::Validate()
{
    if (!AantallenPageControllerT::Validate())
        return false;
    if (!fField)
        return true;
    AantallenViewPlaneT &plane = Plane();
    int som = 0;
    for (int i = 0; i < plane.Rijen(); ++i)
        som += plane.Aantal(i).IsEmpty() ? 0 : plane.Aantal(i).GetValue();
    const DataIntegerFieldT &totaal =
        fField->getAnalyseBestaandeVoorzieningen().AantalBestaandeLijfrentesNew;
    if (som != (totaal.isNull() ? 0 : totaal.getValue())) {
        ShowError(kTelNietOp, &plane.Aantal(QStringLiteral("cmbNrBancaireLijfrentes")));
        return false;
    }
    return true;
}
