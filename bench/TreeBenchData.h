#pragma once
// The four-level tree the printed tree lists are timed on: its codes, its nodes parents first, and
// the report's time per page.
#include <benchmark/benchmark.h>

#include <QString>
#include <functional>

#include "TreeNodeStepsUnit.h"

// The code of the i-th child of parent: three digits after the parent's code (none under the root).
inline QString TreeBenchCode(const QString& parent, int i) {
    return (parent == TreeRootCode ? QString() : parent) + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
}

// 10 first-level nodes, 10 below each, 10 below each of those, and 1 or 2 below each of the 1,000
// third-level ones: 3,000 in all, each handed to Add(code, parent, order), parents first.
inline void ForEachTreeBenchNode(const std::function<void(const QString&, const QString&, int)>& Add) {
    int third = 0;
    for (int a = 1; a <= 10; ++a) {
        const QString ca = TreeBenchCode(TreeRootCode, a);
        Add(ca, TreeRootCode, a);
        for (int b = 1; b <= 10; ++b) {
            const QString cb = TreeBenchCode(ca, b);
            Add(cb, ca, b);
            for (int c = 1; c <= 10; ++c) {
                const QString cc = TreeBenchCode(cb, c);
                Add(cc, cb, c);
                const int children = third++ < 890 ? 2 : 1;
                for (int d = 1; d <= children; ++d)
                    Add(TreeBenchCode(cc, d), cc, d);
            }
        }
    }
}

// Microseconds per prepared page over the state's iterations.
inline benchmark::Counter MicrosecondsPerPage(int pages, benchmark::IterationCount iterations) {
    return benchmark::Counter(static_cast<double>(pages) * static_cast<double>(iterations),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
