// The refusals of an office without a number or name an HDN message needs:
// each keeps its own first line, then says what is missing, who gives it
// and the tab, group and field of the office settings where it is typed.

#include "hdn/exchange/HDNKantoorNummers.h"
#include "hdn/exchange/incoming/HDNBerichtProcessor.h"

#include <gtest/gtest.h>

TEST(HDNKantoorNummers, EachRefusalSaysWhatIsMissingWhoGivesItAndWhereItIsTyped)
{
    const struct
    {
        const char *geval;
        QString tekst;
        QString eersteRegel;
        // Who gives it; empty where nobody outside the office does.
        QString uitgever;
        QString waar;
    } gevallen[] = {
        {"HDN-nummer", HDNProcessorTeksten::kGeenHDNNummer,
         QStringLiteral("Er is geen HDN-nummer, in kantoorinstellingen, opgegeven"),
         QStringLiteral("HDN geeft het uw kantoor bij de aansluiting"),
         QStringLiteral("tabblad \"Communicatie\", groep \"HDN\", veld \"Uw eigen HDN-nummer\"")},
        {"bedrijfsnaam", HDNProcessorTeksten::kGeenBedrijfsnaam,
         QStringLiteral("Er is geen bedrijfsnaam, in kantoorinstellingen, opgegeven"), QString(),
         QStringLiteral("tabblad \"Kantoor\", veld \"Bedrijfsnaam\"")},
        {"TP-nummer", HDNKantoorNummerTeksten::TPNummer(QStringLiteral("Noorderlicht Hypotheken"),
                                                         QStringLiteral("Noorderlicht")),
         QStringLiteral("Het TP-nummer is het nummer waaronder Noorderlicht Hypotheken uw kantoor als tussenpersoon "
                        "kent;"),
         QStringLiteral("Noorderlicht Hypotheken geeft het uw kantoor bij de inschrijving als tussenpersoon"),
         QStringLiteral("tabblad \"Communicatie\", groep \"TP-nummer\": maatschappij \"Noorderlicht\", veld \"TP "
                        "nummer Hypotheken\"")},
        {"TP-nummer zonder eigen lijstnaam", HDNKantoorNummerTeksten::TPNummer(QStringLiteral("Kustlicht")),
         QStringLiteral("Het TP-nummer is het nummer waaronder Kustlicht"),
         QStringLiteral("Kustlicht geeft het uw kantoor bij de inschrijving als tussenpersoon"),
         QStringLiteral("tabblad \"Communicatie\", groep \"TP-nummer\": maatschappij \"Kustlicht\", veld \"TP nummer "
                        "Hypotheken\"")},
        {"leven", HDNKantoorNummerTeksten::LevenTPNummer(QStringLiteral("Aegon")),
         QStringLiteral("Het TP-nummer is het nummer waaronder Aegon"),
         QStringLiteral("Aegon geeft het uw kantoor bij de inschrijving als tussenpersoon"),
         QStringLiteral("tabblad \"Communicatie\", groep \"TP-nummer\": maatschappij \"Aegon\", veld \"TP nummer "
                        "Leven\"")},
        {"SHS-nummer", HDNKantoorNummerTeksten::kSHSNummer,
         QStringLiteral("Het SHS-nummer is het nummer waaronder Stater uw kantoor kent."), QString(),
         QStringLiteral("tabblad \"Communicatie\", groep \"Stater\", veld \"SHS nummer\"")},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.geval);
        EXPECT_TRUE(g.tekst.startsWith(g.eersteRegel)) << g.tekst.toStdString();
        if (!g.uitgever.isEmpty()) {
            EXPECT_TRUE(g.tekst.contains(g.uitgever)) << g.tekst.toStdString();
        }
        EXPECT_TRUE(g.tekst.contains(QStringLiteral("Instellingen → Kantoor, ") + g.waar)) << g.tekst.toStdString();
    }
}
