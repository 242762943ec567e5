#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <bitset>
#include <initializer_list>

class ProductDb;

// The lender constants of the product layer: fixed lender ids, the id and
// product-code sets that the pages and checks test against, and the lender
// groups of the product database (the sub-lenders of a head lender in table
// MaatschappijRelatie, read once per head and kept).
//
// A group is a 256-bit set: lender ids of 256 and more are in no group,
// whatever the database says. The fixed sets are plain lists and may hold any
// id. Codes are compared exactly unless a test says otherwise.
class ConstantenT
{
public:
    using MaatschappijSetT = std::bitset<256>;

    // The constants on the process-wide product database; safe from any thread.
    static ConstantenT &Instance();
    explicit ConstantenT(ProductDb &aDb);

    // ---- Fixed lender ids -----------------------------------------------
    static constexpr int MijBankOfScotland = 8;
    static constexpr int MijId3 = 3;
    static constexpr int MijBLG = 18;
    static constexpr int MijHypInvest2 = 91;
    static constexpr int MijHypInvest = 102;
    static constexpr int MijBankOfScotland2 = 103;
    static constexpr int MijGMAC = 105;
    static constexpr int MijGMAC2 = 106;
    static constexpr int MijAegon = 128;
    static constexpr int MijId135 = 135;
    static constexpr int MijId137 = 137;
    static constexpr int MijSNSBank = 167;
    static constexpr int MijABNAMRO = 169;
    static constexpr int MijId174 = 174;
    static constexpr int Mij200 = 200;
    static constexpr int Mij201 = 201;
    static constexpr int MijId231 = 231;
    static constexpr int MijId235 = 235;
    static constexpr int MijBOSBudget = 240;
    static constexpr int MijId265 = 265;
    static constexpr int MijId319 = 319;
    static constexpr int MijId355 = 355;
    static constexpr int MijId398 = 398;

    // ---- Product codes --------------------------------------------------
    // Investment accounts.
    static inline const QString CodeBeleggingsRekeningGoudse = QStringLiteral("BRGDS");
    static inline const QString CodeGoudseBeleggingsrekening = CodeBeleggingsRekeningGoudse;
    static inline const QString CodeBeleggingsRekeningAegon = QStringLiteral("BRAEG");
    static inline const QString CodeVSMOBL = QStringLiteral("VSMOBL");
    static inline const QString CodeMaxNav = QStringLiteral("MAXNAV");
    static inline const QString CodeINGVPH1 = QStringLiteral("INGVPH1");
    static inline const QString CodeINGVPH2 = QStringLiteral("INGVPH2");
    static inline const QString CodeINGVPH3 = QStringLiteral("INGVPH3");
    static inline const QString CodeBeleggingsRekeningBasic = QStringLiteral("BRBASIC");
    static inline const QString CodeBeleggingsRekeningNNEK = QStringLiteral("BRNNEK");
    static inline const QString CodeBeleggingsRekeningSNS = QStringLiteral("SNSBR");
    static inline const QString CodeBeleggingsRekeningLMBF = QStringLiteral("BRLMBF");
    static inline const QString CodeBeleggingsRekeningVierlander = QStringLiteral("BR4LAND");
    // Insurance products.
    static inline const QString CodeGoudseSpaarSlim = QStringLiteral("GDSSS");
    static inline const QString CodeGoudseFlexx = QStringLiteral("TUUL");
    static inline const QString CodeMGMProfitsPlan = QStringLiteral("MGMWPP");
    static inline const QString CodeAAMG = QStringLiteral("AAMG");
    static inline const QString CodeAASG = QStringLiteral("AASG");
    static inline const QString CodeAASZ = QStringLiteral("AASZ");
    static inline const QString CodeOnderlingeGemengd = QStringLiteral("OLGEM");
    static inline const QString CodeOnderlingePremieRestitutie76 = QStringLiteral("OL76");
    static inline const QString GoudseRisicoCode = QStringLiteral("GDSRIS");
    // Arrangements.
    static inline const QString CodeArrangementAEGON = QStringLiteral("AEG");
    static inline const QString CodeArrangementAEGONCombinatie = QStringLiteral("AEGCMB");
    static inline const QString CodeArrangementGoudseVerzekerd = QStringLiteral("GOVER");

    static QString getNNEKCode() { return CodeBeleggingsRekeningNNEK; }

    // ---- Lender-id tests --------------------------------------------------
    static bool IsINGMij(int anId);
    static bool IsINGGroepMij(int anId);
    static bool IsMarktwaarde85Mij(int anId);
    static bool IsMijGroep86(int anId) { return IsMarktwaarde85Mij(anId); }
    static bool IsNieuwbouw110Mij(int anId);
    static bool IsNNMij(int anId);
    static bool IsWestlandUtrechtMij(int anId);
    static bool IsABNAMROMij(int anId);
    static bool IsABNAMROZonderProvisieMij(int anId);
    static bool IsASRMij(int anId);
    static bool IsASRGroepMij(int anId);
    static bool IsASRPersoneelMij(int anId);
    static bool IsAMEVPersoneelMij(int anId);
    static bool IsDeltaLloydMij(int anId);
    static bool IsZLMaatschappij(int anId);
    static bool IsMijGroep10(int anId);
    static bool IsMijGroep13(int anId);
    static bool IsMijGroep115(int anId);
    static bool IsMijGroep186(int anId);
    // The ASR group with the ASR and AMEV staff lenders.
    static bool IsMijGroep205(int anId);
    static bool IsMijGroep292(int anId);
    static bool IsWelkeFDMaatschappij(int anId);
    static bool IsDAKMaatschappij(int anId);

