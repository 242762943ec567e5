#include "modules/funeral/UitvaartKostenPagina.h"

#include "model/ModelUitvaart.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/UitvaartKostenControlAdapters.h"
#include "ui/controls/DravelinControls.h"
#include "ui/view/ViewFramework.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

using K = UitvaartKeuzeT;

// Label column, control column, then the second pair.
constexpr int kKolommenPerPaar = 2;

} // namespace

UitvaartKeuzeRasterT::UitvaartKeuzeRasterT(QWidget &aOuder, const std::vector<UitvaartKeuzeT> &someKeuzes)
    : fGrid(new QGridLayout), fKeuzes(someKeuzes)
{
    fGrid->setHorizontalSpacing(8);
    fGrid->setVerticalSpacing(3);
    for (K keuze : fKeuzes) {
        const UitvaartKeuzeRijT &rij = UitvaartKeuzeRij(keuze);
        auto *label = new QLabel(QString::fromUtf8(rij.label), &aOuder);
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(rij.naam));
        QWidget *control = nullptr;
        if (rij.lijst) {
            auto *combo = new QComboBox(&aOuder);
            combo->setObjectName(QStringLiteral("cmb") + QString::fromLatin1(rij.naam));
            combo->setMinimumWidth(230);
            control = combo;
        } else {
            auto *getal = new TNumericEditEx(&aOuder);
            getal->setObjectName(QStringLiteral("edt") + QString::fromLatin1(rij.naam));
            getal->setDecimals(0);
            getal->setDigits(2);
            getal->setMaximumWidth(60);
            control = getal;
        }
        fLabels[size_t(keuze)] = label;
        fControls[size_t(keuze)] = control;
    }
    fGrid->setColumnMinimumWidth(kKolommenPerPaar, 24);
    fGrid->setColumnStretch(2 * kKolommenPerPaar + 1, 1);
}

void UitvaartKeuzeRasterT::plaats(const std::vector<UitvaartKeuzeT> &aVolgorde)
{
    for (K keuze : fKeuzes) {
        fGrid->removeWidget(label(keuze));
        fGrid->removeWidget(control(keuze));
    }
    for (int n = 0; n < int(aVolgorde.size()); ++n) {
        const UitvaartRasterPlekT plek = UitvaartRasterPlek(n);
        // The second pair stands one empty column to the right.
        const int kolom = plek.kolom * (kKolommenPerPaar + 1);
        fGrid->addWidget(label(aVolgorde[size_t(n)]), plek.rij, kolom);
        fGrid->addWidget(control(aVolgorde[size_t(n)]), plek.rij, kolom + 1, Qt::AlignLeft);
    }
}

void UitvaartKeuzeAdaptersT::maak(ViewPlaneT &aPlane, const UitvaartKeuzeRasterT &aRaster)
{
    fKeuzes = aRaster.keuzes();
    for (K keuze : fKeuzes) {
        const UitvaartKeuzeRijT &rij = UitvaartKeuzeRij(keuze);
        QWidget *control = aRaster.control(keuze);
        QWidget *label = aRaster.label(keuze);
        SimpleDataControlAdapterT *adapter = nullptr;
        if (!rij.lijst)
            adapter = aPlane.AddInteger(control, label);
        else if (keuze == K::AantalPersonen)
            adapter = aPlane.AddControl(
                EnumerationControlAdapterDecoratorT::make<AantalPersonenControlAdapterT>(control, label, nullptr));
        else
            // Every other list through the decorator bound to its price list.
            adapter = aPlane.AddControl(std::make_unique<EnumerationControlAdapterDecoratorT>(
                EnumerationControlAdapterT::make(control, nullptr, nullptr), *rij.lijst(),
                CaptionControlAdapterT::make(label, nullptr)));
        adapter->Name = QString::fromLatin1(rij.naam);
        fAdapters[size_t(keuze)] = adapter;
    }
}

bool UitvaartKeuzeAdaptersT::bevat(const ControlAdapterT *anAdapter) const
{
    for (K keuze : fKeuzes)
        if ((*this)[keuze] == anAdapter)
            return true;
    return false;
}

int UitvaartKeuzeAdaptersT::waarde(UitvaartKeuzeT aKeuze) const
{
    SimpleDataControlAdapterT *adapter = (*this)[aKeuze];
    if (!adapter || adapter->IsEmpty())
        return 0;
    if (auto *lijst = dynamic_cast<EnumerationControlAdapterT *>(adapter))
        return lijst->GetValue();
    if (auto *getal = dynamic_cast<IntegerControlAdapterT *>(adapter))
        return getal->GetValue();
    return 0;
}

void UitvaartKeuzeAdaptersT::zet(UitvaartKeuzeT aKeuze, int aWaarde)
{
    SimpleDataControlAdapterT *adapter = (*this)[aKeuze];
    if (auto *lijst = dynamic_cast<EnumerationControlAdapterT *>(adapter))
        lijst->SetValue(aWaarde);
    else if (auto *getal = dynamic_cast<IntegerControlAdapterT *>(adapter))
        getal->SetValue(aWaarde);
}

void UitvaartKeuzeAdaptersT::zicht(UitvaartKeuzeT aKeuze, UitvaartZichtT aZicht)
{
    SimpleDataControlAdapterT *adapter = (*this)[aKeuze];
    adapter->SetVisible(aZicht.getoond);
    adapter->SetEnabled(aZicht.actief);
}

void UitvaartKeuzeAdaptersT::laad(UitvaartDataT &aBerekening) const
{
    for (K keuze : fKeuzes)
        TransferAdapterValue(*(*this)[keuze], UitvaartKeuzeRij(keuze).veld(aBerekening),
                             TransferDirectionT::FieldToControl);
}

void UitvaartKeuzeAdaptersT::bewaar(UitvaartDataT &aBerekening) const
{
    for (K keuze : fKeuzes)
        TransferAdapterValue(*(*this)[keuze], UitvaartKeuzeRij(keuze).veld(aBerekening),
                             TransferDirectionT::ControlToField);
}

UitvaartDataT &UitvaartKostenPaginaT::berekening() const
{
    return fPolis->UitvaartCalculator.getUitvaart();
}
