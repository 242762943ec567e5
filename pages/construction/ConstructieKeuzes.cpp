#include "pages/construction/ConstructieKeuzes.h"

#include "products/constants/Constanten.h"

const ConstructieKeuzeT kKoppelLeven{QStringLiteral("(koppel bestaande leven/UL polis)"), QStringLiteral("XXXXLEV")};
const ConstructieKeuzeT kKoppelSpaar{QStringLiteral("(koppel bestaande spaarpolis)"), QStringLiteral("XXXXSP")};
const ConstructieKeuzeT kKoppelBankspaar{QStringLiteral("(koppel bestaande bankspaarpolis)"),
                                         QStringLiteral("XXXXBSP")};
const ConstructieKeuzeT kKoppelRisico{QStringLiteral("(koppel bestaande risicoverzekering)"),
                                      QStringLiteral("XXXXRIS")};
const ConstructieKeuzeT kKoppelBelegging{QStringLiteral("(koppel bestaande beleggingsrekening)"),
                                         QStringLiteral("XXXXBEL")};
const ConstructieKeuzeT kKoppelBEW{QStringLiteral("(koppel bestaande BEW)"), QStringLiteral("XXXXBEW")};

namespace {

bool keuzeIn(const QString &aCode, std::initializer_list<const char *> aCodes)
{
    for (const char *c : aCodes)
        if (aCode.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The ASR loan products that only go with an existing ASR life policy.
bool isASRLevenLening(const QString &aCode)
{
    return keuzeIn(aCode, {"ASRWTLPH", "ASRB_PASLEV", "ASRR_PASLEV", "ASRWT_PASLEV", "ASRB_PAMLEV", "ASRR_PAMLEV",
                           "ASRWT_PAMLEV"});
}

bool isASR(const QString &aMaatschappij)
{
    return aMaatschappij.trimmed().compare(QLatin1String("ASR"), Qt::CaseInsensitive) == 0;
}

bool koppelingen(const ConstructieKeuzeContextT &c)
{
    return c.soortScenario == 0 || c.soortScenario == 1 || c.soortScenario == 4 || c.soortScenario == 7;
}

// The term-life products that the NN arrangements never offer.
bool nnUitgesloten(const ConstructieKeuzeContextT &c, const QString &aCode)
{
    return IsNNArrangement(c.arrangement) && keuzeIn(aCode, {"BLGRIS", "CLSORV", "WUHORV", "DGIN", "DGI", "ARIS"});
}

ConstructieKeuzeT keuze(const TProductInfo &p)
{
    return {p.naam, p.code};
}

// A linking choice once, or for the ASR group once per ASR policy.
void koppel(ConstructieKeuzesT &aKeuzes, const ConstructieKeuzeContextT &c, const QStringList &aPolissen,
            const ConstructieKeuzeT &aKeuze)
{
    if (aPolissen.isEmpty())
        return;
    if (!ConstantenT::IsASRGroepMij(c.maatschappij)) {
        aKeuzes << aKeuze;
        return;
    }
    for (const QString &mij : aPolissen)
        if (isASR(mij))
            aKeuzes << aKeuze;
}

} // namespace

bool IsKoppelKeuze(const QString &aCode)
{
    for (const ConstructieKeuzeT *k :
         {&kKoppelLeven, &kKoppelSpaar, &kKoppelBankspaar, &kKoppelRisico, &kKoppelBelegging, &kKoppelBEW})
        if (k->code == aCode)
            return true;
    return false;
}

bool IsNNArrangement(const QString &anArrangement)
{
    return keuzeIn(anArrangement.trimmed(), {"NN", "NNB"});
}

bool ConstructieLeningAangeboden(const ConstructieKeuzeContextT &c, const QString &aCode)
{
    if (IsNNArrangement(c.arrangement)) {
        // The third character of the office's continuing-commission setting
        // chooses the fund products; without an entry it counts as "0".
        const QString doorlopend = c.nnDoorlopend.trimmed();
        const QChar keus = doorlopend.size() >= 3 ? doorlopend.at(2) : QChar(u'0');
        if (keuzeIn(aCode, {"NNFONDS", "NNBFONDS"}))
            return keus == u'0';
        if (keuzeIn(aCode, {"NNFONDSL", "NNBFONDSL"}))
            return keus == u'1';
        if (keuzeIn(aCode, {"NNFONDSEL", "NNBFONDSEL"}))
            return keus == u'2';
        return true;
    }
    const bool elBeleggen = keuzeIn(aCode, {"INBELEL", "INVBELEL", "INWBELEL", "INWVBELEL"});
    const bool elFondsenmix = keuzeIn(aCode, {"INFMEL", "INVFMEL", "INWFMEL", "INWVFMEL"});
    if (c.extraLenenBeleggers) {
        if (keuzeIn(aCode, {"INBEL", "INVBEL", "INWBEL", "INWVBEL"}) || elFondsenmix)
            return false;
    } else if (c.extraLenenFondsenMix) {
        if (keuzeIn(aCode, {"INFM", "INVFM", "INWFM", "INWVFM"}) || elBeleggen)
            return false;
    } else if (elBeleggen || elFondsenmix)
        return false;
    if (c.maatschappij == 167 && aCode.toUpper().endsWith(QLatin1String("OFF")))
        return false;
    if (isASRLevenLening(aCode)) {
        for (const QString &mij : c.levenPolissen)
            if (isASR(mij))
                return true;
        return false;
    }
    return true;
}

ConstructieRijKeuzesT ConstructieGemengdeKeuzes(const ConstructieKeuzeContextT &c, const QString &aLening, int aVorm,
                                                const QList<TProductInfo> &aAlle,
                                                const QList<TProductInfo> &aVerplicht)
{
    ConstructieRijKeuzesT r;
    const bool verplicht = !aVerplicht.isEmpty();
    if (!isASRLevenLening(aLening))
        for (const TProductInfo &p : verplicht ? aVerplicht : aAlle) {
            if (p.partner && !c.heeftPartner)
                continue;
            if (verplicht) {
                if (p.soort != 4)
                    r.keuzes << keuze(p);
                continue;
            }
            if (aVorm == 4 ? p.soort != 2 : aVorm == 10 ? p.soort != 8 : (p.soort == 2 || p.soort == 4 || p.soort == 8))
                continue;
            if (p.code.compare(QLatin1String("AAMG"), Qt::CaseInsensitive) == 0
                && !ConstantenT::IsABNAMROMij(c.maatschappij))
                continue;
            r.keuzes << keuze(p);
        }
    r.open = (aVorm >= 4 && aVorm <= 10) || c.isNOVALMij;
    if (!r.open)
        return r;
    if (koppelingen(c)) {
        const bool asrGroep = ConstantenT::IsASRGroepMij(c.maatschappij);
        const auto spaarKoppeling = [&](bool aBankspaar, const ConstructieKeuzeT &aKeuze) {
            for (int i = 0; i < c.spaarPolissen.size() && i < 4; ++i) {
                const ConstructieSpaarPolisT &polis = c.spaarPolissen.at(i);
                if (polis.bankspaar == aBankspaar && (!asrGroep || isASR(polis.maatschappij))) {
                    r.keuzes << aKeuze;
                    return;
                }
            }
        };
        if ((aVorm == 5 || aVorm == 7 || aVorm == 8 || aVorm == 9) && !c.levenPolissen.isEmpty()) {
            koppel(r.keuzes, c, c.levenPolissen, kKoppelLeven);
            r.open = r.keuzes.size() + 1 >= 3;
        } else if (aVorm == 4)
            spaarKoppeling(false, kKoppelSpaar);
        else if (aVorm == 10)
            spaarKoppeling(true, kKoppelBankspaar);
    }
    if (r.keuzes.size() == 1 && (aVerplicht.size() == 1 || (aVorm >= 4 && aVorm <= 10 && aVorm != 6)))
        r.standaard = r.keuzes.first().code;
    return r;
}

ConstructieRijKeuzesT ConstructieRisicoKeuzes(const ConstructieKeuzeContextT &c, const QList<TProductInfo> &aAlle,
                                              const QList<TProductInfo> &aVerplicht)
{
    ConstructieRijKeuzesT r;
    if (!aVerplicht.isEmpty()) {
        for (const TProductInfo &p : aVerplicht)
            r.keuzes << keuze(p);
        if (aVerplicht.size() == 1)
            r.standaard = aVerplicht.first().code;
    } else {
        const bool asrWT = keuzeIn(c.arrangement, {"ASRWT", "ASRWT_PAM", "ASRWT_PAS"});
        const bool arloArrangement =
            keuzeIn(c.arrangement, {"DAKSDHARGORV", "FFSLARGORV", "WLZARGORV", "ARSL", "ARSLORV", "HTOKARGORV"});
        for (const TProductInfo &p : aAlle) {
            if (p.soort != 4)
                continue;
            const QString &code = p.code;
            if (ConstantenT::IsASRMij(c.maatschappij) ? keuzeIn(code, {"FORV"}) : keuzeIn(code, {"FORVN"}))
                continue;
            if (keuzeIn(code, {"ARLORV"}) && !arloArrangement)
                continue;
            if (nnUitgesloten(c, code) || (asrWT && !keuzeIn(code, {"ASRVBO"})))
                continue;
            r.keuzes << keuze(p);
        }
    }
    if (koppelingen(c))
        koppel(r.keuzes, c, c.risicoPolissen, kKoppelRisico);
    return r;
}

ConstructieKeuzesT ConstructieLosseRisicoKeuzes(const ConstructieKeuzeContextT &c, const QList<TProductInfo> &aAlle)
{
    // Under the "ARGORV" arrangements and "ARSLORV" a free-standing policy
    // can only be "ARLORV"; outside the arrangements that know it, never.
    const bool alleenArlo =
        keuzeIn(c.arrangement, {"DAKSDHARGORV", "FFSLARGORV", "ARSLORV", "WLZARGORV", "HTOKARGORV"});
    const bool metArlo = keuzeIn(c.arrangement, {"DAKSDH", "DAKSDHARGORV", "FFSL", "FFSLARGORV", "HHSV", "ARSL",
                                                 "ARSLORV", "UWP", "WLZ", "WLZARGORV", "WCSV", "HTOKARGORV"});
    ConstructieKeuzesT keuzes;
    for (const TProductInfo &p : aAlle) {
        if (p.soort != 4)
            continue;
        const bool arlo = keuzeIn(p.code, {"ARLORV"});
        if ((arlo && !metArlo) || (alleenArlo && !arlo) || nnUitgesloten(c, p.code))
            continue;
        keuzes << keuze(p);
    }
    return keuzes;
}

ConstructieRijKeuzesT ConstructieRekeningKeuzes(const ConstructieKeuzeContextT &c, int aVorm,
                                                const ConstructieKeuzesT &aAlle, const ConstructieKeuzesT &aVerplicht)
{
    ConstructieRijKeuzesT r;
    // Savings and bank-savings mortgages save in their policy, never in an
    // account.
    if (aVorm == 4 || aVorm == 10)
        return r;
    r.keuzes = aVerplicht.isEmpty() ? aAlle : aVerplicht;
    if (aVerplicht.size() == 1)
        r.standaard = aVerplicht.first().code;
    if (koppelingen(c)) {
        bool box3 = false;
        bool anders = false;
        for (int i = 0; i < c.rekeningen.size() && i < 4; ++i)
            (c.rekeningen.at(i) == 5 ? box3 : anders) = true;
        if (box3 && aVorm == 6)
            r.keuzes << kKoppelBelegging;
        if (anders && aVorm == 11)
            r.keuzes << kKoppelBEW;
    }
    if ((aVorm == 6 || aVorm == 11) && r.keuzes.size() == 1)
        r.standaard = r.keuzes.first().code;
    return r;
}

QString ConstructieGetoondeLening(int aMaatschappij, const QString &aCode)
{
    QString code = aCode;
    if (aMaatschappij == 167 && code.toUpper().endsWith(QLatin1String("OFF"))) {
        const auto at = code.indexOf(QLatin1String("OFF"));
        if (at >= 0)
            code.replace(at, 3, QStringLiteral("DAG"));
    }
    return code;
}
