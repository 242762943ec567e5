#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The demonstration client-satisfaction survey service ("Demonstratie KTO"):
// the interface ISYD at "/soap/ISYD" (SOAP 1.2, RPC/encoded, namespace
// "urn:Api.SYDIntf-ISYD", types in "urn:Api.SYDIntf").
//
// It holds two "Demonstratie" surveys with their criteria, a send history
// per e-mail address (every address starts with one periodic survey of
// 15-01-2026; each send adds an event-driven record), an opt-out flag (an
// address whose local part ends in "optout") and a small results archive.
// Every operation wants a user name and password that are not empty
// ("Demonstratie: onbekende gebruiker." otherwise); a send to an opted-out
// address is refused. Every call is recorded (SI_CAPTURE_DIR).
//
// Scenarios (SI_SCENARIO): soap-fout (every call a SOAP fault
// "Demonstratie: de KTO-dienst weigert."), verbroken (closed unanswered).
namespace si::kto {

inline constexpr const char *kPad = "/soap/ISYD";
inline constexpr const char *kFoutTekst = "Demonstratie: de KTO-dienst weigert.";

struct VerzondenT
{
    QString datum; // ISO date and time
    QString type;  // "vtEventDriven", "vtPeriodiek"
    int onderzoek = 0;
};

class KtoDienstT
{
public:
    // The whole HTTP answer to one request; empty: close without answering.
    QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody);
    // The results archive the service hands out (a zip with one CSV file).
    static QByteArray resultatenZip();
    // What was sent, in order: "ID|Email|Aanhef".
    QStringList verzonden;

private:
    std::vector<VerzondenT> &historie(const QString &anEmail);
    std::map<QString, std::vector<VerzondenT>> fHistorie;
};

} // namespace si::kto
