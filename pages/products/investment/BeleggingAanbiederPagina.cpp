#include "pages/products/investment/BeleggingAanbiederPagina.h"

#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/EigenRekeningPagina.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/Navigator.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

std::optional<double> aanbiederBedrag(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? std::nullopt : std::optional<double>(anAdapter.GetValue());
}

std::optional<int> aanbiederKeuze(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? std::nullopt : std::optional<int>(anAdapter.GetValue());
}

} // namespace

QWidget *BeleggingVoegRijToe(TFrmBeleggingRekeningBasic &aForm, const char *aGroep, const QString &aCaption,
                             const PageControlSpecT &aSpec, const QString &anEenheid)
{
    QGroupBox *groep = aForm.Controls().group(QLatin1String(aGroep));
    auto *grid = qobject_cast<QGridLayout *>(groep->layout());
    const int rij = grid->rowCount();
    auto *label = new QLabel(aCaption, groep);
    label->setObjectName(QStringLiteral("lbl") + aSpec.name);
    QWidget *control = PageFormBuilderT::MakeControl(aSpec, groep);
    control->setObjectName(aSpec.name);
    grid->addWidget(label, rij, 0);
    grid->addWidget(control, rij, 1);
    if (!anEenheid.isEmpty())
        grid->addWidget(new QLabel(anEenheid, groep), rij, 2, Qt::AlignLeft);
    return control;
}

QLabel *BeleggingRijLabel(TFrmBeleggingRekeningBasic &aForm, const QString &aNaam)
{
    return aForm.findChild<QLabel *>(QStringLiteral("lbl") + aNaam);
}

BeleggingAanbiederPageControllerT::BeleggingAanbiederPageControllerT(QString aTitel, QString aBeschrijving)
    : PlanePageControllerT(std::move(aTitel), std::move(aBeschrijving))
{
}

BeleggingAanbiederPageControllerT::~BeleggingAanbiederPageControllerT() = default;

void BeleggingAanbiederPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    Plane().btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
}

void BeleggingAanbiederPageControllerT::Bind(BeleggingsrekeningDataT *aRekening,
                                             HypotheekBerekeningItemDataT *aBerekening,
                                             HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel)
{
    fRekening = aRekening;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fLeningdeel = aLeningdeel;
    fMislukt = false;
    GetView();
    TransferData(true);
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(fRekening, false);
}

void BeleggingAanbiederPageControllerT::StoreData()
{
    if (!fRekening || !HasView())
        return;
    TransferData(false);
    SetModified(false);
}

void BeleggingAanbiederPageControllerT::TransferData(bool aLaden)
{
    if (!fRekening)
        return;
    BeleggingsrekeningDataT &r = *fRekening;
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    // The providers' accounts grow by their return alone, from the
    // calculation's start.
    if (fBerekening)
        r.IngangsDatum.setValue(fBerekening->getIngangsdatum());
    r.Dividend.setValue(0.0);
    r.Rente.setValue(0.0);
    r.StockDividend.setValue(0.0);
    const auto richting = std::uint8_t(aLaden ? 1 : 0);
    TransferAdapterValue(*p.edtLooptijd, r.Looptijd, richting);
    TransferAdapterValue(*p.edtRendement, r.Koerswinst, richting);
    TransferAdapterValue(*p.edtEindkapitaal, r.Einddoel, richting);
    TransferAdapterValue(*p.cmbxTermijn, r.StortingTermijn, richting);

    TransferEigenRekeningStortingen(
        r, {p.edtEenmaligeInleg, p.edtPeriodiekeInleg, p.cmbxTermijn, p.edtonttrekking, p.cmbxTermijnOnttrekking},
        aLaden);
}

int BeleggingAanbiederPageControllerT::Situatie()
{
    const EnumerationControlAdapterT &c = *Plane().cmbUitgangssituatie;
    return c.IsEmpty() ? 0 : c.GetValue();
}

