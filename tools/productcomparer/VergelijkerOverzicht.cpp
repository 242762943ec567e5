#include "tools/productcomparer/VergelijkerOverzicht.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/ProgramFormat.h"
#include "core/enum/Enumerations.h"
#include "core/catalogue/SavingsInvestmentEnums.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

const QString kOverzichtLetOp = QStringLiteral(
    "<p><b>Let op</b><br>Door de beperkte invoeren van gegevens kan de premie uit de vergelijker afwijken. De "
    "gegenereerde premies zijn slechts een indicatie. Houdt u hiermee rekening bij het adviseren van uw klant.</p>");

void overzichtPersoon(QList<VergelijkerUitgangspuntT> &r, const VergelijkerPersoonT &p, const QString &aRol,
                      bool aMaten)
{
    const ProgramFormatT f;
    r << VergelijkerUitgangspuntT{QStringLiteral("Geboortedatum ") + aRol, f.datum(p.geboorteDatum)}
      << VergelijkerUitgangspuntT{QStringLiteral("Geslacht ") + aRol,
                                  SexEnumerationT::getInstance().displayNameForValue(p.geslacht)}
      << VergelijkerUitgangspuntT{QStringLiteral("Rookgedrag ") + aRol,
                                  p.roker ? QStringLiteral("roker") : QStringLiteral("niet roker")};
    if (aMaten)
        r << VergelijkerUitgangspuntT{QStringLiteral("Lengte ") + aRol, QString::number(p.lengte) + QStringLiteral(" cm")}
          << VergelijkerUitgangspuntT{QStringLiteral("Gewicht ") + aRol,
                                      QString::number(p.gewicht) + QStringLiteral(" kg")};
}

// The insured under the "verzekerde" labels: the partner alone for
// "Partner", else the client, with the partner as "medeverzekerde" for "Beiden".
void overzichtPersonen(QList<VergelijkerUitgangspuntT> &r, const VergelijkerGegevensT &g, int aVerzekerden,
                       bool aMaten)
{
    const QString verzekerde = QStringLiteral("verzekerde");
    if (aVerzekerden == 1) {
        overzichtPersoon(r, g.partner, verzekerde, aMaten);
        return;
    }
    overzichtPersoon(r, g.client, verzekerde, aMaten);
    if (aVerzekerden == 2)
        overzichtPersoon(r, g.partner, QStringLiteral("medeverzekerde"), aMaten);
}

// Escaped, and every character outside ASCII as a character reference, so
// that the page reads the same whatever encoding the browser assumes.
QString overzichtTekst(const QString &aTekst)
{
    QString r;
    for (const QChar c : aTekst.toHtmlEscaped())
        r += c.unicode() < 128 ? QString(c) : QStringLiteral("&#%1;").arg(c.unicode());
    return r;
}

const QString kOverzichtLetOpHoud = QString(kOverzichtLetOp).replace(QStringLiteral("Houdt u"), QStringLiteral("Houd u"));

// The rate the savings tabs calculated with.
void overzichtRente(QList<VergelijkerUitgangspuntT> &r, const SpaarRenteKeuzeT &aRente)
{
    if (!aRente.werkelijk) {
        r << VergelijkerUitgangspuntT{QStringLiteral("Opgegeven rente"),
                                      ProgramFormatT().algemeen(aRente.rente) + QStringLiteral("%")};
        return;
    }
    if (aRente.band == 0)
        r << VergelijkerUitgangspuntT{QStringLiteral("Werkelijke rente bij "), QStringLiteral("NHG")};
    else
        r << VergelijkerUitgangspuntT{QStringLiteral("Werkelijke rente bij bevoorschottingspercentage van "),
                                      SpaarBanden().value(aRente.band)};
    r << VergelijkerUitgangspuntT{QStringLiteral("Rentevastperiode"), SpaarRentevastePerioden().value(aRente.periode)};
}

QString overzichtDekking(int aMethode)
{
    return OverlijdensdekkingMethodeEnumerationT::getInstance().displayNameForValue(aMethode);
}

} // namespace

QString RisicoOverzichtKop()
{
    return QStringLiteral("<h1>Premievergelijk overlijdensrisicoverzekeringen</h1><p>") + kOverzichtLetOp;
}

QString KapitaalOverzichtKop()
{
    return QStringLiteral("<h1>Vergelijking beleggingsverzekeringen</h1><p>") + kOverzichtLetOp;
}

QString BeleggingOverzichtKop()
{
    return QStringLiteral("<h1>Vergelijking beleggingsrekening</h1><p>") + kOverzichtLetOpHoud;
}

