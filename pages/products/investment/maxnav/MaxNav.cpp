#include "pages/products/investment/maxnav/MaxNav.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"

#include <QCheckBox>

namespace {

// The fund's fixed costs in percent and its commission on the first
// deposit when the intermediary takes one.
constexpr double kMaxNavAankoopkosten = 0.75;
constexpr double kMaxNavVerkoopkosten = 0.75;
constexpr double kMaxNavBeheerskosten = 0;
constexpr double kMaxNavProvisie = 2;
constexpr double kMaxNavMinimaalEenmalig = 2500;
constexpr double kMaxNavMinimaalPeriodiek = 100;
constexpr int kMaxNavProfiel = 4;

QString maxNavMinimum(const char *aSoort)
{
    return QStringLiteral("De minimale periodiek %1 is ").arg(QLatin1String(aSoort))
           + FormatBedragKaal(kMaxNavMinimaalPeriodiek, true) + QStringLiteral(".");
}

double maxNavBedrag(const FloatControlAdapterT &a)
{
    return a.IsEmpty() ? 0.0 : a.GetValue();
}

} // namespace

// --- form and view ------------------------------------------------------------------

TfrmMaxNav::TfrmMaxNav(QWidget *aParent) : TFrmBeleggingRekeningBasic(aParent)
{
    setObjectName(QStringLiteral("frmMaxNav"));
    BeleggingVoegRijToe(*this, "grpKosten", QString(),
                        {.kind = PageControlKindT::Check,
                         .name = QStringLiteral("chbxProvisie"),
                         .text = QStringLiteral("Bemiddelings provisie")});
}

MaxNavViewPlaneT::MaxNavViewPlaneT() : BeleggingRekeningBasicViewPlaneT(new TfrmMaxNav, QStringLiteral("MXN.1"))
{
    chbxProvisie = AddBoolean(getForm().findChild<QWidget *>(QStringLiteral("chbxProvisie")));
}

void MaxNavViewPlaneT::ToonKosten(bool aZichtbaar)
{
    BeleggingRekeningBasicViewPlaneT::ToonKosten(aZichtbaar);
    chbxProvisie->SetVisible(aZichtbaar);
}

// --- page ---------------------------------------------------------------------------

MaxNavPageControllerT::MaxNavPageControllerT()
    : BeleggingAanbiederPageControllerT(QStringLiteral("88% Max Nav Fund"),
                                        QStringLiteral("Hier kunt u berekeningen maken voor het 88% Max Nav Fund"))
{
}

MaxNavPageControllerT::~MaxNavPageControllerT() = default;

std::unique_ptr<WizardPageViewT> MaxNavPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<MaxNavViewPlaneT>());
}

void MaxNavPageControllerT::SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                                    HuidigeSituatieFieldT *aHuidigeSituatie)
{
    Bind(aRekening, aBerekening, aHuidigeSituatie, nullptr);
}

void MaxNavPageControllerT::TransferData(bool aLaden)
{
    if (!fRekening)
        return;
    BeleggingsrekeningDataT &r = *fRekening;
    MaxNavViewPlaneT &p = View();
    BeleggingAanbiederPageControllerT::TransferData(aLaden);
    TransferAdapterValue(*p.cmbUitgangssituatie, r.UitgangsSituatie, std::uint8_t(aLaden ? 1 : 0));
    if (aLaden) {
        p.chbxProvisie->SetValue(r.ProvisieAanvangsstorting.getValue() > 0);
    } else {
        r.ProvisieAanvangsstorting.setValue(p.chbxProvisie->GetValue() ? kMaxNavProvisie : 0.0);
        // The calculation uses the account's costs: they are the fund's
        // fixed costs the page shows.
        r.Aankoopkosten.setValue(kMaxNavAankoopkosten);
        r.Verkoopkosten.setValue(kMaxNavVerkoopkosten);
        r.JaarlijkseKosten.setValue(kMaxNavBeheerskosten);
    }
}

void MaxNavPageControllerT::Activate()
{
    BeleggingAanbiederPageControllerT::Activate();
    MaxNavViewPlaneT &p = View();
    // 1.
    const ValueSetT termijnen{termijnMaand, termijnKwartaal, termijnHalfJaar, termijnJaar};
    p.cmbxTermijn->SetAllowedValues(termijnen);
    p.cmbxTermijnOnttrekking->SetAllowedValues(termijnen);
    // 2.
    if (p.edtLooptijd->IsEmpty())
        p.edtLooptijd->SetValue(30);
    if (p.edtEenmaligeInleg->IsEmpty())
        p.edtEenmaligeInleg->SetValue(kMaxNavMinimaalEenmalig);
    p.cmbUitgangssituatie->SetAllowedValues(ValueSetT{17, 18, 20, 28});
    if (p.cmbUitgangssituatie->IsEmpty())
        p.cmbUitgangssituatie->SetValue(20);
    // 3.
    for (SimpleDataControlAdapterT *a : std::initializer_list<SimpleDataControlAdapterT *>{
             p.cmbUitgangssituatie, p.edtLooptijd, p.cmbxBeleggingProfiel, p.edtRendement})
        a->SetRequired(true);
    fVlaggen = BeleggingPasStartsituatieToe(p, Situatie());
    OnttrekkingGewijzigd();
    // 4.
    p.ToonKosten(true);
    p.edtAankoopKosten->SetValue(kMaxNavAankoopkosten);
    p.edtVerkoopKosten->SetValue(kMaxNavVerkoopkosten);
    p.edtAankoopKosten->SetReadOnly(true);
    p.edtVerkoopKosten->SetReadOnly(true);
    p.edtBeheersKosten->SetValue(kMaxNavBeheerskosten);
    p.edtBeheersKosten->SetEnabled(false);
    p.cmbxBeleggingProfiel->SetAllowedValues(ValueSetT{kMaxNavProfiel});
    p.cmbxBeleggingProfiel->SetValue(kMaxNavProfiel);
    p.cmbxBeleggingProfiel->SetEnabled(false);
    // 5.
    ZetTabel({QStringLiteral("Kapitaal [€]"), QStringLiteral("Uitbetaald [€]"), QStringLiteral("Te betalen[€]")});
    SetModified(false);
}

void MaxNavPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    BeleggingAanbiederPageControllerT::Changed(anAdapter);
    if (anAdapter == View().cmbUitgangssituatie)
        fVlaggen = BeleggingPasStartsituatieToe(View(), Situatie());
    OnttrekkingGewijzigd();
}

bool MaxNavPageControllerT::controles()
{
    MaxNavViewPlaneT &p = View();
    const BeleggingInvoerT invoer = Invoer();
    // First group: items 1 to 4 end all checks.
    if (const auto fout = BeleggingControleerStartInvoer(invoer)) {
        ToonFout(*fout);
        return false;
    }
    // Item 5 fails the checks but lets the second group run.
    bool goed = true;
    if (const auto fout = BeleggingControleerRekenInvoer(invoer, 8)) {
        ToonFout(*fout);
        goed = false;
    }
    // Second group: each ends the checks.
    const auto fout = [this](const QString &aTekst, SimpleDataControlAdapterT *anAdapter) {
        ShowError(aTekst, anAdapter);
        return false;
    };
    const double periodiek = maxNavBedrag(*p.edtPeriodiekeInleg);
    const double onttrekking = maxNavBedrag(*p.edtonttrekking);
    if (Situatie() != 28 && maxNavBedrag(*p.edtEenmaligeInleg) < kMaxNavMinimaalEenmalig)
        return fout(QStringLiteral("De minimale eenmalige storting is ")
                        + FormatBedragKaal(kMaxNavMinimaalEenmalig, true) + QStringLiteral("."),
                    p.edtEenmaligeInleg);
    if (!p.edtPeriodiekeInleg->IsReadOnly() && periodiek > 0 && periodiek < kMaxNavMinimaalPeriodiek)
        return fout(maxNavMinimum("storting"), p.edtPeriodiekeInleg);
    if (onttrekking > 0 && onttrekking < kMaxNavMinimaalPeriodiek)
        return fout(maxNavMinimum("onttrekking"), p.edtonttrekking);
    if (periodiek > 0 && p.cmbxTermijn->IsEmpty())
        return fout(QStringLiteral("Het termijn van de periodieke storting moet gegeven worden."), p.cmbxTermijn);
    if (onttrekking > 0 && p.cmbxTermijnOnttrekking->IsEmpty())
        return fout(QStringLiteral("Het termijn van de periodieke onttrekking moet gegeven worden."),
                    p.cmbxTermijnOnttrekking);
    if (p.edtRendement->IsEmpty())
        return fout(QStringLiteral("Het maximale rendement moet ingevuld zijn."), p.edtRendement);
    return goed;
}

bool MaxNavPageControllerT::Bereken()
{
    fMislukt = false;
    if (!fRekening)
        return false;
    if (!controles()) {
        fMislukt = true;
        return false;
    }
    fMislukt = !RekenUit(std::nullopt, true);
    return !fMislukt;
}

bool MaxNavPageControllerT::Validate()
{
    if (!BeleggingAanbiederPageControllerT::Validate())
        return false;
    return Bereken();
}

// --- process ------------------------------------------------------------------------

MaxNavProcessControllerT::MaxNavProcessControllerT()
{
    fVragenlijst = static_cast<BeleggingProfielGeneriekProcessControllerT *>(
        AddChild(std::make_unique<BeleggingProfielGeneriekProcessControllerT>()));
    fPagina = static_cast<MaxNavPageControllerT *>(AddChild(std::make_unique<MaxNavPageControllerT>()));
}

MaxNavProcessControllerT::~MaxNavProcessControllerT() = default;

void MaxNavProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                                       HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fRekening = aRekening;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
}

void MaxNavProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->SetData(QStringLiteral("MAXNAV"), fRekening);
    else if (aChild.page() == fPagina)
        fPagina->SetData(fRekening, fBerekening, fHuidigeSituatie);
}

void MaxNavProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->ClearData(fRekening);
    else if (aChild.page() == fPagina)
        fPagina->StoreData();
}
