#pragma once

// Page SC.10, "Onderpand gegevens": the insured property (address and
// postcode, building year, WOZ value, new build, kind of dwelling with its
// owners' association) and the account the premium is collected from. Every
// premium of the module is rated by this postcode, so the page accepts only
// a postcode the zone table knows.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"

class TfrmSchadeAlgemeen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeAlgemeen(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class SchadeAlgemeenViewPlaneT : public ViewPlaneT
{
public:
    SchadeAlgemeenViewPlaneT();
    TfrmSchadeAlgemeen &Form() const { return *fForm; }

    StringControlAdapterT *edtStraatnaam;
    StringControlAdapterT *edtHuisnummer;
    StringControlAdapterT *edtHuisnummerToevoeging;
    StringControlAdapterT *edtPlaats;
    StringControlAdapterT *edtPostcode;
    IntegerControlAdapterT *edtBouwJaarHuis;
    FloatControlAdapterT *edtWOZwaarde;
    BooleanControlAdapterT *chckbxNieuwbouw;
    SoortWoningControlAdapterT *cmbxSoortWoning;
    BooleanControlAdapterT *chkGeenVVE;
    StringControlAdapterT *edtGiroBankNr;

private:
    TfrmSchadeAlgemeen *fForm;
};

class SchadeAlgemeenPageControllerT : public SchadePaginaBasisT<SchadeAlgemeenViewPlaneT>
{
public:
    SchadeAlgemeenPageControllerT();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;

private:
    // The postcode written back as the calculators read it, with street and
    // town from the postcode table when it knows the postcode.
    void werkPostcodeBij();
    void volgSoortWoning();

    // The postcode last looked up in the postcode table.
    QString fOpgezocht;
};

namespace SchadeAlgemeenTeksten {
inline const QString kTitel = QStringLiteral("Onderpand gegevens");
inline const QString kBouwjaar1800 = QStringLiteral("Bouwjaar van het woonhuis kan niet voor het jaar 1800 liggen");
inline const QString kNieuwbouwVerleden =
    QStringLiteral("Het bouwjaar van een nieuwbouwwoning kan niet in het verleden liggen");
inline const QString kPostcodeOnjuist = QStringLiteral("De postcode is onjuist");
inline const QString kRekeningOnjuist = QStringLiteral("Bankrekeningnummer is onjuist");
inline const QString kRekeningNaam = QStringLiteral("Bank / Gironummer");
} // namespace SchadeAlgemeenTeksten