QString SpaarOverzichtKop()
{
    return QStringLiteral("<h1>Vergelijking Spaarhypotheekverzekeringen</h1><p>") + kOverzichtLetOpHoud;
}

QString BankspaarOverzichtKop()
{
    return QStringLiteral("<h1>Vergelijking bankspaarrekeningen</h1><p>") + kOverzichtLetOpHoud;
}

QList<VergelijkerUitgangspuntT> BeleggingUitgangspunten(const BeleggingVergelijkingInvoerT &anInvoer,
                                                        TDateTime anAanvang)
{
    const ProgramFormatT f;
    return {{QStringLiteral("Ingangsdatum beleggingsrekening"), f.datum(anAanvang)},
            {QStringLiteral("Stortingstermijn"), QStringLiteral("maand")},
            {QStringLiteral("Looptijd beleggingsrekening"),
             QString::number(anInvoer.gegevens.looptijd) + QStringLiteral(" jaar")},
            {QStringLiteral("Beoogd doelkapitaal"), FormatBedragKaal(anInvoer.doelvermogen, false)},
            {QStringLiteral("Risicoprofiel"),
             BeleggingProfielEnumerationT::getInstance().displayNameForValue(anInvoer.profiel)},
            {QStringLiteral("Bruto vergelijkingrendement"),
             f.algemeen(KapitaalVergelijkingsrendement(anInvoer.profiel)) + QStringLiteral("%")}};
}

QList<VergelijkerUitgangspuntT> SpaarUitgangspunten(const SpaarVergelijkingInvoerT &anInvoer, TDateTime anAanvang)
{
    QList<VergelijkerUitgangspuntT> r{
        {QStringLiteral("Ingangsdatum spaarverzekering"), ProgramFormatT().datum(anAanvang)},
        {QStringLiteral("Premietermijn"), QStringLiteral("maand")},
        {QStringLiteral("Looptijd verzekering"), QString::number(anInvoer.gegevens.looptijd) + QStringLiteral(" jaar")},
        {QStringLiteral("Doelkapitaal"), FormatBedragKaal(anInvoer.hypotheekBedrag, false)}};
    overzichtPersonen(r, anInvoer.gegevens, anInvoer.verzekerden, false);
    overzichtRente(r, anInvoer.rente);
    r << VergelijkerUitgangspuntT{QStringLiteral("Aanvangsstorting"), FormatBedragKaal(anInvoer.aanvangsStorting, false)};
    return r;
}

QList<VergelijkerUitgangspuntT> BankspaarUitgangspunten(const BankspaarVergelijkingInvoerT &anInvoer,
                                                        TDateTime anAanvang, const QString &aBelasting)
{
    QList<VergelijkerUitgangspuntT> r{
        {QStringLiteral("Ingangsdatum bankspaarrekening"), ProgramFormatT().datum(anAanvang)},
        {QStringLiteral("Stortingstermijn"), QStringLiteral("maand")},
        {QStringLiteral("Looptijd bankspaarrekening"),
         QString::number(anInvoer.gegevens.looptijd) + QStringLiteral(" jaar")},
        {QStringLiteral("Doelkapitaal"), FormatBedragKaal(anInvoer.doelkapitaal, false)},
        {QStringLiteral("Aangenomen inkomstenbelasting"), aBelasting + QStringLiteral("% ")}};
    overzichtRente(r, anInvoer.rente);
    r << VergelijkerUitgangspuntT{QStringLiteral("Aanvangsstorting"), FormatBedragKaal(anInvoer.aanvangsStorting, false)};
    return r;
}

QList<VergelijkerUitgangspuntT> RisicoUitgangspunten(const RisicoVergelijkingInvoerT &anInvoer, TDateTime anAanvang)
{
    const ProgramFormatT f;
    QList<VergelijkerUitgangspuntT> r{
        {QStringLiteral("Ingangsdatum verzekering"), f.datum(anAanvang)},
        {QStringLiteral("Premietermijn"), QStringLiteral("maand")},
        {QStringLiteral("Looptijd verzekering"), QString::number(anInvoer.gegevens.looptijd) + QStringLiteral(" jaar")}};
    overzichtPersonen(r, anInvoer.gegevens, anInvoer.verzekerden, true);
    r << VergelijkerUitgangspuntT{QStringLiteral("Dekkingsmethode"), overzichtDekking(anInvoer.dekkingsmethode)}
      << VergelijkerUitgangspuntT{QStringLiteral("Uitkering bij overlijden"), f.getal(anInvoer.uitkering, 0)};
    if (anInvoer.dekkingsmethode == 6)
        r << VergelijkerUitgangspuntT{QStringLiteral("Dalingspercentage"),
                                      f.algemeen(anInvoer.annuitairPercentage) + QStringLiteral("%")};
    return r;
}