    // ---- Product-code tests -----------------------------------------------
    static bool IsAegonProduct(const QString &aCode);
    static bool IsAEGVBWProduct(const QString &aCode);
    static bool IsReaalBeleggingsProduct(const QString &aCode);
    static bool IsReaalRisicoProduct(const QString &aCode);
    static bool IsOnderlingeGemengdProduct(const QString &aCode);
    static bool IsSNSFondsenArrangement(const QString &aCode);
    static bool IsHTArrangement(const QString &aCode);
    static bool IsINGFMProduct(const QString &aCode);
    static bool IsINGFMELProduct(const QString &aCode);
    static bool IsINGBELProduct(const QString &aCode);
    static bool IsINGBELELProduct(const QString &aCode);
    // The ING investment and fund-mix products of the four ING arrangements.
    static bool IsINGBelegging(const QString &aCode) { return IsINGBELProduct(aCode); }
    static bool IsINGBeleggingEL(const QString &aCode) { return IsINGBELELProduct(aCode); }
    static bool IsINGFondsenmix(const QString &aCode) { return IsINGFMProduct(aCode); }
    static bool IsINGFondsenmixEL(const QString &aCode) { return IsINGFMELProduct(aCode); }
    static bool IsINGBasisArrangement(const QString &aCode);
    static bool IsINGArrangementCode(const QString &aCode) { return IsINGBasisArrangement(aCode); }
    static bool IsWestlandUtrechtProduct(const QString &aCode);
    // Compared in upper case.
    static bool IsASRPersoneelArrangement(const QString &aCode);
    static bool IsTAFProduct(const QString &aCode);
    static bool HeeftReservewaarde(const QString &aCode);
    static bool IsFloriusRisicoProduct(const QString &aCode);
    static bool IsDELAProduct(const QString &aCode);
    static bool IsDeltaLloydRisicoProduct(const QString &aCode);
    static bool IsLegalGeneralRisicoProduct(const QString &aCode);
    // The product codes of the Falcon family (Falcon, ASR, Interlloyd, D.I.N.
    // and NHP members of the Falcon calculation program), compared exactly.
    static bool IsFalconProduct(const QString &aCode);

    // ---- Lender groups of the product database ------------------------------
    // The sub-lenders of the head lender with that head code (column
    // HoofdCode of table Maatschappij); empty when there is no such head or
    // the database cannot be read.
    MaatschappijSetT groep(const QString &aHoofdCode);
    bool inGroep(const QString &aHoofdCode, int anId);

    MaatschappijSetT GetUCBMaatschappijen() { return groep(QStringLiteral("UCB")); }
    MaatschappijSetT GetSNSMaatschappijen() { return groep(QStringLiteral("SNS")); }
    MaatschappijSetT GetBLGMaatschappijen() { return groep(QStringLiteral("BLG")); }
    MaatschappijSetT GetSNSRMaatschappijen() { return groep(QStringLiteral("SNSR")); }
    MaatschappijSetT GetMNFMaatschappijen() { return groep(QStringLiteral("MNF")); }
    MaatschappijSetT GetDBMaatschappijen() { return groep(QStringLiteral("DB")); }
    MaatschappijSetT GetNOVALMaatschappijen() { return groep(QStringLiteral("NOVAL")); }
    MaatschappijSetT GetGoudseMaatschappijen() { return groep(QStringLiteral("GOUDSE")); }
    MaatschappijSetT GetELQMaatschappijen() { return groep(QStringLiteral("ELQ")); }
    MaatschappijSetT GetNIBMaatschappijen() { return groep(QStringLiteral("NIB")); }
    MaatschappijSetT GetZLBHMaatschappijen() { return groep(QStringLiteral("ZLBH")); }
    MaatschappijSetT GetARGMaatschappijen() { return groep(QStringLiteral("ARG")); }
    MaatschappijSetT GetBOSMaatschappijen() { return groep(QStringLiteral("BOS")); }
    MaatschappijSetT GetNCMMaatschappijen() { return groep(QStringLiteral("NCM")); }
    MaatschappijSetT GetINGMaatschappijen() { return groep(QStringLiteral("ING")); }
    MaatschappijSetT GetGMACMaatschappijen() { return groep(QStringLiteral("GMAC")); }
    MaatschappijSetT GetFLMaatschappijen() { return groep(QStringLiteral("FL")); }

    // The SNS group or lender 283.
    bool IsSNSMij(int anId);
    // The NOVAL group or lender 277.
    bool inGroepNOVAL(int anId);
    bool IsNOVALMij(int anId) { return inGroepNOVAL(anId); }

private:
    ProductDb &fDb;
    QMutex fLock;
    QHash<QString, MaatschappijSetT> fGroepen; // by upper-cased head code
};
