#pragma once

// The document-variable sets of the advice, non-life and funeral documents.
// Each set's variables are its generated members (DocVarVariabelen.h); a set
// adds the prefixes it writes them under and, where it has them, its own
// rules. The main set DocVarT owns one of most of them (DocVar.h).
//
// Prefixes: the person sets "client"/"partner"; an income both plainly and
// as "inkCl"/"inkPa" + (index + 1); numbered sets their prefix + number
// ("lening2Bedrag"); the existing savings, shares and real-estate sets both
// plainly and as "BST"/"BAT"/"BOG" + number.

#include "reports/variables/DocVarVariabelen.h"

#include <algorithm>
#include <cstddef>

// The personal data of the client or the partner.
class DocVarPersoonT : public PersoonVariabelenT
{
public:
    explicit DocVarPersoonT(bool aIsClient);

    const bool IsClient;
    // The person is not there (no partner): the filler sets it when it
    // clears the set and clears it when it fills it. An absent person
    // passes validation.
    bool Absent = false;

    // The data the template requires by its markers ("DocVarSofiVerplicht",
    // "DocVarNAWverplicht", "DocVarNaamVerplicht"); the last missing item
    // found names the message.
    bool Validate(QString &aMessage) override;
};

// One income (index 0..2) of the client or the partner.
class DocVarInkomenT : public InkomenVariabelenT
{
public:
    DocVarInkomenT(bool aIsClient, int anIndex);
    const bool IsClient;
    const int Index;
};

// A prefix as a template argument: the sets that differ only in their
// prefix are one template with a row each below.
template <std::size_t N> struct DocVarPrefixT
{
    constexpr DocVarPrefixT(const char (&aText)[N]) { std::copy_n(aText, N, text); }
    QString toString() const { return QString::fromLatin1(text); }
    char text[N];
};

// The prefixes of a set: aPrefix alone, or nothing first and then aPrefix.
inline QStringList docVarPrefixes(const QString &aPrefix, bool anAlsoPlain)
{
    return anAlsoPlain ? QStringList{QString(), aPrefix} : QStringList{aPrefix};
}

// A set of which a document holds one, written under a fixed prefix (and
// also plainly when asked).
template <class VariabelenT, DocVarPrefixT Prefix, bool AlsoPlain = false>
class DocVarEnkelT : public VariabelenT
{
public:
    DocVarEnkelT() { this->SetPrefixes(docVarPrefixes(Prefix.toString(), AlsoPlain)); }
};

// A set of which a document may hold several, told apart by their number:
// written under the prefix followed by the number (and also plainly when
// asked).
template <class VariabelenT, DocVarPrefixT Prefix, bool AlsoPlain = false>
class DocVarGenummerdT : public VariabelenT
{
public:
    explicit DocVarGenummerdT(int aNumber) : Number(aNumber)
    {
        this->SetPrefixes(docVarPrefixes(Prefix.toString() + QString::number(aNumber), AlsoPlain));
    }
    const int Number;
};

// A term-life or annuity set that also writes the person sets it points at
// (not owned; the fillers point them at the main set's person sets), each
// under a prefix of its own.
template <class VariabelenT, DocVarPrefixT Prefix, DocVarPrefixT ClientPrefix,
          DocVarPrefixT PartnerPrefix>
class DocVarMetPersonenT : public DocVarEnkelT<VariabelenT, Prefix>
{
public:
    DocVarPersoonT *ClientSet = nullptr;
    DocVarPersoonT *PartnerSet = nullptr;

    void FillAll() override
    {
        DocVarBasisT::FillAll();
        if (ClientSet)
            this->FillAllOf(*ClientSet, ClientPrefix.toString());
        if (PartnerSet)
            this->FillAllOf(*PartnerSet, PartnerPrefix.toString());
    }
};

using DocVarLeningdeelT = DocVarGenummerdT<LeningdeelVariabelenT, "lening">;

// A mixed insurance, numbered 1..5: "verz" + number.
class DocVarGemVerzekeringT : public GemVerzekeringVariabelenT
{
public:
    explicit DocVarGemVerzekeringT(int aNumber)
        : DocVarGemVerzekeringT(QStringLiteral("verz") + QString::number(aNumber), aNumber)
    {
    }
    const int Number;
    // Set by the filler when the insurance's calculation succeeded; a
    // document with mixed insurances is refused otherwise.
    bool CalculationOk = false;

protected:
    DocVarGemVerzekeringT(const QString &aWholePrefix, int aNumber) : Number(aNumber)
    {
        SetPrefixes({aWholePrefix});
    }
};

// The Goudse Flexx capital plan: a mixed insurance with more variables,
// written under "flexx" without number.
class DocVarFlexxT : public FlexxVariabelenT<DocVarGemVerzekeringT>
{
public:
    DocVarFlexxT() : FlexxVariabelenT(QStringLiteral("flexx"), 0) {}
};

