// The caption sets and message tables of the three languages, as constant data.
// Polish texts are held as a Polish Windows system shows them.
#include "configurator/frame/language_sets.h"

namespace {

const CaptionRow rows[] = {
    {u"Label1", u"Breite", u"szer AKS", u"breedte BKS"},
    {u"Label2", u"Tiefe", u"gleb IKR", u"diepte BKG"},
    {u"Label3", u"H\u00F6he Wandanschlu\u00DF", u"H2 UKW", u"H2 OKW"},
    {u"Label4", u"H\u00F6he Rinne", u"H1 UKR", u"H1 OKG"},
    {u"Label5", u"Feldbreite", u"szer pola", u"vakbreedte"},
    {u"Label6", u"Neigungswinkel", u"k\u0161t nachylenia", u"hellingshoek"},
    {u"Label7", u"Rinne", u"rynna", u"goot"},
    {u"Label8", u"Verglasung", u"zaszklenie bez SZR", u"glas zonder kier"},
    {u"Label9", u"Schneelastzone", u"obszar obc. sniegu", u"sneeuwbelastingszone"},
    {u"Label10", u"Verglasung mit SZR", u"zaszklenie z SZR", u"glas met kier"},
    {u"Label11", u"L\u00E4nge Tr\u00E4ger", u"dl nosnika", u"lengte ligger"},
    {u"Label12", u"Gel\u00E4ndeh\u00F6he \u00FCber NN", u"wysok terenu npm", u"terreinhoogte boven NAP"},
    {u"Label13", u"Scheibenh\u00F6he", u"wysok szkla", u"glashoogte"},
    {u"Label14", u"Bauherr", u"inwestor", u"opdrachtgever"},
    {u"Label15", u"Stra\u00DFe", u"ulica", u"straat"},
    {u"Label16", u"PLZ Ort", u"kod pocztowy,ulica", u"postcode plaats"},
    {u"Label17", u"Wandschiene", u"szyna sciany", u"wandaansluiting"},
    {u"Label18", u"Ankerbel. (kN)", u"podpora bocznea", u"zijdragers"},
    {u"Label19", u"Schneelast Dach", u"obc.sniegowe", u"sneeuwbelasting"},
    {u"Label20", u"Tr\u00E4gerwahl", u"wyb\u00F3r nosnika", u"liggerkeuze"},
    {u"Label21", u"St\u00FCtzweite", u"odst podpory", u"steunbreedte"},
    {u"Label22", u"Abst. Befest.-Punkte", nullptr, nullptr},
    {u"Label23", u"Anzahl Felder", u"ilosc pul", u"aantal vakken"},
    {u"Label24", u"Datum", u"Data", u"datum"},
    {u"Label25", u"Bemerkung", u"uwagi", u"opmerking"},
    {u"Label26", u"Tr\u00E4ger", u"nosnik", u"ligger"},
    {u"Label27", u"Scheibenh\u00F6he", u"wysokosc szyby", u"glashoogte"},
    {u"Label28", u"Geb\u00E4udeh\u00F6he", u"wysokosc budynku", u"gebouwhoogte"},
    {u"Label29", u"Verglasung m SZR", u"zaszklenie z SZR", u"glas met kier"},
    {u"Label30", u"Schneelastzone", u"obszar obc. sniegu", u"sneeuwbelastingszone"},
    {u"Label31", u"Verglasung o SZR", u"zaszklenie bez SZR", u"glas zonder kier"},
    {u"Label32", u"Rinne", u"rynna", u"goot"},
    {u"Label33", u"Datum", u"Data", u"datum"},
    {u"Label34", u"links Wandanschlu\u00DF rechts", u"lewy zl\u0161cze sciany prawe", u"links wandaansluiting rechts"},
    {u"Label35", u"L\u00E4nge Tr\u00E4ger innen", u"dl nosnika wewn\u0161trz", u"lengte ligger binnen"},
    {u"Label36", u"L\u00E4nge Tr\u00E4ger au\u00DFen", u"dl nosnika zewn\u0161trz", u"lengte ligger buiten"},
    {u"Label37", u"Kunde", u"klijent", u"klant"},
    {u"Label38", u"Kommission", u"komisja", u"werk"},
    {u"Label39", u"Angebot / Auftrag", u"oferta / zlecenie", u"aanbieding / opdracht"},
    {u"Label40", u"Wandschiene", u"szyna sciany", u"wandaansluiting"},
    {u"Label41", u"Tiefe gesamt", u"gleb.calkowita", u"totaaldiepte"},
    {u"Label42", u"Windzone", u"obszar wiatru", u"windzone"},
    {u"Command5", u"weiter...", u"dalej...", u"verder..."},
    {u"Frame1", u"mit Schneeanh\u00E4ufung", u"zaspa sniegowa", u"sneeuwophoping"},
    {u"Option3", u"Wintergarten an Giebelseite", u"ogr. zim. na boku sciany szczytowej", u"serre aan gevelzijde"},
    {u"Option4", u"Wintergarten unter Dachfl\u00E4chenseite", u"ogr.zim. pod stron\u0161 plaszcz. dachu", u"serre onder dakhelling"},
    {u"Rinnenzusatz", u"mit 749538", u"z 749538", u"met 749538"},
    {u"Rinnenzusatz1", u"mit 749539", u"z 749539", u"met 749539"},
    {u"Rinnenzusatz2", u"mit 800162", u"z 800162", u"met 800162"},
    {u"Rinnemit", u"Tr\u00E4geraufnahme", u"uchwycenie nosnika", u"liggerbevestiging"},
    {u"Datei", u"Datei", u"Plik", u"bestand"},
    {u"neu", u"Neu", u"nowe", u"nieuw"},
    {u"zdrucken", u"Zusammenfassung drucken", u"drukuj podsumowanie", u"samenvatting printen"},
    {u"Bestellformular", u"Bestellschein", u"zam\u00F3wienie", u"bestelformulier"},
    {u"matladen", u"Materialliste laden", u"ladowac liste material\u00F3w", u"materiaallijst openen"},
    {u"bestellscheinladen", u"Bestellschein laden", u"ladowac zam\u00F3wienie", u"bestellijst openen"},
    {u"Beschichterformular", u"Beschichterformular laden", u" \u0142adowanie formularza nak\u0142adacza powiek", u"oppervlaktebehandeling openen"},
    {u"fertigungladen", u"Fertigungsauftrag laden", u"ladowac Karta warsztatowa", u"productieformulier openen"},
    {u"beenden", u"Beenden", u"zakonczyc", u"be\u00EBindigen"},
    {u"Datensatz", u"Datensatz", u"skupisko danych", u"record"},
    {u"neu1", u"Neu", u"nowy", u"nieuw"},
    {u"speichern", u"Speichern", u"zapisac", u"opslaan"},
    {u"laden", u"Laden", u"ladowac", u"openen"},
    {u"l\u00F6schen", u"L\u00F6schen", u"wygumowac", u"wissen"},
    {u"formular", u"Formular", u"formularz", u"formulier"},
    {u"ansicht3d", u"3-D Ansicht", u"widok 3-D", u"3-d aanzicht"},
    {u"Info", u"Info", u"informacja", u"info"},
    {u"about", u"\u00DCber...", u"\u00DCber...", u"over..."},
    {u"Krag", u"Krag", u"Krag", u"Krag"},
    {u"Check1", u"Scheiben quer", u"szyby ukosnie", u"glas dwarsgeplaatst"},
    {u"mitseitstutzen", u"mit seitl. St\u00FCtzen", u"z podporami bocznymi", u"met zijdelingse steunen"},
    {u"Stahlunterkonstruktion", u"Stahlunterkonstruktion", u"podkonstrukcja zelazna", u"staalonderconstructie"},
};

const char16_t *const germanMessages[messageCount] = {
    u"Achtung! Fertigungsliste wurde ver\u00E4ndert. Speichern?", // 0
    u"Sonderartikel mit der Nummer 100000 werden nicht mitkalkuliert!", // 1
    u"Sonderartikel Stahl mit der Nummer 111111 werden nicht mitkalkuliert!", // 2
    u"Dieser Artikel ist nicht in der Datenbank enthalten!", // 3
    u"Wollen Sie das Programm beenden?", // 4
    u"\u00DCberpr\u00FCfen Sie Ihre Eingaben!", // 5
    u"Datei in ", // 6
    u" erstellt", // 7
    u"Fehler bei Dateierstellung", // 8
    u"Sie haben in der Kalkulation keine Farbstaffel gew\u00E4hlt!", // 9
    u"Dieser Text ist f\u00FCr Ihr Dokument zu lang", // 10
    u"Bitte Checkbox Feldbreite deaktivieren", // 11
    u"Sie m\u00FCssen die Gesamttiefe angeben!", // 12
    u"H1 UKR = Unterkante Stahl!", // 13
    u"Bitte Geb\u00E4udeh\u00F6he \u00FCber NN in Metern angeben", // 14
    u"ung\u00FCltiger Wert!", // 15
    u"Achtung! Seitentr\u00E4ger statisch nicht ausreichend!", // 16
    u"Bitte alle Felder ausf\u00FCllen!", // 17
    u"max. Anzahl (3) der Glasst\u00F6\u00DFe \u00FCberschritten", // 18
    u"I erforderlich mindestens", // 19
    u"Verringern Sie die Breite auf max. ", // 20
    u"Verringern Sie die Tr\u00E4gerl\u00E4nge auf max. ", // 21
    u"Wandschiene 749805 gegen 749446 tauschen?", // 22
    u"Bitte H\u00F6hendifferenz OK Wandschiene bis UK Dachrinne Haus in mm angeben", // 23
    u"Bitte H\u00F6hendifferenz OK Wandschiene bis First Haus in mm angeben", // 24
    u"Sie m\u00FCssen einen Bauherrn eingeben!", // 25
    u"L\u00E4\u00DFt sich nur mit Stahlunterkonstruktion verwirklichen!", // 26
    u"L\u00E4\u00DFt sich nicht mit gew\u00E4hlter St\u00FCtze verwirklichen!", // 27
    u"L\u00E4\u00DFt sich nicht mit 70/70/8 verwirklichen!", // 28
    u"L\u00E4\u00DFt sich nicht mit 60/60/4 St\u00FCtzen verwirklichen,70/70/5 versuchen?", // 29
    u"L\u00E4\u00DFt sich nicht mit 70/70/5 St\u00FCtzen verwirklichen,70/70/8 versuchen?", // 30
    u"Gesamttiefe ist kleiner als Tiefe IKR!", // 31
    u"Achtung! Bestellschein wurde bearbeitet, Beschichterformular und Beschichtung L\u00E4ngen stimmen nicht \u00FCberein!", // 32
    u"Daten\u00FCbergabe an Beschichterformular durchf\u00FChren?", // 33
    u"Bitte Bestellschein ggf. optimieren", // 34
    u"Aufschlag auf RAL 9016 vergeben?", // 35
    u"F\u00FCr Motor zu geringe Breite!", // 36
    u"Sie m\u00FCssen eine Anzahl eingeben!", // 37
    u"Sie m\u00FCssen eine H\u00F6he eingeben!", // 38
    u"Sie m\u00FCssen eine Breite eingeben!", // 39
    u"Daten\u00FCbergabe an Fertigungsliste durchf\u00FChren?", // 40
    u"Kova1.DXF wurde in ", // 41
    u"Achtung! Nutzungsm\u00F6glichkeiten nur gem\u00E4\u00DF Handbuch!", // 42
    u"Die Unterschreitung der Mindestst\u00FCtzenanzahl ist unzul\u00E4ssig", // 43
    u"Bitte w\u00E4hlen Sie eine Preisstaffel!", // 44
    u"Es k\u00F6nnen max. 8 Mittelst\u00FCtzen gezeichnet werden", // 45
    u"Fehlerbehandlung!", // 46
    u"Wollen Sie wirklich diesen Artikel aus der Liste entfernen?", // 47
};

const char16_t *const polishMessages[messageCount] = {
    u"Uwaga! Zmiany w liscie  warsztatowej! Zapisac?", // 0
    u"Artykuly z Nr. 100000 nie sa ujete w kalkulacji!", // 1
    u"Artykuly z Nr. 111111 nie sa ujete w kalkulacji!", // 2
    u"Tego artykulu nie ma w bazie danych!", // 3
    u"Zakonczyc program?", // 4
    u"Sprawdz dane!", // 5
    u"Dokument na ", // 6
    u" wpisany!", // 7
    u"Blad w przkazie danych!", // 8
    u"Wybierz kolor!", // 9
    u"Skroc tekst!", // 10
    u"Deaktywuj kontrolle szerokosci pola!", // 11
    u"Podaj calkowita glebokosc objektu!", // 12
    u"H1 UKR = Dolna krawedz stali!", // 13
    u"Podaj wysokosc objektu nad poziomem morza w m!", // 14
    u"neiznany wymiar!", // 15
    u"Uwaga! Nosnik boczny jest za slaby!", // 16
    u"Prosze wypelnic wszystkie pola!", // 17
    u"Max. ilosc (3) lacz szyb przekroczona!", // 18
    u"Jest potrzebne min.", // 19
    u"Zmniejsz szerokosc na max. ", // 20
    u"Zmniejsz dl. nosnika na max. ", // 21
    u"Szyne scienna 749805 zamienic na 749446?", // 22
    u"Wpisz roznice wysokosci krawedz gorna szyny sciennej do krawedzi dolnej rynny w mm!", // 23
    u"Podaj roznice wysokosci OK szyny sciennej do kalenicy domu w mm!", // 24
    u"Wpisz nazwe Wlasciciela objektu!", // 25
    u"Do wykonania tylko z podkonstrukcja stalowa!", // 26
    u"Niewykonalne z podporami Alu 60x60x4!", // 27
    u"Niewykonalne z podporami 70x70x8!", // 28
    u"Niewykonalne z podporami 60x60x4, zaproponowac 70x70x5?", // 29
    u"Niewykonalne z podporami 70x70x5, zaproponowac 70x70x8?", // 30
    u"Glebokosc calkowita jest mniejsza niz IKR!", // 31
    u"Uwaga! Zamowienie zostalo zmienione, roznica miedzy karta lakiernicza i dlugosci materialu!", // 32
    u"Przekazac dane do karty lakierniczej", // 33
    u"Zamowienie zoptymalizowac!", // 34
    u"Dodac dodatek za lakier 9016?", // 35
    u"Za mala szerokosc dla silnika!", // 36
    u"Wpisz ilosc!", // 37
    u"Wpisz wysokosc!", // 38
    u"Wpisz szerokosc!", // 39
    u"Przekazac dane do Karty Warsztatowej?", // 40
    u"Kova1.DXF na ", // 41
    u"Mozliwosc korzystania wg. instrukcji obslugi programu.", // 42
    u"Ilosc podpor jest nie wystarczajaca!", // 43
    u"Wybierz cennik!", // 44
    u"Max ilosc wpisanych podpor wewnetrznych = 8", // 45
    u"b\u0142edne dzia\u0142anie!", // 46
    u"Wollen Sie wirklich diesen Artikel aus der Liste entfernen?", // 47
};

} // namespace

std::span<const CaptionRow> captionRows() { return rows; }

std::optional<QString> captionIn(const CaptionRow &row, Language language)
{
    const char16_t *text = language == Language::German ? row.german
        : language == Language::Polish                  ? row.polish
                                                        : row.dutch;
    if (!text)
        return std::nullopt;
    return QString::fromUtf16(text);
}

QString recordTableOf(Language language)
{
    switch (language) {
    case Language::German: return QStringLiteral("Kunden");
    case Language::Polish: return QStringLiteral("klijeci");
    case Language::Dutch: return QStringLiteral("klanten");
    }
    return QString::fromUtf16(storedRecordTable);
}

QString storedWindowCaption()
{
    return QStringLiteral("Aufma\u00DF Kova 1") + QString(57, u' ') + QStringLiteral("Tervalind GmbH");
}

QStringList messagesOf(Language language)
{
    if (language == Language::Dutch)
        return {};
    const auto &table = language == Language::German ? germanMessages : polishMessages;
    QStringList out;
    for (const char16_t *text : table)
        out << QString::fromUtf16(text);
    return out;
}
