#pragma once

// The HDN message object: it prepares one message (a mortgage application,
// a life application or a valuation request) for the current calculation of
// a dossier. It chooses and loads the definition file of the message kind,
// counts how many occurrences of each entity the calculation needs, fills a
// clone of the definition per occurrence through the walkers and keeps the
// clones in one list per kind, which the message writer reads afterwards. The
// advice wizard keeps one per wizard and also marks through it the dossier
// fields a lender's message needs.

#include "hdn/definitions/HDNBevinding.h"
#include "core/base/Exceptions.h"
#include "hdn/definitions/HDNBerichtOpties.h"
#include "hdn/definitions/HDNWandeling.h"
#include "hdn/definitions/MyXML.h"
#include "products/records/BlackboxRecords.h"
#include "ui/advice/AdviceHDNObject.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BlackboxControllerT;
class BusinessruleObjectT;
class DataStringFieldT;
class GemengdeVerzekeringDataT;
class HDNEntiteitT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class RisicoVerzekeringDataT;
class VerzekeringInfoBBT;

// What the cover and insured-person resolvers read of a product module: its
// number of occupation classes, its kind (8 is bank savings), its product
// name, and its insurer's code and HDN company text.
// One fund of a product module: its GUID, name and HDN fund code, and
// whether it is the product's savings fund.
struct HDNFondsT
{
    QString guid;
    QString naam;
    QString hdnFondscode;
    bool spaarFonds = false;
};

struct HDNProductModuleT
{
    int aantalBeroepsKlassen = 0;
    int verzekeringsVorm = 0;
    QString verzekeringsNaam{};
    QString maatschappijCode{};
    QString hdnMaatschappijNaam{};
    // The module's funds in the product database's order (parallel to a
    // policy's fund choice) and, for an investment account, whether the
    // product invests in funds at all.
    std::vector<HDNFondsT> fondsen = {};
    bool heeftFondsen = false;
    // The insurer's record (name and office address); none when the module
    // names no insurer.
    std::shared_ptr<BlackboxMaatschappijT> verzekeraar = {};
};

// A term-life product's cover of a name: its cover type (0 level, 1 linear,
// 2 annuity, 3 share of the policy value, 4 premium restitution, 5 policy
// split, 6 none) and its HDN cover code (may be empty).
struct HDNRisicoDekkingT
{
    int dekkingType = 0;
    QString hdnCode;
};

// What the choice asks of the product layer. The program's default reads the
// process-wide product database; tests give their own.
struct HDNProductGegevensT
{
    // The arrangement of an id, or none.
    std::function<std::shared_ptr<ArrangementBlackboxT>(const QString &anId)> arrangement;
    // The company record of an id, or none.
    std::function<std::shared_ptr<BlackboxMaatschappijT>(int anId)> maatschappij;
    // The HDN code of the insurer of the product module of a product code;
    // none when no product module knows the code.
    std::function<std::optional<QString>(const QString &aProduct)> verzekeraarHDNCode;
    // The product's record of table Verzekering, or none.
    std::function<std::unique_ptr<VerzekeringInfoBBT>(const QString &aProduct)> verzekeringInfo;
    // The loan product of a code (case ignored), or none.
    std::function<std::shared_ptr<HypotheekBlackboxT>(const QString &aCode)> leningProduct;
    // The HDN code of a lender's name in the HDN company table; "ZZ" when
    // the name is not there.
    std::function<QString(const QString &aNaam)> hdnMaatschappijCode;
    // The HDN code of a tailor-made-solution motivation; aCode keeps the
    // caller's value when the motivation has none.
    std::function<void(int aMotivatie, QString &aCode)> maatwerkOplCode;
    // The company id (as text) of a lender's name in the HDN company table;
    // empty when the name is not there.
    std::function<QString(const QString &aNaam)> hdnMaatschappijGUID;
    // The HDN type code and the key of a lender's first loan product of a
    // loan form; empty when it has none.
    std::function<QString(int aMaatschappijId, int aHypotheekvorm)> codeDeelMijType;
    std::function<QString(int aMaatschappijId, int aHypotheekvorm)> leningGUID;
    // The product module of an insurance product code; none when no module
    // knows the code.
    std::function<std::optional<HDNProductModuleT>(const QString &aProduct)> productModule;
    // The cover of a name of the product module of a product code; none
    // without a module or without such a cover.
    std::function<std::optional<HDNRisicoDekkingT>(const QString &aProduct, const QString &aNaam)> risicoDekking;
    // The investment-account module of a product code: its product name
    // (verzekeringsNaam) and its company's code and HDN company text; none
    // when no module knows the code.
    std::function<std::optional<HDNProductModuleT>(const QString &aProduct)> beleggingModule;
    // The HDN company code, a blank and the HDN company name of an insurer's
    // name; "ZZ Anders" when the table does not have it.
    std::function<QString(const QString &aNaam)> hdnMaatschappijCodeEnNaam;
    // Whether a lender id belongs to the SNS lenders.
    std::function<bool(int anId)> isSNSMij;
    // The id of the first company of that name (case ignored, trimmed); -1
    // when none.
    std::function<int(const QString &aNaam)> maatschappijIdOpNaam;
    // The name of a company id; empty when unknown.
    std::function<QString(int anId)> maatschappijNaam;
    // The company code ("maatspcode") and HDN company text of a company id;
    // empty when unknown.
    std::function<QString(int anId)> maatschappijCode;
    std::function<QString(int anId)> hdnMaatschappijNaam;
    // A numbered value of the product database rounded to a whole number;
    // the default when the database does not have it.
    std::function<int(int anId, int aDefault)> waardeInt;

