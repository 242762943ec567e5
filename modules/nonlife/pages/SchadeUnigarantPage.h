#pragma once

// Page SC.5, "Schadeverzekeringen Unigarant": the home and contents of the
// package insurer's five covers, and its premiums recomputed on every
// premium input. A tenant insures only the tenant's interest; a single
// premium (Koopsom) is for an owner, has no co-insurance elsewhere and
// offers the two legal-aid modules. The inputs of a cover not chosen are
// disabled and keep their values.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "modules/nonlife/premiums/SchadeKosten.h"
#include "modules/nonlife/premiums/UnigarantSchade.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

#include <array>

class TfrmSchadeUnigarant : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeUnigarant(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class SchadeUnigarantViewPlaneT : public ViewPlaneT
{
public:
    SchadeUnigarantViewPlaneT();
    TfrmSchadeUnigarant &Form() const { return *fForm; }

    BooleanControlAdapterT *chkHuisEigenaar;
    HerbouwwaardeSoortControlAdapterT *cboHerbouwwaarde;
    // Beside the rebuild value: where the page's proposal came from.
    CaptionControlAdapterT *lblHerbouwwaardeVoorstel;
    BooleanControlAdapterT *chkHuurdersBelang;
    BooleanControlAdapterT *chkVloerBeton;
    BouwAardSoortControlAdapterT *cboBouwaard;
    WoningSoortControlAdapterT *cboWoningSoort;
    BooleanControlAdapterT *chkCoAssWhs;
    FloatControlAdapterT *edtCoAssWhsBedrag;
    InboedelWaardeSoortControlAdapterT *cboInboedelwaarde;
    BooleanControlAdapterT *chkCoAssInb;
    FloatControlAdapterT *edtCoAssInbBedrag;
    // Extra contents A, B, C, D.
    std::array<ExtraVerzBedragSoortControlAdapterT *, 4> cboExtraInb{};
    ContainerControlAdapterT *grpRechtsbijstand;
    BooleanControlAdapterT *chkRechtVekeer;
    BooleanControlAdapterT *chkRechtWoonhuis;
    // The overview: home, contents, liability, legal aid, accident, the
    // total premium, the insurance tax and the total.
    std::array<CaptionControlAdapterT *, 8> lblPremie{};

private:
    TfrmSchadeUnigarant *fForm;
};

class SchadeUnigarantPageControllerT : public SchadePaginaBasisT<SchadeUnigarantViewPlaneT>
{
public:
    SchadeUnigarantPageControllerT();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    // Prices the page's values and shows the overview; the outcome.
    UnigarantUitkomstT recalculate();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;
    // The premiums shown are kept with the calculation.
    void naBewaren(SchadeDataT &aSchade) override;

private:
    bool isKoopsom() const;
    void stelHerbouwwaardeVoor();
    void volgDekkingen();
    void volgEigenaar();
    void volgCoAss();
    void standaarden();
    UnigarantUitkomstT fUitkomst;
};

namespace SchadeUnigarantTeksten {
inline const QString kTitel = QStringLiteral("Schadeverzekeringen Unigarant");
// The insurance tax the overview adds, as the premiums' data has it.
inline const QString kOmschrijvingKoopsom =
    QStringLiteral("De koopsom is inclusief %1% assurantiebelasting en exclusief eenmalige poliskosten.")
        .arg(qRound(schade_kosten::kAssurantiebelasting * 100));
inline const QString kOmschrijvingPremie =
    QStringLiteral("De premies zijn inclusief %1% assurantiebelasting en exclusief eenmalige poliskosten.")
        .arg(qRound(schade_kosten::kAssurantiebelasting * 100));
} // namespace SchadeUnigarantTeksten
