// Parsing speed of the engine's XML reader against pugixml and tinyxml2 on
// the same documents in one run: a generated model document of about 20 MB
// and real files from Debian's assimp-testmodels (when installed). Each
// iteration parses from memory and frees the tree. After the Google
// Benchmark table, prints MB/s per parser and the engine's ratios.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <tinyxml2.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "XmlModelDocument.h"
#include "formats/FileData.h"
#include "formats/XmlEncoding.h"
#include "formats/xmlParser.h"

namespace {

// One parse input: a display name and the exact text that every parser receives.
struct Document {
    std::string name;
    std::string text;
};

std::vector<Document> LoadDocuments() {
    std::vector<Document> documents;
    // The generated document is always added, so the list has at least one entry even when no test
    // files are installed.
    documents.push_back({"model-20MB", MakeXmlModelDocument(8, 4900)});
    const char* files[] = {
        "/usr/share/assimp/models/Collada/COLLADA.dae",
        "/usr/share/assimp/models/Collada/duck.dae",
        "/usr/share/assimp/models/Ogre/TheThing/Mesh.mesh.xml",
        "/usr/share/assimp/models/IRRMesh/spider.irrmesh",
    };
    for (const char* file : files) {
        std::vector<uint8_t> bytes;
        // Unreadable files are skipped. Files shorter than four bytes are skipped too, which keeps
        // the three-byte mark check below within range.
        if (!ReadFileData(file, bytes) || bytes.size() < 4) continue;
        // Every parser gets the same UTF-8 text without a byte-order mark.
        std::string text;
        bool bigEndian;
        if (LooksLikeUtf16(bytes.data(), bytes.size(), &bigEndian)) {
            // A file whose UTF-16 text fails to convert is left out entirely, rather than being
            // given to the parsers half-converted.
            if (!Utf16ToUtf8(bytes.data() + 2, bytes.size() - 2, bigEndian, text)) continue;
        } else {
            // A leading UTF-8 byte-order mark (EF BB BF) is dropped; any other text is copied
            // unchanged.
            size_t bom = bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
            text.assign(bytes.begin() + bom, bytes.end());
        }
        std::string name = file;
        // The name is the file's last path component, such as "duck.dae", and becomes the prefix
        // of its benchmark names.
        documents.push_back({name.substr(name.find_last_of('/') + 1), text});
    }
    return documents;
}

// Each iteration builds the tree and destroys it when root leaves scope, so freeing the tree is
// timed as well.
void ParseHeron(benchmark::State& state, const std::string* text) {
    for (auto _ : state) {
        XmlParseResult result;
        XmlElement root = ParseText(text->c_str(), nullptr, &result);
        if (result.error != XmlError::None) state.SkipWithError(ErrorText(result.error));
        benchmark::DoNotOptimize(root.Data());
    }
    // Bytes processed is iterations times text size, which gives the bytes_per_second counter that
    // RateCollector reads.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

void ParsePugixml(benchmark::State& state, const std::string* text) {
    for (auto _ : state) {
        pugi::xml_document document;
        // load_buffer is given an explicit size, so the parse does not depend on a terminating
        // null byte.
        if (!document.load_buffer(text->data(), text->size())) state.SkipWithError("pugixml failed");
        benchmark::DoNotOptimize(document.first_child().internal_object());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

void ParseTinyxml2(benchmark::State& state, const std::string* text) {
    for (auto _ : state) {
        tinyxml2::XMLDocument document;
        if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS)
            state.SkipWithError("tinyxml2 failed");
        benchmark::DoNotOptimize(document.RootElement());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}

// Keeps the console table and remembers MB/s per benchmark name.
class RateCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Runs that were stopped by SkipWithError, or that recorded no time, leave no rate, so
            // their document gets no summary row.
            if (run.error_occurred || run.real_accumulated_time <= 0) continue;
            auto bytes = run.counters.find("bytes_per_second");
            if (bytes != run.counters.end()) rates[run.benchmark_name()] = bytes->second.value / 1e6;
        }
    }
    // Keys look like "duck.dae/pugixml"; values are megabytes per second.
    std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The benchmarks hold pointers to these strings, so the vector must stay unchanged from
    // registration until the runs finish.
    static const std::vector<Document> documents = LoadDocuments();
    const char* parsers[] = {"heron", "pugixml", "tinyxml2"};
    // parsers and functions are parallel arrays: index p pairs each name with its function, and
    // the same names are used for the lookups below.
    void (*functions[])(benchmark::State&, const std::string*) = {ParseHeron, ParsePugixml, ParseTinyxml2};
    for (const Document& document : documents)
        for (int p = 0; p < 3; ++p)
            benchmark::RegisterBenchmark((document.name + "/" + parsers[p]).c_str(), functions[p], &document.text)
                ->Unit(benchmark::kMillisecond);

    RateCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("\n%-18s %10s %10s %10s %12s %12s\n", "document", "heron", "pugixml", "tinyxml2", "vs tinyxml2",
                "vs pugixml");
    for (const Document& document : documents) {
        double rate[3];
        bool complete = true;
        for (int p = 0; p < 3; ++p) {
            auto found = collector.rates.find(document.name + "/" + parsers[p]);
            // Once any parser is missing, complete stays false and found is no longer
            // dereferenced, so the document's row is skipped.
            complete = complete && found != collector.rates.end();
            rate[p] = complete ? found->second : 0;
        }
        if (!complete) continue;
        // Both ratios are the engine's rate divided by a peer's rate; 300 MB/s against 100 MB/s
        // prints 3.00x.
        std::printf("%-18s %7.0f MB/s %5.0f MB/s %5.0f MB/s %11.2fx %11.2fx\n", document.name.c_str(), rate[0],
                    rate[1], rate[2], rate[0] / rate[2], rate[0] / rate[1]);
    }
    benchmark::Shutdown();
    return 0;
}
