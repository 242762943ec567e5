// Writes the members and property tables of the document-variable sets from
// their readable lists: resources/rapport/docvars/*.txt -> the two files
// reports/variables/DocVarVariabelen.{h,cpp}.
//
// A list holds comment lines ('#'), "klasse: <set class>", optionally
// "basis: <list of the base set>", then one variable a line: the name and
// its mark, "(B)" Boolean, "(W)" whole number, "(N)" number; a name without
// mark that starts with b_, c_, d_ or p2_ (any case) is a number, any other a
// text. The list "X.txt" becomes the class XVariabelenT with one typed member
// per variable and its table; the set class of "klasse:" derives from it.
// A list with a base becomes a template over the base's set class; a name
// the base list has already is not declared again: its entry names the
// inherited member.
//
// Build and run from the top of the tree (no Qt needed):
//     g++ -std=c++20 -O2 -o /tmp/docvars scripts/docvars.cpp
//     /tmp/docvars resources/rapport/docvars reports/variables
// With --controleer in front it writes nothing and exits with 1 when a file
// differs from what it would write (the test suite runs it so).

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Soort
{
    Tekst,
    Boolean,
    Geheel,
    Getal
};

struct Variabele
{
    std::string naam;
    Soort soort;
};

struct Lijst
{
    std::string stam;   // file name without ".txt"
    std::string klasse; // the set class built on it
    std::string basis;  // stam of the base list, or empty
    std::vector<Variabele> variabelen;
};

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool isIdentifier(const std::string &s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

Soort soortZonderMerk(const std::string &naam)
{
    const std::string l = lower(naam);
    for (const char *p : {"b_", "c_", "d_", "p2_"})
        if (l.rfind(p, 0) == 0)
            return Soort::Getal;
    return Soort::Tekst;
}

[[noreturn]] void fout(const std::string &tekst)
{
    std::cerr << "docvars: " << tekst << "\n";
    std::exit(2);
}

Lijst leesLijst(const std::filesystem::path &pad)
{
    Lijst lijst;
    lijst.stam = pad.stem().string();
    std::ifstream in(pad);
    std::string regel;
    std::set<std::string> gezien;
    int nummer = 0;
    while (std::getline(in, regel)) {
        ++nummer;
        regel = trim(regel);
        if (regel.empty() || regel[0] == '#')
            continue;
        if (regel.rfind("klasse:", 0) == 0) {
            lijst.klasse = trim(regel.substr(7));
            continue;
        }
        if (regel.rfind("basis:", 0) == 0) {
            lijst.basis = trim(regel.substr(6));
            continue;
        }
        Variabele v;
        const auto haakje = regel.find(" (");
        v.naam = regel.substr(0, haakje);
        if (haakje == std::string::npos)
            v.soort = soortZonderMerk(v.naam);
        else {
            const std::string merk = regel.substr(haakje + 1);
            if (merk == "(B)")
                v.soort = Soort::Boolean;
            else if (merk == "(W)")
                v.soort = Soort::Geheel;
            else if (merk == "(N)")
                v.soort = Soort::Getal;
            else
                fout(pad.string() + ":" + std::to_string(nummer) + ": onbekend merk " + merk);
        }
        if (!isIdentifier(v.naam))
            fout(pad.string() + ":" + std::to_string(nummer) + ": geen geldige naam " + v.naam);
        // Names differ from each other in more than letter case: a template
        // finds its variable without regard to case.
        if (!gezien.insert(lower(v.naam)).second)
            fout(pad.string() + ":" + std::to_string(nummer) + ": dubbele naam " + v.naam);
        lijst.variabelen.push_back(v);
    }
    if (lijst.klasse.empty())
        fout(pad.string() + ": regel \"klasse:\" ontbreekt");
    return lijst;
}

const char *cppType(Soort s)
{
    switch (s) {
    case Soort::Tekst:
        return "QString";
    case Soort::Boolean:
        return "bool";
    case Soort::Geheel:
        return "int";
    case Soort::Getal:
        return "double";
    }
    return "";
}

const char *beginWaarde(Soort s)
{
    switch (s) {
    case Soort::Tekst:
        return "";
    case Soort::Boolean:
        return " = false";
    case Soort::Geheel:
    case Soort::Getal:
        return " = -999";
    }
    return "";
}

std::string klasNaam(const std::string &stam)
{
    return stam + "VariabelenT";
}

// Lists in an order where every base comes before the lists built on it.
std::vector<Lijst> ordenen(std::map<std::string, Lijst> lijsten)
{
    std::vector<Lijst> uit;
    while (!lijsten.empty()) {
        bool voortgang = false;
        for (auto it = lijsten.begin(); it != lijsten.end();) {
            const bool klaar = it->second.basis.empty() ||
                               std::any_of(uit.begin(), uit.end(), [&](const Lijst &l) {
                                   return l.stam == it->second.basis;
                               });
            if (klaar) {
                uit.push_back(it->second);
                it = lijsten.erase(it);
                voortgang = true;
            } else
                ++it;
        }
        if (!voortgang)
            fout("onbekende of kringvormige basis bij " + lijsten.begin()->first);
    }
    return uit;
}

const Lijst *zoek(const std::vector<Lijst> &lijsten, const std::string &stam)
{
    for (const Lijst &l : lijsten)
        if (l.stam == stam)
            return &l;
    return nullptr;
}

// Every name of the list's bases, lower case.
std::set<std::string> geerfd(const std::vector<Lijst> &lijsten, const Lijst &lijst)
{
    std::set<std::string> namen;
    for (const Lijst *b = zoek(lijsten, lijst.basis); b; b = zoek(lijsten, b->basis))
        for (const Variabele &v : b->variabelen)
            namen.insert(lower(v.naam));
    return namen;
}

const char *kop = "// Generated by scripts/docvars.cpp from resources/rapport/docvars/*.txt;\n"
                  "// change the lists and run the generator, never this file.\n"
                  "// clang-format off\n";

// The table of one list as the body of CollectProperties.
void schrijfTabel(std::ostringstream &o, const Lijst &l, const std::string &basis,
                  const std::string &inspring)
{
    o << inspring << "    " << basis << "::CollectProperties(aList);\n"
      << inspring << "    using S = " << klasNaam(l.stam) << ";\n"
      << inspring << "    static const DocVarFieldT<S> kFields[] = {\n";
    for (const Variabele &v : l.variabelen)
        o << inspring << "        {\"" << v.naam << "\", &S::" << v.naam << "},\n";
    o << inspring << "    };\n"
      << inspring << "    DocVarBasisT::AddFields(aList, *this, kFields);\n";
}

std::string schrijfKop(const std::vector<Lijst> &lijsten)
{
    std::ostringstream o;
    o << "#pragma once\n\n"
      << kop << "//\n"
      << "// The variables of every document-variable set as typed members, each\n"
      << "// with its empty value, and the table that names them in the order the set\n"
      << "// writes them (see DocVarBasisT). A list built on another set's list is a\n"
      << "// template over that set's class, so the set built on it is one of those.\n\n"
      << "#include \"reports/variables/DocVarBasis.h\"\n\n"
      << "#include <QString>\n";
    for (const Lijst &l : lijsten) {
        const std::set<std::string> oud = geerfd(lijsten, l);
        const bool opBasis = !l.basis.empty();
        o << "\n// The " << l.variabelen.size() << " variables of " << l.klasse
          << (opBasis ? ", on top of those of its base set" : "") << ".\n";
        if (opBasis)
            o << "template <class BaseT>\nclass " << klasNaam(l.stam)
              << " : public BaseT\n{\npublic:\n"
              << "    using BaseT::BaseT;\n\n";
        else
            o << "class " << klasNaam(l.stam) << " : public DocVarBasisT\n{\npublic:\n";
        for (const Variabele &v : l.variabelen)
            if (!oud.count(lower(v.naam)))
                o << "    " << cppType(v.soort) << " " << v.naam << beginWaarde(v.soort) << ";\n";
        o << "\nprotected:\n";
        if (opBasis) {
            o << "    void CollectProperties(DocVarPropertyListT &aList) override\n    {\n";
            schrijfTabel(o, l, "BaseT", "    ");
            o << "    }\n";
        } else
            o << "    void CollectProperties(DocVarPropertyListT &aList) override;\n";
        o << "};\n";
    }
    return o.str();
}

std::string schrijfCode(const std::vector<Lijst> &lijsten)
{
    std::ostringstream o;
    o << kop << "\n#include \"reports/variables/DocVarVariabelen.h\"\n";
    for (const Lijst &l : lijsten) {
        if (!l.basis.empty())
            continue;
        o << "\nvoid " << klasNaam(l.stam)
          << "::CollectProperties(DocVarPropertyListT &aList)\n{\n";
        schrijfTabel(o, l, "DocVarBasisT", "");
        o << "}\n";
    }
    return o.str();
}

std::string leesBestand(const std::filesystem::path &pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool controleer = false;
    if (!args.empty() && args[0] == "--controleer") {
        controleer = true;
        args.erase(args.begin());
    }
    if (args.size() != 2) {
        std::cerr << "gebruik: docvars [--controleer] <map met lijsten> <map reports/variables>\n";
        return 2;
    }
    std::map<std::string, Lijst> lijsten;
    for (const auto &e : std::filesystem::directory_iterator(args[0]))
        if (e.path().extension() == ".txt") {
            Lijst l = leesLijst(e.path());
            lijsten.emplace(l.stam, std::move(l));
        }
    if (lijsten.empty())
        fout("geen lijsten in " + args[0]);
    const std::vector<Lijst> geordend = ordenen(std::move(lijsten));
    for (const Lijst &l : geordend) {
        const std::set<std::string> oud = geerfd(geordend, l);
        for (const Variabele &v : l.variabelen)
            if (oud.count(lower(v.naam))) {
                // A name written again by a set built on another is the same
                // variable, of the same kind.
                for (const Lijst *b = zoek(geordend, l.basis); b; b = zoek(geordend, b->basis))
                    for (const Variabele &w : b->variabelen)
                        if (lower(w.naam) == lower(v.naam) &&
                            (w.naam != v.naam || w.soort != v.soort))
                            fout(l.stam + ": " + v.naam + " verschilt van de basis");
            }
    }

    const std::filesystem::path doel(args[1]);
    const std::vector<std::pair<std::filesystem::path, std::string>> uit = {
        {doel / "DocVarVariabelen.h", schrijfKop(geordend)},
        {doel / "DocVarVariabelen.cpp", schrijfCode(geordend)},
    };
    int verschil = 0;
    for (const auto &[pad, tekst] : uit) {
        if (controleer) {
            if (leesBestand(pad) != tekst) {
                std::cerr << "docvars: " << pad.string() << " is niet bijgewerkt uit de lijsten\n";
                verschil = 1;
            }
        } else {
            std::ofstream out(pad, std::ios::binary);
            out << tekst;
        }
    }
    return verschil;
}
