// The kinds of a preparation's findings: a blocking finding stops the send,
// a warning is told and the message goes on; the same text is kept once,
// and a text found both ways stays blocking.

#include "hdn/definitions/HDNBevinding.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kBlok = HDNBevindingSoortT::Blokkerend;
constexpr auto kWaarsch = HDNBevindingSoortT::Waarschuwing;

TEST(HDNBevinding, SoortenGescheidenEnElkeTekstEenKeer)
{
    struct GevalT
    {
        const char *naam;
        HDNBevindingenT toegevoegd;
        QStringList blokkerend;
        QStringList waarschuwingen;
    };
    const HDNBevindingT teVeel{QStringLiteral("Er zijn 5 werksituaties, het bericht heeft plaats voor 4."), kBlok};
    const HDNBevindingT rente{QStringLiteral("De rentevastperiode heeft geen renteafspraak."), kWaarsch};
    const HDNBevindingT renteBlok{rente.tekst, kBlok};
    const GevalT gevallen[] = {
        {"geen", {}, {}, {}},
        {"standaard blokkerend", {HDNBevindingT{teVeel.tekst}}, {teVeel.tekst}, {}},
        {"een van elk, in volgorde", {rente, teVeel}, {teVeel.tekst}, {rente.tekst}},
        {"tweemaal dezelfde waarschuwing", {rente, rente}, {}, {rente.tekst}},
        {"waarschuwing later blokkerend", {rente, renteBlok}, {rente.tekst}, {}},
        {"blokkerend wordt geen waarschuwing", {renteBlok, rente}, {rente.tekst}, {}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        HDNBevindingenT lijst;
        for (const HDNBevindingT &b : g.toegevoegd)
            HDNVoegBevindingToe(lijst, b);
        EXPECT_EQ(HDNBevindingTeksten(lijst, kBlok), g.blokkerend);
        EXPECT_EQ(HDNBevindingTeksten(lijst, kWaarsch), g.waarschuwingen);
        EXPECT_EQ(lijst.size(), g.blokkerend.size() + g.waarschuwingen.size());
    }
}

} // namespace
