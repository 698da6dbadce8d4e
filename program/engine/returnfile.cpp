#include "returnfile.h"

#include "extended.h"
#include "fieldstore.h"
#include "listops.h"
#include "returncipher.h"
#include "textutil.h"

#include "platform/vcl/sysutils.h"
#include "platform/win32/winfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

// The plain form of a return file (integers little-endian, nothing between items):
//
//   signature   55 bytes, ReturnSignature (or PreviousReturnSignature)
//   section     int32, step int32
//   history     int32 count, then count int32 page indexes, oldest first
//   records     to the end of the file, ascending field id: int32 id, kind byte, then
//     1         always: the 10 value bytes
//     2, 3      when the value is not 0: the 10 value bytes
//     6         when checked: the 10 value bytes
//     4         when the cell holds a text block: length byte L, L characters
//     5         when the length byte or one of the first three characters is not 0:
//               length byte L (0 to 9), L characters
//     7         when the list has lines: int32 n, n bytes: the lines each ended by
//               CR LF, a NUL and two zero bytes (n = length of the lines + 3)
//     8         when the set has records: int32 count, then each record: its 18
//               bytes (uint16 instance, int32 field id, 12-byte cell); after a
//               record of kind 4 a length byte and the characters, after one of
//               kind 7 an int32 n and, when n > 0, n bytes as for kind 7
//
// In a worksheet record of kind 4, 7 or 8 the first 8 value bytes hold a
// pointer in memory; they are written as zeros and never read as a pointer.

const char ReturnSignature[] = "Electronic Sennick 2001 for Corvath Revenue Commission ";
const char PreviousReturnSignature[] = "Electronic Sennick 2000 for Corvath Revenue Commission ";
static_assert(sizeof ReturnSignature == ReturnSignatureLength + 1, "the signature is 55 characters");
static_assert(sizeof PreviousReturnSignature == ReturnSignatureLength + 1, "the signature is 55 characters");

std::string ReturnFileName;
std::string ReturnKeyText;
std::string TypedTaxFileNumber;
bool ReturnFileLoaded = false;

