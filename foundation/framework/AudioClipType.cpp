/*
 * Gives the audio clip types their text names through one constant table. EnumNames hands the
 * whole table out as a view, and AudioClipTypeName asks the engine's enum helper for the text of a
 * single value. The table is fixed when the program is built, so there is no setup to run before
 * either call.
 */
#include "foundation/framework/AudioClipType.h"

namespace Tessik {

namespace {

// Each row pairs a text with its enumerator, and the text repeats the enumerator's spelling
// exactly. Keep it that way when adding a row, and treat a change to an existing text as a change
// for whatever has stored it.
constexpr engine::EnumName<AudioClipType> kNames[] = {
    {"None", AudioClipType::None},
    {"ButtonClick", AudioClipType::ButtonClick},
    {"BackgroundMusic", AudioClipType::BackgroundMusic},
    {"BatDia", AudioClipType::BatDia},
    {"BinhXit", AudioClipType::BinhXit},
    {"BongBongXaPhong", AudioClipType::BongBongXaPhong},
    {"CanhTu", AudioClipType::CanhTu},
    {"ChoiQuetBui", AudioClipType::ChoiQuetBui},
    {"CocChen", AudioClipType::CocChen},
    {"CuaKeo", AudioClipType::CuaKeo},
    {"DaoCao", AudioClipType::DaoCao},
    {"DauGoiDauXa", AudioClipType::DauGoiDauXa},
    {"DongHoQuay", AudioClipType::DongHoQuay},
    {"Guita1", AudioClipType::Guita1},
    {"Guita2", AudioClipType::Guita2},
    {"Drag", AudioClipType::Drag},
    {"Drop", AudioClipType::Drop},
    {"KhanGiay", AudioClipType::KhanGiay},
    {"TuypNhuomToc", AudioClipType::TuypNhuomToc},
    {"LoViSongMoDong", AudioClipType::LoViSongMoDong},
    {"LuocChaiToc", AudioClipType::LuocChaiToc},
    {"MayGiatDongMo", AudioClipType::MayGiatDongMo},
    {"MayHapTocLenXuong", AudioClipType::MayHapTocLenXuong},
    {"MayHapToc", AudioClipType::MayHapToc},
    {"MayPhauThuat", AudioClipType::MayPhauThuat},
    {"MaySay", AudioClipType::MaySay},
    {"MayTaoTuypNhuom", AudioClipType::MayTaoTuypNhuom},
    {"MayThuNgan", AudioClipType::MayThuNgan},
    {"MoVoiNuoc", AudioClipType::MoVoiNuoc},
    {"NgoiVaNam", AudioClipType::NgoiVaNam},
    {"QuetMaVach", AudioClipType::QuetMaVach},
    {"RotNuoc", AudioClipType::RotNuoc},
    {"ThungRac", AudioClipType::ThungRac},
    {"Tap", AudioClipType::Tap},
    {"TV", AudioClipType::TV},
    {"UongNuoc", AudioClipType::UongNuoc},
    {"VoiNuocChay", AudioClipType::VoiNuocChay},
    {"XaBonCau", AudioClipType::XaBonCau},
    {"LoViSongBatDau", AudioClipType::LoViSongBatDau},
    {"LoViSongKetThuc", AudioClipType::LoViSongKetThuc},
    {"MayGiatHoatDong", AudioClipType::MayGiatHoatDong},
    {"MayGiatKetThuc", AudioClipType::MayGiatKetThuc},
    {"MapMusic", AudioClipType::MapMusic},
    {"NhanVatPickUp", AudioClipType::NhanVatPickUp},
    {"NhanVatHaMom", AudioClipType::NhanVatHaMom},
    {"NhanVatAn", AudioClipType::NhanVatAn},
    {"Vui", AudioClipType::Vui},
    {"TucGian", AudioClipType::TucGian},
    {"Khoc", AudioClipType::Khoc},
    {"NgacNhien", AudioClipType::NgacNhien},
    {"BuonNgu", AudioClipType::BuonNgu},
    {"ChongMat", AudioClipType::ChongMat},
    {"ClaimCoin", AudioClipType::ClaimCoin},
    {"XeCuuThuong", AudioClipType::XeCuuThuong},
};
// Stops the build when the table and the enum's count differ: there are 54 rows, so a 55th clip
// type needs both a new row and a count of 55. Only the number is compared, so the pairing inside
// a row has to be checked by eye.
static_assert(std::size(kNames) == kAudioClipTypeCount);

}  // namespace

// The parameter has no name because its value is not used; its type alone selects this overload.
// The returned view points into the static table, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const engine::EnumName<AudioClipType>> EnumNames(AudioClipType) {
    return kNames;
}

std::string AudioClipTypeName(AudioClipType type) {
    return engine::EnumText(type);
}

}  // namespace Tessik
