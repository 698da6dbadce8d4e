// Feeds arbitrary bytes to the persistent-stream readers: the first byte
// picks the form (even: native, odd: big-endian), the rest is the stream.
// Objects of a registered class read a member of every kind, nested objects
// included; a streamable exception is raised again. Every read must end in
// an object, null or a CIOException / CStreamableException, never outside a
// buffer and never allocating more than the stream's length limit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "security/system/qosystem32.h"

namespace {

int g_depth = 0;

class CFuzzRecord : public CPersistant {
 public:
  static CPersistant* Create() { return new CFuzzRecord; }
  CObjectID id() const override { return CObjectID("CFuzzRecord"); }
  void write(CPersistantStream&) override {}
  void read(CPersistantStream& s) override {
    long number = 0;
    s.exInt32(number);
    char text[16];
    s.read(text, sizeof text);
    char code[8];
    s.exStringBuffer(code, sizeof code);
    std::unique_ptr<char[]> owned[4];
    void* block = nullptr;
    unsigned int n = 0;
    s.exDynamic(block, n);
    owned[0].reset(static_cast<char*>(block));
    unsigned long m = 0;
    owned[1].reset(static_cast<char*>(s.readDynamic(m)));
    char* str = nullptr;
    s.exString(str);
    owned[2].reset(str);
    unsigned char* bytes = nullptr;
    s.exUInt8Array(bytes, n);
    owned[3].reset(reinterpret_cast<char*>(bytes));
    double d = 0;
    s.read(d);
    if (g_depth < 8) {
      ++g_depth;
      CPersistant* inner = nullptr;
      try {
        s.exObject(inner);
      } catch (...) {
        --g_depth;
        throw;
      }
      --g_depth;
      delete inner;
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static CPersistanceManager manager;
  static bool once = [] {
    manager.registerObject(CObjectID("CFuzzRecord"), &CFuzzRecord::Create);
    CPersistantStream::setMaxBlockLength(1 << 20);
    return true;
  }();
  (void)once;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  CPersistantInStream native(in);
  CPersistantAIStream bigEndian(native);
  CPersistantStream& stream = (data[0] & 1) ? static_cast<CPersistantStream&>(bigEndian) : native;
  for (int i = 0; i < 64 && in.good() && in.peek() != EOF; ++i) {
    try {
      delete stream.readObject();
    } catch (CIOException* e) {
      e->Delete();
      break;
    } catch (CStreamableException* e) {
      e->Delete();
    }
  }
  return 0;
}
