#pragma once

// Page SC.5, "Inboedelwaardemeter": five questions about the household whose
// points (the insurers' association's meter) give the contents value, stored
// on leaving for the contents cover. The meter serves owner-occupied homes,
// so the tenant's interest is fixed at "Koopwoning".

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

class TfrmSchadeInbWaardeMeter : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeInbWaardeMeter(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class SchadeInbWaardeMeterViewPlaneT : public ViewPlaneT
{
public:
    SchadeInbWaardeMeterViewPlaneT();
    TfrmSchadeInbWaardeMeter &Form() const { return *fForm; }

    InbWaardeMeterHuishoudenSoortControlAdapterT *cboHuishouden;
    InbWaardeMeterLeeftijdSoortControlAdapterT *cboLeeftijd;
    InbWaardeMeterInkomenSoortControlAdapterT *cboInkomen;
    InbWaardeMeterWozSoortControlAdapterT *cboWoz;
    InbWaardeMeterHuurdersBelangSoortControlAdapterT *cboHuurdersBelang;

private:
    TfrmSchadeInbWaardeMeter *fForm;
};

class SchadeInbWaardeMeterPageControllerT : public SchadePaginaBasisT<SchadeInbWaardeMeterViewPlaneT>
{
public:
    SchadeInbWaardeMeterPageControllerT();

    void Activate() override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;
    void naLaden(SchadeDataT &aSchade) override;
    // The contents value of the stored answers.
    void naBewaren(SchadeDataT &aSchade) override;
};

namespace SchadeInbMeterTeksten {
inline const QString kTitel = QStringLiteral("Inboedelwaardemeter");
inline const QString kToelichting = QStringLiteral(
    "De inboedelwaardemeter van het Verbond van Verzekeraars schat de waarde van uw inboedel aan de hand van vijf "
    "vragen over uw huishouden. Elk antwoord levert punten op; de inboedelwaarde is het aantal punten maal € 1.140,-.");
} // namespace SchadeInbMeterTeksten
