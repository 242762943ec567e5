#pragma once

#include <QByteArray>
#include <QString>
#include <span>

namespace soap {
struct EnvelopAntwoordT;
}

// Klaverblad's premium services RisicoVerzekering2 and RisicoVerzekering3
// (RPC/encoded, every parameter a string). Each interface has six premium
// operations, one per cover shape (GB level, LD linearly decreasing, AD
// decreasing as an annuity) for one or two insured persons; interface 3
// takes the caller identification "cid" as its last parameter. Every
// operation answers a BerekenPremieResponse (returnCode, returnMessage,
// totalePremie).
namespace klaverblad {

enum class VormT { GB, LD, AD };

// The values of one premium request; which of them are sent depends on the
// operation (see parameters()).
struct PremieVerzoekT
{
    int interfaceNr = 3; // 2 or 3
    VormT vorm = VormT::GB;
    bool tweeVerzekerden = false;
    QString kapitaal;
    QString looptijd;
    QString premietermijn;
    QString annuiteitsPerc;
    QString leeftijd;
    QString geslacht;
    QString leeftijd2;
    QString geslacht2;
    QString pva;
    QString nietRokers;
    QString cid;
};

struct PremieAntwoordT
{
    QString returnCode;
    QString returnMessage;
    QString totalePremie;
};

// One of the twelve operations: its name, interface and the names of its
// parameters in message order.
struct OperatieT
{
    const char *naam;
    int interfaceNr;
    VormT vorm;
    bool tweeVerzekerden;
    std::span<const char *const> parameters;
};

// The twelve operations, interface 2 first.
std::span<const OperatieT> operaties();
// The operation of a request.
const OperatieT &operatie(const PremieVerzoekT &aVerzoek);

// The service path of an interface: "/goweb/services/RisicoVerzekering2" or
// "...3".
QString dienstPad(int anInterfaceNr);

// The refusal when the office has no address for Klaverblad's premium
// services: nothing is sent.
QString nietIngesteldTekst();
// The namespace the interface is registered under.
QString dienstNs(int anInterfaceNr);
// The schema namespace of BerekenPremieResponse.
inline constexpr const char *kTypenNs = "urn:klaverblad-goweb-types";

// The request envelope of the request's operation.
QByteArray verzoekEnvelop(const PremieVerzoekT &aVerzoek);
// The answer's BerekenPremieResponse; raises soap::SoapFoutT when the answer
// holds none.
PremieAntwoordT leesAntwoord(const soap::EnvelopAntwoordT &anAntwoord);

} // namespace klaverblad
