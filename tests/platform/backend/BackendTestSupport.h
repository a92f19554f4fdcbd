// Shared fixture of the backend tests: an engine with the local backend in a data folder of its own.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/GameServicesProvider.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace backendtest {

using namespace backend;

template <class T>
struct Answer {
    std::optional<T> value;
    std::optional<Error> error;
    int count = 0;
    bool ok() const { return value.has_value(); }
    ErrorCode code() const { return error ? error->code : ErrorCode::ServerError; }
};

inline std::filesystem::path MakeTempDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("herotd-backend-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// An engine with the local backend on a data folder of its own that outlives restarts, as a process of the
// game has; a fixture that needs more of the game in each process overrides Start.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::SetEcho(false);
        dir_ = MakeTempDir();
        Start();
    }
    void TearDown() override {
        eng_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        engine::log::SetEcho(true);
    }
    // A fresh process: new engine, new client, same data folder.
    void Restart() {
        eng_.reset();
        Start();
    }
    virtual void Start() {
        eng_ = std::make_unique<engine::Engine>();
        InstallBackend();
    }
    // The local backend on the data folder, its password hashing cut down so that tests stay quick.
    void InstallBackend() {
        LocalBackend::Options options;
        options.passwordIterations = 1000;
        local_ = &InstallLocalBackend(*eng_, dir_, options);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng_->Step(1.0f / 60);
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> eng_;
    LocalBackend* local_ = nullptr;
};

class BackendTest : public DataFolderTest {
  protected:
    Backend& api() { return *eng_->Get<Backend>(); }

    // Sends one call and runs frames until it answers (or 20 s of frames have passed).
    template <class Req, class Res>
    Answer<Res> Run(void (Backend::*op)(const Req&, OnSuccess<Res>, OnError, Owner), const Req& req) {
        auto a = std::make_shared<Answer<Res>>();
        (api().*op)(
            req,
            [a](const Res& v) {
                a->value = v;
                ++a->count;
            },
            [a](const Error& e) {
                a->error = e;
                ++a->count;
            },
            Backend::Unowned());
        EXPECT_EQ(a->count, 0) << "answered inside the call";
        for (int i = 0; i < 1200 && a->count == 0; ++i) eng_->Step(1.0f / 60);
        Frames(2);
        EXPECT_LE(a->count, 1) << "answered twice";
        return *a;
    }

    std::string DeviceLogin(const std::string& deviceId) {
        auto r = Run(&Backend::LoginWithDeviceId, DeviceLoginRequest{deviceId, true});
        EXPECT_TRUE(r.ok());
        return r.ok() ? r.value->playerId : std::string();
    }
    Answer<UpdateUserDataResult> Write(const std::string& key, const std::string& value) {
        UpdateUserDataRequest req;
        req.data[key] = value;
        return Run(&Backend::UpdateUserData, req);
    }
    std::optional<std::string> Read(const std::string& key) {
        auto r = Run(&Backend::GetUserData, GetUserDataRequest{});
        if (!r.ok() || !r.value->data.count(key)) return std::nullopt;
        return r.value->data.at(key).value;
    }
    Answer<UpdateStatisticsResult> Submit(const std::string& name, int value) {
        UpdateStatisticsRequest req;
        req.statistics.push_back({name, value, std::nullopt});
        return Run(&Backend::UpdatePlayerStatistics, req);
    }
};

}  // namespace backendtest
