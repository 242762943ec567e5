#include "exchange/datawarehouse/DWHSectie.h"

#include <QtMath>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

using enum DWHSoortT;

constexpr DWHVeldT kAanvraag[] = {{"AanvraagType", Integer}, {"UniekNummer", Tekst},    {"Scenario", Tekst},
                                  {"AantalAanvragers", Integer}, {"Woonsituatietype", Integer},
                                  {"Passeerdatum", Datum},     {"Aanvraagdatum", DatumTijd}, {"Licentie", Tekst},
                                  {"Prefix", Tekst},           {"Versienummer", Tekst}};
constexpr DWHVeldT kPersoon[] = {{"IsClient", Boolean},       {"IsMan", Boolean},       {"PostcodeCijfer", Integer},
                                 {"Geboortejaar", Integer},   {"Roker", Boolean},       {"Opleidingsnivo", Integer},
                                 {"Jaarinkomen", Integer},    {"Pensioeninkomen", Integer}, {"Zelfstandige", Boolean},
                                 {"Dienstverband", Integer}};
constexpr DWHVeldT kHuidigeWoning[] = {{"Huurbedrag", Integer},       {"VrijeVerkoopWaarde", Integer},
                                       {"Executiewaarde", Integer},   {"bouwjaar", Integer},
                                       {"SoortWoning", Integer},      {"erfpacht", Boolean},
                                       {"erfpachtafgekocht", Boolean}, {"erfpachtcanon", Integer},
                                       {"ReedsVerkocht", Boolean},    {"TaxatieRapportAanwezig", Boolean}};
constexpr DWHVeldT kHuidigeHypotheek[] = {
    {"TotaalBox1", Integer},     {"TotaalBox3", Integer},       {"Bedrag1box1", Integer},     {"Bedrag1box3", Integer},
    {"Rente1", Double},          {"Hypotheekvorm1", Integer},   {"Bedrag2box1", Integer},     {"Bedrag2box3", Integer},
    {"Rente2", Double},          {"Hypotheekvorm2", Integer},   {"Bedrag3box1", Integer},     {"Bedrag3box3", Integer},
    {"Rente3", Double},          {"Hypotheekvorm3", Integer},   {"Bedrag4box1", Integer},     {"Bedrag4box3", Integer},
    {"Rente4", Double},          {"Hypotheekvorm4", Integer},   {"NHG", Boolean},             {"Overwaarde", Integer},
    {"HuidigeFinancier", Tekst}, {"AantalLevensverz", Integer}, {"AantalSpaarverz", Integer}, {"AantalBelegging", Integer},
    {"AantalRisicoVerz", Integer}, {"AantalAOVverz", Integer}};
constexpr DWHVeldT kToekomstigeWoning[] = {
    {"Nieuwbouw", Boolean},      {"VrijeVerkoopWaarde", Integer},     {"Executiewaarde", Integer},
    {"WOZWaarde", Integer},      {"bouwjaar", Integer},               {"SoortWoning", Integer},
    {"erfpacht", Boolean},       {"erfpachtafgekocht", Boolean},      {"erfpachtcanon", Integer},
    {"PostcodeCijfer", Integer}, {"TaxatieRapportAanwezig", Boolean}, {"HeeftBankgarantie", Boolean}};
constexpr DWHVeldT kFinanciering[] = {
    {"Koopsom", Integer},           {"ExtraConsumptief", Integer},     {"InbrengVermogen", Integer},
    {"VerbouwingMeerwerk", Integer}, {"EnergiebesparendeVoorzieningen", Integer}, {"Afkoopverplichtingen", Integer},
    {"afkooperfpacht", Integer},    {"koopsubsidie", Boolean},         {"AfsluitprovisiePerc", Double},
    {"AfsluitprovisieBedrag", Integer}, {"NHG", Boolean},              {"HypInschr", Integer},
    {"Financieringsbehoefte", Integer}, {"BedragBox1", Integer},       {"BedragBox3", Integer},
    {"Renteverlies", Integer},      {"AfkoopExpartner", Integer},      {"boeterente", Integer}};
constexpr DWHVeldT kHypotheek[] = {
    {"Geldverstrekker", Integer}, {"ArrangementID", Tekst}, {"CHFoke", Boolean},  {"NHGoke", Boolean},
    {"Leningdeel1ID", Tekst},     {"Verz1ID", Tekst},       {"Risico1ID", Tekst}, {"Beleg1ID", Tekst},
    {"Leningdeel2ID", Tekst},     {"Verz2ID", Tekst},       {"Risico2ID", Tekst}, {"Beleg2ID", Tekst},
    {"Leningdeel3ID", Tekst},     {"Verz3ID", Tekst},       {"Risico3ID", Tekst}, {"Beleg3ID", Tekst},
    {"Leningdeel4ID", Tekst},     {"Verz4ID", Tekst},       {"Risico4ID", Tekst}, {"Beleg4ID", Tekst},
    {"Leningdeel5ID", Tekst},     {"Verz5ID", Tekst},       {"Risico5ID", Tekst}, {"Beleg5ID", Tekst},
    {"AOV1ID", Tekst},            {"AOV2ID", Tekst},        {"AOV3ID", Tekst},    {"AOV4ID", Tekst},
    {"RisicolosID", Tekst},       {"Overbruggingskrediet", Boolean}};