QList<VergelijkerUitgangspuntT> KapitaalUitgangspunten(const KapitaalVergelijkingInvoerT &anInvoer, TDateTime anAanvang)
{
    const ProgramFormatT f;
    QList<VergelijkerUitgangspuntT> r{
        {QStringLiteral("Ingangsdatum beleggingsverzekeringen"), f.datum(anAanvang)},
        {QStringLiteral("Premietermijn"), QStringLiteral("maand")},
        {QStringLiteral("Looptijd beleggingsverzekeringen"),
         QString::number(anInvoer.gegevens.looptijd) + QStringLiteral(" jaar")},
        {QStringLiteral("Beoogd doelkapitaal"), FormatBedragKaal(anInvoer.uitkeringBijLeven, false)},
        {QStringLiteral("Dekkingsmethode"), overzichtDekking(anInvoer.dekkingsmethode)},
        {QStringLiteral("Uitkering bij overlijden"), f.getal(anInvoer.uitkeringBijOverlijden, 0)}};
    if (anInvoer.dekkingsmethode == 6)
        r << VergelijkerUitgangspuntT{QStringLiteral("Dalingspercentage"), QStringLiteral("7%")};
    r << VergelijkerUitgangspuntT{QStringLiteral("Risicoprofiel"),
                                  BeleggingProfielEnumerationT::getInstance().displayNameForValue(anInvoer.profiel)}
      << VergelijkerUitgangspuntT{QStringLiteral("Bruto vergelijkingrendement"),
                                  f.algemeen(KapitaalVergelijkingsrendement(anInvoer.profiel)) + QStringLiteral("%")};
    overzichtPersonen(r, anInvoer.gegevens, anInvoer.verzekerden, false);
    return r;
}

QString VergelijkerHtml(const VergelijkerOverzichtT &o)
{
    QStringList h;
    h << QStringLiteral("<HTML><body bgcolor=#E3F1FE STYLE=\"font-family: sans-serif; font-size: 10pt;\">") << o.kop
      << QStringLiteral("<b>") + o.uitgangspuntenKop + QStringLiteral("</b><br><table>");
    for (const VergelijkerUitgangspuntT &u : o.uitgangspunten)
        h << QStringLiteral("<tr><td>") + overzichtTekst(u.first) + QStringLiteral("</td><td>")
                 + overzichtTekst(u.second) + QStringLiteral("</td>");
    h << QStringLiteral("</table><p><b>RESULTATEN</b><p><table border=1>") << QStringLiteral("<tr>");
    for (const QString &k : o.kolommen)
        h << QStringLiteral("<td  bgcolor=#9CC0E2 align=\"left\">") + overzichtTekst(k) + QStringLiteral("</td>");
    h << QStringLiteral("</tr>");
    if (!o.tweedeKop.isEmpty()) {
        h << QStringLiteral("<tr>");
        for (const QString &k : o.tweedeKop)
            h << QStringLiteral("<td  bgcolor=#9CC0E2 align=\"left\">")
                     + (k == QLatin1String("&nbsp") ? k : overzichtTekst(k)) + QStringLiteral("</td>");
        h << QStringLiteral("</tr>");
    }
    for (const QStringList &rij : o.rijen) {
        h << QStringLiteral("<tr>");
        for (int k = 0; k < rij.size(); ++k) {
            QString tekst = VergelijkerZichtbareTekst(rij.at(k));
            if (!tekst.isEmpty() && o.procentKolommen.contains(k))
                tekst += QStringLiteral("%");
            h << QStringLiteral("<td>") + (tekst.isEmpty() ? QStringLiteral("&nbsp") : overzichtTekst(tekst))
                     + QStringLiteral("</td>");
        }
        h << QStringLiteral("</tr>");
    }
    h << QStringLiteral("</table>") << QStringLiteral("</body></HTML>");
    return h.join(QLatin1Char('\n'));
}

VergelijkerOverzichtMapT::VergelijkerOverzichtMapT(OpenerT anOpener) : fOpener(std::move(anOpener))
{
    if (!fOpener)
        fOpener = [](const QString &aPad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(aPad)); };
}

QString VergelijkerOverzichtMapT::toon(const QString &aHtml)
{
    if (!fMap.isValid())
        return {};
    const QString pad =
        QDir(fMap.path()).filePath(QStringLiteral("vergelijking-%1.html").arg(fBestanden.size() + 1));
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        bestand.write(aHtml.toUtf8()) < 0)
        return {};
    bestand.close();
    fBestanden << pad;
    fOpener(pad);
    return pad;
}