    // The program's: the process-wide product database.
    static HDNProductGegevensT programma();
    // The lookups of one controller (a test's product database).
    static HDNProductGegevensT van(BlackboxControllerT &aController);
};

// The occurrence lists of a message, under their names in the message object.
enum class HDNBerichtLijstT {
    BRHuidigObject,
    BRAanvrager,
    BRBorgsteller,
    BRPartijNAWData,
    BRMakelaar,
    BRNotaris,
    BRObject,
    BRFinancieleDekking,
    BRWoonAOV,
    BRWLV,
    BRVerzekeringNemer,
    BRVerzekerde,
    BRPremieBetaler,
    BRVerzorger,
    BROpdrachtgever,
};
constexpr int kHDNAantalLijsten = int(HDNBerichtLijstT::BROpdrachtgever) + 1;

// An index outside an occurrence list.
class EHDNIndexFout : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// A sequence number of the message files: the three digits, or the message
// for the adviser when "Volgnummer.txt" cannot be kept.
struct HDNVolgnummerT
{
    QString nummer;
    QString melding;

    bool ok() const { return melding.isEmpty(); }
};

// The stamps of the message file names handed out by one program: a stamp
// that would repeat (two names in one second) moves on a second, so the
// second message cannot overwrite the first.
class HDNBestandsStempelsT
{
public:
    // The stamp "ddMMyyhhmmss" of a moment, later than every earlier one.
    QString Stempel(TDateTime aNu);
    // The program's.
    static std::shared_ptr<HDNBestandsStempelsT> programma();

private:
    std::optional<QDateTime> fLaatste;
};

// The number of dossier fields whose state the NHG choice marks.
constexpr int kHDNAantalVeldStatussen = 20;

class HDNObjectT : public AdviceHDNObjectT
{
public:
    // aDefinitieMap: the folder of the definition files; empty for the
    // installation's ("..\etc\HDNBusinessRules\" below the data folder).
    HDNObjectT(const QString &aKantoorId, HDNMeldingT anOnFout,
               HDNProductGegevensT aProducten = HDNProductGegevensT::programma(),
               const QString &aDefinitieMap = QString());
    ~HDNObjectT() override;
    HDNObjectT(const HDNObjectT &) = delete;
    HDNObjectT &operator=(const HDNObjectT &) = delete;

    // Prepares one message for the current calculation of the options'
    // dossier: first empties every list and the findings, then chooses and
    // loads the definition and fills it. False, with the lists empty, when
    // the definition cannot be loaded or is of another kind, when there is
    // nothing to send, or when a preparation is already under way (the
    // reason goes to the error callback or the loader's message). True when
    // a message was filled: its blocking findings are in Bevindingen (and
    // IsVerzendbaar says none).
    bool PrepareMessage(const HDNBerichtOptiesT &anOpties);
    // Fills the lists from a loaded definition (see HDNBerichtVullen.cpp for
    // the counts and the order) and keeps the field states the walk left.
    void FillEntities(const BusinessruleObjectT &aBusinessrule, const HDNBerichtOptiesT &anOpties);
    // Clones the definition's Header into the message and walks it.
    void FillHeader(const BusinessruleObjectT &aBusinessrule, const HDNBerichtOptiesT &anOpties,
                    HDNWandelingT &aWandeling);