namespace {

ReturnFileErrorHook errorHook;
ReturnFileCaptionHook captionHook;

constexpr int ReadBeyondEndOfFile = 100;
constexpr int DiskFull = 101;
constexpr std::size_t PointerBytes = 8;
constexpr std::size_t MaxInlineText = 9;
constexpr std::size_t ListTrailer = 3;   // the NUL and two bytes of no meaning

void ShowError(const std::string& text) {
    if (errorHook) {
        errorHook(text);
    }
}

void ShowCaption(const std::string& text) {
    if (captionHook) {
        captionHook(text);
    }
}

[[noreturn]] void RaiseWriteError(int error) {
    if (error == ENOSPC) {
        throw EInOutError("Disk full", DiskFull);
    }
    throw EInOutError("I/O error " + std::to_string(error), error);
}

bool HoldsPointer(std::uint8_t kind) { return kind == fkLongText || kind == fkList || kind == fkWorksheets; }

// --- Files ------------------------------------------------------------------------------
//
// Existing files are found whatever the letter case of their names
// (ResolvePath, FileExists, DeleteFile); new files take the spelling given.

// Removes a file when the scope ends, on every path.
class RemoveOnExit {
public:
    explicit RemoveOnExit(std::string path) : path_(std::move(path)) {}
    ~RemoveOnExit() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;
    void Release() { path_.clear(); }

private:
    std::string path_;
};

// --- Writing ------------------------------------------------------------------------------

class Writer {
public:
    void Bytes(const void* data, std::size_t count) { out_.append(static_cast<const char*>(data), count); }
    void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Int32(std::int32_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }
    void ShortText(const std::string& text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    // A list: its lines each ended by CR LF, a NUL and two zero bytes, with the count first.
    void ListText(const TStringList* list) {
        std::string text;
        for (int i = 0; i < StringListCount(list); ++i) {
            text += StringListItem(list, i);
            text += "\r\n";
        }
        text.append(ListTrailer, '\0');
        Int32(static_cast<std::int32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    const std::string& Data() const { return out_; }

private:
    std::string out_;
};

void WriteWorksheetRecord(Writer& w, const TWorksheetRecord& record) {
    TWorksheetRecord onDisk = record;
    if (HoldsPointer(onDisk.Cell.Kind)) {
        std::memset(onDisk.Cell.Value, 0, PointerBytes);
    }
    w.Bytes(&onDisk, sizeof onDisk);
    if (record.Cell.Kind == fkLongText) {
        w.ShortText(ShortStrText(CellTextBlock(record.Cell)));
    } else if (record.Cell.Kind == fkList) {
        const TStringList* list = CellList(record.Cell);
        if (StringListCount(list) == 0) {
            w.Int32(0);
        } else {
            w.ListText(list);
        }
    }
}

void WriteField(Writer& w, int id, const TFieldCell& cell) {
    auto head = [&] {
        w.Int32(id);
        w.Byte(cell.Kind);
    };
    switch (cell.Kind) {
    case fkInteger:
        head();
        w.Bytes(cell.Value, sizeof cell.Value);
        break;
    case fkDollars:
    case fkCents:
        if (DecodeExtended(cell.Value) != 0) {
            head();
            w.Bytes(cell.Value, sizeof cell.Value);
        }
        break;
    case fkCheck:
        if (cell.Value[0] != 0) {
            head();
            w.Bytes(cell.Value, sizeof cell.Value);
        }
        break;
    case fkLongText:
        if (const auto* block = CellTextBlock(cell)) {
            head();
            w.ShortText(ShortStrText(block));
        }
        break;
    case fkShortText:
        if (cell.Value[0] != 0 || cell.Value[1] != 0 || cell.Value[2] != 0 || cell.Value[3] != 0) {
            head();
            const std::size_t length = std::min<std::size_t>(cell.Value[0], MaxInlineText);
            w.Byte(static_cast<std::uint8_t>(length));
            w.Bytes(cell.Value + 1, length);
        }
        break;
    case fkList:
        if (const auto* list = CellList(cell); StringListCount(list) > 0) {
            head();
            w.ListText(list);
        }
        break;
    case fkWorksheets:
        if (const auto* set = CellWorksheets(cell); set != nullptr && !set->empty()) {
            head();
            w.Int32(static_cast<std::int32_t>(set->size()));
            for (const auto& record : *set) {
                WriteWorksheetRecord(w, *record);
            }
        }
        break;
    default:
        break;
    }
}

std::string PlainReturn() {
    Writer w;
    w.Bytes(ReturnSignature, ReturnSignatureLength);
    w.Int32(CurSection);
    w.Int32(CurStep);
    w.Int32(static_cast<std::int32_t>(PageHistory.size()));
    for (std::int32_t index : PageHistory) {
        w.Int32(index);
    }
    if (FieldStore != nullptr) {
        for (int id = 1; id <= FieldCount; ++id) {
            WriteField(w, id, FieldStore[id - 1]);
        }
    }
    return w.Data();
}

void WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            RaiseWriteError(errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// --- Reading ------------------------------------------------------------------------------

// A cursor over the plain file; every read is checked against what is left.
class Reader {
public:
    explicit Reader(const std::string& data) : data_(data) {}

    bool AtEnd() const { return pos_ >= data_.size(); }
    std::size_t Left() const { return data_.size() - pos_; }

    const char* Take(std::size_t count) {
        if (count > Left()) {
            pos_ = data_.size();
            throw EInOutError("Read beyond end of file", ReadBeyondEndOfFile);
        }
        const char* p = data_.data() + pos_;
        pos_ += count;
        return p;
    }
    void Bytes(void* out, std::size_t count) { std::memcpy(out, Take(count), count); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(*Take(1)); }
    std::int32_t Int32() {
        const auto* p = reinterpret_cast<const std::uint8_t*>(Take(4));
        const std::uint32_t v = p[0] | (static_cast<std::uint32_t>(p[1]) << 8) |
                                (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        return static_cast<std::int32_t>(v);
    }
    std::string ShortText() {
        const std::size_t length = Byte();
        return std::string(Take(length), length);
    }
    // A list's n bytes: the text up to the first NUL (all of it without one),
    // split into lines at CR LF. No bytes follow for n <= 0.
    TStringList* List(std::int32_t n) {
        std::string text;
        if (n > 0) {
            const std::size_t count = static_cast<std::size_t>(n);
            text.assign(Take(count), count);
            text.resize(std::min(text.find('\0'), text.size()));
        }
        TStringList* list = NewStringList();
        std::size_t start = 0;
        while (start < text.size()) {
            const auto end = text.find("\r\n", start);
            if (end == std::string::npos) {
                StringListAdd(list, text.substr(start));
                break;
            }
            StringListAdd(list, text.substr(start, end - start));
            start = end + 2;
        }
        return list;
    }

private:
    const std::string& data_;
    std::size_t pos_ = 0;
};

// Gives a record read from the file its own text block or list; pointer bytes
// of the file are never used as a pointer.
std::unique_ptr<TWorksheetRecord> ReadWorksheetRecord(Reader& r) {
    auto record = std::make_unique<TWorksheetRecord>();
    r.Bytes(record.get(), sizeof(TWorksheetRecord));
    TFieldCell& cell = record->Cell;
    if (HoldsPointer(cell.Kind)) {
        std::memset(cell.Value, 0, PointerBytes);
    }
    if (cell.Kind == fkLongText) {
        SetCellTextBlock(cell, NewShortStr(r.ShortText()));
    } else if (cell.Kind == fkList) {
        SetCellList(cell, r.List(r.Int32()));
    }
    return record;
}

void ReadFieldValue(Reader& r, TFieldCell& cell) {
    switch (cell.Kind) {
    case fkInteger:
    case fkDollars:
    case fkCents:
    case fkCheck:
        r.Bytes(cell.Value, sizeof cell.Value);
        break;
    case fkShortText: {
        // The writer never gives more than 9 characters; more are read and cut.
        const std::string text = r.ShortText();
        const std::size_t length = std::min(text.size(), MaxInlineText);
        cell.Value[0] = static_cast<std::uint8_t>(length);
        std::memcpy(cell.Value + 1, text.data(), length);
        break;
    }
    case fkLongText:
        SetCellTextBlock(cell, NewShortStr(r.ShortText()));
        break;
    case fkList:
        SetCellList(cell, r.List(r.Int32()));
        break;
    case fkWorksheets: {
        const std::int32_t count = r.Int32();
        auto* set = new TWorksheetSet;
        SetCellWorksheets(cell, set);   // the cell owns the set from here, also when a read fails
        for (std::int32_t i = 0; i < count; ++i) {
            set->push_back(ReadWorksheetRecord(r));
        }
        break;
    }
    default:
        break;   // no value follows
    }
}

void ReadFields(Reader& r) {
    int lastTag = 0;
    while (!r.AtEnd()) {
        const std::int32_t id = r.Int32();
        if (!IsValidFieldId(id)) {
            ShowError("Error reading file, field tag = " + std::to_string(id) + " last tag = " +
                      std::to_string(lastTag));
            return;
        }
        TFieldCell& cell = FieldStore[id - 1];
        // A field that stands twice in the file keeps the later record.
        ClearCell(cell);
        std::memset(&cell, 0, sizeof cell);
        cell.Kind = r.Byte();
        ReadFieldValue(r, cell);
        lastTag = id;
        ShowCaption("Morvane'2001 - " + ReturnFileName);
        ReturnFileLoaded = true;
    }
}

bool ReadWholeFile(const std::string& path, std::string& data) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            throw EInOutError("I/O error " + std::to_string(error), error);
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

} // namespace

// --- Saving -------------------------------------------------------------------------------

void SaveReturnFile(const std::string& fileName) {
    if (fileName.empty()) {
        return;
    }
    ReturnKeyText = FilterChars(GetFieldStr(1), DigitChars());
    const std::string path = NativePath(fileName);

    // The plain form goes to the ".SEC" file, readable by the user alone and
    // removed on every path.
    const std::string secName = ChangeFileExt(path, ".SEC");
    DeleteFile(secName);
    const int secFd = ::open(secName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (secFd < 0) {
        return;   // the file cannot be created: nothing is written, nothing reported
    }
    RemoveOnExit secGuard(secName);
    try {
        WriteAll(secFd, PlainReturn());
    } catch (...) {
        ::close(secFd);
        throw;
    }
    if (::close(secFd) != 0) {
        RaiseWriteError(errno);
    }

    // The enciphered file is made in full under a temporary name beside the
    // return file ...
    std::string tempName = path + ".XXXXXX";
    const int tempFd = ::mkstemp(tempName.data());
    if (tempFd < 0) {
        return;
    }
    ::close(tempFd);
    RemoveOnExit tempGuard(tempName);
    TransformFile(secName, tempName, KeyFromText(ReturnKeyText), true);
    ::unlink(secName.c_str());
    secGuard.Release();
    if (const int fd = ::open(tempName.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        const bool synced = ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        if (!synced) {
            RaiseWriteError(error);
        }
    }

    // ... and only then takes the place of the previous version, which becomes ".BAK".
    const std::string bakName = ChangeFileExt(path, ".BAK");
    const std::string previous = ResolvePath(path);
    DeleteFile(bakName);
    const bool kept = FileExists(previous) && RenameFile(previous, bakName);
    if (::rename(tempName.c_str(), path.c_str()) != 0) {
        const int error = errno;
        if (kept) {
            ::rename(bakName.c_str(), previous.c_str());
        }
        RaiseWriteError(error);
    }
    tempGuard.Release();
}

// --- Loading ------------------------------------------------------------------------------

void LoadReturnFile(const std::string& fileName) {
    const std::string typed = FilterChars(TypedTaxFileNumber, DigitChars());
    if (ReturnFileLoaded && typed.empty()) {
        ReturnKeyText = FilterChars(GetFieldStr(1), DigitChars());
    } else {
        ReturnKeyText = typed;
    }
    ReturnFileLoaded = false;

    // The plain form lives in the ".SEC" file, readable by the user alone, only
    // until it has been read.
    const std::string source = ResolvePath(fileName);
    const std::string secName = ChangeFileExt(source, ".SEC");
    DeleteFile(secName);
    RemoveOnExit secGuard(secName);
    std::string plain;
    TransformFile(source, secName, KeyFromText(ReturnKeyText), false);
    if (!ReadWholeFile(secName, plain)) {
        return;
    }
    ::unlink(secName.c_str());
    secGuard.Release();

    const bool signed2001 = plain.compare(0, ReturnSignatureLength, ReturnSignature) == 0;
    const bool signed2000 = plain.compare(0, ReturnSignatureLength, PreviousReturnSignature) == 0;
    if (plain.size() < static_cast<std::size_t>(ReturnSignatureLength) || (!signed2001 && !signed2000)) {
        ShowError("Unable to open file - " + fileName);
        ReturnKeyText.clear();
        ReturnFileLoaded = false;
        CurSection = 0;
        CurStep = 0;
        return;
    }

    ReturnFileName = fileName;
    if (FieldStore == nullptr) {
        NewFieldStore();
    }
    ClearFieldStore();
    ClearPageHistory();

    Reader r(plain);
    try {
        r.Take(ReturnSignatureLength);
        CurSection = r.Int32();
        CurStep = r.Int32();
        const std::int32_t count = r.Int32();
        for (std::int32_t i = 0; i < count && !r.AtEnd(); ++i) {
            PageHistory.push_back(r.Int32());
        }
        ReadFields(r);
    } catch (const EInOutError&) {
        // A file cut short: what was read stays, but the file's name is not
        // kept, so that no save puts this part of a return in its place.
        ReturnFileName.clear();
        ReturnFileLoaded = false;
        throw;
    }
}

// --- Saved returns -------------------------------------------------------------------------

bool SavedReturnsExist() {
    TSearchRec rec;
    const bool found = FindFirst("*.TAX", faReadOnly | faArchive, rec) == 0;
    FindClose(rec);
    return found;
}

void SetReturnFileErrorHook(ReturnFileErrorHook hook) { errorHook = std::move(hook); }

void SetReturnFileCaptionHook(ReturnFileCaptionHook hook) { captionHook = std::move(hook); }
