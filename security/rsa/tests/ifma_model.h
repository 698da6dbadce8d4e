// A model of the vector instructions that the arithmetic of ifmakernel.h
// takes, lane by lane in plain C++, as the processor's manuals define them
// (AVX-512 IFMA and the AVX-512 masks on 256-bit vectors). The tests run that
// arithmetic on the model on every processor, and beside the processor's own
// instructions where it has them.
#ifndef QORSA32_IFMA_MODEL_H
#define QORSA32_IFMA_MODEL_H

#include "security/rsa/bignum.h"
#include "security/rsa/ifmakernel.h"

namespace qorsa_test {

struct ModelLanes {
  using Limb = qorsa::Limb;
  using DLimb = qorsa::DLimb;
  static constexpr Limb kMask = qorsa::radix52::kMask;

  struct Vector {
    Limb lane[4];
  };

  template <class F>
  static Vector each(F&& f) {
    Vector r;
    for (int j = 0; j < 4; ++j) r.lane[j] = f(j);
    return r;
  }
  template <class F>
  static unsigned mask(F&& f) {
    unsigned m = 0;
    for (int j = 0; j < 4; ++j) m |= f(j) ? 1u << j : 0u;
    return m;
  }
  static bool in(unsigned mask, int j) { return ((mask >> j) & 1) != 0; }

  static Vector zero() { return Vector{}; }
  static Vector load(const Limb* p) {
    return each([&](int j) { return p[j]; });
  }
  static void store(Limb* p, Vector v) {
    for (int j = 0; j < 4; ++j) p[j] = v.lane[j];
  }
  static Vector broadcast(Limb x) {
    return each([&](int) { return x; });
  }
  // The product of the low 52 bits of each lane of a and b (104 bits): its
  // low or high 52 bits added to the lane of acc, modulo 2^64.
  static Vector maddLo(Vector acc, Vector a, Vector b) {
    return each([&](int j) {
      return acc.lane[j] + (static_cast<Limb>(static_cast<DLimb>(a.lane[j] & kMask) * (b.lane[j] & kMask)) & kMask);
    });
  }
  static Vector maddHi(Vector acc, Vector a, Vector b) {
    return each([&](int j) {
      return acc.lane[j] + static_cast<Limb>((static_cast<DLimb>(a.lane[j] & kMask) * (b.lane[j] & kMask)) >> 52);
    });
  }
  // hi:lo (eight lanes) moved down by one lane or by three, the low four kept.
  static Vector shiftDown(Vector hi, Vector lo) {
    return each([&](int j) { return j < 3 ? lo.lane[j + 1] : hi.lane[0]; });
  }
  static Vector shiftUp(Vector hi, Vector lo) {
    return each([&](int j) { return j == 0 ? lo.lane[3] : hi.lane[j - 1]; });
  }
  static Limb lane1(Vector v) { return v.lane[1]; }
  static Vector withLane0(Vector v, Limb x) {
    v.lane[0] = x;
    return v;
  }
  static Vector add(Vector a, Vector b) {
    return each([&](int j) { return a.lane[j] + b.lane[j]; });
  }
  static Vector low52(Vector v) {
    return each([&](int j) { return v.lane[j] & kMask; });
  }
  static Vector shiftRight(Vector v, int bits) {
    return each([&](int j) { return v.lane[j] >> bits; });
  }
  static unsigned above52(Vector v) {
    return mask([&](int j) { return v.lane[j] > kMask; });
  }
  static unsigned equal52(Vector v) {
    return mask([&](int j) { return v.lane[j] == kMask; });
  }
  static unsigned same(Vector a, Vector b) {
    return mask([&](int j) { return a.lane[j] == b.lane[j]; });
  }
  static Vector addOne(Vector v, unsigned m) {
    return each([&](int j) { return in(m, j) ? v.lane[j] + 1 : v.lane[j]; });
  }
  static Vector blend(unsigned m, Vector a, Vector b) {
    return each([&](int j) { return in(m, j) ? b.lane[j] : a.lane[j]; });
  }
};

}  // namespace qorsa_test

#endif  // QORSA32_IFMA_MODEL_H
