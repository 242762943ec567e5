#pragma once

// The product clauses of the advice report: for every product of the
// advice a flag that it is there, its names, key amounts and the Dutch
// clause the report prints unchanged. FillProductVariables runs five
// sections in a fixed order on the main document-variable set: capital and
// savings policies of loan parts 1 to 5, term life of the construction and
// the loan parts, the annuity, investment accounts and housing-cost
// insurances. The texts are fragments and tables of the text catalogue
// (productclausules.txt); the functions here only pick them.

#include "reports/generator/advice/ClausuleTabel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DocVarT;
class AOVDataT;
class BeleggingsrekeningDataT;
class GemengdeVerzekeringDataT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class LijfrenteDataT;
class ReportGeneratorT;
class RisicoVerzekeringDataT;
struct ReportGeneratorDienstenT;

// What a clause reads of the product module of a policy.
struct PolisModuleInfoT
{
    QString Naam;         // the module's product name
    QString Maatschappij; // the insurer's name
    int Vorm = 0;         // the module's kind (8: bank savings)
    // The payout kind of the module's risk cover of that name; 0 without one.
    std::function<int(const QString &aMethode)> DekkingSoort;
};

// What the clauses need of the product layer; tests give their own.
struct ProductClausuleBronT
{
    // The module of a product code; none for a code the layer does not know.
    std::function<std::optional<PolisModuleInfoT>(const QString &aCode)> Module;
    // The product name of a code.
    std::function<QString(const QString &aCode)> ProductNaam;
    // The form of a loan product's fixed-rate period; none without one.
    std::function<std::optional<int>(const QString &anArrangement, const QString &aPeriode)> RVPVorm;
};

// The product layer of the program, reached through the generator's
// services (its product modules) and the product gateway.
ProductClausuleBronT ProgrammaClausuleBron(const ReportGeneratorDienstenT &aDiensten);

// ---- Capital and savings policies

// The facts around one policy: its module (none for free input or an
// unknown code), the form of the loan part's fixed-rate period and whether
// the dossier has a partner.
struct KapitaalOmgevingT
{
    std::optional<PolisModuleInfoT> Module;
    // The display name of the product record; the product text without a
    // module, or of a module whose kind has no text of its own.
    QString ProductNaam;
    std::optional<int> RVPVorm;
    bool HeeftPartner = false;
};

struct KapitaalClausuleT
{
    bool Aanwezig = false;
    QString ProductTekst;
    QString Maatschappij;
    QString Tekst;       // the clause
    QString ORVTekst;    // its death-cover sentences
    QString PremieTekst; // premium per term; empty without premium
};

// Free input: a policy typed in, or an existing policy carried into the
// construction; it has no product module.
bool IsVrijeInvoerPolis(const GemengdeVerzekeringDataT &aPolis);
// The clause of a policy (empty and not present without a product).
KapitaalClausuleT MaakKapitaalClausule(const GemengdeVerzekeringDataT &aPolis, const KapitaalOmgevingT &anOmgeving,
                                       const ClausuleTabelT &aTabel = ClausuleTabelT());
// The death-cover sentence of the client (or the partner) of a policy for
// an event ("uw overlijden") and a who ("van de cliënt", may be empty).
QString MakeOverlijdensdekkingTekst(const GemengdeVerzekeringDataT &aPolis, const PolisModuleInfoT *aModule,
                                    bool anIsClient, const QString &aGebeurtenis, const QString &aWie,
                                    const ClausuleTabelT &aTabel = ClausuleTabelT());
// The first policy of a loan part, read without adding one; none when the
// list is empty.
const GemengdeVerzekeringDataT *EerstePolis(const LeningdeelDataT &aLeningdeel);

// ---- Term life

struct RisicoClausuleT
{
    bool Aanwezig = false;
    QString Tekst;
    QString AanvraagTekst;
    QString PremieTekst;
};

RisicoClausuleT MaakRisicoClausule(const RisicoVerzekeringDataT &aPolis, const ProductClausuleBronT &aBron,
                                   const ClausuleTabelT &aTabel = ClausuleTabelT());

// ---- The annuity

// The clause of an annuity that is filled in and builds up; none otherwise.
std::optional<QString> MaakLijfrenteClausule(const LijfrenteDataT &aLijfrente,
                                             const ClausuleTabelT &aTabel = ClausuleTabelT());

// ---- Investment accounts

struct BeleggingClausuleT
{
    bool Aanwezig = false;
    QString Tekst;
    QString AanvraagTekst;
    QString PremieTekst; // the periodic deposit per term word; empty without one
    // The last single and periodic deposit (with its term) and the sum of
    // the single deposits.
    std::optional<double> EenmaligeStorting;
    std::optional<double> PeriodiekeStorting;
    int PeriodiekeTermijn = 0;
    double EenmaligeInleg = 0.0;
};

BeleggingClausuleT MaakBeleggingClausule(const BeleggingsrekeningDataT &aRekening, bool aHeeftPartner,
                                         const ProductClausuleBronT &aBron,
                                         const ClausuleTabelT &aTabel = ClausuleTabelT());

// The fiscal bandwidth of deposits: the first year's deposit with the single
// deposit over a year of periodic deposits, truncated to two decimals; 1
// without a periodic deposit or term.
double FiscaleBandbreedte(int aTermijnenPerJaar, double aPeriodiek, double anEenmalig);

// ---- Housing-cost insurances

struct WoonlastenClausuleT
{
    bool Aanwezig = false;
    QString Tekst;
    QString AanvraagTekst;
};

// aBron: 1 and 2 the purchase sums financed with the mortgage, 3 and 4 the
// construction's own insurances.
WoonlastenClausuleT MaakWoonlastenClausule(const AOVDataT &aPolis, int aBron,
                                           const ClausuleTabelT &aTabel = ClausuleTabelT());

// ---- The whole fill

// Fills the product variables of the set for the calculation; the dossier
// is read, never changed. aHeeftPartner: whether the dossier has a partner.
void FillProductVariables(const HypotheekBerekeningItemDataT &anItem, bool aHeeftPartner, DocVarT &aDocVar,
                          const ProductClausuleBronT &aBron, const ClausuleTabelT &aTabel = ClausuleTabelT());
// The same for the generator's calculation and its main set.
void FillProductVariables(ReportGeneratorT &aGenerator);
