#pragma once

// ING's "Vermogensplanning Hypotheek" investment account of a loan part in
// three variants (page ING.1) and its process: the investor-profile
// questionnaire "ING", then the page on the basic account form. An
// investment package sets the gross return (at most 7); variant 2 (extra
// borrowing to invest) takes every value from the financing need and only
// shows its results.

#include "pages/products/investment/BeleggingAanbiederPagina.h"

#include <vector>

class BeleggingProfielGeneriekProcessControllerT;

// A variant by the account's product: its number, title, description and
// the investment packages it offers.
struct ING_VPHVariantT
{
    int nummer = 1;
    QString titel;
    QString beschrijving;
    std::vector<int> pakketten;
};
const ING_VPHVariantT &ING_VPHVariant(const QString &aProduct);

// The gross return of a package for a profile, at most 7.
double ING_VPHPakketRendement(int aVariant, int aPakket, int aProfiel);

// Variant 2's values from the calculation's financing object (new build,
// existing home or refinancing); none for other kinds.
struct ING_VPH2WaardenT
{
    double eenmalig = 0;
    int looptijd = 0;
    double rendement = 0;
    int pakket = 0;
};
std::optional<ING_VPH2WaardenT> ING_VPH2Waarden(const HypotheekBerekeningItemDataT &aBerekening);

class TFrmING_VPHrekening : public TFrmBeleggingRekeningBasic
{
    Q_OBJECT
public:
    explicit TFrmING_VPHrekening(QWidget *aParent = nullptr);
};

class ING_VPHViewPlaneT : public BeleggingRekeningBasicViewPlaneT
{
public:
    ING_VPHViewPlaneT();

    EnumerationControlAdapterT *cmbFondsen;
    StringControlAdapterT *edtUitkomstBeleggingsProfiel;
};

class ING_VPHpageControllerT : public BeleggingAanbiederPageControllerT
{
public:
    ING_VPHpageControllerT();
    ~ING_VPHpageControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    bool Bereken() override;

    ING_VPHViewPlaneT &View() { return static_cast<ING_VPHViewPlaneT &>(Plane()); }
    int Variant() const { return fVariant; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void TransferData(bool aLaden) override;

private:
    bool invoerControles();
    void pakketRendement();

    int fVariant = 1;
};

class ING_VPHProcessControllerT : public SerialProcessControllerT
{
public:
    ING_VPHProcessControllerT();
    ~ING_VPHProcessControllerT() override;

    // With extra borrowing to invest, the account of the construction's
    // first loan part takes the calculation's profile and answers.
    void SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                 HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening);

    BeleggingProfielGeneriekProcessControllerT &Vragenlijst() const { return *fVragenlijst; }
    ING_VPHpageControllerT &Pagina() const { return *fPagina; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingProfielGeneriekProcessControllerT *fVragenlijst;
    ING_VPHpageControllerT *fPagina;
    BeleggingsrekeningDataT *fRekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
};
