// Tests of the driver's catalogue command: every operation by name, its result as text, and bad calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CatalogueCommands.h"
#include "core/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoreInstall.h"

namespace {

// Calls catalogue operations the way the driver does, by name and with text arguments, and checks
// the text or the error that comes back. SetUp puts an in-memory store into the engine, where the
// tests set the Language key that the text operations follow. Call folds both outcomes of
// core::CallCatalogue into one string, so a test can compare a result or look for the error
// prefix.
class CatalogueCommands : public ::testing::Test {
  protected:
    void SetUp() override { store_ = store::InstallInMemory(eng_).plain; }
    // The command's result, or "ERROR: " and its message.
    std::string Call(std::string_view op, std::vector<std::string> args) {
        std::string result, error;
        // Success and a message exclude each other: a refused call must say why, and an accepted
        // one must leave the error empty.
        if (!core::CallCatalogue(op, args, result, error)) {
            EXPECT_FALSE(error.empty());
            return "ERROR: " + error;
        }
        EXPECT_TRUE(error.empty());
        return result;
    }

    engine::Engine eng_;
    store::PlainStore* store_ = nullptr;
};

TEST_F(CatalogueCommands, EveryOperationAnswersAsItReturns) {
    // The language must be set before the table below is built, because the rows that call data
    // directly fetch their expected text at that moment.
    store_->SetInt("Language", 2);
    const GameData& data = GameData::Instance();
    struct Case {
        const char* op;
        std::vector<std::string> args;
        std::string expected;
    };
    // Rows that take their expected text from data prove only that the name reaches the right
    // method; the literal rows also pin the content. An id without an entry is no error:
    // ItemNameSet 22 gives an empty text and HeroGearUpStone -1 gives 0.
    const Case cases[] = {
        {"BlessingNameSet", {"1"}, data.BlessingNameSet(1)},
        {"BlessingIconNameSet", {"65"}, data.BlessingIconNameSet(65)},
        {"BlessingLvUpSet", {"14"}, "레벨\n치명피해"},
        {"BlessingInfoSet", {"15"}, data.BlessingInfoSet(15)},
        {"BlessHeroNameSet", {"11"}, "인간 종족"},
        {"BlessHeroInfoSet", {"22"}, data.BlessHeroInfoSet(22)},
        {"ItemNameSet", {"101"}, "빛의 기사 루벤의 영웅 조각"},
        {"ItemInfoSet", {"505"}, data.ItemInfoSet(505)},
        {"StageNameSet", {"17"}, "오염된 거인의 등뼈"},
        {"HeroClassSet", {"0"}, "-"},
        {"ArtifactNameSet", {"1"}, "피닉스의\n불꽃"},
        {"ArtifactNameSet2", {"1"}, "피닉스의 불꽃"},
        {"ArtifactInfoSet", {"15"}, "마나를 즉시 회복한다."},
        {"ArtifactInfoSet2", {"3"}, data.ArtifactInfoSet2(3)},
        {"HeroEpicPartyName", {"2"}, "국가대표 기사들"},
        {"HeroNameSet", {"1"}, "빛의 기사  루벤"},
        {"HeroNameSet3", {"104"}, "샤무트의 무녀 라비"},
        {"HeroStory", {"52"}, "얏호- 함께 모험을 떠나보자고-!"},
        {"DayQuestName", {"10"}, "사냥 전리품 2회 받기"},
        {"WeekQuestName", {"1"}, "모험 스테이지 100회 도전"},
        {"NewbieQuestName", {"18"}, "뉴비 퀘스트 완료"},
        {"HeroGearUpStone", {"99"}, "14702"},
        {"HeroGearUpStone", {"-1"}, "0"},
        {"rewardDungeon", {"210040"}, "153270"},
        {"rewardSanctuary1", {"100050"}, "4100"},
        {"rewardSanctuary2", {"100050"}, "44"},
        {"ItemNameSet", {"22"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Call(c.op, c.args), c.expected) << c.op;

    store_->SetInt("Language", 1);
    EXPECT_EQ(Call("HeroNameSet", {"1"}), "Knight of Light  Reuben");

    // Each draw takes one scripted number, so the hero gets the first 250 and the artifact the
    // second.
    eng_.random().Script({250, 250});
    EXPECT_EQ(Call("HeroRandom", {}), "52");
    EXPECT_EQ(Call("ArtifactRandom", {}), "15");
}

TEST_F(CatalogueCommands, EveryListedOperationIsCallable) {
    const std::vector<std::string_view> names = core::CatalogueOperationNames();
    // The count is fixed, so adding or removing an operation fails here until the number is
    // updated.
    EXPECT_EQ(names.size(), 27u);
    for (std::string_view name : names) {
        std::string result, error;
        // The two draws take no argument and refuse one; the other operations need exactly one
        // integer. Only acceptance is checked here, not the result.
        const bool draw = name == "HeroRandom" || name == "ArtifactRandom";
        std::vector<std::string> args;
        if (!draw) args.push_back("1");
        EXPECT_TRUE(core::CallCatalogue(name, args, result, error)) << name << ": " << error;
    }
}

TEST_F(CatalogueCommands, BadCallsAreRefused) {
    struct Case {
        const char* op;
        std::vector<std::string> args;
    };
    // Names are case-sensitive, the argument count must match, and an argument must be a whole
    // integer with nothing before or after it. 99999999999 is well formed but exceeds the 32-bit
    // maximum of 2147483647.
    const Case cases[] = {
        {"NoSuchOperation", {"1"}},
        {"heronameset", {"1"}},
        {"", {}},
        {"HeroNameSet", {}},
        {"HeroNameSet", {"1", "2"}},
        {"HeroNameSet", {"abc"}},
        {"HeroNameSet", {"1x"}},
        {"HeroNameSet", {""}},
        {"HeroNameSet", {" 1"}},
        {"HeroNameSet", {"1.5"}},
        {"HeroGearUpStone", {"99999999999"}},
        {"HeroRandom", {"1"}},
    };
    for (const Case& c : cases) {
        const std::string out = Call(c.op, c.args);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(out.rfind("ERROR: ", 0), 0u) << c.op << " -> " << out;
    }
    EXPECT_NE(Call("NoSuchOperation", {}).find("NoSuchOperation"), std::string::npos);
}

}  // namespace
