#pragma once

// Page SC.7: for each chosen cover of the separately priced insurer (home,
// contents, liability) whether the risk is insured elsewhere now, and if so
// with whom, under which policy and conditions, for how much and until when.
// The documents quote these answers.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"

#include <array>

class TfrmSchadeExtra : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeExtra(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class SchadeExtraViewPlaneT : public ViewPlaneT
{
public:
    SchadeExtraViewPlaneT();
    TfrmSchadeExtra &Form() const { return *fForm; }

    // The groups in the order home, contents, liability.
    enum GroepIndexT { kWoonhuis, kInboedel, kAansprakelijkheid, kGroepen };
    struct GroepT
    {
        BooleanControlAdapterT *chkVerzElders;
        StringControlAdapterT *edtMaatschappij;
        StringControlAdapterT *edtPolisNummer;
        StringControlAdapterT *edtVoorwaarden;
        FloatControlAdapterT *edtVerzBedrag;
        DateTimeControlAdapterT *dtpVervalDatum;
        BooleanControlAdapterT *chkCoAss;
        ContainerControlAdapterT *grp;
    };
    std::array<GroepT, kGroepen> groep{};

private:
    TfrmSchadeExtra *fForm;
};

class SchadeExtraPageControllerT : public SchadePaginaBasisT<SchadeExtraViewPlaneT>
{
public:
    SchadeExtraPageControllerT();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;
    void naBewaren(SchadeDataT &aSchade) override;

private:
    bool gekozen(int aGroep) const;
    void volgElders(SchadeExtraViewPlaneT::GroepT &aGroep);
    bool controleer(SchadeExtraViewPlaneT::GroepT &aGroep);
};

namespace SchadeExtraTeksten {
inline const QString kContractdatum = QStringLiteral("De contractdatum is onjuist");
inline const QString kBedragLeeg = QStringLiteral("Het veld Verzekerd bedrag mag niet leeg zijn.");
} // namespace SchadeExtraTeksten
