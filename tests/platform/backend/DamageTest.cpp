// A damaged backend database: moved aside byte for byte with a message naming it, a fresh one started; a
// statement that meets damage later says which file.
#include <fstream>
#include <sstream>

#include "BackendTestSupport.h"
#include "platform/backend/SqliteDb.h"

namespace {

using namespace backendtest;
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

int CountLog(const std::string& text) {
    int n = 0;
    for (const auto& l : engine::log::Lines()) n += l.find(text) != std::string::npos;
    return n;
}

TEST_F(BackendTest, EachKindOfDamageIsMovedAsideAndAFreshDatabaseStarted) {
    const fs::path file = dir_ / "backend.db";
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"zeroed", [](std::string& b) { b.assign(b.size(), '\0'); }},
        {"garbage",
         [](std::string& b) {
             std::mt19937 rng(7);
             for (char& c : b) c = static_cast<char>(rng());
         }},
        {"half size", [](std::string& b) { b.resize(b.size() / 2); }},
        {"bad header", [](std::string& b) { b.replace(0, 16, "not a database!!"); }},
        // The page type of the second page, the root of the first table.
        {"flipped page", [](std::string& b) { b[4096] = static_cast<char>(0x7f); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string old = DeviceLogin("phone");
        ASSERT_TRUE(Write("Map", R"({"LastStage":3})").ok());
        eng_.reset();  // closes the database
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(".bad-") != std::string::npos) fs::remove(e.path());
        std::string bytes = ReadBytes(file);
        ASSERT_GT(bytes.size(), 8192u);
        c.damage(bytes);
        WriteBytes(file, bytes);

        engine::log::Clear();
        Start();
        EXPECT_TRUE(local_->server().healthy());
        EXPECT_EQ(CountLog("the database " + file.string()), 1);
        EXPECT_EQ(CountLog("moved to " + file.string() + ".bad-"), 1);
        fs::path moved;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("backend.db.bad-", 0) == 0 &&
                e.path().string().find("-wal") == std::string::npos)
                moved = e.path();
        ASSERT_FALSE(moved.empty());
        EXPECT_EQ(ReadBytes(moved), bytes) << "moved aside byte for byte";
        auto login = Run(&Backend::LoginWithDeviceId, DeviceLoginRequest{"phone", true});
        ASSERT_TRUE(login.ok());
        EXPECT_TRUE(login.value->newlyCreated) << "a fresh database";
        EXPECT_TRUE(Write("Map", R"({"LastStage":1})").ok());
        Restart();
        EXPECT_EQ(CountLog("moved to"), 1) << "the fresh one passes its check";
    }
}

// A page damaged while the database is open shows at the next statement; the error names the file.
TEST(BackendDatabase, DamageMetDuringAWriteNamesTheFile) {
    fs::path dir = MakeTempDir();
    const fs::path file = dir / "backend.db";
    backend::sql::Db db;
    db.Open(file);
    db.Exec("CREATE TABLE t(x INTEGER PRIMARY KEY, y TEXT); INSERT INTO t(y) VALUES('a')");
    {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4096);
        f.put(static_cast<char>(0x7f));
        // A new change counter, so the open connection reads the pages again.
        f.seekp(24);
        f.write("\x7f\x7f\x7f\x7f", 4);
    }
    try {
        backend::sql::Stmt ins(db, "INSERT INTO t(y) VALUES(?)");
        ins.Bind(1, "b").Run();
        ADD_FAILURE() << "the damage went unnoticed";
    } catch (const backend::sql::DbError& e) {
        EXPECT_TRUE(e.damaged()) << e.what();
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    db.Close();
    fs::remove_all(dir);
}

}  // namespace
