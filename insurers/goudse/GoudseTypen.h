#pragma once

#include "insurers/goudse/GoudseCodec.h"

// The services of De Goudse's libraries that the FlexxVermogensplan, the
// guaranteed-capital insurance and the investment account call, with their
// message types as codec tables (GoudseCodec.h).
namespace goudse {

// One RPC/encoded service with its one operation used.
struct DienstT
{
    const char *adres;     // "file://<library>/<path>"
    const char *ns;        // the interface's namespace
    const char *actie;     // the SOAP action
    const char *operatie;  // the operation's name
    const char *parameter; // the name of its one record parameter
    const codec::TypeT *invoer;
    const codec::TypeT *uitvoer;
    const char *logPrefix; // the exchange logs' prefix
};

// bbgoudse.dll: FlexxVermogensplan.bereken(invoer: InvoerData): UitvoerData.
extern const DienstT kFlexxDienst;
// bbgoudse.dll: IDepotCalIntf.Bereken(var invoer: TDepotCalData).
extern const DienstT kDepotDienst;
// bbgoudse.dll: TraditionalLife.bereken(invoer: InvoerData): UitvoerData.
extern const DienstT kTraditionalLifeDienst;
// rekGoudse.dll: BeleggingsRekening.maakProjectie(invoer: ProjectieInvoer):
// ProjectieUitvoer.
extern const DienstT kBeleggingsRekeningDienst;

// The types the modules fill or read by name.
namespace flexx {
extern const codec::TypeT kInvoerData, kVerzekerde, kGegevensPerFonds, kUitvoerData, kPrognose, kFondsPrognose,
    kVerloopValue, kKostenDeRuiterData, kFondsKosten;
}
namespace traditional {
extern const codec::TypeT kInvoerData, kVerzekerde, kUitvoerData, kRisicoVerloopValue;
}
namespace depot {
extern const codec::TypeT kDepotCalData;
}
namespace beleggingsrekening {
extern const codec::TypeT kProjectieInvoer, kAanvullendeStorting, kTussentijdseOpname, kFondsInvoer,
    kProjectieUitvoer, kPrognose, kFondsUitvoer, kVerloopRegel;
}

// The request envelope of a service's operation with its record.
QByteArray verzoek(const DienstT &aDienst, const codec::RecordT &anInvoer);
// Sends it through the Goudse transport (the log prefix set first) and reads
// the answer's record; a transport failure, a fault or an answer without the
// record raises soap::SoapFoutT.
codec::RecordT roepAan(const DienstT &aDienst, const codec::RecordT &anInvoer);

} // namespace goudse
