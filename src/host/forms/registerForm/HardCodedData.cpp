/*
 * Holds the registration form's choices as plain texts and cuts them into pairs on request. The
 * country, culture and month texts are written out, while the years and days are generated by
 * numbered() in the same "code,label" format, so entries() can read them all alike. The four
 * person tables are parallel: one index picks a name, surname, nickname and e-mail address that
 * belong together. RegisterForm relies on that, and on the order of the country entries.
 */
#include "host/forms/registerForm/HardCodedData.h"

namespace forms::registerForm {

namespace {

// Lists the numbers from one bound to the other, both included, with each number serving as code
// and label. numbered(1, 31, 2) begins "01,01||02,02" and ends with "31,31"; if from is greater
// than to, the result is empty.
std::string numbered(int from, int to, int width) {
    std::string list;
    for (int value = from; value <= to; ++value) {
        std::string code = std::to_string(value);
        // Pads with leading zeros up to the width: 7 at width 2 has one digit, so 2 - 1 = 1 zero
        // is inserted. The minimum keeps the unsigned subtraction from wrapping when a number is
        // longer than the width; 100 at width 2 gives 2 - 2 = 0 zeros and stays whole.
        code.insert(0, static_cast<std::size_t>(width) - std::min<std::size_t>(code.size(), width), '0');
        // The separator goes before an entry unless it is the first, so the list has no trailing
        // "||", which entries() would read as one more, empty entry.
        list += (list.empty() ? "" : "||") + code + "," + code;
    }
    return list;
}

} // namespace

// Slovenia stands at the front and again as the last entry but one. RegisterForm preselects the
// entry at length() - 2, which is this second one, so adding or removing entries after it changes
// the default country. The literal pieces are joined without anything between them and may break
// inside a word or a separator; an edit must keep "||" complete across the seams.
const std::string HardCodedData::countriesList =
    "SI,Slovenia||AD,Andorra||AE,United Arab Emirates||AF,Afghanistan||AG,Antigua and Barbuda||AI,Ang"
    "uilla||AL,Albania||AM,Armenia||AN,Netherlands Antilles||AO,Angola||AQ,Antarctica||AR,Argentina||"
    "AS,American Samoa||AT,Austria||AU,Australia||AW,Aruba||AX,Aland Islands||AZ,Azerbaijan||BA,Bosni"
    "a and Herzegovina||BB,Barbados||BD,Bangladesh||BE,Belgium||BF,Burkina Faso||BG,Bulgaria||BH,Bahr"
    "ain||BI,Burundi||BJ,Benin||BL,Saint Barthelemy||BM,Bermuda||BN,Brunei Darussalam||BO,Bolivia||BR"
    ",Brazil||BS,Bahamas||BT,Bhutan||BV,Bouvet Island||BW,Botswana||BY,Belarus||BZ,Belize||CA,Canada|"
    "|CC,Cocos (Keeling) Islands||CD,Congo, The Democratic Republic of the||CF,Central African Republ"
    "ic||CG,Congo||CH,Switzerland||CI,Cote D'Ivoire||CK,Cook Islands||CL,Chile||CM,Cameroon||CN,China"
    "||CO,Colombia||CR,Costa Rica||CU,Cuba||CV,Cape Verde||CX,Christmas Island||CY,Cyprus||CZ,Czech R"
    "epublic||DE,Germany||DJ,Djibouti||DK,Denmark||DM,Dominica||DO,Dominican Republic||DZ,Algeria||EC"
    ",Ecuador||EE,Estonia||EG,Egypt||EH,Western Sahara||ER,Eritrea||ES,Spain||ET,Ethiopia||FI,Finland"
    "||FJ,Fiji||FK,Falkland Islands (Malvinas)||FM,Micronesia, Federated States of||FO,Faroe Islands|"
    "|FR,France||GA,Gabon||GB,United Kingdom||GD,Grenada||GE,Georgia||GF,French Guiana||GG,Guernsey||"
    "GH,Ghana||GI,Gibraltar||GL,Greenland||GM,Gambia||GN,Guinea||GP,Guadeloupe||GQ,Equatorial Guinea|"
    "|GR,Greece||GS,South Georgia and the South Sandwich Islands||GT,Guatemala||GU,Guam||GW,Guinea-Bi"
    "ssau||GY,Guyana||HK,Hong Kong||HM,Heard Island and McDonald Islands||HN,Honduras||HR,Croatia||HT"
    ",Haiti||HU,Hungary||ID,Indonesia||IE,Ireland||IL,Israel||IM,Isle of Man||IN,India||IO,British In"
    "dian Ocean Territory||IQ,Iraq||IR,Iran, Islamic Republic of||IS,Iceland||IT,Italy||JE,Jersey||JM"
    ",Jamaica||JO,Jordan||JP,Japan||KE,Kenya||KG,Kyrgyzstan||KH,Cambodia||KI,Kiribati||KM,Comoros||KN"
    ",Saint Kitts and Nevis||KP,Korea, Democratic People's Republic of||KR,Korea, Republic of||KW,Kuw"
    "ait||KY,Cayman Islands||KZ,Kazakhstan||LA,Lao People's Democratic Republic||LB,Lebanon||LC,Saint"
    " Lucia||LI,Liechtenstein||LK,Sri Lanka||LR,Liberia||LS,Lesotho||LT,Lithuania||LU,Luxembourg||LV,"
    "Latvia||LY,Libyan Arab Jamahiriya||MA,Morocco||MC,Monaco||MD,Moldova, Republic of||ME,Montenegro"
    "||MF,Saint Martin||MG,Madagascar||MH,Marshall Islands||MK,Macedonia, The Former Yugoslav Republic "
    "of||ML,Mali||MM,Myanmar||MN,Mon"
    "golia||MO,Macao||MP,Northern Mariana Islands||MQ,Martinique||MR,Mauritania||MS,Montserrat||MT,Ma"
    "lta||MU,Mauritius||MV,Maldives||MW,Malawi||MX,Mexico||MY,Malaysia||MZ,Mozambique||NA,Namibia||NC"
    ",New Caledonia||NE,Niger||NF,Norfolk Island||NG,Nigeria||NI,Nicaragua||NL,Netherlands||NO,Norway"
    "||NP,Nepal||NR,Nauru||NU,Niue||NZ,New Zealand||OM,Oman||PA,Panama||PE,Peru||PF,French Polynesia|"
    "|PG,Papua New Guinea||PH,Philippines||PK,Pakistan||PL,Poland||PM,Saint Pierre and Miquelon||PN,P"
    "itcairn||PR,Puerto Rico||PS,Palestinian Territory, Occupied||PT,Portugal||PW,Palau||PY,Paraguay|"
    "|QA,Qatar||RE,Reunion||RO,Romania||RS,Serbia||RU,Russian Federation||RW,Rwanda||SA,Saudi Arabia|"
    "|SB,Solomon Islands||SC,Seychelles||SD,Sudan||SE,Sweden||SG,Singapore||SH,Saint Helena||SI,Slove"
    "nia||SJ,Svalbard and Jan Mayen";

// Slovenian is listed at the front and again in its place further down. Both entries carry the
// code "sl", so either choice gives the same value. Labels here may hold brackets and spaces, but
// a "||" inside a label would split the entry.
const std::string HardCodedData::cultureList =
    "sl,Slovenian||af,Afrikaans||sq,Albanian||ar-SA,Arabic (Saudi Arabia)||ar-IQ,Arabic (Iraq)||ar-EG"
    ",Arabic (Egypt)||ar-LY,Arabic (Libya)||ar-DZ,Arabic (Algeria)||ar-MA,Arabic (Morocco)||ar-TN,Ara"
    "bic (Tunisia)||ar-OM,Arabic (Oman)||ar-YE,Arabic (Yemen)||ar-SY,Arabic (Syria)||ar-JO,Arabic (Jo"
    "rdan)||ar-LB,Arabic (Lebanon)||ar-KW,Arabic (Kuwait)||ar-AE,Arabic (U.A.E.)||ar-BH,Arabic (Bahra"
    "in)||ar-QA,Arabic (Qatar)||eu,Basque||bg,Bulgarian||be,Belarusian||ca,Catalan||zh-TW,Chinese (Ta"
    "iwan)||zh-CN,Chinese (PRC)||zh-HK,Chinese (Hong Kong SAR)||zh-SG,Chinese (Singapore)||hr,Croatia"
    "n||cs,Czech||da,Danish||nl,Dutch (Standard)||nl-BE,Dutch (Belgium)||en,English||en-US,English (U"
    "nited States)||en-GB,English (United Kingdom)||en-AU,English (Australia)||en-CA,English (Canada)"
    "||en-NZ,English (New Zealand)||en-IE,English (Ireland)||en-ZA,English (South Africa)||en-JM,Engl"
    "ish (Jamaica)||en-CB,English (Caribbean)||en-BZ,English (Belize)||en-TT,English (Trinidad)||et,E"
    "stonian||fo,Faeroese||fa,Farsi||fi,Finnish||fr-FR,French (France)||fr-BE,French (Belgium)||fr-CA"
    ",French (Canada)||fr-CH,French (Switzerland)||fr-LU,French (Luxembourg)||gd,Gaelic (Scotland)||g"
    "a,Irish||de,German (Standard)||de-CH,German (Switzerland)||de-AT,German (Austria)||de-LU,German "
    "(Luxembourg)||de-LI,German (Liechtenstein)||el,Greek||he,Hebrew||hi,Hindi||hu,Hungarian||is,Icel"
    "andic||id,Indonesian||it,Italian (Standard)||it-CH,Italian (Switzerland)||ja,Japanese||ko,Korean"
    "||ko-KR,Korean (Johab)||lv,Latvian||lt,Lithuanian||mk,Macedonian (FYROM)||ms,Malaysian||mt,Malte"
    "se||nb-NO,Norwegian (Bokmal)||nn-NO,Norwegian (Nynorsk)||pl,Polish||pt-BR,Portuguese (Brazil)||p"
    "t,Portuguese (Portugal)||rm,Rhaeto-Romanic||ro,Romanian||ro-MO,Romanian (Republic of Moldova)||r"
    "u,Russian||ru-MO,Russian (Republic of Moldova)||sz,Sami (Lappish)||sr-SP-Cyrl,Serbian (Cyrillic)"
    "||sr-SP-Latn,Serbian (Latin)||sk,Slovak||sl,Slovenian||sb,Sorbian||es,Spanish (Spain)||es-MX,Spa"
    "nish (Mexico)||es-GT,Spanish (Guatemala)||es-CR,Spanish (Costa Rica)||es-PA,Spanish (Panama)||es"
    "-DO,Spanish (Dominican Republic)||es-VE,Spanish (Venezuela)||es-CO,Spanish (Colombia)||es-PE,Spa"
    "nish (Peru)||es-AR,Spanish (Argentina)||es-EC,Spanish (Ecuador)||es-CL,Spanish (Chile)||es-UY,Sp"
    "anish (Uruguay)||es-PY,Spanish (Paraguay)||es-BO,Spanish (Bolivia)||es-SV,Spanish (El Salvador)|"
    "|es-HN,Spanish (Honduras)||es-NI,Spanish (Nicaragua)||es-PR,Spanish (Puerto Rico)||sx,Sutu||sv,S"
    "wedish||sv-FI,Swedish (Finland)||th,Thai||ts,Tsonga||tn,Tswana||tr,Turkish||uk,Ukrainian||ur,Urd"
    "u||ve,Venda||vi,Vietnamese||xh,Xhosa||ji,Yiddish||zu,Zulu||fr,French (Standard)";

// Gives 112 entries, 1900 to 2011 inclusive. This is computed during static initialisation, whose
// order between source files is not fixed, so another file's static initialiser must not read it.
const std::string HardCodedData::yearList = numbered(1900, 2011, 4);
// The codes have two digits like those of dayList, so that a chosen date is joined with even
// parts, as in "2000-03-05".
const std::string HardCodedData::monthList =
    "01,January||02,February||03,March||04,April||05,May||06,June||07,July||08,August||09,September||"
    "10,October||11,November||12,December";
// Offers 31 days whatever month is chosen; the lists do not depend on each other.
const std::string HardCodedData::dayList = numbered(1, 31, 2);

// Test persons for the auto-fill button; their addresses are at a domain reserved for examples.
const std::vector<std::string> HardCodedData::randomNames = {
    "Ana",   "Marko", "Petra", "Luka", "Maja", "Tomaz", "Nina", "Janez", "Eva",  "Rok",  "Sara",
    "Matej", "Lara",  "Ziga",  "Tina", "Bor",  "Zala",  "Jure", "Klara", "Nejc", "Vesna"};
// Must stay as long as randomNames and in the same order: autoFill() draws its index from the size
// of randomNames and uses it here without a bounds check.
const std::vector<std::string> HardCodedData::randomSurnames = {
    "Novak", "Horvat", "Kranjc", "Zupan", "Potocnik", "Kovac",  "Mlakar", "Krajnc", "Vidmar", "Golob", "Turk",
    "Bozic", "Kos",    "Vidic",  "Kolar", "Zagar",    "Hribar", "Petek",  "Furlan", "Rozman", "Medved"};
// Built from the first three letters of the name and of the surname, then 10 plus the index: index
// 0 gives "ana", "nov" and 10, so "ananov10".
const std::vector<std::string> HardCodedData::randomNicknames = {
    "ananov10", "marhor11", "petkra12", "lukzup13", "majpot14", "tomkov15", "ninmla16",
    "jankra17", "evavid18", "rokgol19", "sartur20", "matboz21", "larkos22", "zigvid23",
    "tinkol24", "borzag25", "zalhri26", "jurpet27", "klafur28", "nejroz29", "vesmed30"};
// The part before the @ is the nickname at the same index, so a change there needs one here too.
const std::vector<std::string> HardCodedData::randomEmails = {
    "ananov10@example.com", "marhor11@example.com", "petkra12@example.com", "lukzup13@example.com",
    "majpot14@example.com", "tomkov15@example.com", "ninmla16@example.com", "jankra17@example.com",
    "evavid18@example.com", "rokgol19@example.com", "sartur20@example.com", "matboz21@example.com",
    "larkos22@example.com", "zigvid23@example.com", "tinkol24@example.com", "borzag25@example.com",
    "zalhri26@example.com", "jurpet27@example.com", "klafur28@example.com", "nejroz29@example.com",
    "vesmed30@example.com"};

// Walks the text from separator to separator and keeps the order and any duplicates, which callers
// that select by position depend on.
std::vector<std::pair<std::string, std::string>> HardCodedData::entries(const std::string& list) {
    std::vector<std::pair<std::string, std::string>> result;
    std::size_t begin = 0;
    // The bound includes the size itself, so that an empty text yields one pair of empty texts,
    // and a text ending in "||" yields an empty last pair. The loop is left through the break
    // after the last entry.
    while (begin <= list.size()) {
        auto end = list.find("||", begin);
        // Without a further separator the entry runs to the end of the text; otherwise its length
        // is the distance to the separator.
        const std::string entry =
            list.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        const auto comma = entry.find(',');
        // Cutting at the first comma keeps later ones in the label: "CD,Congo, The Democratic
        // Republic of the" becomes "CD" and "Congo, The Democratic Republic of the". An entry
        // without a comma becomes a code with an empty label.
        result.emplace_back(entry.substr(0, comma),
                            comma == std::string::npos ? "" : entry.substr(comma + 1));
        if (end == std::string::npos) {
            break;
        }
        // Steps over both characters of the separator: in "01,01||02,02" it is found at 5, and the
        // next entry begins at 7.
        begin = end + 2;
    }
    return result;
}

} // namespace forms::registerForm
