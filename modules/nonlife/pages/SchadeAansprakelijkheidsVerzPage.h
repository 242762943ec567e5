#pragma once

// Page SC.11: the separately priced insurer's private liability insurance
// and its premium: insured amount, household, deductible, recovery aid, up
// to two extra houses with their addresses and up to two hunting persons
// with their birth dates. Hunting is insured only at € 1.000.000,-.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

#include <array>
#include <memory>

class PostcodeMeldingRegelT;

class TfrmSchadeAansprakelijkheidsVerz : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeAansprakelijkheidsVerz(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class SchadeAansprakelijkheidsVerzViewPlaneT : public ViewPlaneT
{
public:
    SchadeAansprakelijkheidsVerzViewPlaneT();
    ~SchadeAansprakelijkheidsVerzViewPlaneT() override;
    TfrmSchadeAansprakelijkheidsVerz &Form() const { return *fForm; }

    // One extra house's address.
    struct AdresT
    {
        StringControlAdapterT *edtStraat;
        IntegerControlAdapterT *edtHuisNr;
        StringControlAdapterT *edtHuisNrEx;
        StringControlAdapterT *edtPlaats;
        StringControlAdapterT *edtPostcode;
        ContainerControlAdapterT *pnlExtrawoonhuis;
        // The line under the postcode in which the look-up speaks.
        std::unique_ptr<PostcodeMeldingRegelT> postcodeMelding;
    };
    // One hunting person.
    struct JagerT
    {
        StringControlAdapterT *edtNaam;
        DateTimeControlAdapterT *edtGeboortedatum;
        ContainerControlAdapterT *pnlJachtrisico;
    };

    DateTimeControlAdapterT *dtpVerzIngangsdatum;
    VerzBedragSoortControlAdapterT *cboVerzekerdBedrag;
    GezinsSamenstellingSoortControlAdapterT *cboGezinssamenstelling;
    BooleanControlAdapterT *chkKinderen;
    EigenRisicoSoortControlAdapterT *cboEigenRisico;
    BooleanControlAdapterT *chkVerhaalBijstand;
    BooleanControlAdapterT *chkWoonHuizenEx;
    IntegerControlAdapterT *edtAantalWoonhuizen;
    BooleanControlAdapterT *chkJachtrisico;
    IntegerControlAdapterT *edtAantalJachtPersonen;
    std::array<AdresT, 2> adres{};
    std::array<JagerT, 2> jager{};
    FloatControlAdapterT *edtKorting;
    FloatControlAdapterT *edtBedrag;

private:
    TfrmSchadeAansprakelijkheidsVerz *fForm;
};

class SchadeAansprakelijkheidsVerzPageControllerT : public SchadePaginaBasisT<SchadeAansprakelijkheidsVerzViewPlaneT>
{
public:
    SchadeAansprakelijkheidsVerzPageControllerT();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // Prices the page's values: discount and premium shown.
    void recalculate();
    // A single household without children is offered no deductible for
    // children's damage.
    void restrictDeductibles(bool anAlleenstaand);
    void showExtraHouseAddresses();
    void showHunterDetails();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;
    void naBewaren(SchadeDataT &aSchade) override;

private:
    void initPage();
    bool isKoopsom() const;
    bool alleenstaand();
    void volgJacht();
    // The postcode written back as seven characters; with the house number,
    // street and town from the postcode table, asking nothing (a question
    // took the keys typed next), its message in the line under it.
    void werkPostcodeBij(SchadeAansprakelijkheidsVerzViewPlaneT::AdresT &anAdres);
};

namespace SchadeAvpTeksten {
inline const QString kTitelKoopsom = QStringLiteral("Aansprakelijkheidsverzekering (koopsom)");
inline const QString kTitelPremie = QStringLiteral("Aansprakelijkheidsverzekering (premie)");
inline const QString kGeboortedatum = QStringLiteral("De geboortedatum is onjuist");
} // namespace SchadeAvpTeksten

// A postcode as the liability page stores it: four digits, a space and two
// capitals when the text holds just those ("1234ab" gives "1234 AB"); any
// other text blank-padded or cut to seven characters.
QString SchadeAvpPostcode(const QString &aTekst);
