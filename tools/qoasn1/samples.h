// Fully populated values of the certificate-management types: every
// optional member present, every list of more than one element, a CHOICE
// with its deepest alternative. qoasn1 writes them for the structure checks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "security/asn1/qoparse32.h"

struct Sample {
  std::unique_ptr<ASN1Object> value;
  TAG::EncRule rule;  // BODY_ONLY for the self-tagged types
};

// The sample of the named type; a null value for a type without one.
// withValidity false leaves a template's validity out (OpenSSL cannot
// parse its times under their constructed implicit tags).
Sample MakeSample(const std::string& type, bool withValidity);

// A default-constructed value of the named type, to be read into.
Sample MakeEmpty(const std::string& type);

// The names of the types that have a sample.
const std::vector<std::string>& SampleTypes();
