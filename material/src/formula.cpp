// SPDX-License-Identifier: MIT
#include "velmarin/material/formula.h"

#include "code_points.h"
#include "velmarin/material/shown_table.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace velmarin::material {

namespace {

// The elements' names in Japanese as the Chemical Society of Japan writes
// them (kanji where the name is one, katakana otherwise), for the hints.
// clang-format off
constexpr std::array<std::string_view, 118> kJapaneseNames{
    "水素", "ヘリウム", "リチウム", "ベリリウム", "ホウ素", "炭素", "窒素", "酸素", "フッ素", "ネオン",
    "ナトリウム", "マグネシウム", "アルミニウム", "ケイ素", "リン", "硫黄", "塩素", "アルゴン",
    "カリウム", "カルシウム", "スカンジウム", "チタン", "バナジウム", "クロム", "マンガン", "鉄",
    "コバルト", "ニッケル", "銅", "亜鉛", "ガリウム", "ゲルマニウム", "ヒ素", "セレン", "臭素",
    "クリプトン", "ルビジウム", "ストロンチウム", "イットリウム", "ジルコニウム", "ニオブ",
    "モリブデン", "テクネチウム", "ルテニウム", "ロジウム", "パラジウム", "銀", "カドミウム",
    "インジウム", "スズ", "アンチモン", "テルル", "ヨウ素", "キセノン", "セシウム", "バリウム",
    "ランタン", "セリウム", "プラセオジム", "ネオジム", "プロメチウム", "サマリウム", "ユウロピウム",
    "ガドリニウム", "テルビウム", "ジスプロシウム", "ホルミウム", "エルビウム", "ツリウム",
    "イッテルビウム", "ルテチウム", "ハフニウム", "タンタル", "タングステン", "レニウム", "オスミウム",
    "イリジウム", "白金", "金", "水銀", "タリウム", "鉛", "ビスマス", "ポロニウム", "アスタチン",
    "ラドン", "フランシウム", "ラジウム", "アクチニウム", "トリウム", "プロトアクチニウム", "ウラン",
    "ネプツニウム", "プルトニウム", "アメリシウム", "キュリウム", "バークリウム", "カリホルニウム",
    "アインスタイニウム", "フェルミウム", "メンデレビウム", "ノーベリウム", "ローレンシウム",
    "ラザホージウム", "ドブニウム", "シーボーギウム", "ボーリウム", "ハッシウム", "マイトネリウム",
    "ダームスタチウム", "レントゲニウム", "コペルニシウム", "ニホニウム", "フレロビウム",
    "モスコビウム", "リバモリウム", "テネシン", "オガネソン"};
// clang-format on

bool isUpper(char32_t c)
{
    return c >= U'A' && c <= U'Z';
}
bool isLower(char32_t c)
{
    return c >= U'a' && c <= U'z';
}
bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t';
}
bool isHydrateDot(char32_t c)
{
    return c == U'*' || c == 0xB7 || c == 0x30FB || c == 0xFF65 || c == 0x2022 || c == 0x22C5;
}
bool isOpen(char32_t c)
{
    return c == U'(' || c == U'[' || c == U'{';
}
bool isClose(char32_t c)
{
    return c == U')' || c == U']' || c == U'}';
}
char32_t closerOf(char32_t open)
{
    return open == U'(' ? U')' : open == U'[' ? U']' : U'}';
}
// Signs and superscripts a charge is written with: "SO4^2-", "Fe3+", "SO₄²⁻".
bool isChargeMark(char32_t c)
{
    return c == U'^' || c == U'+' || c == U'-' || c == 0x2212 || c == 0xB2 || c == 0xB3 ||
           c == 0xB9 || (c >= 0x2070 && c <= 0x207F);
}

// Full-width forms as the ASCII ones a Japanese keyboard gives them for.
char32_t folded(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        return c - 0xFF01 + 0x21;
    if (c == 0x3000)
        return U' ';
    return c;
}

std::u32string codePoints(std::string_view utf8)
{
    std::u32string out = detail::codePointsOf(utf8);
    for (char32_t &c : out)
        c = folded(c);
    return out;
}

using detail::utf8Of;

std::string quoted(std::u32string_view text)
{
    return "「" + utf8Of(text) + "」";
}

std::string named(const Element &element)
{
    return std::string(element.symbol) + " (" + std::string(japaneseElementName(element.z)) + ")";
}

struct Failure {
    InputError error;
};

