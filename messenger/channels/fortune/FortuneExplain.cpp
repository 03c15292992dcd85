#include "FortuneViews.h"

#include "FortuneIds.h"

#include <string>

namespace {

const char* const kBreak = "\r\n\r\n";
// The most the dialog's text holds.
const size_t kTextLimit = 3499;

// Element texts of each list, wood to water.
const unsigned kL0[5] = {467, 469, 468, 470, 471};
const unsigned kL1[5] = {480, 479, 482, 481, 478};
const unsigned kL2[5] = {501, 502, 503, 504, 505};
const unsigned kL4[5] = {506, 507, 508, 509, 510};

class CExplanation {
public:
    CExplanation(const Fortune_CompatResults* results, FORTUNETEXTPROC text) : m_Results(results), m_TextOf(text) {}

    // The numbered text as far as its buffer holds it.
    void Add(unsigned id)
    {
        size_t room = 99;
        if (id == IDS_FORTUNE_BULLET || id == IDS_FORTUNE_JOIN || id == IDS_FORTUNE_ADVICE_END)
            room = 9;
        AddCut(id, room);
    }
    void AddPlain(const char* text) { m_Text += text; }
    bool Any(int level) const
    {
        for (int e = 0; e < FORTUNE_ELEMENT_COUNT; ++e)
            if (m_Results->Levels[e] == level)
                return true;
        return false;
    }
    // The texts of the elements at the level, joined.
    void AddList(const unsigned* texts, int level, size_t room)
    {
        bool first = true;
        for (int e = 0; e < FORTUNE_ELEMENT_COUNT; ++e) {
            if (m_Results->Levels[e] != level)
                continue;
            if (!first)
                Add(IDS_FORTUNE_JOIN);
            AddCut(texts[e], room);
            first = false;
        }
    }
    std::string Take()
    {
        size_t length = 0;
        while (length < m_Text.size()) {
            const size_t step = IsDBCSLeadByte(static_cast<BYTE>(m_Text[length])) && length + 1 < m_Text.size() ? 2 : 1;
            if (length + step > kTextLimit)
                break;
            length += step;
        }
        m_Text.resize(length);
        return m_Text;
    }

private:
    void AddCut(unsigned id, size_t room)
    {
        const char* text = m_TextOf(id);
        // A double-byte character is kept whole or left out.
        size_t length = 0;
        while (text && text[length]) {
            const size_t step = IsDBCSLeadByte(static_cast<BYTE>(text[length])) && text[length + 1] ? 2 : 1;
            if (length + step > room)
                break;
            length += step;
        }
        m_Text.append(text ? text : "", length);
    }

    const Fortune_CompatResults* m_Results;
    FORTUNETEXTPROC m_TextOf;
    std::string m_Text;
};

enum { kLacking = 0, kExcess = 2 };

}  // namespace

std::string Fortune_ExplanationText(const Fortune_CompatResults* results, int couple, FORTUNETEXTPROC text)
{
    CExplanation x(results, text);
    const int grade = Fortune_GradeOfScore(results->Score[2]);
    const unsigned gradeText = IDS_FORTUNE_GRADE_WORST - static_cast<unsigned>(grade < 0 ? 0 : grade);
    x.Add(IDS_FORTUNE_BULLET);
    if (couple) {
        for (unsigned heading : {IDS_FORTUNE_COUPLE_LOVE, IDS_FORTUNE_COUPLE_WED, IDS_FORTUNE_COUPLE_HOME}) {
            x.Add(heading);
            x.Add(gradeText);
            x.AddPlain(kBreak);
            x.Add(IDS_FORTUNE_BULLET);
        }
        x.Add(IDS_FORTUNE_ELEMENTS);
        x.AddPlain(kBreak);
        if (x.Any(kLacking)) {
            x.Add(IDS_FORTUNE_LACK);
            x.AddList(kL0, kLacking, 19);
            x.Add(IDS_FORTUNE_LACK_END);
        }
        if (x.Any(kExcess)) {
            x.Add(IDS_FORTUNE_EXCESS);
            x.AddList(kL0, kExcess, 19);
            x.Add(IDS_FORTUNE_EXCESS_END);
        }
        x.AddPlain(kBreak);
        x.Add(IDS_FORTUNE_BULLET);
    }
    x.Add(IDS_FORTUNE_NATURE);
    x.AddPlain(kBreak);
    if (x.Any(kLacking)) {
        x.Add(IDS_FORTUNE_NATURE_LACK);
        x.AddList(kL1, kLacking, 19);
        x.Add(IDS_FORTUNE_NATURE_LEND);
    }
    if (x.Any(kExcess)) {
        x.Add(IDS_FORTUNE_NATURE_MORE);
        x.AddList(kL1, kExcess, 19);
        x.Add(IDS_FORTUNE_NATURE_MEND);
    }
    x.AddPlain(kBreak);
    x.Add(IDS_FORTUNE_BULLET);
    x.Add(IDS_FORTUNE_HEALTH);
    x.AddPlain(kBreak);
    if (x.Any(kLacking)) {
        x.Add(IDS_FORTUNE_LACK);
        x.AddList(kL2, kLacking, 19);
        x.Add(IDS_FORTUNE_HEALTH_LEND);
        x.AddPlain(kBreak);
    }
    if (x.Any(kExcess)) {
        x.Add(IDS_FORTUNE_HEALTH_MORE);
        x.AddList(kL2, kExcess, 19);
    }
    if (couple) {
        x.AddPlain(kBreak);
        x.Add(IDS_FORTUNE_BULLET);
        x.Add(IDS_FORTUNE_ADVICE);
        x.AddPlain(kBreak);
        if (x.Any(kLacking)) {
            x.Add(IDS_FORTUNE_ADVICE_LACK);
            x.AddPlain(kBreak);
            x.AddList(kL4, kLacking, 249);
            x.Add(IDS_FORTUNE_ADVICE_END);
            x.AddPlain(kBreak);
        }
        if (x.Any(kExcess)) {
            x.Add(IDS_FORTUNE_ADVICE_MORE);
            x.AddPlain(kBreak);
            x.AddList(kL4, kExcess, 249);
            x.Add(IDS_FORTUNE_ADVICE_END);
        }
    }
    return x.Take();
}
