// Reading GEDCOM files of every size and character set: the time must grow with the
// bytes, not faster. The files are generated here (bench/tools/make_gedcom.py writes
// the same shapes to disk for timing the whole program).
#include "gedcom/GedcomReader.h"
#include "gedcom/LegacyCharsets.h"

#include <QBuffer>
#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

// People in families of five children, about 130 bytes a person.
QByteArray peopleFile(int individuals)
{
    QByteArray out = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
    out.reserve(qsizetype(individuals) * 140);
    constexpr int childrenPerFamily = 5;
    const int families = (individuals - 2) / childrenPerFamily + 1;
    for (int p = 0; p < individuals; ++p) {
        const QByteArray id = QByteArray::number(p);
        out += "0 @I" + id + "@ INDI\n1 NAME Given" + id + " /Surnam\xC3\xA9" + QByteArray::number(p % 977)
            + "/\n1 SEX " + (p % 2 ? "F" : "M") + "\n1 BIRT\n2 DATE " + QByteArray::number(1500 + p % 500)
            + "\n";
        if (p >= 2)
            out += "1 FAMC @F" + QByteArray::number((p - 2) / childrenPerFamily) + "@\n";
        if (p / 2 < families)
            out += "1 FAMS @F" + QByteArray::number(p / 2) + "@\n";
    }
    for (int f = 0; f < families; ++f) {
        out += "0 @F" + QByteArray::number(f) + "@ FAM\n1 HUSB @I" + QByteArray::number(2 * f)
            + "@\n1 WIFE @I" + QByteArray::number(2 * f + 1) + "@\n";
        for (int c = 0; c < childrenPerFamily; ++c) {
            const int child = 2 + f * childrenPerFamily + c;
            if (child < individuals)
                out += "1 CHIL @I" + QByteArray::number(child) + "@\n";
        }
    }
    return out + "0 TRLR\n";
}

// The same name for everyone, in ANSEL (marks before their letters) or UTF-8.
QByteArray namesFile(int individuals, bool ansel)
{
    QByteArray out = ansel ? "0 HEAD\n1 CHAR ANSEL\n" : "0 HEAD\n1 CHAR UTF-8\n";
    const QByteArray name = ansel ? QByteArray("Ren\xE2"
                                               "e /Dvo\xE9r\xE2"
                                               "ak/")
                                  : QByteArray("Ren\xC3\xA9"
                                               "e /Dvo\xC5\x99\xC3\xA1k/");
    for (int p = 0; p < individuals; ++p)
        out += "0 @I" + QByteArray::number(p) + "@ INDI\n1 NAME " + name + "\n";
    return out + "0 TRLR\n";
}

void BM_ReadPeople(benchmark::State& state)
{
    const QByteArray file = peopleFile(int(state.range(0)));
    for (auto _ : state) {
        GedcomReadResult read = GedcomReader::parse(file);
        benchmark::DoNotOptimize(read->individuals().size());
    }
    state.counters["MB"] = double(file.size()) / (1 << 20);
    state.SetBytesProcessed(state.iterations() * file.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadPeople)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();

// From a device, a piece at a time, in two passes (charset, then lines).
void BM_ReadPeopleInPieces(benchmark::State& state)
{
    QByteArray file = peopleFile(int(state.range(0)));
    for (auto _ : state) {
        QBuffer device(&file);
        device.open(QIODevice::ReadOnly);
        GedcomReadResult read = GedcomReader::read(device);
        benchmark::DoNotOptimize(read->individuals().size());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_ReadPeopleInPieces)->Arg(100000)->Unit(benchmark::kMillisecond);

// 120,000 people named "René Dvořák": ANSEL must take about what UTF-8 takes.
void BM_ReadNames(benchmark::State& state)
{
    const QByteArray file = namesFile(120000, state.range(0) == 1);
    for (auto _ : state) {
        GedcomReadResult read = GedcomReader::parse(file);
        benchmark::DoNotOptimize(read->individuals().size());
    }
    state.SetLabel(state.range(0) == 1 ? "ANSEL" : "UTF-8");
}
BENCHMARK(BM_ReadNames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A run of combining marks of alternating classes before one letter, as one block
// of ANSEL: linear, so 200 KB takes about twice what 100 KB takes.
void BM_AnselAlternatingMarks(benchmark::State& state)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < state.range(0); ++i)
        bytes += i % 2 ? '\xF0' : '\xE2';
    bytes += 'c';
    for (auto _ : state)
        benchmark::DoNotOptimize(LegacyCharsets::fromAnsel(bytes).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnselAlternatingMarks)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
