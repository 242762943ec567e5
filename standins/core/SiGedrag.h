#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// How a web-service stand-in misbehaves when asked, so that the tests of the
// program's clients see what a real service's bad day looks like. Either on
// its command line or in its environment:
//
//   --gedrag <naam>   SI_GEDRAG    how every request is met:
//                        (unset)   answered normally
//                        rommel    status 200 with a body that is no document
//                                  of the service (a proxy's error page)
//                        verbreek  the connection closed once the request is
//                                  in, without a byte of answer
//                        traag     never answered: the connection stays open
//                                  until the client gives up
//   --telling <file>  SI_TELLING   every request's first line (method and
//                                  path) appended to the file as it arrives,
//                                  answered or not, so a test counts what
//                                  reached the service
//
// The switches win over the environment.
namespace si {

enum class GedragT { Normaal, Rommel, Verbreek, Traag };

// Empty when the name is none of the above.
std::optional<GedragT> gedragVan(const QString &aNaam);
// The behaviour SI_GEDRAG names (Normaal when unset or unknown).
GedragT gedrag();

// Takes --gedrag and --telling into the environment, so that every part of
// the stand-in sees them. False (and nothing taken) when --gedrag names no
// behaviour; the caller ends then.
bool neemGedragOver(const QStringList &someArgumenten);

// Appends the request line to SI_TELLING's file (nothing when unset).
void telVerzoek(const QByteArray &aVerzoekRegel);

// The whole HTTP answer of rommel.
QByteArray rommelAntwoord();

} // namespace si
