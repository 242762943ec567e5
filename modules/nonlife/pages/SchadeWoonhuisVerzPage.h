#pragma once

// Page SC.1: the separately priced insurer's home insurance and its premium.
// The rebuild value comes from the rebuild-value meter when it was used
// (then it cannot be edited); the premium is recomputed at every change that
// prices and stored as shown. Above € 450.000 the insurer does not accept the
// home, and a single premium needs the covers' start dates within three years.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

class TfrmSchadeWoonhuisVerz : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeWoonhuisVerz(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class SchadeWoonhuisVerzViewPlaneT : public ViewPlaneT
{
public:
    SchadeWoonhuisVerzViewPlaneT();
    TfrmSchadeWoonhuisVerz &Form() const { return *fForm; }

    FloatControlAdapterT *edtHerbouwWaarde;
    DateTimeControlAdapterT *dtpVerzIngangsdatum;
    TypeVerzekeringSoortControlAdapterT *cboTypeVerzekering;
    StatusRuitenSoortControlAdapterT *cboStatusRuiten;
    BooleanControlAdapterT *chkAanvullendeDekking;
    GebruikWoonhuisSoortControlAdapterT *cboGebruikWoonhuis;
    BooleanControlAdapterT *chkAppartement;
    StringControlAdapterT *edtAppartementOverigeNr;
    OnderhoudWoonhuisSoortControlAdapterT *cboOnderhoudWoonhuis;
    BooleanControlAdapterT *chkMateriaalWanden;
    StringControlAdapterT *edtMateriaalWandenAnders;
    BooleanControlAdapterT *chkBetonnenVloer;
    BooleanControlAdapterT *chkFunderingMeeverzekeren;
    FloatControlAdapterT *edtKorting;
    FloatControlAdapterT *edtBedrag;

private:
    TfrmSchadeWoonhuisVerz *fForm;
};

class SchadeWoonhuisVerzPageControllerT : public SchadePaginaBasisT<SchadeWoonhuisVerzViewPlaneT>
{
public:
    SchadeWoonhuisVerzPageControllerT();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // Prices the page's values: discount and premium shown.
    void recalculate();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;
    // The meter's rebuild value becomes the cover's when the meter was used.
    void voorLaden(SchadeDataT &aSchade) override;
    void naBewaren(SchadeDataT &aSchade) override;

private:
    void initPage();
    bool isKoopsom() const;
    bool metMeter() const;
    bool bovenLimiet();
};

namespace SchadeWoonhuisTeksten {
inline const QString kTitelKoopsom = QStringLiteral("Woonhuisverzekering (koopsom)");
inline const QString kTitelPremie = QStringLiteral("Woonhuisverzekering (premie)");
inline const QString kHerbouwwaardeNul = QStringLiteral("De herbouwwaarde moet groter zijn dan € 0,-");
inline const QString kDrieJaar = QStringLiteral(
    "De ingangsdatums van de verschillende verzekeringen\r\nmogen maximaal 3 jaar uit elkaar liggen");
inline const QString kToekomst = QStringLiteral("De ingangsdatum van de verzekering moet in de toekomst liggen");
} // namespace SchadeWoonhuisTeksten
