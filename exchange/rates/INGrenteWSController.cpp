#include "exchange/rates/INGrenteWSController.h"

#include "calculation/maximum/INGRenteService.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"

#include <QDomDocument>
#include <QLocale>

#include <algorithm>
#include <array>

namespace ingrente {

namespace {

// The run's memory of the relay's answers: per operation (and per list kind)
// the last question text and what it answered. The placeholder equals no
// real question.
const QString kGeenVraag = QStringLiteral("<geen vraag>");

struct GeheugenT
{
    QString renteInfoVraag = kGeenVraag;
    INGrenteInfo renteInfo;
    // [0] variable, [1] fixed.
    std::array<QString, 2> lijstVraag{kGeenVraag, kGeenVraag};
    std::array<QString, 2> lijst;
};

GeheugenT &geheugen()
{
    static GeheugenT theGeheugen;
    return theGeheugen;
}

struct ProductTypeT
{
    int soort;
    const char *zonder;
    const char *met;
};
constexpr ProductTypeT kProductTypen[] = {
    {1, "IN001", "IN001"}, {2, "IN002", "IN017"}, {3, "IN003", "IN018"}, {4, "IN010", "IN010"},
    {5, "IN006", "IN006"}, {8, "IN006", "IN006"}, {9, "IN006", "IN006"}, {6, "IN007", "IN007"},
    {10, "IN016", "IN016"}, {12, "IN008", "IN008"},
};

const QString kLBSR = QStringLiteral("LBSR");

pricetool::LoanPartInput leegDeel()
{
    return {};
}

} // namespace

INGrenteWS::INGrenteWS(INGRenteToolOmgevingT anOmgeving, int aSoort, double Hoofdsom, double TotaalHoofdsom,
                       double Waarde, bool HeeftLoyaliteit, bool NHG, bool ABK, bool DRO, bool aVariant)
    : fOmgeving(std::move(anOmgeving)), fHoofdsom(Hoofdsom), fTotaalHoofdsom(TotaalHoofdsom), fWaarde(Waarde),
      fHeeftLoyaliteit(HeeftLoyaliteit), fNHG(NHG), fABK(ABK), fDRO(DRO), fProductType(ProductType(aSoort, aVariant))
{
    if (Hoofdsom == 0 && TotaalHoofdsom == 0)
        fHoofdsom = fTotaalHoofdsom = fWaarde = 200000;
}

QString INGrenteWS::ProductType(int aSoort, bool aVariant)
{
    for (const ProductTypeT &t : kProductTypen)
        if (t.soort == aSoort)
            return QString::fromLatin1(aVariant ? t.met : t.zonder);
    return QString();
}

QDate INGrenteWS::vandaag() const
{
    return fOmgeving.vandaag ? fOmgeving.vandaag() : QDateFromDate(Today());
}

void INGrenteWS::BouwAanvraag(double aLoyaliteit)
{
    fAanvraag = {};
    fAanvraag.apiKey = fOmgeving.apiKey;
    pricetool::MortgageInput &m = mortgage();
    m.nhg = fNHG;
    m.totalPrincipalAmount = std::max(fHoofdsom, fTotaalHoofdsom);
    m.value = fWaarde;
    if (fOverbrugging > 0)
        m.bridgeLoanAmount = 5000;
    m.loanPart.push_back(leegDeel());
    fLoyaliteitskortingToegevoegd = false;
    if (fABK)
        m.discount.push_back({QStringLiteral("ABK")});
    if (fDRO)
        m.discount.push_back({QStringLiteral("DRO")});
    if (fHeeftLoyaliteit && aLoyaliteit > 0) {
        m.discount.push_back({kLBSR});
        fLoyaliteitskortingToegevoegd = true;
    }
    fAanvraagGebouwd = true;
}

void INGrenteWS::VoegLeningdeelToe(int aSoort, int aMaanden, double aHoofdsom, double aLoyaliteit, double, double)
{
    if (!fAanvraagGebouwd)
        BouwAanvraag(0);
    pricetool::LoanPartInput deel;
    deel.date = vandaag();
    deel.loanPartType = QStringLiteral("NEW");
    deel.principalAmount = aHoofdsom;
    deel.productType = ProductType(aSoort, false);
    deel.interestAgreement = aMaanden > 13 ? QStringLiteral("FIXED") : QStringLiteral("VARIABLE");
    if (aLoyaliteit > 0)
        deel.loanPartDiscount.push_back({kLBSR, aLoyaliteit});
    deel.revisionPeriodMonths = aMaanden;
    mortgage().loanPart.push_back(std::move(deel));
}

void INGrenteWS::VoegLoyaliteitskortingToe()
{
    if (fLoyaliteitskortingToegevoegd || !fAanvraagGebouwd)
        return;
    mortgage().discount.push_back({kLBSR});
    fLoyaliteitskortingToegevoegd = true;
}

void INGrenteWS::loyaliteitOpEersteDeel(double aLoyaliteit)
{
    pricetool::LoanPartInput &deel = mortgage().loanPart.front();
    deel.loanPartDiscount.clear();
    if (fHeeftLoyaliteit && aLoyaliteit > 0)
        deel.loanPartDiscount.push_back({kLBSR, aLoyaliteit});
}

void INGrenteWS::BewaarAanvraag()
{
    fLaatsteAanvraag = QString::fromUtf8(pricetool::getInterestRateBericht(fAanvraag));
}

bool INGrenteWS::roepRelay(const std::function<void(ingrelay::IINGpricetoolProxy &)> &aRoep, QString &aFout)
{
    // No relay is no failed connection: nothing to try again, and the tool
    // stays as it is.
    if (!fOmgeving.relay) {
        aFout = kNietIngesteld;
        return false;
    }
    const auto eenKeer = [&]() -> std::optional<QString> {
        try {
            std::unique_ptr<ingrelay::IINGpricetoolProxy> relay = fOmgeving.relay ? fOmgeving.relay() : nullptr;
            if (!relay)
                return kNietIngesteld;
            aRoep(*relay);
            return std::nullopt;
        } catch (const ingrelay::RelayFoutT &e) {
            return e.tekst();
        }
    };
    std::optional<QString> fout = eenKeer();
    if (!fout)
        return true;
    TDebug::Log(QStringLiteral("Rente-server van ING: ") + *fout, QStringLiteral("INGrenteWS"));
    if (!fOmgeving.vraagOpnieuw || !fOmgeving.vraagOpnieuw()) {
        ZetINGRenteToolActief(false);
        aFout = kGeenVerbinding;
        return false;
    }
    fout = eenKeer();
    if (!fout)
        return true;
    TDebug::Log(QStringLiteral("Rente-server van ING, tweede poging: ") + *fout, QStringLiteral("INGrenteWS"));
    aFout = *fout;
    return false;
}

INGrenteInfo INGrenteWS::GetRenteInfo(int aMaanden, bool aVariabel, double aLoyaliteit, double aMiddelrente,
                                      QString &aFout)
{
    aFout.clear();
    INGrenteInfo uit;
    if (!fAanvraagGebouwd)
        BouwAanvraag(aLoyaliteit);
    if (mortgage().loanPart.empty()) {
        aFout = kInputFout;
    } else {
        pricetool::LoanPartInput &deel = mortgage().loanPart.front();
        deel.date = fMorgen ? vandaag().addDays(1) : vandaag();
        if (aMiddelrente > 0) {
            deel.loanPartType = QStringLiteral("LEGACY_AVERAGED");
            deel.averagedInterestRate = aMiddelrente / 100;
        } else {
            deel.loanPartType = QStringLiteral("NEW");
            deel.averagedInterestRate.reset();
        }
        deel.principalAmount = fHoofdsom;
        deel.productType = fProductType;
        deel.interestAgreement = aVariabel ? QStringLiteral("VARIABLE") : QStringLiteral("FIXED");
        loyaliteitOpEersteDeel(aLoyaliteit);
        deel.revisionPeriodMonths = aMaanden;
    }
    if (aFout.isEmpty()) {
        BewaarAanvraag();
        GeheugenT &g = geheugen();
        if (fLaatsteAanvraag == g.renteInfoVraag) {
            uit.Assign(g.renteInfo);
        } else {
            ingrelay::RenteInfoUitT r;
            if (roepRelay([&](ingrelay::IINGpricetoolProxy &aRelay) { r = aRelay.GetRenteInfo(fLaatsteAanvraag); },
                          aFout)) {
                aFout = r.error;
                if (aFout.isEmpty())
                    aFout = RenteGeweigerd(r.Rente);
                if (aFout.isEmpty() && r.Overbrug != 0)
                    aFout = RenteGeweigerd(r.Overbrug);
                if (aFout.isEmpty()) {
                    uit.Rente = r.Rente;
                    uit.Basistarief = r.Basistarief;
                    uit.LTVtarief = r.LTVtarief;
                    uit.Loyaliteitsfactor = r.Loyaliteitsfactor;
                    uit.Betaalklantfactor = r.Betaalklantfactor;
                    uit.Dagrentefactor = r.Dagrentefactor;
                    uit.Variabelefactor = r.Variabelefactor;
                    uit.Overbrug = r.Overbrug;
                    g.renteInfoVraag = fLaatsteAanvraag;
                    g.renteInfo.Assign(uit);
                }
            }
        }
    }
    if (!aFout.isEmpty())
        uit.Rente = -1;
    return uit;
}

double INGrenteWS::GetRente(int aMaanden, bool aVariabel, double aLoyaliteit, double aMiddelrente, QString &aFout)
{
    const INGrenteInfo info = GetRenteInfo(aMaanden, aVariabel, aLoyaliteit, aMiddelrente, aFout);
    return aFout.isEmpty() ? info.Rente : -1;
}

double INGrenteWS::GetRenteMorgen(int aMaanden, bool aVariabel, double aLoyaliteit, QString &aFout)
{
    fMorgen = true;
    const double rente = GetRente(aMaanden, aVariabel, aLoyaliteit, 0, aFout);
    fMorgen = false;
    return rente;
}

double INGrenteWS::GetOverbruggingsRente()
{
    fOverbrugging = 1;
    BouwAanvraag(0);
    QString fout;
    const INGrenteInfo info = GetRenteInfo(120, false, 0, 0, fout);
    // Without an answer there is no bridge-loan rate, not a rate of 0.
    return fout.isEmpty() ? info.Overbrug : -1;
}

void INGrenteWS::GetRentelijst(QString &aFout, double aLoyaliteit)
{
    aFout.clear();
    fRentelijst.clear();
    if (!fAanvraagGebouwd)
        BouwAanvraag(aLoyaliteit);
    if (mortgage().loanPart.empty()) {
        aFout = kInputFout;
        return;
    }
    for (int k = 0; k < 2 && aFout.isEmpty(); ++k) {
        const bool variabel = k == 0;
        pricetool::LoanPartInput &deel = mortgage().loanPart.front();
        deel.date = vandaag();
        deel.principalAmount = fHoofdsom;
        deel.productType = fProductType;
        deel.loanPartType = QStringLiteral("NEW");
        deel.interestAgreement = variabel ? QStringLiteral("VARIABLE") : QStringLiteral("FIXED");
        loyaliteitOpEersteDeel(aLoyaliteit);
        BewaarAanvraag();
        GeheugenT &g = geheugen();
        QString lijst;
        if (fLaatsteAanvraag == g.lijstVraag[k]) {
            lijst = g.lijst[k];
        } else {
            ingrelay::RentelijstUitT r;
            if (roepRelay(
                    [&](ingrelay::IINGpricetoolProxy &aRelay) {
                        r = aRelay.GetRentelijst(fLaatsteAanvraag, variabel, fHeeftLoyaliteit);
                    },
                    aFout))
                aFout = r.error;
            if (aFout.isEmpty()) {
                g.lijstVraag[k] = fLaatsteAanvraag;
                g.lijst[k] = lijst = r.lijst;
            } else {
                g.lijstVraag[k] = kGeenVraag;
                g.lijst[k].clear();
            }
        }
        if (aFout.isEmpty()) {
            const std::size_t voor = fRentelijst.size();
            const int weggelaten = LeesRentelijst(lijst, variabel ? 2 : 1, fRentelijst);
            // A list of nothing but refused rates is no list.
            if (weggelaten > 0 && fRentelijst.size() == voor) {
                aFout = QStringLiteral("De rentes van ING liggen buiten 0 tot 20 % en worden niet gebruikt.");
                g.lijstVraag[k] = kGeenVraag;
                g.lijst[k].clear();
            }
        }
    }
}

QString INGrenteWS::RenteGeweigerd(double aRente)
{
    if (aRente >= 0 && aRente <= kHoogsteRente)
        return QString();
    return QStringLiteral("De rente van ING (%1 %) ligt buiten 0 tot 20 % en wordt niet gebruikt.")
        .arg(QLocale(QLocale::Dutch).toString(aRente, 'f', 3));
}

int INGrenteWS::LeesRentelijst(const QString &aTekst, quint8 aRenteSoort, std::vector<INGrenteInfo> &aLijst)
{
    int weggelaten = 0;
    QDomDocument document;
    if (!document.setContent(aTekst) || document.documentElement().tagName() != QLatin1String("priceinfo"))
        return weggelaten;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        std::vector<QString> w;
        for (QDomElement v = e.firstChildElement(); !v.isNull(); v = v.nextSiblingElement())
            w.push_back(v.text().trimmed());
        w.resize(std::max<std::size_t>(w.size(), 10));
        const auto duizendste = [&w](int i) { return w[std::size_t(i)].toDouble() / 1000; };
        INGrenteInfo r;
        r.Rente = duizendste(0);
        r.Basistarief = duizendste(1);
        r.LTVtarief = duizendste(2);
        r.Loyaliteitsfactor = duizendste(3);
        r.Betaalklantfactor = duizendste(4);
        r.Dagrentefactor = duizendste(5);
        r.Variabelefactor = duizendste(6);
        r.Periode = w[7].toInt();
        r.Omschrijving = w[8];
        r.Overbrug = duizendste(9);
        r.RenteSoort = aRenteSoort;
        const QString geweigerd = RenteGeweigerd(r.Rente).isEmpty() && r.Overbrug != 0 ? RenteGeweigerd(r.Overbrug)
                                                                                        : RenteGeweigerd(r.Rente);
        if (!geweigerd.isEmpty()) {
            TDebug::Log(geweigerd + QStringLiteral(" (") + r.Omschrijving + QLatin1Char(')'),
                        QStringLiteral("INGrenteWS"));
            ++weggelaten;
            continue;
        }
        aLijst.push_back(r);
    }
    return weggelaten;
}

void INGrenteWS::VergeetAntwoorden()
{
    geheugen() = GeheugenT{};
}

} // namespace ingrente
