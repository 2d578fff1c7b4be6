// The clothing devices of the home building as a player sees them: at the room's right front the
// hair machine sprays its first available style on the client in its chair, whose new hair is
// written to the saved record; the garment machine makes a shirt that dresses the mannequin and,
// taken from there onto the client, the client, with its colour and only a chosen decal.

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <tuple>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

// Into the home building and along the camera rail to its right end, where the devices are.
const char* kToTheDevices =
    "wait 10\n"
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "press 1300 262\n"
    "move 1100 262\n"
    "move 900 262\n"
    "move 700 262\n"
    "release\n"
    "wait 1\n";

TEST_F(AppEndToEndTest, TheHairMachineStylesItsClientAndTheNewHairIsSaved) {
    const std::string script = std::string(kToTheDevices) +
                               "screenshot before-spray\n"
                               "tap-at 1428 300\n"
                               "wait 1.5\n"
                               "screenshot hair-styled\n"
                               "quit\n";
    RunResult run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Equip Hair: "), std::string::npos) << run.output;

    // The client's head, in image pixels of the 640 x 360 frame, shows the new hair.
    std::string error;
    const std::optional<engine::PngImage> before =
        engine::ReadPngFile(Shots() / "before-spray.png", error);
    ASSERT_TRUE(before) << error;
    const std::optional<engine::PngImage> after =
        engine::ReadPngFile(Shots() / "hair-styled.png", error);
    ASSERT_TRUE(after) << error;
    EXPECT_GT(ChangedNear(*before, *after, 510, 220, 25), 40);

    // Hair 1, the first available style of the machine's list (0, 2, 1; 2 is for gold), is the
    // client's (character 3) in the saved record; nothing else of it was saved.
    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    const nlohmann::json& presets = saved["characterAvailableChangeData"]["characterInfors"];
    ASSERT_EQ(presets.size(), 4u) << presets.dump(1);
    EXPECT_EQ(presets[3]["characterID"], 3);
    // Slots are saved by their numbers: Hair 9.
    EXPECT_EQ(SavedClothingOf(presets[3]), (std::map<std::string, int>{{"9", 1}}));
}

}  // namespace

namespace {

// Making a shirt (or, after the next-garment button, a dress) at the garment machine, after a
// blue colour and, when decal, the next decal (the heart) in gold; the garment from the tray onto
// the mannequin, then from the mannequin onto the hair machine's client.
std::string MakeAndWear(bool decal, bool dress = false) {
    return std::string(kToTheDevices) + (dress ? "tap-at 1210 315\nwait 0.3\n" : "") +
           "tap-at 1220 282\n" + "wait 0.3\n" +
           (decal ? "tap-at 1338 315\nwait 0.3\ntap-at 1312 282\nwait 0.3\n" : "") +
           "tap-at 1259 319\n"
           "wait 1\n"
           "press 1075 310\n"
           "move 1150 330\n"
           "move 1300 350\n"
           "move 1450 360\n"
           "move 1600 365\n"
           "move 1700 367\n"
           "wait 0.3\n"
           "release\n"
           "wait 1\n"
           "screenshot mannequin-dressed\n"
           "press 1720 375\n"
           "move 1690 380\n"
           "move 1650 385\n"
           "move 1610 390\n"
           "move 1578 395\n"
           "wait 0.3\n"
           "release\n"
           "wait 3\n"
           "screenshot garment-worn\n"
           "quit\n";
}

/// Pixels of a square of half-size r around (cx, cy) that pass test(r, g, b).
template <class Test>
int CountNear(const engine::PngImage& image, int cx, int cy, int r, Test test) {
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                continue;
            const std::uint32_t p = image.At(x, y);
            n += test(static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
                      static_cast<int>((p >> 8) & 0xFF));
        }
    return n;
}
bool Gold(int r, int g, int b) {
    return r > 170 && g > 110 && b < 120 && r - b > 90;
}
bool Blue(int r, int /*g*/, int b) {
    return b > 130 && b - r > 60;
}
bool White(int r, int g, int b) {
    return r > 225 && g > 225 && b > 225;
}

// Where the print is on the seated client (shirt and dress alike), in image pixels of the
// 640 x 360 frame.
constexpr int kClientPrintX = 522, kClientPrintY = 253;

TEST_F(AppEndToEndTest, TheGarmentMachineMakesAShirtThatDressesTheMannequin) {
    RunResult run = Run("--size 640x360 --screenshot-dir " + Quote(Shots().string()) +
                        " --script " + Script(MakeAndWear(true)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CreateClothing called with current clothing: MadeShirt, color: "
                              "RGBA(0.240, 0.480, 0.880, 1.000), decal material: "
                              "MapHome/Clothing/DecalShirtHeart"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Equipping item to mannequin: MannequinBody"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Equipping item: Shirt"), std::string::npos) << run.output;
}

TEST_F(AppEndToEndTest, AMadeGarmentShowsItsColourAndOnlyAChosenDecalWhenWorn) {
    struct Case {
        const char* what;
        bool decal, dress;
        int mannequinX, mannequinY;  // where the print is on the mannequin (image pixels)
        const char* slot;            // the garment's slot number in the saved clothing map
    };
    const Case cases[] = {
        {"a shirt with the heart", true, false, 573, 237, "13"},
        {"a shirt without a decal", false, false, 573, 237, "13"},
        {"a dress with the heart", true, true, 570, 247, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(DataFolder());
        std::filesystem::remove_all(Shots());
        RunResult run = Run("--size 640x360 --screenshot-dir " + Quote(Shots().string()) +
                            " --script " + Script(MakeAndWear(c.decal, c.dress)));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("SetMaterial"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.dress ? "Equipping item: Dress" : "Equipping item: Shirt"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("use item"), std::string::npos) << run.output;

        std::string error;
        const std::optional<engine::PngImage> dressed =
            engine::ReadPngFile(Shots() / "mannequin-dressed.png", error);
        ASSERT_TRUE(dressed) << error;
        const std::optional<engine::PngImage> worn =
            engine::ReadPngFile(Shots() / "garment-worn.png", error);
        ASSERT_TRUE(worn) << error;
        // The garment is blue on both; the gold heart is printed on it only when chosen, and a
        // garment without a decal shows no blank print in its place.
        for (const auto& [image, x, y] : {std::tuple{&*dressed, c.mannequinX, c.mannequinY},
                                          std::tuple{&*worn, kClientPrintX, kClientPrintY}}) {
            SCOPED_TRACE(image == &*worn ? "worn by the client" : "on the mannequin");
            EXPECT_GT(CountNear(*image, x, y, 8, Blue), 40);
            if (c.decal)
                EXPECT_GT(CountNear(*image, x, y, 4, Gold), 6);
            else
                EXPECT_EQ(CountNear(*image, x, y, 4, Gold), 0);
            EXPECT_EQ(CountNear(*image, x, y, 4, White), 0);
        }

        // The client (character 3) wears the garment, id 1, in the saved record.
        nlohmann::json saved;
        ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
        const nlohmann::json& presets = saved["characterAvailableChangeData"]["characterInfors"];
        ASSERT_EQ(presets.size(), 4u) << presets.dump(1);
        EXPECT_EQ(SavedClothingOf(presets[3])[c.slot], 1) << presets[3].dump(1);
    }
}

}  // namespace
