#pragma once

#include "core/base/Types.h"
#include "core/platform/Registry.h"

#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class EnvironmentInstellingenObjectT;

// Integer settings of the user scope: accessor name, value name, the answer
// when the stored value is -1 (absent). A read of an absent value writes -1.
#define TARVO_INTEGER_SETTINGS(X)                                   \
    X(HoogteBrowser, "Hoogte browser", 346)                          \
    X(BreedteBrowser, "Breedte browser", 1100)                       \
    X(TopBrowser, "Top browser", 70)                                 \
    X(LeftBrowser, "Left browser", 90)                               \
    X(WindowstateBrowser, "Windowstate browser", 0)                  \
    X(HoogteNavigator, "Hoogte navigator", -1)                       \
    X(BreedteNavigator, "Breedte navigator", 100)                    \
    X(TopNavigator, "Top navigator", 70)                             \
    X(LeftNavigator, "Left navigator", 70)                           \
    X(TopWizard, "Top wizard", 200)                                  \
    X(LeftWizard, "Left wizard", 150)                                \
    X(HKTPPollMinuten, "HKTPPollMinuten", 60)                        \
    X(HKTPPollSeconden, "HKTPPollSeconden", 0)                       \
    X(StandaardLooptijdTabel, "Standaard Looptijd Tabel", 30)        \
    X(HypInschrAanKoop, "HypInschrAanKoop", -1)                      \
    X(HypInschrOversluit, "HypInschrOversluit", -1)                  \
    X(HypInschr2deHyp, "HypInschr2deHyp", -1)                        \
    X(AfrondenOpEnum, "AfrondenOpEnum", 3)

// Boolean settings of the user scope with a getter and a setter: accessor
// name, value name, default (written back when absent).
#define TARVO_BOOLEAN_SETTINGS(X)                                   \
    X(WizardMaximized, "Wizard Maximized", false)                    \
    X(GrafiekIn3D, "Grafiek in 3D", false)                           \
    X(NoFadeInOut, "NoFadeInOut", true)                              \
    X(UserColorblind, "UserColorblind", false)                       \
    X(TabsaltijdAan, "TabsaltijdAan", false)                         \
    X(SelectieCriteriaOverslaan, "SelectieCriteriaOverslaan", false) \
    X(NHGdefaultOFF, "NHGdefaultOFF", false)                         \
    X(HypInschrVerhogingAan, "HypInschrVerhogingAan", false)         \
    X(SpecialeCHFrenteAan, "SpecialeCHFrenteAan", false)             \
    X(HDNuitBijNew, "HDNuitBijNew", false)                           \
    X(HDNvalAtijdAan, "HDNvalAtijdAan", false)                       \
    X(BFAUitvoerRTF, "BFAUitvoerRTF", false)                         \
    X(BFAUitvoerPDF, "BFAUitvoerPDF", false)                         \
    X(BFAUitvoerHTML, "BFAUitvoerHTML", false)                       \
    X(IntoNietMeerTonen, "IntoNietMeerTonen", false)                 \
    X(StartMetDossier, "StartMetDossier", true)                      \
    X(LidvanGHF, "LidvanGHF", false)

// Boolean settings that are only read: accessor name, value name, default.
#define TARVO_READONLY_BOOLEAN_SETTINGS(X)                          \
    X(ToonTabs, "Toon tabs", false)                                  \
    X(AdviesInSamenvatting, "Advies In Samenvatting", false)

// Boolean settings that are only written; their getters answer a fixed value.
#define TARVO_WRITEONLY_BOOLEAN_SETTINGS(X)                         \
    X(NavigatorFloating, "Navigator floating", true)                 \
    X(ToonNavigator, "Toon navigator", false)                        \
    X(FiscaalBijzonderAltijdAan, "FiscaalBijzonderAltijdAan", true)

