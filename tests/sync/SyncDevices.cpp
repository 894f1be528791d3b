/*
 * Sets up the two-device scene that the sync tests share and compares what its parts hold. SetUp
 * signs in through an in-process service, starts the service program on the same folder and makes
 * homes A and B on one clock. Tests then change the homes, sync them through syncOk and compare
 * the results member by member. The outputs that syncOk collects are what expectVerifiedEachTime
 * searches later, so a run started another way is not covered there.
 */
#include "SyncDevices.h"

#include "LocalServiceFixture.h"
#include "service/FileService.h"

#include <QDateTime>
#include <QDir>

namespace {

const char* const kMembers[] = {"cards", "notes", "remarks", "revlog", "decks", "models", "dconf"};

std::string keyOf(const nlohmann::json& item, const std::string& fallback)
{
    // The key is the JSON text of the first value: a row [12, "x"] gets 12, and a string would
    // keep its quotes. An item that is no array, or an empty one, goes by its index.
    return item.is_array() && !item.empty() ? item[0].dump() : fallback;
}

// id → value of a member: rows by their first value, documents by their keys.
std::map<std::string, nlohmann::json> byId(const nlohmann::json& member)
{
    // A null member gives an empty map, so against a filled one every id counts as one-sided.
    std::map<std::string, nlohmann::json> out;
    if (member.is_array()) {
        for (size_t i = 0; i < member.size(); ++i)
            out[keyOf(member[i], std::to_string(i))] = member[i];
    } else if (member.is_object()) {
        for (const auto& [key, value] : member.items())
            out[key] = value;
    }
    return out;
}

std::string list(const std::vector<std::string>& ids)
{
    std::string out;
    // At most eight ids are written out; ten ids give the first eight and then the total, (10).
    for (size_t i = 0; i < ids.size() && i < 8; ++i)
        out += (i ? " " : "") + ids[i];
    return ids.size() > 8 ? out + " … (" + std::to_string(ids.size()) + ")" : out;
}

} // namespace

std::string differences(const nlohmann::json& left, const nlohmann::json& right)
{
    std::string out;
    for (const char* member : kMembers) {
        // A missing member reads as null and so as empty. Both arguments must be objects, since
        // value() throws on anything else.
        const auto l = byId(left.value(member, nlohmann::json()));
        const auto r = byId(right.value(member, nlohmann::json()));
        std::vector<std::string> onlyLeft, onlyRight, changed;
        for (const auto& [id, value] : l) {
            const auto it = r.find(id);
            if (it == r.end())
                onlyLeft.push_back(id);
            else if (it->second != value)
                changed.push_back(id);
        }
        // Ids on both sides were compared in the first pass, so this one looks only for ids the
        // left side lacks.
        for (const auto& [id, value] : r) {
            if (!l.contains(id)) onlyRight.push_back(id);
        }
        // Equal members add nothing, so equal contents give the empty string that expectConverged
        // checks for.
        if (onlyLeft.empty() && onlyRight.empty() && changed.empty()) continue;
        out += std::string(member) + ": only left [" + list(onlyLeft) + "], only right [" + list(onlyRight) +
               "], changed [" + list(changed) + "]";
        // Only the first changed id is shown in full; it is in both maps, so at() finds it.
        if (!changed.empty()) out += "\n  left  " + l.at(changed[0]).dump() + "\n  right " + r.at(changed[0]).dump();
        out += "\n";
    }
    return out;
}

