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

#include <memory>

class PostcodeMeldingRegelT;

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
    ~SchadeAlgemeenViewPlaneT() override;
    TfrmSchadeAlgemeen &Form() const { return *fForm; }
    // The line under the postcode in which the look-up speaks.
    PostcodeMeldingRegelT &PostcodeMelding() const { return *fPostcodeMelding; }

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
    std::unique_ptr<PostcodeMeldingRegelT> fPostcodeMelding;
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
    // An empty account takes the client's IBAN of the dossier.
    void naLaden(SchadeDataT &aSchade) override;

private:
    // The postcode written back as the calculators read it; with the house
    // number, street and town from the postcode table without a question.
    void werkPostcodeBij();
    void volgSoortWoning();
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
