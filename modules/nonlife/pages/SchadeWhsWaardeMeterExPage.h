#pragma once

// Page SC.2, the second "Herbouwwaardemeter": the finish of kitchen,
// bathroom and living room and two regional questions; the page shows the
// rebuild value computed from these answers and the first meter page's
// contents, type and surcharges (as stored), and stores it on leaving.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

class QLabel;

class TfrmSchadeWhsWaardeMeterEx : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeWhsWaardeMeterEx(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *Label(const QString &aNaam) const;

private:
    PageFormControlsT fControls;
};

class SchadeWhsWaardeMeterViewExPlaneT : public ViewPlaneT
{
public:
    SchadeWhsWaardeMeterViewExPlaneT();
    TfrmSchadeWhsWaardeMeterEx &Form() const { return *fForm; }

    WhsWaardemeterAfwerkingSoortControlAdapterT *cboAfwerkingKeuken;
    WhsWaardemeterAfwerkingSoortControlAdapterT *cboAfwerkingBadKamer;
    WhsWaardemeterAfwerkingKamerSoortControlAdapterT *cboAfwerkingWoonKamer;
    BooleanControlAdapterT *chkOpslagExLocatie;
    BooleanControlAdapterT *chkOpslagExLogiStiek;
    FloatControlAdapterT *edtHerbouwWaarde;

private:
    TfrmSchadeWhsWaardeMeterEx *fForm;
};

class SchadeWhsWaardeMeterExPageControllerT : public SchadePaginaBasisT<SchadeWhsWaardeMeterViewExPlaneT>
{
public:
    SchadeWhsWaardeMeterExPageControllerT();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    // The page's five answers as the rebuild value reads them.
    HerbouwAfwerkingT Afwerking();
    // The rebuild value of the calculation's meter with the page's answers.
    long long Herbouwwaarde();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;
    void naBewaren(SchadeDataT &aSchade) override;

private:
    void toonAfwerking();
    void toonWaarde();
};

namespace SchadeMeterExTeksten {
inline const QString kUitlegStandaard = QStringLiteral(
    "Gebruikelijk voor een koopwoning in de lagere prijsklasse, zoals vloerbedekking, laminaat en verf of behang op de "
    "muren.");
inline const QString kUitlegHoogwaardig = QStringLiteral(
    "Gebruikelijk voor een koopwoning in de middencategorie, bijvoorbeeld met plavuizen, parket en (gedeeltelijk) "
    "stucwerk.");
inline const QString kUitlegLuxe = QStringLiteral(
    "Volgens hoge kwaliteitseisen met bijvoorbeeld natuurstenen vloer of massief parket, stucwerk op alle muren of "
    "ornamenten op het plafond.");
} // namespace SchadeMeterExTeksten
