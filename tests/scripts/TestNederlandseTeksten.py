#!/usr/bin/env python3
"""Every text an adviser reads is Dutch, and so is every number in it.

Reads the string literals of the program's sources (its layers; tests,
stand-ins, benchmarks and scripts are no part of the program) and the
shipped text resources (settings files, help pages, the menu entry, the
document templates and texts), and fails, naming file, line and text, on

  - an English word of the list below in a text (the words advisers met in
    menus, buttons, list items, labels, legends and messages);
  - a number written the English way in a text: an amount of five or more
    digits without thousands points ("10000"), a euro amount of four or
    more digits without them ("€ 62373,00"), a decimal point in an amount
    or a percentage ("0.2%", "9075.60 euro"), the euro sign against its
    digits ("€0");
  - a Dutch word misspelt as the program had it ("verstekker", "prive",
    "client", "gezamelijk", "e-mail adres"), two spaces between words, a space
    before a question mark ("Zijn er kinderen ?"), the code of conduct
    called "CHF" (its name is "GHF"), or a capital inside a phrase where
    Dutch writes small ("Nieuwe Gebruiker");
  - an item of a list the adviser chooses from written as one name of two
    words ("RisicoVerzekering", "AOverzekering");
  - a number or date written in the language of the adviser's machine
    (QLocale() or QLocale::system(): "125.0%" on an English system);
  - a chart made without Dutch numbers on its axes (every file that makes a
    QChart gives it ZetNederlandseGetallen, which sets the Dutch locale, or
    the report charts' PrepareGrafiek, which calls it).

Texts that are no user text are left alone: comments, includes, the
log's and debugger's lines, SQL, settings and protocol keys, icon names.
What the word list would still take for English and is not (a name, a key
the program shares with a file or a service) is listed in ALLOWED with why;
a listed text that went away must be dropped from the list.

Usage: tests/scripts/TestNederlandseTeksten.py [unittest arguments]
"""

import os
import re
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')

# The program's own layers (README's table).
LAYERS = ['core', 'persistence', 'products', 'calculation', 'insurers', 'model', 'analysis', 'ui', 'reports',
          'hdn', 'exchange', 'pages', 'tools', 'modules', 'shell']

# The shipped resources an adviser reads: settings files with captions, help
# pages, the menu entry and the document templates. The database mappings,
# HDN message definitions and tables of figures hold no text for the adviser.
RESOURCE_SUFFIXES = ('.ini', '.htm', '.html', '.desktop', '.sjabloon')
# The advice documents' texts, one "name=text" a line.
RESOURCE_TEXTS = 'resources/rapport/teksten/'
# The mortality tables and the tables of figures (CIJFERS.INI) are figures
# the program reads, written with a decimal point as their readers expect.
RESOURCE_SKIP = ('resources/mapping/', 'resources/etc/ini/Sterftetafel', 'resources/etc/ini/CIJFERS.INI')

# English words an adviser met, each with the Dutch the program says instead.
# "OK" is Dutch as well ("Ok" in Dutch dialogs), "Info", "Help", "Type",
# "Start" as a noun ("Start aflossing", "Start periode") and "Download" are
# Dutch words too, and so are not listed.
ENGLISH = {
    'Cancel': 'Annuleren',
    'Refresh': 'Vernieuwen',
    'Unlock': 'Ontgrendelen',
    'unlock': 'ontgrendelen',
    'Upload': 'uploaden',
    'Release': 'Wijzigingen in deze versie',
    'Remote': 'op afstand',
    'Support': 'Hulp',
    'Weeks': 'weken',
    'Host': 'Server',
    'calculator': 'rekenhulp',
    'Calculator': 'rekenhulp',
    'management': 'beheer',
    'notes': 'wijzigingen',
    'denied': 'geweigerd',
    'Offered': 'aangeboden',
    'Interbank': 'interbancair',
    'Decision': 'keuze',
    'Your': 'uw',
    'Print': 'Afdrukken',
    'Reset': 'Herstellen',
    'Save': 'Opslaan',
    'Login': 'Aanmelden',
    'Settings': 'Instellingen',
}
# "Start" as an English verb in front of a name ("Start Schadebrowser"):
# Dutch puts the verb last ("Schadebrowser starten").
# "Wizard", also inside a word ("schadewizard"), Dutch "assistent"; a name
# in the program's code ("WizardPageControllerT") is no text.
ENGLISH_PATTERNS = [(re.compile(r'\b(' + '|'.join(ENGLISH) + r')\b'), None),
                    (re.compile(r'\b(?![\w]*[a-z][A-Z])\w*(?i:wizard)\w*\b'), 'wizard (assistent)'),
                    (re.compile(r'^\s*&?Start\s+[A-Z][a-z]'), 'Start ... (... starten)'),
                    # "Break even point": Dutch "terugverdienpunt".
                    (re.compile(r'(?i)\bbreak[ -]?even\b'), 'break even (terugverdienpunt)')]