// Percentages of one indexation set, stored in hundredths under the name
// followed by the set's suffix.
#define TARVO_INDEXATIE_PERCENTAGES(X)                              \
    X(Alles, "Alles")                                                \
    X(Huur, "Huur")                                                  \
    X(Allimentatie, "Allimentatie")                                  \
    X(Pensioen, "Pensioen")                                          \
    X(Inkomen, "Inkomen")                                            \
    X(SpcInkomen, "SpcInkomen")                                      \
    X(Bijtellingen, "Bijtellingen")                                  \
    X(Martkwaarde, "Martkwaarde")                                    \
    X(Uitgaven, "Uitgaven")                                          \
    X(SocialeUitkeringen, "SocialeUitkeringen")                      \
    X(Belastingen, "Belastingen")                                    \
    X(AOW, "AOW")                                                    \
    X(KinderAlimentatie, "KinderAlimentatie")                        \
    X(AlimentatieSchuld, "AlimentatieSchuld")                        \
    X(Kinderbijslag, "Kinderbijslag")                                \
    X(Servicekosten, "Servicekosten")                                \
    X(OZB, "OZB")

// One of the three successive indexation periods (suffix "1", "2" or "3").
class IndexatieInstellingenObjectT
{
public:
    IndexatieInstellingenObjectT(EnvironmentInstellingenObjectT &anOwner, QString aSuffix);

#define TARVO_DECLARE_PERCENTAGE(Name, Value) \
    double get##Name() const;                 \
    void set##Name(double aPercentage);
    TARVO_INDEXATIE_PERCENTAGES(TARVO_DECLARE_PERCENTAGE)
#undef TARVO_DECLARE_PERCENTAGE

    bool getAllesIPVPerOnderdeel() const;
    void setAllesIPVPerOnderdeel(bool aValue);
    // Stored duration index 0..6 (-1 when absent).
    int getDuur() const;
    void setDuur(int aValue);

    // Months of a duration index: 0..5 are 5 to 30 years, 6 the whole term
    // (800 months); anything else 0.
    static int getDuurMaanden(int aDuurIndex);
    // Start date plus the months of the duration index.
    static TDateTime getPeriodeEinde(int aDuurIndex, TDateTime aStart);

    const QString &suffix() const { return fSuffix; }

private:
    double readPercentage(const char *aName) const;
    void writePercentage(const char *aName, double aPercentage);

    EnvironmentInstellingenObjectT &fOwner;
    QString fSuffix;
};

// Folders of the current office record, when it configures them.
struct KantoorMappenT
{
    QString rapportTemplateDir;
    QString uitvoerMap;
};

// The settings of this user and installation. Reads never raise: an absent
// boolean is written with its default, an absent integer as -1.
// The secret-store name of the office's exchange pass phrase.
inline constexpr const char *kUitwisselGeheim = "Uitwisseling/Wachtwoord";

class EnvironmentInstellingenObjectT
{
public:
    // The process-wide instance, created on first use.
    static EnvironmentInstellingenObjectT &getInstance();

    // A separate instance over the current roots (tests use this after
    // pointing the folders at a temporary place).
    EnvironmentInstellingenObjectT();
    ~EnvironmentInstellingenObjectT();

    // The key of the product in the user scope (product flag false) or the
    // product scope, writable (opened with create) or read-only; cached even
    // when opening failed.
    RegistryT &getRegistry(bool aWritable, bool aProductScope);
    // Drops the opened keys; the next use opens them again at the current
    // roots and folders (after "registry.ini" or the folders changed).
    void closeRegistries();

    bool readBool(const QString &aName, bool aDefault);
    int readInteger(const QString &aName);
    QString readString(const QString &aName, bool aProductScope = false);
    void writeBool(const QString &aName, bool aValue);
    void writeInteger(const QString &aName, int aValue);
    void writeString(const QString &aName, const QString &aValue);

#define TARVO_DECLARE_INTEGER(Name, Value, Default) \
    int get##Name();                                \
    void set##Name(int aValue);
    TARVO_INTEGER_SETTINGS(TARVO_DECLARE_INTEGER)
#undef TARVO_DECLARE_INTEGER
#define TARVO_DECLARE_BOOLEAN(Name, Value, Default) \
    bool get##Name();                               \
    void set##Name(bool aValue);
    TARVO_BOOLEAN_SETTINGS(TARVO_DECLARE_BOOLEAN)
#undef TARVO_DECLARE_BOOLEAN
#define TARVO_DECLARE_READONLY(Name, Value, Default) bool get##Name();
    TARVO_READONLY_BOOLEAN_SETTINGS(TARVO_DECLARE_READONLY)
#undef TARVO_DECLARE_READONLY
#define TARVO_DECLARE_WRITEONLY(Name, Value, Answer) \
    bool get##Name() const { return Answer; }        \
    void set##Name(bool aValue);
    TARVO_WRITEONLY_BOOLEAN_SETTINGS(TARVO_DECLARE_WRITEONLY)
#undef TARVO_DECLARE_WRITEONLY

