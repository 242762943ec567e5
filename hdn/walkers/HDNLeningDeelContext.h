#pragma once

// What the loan-part resolver reads of one call: the field, the walk, the
// new loan part with its loan product and fixed-rate period, or the carried-
// over part's fields in its home with the lender, repayment form, loan
// product and fixed-rate period they point to. The field rules are rows of
// tables (the rule of an existing and of a new part per field); this header
// is shared by the files that hold them.

#include "core/base/Numbers.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/walkers/HDNLeningDeelResolver.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

struct HDNLeningDeelContextT
{
    HDNVeldT &veld;
    HDNWandelingT &wandeling;
    HypotheekBerekeningItemDataT &berekening;
    HuidigeSituatieFieldT &huidig;
    const HDNLeningDeelInvoerT &invoer;
    // A new part and its loan product.
    LeningdeelDataT *deel = nullptr;
    std::shared_ptr<HypotheekBlackboxT> product{};
    // A carried-over part: its home's purchase data and part fields, the
    // lender of the current mortgage (its id in the product database, 0 when
    // unknown), the repayment form of the part's kind, the name of the
    // linked investment account, and the part's own loan product (none when
    // the lender has none of that form) and its key for the fixed-rate
    // period ("135" when none).
    HSKoopFieldT *koop = nullptr;
    const KoopLeningdeelVeldenT *bestaand = nullptr;
    int bestaandMijId = 0;
    int bestaandVorm = 1;
    QString rekeningNaam{};
    std::shared_ptr<HypotheekBlackboxT> bestaandProduct{};
    QString bestaandProductId{};
    // The fixed-rate period of the part, none when not found.
    std::optional<BlackboxRVPT> rvp{};

    void zet(const HDNWaardeT &aWaarde) const { veld.Waarde = aWaarde; }
    void leeg() const
    {
        veld.Waarde = QString();
        veld.Weglaten = true;
    }
    void bedrag(double aBedrag) const { zet(FloatToDotText(aBedrag)); }
    void percentage(double aPercentage) const { zet(FloatToDotText3(aPercentage)); }
    void jaNee(bool aJa) const { zet(aJa ? QStringLiteral("J Ja") : QStringLiteral("N Nee")); }
    void markeer(DataFieldT &aBron) const { aBron.setState(veld.Verplicht); }
    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    bool isCode(const char *aCode) const
    {
        return mij() && mij()->MaatspCode == QLatin1String(aCode);
    }
    bool vanaf47() const { return mij() && mij()->HDNversie > 46; }
    bool isArrangement(std::initializer_list<const char *> anIds) const
    {
        const QString id = berekening.ArrangementId.getValue();
        return std::any_of(anIds.begin(), anIds.end(),
                           [&id](const char *a) { return id == QLatin1String(a); });
    }
    // The part's product is one of the codes: a new part's arrangement, a
    // carried-over part's loan product key.
    bool isProduct(std::initializer_list<const char *> aCodes) const
    {
        const QString code = deel ? deel->Arrangement.getValue() : bestaandProductId;
        return std::any_of(aCodes.begin(), aCodes.end(),
                           [&code](const char *a) { return code == QLatin1String(a); });
    }
    int soortHypotheek() const { return bestaand ? bestaand->SoortHypotheek->getValue() : 0; }
};

using HDNLeningDeelRegelT = void (*)(const HDNLeningDeelContextT &c);

// A field of the loan part: whether its omission is cleared before the rule
// runs, and the rule of an existing and of a new part (none: untouched).
struct HDNLeningDeelVeldT
{
    const char *veld;
    bool wissen;
    HDNLeningDeelRegelT bestaand;
    HDNLeningDeelRegelT nieuw;
};

// The interest fields: the kind of agreement, the fixed-rate and reflection
// periods, rate, discount and margins, the offered rate and the lender's own
// interest code.
std::span<const HDNLeningDeelVeldT> HDNLeningDeelRenteVelden();

// The fixed-rate period of a loan product by its name; none when the product
// has no such period.
std::optional<BlackboxRVPT> HDNRentevastPeriode(const HypotheekBlackboxT *aProduct,
                                                const QString &aNaam);
