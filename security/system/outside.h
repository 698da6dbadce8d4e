// The two classes of the maker's utility library that the system services
// use: the string value JString and the hashed identifier CHashID. They are
// kept here, in a namespace of their own, until the services link the
// utility library itself.
#pragma once

#include "security/system/qosysapi.h"

#include <cstring>
#include <string>

namespace qoutil_local {

// A string value of single-byte characters, always zero-terminated.
class QOSYSTEM32_API JString {
public:
    JString() = default;
    JString(const char *text) : m_str(text ? text : "") {}

    const char *c_str() const { return m_str.c_str(); }
    operator const char *() const { return m_str.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(m_str.size()); }
    bool isEmpty() const { return m_str.empty(); }
    bool operator==(const JString &other) const { return m_str == other.m_str; }

private:
    std::string m_str;
};

// An identifier known by the 32-bit hash of its name; identifiers with equal
// hashes are equivalent.
class QOSYSTEM32_API CHashID {
public:
    CHashID() = default;
    explicit CHashID(unsigned int hash) : m_hash(hash) {}
    virtual ~CHashID() = default;

    virtual bool operator<(const CHashID &other) const { return m_hash < other.m_hash; }
    virtual bool operator==(const CHashID &other) const { return m_hash == other.m_hash; }

    unsigned int hash() const { return m_hash; }

    // The hash of a zero-terminated name (null hashes as the empty name):
    // 32-bit FNV-1a.
    static unsigned int Hash(const char *name) {
        unsigned int h = 2166136261u;
        for (const char *p = name ? name : ""; *p; ++p) {
            h ^= static_cast<unsigned char>(*p);
            h *= 16777619u;
        }
        return h;
    }

protected:
    unsigned int m_hash = 0;
};

} // namespace qoutil_local
