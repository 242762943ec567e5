#pragma once

#include "core/base/Types.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The three XML records exchanged with the Aegon calculation library, each
// under the root element "qdw". Element names are compared exactly (letter
// case included). Numbers are written in the point form (up to 15
// significant digits, "." as decimal separator, whatever the program's
// settings), dates as yyyy-mm-dd (empty for no date), yes/no as "true" and
// "false"; numbers are read with "." or "," and an unreadable one counts
// as 0.

class TmetaInfo;

// The input of one calculation: the text handed to StartBerekening.
class TInvoerData
{
public:
    struct VerzekerdeT
    {
        TDateTime geboortedatum = 0;
        QString geslacht; // "m" or "v"
        bool roker = false;
        QString beroepsklasse; // "3-Klassen A" and the like; empty when none
        QString orvdekkingsmethode;
        double orvbedrag = 0;
        double orvbedragdaaltnaar = 0;
        double orvpercentage = 0;
        bool premievrijstellingbijao = false;
        int lengtecm = 0;
        int gewichtkg = 0;
        bool levensstijl = false;
    };
    struct PremiedepotT
    {
        bool depot_aanwezig = false;
        double bedrag = 0;
        double rente = 0;
        double premie = 0;
        int soort = 0;
        int looptijdmaanden = 0;
    };
    struct HypotheekT
    {
        bool hypotheekaanwezig = false;
        double rente = 0;
        double leningbedrag = 0;
        int looptijdmaanden = 0;
        bool nhg = false;
    };
    struct DiversenT
    {
        QString aegonpolisspecificatie;
        double vermogenpercclient = 0;
        double maxovrbedrag = 0;
        QString rvp_verzekering;
    };
    struct FondsT
    {
        QString naam;
        int deelname = 0;
    };

    QString session_id;
    int aantalverzekerden = 0;
    int aantalfondsen = 0;
    QString verzekeringguid; // the product code
    int uitgangssituatie = 0;
    TDateTime aanvangsdatum = 0;
    double rendement = 0;
    double doelkapitaal = 0;
    int premietermijn = 0;
    int looptijdmaanden = 0;
    int looptijdpremiemaanden = 0;
    double premie = 0;
    double aanvangsstorting = 0;
    double ingebrachtafkoopwaarde = 0;
    bool fiscaalingebrachtafkoopwaarde = false;
    double premie_wissel = 0;
    double premieverhouding = 0;
    int aantal_jaar_premie_wissel = 0;
    bool is_kew = false;
    double garantiekapitaal = 0;
    double spaarkapitaal = 0;
    PremiedepotT premiedepot;
    HypotheekT hypotheek;
    QString provisiecode;
    DiversenT diversen;
    std::vector<VerzekerdeT> verzekerden;
    std::vector<FondsT> fondsen;

    // The input XML text.
    QString XML() const;

    // Checks the input against the product's meta-info; empty when it fits,
    // else the first failing check's text: the starting situation, the
    // premium term, the commission code, the occupation classes of persons
    // with a premium waiver, the covers and their amounts, the funds and the
    // sum of their shares.
    QString Controleer(const TmetaInfo &aMeta) const;
};

// What the library says a product allows: the text MetaInfo answers.
class TmetaInfo
{
public:
    struct RisicodekkingT
    {
        QString naam;
        bool bedrag = false;
        bool bedragdaaltnaar = false;
        bool percentage = false;
        int dekkinginvoertype = 0;
        int dekkingtype = 0;
        int volgorde = 0;
    };

    QString Versie;
    int MaatschappijID = 0;
    QString MaatschappijNaam;
    int VerzekeringsVorm = 0;
    QString VerzekeringsCode;
    QString VerzekeringsNaam;
    // Capability flags.
    bool PremiedepotMogelijk = false;
    bool GarantieKapitaal = false;
    bool RendementKeuzeNietVrij = false;
    bool DoelkapitaalVast = false;
    int AantalMogelijkeVerzekerden = 2;
    std::vector<int> Premietermijnen;
    QStringList Beroepsklasses;
    QStringList ProvisieCodes;
    // The starting situations (as the input's uitgangssituatie counts them).
    std::vector<int> UitgangsPosities;
    std::vector<RisicodekkingT> Risicodekkingen;
    QStringList Fondsen;

    // Reads the text; nothing when it is no XML with root "qdw" and a
    // "Metainfo" element, with the reason in aReden.
    static std::optional<TmetaInfo> lees(const QString &aTekst, QString *aReden = nullptr);
    // The text of these values (what a library answers).
    QString XML() const;

    const RisicodekkingT *dekking(const QString &aNaam) const;
};

// The answer of StartBerekening.
class TUitvoerData
{
public:
    struct JaarresultaatT
    {
        int jaar = 0;
        double eindkapitaalbijpremievrijmaken = 0;
        double kapitaalbijhistorischfondsrendement = 0;
        double kapitaalbijkeuzerendement = 0;
        double kapitaalbij4procentrendement = 0;
        double kapitaalbijpessimistischrendement = 0;
        double restantdepotbedrag = 0;
        double sombetaaldepremies = 0;
    };
    struct DepotT
    {
        double DepotBedrag = 0;
        double DepotPremie = 0;
        int DepotDuurMaanden = 0;
    };
    struct FondsT
    {
        QString naam;
        double kapitaalhistorischrendement = 0;
        double kapitaal4brutorendement = 0;
        double kapitaalkeuzerendement = 0;
        double kapitaalpessimistischrendement = 0;
        double nettorendementpessimistisch = 0;
        double nettorendement4bruto = 0;
        double nettorendementhistorisch = 0;
        double nettorendementkeuze = 0;
    };
    struct UitvoerSpecifiekT
    {
        QString GeldigheidsDatumBB;
        double kostenprk = 0;
        double kosteneks = 0;
        double kostendla = 0;
    };

    QString error;
    double premie = 0;
    double PremieWissel = 0;
    double Kapitaal = 0;
    double AanvangsStorting = 0;
    double ProductRendementHistorisch = 0;
    double ProductRendement4bruto = 0;
    double ProductRendementKeuze = 0;
    double ProductRendementPessimistisch = 0;
    double HoogLaagVerhouding = 0;
    double GarantieKapitaal = 0;
    QString RekenmoduleVersie;
    DepotT depot;
    double VerzPremieCumHistorisch = 0;
    double VerzPremieCum4bruto = 0;
    double VerzPremieCumKeuze = 0;
    double VerzPremieCumPessimistisch = 0;
    double OverigKostenCumHistorisch = 0;
    double OverigKostenCum4bruto = 0;
    double OverigKostenCumKeuze = 0;
    double OverigKostenCumPessimistisch = 0;
    std::vector<JaarresultaatT> jaarresultaten;
    std::optional<JaarresultaatT> einddatumresultaat;
    std::vector<FondsT> fondsen;
    UitvoerSpecifiekT uitvoerspecifiek;
    // Whether the answer holds a premie element at all.
    bool heeftPremie = false;

    // Reads the text; nothing when it is no XML with root "qdw", with the
    // reason in aReden.
    static std::optional<TUitvoerData> lees(const QString &aTekst, QString *aReden = nullptr);
    // The text of these values (what a library answers).
    QString XML() const;
};