constexpr DWHVeldT kLeningdeel[] = {{"BedragBox1", Integer}, {"BedragBox3", Integer},     {"looptijd", Integer},
                                    {"RVP", Tekst},          {"RVPmaanden", Integer},     {"Rente", Double},
                                    {"sqlLeningNummer", Integer}, {"sqlLeningDeelID", Tekst}};
constexpr DWHVeldT kLevensverz[] = {{"VerzType", Integer},       {"Doelvermogen", Integer}, {"RisicoClient", Integer},
                                    {"RisicoPartner", Integer},  {"RekenRendement", Double}, {"Premie", Double},
                                    {"Termijn", Integer},        {"EersteStorting", Integer}, {"Looptijd", Integer},
                                    {"Box1", Boolean},           {"sqlLeningNummer", Integer}, {"sqlVerzID", Tekst}};
constexpr DWHVeldT kRisicoverz[] = {{"RisicoClient", Integer}, {"RisicoPartner", Integer}, {"Premie", Integer},
                                    {"Termijn", Integer},      {"Looptijd", Integer},      {"sqlLeningNummer", Integer},
                                    {"sqlVerzID", Tekst}};
constexpr DWHVeldT kBelegrek[] = {{"Doelvermogen", Integer}, {"RekenRendement", Double},     {"Premie", Double},
                                  {"Termijn", Integer},      {"EersteStorting", Integer},    {"Looptijd", Integer},
                                  {"Box1", Boolean},         {"sqlLeningNummer", Integer},   {"sqlBelegID", Tekst}};
constexpr DWHVeldT kWoonAOV[] = {{"Product", Integer},        {"AOVtype", Integer}, {"dekking", Integer},
                                 {"verzekerdbedrag", Integer}, {"Premie", Double},   {"Termijn", Integer},
                                 {"EigenRisicoDuur", Integer}, {"Looptijd", Integer}, {"sqlVerzID", Tekst}};
constexpr DWHVeldT kOverbrugging[] = {{"Bedrag", Integer}, {"Rente", Double}, {"Looptijd", Integer}};

struct SectieRijT
{
    DWHSectieSoortT soort;
    const char *tabel;
    std::span<const DWHVeldT> velden;
};

const std::array<SectieRijT, 13> kSecties{{
    {DWHSectieSoortT::Aanvraag, "FDWH", kAanvraag},
    {DWHSectieSoortT::Persoon, "Persoon", kPersoon},
    {DWHSectieSoortT::HuidigeWoning, "HuidigeWoning", kHuidigeWoning},
    {DWHSectieSoortT::HuidigeHypotheek, "HuidigeHypotheek", kHuidigeHypotheek},
    {DWHSectieSoortT::ToekomstigeWoning, "ToekomstigeWoning", kToekomstigeWoning},
    {DWHSectieSoortT::Financiering, "Financiering", kFinanciering},
    {DWHSectieSoortT::Hypotheek, "Hypotheek", kHypotheek},
    {DWHSectieSoortT::Leningdeel, "Lening", kLeningdeel},
    {DWHSectieSoortT::Levensverz, "levenverz", kLevensverz},
    {DWHSectieSoortT::Risicoverz, "risicoverz", kRisicoverz},
    {DWHSectieSoortT::Belegrek, "Belegging", kBelegrek},
    {DWHSectieSoortT::WoonAOV, "WoonAOV", kWoonAOV},
    {DWHSectieSoortT::Overbrugging, "Overbrugging", kOverbrugging},
}};

const SectieRijT &rij(DWHSectieSoortT aSoort)
{
    for (const SectieRijT &r : kSecties)
        if (r.soort == aSoort)
            return r;
    throw std::logic_error("unknown data-warehouse section");
}

QVariant nulWaarde(DWHSoortT aSoort)
{
    switch (aSoort) {
    case Integer:
        return QVariant(0);
    case Boolean:
        return QVariant(false);
    case Double:
    case Datum:
    case DatumTijd:
        return QVariant(0.0);
    case Tekst:
        return QVariant(QString());
    }
    return {};
}

