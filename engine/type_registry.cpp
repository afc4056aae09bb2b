// The registry of bundle entry types and the raw value reader and writer.
#include "engine/type_registry.h"

#include <cstring>
#include <memory>

#include "engine/bundle.h"

// Keeps the list of type descriptors and supplies the default reader and writer, which copy a
// value's bytes from and to a bundle. The registry owns each descriptor appended to it and frees
// them all in its destructor, so pointers handed out last only until DestroyTypeRegistry. Ids come
// from a global counter separate from the list, which lets a type take its id before any registry
// exists; an id is therefore not a position in the list.
STypeRegistry* gTypeRegistry = nullptr;
int gNextTypeId = 0;

namespace {
bool ReadNothing(const STypeDescriptor&, void*, SBundle&, uint32_t) { return true; }
void WriteNothing(const STypeDescriptor&, const void*, SBundle&) {}
}  // namespace

// The new object makes itself the current registry, which is why GetTypeRegistry can build one and
// then return the global.
STypeRegistry::STypeRegistry() { gTypeRegistry = this; }

STypeRegistry::~STypeRegistry() {
  for (STypeDescriptor* type : types_) delete type;
  // A registry that has been replaced as the current one must not clear the pointer to its
  // successor.
  if (gTypeRegistry == this) gTypeRegistry = nullptr;
}

namespace {

// A new descriptor with the next id; raw values are read and written as they are unless told otherwise.
STypeDescriptor* NewTypeDescriptor(const char* name, int size, STypeConstruct construct, STypeReader reader,
                                   STypeWriter writer, STypeDestroy destroy) {
  auto* type = new STypeDescriptor;
  type->id = gNextTypeId++;
  type->name = name;
  type->size = size;
  type->construct = construct;
  type->reader = reader ? reader : ReadRawValue;
  type->writer = writer ? writer : WriteRawValue;
  type->destroy = destroy;
  return type;
}

}  // namespace

const STypeDescriptor* STypeRegistry::Register(const char* name, int size, STypeConstruct construct,
                                               STypeReader reader, STypeWriter writer, STypeDestroy destroy) {
  STypeDescriptor* type = NewTypeDescriptor(name, size, construct, reader, writer, destroy);
  types_.push_back(type);
  return type;
}

const STypeDescriptor* STypeRegistry::Append(STypeDescriptor* type) {
  types_.push_back(type);
  return type;
}

// Each call takes the next id, so the order here fixes the ids: moving or inserting a line
// renumbers the types after it, and the bundle files store these numbers.
void STypeRegistry::RegisterBuiltInTypes() {
  Register("char", 1, nullptr, ReadRawValue, WriteRawValue);
  Register("int", 4, nullptr, ReadRawValue, WriteRawValue);
  Register("short", 2, nullptr, ReadRawValue, WriteRawValue);
  Register("float", 4, nullptr, ReadRawValue, WriteRawValue);
  Register("double", 8, nullptr, ReadRawValue, WriteRawValue);
  Register("long", 4, nullptr, ReadRawValue, WriteRawValue);
  // Strings were never stored in the game's bundles; an entry of this type reads as an empty object.
  Register("string", 4, nullptr, ReadNothing, WriteNothing);
}

// Compares names only, so type itself need not be registered. The result is a list position, not
// an id.
int STypeRegistry::FindIndexByName(const STypeDescriptor& type) const {
  for (size_t i = 0; i < types_.size(); ++i)
    if (types_[i]->name == type.name) return static_cast<int>(i);
  return -1;
}

const STypeDescriptor* STypeRegistry::FindByName(const char* name) const {
  for (const STypeDescriptor* type : types_)
    if (type->name == name) return type;
  return nullptr;
}

const STypeDescriptor* STypeRegistry::FindById(int id) const {
  for (const STypeDescriptor* type : types_)
    if (type->id == id) return type;
  return nullptr;
}

STypeRegistry* GetTypeRegistry() {
  if (!gTypeRegistry) {
    auto* registry = new STypeRegistry;
    registry->RegisterBuiltInTypes();
  }
  return gTypeRegistry;
}

const STypeDescriptor* RegisterBundleType(const char* name, int size, STypeConstruct construct,
                                          STypeReader reader, STypeWriter writer, STypeDestroy destroy) {
  // The id is taken before the registry is first built, so the bitmap type keeps id 0.
  STypeDescriptor* type = NewTypeDescriptor(name, size, construct, reader, writer, destroy);
  // On the first call after a reset the registry is built here and its built-in types are appended
  // first, so this type has id 0 but sits at index 7.
  return GetTypeRegistry()->Append(type);
}

void DestroyTypeRegistry() {
  delete gTypeRegistry;
  gTypeRegistry = nullptr;
  // With the count restarted, registering the same types in the same order gives the same ids
  // again.
  gNextTypeId = 0;
}

bool ReadRawValue(const STypeDescriptor& type, void* object, SBundle& bundle, uint32_t) {
  if (type.size <= 0) return true;
  std::unique_ptr<uint8_t[]> bytes = bundle.ReadBytes(static_cast<uint32_t>(type.size));
  // The object is written only once a buffer has come back, so a failed read leaves it as it was.
  if (!bytes) return false;
  std::memcpy(object, bytes.get(), static_cast<size_t>(type.size));
  return true;
}

void WriteRawValue(const STypeDescriptor& type, const void* object, SBundle& bundle) {
  if (type.size > 0) bundle.WriteBytes(object, static_cast<uint32_t>(type.size));
}
