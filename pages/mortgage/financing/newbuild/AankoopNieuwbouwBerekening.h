#pragma once

// The arithmetic of the purchase of a new build (page H.3) on its financing
// sheet: the base costs (purchase price, extra work and the rest), the
// estimated forced-sale value, the computed defaults (brokerage, both
// notary deeds, NHG fee, interest lost during construction, obligations),
// the cost overview with the advice fees, the extra borrowing to invest,
// the registration default, the rounding into the financing need, and
// after every total the new-build object stored and its own-home reserves
// and residual debt followed. It shares the surroundings of the
// existing-home purchase (settings, product database, the process's
// obligation totals, the notary service) and works without widgets.

#include "model/FinancieringsOverzicht.h"
#include "calculation/maximum/KostenHulp.h"
#include "pages/mortgage/financing/common/NHGGrenzen.h"
#include "pages/mortgage/financing/newbuild/BouwrenteUitleg.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwBerekening.h"

class NieuwbouwDataT;

class AankoopNieuwbouwBerekeningT : public FinancieringsRekenwijzeT
{
public:
    // The sheet's amounts and their model fields (with override fields).
    static const std::vector<BladVeldT> &Velden();

    // anOmgeving.aankoop stays empty: this page works on aNieuwbouw.
    AankoopNieuwbouwBerekeningT(NieuwbouwDataT *aNieuwbouw, AankoopOmgevingT anOmgeving);

    double GetBasiskosten(const FinancieringsBladT &aBlad) const override;
    // The estimated forced-sale value: price, extra work, purchase and
    // financing costs, and the interest loss up to 3 % of the price.
    double GetGeschatteExecutiewaarde(const FinancieringsBladT &aBlad) const;
    void ZetStandaardwaarden(FinancieringsBladT &aBlad) override;
    // What the interest lost during construction on the sheet is made of:
    // the rule's percentage and basis, its estimate, whether the adviser
    // typed her own, and the advice's start and the delivery date.
    BouwrenteGrondslagT Bouwrente(const FinancieringsBladT &aBlad) const;
    void BerekenTotalen(FinancieringsBladT &aBlad) override;
    // The largest interest-only part of the investor mortgage: the share of
    // the estimated forced-sale value the product database allows.
    void MaximaalAflossingsvrij(FinancieringsBladT &aBlad) const;

    // The rules of leaving an amount field that are no recalculation: own
    // money above 0 clears the extra box-3 amount, and the reverse.
    static void VeldVerlaten(FinancieringsBladT &aBlad, const QString &aNaam);

    void Laad(FinancieringsBladT &aBlad);
    void Bewaar(const FinancieringsBladT &aBlad);
    // The financing summary of the object as the sheet would store it now.
    FinancieringsOverzichtT Overzicht(const FinancieringsBladT &aBlad) const;
    // NHG's limits on the last totals: the need with the starter loan and a
    // mortgage that moves along, without the residual debt NHG takes on its
    // own, against the home's value (its price with the extra work) and the
    // cost limit, both raised by the energy-saving money on the sheet; the
    // home costs its value with a ground-lease buyout.
    NHGGrensUitkomstT NHGGrenzen(const FinancieringsBladT &aBlad, const NHGGrenzenT &aGrenzen) const;

    AankoopKeuzesT keuzes;
    // The investor mortgage's interest-only part follows its maximum.
    bool maximaalAflossingsvrij = false;
    double schadeKoopsom = 0;
    double uitvaartKoopsom = 0;
    double extraBeleggersHypotheek = 0;
    double extraFondsenMix = 0;
    bool heeftMeeverhuisdeHypotheek = false;
    double meeverhuisdBedrag = 0;
    // A head-office dossier keeps its brokerage and notary amounts.
    bool hoofdkantoor = false;
    bool laden = false;

    double financieringsbehoefte = 0;
    // The need before rounding to cents.
    double ongerondeBehoefte = 0;
    double vph2Bedrag = 0;
    QString extraLenenTekst;
    double extraLenenBedrag = 0;
    double bankgarantie = 0;
    int opslagen = 0;

    const AankoopOmgevingT &omgeving() const { return fOmgeving; }
    NieuwbouwDataT *nieuwbouwObject() const { return fNieuwbouw; }
    const OnderpandItemDataT *onderpand() const;
    bool starterslening() const;
    double startersleningBedrag() const;
    double startersleningNetto() const;

private:
    // Writes the sheet and the page's own amounts into a financing object.
    void VulObject(const FinancieringsBladT &aBlad, NieuwbouwDataT &anObject) const;
    void volgEigenWoningReserve(FinancieringsBladT &aBlad);
    KostenBronnenT kostenBronnen() const;

    NieuwbouwDataT *fNieuwbouw;
    AankoopOmgevingT fOmgeving;
};

// The model field names of the amounts page H.3 adds to those of H.2.
namespace nieuwbouw {
inline const QString kAanneemsom = QStringLiteral("Aanneemsom");
inline const QString kMeerwerk = QStringLiteral("Meerwerk");
inline const QString kVolumeMeerwerk = QStringLiteral("VolumeMeerwerk");
inline const QString kRenteverlies = QStringLiteral("Renteverlies");
} // namespace nieuwbouw