[[noreturn]] void fail(std::size_t position, std::string message)
{
    throw Failure{{position, std::move(message)}};
}

void add(std::vector<ElementAmount> &into, const Element *element, double amount)
{
    for (ElementAmount &seen : into)
        if (seen.element == element) {
            seen.amount += amount;
            return;
        }
    into.push_back({element, amount});
}

class Parser {
public:
    explicit Parser(std::u32string text) : m_s(std::move(text)) {}

    std::vector<ElementAmount> formula()
    {
        std::vector<ElementAmount> atoms;
        skipSpaces();
        if (m_i == m_s.size())
            fail(0, "化学式が空です。");
        bool first = true;
        for (;;) {
            part(atoms, first);
            first = false;
            skipSpaces();
            if (m_i == m_s.size())
                return atoms;
            if (isHydrateDot(m_s[m_i])) {
                ++m_i;
                continue;
            }
            if (isClose(m_s[m_i]))
                fail(m_i, quoted(m_s.substr(m_i, 1)) + "に対応する開き括弧がありません。");
            unexpected();
        }
    }

private:
    // One part between hydrate dots, with its count before it: "2H2O".
    void part(std::vector<ElementAmount> &atoms, bool first)
    {
        const std::size_t dot = m_i == 0 ? 0 : m_i - 1;
        skipSpaces();
        double coefficient = 1;
        if (m_i < m_s.size() && isDigit(m_s[m_i])) {
            if (first)
                fail(m_i, "化学式が数で始まっています。数は元素記号か括弧の後に書きます"
                          "（水和物の数は「·」の後）。");
            coefficient = number();
            skipSpaces();
        }
        std::vector<ElementAmount> inner;
        sequence(inner);
        if (inner.empty()) {
            if (first && m_i < m_s.size() && isHydrateDot(m_s[m_i]))
                fail(m_i, quoted(m_s.substr(m_i, 1)) + "の前に化学式がありません。");
            if (m_i == m_s.size() || isHydrateDot(m_s[m_i]))
                fail(dot, quoted(m_s.substr(dot, 1)) + "の後に化学式がありません。");
            unexpected();
        }
        for (const ElementAmount &a : inner)
            add(atoms, a.element, a.amount * coefficient);
    }

    // Units up to the end, a hydrate dot or a closing bracket.
    void sequence(std::vector<ElementAmount> &atoms)
    {
        for (;;) {
            skipSpaces();
            if (m_i == m_s.size())
                return;
            const char32_t c = m_s[m_i];
            if (isHydrateDot(c) || isClose(c))
                return;
            if (isUpper(c)) {
                const std::size_t start = m_i;
                const Element &element = symbol();
                const double n = count();
                if (element.atomicWeight <= 0)
                    fail(start,
                         named(element) + " には標準原子量がないので、重量比を計算できません。");
                add(atoms, &element, n);
            } else if (isOpen(c)) {
                const std::size_t open = m_i++;
                std::vector<ElementAmount> inner;
                sequence(inner);
                if (m_i == m_s.size() || isHydrateDot(m_s[m_i]))
                    fail(open, quoted(m_s.substr(open, 1)) + "が閉じていません。");
                if (m_s[m_i] != closerOf(c))
                    fail(m_i, quoted(m_s.substr(open, 1)) + "（" + std::to_string(open + 1) +
                                  " 文字目）を" + quoted(m_s.substr(m_i, 1)) + "で閉じています。");
                if (inner.empty())
                    fail(open, "括弧の中が空です。");
                ++m_i;
                repeatCount();
                const double n = count();
                for (const ElementAmount &a : inner)
                    add(atoms, a.element, a.amount * n);
            } else if (isLower(c)) {
                lowerCaseSymbol();
            } else {
                return;
            }
        }
    }

