#include "shell/browse/SamenvattingGegevens.h"

#include "model/KlantProfielStand.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/SQLResultSet.h"

#include <QStringList>

namespace {

// A table of the calculation's tree and the column of its parent that holds
// the key of the field the row belongs to (the row's FieldRef); the row's
// ObjectRef is its parent's ObjectID.
struct SamenvattingTabelT
{
    const char *alias;
    const char *tabel;
    const char *ouder;       // alias; "h" is the calculation's own row
    const char *ouderKolom;
};

constexpr SamenvattingTabelT kSvTabellen[] = {
    {"hs", "HuidigeSituatie", "h", "HSID"},
    {"u", "HuidigAnalyseUitgaven", "hs", "UitgavenGegevens"},
    {"a", "HuidigAnalyseAlgemeen", "hs", "ALGID"},
    {"i", "HuidigAnalyseInkomen", "hs", "INKID"},
    {"k", "KlantProfiel", "a", "KlantProfiel"},
    {"q", "KLProfKlant", "a", "KlantProfielNew"},
    {"v", "HuidigAnalyseVermogen", "hs", "VERMID"},
    {"o", "HuidigAnalyseOnderpand", "hs", "ONDID"},
    {"bv", "HuidigAnalyseBestaandeVoorzieningen", "hs", "BestaandeVoorzieningenGegevens"},
    {"s", "Scenarios", "h", "ScnosID"},
    {"n", "ScenariosNieuwbouwGegevens", "s", "nieuwbouwId"},
    {"b", "ScenariosBestaandeBouwGegevens", "s", "bestaandebouwId"},
    {"t", "ScenariosTweedeHypotheekGegevens", "s", "TweedeHypotheekId"},
    {"vh", "ScenariosVerhogenGegevens", "s", "VerhogenID"},
    {"ov", "ScenariosOversluitenGegevens", "s", "OversluitenId"},
};

struct SvOnderwerpQueryT
{
    SamenvattingOnderwerpT onderwerp;
    const char *alias;
    const char *kolommen; // none: the columns the client-profile rule reads
};

const SvOnderwerpQueryT kSvOnderwerpen[] = {
    {SamenvattingOnderwerpT::Uitgaven, "u", "NIBUDkeuze"},
    {SamenvattingOnderwerpT::Personen, "a",
     "vnaamCl, vvoegselCl, anaamCl, gebdatCl, geslCl, StraatCl, HuisnrCl, HuisnrToeCl, PostcodeCl, PlaatsCl, "
     "LegitimatieNummerCl, NationaliteitCl, vnaamPnr, vvoegselPnr, anaamPnr, gebdatPnr, geslPnr, StraatPnr, "
     "HuisnrPnr, HuisnrToePnr, PostcodePnr, PlaatsPnr, LegitimatieNummerPnr, NationaliteitPnr, pheeftAdrescl, "
     "burgStaat, PartnerAanwezig"},
    {SamenvattingOnderwerpT::Inkomen, "i",
     "InkLoonCl, InkomenZelfstandigeCl, InkLoon1Cl, InkLoonPa, InkLoon1Pa, InkomenZelfstandigePa"},
    {SamenvattingOnderwerpT::Klantprofiel, "k", "KlantProfielOnNew, KlantprofielVrij"},
    // The questionnaire's themes and answers, as the profile rule names them.
    {SamenvattingOnderwerpT::Profielvragen, "q", nullptr},
    {SamenvattingOnderwerpT::Vermogen, "v", "vermspecclient, vermspecPartner, vermclient, vermPartner"},
    {SamenvattingOnderwerpT::Woning, "o",
     "HW, Verkocht, geldverstrekker, Deel1Box1, Deel2Box1, Deel3Box1, Deel4Box1, Deel1Box3, Deel2Box3, Deel3Box3, "
     "Deel4Box3, huur, VVW"},
    {SamenvattingOnderwerpT::Voorzieningen, "bv",
     "AantalBestaandeLevenPolissen, AantalBestaandeSpaarPolissen, AantalBestaandeRisicoPolissen, "
     "AantalBestaandeAOVPolissen, AantalBestaandeBeleggingsRekeningen"},
    {SamenvattingOnderwerpT::Scenario, "s",
     "Soort, Ingangsdatum, RenteOpslag, CHFoke, OverruledBox1, OverruledBox3, RenteOpslagTekst"},
    {SamenvattingOnderwerpT::Nieuwbouw, "n",
     "ANNHG, AfsluitprovisieBedrag, ANAanneemsom, ANMeerwerk, ANRenteverlies, EigenGeld, ExtraBedrag, "
     "VolumeMeerwerk"},
    {SamenvattingOnderwerpT::BestaandeBouw, "b",
     "ABNHG, AfsluitprovisieBedrag, ABKoopsom, EigenGeld, ExtraBedrag, ABVerbouwing"},
    {SamenvattingOnderwerpT::TweedeHypotheek, "t",
     "THNHG, AfsluitprovisieBedrag, THVerbouwingsbedrag, ExtrabedragBox3, EigenGeld"},
    {SamenvattingOnderwerpT::Verhogen, "vh",
     "VHNHG, AfsluitprovisieBedrag, VHVerbouwingsbedrag, ExtrabedragBox3, EigenGeld"},
    {SamenvattingOnderwerpT::Oversluiten, "ov",
     "OSNHG, AfsluitprovisieBedrag, OSBoeterente, OSSchuldrestBox1, OSSchuldrestBox3, ExtrabedragBox3, EigenGeld, "
     "Verbouwingsbedrag"},
};

const SamenvattingTabelT &svTabel(const QString &anAlias)
{
    for (const SamenvattingTabelT &t : kSvTabellen)
        if (anAlias == QLatin1String(t.alias))
            return t;
    throw ESamenvatting(QStringLiteral("Onbekende tabel in de samenvatting: ") + anAlias);
}

} // namespace