# Dutch words the program misspelt, each with its mending; a word inside a
# field's name ("GezamelijkeMaand", "BeeindigingDienstverbandJN") is no text.
# "client" is a
# word of its own, not a template's variable ("{client}") nor a part of a
# name ("TarvoClient"); "Client" at the start of a text is "Cliënt".
SPELLING = [(re.compile(r'verstekker'), 'verstrekker'),
            (re.compile(r'telecomunicatie'), 'telecommunicatie'),
            (re.compile(r'\bbedag\b'), 'bedrag'),
            (re.compile(r'(?<![{\w])[Gg]ezamelijk(?![a-z]*[A-Z])'), 'gezamenlijk'),
            (re.compile(r'maandbedag'), 'maandbedrag'),
            (re.compile(r'(?<![{\w])[Bb]eeindig(?![a-z]*[A-Z])'), 'be\u00ebindig'),
            (re.compile(r'\b[Ss]taaf grafiek'), 'staafgrafiek'),
            (re.compile(r'\b[Cc]redit cards?\b'), 'creditcards'),
            (re.compile(r'\b[Pp]rive\b'), 'priv\u00e9'),
            (re.compile(r'[Aa]nnuiteit'), 'annu\u00efteit'),
            (re.compile(r'niet-annuitai'), 'niet-annu\u00eftai'),
            (re.compile(r'(?<![{\w])[Cc]lient(?![}\w])'), 'cli\u00ebnt'),
            (re.compile(r'\bCHF\b'), 'GHF'),
            (re.compile(r'\b[Ee]-mail adres'), 'e-mailadres'),
            # The tax credits by their names in Dutch tax law.
            (re.compile(r'[Oo]uderkorting'), 'ouderenkorting'),
            (re.compile(r'[Ii]nkomenafhankelijk'), 'inkomensafhankelijk'),
            (re.compile(r'[Ii]nkomenbelasting'), 'inkomstenbelasting'),
            # Old spellings and clipped words the windows had ("Nieuwe aktie",
            # "3dimensionaal grafieken", "Bevoorschottings = 80%", "Rente vast
            # periode", "14e mnd" beside "13e maand").
            (re.compile(r'\b[Aa]ktie'), 'actie'),
            (re.compile(r'\d[Dd]imensiona'), 'driedimensionale'),
            (re.compile(r'\b[Bb]evoorschottings\b'), 'bevoorschotting'),
            (re.compile(r'\b[Rr]ente vast periode'), 'rentevaste periode'),
            (re.compile(r'\b\d+e mnd\b'), 'maand'),
            # A tool named after the norms of a year long gone ("Maximaaltoets
            # juli 2015"): it tests on the norms of today.
            (re.compile(r'\b[Mm]aximaaltoets [Jj]uli \d{4}'), 'maximaaltoets huidige normen'),
            # The credits and additions pages' headings, captions and notes
            # ("Doorlopende krediet en/of creditcards", "Resterend duur",
            # "Krediet limiet", "Alleen maandbedrag opgegeven als ...") and
            # the exemption's message that named its field otherwise than
            # the field's label ("vrijstelling nieuwe regime").
            # ("het doorlopende krediet" is Dutch: after "het" the adjective bends.)
            (re.compile(r'(?<![Hh]et )\b[Dd]oorlopende krediet\b'), 'doorlopend krediet'),
            (re.compile(r'\b[Rr]esterend duur\b'), 'resterende duur'),
            (re.compile(r'\b[Kk]rediet limiet'), 'kredietlimiet'),
            (re.compile(r'\bmaandbedrag opgegeven als\b'), 'maandbedrag opgeven als'),
            (re.compile(r'\bvrijstelling nieuwe regime\b'), 'vrijstelling nieuw regime')]
# Two spaces between two words ("vraag  4", "Tarvo -  hypotheekberekeningen").
# Three or more line up a text's columns, and spaces after a sentence's end,
# a colon or a line break, or before a colon or a tab, line up its lines;
# inside markup's tags and in a date's format they are no text.
DOUBLE_SPACE = re.compile(r'(?:(?<=[^\W_])|(?<= -))(?<!\\[nrt])(?<! )  (?=[^\W_])')
MARKUP_TAG = re.compile(r'<[^<>]*>')
DATE_FORMAT = re.compile(r'yyyy')
# A space before a question mark ("Zijn er kinderen ?", "verzonden  ?"):
# Dutch writes it against the word. A query's placeholder ("like ? escape",
# "LIMIT ? OFFSET ?") is no question.
SPACE_BEFORE_QUESTION = re.compile(r'(?<=[^\W_]) +\?')
# A space before a colon in what the adviser reads ("BIC :", "Postcode :",
# "TIP :", "komt tot stand op deze manier :"): Dutch writes the colon against
# the word. A column of spaces lines up a text's lines ("Offerte         :"),
# and "1 : 2,5" is a ratio. The layers below the windows (the calculations'
# explanations, the documents and their texts, the exchanges' and modules'
# messages, HDN's and the insurers' messages, the model's and the
# databases' errors) count as well: every layer of the program.
SPACE_BEFORE_COLON = re.compile(r'(?:(?<=[^\W_])|(?<=\)))(?<!\\[nrt]) :')
COLON_RATIO = re.compile(r'^\d+ : ')
WINDOW_LAYERS = tuple(layer + '/' for layer in LAYERS) + (RESOURCE_TEXTS,)
QUERY_PLACEHOLDER = re.compile(r'(?i)\b(like|limit|offset)\s+\?|\?\s+(escape|offset)\b')
# A noun written with a capital inside a phrase, as in a program's names
# ("Nieuwe Gebruiker", "Aanvullende Client Gegevens"): Dutch writes it small.
CAPITAL_INSIDE = re.compile(r'\b[A-Z][a-z\u00e0-\u00ff]+ (?:[a-z\u00e0-\u00ff]+ )*(Gebruiker|Gegevens)\b')

# A list item of two words written as one name ("RisicoVerzekering",
# "AOverzekering"): the way the program's code names things, not Dutch.
# "IJ" is one Dutch capital ("IJslander").
GLUED = re.compile(r'(?!IJ)(?:[A-Z]{1,3}|[A-Z][a-z]+)[A-Z][a-z]+')
# The lists the adviser chooses from are tables of rows, each a text and its
# value ({"Lijfrente", 4}), from "EnumerationTableItemT k...[] = {" to "};".
TABLE_START = re.compile(r'\bEnumerationTableItemT\s+\w+\s*\[\s*\]\s*=')
TABLE_ROW = re.compile(r'\{\s*"((?:[^"\\\n]|\\.)*)",\s*-?\d+\s*\}')

