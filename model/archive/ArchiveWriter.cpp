// The archive writer.
#include "model/archive/ArchiveWriter.h"

#include "model/archive/AnsiText.h"
#include "model/archive/ArchiveTags.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

using namespace archive_tags;
// The same ceiling the reader enforces on its entries, shared by class records and objects.
constexpr std::uint32_t kMaxNumber = 0x3FFFFFFE;

} // namespace

void ArchiveWriter::WriteByte(std::uint8_t v)
{
    m_data.push_back(v);
}

void ArchiveWriter::WriteWord(std::uint16_t v)
{
    // Low byte first, as ReadWord expects.
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    m_data.insert(m_data.end(), b, b + 2);
}

void ArchiveWriter::WriteDword(std::uint32_t v)
{
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    m_data.insert(m_data.end(), b, b + 4);
}

void ArchiveWriter::WriteFloat(float v)
{
    WriteDword(std::bit_cast<std::uint32_t>(v));
}

void ArchiveWriter::WriteDouble(double v)
{
    // Eight bytes, low first, which the reader takes back as two dwords, low then high.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    std::uint8_t b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    m_data.insert(m_data.end(), b, b + 8);
}

void ArchiveWriter::WriteBytes(const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_data.insert(m_data.end(), p, p + size);
}

namespace {

void WriteLength(ArchiveWriter& ar, std::size_t length)
{
    // One byte below FF; FF and a word below FFFE, since after FF the reader takes FFFE as the
    // Unicode marker and FFFF as a dword to follow. E.g. 300 is written FF 2C 01.
    if (length < 0xFF) {
        ar.WriteByte(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        ar.WriteByte(0xFF);
        ar.WriteWord(static_cast<std::uint16_t>(length));
    } else {
        if (length > 0xFFFFFFFFu)
            throw std::length_error("text too long for the archive");
        ar.WriteByte(0xFF);
        ar.WriteWord(0xFFFF);
        ar.WriteDword(static_cast<std::uint32_t>(length));
    }
}

} // namespace

void ArchiveWriter::WriteString(std::string_view utf8)
{
    // Plain ASCII is the same in the ANSI code page: most names and the many empty texts of a plan.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        WriteLength(*this, utf8.size());
        WriteBytes(utf8.data(), utf8.size());
        return;
    }
    // An empty result means the code page cannot hold some character, and the Unicode form
    // follows.
    if (const auto ansi = Utf8ToAnsi(utf8)) {
        WriteLength(*this, ansi->size());
        WriteBytes(ansi->data(), ansi->size());
        return;
    }
    const std::u16string wide = Utf8ToUtf16(utf8);
    // FF then word FFFE: the Unicode marker ReadString looks for.
    WriteByte(0xFF);
    WriteWord(0xFFFE);
    WriteLength(*this, wide.size());
    for (char16_t c : wide)
        WriteWord(c);
}

void ArchiveWriter::WriteCount(std::uint64_t count)
{
    // FFFF is kept as the escape: 70000 becomes FF FF then 70 11 01 00.
    if (count < 0xFFFF) {
        WriteWord(static_cast<std::uint16_t>(count));
        return;
    }
    if (count > 0xFFFFFFFFu)
        throw std::length_error("list too long for the archive");
    WriteWord(0xFFFF);
    WriteDword(static_cast<std::uint32_t>(count));
}

void ArchiveWriter::WriteReference(std::uint32_t number, bool isClass)
{
    // Class number 5 is written as word 8005; a number of 0x7FFF or above goes as 7FFF and a
    // dword, with bit 31 for a class.
    if (number < kBigObjectTag) {
        WriteWord(static_cast<std::uint16_t>(isClass ? (kClassTag | number) : number));
    } else {
        WriteWord(kBigObjectTag);
        WriteDword(isClass ? (kBigClassTag | number) : number);
    }
}

void ArchiveWriter::WriteClass(const ClassInfo& info)
{
    // Classes are known by the address of their ClassInfo.
    if (const auto it = m_classes.find(&info); it != m_classes.end()) {
        WriteReference(it->second, true);
        return;
    }
    if (m_nextNumber > kMaxNumber)
        throw std::length_error("too many objects for the archive");
    const std::size_t nameLength = std::strlen(info.name);
    WriteWord(kNewClassTag);
    WriteWord(info.schema);
    WriteWord(static_cast<std::uint16_t>(nameLength));
    WriteBytes(info.name, nameLength);
    // The class record takes the next number of the sequence that objects share.
    m_classes.emplace(&info, m_nextNumber++);
}

void ArchiveWriter::WriteObject(const PersistentObject* object)
{
    if (!object) {
        WriteWord(kNullTag);
        return;
    }
    if (const auto it = m_objects.find(object); it != m_objects.end()) {
        WriteReference(it->second, false);
        return;
    }
    // A new class record is numbered before the object, the same order in which the reader adds
    // its entries.
    WriteClass(object->GetRuntimeClass());
    if (m_nextNumber > kMaxNumber)
        throw std::length_error("too many objects for the archive");
    // Numbered before Write, so a field that leads back to this object is written as a reference
    // instead of recursing without end.
    m_objects.emplace(object, m_nextNumber++);
    object->Write(*this);
}
