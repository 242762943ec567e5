#include "pages/products/investment/EigenRekeningPagina.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBeleggingsrekening.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

std::optional<double> eigenRekeningOptioneel(const FloatControlAdapterT *anAdapter)
{
    return anAdapter->IsEmpty() ? std::nullopt : std::optional<double>(anAdapter->GetValue());
}

std::optional<int> eigenRekeningKeuze(const EnumerationControlAdapterT *anAdapter)
{
    return anAdapter->IsEmpty() ? std::nullopt : std::optional<int>(anAdapter->GetValue());
}

void eigenRekeningZet(FloatControlAdapterT *anAdapter, const std::optional<double> &aWaarde)
{
    if (aWaarde)
        anAdapter->SetValue(*aWaarde);
    else
        anAdapter->Clear();
}

void eigenRekeningVolg(FloatControlAdapterT *aBedrag, EnumerationControlAdapterT *aTermijn)
{
    const bool gevuld = !aBedrag->IsEmpty() && aBedrag->GetValue() != 0;
    aTermijn->SetEnabled(gevuld);
    aTermijn->SetRequired(gevuld);
}

} // namespace

PageRowSpecT EigenRekeningRij(const char *aCaption, PageControlKindT aSoort, const char *aNaam, const char *anEenheid)
{
    return {QString::fromUtf8(aCaption), {aSoort, QLatin1String(aNaam)}, {}, QString::fromUtf8(anEenheid), {}};
}

PageRowSpecT EigenRekeningBedragRij(const char *aCaption, const char *aNaam, int aDecimalen)
{
    PageControlSpecT c{PageControlKindT::Amount, QLatin1String(aNaam)};
    c.decimals = aDecimalen;
    return {QString::fromUtf8(aCaption), c, {}, {}, {}};
}

FloatControlAdapterT *EigenRekeningAdaptersT::getal(const char *aNaam, bool aDecimalen) const
{
    FloatControlAdapterT *a = fView.AddFloat(fControls.find(QLatin1String(aNaam)), fControls.label(QLatin1String(aNaam)));
    a->SetShowDecimals(aDecimalen);
    return a;
}

EnumerationControlAdapterT *EigenRekeningAdaptersT::termijn(const char *aNaam) const
{
    return fView.AddControl(EnumerationControlAdapterDecoratorT::make<TermijnControlAdapterT>(
        fControls.find(QLatin1String(aNaam)), fControls.label(QLatin1String(aNaam)), nullptr));
}

void TransferEigenRekeningStortingen(BeleggingsrekeningDataT &aRekening, const EigenRekeningStortingenT &c,
                                     bool aLaden)
{
    StortingInvoerT invoer;
    if (aLaden) {
        aRekening.verwerkMutaties(true, invoer);
        eigenRekeningZet(c.eenmalig, invoer.Aanvangsstorting);
        eigenRekeningZet(c.periodiek, invoer.PeriodiekeStorting);
        eigenRekeningZet(c.onttrekking, invoer.PeriodiekeOnttrekking);
        if (invoer.OnttrekkingTermijn)
            c.onttrekkingTermijn->SetValue(*invoer.OnttrekkingTermijn);
        else
            c.onttrekkingTermijn->Clear();
        return;
    }
    invoer.Aanvangsstorting = eigenRekeningOptioneel(c.eenmalig);
    invoer.PeriodiekeStorting = eigenRekeningOptioneel(c.periodiek);
    invoer.StortingTermijn = eigenRekeningKeuze(c.termijn);
    // A periodic deposit of 0 without a term is none: stored without a term
    // it would read as a second initial deposit.
    if (!invoer.StortingTermijn && invoer.PeriodiekeStorting.value_or(0) == 0)
        invoer.PeriodiekeStorting.reset();
    invoer.PeriodiekeOnttrekking = eigenRekeningOptioneel(c.onttrekking);
    invoer.OnttrekkingTermijn = eigenRekeningKeuze(c.onttrekkingTermijn);
    aRekening.verwerkMutaties(false, invoer);
}

void VolgEigenRekeningTermijnen(const EigenRekeningStortingenT &c)
{
    eigenRekeningVolg(c.periodiek, c.termijn);
    eigenRekeningVolg(c.onttrekking, c.onttrekkingTermijn);
}

double EigenRekeningBedrag(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
}

void VulEigenRekeningJaaroverzicht(QTableWidget &t, int aJaren, const EigenRekeningJaarCijfersT *aCijfers)
{
    t.clear();
    t.setColumnCount(4);
    t.setColumnWidth(0, 48);
    int jaren = -1;
    if (aCijfers) {
        const std::size_t n = std::min({aCijfers->kapitaal.size(), aCijfers->uitbetalingen.size(),
                                        aCijfers->onttrekkingen.size(), aCijfers->stortingen.size()});
        jaren = std::min(aJaren, int(n) - 1);
    }
    t.setRowCount(std::max(jaren, -1) + 2);
    const QString koppen[] = {QStringLiteral("Jaar"), QStringLiteral("Kapitaal [€]"),
                              QStringLiteral("Uitbetaald [€]"), QStringLiteral("Te betalen[€]")};
    for (int k = 0; k < 4; ++k)
        t.setItem(0, k, new QTableWidgetItem(koppen[k]));
    for (int jaar = 0; jaar <= jaren; ++jaar) {
        const auto i = std::size_t(jaar);
        const QString cellen[] = {
            QString::number(jaar), FormatBedragKaal(aCijfers->kapitaal[i], false),
            FormatBedragKaal(aCijfers->uitbetalingen[i] + aCijfers->onttrekkingen[i], false),
            FormatBedragKaal(aCijfers->stortingen[i], false)};
        for (int k = 0; k < 4; ++k)
            t.setItem(jaar + 1, k, new QTableWidgetItem(cellen[k]));
    }
}

QTableWidget *MaakEigenRekeningJaaroverzicht(TbaseForm &aForm)
{
    auto *overzicht = new QGroupBox(QStringLiteral("Overzicht per jaar"), aForm.referentiePanel());
    overzicht->setObjectName(QStringLiteral("grpWaardeoverzicht"));
    auto *kolom = new QVBoxLayout(overzicht);
    auto *tabel = new QTableWidget(overzicht);
    tabel->setObjectName(QStringLiteral("strgdWaardeoverzicht"));
    tabel->horizontalHeader()->setVisible(false);
    tabel->verticalHeader()->setVisible(false);
    tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel->verticalHeader()->setDefaultSectionSize(22);
    tabel->setMinimumSize(360, 420);
    kolom->addWidget(tabel, 1);
    aForm.PlaatsNaastGroepen(overzicht, 1, Qt::AlignTop);
    return tabel;
}

QPushButton *MaakEigenRekeningRekenknop(QGroupBox &aGroep)
{
    auto *knop = new QPushButton(QStringLiteral("Bereken"), &aGroep);
    knop->setObjectName(QStringLiteral("btnBereken"));
    if (auto *grid = qobject_cast<QGridLayout *>(aGroep.layout()))
        grid->addWidget(knop, grid->rowCount(), 1, Qt::AlignLeft);
    return knop;
}