    const Element &symbol()
    {
        const std::size_t start = m_i++;
        while (m_i < m_s.size() && isLower(m_s[m_i]))
            ++m_i;
        const std::u32string_view text = std::u32string_view(m_s).substr(start, m_i - start);
        if (const Element *element = elementBySymbol(utf8Of(text)))
            return *element;
        std::string message = quoted(text) + "という元素記号はありません。";
        // "NAI" for NaI: a capital typed for the second letter of the symbol before.
        if (text.size() == 1 && start > 0 && isUpper(m_s[start - 1])) {
            std::string two = utf8Of(m_s.substr(start - 1, 1));
            two.push_back(char(text[0] - U'A' + U'a'));
            if (const Element *element = elementBySymbol(two))
                message += named(*element) + " のことですか。";
        }
        // "Nacl", "Cao": the second symbol typed without its capital.
        for (std::size_t cut = 1; cut <= 2 && cut < text.size(); ++cut) {
            std::string first = utf8Of(text.substr(0, cut)), second = utf8Of(text.substr(cut));
            second[0] = char(second[0] - 'a' + 'A');
            const Element *a = elementBySymbol(first), *b = elementBySymbol(second);
            if (a && b) {
                message += first + second + " (" + std::string(japaneseElementName(a->z)) + "と" +
                           std::string(japaneseElementName(b->z)) + ") のことですか。";
                break;
            }
        }
        fail(start, message);
    }

    // "co": a symbol starts with a capital.
    [[noreturn]] void lowerCaseSymbol()
    {
        const std::size_t start = m_i;
        if (afterUnit(start) && !(start + 1 < m_s.size() && isLower(m_s[start + 1])) &&
            std::u32string_view(U"nxmy").find(m_s[start]) != std::u32string_view::npos)
            repeatCount();
        std::size_t end = start;
        while (end < m_s.size() && isLower(m_s[end]))
            ++end;
        const std::u32string_view text = std::u32string_view(m_s).substr(start, end - start);
        std::string message =
            quoted(text) + "という元素記号はありません。元素記号は大文字で始まります。";
        std::string capital = utf8Of(text);
        capital[0] = char(capital[0] - 'a' + 'A');
        std::vector<std::string> guesses;
        if (const Element *element = elementBySymbol(capital))
            guesses.push_back(named(*element));
        if (text.size() == 2) {
            std::string first(1, capital[0]), second(1, char(capital[1] - 'a' + 'A'));
            const Element *a = elementBySymbol(first), *b = elementBySymbol(second);
            if (a && b)
                guesses.push_back(first + second + " (" + std::string(japaneseElementName(a->z)) +
                                  "と" + std::string(japaneseElementName(b->z)) + ")");
        }
        if (!guesses.empty()) {
            message += guesses[0];
            if (guesses.size() > 1)
                message += " か " + guesses[1];
            message += " のことですか。";
        }
        fail(start, message);
    }

    bool afterUnit(std::size_t i) const
    {
        return i > 0 && (isClose(m_s[i - 1]) || isDigit(m_s[i - 1]) || isLower(m_s[i - 1]) ||
                         isUpper(m_s[i - 1]));
    }

    // "(C2H4)n": a polymer's degree is no count the fractions can use.
    void repeatCount()
    {
        if (m_i < m_s.size() &&
            std::u32string_view(U"nxmy").find(m_s[m_i]) != std::u32string::npos &&
            !(m_i + 1 < m_s.size() && isLower(m_s[m_i + 1])))
            fail(m_i, "繰り返しの数" + quoted(m_s.substr(m_i, 1)) +
                          "は書けません。重量比は繰り返し単位と同じなので、"
                          "単位だけを書いてください（(C2H4)n なら C2H4）。");
    }

    // The count after a symbol or a group; 1 when there is none.
    double count()
    {
        if (m_i < m_s.size() && (m_s[m_i] == U'-' || m_s[m_i] == 0x2212) && m_i + 1 < m_s.size() &&
            isDigit(m_s[m_i + 1])) {
            const std::size_t start = m_i++;
            number();
            fail(start,
                 "個数 " + utf8Of(m_s.substr(start, m_i - start)) + " は正の数ではありません。");
        }
        if (m_i < m_s.size() && isDigit(m_s[m_i]))
            return number();
        return 1;
    }

    // Digits with at most one decimal point; never zero.
    double number()
    {
        const std::size_t start = m_i;
        while (m_i < m_s.size() && isDigit(m_s[m_i]))
            ++m_i;
        if (m_i < m_s.size() && m_s[m_i] == U'.') {
            ++m_i;
            if (m_i == m_s.size() || !isDigit(m_s[m_i]))
                fail(m_i - 1, "数" + quoted(m_s.substr(start, m_i - start)) +
                                  "の小数点の後に数字がありません。");
            while (m_i < m_s.size() && isDigit(m_s[m_i]))
                ++m_i;
        }
        std::string digits = utf8Of(m_s.substr(start, m_i - start));
        const double value = std::strtod(digits.c_str(), nullptr);
        if (!(value > 0))
            fail(start, "個数 " + digits + " は正の数ではありません。");
        if (!std::isfinite(value))
            fail(start, "個数 " + digits + " は大きすぎます。");
        return value;
    }

