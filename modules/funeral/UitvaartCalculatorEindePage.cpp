#include "modules/funeral/UitvaartCalculatorEindePage.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelUitvaart.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmUitvaartCalculatorEinde::TfrmUitvaartCalculatorEinde(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmUitvaartCalculatorEinde"));
    QWidget *p = referentiePanel();
    auto *stack = qobject_cast<QVBoxLayout *>(p->layout());
    if (!stack)
        stack = new QVBoxLayout(p);
    auto *regel = new QHBoxLayout;
    regel->addWidget(new QLabel(QStringLiteral("De totale kosten van de aangegeven uitvaart bedragen"), p));
    Label7 = new QLabel(p);
    Label7->setObjectName(QStringLiteral("Label7"));
    regel->addWidget(Label7);
    regel->addStretch(1);
    stack->addLayout(regel);
    stack->addWidget(new QLabel(QStringLiteral("Dit bedrag wordt na het sluiten van dit scherm overgenomen in uw "
                                               "overzicht Dekking per Persoon."),
                                p));
    stack->addStretch(1);
}

UitvaartCalculatorEindeViewPlaneT::UitvaartCalculatorEindeViewPlaneT()
    : ViewPlaneT(new TfrmUitvaartCalculatorEinde, true, QStringLiteral("UV.96"))
{
    fForm = static_cast<TfrmUitvaartCalculatorEinde *>(ViewPlaneT::Form());
}

std::unique_ptr<WizardPageViewT> UitvaartCalculatorEindePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<UitvaartCalculatorEindeViewPlaneT>());
}

void UitvaartCalculatorEindePageControllerT::SetData(UitvaartVerzekeringDataT &aPolis)
{
    bindPolis(aPolis);
    Plane().Form().Label7->setText(
        FormatBedragKaal(aPolis.UitvaartCalculator.getUitvaart().Grafkosten.getValue(), true));
}

void UitvaartCalculatorEindePageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    toonKop();
}