# Numbers the English way.
NUMBERS = [
    # Five or more digits with no point or comma around them: an amount
    # without its thousands points (a year or a postcode has four). A colour
    # ("#339966"), a format ("%8") or a list of figures ("0,015;250000") is
    # no amount, nor is an attribute of markup ('w:w="11906"', "tbc=113388").
    (re.compile(r'(?<![\w.,;/#%=\-])(?<!\d,)\d{5,}(?![\w.;/\-]|,\d)'), 'thousands points'),
    # A euro amount of four or more digits without its points.
    (re.compile(r'(\u20ac|\bEuro)\s*\d{4,}'), 'thousands points in an amount'),
    # The euro sign against its digits ("\u20ac0" beside "\u20ac 330"): the
    # program's amounts put a space between.
    (re.compile(r'\u20ac\d'), 'a space after the euro sign'),
    # A decimal point in an amount or a percentage: "9075.60 euro", "-0.1%"
    # (Dutch "9.075,60 euro", "-0,1%"). A version ("VBG 2.0", "HDN 15.0") has
    # its point in Dutch too.
    (re.compile(r'(?<![\w.,%])\d+\.\d{1,2}(?=\s*(%(?!\d)|euro\b|Euro\b))|(\u20ac|\bEuro)\s*\d+\.\d{1,2}(?!\d)'),
     'decimal comma'),
]

