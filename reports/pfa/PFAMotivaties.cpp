#include "reports/pfa/PFAMotivaties.h"

#include "reports/framework/Report.h"
#include "reports/variables/DocVarVariabelen.h"

#include <QVariant>

#include <algorithm>

namespace {

// The chapter a motivation falls back on when its own is missing.
enum class PFAMotivatieTerugvalT
{
    Advies,    // "Onderbouwing van ons advies"
    Hypotheek, // "Onderbouwing van de hypotheek"
};

struct PFAMotivatieThuisT
{
    const char *memo;       // the memo field, also the client-profile text variable
    const char *bladwijzer; // a bookmark only its own chapter's template holds
    PFAMotivatieTerugvalT terugval;
    // The subject of the dossier (PFAOnderwerpen.h) without which its own
    // chapter leaves its heading out; none: the chapter always keeps it.
    const char *onderwerp = nullptr;
};

constexpr PFAMotivatieThuisT kThuizen[] = {
    // The memos of the results page: "Motivering Arbeidsongeschiktheid",
    // "... Overlijden", "... Werkloosheid", "Motivatie Lang Leven" and
    // "Motivatie Break Even Point".
    {"KHBAflossingsvrijdeel", "DocVarAdviesMotivatieAO", PFAMotivatieTerugvalT::Advies},
    {"KHBRentevastperiode", "DocVarAdviesMotivatieOL", PFAMotivatieTerugvalT::Advies},
    {"KHBCCHFNorm", "DocVarAdviesMotivatieWW", PFAMotivatieTerugvalT::Advies},
    {"KHBLangLeven", "TabelInkomenLangLevenClient", PFAMotivatieTerugvalT::Advies, "LangLeven"},
    {"KHBBreakEvenPoint", "GrafiekBEP2", PFAMotivatieTerugvalT::Hypotheek},
};

QString getypteTekst(const KlantProfielVariabelenT &aSet, const QString &aMemo)
{
    for (const DocVarPropertyT &p : aSet.Properties())
        if (QLatin1String(p.name) == aMemo && p.kind() == DocVarKindT::Text)
            return *std::get<QString *>(p.value);
    return {};
}

} // namespace

PFAMotivatieHoofdstukkenT PFAEigenMotivatieHoofdstukken(const std::function<bool(const QString &)> &aHeeftBladwijzer)
{
    PFAMotivatieHoofdstukkenT uit;
    for (const PFAMotivatieThuisT &t : kThuizen)
        if (aHeeftBladwijzer(QString::fromLatin1(t.bladwijzer)))
            uit.insert(QString::fromLatin1(t.memo));
    return uit;
}

void ZetPFAMotivatiePlaatsen(ReportT &aReport, const PFAMotivatieHoofdstukkenT &someEigen,
                             const KlantProfielVariabelenT &aKlantProfiel,
                             const std::vector<PFAOnderwerpT> &someOnderwerpen)
{
    const auto heeftOnderwerp = [&someOnderwerpen](const char *aNaam) {
        return !aNaam || std::any_of(someOnderwerpen.begin(), someOnderwerpen.end(), [aNaam](const PFAOnderwerpT &o) {
                   return o.aanwezig && o.naam == QLatin1String(aNaam);
               });
    };
    bool inAdvies = false;
    // The mortgage's argument always holds the typed form of capital
    // building; without it and without a motivation falling back on it, the
    // chapter would be its introduction alone, promising what it does not
    // hold.
    bool inHypotheek = !getypteTekst(aKlantProfiel, QStringLiteral("KHBAanbieder")).isEmpty();
    for (const PFAMotivatieThuisT &t : kThuizen) {
        const QString memo = QString::fromLatin1(t.memo);
        const bool getypt = !getypteTekst(aKlantProfiel, memo).isEmpty();
        const bool eigen = someEigen.contains(memo) && heeftOnderwerp(t.onderwerp);
        const bool elders = !eigen && getypt;
        aReport.SetVariable(QStringLiteral("PFAElders") + memo, QVariant(elders));
        aReport.SetVariable(QStringLiteral("PFAHier") + memo, QVariant(eigen && getypt));
        inAdvies = inAdvies || (elders && t.terugval == PFAMotivatieTerugvalT::Advies);
        inHypotheek = inHypotheek || (elders && t.terugval == PFAMotivatieTerugvalT::Hypotheek);
    }
    aReport.SetVariable(QStringLiteral("PFAOnderbouwingAdvies"), QVariant(inAdvies));
    aReport.SetVariable(QStringLiteral("PFAOnderbouwingHypotheek"), QVariant(inHypotheek));
}
