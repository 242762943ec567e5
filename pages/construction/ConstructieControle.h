#pragma once

// The checks of the construction overview C.1 before the adviser may go on,
// without widgets: the lenders' product rules by product and arrangement
// code, the rules on linking existing policies, the tax rule on amortising
// loan parts, the conversion count and the residual-debt rule. They are one
// table of rules in their fixed order (ConstructieControleRegels); each
// rule holds its condition, its text and its kind. The page fills
// ConstructieControleInvoerT from its rows and the dossier and runs
// ControleerConstructie with itself as the output: the output shows the
// messages, asks the questions and makes the few writes into the model
// that some rules make.

#include "core/base/Types.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// What a rule does when its condition holds.
enum class ConstructieMeldingT
{
    Weigeren,    // shows the text; the page stays and later rules do not run
    Vraag,       // yes/no; no keeps the page, yes goes on
    Waarschuwen, // shows the text and goes on
    Markeren,    // shows the text, fails the check and goes on
    Gegevens,    // asks for a missing contact detail; fails the check, answered or not
};

// One row of the page, as the adviser sees it. Codes are the product
// layer's codes of the chosen entries; empty for "(Geen selectie)".
struct ConstructieControleRijT
{
    bool gevuld = false; // the loan combo does not show "(Geen selectie)"
    QString lening;
    QString leningNaam; // the shown name of the loan product
    int vorm = 0;       // the loan product's form (1 interest-only .. 12 credit)
    QString verzekering;
    QString risico;
    QString rekening;
    QString rekeningTekst; // the shown text of the account combo
};

// The client's and partner's contact details the Argenta rule asks for.
enum class ConstructieContactT { EmailClient, TelefoonClient, EmailPartner, TelefoonPartner };

struct ConstructieControleInvoerT
{
    std::array<ConstructieControleRijT, 5> rijen;
    QString losseRisico; // the free-standing term-life choice
    QString arrangement;
    bool nhg = false;
    // The wizard's required-field check.
    bool verplichtVeldControle = true;
    int soortScenario = 0;
    // The calculation's special settings.
    bool extraLenenFondsenMix = false;
    bool extraLenenBeleggers = false;
    bool snsExtraInkomen = false;
    bool heeftPartner = false;
    // The maximum test used N.I.A. Maatwerk's raised housing ratio.
    bool verhoogdeWoonquoteNIA = false;
    bool productKenmerk38 = false;
    bool productKenmerk49 = false;
    // The first positive closing percentage of the advice fees; 0 none.
    double afsluitPercentage = 0;
    // The current mortgage moves along, and how many of its parts.
    bool meeverhuizen = false;
    int meeverhuizendeDelen = 0;
    // For a conversion: the current parts marked for conversion with an amount.
    int omgezetteDelen = 0;

    // Bridging loan.
    bool overbrugging = false; // "Overbrugging" ticked
    bool nonConforming = false;
    bool woningVerkocht = false;
    std::optional<TDateTime> einddatumOntbindend;
    TDateTime nu = 0;
    // Client or partner owns the current home (situation 1 "Koopwoning").
    bool koopwoning = false;
    double eigenMiddelen = 0;
    double eigenWoningReserve = 0;

    // Existing products that may be linked.
    int bestaandeRisico = 0;
    int bestaandeLeven = 0;
    int bestaandeSpaar = 0;
    int bestaandeBankspaar = 0;
    int bestaandeBelegging = 0;
    int bestaandeBEW = 0;

    // Contact details (the Argenta rule may fill them in).
    QString emailClient;
    QString telefoonClient;
    QString emailPartner;
    QString telefoonPartner;

    // The amortising rule: the box-1 part of the new need and the client's
    // balance under the rules before 2013.
    double box1Behoefte = 0;
    double oudRegimeSaldo = 0;

    // The residual debt financed with the new mortgage.
    bool restschuld = false;
    double teFinancierenRestschuld = 0;
    double hypotheekbedrag = 0;

    int gevuldeRijen() const;
    // The 1-based number of the last filled row; 0 without one.
    int laatsteGevuldeRij() const;
    QString &contact(ConstructieContactT aVeld);
    const QString &contact(ConstructieContactT aVeld) const;
};

// What the rules ask of the page.
class ConstructieControleUitvoerT
{
public:
    virtual ~ConstructieControleUitvoerT() = default;
    // Shows a refusal, warning or finding; aRij (0-based) is the row whose
    // loan choice gets the focus, -1 none.
    virtual void toon(ConstructieMeldingT aSoort, const QString &aTekst, int aRij) = 0;
    // A yes/no question with the caption "Bevestiging"; true is yes.
    virtual bool vraag(const QString &aTekst) = 0;
    // The confirmation of the contact rule; true is yes.
    virtual bool bevestig(const QString &aTekst) = 0;
    // An input box; none when cancelled.
    virtual std::optional<QString> invoer(const QString &aTitel, const QString &aPrompt) = 0;
    virtual void schrijfContact(ConstructieContactT aVeld, const QString &aWaarde) = 0;
    // Writes a loan code into loan part aNummer (1-based) of the construction.
    virtual void schrijfLening(int aNummer, const QString &aCode) = 0;
    // Clears the calculation's bridging loan.
    virtual void wisOverbrugging() = 0;
};

// One rule of the table.
struct ConstructieRegelT
{
    int nummer = 0; // its place among the checks, for tracing
    ConstructieMeldingT soort = ConstructieMeldingT::Weigeren;
    std::function<bool(const ConstructieControleInvoerT &)> geldt;
    std::function<QString(const ConstructieControleInvoerT &)> tekst;
    // Runs whenever the rule is reached, before its condition (model writes).
    std::function<void(const ConstructieControleInvoerT &, ConstructieControleUitvoerT &)> vooraf = {};
    // Runs when the condition holds, before the message.
    std::function<void(ConstructieControleUitvoerT &)> bijMelding = {};
    // The row whose loan choice gets the focus, -1 none.
    int focusRij = -1;
    // For the contact rule: which detail, and the box's title and prompt.
    std::optional<ConstructieContactT> contact = {};
    QString titel = {};
    QString prompt = {};
};

const QList<ConstructieRegelT> &ConstructieControleRegels();

// Runs the rules in order; true when none refused, was answered no or
// marked.
bool ControleerConstructie(ConstructieControleInvoerT &anInvoer, ConstructieControleUitvoerT &aUitvoer);

// The finding of the per-row rule on loan forms and its amortising flag
// (shared by the rule on amortising parts): the 0-based row of the first
// finding (or none) and its text, and whether a row before it amortises.
struct ConstructieVormUitkomstT
{
    std::optional<int> rij;
    QString tekst;
    bool aflossend = false;
};
ConstructieVormUitkomstT ConstructieVormControle(const ConstructieControleInvoerT &anInvoer);
