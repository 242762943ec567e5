#pragma once

// What every page of the existing-policies process is to that process: a
// page of one kind of policy with its index within the kind (0 to 3), which
// takes the process's data when it is entered and stores itself when it is
// left. The kinds are listed in the order in which the process holds their
// pages.

class AnalyseBestaandeVoorzieningenFieldT;
class HuidigeSituatieDataT;

enum class BestaandePolisSoortT : int
{
    Leven = 0,             // capital policy
    Spaar,                 // savings policy or bank-savings account
    Risico,                // term-life policy
    Beleggingsrekening,    // investment account
    AOV,                   // income-protection policy
    BancaireLijfrente,     // bank annuity
    Lijfrenteverzekering,  // annuity insurance
    UitgesteldeLijfrente,  // deferred annuity payout
};

inline constexpr int kBestaandePolisSoorten = 8;
inline constexpr int kBestaandePolissenPerSoort = 4;

// What the process hands a page on entry. Pointers into the dossier's tree;
// none while the process has no data.
struct BestaandePolisDataT
{
    HuidigeSituatieDataT *huidigeSituatie = nullptr;
    AnalyseBestaandeVoorzieningenFieldT *voorzieningen = nullptr;
    bool heeftPartner = false;
    // A second mortgage or an increase; no page acts on it.
    bool tweedeHypotheekOfVerhogen = false;
};

class BestaandePolisPaginaT
{
public:
    virtual ~BestaandePolisPaginaT() = default;

    virtual BestaandePolisSoortT Soort() const = 0;
    virtual int Index() const = 0;
    // The entry operation: the page takes its model item and loads it.
    virtual void SetProcesData(const BestaandePolisDataT &aData) = 0;
    // The page's controls into its model item.
    virtual void StoreData() = 0;
    // Pages with a product list empty it (and free its product
    // descriptions) when they are left; it is filled again on entry.
    virtual void LeegProductLijst() {}
};
