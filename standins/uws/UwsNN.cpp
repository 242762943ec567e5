#include "standins/uws/UwsNN.h"

#include "standins/core/SiKern.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace si::uws {

namespace {

QDate nnDag(const QString &aTekst)
{
    return QDate::fromString(aTekst.trimmed(), QStringLiteral("yyyyMMdd"));
}

QString nnElement(const char *aNaam, const QString &aWaarde)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(aNaam), aWaarde.toHtmlEscaped());
}

int nnMaanden(const QDate &aVan, const QDate &aTot)
{
    if (!aVan.isValid() || !aTot.isValid())
        return 0;
    return (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
}

// The value of a payment of 1 a year in aTermijnen terms during aMaanden at
// 3 %, with the core's costs on top.
double nnAnnuiteit(int aTermijnen, int aMaanden)
{
    const int termijnen = std::max(1, aTermijnen);
    double f = 0;
    for (int m = 0; m < std::max(1, aMaanden); m += 12 / termijnen)
        f += (1.0 / termijnen) / groei(kRisicoRente, m);
    return f * (1 + kKosten);
}

} // namespace

QString nnNormen(const XmlKnoopT &, bool aOntbrekend)
{
    if (aOntbrekend)
        return QStringLiteral("<L76HB770outType/>");
    return QStringLiteral("<L76HB770outType><NN_BS>") + nnElement("CAS_0453_4279", QStringLiteral("0"))
        + nnElement("CAS_0453_4280", QStringLiteral("0")) + nnElement("CAS_0453_4281", QStringLiteral("10.0"))
        + nnElement("CAS_0453_4302", QStringLiteral("0")) + nnElement("CAS_0453_4303", QStringLiteral("50"))
        + nnElement("CAS_0453_4293", QStringLiteral("1")) + nnElement("CAS_0453_4294", QStringLiteral("30"))
        + nnElement("CAS_0453_4298", QStringLiteral("1000.0")) + nnElement("CAS_0453_4299", QStringLiteral("10000000.0"))
        + nnElement("CAS_0453_4300", QStringLiteral("100.0")) + nnElement("CAS_0453_4301", QStringLiteral("10000000.0"))
        + QStringLiteral("</NN_BS></L76HB770outType>");
}

QString nnBanksparen(const XmlKnoopT &aBericht, bool aOntbrekend)
{
    const XmlKnoopT *dp = aBericht.kind(QStringLiteral("DP"));
    if (!dp || aOntbrekend)
        return QStringLiteral("<L76HB730outType/>");
    const QDate start = nnDag(dp->waarde(QStringLiteral("DP_INGDAT")));
    const int maanden = std::max(1, nnMaanden(start, nnDag(dp->waarde(QStringLiteral("DP_ENDOPB")))) + 1);
    QString uit;
    if (dp->waarde(QStringLiteral("DP_SPRDSRT")) == QLatin1String("01")) {
        double periodiek = 0;
        double eenmalig = 0;
        if (const XmlKnoopT *rf = dp->kind(QStringLiteral("RF")))
            for (const XmlKnoopT *pr : rf->alle(QStringLiteral("PR"))) {
                const double rente = pr->getal(QStringLiteral("SE/SE_RNTPERC"));
                const double inleg = pr->getal(QStringLiteral("SE/SE_INLEG"));
                if (pr->waarde(QStringLiteral("PR_SRTPRM")) == QLatin1String("00013")) {
                    eenmalig += waarde({{0, inleg}}, rente, maanden);
                } else {
                    const int termijn = std::max(1, pr->geheel(QStringLiteral("PR_BETTERM")));
                    std::vector<BetalingT> b;
                    for (int m : betaalMaanden(12 / termijn, maanden))
                        b.push_back({m, inleg});
                    periodiek += waarde(b, rente, maanden);
                }
            }
        uit = nnElement("DP_TINLEGV", bedrag(periodiek)) + nnElement("DP_TINLEGD", bedrag(eenmalig));
    } else {
        const XmlKnoopT *wo = dp->kind(QStringLiteral("WO"));
        const int termijn = wo ? std::max(1, wo->geheel(QStringLiteral("WO_UITTERM"))) : 1;
        const double factor = nnAnnuiteit(12 / termijn, maanden);
        const double koopsom = wo ? wo->getal(QStringLiteral("WO_TBDRINL")) : 0;
        const double uitkering = wo ? wo->getal(QStringLiteral("WO_UITKER")) : 0;
        QString w;
        if (koopsom > 0)
            w = nnElement("WO_UITKER", bedrag(koopsom / factor / (12 / termijn)));
        else if (uitkering > 0)
            w = nnElement("WO_TBDRINL", bedrag(uitkering * (12 / termijn) * factor));
        uit = QStringLiteral("<WO>") + w + QStringLiteral("</WO>");
    }
    return QStringLiteral("<L76HB730outType><DP>") + uit + QStringLiteral("</DP></L76HB730outType>");
}

QString nnOrv(const XmlKnoopT &aBericht, bool aOntbrekend)
{
    const XmlKnoopT *pp = aBericht.kind(QStringLiteral("PP"));
    if (!pp || aOntbrekend)
        return QStringLiteral("<L76HB740outType/>");
    const QDate start = nnDag(pp->waarde(QStringLiteral("PP_INGDAT")));
    const int maanden = std::max(12, nnMaanden(start, nnDag(pp->waarde(QStringLiteral("PP_EXPDAT")))));
    const int termijnen = 12 / std::max(1, pp->geheel(QStringLiteral("PP_BETTERM")));
    double jaar = 0;
    for (const XmlKnoopT *vz : pp->alle(QStringLiteral("VZ"))) {
        PersoonT p;
        const QDate geboorte = nnDag(vz->waarde(QStringLiteral("VZ_GEBDAT")));
        p.leeftijd = geboorte.isValid() && start.isValid() ? geboorte.daysTo(start) / 365.25 : 40;
        p.vrouw = vz->waarde(QStringLiteral("VZ_GESLACH")) == QLatin1String("V");
        p.roker = vz->waarde(QStringLiteral("GV/GV_ROKEN")) == QLatin1String("J");
        DekkingT d;
        d.bedrag = vz->getal(QStringLiteral("DO/DO_VERZSOM"));
        d.maanden = maanden;
        const QString code = vz->waarde(QStringLiteral("DO/DO_MYCODE"));
        if (code == QLatin1String("10202"))
            d.verloop = VerloopT::Lineair;
        else if (code == QLatin1String("10203")) {
            d.verloop = VerloopT::Annuitair;
            d.rente = vz->getal(QStringLiteral("DO/DO_ANNPERC"));
        }
        jaar += risicoJaarpremie(p, d, maanden);
    }
    return QStringLiteral("<L76HB740outType><PP>") + nnElement("PP_BTP", bedrag(jaar / termijnen))
        + QStringLiteral("</PP></L76HB740outType>");
}

} // namespace si::uws
