#pragma once

// The order of the advice-variable pass: its blocks in the order they run,
// each with the template markers it needs, whether it runs in a PDF form,
// the detail title it shows in the progress window and the rule that may
// end the pass after it. ReportGeneratorT::FillAdviceVariables walks this
// table; what a block fills is the function installed for it in the
// generator's services.

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

enum class AdviesBlokT : int
{
    Start,                  // flags, output cache, dossier root, binding of the sets
    Algemeen,               // general variables, marital status, partner, children
    Persoon,                // personal data and income texts of client and partner
    Kantoor,                // office, adviser, lender arrangement, intermediary
    AlleenBasis,            // with onlyBase: transfer the main set and stop
    Woning,                 // pension flags, budget, housing, collateral, history
    BestaandeVoorzieningen, // presence flags and the sets of existing provisions
    Financiering,           // purchase, financing, current mortgage, wealth
    Geldverstrekker,        // soft criteria, maximum mortgage, GHF texts
    PFAVariabelen,          // the switches of the personal financial advice
    GeldverstrekkerNaam,    // main set filled; the lender's name
    Leningdelen,            // loan-part sets, offer texts, valuation service
    Beleggingsrekening,     // the investment accounts
    Polissen,               // the reported policies and their product routines
    ProductVariabelen,      // the product clauses
    HDNRegels,              // the HDN text lines
    ScenarioUitgangspunten, // starting points of the death and disability chapters
    Taxatie,                // the valuation request
    VergelijkTabellen,      // the construction comparison tables
    Motivatie,              // the mortgage motivation
    Advieskosten,           // spread payment of the advice costs
    GoverEdc,               // IsGOVER and IsEDC
    AegonHerinnering,       // the AEGON health-guarantee reminder
    CreditLife,             // the credit-life application form fields
};
inline constexpr std::size_t kAantalAdviesBlokken = static_cast<std::size_t>(AdviesBlokT::CreditLife) + 1;

enum class PdfRegelT
{
    Altijd,
    NietInPdf,
    AlleenInPdf,
};

struct AdviesBlokRijT
{
    AdviesBlokT Blok;
    const char *Naam;
    // The template must hold one of these (none: no marker needed) and,
    // when given, also one of OokMarkers.
    QStringList Markers{};
    QStringList OokMarkers{};
    PdfRegelT Pdf = PdfRegelT::Altijd;
    // Key of the detail title shown before the block when a progress
    // window is present (empty: none); VoortgangInPdf also in a PDF form.
    const char *Voortgang = "";
    bool VoortgangInPdf = true;
    // After this block the pass ends when the dossier is not the current
    // situation and the product layer does not know the item's arrangement.
    bool EindeBijOnbekendArrangement = false;
};

// The blocks in the order they run.
const std::vector<AdviesBlokRijT> &AdviesBlokken();
const AdviesBlokRijT &AdviesBlok(AdviesBlokT aBlok);
