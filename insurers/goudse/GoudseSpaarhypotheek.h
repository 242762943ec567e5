#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace soap {
struct EnvelopAntwoordT;
}

// The service "spaarhypotheek" of "bbgoudse.dll": one RPC/encoded operation
// bereken(invoer: InvoerDataSH): UitvoerDataSH. The records are registered in
// the namespace "bbGoudseUniversalLife" under their own names; element names
// are the field names, in this order.
namespace goudse {

inline constexpr const char *kSpaarhypotheekAdres = "file://bbgoudse.dll/bbGoudse/soap/spaarhypotheek";
inline constexpr const char *kSpaarhypotheekNs = "urn:SpaarhypotheekIntf-Spaarhypotheek";
inline constexpr const char *kSpaarhypotheekActie = "urn:SpaarhypotheekIntf-Spaarhypotheek#bereken";
inline constexpr const char *kTypenNs = "bbGoudseUniversalLife";

struct VerzekerdeSH
{
    QDate geboortedatum;
    QString sexe; // "M" or "V"
    double kapitaalBijOverlijden = 0;
    bool metPremievrijstellingBijAO = false;
    QString tariefPremievrijstellingBijAO; // "TARIEFA" or "TARIEFB"
};

struct InvoerDataSH
{
    std::vector<VerzekerdeSH> verzekerden;
    QDate ingangsdatum;
    QDate einddatum;
    double aanvangsWaarde = 0;
    QString termijnCode; // "MAAND", "KWARTAAL", "HALFJAAR", "JAAR" or empty
    double eindKapitaal = 0;
    double koopsom = 0;
    double factorHoogLaag = 0;
    int rentevastperiodeVerzekering = 0;
    double rentepercentageVerzekering = 0;
};

struct VerloopWaardeSH
{
    QDate datum;
    double somPremies = 0;
    double afkoopWaarde = 0;
};

struct ExtraVerloopWaardeSH
{
    QDate datum;
    double somPremies = 0;
    double afkoopWaarde = 0;
    double cumRendementBedrag = 0;
    double cumRisicoPremies = 0;
    double cumOverigeKosten = 0;
    double afkoopKosten = 0;
    double nettoRendPercCum = 0;
};

struct UitvoerDataSH
{
    double premie = 0;
    double koopsom = 0;
    double factorHoogLaag = 0;
    double premiePremievrijstellingBijAO = 0;
    std::vector<VerloopWaardeSH> verloop;
    std::vector<ExtraVerloopWaardeSH> extraVerloop;
    QString foutMelding;
};

// The request envelope of bereken.
QByteArray berekenVerzoek(const InvoerDataSH &anInvoer);
// The answer of bereken; raises soap::SoapFoutT when the answer holds no
// result record.
UitvoerDataSH leesBerekenAntwoord(const soap::EnvelopAntwoordT &anAntwoord);

// Number texts of the messages: the XML form with "." and no exponent for
// ordinary amounts.
QString xmlGetal(double aWaarde);

} // namespace goudse
