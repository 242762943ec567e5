#pragma once

// The checks of the refinancing page before the wizard moves forward, in
// their order, without widgets: each failure is a message with the control
// that gets the focus (none for a message about the page as a whole). Some
// groups end at their first failure, some run only while the page is still
// valid, the rest always run, so one pass may give several messages. The
// page shows them in order.

#include <QString>

#include <vector>

class FinancieringsBladT;

struct OversluitenValidatieInvoerT
{
    // The refinancing page: the loan it pays off must be known, its lender
    // and start date from the inventory (the application to the new lender
    // carries them), its remaining debt on the page itself.
    bool huidigeLeningVereist = false;
    QString huidigeFinancier;
    bool ingangsdatumBekend = false;
    bool nhg = false;
    // The computed mortgage amount and the extra borrowed to invest.
    double hypotheekbedrag = 0;
    double extraBeleggen = 0;
    // Fields the page marks as required.
    bool overdrachtsbelastingVerplicht = false;
    bool woningReserveVerplicht = false;
    bool woningReservePartnerVerplicht = false;
    // The pay-off fields when enabled, with the totals of the process.
    bool inlosVerplichtingenAan = false;
    double inTeLossenBedrag = 0;
    bool inlosBox1ClientAan = false;
    double box1VerplichtingClient = 0;
    bool inlosBox1PartnerAan = false;
    double box1VerplichtingPartner = 0;
    // Value 275: the energy-saving limit with NHG.
    double maxEnergiebesparing = 6500;
    // SNS staff: the box-3 part of the refinancing.
    bool snsPersoneel = false;
    double bedragBox3 = 0;
    // SNS income mortgage.
    bool snsExtraInkomen = false;
    double snsHoofdsom = 0;
    // 1 "Ja", 2 "Nee".
    int snsUitzondering = 0;
    // The current home's forced-sale value.
    double executiewaarde = 0;
    // Investor mortgage.
    bool beleggen = false;
    bool fondsGekozen = false;
    // Value 159: the interest-only part's share of the forced-sale value.
    double maxAflosvrijPercentage = 100;
};

struct OversluitenMeldingT
{
    QString tekst;
    // The sheet amount or control that gets the focus; empty: none.
    QString focus;
    // A warning leaves the page valid.
    bool waarschuwing = false;
};

struct OversluitenValidatieT
{
    bool geldig = true;
    std::vector<OversluitenMeldingT> meldingen;
};

// Runs the checks. Without NHG an energy-saving amount is set to 0 on the
// sheet (the only change a check makes).
OversluitenValidatieT ValideerOversluiten(FinancieringsBladT &aBlad, const OversluitenValidatieInvoerT &anInvoer);

// The rule groups the increase page runs as well, in its own order. Each
// adds its messages to the result; those marked "while valid" do nothing
// once the result is invalid.
namespace oversluiten_regels {
// Always (on the refinancing page): the remaining debt, the current lender
// and the loan's start date, each with where to fill it in.
void HuidigeLening(const FinancieringsBladT &aBlad, const OversluitenValidatieInvoerT &anInvoer,
                   OversluitenValidatieT &aUit);
// While valid: an energy-saving amount may not exceed the renovation
// amount (with or without NHG).
void EnergieInVerbouwing(const FinancieringsBladT &aBlad, OversluitenValidatieT &aUit);
// While valid: with NHG at most the limit (value 275).
void EnergieMaximum(const FinancieringsBladT &aBlad, const OversluitenValidatieInvoerT &anInvoer,
                    OversluitenValidatieT &aUit);
// Always: the transfer tax and the reserve fields marked as required and empty.
void VerplichteVelden(const FinancieringsBladT &aBlad, const OversluitenValidatieInvoerT &anInvoer,
                      OversluitenValidatieT &aUit);
// While valid, each: the pay-off fields against the totals of the process.
void Inlossingen(const FinancieringsBladT &aBlad, const OversluitenValidatieInvoerT &anInvoer,
                 OversluitenValidatieT &aUit);
// A warning for SNS staff whose closing fee is far above the box-3 part.
void SnsPersoneel(const FinancieringsBladT &aBlad, const OversluitenValidatieInvoerT &anInvoer,
                  OversluitenValidatieT &aUit);
} // namespace oversluiten_regels

// Focus names of the controls that are no sheet amounts.
namespace oversluiten {
inline const QString kFocusNHG = QStringLiteral("chckbxNHG");
inline const QString kFocusFondsen = QStringLiteral("cmbFondsen");
} // namespace oversluiten