    [[noreturn]] void unexpected()
    {
        const char32_t c = m_s[m_i];
        if (isChargeMark(c)) {
            std::size_t end = m_i;
            while (end < m_s.size() && (isChargeMark(m_s[end]) || isDigit(m_s[end])))
                ++end;
            fail(m_i, "電荷" + quoted(m_s.substr(m_i, end - m_i)) +
                          "は書けません。電荷のない化学式にしてください。");
        }
        if (isDigit(c))
            fail(m_i, "数" + quoted(m_s.substr(m_i, 1)) + "の前に元素記号か括弧がありません。");
        fail(m_i, quoted(m_s.substr(m_i, 1)) + "は化学式に使えない文字です。");
    }

    void skipSpaces()
    {
        while (m_i < m_s.size() && isSpace(m_s[m_i]))
            ++m_i;
    }

    std::u32string m_s;
    std::size_t m_i = 0;
};

std::string trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
}

} // namespace

std::string_view japaneseElementName(int z)
{
    return z >= 1 && z <= int(kJapaneseNames.size()) ? kJapaneseNames[std::size_t(z - 1)]
                                                     : std::string_view();
}

std::variant<Formula, InputError> parseFormula(std::string_view utf8)
{
    Formula formula;
    try {
        formula.atoms = Parser(codePoints(utf8)).formula();
    } catch (const Failure &failure) {
        return failure.error;
    }
    formula.text = trimmed(utf8);
    for (const ElementAmount &a : formula.atoms)
        formula.molarMass += a.amount * a.element->atomicWeight;
    return formula;
}

std::vector<ElementAmount> massFractions(const Formula &formula)
{
    std::vector<ElementAmount> out;
    for (const ElementAmount &a : formula.atoms)
        out.push_back({a.element, a.amount * a.element->atomicWeight / formula.molarMass});
    return out;
}

std::vector<PrintedNumber> largestRemainder(std::span<const double> shares, int decimals)
{
    long double sum = 0;
    for (const double s : shares)
        sum += s;
    std::int64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    std::vector<std::int64_t> units(shares.size());
    std::vector<long double> remainders(shares.size());
    std::int64_t given = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const long double scaled = (long double)shares[i] / sum * scale;
        // A share that is exactly k units must not lose one to rounding error.
        units[i] = std::int64_t(std::floor(scaled + 1e-9L));
        remainders[i] = scaled - units[i];
        given += units[i];
    }
    for (std::int64_t missing = scale - given; missing > 0 && !shares.empty(); --missing) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < shares.size(); ++i)
            if (remainders[i] > remainders[best])
                best = i;
        ++units[best];
        remainders[best] = -1;
    }
    std::vector<PrintedNumber> out;
    for (const std::int64_t u : units) {
        std::string fraction = std::to_string(u % scale);
        fraction.insert(0, std::size_t(decimals) - fraction.size(), '0');
        std::string text = std::to_string(u / scale);
        if (decimals > 0)
            text += "." + fraction;
        out.push_back({text, double(u) / double(scale)});
    }
    return out;
}

std::string asciiFormula(std::string_view typed)
{
    std::u32string text = codePoints(typed);
    for (char32_t &c : text) {
        if (isHydrateDot(c))
            c = U'*';
        else if (c >= 0x2080 && c <= 0x2089)
            c = U'0' + (c - 0x2080);
    }
    return utf8Of(text);
}

Composition compositionOf(const Formula &formula)
{
    const std::vector<ElementAmount> fractions = massFractions(formula);
    std::vector<double> shares;
    for (const ElementAmount &f : fractions)
        shares.push_back(f.amount);
    const std::vector<PrintedNumber> printed = largestRemainder(shares);
    Composition c;
    c.nameLines.push_back(formula.text);
    // The name column holds Japanese lines first and the English name after
    // them; a formula with a middle dot or full-width letters would otherwise
    // have no English name, and the exports none to give it.
    if (const std::string ascii = asciiFormula(formula.text); ascii != formula.text)
        c.nameLines.push_back(ascii);
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        c.components.push_back(
            {std::string(fractions[i].element->symbol), fractions[i].element->z, printed[i], 0});
        c.fractionSum += printed[i].value;
    }
    deriveQuantities(c);
    return c;
}

} // namespace velmarin::material
