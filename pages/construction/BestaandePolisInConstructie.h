#pragma once

// The existing policies and investment accounts that stay unchanged and
// repay a loan part at its end date, shown again, read-only, right after
// that loan part. The adviser ties a product to a loan part on the
// existing-provisions pages by its processing value: new loan part n (1 to
// 5) has the value n + 1, current loan part k (1 to 4, numbered -1 to -4
// here) the value 21 + k. The process has sixteen pages, four of each kind
// (capital, savings, term life, investment account); page i of a kind shows
// item i - 1 of its list when it was counted and is tied to this loan part.
// The pages are those of the existing-provisions process with their own
// texts, every field read-only; nothing is ever stored.

#include "pages/provisions/BestaandeBeleggingsRekeningPage.h"
#include "pages/provisions/BestaandeLevenPolisPage.h"
#include "pages/provisions/BestaandeRisicoPolisPage.h"
#include "ui/wizard/WizardProcessController.h"

#include <array>

class AnalyseBestaandeVoorzieningenFieldT;
class HuidigeSituatieDataT;

// What each page of the process is to it: bound with the loan-part number
// and the existing provisions (it shows item number - 1 of its kind).
class BestaandePolisInConstructiePaginaT
{
public:
    virtual ~BestaandePolisInConstructiePaginaT() = default;
    virtual void SetConstructieData(int aLeningdeel, HuidigeSituatieDataT *aHuidigeSituatie,
                                    AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner) = 0;
    virtual int Leningdeel() const = 0;
};

// The parts every such page shares: the existing-provisions page of its
// kind for item aNummer - 1, bound without storing, every edit ignored.
template <class PaginaBasisT>
class InConstructiePaginaT : public PaginaBasisT, public BestaandePolisInConstructiePaginaT
{
public:
    explicit InConstructiePaginaT(int aNummer) : PaginaBasisT(aNummer - 1) {}
    void SetConstructieData(int aLeningdeel, HuidigeSituatieDataT *aHuidigeSituatie,
                            AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner) override
    {
        fLeningdeel = aLeningdeel;
        this->SetData(aHuidigeSituatie, aVoorzieningen, aHeeftPartner, false);
    }
    int Leningdeel() const override { return fLeningdeel; }
    void Changed(ControlAdapterT *) override {}
    void ControlExit(ControlAdapterT *) override {}
    bool Validate() override { return true; }
    void StoreData() override {}

private:
    int fLeningdeel = 0;
};

// A capital policy ("kapitaalverzekering").
class BestaandePolisConstuctiePageControllerT : public InConstructiePaginaT<BestaandePolisPageControllerT>
{
public:
    using InConstructiePaginaT::InConstructiePaginaT;
    void Activate() override;
};

// A savings policy or bank-savings account ("spaarverzekering").
class BestaandeSpaarConstuctiePageControllerT : public InConstructiePaginaT<BestaandeSpaarPolisPageControllerT>
{
public:
    using InConstructiePaginaT::InConstructiePaginaT;
    void Activate() override;
};

// A term-life policy ("overlijdensrisicoverzekering").
class BestaandeRisicoPolisConstuctiePageControllerT
    : public InConstructiePaginaT<BestaandeRisicoPolisPageControllerT>
{
public:
    using InConstructiePaginaT::InConstructiePaginaT;
    void Activate() override;
};

// An investment account ("beleggingsrekening").
class BestaandeRekeningConstuctiePageControllerT
    : public InConstructiePaginaT<BestaandeBeleggingsRekeningPageControllerT>
{
public:
    using InConstructiePaginaT::InConstructiePaginaT;
    void Activate() override;
};

class BestaandePolisInConstructieProcessControllerT : public SerialProcessControllerT
{
public:
    // Adds the sixteen pages for the loan part: 1 to 5 for the new loan
    // parts, -1 to -4 for the current ones.
    explicit BestaandePolisInConstructieProcessControllerT(int aLeningdeel);

    // The existing provisions of the current situation (none: every page is
    // passed over); the owner calls it each time it enters this process.
    void SetData(HuidigeSituatieDataT *aHuidigeSituatie, AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen);

    int Leningdeel() const { return fLeningdeel; }
    // The processing value that ties a product to the loan part.
    static int DoelWaarde(int aLeningdeel);

    // Page aNummer (1 to 4) of a kind (capital, savings, term life,
    // investment account).
    WizardPageControllerT *Pagina(BestaandePolisSoortT aSoort, int aNummer) const;

    static const QString kOmschrijving;
    static const QString kFooterEinde;
    // "Gegevens van de gekoppelde bestaande <kind> <n>".
    static QString Titel(BestaandePolisSoortT aSoort, int aNummer);
    // "Dit zijn de gegevens van de bestaande <kind> <n> waarvan ...".
    static QString Footer(BestaandePolisSoortT aSoort, int aNummer);

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int fLeningdeel;
    HuidigeSituatieDataT *fHuidigeSituatie = nullptr;
    AnalyseBestaandeVoorzieningenFieldT *fVoorzieningen = nullptr;
    std::array<std::array<WizardPageControllerT *, 4>, 4> fPaginas{};
};
