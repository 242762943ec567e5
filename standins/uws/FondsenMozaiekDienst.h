#pragma once

// The demonstration NN fund-mosaic service ("/FMWebService3.asmx",
// document/literal, in whatever namespace the caller uses):
//   DoLogin(key, name, password)    a login id for the demonstration key,
//                                   name and password below; empty otherwise
//   SaveRequest(key, guid, request) a rising application id from 1001, for
//                                   a login id it issued and a request with
//                                   a first applicant; a fault otherwise
//   GetPDF(key, guid, aanvraagID)   a one-page PDF whose text names the
//                                   application and says "Demonstratie",
//                                   base64 as the service sends bytes
// A wrong key answers a fault. Nothing is computed: the service only
// records and hands back.

#include "standins/uws/VerzekeraarDiensten.h"

namespace si::uws {

inline constexpr const char *kFmPad = "/FMWebService3.asmx";
inline constexpr const char *kFmSleutel = "Demo26";
inline constexpr const char *kFmNaam = "demonstratie";
inline constexpr const char *kFmWachtwoord = "Mozaiek-Demonstratie";

DienstAntwoordT fondsenMozaiekDienst(const QString &aBody);

} // namespace si::uws
