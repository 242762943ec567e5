#pragma once

// Page SC.12, "Schadeverzekeringen": which covers of the two insurers are
// offered and how they are paid. The separately priced insurer's home,
// contents and liability (the first two with or without their value meter),
// duration, payment kind and term; the package insurer's five covers with
// their start dates, duration, payment term and direct debit. The choices
// decide which pages the wizard shows next.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

#include <array>

class QGroupBox;

class TfrmSchade : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchade(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    // A control of the form by its name (also those of the package grid).
    QWidget *Veld(const QString &aNaam) const;
    QGroupBox *grpUnigarant;

private:
    PageFormControlsT fControls;
};

class SchadeViewPlaneT : public ViewPlaneT
{
public:
    SchadeViewPlaneT();
    TfrmSchade &Form() const { return *fForm; }

    BooleanControlAdapterT *chkWoonhuisVerzGoudse;
    BooleanControlAdapterT *chkWoonHuisWaardeWaardeMeterGoudse;
    BooleanControlAdapterT *chkInboedelVerzGoudse;
    BooleanControlAdapterT *chkInboedelWaardeMeterGoudse;
    BooleanControlAdapterT *chkAansprakelijkheidsVerzGoudse;
    VerzTypeBetalingSoortControlAdapterT *cboVerzTypeBetaling;
    VerzDuurSoortControlAdapterT *cboVerzDuur;
    VerzTermijnSoortControlAdapterT *cboVerzTermijn;
    BooleanControlAdapterT *chkHerbouwwaardemeter;
    // The package's covers in the order home, contents, liability, legal
    // aid, accident: their boxes, cover levels and start dates.
    static constexpr int kUnigarant = 5;
    std::array<BooleanControlAdapterT *, kUnigarant> chkUnigarant{};
    std::array<GewensteDekkingSoortControlAdapterT *, kUnigarant> cboDekking{};
    DateTimeControlAdapterT *dtpUniVerzDatum;
    std::array<DateTimeControlAdapterT *, kUnigarant> dtpUniVerzDatumDekking{};
    BooleanControlAdapterT *chkUniDatums;
    LooptijdSoortControlAdapterT *cboUniVerzDuur;
    VerzTermijnSoortControlAdapterT *cboUniVerzTermijn;
    BooleanControlAdapterT *chkAutoIncasso;
    ContainerControlAdapterT *pnlGoudse;
    ContainerControlAdapterT *grpUnigarant;
    ContainerControlAdapterT *grpUnigarantEx;

private:
    TfrmSchade *fForm;
};

class SchadePageControllerT : public SchadePaginaBasisT<SchadeViewPlaneT>
{
public:
    SchadePageControllerT();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // One of the package's five covers is ticked.
    bool isUnigarantGekozen();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;
    void naLaden(SchadeDataT &aSchade) override;
    void naBewaren(SchadeDataT &aSchade) override;

private:
    bool isKoopsom() const;
    // The Goudse home and contents boxes: enabling rules of their own, which
    // leave the page unmodified.
    void volgGoudseWoonhuis();
    void volgGoudseInboedel();
    void volgUniDatums();
    void volgUnigarantDekking();
    void volgUniTermijn();
};

namespace SchadePageTeksten {
inline const QString kTitel = QStringLiteral("Schadeverzekeringen");
inline const QString kIngangsdatumVerleden =
    QStringLiteral("De ingangsdatum van een verzekering\r\nkan niet in het verleden liggen");
} // namespace SchadePageTeksten