# (file, a word or a part of the text) -> why it stays as it is.
ALLOWED = {
    # Keys, not captions: the settings files, the services' protocols and the
    # database connection read them by these names.
    ('shell/office/KantoorController.cpp', 'Host'):
        'the key of the office settings file each service\'s address is stored under',
    ('persistence/DatabaseConnectie.cpp', 'Host'): 'the key of the database connection\'s settings',
    ('exchange/rates/INGRenteTool.cpp', 'Host'): 'the key of the office settings file',
    ('exchange/counters/NTSteller.cpp', 'Host'): 'the key of the office settings file',
    ('exchange/central/TarvoWebservice.cpp', 'Host'): 'the key of the office settings file',
    ('exchange/creditcheck/EDRWorksKlant.cpp', 'Host'): 'the key of the office settings file',
    ('exchange/mortgageassociation/HypotheekbondSchema.cpp', 'Host'): 'the key of the office settings file',
    ('exchange/survey/SYDKlant.cpp', 'Host'): 'the key of the office settings file',
    ('exchange/knab/KnabService.cpp', 'Host'): 'the key of the office settings file',
    ('exchange/investmentplatform/CommTotalGiro.cpp', 'Host'): 'the key of the office settings file',
    ('modules/nonlife/exchange/FTPUnigarantProcessor.h', 'Host'): 'the key of the office settings file',
    ('core/platform/EnvironmentInstellingen.h', 'wizard'):
        'the keys of the user\'s settings file the advice window\'s place and size are kept under',
    ('core/platform/EnvironmentInstellingen.cpp', 'wizard'):
        'the keys of the user\'s settings file the advice window\'s place and size are kept under',
    ('ui/wizard/WizardView.cpp', 'wizard'):
        'the keys of the user\'s settings file the advice window\'s place and size are kept under',
    ('exchange/creditcheck/EDRResults.cpp', 'Settings'): 'an element name of EDR Works\' answer',
    ('shell/dossier/DossierVensterForm.cpp', 'Unlock'):
        'the object name of the dossier window\'s toolbar button; its caption is "Vergrendeling opheffen"',
    # Names: products, services and makers are called as they call themselves.
    # The maker's own name; the windows call the service "SYD".
    ('core/platform/InstellingWeigeringen.cpp', 'Support Your Decision'):
        'the name of the client-satisfaction service\'s maker, like "EDR Works"',
    ('hdn/exchange/HDNPlaatsing.h', 'Support'): 'the name of the application program "In Support"',
    ('hdn/exchange/HDNPlaatsing.cpp', 'Support'): 'the name of the application program "In Support"',
    # A reference, not an amount: the number of the Government Gazette.
    ('calculation/maximum/Alleenstaandenbedrag.cpp', 'Stcrt.'): 'the number of the Staatscourant the rule is published in',
    ('core/enum/Enumerations.h', 'RisicoPremie'):
        'the starting situation as the product modules\' calculations are asked for it by name',
    # Code texts of the product database and of HDN's message tables: the
    # messages and the database carry them as they are written there.
    ('products/records/BlackboxRecords.cpp', '01 Annuiteit'): 'the HDN repayment code text the product database matches',
    ('hdn/walkers/HDNLeningDeelResolver.cpp', 'Annuiteit'):
        'HDN code texts ("01 Annuiteit", ING\'s "IN002 Annuiteitenhypotheek") as the message tables write them',
    ('hdn/resolvers/HDNHuidigObjectResolver.cpp', '01 Annuiteit'): 'the HDN repayment code text of the message tables',
    ('hdn/walkers/HDNHypotheekOpties.cpp', 'AE010 R90'): 'an HDN option code text, two spaces as the code table has it',
    ('hdn/walkers/HDNHypotheekOpties.cpp', 'WU001 Uitruilpercentage eerste rente vast periode'):
        'an HDN option code text, written as the code table has it',
    ('model/ModelDossier.h', 'Akties'): 'the name the dossier\'s stored actions are kept under',
    ('hdn/exchange/import/ImportToDoTabellen.cpp', 'Annuiteit'):
        'the repayment text an imported HDN message carries, matched as it is written there',
    ('hdn/walkers/HDNPartijen.h', 'Client'): 'the party\'s name in the HDN message',
    # Names in the insurers' messages and the services' protocols.
    ('insurers/legalgeneral/LegalGeneral.cpp', 'LCD-client'): 'the program\'s name to Legal & General\'s service',
    ('insurers/klaverblad/UitvaartKlaverblad.cpp', 'SOAP 1.2 client'): 'the program\'s name to Klaverblad\'s service',
    ('insurers/allianz/AllianzKernSpaar.cpp', 'Client'): 'the insured\'s stand-in surname in the request to Allianz',
    ('insurers/deltalloyd/DeltaLloydItmBericht.cpp', 'Client'): 'the insured\'s role in the message to Delta Lloyd',
    ('insurers/reaal/ReaalFamilie.cpp', 'SNS  Overlijdensrisicoverzekering'):
        'the insurance\'s name as its row in the product database has it',
    ('insurers/winterthur/WinterthurBase.cpp', 'Annuiteit dalend bedrag'):
        'the cover\'s name the stored policy and the premium request look it up by',
    ('exchange/datawarehouse/DWHAanvraag.cpp', 'Client'): 'the element name of the data warehouse\'s request',
    ('exchange/webimport/WebDataServices.cpp', 'Client'): 'the element name of the web service\'s answer',
    ('model/databases/KantoorDatabase.cpp', 'Client'): 'the column the office database keeps the applicant under',
    # Names the documents look up: the chapters are template files of these
    # names, the bookmarks and scenario names are the templates' own.
    ('reports/pfa/PFATabellen.cpp', 'Client'): 'the chapters\' template file names',
    ('reports/pfa/PFATabellen.cpp', 'Break Even Point'):
        'the chapter\'s template file name; the lists show it as "Terugverdienpunt" (WeergaveNaam)',

    ('reports/pfa/PFATabellen.cpp', 'client'): 'the chapters\' template file names',
    ('reports/pfa/PFAScenarioHoofdstukken.cpp', 'Client'): 'the chapters\' template file names',
    ('reports/generator/advice/PersoonVariabelen.cpp', 'Client'): 'the templates\' marker names ("ClientMan")',
    ('reports/generator/advice/InkomenParagrafen.cpp', 'Client'): 'the templates\' bookmark names ("DocVarInkomenClient")',
    ('reports/generator/advice/PensioenHoofdstuk.cpp', 'Client'):
        'the template\'s variable names ("PensioenAOWDatumClient")',
    ('reports/generator/advice/ScenarioTabellen.cpp', 'Client'): 'the scenario tables\' template names',
    ('reports/afteradvice/NaAdviesReportGenerator.cpp', 'Client'): 'the scenario chapters\' template names',
    ('reports/generator/advice/GemVerzekeringVariabelen.cpp', 'Client'):
        'looks for the insured\'s old enumeration text in a stored policy to write "Cli\u00ebnt"',
    ('reports/generator/advice/SpaarHypotheekVariabelen.cpp', 'Client'):
        'looks for the insured\'s old enumeration text in a stored policy to write "Cli\u00ebnt"',
    ('resources/rapport/sjablonen/Hypotheekmotivatie Demonstratie.sjabloon', 'ConstructieBevatAnnuiteit'):
        'the name of the generator\'s marker',
    # Object names the pages and the tests find their controls by
    # ("grpRisicodekkingClient"); the captions beside them say "Cli\u00ebnt".
    ('pages/housing/EWRPage.cpp', 'Client'): 'object names of the controls',
    ('pages/provisions/BestaandeRisicoPolisForm.cpp', 'Client'): 'object names of the controls',
    ('pages/provisions/BestaandeLevenPolisForm.cpp', 'Client'): 'object names of the controls',
    ('pages/support/PageFormBuilder.cpp', 'Client'): 'object names of the controls',
    ('pages/products/termlife/RisicoverzekeringPage.cpp', 'Client'): 'object names of the controls',
    ('pages/products/termlife/RisicoverzekeringDifferentatiePage.cpp', 'Client'): 'object names of the controls',
    ('pages/products/mixed/GemVerzRisicoForm.cpp', 'Client'): 'object names of the controls',
    ('pages/income/InkomenGegevensForm.cpp', 'Client'): 'object names of the controls',
    ('pages/income/ZelfstandigInkomenPage.cpp', 'Client'): 'object names of the controls',
    ('pages/income/OverigInkomenPage.cpp', 'Client'): 'object names of the controls',
    ('pages/income/SpecBox1Box3Form.cpp', 'Client'): 'object names of the controls',
    ('pages/income/PersoonBlokPage.cpp', 'Client'): 'object names of the controls',
    ('pages/hdn/HDNAanvragerPage.cpp', 'Client'): 'object names of the controls',
    ('pages/hdn/HDNWerkgeverPage.cpp', 'Client'): 'object names of the controls',
    ('pages/orientation/OrientatieGegevensPage.cpp', 'Client'): 'object names of the controls',
    ('tools/productcomparer/Vergelijken.cpp', 'Client'): 'object names of the controls',
    ('shell/dossier/SynchroGegevensDialoog.cpp', 'Client'): 'object names of the controls',
    # The insurers' own clauses, word for word as the insurer wrote them.
    ('resources/rapport/teksten/onderlinge.txt', 'einddatum  van uw'): 'Onderlinge\'s own clause, kept verbatim',
    ('resources/rapport/teksten/aegon.txt', 'de  belegde waarde'): 'Aegon\'s own clause, kept verbatim',
    # A file name: the office puts the manual under this name in its template folder.
    ('shell/browse/BrowseLinks.cpp', 'Handleiding  DA-DX.pdf'): 'the name of the manual\'s file in the template folder',
    # A column of labels lined up in a fixed-width text file: the colons stand under each other.
    ('shell/browse/BrowseOffers.cpp', 'Acceptatiedatum :'): 'lines up with "Offerte         :" in the offer\'s text file',
    # The guarantee order's mail the web service passes on to the guarantee
    # fund, as sent: its labels stand in a column ("PC en plaats  : ").
    ('exchange/central/TarvoWebservice.cpp', 'Tussenpersoon : '): 'lines up with "AFM-nummer    : " in the mail sent',
    ('exchange/central/TarvoWebservice.cpp', 'Naam klant : '): 'lines up with "Adres klant: " in the mail sent',
    ('exchange/central/TarvoWebservice.cpp', 'Bouwnummer : '): 'lines up with "Situatienmr: " in the mail sent',
    # A control word of rich text ends at the first space: "\\b0  te" reads "iDeal te".
    ('pages/mortgage/advicefee/EDRBetaalLinkBrief.cpp', r'iDeal\\b0  te'): 'the first space ends the rich text\'s control word',
}


