#include "standins/opal/OpalStandin.h"

#include "standins/core/SiScenario.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace si::opal {

namespace {

double leesGetal(const QString &aTekst)
{
    QString t = aTekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

QString schrijfGetal(double aWaarde)
{
    return QString::number(aWaarde, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QDomElement kind(QDomDocument &aDocument, QDomElement aOuder, const QString &aNaam, const QString &aTekst = {})
{
    QDomElement e = aOuder.firstChildElement(aNaam);
    if (e.isNull()) {
        e = aDocument.createElement(aNaam);
        aOuder.appendChild(e);
    }
    if (!aTekst.isNull()) {
        while (e.hasChildNodes())
            e.removeChild(e.firstChild());
        e.appendChild(aDocument.createTextNode(aTekst));
    }
    return e;
}

bool schrijf(const QString &aPad, const QByteArray &aInhoud)
{
    QFile f(aPad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(aInhoud) == aInhoud.size();
}

// A one-page PDF with one line of text.
QByteArray pdf(const QString &aRegel)
{
    const QByteArray tekst = "BT /F1 14 Tf 60 760 Td (" + aRegel.toLatin1() + ") Tj ET";
    QList<QByteArray> objecten = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(tekst.size()) + " >>\nstream\n" + tekst + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray uit = "%PDF-1.4\n";
    QList<int> posities;
    for (int i = 0; i < objecten.size(); ++i) {
        posities << int(uit.size());
        uit += QByteArray::number(i + 1) + " 0 obj\n" + objecten[i] + "\nendobj\n";
    }
    const int xref = int(uit.size());
    uit += "xref\n0 " + QByteArray::number(objecten.size() + 1) + "\n0000000000 65535 f \n";
    for (int p : posities)
        uit += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    uit += "trailer\n<< /Size " + QByteArray::number(objecten.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return uit;
}

int startjaar()
{
    const int jaar = qEnvironmentVariableIntValue("SI_OPAL_STARTJAAR");
    return jaar > 0 ? jaar : QDate::currentDate().year();
}

} // namespace

std::vector<double> verwachtKapitaal(double aStart, const std::vector<KasstroomT> &aKasstromen, int aStartjaar)
{
    std::vector<double> uit;
    double kapitaal = 0.0;
    for (int k = 0; k <= kJaren; ++k) {
        double stromen = 0.0;
        for (const KasstroomT &s : aKasstromen)
            if (aStartjaar + k >= s.van && aStartjaar + k <= s.tot)
                stromen += s.waarde;
        kapitaal = k == 0 ? aStart + stromen : kapitaal * (1.0 + kRendement) + stromen;
        uit.push_back(std::round(kapitaal * 100.0) / 100.0);
    }
    return uit;
}

int voerUit(const QStringList &anArgumenten)
{
    si::vang(QStringLiteral("opal"), QStringLiteral("argumenten"), anArgumenten.join(QLatin1Char('\n')).toUtf8());
    QStringList argumenten = anArgumenten;
    QString scenario = qEnvironmentVariable("SI_OPAL_SCENARIO");
    if (argumenten.size() == 6 && argumenten[5].startsWith(QLatin1String("-s=")))
        scenario = argumenten.takeLast().mid(3);
    if (argumenten.size() == 1 && argumenten[0] == QLatin1String("--version")) {
        std::fputs(kVersie, stdout);
        std::fputs("\n", stdout);
        return 0;
    }
    if (argumenten.size() != 5 || argumenten[0] != QLatin1String("-m=ie") ||
        argumenten[1] != QLatin1String("-r=nsec") || !argumenten[2].startsWith(QLatin1String("-i=")) ||
        argumenten[3] != QLatin1String("-o=rpcdq") || !argumenten[4].startsWith(QLatin1String("-e=")))
        return 2;
    if (scenario == QLatin1String("200") || scenario == QLatin1String("201"))
        return scenario.toInt();
    if (scenario == QLatin1String("fout"))
        return 7;
    const QString invoer = argumenten[2].mid(3);
    const QString map = argumenten[4].mid(3);
    QFile bestand(invoer);
    QDomDocument project;
    if (!bestand.open(QIODevice::ReadOnly) || !project.setContent(bestand.readAll()) ||
        project.documentElement().tagName() != QLatin1String("Project"))
        return 2;
    if (!QFileInfo(map).isDir())
        return 3;

    QDomElement root = project.documentElement();
    const int jaar = startjaar();
    const double start = leesGetal(root.firstChildElement(QStringLiteral("CapitalStartValue")).text());
    QDomElement stromen = kind(project, root, QStringLiteral("CashFlows"));
    std::vector<KasstroomT> kasstromen;
    if (stromen.firstChildElement().isNull()) {
        QDomElement s = project.createElement(QStringLiteral("CashFlow"));
        stromen.appendChild(s);
        kind(project, s, QStringLiteral("Description"), QStringLiteral("Demonstratie jaarlijkse storting"));
        kind(project, s, QStringLiteral("Value"), schrijfGetal(1200.0));
        kind(project, s, QStringLiteral("StartPeriod"), QString::number(jaar + 1));
        kind(project, s, QStringLiteral("EndPeriod"), QString::number(jaar + 10));
        kind(project, s, QStringLiteral("Indexation"), QStringLiteral("0"));
    }
    for (QDomElement s = stromen.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
        kasstromen.push_back({s.firstChildElement(QStringLiteral("Description")).text(),
                              leesGetal(s.firstChildElement(QStringLiteral("Value")).text()),
                              s.firstChildElement(QStringLiteral("StartPeriod")).text().toInt(),
                              s.firstChildElement(QStringLiteral("EndPeriod")).text().toInt()});
        kind(project, s, QStringLiteral("Indexation"), scenario == QLatin1String("index") ? QStringLiteral("1")
                                                                                           : QStringLiteral("0"));
    }
    kind(project, root, QStringLiteral("Version"), QStringLiteral("2.2"));
    QDomElement belasting = kind(project, root, QStringLiteral("TaxSettings"));
    kind(project, belasting, QStringLiteral("UseTax"),
         scenario == QLatin1String("belasting") ? QStringLiteral("1") : QStringLiteral("0"));
    QDomElement doelen = kind(project, root, QStringLiteral("Objectives"));
    kind(project, doelen, QStringLiteral("InflationType"),
         scenario == QLatin1String("inflatie") ? QStringLiteral("0") : QStringLiteral("-1"));
    const int doeljaar = doelen.firstChildElement(QStringLiteral("TargetYear")).text().toInt();

    const std::vector<double> kapitaal = verwachtKapitaal(start, kasstromen, jaar);
    const int doelIndex = std::clamp(doeljaar - jaar, 0, kJaren);

    QDomDocument resultaten;
    resultaten.appendChild(resultaten.createProcessingInstruction(QStringLiteral("xml"),
                                                                  QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement r = resultaten.createElement(QStringLiteral("Results"));
    resultaten.appendChild(r);
    kind(resultaten, r, QStringLiteral("Version"), QStringLiteral("2.2"));
    kind(resultaten, r, QStringLiteral("Generator"), QString::fromLatin1(kVersie));
    QDomElement portefeuille = kind(resultaten, r, QStringLiteral("SelectedPortfolio"));
    kind(resultaten, portefeuille, QStringLiteral("PortfolioName"), QStringLiteral("Demonstratie neutraal"));
    QDomElement uitvoering = kind(resultaten, r, QStringLiteral("SelectedImplementation"));
    kind(resultaten, uitvoering, QStringLiteral("ImplementationProfileName"),
         QStringLiteral("Demonstratie neutraal (4% rendement)"));
    QDomElement waarden = kind(resultaten, r, QStringLiteral("ExpectedCapitalValues"));
    for (std::size_t k = 0; k < kapitaal.size(); ++k) {
        QDomElement w = resultaten.createElement(QStringLiteral("ExpectedCapitalValue"));
        waarden.appendChild(w);
        kind(resultaten, w, QStringLiteral("Year"), QString::number(jaar + int(k)));
        kind(resultaten, w, QStringLiteral("Value"), schrijfGetal(kapitaal[k]));
    }
    QDomElement doel = kind(resultaten, r, QStringLiteral("CapitalObjective"));
    kind(resultaten, doel, QStringLiteral("ExpectedCapital"), schrijfGetal(kapitaal[std::size_t(doelIndex)]));

    const QDir uit(map);
    bool goed = schrijf(uit.filePath(QStringLiteral("projectdata.xml")), project.toByteArray(2)) &&
                schrijf(uit.filePath(QStringLiteral("portfolioresults.xml")), resultaten.toByteArray(2));
    for (const char *rapport : {"AdviserReport.pdf", "ClientReport.pdf", "QuestionnaireReport.pdf"})
        goed = goed && schrijf(uit.filePath(QString::fromLatin1(rapport)),
                               pdf(QStringLiteral("%1 - %2").arg(QString::fromLatin1(kVersie),
                                                                 QString::fromLatin1(rapport))));
    return goed ? 0 : 3;
}

} // namespace si::opal
