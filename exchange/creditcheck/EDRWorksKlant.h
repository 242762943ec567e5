#pragma once

// The transport to EDR Works and to the maker's credit-check counter: one
// call per object method, synchronous, over the program's SOAP transport
// (HTTPS with the certificate verified; plain HTTP only to this machine).
//
// Configuration, product scope, key "EDRWorks":
//   "Adres"      the service's host ("https://host", "host" or, to this
//                machine, "http://127.0.0.1:port"); the path is always
//                kEdrWorksPad. Absent: the demonstration service on this
//                machine (kEdrWorksDemoAdres), which ./run starts beside
//                the program. Present but empty: not configured.
//   "TestAdres"  the firm's test server, used when the office asks for it
//                (EDRtestserver); absent or empty: "Adres".
// Key "EDRwebteller", "Host": the counter's host; without it the counter is
// not configured and reports are skipped with a log line.

#include "exchange/creditcheck/EDRServiceTypes.h"

#include <QUrl>

#include <memory>

inline constexpr const char *kEdrWorksPad = "/EdrWorksWS/EdrWorks.asmx";
inline constexpr const char *kEdrWorksDemoAdres = "http://127.0.0.1:48200";
inline constexpr const char *kEDRwebtellerPad = "/scripts/webtellers.exe/soap/IEDRwebteller";

class IEdrWorksT
{
public:
    virtual ~IEdrWorksT() = default;
    // One operation; raises soap::SoapFoutT when the call or the service
    // fails (its text never carries the password).
    virtual EdrWorksAntwoordT roep(const EdrWorksVerzoekT &aVerzoek) = 0;
};

class IEDRwebtellerT
{
public:
    virtual ~IEDRwebtellerT() = default;
    // One report; raises soap::SoapFoutT on failure.
    virtual void tel(const EDRwebtellerTellingT &aTelling) = 0;
};

// The configured endpoint (with kEdrWorksPad); empty when not configured.
QUrl EdrWorksAdres(bool aTestserver);
QUrl EDRwebtellerAdres();

// None for an empty address.
std::unique_ptr<IEdrWorksT> MaakEdrWorks(const QUrl &anAdres);
std::unique_ptr<IEDRwebtellerT> MaakEDRwebteller(const QUrl &anAdres);