QString xmlTekst(const QString &aTekst)
{
    QString uit;
    uit.reserve(aTekst.size());
    for (const QChar c : aTekst) {
        switch (c.unicode()) {
        case '&':
            uit += QStringLiteral("&amp;");
            break;
        case '<':
            uit += QStringLiteral("&lt;");
            break;
        case '>':
            uit += QStringLiteral("&gt;");
            break;
        case '"':
            uit += QStringLiteral("&quot;");
            break;
        case '\'':
            uit += QStringLiteral("&apos;");
            break;
        case '\r':
            uit += QStringLiteral("&#13;");
            break;
        default:
            uit += c;
        }
    }
    return uit;
}

} // namespace

QString DWHXmlGetal(double aWaarde)
{
    // "##########0.##": at most two decimals, halves away from zero, no
    // trailing zeros, no grouping.
    const double afgerond = std::round(aWaarde * 100.0) / 100.0;
    QString t = QString::number(afgerond, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QString DWHSqlGetal(double aWaarde)
{
    // Fixed with five decimals after rounding to eight significant digits;
    // a value with more than eight whole digits goes in scientific form.
    if (aWaarde != 0.0 && std::fabs(aWaarde) >= 1e8)
        return QString::number(aWaarde, 'E', 7);
    const double acht = QString::number(aWaarde, 'g', 8).toDouble();
    return QString::number(acht, 'f', 5);
}

TDWH::TDWH(DWHSectieSoortT aSoort, const QUuid &anAanvraagGuid) : fSoort(aSoort), fGuid(anAanvraagGuid)
{
    const SectieRijT &r = rij(aSoort);
    fTabel = QString::fromLatin1(r.tabel);
    fVelden = r.velden;
    for (const DWHVeldT &v : fVelden) {
        const QString naam = QString::fromLatin1(v.naam);
        fNamen << naam;
        if (!naam.startsWith(QLatin1String("sql")))
            fXmlNamen << naam;
        fWaarden.push_back(nulWaarde(v.soort));
    }
}

int TDWH::index(const QString &aNaam) const
{
    const qsizetype i = fNamen.indexOf(aNaam);
    if (i < 0)
        throw std::logic_error(("no field " + aNaam + " in section " + fTabel).toStdString());
    return int(i);
}

void TDWH::zet(const QString &aNaam, const QVariant &aWaarde)
{
    const int i = index(aNaam);
    switch (fVelden[size_t(i)].soort) {
    case Integer:
        fWaarden[size_t(i)] = aWaarde.toInt();
        break;
    case Boolean:
        fWaarden[size_t(i)] = aWaarde.toBool();
        break;
    case Double:
    case Datum:
    case DatumTijd:
        fWaarden[size_t(i)] = aWaarde.toDouble();
        break;
    case Tekst:
        fWaarden[size_t(i)] = aWaarde.toString();
        break;
    }
}

QVariant TDWH::waarde(const QString &aNaam) const
{
    return fWaarden[size_t(index(aNaam))];
}

QString TDWH::GetXMLValue(const QString &aNaam) const
{
    const int i = index(aNaam);
    const QVariant &w = fWaarden[size_t(i)];
    switch (fVelden[size_t(i)].soort) {
    case Integer:
        return QString::number(w.toInt());
    case Boolean:
        return w.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Double:
    case Datum:
    case DatumTijd:
        return DWHXmlGetal(w.toDouble());
    case Tekst:
        return xmlTekst(w.toString());
    }
    return {};
}

QString TDWH::GetSQLValue(const QString &aNaam) const
{
    const int i = index(aNaam);
    const QVariant &w = fWaarden[size_t(i)];
    switch (fVelden[size_t(i)].soort) {
    case Integer:
        return QString::number(w.toInt());
    case Boolean:
        return w.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Double:
    case Datum:
    case DatumTijd:
        return DWHSqlGetal(w.toDouble());
    case Tekst:
        return QLatin1Char('\'') + QString(w.toString()).replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    }
    return {};
}

QString TDWH::GetSectionXML(const QString &anElement) const
{
    const QChar cr(u'\r');
    QString x = QLatin1Char('<') + anElement + QLatin1Char('>') + cr;
    for (const QString &naam : fXmlNamen)
        x += QLatin1Char('<') + naam + QLatin1Char('>') + GetXMLValue(naam) + QStringLiteral("</") + naam +
             QLatin1Char('>') + cr;
    x += QStringLiteral("</") + anElement + QLatin1Char('>') + cr;
    return x;
}

QString TDWH::GetInsertSQL() const
{
    QStringList kolommen;
    QStringList waarden;
    for (const QString &naam : fNamen) {
        kolommen << QLatin1Char('[') + (naam.startsWith(QLatin1String("sql")) ? naam.mid(3) : naam) +
                        QLatin1Char(']');
        waarden << GetSQLValue(naam);
    }
    return QStringLiteral("insert into dbo.") + fTabel + QStringLiteral(" ([FDWHGUID],") +
           kolommen.join(QStringLiteral(", ")) + QStringLiteral(") values ('") +
           fGuid.toString(QUuid::WithBraces).toUpper() + QStringLiteral("', ") + waarden.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}