TOKENS = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|/\*.*?\*/|//[^\n]*', re.S)


def strip_comments(text):
    """The text with /* */ and // comments taken out, line numbers kept (the
    insides of string and character literals are kept as they are)."""
    def blank(match):
        token = match.group(0)
        return token if token[0] in '"\'' else '\n' * token.count('\n')
    return TOKENS.sub(blank, text)


LITERAL = re.compile(r'(?<![\w\'])(?:u8)?"((?:[^"\\\n]|\\.)*)"')
# Lines that write to the log or the debugger, or that are no statement.
NOT_SHOWN = re.compile(r'^\s*#|\b(TDebug::|qDebug|qWarning|qInfo|qCritical|LogMessage|LogRegel|Q_ASSERT)|\blog\(')
SQL = re.compile(r'^\s*(select|update|insert|delete|create|alter|drop|where|and|or|from|order|set)\b', re.I)


def is_user_text(literal):
    if SQL.match(literal):
        return False
    # One lower-case word: a key, an icon's or object's name.
    if re.fullmatch(r'[a-z0-9_.\-]*', literal):
        return False
    # An address, a path, an object path ("tlbrHyp|Unlock"), a connection
    # string ("Driver=...;Host=%1"), a file name ("Login.aspx"), a place in
    # the program ("HypotheekDatabaseT.unlock") or a name in its code
    # ("ilWizardImageList"): no caption.
    if re.fullmatch(r'\S*[/\\|:=]\S*|\S+\.[a-z]{2,4}|[A-Za-z_]\w*\.\w+|\w*[a-z][A-Z]\w*', literal):
        return False
    return True


# Markup the program writes for a file, not for the eye: XML and HTML
# attributes ('w:w=\"11906\"').
MARKUP = re.compile(r'\w=\\?"|<\w+[^>]*\d')


def faults_in_text(literal, window_text=False):
    """What is not Dutch in one text: the English words and the numbers."""
    faults = []
    for pattern, name in ENGLISH_PATTERNS:
        for match in pattern.finditer(literal):
            faults.append(name or match.group(1))
    for pattern, mending in SPELLING:
        faults += [f'{match.group(0)} (Dutch: {mending})' for match in pattern.finditer(literal)]
    if not DATE_FORMAT.search(literal) and DOUBLE_SPACE.search(MARKUP_TAG.sub('<>', literal)):
        faults.append('two spaces between words (Dutch: one)')
    if SPACE_BEFORE_QUESTION.search(literal) and not QUERY_PLACEHOLDER.search(literal):
        faults.append('a space before "?" (Dutch: none)')
    if window_text and SPACE_BEFORE_COLON.search(literal) and not COLON_RATIO.match(literal):
        faults.append('a space before ":" (Dutch: none)')
    faults += [f'{match.group(1)} (Dutch: small, "{match.group(1).lower()}")'
               for match in CAPITAL_INSIDE.finditer(literal)]
    for pattern, what in NUMBERS:
        for match in pattern.finditer(literal):
            if not MARKUP.search(literal):
                faults.append(f'{match.group(0)} ({what})')
    return faults


def texts_in_source(text):
    """(line number, literal) of the string literals that may be shown."""
    for number, line in enumerate(strip_comments(text).splitlines(), 1):
        if '"' not in line or NOT_SHOWN.search(line):
            continue
        for match in LITERAL.finditer(line):
            if is_user_text(match.group(1)):
                yield number, match.group(1)


def list_items_in_source(text):
    """(line number, text) of the rows of the lists' tables."""
    in_table = False
    for number, line in enumerate(strip_comments(text).splitlines(), 1):
        in_table = in_table or bool(TABLE_START.search(line))
        if in_table:
            for match in TABLE_ROW.finditer(line):
                yield number, match.group(1)
            in_table = '};' not in line


def faults_in_list_item(item):
    return [f'{item} (two words glued together)'] if GLUED.fullmatch(item) else []


def texts_in_resource(text, suffix):
    """(line number, text) of the lines of a shipped resource."""
    for number, line in enumerate(text.splitlines(), 1):
        if suffix in ('.sjabloon', '.txt') and line.startswith('#'):
            continue
        if suffix in ('.ini', '.desktop', '.txt'):
            if line.lstrip().startswith((';', '#', '[')) or '=' not in line:
                continue
            line = line.split('=', 1)[1]
        yield number, line


def program_files():
    for layer in LAYERS:
        for folder, _, files in os.walk(os.path.join(ROOT, layer)):
            for name in files:
                if name.endswith(('.cpp', '.h')):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, ROOT).replace(os.sep, '/'), path


def resource_files():
    for folder, _, files in os.walk(os.path.join(ROOT, 'resources')):
        for name in files:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, ROOT).replace(os.sep, '/')
            if name.lower().endswith(RESOURCE_SUFFIXES) or (rel.startswith(RESOURCE_TEXTS) and name.endswith('.txt')):
                if not rel.startswith(RESOURCE_SKIP):
                    yield rel, path


def read(path):
    with open(path, 'rb') as f:
        data = f.read()
    try:
        return data.decode('utf-8')
    except UnicodeDecodeError:
        return data.decode('cp1252', errors='replace')


