#include "model/BespaarRapport.h"

#include "core/base/Numbers.h"

#include <QRegularExpression>
#include <QSet>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

using S = BespaarSoortT;
using L = BespaarLezingT;

// The element table: number, name (case-sensitive; "Inhoud " with its
// blank), kind, list of an index value, reading, its two texts, page.
const BespaarElementT kElementen[BespaarRapportXML::kAantal] = {
    {1, "PremieWoonpakket", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BESP.1"},
    {2, "Bouwjaar", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.h"},
    {3, "TypeWoning", S::Index, 2, L::Lijst, nullptr, nullptr, "BR.h"},
    {4, "Onderhoud", S::Index, 3, L::Lijst, nullptr, nullptr, "BR.h"},
    {5, "Inhoud ", S::Index, 4, L::Lijst, nullptr, nullptr, "BR.h"},
    {6, "Kamers", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.h"},
    {7, "Buitenmuren", S::Code, 0, L::TweeTekst, "Steen", "Hout", "BR.h"},
    {8, "SoortVloer", S::Code, 0, L::TweeTekst, "Steen", "Hout", "BR.h"},
    {9, "Daktype", S::Index, 5, L::Lijst, nullptr, nullptr, "BR.h"},
    {10, "Fundering", S::Index, 6, L::Lijst, nullptr, nullptr, "BR.h"},
    {11, "Keuken", S::Index, 7, L::Lijst, nullptr, nullptr, "BR.h"},
    {12, "Badkamer", S::Index, 8, L::Lijst, nullptr, nullptr, "BR.h"},
    {13, "Woonkamer", S::Index, 9, L::Lijst, nullptr, nullptr, "BR.h"},
    {14, "HeeftSerre", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {15, "BORGcert", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {16, "PolitieKeurmerk", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {17, "Blusspul", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {18, "Rookmelder", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {19, "Kamerhuur", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {20, "Onbewoond", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {21, "AndereBestemming", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {22, "Bedrijfspand", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {23, "Horeca", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {24, "Asbest", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {25, "VeelApparatuur", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {26, "VeelSieraden", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {27, "VeelKunst", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {28, "HuurderVerbeteringen", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {29, "ReisSchadeGeclaimd", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {30, "SchadeGehad", S::Code, 0, L::Code, nullptr, nullptr, "BR.h"},
    {31, "InkomenKostwinner", S::Index, 10, L::Lijst, nullptr, nullptr, "BR.h"},
    {32, "WerkgeverClient", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.h"},
    {33, "WerkgeverPartner", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.h"},
    {34, "Auto1", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.a"},
    {35, "Kenteken1", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.a"},
    {36, "Meldcode1", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.a"},
    {37, "Premie1", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.a"},
    {38, "SchadeCl", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.a"},
    {39, "JarenCl", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.a"},
    {40, "LeeftijdCl", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.a"},
    {41, "RijvaardigCL", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {42, "RijbevoegdCl", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {43, "RijbewijsCl", S::Code, 0, L::Geen, nullptr, nullptr, "BR.a"},
    {44, "Bestuurder1", S::Code, 0, L::TweeTekst, "Cliënt", "Partner", "BR.a"},
    {45, "Bestuurder2", S::Code, 0, L::TweeTekst, "Cliënt", "Partner", "BR.a"},
    {46, "Km1", S::Index, 11, L::Lijst, nullptr, nullptr, "BR.a"},
    {47, "Alarm1", S::Index, 12, L::Lijst, nullptr, nullptr, "BR.a"},
    {48, "Accesoires1", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {49, "APK1", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {50, "Privzaak1", S::Code, 0, L::TweeTekst, "Privé", "Zakelijk", "BR.a"},
    {51, "Verhuurd1", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {52, "Gezinsleden1", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {53, "Auto2", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.a"},
    {54, "Kenteken2", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.a"},
    {55, "Meldcode2", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.a"},
    {56, "Premie2", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.a"},
    {57, "SchadePa", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.a"},
    {58, "JarenPa", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.a"},
    {59, "LeeftijdPa", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.a"},
    {60, "RijvaardigPa", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {61, "RijbevoegdPa", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {62, "RijbewijsPa", S::Code, 0, L::Geen, nullptr, nullptr, "BR.a"},
    {63, "Km2", S::Index, 11, L::Lijst, nullptr, nullptr, "BR.a"},
    {64, "Alarm2", S::Index, 12, L::Lijst, nullptr, nullptr, "BR.a"},
    {65, "Accesoires2", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {66, "APK2", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {67, "Privzaak2", S::Code, 0, L::TweeTekst, "Privé", "Zakelijk", "BR.a"},
    {68, "Verhuurd2", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {69, "Gezinsleden2", S::Code, 0, L::Code, nullptr, nullptr, "BR.a"},
    {70, "EnkeleMeter", S::Code, 0, L::TweeTekst, "Enkele meter", "Dubbele meter", "BR.tp"},
    {71, "VastTariefJa", S::Code, 0, L::TweeTekst, "Ja, vast tarief", "Nee, variabel", "BR.tp"},
    {72, "JaarVasttarief", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.tp"},
    {73, "LangVasttarief", S::Index, 13, L::Geen, nullptr, nullptr, "BR.tp"},
    {74, "Inboedel", S::Vlag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {75, "Reis", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {76, "Woonhuis", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {77, "Ongevallen", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {78, "Aanspraak", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {79, "Rechts", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {80, "LeverancierAlles", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.tp"},
    {81, "LeverancierTV", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.tp"},
    {82, "LeverancierInternet", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.tp"},
    {83, "LeverancierBellen", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.tp"},
    {84, "PremieAlles", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {85, "PremieTV", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {86, "PremieInternet", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {87, "PremieBellen", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {88, "Decoder", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {89, "Opnemen", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {90, "InterActive", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {91, "HDTV", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {92, "Download", S::Index, 14, L::Lijst, nullptr, nullptr, "BR.tp"},
    {93, "Verbinding", S::Index, 15, L::Lijst, nullptr, nullptr, "BR.tp"},
    {94, "Onbeperktbellen", S::Code, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {95, "HuidigeNummer", S::Code, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {96, "AlarmInstal", S::Code, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {97, "ISDN", S::Code, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {98, "AnalogeTVs", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.tp"},
    {99, "DigitaleTVs", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.tp"},
    {100, "InteractieveTVs", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.tp"},
    {101, "SchotelTVs", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.tp"},
    {102, "HuidigeLeverancierAV", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.wv"},
    {103, "KostenAV", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.wv"},
    {104, "VerzekerdBedragAV", S::Index, 16, L::Lijst, nullptr, nullptr, "BR.wv"},
    {105, "HuidigeLeverancierDRV", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.wv"},
    {106, "KostenDRV", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.wv"},
    {107, "Baggage", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {108, "VrijwilligeADBijdrage", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {109, "Geld", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {110, "Hobby", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {111, "Ongevallen", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {112, "Medisch", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {113, "Winter", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {114, "Reis", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {115, "AutoVerz", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {116, "AuVBouwjaar", S::Geheel, 0, L::Tekst, nullptr, nullptr, "BR.wv"},
    {117, "AuVKenteken", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.wv"},
    {118, "AuVAanhanger", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {119, "AuVVervangend", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {120, "AuVVervangendBouwjaar", S::Geheel, 0, L::Tekst, nullptr, nullptr, "BR.wv"},
    {121, "AuVVerleng", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {122, "AnnVerz", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {123, "AnnVHoger", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {124, "AnnVLuxe", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {125, "AnnVHuisdier", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {126, "AnnVZaak", S::Code, 0, L::Code, nullptr, nullptr, "BR.wv"},
    {127, "HuidigeLeverancierOV", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.wv"},
    {128, "KostenOV", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.wv"},
    {129, "DekkingOVInvaliditeit", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.wv"},
    {130, "DekkingOVOverlijden", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.wv"},
    {131, "HuidigeLeverancierRV", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.wv"},
    {132, "KostenRV", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.wv"},
    {133, "RVVerkeer", S::Index, 17, L::Lijst, nullptr, nullptr, "BR.wv"},
    {134, "Energie", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {135, "TV", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {136, "Auto", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {137, "Wonen", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {138, "SchadeMemoCl", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.a"},
    {139, "SchadeMemoPa", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.a"},
    {140, "Audio", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.h"},
    {141, "Sieraden", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.h"},
    {142, "Antiek", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.h"},
    {143, "Huurder", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.h"},
    {144, "Reisclaim", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.h"},
    {145, "Schade", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.h"},
    {146, "PremieTermijnAuto1", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.a"},
    {147, "PremieTermijnAuto2", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.a"},
    {148, "Motor", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {149, "Zorg", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {150, "WoonpakketPremieTermijn", S::Index, 1, L::Lijst, nullptr, nullptr, "BESP.1"},
    {151, "PremieTermijnAV", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.wv"},
    {152, "PremieTermijnDRV", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.wv"},
    {153, "PremieTermijnOV", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.wv"},
    {154, "PremieTermijnRV", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.wv"},
    {155, "PremieTermijnAlles", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.tp"},
    {156, "PremieTermijnTV", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.tp"},
    {157, "PremieTermijnInternet", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.tp"},
    {158, "PremieTermijnVast", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.tp"},
    {159, "Motor1", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.m"},
    {160, "Motor2", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.m"},
    {161, "MKenteken1", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {162, "MKenteken2", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {163, "MMeldcode1", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {164, "MMeldcode2", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {165, "MPremie1", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.m"},
    {166, "MPremie2", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.m"},
    {167, "PremieTermijnMotor1", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.m"},
    {168, "PremieTermijnMotor2", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.m"},
    {169, "MSchadeCl", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.m"},
    {170, "MSchadePa", S::Vlag, 0, L::Code, nullptr, nullptr, "BR.m"},
    {171, "MSchadeMemoCl", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {172, "MSchadeMemoPa", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {173, "MSchadevrijeJarenCl", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.m"},
    {174, "MSchadevrijeJarenPa", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.m"},
    {175, "MRijbewijsCl", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.m"},
    {176, "MRijbewijsPa", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.m"},
    {177, "MCRMAlarm1", S::Code, 0, L::Code, nullptr, nullptr, "BR.m"},
    {178, "MCRMAlarm2", S::Code, 0, L::Code, nullptr, nullptr, "BR.m"},
    {179, "MBestuurder1", S::Code, 0, L::TweeTekst, "Cliënt", "Partner", "BR.m"},
    {180, "MBestuurder2", S::Code, 0, L::TweeTekst, "Cliënt", "Partner", "BR.m"},
    {181, "MKm1", S::Index, 18, L::Lijst, nullptr, nullptr, "BR.m"},
    {182, "MKm2", S::Index, 18, L::Lijst, nullptr, nullptr, "BR.m"},
    {183, "MAccesoires1", S::Code, 0, L::Code, nullptr, nullptr, "BR.m"},
    {184, "MAccesoires2", S::Code, 0, L::Code, nullptr, nullptr, "BR.m"},
    {185, "MBedragAccesoires1", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.m"},
    {186, "MBedragAccesoires2", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.m"},
    {187, "MDatumAfgiftebewijs1", S::Datum, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {188, "MDatumAfgiftebewijs2", S::Datum, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {189, "MDatumOpNaam1", S::Datum, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {190, "MDatumOpNaam2", S::Datum, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {191, "MCertificaat1", S::Code, 0, L::Code, nullptr, nullptr, "BR.m"},
    {192, "MCertificaat2", S::Code, 0, L::Code, nullptr, nullptr, "BR.m"},
    {193, "MBedragHelm1", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.m"},
    {194, "MBedragHelm2", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.m"},
    {195, "MWinterstop1", S::Code, 0, L::Code, nullptr, nullptr, "BR.m"},
    {196, "MWinterstop2", S::Code, 0, L::Code, nullptr, nullptr, "BR.m"},
    {197, "HuidigeLeverancierZorgCl", S::Index, 19, L::Lijst, nullptr, nullptr, "BR.tp"},
    {198, "PremieZorgCl", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {199, "PremieTermijnZorgCl", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.tp"},
    {200, "ZorgKinderenCL", S::Index, 20, L::Lijst, nullptr, nullptr, "BR.tp"},
    {201, "ZorgKinderenPa", S::Index, 20, L::Lijst, nullptr, nullptr, "BR.tp"},
    {202, "ZorgEigenRisicoCL", S::Index, 21, L::Lijst, nullptr, nullptr, "BR.tp"},
    {203, "ZorgEigenRisicoPa", S::Index, 21, L::Lijst, nullptr, nullptr, "BR.tp"},
    {204, "ZorgBedragEigenRisicoCL", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {205, "ZorgBedragEigenRisicoPa", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {206, "ZorgCollectiefCl", S::Code, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {207, "ZorgCollectiefPa", S::Code, 0, L::Code, nullptr, nullptr, "BR.tp"},
    {208, "HuidigeLeverancierInboedel", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.h"},
    {209, "PremieInboedel", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.h"},
    {210, "PremieTermijnInboedel", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.h"},
    {211, "VerzekerdBedragInboedel", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.h"},
    {212, "HuidigeLeverancierEnergie", S::Index, 22, L::Lijst, nullptr, nullptr, "BR.tp"},
    {213, "KostenEnergie", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {214, "KostenTermijnEnergie", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.tp"},
    {215, "JaarverbruikEnergie", S::Geheel, 0, L::Geheel, nullptr, nullptr, "BR.tp"},
    {216, "HuidigeLeverancierZorgPa", S::Index, 19, L::Lijst, nullptr, nullptr, "BR.tp"},
    {217, "PremieZorgPa", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.tp"},
    {218, "PremieTermijnZorgPa", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.tp"},
    {219, "MobielNummer1", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.GD"},
    {220, "MobielNummer2", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.GD"},
    {221, "MobielNummer3", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.GD"},
    {222, "MobielNummer4", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.GD"},
    {223, "MobielNummer5", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.GD"},
    {224, "MobielNummer6", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.GD"},
    {225, "MobielProvider1", S::Index, 23, L::Lijst, nullptr, nullptr, "BR.GD"},
    {226, "MobielProvider2", S::Index, 23, L::Lijst, nullptr, nullptr, "BR.GD"},
    {227, "MobielProvider3", S::Index, 23, L::Lijst, nullptr, nullptr, "BR.GD"},
    {228, "MobielProvider4", S::Index, 23, L::Lijst, nullptr, nullptr, "BR.GD"},
    {229, "MobielProvider5", S::Index, 23, L::Lijst, nullptr, nullptr, "BR.GD"},
    {230, "MobielProvider6", S::Index, 23, L::Lijst, nullptr, nullptr, "BR.GD"},
    {231, "MobielKosten1", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.GD"},
    {232, "MobielKosten2", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.GD"},
    {233, "MobielKosten3", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.GD"},
    {234, "MobielKosten4", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.GD"},
    {235, "MobielKosten5", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.GD"},
    {236, "MobielKosten6", S::Bedrag, 0, L::Bedrag, nullptr, nullptr, "BR.GD"},
    {237, "MobielKostenTermijn1", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.GD"},
    {238, "MobielKostenTermijn2", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.GD"},
    {239, "MobielKostenTermijn3", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.GD"},
    {240, "MobielKostenTermijn4", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.GD"},
    {241, "MobielKostenTermijn5", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.GD"},
    {242, "MobielKostenTermijn6", S::Index, 1, L::Lijst, nullptr, nullptr, "BR.GD"},
    {243, "MobielGebruiker1", S::Index, 24, L::Lijst, nullptr, nullptr, "BR.GD"},
    {244, "MobielGebruiker2", S::Index, 24, L::Lijst, nullptr, nullptr, "BR.GD"},
    {245, "MobielGebruiker3", S::Index, 24, L::Lijst, nullptr, nullptr, "BR.GD"},
    {246, "MobielGebruiker4", S::Index, 24, L::Lijst, nullptr, nullptr, "BR.GD"},
    {247, "MobielGebruiker5", S::Index, 24, L::Lijst, nullptr, nullptr, "BR.GD"},
    {248, "MobielGebruiker6", S::Index, 24, L::Lijst, nullptr, nullptr, "BR.GD"},
    {249, "LetselschadeJN", S::Code, 0, L::Code, nullptr, nullptr, "BR.GD"},
    {250, "LetselAardOngeval", S::Index, 25, L::Lijst, nullptr, nullptr, "BR.GD"},
    {251, "LetselPlaatsOngeval", S::Index, 26, L::Lijst, nullptr, nullptr, "BR.GD"},
    {252, "LetselSoort", S::Index, 27, L::Lijst, nullptr, nullptr, "BR.GD"},
    {253, "LetselAdvies", S::Index, 28, L::Lijst, nullptr, nullptr, "BR.GD"},
    {254, "LetselAdviesOmschrijving", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.GD"},
    {255, "LetselCollecties", S::Index, 29, L::Lijst, nullptr, nullptr, "BR.GD"},
    {256, "Gespreksverslag", S::Tekst, 0, L::Geen, nullptr, nullptr, nullptr},
    {257, "Mobiel", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {258, "Letselschade", S::Vlag, 0, L::Code, nullptr, nullptr, "BESP.1"},
    {259, "BesparingZonnepanelenLabel", S::Tekst, 0, L::Geen, nullptr, nullptr, nullptr},
    {260, "KostenLastenLabel", S::Tekst, 0, L::Geen, nullptr, nullptr, nullptr},
    {261, "InboedelLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.h"},
    {262, "PremieAVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.wv"},
    {263, "PremieDRVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.wv"},
    {264, "PremieOVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.wv"},
    {265, "PremieRVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.wv"},
    {266, "AutoLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.a"},
    {267, "PremieMotorLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.m"},
    {268, "PremieZorgLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.tp"},
    {269, "PremieEnergieLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.tp"},
    {270, "PremieTVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.tp"},
    {271, "PremieMobielLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.GD"},
    {272, "PremieLetselschadeLabel", S::Tekst, 0, L::Geen, nullptr, nullptr, nullptr},
    {273, "EersteInboedelLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.h"},
    {274, "EerstePremieAVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.wv"},
    {275, "EerstePremieDRVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.wv"},
    {276, "EerstePremieOVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.wv"},
    {277, "EerstePremieRVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.wv"},
    {278, "EersteAutoLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.a"},
    {279, "EerstePremieMotorLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.m"},
    {280, "EerstePremieZorgLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.tp"},
    {281, "EerstePremieEnergieLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.tp"},
    {282, "EerstePremieTVLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.tp"},
    {283, "EerstePremieMobielLabel", S::Datum, 0, L::Geen, nullptr, nullptr, "BR.GD"},
    {284, "HuidigeLeverancierAuto1", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.a"},
    {285, "HuidigeLeverancierAuto2", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.a"},
    {286, "HuidigeLeverancierMotor1", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {287, "HuidigeLeverancierMotor2", S::Tekst, 0, L::Tekst, nullptr, nullptr, "BR.m"},
    {288, "PercBesparingZonnepanelenLabel", S::Tekst, 0, L::Geen, nullptr, nullptr, nullptr},
    {289, "PercTotKostenLastenLabel", S::Tekst, 0, L::Geen, nullptr, nullptr, nullptr},
    {290, "BespBesparingZonnepanelen", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {291, "NieuwBesparingZonnepanelen", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {292, "BespTotKostenLasten", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {293, "NieuwTotKostenLasten", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {294, "BespBankpakketten", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {295, "NieuwBankpakketten", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {296, "BespTotInboedel", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {297, "NieuwTotInboedel", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {298, "BespTotPremieAV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {299, "NieuwTotPremieAV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {300, "BespTotPremieDRV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {301, "NieuwTotPremieDRV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {302, "BespTotPremieOV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {303, "NieuwTotPremieOV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {304, "BespTotPremieRV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {305, "NieuwTotPremieRV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {306, "BespTotAuto", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {307, "NieuwTotAuto", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {308, "BespTotPremieMotor", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {309, "NieuwTotPremieMotor", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {310, "BespTotPremieZorg", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {311, "NieuwTotPremieZorg", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {312, "BespTotPremieEnergie", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {313, "NieuwTotPremieEnergie", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {314, "BespTotPremieTV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {315, "NieuwTotPremieTV", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {316, "BespTotPremieMobiel", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
    {317, "NieuwTotPremieMobiel", S::Bedrag, 0, L::Geen, nullptr, nullptr, "BESP.1"},
};

// The lists L1..L29, verbatim: the index values point into them by position
// and the pages fill their choice lists from them.
const std::vector<const char *> kLijsten[BespaarRapportXML::kAantalLijsten] = {
    // L1, term
    {"Maand", "Kwartaal", "Half Jaar", "Jaar"},
    // L2, type of house
    {"Rijtjeshuis", "Hoekhuis", "2-onder-1-kap", "Vrijstaand huis", "Hoogbouw 1 t/m 4 lagen", "Hoogbouw 5 t/m 99 lagen"},
    // L3, maintenance
    {"Perfect", "Goed", "Achterstallig", "Bouwval"},
    // L4, volume
    {"< 300 m³", "300 m³ - 500 m³", "500 m³ - 700 m³", "Anders:           m³"},
    // L5, roofing
    {"Dakpannen", "Plat dak", "Riet", "Anders:"},
    // L6, foundation
    {"Met heiwerk", "Zonder heiwerk", "Geen", "Anders:"},
    // L7, kitchen
    {"Eenvoudig zonder inbouwapparatuur", "Normaal met inbouwapparatuur", "Luxe design met maatwerk"},
    // L8, bathroom
    {"Eenvoudig", "Normaal met douche en/of bad", "Luxe met jacuzzi en/of sauna"},
    // L9, living room
    {"Eenvoudig", "Normaal", "Luxe"},
    // L10, income
    {"t/m € 1.000,-", "€ 1.000,- t/m € 2.000,-", "€ 2.001,- t/m € 3.000,-", "€ 3.001,- t/m € 4.850,-", "> € 4.850,-"},
    // L11, car kilometres
    {"< 12.000 km", "< 20.000 km", "< 30.000 km", "> 30.000 km"},
    // L12, alarm
    {"Geen", "Klasse 1", "Klasse 2", "Klasse 3", "Klasse 4", "Klasse 5"},
    // L13, fixed period
    {"1 jaar vast", "3 jaar vast", "5 jaar vast"},
    // L14, download speed
    {"10 Mb", "20 Mb", "30Mb", "40 Mb", "50 Mb of meer"},
    // L15, connection
    {"ADSL", "Kabel", "Glasvezel"},
    // L16, insured amount
    {"€ 500.000,-", "€ 1.000.000,-", "€ 1.250.000,-", "€ 1.500.000,-", "€ 2.000.000,-", "€ 2.500.000,-", "€ 3.000.000,-"},
    // L17, legal-aid cover
    {"Verkeer", "Verkeer/consument/wonen", "Verkeer/consument/wonen/inkomen"},
    // L18, motorcycle kilometres
    {"t/m 8.000 km", "> 8.000 km"},
    // L19, health insurers
    {"CZ", "  CZ Direct(CZ)", "  Delta Lloyd(CZ)", "  OHRA(CZ)", "  Lancyr(CZ)", "  Kruidvat(CZ)", "MENZIS", "  Anderzorg(MENZIS)", "Azivo(MENZIS)", "VGZ(UVIT)", "Univé(UVIT)", "Univé Zorgzaam(UVIT)", "Univé Zekur(UVIT)", "IZA(UVIT)", "Iza-Cura(UVIT)", "Trias(UVIT)", "IZZ(UVIT)", "De Goudse(UVIT)", "Zilveren Kruis Achmea", "Groene Land Achmea(Zilveren Kruis Achmea)", "Agis(Zilveren Kruis Achmea)", "FBTO direct writer(Zilveren Kruis Achmea)", "FBTO internet(Zilveren Kruis Achmea)", "DVZ(Zilveren Kruis Achmea)", "OZF Achmea(Zilveren Kruis Achmea)", "Pro Life(Zilveren Kruis Achmea)", "Interpolis(Zilveren Kruis Achmea)", "Take Care Now(Agis)", "De Friesland(Zilveren Kruis Achmea)", "De Amersfoortse", "ASR Verzekeringen(De Amersfoortse)", "ONVZ", "Aegon(ONVZ)", "VvAA(ONVZ)", "PNO(ONVZ)", "DSW", "Stad Holland(DSW)", "Zorg & Zekerheid", "Salland", "AZVZ"},
    // L20, yes/no/not applicable
    {"Ja", "Nee", "N.v.t."},
    // L21, standard/other
    {"Standaard", "Anders"},
    // L22, energy suppliers
    {"ANBO Collectieve Energie Veiling", "Anode Energie", "ANWB Energiecollectief", "Atoomstroom", "BudgetEnergie", "Delta", "DGB Energie", "Dong Energy", "Electrabel", "Eneco", "Energie Flex", "EnergieDirect", "E-on", "Essent", "Fenor", "GreenChoice", "Greenfoot Energy", "Groepsveiling", "Homestroom", "Huismerk Energie", "Innova Energie", "Kas Energie", "MAIN Energie", "MKB Energie", "Nedergie", "Nederlandse Energie Maatschappij", "Noordhollandse Energie coöperatie", "Nuon", "Oxxio", "Qurrent", "Qwint", "Raedthuys Pure Energie", "Robin Energie", "Sepa Green", "UnitedConsumers", "Vandebron", "Vastelastenbond", "Vereniging Eigen Huis Energie", "Windunie", "WoonEnergie"},
    // L23, mobile providers
    {"Ben", "Hi", "Hollandsnieuwe", "KPN", "Simyo", "Tele2", "Telfort", "T-Mobile", "UPC", "Vodafone", "Youfone", "Ziggo"},
    // L24, user
    {"Cliënt", "Partner", "Kind"},
    // L25, accident kind
    {"Verkeersongeval? (auto, motor, bromfiets, fiets, voetganger)", "Bedrijfsongeval?", "Ongeval met dieren? (hondenbeet, gevallen van paard?)", "Gebrekkig product? (telefoon ontploft, lekkende implantaat, gebroken fles)", "Ongeval door schade wegdek? (losliggende stoeptegel, gat in de weg)", "Medische fout?"},
    // L26, when
    {"Binnen 5 jaar?", "Tussen 5 en 10 jaar?", "Langer dan 10 jaar?"},
    // L27, injury
    {"Rug", "Nek", "Arm, hand, been, voet", "Overige"},
    // L28, representation
    {"U geen belangenbehartiger heeft.", "U ontevreden bent over uw huidige belangenbehartiger.", "U bent tevreden maar u wilt een second opinion.", "Anders."},
    // L29, contact
    {"Ja; onze collega neemt contact met u op.", "Nee; bedankt voor uw medewerking."},
};

const QString kRegeleinde = QStringLiteral("\r");

QString naam(int anIndex) { return QString::fromUtf8(kElementen[anIndex].naam); }

// The names of the 317 elements, for neutralising their marks in texts.
const QSet<QString> &elementNamen()
{
    static const QSet<QString> namen = [] {
        QSet<QString> set;
        for (const BespaarElementT &element : kElementen)
            set.insert(QString::fromUtf8(element.naam));
        return set;
    }();
    return namen;
}

// A blank after the "<" of every opening or closing mark of an element in
// the text, so that the reader cannot take it for the element itself.
// Other text stays as it is.
QString neutraliseer(const QString &aTekst)
{
    if (!aTekst.contains(QLatin1Char('<')))
        return aTekst;
    QString uit;
    uit.reserve(aTekst.size() + 8);
    for (qsizetype i = 0; i < aTekst.size(); ++i) {
        uit += aTekst.at(i);
        if (aTekst.at(i) != QLatin1Char('<'))
            continue;
        const qsizetype sluit = aTekst.indexOf(QLatin1Char('>'), i + 1);
        if (sluit < 0)
            continue;
        QString kandidaat = aTekst.mid(i + 1, sluit - i - 1);
        if (kandidaat.startsWith(QLatin1Char('/')))
            kandidaat.remove(0, 1);
        if (elementNamen().contains(kandidaat))
            uit += QLatin1Char(' ');
    }
    return uit;
}

bool isLeeg(const QVariant &aWaarde)
{
    return !aWaarde.isValid() || aWaarde.isNull() ||
           (aWaarde.typeId() == QMetaType::QString && aWaarde.toString().isEmpty());
}

// A value as a number; false when empty or not a number.
bool alsGetal(const QVariant &aWaarde, double &aGetal)
{
    if (isLeeg(aWaarde))
        return false;
    switch (aWaarde.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::Float:
        aGetal = aWaarde.toDouble();
        return std::isfinite(aGetal);
    default:
        return BespaarRapportXML::AlsGetal(aWaarde.toString(), aGetal);
    }
}

bool alsGeheel(const QVariant &aWaarde, int &aGeheel)
{
    double getal = 0;
    if (!alsGetal(aWaarde, getal) || std::fabs(getal) > 2.0e9)
        return false;
    aGeheel = int(RoundHalfEven(getal));
    return true;
}

} // namespace

std::span<const BespaarElementT> BespaarRapportXML::Elementen() { return kElementen; }

int BespaarRapportXML::index(int aNummer)
{
    if (aNummer < 1 || aNummer > kAantal)
        throw std::out_of_range("savings report element " + std::to_string(aNummer));
    return aNummer - 1;
}

const BespaarElementT &BespaarRapportXML::Element(int aNummer) { return kElementen[index(aNummer)]; }

const QStringList &BespaarRapportXML::Lijst(int aLijst)
{
    static const std::array<QStringList, kAantalLijsten + 1> lijsten = [] {
        std::array<QStringList, kAantalLijsten + 1> uit;
        for (int l = 0; l < kAantalLijsten; ++l)
            for (const char *tekst : kLijsten[l])
                uit[l + 1] << QString::fromUtf8(tekst);
        return uit;
    }();
    return lijsten[(aLijst >= 1 && aLijst <= kAantalLijsten) ? aLijst : 0];
}

QString BespaarRapportXML::NaarTekst(double aWaarde)
{
    if (!std::isfinite(aWaarde))
        return {};
    // At most 15 significant digits, then the shortest fixed-point text of
    // that number: never an exponent, never grouping.
    const double afgerond = QString::number(aWaarde, 'g', 15).toDouble();
    char buffer[512];
    const auto [einde, fout] = std::to_chars(buffer, buffer + sizeof buffer, afgerond, std::chars_format::fixed);
    if (fout != std::errc())
        return {};
    QString tekst = QString::fromLatin1(buffer, einde - buffer);
    if (tekst == QLatin1String("-0"))
        tekst = QStringLiteral("0");
    tekst.replace(QLatin1Char('.'), QLatin1Char(','));
    return tekst;
}

bool BespaarRapportXML::AlsGetal(const QString &aTekst, double &aWaarde)
{
    QString tekst = aTekst.trimmed();
    if (tekst.isEmpty())
        return false;
    // With both a comma and a point the point groups the thousands.
    if (tekst.contains(QLatin1Char(',')) && tekst.contains(QLatin1Char('.')))
        tekst.remove(QLatin1Char('.'));
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double waarde = tekst.toDouble(&ok); // locale-independent
    if (!ok || !std::isfinite(waarde))
        return false;
    aWaarde = waarde;
    return true;
}

QString BespaarRapportXML::DatumTekst(const QDate &aDatum)
{
    // Built by hand: QDate::toString with a format uses no locale, but the
    // stored form must never depend on one.
    if (!aDatum.isValid())
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(aDatum.day(), 2, 10, QLatin1Char('0'))
        .arg(aDatum.month(), 2, 10, QLatin1Char('0'))
        .arg(aDatum.year(), 4, 10, QLatin1Char('0'));
}

QDate BespaarRapportXML::AlsDatum(const QString &aTekst)
{
    const QString tekst = aTekst.trimmed();
    static const QRegularExpression vorm(QStringLiteral("^(\\d{1,4})([-/.])(\\d{1,2})\\2(\\d{1,4})$"));
    const QRegularExpressionMatch m = vorm.match(tekst);
    if (!m.hasMatch())
        return {};
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    int c = m.captured(4).toInt();
    if (m.captured(1).size() == 4) // year first
        return m.captured(4).size() <= 2 ? QDate(a, b, c) : QDate();
    if (m.captured(4).size() == 3 || m.captured(4).size() == 1)
        return {};
    if (m.captured(4).size() == 2)
        c += 2000;
    const QDate dagEerst(c, b, a);
    if (dagEerst.isValid())
        return dagEerst;
    // Only a text that cannot be day first is read month first.
    return m.captured(2) == QLatin1String("/") ? QDate(c, a, b) : QDate();
}

const QVariant &BespaarRapportXML::Value(int aNummer) const { return fWaarden[index(aNummer)]; }

void BespaarRapportXML::SetValue(int aNummer, const QVariant &aWaarde) { fWaarden[index(aNummer)] = aWaarde; }

QString BespaarRapportXML::alsTekst(int aNummer) const
{
    const QVariant &waarde = Value(aNummer);
    if (!waarde.isValid() || waarde.isNull())
        return {};
    switch (waarde.typeId()) {
    case QMetaType::Bool:
        return waarde.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return waarde.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return NaarTekst(waarde.toDouble());
    default:
        return waarde.toString();
    }
}

QString BespaarRapportXML::ToXML() const
{
    QString tekst = QStringLiteral("<bespaar>") + kRegeleinde;
    for (int n = 1; n <= kAantal; ++n) {
        const QString element = naam(n - 1);
        tekst += QLatin1Char('<') + element + QLatin1Char('>') + neutraliseer(alsTekst(n)) + QStringLiteral("</") +
                 element + QLatin1Char('>') + kRegeleinde;
    }
    tekst += QStringLiteral("</bespaar>") + kRegeleinde;
    return tekst;
}

void BespaarRapportXML::FromXML(const QString &aTekst)
{
    QHash<QString, int> eerder;
    for (int n = 1; n <= kAantal; ++n) {
        const QString element = naam(n - 1);
        // The k-th element of this name is found at the k-th opening mark.
        const int k = eerder[element]++;
        const QString open = QLatin1Char('<') + element + QLatin1Char('>');
        qsizetype begin = -1;
        for (int i = 0; i <= k; ++i) {
            begin = aTekst.indexOf(open, begin + 1);
            if (begin < 0)
                break;
        }
        QString waarde;
        if (begin >= 0) {
            const qsizetype start = begin + open.size();
            const qsizetype einde = aTekst.indexOf(QStringLiteral("</") + element + QLatin1Char('>'), start);
            if (einde >= 0)
                waarde = aTekst.mid(start, einde - start);
        }
        fWaarden[n - 1] = waarde;
    }
}

int BespaarRapportXML::getThreeState(int aNummer) const
{
    int waarde = 0;
    if (!alsGeheel(Value(aNummer), waarde))
        return 0;
    return (waarde == 1 || waarde == 2) ? waarde : 0;
}

QString BespaarRapportXML::getTwoText(int aNummer, const QString &aEerste, const QString &aTweede) const
{
    switch (getThreeState(aNummer)) {
    case 1:
        return aEerste;
    case 2:
        return aTweede;
    default:
        return aEerste + QStringLiteral(" / ") + aTweede;
    }
}

int BespaarRapportXML::getIndex(int aNummer) const
{
    int waarde = -1;
    return alsGeheel(Value(aNummer), waarde) ? waarde : -1;
}

QString BespaarRapportXML::getOption(int aNummer, const QStringList &aLijst) const
{
    const int positie = getIndex(aNummer);
    if (positie >= 0 && positie < aLijst.size())
        return aLijst.at(positie);
    return aLijst.join(QStringLiteral(" / "));
}

int BespaarRapportXML::getWhole(int aNummer) const
{
    int waarde = 0;
    return alsGeheel(Value(aNummer), waarde) ? waarde : 0;
}

double BespaarRapportXML::getAmount(int aNummer) const
{
    double waarde = 0;
    return alsGetal(Value(aNummer), waarde) ? waarde : -99.0;
}

QString BespaarRapportXML::getText(int aNummer) const { return alsTekst(aNummer); }

QString BespaarRapportXML::Lees(int aNummer) const
{
    const BespaarElementT &element = Element(aNummer);
    switch (element.lezing) {
    case L::Code:
        return QString::number(getThreeState(aNummer));
    case L::TweeTekst:
        return getTwoText(aNummer, QString::fromUtf8(element.eerste), QString::fromUtf8(element.tweede));
    case L::Lijst:
        return getOption(aNummer, Lijst(element.lijst));
    case L::Geheel:
        return QString::number(getWhole(aNummer));
    case L::Bedrag:
        return isLeeg(Value(aNummer)) ? QString() : NaarTekst(getAmount(aNummer));
    case L::Tekst:
        return getText(aNummer);
    case L::Geen:
        break;
    }
    return {};
}