    // Last user name at login; "Admin" when absent or empty.
    QString getGebruikersnaam();
    void setGebruikersnaam(const QString &aValue);
    QString getKantoornaam();
    void setKantoornaam(const QString &aValue);
    // Names of the six commission kinds, index 1..6.
    QString getProvisieNaam(int anIndex);
    void setProvisieNaam(int anIndex, const QString &aValue);
    QString getProvisieNaam1() { return getProvisieNaam(1); }
    QString getProvisieNaam2() { return getProvisieNaam(2); }
    QString getProvisieNaam3() { return getProvisieNaam(3); }
    QString getProvisieNaam4() { return getProvisieNaam(4); }
    QString getProvisieNaam5() { return getProvisieNaam(5); }
    QString getProvisieNaam6() { return getProvisieNaam(6); }
    void setProvisieNaam1(const QString &aValue) { setProvisieNaam(1, aValue); }
    void setProvisieNaam2(const QString &aValue) { setProvisieNaam(2, aValue); }
    void setProvisieNaam3(const QString &aValue) { setProvisieNaam(3, aValue); }
    void setProvisieNaam4(const QString &aValue) { setProvisieNaam(4, aValue); }
    void setProvisieNaam5(const QString &aValue) { setProvisieNaam(5, aValue); }
    void setProvisieNaam6(const QString &aValue) { setProvisieNaam(6, aValue); }

    // Wizard size: a default that fits the screen, written back when absent.
    int getWidthWizard();
    void setWidthWizard(int aValue);
    int getHeightWizard();
    void setHeightWizard(int aValue);

    // Charts are bars or lines: setting one clears the other.
    bool getBarGrafiek();
    void setBarGrafiek(bool aValue);
    bool getLineGrafiek();
    void setLineGrafiek(bool aValue);

    // Deviating GHF test rate in percent; a negative or absent value switches
    // the deviation off and answers 0.
    double getSpecialeCHFrente();
    void setSpecialeCHFrente(double aPercentage);

    // The office's pass phrase of the exchange files, a secret like every
    // other credential: kUitwisselGeheim in the secret store. A phrase still
    // in the older product-scope setting "UitwisselWachtwoord" moves into
    // the store and out of the setting when it is read; while the store
    // cannot be written it stays there and is not used. Empty when the store
    // holds none: every user of it then refuses (ExchangeCrypt.h).
    QString getUitwisselWachtwoord();

    int getValuta() const { return 1; }
    bool getGebruikOpenXML() const { return true; }
    // Colours as 0x00BBGGRR.
    quint32 getVerplichtKleur() const { return 0xF4DAC3u; }
    quint32 getMarkeerKleur() const { return 0x00FFFFu; }
    quint32 getAccentKleur() const { return 0xC3DAF4u; }

    // Folders, all ending in "/".
    QString getDataMap();
    QString getProgramFolder();
    QString getIniFolder();
    QString getHDNBusinessRulesFolder();
    QString getLayoutAlgemeenFolder();
    QString getLayoutMaatschappijFolder();
    QString getLayoutSpecialFolder();
    QString getRapportTemplateFolder();
    QString getRapportUitvoerFolder();
    QString getRapportUitvoerFolderDelimited();
    QString getOrientatieFolder(const QString &aSubFolder);

    // A mortgage amount rounded to the step of "AfrondenOpEnum" (100, 250,
    // 500 or 1000), upwards or downwards.
    Bedrag roundAmount(bool anUpwards, Bedrag anAmount);

    IndexatieInstellingenObjectT &getIndexatie(int aNumber); // 1..3

    // Where the data folder, the office folders and the screen size come
    // from; the database and window layers plug themselves in here.
    static void setDataMapProvider(std::function<QString()> aProvider);
    static void setKantoorMappenProvider(std::function<KantoorMappenT()> aProvider);
    static void setScreenSizeProvider(std::function<QSize()> aProvider);

private:
    QString dataRelative(const QString &aRelative);
    int sizeWithDefault(const QString &aName, int aDefault);

    std::array<std::unique_ptr<RegistryT>, 4> fRegistries;
    std::array<std::unique_ptr<IndexatieInstellingenObjectT>, 3> fIndexaties;
};