def all_faults():
    """(file, line, text, fault) over the program and its resources, and the
    ALLOWED entries that were used."""
    found, used = [], set()
    sources = [(rel, path, texts_in_source) for rel, path in program_files()]
    sources += [(rel, path, lambda t, s=os.path.splitext(path)[1].lower(): texts_in_resource(t, s))
                for rel, path in resource_files()]
    sources += [(rel, path, lambda t: ((n, i, faults_in_list_item(i)) for n, i in list_items_in_source(t)))
                for rel, path in program_files()]
    for rel, path, texts in sources:
        for number, literal, *faults in texts(read(path)):
            for fault in faults[0] if faults else faults_in_text(literal, rel.startswith(WINDOW_LAYERS)):
                word = fault.split(' ', 1)[0]
                hit = next((k for k in ALLOWED if k[0] == rel and (k[1] == word or k[1] in literal)), None)
                if hit:
                    used.add(hit)
                else:
                    found.append((rel, number, literal, fault))
    return found, used


# Two texts joined into one with a space on either side of the join
# ("Tarvo" + " - " + " hypotheekberekeningen"): the words get two spaces.
JOINED_SPACES = re.compile(r'[^\s"] "\)?\s*\+\s*(?:Q\w+\()?" [^\s"]')


def joins_with_two_spaces(text):
    return [number for number, line in enumerate(strip_comments(text).splitlines(), 1)
            if JOINED_SPACES.search(line) and not NOT_SHOWN.search(line)]


# A number or date written in the language of the adviser's machine:
# "125.0%" and "12/31/26" on an English system.
SYSTEM_LOCALE = re.compile(r'\bQLocale\s*\(\s*\)|\bQLocale::system\s*\(\s*\)|\bQLocale\s+\w+\s*[;{]')


def uses_of_the_systems_language():
    found = []
    for rel, path in program_files():
        for number, line in enumerate(strip_comments(read(path)).splitlines(), 1):
            if SYSTEM_LOCALE.search(line):
                found.append(f'{rel}:{number}: {line.strip()}')
    return found


def charts_without_dutch_numbers():
    return [rel for rel, path in program_files()
            if rel.endswith('.cpp') and re.search(r'\bnew\s+QChart\b', strip_comments(read(path)))
            and not re.search(r'\b(ZetNederlandseGetallen|PrepareGrafiek)\(|setLocalizeNumbers\(true\)', read(path))]


# A value axis marked "%d": a chart with Dutch numbers writes its marks by
# the locale, which reads only "%.Nf"-like formats, and draws "%d" as
# nothing (the solar chart's years).
INTEGER_LABEL_FORMAT = re.compile(r'setLabelFormat\(\s*(?:QStringLiteral\()?"[^"]*%[di]')


def charts_with_blank_marks():
    return [f'{rel}:{number}' for rel, path in program_files()
            for number, line in enumerate(strip_comments(read(path)).splitlines(), 1)
            if INTEGER_LABEL_FORMAT.search(line)]


