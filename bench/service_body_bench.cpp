// The memory a JSON route's body costs the service once it is whole: the bounded parse the dispatcher
// runs, on bodies at the largest form cap shaped to make the most values per byte (those whose parsed form
// would pass its bound are refused where they pass it).

#include "BenchSupport.h"

#include "RequestBody.h"
#include "ServiceDispatcher.h"

#include <string>

namespace {

constexpr size_t kFormCap = size_t(kDocumentBodyBytes);

// `{"a":[e,e,...]}` filled with `element` up to the cap.
std::string bodyOf(const std::string& element)
{
    std::string text = R"({"a":[)";
    while (text.size() + element.size() + 3 <= kFormCap)
        text += element + ",";
    text.back() = ']';
    return text + "}";
}

void BM_ServiceFormBodyParse(benchmark::State& state)
{
    static const char* const elements[] = {"0", "[]", "{}", R"("")", R"({"k":0})"};
    const std::string element = elements[state.range(0)];
    const std::string body = bodyOf(element);
    PeakMemory memory;
    for (auto _ : state) {
        memory.startRun();
        Json parsed = parseBounded(body, int64_t(body.size()) * kParsedPerByte + 4096);
        benchmark::DoNotOptimize(parsed.is_discarded());
        memory.endRun();
    }
    memory.report(state);
    state.SetLabel("elements of " + element);
    state.counters["bodyMB"] = double(body.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ServiceFormBodyParse)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