    // ---- the filled message ----------------------------------------------
    int getBRCount(HDNBerichtLijstT aLijst) const;
    // The occurrence at a 0-based index; raises EHDNIndexFout outside the list.
    HDNEntiteitT &getBR(HDNBerichtLijstT aLijst, int anInteger) const;
    // Replaces the occurrence at the index, or appends at the count; raises
    // EHDNIndexFout beyond it.
    void setBR(HDNBerichtLijstT aLijst, int anInteger, std::unique_ptr<HDNEntiteitT> Value);
    // The single occurrences; none when the message has none.
    HDNEntiteitT *Header() const { return fHeader.get(); }
    HDNEntiteitT *TussenPersoon() const { return fTussenPersoon.get(); }
    HDNEntiteitT *Lening() const { return fLening.get(); }
    HDNEntiteitT *Taxatie() const { return fTaxatie.get(); }

    // The dossier, calculation, current situation and sequence-text field of
    // the last preparation.
    NewDossierDataT *Dossier() const { return fDossier; }
    HypotheekBerekeningItemDataT *Berekening() const { return fBerekening; }
    HuidigeSituatieFieldT *HuidigeSituatie() const { return fHuidigeSituatie; }
    DataStringFieldT *AanvraagVolgNrVeld() const { return fAanvraagVolgNrVeld; }
    // The lending arrangement and lender of the last preparation's calculation.
    ArrangementBlackboxP Arrangement() const { return fArrangement; }
    BlackboxMaatschappijP Geldverstrekker() const { return fGeldverstrekker; }
    // What stops the send: the definition could not be loaded, data that
    // could not be filled, more occurrences than the message holds, a
    // required value missing, a reference to no party.
    QStringList Bevindingen() const { return HDNBevindingTeksten(fBevindingen, HDNBevindingSoortT::Blokkerend); }
    // What the adviser is told while the message goes out all the same.
    QStringList Waarschuwingen() const { return HDNBevindingTeksten(fBevindingen, HDNBevindingSoortT::Waarschuwing); }
    const HDNBevindingenT &AlleBevindingen() const { return fBevindingen; }
    // A message was prepared and nothing stops its send.
    bool IsVerzendbaar() const { return !fDefinitieBestand.isEmpty() && fHeader && Bevindingen().isEmpty(); }
    // The definition file and the kind of the last preparation that loaded
    // one (empty when none did): the message is checked against its schema.
    const QString &DefinitieBestand() const { return fDefinitieBestand; }
    HDNBerichtSoortT BerichtSoort() const { return fBerichtSoort; }
    bool IsBezig() const { return fBezig; }

    // ---- the required marks of the dossier -------------------------------
    // True: the 20 fields get state 0 (required). False: nothing while true
    // was never given, else each field gets back its kept state.
    void SetVeldStatus(bool aVerplicht) override;
    // Keeps the states of the 20 fields (the last step of every filling).
    void BewaarVeldStatus();
    bool VeldStatusOngewijzigd() const { return fVeldStatusOngewijzigd; }
    const std::array<std::uint8_t, kHDNAantalVeldStatussen> &OpgeslagenVeldStatus() const
    {
        return fOpgeslagenVeldStatus;
    }
    // The owner's dossier, whose fields are marked when no message was
    // prepared yet (the wizard's).
    void setDossierBron(std::function<NewDossierDataT *()> aBron) { fDossierBron = std::move(aBron); }

    // The walkers, resolvers and services of the preparations (the program's
    // by default).
    void setWandelOmgeving(HDNWandelOmgevingT anOmgeving) { fOmgeving = std::move(anOmgeving); }

    // The definition file of a mortgage application: the lender's own
    // ("HDN" + version + code + "-AX-BR.xml") when present, else the file of
    // the lender's version, else HDN150. Keeps the version.
    QString GetAXDefinitionFile(const HypotheekBerekeningItemDataT &aBerekening);
    // The definition file of a life application for the term-life insurance
    // (aRisicoAanvraag) or the mixed insurance; "HDN-LX-BR.xml" when no
    // product module knows the product. Keeps the version.
    QString GetLXDefinitionFile(const HypotheekBerekeningItemDataT &aBerekening,
                                const GemengdeVerzekeringDataT *aGemengdeVerzekering, bool aRisicoAanvraag,
                                const RisicoVerzekeringDataT *aRisicoVerzekering);
    // The definition file of a valuation request; none (with a message to
    // the error callback) when the valuer number is no whole number.
    std::optional<QString> GetTXDefinitionFile(const QString &aTaxateurNummer, int aTaxateurVersie);
    // The HDN version of the calculation's lender; 1 when the arrangement or
    // its lender is unknown.
    int GetHDNVersie(const HypotheekBerekeningItemDataT &aBerekening);

