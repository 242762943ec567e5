#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

// The association's product list: its own product number per lender label
// and repayment form. The list is published as an XML document
// ("maatschappijen", then four levels of elements: the third level carries
// the label's "ID", the fourth one product each with its "ID" and
// "aflosvorm_code"); the program keeps it as "NHB.xml" in the settings
// folder and reads it once per run.
namespace hypotheekbond {

// The product number of a product the association does not know.
inline constexpr int kOnbekendProduct = 99;

// The association's code of a repayment form (SoortHypotheek 0 to 11: 1, 6,
// 7, 2, 3, 9, 5, 4, 4, 11, 6, 99); none outside that range.
std::optional<int> aflosvormCode(int aSoortHypotheek);

class ProductlijstT
{
public:
    // Adds the products of a list document in document order. False when
    // the text is no product list (not XML, no "maatschappijen", an element
    // without its attributes); entries added before the failure stay.
    bool lees(const QByteArray &aXml);
    // The same from a file; false when it cannot be read.
    bool leesBestand(const QString &aPad);

    void voegToe(const QString &aSleutel, int aProductId) { fItems.emplace_back(aSleutel, aProductId); }
    void wis() { fItems.clear(); }
    int aantal() const { return int(fItems.size()); }
    // The product of the first entry whose key (label + "#" + code) equals
    // the key, case ignored.
    std::optional<int> zoek(const QString &aSleutel) const;
    // The association's product number of a label and repayment form; 99
    // when the label is 0 or less, the form has no code, or the list has no
    // entry for it.
    int productID(int aLabelId, int aSoortHypotheek) const;

private:
    std::vector<std::pair<QString, int>> fItems;
};

// The list of the whole program; filled once, by the first sender of a run
// (LeesProductlijst), and kept unchanged (also when it came out empty).
ProductlijstT &programmaProductlijst();
// Whether the program's list was read in this run.
bool programmaProductlijstGelezen();
void markeerProgrammaProductlijstGelezen(bool aGelezen = true);

inline constexpr const char *kProductlijstBestand = "NHB.xml";
inline constexpr const char *kNieuweProductlijstBestand = "nhb_new.xml";
inline constexpr const char *kProductlijstPad = "/xml/productlijst";
// The demonstration association's list, shipped in the program.
inline constexpr const char *kDemonstratieProductlijst = ":/tarvo/hypotheekbond/NHB.xml";
inline constexpr const char *kProductlijstFout =
    "De productenlijst van Nationale Hypotheekbond kon niet worden ingelezen.";

// The address of the published list on the configured host (https, or a
// stand-in's plain http on this machine); empty when no host is configured.
QUrl productlijstAdres();

// Fetches the list from the address into "nhb_new.xml" in the folder (a
// HEAD first, then the download, each limited by the time-out) and puts it
// in place of "NHB.xml" only when it is a product list holding at least one
// product; anything else (no answer, an error page, a list without
// products) leaves "NHB.xml" as it was. Only https, or plain http to this
// machine. True when "NHB.xml" was replaced.
bool vernieuwProductlijst(const QString &aMap, const QUrl &anAdres, int aTijdslimietMs = 1500);

// Refreshes "NHB.xml" (when an address is given) and fills the list from
// it. Without "NHB.xml" an association on this machine (the demonstration
// office's) gives the shipped demonstration list. A missing or unreadable
// file otherwise shows kProductlijstFout through the program's message (or,
// given aMelding, puts it there for the caller to show: the list may be read
// off the window's thread) and answers false; the list keeps what was read
// before the failure.
bool LeesProductlijst(ProductlijstT &aLijst, const QString &aMap, const QUrl &anAdres, QString *aMelding = nullptr);

} // namespace hypotheekbond
