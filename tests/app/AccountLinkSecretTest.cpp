// Linking a guest account by e-mail: the password ends up in the credential store only, never in the
// stores, the backend's files in the clear, the driver's output or the inspector.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "InProcessDriver.h"

// Links a guest account to an e-mail address through the real popups, then has the script inspect
// the input field, dump the store and print the backend log before saving. The password must be
// missing from that collected output and from the files in the driver's folder, except the one
// named credentials.
TEST(AccountLink, PasswordOnlyInTheCredentialStore) {
    const std::string password = "Pw-7f3c9a-unique";
    drivertest::InProcessDriver driver;
    const drivertest::Outcome run = driver.Run(
        "set plain Language int 1\n"
        "login guest\n"
        "set store LastStage int 6\n"
        "scene TitleScene\n"
        "wait 0.5\n"
        "tap PopUp_Setting\n"
        "tap PopUp_SettingNum_200\n"
        "tap PopUp_SettingNum_2\n"
        "tap PopUp_SigninNum_1\n"
        "text inputSigninEmail linked@example.com\n"
        "text inputSigninPw " + password + "\n"
        "tap EmailSignin\n"
        "until get plain Login int 3 within 2\n"
        "inspect TitleManager\n"
        "inspect inputSigninPw\n"
        "tree PupUp_SigninOb2\n"
        "store dump\n"
        "backend log\n"
        "save\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find(password), std::string::npos) << run.output;
    bool inCredentials = false;
    for (const auto& e : std::filesystem::recursive_directory_iterator(driver.dir())) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        // Reads the whole file as raw bytes, so the password is also found inside binary files.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const bool holds = bytes.find(password) != std::string::npos;
        if (e.path().filename() == "credentials")
            inCredentials = holds;
        else
            EXPECT_FALSE(holds) << e.path();
    }
    // Keeps the test from passing merely because the password was never stored: a missing
    // credentials file leaves the flag false and fails here.
    EXPECT_TRUE(inCredentials);
}