    // The version of the definition chosen last, which the writer reads.
    int HuidigeHDNVersie() const { return fHuidigeHDNVersie; }
    void setHuidigeHDNVersie(int aVersie) { fHuidigeHDNVersie = aVersie; }

    // ---- the message files ------------------------------------------------
    // The name of a message file: kind ("AX", "LX", "TX") + receiver code +
    // "_" + stamp + ".xml". The receiver is the number passed for a life
    // policy or a valuation, else the lender of the calculation being sent
    // (aBerekening; without it the last preparation's), empty without one.
    // Draws a sequence number on every call, as the HDN software counts on;
    // a failure to keep it goes to the error callback.
    QString MakeMessageFileName(const QString &aBerichtSoort, const GemengdeVerzekeringDataT *aGemengdeVerzekering,
                                const QString &aOntvangerNummer, const RisicoVerzekeringDataT *aRisicoVerzekering,
                                const HypotheekBerekeningItemDataT *aBerekening = nullptr);
    // The next sequence number from "Volgnummer.txt" in the definitions
    // folder (001 to 998, then 001 again), under a lock file.
    HDNVolgnummerT NextVolgnummer();
    // Writes the envelope through which the HDN client picks up a message
    // from its out folder (found whatever its case, else made "OUTDIR"):
    // the line "NAME=" with the message's path, then "DEST=" with the
    // destination when one is given. False, with the reason to the error
    // callback, when it cannot be written.
    bool WriteSBF(const QString &aBasisNaam, const QString &aBestemming, const QString &aBerichtBestand,
                  const QString &aHDNClientMap);
    // The stamps the file names are made with (the program's by default).
    void setStempels(std::shared_ptr<HDNBestandsStempelsT> aStempels) { fStempels = std::move(aStempels); }

    const QString &KantoorId() const { return fKantoorId; }
    const QString &DefinitieMap() const { return fDefinitieMap; }
    // Hands a failure of the preparation to the error callback.
    void Fout(const QString &aTekst) const;

private:
    friend class HDNVullingT;

    void leeg();
    std::vector<std::unique_ptr<HDNEntiteitT>> &lijst(HDNBerichtLijstT aLijst);
    const std::vector<std::unique_ptr<HDNEntiteitT>> &lijst(HDNBerichtLijstT aLijst) const;
    HuidigeSituatieFieldT *veldStatusSituatie() const;
    std::optional<QString> kiesDefinitie(const HDNBerichtOptiesT &anOpties, HypotheekBerekeningItemDataT &aBerekening);

    QString pad(const QString &aBestand) const;
    QString standaard(const QString &aBestand) const;
    // The lender-specific path when its code is fit for a file name and the
    // file exists.
    std::optional<QString> specifiek(const QString &aVersie, const QString &aCode, const QString &aStaart) const;
    void zorgVoorDefinities();

    QString fKantoorId;
    HDNMeldingT fOnFout;
    HDNProductGegevensT fProducten;
    QString fDefinitieMap;
    int fHuidigeHDNVersie = 150;

    HDNWandelOmgevingT fOmgeving = HDNWandelOmgevingT::programma();
    std::shared_ptr<HDNBestandsStempelsT> fStempels = HDNBestandsStempelsT::programma();
    std::unique_ptr<HDNEntiteitT> fHeader;
    std::unique_ptr<HDNEntiteitT> fTussenPersoon;
    std::unique_ptr<HDNEntiteitT> fLening;
    std::unique_ptr<HDNEntiteitT> fTaxatie;
    std::array<std::vector<std::unique_ptr<HDNEntiteitT>>, kHDNAantalLijsten> fLijsten;
    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    DataStringFieldT *fAanvraagVolgNrVeld = nullptr;
    // The header data of the preparation, which its occurrences point at.
    std::optional<HDNHeaderGegevensT> fHDNHeader;
    ArrangementBlackboxP fArrangement;
    BlackboxMaatschappijP fGeldverstrekker;
    HDNBevindingenT fBevindingen;
    QString fDefinitieBestand;
    HDNBerichtSoortT fBerichtSoort = HDNBerichtSoortT::AX;
    bool fBezig = false;

    bool fVeldStatusOngewijzigd = true;
    std::array<std::uint8_t, kHDNAantalVeldStatussen> fOpgeslagenVeldStatus;
    std::function<NewDossierDataT *()> fDossierBron;
};

