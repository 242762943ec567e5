#pragma once

// The adviser's cost tools the situation pages open from their cost
// buttons: brokerage and valuation, notary costs per deed or for both, and
// the specification of the own contribution. The tools module installs its
// dialogs here; until it does, each button says the tool is not available
// yet.

#include <QString>

#include <memory>

class HypotheekBerekeningItemDataT;

class KostenToolsT
{
public:
    virtual ~KostenToolsT() = default;

    struct NotarisUitkomstT
    {
        bool ok = false;
        double hypotheekakte = 0;
        double leveringsakte = 0;
        // The notary-service choice when the dialog closed.
        bool notarisService = false;
    };

    // Each returns nothing (not ok) when the adviser cancels.
    virtual double toonCourtageTaxatiekosten(double aKoopsom) = 0;
    virtual double toonTaxatiekosten(double aWaarde) = 0;
    virtual NotarisUitkomstT toonNotariskostenBeideAktes(bool aNotarisService, double aKoopsom,
                                                         double aInschrijving, bool aGedeeldPerceel) = 0;
    virtual NotarisUitkomstT toonNotariskostenHypotheek(bool aNotarisService, bool aAktesOpEenDag,
                                                        double aInschrijving, double aKoopsom) = 0;
    virtual NotarisUitkomstT toonNotariskostenLevering(bool aNotarisService, bool aGedeeldPerceel,
                                                       double aKoopsom, double aInschrijving) = 0;
    virtual double ToonSpecificatieEigenInbreng(const HypotheekBerekeningItemDataT &aBerekening,
                                                double aHuidig) = 0;

    // The installed tools; the program installs them at start-up.
    static KostenToolsT *programma();
    static void installeer(std::unique_ptr<KostenToolsT> aTools);
};

// What a cost button says when the program's cost tools were not installed
// at start-up (the program always installs them; a page on its own has none).
inline const QString kKostenToolNietBeschikbaar = QStringLiteral(
    "Deze kostenberekening kan niet worden geopend: de rekenhulpen van het programma zijn niet gestart.");