BeleggingInvoerT BeleggingAanbiederPageControllerT::Invoer()
{
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    BeleggingInvoerT i;
    i.product = fRekening ? fRekening->Product.getValue() : QString();
    i.situatie = aanbiederKeuze(*p.cmbUitgangssituatie);
    i.eenmalig = aanbiederBedrag(*p.edtEenmaligeInleg);
    i.periodiek = aanbiederBedrag(*p.edtPeriodiekeInleg);
    i.termijn = aanbiederKeuze(*p.cmbxTermijn);
    i.onttrekking = aanbiederBedrag(*p.edtonttrekking);
    i.onttrekkingTermijn = aanbiederKeuze(*p.cmbxTermijnOnttrekking);
    if (!p.edtLooptijd->IsEmpty())
        i.looptijd = p.edtLooptijd->GetValue();
    i.doel = aanbiederBedrag(*p.edtEindkapitaal);
    i.rendement = aanbiederBedrag(*p.edtRendement);
    i.aankoopkosten = aanbiederBedrag(*p.edtAankoopKosten);
    i.verkoopkosten = aanbiederBedrag(*p.edtVerkoopKosten);
    i.beheerskosten = aanbiederBedrag(*p.edtBeheersKosten);
    i.profielIngevuld = !p.cmbxBeleggingProfiel->IsEmpty() && p.cmbxBeleggingProfiel->GetValue() != 0;
    if (fLeningdeel) {
        i.leningBedrag = fLeningdeel->getBedrag();
        i.leningMaanden = fLeningdeel->Looptijd.getValue() * 12 + fLeningdeel->LooptijdInMnd.getValue();
    }
    return i;
}

void BeleggingAanbiederPageControllerT::ToonFout(const BeleggingBevindingT &aFout)
{
    ShowError(aFout.tekst, Plane().Veld(aFout.veld));
}

void BeleggingAanbiederPageControllerT::OnttrekkingGewijzigd()
{
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    const bool onttrekking = !p.edtonttrekking->IsEmpty() && p.edtonttrekking->GetValue() != 0;
    p.cmbxTermijnOnttrekking->SetEnabled(onttrekking);
    p.cmbxTermijnOnttrekking->SetRequired(onttrekking);
}

void BeleggingAanbiederPageControllerT::ZetTabel(const QStringList &someKoppen)
{
    fKoppen = someKoppen;
    QTableWidget &t = *Plane().getForm().strgdWaardeoverzicht;
    const int jaren = Plane().edtLooptijd->IsEmpty() ? 0 : std::clamp(Plane().edtLooptijd->GetValue(), 0, 99);
    t.clear();
    t.setColumnCount(int(fKoppen.size()) + 1);
    t.setRowCount(jaren + 2);
    t.setColumnWidth(0, 48);
    for (int k = 0; k < fKoppen.size(); ++k)
        t.setItem(0, k + 1, new QTableWidgetItem(fKoppen[k]));
}

void BeleggingAanbiederPageControllerT::vulTabel(const BeleggingRekeningBasicCalculatorT &aCalculator,
                                                 bool aMetOnttrekkingen)
{
    QTableWidget &t = *Plane().getForm().strgdWaardeoverzicht;
    const int jaren = std::clamp(fRekening->Looptijd.getValue(), 0, 99);
    t.setRowCount(jaren + 2);
    for (int jaar = 0; jaar <= jaren; ++jaar) {
        const auto k = size_t(jaar);
        QStringList cellen{QString::number(jaar), FormatBedragKaal(aCalculator.getKapitaal()[k], false)};
        if (aMetOnttrekkingen)
            cellen << FormatBedragKaal(aCalculator.getOnttrekkingen()[k], false);
        cellen << FormatBedragKaal(aCalculator.getStortingen()[k], false);
        for (int c = 0; c < cellen.size(); ++c)
            t.setItem(jaar + 1, c, new QTableWidgetItem(cellen[c]));
    }
}

bool BeleggingAanbiederPageControllerT::RekenUit(std::optional<double> aVastDoel, bool aMetOnttrekkingen)
{
    BeleggingRekeningBasicViewPlaneT &p = Plane();
    TransferData(false);
    BeleggingRekeningBasicCalculatorT calculator(*fRekening);
    calculator.bereken(Situatie());
    bool gelukt = calculator.getMessage().isEmpty();
    if (!gelukt)
        ShowErrorText(calculator.getMessage());
    QTableWidget &t = *p.getForm().strgdWaardeoverzicht;
    const int jaren = std::clamp(fRekening->Looptijd.getValue(), 0, 99);
    if (calculator.getKapitaal()[size_t(jaren)] >= 0) {
        p.edtEindkapitaal->SetValue(aVastDoel.value_or(calculator.getEndCapital()));
        p.edtEenmaligeInleg->SetValue(calculator.getEersteStorting());
        p.edtPeriodiekeInleg->SetValue(calculator.getPeriodiekeStorting());
        TransferData(false);
        vulTabel(calculator, aMetOnttrekkingen);
    } else {
        ShowError(belegging_basic::kNegatief, p.edtPeriodiekeInleg);
        p.edtEindkapitaal->SetValue(0);
        t.setRowCount(1);
        gelukt = false;
    }
    return gelukt;
}
