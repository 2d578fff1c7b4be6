#include "foundation/framework/AudioClipType.h"

namespace Tessik {

const std::array<std::pair<const char*, AudioClipType>, kAudioClipTypeCount>& AudioClipTypeNames() {
    static const std::array<std::pair<const char*, AudioClipType>, kAudioClipTypeCount> names{{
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
    }};
    return names;
}

std::string AudioClipTypeName(AudioClipType type) {
    for (const auto& [name, value] : AudioClipTypeNames())
        if (value == type)
            return name;
    return std::to_string(static_cast<int>(type));
}

}  // namespace Tessik
