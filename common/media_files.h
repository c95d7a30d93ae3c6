// Names of the media files the programs load and the forge writes, all in the data folder.
#pragma once

#include <array>
#include <string>

namespace kelmot {

inline constexpr const char* kSheetFile16 = "AllesX.ZQB";
inline constexpr const char* kSheetFile8 = "Alles8X.ZQB";
inline constexpr const char* kEditorSheetFile = "EditPic.jpg";

struct SoundSlotFile {
    int slot;
    const char* fileName;
};

// The effects in the order they are loaded; slot 6 is the music.
inline constexpr std::array<SoundSlotFile, 8> kEffectFiles{{
    {0, "Flush.ZQW"},
    {1, "laser.ZQW"},
    {2, "pick.ZQW"},
    {3, "ah.ZQW"},
    {4, "posun.ZQW"},
    {5, "ne.ZQW"},
    {7, "lahev.ZQW"},
    {8, "yes.ZQW"},
}};

enum SoundSlot : int {
    SoundFlush = 0,
    SoundTeleport = 1,
    SoundPick = 2,
    SoundCaught = 3,
    SoundPush = 4,
    SoundRefuse = 5,
    SoundMusic = 6,
    SoundBottle = 7,
    SoundYes = 8,
};

// The file of an effect's slot, "" for a slot without an effect.
constexpr const char* EffectFileName(int slot) {
    for (const SoundSlotFile& e : kEffectFiles)
        if (e.slot == slot)
            return e.fileName;
    return "";
}

// "music" + n + ".ZQW"; the forge makes music 1..3: loud, normal, quiet.
inline std::string MusicFileName(int music) {
    return "music" + std::to_string(music) + ".ZQW";
}
inline constexpr std::array<const char*, 3> kMusicFiles{"music1.ZQW", "music2.ZQW", "music3.ZQW"};

// Pictures of 640 × 480.
inline constexpr const char* kSuccessPicture = "success.bmp";
inline constexpr const char* kFinalPicture = "final.bmp";
inline constexpr const char* kCaughtPicture = "catched.bmp";
inline constexpr std::array<const char*, 9> kScreenPictures{"menu.bmp",      "intro.bmp",   "briefing.bmp",
                                                            "comix1.bmp",    "comix2.bmp",  "comix3.bmp",
                                                            kSuccessPicture, kFinalPicture, kCaughtPicture};

} // namespace kelmot
