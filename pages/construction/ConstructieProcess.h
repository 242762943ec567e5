#pragma once

// The wizard's step "Constructie" (a stand-in): the construction overview
// C.1, the SpaarSlim page C.4 (asked through its skip rule), the five
// loan-part processes and, when the overview's "Overbrugging" is ticked,
// the bridging loan OB.1, then the validation page CV.1, which is passed
// over when the construction fits the lender. A loan part is passed over while its
// Arrangement is empty; entering it binds it with the loan-to-value
// percentages against the forced-sale and the market value, leaving it
// releases it, and the dossier is saved after every child. The full
// construction process (the overview's own page) replaces it; what the loan-part pages ask of the
// construction (ConstructieVragenT) it already answers.

#include "pages/construction/ConstructieVragen.h"
#include "pages/construction/LeningdeelProcess.h"
#include "ui/advice/HypotheekWizardController.h"

#include <array>

class ConstructieLeningDeelPageControllerT;
class ConstructieSpecifiekPageControllerT;
class ConstructieValidatiePageControllerT;
struct ConstructieValidatieServicesT;
struct ConstructieSpecifiekServicesT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelProductenT;
class OverbruggingProcessControllerT;

class ConstructieProcessControllerT : public SerialProcessControllerT,
                                      public HuidigeSituatieStapT,
                                      public ConstructieVragenT
{
public:
    // The services go to each loan-part process (and their product database
    // to C.1); the children fill the loan parts' slots.
    explicit ConstructieProcessControllerT(LeningdeelProcessServicesT aServices = {},
                                           const LeningdeelKinderenT &aKinderen = LeningdeelKinderenT::programma());
    // The same with the services of page C.4.
    ConstructieProcessControllerT(LeningdeelProcessServicesT aServices, const LeningdeelKinderenT &aKinderen,
                                  const ConstructieSpecifiekServicesT &aSpecifiek);
    // The same with the services of page CV.1 as well.
    ConstructieProcessControllerT(LeningdeelProcessServicesT aServices, const LeningdeelKinderenT &aKinderen,
                                  const ConstructieSpecifiekServicesT &aSpecifiek,
                                  const ConstructieValidatieServicesT &aValidatie);
    ~ConstructieProcessControllerT() override;

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    bool isLaatsteLeningdeel(const LeningdeelDataT &aLeningdeel) const override;
    double getHypotheekTotaal() const override;
    double getBox3Totaal() const override;
    double getBedragBox3() const override;
    double getSomBox1() const override;
    double getSomBox3() const override;

    // Percentages of the mortgage total against the forced-sale value and
    // the market value (0 without a value).
    double PercentageEW() const;
    double PercentageMW() const;

    ConstructieLeningDeelPageControllerT &Overzicht() const { return *fOverzicht; }
    ConstructieSpecifiekPageControllerT &Specifiek() const { return *fSpecifiek; }
    LeningdeelProcessControllerT &Leningdeel(int aNummer) const { return *fLeningdelen[size_t(aNummer - 1)]; }
    OverbruggingProcessControllerT &Overbrugging() const { return *fOverbrugging; }
    ConstructieValidatiePageControllerT &Validatie() const { return *fValidatie; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int nummerVan(const WizardChildT &aChild) const;
    LeningdeelDataT *leningdeel(int aNummer) const;

    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    double fExecutiewaarde = 0;
    double fMarktwaarde = 0;
    ConstructieLeningDeelPageControllerT *fOverzicht;
    ConstructieSpecifiekPageControllerT *fSpecifiek;
    std::array<LeningdeelProcessControllerT *, 5> fLeningdelen{};
    OverbruggingProcessControllerT *fOverbrugging;
    ConstructieValidatiePageControllerT *fValidatie;
};

// Places the step on the wizard's tab "Constructie".
void AddConstructieStap(HuidigeSituatieProcessControllerT &aSituatie);
