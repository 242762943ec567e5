#pragma once

// What the advice-report generator uses of the rest of the program, as one
// struct of functions with the program's defaults
// (ProgrammaGeneratorDiensten). Tests replace single members; the fill
// routines that come with later documents (the inventory paragraphs, the
// maximum-mortgage block, the scenario output, the insurer tables, the
// application form and the blocks of the advice variables) are installed
// here at their place in the sequence, so the sequence itself never
// changes when one is added.

#include "reports/generator/advice/AdviesVariabelen.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class BeleggingsProfielDataT;
class GeneratorMeldingenT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekCalculatorT;
class HypotheekWizardControllerT;
class KantoorDataT;
class NewDossierDataT;
class ReportGeneratorT;
class ReportT;
class VerzekeringBlackboxT;
struct BeleggingsProductT;

struct ReportGeneratorDienstenT
{
    using StapT = std::function<void(ReportGeneratorT &)>;

    // ---- The program around the generator.
    // What the adviser sees; without it the program's form over the wizard.
    std::shared_ptr<GeneratorMeldingenT> Meldingen;
    // The office's logo for the logo bookmarks (a null image: none).
    std::function<QImage()> Logo;
    // A calculator of the current situation (no item) or of the advice.
    std::function<std::unique_ptr<HypotheekCalculatorT>(const HuidigeSituatieFieldT &, const NewDossierDataT *,
                                                        const HypotheekBerekeningItemDataT *)>
        MaakCalculator;
    // Runs a calculator for a number of years.
    std::function<void(HypotheekCalculatorT &, int aJaren)> Bereken;
    // Draws the time line of the field (with the item: the advice) and puts
    // its picture at the bookmark.
    std::function<void(ReportT &, const QString &aBladwijzer, const HuidigeSituatieFieldT &,
                       const HypotheekBerekeningItemDataT *)>
        PlaatsTijdlijn;
    // The office record for an office key (empty: the current user's).
    std::function<KantoorDataT *(const QString &aKantoorId)> Kantoor;
    // Whether the product layer knows an arrangement id.
    std::function<bool(const QString &anArrangementId)> ArrangementBekend;
    // The update stamp of the product database (MakeReferenceCode).
    std::function<QString()> ReferentieCode;
    // A new product module for a product code; none for a code the product
    // layer does not know.
    std::function<std::unique_ptr<VerzekeringBlackboxT>(const QString &aCode)> MaakVerzekeringModule;
    // The name of the investment product of a code; empty for a code the
    // product layer does not know.
    std::function<QString(const QString &aCode)> BeleggingsProductNaam;
    // The investment product of a code with its funds; none for a code the
    // product layer does not know.
    std::function<std::shared_ptr<const BeleggingsProductT>(const QString &aCode)> BeleggingsProduct;
    // Reads an investor-profile questionnaire by its key; false, the adviser
    // told, when the product database cannot be read.
    std::function<bool(const QString &aProfielID, BeleggingsProfielDataT &)> LaadBeleggingsProfiel;

    // ---- Fill steps that belong to later documents; empty: skipped.
    StapT MaximumBlok;          // the maximum-mortgage paragraph and table
    StapT Inventarisatie;       // the inventory paragraphs
    StapT ScenarioUitvoer;      // column overview, scenario graphs, year overviews, comparisons
    StapT VerzekeraarTabellen;  // the insurer tables over the scenario results
    // The application-form variables; false when the form set its own
    // variables and the sets are not transferred. Empty: true.
    std::function<bool(ReportGeneratorT &)> AanvraagFormulier;

    // ---- The blocks of the advice-variable pass, by block; empty: skipped.
    std::array<StapT, kAantalAdviesBlokken> Blokken;
    StapT &Blok(AdviesBlokT aBlok) { return Blokken[static_cast<std::size_t>(aBlok)]; }
    const StapT &Blok(AdviesBlokT aBlok) const { return Blokken[static_cast<std::size_t>(aBlok)]; }
};

// The program's services for a generator over that wizard (may be none).
ReportGeneratorDienstenT ProgrammaGeneratorDiensten(HypotheekWizardControllerT *aWizard);