class DutchTexts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.found, cls.used = all_faults()

    def test_no_english_word_and_no_english_number_in_a_text(self):
        lines = [f'{rel}:{number}: "{literal[:100]}": {fault}' for rel, number, literal, fault in self.found]
        self.maxDiff = None
        self.assertEqual(lines, [], 'a text that is not Dutch: say it in Dutch, or list it in ALLOWED with why')

    def test_every_listed_text_is_still_there(self):
        self.assertEqual(sorted(set(ALLOWED) - self.used), [], 'no longer in the program: drop it from the list')

    def test_no_two_texts_joined_with_two_spaces(self):
        self.assertEqual([f'{rel}:{number}' for rel, path in program_files()
                          for number in joins_with_two_spaces(read(path))], [],
                         'one of the two texts has a space too many where they are joined')

    def test_the_check_sees_texts_joined_with_two_spaces(self):
        source = '\n'.join(['caption = title + QStringLiteral(" - ") + QStringLiteral(" hypotheekberekeningen");',
                            'caption = title + QStringLiteral(" - hypotheekberekeningen");',
                            'x = QStringLiteral("Bedrag: ") + bedrag + QStringLiteral(" euro");',
                            'TDebug::Log(QStringLiteral("a ") + QStringLiteral(" b"));'])
        self.assertEqual(joins_with_two_spaces(source), [1])

    def test_every_chart_has_dutch_numbers(self):
        self.assertEqual(charts_without_dutch_numbers(), [],
                         'a chart\'s axes read "14.0": give the chart ZetNederlandseGetallen')

    def test_no_chart_axis_marked_with_an_integer_format(self):
        self.assertEqual(charts_with_blank_marks(), [],
                         'a Dutch chart draws "%d" marks as nothing: mark the axis "%.0f"')

    def test_the_check_sees_an_integer_axis_format(self):
        for line, seen in [('x->setLabelFormat(QStringLiteral("%d"));', True),
                           ('as.setLabelFormat("%i jaar");', True),
                           ('x->setLabelFormat(QStringLiteral("%.0f"));', False),
                           ('y->setLabelFormat(QStringLiteral("%.1f"));', False)]:
            self.assertEqual(bool(INTEGER_LABEL_FORMAT.search(line)), seen, line)

    def test_no_number_or_date_in_the_systems_language(self):
        self.assertEqual(uses_of_the_systems_language(), [],
                         'write numbers and dates with QLocale(QLocale::Dutch, QLocale::Netherlands), '
                         'or QLocale::c() for a file or a service')

    def test_the_system_language_is_seen(self):
        for line, seen in [('return QLocale().toString(aRente);', True),
                           ("x.replace('.', QLocale::system().decimalPoint());", True),
                           ('QLocale l;', True),
                           ('QLocale l = QLocale::c();', False),
                           ('QLocale(QLocale::Dutch, QLocale::Netherlands).toString(r)', False)]:
            self.assertEqual(bool(SYSTEM_LOCALE.search(line)), seen, line)

    def test_the_check_sees_english_and_english_numbers(self):
        # The patterns themselves, on texts as the program had them.
        for text, faults in [('Refresh', ['Refresh']),
                             ('4 Weeks', ['Weeks']),
                             ('Start Schadebrowser', ['Start ... (... starten)']),
                             ('Weet u zeker dat u deze Wizard wilt afsluiten?', ['wizard (assistent)']),
                             ('De schadewizard is geopend', ['wizard (assistent)']),
                             ('Extranet EDR works', []),
                             ('Break even point:', ['break even (terugverdienpunt)']),
                             ('Motivatie Break Even Point', ['break even (terugverdienpunt)']),
                             ('Terugverdienpunt:', []),
                             ('Support Your Decision gebruiken?', ['Support', 'Your', 'Decision']),
                             ('SYD (klanttevredenheidsonderzoek) gebruiken?', []),
                             ('10000', ['10000 (thousands points)']),
                             ('Totaal \u20ac 62373,00', ['\u20ac 62373 (thousands points in an amount)']),
                             ('Rente opslag = 0.2%', ['0.2 (decimal comma)']),
                             ('Minimaal te verzekeren bedrag: 9075.60 euro.', ['9075.60 (decimal comma)']),
                             ('maximaal \u20ac25.000', ['\u20ac2 (a space after the euro sign)'])]:
            self.assertEqual(faults_in_text(text), faults, text)
        for text in ['Vernieuwen', '4 weken', 'Start aflossing', 'Start periode in jaar:', '\u20ac 62.373,00',
                     '10.000', '14,0', '0,2%', 'maximaal \u20ac 25.000', 'HDN 15.0', 'per 1 januari 2026', 'Postcode 8011 LW', '3,5 %', 'Info', 'OK']:
            self.assertEqual(faults_in_text(text), [], text)

    def test_the_check_sees_dutch_misspelt(self):
        # The faults as the program had them, and the same texts mended.
        for text, faults in [('Type verstekker', ['verstekker (Dutch: verstrekker)']),
                             ('TC (telecomunicatievoorzieningen)', ['telecomunicatie (Dutch: telecommunicatie)']),
                             ('Dit bedag kan niet worden verhoogd.', ['bedag (Dutch: bedrag)']),
                             ('(gezamelijke eigenwoningschuld op 31-12-2012)', ['gezamelijk (Dutch: gezamenlijk)']),
                             ('Kredieten, leningen, credit cards etc', ['credit cards (Dutch: creditcards)']),
                             ('Telefoon prive', ['prive (Dutch: priv\u00e9)']),
                             ('Annuiteitenhypotheek', ['Annuiteit (Dutch: annu\u00efteit)']),
                             ('een niet-annuitaire lening', ['niet-annuitai (Dutch: niet-annu\u00eftai)']),
                             ('Huidige koopwoning client', ['client (Dutch: cli\u00ebnt)']),
                             ('Client - Doorlopend krediet', ['Client (Dutch: cli\u00ebnt)']),
                             ('Samenvatting client calamiteiten', ['client (Dutch: cli\u00ebnt)']),
                             ('NBI versus gewenst NBI Client', ['Client (Dutch: cli\u00ebnt)']),
                             ('U heeft bij de client niet de hoofdelijk aansprakelijk aangezet.',
                              ['client (Dutch: cli\u00ebnt)']),
                             ('Gedragscode CHF', ['CHF (Dutch: GHF)']),
                             ('Het antwoord van vraag  4 is tegenstrijdig', ['two spaces between words (Dutch: one)']),
                             ('Tarvo -  hypotheekberekeningen', ['two spaces between words (Dutch: one)']),
                             ('Nieuwe Gebruiker', ['Gebruiker (Dutch: small, "gebruiker")']),
                             ('Algemene Gegevens', ['Gegevens (Dutch: small, "gegevens")']),
                             ('Zijn er kinderen ? (en/of kinderen van de partner)', ['a space before "?" (Dutch: none)']),
                             ('ook de huidige hypotheekgegevens worden verzonden  ?', ['a space before "?" (Dutch: none)']),
                             ('Indien u een e-mail adres heeft', ['e-mail adres (Dutch: e-mailadres)']),
                             ('E-mail adres:', ['E-mail adres (Dutch: e-mailadres)']),
                             ('AF: Alleenstaande Ouderkorting', ['Ouderkorting (Dutch: ouderenkorting)']),
                             ('AF: Inkomenafhankelijke combinatiekorting',
                              ['Inkomenafhankelijk (Dutch: inkomensafhankelijk)']),
                             ('Percentage inkomenbelasting:', ['inkomenbelasting (Dutch: inkomstenbelasting)']),
                             ('Nieuwe aktie', ['aktie (Dutch: actie)']),
                             ('&3dimensionaal grafieken ', ['3dimensiona (Dutch: driedimensionale)']),
                             ('Bevoorschottings\\t\\t = ', ['Bevoorschottings (Dutch: bevoorschotting)']),
                             ('Rente vast periode', ['Rente vast periode (Dutch: rentevaste periode)']),
                             ('14e mnd', ['14e mnd (Dutch: maand)']),
                             ('Maximaaltoets juli 2015', ['Maximaaltoets juli 2015 (Dutch: maximaaltoets huidige normen)']),
                             (' Doorlopende krediet en/of creditcards',
                              ['Doorlopende krediet (Dutch: doorlopend krediet)']),
                             ('Resterend duur', ['Resterend duur (Dutch: resterende duur)']),
                             ('Krediet limiet', ['Krediet limiet (Dutch: kredietlimiet)']),
                             ('(*) Alleen maandbedrag opgegeven als dit een werkelijke betalingsverplichting is.',
                              ['maandbedrag opgegeven als (Dutch: maandbedrag opgeven als)']),
                             ('Bedrag vrijstelling nieuwe regime mag niet leeg zijn.',
                              ['vrijstelling nieuwe regime (Dutch: vrijstelling nieuw regime)'])]:
            self.assertEqual(faults_in_text(text), faults, text)
        # A template's variable, a name with "client" inside, a sentence's
        # end, lined-up columns, markup and a date's format are no fault.
        for text in ['Type verstrekker', 'Telefoon priv\u00e9', 'Annu\u00efteitenhypotheek', 'Huidige koopwoning cli\u00ebnt',
                     '{client} en {partner} dan in leven zijn.', 'TarvoClient', 'clientprofiel', 'Gedragscode GHF',
                     'Wilt u dit opnieuw versturen?  Druk Ja', 'AF  : Arbeidskorting', 'Naam:\\r  - U komt',
                     'Schuldrest oude hypotheek         box1:', '<BODY  STYLE=\\"x\\">Tekst', 'yyyy-MM-dd  hh:mm',
                     'Nieuwe gebruiker', 'Gegevens cli\u00ebnt', 'Tarvo - hypotheekberekeningen',
                     'Zijn er kinderen? (en/of kinderen van de partner)', 'Geef a.u.b. uw e-mailadres',
                     '(UPPER(DossierNaam) like ? escape \'!\')', ' LIMIT ? OFFSET ?', '(%1 %2 ? ESCAPE \'\\\\\')',
                     'Nieuwe actie', 'Acties', '&Driedimensionale grafieken', 'Bevoorschottingspercentage\\t = ', 'Bevoorschotting\\t\\t = ',
                     'Rentevaste periode', '14e maand', '13e maand', 'Maximaaltoets huidige normen',
                     'Rente vast tot 2030', 'Bevoorschotting', 'Percentage inkomstenbelasting:',
                     ' Doorlopend krediet en/of creditcards', 'Doorlopende kredieten', 'Resterende duur',
                     'Kredietlimiet', 'Kredietlimiet DK', 'Bedrag vrijstelling nieuw regime',
                     'Het doorlopende krediet van de ']:
            self.assertEqual(faults_in_text(text), [], text)

    def test_the_check_sees_a_space_before_a_colon_in_a_window(self):
        for text, faults in [('BIC :', ['a space before ":" (Dutch: none)']),
                             ('Postcode :', ['a space before ":" (Dutch: none)']),
                             ('HDN versturen : Invullen E-mailadres', ['a space before ":" (Dutch: none)']),
                             # After a bracket as well (the quick maximum's and the advice fee's labels).
                             ('Jaarinkomen (vast) :', ['a space before ":" (Dutch: none)']),
                             ('Andere vergoedingen (vrij in te voeren) :', ['a space before ":" (Dutch: none)'])]:
            self.assertEqual(faults_in_text(text, True), faults, text)
        for text in ['BIC:', 'Offerte         :  ', 'Reeds verbruikt:\t', '1 : ', 'Tijd\\n :', 'Jaarinkomen (vast):',
                     'Andere vergoedingen (vrij in te voeren):', '(1) ', 'Opmerking (zie onder):']:
            self.assertEqual(faults_in_text(text, True), [], text)
        # Outside the windows' layers the rule does not apply (yet).
        self.assertEqual(faults_in_text('BIC :'), [])
        # What the adviser reads of the calculations' explanations, the
        # documents, the exchanges', modules', HDN's and insurers' messages
        # and the model's and databases' errors is read for it; what no
        # layer of the program holds is not.
        for rel, read in [('calculation/maximum/MaximaalUitleg.cpp', True), ('reports/documents/OverzichtComposer.cpp', True),
                          ('exchange/central/TarvoWebservice.cpp', True), ('modules/savingscheck/Zonnepanelen.cpp', True),
                          ('pages/housing/EWRPage.cpp', True), ('hdn/walkers/HDNPartijen.h', True),
                          ('core/platform/Downloads.cpp', True), ('insurers/westland/WUHbase.cpp', True),
                          ('persistence/dbXML.cpp', True), ('analysis/lenderrules/RegelDocument.cpp', True),
                          ('model/BespaarRapport.cpp', True), ('tests/pages/TestX.cpp', False),
                          ('standins/knab/KnabStandin.cpp', False)]:
            self.assertEqual(rel.startswith(WINDOW_LAYERS), read, rel)

    def test_the_check_leaves_what_is_no_user_text(self):
        source = '\n'.join([
            '// the "Refresh" button of old',
            '/* "Cancel" */ x();',
            '#include "Refresh.h"',
            'TDebug::Log(QStringLiteral("Host not found"));',
            'q.prepare(QStringLiteral("select Host from Kantoor"));',
            'icon(QStringLiteral("calculator"));',
            'url(QStringLiteral("http://example.org/Upload")); // "Upload"',
            'knop(QStringLiteral("Unlock"));'])
        self.assertEqual([(n, t) for n, t in texts_in_source(source) if faults_in_text(t)],
                         [(8, 'Unlock')])

    def test_a_list_item_is_read_even_when_it_looks_like_a_name(self):
        source = '\n'.join([
            'inline constexpr EnumerationTableItemT kSoorten[] = {',
            '    {"N.v.t.", 0},        {"RisicoVerzekering", 1}, {"AOverzekering", 3},',
            '    {"AO-verzekering", 4}, {"Lijfrente", 5}, {"IJslander", 6},',
            '};',
            'const Veld kVelden[] = {{"HDNProductcode", 1}};',
            'addField<RisicoVerzekeringItemFieldT>("RisicoVerzekering");'])
        self.assertEqual([(n, t, faults_in_list_item(t)) for n, t in list_items_in_source(source)
                          if faults_in_list_item(t)],
                         [(2, 'RisicoVerzekering', ['RisicoVerzekering (two words glued together)']),
                          (2, 'AOverzekering', ['AOverzekering (two words glued together)'])])

    def test_a_settings_file_is_read_by_its_values(self):
        self.assertEqual(list(texts_in_resource('[Host]\n; Refresh\nHost=Vernieuwen\nKnop=Refresh\n', '.ini')),
                         [(3, 'Vernieuwen'), (4, 'Refresh')])


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
