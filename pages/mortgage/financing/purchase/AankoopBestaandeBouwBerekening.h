#pragma once

// The arithmetic of the purchase of an existing home (page H.2) on its
// financing sheet: the base costs, the computed defaults (notary, valuation,
// transfer tax, NHG fee, the obligations to pay off), the cost overview with
// the advice fees, the extra borrowing to invest, the registration default,
// the rounding into the financing need, and after every total the purchase
// object stored and its own-home reserve and residual debt followed. It
// works on the model objects it is given, without widgets; the page binds
// its controls to the sheet.

#include "model/FinancieringsOverzicht.h"
#include "analysis/maximum/OverdrachtsbelastingAankoop.h"
#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/SituatieOmgeving.h"
#include "pages/mortgage/financing/common/SituatieVelden.h"

#include <functional>
#include <utility>
#include <vector>

class BestaandeBouwDataT;
class OnderpandItemDataT;

// What the purchase arithmetic reads besides the purchase object.
struct AankoopOmgevingT : SituatieOmgevingT, ScenarioTotalenT
{
    BestaandeBouwDataT *aankoop = nullptr;
    // The wizard shows the dossier read-only: the notary and valuation
    // defaults are left as they are.
    bool alleenLezen = false;
    // The notary service's costs of the mortgage deed and the transfer deed
    // (with transfer, the registration, the purchase price, shared plot).
    std::function<std::pair<double, double>(bool, double, double, bool)> notarisService;
};

// The choices of the page that are no amounts.
struct AankoopKeuzesT
{
    bool nhg = false;
    // Purchase condition "V.O.N." (free of the buyer's costs).
    bool von = false;
    bool gedeeldPerceel = false;
    bool aktesOpEenDag = false;
    bool notarisService = false;
    bool fondsGekozen = false;
    // Whether each buyer uses the starter exemption of the transfer tax;
    // until the adviser answers (starterGekozen) the arithmetic proposes it
    // from the birth dates and the transfer date.
    bool starterClient = false;
    bool starterPartner = false;
    bool starterGekozen = false;
};

class AankoopBestaandeBouwBerekeningT : public FinancieringsRekenwijzeT
{
public:
    // The sheet's amounts and their model fields (with override fields).
    static const std::vector<BladVeldT> &Velden();
    // The fields both purchase pages end with: the NHG fee and the other
    // financing costs, the NHG deposits and the investment extra's inputs;
    // and a page's own fields followed by them.
    static const std::vector<BladVeldT> &KostenVelden();
    static std::vector<BladVeldT> MetKostenVelden(std::vector<BladVeldT> aVelden);

    explicit AankoopBestaandeBouwBerekeningT(AankoopOmgevingT anOmgeving);

    double GetBasiskosten(const FinancieringsBladT &aBlad) const override;
    void ZetStandaardwaarden(FinancieringsBladT &aBlad) override;
    void BerekenTotalen(FinancieringsBladT &aBlad) override;

    // The purchase object into the sheet (amounts, override marks, choices)
    // and the sheet into the object, with the derived fields a store sets.
    void Laad(FinancieringsBladT &aBlad);
    void Bewaar(const FinancieringsBladT &aBlad);
    // The financing summary of the object as the sheet would store it now.
    FinancieringsOverzichtT Overzicht(const FinancieringsBladT &aBlad) const;

    // The transfer tax of the sheet's price for the buyers as the choices
    // have them (the rate by the collateral's occupation, each buyer's share
    // by its ownership), and what the law proposes for a buyer who has not
    // answered: the exemption from 18 to 35 at the transfer date.
    OverdrachtsbelastingUitkomstT BerekenOverdracht(const FinancieringsBladT &aBlad) const;
    bool StarterStandaard(bool isClient) const;
    // The choices proposed again from the birth dates (until answered).
    void ZetStarterStandaard();
    const OverdrachtsbelastingNormenT &overdrachtNormen() const { return fOverdrachtNormen; }

    AankoopKeuzesT keuzes;
    // Set on entry by the page.
    double schadeKoopsom = 0;
    double uitvaartKoopsom = 0;
    double extraBeleggersHypotheek = 0;
    double extraFondsenMix = 0;
    bool heeftMeeverhuisdeHypotheek = false;
    double meeverhuisdBedrag = 0;
    // While values move between the model and the page: the totals do not
    // store into the model.
    bool laden = false;

    // Results of the last totals.
    double financieringsbehoefte = 0;
    double vph2Bedrag = 0;
    // The caption of the extra-lending line; empty when none.
    QString extraLenenTekst;
    double extraLenenBedrag = 0;
    double bankgarantie = 0;
    // How often the totals stored into the model (for the benchmark and
    // the tests).
    int opslagen = 0;
    // The transfer tax of the last defaults (what the exemption took off).
    OverdrachtsbelastingUitkomstT overdracht;

    const AankoopOmgevingT &omgeving() const { return fOmgeving; }
    const OnderpandItemDataT *onderpand() const;
    double startersleningBedrag() const;
    double startersleningNetto() const;
    bool starterslening() const;

private:
    // Writes the sheet and the page's own amounts into a financing object.
    void VulObject(const FinancieringsBladT &aBlad, BestaandeBouwDataT &anObject) const;
    void volgEigenWoningReserve(FinancieringsBladT &aBlad);

    AankoopOmgevingT fOmgeving;
    OverdrachtsbelastingNormenT fOverdrachtNormen;
};

// The model field names of the sheet's amounts on page H.2.
namespace aankoop {
using namespace situatieveld;
inline const QString kKoopsom = QStringLiteral("Koopsom");
inline const QString kKoopsomRoerend = QStringLiteral("KoopsomRoerend");
inline const QString kExtraBedrag = QStringLiteral("ExtraBedrag");
inline const QString kVerbouwingskosten = QStringLiteral("Verbouwingskosten");
inline const QString kBox3HuidigeHypotheek = QStringLiteral("Box3HuidigeHypotheek");
inline const QString kRestschuld = QStringLiteral("Restschuld");
inline const QString kMakelaarscourtage = QStringLiteral("Makelaarscourtage");
inline const QString kOverigeAankoopkosten = QStringLiteral("OverigeAankoopkosten");
inline const QString kBoeteVerkoop = QStringLiteral("BoeteRenteVanwegeVerkoop");
// Captions of the cost overview besides the sheet's own.
inline const QString kBankgarantie = QStringLiteral("Bankgarantie");
} // namespace aankoop
