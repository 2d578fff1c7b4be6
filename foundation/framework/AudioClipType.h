#pragma once
// AudioClipType: the identifier of every sound of the game. Designer sound lists give each value
// one or more clips; the values played by a character's body size carry one clip per size
// (index 0 Big, 1 Small). The numbers are stored in designer data: never renumber.

#include <span>
#include <string>

#include "platform/core/Core.h"

namespace Tessik {

/// A sound identifier (None plays nothing).
enum class AudioClipType : int {
    None = 0,
    ButtonClick = 1,
    BackgroundMusic = 2,
    BatDia = 100,
    BinhXit = 101,
    BongBongXaPhong = 102,
    CanhTu = 103,
    ChoiQuetBui = 104,
    CocChen = 105,
    CuaKeo = 106,
    DaoCao = 107,
    DauGoiDauXa = 108,
    DongHoQuay = 109,
    Guita1 = 110,
    Guita2 = 111,
    Drag = 112,
    Drop = 113,
    KhanGiay = 114,
    TuypNhuomToc = 115,
    LoViSongMoDong = 116,
    LuocChaiToc = 117,
    MayGiatDongMo = 118,
    MayHapTocLenXuong = 119,
    MayHapToc = 120,
    MayPhauThuat = 121,
    MaySay = 122,
    MayTaoTuypNhuom = 123,
    MayThuNgan = 124,
    MoVoiNuoc = 125,
    NgoiVaNam = 126,
    QuetMaVach = 127,
    RotNuoc = 128,
    ThungRac = 129,
    Tap = 130,
    TV = 131,
    UongNuoc = 132,
    VoiNuocChay = 133,
    XaBonCau = 134,
    LoViSongBatDau = 135,
    LoViSongKetThuc = 136,
    MayGiatHoatDong = 137,
    MayGiatKetThuc = 138,
    MapMusic = 139,
    NhanVatPickUp = 140,
    NhanVatHaMom = 141,
    NhanVatAn = 142,
    Vui = 143,
    TucGian = 144,
    Khoc = 145,
    NgacNhien = 146,
    BuonNgu = 147,
    ChongMat = 148,
    ClaimCoin = 149,
    XeCuuThuong = 150,
};

/// Number of AudioClipType values.
inline constexpr int kAudioClipTypeCount = 54;

/// The name table of AudioClipType: every value with its name, in ascending order.
std::span<const engine::EnumName<AudioClipType>> EnumNames(AudioClipType);

/// The value's name ("Drag"), or its number as text for a value outside the list.
std::string AudioClipTypeName(AudioClipType type);

}  // namespace Tessik