using DocVarRisicoVerzekeringT =
    DocVarMetPersonenT<RisicoVerzekeringVariabelenT, "Ris", "RisClient", "RisPartner">;
using DocVarLijfrenteT = DocVarMetPersonenT<LijfrenteVariabelenT, "LR", "LRClient", "LRPartner">;

// The sets with one instance. The client-profile set writes a blank answer
// as "niet beantwoord" (DocVarBasisT); the motivation is written plainly and
// again under "OR".
using DocVarGoudseRisicoVerzekeringT = DocVarEnkelT<GoudseRisicoVerzekeringVariabelenT, "rp">;
using DocVarAOVVerzekeringT = DocVarEnkelT<AOVVerzekeringVariabelenT, "">;
using DocVarGoudseBeleggingT = DocVarEnkelT<GoudseBeleggingVariabelenT, "bl">;
using DocVarBeleggingsrekeningT = DocVarEnkelT<BeleggingsrekeningVariabelenT, "bel">;
using DocVarSpaarHypotheekT = DocVarEnkelT<SpaarHypotheekVariabelenT, "spaar">;
using DocVarOnderlingeT = DocVarEnkelT<OnderlingeVariabelenT, "OL">;
using DocVarTaxatieT = DocVarEnkelT<TaxatieVariabelenT, "taxatie">;
using DocVarKlantProfielT = DocVarEnkelT<KlantProfielVariabelenT, "KP">;
using DocVarMotivatieT = DocVarEnkelT<MotivatieVariabelenT, "OR", true>;
using DocVarNIABasisPolisT = DocVarEnkelT<NIABasisPolisVariabelenT, "NIABP">;
using DocVarABNAMROT = DocVarEnkelT<ABNAMROVariabelenT, "ABN">;
using DocVarAegonT = DocVarEnkelT<AegonVariabelenT, "AE">;
using DocVarAegonAVRT = DocVarEnkelT<AegonAVRVariabelenT, "AEGAVR">;
using DocVarGoudsePriveT = DocVarEnkelT<GoudsePriveVariabelenT, "AVP">;
using DocVarUnigarantSchadeT = DocVarEnkelT<UnigarantSchadeVariabelenT, "UNI">;
using DocVarSchadeAllBasisT = DocVarEnkelT<SchadeAllBasisVariabelenT, "SAB">;
using DocVarUitvaartT = DocVarEnkelT<UitvaartVariabelenT, "UYA">;
using DocVarBankgarantieT = DocVarEnkelT<BankgarantieVariabelenT, "">;
using DocVarZonnepaneelT = DocVarEnkelT<ZonnepaneelVariabelenT, "Zon">;
// The restoration advice of a mixed insurance (its own document).
using DocVarHerstelAdviesT = DocVarEnkelT<HerstelAdviesVariabelenT, "">;

// The PDF application forms: the adviser fields and the form's own, all
// without prefix.
using PdfVarT = DocVarEnkelT<PdfVariabelenT, "">;
using PdfAovVarT = PdfAovVariabelenT<PdfVarT>;
using PdfOrvVarT = PdfOrvVariabelenT<PdfVarT>;

// The existing provisions, numbered 1..4 (income protection 1..2); the
// savings, shares and real-estate sets are written plainly as well.
using DocVarBestaandeAOVT = DocVarGenummerdT<BestaandeAOVVariabelenT, "BAP">;
using DocVarBestaandeBelRekT = DocVarGenummerdT<BestaandeBelRekVariabelenT, "BLBEL">;
using DocVarBestaandeLevenT = DocVarGenummerdT<BestaandeLevenVariabelenT, "BLP">;
using DocVarBestaandeRisicoT = DocVarGenummerdT<BestaandeRisicoVariabelenT, "BRP">;
using DocVarBestaandeSpaarT = DocVarGenummerdT<BestaandeSpaarVariabelenT, "BSP">;
using DocVarBestaandeLijfrenteT = DocVarGenummerdT<BestaandeLijfrenteVariabelenT, "BLR">;
using DocVarBestaandeLijfrenteuitkeringT =
    DocVarGenummerdT<BestaandeLijfrenteuitkeringVariabelenT, "BLU">;
using DocVarBestaandeBancaireLijfrenteT =
    DocVarGenummerdT<BestaandeBancaireLijfrenteVariabelenT, "BBLR">;
using DocVarBestaandeSpaarTegoedT = DocVarGenummerdT<BestaandeSpaarTegoedVariabelenT, "BST", true>;
using DocVarBestaandeAandelenTegoedT =
    DocVarGenummerdT<BestaandeAandelenTegoedVariabelenT, "BAT", true>;
using DocVarBestaandeOnroerendGoedT =
    DocVarGenummerdT<BestaandeOnroerendGoedVariabelenT, "BOG", true>;

// The version marks of the Goudse term-life and Flexx documents.
void WriteGoudseVersion(DocVarGoudseRisicoVerzekeringT &aSet);
void WriteGoudseFlexxVersion(DocVarFlexxT &aSet);
