#include "core/stringholder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// Locale-aware order of the case-folded texts; texts that collate alike but differ are
// ordered by code point, so that only texts equal letter case aside compare equal.
int compareFolded(const QString& a, const QString& b)
{
    const QString fa = a.toCaseFolded();
    const QString fb = b.toCaseFolded();
    if (fa == fb)
        return 0;
    const int c = QString::localeAwareCompare(fa, fb);
    if (c != 0)
        return c;
    return fa < fb ? -1 : 1;
}

} // namespace

bool StringHolder::add(const QString& text)
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), text,
        [](const QString& item, const QString& t) { return compareFolded(item, t) < 0; });
    if (it != m_items.end() && compareFolded(*it, text) == 0)
        return false;
    m_items.insert(it, text);
    return true;
}

bool StringHolder::contains(const QString& text) const
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), text,
        [](const QString& item, const QString& t) { return compareFolded(item, t) < 0; });
    return it != m_items.end() && compareFolded(*it, text) == 0;
}

void StringHolder::setItems(const QStringList& items)
{
    // The result of adding the texts one by one, in O(n log n), each text folded once.
    std::vector<QString> folded;
    folded.reserve(size_t(items.size()));
    for (const QString& item : items)
        folded.push_back(item.toCaseFolded());

    // First the folded texts' code-unit order, equal ones in the given order, so that the
    // first of each is kept. The first four code units, packed into one integer, decide most
    // comparisons without a look at the texts.
    struct Record
    {
        quint64 prefix;
        quint32 item;
    };
    std::vector<Record> order;
    order.reserve(folded.size());
    for (size_t i = 0; i < folded.size(); ++i) {
        const QString& f = folded[i];
        quint64 prefix = 0;
        for (qsizetype k = 0; k < 4; ++k)
            prefix = (prefix << 16) | (k < f.size() ? f.at(k).unicode() : 0);
        order.push_back(Record { prefix, quint32(i) });
    }
    std::sort(order.begin(), order.end(), [&folded](const Record& a, const Record& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int c = QStringView(folded[a.item]).compare(QStringView(folded[b.item]));
        return c != 0 ? c < 0 : a.item < b.item;
    });
    order.erase(std::unique(order.begin(), order.end(),
                    [&folded](const Record& a, const Record& b) {
                        return a.prefix == b.prefix && folded[a.item] == folded[b.item];
                    }),
        order.end());

    // localeAwareCompare is the default locale's collator. The C locale compares code units:
    // the order is final. Elsewhere it often is too (plain ASCII names, say), which one
    // comparison per neighbour proves; otherwise one sort key per text replaces a collation
    // per comparison. Texts that collate alike keep their code-unit order, as in
    // compareFolded (sort keys also tie an empty text with one that collates as nothing).
    const QCollator collator;
    bool sorted = collator.locale().language() == QLocale::C;
    if (!sorted) {
        sorted = true;
        for (size_t k = 1; k < order.size() && sorted; ++k)
            sorted = collator.compare(folded[order[k - 1].item], folded[order[k].item]) <= 0;
    }
    if (!sorted) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(order.size());
        for (const Record& r : order)
            keys.push_back(collator.sortKey(folded[r.item]));
        std::vector<quint32> rank(order.size());
        for (size_t k = 0; k < rank.size(); ++k)
            rank[k] = quint32(k);
        std::sort(rank.begin(), rank.end(), [&keys](quint32 a, quint32 b) {
            const int c = keys[a].compare(keys[b]);
            return c != 0 ? c < 0 : a < b;
        });
        std::vector<Record> collated;
        collated.reserve(order.size());
        for (const quint32 k : rank)
            collated.push_back(order[k]);
        order = std::move(collated);
    }

    QStringList list;
    list.reserve(qsizetype(order.size()));
    for (const Record& r : order)
        list.append(items.at(r.item));
    m_items = std::move(list);
}