// ---------------------------------------------------------------------------

SamenvattingRecordT::SamenvattingRecordT(const QVariantMap &aValues)
{
    for (auto it = aValues.cbegin(); it != aValues.cend(); ++it)
        fValues.insert(it.key().toLower(), it.value());
}

SamenvattingRecordT SamenvattingRecordT::Leeg()
{
    SamenvattingRecordT leeg;
    leeg.fLeeg = true;
    return leeg;
}

QVariant SamenvattingRecordT::waarde(const char *aColumn) const
{
    if (fLeeg)
        return {};
    const QString name = QString::fromLatin1(aColumn).toLower();
    const auto found = fValues.constFind(name);
    if (found == fValues.cend())
        throw ESamenvatting(QStringLiteral("Kolom ontbreekt: ") + QString::fromLatin1(aColumn));
    return found.value();
}

QString SamenvattingRecordT::tekst(const char *aColumn) const
{
    const QVariant value = waarde(aColumn);
    return value.isNull() ? QString() : value.toString();
}

double SamenvattingRecordT::getal(const char *aColumn) const
{
    const QVariant value = waarde(aColumn);
    return value.isNull() ? 0.0 : value.toDouble();
}

bool SamenvattingRecordT::waar(const char *aColumn) const { return getal(aColumn) != 0; }

TDateTime SamenvattingRecordT::datum(const char *aColumn) const { return getal(aColumn); }

// ---------------------------------------------------------------------------

QString SamenvattingQuery(SamenvattingOnderwerpT anOnderwerp)
{
    const SvOnderwerpQueryT *gevonden = nullptr;
    for (const SvOnderwerpQueryT &q : kSvOnderwerpen)
        if (q.onderwerp == anOnderwerp)
            gevonden = &q;
    if (!gevonden)
        throw ESamenvatting(QStringLiteral("Onbekend onderwerp van de samenvatting"));

    // The chain of tables from the calculation's row down to the topic's table.
    QList<const SamenvattingTabelT *> keten;
    for (QString alias = QString::fromLatin1(gevonden->alias); alias != QLatin1String("h");) {
        const SamenvattingTabelT &t = svTabel(alias);
        keten.prepend(&t);
        alias = QString::fromLatin1(t.ouder);
    }
    const QStringList namen = gevonden->kolommen
                                  ? QString::fromLatin1(gevonden->kolommen).split(QStringLiteral(", "))
                                  : KlantProfielStandVelden();
    QStringList kolommen;
    for (const QString &kolom : namen)
        kolommen << QString::fromLatin1(gevonden->alias) + QLatin1Char('.') + kolom;
    QStringList van{QStringLiteral("Hypotheek AS h")};
    QStringList voorwaarden{QStringLiteral("h.hypotheekId = ?")};
    QStringList volgorde;
    for (const SamenvattingTabelT *t : keten) {
        const QString alias = QString::fromLatin1(t->alias);
        const QString ouder = QString::fromLatin1(t->ouder);
        van << QString::fromLatin1(t->tabel) + QStringLiteral(" AS ") + alias;
        voorwaarden << alias + QStringLiteral(".FieldRef = ") + ouder + QLatin1Char('.') + QString::fromLatin1(t->ouderKolom);
        voorwaarden << alias + QStringLiteral(".ObjectRef = ") + ouder + QStringLiteral(".ObjectID");
        volgorde << alias + QStringLiteral(".ObjectID");
    }
    return QStringLiteral("SELECT ") + kolommen.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
           + van.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + voorwaarden.join(QStringLiteral(" AND "))
           + QStringLiteral(" ORDER BY ") + volgorde.join(QStringLiteral(", "));
}

SqlSamenvattingBronT::SqlSamenvattingBronT(TControllerDB &aVerbinding, QString aHypotheekId)
    : fVerbinding(aVerbinding), fHypotheekId(std::move(aHypotheekId))
{
}

std::optional<SamenvattingRecordT> SqlSamenvattingBronT::lees(SamenvattingOnderwerpT anOnderwerp)
{
    auto rows = fVerbinding.selectSQL(SamenvattingQuery(anOnderwerp), {fHypotheekId});
    if (!rows || rows->isEof())
        return std::nullopt;
    QVariantMap values;
    for (int i = 0; i < rows->fieldCount(); ++i)
        values.insert(rows->getFieldNames(i), rows->getFieldValues(i));
    return SamenvattingRecordT(values);
}

KlantProfielStandT LeesKlantProfielStand(SamenvattingBronT &aBron)
{
    const SamenvattingRecordT keuze =
        aBron.lees(SamenvattingOnderwerpT::Klantprofiel).value_or(SamenvattingRecordT::Leeg());
    const SamenvattingRecordT vragen =
        aBron.lees(SamenvattingOnderwerpT::Profielvragen).value_or(SamenvattingRecordT::Leeg());
    return KlantProfielStandUitRijen(keuze.waar("KlantProfielOnNew"), keuze.waar("KlantprofielVrij"),
                                     [&vragen](const QString &aKolom) -> std::optional<qint32> {
                                         const QByteArray kolom = aKolom.toLatin1();
                                         if (vragen.tekst(kolom.constData()).isEmpty())
                                             return std::nullopt;
                                         return qint32(vragen.getal(kolom.constData()));
                                     });
}
