// Importing a large GEDCOM file: reading every record and mapping one person's
// family. The file is generated here: generations of families with five children,
// names, birth dates and places, as real exports write them.
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomPeople.h"
#include "gedcom/GedcomReader.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

QByteArray generatedFile(int individuals)
{
    QByteArray out = "\xEF\xBB\xBF"
                     "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    out.reserve(individuals * 190);
    constexpr int childrenPerFamily = 5;
    // Person p (from 2 on) is a child of family (p - 2) / 5; family f has parents 2f and 2f + 1.
    const int families = (individuals - 2) / childrenPerFamily + 1;
    for (int p = 0; p < individuals; ++p) {
        const QByteArray id = QByteArray::number(p);
        out += "0 @I" + id + "@ INDI\n1 NAME Given" + id + " Middle /Surnamé" + QByteArray::number(p % 977)
            + "/\n2 GIVN Given" + id + "\n1 SEX " + (p % 2 ? "F" : "M") + "\n1 BIRT\n2 DATE ABT "
            + QByteArray::number(1500 + p % 500) + "\n2 PLAC Somewhere, County, Country\n";
        if (p >= 2)
            out += "1 FAMC @F" + QByteArray::number((p - 2) / childrenPerFamily) + "@\n";
        if (p / 2 < families)
            out += "1 FAMS @F" + QByteArray::number(p / 2) + "@\n";
    }
    for (int f = 0; f < families; ++f) {
        const QByteArray id = QByteArray::number(f);
        out += "0 @F" + id + "@ FAM\n1 HUSB @I" + QByteArray::number(2 * f) + "@\n1 WIFE @I"
            + QByteArray::number(2 * f + 1) + "@\n";
        for (int c = 0; c < childrenPerFamily; ++c) {
            const int child = 2 + f * childrenPerFamily + c;
            if (child < individuals)
                out += "1 CHIL @I" + QByteArray::number(child) + "@\n";
        }
        out += "1 MARR\n2 DATE " + QByteArray::number(1520 + f % 480) + "\n";
    }
    return out + "0 TRLR\n";
}

void BM_ImportGedcom(benchmark::State& state)
{
    const QByteArray file = generatedFile(int(state.range(0)));
    for (auto _ : state) {
        GedcomReadResult read = GedcomReader::parse(file);
        const qsizetype person
            = GedcomPeople::find(*read, QStringLiteral("@I%1@").arg(state.range(0) / 2)).index;
        GedcomImport family = GedcomFamilyMapper::map(*read, person);
        benchmark::DoNotOptimize(family.record.kinvoraVal.data());
    }
    state.counters["MB"] = double(file.size()) / (1 << 20);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportGedcom)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
