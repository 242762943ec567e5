#include "modules/funeral/UitvaartStartPage.h"

#include "model/ModelUitvaart.h"
#include "pages/persons/PersoonAdapters.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

using uitvaart_pagina::kJa;
using uitvaart_pagina::kNee;

TRadioGroup *vraag(const char *aNaam, const QString &aTekst, QWidget *aParent, QVBoxLayout &aStack)
{
    auto *groep = new TRadioGroup(aParent);
    groep->setObjectName(QString::fromLatin1(aNaam));
    groep->setTitle(aTekst);
    aStack.addWidget(groep);
    return groep;
}

void laad(JaNeeFieldT &aVeld, JaNeeControlAdapterT &anAdapter)
{
    if (aVeld.isNull() || int(aVeld.getValue()) == 0)
        aVeld.setValue(kNee);
    anAdapter.setValue(aVeld.getValue());
}

} // namespace

// ---- form ------------------------------------------------------------------------------------

TfrmStartUitvaart::TfrmStartUitvaart(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmStartUitvaart"));
    auto *stack = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stack)
        stack = new QVBoxLayout(referentiePanel());
    auto *kader = new QGroupBox(QStringLiteral("Yarden Persoonlijke Gezondheidsmeter"), referentiePanel());
    kader->setObjectName(QStringLiteral("grpGezondheidsmeter"));
    auto *binnen = new QVBoxLayout(kader);
    binnen->addWidget(new QLabel(QStringLiteral("Beantwoord de onderstaande vragen om te bepalen of de Yarden "
                                                "Uitvaartverzekering geschikt is."),
                                 kader));
    binnen->addWidget(new QLabel(QStringLiteral("Bij een specialistische behandeling volgen twee aanvullende "
                                                "vragen."),
                                 kader));
    rgSpecialist = vraag("rgSpecialist", QStringLiteral("Bent u onder behandeling van een specialist?"), kader, *binnen);
    rgKanker = vraag("rgKanker", QStringLiteral("Bent u onder behandeling voor kanker?"), kader, *binnen);
    rgHartaanval = vraag("rgHartaanval", QStringLiteral("Heeft u in de afgelopen 12 maanden een hartaanval gehad?"),
                         kader, *binnen);
    stack->addWidget(kader);
    stack->addStretch(1);
}

// ---- view ------------------------------------------------------------------------------------

UitvaartStartViewPlaneT::UitvaartStartViewPlaneT() : ViewPlaneT(new TfrmStartUitvaart, true, QStringLiteral("UV.3"))
{
    fForm = static_cast<TfrmStartUitvaart *>(ViewPlaneT::Form());
    const auto janee = [this](TRadioGroup *aGroep) {
        auto *adapter =
            AddControl(EnumerationControlAdapterDecoratorT::make<JaNeeControlAdapterT>(aGroep, nullptr, nullptr));
        // Ja and Nee side by side, without the empty choice.
        adapter->setAllowedValues(ValueSetT{kJa, kNee});
        return adapter;
    };
    Specialist = janee(fForm->rgSpecialist);
    Kanker = janee(fForm->rgKanker);
    Hartaanval = janee(fForm->rgHartaanval);
    Kanker->SetEnabled(false);
    Hartaanval->SetEnabled(false);
}

// ---- page ------------------------------------------------------------------------------------

std::unique_ptr<WizardPageViewT> UitvaartStartPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<UitvaartStartViewPlaneT>());
}

void UitvaartStartPageControllerT::SetData(UitvaartVerzekeringDataT &aPolis)
{
    bindPolis(aPolis);
    UitvaartDataT &berekening = aPolis.UitvaartCalculator.getUitvaart();
    UitvaartStartViewPlaneT &plane = Plane();
    laad(berekening.Specialist, *plane.Specialist);
    laad(berekening.Kanker, *plane.Kanker);
    laad(berekening.Hartaanval, *plane.Hartaanval);
    volgSpecialist();
}

void UitvaartStartPageControllerT::StoreData()
{
    if (!fPolis)
        return;
    UitvaartDataT &berekening = fPolis->UitvaartCalculator.getUitvaart();
    UitvaartStartViewPlaneT &plane = Plane();
    berekening.Specialist.setValue(plane.Specialist->getValue());
    berekening.Kanker.setValue(plane.Kanker->getValue());
    berekening.Hartaanval.setValue(plane.Hartaanval->getValue());
    SetModified(false);
}

void UitvaartStartPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    // The description stays as the form gives it.
    toonKop(false);
}

void UitvaartStartPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (anAdapter == Plane().Specialist)
        volgSpecialist();
}

void UitvaartStartPageControllerT::volgSpecialist()
{
    UitvaartStartViewPlaneT &plane = Plane();
    const bool ja = !plane.Specialist->IsEmpty() && plane.Specialist->getValue() == kJa;
    plane.Kanker->SetEnabled(ja);
    plane.Hartaanval->SetEnabled(ja);
}