void SyncDevices::SetUp()
{
    ASSERT_TRUE(root.isValid());
    // qgetenv gives an empty value both for an unset and for an empty variable, so whether it was
    // set is kept apart for TearDown.
    m_hadHome = qEnvironmentVariableIsSet(FileService::kHomeVariable);
    m_previousHome = qgetenv(FileService::kHomeVariable);
    clock.set(QDateTime::currentMSecsSinceEpoch());

    const std::string data = root.filePath(QStringLiteral("service")).toStdString();
    {
        // Two sign-ins of one phone number are a minute apart at least: the in-process service on the
        // same folder moves its clock past that, and the program then starts with the tokens in place.
        LocalServiceFixture signIns({}, {}, data);
        const auto first = signIns.signIn("13800138000");
        signIns.advanceClock(61000);
        const auto second = signIns.signIn("13800138000");
        const auto another = signIns.signIn("other@example.com");
        onA = {first.token, first.userId};
        onB = {second.token, second.userId};
        other = {another.token, another.userId};
    }
    // The tests rest on this: A and B are one user with two tokens, and the third sign-in is
    // another user.
    ASSERT_EQ(onA.userId, onB.userId);
    ASSERT_NE(onA.token, onB.token);
    ASSERT_NE(other.userId, onA.userId);
    service =
        std::make_unique<LocalServiceProcess>(data, std::vector<std::string>{"--page-size", std::to_string(kPageSize)});
    ASSERT_EQ(service->start(), std::nullopt) << service->console();

    a = std::make_unique<SyncHome>(root.filePath(QStringLiteral("A")), QStringLiteral("A"), clock);
    b = std::make_unique<SyncHome>(root.filePath(QStringLiteral("B")), QStringLiteral("B"), clock);
}

void SyncDevices::TearDown()
{
    // The homes close their collections before the service ends and before the variable is put
    // back.
    a.reset();
    b.reset();
    service.reset();
    if (m_hadHome)
        qputenv(FileService::kHomeVariable, m_previousHome);
    else
        qunsetenv(FileService::kHomeVariable);
}

SyncHome::Run SyncDevices::syncOk(SyncHome& home, const SyncAccount& account, const std::vector<std::string>& extra)
{
    SyncHome::Run run = home.sync(port(), account, extra);
    outputs.push_back(run.output);
    EXPECT_EQ(run.status, 0) << home.name().toStdString() << "'s sync:\n" << run.output;
    EXPECT_TRUE(run.has("outcome succeeded\n")) << run.output;
    return run;
}

void SyncDevices::firstSyncs()
{
    const SyncHome::Run first = syncOk(*a, onA);
    EXPECT_TRUE(first.passed("upload")) << "a first sync sends the whole file";
    EXPECT_FALSE(first.has("choice ")) << "an empty copy asks for no direction";
    const SyncHome::Run second = syncOk(*b, onB, {"--choose", "merge"});
    EXPECT_TRUE(second.has("choice 云端已有数据，请选择同步方式\n")) << second.output;
    EXPECT_TRUE(second.passed("upload"));
}

void SyncDevices::syncRound()
{
    syncOk(*a, onA);
    syncOk(*b, onB);
    // B's changes reach the service only in the second run, so A needs another run to fetch them.
    syncOk(*a, onA);
}

nlohmann::json SyncDevices::copyContents(int64_t userId) const
{
    const ServiceInspector inspector = service->inspect();
    nlohmann::json out = nlohmann::json::object();
    // Built in the same shape as SyncHome::contents, so that differences can take either. Parsing
    // the dumped text again drops the key order.
    for (const char* table : {"cards", "notes", "remarks", "revlog"})
        out[table] = nlohmann::json::parse(inspector.liveRows(userId, table).dump());
    for (const char* kind : {"decks", "models", "dconf"})
        out[kind] = nlohmann::json::parse(inspector.liveDocuments(userId, kind).dump());
    return out;
}

void SyncDevices::expectConverged()
{
    const nlohmann::json onDeviceA = a->contents();
    const nlohmann::json onDeviceB = b->contents();
    const nlohmann::json inCopy = copyContents(onA.userId);
    EXPECT_EQ(differences(onDeviceA, onDeviceB), "") << "A (left) and B (right)";
    EXPECT_EQ(differences(onDeviceA, inCopy), "") << "A (left) and the service's copy (right)";
    // Three empty collections would also compare equal, so the cards must not be empty.
    EXPECT_FALSE(onDeviceA["cards"].empty());
}

void SyncDevices::expectVerifiedEachTime() const
{
    const std::string log = ProcessProbe::readFile(service->logPath());
    EXPECT_EQ(log.find("differs"), std::string::npos) << log;
    for (const std::string& output : outputs)
        EXPECT_EQ(output.find("the sync stands"), std::string::npos) << output;
}
